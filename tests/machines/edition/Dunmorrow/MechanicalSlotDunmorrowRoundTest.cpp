// Dunmorrow's free spins through the spin command, with every spin's stops fixed, against a ledger
// worked out by hand from the pay table (one coin on each of the nine lines):
//   the triggering spin at stops 7, 7, 7 shows Bonus blank $$ on every reel: the bonus symbol on
//   all three reels starts 8 free spins, and the bottom line $$ $$ $$ pays 10;
//   a free spin at stops 0, 0, 0 shows blank $$ blank on every reel, the money symbol being a wild:
//   line 1 W W W (200), lines 6 and 7 W blank W (two wilds, 5 each), lines 4, 5, 8 and 9 a lone W
//   (2 each): 218;
//   a free spin at the triggering stops pays W W W on line 3 (200), W blank W on line 8 (5) and a
//   lone W on lines 4, 5 and 7 (2 each): 211, and adds no spins.
// Seven free spins at 0, 0, 0 and the eighth at 7, 7, 7 make a round of 1,737, paid with the
// triggering spin's 10 once the round is over.
#include "machines/edition/Dunmorrow/DunmorrowProbe.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace DunmorrowTesting;

namespace {

constexpr int64_t TriggerPay = 10;
constexpr int64_t MoneyLinePay = 218;
constexpr int64_t BonusLinePay = 211;

// The free spins' pay once n of them have been played.
int64_t FreeSpinsOwed(int n) {
    int64_t total = 0;
    for (int i = 1; i <= n; ++i)
        total += i < 8 ? MoneyLinePay : BonusLinePay;
    return total;
}

struct Visit {
    std::unique_ptr<HeadlessMachineDriver> driver;
    DunmorrowProbe* m = nullptr;
    int64_t balanceBefore = 0; // cents, before the insertion
    int64_t creditsBefore = 0;
};

void Open(Visit& v) {
    v.driver = std::make_unique<HeadlessMachineDriver>(HeadlessOptions::Undrawn().Developer());
    v.m = v.driver->Start<DunmorrowProbe>();
    ASSERT_TRUE(v.driver->Load());
    v.balanceBefore = v.driver->Roster().GetCurrentRealWorldBalance();
    ASSERT_TRUE(v.driver->Insert("20"));
    v.m->DoCommand(CommandBetOne);
    for (int i = 0; i < 12 && v.m->GetLinesPlayed() != 9; ++i)
        v.m->DoCommand(CommandSelectLines);
    ASSERT_EQ(v.m->GetBetPerLine(), 1);
    ASSERT_EQ(v.m->GetLinesPlayed(), 9);
    v.creditsBefore = v.m->GetCredits();
    v.m->QueueStops(Trigger);
    v.m->QueueStops(Money, 7);
    v.m->QueueStops(Trigger);
}

TEST(MechanicalSlotDunmorrowRoundTest, EightFreeSpinsWithoutRetriggerArePaidAndBookedOnce) {
    Visit v;
    Open(v);
    ASSERT_TRUE(v.driver->Spin());
    ASSERT_TRUE(v.driver->WaitForIdle());
    EXPECT_EQ(v.m->SpinsStarted(), 9) << "eight free spins, the bonus symbols in them add none";
    EXPECT_FALSE(v.m->IsInFreeSpins());
    EXPECT_EQ(v.m->GetCredits(), v.creditsBefore - TotalBet + TriggerPay + FreeSpinsOwed(8));
    const int64_t cents = v.m->GetDenominationValue();
    v.driver->Leave();
    std::vector<uint8_t> record(112, 0xEE);
    ASSERT_EQ(
        v.driver->Stats().ReadStats(MechanicalSlotDunmorrow::GameId, v.driver->PlayerId(), record.data(), 112, false),
        112);
    // The record written field by field from the ledger: one spin of 9 credits that won 1,747 (a
    // high win) with its round of 1,737. Dunmorrow only carries the counter at byte 80. The seconds
    // played depend on the frames run.
    std::vector<uint8_t> expected(112, 0);
    LittleEndian::Put32(expected, 0, 1);                                    // spins
    LittleEndian::Put64(expected, 8, 1747);                                 // largest spin win
    LittleEndian::Put64(expected, 16, static_cast<uint64_t>(9 * cents));    // money bet
    LittleEndian::Put64(expected, 24, static_cast<uint64_t>(1747 * cents)); // money won
    LittleEndian::Put32(expected, 32, 1);                                   // winning spins
    LittleEndian::Put32(expected, 40, 1);                                   // longest win streak
    LittleEndian::Put32(expected, 52, 1);                                   // high wins
    LittleEndian::Put64(expected, 72, 1747);                                // credits won
    LittleEndian::Put32(expected, 88, 1);                                   // bonus rounds
    LittleEndian::Put64(expected, 96, 1737);                                // total bonus winnings
    LittleEndian::Put64(expected, 104, 1737);                               // largest bonus win
    LittleEndian::Put32(record, 60, 0);                                     // seconds played
    EXPECT_EQ(record, expected);
}

// What leaving depends on: the phase and screen, the spin on the reels (its stops were fixed when
// it was launched), the free-spin state, and the money owed by then, wherever it stands (on the
// meter, still counting up from the win, or in the free-spin total). While these stay the same, the
// frames differ only in reel motion and in how far a count-up has moved the win to the meter or to
// the free-spin total, and leaving lands the reels on their stops and moves the rest of the win the
// same way: two such frames leave alike.
struct Moment {
    int phase = 0;
    int screen = 0;
    int spinsStarted = 0;
    bool triggered = false;
    bool inFreeSpins = false;
    int freeSpinsPlayed = 0;
    int freeSpinsLeft = 0;
    int64_t owed = 0;

    bool operator==(const Moment& o) const {
        return phase == o.phase && screen == o.screen && spinsStarted == o.spinsStarted && triggered == o.triggered &&
               inFreeSpins == o.inFreeSpins && freeSpinsPlayed == o.freeSpinsPlayed &&
               freeSpinsLeft == o.freeSpinsLeft && owed == o.owed;
    }
};

Moment MomentOf(const DunmorrowProbe& m) {
    Moment s;
    s.phase = m.GetPhase();
    s.screen = m.GetScreen();
    s.spinsStarted = m.SpinsStarted();
    s.triggered = m.Triggered();
    s.inFreeSpins = m.IsInFreeSpins();
    s.freeSpinsPlayed = m.GetFreeSpinsPlayed();
    s.freeSpinsLeft = m.GetFreeSpinsLeft();
    s.owed = m.GetCredits() + m.GetPendingWin() + m.GetFreeSpinTotal();
    return s;
}

// Leaving at any frame pays the triggering spin and the whole round, once, and books the round
// once: the spins not yet played are played at once on leaving, and a triggering spin still turning
// lands on its stops, which start them.
TEST(MechanicalSlotDunmorrowRoundTest, LeavingAtAnyMomentPaysWhatIsOwedOnce) {
    // The round once through, with the moment after every frame; span[f] counts the changes of
    // moment up to frame f, so two frames with the same span lie in one unchanged stretch.
    std::vector<Moment> moments;
    std::vector<int> span;
    int roundFrames = 0;
    const int samples = 36;
    {
        Visit v;
        Open(v);
        ASSERT_TRUE(v.driver->Spin());
        auto note = [&] {
            const Moment now = MomentOf(*v.m);
            span.push_back(moments.empty() ? 0 : span.back() + (now == moments.back() ? 0 : 1));
            moments.push_back(now);
        };
        note();
        while (roundFrames < 200000 &&
               !(v.m->GetFreeSpinsPlayed() > 0 && !v.m->IsInFreeSpins() && v.driver->IsIdle())) {
            v.driver->Frame();
            ++roundFrames;
            note();
        }
        ASSERT_LT(roundFrames, 200000);
        // The last samples may lie a frame or two past the end.
        while (static_cast<int>(moments.size()) <= roundFrames + 2) {
            v.driver->Frame();
            note();
        }
    }
    std::set<int> reached;
    int left = -1; // the last sample that was played out
    for (int i = 0; i <= samples; ++i) {
        const int frames = roundFrames * i / samples + (i % 3);
        SCOPED_TRACE("left after " + std::to_string(frames) + " frames");
        const Moment& moment = moments[static_cast<size_t>(frames)];
        reached.insert(moment.triggered ? moment.spinsStarted - 1 : -1);
        // A sample in the same unchanged stretch as the one played before it leaves as that one did.
        if (left >= 0 && span[static_cast<size_t>(frames)] == span[static_cast<size_t>(left)]) continue;
        left = frames;
        Visit v;
        Open(v);
        ASSERT_TRUE(v.driver->Spin());
        v.driver->Frame(frames);
        ASSERT_TRUE(MomentOf(*v.m) == moment) << "the visit is where the round run was";
        const int freeSpins = v.m->SpinsStarted() - 1;
        const int64_t denomination = v.m->GetDenominationValue();
        v.driver->Leave();
        // The triggering spin's line and all eight free spins, wherever the player left.
        const int64_t owed = TriggerPay + FreeSpinsOwed(8);
        EXPECT_EQ(v.driver->Roster().GetCurrentRealWorldBalance(), v.balanceBefore + (owed - TotalBet) * denomination)
            << "free spins started " << freeSpins;
        // The round is booked once, with what its eight spins won.
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(v.driver->Stats().ReadStats(MechanicalSlotDunmorrow::GameId, v.driver->PlayerId(), record.data(), 112,
                                              false),
                  112);
        const int64_t round = FreeSpinsOwed(8);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), round);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
    }
    EXPECT_EQ(reached.size(), 10u) << "every stage of the round, from before the trigger to its end";
}

} // namespace
