// The Kelvarro machine as the player sees and hears it, drawn into the recording draw manager with an
// image for every picture of its manifest and scripted movies, heard through the test sound device: the
// options pop-up over the reel screen with its buttons over it, the symbols' movies over the cells of a
// win, the free spins' pop-up with its countdown movie and streamers, a hovered star and its sound, the
// ten-spins notice's pulse and the two crowd loops' fades.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "app/SettingsClass.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "platform/TestSoundDevice.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace KelvarroTesting;

namespace {

const std::string KelvarroGfx = "Downloads/Downloads09/Kelvarro/Gfx/";

// A point of the 1024 x 768 screen.
struct KelvarroPixel {
    float x, y;
};

// Every movie the machine opens plays scripted frames of 16 x 16, 25 a second, while the guard lives.
struct KelvarroScriptedMovies {
    explicit KelvarroScriptedMovies(int frames) {
        Platform::SetMovieDecoderFactory([frames]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 16, 16);
        });
    }
    ~KelvarroScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

HeadlessMachineDriver::Options WithHeardSounds(HeadlessMachineDriver::Options options) {
    options.soundFiles = KelvarroHeardSounds();
    return options;
}

// The machine loaded with its manifest's pictures (8 x 8 each) and scripted movies (24 frames unless
// said), 1 credit on each of the 20 lines; the clock is moved and the machine updated by hand, 10 ms a
// step.
class KelvarroDrawnMachine {
public:
    explicit KelvarroDrawnMachine(HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn(),
                                  int movieFrames = 24)
        : movies_(movieFrames), driver_(WithHeardSounds(options)) {
        m_ = driver_.Start<KelvarroProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Kelvarro/VideoSlotKelvarro.assets"))
            if (name.rfind(KelvarroGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("20"));
        m_->SetBetAndLines(1, Lines);
    }
    KelvarroProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }

    // The clock on by `ms` in steps of 10 ms, `update` and the sounds' fades after each step.
    void Run(uint32_t ms, const std::function<void()>& update) {
        for (uint32_t t = 0; t < ms; t += 10) {
            Platform::AdvanceTestClock(std::min<uint32_t>(10, ms - t));
            update();
            UpdateAllSamples();
        }
    }
    // Steps of 10 ms until `reached` (false after `limitMs`).
    bool RunUntil(const std::function<void()>& update, const std::function<bool()>& reached,
                  uint32_t limitMs = 20000) {
        for (uint32_t t = 0; t < limitMs && !reached(); t += 10)
            Run(10, update);
        return reached();
    }
    void Begin() { driver_.Draw().BeginFrame(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Count(const std::string& texture) const { return static_cast<int>(Quads(texture).size()); }
    // The quads of a texture drawn with some alpha.
    std::vector<Varnix2DQuad> Visible(const std::string& texture) const {
        std::vector<Varnix2DQuad> found = Quads(texture);
        found.erase(std::remove_if(found.begin(), found.end(), [](const Varnix2DQuad& q) { return q.alpha < 0.001f; }),
                    found.end());
        return found;
    }
    // The draw order of the first quad of a texture; -1 when not drawn.
    int Order(const std::string& texture) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture);
    }
    size_t QuadCount() const { return driver_.Draw().GetQuads().size(); }

private:
    KelvarroScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    KelvarroProbe* m_ = nullptr;
};

void PointAtPixel(float x, float y) {
    SetMousePosition(x / 1024.0f, y / 768.0f);
}

// A quad centred on a point of the 1024 x 768 screen (half a pixel either way).
::testing::AssertionResult CentredOn(const Varnix2DQuad& quad, KelvarroPixel p) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float x = r.CentreX() * 1024.0f, y = r.CentreY() * 768.0f;
    if (std::abs(x - p.x) <= 0.5f && std::abs(y - p.y) <= 0.5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred on (" << x << ", " << y << "), not (" << p.x
                                         << ", " << p.y << ")";
}

float PixelWidth(const Varnix2DQuad& quad) {
    return ScreenRectOf(quad).w * 1024.0f;
}

// A volume as the device plays it: percent of the sound-effect volume setting.
int EffectsVolume(int percent) {
    return percent * GetSettings()->effectsVolume / 100;
}

} // namespace

// --- the options pop-up ----------------------------------------------------------------------------------

// After the last free spin the options pop-up lies over the whole reel screen (the plate, the reels, the
// clock), the Finish and the Restart buttons over it, all three fading in together over 750 ms; its
// picture says whether picks were earned; a hovered button shows its lit picture in its place, still over
// the pop-up.
TEST(VideoSlotKelvarroDrawingTest, TheOptionsPopUpLiesOverTheReelScreenWithItsButtonsOverIt) {
    const std::string bonus = KelvarroGfx + "Bonus/";
    struct Case {
        const char* name;
        int picks;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {{"two picks", 2, "BonusOptionsPop.png", "BonusNoPicks.png"},
                          {"no picks", 0, "BonusNoPicks.png", "BonusOptionsPop.png"}};
    // Centres: the pop-up (512, 252.5); the buttons centred in their hit rects of 113 x 72 at (310, 193)
    // and (310, 287).
    const KelvarroPixel popUpAt{512.0f, 252.5f}, finishAt{366.5f, 229.0f}, restartAt{366.5f, 323.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KelvarroDrawnMachine screen;
        KelvarroProbe& m = screen.M();
        PointAtPixel(900.0f, 700.0f);
        m.SetInFreeSpins(true);
        m.SetFreeSpinsLeft(0);
        m.SetPicks(c.picks);
        ASSERT_TRUE(m.CheckExtraFeatureTrigger());
        m.StartExtraFeature();
        auto update = [&] { m.UpdateExtraFeatureScreen(); };
        // What lies where, and the order: the pop-up, then Finish, then Restart, last of all.
        auto expectLayers = [&](const std::string& finish, const std::string& restart, float alpha) {
            screen.Begin();
            m.DrawExtraFeatureScreen();
            const std::vector<Varnix2DQuad> popUp = screen.Quads(bonus + c.shown);
            const std::vector<Varnix2DQuad> finishQuads = screen.Quads(finish);
            const std::vector<Varnix2DQuad> restartQuads = screen.Quads(restart);
            ASSERT_EQ(popUp.size(), 1u);
            ASSERT_EQ(finishQuads.size(), 1u);
            ASSERT_EQ(restartQuads.size(), 1u);
            EXPECT_EQ(screen.Count(bonus + c.hidden), 0);
            EXPECT_TRUE(CentredOn(popUp[0], popUpAt));
            EXPECT_TRUE(CentredOn(finishQuads[0], finishAt));
            EXPECT_TRUE(CentredOn(restartQuads[0], restartAt));
            for (const Varnix2DQuad* quad : {&popUp[0], &finishQuads[0], &restartQuads[0]})
                EXPECT_NEAR(quad->alpha, alpha, 0.03f) << quad->textureName;
            const int last = static_cast<int>(screen.QuadCount()) - 1;
            EXPECT_EQ(screen.Order(bonus + c.shown), last - 2);
            EXPECT_EQ(screen.Order(finish), last - 1);
            EXPECT_EQ(screen.Order(restart), last);
            // Under it all: the free spins' plate and the clock.
            const int plate = screen.Order(KelvarroGfx + "FreeGame/FreeReelPlate.jpg");
            const int clock = screen.Order(KelvarroGfx + "DigitalClock.png");
            EXPECT_GE(plate, 0);
            EXPECT_GT(clock, plate);
            EXPECT_LT(clock, last - 2);
        };
        screen.Run(370, update);
        expectLayers(bonus + "FinishButton.png", bonus + "RestartButton.png", 0.5f);
        screen.Run(400, update);
        expectLayers(bonus + "FinishButton.png", bonus + "RestartButton.png", 1.0f);
        PointAtPixel(finishAt.x, finishAt.y);
        screen.Run(10, update);
        expectLayers(bonus + "FinishButtonMO.png", bonus + "RestartButton.png", 1.0f);
        EXPECT_EQ(screen.Count(bonus + "FinishButton.png"), 0);
        PointAtPixel(restartAt.x + 50.0f, restartAt.y + 30.0f);
        screen.Run(10, update);
        expectLayers(bonus + "FinishButton.png", bonus + "RestartButtonMO.png", 1.0f);
        EXPECT_EQ(screen.Count(bonus + "RestartButton.png"), 0);
        PointAtPixel(600.0f, 323.0f);
        screen.Run(10, update);
        expectLayers(bonus + "FinishButton.png", bonus + "RestartButton.png", 1.0f);
        SetMousePosition(0.0f, 0.0f);
    }
}

// --- the movies over the reels ---------------------------------------------------------------------------

// Real World main stops 5, 20, 38, 50, 47 (row 1) show, rows top down:
//   Crank  Crank  Hat    Bucket Glass
//   Tiara  Kiss   Crank  Cone   Bucket
//   Blower Blower Blower Bucket Blower
// Line 3 (3,3,3,3,3) pays three Blowers (15); line 6 (1,1,2,3,3) and line 10 (1,1,2,1,1) both pay three
// Cranks (20 each) on the same cells; nothing else pays (55 credits). The cranks' movie plays on reels
// 3, 2, 1 at (512, 255), (362, 125), (212, 125), then the blowers' on reels 3, 2, 1 at (512, 385),
// (362, 385), (212, 385); no movie on the buckets or on the fifth reel's blower, which win nothing.
TEST(VideoSlotKelvarroDrawingTest, TheSymbolMoviesPlayOverTheReelsOnTheCellsOfTheWin) {
    KelvarroDrawnMachine screen(HeadlessOptions::Undrawn().Developer());
    KelvarroProbe& m = screen.M();
    const std::string crank = "Kobbet_SYMBOL_NOISE_crank_Bink", blower = "Kobbet_SYMBOL_NOISE_BLOWER_Bink",
                      bucket = "Kobbet_SYMBOL_CHAMPBUCKET_Bink";
    ASSERT_GT(m.SymbolMovie(Crank).GetFrameCount(), 0);
    ASSERT_GT(m.SymbolMovie(Blower).GetFrameCount(), 0);
    ASSERT_GT(m.SymbolMovie(Bucket).GetFrameCount(), 0);
    auto drawReels = [&] {
        screen.Begin();
        m.DrawReelSymbols();
        m.DrawReelOverlay();
    };
    auto frame = [&] { screen.Driver().Frame(); };
    m.LandNextSpinsOn({5, 20, 38, 50, 47});
    ASSERT_TRUE(screen.Driver().Spin());
    frame();
    // While the reels turn no movie plays.
    drawReels();
    EXPECT_EQ(screen.Count(crank) + screen.Count(blower) + screen.Count(bucket), 0);
    ASSERT_TRUE(screen.RunUntil(frame, [&] { return m.Phase() == PhaseShowingWin; }));
    ASSERT_EQ(m.SumWins(), 55);
    const KelvarroPixel crankCells[] = {{512.0f, 255.0f}, {362.0f, 125.0f}, {212.0f, 125.0f}};
    const KelvarroPixel blowerCells[] = {{512.0f, 385.0f}, {362.0f, 385.0f}, {212.0f, 385.0f}};
    const int crankFrame = m.SymbolMovie(Crank).GetCurrentFrame();
    const int blowerFrame = m.SymbolMovie(Blower).GetCurrentFrame();
    // The win on show: the same quads, frame after frame, while the movies run on.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        drawReels();
        const std::vector<Varnix2DQuad> cranks = screen.Quads(crank), blowers = screen.Quads(blower);
        ASSERT_EQ(cranks.size(), 3u);
        ASSERT_EQ(blowers.size(), 3u);
        EXPECT_EQ(screen.Count(bucket), 0);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(CentredOn(cranks[k], crankCells[k])) << k;
            EXPECT_TRUE(CentredOn(blowers[k], blowerCells[k])) << k;
        }
        EXPECT_LT(cranks[2].drawNumber, blowers[0].drawNumber) << "the cranks first";
        screen.Run(200, frame);
    }
    EXPECT_GT(m.SymbolMovie(Crank).GetCurrentFrame(), crankFrame) << "the movie plays while shown";
    EXPECT_GT(m.SymbolMovie(Blower).GetCurrentFrame(), blowerFrame);
    // The next spin takes them off at once. It lands on Real World stops 17, 46, 13, 48, 57:
    //   Banner Cone   Banner Bucket Logo
    //   Glass  Glass  Hat    Blower Glass
    //   Tiara  Bucket Glass  Bucket Kiss
    // whose only win is line 19 (2,2,3,2,2): three Glasses (40); its buckets and blower show no movie.
    ASSERT_TRUE(screen.Driver().WaitForIdle());
    m.LandNextSpinsOn(Ledger::Start);
    ASSERT_TRUE(screen.Driver().Spin());
    frame();
    drawReels();
    EXPECT_EQ(screen.Count(crank) + screen.Count(blower) + screen.Count(bucket), 0) << "spinning";
    ASSERT_TRUE(screen.RunUntil(frame, [&] { return m.Phase() == PhaseShowingWin; }));
    ASSERT_EQ(m.SumWins(), 40);
    drawReels();
    EXPECT_EQ(screen.Count(crank) + screen.Count(blower) + screen.Count(bucket), 0) << "a win of other symbols";
}

// The free spins' pop-up, 3 s after the award: the countdown movie at (512, 255), looping from its
// frame 93 on, the left and the right streamers at (52, 161) and (972, 161), played once, and the click
// prompt at (512, 427) with the countdown's alpha, in that order over the clock. The click takes the
// countdown and the prompt away; the streamers keep their last frame through the free spins and fade
// out over 500 ms when they finish.
TEST(VideoSlotKelvarroDrawingTest, TheFreeSpinsPopUpsMoviesComeWithItAndTheStreamersStayToTheEnd) {
    KelvarroDrawnMachine screen(HeadlessOptions::Undrawn(), 120);
    KelvarroProbe& m = screen.M();
    const std::string countdown = "Kobbet_BonusCountDown_Bink", left = "Kobbet_LeftStreamers_Bink",
                      right = "Kobbet_RightStreamers_Bink", prompt = KelvarroGfx + "Bonus/TransClickToContinue.png";
    auto drawTop = [&] {
        screen.Begin();
        m.DrawForeground();
    };
    auto shown = [&](const std::string& texture) { return static_cast<int>(screen.Visible(texture).size()); };
    m.OnFreeSpinsTriggered();
    m.RestartStateTimer();
    const uint32_t awarded = timeGetTime();
    auto update = [&] { m.UpdateFreeSpinsTriggered(); };
    screen.Run(2990, update);
    drawTop();
    for (const std::string& texture : {countdown, left, right, prompt})
        EXPECT_EQ(shown(texture), 0) << texture << " before the pop-up";
    ASSERT_TRUE(screen.RunUntil(update, [&] { return m.GetFeatureStage() == VideoSlotKelvarro::StageFreeSpinsPopup; }));
    EXPECT_GT(timeGetTime() - awarded, 3000u);
    EXPECT_LE(timeGetTime() - awarded, 3010u);
    VarnixBinkVideo* countdownMovie = m.GetCountdownPopUp().GetBinkVideo();
    VarnixBinkVideo* leftMovie = m.GetLeftStreamers().GetBinkVideo();
    VarnixBinkVideo* rightMovie = m.GetRightStreamers().GetBinkVideo();
    ASSERT_NE(countdownMovie, nullptr);
    ASSERT_NE(leftMovie, nullptr);
    ASSERT_NE(rightMovie, nullptr);
    EXPECT_TRUE(countdownMovie->IsPlaying());
    EXPECT_TRUE(leftMovie->IsPlaying());
    EXPECT_TRUE(rightMovie->IsPlaying());
    drawTop();
    const struct {
        const std::string& texture;
        KelvarroPixel at;
    } places[] = {{countdown, {512.0f, 255.0f}}, {left, {52.0f, 161.0f}}, {right, {972.0f, 161.0f}},
                  {prompt, {512.0f, 427.0f}}};
    uint32_t before = 0;
    for (const auto& place : places) {
        const std::vector<Varnix2DQuad> quads = screen.Visible(place.texture);
        ASSERT_EQ(quads.size(), 1u) << place.texture;
        EXPECT_TRUE(CentredOn(quads[0], place.at));
        EXPECT_NEAR(quads[0].alpha, 1.0f, 0.001f) << place.texture;
        EXPECT_GT(quads[0].drawNumber, before) << place.texture << " in its place in the order";
        before = quads[0].drawNumber;
    }
    EXPECT_LT(screen.Order(KelvarroGfx + "DigitalClock.png"), screen.Order(countdown));
    // 120 frames at 25 a second: after 6 s the countdown loops on from frame 93, the streamers rest on
    // their last frame, still shown.
    screen.Run(6000, update);
    EXPECT_TRUE(countdownMovie->IsPlaying());
    EXPECT_GE(countdownMovie->GetCurrentFrame(), 93);
    EXPECT_FALSE(leftMovie->IsPlaying());
    EXPECT_FALSE(rightMovie->IsPlaying());
    // A scripted frame fills its pixels with its number: the streamers' textures hold frame 120.
    EXPECT_EQ(screen.Driver().Draw().GetTexturePixel(left, 0, 0).r, 120);
    EXPECT_EQ(screen.Driver().Draw().GetTexturePixel(right, 0, 0).r, 120);
    drawTop();
    for (const std::string& texture : {countdown, left, right, prompt})
        EXPECT_EQ(shown(texture), 1) << texture << " while the pop-up waits";
    // The click: the countdown and its prompt go, the streamers stay.
    m.ClickPopup();
    screen.Run(20, update);
    ASSERT_EQ(m.GetFeatureStage(), VideoSlotKelvarro::StageIdle);
    drawTop();
    EXPECT_EQ(shown(countdown), 0);
    EXPECT_EQ(shown(prompt), 0);
    EXPECT_EQ(shown(left), 1);
    EXPECT_EQ(shown(right), 1);
    // The free spins end: the streamers fade from 1 to 0 over 500 ms.
    m.OnFreeSpinsFinishing();
    m.RestartStateTimer();
    const uint32_t finishing = timeGetTime();
    for (const auto& s : {std::make_pair(125u, 0.75f), std::make_pair(250u, 0.5f), std::make_pair(375u, 0.25f)}) {
        screen.Run(finishing + s.first - timeGetTime(), [&] { m.UpdateFreeSpinsEnded(); });
        drawTop();
        for (const std::string& texture : {left, right}) {
            const std::vector<Varnix2DQuad> quads = screen.Visible(texture);
            ASSERT_EQ(quads.size(), 1u) << texture << " " << s.first << " ms into the fade";
            EXPECT_NEAR(quads[0].alpha, s.second, 0.03f) << texture << " " << s.first << " ms into the fade";
        }
    }
    screen.Run(finishing + 510 - timeGetTime(), [&] { m.UpdateFreeSpinsEnded(); });
    drawTop();
    EXPECT_EQ(shown(left), 0);
    EXPECT_EQ(shown(right), 0);
}

// --- the star pick ---------------------------------------------------------------------------------------

// A star under the pointer grows from 0.85 to 0.95 and the mouse-over sound plays once as the pointer
// enters it, not again while it stays; leaving it (for another star or for the gap between two), it
// shrinks back. Columns 160 pixels apart are 150 wide (a gap of 10), rows 140 apart are 150 high (an
// overlap of 10, where the star of the upper row is the one).
TEST(VideoSlotKelvarroDrawingTest, AHoveredStarGrowsByATenthAndSoundsOnceAsThePointerEnters) {
    KelvarroDrawnMachine screen;
    KelvarroProbe& m = screen.M();
    PointAtPixel(10.0f, 740.0f);
    m.OpenStars(3);
    ASSERT_EQ(m.GetFeatureStage(), VideoSlotKelvarro::StagePicking);
    auto update = [&] { m.UpdateBonusGameScreen(); };
    // Star centres: columns from x 116.5, 160 apart, 150 wide; rows at y 63, 203, 343, 483, 150 high.
    auto starCentre = [](int star) {
        return KelvarroPixel{116.5f + 160.0f * static_cast<float>(star % 5) + 75.0f,
                             63.0f + 140.0f * static_cast<float>(star / 5) + 75.0f};
    };
    auto mouseOvers = [&] {
        const auto& played = m.GetOwnSoundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "Bonus/KobbetMouseOver.ogg"));
    };
    struct Step {
        const char* name;
        KelvarroPixel at;
        int hovered; // -1 none
        int sounds;  // mouse-over sounds so far
    };
    const KelvarroPixel star7 = starCentre(7), star8 = starCentre(8);
    const Step steps[] = {
        {"away from the stars", {10.0f, 740.0f}, -1, 0},
        {"on star 7", star7, 7, 1},
        {"still on star 7", star7, 7, 1},
        {"elsewhere on star 7", {star7.x - 70.0f, star7.y + 70.0f}, 7, 1},
        {"straight onto star 8", star8, 8, 2},
        {"the gap between stars 7 and 8", {591.5f, star8.y}, -1, 2},
        {"back onto star 8", {star8.x + 70.0f, star8.y + 60.0f}, 8, 3},
        // The rows overlap by 10 pixels: there the first star by index is the one.
        {"where stars 3 and 8 overlap", {star8.x, 208.0f}, 3, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        PointAtPixel(step.at.x, step.at.y);
        screen.Run(300, update);
        EXPECT_EQ(mouseOvers(), step.sounds);
        screen.Begin();
        m.DrawBonusGameScreen();
        for (int star : {3, 7, 8}) {
            const float scale = star == step.hovered ? 0.95f : 0.85f;
            EXPECT_NEAR(m.GetStar(star).star.GetScale(), scale, 0.001f) << "star " << star;
            const KelvarroPixel centre = starCentre(star);
            int found = 0;
            for (const Varnix2DQuad& quad : screen.Driver().Draw().GetQuads()) {
                if (quad.textureName.rfind("Kobbet_Star", 0) != 0) continue;
                const QuadScreenRect r = ScreenRectOf(quad);
                if (std::abs(r.CentreX() * 1024.0f - centre.x) > 0.5f) continue;
                if (std::abs(r.CentreY() * 768.0f - centre.y) > 5.5f) continue;
                ++found;
                // The movie is 16 pixels wide, drawn at the star's scale.
                EXPECT_NEAR(PixelWidth(quad), 16.0f * scale, 0.05f) << "star " << star;
            }
            EXPECT_EQ(found, 1) << "star " << star;
        }
    }
    VarnixSample* sound = m.MouseOverSound();
    ASSERT_NE(sound, nullptr);
    const Platform::TestSoundDevice::Voice* voice = screen.Driver().Sound()->FindVoice(sound->GetStream());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->startCount, 4) << "the sound itself started once per entering";
    SetMousePosition(0.0f, 0.0f);
}

// --- the ten-spins notice --------------------------------------------------------------------------------

// The spin that brings the clock to 11:59:50 shows the notice on the middle row, x 512, y 255: its alpha
// rises from 0 to 1 over 250 ms, holds 1000 ms, falls back to 0 over 500 ms, once; its size stays.
TEST(VideoSlotKelvarroDrawingTest, TheTenSpinsNoticePulsesOnce) {
    KelvarroDrawnMachine screen;
    KelvarroProbe& m = screen.M();
    const std::string notice = KelvarroGfx + "Bonus/10MoreSpins.png";
    m.SetClock(StopMark);
    ASSERT_FALSE(m.FreeSpinsTrigger());
    ASSERT_TRUE(m.IsCountdownActive());
    const uint32_t start = timeGetTime();
    struct Sample {
        uint32_t ms;
        float alpha;
    };
    // Up 0..250, held 250..1250, down 1250..1750.
    const Sample samples[] = {{0, 0.0f},    {60, 0.24f},  {125, 0.5f},  {200, 0.8f},  {300, 1.0f},
                              {750, 1.0f},  {1200, 1.0f}, {1375, 0.75f}, {1500, 0.5f}, {1625, 0.25f},
                              {1800, 0.0f}, {2500, 0.0f}, {5000, 0.0f}};
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.ms);
        screen.Run(start + s.ms - timeGetTime(), [&] { m.UpdateReelFeature(); });
        EXPECT_NEAR(m.GetTenSpinsNotice().GetAlpha(), s.alpha, 0.03f);
        screen.Begin();
        m.DrawForeground();
        const std::vector<Varnix2DQuad> quads = screen.Quads(notice);
        if (s.alpha > 0.0f) {
            ASSERT_EQ(quads.size(), 1u);
            EXPECT_TRUE(CentredOn(quads[0], {512.0f, 255.0f}));
            EXPECT_NEAR(quads[0].alpha, s.alpha, 0.03f);
            EXPECT_NEAR(PixelWidth(quads[0]), 8.0f, 0.05f);
        } else {
            for (const Varnix2DQuad& quad : quads)
                EXPECT_NEAR(quad.alpha, 0.0f, 0.001f);
        }
    }
}

// --- the crowd loops -------------------------------------------------------------------------------------

// The free spins' pop-up brings the first crowd loop in from silence to full over 250 ms, looping; the
// click that starts the spins takes it out over 500 ms and stops it.
TEST(VideoSlotKelvarroDrawingTest, TheCrowdUnderThePopUpFadesInAndOutWithIt) {
    KelvarroDrawnMachine screen;
    KelvarroProbe& m = screen.M();
    VarnixSample* crowd = m.CrowdLoop(0);
    ASSERT_NE(crowd, nullptr);
    ASSERT_NE(crowd->GetStream(), 0u);
    m.OnFreeSpinsTriggered();
    m.RestartStateTimer();
    auto update = [&] { m.UpdateFreeSpinsTriggered(); };
    ASSERT_TRUE(screen.RunUntil(update, [&] { return m.GetFeatureStage() == VideoSlotKelvarro::StageFreeSpinsPopup; }));
    EXPECT_TRUE(crowd->IsPlaying());
    const uint32_t in = timeGetTime();
    const Platform::TestSoundDevice::Voice* voice = screen.Driver().Sound()->FindVoice(crowd->GetStream());
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->loopCount, 0) << "looping";
    struct Sample {
        uint32_t ms;
        int percent;
    };
    for (const Sample& s : {Sample{60, 24}, Sample{125, 50}, Sample{200, 80}, Sample{300, 100}, Sample{2000, 100}}) {
        screen.Run(in + s.ms - timeGetTime(), update);
        EXPECT_NEAR(crowd->GetVolume(), EffectsVolume(s.percent), 2) << s.ms << " ms into the fade-in";
    }
    m.ClickPopup();
    const uint32_t out = timeGetTime();
    UpdateAllSamples();
    const int from = crowd->GetVolume();
    EXPECT_GT(from, 0);
    for (const Sample& s : {Sample{125, 75}, Sample{250, 50}, Sample{375, 25}}) {
        screen.Run(out + s.ms - timeGetTime(), update);
        EXPECT_NEAR(crowd->GetVolume(), from * s.percent / 100, 2) << s.ms << " ms into the fade-out";
        EXPECT_TRUE(crowd->IsPlaying());
    }
    screen.Run(out + 510 - timeGetTime(), update);
    EXPECT_FALSE(crowd->IsPlaying()) << "stopped at the end of its fade";
}

// The fireworks' crowd comes in over 250 ms as the first firework goes off and goes out over 500 ms once
// the last one has burnt out.
TEST(VideoSlotKelvarroDrawingTest, TheCrowdUnderTheFireworksFadesInAndOutWithThem) {
    KelvarroDrawnMachine screen;
    KelvarroProbe& m = screen.M();
    VarnixSample* crowd = m.CrowdLoop(1);
    ASSERT_NE(crowd, nullptr);
    ASSERT_NE(crowd->GetStream(), 0u);
    m.Fireworks(1);
    auto update = [&] { m.UpdateReelScreen(); };
    auto wentOff = [&] {
        for (const std::string& file : m.GetOwnSoundsPlayed())
            if (file.rfind("Bonus/KobbetFireworks", 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(screen.RunUntil(update, wentOff));
    EXPECT_TRUE(crowd->IsPlaying());
    const uint32_t in = timeGetTime();
    struct Sample {
        uint32_t ms;
        int percent;
    };
    for (const Sample& s : {Sample{60, 24}, Sample{125, 50}, Sample{200, 80}, Sample{300, 100}}) {
        screen.Run(in + s.ms - timeGetTime(), update);
        EXPECT_NEAR(crowd->GetVolume(), EffectsVolume(s.percent), 2) << s.ms << " ms into the fade-in";
    }
    // Full while the firework burns: 90 frames, each shown more than 33 ms.
    uint32_t burntOut = 0;
    ASSERT_TRUE(screen.RunUntil(update, [&] {
        if (burntOut == 0 && m.CountActiveFireworks() == 0) burntOut = timeGetTime();
        if (burntOut == 0) {
            EXPECT_NEAR(crowd->GetVolume(), EffectsVolume(100), 1);
        }
        return crowd->IsFadingOut();
    }));
    EXPECT_GE(burntOut - in, 90u * 34u);
    const uint32_t out = timeGetTime();
    EXPECT_LE(out - burntOut, 10u) << "the fade starts the frame after the last firework";
    const int from = crowd->GetVolume();
    EXPECT_GT(from, 0);
    for (const Sample& s : {Sample{125, 75}, Sample{250, 50}, Sample{375, 25}}) {
        screen.Run(out + s.ms - timeGetTime(), update);
        EXPECT_NEAR(crowd->GetVolume(), from * s.percent / 100, 2) << s.ms << " ms into the fade-out";
        EXPECT_TRUE(crowd->IsPlaying());
    }
    screen.Run(out + 510 - timeGetTime(), update);
    EXPECT_FALSE(crowd->IsPlaying()) << "stopped at the end of its fade";
}

// A firework that goes off while the crowd fades out brings the crowd back in over 250 ms rather than
// letting the fade stop it under the new firework.
TEST(VideoSlotKelvarroDrawingTest, AFireworkGoingOffWhileTheCrowdFadesOutBringsItBack) {
    KelvarroDrawnMachine screen;
    KelvarroProbe& m = screen.M();
    VarnixSample* crowd = m.CrowdLoop(1);
    ASSERT_NE(crowd, nullptr);
    auto update = [&] { m.UpdateReelScreen(); };
    m.LaunchFireworkNow(0);
    ASSERT_TRUE(screen.RunUntil(update, [&] { return crowd->IsFadingOut(); }));
    screen.Run(250, update);
    EXPECT_TRUE(crowd->IsPlaying());
    m.LaunchFireworkNow(5);
    screen.Run(10, update);
    const uint32_t again = timeGetTime();
    EXPECT_FALSE(crowd->IsFadingOut());
    struct Sample {
        uint32_t ms;
        int percent;
    };
    for (const Sample& s : {Sample{125, 50}, Sample{300, 100}, Sample{1000, 100}}) {
        screen.Run(again + s.ms - timeGetTime(), update);
        EXPECT_TRUE(crowd->IsPlaying()) << s.ms;
        EXPECT_NEAR(crowd->GetVolume(), EffectsVolume(s.percent), 2) << s.ms << " ms after the new firework";
    }
}
