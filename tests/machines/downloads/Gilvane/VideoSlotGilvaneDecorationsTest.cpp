// The Gilvane machine's decorations on the test clock: each loop of an animating wild shoots one arrow
// along its flight to the right edge, the cherub rests five seconds and flies for 1.75 s from a place
// drawn in 95..929 px (at once when a round of free spins ends), the banner rises, holds and leaves
// in the three seconds the free-spin trigger shows, and the reel plate and the heart stand where they
// should.
#include "machines/downloads/Gilvane/VideoSlotGilvane.h"

#include "GilvaneHandLedger.h"
#include "GilvaneProbe.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace T = VideoSlotGilvaneTables;

namespace {

const std::string Gfx = "Downloads/Downloads08/Gilvane/Gfx/";

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a quad.
GilvaneProbe* StartLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<GilvaneProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Gilvane/VideoSlotGilvane.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    return m;
}

TEST(VideoSlotGilvaneDecorationsTest, EachLoopOfAnAnimatingWildShootsOneArrow) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    const std::string arrow = Gfx + "Symbols/WildArrow.00.png";
    EXPECT_EQ(m->GetArrowTextureName(), arrow);
    for (int wild : {T::SymbolWild, T::SymbolFreeSpinWild}) {
        SCOPED_TRACE(wild);
        m->SetInFreeSpinsForTest(wild == T::SymbolFreeSpinWild, 3);
        m->OnSpinStarted();
        m->SetCell(1, 2, wild, CellAnimated);
        m->SetCell(3, 1, wild, CellShown); // a wild not part of a win shoots nothing
        m->Animation(wild).SetFrame(7);
        driver.Draw().BeginFrame();
        m->DrawForeground();
        EXPECT_FALSE(m->IsArrowFlying(1, 2));
        EXPECT_EQ(driver.Draw().CountQuads(arrow), 0);
        m->Animation(wild).SetFrame(8);
        const uint32_t launched = timeGetTime();
        m->DrawForeground();
        EXPECT_TRUE(m->IsArrowFlying(1, 2));
        EXPECT_EQ(m->GetArrowStartTime(1, 2), launched);
        EXPECT_FALSE(m->IsArrowFlying(3, 1));
        // Later frames of the same loop keep the arrow it shot; it flies 4 x 175 ms from reel 2.
        Platform::AdvanceTestClock(699);
        m->Animation(wild).SetFrame(20);
        driver.Draw().BeginFrame();
        m->DrawForeground();
        EXPECT_EQ(m->GetArrowStartTime(1, 2), launched);
        EXPECT_EQ(driver.Draw().CountQuads(arrow), 1);
        Platform::AdvanceTestClock(1);
        driver.Draw().BeginFrame();
        m->DrawForeground();
        EXPECT_TRUE(m->IsArrowFlying(1, 2)) << "the flag stays after the flight";
        EXPECT_EQ(driver.Draw().CountQuads(arrow), 0) << "but nothing is drawn";
        // Back at frame 0 the cell may shoot again, at frame 8 it does.
        m->Animation(wild).SetFrame(0);
        m->DrawForeground();
        EXPECT_FALSE(m->IsArrowFlying(1, 2));
        Platform::AdvanceTestClock(40);
        m->Animation(wild).SetFrame(9);
        m->DrawForeground();
        EXPECT_TRUE(m->IsArrowFlying(1, 2));
        EXPECT_EQ(m->GetArrowStartTime(1, 2), launched + 740);
        // A new spin clears every arrow and restarts their times.
        Platform::AdvanceTestClock(5);
        m->OnSpinStarted();
        for (int r = 0; r < 5; ++r)
            for (int row = 0; row < 6; ++row) {
                EXPECT_FALSE(m->IsArrowFlying(r, row));
                EXPECT_EQ(m->GetArrowStartTime(r, row), timeGetTime());
            }
    }
}

// From reel 1 a flight takes 875 ms, from reel 5 175 ms; it starts 88 px right of and 9 px above the
// cell's centre and leaves at the right edge 10 px higher a reel crossed.
TEST(VideoSlotGilvaneDecorationsTest, AnArrowFliesFromItsCellOffTheRightEdge) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GilvaneProbe>();
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        const int k = 5 - reel;
        const VarnixPoint c = m->CellCentre(reel, 2);
        VarnixPoint at{};
        ASSERT_TRUE(m->ArrowPoint(reel, 2, 0, at));
        EXPECT_FLOAT_EQ(at.x, c.x + 88.0f / 1024.0f);
        EXPECT_FLOAT_EQ(at.y, c.y - 9.0f / 768.0f);
        ASSERT_TRUE(m->ArrowPoint(reel, 2, 175u * k / 2u, at));
        const float g = static_cast<float>(175 * k / 2) / static_cast<float>(175 * k);
        EXPECT_NEAR(at.x, (1.0f - g) * (c.x + 88.0f / 1024.0f) + g * 1066.5f / 1024.0f, 1e-5f);
        EXPECT_NEAR(at.y, c.y - 9.0f / 768.0f - g * 10.0f * k / 768.0f, 1e-5f);
        EXPECT_TRUE(m->ArrowPoint(reel, 2, 175u * k - 1u, at));
        EXPECT_FALSE(m->ArrowPoint(reel, 2, 175u * k, at));
    }
}

TEST(VideoSlotGilvaneDecorationsTest, TheCherubRestsFiveSecondsAndFliesFromAPlaceDrawnAcrossTheScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->ResetMachineState();
    const uint32_t rested = timeGetTime();
    EXPECT_FALSE(m->IsCherubFlying());
    EXPECT_EQ(m->GetCherubLandTime(), rested);
    Platform::AdvanceTestClock(5000);
    m->RunReelScreen();
    EXPECT_FALSE(m->IsCherubFlying()) << "more than 5000 ms must pass";
    Platform::AdvanceTestClock(1);
    SeedRandom(31);
    const uint32_t draw = RandomUInt32();
    SeedRandom(31);
    m->RunReelScreen();
    ASSERT_TRUE(m->IsCherubFlying());
    const float x = static_cast<float>(draw % 835 + 95) / 1024.0f;
    EXPECT_FLOAT_EQ(m->GetCherubTween().GetTargetX(), x);
    EXPECT_FLOAT_EQ(m->GetCherubTween().GetTargetY(), VideoSlotGilvane::CherubEndY);
    EXPECT_EQ(m->GetCherubFrame(), 0);
    // Its frame moves on every 50 ms and more of flight, 7 wrapping to 0.
    for (int step = 1; step <= 9; ++step) {
        Platform::AdvanceTestClock(50);
        m->RunReelScreen();
        EXPECT_EQ(m->GetCherubFrame(), (step - 1) % 8) << "50 ms is not enough";
        Platform::AdvanceTestClock(1);
        m->RunReelScreen();
        EXPECT_EQ(m->GetCherubFrame(), step % 8);
    }
    driver.Draw().BeginFrame();
    m->DrawForeground();
    EXPECT_EQ(driver.Draw().CountQuads(m->GetCherubFrameName(1)), 1);
    // 1750 ms after it took off it has landed and rests again.
    Platform::AdvanceTestClock(1750 - 9 * 51 - 1);
    m->RunReelScreen();
    EXPECT_TRUE(m->IsCherubFlying());
    Platform::AdvanceTestClock(1);
    m->RunReelScreen();
    EXPECT_FALSE(m->IsCherubFlying());
    const uint32_t landed = timeGetTime();
    EXPECT_EQ(m->GetCherubLandTime(), landed);
    const int frame = m->GetCherubFrame();
    Platform::AdvanceTestClock(300);
    m->RunReelScreen();
    EXPECT_EQ(m->GetCherubFrame(), frame) << "no frame moves while it rests";
    driver.Draw().BeginFrame();
    m->DrawForeground();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(driver.Draw().CountQuads(m->GetCherubFrameName(i)), 0);
    // The end of a round of free spins starts a flight at once, 300 ms after a landing.
    m->OnFreeSpinsEnded();
    EXPECT_TRUE(m->IsCherubFlying());
    EXPECT_EQ(m->GetCherubFrame(), 0);
    // Every place drawn lies in 95..929 px.
    for (int i = 0; i < 2000; ++i) {
        m->OnFreeSpinsEnded();
        const float px = m->GetCherubTween().GetTargetX() * 1024.0f;
        ASSERT_GE(px, 94.99f);
        ASSERT_LE(px, 929.01f);
    }
}

TEST(VideoSlotGilvaneDecorationsTest, TheBannerRisesHoldsAndLeavesWhileTheTriggerShows) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetPhaseForTest(PhaseFreeSpinsTriggered);
    m->OnFreeSpinsTriggered();
    EXPECT_TRUE(m->IsBannerRising());
    EXPECT_FLOAT_EQ(m->GetBannerTween().y, VideoSlotGilvane::BannerStartY);
    Platform::AdvanceTestClock(500);
    m->RunReelScreen();
    EXPECT_TRUE(m->IsBannerRising());
    EXPECT_NEAR(m->GetBannerTween().y, (VideoSlotGilvane::BannerStartY + VideoSlotGilvane::BannerRestY) / 2.0f, 1e-4f);
    EXPECT_EQ(m->GetBannerFrame(), 1);
    Platform::AdvanceTestClock(500);
    m->RunReelScreen();
    EXPECT_TRUE(m->IsBannerHolding());
    Platform::AdvanceTestClock(1000);
    m->RunReelScreen();
    EXPECT_TRUE(m->IsBannerHolding()) << "more than 1000 ms must pass";
    Platform::AdvanceTestClock(1);
    m->RunReelScreen();
    EXPECT_TRUE(m->IsBannerLeaving());
    const float held = m->GetBannerTween().y;
    EXPECT_FLOAT_EQ(m->GetBannerTween().GetTargetY(), VideoSlotGilvane::BannerEndY);
    Platform::AdvanceTestClock(500);
    m->RunReelScreen();
    EXPECT_NEAR(m->GetBannerTween().y, (held + VideoSlotGilvane::BannerEndY) / 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(m->GetBannerTween().x, 0.5f);
    driver.Draw().BeginFrame();
    m->DrawForeground();
    EXPECT_EQ(driver.Draw().CountQuads(m->GetBannerFrameName(m->GetBannerFrame())), 1);
    // Only while the trigger shows.
    m->SetPhaseForTest(PhaseShowingWin);
    driver.Draw().BeginFrame();
    m->DrawForeground();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(driver.Draw().CountQuads(m->GetBannerFrameName(i)), 0);
}

// The engine fades the free-spin plate in and out and shows it alone in free spins; unloading lets
// go of it and of the decorations' pictures.
TEST(VideoSlotGilvaneDecorationsTest, TheFreeSpinPlateShowsInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    const std::string normal = Gfx + "ReelPlateNormal.jpg";
    const std::string free = Gfx + "ReelPlateFreeSpins.jpg";
    EXPECT_EQ(m->GetFreeSpinReelPlateName(), free);
    struct Case {
        int phase;
        bool freeSpins;
        int normals, frees;
    };
    for (const Case& c : {Case{PhaseReady, false, 1, 0}, Case{PhaseFreeSpinsTriggered, false, 1, 1},
                          Case{PhaseShowingWin, true, 0, 1}, Case{PhaseFreeSpinsEnded, true, 1, 1}}) {
        SCOPED_TRACE(c.phase);
        m->SetPhaseForTest(c.phase);
        m->SetInFreeSpins(c.freeSpins);
        driver.Draw().BeginFrame();
        m->DrawReelPlate();
        EXPECT_EQ(driver.Draw().CountQuads(normal), c.normals);
        EXPECT_EQ(driver.Draw().CountQuads(free), c.frees);
    }
    // Unloading lets go of the free-spin plate and the decorations' pictures.
    const std::string names[] = {free,
                                 m->GetArrowTextureName(),
                                 m->GetCherubFrameName(0),
                                 m->GetCherubFrameName(7),
                                 m->GetBannerFrameName(0),
                                 m->GetBannerFrameName(9)};
    for (const std::string& name : names)
        EXPECT_TRUE(driver.Draw().TextureExists(name)) << name;
    m->UnloadTextures();
    for (const std::string& name : names)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}

// In free spins the heart's animation stands 5 px left of and 82 px below its cell's centre; every
// other animation, and the heart outside free spins, on the centre.
TEST(VideoSlotGilvaneDecorationsTest, TheHeartOfTheFreeSpinsStandsBelowItsCellsCentre) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    auto centreOf = [&](int animation, bool freeSpins) {
        m->SetInFreeSpins(freeSpins);
        driver.Draw().BeginFrame();
        m->DrawSymbolAnimation(animation, 2, 2);
        EXPECT_EQ(driver.Draw().GetQuads().size(), 1u);
        const Varnix2DQuad& q = driver.Draw().GetQuads().front();
        return VarnixPoint{(q.positions[0][0] + q.positions[2][0]) / 2.0f,
                           (q.positions[0][1] + q.positions[2][1]) / 2.0f};
    };
    const VarnixPoint heartFree = centreOf(11, true);
    const VarnixPoint heartBase = centreOf(11, false);
    const VarnixPoint aceFree = centreOf(0, true);
    const VarnixPoint aceBase = centreOf(0, false);
    EXPECT_FLOAT_EQ(aceFree.x, aceBase.x);
    EXPECT_FLOAT_EQ(aceFree.y, aceBase.y);
    EXPECT_FLOAT_EQ(heartBase.x, aceBase.x);
    EXPECT_FLOAT_EQ(heartBase.y, aceBase.y);
    // Device space runs from -1 to 1 across and up the screen.
    EXPECT_NEAR(heartFree.x - heartBase.x, 2.0f * -5.0f / 1024.0f, 1e-4f);
    EXPECT_NEAR(heartFree.y - heartBase.y, -2.0f * 0.10677084f, 1e-4f);
}

// A round played frame by frame with every frame drawn (the hand ledger's stops): the banner shows
// while the trigger does, and the wild of the first free spin's winning line (reel 3, row 3) shoots
// its arrows as its animation loops.
TEST(VideoSlotGilvaneDecorationsTest, ARoundDrawnFrameByFrameShowsTheBannerAndTheWildsArrows) {
    namespace L = GilvaneHandLedger;
    HeadlessMachineDriver::Options options = HeadlessOptions::Drawn().Developer();
    options.seed = 1072;
    HeadlessMachineDriver driver(options);
    auto* m = StartLoaded(driver);
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, L::Lines);
    m->QueueStops(L::Start);
    m->QueueStops(L::Hearts);
    m->QueueStops(L::Quiet, 9);
    m->DoCommand(CommandPlay);
    for (int i = 0; i < 100000 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
    int bannerFrames = 0;
    while (m->GetPhase() == PhaseFreeSpinsTriggered) {
        driver.Frame();
        for (int i = 0; i < 10; ++i)
            bannerFrames += driver.Draw().CountQuads(m->GetBannerFrameName(i));
    }
    EXPECT_GT(bannerFrames, 100) << "the banner shows through the trigger's three seconds";
    EXPECT_FALSE(m->IsBannerRising() || m->IsBannerHolding()) << "it has left by the end";
    for (int i = 0; i < 100000 && !(m->SpinsPrepared() == 2 && m->GetPhase() == PhaseShowingWin); ++i)
        driver.Frame();
    ASSERT_EQ(m->GetWindow()[2][2], 12);
    int arrows = 0;
    int launches = 0;
    bool flying = false;
    while (m->SpinsPrepared() == 2) {
        driver.Frame();
        arrows += driver.Draw().CountQuads(m->GetArrowTextureName());
        if (m->IsArrowFlying(2, 3) && !flying) ++launches;
        flying = m->IsArrowFlying(2, 3);
    }
    EXPECT_GT(arrows, 0);
    EXPECT_GE(launches, 2) << "one arrow a loop of the wild's animation";
    ASSERT_TRUE(driver.WaitForIdle());
}

} // namespace
