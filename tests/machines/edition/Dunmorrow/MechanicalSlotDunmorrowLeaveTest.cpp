// Leaving Dunmorrow's free spins at each of their moments, from the triggering spin still turning
// (it lands on its stops, which start them) on: the spins not yet played are played at once, each
// on the stops queued for it, and the round is paid with its triggering spin and booked once. One
// coin on each of the nine lines (9 credits a spin). The ledger, worked by hand from the pay table
// and the strips (a reel at stop s shows strip entries s+2, s+3, s+4; 7 is the blank):
//   stops 7, 7, 7, the triggering spin: Bonus / blank / $$ on every reel; the bonus symbol in view
//     on all three reels starts 8 free spins, and line 3 $$ $$ $$ pays 10;
//   stops 0, 0, 0 in free spins: blank / $$ / blank on every reel, the $$ a wild: line 1 W W W 200,
//     lines 6 and 7 W blank W 5 each (two wilds), lines 4, 5, 8 and 9 a lone W 2 each: 218;
//   stops 7, 7, 7 in free spins: line 3 W W W 200, line 8 W blank W 5, lines 4, 5 and 7 a lone W
//     2 each: 211; the bonus symbols on all three reels add no spins in free spins.
// The round: free spins 1 and 2 at 0, 0, 0, the third at 7, 7, 7, the other five at 0, 0, 0:
// 7 x 218 + 211 = 1,737, paid with the triggering spin's 10.
#include "machines/edition/Dunmorrow/DunmorrowProbe.h"

#include "app/PlayerRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace DunmorrowTesting;

namespace {

// What the machine had played once the leaving was settled (it is deleted right after).
struct Left {
    int spinsStarted = -1;
    int freeSpinsPlayed = -1;
    int freeSpinsLeft = -1;
    bool inFreeSpins = true;
};

class DunmorrowLeaving : public DunmorrowProbe {
public:
    using DunmorrowProbe::DunmorrowProbe;
    Left* left = nullptr;
    void CashOut(bool leaving) override {
        DunmorrowProbe::CashOut(leaving);
        if (leaving && left) *left = {SpinsStarted(), GetFreeSpinsPlayed(), GetFreeSpinsLeft(), IsInFreeSpins()};
    }
};

struct LeaveCase {
    const char* name;
    bool (*leaveWhen)(const DunmorrowLeaving&);
};

TEST(MechanicalSlotDunmorrowLeaveTest, LeavingTheFreeSpinsPlaysTheRestAtOncePaysAndBooksTheRoundOnce) {
    const LeaveCase cases[] = {
        {"the triggering spin turning",
         [](const DunmorrowLeaving& m) { return m.SpinsStarted() == 1 && m.GetPhase() == PhaseSpinning; }},
        {"the trigger on show",
         [](const DunmorrowLeaving& m) { return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins(); }},
        {"two free spins paid, between spins",
         [](const DunmorrowLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 2 && m.GetPhase() != PhaseSpinning;
         }},
        {"the third free spin, with the bonus symbols, turning",
         [](const DunmorrowLeaving& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
        {"the last free spin turning",
         [](const DunmorrowLeaving& m) { return m.GetFreeSpinsPlayed() == 8 && m.GetPhase() == PhaseSpinning; }},
    };
    // The ledger, typed from the pay table above.
    const int64_t triggerPay = 10;                                   // $$ $$ $$ on line 3
    const int64_t moneySpin = 200 + 5 + 5 + 2 + 2 + 2 + 2;           // 218
    const int64_t bonusSpin = 200 + 5 + 2 + 2 + 2;                   // 211
    const int64_t round = 2 * moneySpin + bonusSpin + 5 * moneySpin; // 1,737
    const int64_t won = triggerPay + round;                          // 1,747
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<DunmorrowLeaving>();
        ASSERT_TRUE(driver.Load());
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        ASSERT_TRUE(driver.Insert("20"));
        m->DoCommand(CommandBetOne);
        for (int i = 0; i < 12 && m->GetLinesPlayed() != 9; ++i)
            m->DoCommand(CommandSelectLines);
        ASSERT_EQ(m->GetBetPerLine(), 1);
        ASSERT_EQ(m->GetLinesPlayed(), 9);
        const int64_t credits = m->GetCredits();
        m->QueueStops(Trigger);
        m->QueueStops(Money, 2);
        m->QueueStops(Trigger);
        m->QueueStops(Money, 5);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 20000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        driver.Leave();

        EXPECT_EQ(left.spinsStarted, 1 + 8) << "the triggering spin and its eight free spins";
        EXPECT_EQ(left.freeSpinsPlayed, 8);
        EXPECT_EQ(left.freeSpinsLeft, 0);
        EXPECT_FALSE(left.inFreeSpins);
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 2000 + (credits - TotalBet + won) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(MechanicalSlotDunmorrow::GameId, driver.PlayerId(), record.data(), 112, false),
            112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin, the triggering one";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), won * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the round is booked once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    }
}

} // namespace
