// Leaving the Plovarin bonus at each of its states, against a ledger worked apart from the code: the
// finds made so far at the round's multiple of the total bet (a label still in the air included) are
// paid once into the balance with the spin that won the bonus, and recorded once as a bonus game in
// the block at 88; picks not made are not played.
//   Real World, 1 credit on 20 lines (total bet 20), the reels showing a window that pays nothing.
#include "machines/downloads/Plovarin/VideoSlotPlovarin.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Plovarin/PlovarinBonusPlay.h"
#include "tests/machines/downloads/Plovarin/PlovarinProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using P = VideoSlotPlovarin;
using namespace PlovarinTesting;

struct LeaveCase {
    const char* name;
    // Puts the machine in the state to leave at (the bonus open, unless the case leaves while the
    // trigger shows).
    std::function<void(PlovarinProbe&)> setUp;
    int64_t won; // by hand: finds x the round's multiple x 20
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class PlovarinLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(PlovarinLeavingTest, PaysWhatTheBonusHoldsOnceAndRecordsTheGame) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    SeedRandom(2026);
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    c.setUp(*m);
    driver.Leave();

    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    EXPECT_EQ(m->GetCredits(), 0);
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.won * cents) << "the bonus paid once";
    std::vector<uint8_t> record(P::StatsRecordSize, 0);
    ASSERT_EQ(driver.Stats().ReadStats(P::GameId, driver.PlayerId(), record.data(), P::StatsRecordSize, false),
              P::StatsRecordSize);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one bonus game";
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), c.won);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), c.won);
}

void Started(PlovarinProbe& m) {
    OpenAndStart(m);
}

INSTANTIATE_TEST_SUITE_P(States, PlovarinLeavingTest,
                         ::testing::Values(LeaveCase{"trigger shown",
                                                     [](PlovarinProbe& m) { m.SetPhase(PhaseBonusGameTriggered); }, 0},
                                           LeaveCase{"intro", [](PlovarinProbe& m) { m.EnterBonus(); }, 0},
                                           LeaveCase{"waiting for the first click",
                                                     [](PlovarinProbe& m) {
                                                         m.EnterBonus();
                                                         m.Tick();
                                                     },
                                                     0},
                                           LeaveCase{"picking after two finds",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(1); // 2 total bets a find
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         FindAndLand(m, m.PlainDifferences()[1]);
                                                     },
                                                     80},
                                           LeaveCase{"a label in the air",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(4); // 7 total bets a find
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         m.ClickDifference(m.PlainDifferences()[1]);
                                                         m.RunFor(200);
                                                     },
                                                     280},
                                           LeaveCase{"round won",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         FindAndLand(m, m.PlainDifferences()[0]);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                     },
                                                     40},
                                           LeaveCase{"bonus complete",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(2);
                                                         m.SetPicksLeft(1);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                     },
                                                     60},
                                           LeaveCase{"outro",
                                                     [](PlovarinProbe& m) {
                                                         Started(m);
                                                         m.SetRoundIndex(9);
                                                         FindAndLand(m, m.AdvanceDifference());
                                                         m.RunFor(600);
                                                         m.Release();
                                                     },
                                                     20000}));

// The developer's insta-spin settles a running bonus with what it holds.
TEST(PlovarinLeavingTest, TheDevelopersInstaSpinSettlesTheBonusWithWhatItHolds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PlovarinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    SeedRandom(9);
    OpenAndStart(*m);
    FindAndLand(*m, m->PlainDifferences()[0]);
    m->SetInstant(true);
    m->Tick();
    EXPECT_EQ(m->GetBonusState(), P::BonusIdle);
    EXPECT_EQ(m->PendingWin(), 20);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().back().text, "Bonus Paid:20");
}

} // namespace
