// The Grisembre machine drawn into the recording draw manager, with every picture and movie at the
// size its stand-in manifest gives it (movies scripted): a win read from reel 5 boxed on the last
// reels of its line and its line image cut the other way round (a win from reel 1 on the first),
// the cells that show a mirror image drawn with the reversed pictures in every cell state, the
// wild overlays over them, the free-spins banner and the logo cross-fading, the symbol spin's
// screen without reel 5's Bonus, and the mirror feature's screen in its three layers with the flip
// movies reaching the reel they flip onto.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"

#include "engine/VarnixBinkVideo.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "tests/machines/downloads/Grisembre/GrisembreProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace GrisembreTesting;

namespace {

const std::string Gfx = "Downloads10/Grisembre/Gfx/";
const std::string Pictures = "Downloads10/Grisembre/Gfx/Symbols/";
constexpr float LineImageWidth = 752.0f; // a three-row line image: 125..877 or 147..899 px
constexpr float LineImageHeight = 274.0f;
constexpr float Px = 0.05f; // pixels

std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    return manifest.Entries();
}

// A scripted movie at the size and length the manifest lists for the file it opens (16 x 16 and 24
// frames for one it does not list).
// With `flipFrames` above 0 the flip movies have that many frames instead.
class ManifestSizedMovie : public ScriptedMovieDecoder {
public:
    explicit ManifestSizedMovie(const std::vector<StandInAssetEntry>* entries, int flipFrames = 0)
        : ScriptedMovieDecoder(24, 16, 16), entries_(entries), flipFrames_(flipFrames) {}
    bool Open(const std::string& path, bool wantAlpha, int frameRate) override {
        width_ = height_ = 16;
        frames_ = 24;
        for (const StandInAssetEntry& entry : *entries_) {
            if (entry.kind != StandInAssetKind::Movie || path.size() < entry.path.size() ||
                path.compare(path.size() - entry.path.size(), entry.path.size(), entry.path) != 0)
                continue;
            width_ = entry.width;
            height_ = entry.height;
            frames_ = entry.frames;
        }
        if (flipFrames_ > 0 &&
            (path.find("FlipL.bik") != std::string::npos || path.find("FlipR.bik") != std::string::npos))
            frames_ = flipFrames_;
        return ScriptedMovieDecoder::Open(path, wantAlpha, frameRate);
    }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    int FrameCount() const override { return frames_; }

private:
    const std::vector<StandInAssetEntry>* entries_;
    int flipFrames_ = 0;
    int width_ = 16, height_ = 16, frames_ = 24;
};

// The machine loaded with its manifest's pictures and movies, 1 credit on the lines asked for.
class GrisembreDrawn {
public:
    explicit GrisembreDrawn(int lines = 1, int flipFrames = 0)
        : entries_(ManifestEntries()), driver_(HeadlessOptions::Undrawn()) {
        Platform::SetMovieDecoderFactory([this, flipFrames]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ManifestSizedMovie>(&entries_, flipFrames);
        });
        m_ = driver_.Start<GrisembreProbe>();
        for (const StandInAssetEntry& entry : entries_)
            if (entry.kind == StandInAssetKind::Image && entry.path.rfind(Gfx, 0) == 0)
                driver_.Draw().AddImageFile(entry.path, entry.width, entry.height);
        EXPECT_TRUE(driver_.Load());
        RecordingDrawManager& draw = driver_.Draw();
        draw.AddTexture(m_->GetTextureName(VideoSlotMachine::TexPayBox), 130, 130);
        draw.AddTexture(m_->GetTextureName(VideoSlotMachine::TexPayBoxOverlay), 130, 130);
        for (int line = 0; line < 25; ++line)
            draw.AddTexture(m_->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst + line),
                            static_cast<int>(LineImageWidth), static_cast<int>(LineImageHeight));
        m_->SetBetAndLines(1, lines);
        m_->SetWindow(Quiet);
        m_->SetAllCellStates(CellShown);
    }
    ~GrisembreDrawn() { Platform::SetMovieDecoderFactory(nullptr); }

    GrisembreProbe& M() { return *m_; }
    void Begin() { driver_.Draw().BeginFrame(); }
    const std::vector<Varnix2DQuad>& All() const { return driver_.Draw().GetQuads(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const { return QuadsOfTexture(All(), texture); }
    // The quads of a texture centred on a cell (half a pixel either way).
    std::vector<Varnix2DQuad> QuadsOn(const std::string& texture, int reel, int row) const {
        std::vector<Varnix2DQuad> found;
        for (const Varnix2DQuad& quad : Quads(texture))
            if (IsOn(quad, reel, row)) found.push_back(quad);
        return found;
    }
    bool IsOn(const Varnix2DQuad& quad, int reel, int row) const {
        const QuadScreenRect r = ScreenRectOf(quad);
        const VarnixPoint c = m_->GetLayout().cellCentres[reel][row];
        return std::abs(r.CentreX() - c.x) * 1024.0f <= 0.5f && std::abs(r.CentreY() - c.y) * 768.0f <= 0.5f;
    }
    // The reel whose cell of `row` a quad is centred on; -1 for none.
    int ReelOf(const Varnix2DQuad& quad, int row) const {
        for (int reel = 0; reel < 5; ++reel)
            if (IsOn(quad, reel, row)) return reel;
        return -1;
    }
    // How opaque a texture is drawn: its quad's alpha, 0 when it is not drawn.
    float Alpha(const std::string& texture) const {
        const std::vector<Varnix2DQuad> quads = Quads(texture);
        EXPECT_LE(quads.size(), 1u) << texture;
        return quads.empty() ? 0.0f : quads.front().alpha;
    }

private:
    std::vector<StandInAssetEntry> entries_;
    mutable HeadlessMachineDriver driver_;
    GrisembreProbe* m_ = nullptr;
};

std::string Picture(int symbol) {
    return Pictures + T::SymbolNames[symbol] + ".png";
}

std::string MovieTexture(int symbol, bool reversed) {
    return std::string(reversed ? "GRISEMBRE_REVERSEDSYMBOL_" : "GRISEMBRE_SYMBOL_") + T::SymbolMovieNames[symbol] +
           "_Bink";
}

struct Piece {
    float x, width, u; // screen x and width in px, texture x in px
};

// The line image's pieces drawn, in draw order.
std::vector<Piece> PiecesOf(const std::vector<Varnix2DQuad>& quads) {
    std::vector<Piece> pieces;
    for (const Varnix2DQuad& quad : quads) {
        const QuadScreenRect r = ScreenRectOf(quad);
        pieces.push_back({r.x * 1024.0f, r.w * 1024.0f, UvOf(quad).uLeft * LineImageWidth});
    }
    return pieces;
}

} // namespace

// --- wins read from reel 5 ------------------------------------------------------------------------------

// One line played (line 1, the middle row; a line whose image carries its end piece on the left).
// The window's middle row read by the free spins' type gives the wins; each is shown grown and its
// boxes and line pieces read back. Hand-worked from the strip table (125, 277, 427, 577, 727, 877;
// widths 22, 20, 20, 20, 20, 22): a win from reel 1 leaves its cells clear and draws the gaps up to
// its last reel and the line right of it; a win from reel 5 the gaps from reel 5 leftwards and the
// line left of its first reel.
TEST(VideoSlotGrisembreDrawingTest, AWinReadFromReelFiveIsBoxedOnTheLastReelsOfItsLine) {
    struct Shown {
        int flag, count;
        std::vector<int> boxReels; // in draw order
        std::vector<Piece> pieces;
    };
    struct Case {
        const char* name;
        int32_t spinType;
        std::array<int, 5> middleRow;
        std::vector<Shown> wins; // in the win list's order
    };
    const std::vector<Case> cases = {
        {"reflected: Q K A A A pays three Aces from reel 5",
         G::SpinTypeReflected,
         {Q, K, A, A, A},
         {{1, 3, {4, 3, 2}, {{727, 20, 602}, {577, 20, 452}, {125, 322, 0}}}}},
        {"normal: A A A K Q pays three Aces from reel 1",
         G::SpinTypeNormal,
         {A, A, A, K, Q},
         {{0, 3, {0, 1, 2}, {{125, 22, 0}, {277, 20, 152}, {427, 20, 302}, {577, 300, 452}}}}},
        {"both: five Aces pay from each end",
         G::SpinTypeBoth,
         {A, A, A, A, A},
         {{0, 5, {0, 1, 2, 3, 4}, {{125, 22, 0}, {277, 20, 152}, {427, 20, 302}, {577, 20, 452}, {727, 20, 602}}},
          {1, 5, {4, 3, 2, 1, 0}, {{727, 20, 602}, {577, 20, 452}, {427, 20, 302}, {277, 20, 152}}}}},
    };
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    const std::string box = m.GetTextureName(VideoSlotMachine::TexPayBox);
    const std::string overlay = m.GetTextureName(VideoSlotMachine::TexPayBoxOverlay);
    const std::string image = m.GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrisembreProbe::Window w = Quiet;
        for (int reel = 0; reel < 5; ++reel)
            w[1][static_cast<size_t>(reel)] = c.middleRow[static_cast<size_t>(reel)];
        m.SetWindow(w);
        m.SetInFreeSpins(true);
        m.SetSpinType(c.spinType);
        m.RunEvaluation();
        ASSERT_EQ(m.GetWins().size(), c.wins.size());
        for (size_t i = 0; i < c.wins.size(); ++i) {
            SCOPED_TRACE(i);
            const Shown& want = c.wins[i];
            ASSERT_EQ(m.GetWins()[i].flag, want.flag);
            ASSERT_EQ(m.GetWins()[i].count, want.count);
            m.ShowWinGrown(static_cast<int>(i));
            d.Begin();
            m.DrawPaylines();
            std::vector<int> boxReels;
            for (const Varnix2DQuad& quad : d.Quads(box))
                boxReels.push_back(d.ReelOf(quad, 2));
            EXPECT_EQ(boxReels, want.boxReels);
            EXPECT_EQ(d.Quads(overlay).size(), want.boxReels.size());
            const std::vector<Piece> pieces = PiecesOf(d.Quads(image));
            ASSERT_EQ(pieces.size(), want.pieces.size());
            for (size_t k = 0; k < pieces.size(); ++k) {
                EXPECT_NEAR(pieces[k].x, want.pieces[k].x, Px) << "piece " << k;
                EXPECT_NEAR(pieces[k].width, want.pieces[k].width, Px) << "piece " << k;
                EXPECT_NEAR(pieces[k].u, want.pieces[k].u, 0.01f) << "piece " << k;
            }
        }
    }
}

// Line 10 (1-1-2-1-1, its image's end piece on the right) and line 16 (the zig-zag 1-3-1-3-1, whose
// image passes under the winning cells' middle row) read from reel 5: the boxes follow the line's rows
// on reels 5, 4, 3; line 16's squares of its image lie over the middle cells of the winning reels.
TEST(VideoSlotGrisembreDrawingTest, ALineReadFromReelFiveFollowsItsRowsFromTheRight) {
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    const std::string box = m.GetTextureName(VideoSlotMachine::TexPayBox);
    struct Case {
        int line, count;
        std::vector<std::pair<int, int>> boxCells; // (reel, row) in draw order
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        {9, 3, {{4, 1}, {3, 1}, {2, 2}}, {{877, 22, 730}, {727, 20, 580}, {577, 20, 430}, {147, 300, 0}}},
        {15,
         2,
         {{4, 1}, {3, 3}},
         // the strips, the line left of reel 4, then the squares over the middle cells of reels 5 and 4
         {{877, 22, 730}, {727, 20, 580}, {147, 450, 0}, {812 - 65, 130, 600}, {662 - 65, 130, 450}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WinRecord win;
        win.kind = WinKindPayline;
        win.line = c.line;
        win.count = c.count;
        win.symbols = {A};
        win.amount = 20;
        win.flag = 1;
        win.text = "Line " + std::to_string(c.line + 1) + " Paid:20";
        m.ClearWinList();
        m.AddWin(win);
        m.ShowWinGrown(0);
        d.Begin();
        m.DrawPaylines();
        const std::vector<Varnix2DQuad> boxes = d.Quads(box);
        ASSERT_EQ(boxes.size(), c.boxCells.size());
        for (size_t i = 0; i < boxes.size(); ++i)
            EXPECT_TRUE(d.IsOn(boxes[i], c.boxCells[i].first, c.boxCells[i].second)) << "box " << i;
        const std::vector<Piece> pieces =
            PiecesOf(d.Quads(m.GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst + c.line)));
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_NEAR(pieces[k].x, c.pieces[k].x, Px) << "piece " << k;
            EXPECT_NEAR(pieces[k].width, c.pieces[k].width, Px) << "piece " << k;
            EXPECT_NEAR(pieces[k].u, c.pieces[k].u, 0.01f) << "piece " << k;
        }
    }
}

// --- the cells after the mirror feature -----------------------------------------------------------------

// Reel 2's three cells show a mirror image (CD, Queen, Ace in the quiet window). In every cell state they
// are drawn with their reversed picture (a lit one with its reversed win movie), never with the plain
// one, while every other cell keeps its own picture or movie; a fading cell keeps its fade.
TEST(VideoSlotGrisembreDrawingTest, AMirrorImageIsDrawnReversedInEveryCellState) {
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    for (int row = 1; row <= 3; ++row)
        m.SetReversed(1, row, true);
    const GrisembreProbe::Window w = Quiet;
    struct Case {
        const char* name;
        int state;
    };
    for (const Case& c : std::vector<Case>{{"shown", CellShown},
                                           {"lit", CellHighlighted},
                                           {"animated", CellAnimated},
                                           {"fading out, half way", CellFadingOut}}) {
        SCOPED_TRACE(c.name);
        if (c.state == CellFadingOut) {
            m.SetAllCellStates(CellShown);
            m.FadeOutReelCells(1000);
            Platform::AdvanceTestClock(500);
        } else {
            m.SetAllCellStates(c.state);
        }
        d.Begin();
        m.DrawReelSymbols();
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 1; row <= 3; ++row) {
                const int symbol = w[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)];
                const bool reversed = reel == 1;
                SCOPED_TRACE("reel " + std::to_string(reel) + " row " + std::to_string(row));
                std::string shows, hidden;
                if (c.state == CellAnimated) {
                    shows = MovieTexture(symbol, reversed);
                    hidden = MovieTexture(symbol, !reversed);
                } else {
                    shows = reversed ? m.GetReversedSymbolTextureName(symbol) : Picture(symbol);
                    hidden = reversed ? Picture(symbol) : m.GetReversedSymbolTextureName(symbol);
                }
                const std::vector<Varnix2DQuad> drawn = d.QuadsOn(shows, reel, row);
                ASSERT_EQ(drawn.size(), 1u) << shows;
                EXPECT_TRUE(d.QuadsOn(hidden, reel, row).empty()) << hidden;
                if (c.state == CellFadingOut) {
                    EXPECT_NEAR(drawn.front().alpha, 0.5f, 0.01f);
                }
            }
    }
}

// After the feature has run (a mirror in the middle of reel 1, reflected onto reel 2): the broken mirror
// shows the broken-mirror picture and its image on reel 2 the same, each under its wild overlay, drawn
// after every cell; reel 2's other cells show reel 1's symbols reversed, reel 1's its own.
TEST(VideoSlotGrisembreDrawingTest, AfterTheMirrorTheWildOverlaysLieOverTheReversedCells) {
    GrisembreDrawn d(25);
    GrisembreProbe& m = d.M();
    GrisembreProbe::Window w = Quiet;
    w[1][0] = M; // reel 1: A, M, J
    m.SetWindow(w);
    m.OpenMirror();
    for (int i = 0; i < 2000 && m.GetScreen() == ScreenExtraFeature; ++i) {
        Platform::AdvanceTestClock(10);
        m.StepMirror();
    }
    ASSERT_EQ(m.GetScreen(), ScreenReels);
    ASSERT_TRUE(m.IsMirrorApplied());
    for (int i = 0; i < 30; ++i) { // the overlays fade in over 250 ms
        Platform::AdvanceTestClock(10);
        m.UpdateReelMotion();
    }
    m.SetAllCellStates(CellShown);
    d.Begin();
    m.DrawReelSymbols();
    const std::string shattered = Pictures + "SpecialAfterShatter.jpg";
    EXPECT_EQ(d.QuadsOn(shattered, 0, 2).size(), 1u) << "the broken mirror";
    EXPECT_EQ(d.QuadsOn(shattered, 1, 2).size(), 1u) << "its image";
    EXPECT_EQ(d.QuadsOn(Pictures + "AceReverse.png", 1, 1).size(), 1u);
    EXPECT_EQ(d.QuadsOn(Pictures + "JackReverse.png", 1, 3).size(), 1u);
    EXPECT_EQ(d.QuadsOn(Picture(A), 0, 1).size(), 1u) << "the source keeps its pictures";
    EXPECT_EQ(d.QuadsOn(Picture(J), 0, 3).size(), 1u);
    const std::vector<Varnix2DQuad> wild = d.Quads("WILD_overlay_BINK");
    const std::vector<Varnix2DQuad> image = d.Quads("WILDReversed_overlay_BINK");
    ASSERT_EQ(wild.size(), 1u);
    ASSERT_EQ(image.size(), 1u);
    EXPECT_TRUE(d.IsOn(wild.front(), 0, 2));
    EXPECT_TRUE(d.IsOn(image.front(), 1, 2));
    uint32_t lastCell = 0;
    for (const Varnix2DQuad& quad : d.All())
        if (quad.textureName.rfind(Pictures, 0) == 0) lastCell = std::max(lastCell, quad.drawNumber);
    EXPECT_GT(wild.front().drawNumber, lastCell);
    EXPECT_GT(image.front().drawNumber, lastCell);
}

// The mirror's image turns wild as its flip movie reaches frame 32; a flip movie too short to show that
// frame shows the image's wild overlay at once, and one stopped before it as it stops. In every case the
// overlay lies over the image once the feature is over (the cell pays as wild either way).
struct ShortFlipCase {
    const char* name;
    int flipFrames;  // 0: the manifest's 36
    int stopAtFrame; // the mirror's flip stopped once it shows this frame; -1: never
};

class GrisembreShortFlipTest : public ::testing::TestWithParam<ShortFlipCase> {};

TEST_P(GrisembreShortFlipTest, TheImagesWildOverlayComesInWhenTheFlipCanShowNoMore) {
    const ShortFlipCase& c = GetParam();
    GrisembreDrawn d(25, c.flipFrames);
    GrisembreProbe& m = d.M();
    GrisembreProbe::Window w = Quiet;
    w[1][0] = M; // reel 1: A, M, J
    m.SetWindow(w);
    m.OpenMirror();
    for (int i = 0; i < 300 && m.GetFeatureState() == G::FeatureMirrorBreaking; ++i) {
        Platform::AdvanceTestClock(10);
        m.StepMirror();
    }
    ASSERT_EQ(m.GetFeatureState(), G::FeatureReelFlipping);
    VarnixBinkVideo* flip = m.FlipMovieOf(0, 2);
    ASSERT_NE(flip, nullptr);
    auto imageShown = [&] {
        d.Begin();
        m.DrawExtraFeatureScreen();
        for (const Varnix2DQuad& quad : d.Quads("WILDReversed_overlay_BINK"))
            if (quad.alpha > 0.0f) return true;
        return false;
    };
    const bool canShowFrame32 = c.flipFrames == 0 || c.flipFrames > 32;
    bool early = false, shownInFeature = false;
    for (int i = 0; i < 2000 && m.GetScreen() == ScreenExtraFeature; ++i) {
        if (c.stopAtFrame >= 0 && flip->IsPlaying() && flip->GetCurrentFrame() >= c.stopAtFrame) flip->Stop();
        Platform::AdvanceTestClock(10);
        m.StepMirror();
        if (m.GetScreen() != ScreenExtraFeature) break;
        const bool shown = imageShown();
        shownInFeature = shownInFeature || shown;
        early = early || (shown && flip->IsPlaying() && flip->GetCurrentFrame() < 32);
    }
    if (canShowFrame32) {
        EXPECT_FALSE(early) << "the image's overlay waits for frame 32 while the flip plays";
    }
    EXPECT_TRUE(shownInFeature) << "the image turns wild before the feature ends";
    ASSERT_EQ(m.GetScreen(), ScreenReels);
    for (int i = 0; i < 30; ++i) { // the overlays fade in over 250 ms
        Platform::AdvanceTestClock(10);
        m.UpdateReelMotion();
    }
    m.SetAllCellStates(CellShown);
    d.Begin();
    m.DrawReelSymbols();
    const std::vector<Varnix2DQuad> image = d.Quads("WILDReversed_overlay_BINK");
    ASSERT_EQ(image.size(), 1u);
    EXPECT_TRUE(d.IsOn(image.front(), 1, 2));
    EXPECT_FLOAT_EQ(image.front().alpha, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Flips, GrisembreShortFlipTest,
                         ::testing::Values(ShortFlipCase{"full_length", 0, -1}, ShortFlipCase{"twenty_frames", 20, -1},
                                           ShortFlipCase{"thirty_two_frames", 32, -1},
                                           ShortFlipCase{"stopped_at_frame_10", 0, 10}),
                         [](const ::testing::TestParamInfo<ShortFlipCase>& p) { return std::string(p.param.name); });

// --- the free-spins banner ---------------------------------------------------------------------------------

// Into the free spins (phase 4) the banner comes in as the logo and the teasers go, over 2000 ms; out of
// them (phase 8) the other way. In the free spins the banner alone shows; in the base game the logo and
// teasers alone.
TEST(VideoSlotGrisembreDrawingTest, TheBannerAndTheLogoCrossFadeOverTwoSeconds) {
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    const std::string banner = "GRISEMBREFSInPlayBink";
    const std::string logo = "GRISEMBRELogoBink";
    auto teaserAlphas = [&d]() {
        std::vector<float> alphas;
        for (const Varnix2DQuad& quad : d.All())
            if (quad.textureName.rfind(Gfx + "Teaser", 0) == 0) alphas.push_back(quad.alpha);
        return alphas;
    };
    for (int phase : {PhaseFreeSpinsTriggered, PhaseFreeSpinsEnded}) {
        SCOPED_TRACE(phase);
        m.SetInFreeSpins(true);
        m.SetPhase(phase);
        uint32_t elapsed = 0;
        for (uint32_t at : {250u, 1000u, 1500u, 2600u}) {
            SCOPED_TRACE(at);
            Platform::AdvanceTestClock(at - elapsed);
            elapsed = at;
            const float in = std::min(1.0f, static_cast<float>(at) / 2000.0f);
            const float bannerAlpha = phase == PhaseFreeSpinsTriggered ? in : 1.0f - in;
            d.Begin();
            m.DrawExtraAnimations();
            EXPECT_NEAR(d.Alpha(banner), bannerAlpha, 0.01f);
            EXPECT_NEAR(d.Alpha(logo), 1.0f - bannerAlpha, 0.01f);
            const std::vector<float> teasers = teaserAlphas();
            EXPECT_LE(teasers.size(), 2u);
            for (float alpha : teasers)
                EXPECT_NEAR(alpha, 1.0f - bannerAlpha, 0.01f);
            if (bannerAlpha < 1.0f) {
                EXPECT_EQ(teasers.size(), 2u);
            }
        }
    }
    m.SetPhase(PhaseReady);
    d.Begin();
    m.DrawExtraAnimations();
    EXPECT_EQ(d.Alpha(banner), 1.0f) << "in the free spins";
    EXPECT_TRUE(d.Quads(logo).empty());
    EXPECT_TRUE(teaserAlphas().empty());
    m.SetInFreeSpins(false);
    d.Begin();
    m.DrawExtraAnimations();
    EXPECT_TRUE(d.Quads(banner).empty()) << "in the base game";
    EXPECT_EQ(d.Alpha(logo), 1.0f);
    EXPECT_EQ(teaserAlphas().size(), 2u);
}

// --- the feature screens ------------------------------------------------------------------------------------

// The symbol spin's screen (Bonus on reels 1, 3 and 5): every visible cell's picture but reel 5's Bonus,
// over which the spinning symbol's picture stands, drawn after the cells.
TEST(VideoSlotGrisembreDrawingTest, TheSymbolSpinScreenLeavesReelFivesBonusToTheSpinningSymbol) {
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    GrisembreProbe::Window w = Quiet;
    w[0][0] = B;
    w[2][2] = B;
    w[1][4] = B;
    m.SetWindow(w);
    m.OpenSymbolSpin();
    d.Begin();
    m.DrawInGameBonusScreen();
    int cells = 0;
    uint32_t lastCell = 0;
    for (const Varnix2DQuad& quad : d.All())
        for (int s = 0; s < T::SymbolCount; ++s)
            if (quad.textureName == Picture(s)) {
                ++cells;
                lastCell = std::max(lastCell, quad.drawNumber);
            }
    EXPECT_EQ(cells, 14);
    EXPECT_EQ(d.QuadsOn(Picture(B), 0, 1).size(), 1u);
    EXPECT_EQ(d.QuadsOn(Picture(B), 2, 3).size(), 1u);
    EXPECT_TRUE(d.QuadsOn(Picture(B), 4, 2).empty());
    const VarnixMovingTexture& spinning = m.GetBonusSymbolTexture();
    const std::vector<Varnix2DQuad> symbol = d.QuadsOn(spinning.GetTextureName(), 4, 2);
    ASSERT_EQ(symbol.size(), 1u) << spinning.GetTextureName();
    EXPECT_GT(symbol.front().drawNumber, lastCell);
}

// The mirror feature's screen (a mirror in the middle of reel 1, so reel 1 flips right onto reel 2):
// the symbol pictures of the fifteen cells (not the engine's cells), the mirror breaking on its cell,
// then the flip movies over them, each centred on the cell it flips from and reaching over the cell of
// reel 2 it lands on, then the wild overlay of the broken mirror over those.
TEST(VideoSlotGrisembreDrawingTest, TheMirrorScreenDrawsItsThreeLayersAndTheFlipReachesTheNextReel) {
    GrisembreDrawn d;
    GrisembreProbe& m = d.M();
    GrisembreProbe::Window w = Quiet;
    w[1][0] = M; // reel 1: A, M, J
    m.SetWindow(w);
    m.OpenMirror();
    d.Begin();
    m.DrawExtraFeatureScreen();
    int pictures = 0;
    for (const Varnix2DQuad& quad : d.All())
        for (int s = 0; s < T::SymbolCount; ++s)
            if (quad.textureName == Picture(s)) ++pictures;
    EXPECT_EQ(pictures, 14) << "the fifteen cells, the mirror's breaking";
    ASSERT_EQ(d.QuadsOn("SpecialReflectRBINK", 0, 2).size(), 1u);
    // On to the flips: the mirror has broken.
    for (int i = 0; i < 300 && m.GetFeatureState() == G::FeatureMirrorBreaking; ++i) {
        Platform::AdvanceTestClock(10);
        m.StepMirror();
    }
    ASSERT_EQ(m.GetFeatureState(), G::FeatureReelFlipping);
    for (int i = 0; i < 30; ++i) {
        Platform::AdvanceTestClock(10);
        m.StepMirror();
    }
    d.Begin();
    m.DrawExtraFeatureScreen();
    uint32_t lastPicture = 0;
    for (const Varnix2DQuad& quad : d.All())
        if (quad.textureName.rfind(Pictures, 0) == 0) lastPicture = std::max(lastPicture, quad.drawNumber);
    uint32_t lastFlip = 0;
    struct Flip {
        int row;
        std::string texture;
    };
    for (const Flip& f : std::vector<Flip>{{1, "ACE_FLIP_RIGHT_BINK"}, {2, "SPECIAL_FLIP_RIGHT_BINK"},
                                            {3, "JACK_FLIP_RIGHT_BINK"}}) {
        SCOPED_TRACE(f.texture);
        const std::vector<Varnix2DQuad> flip = d.QuadsOn(f.texture, 0, f.row);
        ASSERT_EQ(flip.size(), 1u);
        const QuadScreenRect r = ScreenRectOf(flip.front());
        const VarnixPoint target = m.GetLayout().cellCentres[1][f.row];
        EXPECT_LE(r.x + r.w, 1.0f) << "on the screen";
        EXPECT_GE((r.x + r.w - target.x) * 1024.0f, 65.0f - Px) << "reaches over the whole cell of reel 2";
        EXPECT_GT(flip.front().drawNumber, lastPicture);
        lastFlip = std::max(lastFlip, flip.front().drawNumber);
    }
    const std::vector<Varnix2DQuad> wild = d.QuadsOn("WILD_overlay_BINK", 0, 2);
    ASSERT_EQ(wild.size(), 1u);
    EXPECT_GT(wild.front().drawNumber, lastFlip);
}
