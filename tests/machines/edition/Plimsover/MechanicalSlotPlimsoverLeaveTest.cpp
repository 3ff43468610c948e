// Leaving Plimsover's free spins at each of their moments, from the triggering spin still turning
// (it lands on its stops, which start them) on: the spins not yet played are played at once, each
// on the stops queued for it and at its own multiplier (the free spins played so far, x2 for the
// first), a bonus symbol in the middle row of reel 3 adding 5, and the round is paid with its
// triggering spin and booked once. Ten coins on each of the nine lines (90 credits a spin). The
// ledger, worked by hand from the pay table and the strips (a reel at stop s shows strip entries
// s+2, s+3, s+4, top to bottom):
//   stops 6, 6, 6 (the triggering spin, and the retrigger in the round): blank / seven / blank,
//     blank / seven / blank, blank / bonus / blank: the bonus symbol in the middle row of reel 3
//     starts 5 free spins (in the round: adds 5); no line pays;
//   stops 0, 0, 0: blank / TB / blank on every reel: line 1 TB TB TB, 15 a coin, 150 at 10 coins,
//     times the spin's multiplier.
// The round: free spins 1 and 2 at 0, 0, 0 (x2, x3), the third at 6, 6, 6 (5 more, pays nothing at
// x4), then 7 at 0, 0, 0 (x5 to x11): 150 x (2 + 3 + 5 + 6 + 7 + 8 + 9 + 10 + 11) = 9,150.
#include "machines/edition/Plimsover/MechanicalSlotPlimsover.h"
#include "machines/edition/Plimsover/PlimsoverProbe.h"

#include "app/PlayerRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ThreeReelMechanicalProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace PlimsoverTesting;

namespace {

using Probe = ThreeReelMechanicalProbe<MechanicalSlotPlimsover>;
const Probe::Stops Bonus = {6, 6, 6};
const Probe::Stops KeyOne = {0, 0, 0};

// What the machine had played once the leaving was settled (it is deleted right after).
struct Left {
    int spinsStarted = -1;
    int freeSpinsPlayed = -1;
    int counter = -1;
    bool inFreeSpins = true;
};

class PlimsoverLeaving : public Probe {
public:
    using Probe::Probe;
    Left* left = nullptr;
    void CashOut(bool leaving) override {
        Probe::CashOut(leaving);
        if (leaving && left) *left = {SpinsStarted(), GetFreeSpinsPlayed(), GetFreeSpinCounter(), IsInFreeSpins()};
    }
};

struct LeaveCase {
    const char* name;
    bool (*leaveWhen)(const PlimsoverLeaving&);
};

TEST(PlimsoverLeaveTest, LeavingTheFreeSpinsPlaysTheRestAtOnceAtTheirMultipliersAndBooksTheRoundOnce) {
    const LeaveCase cases[] = {
        {"the triggering spin turning",
         [](const PlimsoverLeaving& m) { return m.SpinsStarted() == 1 && m.GetPhase() == PhaseSpinning; }},
        {"the trigger on show",
         [](const PlimsoverLeaving& m) { return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins(); }},
        {"two free spins paid, between spins",
         [](const PlimsoverLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 2 && m.GetPhase() != PhaseSpinning;
         }},
        {"the retriggering third spin turning",
         [](const PlimsoverLeaving& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
        {"after the retrigger, between spins",
         [](const PlimsoverLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 3 && m.GetPhase() != PhaseSpinning;
         }},
        {"the last free spin turning",
         [](const PlimsoverLeaving& m) { return m.GetFreeSpinsPlayed() == 10 && m.GetPhase() == PhaseSpinning; }},
    };
    // The ledger, typed from the pay table above: TB TB TB at 10 coins, times each multiplier.
    const int64_t line = 15 * 10;
    const int64_t round = line * (2 + 3) + 0 + line * (5 + 6 + 7 + 8 + 9 + 10 + 11); // 9,150
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<PlimsoverLeaving>();
        ASSERT_TRUE(driver.Load());
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t credits = m->GetCredits();
        m->QueueStops(Bonus);
        m->QueueStops(KeyOne, 2);
        m->QueueStops(Bonus);
        m->QueueStops(KeyOne, 7);
        ASSERT_TRUE(driver.MaxBet());
        for (int i = 0; i < 40000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        driver.Leave();

        EXPECT_EQ(left.spinsStarted, 1 + 10) << "the triggering spin and its 10 free spins";
        EXPECT_EQ(left.freeSpinsPlayed, 10);
        EXPECT_EQ(left.counter, 11) << "the last spin's multiplier";
        EXPECT_FALSE(left.inFreeSpins);
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 10000 + (credits - Bet + round) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(MechanicalSlotPlimsover::GameId, driver.PlayerId(), record.data(), 112, false),
            112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin, the triggering one";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), round * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the round is booked once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    }
}

} // namespace
