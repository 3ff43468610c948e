// The Ravolet machine's trigger rules after the reels stop: the prisoner's move first in free
// spins, then three scatters (not the one under the prisoner), the three towers in any rows, the
// free-spin prisoner and cop outside free spins only; and the chase due after each free spin.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ravolet/RavoletProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using V = VideoSlotRavolet;
constexpr int None = -1;

struct TriggerCase {
    const char* name;
    RavoletProbe::Window window;
    bool freeSpins;
    int markedReel, markedRow; // the prisoner's cell, shown when markedReel >= 0
    bool scatterCheckOff;
    int expectedKind; // None: no trigger
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

// Besides the probe's ThreeScatters (reels 1, 2 and 4): towers and free-spin symbols in other windows.
constexpr RavoletProbe::Window TwoScatters{{{0, 1, 2, 3, 4}, {Sc, 5, 6, 7, 8}, {0, Sc, 2, 3, 4}}};
constexpr RavoletProbe::Window TowersAnyRows{{{TA, 1, 2, 3, 4}, {0, 5, 6, 7, TC}, {0, 1, TB, 3, 4}}};
constexpr RavoletProbe::Window TwoTowers{{{TA, 1, 2, 3, 4}, {0, 5, 6, 7, 8}, {0, 1, TB, 3, 4}}};
constexpr RavoletProbe::Window ScattersAndTowers{{{TA, Sc, 2, Sc, 4}, {Sc, 5, 6, 7, TC}, {0, 1, TB, 3, 4}}};
constexpr RavoletProbe::Window ScattersAndFreeSpinPair{{{FP, Sc, Sc, 3, FC}, {Sc, 5, 6, 7, 8}, {0, 1, 2, 3, 4}}};

class RavoletTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(RavoletTriggerTest, ChoosesTheFeatureAsTheRulesSay) {
    const TriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->SetWindow(c.window);
    m->SetInFreeSpins(c.freeSpins);
    m->SetMarkedCell(c.markedReel, c.markedRow, c.markedReel >= 0);
    m->SetScatterCheckOff(c.scatterCheckOff);
    // A kind no rule sets, so that a check that fires shows and one that does not keeps it.
    m->SetFeatureKind(V::RavoletChase);
    EXPECT_EQ(m->CheckFeatureTriggers(), c.expectedKind != None);
    EXPECT_EQ(m->GetFeatureKind(), c.expectedKind == None ? V::RavoletChase : c.expectedKind);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RavoletTriggerTest,
    ::testing::Values(
        TriggerCase{"three scatters", ThreeScatters, false, -1, -1, false, V::RavoletScatterPick},
        TriggerCase{"two scatters", TwoScatters, false, -1, -1, false, None},
        TriggerCase{"scatters with the check off", ThreeScatters, false, -1, -1, true, None},
        // The prisoner off the reels in free spins moves before any scatter is counted.
        TriggerCase{"free spins, prisoner off the reels", ThreeScatters, true, -1, -1, false, V::RavoletPrisonerMove},
        // A scatter under the prisoner's cell is not one of the three.
        TriggerCase{"free spins, scatter under the prisoner", ThreeScatters, true, 1, 3, false, None},
        TriggerCase{"free spins, prisoner on another cell", ThreeScatters, true, 2, 3, false, V::RavoletScatterPick},
        // Outside free spins the marked cell is not on the reels: all three count.
        TriggerCase{"base game, stale marked cell", ThreeScatters, false, 1, 3, false, V::RavoletScatterPick},
        TriggerCase{"towers in three rows", TowersAnyRows, false, -1, -1, false, V::RavoletTowerBonus},
        TriggerCase{"towers in free spins", TowersAnyRows, true, 0, 2, false, V::RavoletTowerBonus},
        TriggerCase{"two towers", TwoTowers, false, -1, -1, false, None},
        TriggerCase{"scatters before towers", ScattersAndTowers, false, -1, -1, false, V::RavoletScatterPick},
        TriggerCase{"towers once the scatters are played", ScattersAndTowers, false, -1, -1, true,
                    V::RavoletTowerBonus},
        TriggerCase{"free-spin prisoner and cop", FreeSpinPair, false, -1, -1, false, V::RavoletFreeSpinStart},
        // No free-spin start inside free spins.
        TriggerCase{"free-spin pair in free spins", FreeSpinPair, true, 2, 2, false, None},
        // The scatter pick first; once it is played the free spins follow.
        TriggerCase{"scatters before the free-spin pair", ScattersAndFreeSpinPair, false, -1, -1, false,
                    V::RavoletScatterPick},
        TriggerCase{"the free-spin pair after the scatter pick", ScattersAndFreeSpinPair, false, -1, -1, true,
                    V::RavoletFreeSpinStart}));

} // namespace

TEST(VideoSlotRavoletTriggersTest, TheChaseIsDueAfterEveryFreeSpinOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<RavoletProbe>();
    m->SetFeatureKind(V::RavoletScatterPick);
    // A base-game spin: no chase.
    m->StartSpinHook();
    EXPECT_FALSE(m->IsChaseDue());
    EXPECT_FALSE(m->CheckChaseTrigger());
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletScatterPick);
    // A free spin: the chase is due.
    m->SetInFreeSpins(true);
    m->SetScatterCheckOff(true);
    m->StartSpinHook();
    EXPECT_TRUE(m->IsChaseDue());
    EXPECT_FALSE(m->IsScatterCheckOff()) << "every spin counts its scatters again";
    EXPECT_TRUE(m->CheckChaseTrigger());
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletChase);
    // Once the chase has run (it clears the flag) nothing more is due in that spin.
    m->SetChaseDue(false);
    m->SetFeatureKind(V::RavoletScatterPick);
    EXPECT_FALSE(m->CheckChaseTrigger());
    EXPECT_EQ(m->GetFeatureKind(), V::RavoletScatterPick);
}
