// The Dessimer reel screen drawn with an image for every picture of its manifests: the sticky wilds of
// the scatter spins drawn as the wild's animation instead of the symbol under them, a bloomed wild
// left to the overlay with its prize, the free-spin plate in and out of the free spins, and the
// scatter spins' transition stepping over reel 3 as their trigger shows.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Dessimer/DessimerProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace DessimerTesting;

namespace {

const std::string Gfx = "Downloads08/Dessimer/Gfx/";

DessimerProbe* StartWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<DessimerProbe>();
    for (const char* manifest : {"machines/downloads/Dessimer/VideoSlotDessimer.assets",
                                 "machines/downloads/Placeholder/VideoSlotPlaceholder.assets"})
        for (const std::string& name : ManifestPaths(manifest))
            if (name.rfind(StandInFolder + Gfx, 0) == 0)
                driver.Draw().AddImageFile(name.substr(StandInFolder.size()), 130, 130);
    EXPECT_TRUE(driver.Load());
    return m;
}

// Quads of the wild: its still and the frames of its animation.
int WildQuads(HeadlessMachineDriver& driver) {
    int n = 0;
    for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
        if (quad.textureName.rfind(Gfx + "Symbols/Wild", 0) == 0) ++n;
    return n;
}

void QuietEdges(DessimerProbe& m) {
    for (int reel = 0; reel < 5; ++reel) {
        m.SetCell(reel, 0, 1);
        m.SetCell(reel, 4, 1);
    }
}

} // namespace

TEST(VideoSlotDessimerDrawingTest, AStickyWildIsDrawnAsTheWildsAnimationInsteadOfTheSymbolUnderIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartWithImages(driver);
    m->SetBetAndLines(1, 20);
    m->EnterFreeSpins(DessimerModeScatterSpins, 3);
    DessimerProbe::Window w = QuietWindow();
    w[1][1] = W;
    m->SetWindow(w);
    QuietEdges(*m);
    m->RunEvaluation();
    m->SetWindow(QuietWindow()); // a Tamsel blossom lands under the sticky wild
    m->RunEvaluation();
    ASSERT_EQ(m->Cell(1, 2), W);
    driver.Draw().BeginFrame();
    m->DrawReelSymbols();
    EXPECT_EQ(WildQuads(driver), 1) << "the animation alone";
    EXPECT_EQ(
        driver.Draw().CountQuads(Gfx + "Symbols/Wild00.png") + driver.Draw().CountQuads(Gfx + "Symbols/Wild01.png"), 1);
    // Out of the free spins the same wild is the engine's still.
    m->SetInFreeSpins(false);
    driver.Draw().BeginFrame();
    m->DrawReelSymbols();
    EXPECT_EQ(WildQuads(driver), 1);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Symbols/Wild00.png"), 1);
}

TEST(VideoSlotDessimerDrawingTest, ABloomedWildIsLeftToTheOverlayWhichShowsItsPrize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartWithImages(driver);
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    DessimerProbe::Window w = QuietWindow();
    w[0][0] = X;
    w[1][2] = W;
    m->SetWindow(w);
    QuietEdges(*m);
    m->DealBlooms();
    m->SetBloomPrize(2, 2, VideoSlotDessimer::BloomKindExtraSpins, 5);
    m->SettleBloomsNow();
    ASSERT_TRUE(m->GetBloomCell(2, 2).bloomed);
    driver.Draw().BeginFrame();
    m->DrawReelSymbols();
    EXPECT_EQ(WildQuads(driver), 0);
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "Symbols/WildScatterBloom23.png"), 1);
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "FreeSpinsTag.png"), 1);
    EXPECT_EQ(m->GetCellText(2, 2)->GetText(), ";5");
    // A multiplier shows as its value and ":".
    m->DealBlooms();
    m->SetBloomPrize(2, 2, VideoSlotDessimer::BloomKindMultiplier, 25);
    m->SettleBloomsNow();
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads(Gfx + "FreeSpinsTag.png"), 0);
    EXPECT_EQ(m->GetCellText(2, 2)->GetText(), "25:");
    // In scatter spins no prize is drawn.
    m->SetSpinMode(DessimerModeScatterSpins);
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_TRUE(driver.Draw().GetQuads().empty());
}

TEST(VideoSlotDessimerDrawingTest, TheFreeSpinPlateReplacesTheReelPlateDuringTheFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartWithImages(driver);
    const std::string plate = Gfx + "Reelplate.jpg", freePlate = Gfx + "ReelplateFreeSpin.jpg";
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    EXPECT_EQ(driver.Draw().CountQuads(plate), 1);
    EXPECT_EQ(driver.Draw().CountQuads(freePlate), 0);
    m->EnterFreeSpins(DessimerModeFreeSpins, 3);
    m->SetPhase(PhaseShowingWin);
    driver.Draw().BeginFrame();
    m->DrawReelPlate();
    EXPECT_EQ(driver.Draw().CountQuads(plate), 0);
    EXPECT_EQ(driver.Draw().CountQuads(freePlate), 1);
    // The counters show the spins played and left.
    m->DrawExtraAnimations();
    EXPECT_EQ(m->GetPlayedCounter()->GetText(), "0");
    EXPECT_EQ(m->GetRemainingCounter()->GetText(), "3");
}

// Scatters on reels 1, 3 and 5 (Real World stops 12, 0, 12, 0, 12): while the trigger shows, the
// transition steps a frame every 84 ms or more from frame 0, its sound once, its frame drawn over the
// middle of reel 3.
TEST(VideoSlotDessimerDrawingTest, TheScatterSpinsTransitionStepsWhileTheirTriggerShows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartWithImages(driver);
    ASSERT_TRUE(driver.Insert("20"));
    m->QueueStops({12, 0, 12, 0, 12});
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    EXPECT_EQ(m->GetSpinMode(), DessimerModeScatterSpins);
    EXPECT_EQ(m->GetFreeSpinsTriggerTime(), 3500);
    m->ClearPlayedSamples();
    int last = m->GetTransitionFrame();
    for (int i = 0; i < 2000 && m->GetPhase() == PhaseFreeSpinsTriggered && m->GetTransitionFrame() < 20; ++i) {
        driver.Frame();
        EXPECT_LE(m->GetTransitionFrame(), last + 1);
        last = m->GetTransitionFrame();
    }
    ASSERT_GE(m->GetTransitionFrame(), 20);
    int transitionSounds = 0;
    for (int sample : m->GetPlayedSamples())
        if (sample == VideoSlotDessimerTables::SampleTransition) ++transitionSounds;
    EXPECT_EQ(transitionSounds, 1);
    driver.Draw().BeginFrame();
    m->DrawForeground();
    EXPECT_EQ(
        driver.Draw().CountQuads(Gfx + "Transition/Transition" + std::to_string(m->GetTransitionFrame()) + ".png"), 1);
}
