// Leaving Orvennes's free-spin round at each of its moments, from the triggering spin still turning
// (it lands on its stops, which start the round) on: the spins not yet played are played at once,
// each on the stops queued for it, counting their medals and adding the eight spins of a bonus
// symbol in the middle row of reel 3, and the round is paid with its medal win and the triggering
// spin and booked once. One coin on each of the nine lines (9 credits a spin). The ledger, worked
// by hand from the pay table, the medal table and the strips (a reel at stop s shows strip entries
// s+2, s+3, s+4, top to bottom):
//   stops 0, 0, 1 (the triggering spin, and the retrigger in the round): MedalA TB blank | MedalA TB
//     seven | TB Bonus TB: the bonus symbol in the middle row of reel 3 starts (in the round: adds)
//     8 free spins; no line pays; in the round its two medals count;
//   stops 0, 0, 0: MedalA TB blank | MedalA TB seven | MedalA TB Bonus: line 2 MedalA x 3 (100) and
//     line 1 TB x 3 (15), 115; three medals; the bonus symbol in the bottom row adds nothing.
// The round: free spins 1 and 2 at 0, 0, 0, the third at 0, 0, 1 (8 more), then 13 at 0, 0, 0: 16
// free spins paying 15 x 115 = 1,725, with 15 x 3 + 2 = 47 medals: multiplier 40 (45 to 49
// medals), a medal win of 40 x 9 = 360.
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"
#include "machines/edition/Orvennes/OrvennesProbe.h"

#include "app/PlayerRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace OrvennesTesting;

namespace {

// What the machine had played once the leaving was settled (it is deleted right after).
struct Left {
    int spinsStarted = -1;
    int freeSpinsPlayed = -1;
    int medals = -1;
    int multiplier = -1;
    bool inFreeSpins = true;
};

class OrvennesLeaving : public OrvennesProbe {
public:
    using OrvennesProbe::OrvennesProbe;
    Left* left = nullptr;
    void CashOut(bool leaving) override {
        OrvennesProbe::CashOut(leaving);
        if (leaving && left)
            *left = {SpinsStarted(), GetFreeSpinsPlayed(), GetMedalCount(), GetMedalMultiplier(), IsInFreeSpins()};
    }
};

struct LeaveCase {
    const char* name;
    bool (*leaveWhen)(const OrvennesLeaving&);
};

TEST(MechanicalSlotOrvennesLeaveTest, LeavingTheRoundPlaysTheRestAtOncePaysTheMedalWinAndBooksItOnce) {
    const LeaveCase cases[] = {
        {"the triggering spin turning",
         [](const OrvennesLeaving& m) { return m.SpinsStarted() == 1 && m.GetPhase() == PhaseSpinning; }},
        {"the trigger on show",
         [](const OrvennesLeaving& m) { return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins(); }},
        {"two free spins paid, between spins",
         [](const OrvennesLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 2 && m.GetPhase() != PhaseSpinning;
         }},
        {"the retriggering third spin turning",
         [](const OrvennesLeaving& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
        {"after the retrigger, between spins",
         [](const OrvennesLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 3 && m.GetPhase() != PhaseSpinning;
         }},
        {"the last free spin turning",
         [](const OrvennesLeaving& m) { return m.GetFreeSpinsPlayed() == 16 && m.GetPhase() == PhaseSpinning; }},
    };
    // The ledger, typed from the tables above.
    const int64_t medalSpin = 100 + 15;
    const int64_t round = 15 * medalSpin; // the retriggering spin pays nothing: 1,725
    const int medals = 15 * 3 + 2;        // 47
    const int64_t medalWin = 40 * 9;      // multiplier 40 times the total bet
    const int64_t won = round + medalWin; // the triggering spin pays nothing: 2,085
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<OrvennesLeaving>();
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
        m->QueueStops(Medals, 2);
        m->QueueStops(Trigger);
        m->QueueStops(Medals, 13);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 40000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        driver.Leave();

        EXPECT_EQ(left.spinsStarted, 1 + 16) << "the triggering spin and its 16 free spins";
        EXPECT_EQ(left.freeSpinsPlayed, 16);
        EXPECT_EQ(left.medals, medals) << "every free spin's medals counted once";
        EXPECT_EQ(left.multiplier, 40);
        EXPECT_FALSE(left.inFreeSpins);
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 2000 + (credits - TotalBet + won) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(MechanicalSlotOrvennes::GameId, driver.PlayerId(), record.data(), 112, false),
            112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin, the triggering one";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), won * cents);
        EXPECT_EQ(record[80], 1u) << "the finished-round counter";
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the round is booked once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    }
}

} // namespace
