// Leaving the Talvessin potion bonus at each of its steps, against a ledger worked apart from the code:
// what the round has collected is kept, a pick under way is collected when the mixture holds, the picks
// left are made at once, and the round is paid once into the balance with the spin that won it and
// recorded once in the block at 88.
//   Real World, 1 credit on 25 lines (total bet 25), the reels showing a window that pays nothing; the
//   round's totals and its beakers set by hand where the case says.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Talvessin/TalvessinProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TalvessinTesting;

namespace {

using V = VideoSlotTalvessin;

struct LeaveCase {
    const char* name;
    // Puts the machine (its round open at the intro, unless the case leaves while the trigger shows)
    // in the step to leave at.
    std::function<void(HeadlessMachineDriver&, TalvessinProbe&)> setUp;
    // The round's win by the ledger, in credits; -1 when the round's own draws decide it.
    int64_t win;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

// The round open with one pick left before the explosion; the beakers hold 30, 45, 60, 90 and 120.
void OneLeft(HeadlessMachineDriver&, TalvessinProbe& m) {
    m.EnterBonus();
    m.SetPicksLeft(1);
    m.SetBeakers({1, 1, 1, 1, 1}, {30, 45, 60, 90, 120});
}

// At the choice with 50 credits and a multiplier of 2 collected, and no pick left but the one that
// explodes.
void Collected(HeadlessMachineDriver&, TalvessinProbe& m) {
    m.EnterBonus();
    ClickToChoose(m);
    m.SetTotals(50, 2);
    m.SetPicksLeft(0);
}

// A pick of beaker 3 (a multiplier of 3) under way in `state` with 50 credits collected, the mixture
// holding (no pick left after it).
std::function<void(HeadlessMachineDriver&, TalvessinProbe&)> PickUnderWay(int state) {
    return [state](HeadlessMachineDriver&, TalvessinProbe& m) {
        m.EnterBonus();
        ClickToChoose(m);
        m.SetTotals(50, 0);
        m.SetBeakers({0, 0, 0, 0, 0}, {1, 1, 2, 3, 1});
        m.SetSelectedBeaker(3);
        m.SetPicksLeft(0);
        m.SetPickCount(2);
        m.SetState(state);
    };
}

class TalvessinLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(TalvessinLeavingTest, PaysWhatTheRoundHoldsOnceAndRecordsIt) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TalvessinProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 25);
    c.setUp(driver, *m);
    driver.Leave();

    const std::vector<uint8_t> record = ReadTalvessinRecord(driver);
    EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "one round";
    const int64_t total = static_cast<int64_t>(LittleEndian::Get64(record, 104));
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), total);
    if (c.win >= 0) {
        EXPECT_EQ(total, c.win);
    } else {
        EXPECT_GE(total, 25) << "the first pick collects at least one total bet";
    }
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + total * cents) << "the round paid once";
}

INSTANTIATE_TEST_SUITE_P(Steps, TalvessinLeavingTest,
                         ::testing::Values(LeaveCase{"trigger shown",
                                                     [](HeadlessMachineDriver&, TalvessinProbe& m) {
                                                         m.SetPhase(PhaseBonusGameTriggered);
                                                     },
                                                     -1},
                                           // The first beaker's 30 collected, the next pick explodes.
                                           LeaveCase{"intro", OneLeft, 30},
                                           LeaveCase{"instructions",
                                                     [](HeadlessMachineDriver& driver, TalvessinProbe& m) {
                                                         OneLeft(driver, m);
                                                         m.Release();
                                                     },
                                                     30},
                                           LeaveCase{"choice",
                                                     [](HeadlessMachineDriver& driver, TalvessinProbe& m) {
                                                         OneLeft(driver, m);
                                                         ClickToChoose(m);
                                                     },
                                                     30},
                                           // 50 x 2.
                                           LeaveCase{"choice with totals", Collected, 100},
                                           // The exploding pick under way: the totals as they stand, 50 x 2.
                                           LeaveCase{"exploding pick's lever",
                                                     [](HeadlessMachineDriver& driver, TalvessinProbe& m) {
                                                         Collected(driver, m);
                                                         m.PointAtBeaker(1);
                                                         m.Release();
                                                     },
                                                     100},
                                           // The multiplier of 3 under way is collected: 50 x 3.
                                           LeaveCase{"lever", PickUnderWay(V::BonusLever), 150},
                                           LeaveCase{"drip", PickUnderWay(V::BonusDrip), 150},
                                           LeaveCase{"mix", PickUnderWay(V::BonusMix), 150},
                                           LeaveCase{"reveal", PickUnderWay(V::BonusRevealOthers), 150},
                                           LeaveCase{"value flying", PickUnderWay(V::BonusValueFlies), 150},
                                           LeaveCase{"explosion",
                                                     [](HeadlessMachineDriver& driver, TalvessinProbe& m) {
                                                         Collected(driver, m);
                                                         m.SetPicksLeft(-1);
                                                         m.SetState(V::BonusExplosion);
                                                     },
                                                     100},
                                           LeaveCase{"result",
                                                     [](HeadlessMachineDriver& driver, TalvessinProbe& m) {
                                                         Collected(driver, m);
                                                         m.SetPicksLeft(-1);
                                                         m.SetState(V::BonusResult);
                                                     },
                                                     100}),
                         CaseNameOf<LeaveCase>);

} // namespace
