// The Brenlock machine drawn into the recording draw manager with every image of its stand-in manifest at
// its stand-in size and scripted movies: the OilDerick's win movie raised 40 pixels above each cell of the
// window, over the reels and the art framing them, while (and only while) its cell animates; and the
// drilling area's shafts, bits and drops cut to the area at chosen rig depths, every rectangle worked by
// hand from the 1024 x 768 layout.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/SpriteAnimation.h"
#include "engine/VarnixBinkVideo.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace BrenlockTesting;

namespace BrenlockTesting {

const std::string DrawnBrenlockArt = "Downloads/Downloads09/Brenlock/Gfx/";
const std::string DrawnBrenlockBonusArt = DrawnBrenlockArt + "Bonus/";
const std::string DerickMovie = "SymbolEBink";

// Every movie the machine opens plays 24 scripted frames of 100 x 200 pixels at 25 a second while the
// guard lives.
struct BrenlockScriptedMovies {
    BrenlockScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 100, 200);
        });
    }
    ~BrenlockScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
    BrenlockScriptedMovies(const BrenlockScriptedMovies&) = delete;
    BrenlockScriptedMovies& operator=(const BrenlockScriptedMovies&) = delete;
};

// A rectangle of the 1024 x 768 screen (left, top, right, bottom) and the texture's v at its top and
// bottom edges.
struct PixelBox {
    float left, top, right, bottom;
    float vTop = 0.0f, vBottom = 1.0f;
};

::testing::AssertionResult DrawnAs(const Varnix2DQuad& quad, const PixelBox& want) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const QuadUv uv = UvOf(quad);
    const float left = r.x * 1024.0f, top = r.y * 768.0f;
    const float right = (r.x + r.w) * 1024.0f, bottom = (r.y + r.h) * 768.0f;
    const float px = 0.05f, tex = 0.0005f;
    if (std::abs(left - want.left) <= px && std::abs(top - want.top) <= px && std::abs(right - want.right) <= px &&
        std::abs(bottom - want.bottom) <= px && std::abs(uv.vTop - want.vTop) <= tex &&
        std::abs(uv.vBottom - want.vBottom) <= tex && std::abs(uv.uLeft) <= tex && std::abs(uv.uRight - 1.0f) <= tex)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " drawn over (" << left << ", " << top << ")-(" << right
                                         << ", " << bottom << ") with u " << uv.uLeft << ".." << uv.uRight << ", v "
                                         << uv.vTop << ".." << uv.vBottom << "; wanted (" << want.left << ", "
                                         << want.top << ")-(" << want.right << ", " << want.bottom << "), v "
                                         << want.vTop << ".." << want.vBottom;
}

// The machine loaded with its manifest's images at their stand-in sizes and scripted movies, $20 in.
class DrawnBrenlock {
public:
    explicit DrawnBrenlock(const HeadlessMachineDriver::Options& options = HeadlessOptions::Undrawn())
        : driver_(options) {
        StandInManifest manifest;
        const std::string file = "machines/downloads/Brenlock/VideoSlotBrenlock.assets";
        EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + file, file));
        for (const StandInAssetEntry& entry : manifest.Entries())
            if (entry.kind == StandInAssetKind::Image && entry.path.rfind(DrawnBrenlockArt, 0) == 0)
                driver_.Draw().AddImageFile(entry.path, entry.width, entry.height);
        m_ = driver_.Start<BrenlockProbe>();
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
    }
    BrenlockProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }

    // One frame of the reel screen drawn whole, as the game draws it.
    void DrawReelScreen() {
        driver_.Draw().BeginFrame();
        m_->Draw();
    }
    void DrawBonus() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    // The quads of one texture drawn since the frame began, in draw order.
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    // The same, left to right.
    std::vector<Varnix2DQuad> LeftToRight(const std::string& texture) const {
        std::vector<Varnix2DQuad> quads = Quads(texture);
        std::sort(quads.begin(), quads.end(), [](const Varnix2DQuad& a, const Varnix2DQuad& b) {
            return ScreenRectOf(a).CentreX() < ScreenRectOf(b).CentreX();
        });
        return quads;
    }
    // The quads drawn this frame whose texture the test picks.
    std::vector<Varnix2DQuad> QuadsWhere(const std::function<bool(const std::string&)>& pick) const {
        std::vector<Varnix2DQuad> found;
        for (const Varnix2DQuad& quad : driver_.Draw().GetQuads())
            if (pick(quad.textureName)) found.push_back(quad);
        return found;
    }

private:
    BrenlockScriptedMovies movies_; // before the driver: the movies open as it loads the machine
    mutable HeadlessMachineDriver driver_;
    BrenlockProbe* m_ = nullptr;
};

// The centres of the window's cells in pixels: reels 1..5 across, rows 1..3 down.
const float CellX[5] = {212.0f, 362.0f, 512.0f, 662.0f, 812.0f};
const float CellY[3] = {125.0f, 255.0f, 385.0f};

::testing::AssertionResult CentredOn(const Varnix2DQuad& quad, float x, float y) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float cx = r.CentreX() * 1024.0f, cy = r.CentreY() * 768.0f;
    if (std::abs(cx - x) <= 0.5f && std::abs(cy - y) <= 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred on (" << cx << ", " << cy << "), not (" << x
                                         << ", " << y << ")";
}

} // namespace BrenlockTesting

// --- the OilDerick over the reels ------------------------------------------------------------------------

// An OilDerick animating in any cell of the window: its movie once, centred 40 pixels above the cell's
// centre, after everything of the reels and the machine's art around them (the plate, the symbols, the
// line-bet overlays); no still picture of it in its cell, and nothing of it from the engine's own symbol
// layer. Another symbol animating at the same time plays in its own cell, under the frame.
TEST(VideoSlotBrenlockDrawingTest, TheOilDerickAnimatesFortyPixelsAboveEachCellOverTheReelsAndTheirFrame) {
    DrawnBrenlock screen;
    BrenlockProbe& m = screen.M();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE("reel " + std::to_string(reel + 1) + " row " + std::to_string(row));
            BrenlockProbe::Window window = Quiet;
            window[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)] = V::SymbolOilDerick;
            m.SetWindow(window);
            m.SetAllCellStates(CellShown);
            m.SetCellState(reel, row, CellAnimated);
            const int other = (reel + 2) % 5; // a quiet symbol animating beside it
            m.SetCellState(other, row, CellAnimated);
            const int otherSymbol = Quiet[static_cast<size_t>(row - 1)][static_cast<size_t>(other)];
            screen.DrawReelScreen();

            const std::vector<Varnix2DQuad> derick = screen.Quads(DerickMovie);
            ASSERT_EQ(derick.size(), 1u);
            EXPECT_TRUE(CentredOn(derick[0], CellX[reel], CellY[row - 1] - 40.0f));
            EXPECT_TRUE(screen.Quads(DrawnBrenlockArt + "Symbols/OilDerick.png").empty()) << "no still picture";
            const std::vector<Varnix2DQuad> beside = screen.Quads(V::SymbolMovieTextures[otherSymbol]);
            ASSERT_EQ(beside.size(), 1u);
            EXPECT_TRUE(CentredOn(beside[0], CellX[other], CellY[row - 1]));

            const std::vector<Varnix2DQuad> art = screen.QuadsWhere(
                [](const std::string& name) { return name.rfind(DrawnBrenlockArt, 0) == 0; });
            int framing = 0, pictures = 0;
            for (const Varnix2DQuad& quad : art) {
                EXPECT_LT(quad.drawNumber, derick[0].drawNumber) << quad.textureName << " drawn over the OilDerick";
                framing += quad.textureName == DrawnBrenlockArt + "Reelplate.jpg" ||
                           quad.textureName == DrawnBrenlockArt + "LineBetOverlayL.png" ||
                           quad.textureName == DrawnBrenlockArt + "LineBetOverlayR.png";
                pictures += quad.textureName.rfind(DrawnBrenlockArt + "Symbols/", 0) == 0;
            }
            EXPECT_EQ(framing, 3) << "the plate and both line-bet overlays drawn under it";
            EXPECT_EQ(pictures, 13) << "the other cells' pictures drawn under it";
            EXPECT_LT(beside[0].drawNumber, screen.Quads(DrawnBrenlockArt + "LineBetOverlayL.png")[0].drawNumber)
                << "the other symbols animate under the frame";
        }
}

// Several OilDericks: each animating visible cell shows the movie above it; one only shown keeps its still
// picture in its cell; one animating in the cell above the window, out of view, is not drawn.
TEST(VideoSlotBrenlockDrawingTest, EveryAnimatingOilDerickInViewAndNoOtherIsRaised) {
    DrawnBrenlock screen;
    BrenlockProbe& m = screen.M();
    BrenlockProbe::Window window = Quiet;
    window[0][0] = V::SymbolOilDerick; // reel 1 row 1: animating
    window[2][3] = V::SymbolOilDerick; // reel 4 row 3: animating
    window[1][4] = V::SymbolOilDerick; // reel 5 row 2: only shown
    m.SetWindow(window);
    m.SetAllCellStates(CellShown);
    m.SetCellState(0, 1, CellAnimated);
    m.SetCellState(3, 3, CellAnimated);
    // The cell above reel 3's window holds an OilDerick too, animating out of view.
    m.SetCellSymbol(2, 0, V::SymbolOilDerick);
    m.SetCellState(2, 0, CellAnimated);
    screen.DrawReelScreen();
    const std::vector<Varnix2DQuad> derick = screen.LeftToRight(DerickMovie);
    ASSERT_EQ(derick.size(), 2u);
    EXPECT_TRUE(CentredOn(derick[0], 212.0f, 85.0f));
    EXPECT_TRUE(CentredOn(derick[1], 662.0f, 345.0f));
    const std::vector<Varnix2DQuad> still = screen.Quads(DrawnBrenlockArt + "Symbols/OilDerick.png");
    ASSERT_EQ(still.size(), 1u);
    EXPECT_TRUE(CentredOn(still[0], 812.0f, 255.0f));
}

// A spin landing three OilDericks on line 1 (Real World stops 16, 46, 16, 0, 0; the window
//   Bar  Cash Bar  Bar  Bar
//   Der  Der  Der  Pmp  Pmp
//   Spot B    Spot Spot Spot
// pays them alone, 50 a credit): while the engine shows the win their movie plays above the three cells,
// looping past its last frame; the next spin puts the cells back to their pictures, and while the reels
// spin the movie is neither drawn nor moved on.
TEST(VideoSlotBrenlockDrawingTest, TheOilDerickPlaysWhileItsWinShowsAndStopsWithTheNextSpin) {
    DrawnBrenlock screen(HeadlessOptions::Drawn().Developer());
    BrenlockProbe& m = screen.M();
    HeadlessMachineDriver& driver = screen.Driver();
    m.SetBetAndLines(1, 9);
    m.LandNextSpinsOn({16, 46, 16, 0, 0});
    ASSERT_TRUE(driver.Spin());
    int frames = 0;
    while (frames < 2000 && screen.Quads(DerickMovie).empty()) {
        driver.Frame();
        ++frames;
    }
    ASSERT_EQ(m.GetWindow(), (BrenlockProbe::Window{{{V::SymbolBarrels, V::SymbolCash, V::SymbolBarrels,
                                                      V::SymbolBarrels, V::SymbolBarrels},
                                                     {V::SymbolOilDerick, V::SymbolOilDerick, V::SymbolOilDerick,
                                                      V::SymbolOilPump, V::SymbolOilPump},
                                                     {V::SymbolSpotOiler, V::SymbolBonus, V::SymbolSpotOiler,
                                                      V::SymbolSpotOiler, V::SymbolSpotOiler}}}));
    ASSERT_EQ(m.GetWins().size(), 1u);
    EXPECT_EQ(m.GetWins()[0].amount, 50);
    const std::vector<Varnix2DQuad> shown = screen.LeftToRight(DerickMovie);
    ASSERT_EQ(shown.size(), 3u);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_TRUE(CentredOn(shown[static_cast<size_t>(reel)], CellX[reel], 215.0f)) << reel;

    // Plays: 24 frames at 25 a second come round again within two seconds of the win showing.
    const VarnixBinkVideo* movie = m.Animation(V::SymbolOilDerick).GetVideo();
    ASSERT_NE(movie, nullptr);
    int highest = movie->GetCurrentFrame(), last = highest;
    bool cameRound = false;
    for (int f = 0; f < 125 && m.GetPhase() == PhaseShowingWin; ++f) {
        driver.Frame();
        ASSERT_EQ(screen.Quads(DerickMovie).size(), 3u) << "frame " << f;
        const int now = movie->GetCurrentFrame();
        highest = std::max(highest, now);
        cameRound = cameRound || now < last;
        last = now;
    }
    EXPECT_GE(highest, 20);
    EXPECT_TRUE(cameRound) << "the movie loops";

    // Stops: the next spin shows every cell as a picture; the movie holds its frame.
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_TRUE(driver.Spin());
    driver.Frame();
    ASSERT_EQ(m.GetPhase(), PhaseSpinning);
    const int held = movie->GetCurrentFrame();
    for (int f = 0; f < 20 && m.GetPhase() == PhaseSpinning; ++f) {
        EXPECT_TRUE(screen.Quads(DerickMovie).empty()) << "frame " << f;
        EXPECT_EQ(movie->GetCurrentFrame(), held) << "frame " << f;
        driver.Frame();
    }
}

// --- the drilling area --------------------------------------------------------------------------------------

// Rig 0 at 200 pixels with bit A, the player's rig pumping at the reservoir (468.5) with six drops
// active and one at rest, rig 2 at its start (85.5) with bit C. Each piece is cut to the drilling area
// (x 0 to 1024, y 259 to 678); the shaft (40 x 460) is centred 50 pixels above the head, a bit's movie
// (100 x 200) centred (460 - 200) / 2 = 130 pixels below it, a drop (16 x 24) on its y:
//   shaft 0: centre (116.5, 150),   -80..380    -> 259..380,   v 339/460 .. 1
//   shaft 1: centre (378.5, 418.5), 188.5..648.5 -> 259..648.5, v 70.5/460 .. 1
//   shaft 2: centre (622.5, 35.5),  -194.5..265.5 -> 259..265.5, v 453.5/460 .. 1
//   bit A:   centre (116.5, 330),   230..430    -> 259..430,   v 29/200 .. 1
//   bit C:   centre (622.5, 215.5), 115.5..315.5 -> 259..315.5, v 143.5/200 .. 1
//   drops at 250, 265, 500, 670, 700 and 100: 238..262 -> 259..262 (v 21/24 .. 1), 253..277 -> 259..277
//   (v 6/24 .. 1), whole, 658..682 -> 658..678 (v 0 .. 20/24), and none for the last two (wholly below
//   and wholly above the area: a drop that has risen past the top is only hidden by the cut).
// They lie over the reservoir's rim and under the rig overlays.
TEST(VideoSlotBrenlockDrawingTest, ShaftsBitsAndDropsAreCutToTheDrillingArea) {
    DrawnBrenlock screen;
    BrenlockProbe& m = screen.M();
    ASSERT_TRUE(OpenDrilling(m, 3, 1, 23));
    VideoSlotBrenlock::DrillRig& left = m.Rig(0);
    left.depth = 200.0f;
    left.bit = 0;
    VideoSlotBrenlock::DrillRig& player = m.Rig(V::PlayerRig);
    player.depth = V::Reservoir;
    player.bit = 1;
    player.pumping = true;
    const float dropYs[7] = {250.0f, 265.0f, 500.0f, 670.0f, 700.0f, 100.0f, 400.0f};
    for (int d = 0; d < 7; ++d)
        player.drops[d] = VideoSlotBrenlock::OilDrop{d < 6, dropYs[d], 0};
    VideoSlotBrenlock::DrillRig& right = m.Rig(2);
    right.depth = V::DepthStart;
    right.bit = 2;
    screen.DrawBonus();

    const std::vector<Varnix2DQuad> shafts = screen.LeftToRight(DrawnBrenlockBonusArt + "DrillShaft.png");
    ASSERT_EQ(shafts.size(), 3u);
    EXPECT_TRUE(DrawnAs(shafts[0], {96.5f, 259.0f, 136.5f, 380.0f, 339.0f / 460.0f, 1.0f}));
    EXPECT_TRUE(DrawnAs(shafts[1], {358.5f, 259.0f, 398.5f, 648.5f, 70.5f / 460.0f, 1.0f}));
    EXPECT_TRUE(DrawnAs(shafts[2], {602.5f, 259.0f, 642.5f, 265.5f, 453.5f / 460.0f, 1.0f}));

    const std::vector<Varnix2DQuad> bitA = screen.Quads("BitA");
    ASSERT_EQ(bitA.size(), 1u);
    EXPECT_TRUE(DrawnAs(bitA[0], {66.5f, 259.0f, 166.5f, 430.0f, 29.0f / 200.0f, 1.0f}));
    EXPECT_TRUE(screen.Quads("BitB").empty()) << "the pumping rig shows its drops instead of its bit";
    const std::vector<Varnix2DQuad> bitC = screen.Quads("BitC");
    ASSERT_EQ(bitC.size(), 1u);
    EXPECT_TRUE(DrawnAs(bitC[0], {572.5f, 259.0f, 672.5f, 315.5f, 143.5f / 200.0f, 1.0f}));

    std::vector<Varnix2DQuad> drops = screen.Quads(DrawnBrenlockBonusArt + "PumpedOil.png");
    std::sort(drops.begin(), drops.end(), [](const Varnix2DQuad& a, const Varnix2DQuad& b) {
        return ScreenRectOf(a).y < ScreenRectOf(b).y;
    });
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_TRUE(DrawnAs(drops[0], {370.5f, 259.0f, 386.5f, 262.0f, 21.0f / 24.0f, 1.0f}));
    EXPECT_TRUE(DrawnAs(drops[1], {370.5f, 259.0f, 386.5f, 277.0f, 6.0f / 24.0f, 1.0f}));
    EXPECT_TRUE(DrawnAs(drops[2], {370.5f, 488.0f, 386.5f, 512.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(DrawnAs(drops[3], {370.5f, 658.0f, 386.5f, 678.0f, 0.0f, 20.0f / 24.0f}));

    const uint32_t rim = screen.Quads(DrawnBrenlockBonusArt + "Res_Overlay.png").at(0).drawNumber;
    const uint32_t rigs = screen.Quads(DrawnBrenlockBonusArt + "RigA_Overlay.png").at(0).drawNumber;
    const std::vector<Varnix2DQuad>* clipped[] = {&shafts, &bitA, &bitC, &drops};
    for (const std::vector<Varnix2DQuad>* pieces : clipped)
        for (const Varnix2DQuad& quad : *pieces) {
            EXPECT_GT(quad.drawNumber, rim) << quad.textureName;
            EXPECT_LT(quad.drawNumber, rigs) << quad.textureName;
        }
}

// The player's rig pumping: once its first drop has risen to the top of the drilling area (259) its gush
// plays, centred on the rig (374, 128) under the three rig overlays (110, 374 and 620 across, at 128);
// the other rigs show none.
TEST(VideoSlotBrenlockDrawingTest, TheGushPlaysOnItsRigUnderTheRigOverlays) {
    DrawnBrenlock screen;
    BrenlockProbe& m = screen.M();
    ASSERT_TRUE(OpenDrilling(m, 3, 1, 29));
    m.SetOil(1000, 1000);
    VideoSlotBrenlock::DrillRig& player = m.Rig(V::PlayerRig);
    player.depth = V::Reservoir;
    player.pumping = true;
    player.newestDrop = 0;
    player.drops[0] = VideoSlotBrenlock::OilDrop{true, 262.0f, timeGetTime()};
    m.Step(50); // up 3.2 pixels, to 258.8
    ASSERT_FALSE(player.gushPlaying);
    screen.DrawBonus();
    EXPECT_TRUE(screen.Quads("Gush1").empty());
    m.Step(50);
    ASSERT_TRUE(player.gushPlaying);
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> gush = screen.Quads("Gush1");
    ASSERT_EQ(gush.size(), 1u);
    EXPECT_TRUE(CentredOn(gush[0], 374.0f, 128.0f));
    EXPECT_TRUE(screen.Quads("Gush0").empty());
    EXPECT_TRUE(screen.Quads("Gush2").empty());
    const char* const overlays[3] = {"RigA_Overlay.png", "RigB_Overlay.png", "RigC_Overlay.png"};
    const float across[3] = {110.0f, 374.0f, 620.0f};
    for (int r = 0; r < 3; ++r) {
        const std::vector<Varnix2DQuad> overlay = screen.Quads(DrawnBrenlockBonusArt + overlays[r]);
        ASSERT_EQ(overlay.size(), 1u) << overlays[r];
        EXPECT_TRUE(CentredOn(overlay[0], across[r], 128.0f));
        EXPECT_GT(overlay[0].drawNumber, gush[0].drawNumber) << overlays[r];
    }
}
