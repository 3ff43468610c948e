// Leaving Marrowfen's feature once its pick'em has won free spins: the pick'em's picks not made are
// made at once (as the developer's fast play makes them), the spins not yet played are played at
// once, each on the stops queued for it and at the pick'em's multiplier, and all of it is paid with
// the pick'em's credits and the triggering spin once. Ten coins on each of the five lines (50
// credits a spin). The picks made by hand are fixed by seeding the generator before each (its first
// draw, mod 5, is the entry won): 200 credits, 5 free spins, multiplier 3; a pick made at once is
// read from the developer log. The ledger, worked by hand from the pay table and the strips (a reel
// at stop s shows strip entries s+2, s+3, s+4; 8 is the blank):
//   stops 6, 6, 6 (the triggering spin): blank / bonus / blank on every reel: the bonus symbol on
//     all three reels starts the pick'em; no line pays;
//   stops 9, 9, 9: TB / blank / SB on every reel: line 2 TB TB TB 30 and line 3 SB SB SB 10 a coin,
//     400 at 10 coins, times the multiplier;
//   stops 6, 6, 6 in free spins: nothing; the bonus symbols retrigger the pick'em (for the gold
//     progressive), which follows the round and, on leaving, is played at once with its free spins.
// The free spins: 9, 9, 9 twice, 6, 6, 6, then 9, 9, 9 twice: 4 x 400 x the multiplier; the
// retriggered round's spins all on 9, 9, 9: 400 x its multiplier each.
#include "machines/edition/Marrowfen/MarrowfenProbe.h"

#include "app/PlayerRecord.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/ThreeReelMechanicalProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace MarrowfenTesting;

namespace {

namespace T = MechanicalSlotMarrowfenTables;
using Probe = ThreeReelMechanicalProbe<MarrowfenProbe>;
const Probe::Stops Bonus = {6, 6, 6};
const Probe::Stops KeyOne = {9, 9, 9};

// What the machine had played once the leaving was settled (it is deleted right after).
struct Left {
    int spinsStarted = -1;
    int freeSpinsPlayed = -1;
    bool inFreeSpins = true;
};

class MarrowfenLeaving : public Probe {
public:
    using Probe::Probe;
    Left* left = nullptr;
    void CashOut(bool leaving) override {
        Probe::CashOut(leaving);
        if (leaving && left) *left = {SpinsStarted(), GetFreeSpinsPlayed(), IsInFreeSpins()};
    }
};

bool RunUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int frames = 40000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

// Takes the first basket left with the generator seeded so that the pick wins entry `entry`.
bool PickEntry(MarrowfenLeaving& m, int entry) {
    uint32_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        if (RandomUInt32() % 5 == static_cast<uint32_t>(entry)) break;
    }
    SeedRandom(seed);
    for (int b = 0; b < T::BasketCount; ++b)
        if (m.IsBasketAvailable(b)) return m.PickBasket(b);
    return false;
}

struct LeaveCase {
    const char* name;
    int picks;                                  // picks made before leaving (2 or 3)
    bool (*leaveWhen)(const MarrowfenLeaving&); // after the picks
};

TEST(MarrowfenLeaveTest, LeavingOnceTheFreeSpinsAreWonPlaysTheRestAtOnceAndPaysTheFeatureOnce) {
    const LeaveCase cases[] = {
        {"the second pick revealed, the multiplier not picked", 2,
         [](const MarrowfenLeaving& m) { return m.GetFeatureState() == T::FeatureReveal2; }},
        {"the end box of the pick'em", 3,
         [](const MarrowfenLeaving& m) { return m.GetFeatureState() == T::FeaturePicksMade; }},
        {"one free spin paid, between spins", 3,
         [](const MarrowfenLeaving& m) {
             return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() == 1 && m.GetPhase() != PhaseSpinning;
         }},
        {"the second free spin turning", 3,
         [](const MarrowfenLeaving& m) { return m.GetFreeSpinsPlayed() == 2 && m.GetPhase() == PhaseSpinning; }},
        {"the third free spin, with the bonus symbols, turning", 3,
         [](const MarrowfenLeaving& m) { return m.GetFreeSpinsPlayed() == 3 && m.GetPhase() == PhaseSpinning; }},
    };
    // The ledger, typed from the tables above.
    const int64_t credits = 200;           // pick 1, entry 1
    const int64_t keyOne = (30 + 10) * 10; // 400 before the multiplier
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(130));
        auto* m = driver.Start<MarrowfenLeaving>();
        ASSERT_TRUE(driver.Load());
        m->SetAutoPick(false);
        PlayerRecord before;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(before));
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t start = m->GetCredits();
        m->QueueStops(Bonus);
        m->QueueStops(KeyOne, 2);
        m->QueueStops(Bonus);
        m->QueueStops(KeyOne, 2 + 9); // and the retriggered round's spins (9 at most)
        ASSERT_TRUE(driver.MaxBet());
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureState() == T::FeatureIntro; }));
        ASSERT_TRUE(m->ClickAt(0.0f, 0.0f));
        ASSERT_EQ(m->GetFeatureState(), T::FeaturePick1);
        ASSERT_TRUE(PickEntry(*m, 1));
        ASSERT_EQ(m->GetLastPrizeValue(), 200);
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureState() == T::FeaturePick2; }));
        ASSERT_TRUE(PickEntry(*m, 2));
        ASSERT_EQ(m->GetLastPrizeValue(), 5);
        if (c.picks == 3) {
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureState() == T::FeaturePick3; }));
            ASSERT_TRUE(PickEntry(*m, 2));
            ASSERT_EQ(m->GetLastPrizeValue(), 3);
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetFeatureState() == T::FeaturePicksMade; }));
            if (!c.leaveWhen(*m)) {
                ASSERT_TRUE(m->ClickAt(0.0f, 0.0f));
            }
        }
        ASSERT_TRUE(RunUntil(driver, [&] { return c.leaveWhen(*m); }));
        const int64_t cents = m->GetDenominationValue();
        Left left;
        m->left = &left;
        driver.Leave();

        const std::vector<PickemPrizes> prizes = PrizesFromLog(driver.LogLines());
        ASSERT_EQ(prizes.size(), 2u) << "the first pick'em and the retriggered one";
        EXPECT_EQ(prizes[0].credits, credits);
        EXPECT_EQ(prizes[0].spins, 5);
        if (c.picks == 3) {
            EXPECT_EQ(prizes[0].multiplier, 3);
        }
        const int64_t second = prizes[1].spins;
        const int64_t won = credits + 4 * keyOne * prizes[0].multiplier + prizes[1].credits +
                            second * keyOne * prizes[1].multiplier;
        EXPECT_EQ(left.spinsStarted, 1 + 5 + second) << "the triggering spin and both rounds' free spins";
        EXPECT_EQ(left.freeSpinsPlayed, second);
        EXPECT_FALSE(left.inFreeSpins);
        PlayerRecord after;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(after));
        EXPECT_EQ(after.realWorldBalance, before.realWorldBalance - 10000 + (start - Bet + won) * cents);
        std::vector<uint8_t> record(128, 0);
        ASSERT_EQ(
            driver.Stats().ReadStats(MechanicalSlotMarrowfen::GameId, driver.PlayerId(), record.data(), 128, false),
            128);
        EXPECT_EQ(LittleEndian::Get32(record, 0), 1u) << "one spin, the triggering one";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 24)), won * cents);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 2u) << "each pick'em is recorded once";
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), credits + prizes[1].credits);
    }
}

} // namespace
