// Leaving the Dunvarrow Navy round at each of its steps, against the ledger of the whole round worked
// from the strips and the pay table (the same stops as the Navy test's round): the spins left are
// played at once, a Special Battleship's blasts land at once, the award screen only shows what is
// won; the round is paid once into the balance and recorded once in the Navy block at 160.
//   Real World, 1 credit on 20 lines (total bet 20): the trigger spin 3, 0, 3, 0, 21 pays 50; its ten
//   free spins 2410 (the first blasts reels 1 and 3 wild for 260); 2460 won in all.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace DunvarrowTesting;

namespace {

struct LeaveCase {
    const char* name;
    // True once the round stands where the case leaves.
    std::function<bool(DunvarrowProbe&)> reached;
    // Done there before leaving.
    std::function<void(DunvarrowProbe&)> then;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class DunvarrowLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(DunvarrowLeavingTest, PaysTheRoundOnceAndRecordsIt) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetBetAndLines(1, 20);
    m->QueueStops({3, 0, 3, 0, 21});
    for (const DunvarrowProbe::Stops& s :
         {DunvarrowProbe::Stops{21, 5, 19, 40, 10}, DunvarrowProbe::Stops{0, 0, 0, 0, 0},
          DunvarrowProbe::Stops{10, 20, 30, 40, 50}, DunvarrowProbe::Stops{5, 6, 7, 8, 9},
          DunvarrowProbe::Stops{60, 1, 33, 12, 44}, DunvarrowProbe::Stops{2, 4, 6, 8, 10},
          DunvarrowProbe::Stops{50, 51, 52, 53, 54}, DunvarrowProbe::Stops{13, 14, 15, 16, 17},
          DunvarrowProbe::Stops{25, 35, 45, 55, 1}, DunvarrowProbe::Stops{40, 41, 42, 43, 44}})
        m->QueueStops(s);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 40000 && !c.reached(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(c.reached(*m));
    if (c.then) c.then(*m);
    driver.Leave();

    std::vector<uint8_t> record(D::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(D::GameId, driver.PlayerId(), record.data(), D::StatsRecordSize, false),
              D::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 160), 1u) << "one Navy round";
    EXPECT_EQ(LittleEndian::Get64(record, 168), 2410u);
    EXPECT_EQ(LittleEndian::Get64(record, 176), 2410u);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (2460 - 20) * cents) << "the round paid once";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DunvarrowLeavingTest,
    ::testing::Values(
        LeaveCase{"free spins trigger shown", [](DunvarrowProbe& m) { return m.GetPhase() == PhaseFreeSpinsTriggered; },
                  nullptr},
        LeaveCase{"the cannons trigger shown",
                  [](DunvarrowProbe& m) { return m.GetPhase() == PhaseInGameBonusTriggered; }, nullptr},
        LeaveCase{"the first blast under way",
                  [](DunvarrowProbe& m) {
                      return m.GetPhase() == PhaseInGameBonus && m.GetBonusState() == D::NavyCannonBlasting;
                  },
                  nullptr},
        LeaveCase{"the second blast under way",
                  [](DunvarrowProbe& m) { return m.GetPhase() == PhaseInGameBonus && m.IsReelWild(0); }, nullptr},
        LeaveCase{"four free spins played",
                  [](DunvarrowProbe& m) { return m.GetFreeSpinsPlayed() == 4 && m.GetPhase() == PhaseSpinning; },
                  nullptr},
        LeaveCase{"the last free spin counting up",
                  [](DunvarrowProbe& m) { return m.GetFreeSpinsPlayed() == 10 && m.GetPhase() == PhaseShowingWin; },
                  nullptr},
        LeaveCase{"the award screen shown", [](DunvarrowProbe& m) { return m.GetScreen() == ScreenExtraFeature; },
                  nullptr},
        LeaveCase{"the award screen closing", [](DunvarrowProbe& m) { return m.GetScreen() == ScreenExtraFeature; },
                  [](DunvarrowProbe& m) {
                      m.FinishAwardFade();
                      m.ClickAward();
                  }},
        LeaveCase{"the reels coming back",
                  [](DunvarrowProbe& m) {
                      // The award clicked away as soon as it shows.
                      if (m.GetScreen() == ScreenExtraFeature && m.GetBonusState() == D::NavyAwardShown) {
                          m.FinishAwardFade();
                          m.ClickAward();
                      }
                      return m.GetPhase() == PhaseFreeSpinsEnded;
                  },
                  nullptr}),
    CaseNameOf<LeaveCase>);

} // namespace
