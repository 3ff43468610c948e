// The Hemberlin machine drawn into the recording draw manager with an image for every picture of its
// manifest and scripted movies: the red carpet over the middle reel in its row (under the stars and the
// watch, gone with its last spin), a celebrity's flash on its cell and its award rising over it, the
// transition into the photo bonus, and the bonus screen in each of its steps: the welcome over the map
// and the ranking, the tip offer and its blinking buttons, the tip's movie and reveal, the pulsing
// prompt and the blinking places, a photo developing under its rating, the final total and the way back
// to the reels.
//   1 credit on 25 lines: a total bet of 25. Images are 8 x 8, movies 24 frames of 16 x 16 (25 a second).
#include "machines/downloads/Hemberlin/VideoSlotHemberlin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Hemberlin/HemberlinProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace HemberlinTesting;

namespace {

const std::string HemberlinGfx = "Downloads10/Hemberlin/Gfx/";
const std::string HemberlinBonusGfx = "Downloads10/Hemberlin/Gfx/Bonus/";
const std::string CarpetMovieTexture = "HEMBERLIN_RedCarpetBink";
const std::string StarsMovieTexture = "HEMBERLIN_RedCarpetSTARSBink";
const std::string WatchImage = "Downloads10/Hemberlin/Gfx/RedCarpet/Watch_Overlay.png";
const std::string TransitionTexture = "HEMBERLIN_BonusTransitionBink";
const std::string TipMovieTexture = "HEMBERLIN_TipRevealBink";

// A point of the 1024 x 768 screen.
struct HemberlinPixel {
    float x, y;
};

// The places' centres, worked from their rectangles (left + 30, top + 30).
const HemberlinPixel PlaceCentres[15] = {{367, 155}, {132, 321}, {234, 273}, {390, 270}, {512, 293},
                                         {674, 257}, {226, 402}, {417, 382}, {587, 388}, {750, 354},
                                         {275, 491}, {448, 500}, {676, 473}, {795, 494}, {323, 612}};

// Every movie the machine opens plays 24 scripted frames of 16 x 16 while the guard lives.
struct HemberlinScriptedMovies {
    HemberlinScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~HemberlinScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// The machine loaded with its manifest's pictures and scripted movies, 1 credit on 25 lines, the
// pointer away from every control; the clock moved and the machine updated by hand.
class HemberlinDrawnMachine {
public:
    HemberlinDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<HemberlinProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Hemberlin/VideoSlotHemberlin.assets"))
            if (name.rfind(HemberlinGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->SetBetAndLines(1, 25);
        m_->SetWindow(Quiet);
        m_->PointAway();
    }
    HemberlinProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }

    // The clock on by `ms` in steps of `step` ms, `update` after each step.
    void Run(uint32_t ms, const std::function<void()>& update, uint32_t step = 10) {
        for (uint32_t t = 0; t < ms; t += step) {
            Platform::AdvanceTestClock(std::min(step, ms - t));
            update();
        }
    }
    // The clock on to `at` ms after `from`.
    void RunTo(uint32_t from, uint32_t at, const std::function<void()>& update, uint32_t step = 10) {
        const uint32_t now = timeGetTime() - from;
        if (at > now) Run(at - now, update, step);
    }
    bool RunUntil(const std::function<void()>& update, const std::function<bool()>& reached, uint32_t limitMs = 20000) {
        for (uint32_t t = 0; t < limitMs && !reached(); t += 10)
            Run(10, update);
        return reached();
    }
    void Begin() { driver_.Draw().BeginFrame(); }
    void DrawBonus() {
        Begin();
        m_->DrawBonusGameScreen();
    }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Count(const std::string& texture) const { return static_cast<int>(Quads(texture).size()); }
    int Bonus(const std::string& image) const { return Count(HemberlinBonusGfx + image); }
    // The draw order of the first quad of a texture; -1 when not drawn.
    int Order(const std::string& texture) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Last() const { return static_cast<int>(driver_.Draw().GetQuads().size()) - 1; }
    std::vector<Varnix2DQuad> TextQuads(const VarnixTextArea* area) const {
        return area ? Quads(area->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }

private:
    HemberlinScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    HemberlinProbe* m_ = nullptr;
};

// A blink's switches, at least `atLeast` of them, each 750 ms after the one before (to within the
// 10 ms between updates).
void ExpectSwitchesEvery750Ms(const std::vector<uint32_t>& switches, size_t atLeast) {
    ASSERT_GE(switches.size(), atLeast);
    for (size_t i = 1; i < switches.size(); ++i) {
        EXPECT_GT(switches[i] - switches[i - 1], 750u);
        EXPECT_LE(switches[i] - switches[i - 1], 760u);
    }
}

HemberlinPixel CellPixel(HemberlinProbe& m, int reel, int row) {
    const VarnixPoint c = m.GetLayout().cellCentres[reel][row];
    return HemberlinPixel{c.x * 1024.0f, c.y * 768.0f};
}

void PointAtPixel(HemberlinPixel p) {
    SetMousePosition(p.x / 1024.0f, p.y / 768.0f);
}

// A quad centred on a point of the 1024 x 768 screen (half a pixel either way).
::testing::AssertionResult CentredOn(const Varnix2DQuad& quad, HemberlinPixel p) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float x = r.CentreX() * 1024.0f, y = r.CentreY() * 768.0f;
    if (std::abs(x - p.x) <= 0.5f && std::abs(y - p.y) <= 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred on (" << x << ", " << y << "), not (" << p.x
                                         << ", " << p.y << ")";
}

// The one quad of a texture, centred on a point, at an alpha.
void ExpectOneAt(const HemberlinDrawnMachine& screen, const std::string& texture, HemberlinPixel at, float alpha,
                 float tolerance = 0.03f) {
    const std::vector<Varnix2DQuad> quads = screen.Quads(texture);
    ASSERT_EQ(quads.size(), 1u) << texture;
    EXPECT_TRUE(CentredOn(quads[0], at));
    EXPECT_NEAR(quads[0].alpha, alpha, tolerance) << texture;
}

// The one quad of a text area: its text, its place and its alpha.
void ExpectTextAt(const HemberlinDrawnMachine& screen, const VarnixTextArea* area, const std::string& text,
                  HemberlinPixel at, float alpha, float tolerance = 0.03f) {
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetText(), text);
    const std::vector<Varnix2DQuad> quads = screen.TextQuads(area);
    ASSERT_EQ(quads.size(), 1u) << text;
    EXPECT_TRUE(CentredOn(quads[0], at)) << text;
    EXPECT_NEAR(quads[0].alpha, alpha, tolerance) << text;
}

int MouseOvers(const HemberlinProbe& m) {
    const std::vector<int>& played = m.GetOwnSoundsPlayed();
    return static_cast<int>(std::count(played.begin(), played.end(), static_cast<int>(H::SampleMouseOver)));
}

// The round opened on the bonus screen with the ranks Lornette 2, Zirra 4, Dorv 1, Tulvic 3 (Zirra the
// most wanted), the tip naming place 6 with Zirra's level-2 shot.
void OpenRankedRound(HemberlinDrawnMachine& screen) {
    HemberlinProbe& m = screen.M();
    m.MarkCarpetApplied();
    m.SetPhase(PhaseBonusGameTriggered);
    m.OnBonusGameTriggered();
    m.EnterBonus();
    m.SetRanks(2, 4, 1, 3);
    m.SetTip(6, 1, 2);
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusWelcome);
}

// The welcome clicked away and the tip declined (the pointer left away from every control).
void DeclineTheTip(HemberlinDrawnMachine& screen) {
    HemberlinProbe& m = screen.M();
    auto update = [&] { m.UpdateBonus(); };
    screen.Run(100, update);
    m.Release();
    screen.Run(600, update);
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusTipOffer);
    m.PointAtNo();
    m.Release();
    m.PointAway();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusChooseLocation);
}

} // namespace

// --- the red carpet ---------------------------------------------------------------------------------------

// The carpet symbol landing on reel 5 in row r rolls the carpet movie out, once, at full alpha, over the
// middle reel's cell of row r; the looping stars over it fade in over 250 ms; the watch over them pulses
// in over 250 ms, holds 1750 ms and goes in 250 ms. The carpet is drawn over the symbols. A further
// carpet symbol in another row moves nothing; the spin start that takes the last spin fades the carpet
// and the stars out over 250 ms.
TEST(VideoSlotHemberlinDrawingTest, TheCarpetRollsOutOverTheMiddleReelInItsRowAndGoesWithItsLastSpin) {
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE("carpet in row " + std::to_string(row));
        HemberlinDrawnMachine screen;
        HemberlinProbe& m = screen.M();
        auto update = [&] { m.UpdateReelScreen(); };
        HemberlinProbe::Window w = Quiet;
        w[static_cast<size_t>(row - 1)][4] = RC;
        m.BeginSpin();
        m.SetWindow(w);
        m.StopAllReels();
        ASSERT_EQ(m.GetCarpetSpinsLeft(), 3);
        const uint32_t out = timeGetTime();
        const HemberlinPixel at = CellPixel(m, 2, row);
        struct Sample {
            uint32_t ms;
            float stars, watch;
        };
        // The watch: up 0..250, held to 2000, down 2000..2250.
        const Sample samples[] = {{0, 0.0f, 0.0f},    {125, 0.5f, 0.5f}, {600, 1.0f, 1.0f}, {1900, 1.0f, 1.0f},
                                  {2135, 1.0f, 0.5f}, {2400, 1.0f, 0.0f}, {4000, 1.0f, 0.0f}};
        for (const Sample& s : samples) {
            SCOPED_TRACE(std::to_string(s.ms) + " ms after the carpet's stop");
            screen.RunTo(out, s.ms, update);
            screen.Begin();
            m.DrawReelOverlay();
            ExpectOneAt(screen, CarpetMovieTexture, at, 1.0f);
            if (s.stars > 0.0f) ExpectOneAt(screen, StarsMovieTexture, at, s.stars, 0.06f);
            if (s.watch > 0.0f)
                ExpectOneAt(screen, WatchImage, at, s.watch, 0.06f);
            else
                EXPECT_EQ(screen.Count(WatchImage), 0);
            if (s.ms >= 600) {
                EXPECT_EQ(screen.Order(CarpetMovieTexture), 0);
                EXPECT_EQ(screen.Order(StarsMovieTexture), 1);
            }
            if (s.watch > 0.0f) {
                EXPECT_EQ(screen.Order(WatchImage), 2);
            }
        }
        // The carpet rolled out once (24 frames, under a second) and rests on its last frame; the stars
        // go on.
        ASSERT_NE(m.CarpetMovie(), nullptr);
        ASSERT_NE(m.StarsMovie(), nullptr);
        EXPECT_FALSE(m.CarpetMovie()->IsPlaying());
        // A scripted frame fills its pixels with its number: the carpet's texture holds frame 24.
        EXPECT_EQ(screen.Driver().Draw().GetTexturePixel(CarpetMovieTexture, 0, 0).r, 24);
        EXPECT_TRUE(m.StarsMovie()->IsPlaying());
        // The whole reel screen: the symbols under the carpet.
        screen.Begin();
        m.Draw();
        const int symbol = screen.Order(HemberlinGfx + "Symbols/Blackmail.jpg");
        EXPECT_GE(symbol, 0);
        EXPECT_LT(symbol, screen.Order(CarpetMovieTexture));

        // A further carpet symbol in another row: three more spins, nothing moves.
        HemberlinProbe::Window again = Quiet;
        again[static_cast<size_t>(row % 3)][4] = RC;
        m.BeginSpin();
        m.SetWindow(again);
        m.StopAllReels();
        ASSERT_EQ(m.GetCarpetSpinsLeft(), 5);
        for (int spin = 0; spin < 5; ++spin) {
            SCOPED_TRACE("spin start " + std::to_string(spin + 1) + " after the extension");
            screen.Run(500, update);
            m.BeginSpin();
            m.SetWindow(Quiet);
            const uint32_t start = timeGetTime();
            const bool last = spin == 4;
            screen.Run(125, update);
            screen.Begin();
            m.DrawReelOverlay();
            ExpectOneAt(screen, CarpetMovieTexture, at, last ? 0.5f : 1.0f, 0.06f);
            ExpectOneAt(screen, StarsMovieTexture, at, last ? 0.5f : 1.0f, 0.06f);
            EXPECT_EQ(screen.Count(WatchImage), 0);
            m.StopAllReels();
            screen.RunTo(start, 260, update);
            screen.Begin();
            m.DrawReelOverlay();
            EXPECT_EQ(screen.Count(CarpetMovieTexture), last ? 0 : 1);
            EXPECT_EQ(screen.Count(StarsMovieTexture), last ? 0 : 1);
        }
        EXPECT_EQ(m.GetCarpetSpinsLeft(), 0);
    }
}

// With the carpet out in row 2, Lornette stopping in row 2 of reel 4 flashes on her cell (the flash
// movie of that cell alone, once) and her award of 3 x 25 = 75 appears on the cell's centre, in the
// 390 x 80 text area: in over 100 ms, held 250 ms, up 250 pixels over 650 ms, out over 250 ms, then
// gone. Dorv in row 1 and Zirra in row 3 show nothing. The award lies over the flash, the flash over the
// reels.
TEST(VideoSlotHemberlinDrawingTest, ACelebrityUnderTheCarpetFlashesOnItsCellAndItsAwardRisesAndFades) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    auto update = [&] { m.UpdateReelScreen(); };
    m.SetCarpet(3, 2);
    m.BeginSpin();
    HemberlinProbe::Window w = Quiet;
    w[1][3] = F1;
    w[0][1] = M1;
    w[2][0] = F2;
    m.SetWindow(w);
    for (int reel = 0; reel < 3; ++reel)
        m.StopReel(reel);
    EXPECT_EQ(m.GetAwardTextCount(), 0u) << "no celebrity in the carpet row of reels 1 to 3";
    m.StopReel(3);
    const uint32_t stopped = timeGetTime();
    m.StopReel(4);
    ASSERT_EQ(m.GetAwardTextCount(), 1u);
    const VarnixTextArea* award = m.GetAwardText(0).area.get();
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->GetText(), "75");
    const std::string awardTexture = award->GetTextureName();
    const HemberlinPixel cell = CellPixel(m, 3, 2);

    auto drawTop = [&] {
        screen.Begin();
        m.DrawForeground();
    };
    auto flashes = [&] {
        int n = 0;
        for (const Varnix2DQuad& quad : screen.Driver().Draw().GetQuads())
            if (quad.textureName.rfind("BonusLANDBINK", 0) == 0) ++n;
        return n;
    };
    drawTop();
    ASSERT_EQ(flashes(), 1);
    ExpectOneAt(screen, "BonusLANDBINK" + std::to_string(3 * 6 + 2), cell, 1.0f);
    EXPECT_EQ(screen.Count(awardTexture), 0) << "the award waits at alpha 0";

    struct Sample {
        uint32_t ms;
        float alpha; // 0: not drawn
        float risen; // pixels above the cell
    };
    // In 0..100, held to 350, up 350..1000, out 1000..1250.
    const Sample samples[] = {{55, 0.5f, 0.0f},  {200, 1.0f, 0.0f},   {340, 1.0f, 0.0f},
                              {680, 1.0f, 125.0f}, {1130, 0.5f, 250.0f}, {1300, 0.0f, 0.0f}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::to_string(s.ms) + " ms after the stop");
        screen.RunTo(stopped, s.ms, update, 5);
        drawTop();
        const std::vector<Varnix2DQuad> quads = screen.Quads(awardTexture);
        if (s.alpha == 0.0f) {
            EXPECT_TRUE(quads.empty());
            EXPECT_EQ(m.GetAwardTextCount(), 0u) << "gone from the list";
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        const QuadScreenRect r = ScreenRectOf(quads[0]);
        EXPECT_NEAR(r.w * 1024.0f, 390.0f, 0.5f);
        EXPECT_NEAR(r.h * 768.0f, 80.0f, 0.5f);
        EXPECT_NEAR(r.CentreX() * 1024.0f, cell.x, 0.5f);
        EXPECT_NEAR(r.CentreY() * 768.0f, cell.y - s.risen, 4.0f);
        EXPECT_NEAR(quads[0].alpha, s.alpha, 0.06f);
        if (s.ms < 900) {
            EXPECT_EQ(flashes(), 1) << "the flash plays under the award";
            EXPECT_GT(screen.Order(awardTexture), screen.Order("BonusLANDBINK20"));
        }
    }
    // The flash played once: gone after its 24 frames.
    drawTop();
    EXPECT_EQ(flashes(), 0);

    // On the whole reel screen, an award over the symbols and the carpet row.
    m.StopReel(3);
    ASSERT_EQ(m.GetAwardTextCount(), 1u);
    const std::string second = m.GetAwardText(0).area->GetTextureName();
    screen.Run(200, update);
    screen.Begin();
    m.Draw();
    const int symbol = screen.Order(HemberlinGfx + "Symbols/Blackmail.jpg");
    EXPECT_GE(symbol, 0);
    EXPECT_GT(screen.Order(second), symbol);
    EXPECT_GT(screen.Order(second), screen.Order("BonusLANDBINK20"));
}

// Bonus symbols in row 1 of reel 1, row 3 of reel 3 and row 1 of reel 5: as each stops its landing movie
// plays once, 45 pixels above its cell's centre; with the carpet out in row 2, Lornette in row 2 of reel
// 2 flashes on her cell. On top: the flashes, then the landings, then the award texts.
TEST(VideoSlotHemberlinDrawingTest, TheBonusSymbolsLandingMoviesPlayAboveTheirCellsOverTheFlashes) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    m.SetCarpet(3, 2);
    m.BeginSpin();
    HemberlinProbe::Window w = Quiet;
    w[0][0] = B;
    w[2][2] = B;
    w[0][4] = B;
    w[1][1] = F1;
    m.SetWindow(w);
    auto landings = [&] {
        std::vector<Varnix2DQuad> found;
        for (const Varnix2DQuad& quad : screen.Driver().Draw().GetQuads())
            if (quad.textureName.rfind("BonusTriggerLANDBINK", 0) == 0) found.push_back(quad);
        return found;
    };
    auto drawTop = [&] {
        screen.Begin();
        m.DrawForeground();
    };
    struct Landing {
        int reel, row;
    };
    const Landing landed[] = {{0, 1}, {2, 3}, {4, 1}};
    size_t shown = 0;
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE("reel " + std::to_string(reel + 1) + " stopped");
        m.StopReel(reel);
        if (shown < 3 && landed[shown].reel == reel) ++shown;
        drawTop();
        const std::vector<Varnix2DQuad> quads = landings();
        ASSERT_EQ(quads.size(), shown);
        for (size_t i = 0; i < shown; ++i) {
            const Landing& l = landed[i];
            EXPECT_EQ(quads[i].textureName, "BonusTriggerLANDBINK" + std::to_string(l.reel * 6 + l.row));
            const HemberlinPixel cell = CellPixel(m, l.reel, l.row);
            EXPECT_TRUE(CentredOn(quads[i], {cell.x, cell.y - 45.0f}));
        }
    }
    ASSERT_EQ(m.GetAwardTextCount(), 1u);
    screen.Run(200, [&] { m.UpdateReelScreen(); });
    drawTop();
    const std::string flash = "BonusLANDBINK" + std::to_string(1 * 6 + 2);
    ExpectOneAt(screen, flash, CellPixel(m, 1, 2), 1.0f);
    const std::string award = m.GetAwardText(0).area->GetTextureName();
    EXPECT_LT(screen.Order(flash), screen.Order("BonusTriggerLANDBINK1"));
    EXPECT_LT(screen.Order("BonusTriggerLANDBINK25"), screen.Order(award));
    // Each played once: gone after its 24 frames.
    screen.Run(1000, [&] {});
    drawTop();
    drawTop();
    EXPECT_TRUE(landings().empty());
    EXPECT_EQ(screen.Count(flash), 0);
}

// --- into the photo bonus -----------------------------------------------------------------------------------

// The trigger shows the reels without the transition; then the transition movie plays over the reels at
// the screen's centre; 250 ms after it ends the bonus screen opens under it and it fades out over 500 ms,
// drawn over everything.
TEST(VideoSlotHemberlinDrawingTest, TheTransitionPlaysOverTheReelsAndFadesOffTheWelcome) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    HemberlinProbe::Window w = Quiet;
    w[1][0] = B;
    w[1][2] = B;
    w[1][4] = B;
    m.SetWindow(w);
    m.MarkCarpetApplied();
    m.SetPhase(PhaseBonusGameTriggered);
    m.OnBonusGameTriggered();
    auto trigger = [&] { m.UpdateTrigger(); };
    screen.Begin();
    m.DrawForeground();
    EXPECT_EQ(screen.Count(TransitionTexture), 0) << "not while the trigger shows";
    ASSERT_TRUE(screen.RunUntil(trigger, [&] { return m.GetBonusState() == H::PhotoBonusTransition; }));
    screen.Run(100, trigger);
    screen.Begin();
    m.Draw();
    ExpectOneAt(screen, TransitionTexture, {512.0f, 384.0f}, 1.0f);
    EXPECT_EQ(screen.Order(TransitionTexture), screen.Last()) << "over the reels";
    EXPECT_GE(screen.Order(HemberlinGfx + "Reelplate.jpg"), 0);
    ASSERT_NE(m.TransitionMovie(), nullptr);
    ASSERT_TRUE(screen.RunUntil(trigger, [&] { return !m.TransitionMovie()->IsPlaying(); }));
    const uint32_t ended = timeGetTime();
    ASSERT_TRUE(screen.RunUntil(trigger, [&] { return m.GetBonusState() == H::PhotoBonusWelcome; }));
    EXPECT_GT(timeGetTime() - ended, 250u);
    EXPECT_LE(timeGetTime() - ended, 270u);
    const uint32_t opened = timeGetTime();
    auto update = [&] { m.UpdateBonus(); };
    for (const auto& s : {std::make_pair(0u, 1.0f), std::make_pair(250u, 0.5f), std::make_pair(400u, 0.2f)}) {
        screen.RunTo(opened, s.first, update);
        screen.DrawBonus();
        ExpectOneAt(screen, TransitionTexture, {512.0f, 384.0f}, s.second);
        EXPECT_EQ(screen.Order(TransitionTexture), screen.Last()) << s.first << " ms: over the bonus screen";
        EXPECT_EQ(screen.Order(HemberlinBonusGfx + "Map.jpg"), 0);
    }
    screen.RunTo(opened, 510, update);
    screen.DrawBonus();
    EXPECT_EQ(screen.Count(TransitionTexture), 0);
}

// The welcome: the map at the centre, the 15 places on their rectangles, the ranking's portraits of the
// ranks 4, 3, 2, 1 at their points and the frame over them, the round's total 0 under the map's corner,
// the welcome pop-up over all that; no prompt, exposure, photo, button, final total.
TEST(VideoSlotHemberlinDrawingTest, TheWelcomeLiesOverTheMapThePlacesAndTheRanking) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    screen.Run(600, [&] { m.UpdateBonus(); });
    screen.DrawBonus();
    ExpectOneAt(screen, HemberlinBonusGfx + "Map.jpg", {512.0f, 384.0f}, 1.0f);
    EXPECT_EQ(screen.Order(HemberlinBonusGfx + "Map.jpg"), 0);
    const std::vector<Varnix2DQuad> places = screen.Quads(HemberlinBonusGfx + "Location.png");
    ASSERT_EQ(places.size(), 15u);
    for (size_t l = 0; l < 15; ++l)
        EXPECT_TRUE(CentredOn(places[l], PlaceCentres[l])) << "place " << l;
    // Zirra (rank 4), Tulvic (3), Lornette (2), Dorv (1), left to right.
    const struct {
        const char* portrait;
        HemberlinPixel at;
    } ranking[] = {{"Interest_2.jpg", {536, 691}},
                   {"Interest_4.jpg", {660, 685}},
                   {"Interest_1.jpg", {784, 685}},
                   {"Interest_3.jpg", {908, 691}}};
    int before = screen.Order(HemberlinBonusGfx + "Location.png");
    for (const auto& r : ranking) {
        ExpectOneAt(screen, HemberlinBonusGfx + r.portrait, r.at, 1.0f);
        EXPECT_GT(screen.Order(HemberlinBonusGfx + r.portrait), before) << r.portrait;
        before = screen.Order(HemberlinBonusGfx + r.portrait);
    }
    ExpectOneAt(screen, HemberlinBonusGfx + "InterestOverlay.png", {722, 673}, 1.0f);
    EXPECT_GT(screen.Order(HemberlinBonusGfx + "InterestOverlay.png"), before);
    ExpectTextAt(screen, m.RoundTotalText(), "0", {311, 724}, 1.0f);
    ExpectOneAt(screen, HemberlinBonusGfx + "Welcome.png", {512, 384}, 1.0f);
    EXPECT_GT(screen.Order(HemberlinBonusGfx + "Welcome.png"),
              screen.Order(m.RoundTotalText()->GetTextureName()));
    for (const char* image : {"ChooseLocation.png", "ExposureDone.jpg", "Popup_Tip.png", "Tip_Yes.jpg", "Tip_No.jpg",
                              "PhotoUndeveloped.jpg", "PhotoRate_Overlay.png", "FinalBonus.png", "LocationMO.png"})
        EXPECT_EQ(screen.Bonus(image), 0) << image;
    EXPECT_TRUE(screen.TextQuads(m.FinalTotalText()).empty());
    EXPECT_TRUE(screen.TextQuads(m.PhotoAwardText()).empty());
}

// --- the tip ------------------------------------------------------------------------------------------------

// The click cross-fades the welcome into the tip offer over 500 ms. While neither button is under the
// pointer both lit buttons blink together over the pop-up, on and off every 750 ms; the one under the
// pointer alone is lit, steadily, with the mouse-over sound once; the pointer leaving lights both at once.
TEST(VideoSlotHemberlinDrawingTest, TheTipOfferFadesInAndItsButtonsBlinkUntilOneIsUnderThePointer) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    auto update = [&] { m.UpdateBonus(); };
    screen.Run(600, update);
    m.Release();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusTipOffer);
    const uint32_t clicked = timeGetTime();
    screen.RunTo(clicked, 250, update);
    screen.DrawBonus();
    ExpectOneAt(screen, HemberlinBonusGfx + "Welcome.png", {512, 384}, 0.5f);
    ExpectOneAt(screen, HemberlinBonusGfx + "Popup_Tip.png", {512, 384}, 0.5f);
    screen.RunTo(clicked, 520, update);
    screen.DrawBonus();
    EXPECT_EQ(screen.Bonus("Welcome.png"), 0);
    ExpectOneAt(screen, HemberlinBonusGfx + "Popup_Tip.png", {512, 384}, 1.0f);

    const HemberlinPixel yes{379, 425}, no{495, 511};
    // Neither under the pointer: the lit pair blinks.
    std::vector<uint32_t> switches;
    bool lit = screen.Bonus("Tip_Yes.jpg") == 1;
    for (int i = 0; i < 300; ++i) {
        screen.Run(10, update);
        screen.DrawBonus();
        const int y = screen.Bonus("Tip_Yes.jpg"), n = screen.Bonus("Tip_No.jpg");
        ASSERT_EQ(y, n) << "both together";
        if (y == 1) {
            ExpectOneAt(screen, HemberlinBonusGfx + "Tip_Yes.jpg", yes, 1.0f);
            ExpectOneAt(screen, HemberlinBonusGfx + "Tip_No.jpg", no, 1.0f);
            EXPECT_GT(screen.Order(HemberlinBonusGfx + "Tip_Yes.jpg"), screen.Order(HemberlinBonusGfx + "Popup_Tip.png"));
        }
        if ((y == 1) != lit) {
            lit = y == 1;
            switches.push_back(timeGetTime());
        }
    }
    ExpectSwitchesEvery750Ms(switches, 3u);

    struct Hover {
        const char* name;
        HemberlinPixel at;
        const char* lit;
        const char* unlit;
    };
    for (const Hover& h : {Hover{"yes", yes, "Tip_Yes.jpg", "Tip_No.jpg"}, Hover{"no", no, "Tip_No.jpg", "Tip_Yes.jpg"}}) {
        SCOPED_TRACE(h.name);
        const int sounds = MouseOvers(m);
        PointAtPixel(h.at);
        for (int i = 0; i < 200; ++i) {
            screen.Run(10, update);
            screen.DrawBonus();
            ASSERT_EQ(screen.Bonus(h.lit), 1) << i * 10 + 10 << " ms on it";
            ASSERT_EQ(screen.Bonus(h.unlit), 0);
        }
        EXPECT_EQ(MouseOvers(m), sounds + 1);
        m.PointAway();
        screen.Run(10, update);
        screen.DrawBonus();
        EXPECT_EQ(screen.Bonus("Tip_Yes.jpg"), 1) << "the pointer gone: both lit at once";
        EXPECT_EQ(screen.Bonus("Tip_No.jpg"), 1);
        screen.Run(750, update);
        screen.DrawBonus();
        EXPECT_EQ(screen.Bonus("Tip_Yes.jpg"), 1) << "still lit 750 ms later";
        screen.Run(10, update);
        screen.DrawBonus();
        EXPECT_EQ(screen.Bonus("Tip_Yes.jpg"), 0) << "off once more than 750 ms have passed";
    }
}

// "Yes": the two exposures the tip costs fade in over 250 ms; the pop-up shows the tip's movie; when it
// has played, the revealed pop-up with the most wanted celebrity's picture at (512, 366) and the place's
// at (512, 448) over it, both fading in over 250 ms. The click after it fades all three out over 250 ms.
TEST(VideoSlotHemberlinDrawingTest, TheTipPlaysItsMovieThenRevealsTheCelebrityAndThePlace) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    auto update = [&] { m.UpdateBonus(); };
    screen.Run(600, update);
    m.Release();
    screen.Run(600, update);
    m.PointAtYes();
    m.Release();
    m.PointAway();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusTipReveal);
    const uint32_t bought = timeGetTime();
    screen.RunTo(bought, 125, update);
    screen.DrawBonus();
    const std::vector<Varnix2DQuad> used = screen.Quads(HemberlinBonusGfx + "ExposureDone.jpg");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_TRUE(CentredOn(used[0], {100, 570}));
    EXPECT_TRUE(CentredOn(used[1], {100, 610}));
    EXPECT_NEAR(used[0].alpha, 0.5f, 0.06f);
    EXPECT_NEAR(used[1].alpha, 0.5f, 0.06f);
    ExpectOneAt(screen, TipMovieTexture, {512, 384}, 1.0f);
    EXPECT_EQ(screen.Bonus("Popup_Tip.png"), 0);
    EXPECT_EQ(screen.Bonus("Reveal_Female2.jpg") + screen.Bonus("Reveal_Location07.jpg"), 0);
    ASSERT_NE(m.TipMovie(), nullptr);
    EXPECT_TRUE(m.TipMovie()->IsPlaying());
    ASSERT_TRUE(screen.RunUntil(update, [&] { return !m.TipMovie()->IsPlaying(); }));
    screen.Run(10, update);
    const uint32_t revealed = timeGetTime();
    for (const auto& s : {std::make_pair(125u, 0.5f), std::make_pair(300u, 1.0f)}) {
        screen.RunTo(revealed, s.first, update);
        screen.DrawBonus();
        EXPECT_EQ(screen.Count(TipMovieTexture), 0);
        ExpectOneAt(screen, HemberlinBonusGfx + "Popup_TipRevealed.png", {512, 384}, 1.0f);
        ExpectOneAt(screen, HemberlinBonusGfx + "Reveal_Female2.jpg", {512, 366}, s.second, 0.06f);
        ExpectOneAt(screen, HemberlinBonusGfx + "Reveal_Location07.jpg", {512, 448}, s.second, 0.06f);
        EXPECT_LT(screen.Order(HemberlinBonusGfx + "Popup_TipRevealed.png"),
                  screen.Order(HemberlinBonusGfx + "Reveal_Female2.jpg"));
        EXPECT_LT(screen.Order(HemberlinBonusGfx + "Reveal_Female2.jpg"),
                  screen.Order(HemberlinBonusGfx + "Reveal_Location07.jpg"));
    }
    m.Release();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusChooseLocation);
    const uint32_t clicked = timeGetTime();
    screen.RunTo(clicked, 125, update);
    screen.DrawBonus();
    const struct {
        const char* image;
        HemberlinPixel at;
    } reveal[] = {{"Popup_TipRevealed.png", {512, 384}}, {"Reveal_Female2.jpg", {512, 366}},
                  {"Reveal_Location07.jpg", {512, 448}}};
    for (const auto& r : reveal)
        ExpectOneAt(screen, HemberlinBonusGfx + r.image, r.at, 0.5f, 0.06f);
    screen.RunTo(clicked, 260, update);
    screen.DrawBonus();
    for (const char* image : {"Popup_TipRevealed.png", "Reveal_Female2.jpg", "Reveal_Location07.jpg"})
        EXPECT_EQ(screen.Bonus(image), 0) << image;
}

// --- choosing a place ----------------------------------------------------------------------------------------

// After "no" the pop-up fades out over 500 ms while the prompt at (512, 95) fades in over 400 ms and
// pulses: 1.0 to 1.1 in 400 ms, held 250 ms, back in 300 ms. While no place is under the pointer the
// places blink lit together every 750 ms; the place under the pointer alone is lit, with the mouse-over
// sound; the pointer leaving unlights it and the places light again two blinks later.
TEST(VideoSlotHemberlinDrawingTest, ThePromptPulsesAndThePlacesBlinkUntilOneIsUnderThePointer) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    auto update = [&] { m.UpdateBonus(); };
    DeclineTheTip(screen);
    const uint32_t declined = timeGetTime();
    struct Sample {
        uint32_t ms;
        float popUp, prompt, scale;
    };
    const Sample samples[] = {{200, 0.6f, 0.5f, 1.05f}, {525, 0.0f, 1.0f, 1.1f}, {800, 0.0f, 1.0f, 1.05f}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::to_string(s.ms) + " ms after no");
        screen.RunTo(declined, s.ms, update);
        screen.DrawBonus();
        if (s.popUp > 0.0f)
            ExpectOneAt(screen, HemberlinBonusGfx + "Popup_Tip.png", {512, 384}, s.popUp, 0.06f);
        else
            EXPECT_EQ(screen.Bonus("Popup_Tip.png"), 0);
        const std::vector<Varnix2DQuad> prompt = screen.Quads(HemberlinBonusGfx + "ChooseLocation.png");
        ASSERT_EQ(prompt.size(), 1u);
        EXPECT_TRUE(CentredOn(prompt[0], {512, 95}));
        EXPECT_NEAR(prompt[0].alpha, s.prompt, 0.06f);
        EXPECT_NEAR(ScreenRectOf(prompt[0]).w * 1024.0f, 8.0f * s.scale, 0.05f);
        EXPECT_GT(screen.Order(HemberlinBonusGfx + "ChooseLocation.png"), screen.Order(HemberlinBonusGfx + "Location.png"));
    }

    // Blinking: all 15 lit or none.
    std::vector<uint32_t> switches;
    bool lit = screen.Bonus("LocationMO.png") > 0;
    for (int i = 0; i < 250; ++i) {
        screen.Run(10, update);
        screen.DrawBonus();
        const int on = screen.Bonus("LocationMO.png"), off = screen.Bonus("Location.png");
        ASSERT_TRUE((on == 15 && off == 0) || (on == 0 && off == 15)) << on << " lit, " << off << " unlit";
        if ((on == 15) != lit) {
            lit = on == 15;
            switches.push_back(timeGetTime());
        }
    }
    ExpectSwitchesEvery750Ms(switches, 2u);

    for (int place : {4, 9}) {
        SCOPED_TRACE("place " + std::to_string(place));
        const int sounds = MouseOvers(m);
        PointAtPixel(PlaceCentres[place]);
        for (int i = 0; i < 200; ++i) {
            screen.Run(10, update);
            screen.DrawBonus();
            const std::vector<Varnix2DQuad> one = screen.Quads(HemberlinBonusGfx + "LocationMO.png");
            ASSERT_EQ(one.size(), 1u) << i * 10 + 10 << " ms on it";
            EXPECT_TRUE(CentredOn(one[0], PlaceCentres[place]));
            ASSERT_EQ(screen.Bonus("Location.png"), 14);
        }
        EXPECT_EQ(MouseOvers(m), sounds + 1);
    }
    m.PointAway();
    screen.Run(10, update);
    const uint32_t left = timeGetTime();
    ASSERT_TRUE(screen.RunUntil(update, [&] {
        screen.DrawBonus();
        return screen.Bonus("LocationMO.png") == 15;
    }));
    EXPECT_GT(timeGetTime() - left, 1500u) << "the flag set on, its first blink turns them off";
    EXPECT_LE(timeGetTime() - left, 1520u);
}

// --- a photo ---------------------------------------------------------------------------------------------------

// Place 4 holds Zirra (rank 4) at level 2: 12 x 25 = 300. The click marks the place done and fades in
// the first exposure over 250 ms while the prompt fades out over 250 ms; the undeveloped photo and the
// rating frame fade in over 500 ms; 500 ms after, the undeveloped photo fades out over 1000 ms over the
// place's picture and Zirra's level-2 shot (at full alpha at once); 750 ms after that the award fades in
// over 500 ms in its text area at (738, 718). The collecting click fades the photo, the shot, the frame
// and the award out over 500 ms, and the round's total shows 300.
TEST(VideoSlotHemberlinDrawingTest, APhotoDevelopsUnderItsRatingAndItsAwardFadesIn) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    m.SetLocation(4, 1, 2);
    auto update = [&] { m.UpdateBonus(); };
    DeclineTheTip(screen);
    screen.Run(1000, update);
    PointAtPixel(PlaceCentres[4]);
    screen.Run(10, update);
    m.Release();
    m.PointAway();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusPhoto);
    const uint32_t shot = timeGetTime();
    const std::string photo = HemberlinBonusGfx + "Locations/05_WalenskieStadium.jpg";
    const std::string zirra = HemberlinBonusGfx + "Celebrities/Female2/Interest3.png";
    const std::string undeveloped = HemberlinBonusGfx + "PhotoUndeveloped.jpg";
    const std::string rating = HemberlinBonusGfx + "PhotoRate_Overlay.png";
    const HemberlinPixel centre{512, 384};
    struct Sample {
        uint32_t ms;
        float photo, undeveloped, rating, award; // 0: not drawn
    };
    // Undeveloped in 0..500, out 1000..2000; the award in 2750..3250.
    const Sample samples[] = {{125, 0.0f, 0.25f, 0.25f, 0.0f}, {250, 0.0f, 0.5f, 0.5f, 0.0f},  {750, 0.0f, 1.0f, 1.0f, 0.0f},
                              {1500, 1.0f, 0.5f, 1.0f, 0.0f}, {2500, 1.0f, 0.0f, 1.0f, 0.0f},
                              {2700, 1.0f, 0.0f, 1.0f, 0.0f}, {3010, 1.0f, 0.0f, 1.0f, 0.5f},
                              {3400, 1.0f, 0.0f, 1.0f, 1.0f}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(std::to_string(s.ms) + " ms after the shot");
        screen.RunTo(shot, s.ms, update);
        screen.DrawBonus();
        if (s.photo > 0.0f) {
            ExpectOneAt(screen, photo, centre, s.photo);
            ExpectOneAt(screen, zirra, centre, s.photo);
            EXPECT_LT(screen.Order(photo), screen.Order(zirra));
            EXPECT_LT(screen.Order(zirra), screen.Order(rating));
        } else {
            EXPECT_EQ(screen.Count(photo) + screen.Count(zirra), 0);
        }
        if (s.undeveloped > 0.0f) {
            ExpectOneAt(screen, undeveloped, centre, s.undeveloped, 0.06f);
            EXPECT_LT(screen.Order(undeveloped), screen.Order(rating));
            if (s.photo > 0.0f) {
                EXPECT_GT(screen.Order(undeveloped), screen.Order(zirra));
            }
        } else {
            EXPECT_EQ(screen.Count(undeveloped), 0);
        }
        ExpectOneAt(screen, rating, centre, s.rating, 0.06f);
        if (s.award > 0.0f) {
            ExpectTextAt(screen, m.PhotoAwardText(), "300", {738, 718}, s.award, 0.06f);
            EXPECT_GT(screen.Order(m.PhotoAwardText()->GetTextureName()), screen.Order(rating));
        } else {
            EXPECT_TRUE(screen.TextQuads(m.PhotoAwardText()).empty());
        }
        ExpectOneAt(screen, HemberlinBonusGfx + "LocationDone.png", PlaceCentres[4], 1.0f);
        if (s.ms == 125) {
            ExpectOneAt(screen, HemberlinBonusGfx + "ExposureDone.jpg", {100, 570}, 0.5f, 0.06f);
            ExpectOneAt(screen, HemberlinBonusGfx + "ChooseLocation.png", {512, 95}, 0.5f, 0.06f);
        }
        if (s.ms == 250) {
            EXPECT_EQ(screen.Bonus("ChooseLocation.png"), 0) << "the prompt faded out over 250 ms";
            ExpectOneAt(screen, HemberlinBonusGfx + "ExposureDone.jpg", {100, 570}, 1.0f);
        }
    }
    m.Release();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusChooseLocation);
    const uint32_t collected = timeGetTime();
    screen.RunTo(collected, 250, update);
    screen.DrawBonus();
    ExpectOneAt(screen, photo, centre, 0.5f, 0.06f);
    ExpectOneAt(screen, zirra, centre, 0.5f, 0.06f);
    ExpectOneAt(screen, rating, centre, 0.5f, 0.06f);
    ExpectTextAt(screen, m.PhotoAwardText(), "300", {738, 718}, 0.5f, 0.06f);
    ExpectTextAt(screen, m.RoundTotalText(), "300", {311, 724}, 1.0f);
    screen.RunTo(collected, 510, update);
    screen.DrawBonus();
    EXPECT_EQ(screen.Count(photo) + screen.Count(zirra) + screen.Count(rating), 0);
    EXPECT_TRUE(screen.TextQuads(m.PhotoAwardText()).empty());
    // The visited place stays done and blinks no more.
    for (int i = 0; i < 100; ++i) {
        screen.Run(10, update);
        screen.DrawBonus();
        ASSERT_EQ(screen.Bonus("LocationMO.png") + screen.Bonus("Location.png"), 14);
        ASSERT_EQ(screen.Bonus("LocationDone.png"), 1);
    }
}

// A level-0 shot shows the place's picture with no celebrity over it.
TEST(VideoSlotHemberlinDrawingTest, ALevelZeroPhotoShowsNoCelebrity) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    m.SetLocation(11, 2, 0);
    auto update = [&] { m.UpdateBonus(); };
    DeclineTheTip(screen);
    screen.Run(1000, update);
    PointAtPixel(PlaceCentres[11]);
    m.Release();
    m.PointAway();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusPhoto);
    screen.Run(3400, update);
    screen.DrawBonus();
    ExpectOneAt(screen, HemberlinBonusGfx + "Locations/12_LosAeropuertos.jpg", {512, 384}, 1.0f);
    for (const Varnix2DQuad& quad : screen.Driver().Draw().GetQuads())
        EXPECT_EQ(quad.textureName.find("/Celebrities/"), std::string::npos) << quad.textureName;
    ExpectTextAt(screen, m.PhotoAwardText(), "25", {738, 718}, 1.0f);
}

// --- the end of the round ------------------------------------------------------------------------------------

// Five photos: Zirra level 2 (rank 4: 12), Lornette level 1 (rank 2: 4), Dorv level 0 (1), Tulvic level 3
// (rank 3: 12), Zirra level 3 (20): 49 x 25 = 1225. The last collected, the final pop-up and the final
// total fade in over 750 ms, the total in its text area at (512, 434) over the pop-up. The click plays
// the transition over the bonus screen; when it has played, the reel screen is drawn under it and it
// fades out over 750 ms.
TEST(VideoSlotHemberlinDrawingTest, TheFinalTotalFadesInAndTheWayBackShowsTheReelsUnderTheTransition) {
    HemberlinDrawnMachine screen;
    HemberlinProbe& m = screen.M();
    OpenRankedRound(screen);
    const int places[5][3] = {{0, 1, 2}, {1, 0, 1}, {2, 2, 0}, {3, 3, 3}, {5, 1, 3}};
    for (const auto& p : places)
        m.SetLocation(p[0], p[1], p[2]);
    auto update = [&] { m.UpdateBonus(); };
    DeclineTheTip(screen);
    for (int i = 0; i < 5; ++i) {
        screen.Run(1000, update);
        PointAtPixel(PlaceCentres[places[i][0]]);
        m.Release();
        m.PointAway();
        ASSERT_EQ(m.GetBonusState(), H::PhotoBonusPhoto) << "photo " << i;
        screen.Run(3400, update);
        m.Release();
    }
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusFinal);
    const uint32_t last = timeGetTime();
    for (const auto& s : {std::make_pair(375u, 0.5f), std::make_pair(800u, 1.0f)}) {
        screen.RunTo(last, s.first, update);
        screen.DrawBonus();
        ExpectOneAt(screen, HemberlinBonusGfx + "FinalBonus.png", {512, 384}, s.second, 0.06f);
        ExpectTextAt(screen, m.FinalTotalText(), "1225", {512, 434}, s.second, 0.06f);
        EXPECT_GT(screen.Order(m.FinalTotalText()->GetTextureName()), screen.Order(HemberlinBonusGfx + "FinalBonus.png"));
        ExpectTextAt(screen, m.RoundTotalText(), "1225", {311, 724}, 1.0f);
        EXPECT_EQ(screen.Bonus("ExposureDone.jpg"), 5);
    }
    m.Release();
    ASSERT_EQ(m.GetBonusState(), H::PhotoBonusLeaving);
    screen.Run(100, update);
    screen.DrawBonus();
    ExpectOneAt(screen, TransitionTexture, {512, 384}, 1.0f);
    EXPECT_EQ(screen.Order(TransitionTexture), screen.Last());
    EXPECT_EQ(screen.Order(HemberlinBonusGfx + "Map.jpg"), 0) << "over the bonus screen while it plays";
    ASSERT_NE(m.TransitionMovie(), nullptr);
    ASSERT_TRUE(screen.RunUntil(update, [&] { return !m.TransitionMovie()->IsPlaying(); }));
    screen.Run(10, update);
    const uint32_t back = timeGetTime();
    for (const auto& s : {std::make_pair(375u, 0.5f), std::make_pair(600u, 0.2f)}) {
        screen.RunTo(back, s.first, update);
        ASSERT_EQ(m.GetBonusState(), H::PhotoBonusLeaving);
        screen.DrawBonus();
        ExpectOneAt(screen, TransitionTexture, {512, 384}, s.second, 0.06f);
        EXPECT_EQ(screen.Order(TransitionTexture), screen.Last());
        EXPECT_EQ(screen.Bonus("Map.jpg"), 0);
        EXPECT_GE(screen.Order(HemberlinGfx + "Reelplate.jpg"), 0) << "the reels under it";
    }
    screen.RunTo(back, 800, update);
    EXPECT_EQ(m.GetBonusState(), H::PhotoBonusIdle);
}
