// The ghosts of the free spins: the pending cells read from the haunted stops under the reels, the
// ghosts shown one after the other (reel by reel, top row first), each cell turning wild for every line
// through it while scatters and triggers keep the real symbols, a free spin without a haunted stop in
// view, and the ghost wilds cleared by the next spin.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <vector>

using namespace RevererazTesting;

namespace {

RevererazProbe* InFreeSpins(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<RevererazProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetInFreeSpins(true);
    RevererazProbe::ClearHaunted();
    return m;
}

} // namespace

// Real World, every reel at stop 0 in row 1: St St St St Ga / Lo Lo Lo Lo Lo / Ca Ca Ca Ca Ca (504 a
// credit without ghosts). Haunted: reel 1 stop 1 (the Logo in row 2) and reel 5 stop 0 (the Gargoyle in
// row 1). With both wild: line 2 five Statues 2031 instead of four 100, line 12 W St St St Lo four
// Statues 100, line 13 W Ca Ca Ca Lo four Candles 50; the rest as before: 504 - 100 + 2031 + 100 + 50.
TEST(VideoSlotRevererazGhostsTest, GhostsShowOneAfterTheOtherAndTurnTheirCellsWildForTheLines) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = InFreeSpins(driver);
    m->ShowStops({0, 0, 0, 0, 0});
    RevererazProbe::SetHaunted(0, 1, true);
    RevererazProbe::SetHaunted(4, 0, true);
    RevererazProbe::SetHaunted(2, 5, true); // out of view
    m->EnterGhosts();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    // The first ghost (reel 1, row 2) shows; reel 5 row 1 waits.
    EXPECT_EQ(m->GetGhostReel(), 0);
    EXPECT_EQ(m->GetGhostRow(), 1);
    EXPECT_FALSE(m->IsGhostPending(0, 1));
    EXPECT_TRUE(m->IsGhostPending(4, 0));
    EXPECT_FALSE(m->IsGhostWild(0, 1));
    // Without its movie a ghost's cell turns wild in the next frame and the next ghost shows.
    m->UpdateGhosts();
    EXPECT_TRUE(m->IsGhostWild(0, 1));
    EXPECT_EQ(m->GetGhostReel(), 4);
    EXPECT_EQ(m->GetGhostRow(), 0);
    EXPECT_FALSE(m->IsGhostWild(4, 0));
    m->UpdateGhosts();
    EXPECT_TRUE(m->IsGhostWild(4, 0));
    EXPECT_EQ(m->Screen(), ScreenReels) << "no ghost left: back to the reels";
    EXPECT_EQ(m->GetFeatureState(), 0);
    int wilds = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 0; row < 3; ++row)
            wilds += m->IsGhostWild(r, row) ? 1 : 0;
    EXPECT_EQ(wilds, 2);
    for (int bet : {1, 2}) {
        m->SetBetAndLines(bet, 20);
        EXPECT_EQ(m->RunEvaluation(), (504 - 100 + 2031 + 100 + 50) * bet);
    }
    // The real symbols stay on the reels for the scatters and the triggers.
    EXPECT_EQ(m->GetReel(0).cells[2].symbol, Lo);
    // The next spin clears them.
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsGhostWild(0, 1));
    EXPECT_EQ(m->RunEvaluation(), 504 * 2);
}

// A free spin's stops are priced as its ghosts pay them: the haunted stops in view (those of the test
// above) read as wilds, whatever ghost wilds an earlier spin left, and the machine keeps its own. Outside
// free spins no ghost shows. The round's haunted stops are the price's state: read and given back whole.
TEST(VideoSlotRevererazGhostsTest, AFreeSpinsStopsArePricedWithTheGhostsOfTheirHauntedStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = InFreeSpins(driver);
    RevererazProbe::SetHaunted(0, 1, true);
    RevererazProbe::SetHaunted(4, 0, true);
    RevererazProbe::SetHaunted(2, 5, true);
    m->SetGhostWild(2, 2);
    const int stops[5] = {0, 0, 0, 0, 0};
    for (int bet : {1, 2})
        EXPECT_EQ(m->EvaluateStops(stops, bet, 20), (504 - 100 + 2031 + 100 + 50) * bet);
    EXPECT_TRUE(m->IsGhostWild(2, 2));
    EXPECT_FALSE(m->IsGhostWild(0, 1));
    m->SetInFreeSpins(false);
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 504);
    m->SetInFreeSpins(true);
    const std::vector<int64_t> haunted = m->GetSpinPriceState();
    ASSERT_EQ(haunted.size(), static_cast<size_t>(5 * 64));
    EXPECT_EQ(haunted[1], 1);
    EXPECT_EQ(haunted[4 * 64], 1);
    RevererazProbe::ClearHaunted();
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 504);
    m->SetSpinPriceState(haunted);
    EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 504 - 100 + 2031 + 100 + 50);
}

TEST(VideoSlotRevererazGhostsTest, AFreeSpinWithoutAHauntedStopInViewLeavesTheGhostScreenAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = InFreeSpins(driver);
    m->ShowStops({0, 0, 0, 0, 0});
    RevererazProbe::SetHaunted(0, 10, true);
    m->EnterGhosts();
    EXPECT_EQ(m->Screen(), ScreenReels);
    EXPECT_EQ(m->RunEvaluation(), 504);
}

TEST(VideoSlotRevererazGhostsTest, AGhostOnAScatterMakesItWildForTheLinesButTheScattersStillCountIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = InFreeSpins(driver);
    // A window of two scatters (reel 1 row 1, reel 3 row 2) with the reel-1 scatter under a ghost wild:
    // the scatters pay 2 total bets; no line through the wild pays (W Fr Ca, W Ga Ca, W Ha Ca ...).
    m->SetWindow({{{Sc, Fr, Ca, Ha, Ca}, {Fr, Ga, Sc, Ca, St}, {Ga, Ha, Ca, St, Fr}}});
    m->SetGhostWild(0, 0);
    m->SetBetAndLines(1, 20);
    EXPECT_EQ(m->RunEvaluation(), 40);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].count, 2);
    // Outside free spins a ghost cell left set plays no part.
    m->SetInFreeSpins(false);
    m->SetWindow({{{St, St, St, Ha, Ca}, {Fr, Ga, Ha, Ca, St}, {Ga, Ha, Ca, St, Fr}}});
    m->SetGhostWild(3, 0);
    EXPECT_EQ(m->RunEvaluation(), 50);
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->RunEvaluation(), 100) << "St St St W: four Statues";
}
