// The scoop stack of the Fennimar free spins: the morph sequence's draws and order, the scoops it
// stacks, the eleventh Bonus symbol left alone, a full cone's bonus credits, the reserve granted once
// with its multiplier and status line, and the multiplied pays of the reserve's spins.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace FennimarTesting;

namespace {

// No line pays (reels 1 and 2 share no symbol), no scatter, no Bonus symbol.
FennimarProbe::Window Quiet() {
    return {{{Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop},
             {Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop}}};
}

// A free spin (5 left) of a new series at 1 credit on 40 lines with Bonus symbols at (reel, row).
FennimarProbe* FreeSpinWith(HeadlessMachineDriver& driver, const std::vector<std::pair<int, int>>& bonus) {
    auto* m = driver.Start<FennimarProbe>();
    m->SetBetAndLines(1, Lines);
    m->SetInFreeSpinsForTest(true, 5);
    m->OnFreeSpinsTriggered();
    FennimarProbe::Window w = Quiet();
    for (const auto& cell : bonus)
        w[static_cast<size_t>(cell.second - 1)][static_cast<size_t>(cell.first)] = B;
    m->SetWindow(w);
    return m;
}

} // namespace

// The morph sequence draws a flavour for each of the 30 cells, reel by reel and top down, before
// anything else; the first Bonus cell then morphs.
TEST(VideoSlotFennimarScoopStackTest, TheSequenceDrawsThirtyFlavoursInCellOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {{1, 2}, {3, 4}});
    SeedRandom(4242);
    std::vector<int> draws;
    for (int i = 0; i < 30; ++i)
        draws.push_back(static_cast<int>(RandomUInt32() % 3));
    SeedRandom(4242);
    m->StartInGameBonus();
    for (int reel = 0; reel < 5; ++reel)
        for (int cell = 0; cell < 6; ++cell)
            EXPECT_EQ(m->GetCellFlavour(reel, cell), draws[static_cast<size_t>(reel * 6 + cell)]);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopMorphing);
    EXPECT_EQ(m->GetMorphReel(), 1);
    EXPECT_EQ(m->GetMorphRow(), 2);
    EXPECT_TRUE(m->IsMorphPending(1, 2));
    EXPECT_TRUE(m->IsMorphPending(3, 4));
    EXPECT_FALSE(m->IsMorphPending(0, 1));
}

// Three Bonus symbols of a free spin make three scoops, one after another, reel by reel and top down,
// each of its cell's flavour; then the spin is evaluated on the reel screen.
TEST(VideoSlotFennimarScoopStackTest, ThreeBonusSymbolsStackThreeScoopsReelByReelTopDown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {{4, 1}, {0, 3}, {0, 1}});
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopMorphing);
    const std::vector<std::pair<int, int>> order = {{0, 1}, {0, 3}, {4, 1}};
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->GetMorphReel(), order[k].first);
        EXPECT_EQ(m->GetMorphRow(), order[k].second);
        EXPECT_EQ(m->GetScoopCount(), static_cast<int>(k));
        m->MorphFrame();
        EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopDropping);
        m->MorphFrame();
        EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopSplatting);
        m->MorphFrame();
        EXPECT_EQ(m->GetScoopCount(), static_cast<int>(k + 1));
        EXPECT_TRUE(m->IsMorphDone(order[k].first, order[k].second));
        EXPECT_EQ(m->GetScoopFlavour(static_cast<int>(k)), m->GetCellFlavour(order[k].first, order[k].second));
    }
    EXPECT_EQ(m->GetMorphOrder(), order);
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopIdle);
    EXPECT_TRUE(m->AreScoopsFinished());
    m->MorphFrame();
    EXPECT_EQ(m->Screen(), ScreenReels);
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
}

// With nine scoops on the cone the first of two Bonus symbols makes the tenth; the eleventh does not
// morph, and pays nothing (the cone was not full when the spin stopped).
TEST(VideoSlotFennimarScoopStackTest, TheEleventhBonusSymbolDoesNotMorph) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {{1, 1}, {2, 1}});
    m->SetScoops(9);
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    for (int i = 0; i < 3; ++i)
        m->MorphFrame();
    EXPECT_EQ(m->GetScoopCount(), 10);
    EXPECT_TRUE(m->IsMorphDone(1, 1));
    EXPECT_FALSE(m->IsMorphDone(2, 1));
    EXPECT_EQ(m->GetScoopState(), VideoSlotFennimar::ScoopIdle);
    m->MorphFrame();
    EXPECT_EQ(m->Screen(), ScreenReels);
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->PendingWin(), 0);
}

// With ten scoops each Bonus symbol pays the total bet as bonus credits with the spin, not multiplied,
// before and after the reserve is granted; no morph starts.
TEST(VideoSlotFennimarScoopStackTest, AFullConePaysTheTotalBetPerBonusSymbol) {
    for (int multiplier : {1, 10}) {
        SCOPED_TRACE(multiplier);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = FreeSpinWith(driver, {{0, 1}, {2, 2}, {4, 4}});
        m->SetBetAndLines(3, Lines);
        m->SetScoops(10);
        m->SetGranted(multiplier > 1, multiplier);
        m->ReelsStoppedOnWindow();
        EXPECT_EQ(m->Screen(), ScreenReels);
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, 3);
        ASSERT_EQ(win.symbols.size(), 1u);
        EXPECT_EQ(win.symbols[0], B);
        EXPECT_EQ(win.amount, 3 * 3 * 40);
        EXPECT_EQ(win.text, "Bonus Credits:360");
        EXPECT_EQ(m->PendingWin(), 360);
        EXPECT_EQ(m->GetScoopCount(), 10);
    }
}

// Once the reserve is granted, Bonus symbols on a cone of fewer than ten scoops neither morph nor pay.
TEST(VideoSlotFennimarScoopStackTest, AfterTheGrantBonusSymbolsDoNothingBelowTenScoops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {{0, 1}, {1, 1}, {2, 1}});
    m->SetScoops(4);
    m->SetGranted(true, 4);
    EXPECT_FALSE(m->InGameTriggers());
    m->ReelsStoppedOnWindow();
    EXPECT_EQ(m->Screen(), ScreenReels);
    EXPECT_TRUE(m->GetWins().empty());
    EXPECT_EQ(m->GetScoopCount(), 4);
    // Outside free spins the Bonus symbols start no morph either.
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->InGameTriggers());
}

// A series that collected 4 scoops: when its spins run out, 4 spins more at 4X, once; the status line
// reads "Free Spins Remaining: 4 at 4X"; a line of 50 pays 200 and three scatters 16 total bets.
TEST(VideoSlotFennimarScoopStackTest, FourScoopsGrantFourSpinsAtFourTimesOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {});
    m->SetScoops(4);
    m->SetFreeSpinsLeft(0);
    m->SetPhase(PhaseShowingWin);
    EXPECT_EQ(m->StatusText(), "Free Spins Remaining: 0 at 1X");
    m->CountUpFrame();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 4);
    EXPECT_TRUE(m->AreScoopSpinsGranted());
    EXPECT_EQ(m->GetPhase(), PhaseShowingWin);
    EXPECT_EQ(m->StatusText(), "Free Spins Remaining: 4 at 4X");

    m->RunLine({Cream, Cream, Cream, Twin, Twin});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 200);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:200");
    FennimarProbe::Window w = Quiet();
    w[0][2] = S;
    w[1][3] = S;
    w[3][4] = S;
    m->SetWindow(w);
    EXPECT_EQ(m->RunEvaluation(), 16 * 40);

    // The reserve's spins played: the series ends, no second grant.
    m->SetFreeSpinsLeft(0);
    m->SetPhase(PhaseShowingWin);
    m->CountUpFrame();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
}

// Ten free spins without a Bonus symbol end without extra spins; the multiplier stays 1.
TEST(VideoSlotFennimarScoopStackTest, ASeriesWithoutScoopsEndsWithoutExtraSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = FreeSpinWith(driver, {});
    m->SetFreeSpinsLeft(0);
    m->SetPhase(PhaseShowingWin);
    m->CountUpFrame();
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    EXPECT_FALSE(m->AreScoopSpinsGranted());
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
}
