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
    void CashOut(bool leaving) override {
        Probe::CashOut(leaving);
        if (leaving && left) *left = {SpinsStarted(), GetFreeSpinsPlayed(), IsInFreeSpins()};
    }
};

struct LeaveCase {
    const char* name;
    bool (*leaveWhen)(const DravennikLeaving&);
};

TEST(DravennikLeaveTest, LeavingTheFreeSpinsPlaysTheRestAndThePickBonusAtOnceAndPaysThemOnce) {
    const LeaveCase cases[] = {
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
        auto* m = driver.Start<DravennikLeaving>();
        ASSERT_TRUE(driver.Load());
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        ASSERT_TRUE(driver.Insert("20"));
        for (int i = 0; i < 5; ++i)
            m->DoCommand(CommandBetOne);
        if (m->GetLinesPlayed() < 1) m->DoCommand(CommandSelectLines);
        ASSERT_EQ(m->GetBetPerLine(), 5);
        ASSERT_EQ(m->GetLinesPlayed(), 1);
        const int64_t credits = m->GetCredits();
        m->QueueStops(BonusSpin);
        m->QueueStops(SevensLine); // the automatic spin
        m->QueueStops(SevensLine);
        m->QueueStops(NothingSpin);
        m->QueueStops(BonusSpin);
        m->QueueStops(SevensLine);
        m->QueueStops(NothingSpin, 3);
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 40000 && !c.leaveWhen(*m); ++i)
            driver.Frame();
        ASSERT_TRUE(c.leaveWhen(*m));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        driver.Leave();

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

} // namespace
