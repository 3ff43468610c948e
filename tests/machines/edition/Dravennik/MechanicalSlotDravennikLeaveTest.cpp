// Leaving Dravennik's free spins at each of their moments, from the automatic spin still turning
// (it lands on its stops, whose win gives them) on: the spins not yet played are played at once,
// each on the stops queued for it, and paid with the automatic spin that won them; the pick bonus
// that follows the free spins is then played at once, its picks made as the developer's fast play
// makes them (their prizes read from the developer log), and recorded once. Five coins on line 1
// (5 credits a spin). The ledger, worked by hand from
// the line rule and the strips (a reel at stop s shows strip entries s+2, s+3, s+4):
//   stops 0, 0, 20 (the bonus spin): 7A 7A DB on line 1, nothing; the bonus symbol on reel 3 makes
//     the machine spin once more by itself (taking the bet again);
//   stops 0, 0, 0 (the automatic spin, and free spins): three 7A on line 1, 30 a coin, 150: the
//     automatic spin's win gives 7 free spins;
//   stops 0, 0, 1: 7A 7A blank on line 1, nothing;
//   stops 0, 0, 20 in free spins: nothing, and the bonus symbol starts no automatic spin there.
// The free spins: 7A x 3, nothing, the bonus symbol, 7A x 3, then three with nothing: 300, paid with
// the automatic spin's 150.
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Dravennik/DravennikStops.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LeaveLogLines.h"
#include "support/LittleEndianBytes.h"
#include "support/ThreeReelMechanicalProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DravennikStops;

namespace {

constexpr int64_t Bet = 5;
using Probe = ThreeReelMechanicalProbe<MechanicalSlotDravennik>;

// What the machine had played once the leaving was settled (it is deleted right after).
struct Left {
    int spinsStarted = -1;
    int freeSpinsPlayed = -1;
    bool inFreeSpins = true;
};

class DravennikLeaving : public Probe {
public:
    using Probe::Probe;
    Left* left = nullptr;
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    void CashOut(bool leaving) override {
        Probe::CashOut(leaving);
        if (leaving && left) *left = {SpinsStarted(), GetFreeSpinsPlayed(), IsInFreeSpins()};
    }
};

struct LeaveCase {
    const char* name;
    bool (*leaveWhen)(const DravennikLeaving&);
};

// A machine with $20 in it, five coins on line 1 and the stops of the feature queued (the bonus spin,
// the automatic spin and its 7 free spins, as the ledger above says); the player's record before the
// insert in `before`. Null when one of the steps failed.
DravennikLeaving* StartFeatureVisit(HeadlessMachineDriver& driver, PlayerRecord& before) {
    auto* m = driver.Start<DravennikLeaving>();
    if (!driver.Load() || !driver.ReadPlayerRecordFromDisk(before) || !driver.Insert("20")) return nullptr;
    for (int i = 0; i < 5; ++i)
        m->DoCommand(CommandBetOne);
    if (m->GetLinesPlayed() < 1) m->DoCommand(CommandSelectLines);
    if (m->GetBetPerLine() != 5 || m->GetLinesPlayed() != 1) return nullptr;
    m->QueueStops(BonusSpin);
    m->QueueStops(SevensLine); // the automatic spin
    m->QueueStops(SevensLine);
    m->QueueStops(NothingSpin);
    m->QueueStops(BonusSpin);
    m->QueueStops(SevensLine);
    m->QueueStops(NothingSpin, 3);
    return m;
}

bool WaitingForTheAutomaticSpin(const DravennikLeaving& m) {
    return m.SpinsStarted() == 1 && m.GetFeatureState() == MechanicalSlotDravennik::StateWaiting &&
           m.GetPhase() != PhaseSpinning;
}

TEST(DravennikLeaveTest, LeavingTheFreeSpinsPlaysTheRestAndThePickBonusAtOnceAndPaysThemOnce) {
    const LeaveCase cases[] = {
        // The automatic spin costs a bet as its wait's end spins it: leaving never gives it for less.
        {"the bonus symbol waiting for the automatic spin", WaitingForTheAutomaticSpin},
        {"the automatic spin turning",
         [](const DravennikLeaving& m) { return m.SpinsStarted() == 2 && m.GetPhase() == PhaseSpinning; }},
        {"the trigger on show",
         [](const DravennikLeaving& m) { return m.GetPhase() == PhaseFreeSpinsTriggered && !m.IsInFreeSpins(); }},
        {"one free spin paid, between spins",
         [](const DravennikLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 1 && m.GetPhase() != PhaseSpinning;
         }},
        {"the second free spin turning",
         [](const DravennikLeaving& m) { return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseSpinning; }},
        {"the third free spin, with the bonus symbol, turning",
         [](const DravennikLeaving& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
        {"the last free spin turning",
         [](const DravennikLeaving& m) { return m.GetFreeSpinsPlayed() == 7 && m.GetPhase() == PhaseSpinning; }},
    };
    // The ledger, typed from the line rule above: three 7A on line 1 at 5 coins.
    const int64_t sevens = 30 * 5;
    const int64_t automatic = sevens;
    const int64_t freeSpins = sevens + 0 + 0 + sevens + 0 + 0 + 0; // 300
    const int64_t won = automatic + freeSpins;                     // 450
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        PlayerRecord before;
        DravennikLeaving* m = StartFeatureVisit(driver, before);
        ASSERT_NE(m, nullptr);
        const int64_t credits = m->GetCredits();
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 40000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, "Dravennik");
        // The game log accounts for the close: its lines add up to what leaving paid.
        EXPECT_EQ(LeaveLogLines::Sum(leave.lines), leave.paid);
        EXPECT_NE(LeaveLogLines::Find(leave.lines, "pick bonus"), nullptr);

        const int64_t picks = PickBonusFromLog(driver.LogLines(), Bet);
        ASSERT_GE(picks, 0) << "the pick bonus was played";
        EXPECT_EQ(left.spinsStarted, 2 + 7) << "the bonus spin, the automatic spin and its 7 free spins";
        EXPECT_EQ(left.freeSpinsPlayed, 7);
        EXPECT_FALSE(left.inFreeSpins);
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 2000 + (credits - 2 * Bet + won + picks) * cents);
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), record.data(), 112, false),
            112);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 2u) << "the bonus spin and the automatic spin";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 8)), won + picks) << "the automatic spin's win";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), (won + picks) * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u) << "the pick bonus, once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), picks);
    }
}

// With less than a bet left once the bonus spin is paid (7 credits, the bonus spin takes 5), the
// automatic spin is played without its bet, as its wait's end plays it, and is not counted as a bet;
// leaving in the wait gives the same: 2 credits, the automatic spin's 150, the free spins' 300 and
// the picks.
TEST(DravennikLeaveTest, LeavingTheWaitWithLessThanABetPlaysTheAutomaticSpinWithoutIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
    PlayerRecord before;
    DravennikLeaving* m = StartFeatureVisit(driver, before);
    ASSERT_NE(m, nullptr);
    const int64_t inserted = m->GetCredits();
    m->SetCredits(7);
    ASSERT_TRUE(driver.Spin());
    for (int i = 0; i < 40000 && !WaitingForTheAutomaticSpin(*m); ++i)
        driver.Frame();
    ASSERT_TRUE(WaitingForTheAutomaticSpin(*m));
    ASSERT_EQ(m->GetCredits() + m->GetPendingWin(), 2);
    const int64_t cents = m->GetDenominationValue();
    Left left;
    m->left = &left;
    const LeaveLogLines::Leave leave = LeaveLogLines::LeaveAndRead(driver, "Dravennik");
    EXPECT_EQ(LeaveLogLines::Sum(leave.lines), leave.paid);
    const int64_t picks = PickBonusFromLog(driver.LogLines(), Bet);
    ASSERT_GE(picks, 0) << "the pick bonus was played";
    EXPECT_EQ(left.spinsStarted, 2 + 7);
    PlayerRecord after;
    ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
    const int64_t won = 30 * 5 + 300;
    EXPECT_EQ(after.realWorldBalance - before.realWorldBalance, (2 + won + picks - inserted) * cents);
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(MechanicalSlotDravennik::GameId, driver.PlayerId(), record.data(), 112, false),
              112);
    EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "the bonus spin alone is a bet";
}

} // namespace
