// The Torreval machine's animations as the recording draw manager sees them, at chosen moments of
// the test clock: the temple intro giving way (the intro fading, the blur fading slower, the figure
// in front stepping aside), the step labels growing, pulsing and settling, the coins of the temple
// growing as they fly, the parrots crossing the sky now and then, the shattered cells fading
// once the shatter movies have ended, the award screens with their amounts, the accept button under
// the pulsing banner, the amount texts and the talking parrot's frames.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "machines/edition/TorrevalProgressive/TorrevalProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace TorrevalTesting;

using TP = VideoSlotTorrevalProgressive;

namespace {

constexpr float PixelTolerance = 0.6f;
constexpr float AlphaTolerance = 0.01f;
constexpr float ScaleTolerance = 0.01f;
const std::string Bonus = "Torreval/Gfx/Bonus/";

// Every movie opens as a short one of its own: ten frames at 25 a second.
struct MovieScript {
    MovieScript() {
        Platform::SetMovieDecoderFactory(
            []() -> std::unique_ptr<Platform::MovieDecoder> { return std::make_unique<ScriptedMovieDecoder>(10, 64, 64); });
    }
    ~MovieScript() { Platform::SetMovieDecoderFactory(nullptr); }
    MovieScript(const MovieScript&) = delete;
    MovieScript& operator=(const MovieScript&) = delete;
};

// One drawn picture read back: its centre in pixels of the 1024 x 768 basis, its width in pixels
// and its alpha.
struct Drawn {
    int count = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float alpha = 0.0f;
};

std::vector<Drawn> AllOf(const RecordingDrawManager& draw, const std::string& texture) {
    std::vector<Drawn> found;
    for (const Varnix2DQuad& quad : draw.GetQuads()) {
        if (quad.textureName != texture) continue;
        const QuadScreenRect r = ScreenRectOf(quad);
        found.push_back(Drawn{1, r.CentreX() * 1024.0f, r.CentreY() * 768.0f, r.w * 1024.0f, quad.alpha});
    }
    return found;
}

Drawn Find(const RecordingDrawManager& draw, const std::string& texture) {
    const std::vector<Drawn> found = AllOf(draw, texture);
    if (found.empty()) return Drawn{};
    Drawn d = found.front();
    d.count = static_cast<int>(found.size());
    return d;
}

// The temple screen as drawn now.
void DrawTemple(HeadlessMachineDriver& driver, TorrevalProbe& m) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
}

// Moves the clock to `ms` after `origin` and runs the bonus screen's update once.
void UpdateAt(TorrevalProbe& m, uint32_t origin, uint32_t ms) {
    Platform::AdvanceTestClock(origin + ms - timeGetTime());
    m.UpdateBonusGameScreen();
}

GUIEvent Click(float x, float y) {
    GUIEvent e;
    e.eventCode = GUIEventLeftReleased;
    e.x = x;
    e.y = y;
    return e;
}

} // namespace

// A click on the intro: the intro fades out in 500 ms, the blurred background in 750 ms, the figure
// in front moves from (139, 443.5) to (0, 590.5) in 500 ms; the climber walks in once all three
// have stopped.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheIntroFadesAndTheFigureStepsAsideBeforeTheWalkIn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string intro = Bonus + "IntroScreen.png";
    const std::string blur = Bonus + "TorrevalBonusBlurBKG.jpg";
    const std::string figure = Bonus + "ForeGroundGuy.png";
    draw.AddTexture(intro, 600, 400);
    draw.AddTexture(blur, 1024, 768);
    draw.AddTexture(figure, 280, 360);
    m->EnterTemple(0);
    DrawTemple(driver, *m);
    EXPECT_FLOAT_EQ(Find(draw, intro).alpha, 1.0f);
    EXPECT_FLOAT_EQ(Find(draw, blur).alpha, 1.0f);
    EXPECT_NEAR(Find(draw, figure).x, 139.0f, PixelTolerance);
    EXPECT_NEAR(Find(draw, figure).y, 443.5f, PixelTolerance);

    const uint32_t t0 = timeGetTime();
    m->OnBonusInput(Click(0.5f, 0.5f));
    ASSERT_EQ(m->GetFeatureState(), TP::TempleIntroClosing);
    struct Moment {
        uint32_t ms;
        float introAlpha; // 0: not drawn
        float blurAlpha;
        float figureX, figureY;
        int32_t state;
    };
    const Moment moments[] = {
        {250, 0.5f, 1.0f - 250.0f / 750.0f, 69.5f, 517.0f, TP::TempleIntroClosing},
        {500, 0.0f, 1.0f - 500.0f / 750.0f, 0.0f, 590.5f, TP::TempleIntroClosing},
        {700, 0.0f, 1.0f - 700.0f / 750.0f, 0.0f, 590.5f, TP::TempleIntroClosing},
        // The blur has gone: the climber walks in to the foot of the stairs.
        {750, 0.0f, 0.0f, 0.0f, 590.5f, TP::TempleWalkingIn},
    };
    for (const Moment& at : moments) {
        SCOPED_TRACE(std::to_string(at.ms) + " ms after the click");
        UpdateAt(*m, t0, at.ms);
        DrawTemple(driver, *m);
        const Drawn shownIntro = Find(draw, intro);
        const Drawn shownBlur = Find(draw, blur);
        const Drawn shownFigure = Find(draw, figure);
        if (at.introAlpha > 0.0f)
            EXPECT_NEAR(shownIntro.alpha, at.introAlpha, AlphaTolerance);
        else
            EXPECT_EQ(shownIntro.count, 0);
        if (at.blurAlpha > 0.0f)
            EXPECT_NEAR(shownBlur.alpha, at.blurAlpha, AlphaTolerance);
        else
            EXPECT_EQ(shownBlur.count, 0);
        ASSERT_EQ(shownFigure.count, 1);
        EXPECT_NEAR(shownFigure.x, at.figureX, PixelTolerance);
        EXPECT_NEAR(shownFigure.y, at.figureY, PixelTolerance);
        EXPECT_FLOAT_EQ(shownFigure.alpha, 1.0f);
        EXPECT_EQ(m->GetFeatureState(), at.state);
    }
}

// A safe landing on step 3 shows "4X.png" at the step's point (248, 457): it grows from 0 to full
// size in 500 ms, pulses toward 0.4 and back in 350 ms each way, then settles at 0.4 in 350 ms. The
// next pick waits until it has settled; the labels of the steps passed over stay hidden.
TEST(VideoSlotTorrevalProgressiveDrawingTest, AStepLabelGrowsPulsesAndSettlesBeforeTheNextPick) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    constexpr float Width = 100.0f;
    for (int n = 2; n <= 20; ++n)
        draw.AddTexture(Bonus + "StepMultipliers/" + std::to_string(n) + "X.png", static_cast<int>(Width), 60);
    m->EnterTemple(0);
    m->SkipToPicking();
    m->DealItem(2, TP::ItemSteps, 3);
    ASSERT_TRUE(m->PickItem(2));
    m->ClimbNow();
    const uint32_t t0 = timeGetTime();
    ASSERT_EQ(m->GetFeatureState(), TP::TempleLanded);
    ASSERT_EQ(m->GetStepLabelState(3), TP::StepLabelGrowing);
    const std::string label = Bonus + "StepMultipliers/4X.png";
    struct Moment {
        uint32_t ms;
        float scale; // 0: not drawn
        int32_t labelState;
    };
    const Moment moments[] = {
        {0, 0.0f, TP::StepLabelGrowing},     {250, 0.5f, TP::StepLabelGrowing},
        {500, 1.0f, TP::StepLabelPulsing},   {675, 0.7f, TP::StepLabelPulsing},
        {850, 0.4f, TP::StepLabelPulsing},   {1025, 0.7f, TP::StepLabelPulsing},
        {1200, 1.0f, TP::StepLabelSettling}, {1375, 0.7f, TP::StepLabelSettling},
        {1550, 0.4f, TP::StepLabelSettling}, {2000, 0.4f, TP::StepLabelSettling},
    };
    for (const Moment& at : moments) {
        SCOPED_TRACE(std::to_string(at.ms) + " ms after the landing");
        UpdateAt(*m, t0, at.ms);
        DrawTemple(driver, *m);
        const Drawn shown = Find(draw, label);
        EXPECT_EQ(m->GetStepLabelState(3), at.labelState);
        if (at.scale == 0.0f) {
            EXPECT_EQ(shown.count, 0);
        } else {
            ASSERT_EQ(shown.count, 1);
            EXPECT_NEAR(shown.width / Width, at.scale, ScaleTolerance);
            EXPECT_NEAR(shown.x, 248.0f, PixelTolerance);
            EXPECT_NEAR(shown.y, 457.0f, PixelTolerance);
        }
        // Steps 1 and 2 were walked past, not landed on.
        EXPECT_EQ(Find(draw, Bonus + "StepMultipliers/2X.png").count, 0);
        EXPECT_EQ(Find(draw, Bonus + "StepMultipliers/3X.png").count, 0);
        // The items' labels have faded by 250 ms; the label keeps the next pick waiting until it
        // has settled.
        EXPECT_EQ(m->GetFeatureState(), at.ms < 1550 ? TP::TempleLanded : TP::TemplePicking);
    }
}

// Each coin of the temple's shower, once its delay has passed, flies from (734, 128) toward its
// landing x at 843 px on an arc and grows from nothing to its drawn size over the first 0.8 of its
// flight; its frame runs on every 20 ms from its drawn first frame. It is gone when it lands.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TempleCoinsGrowOverMostOfTheirFlight) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    constexpr float Width = 40.0f;
    const std::string frames = Bonus + "ProgTempleCoinAnim/TempleCoin.";
    for (int f = 1; f <= 28; ++f)
        draw.AddTexture(frames + FormatTwoDigits(f) + ".png", static_cast<int>(Width), 40);
    m->EnterTemple(0);
    m->StartCoinShower();
    ASSERT_EQ(m->Coins().size(), 75u);
    for (const TorrevalProbe::Coin& coin : m->Coins()) {
        EXPECT_LE(coin.delayMs, 500u);
        EXPECT_FLOAT_EQ(coin.size, 0.0f);
        EXPECT_GE(coin.arc, 0.45f);
        EXPECT_LE(coin.arc, 0.85f);
    }
    // One coin, followed from its start to its landing.
    m->Coins().resize(1);
    TorrevalProbe::Coin& coin = m->Coins()[0];
    const uint32_t shower = timeGetTime();
    coin.delayMs = 100;
    Platform::AdvanceTestClock(99);
    m->UpdateCoins();
    DrawTemple(driver, *m);
    EXPECT_FALSE(coin.started) << "it waits for its delay";
    EXPECT_TRUE(AllOf(draw, frames + FormatTwoDigits(coin.firstFrame + 1) + ".png").empty());
    Platform::AdvanceTestClock(1);
    m->UpdateCoins();
    ASSERT_TRUE(coin.started);
    EXPECT_EQ(coin.startMs, shower + 100);
    EXPECT_GE(coin.durationMs, 750u);
    EXPECT_LE(coin.durationMs, 1350u);
    EXPECT_GE(coin.scale, 0.5f);
    EXPECT_LE(coin.scale, 1.0f);
    const uint32_t start = coin.startMs;
    const float duration = static_cast<float>(coin.durationMs);
    const float toX = coin.toX * 1024.0f;
    const float arc = coin.arc * 768.0f;
    const int firstFrame = coin.firstFrame;
    for (float part : {0.0f, 0.25f, 0.5f, 0.8f, 0.9f}) {
        SCOPED_TRACE("at " + std::to_string(part) + " of the flight");
        const uint32_t elapsed = static_cast<uint32_t>(part * duration);
        Platform::AdvanceTestClock(start + elapsed - timeGetTime());
        ASSERT_EQ(m->UpdateCoins(), 1);
        DrawTemple(driver, *m);
        const float t = static_cast<float>(elapsed) / duration;
        const int frame = static_cast<int>((static_cast<uint32_t>(firstFrame) + elapsed / 20u) % 28u);
        const Drawn shown = Find(draw, frames + FormatTwoDigits(frame + 1) + ".png");
        const float size = coin.scale * std::min(1.0f, t / 0.8f);
        if (size == 0.0f) {
            EXPECT_EQ(shown.count, 0) << "it starts at nothing";
            continue;
        }
        ASSERT_EQ(shown.count, 1);
        EXPECT_NEAR(shown.width / Width, size, ScaleTolerance);
        EXPECT_NEAR(shown.x, 734.0f + (toX - 734.0f) * t, PixelTolerance);
        // The arc: a straight line from 128 to 843 px raised by the arc height at the middle.
        const float u = 2.0f * t - 1.0f;
        EXPECT_NEAR(shown.y, 128.0f + (843.0f - 128.0f) * t - arc * (1.0f - u * u), PixelTolerance);
    }
    Platform::AdvanceTestClock(start + coin.durationMs - timeGetTime());
    EXPECT_EQ(m->UpdateCoins(), 0) << "landed";
}

// Now and then a parrot crosses the temple screen: 5000 to 7000 ms after the bonus opened (or after
// the last one left), from just outside one side to just outside the other at 0.3 screen units a
// second, its movie drawn where it flies. The end of the bonus takes it away.
TEST(VideoSlotTorrevalProgressiveDrawingTest, ParrotsCrossTheSkyOneAtATime) {
    MovieScript movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    m->EnterTemple(0);
    uint32_t from = timeGetTime();
    std::set<bool> sides;
    for (int flight = 0; flight < 4; ++flight) {
        SCOPED_TRACE("parrot " + std::to_string(flight + 1));
        const uint32_t wait = m->GetNextFlyingParrotTime() - from;
        EXPECT_TRUE(wait == 5000 || wait == 5500 || wait == 6000 || wait == 6500 || wait == 7000) << wait;
        UpdateAt(*m, from, wait - 1);
        EXPECT_EQ(m->GetFlyingParrotCount(), 0);
        UpdateAt(*m, from, wait);
        ASSERT_EQ(m->GetFlyingParrotCount(), 1);
        const TP::FlyingParrot& parrot = m->FlyingParrotAt(0);
        ASSERT_TRUE(parrot.movie);
        const std::string name = parrot.movie->GetTextureName();
        const bool fromLeft = name == "TORREVALRIGHTFlyingParrotBink";
        if (!fromLeft) {
            EXPECT_EQ(name, "TORREVALLEFTFlyingParrotBink");
        }
        sides.insert(fromLeft);
        EXPECT_TRUE(parrot.movie->IsPlaying());
        const float startX = fromLeft ? -0.0786f : 1.0786f;
        const float endX = fromLeft ? 1.0786f : -0.0786f;
        EXPECT_FLOAT_EQ(parrot.picture.GetTargetX(), endX);
        const float startY = parrot.picture.y;
        const float endY = parrot.picture.GetTargetY();
        EXPECT_GE(startY, 0.0f);
        EXPECT_LE(startY, 1.0f);
        const float distance = std::hypot(endX - startX, endY - startY);
        const uint32_t flightMs = static_cast<uint32_t>(distance / 0.3f * 1000.0f);
        const uint32_t started = from + wait;
        for (float part : {0.0f, 0.5f, 0.9f}) {
            SCOPED_TRACE("at " + std::to_string(part) + " of the flight");
            UpdateAt(*m, started, static_cast<uint32_t>(part * static_cast<float>(flightMs)));
            DrawTemple(driver, *m);
            const Drawn shown = Find(draw, name);
            ASSERT_EQ(shown.count, 1);
            EXPECT_NEAR(shown.x, (startX + (endX - startX) * part) * 1024.0f, 1.5f);
            EXPECT_NEAR(shown.y, (startY + (endY - startY) * part) * 768.0f, 1.5f);
        }
        UpdateAt(*m, started, flightMs + 1);
        EXPECT_EQ(m->GetFlyingParrotCount(), 0) << "gone beyond the far side";
        DrawTemple(driver, *m);
        EXPECT_EQ(Find(draw, name).count, 0);
        from = timeGetTime();
    }
    EXPECT_EQ(sides.size(), 2u) << "both sides were drawn in four flights";
    UpdateAt(*m, from, m->GetNextFlyingParrotTime() - from);
    ASSERT_EQ(m->GetFlyingParrotCount(), 1);
    m->FinishBonus();
    EXPECT_EQ(m->GetFlyingParrotCount(), 0) << "the end of the bonus takes the parrot away";
}

// The cells of a win show their symbol's shatter movie at alpha 1; once no shatter movie plays any
// more each such cell fades out over 250 ms. Cells that did not shatter show nothing.
TEST(VideoSlotTorrevalProgressiveDrawingTest, ShatteredCellsFadeOnceTheMoviesEnd) {
    MovieScript movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    // Five Masks across the middle row; the rows above and below pay nothing with it.
    m->SetWindow({{{Ac, Da, Ja, Ki, Qu}, {Ma, Ma, Ma, Ma, Ma}, {Ne, Qu, Ki, Da, Ac}}});
    m->SetBetAndLines(1, 15);
    m->RunEvaluation();
    ASSERT_FALSE(m->GetWins().empty());
    m->EnterShatterNow();
    ASSERT_EQ(m->GetFeatureState(), TP::ShatterBreaking);
    const std::string mask = "SYMBOLShatter_MASK_Bink";
    auto expectMiddleRow = [&](float alpha) {
        driver.Draw().BeginFrame();
        m->DrawExtraFeatureScreen();
        const std::vector<Drawn> shown = AllOf(draw, mask);
        if (alpha == 0.0f) {
            EXPECT_TRUE(shown.empty());
            return;
        }
        ASSERT_EQ(shown.size(), 5u);
        for (int reel = 0; reel < 5; ++reel) {
            const VarnixPoint cell = m->GetLayout().cellCentres[reel][2];
            EXPECT_NEAR(shown[static_cast<size_t>(reel)].x, cell.x * 1024.0f, PixelTolerance);
            EXPECT_NEAR(shown[static_cast<size_t>(reel)].y, cell.y * 768.0f, PixelTolerance);
            EXPECT_NEAR(shown[static_cast<size_t>(reel)].alpha, alpha, AlphaTolerance);
        }
        for (const Varnix2DQuad& quad : draw.GetQuads())
            EXPECT_EQ(quad.textureName.rfind("SYMBOLShatter_", 0) == 0, quad.textureName == mask) << quad.textureName;
    };
    expectMiddleRow(1.0f);
    // The movie plays on; the cells stay at alpha 1 until it ends.
    int frames = 0;
    while (m->IsAnyShatterMoviePlaying() && frames < 200) {
        Platform::AdvanceTestClock(10);
        m->UpdateExtraFeatureScreen();
        ++frames;
        if (m->IsAnyShatterMoviePlaying()) expectMiddleRow(1.0f);
    }
    ASSERT_FALSE(m->IsAnyShatterMoviePlaying());
    EXPECT_GT(frames, 20) << "the movie played a while";
    const uint32_t ended = timeGetTime();
    expectMiddleRow(1.0f);
    for (uint32_t ms : {60u, 125u, 200u}) {
        SCOPED_TRACE(std::to_string(ms) + " ms after the movie ended");
        Platform::AdvanceTestClock(ended + ms - timeGetTime());
        m->UpdateExtraFeatureScreen();
        expectMiddleRow(1.0f - static_cast<float>(ms) / 250.0f);
    }
    Platform::AdvanceTestClock(ended + 250 - timeGetTime());
    m->UpdateExtraFeatureScreen();
    expectMiddleRow(0.0f);
}

namespace {

// Where in the frame's drawing order a picture was first drawn; -1 when it was not.
int OrderOf(const RecordingDrawManager& draw, const std::string& texture) {
    const std::vector<Varnix2DQuad>& quads = draw.GetQuads();
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].textureName == texture) return static_cast<int>(i);
    return -1;
}

// Picks the first item dealt as `kind` with `steps` and plays its climb to the end at once.
void PickAndClimb(TorrevalProbe& m, int kind, int steps) {
    m.DealItem(0, kind, steps);
    ASSERT_TRUE(m.PickItem(0));
    m.ClimbNow();
}

} // namespace

// The jackpot award screen rises from (512, 890) to (512, 362.5) in 650 ms at alpha 1, and the bonus
// win (the step wins and the jackpot) rides with it 130 px above its point, in the second bonus-win
// text; the first one stays hidden. Both lie behind the table in front.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheJackpotAmountRisesWithItsAwardScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string screen = Bonus + "ProgAwardScreen.png";
    const std::string table = Bonus + "FrontTable.png";
    draw.AddTexture(screen, 600, 400);
    draw.AddTexture(table, 1024, 768);
    m->SetBetAndLines(2, 15);
    m->EnterTemple(1);
    m->SkipToPicking();
    // A landing on step 2 (3 x 30 = 90), then the climb to the top.
    PickAndClimb(*m, TP::ItemSteps, 2);
    m->SetFeatureStateForTest(TP::TemplePicking);
    PickAndClimb(*m, TP::ItemClimbToTheTop, 5);
    ASSERT_EQ(m->GetFeatureState(), TP::TempleEntering);
    // No temple movie plays here: the climber is inside at once and the coins start.
    m->UpdateBonusGameScreen();
    ASSERT_EQ(m->GetFeatureState(), TP::TempleCoins);
    m->Coins().clear();
    const int64_t jackpot = m->GetJackpotAmount(1);
    const uint32_t t0 = timeGetTime();
    m->UpdateBonusGameScreen();
    ASSERT_EQ(m->GetFeatureState(), TP::TempleJackpotShown);
    ASSERT_NE(m->JackpotAwardText(), nullptr);
    const std::string amount = m->JackpotAwardText()->GetTextureName();
    const std::string other = m->BonusWinText()->GetTextureName();
    for (uint32_t ms : {0u, 162u, 325u, 650u, 1000u}) {
        SCOPED_TRACE(std::to_string(ms) + " ms after the coins landed");
        UpdateAt(*m, t0, ms);
        DrawTemple(driver, *m);
        EXPECT_EQ(m->JackpotAwardText()->GetText(), std::to_string(90 + jackpot));
        const float part = std::min(1.0f, static_cast<float>(ms) / 650.0f);
        const float screenY = 890.0f + (362.5f - 890.0f) * part;
        const Drawn shownScreen = Find(draw, screen);
        ASSERT_EQ(shownScreen.count, 1);
        EXPECT_NEAR(shownScreen.x, 512.0f, PixelTolerance);
        EXPECT_NEAR(shownScreen.y, screenY, PixelTolerance);
        EXPECT_FLOAT_EQ(shownScreen.alpha, 1.0f);
        const Drawn shownAmount = Find(draw, amount);
        ASSERT_EQ(shownAmount.count, 1);
        EXPECT_NEAR(shownAmount.x, 512.0f, PixelTolerance);
        EXPECT_NEAR(shownAmount.y, screenY - 130.0f, PixelTolerance);
        EXPECT_NEAR(shownAmount.width, 480.0f, PixelTolerance);
        EXPECT_FLOAT_EQ(shownAmount.alpha, 1.0f);
        EXPECT_EQ(Find(draw, other).count, 0) << "the take-win text stays hidden";
        EXPECT_LT(OrderOf(draw, screen), OrderOf(draw, amount));
        EXPECT_LT(OrderOf(draw, amount), OrderOf(draw, table));
        // A click ends the bonus only once the screen has arrived.
        EXPECT_EQ(m->GetFeatureState(), TP::TempleJackpotShown);
    }
}

// Taking the win: "AwardScreen.png" at (512, 330) and the bonus win at the award text rectangle's
// centre (512, 348) fade in together from nothing over 650 ms; the jackpot's text stays hidden.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheTakeWinAmountFadesInWithItsAwardScreen) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string screen = Bonus + "AwardScreen.png";
    const std::string table = Bonus + "FrontTable.png";
    draw.AddTexture(screen, 600, 400);
    draw.AddTexture(table, 1024, 768);
    m->SetBetAndLines(3, 15);
    m->EnterTemple(0);
    m->SkipToPicking();
    // Step 3 pays 4 x 45.
    PickAndClimb(*m, TP::ItemSteps, 3);
    m->SetFeatureStateForTest(TP::TemplePicking);
    const uint32_t t0 = timeGetTime();
    ASSERT_TRUE(m->TakeWin());
    const std::string amount = m->BonusWinText()->GetTextureName();
    const std::string other = m->JackpotAwardText()->GetTextureName();
    for (uint32_t ms : {0u, 162u, 325u, 650u, 1000u}) {
        SCOPED_TRACE(std::to_string(ms) + " ms after the click");
        UpdateAt(*m, t0, ms);
        DrawTemple(driver, *m);
        EXPECT_EQ(m->BonusWinText()->GetText(), "180");
        const float alpha = std::min(1.0f, static_cast<float>(ms) / 650.0f);
        const Drawn shownScreen = Find(draw, screen);
        const Drawn shownAmount = Find(draw, amount);
        EXPECT_EQ(Find(draw, other).count, 0) << "the jackpot's text stays hidden";
        if (alpha == 0.0f) {
            EXPECT_EQ(shownScreen.count, 0);
            EXPECT_EQ(shownAmount.count, 0);
            continue;
        }
        ASSERT_EQ(shownScreen.count, 1);
        EXPECT_NEAR(shownScreen.x, 512.0f, PixelTolerance);
        EXPECT_NEAR(shownScreen.y, 330.0f, PixelTolerance);
        EXPECT_NEAR(shownScreen.alpha, alpha, AlphaTolerance);
        ASSERT_EQ(shownAmount.count, 1);
        EXPECT_NEAR(shownAmount.x, 512.0f, PixelTolerance);
        EXPECT_NEAR(shownAmount.y, 348.0f, PixelTolerance);
        EXPECT_NEAR(shownAmount.width, 480.0f, PixelTolerance);
        EXPECT_NEAR(shownAmount.alpha, alpha, AlphaTolerance);
        EXPECT_LT(OrderOf(draw, screen), OrderOf(draw, amount));
        EXPECT_LT(OrderOf(draw, amount), OrderOf(draw, table));
    }
}

// The intro and the pick-an-item banner are drawn over the table, the items and the two texts; the
// consolation screen lies behind the table and shows no amount of its own. The parrot comes last.
TEST(VideoSlotTorrevalProgressiveDrawingTest, AwardScreensLieBehindTheTableOtherBannersInFront) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string table = Bonus + "FrontTable.png";
    const std::string intro = Bonus + "IntroScreen.png";
    const std::string select = Bonus + "SelectAnItem.png";
    const std::string consolation = Bonus + "ConsolationAwardScreen.png";
    const std::string item = Bonus + "SelectionItems/Dagger1.png";
    draw.AddTexture(table, 1024, 768);
    draw.AddTexture(intro, 600, 400);
    draw.AddTexture(select, 400, 60);
    draw.AddTexture(consolation, 600, 400);
    draw.AddTexture(item, 120, 140);
    for (int f = 0; f < 30; ++f) {
        draw.AddTexture(Bonus + "ParrotIdleAnim/BonusParrotIdle." + FormatTwoDigits(f) + ".png", 150, 150);
        draw.AddTexture(Bonus + "ParrotSpeakingAnim/BonusParrotSpeaking." + FormatTwoDigits(f) + ".png", 150, 150);
    }
    SetMousePosition(0.5f, 0.1f);
    m->SetBetAndLines(1, 15);
    m->EnterTemple(0);
    auto expectParrotLast = [&]() {
        ASSERT_FALSE(draw.GetQuads().empty());
        EXPECT_NE(draw.GetQuads().back().textureName.find("Parrot"), std::string::npos)
            << draw.GetQuads().back().textureName;
    };
    {
        SCOPED_TRACE("the intro");
        DrawTemple(driver, *m);
        EXPECT_LT(OrderOf(draw, table), OrderOf(draw, m->TempleJackpotText()->GetTextureName()));
        EXPECT_LT(OrderOf(draw, item), OrderOf(draw, m->ClimbWinText()->GetTextureName()));
        EXPECT_LT(OrderOf(draw, m->ClimbWinText()->GetTextureName()), OrderOf(draw, intro));
        expectParrotLast();
    }
    // Past the intro and the walk-in: the banner asks for a pick.
    uint32_t t0 = timeGetTime();
    m->OnBonusInput(Click(0.5f, 0.5f));
    for (uint32_t ms = 10; m->GetFeatureState() != TP::TemplePicking && ms < 3000; ms += 10)
        UpdateAt(*m, t0, ms);
    ASSERT_EQ(m->GetFeatureState(), TP::TemplePicking);
    t0 = timeGetTime();
    UpdateAt(*m, t0, 250);
    {
        SCOPED_TRACE("the pick");
        DrawTemple(driver, *m);
        ASSERT_EQ(Find(draw, select).count, 1);
        EXPECT_LT(OrderOf(draw, table), OrderOf(draw, select));
        EXPECT_LT(OrderOf(draw, m->TempleJackpotText()->GetTextureName()), OrderOf(draw, select));
        expectParrotLast();
    }
    // From step 15 an 8 overshoots the platform: the fall, then the consolation.
    m->SetStep(15);
    PickAndClimb(*m, TP::ItemSteps, 8);
    ASSERT_EQ(m->GetFeatureState(), TP::TempleFalling);
    m->UpdateBonusGameScreen();
    ASSERT_EQ(m->GetFeatureState(), TP::TempleConsolationShown);
    t0 = timeGetTime();
    for (uint32_t ms : {0u, 325u, 650u}) {
        SCOPED_TRACE(std::to_string(ms) + " ms into the consolation");
        UpdateAt(*m, t0, ms);
        DrawTemple(driver, *m);
        ASSERT_EQ(Find(draw, consolation).count, 1);
        EXPECT_LT(OrderOf(draw, consolation), OrderOf(draw, table));
        EXPECT_EQ(Find(draw, m->BonusWinText()->GetTextureName()).count, 0);
        EXPECT_EQ(Find(draw, m->JackpotAwardText()->GetTextureName()).count, 0);
        expectParrotLast();
    }
    SetMousePosition(0.0f, 0.0f);
}

// After the first climb the accept button shows where the pulsing pick-an-item banner does not: at
// an alpha of 1 minus the banner's. Under the mouse its lit image is drawn instead, fully.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheAcceptButtonShowsWhereThePulsingBannerDoesNot) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string select = Bonus + "SelectAnItem.png";
    const std::string button = Bonus + "AcceptButton.png";
    const std::string lit = Bonus + "AcceptButtonMO.png";
    draw.AddTexture(select, 400, 60);
    draw.AddTexture(button, 270, 48);
    draw.AddTexture(lit, 270, 48);
    SetMousePosition(0.5f, 0.1f);
    m->SetBetAndLines(1, 15);
    m->EnterTemple(0);
    m->SkipToPicking();
    PickAndClimb(*m, TP::ItemSteps, 1);
    ASSERT_EQ(m->GetFeatureState(), TP::TempleLanded);
    // The next pick comes once the step label has settled; the banner's pulse starts then.
    uint32_t from = timeGetTime();
    for (uint32_t ms = 10; m->GetFeatureState() != TP::TemplePicking && ms < 5000; ms += 10)
        UpdateAt(*m, from, ms);
    ASSERT_EQ(m->GetFeatureState(), TP::TemplePicking);
    const uint32_t t0 = timeGetTime();
    // The banner's way up, then part of its way back (frames every 10 ms); -1: anywhere between.
    struct Moment {
        uint32_t ms;
        float bannerAlpha;
    };
    const Moment moments[] = {{0, 0.0f}, {250, 0.5f}, {500, 1.0f}, {750, -1.0f}, {900, -1.0f}};
    uint32_t ms = 0;
    for (const Moment& at : moments) {
        SCOPED_TRACE(std::to_string(at.ms) + " ms into the pulse");
        for (; ms < at.ms; ms += 10)
            UpdateAt(*m, t0, ms);
        UpdateAt(*m, t0, at.ms);
        DrawTemple(driver, *m);
        const Drawn shownBanner = Find(draw, select);
        float bannerAlpha = 0.0f;
        if (at.bannerAlpha == 0.0f) {
            EXPECT_EQ(shownBanner.count, 0);
        } else {
            ASSERT_EQ(shownBanner.count, 1);
            bannerAlpha = shownBanner.alpha;
            if (at.bannerAlpha > 0.0f) {
                EXPECT_NEAR(bannerAlpha, at.bannerAlpha, AlphaTolerance);
            } else {
                EXPECT_GT(bannerAlpha, 0.05f);
                EXPECT_LT(bannerAlpha, 0.95f);
            }
        }
        const Drawn shownButton = Find(draw, button);
        if (bannerAlpha < 1.0f) {
            ASSERT_EQ(shownButton.count, 1);
            EXPECT_NEAR(shownButton.alpha, 1.0f - bannerAlpha, AlphaTolerance);
            EXPECT_NEAR(shownButton.x, 512.0f, PixelTolerance);
            EXPECT_NEAR(shownButton.y, 744.0f, PixelTolerance);
        } else {
            EXPECT_EQ(shownButton.count, 0);
        }
        EXPECT_EQ(Find(draw, lit).count, 0);
    }
    SetMousePosition(512.0f / 1024.0f, 744.0f / 768.0f);
    UpdateAt(*m, t0, 1000);
    DrawTemple(driver, *m);
    EXPECT_EQ(Find(draw, button).count, 0);
    const Drawn shownLit = Find(draw, lit);
    ASSERT_EQ(shownLit.count, 1);
    EXPECT_FLOAT_EQ(shownLit.alpha, 1.0f);
    EXPECT_NEAR(shownLit.x, 512.0f, PixelTolerance);
    EXPECT_NEAR(shownLit.y, 744.0f, PixelTolerance);
    SetMousePosition(0.0f, 0.0f);
}

// The temple screen shows the bonus jackpot's amount centred at (142, 78) and the climb win at
// (120, 160); the machine's foreground shows the four jackpot amounts, grouped by commas, each
// centred on its meter.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheAmountTextsAreDrawnWhereTheyBelong) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const int world = m->GetMoneyWorld() == DreamWorld ? 1 : 0;
    m->MeterForTest(world, 2).amount = 1234567;
    driver.Draw().BeginFrame();
    m->DrawForeground();
    const float centres[4][2] = {{241.5f, 14.5f}, {241.5f, 41.5f}, {782.0f, 14.5f}, {782.0f, 41.5f}};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE("jackpot kind " + std::to_string(kind));
        const VarnixTextArea* text = m->MeterAmountText(kind);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), Grouped(m->GetMeter(world, kind).amount));
        const Drawn shown = Find(draw, text->GetTextureName());
        ASSERT_EQ(shown.count, 1);
        EXPECT_NEAR(shown.x, centres[kind][0], PixelTolerance);
        EXPECT_NEAR(shown.y, centres[kind][1], PixelTolerance);
        EXPECT_NEAR(shown.width, 120.0f, PixelTolerance);
    }
    EXPECT_EQ(m->MeterAmountText(2)->GetText(), "1,234,567");

    m->SetBetAndLines(2, 15);
    m->EnterTemple(2);
    m->SkipToPicking();
    PickAndClimb(*m, TP::ItemSteps, 4); // step 4: 5 x 30
    m->UpdateBonusGameScreen();
    DrawTemple(driver, *m);
    EXPECT_EQ(m->TempleJackpotText()->GetText(), "1234567");
    EXPECT_EQ(m->ClimbWinText()->GetText(), "150");
    const Drawn jackpot = Find(draw, m->TempleJackpotText()->GetTextureName());
    ASSERT_EQ(jackpot.count, 1);
    EXPECT_NEAR(jackpot.x, 142.0f, PixelTolerance);
    EXPECT_NEAR(jackpot.y, 78.0f, PixelTolerance);
    const Drawn climb = Find(draw, m->ClimbWinText()->GetTextureName());
    ASSERT_EQ(climb.count, 1);
    EXPECT_NEAR(climb.x, 120.0f, PixelTolerance);
    EXPECT_NEAR(climb.y, 160.0f, PixelTolerance);
}

// The parrot's talking frames start at 00 when a line starts and run on every 68 ms; when the line's
// length has passed it shows idle frame 00, and the idle frames run on every 68 ms through 29 and wrap.
TEST(VideoSlotTorrevalProgressiveDrawingTest, TheParrotTalksFromItsFirstFrameThenIdles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string idle = Bonus + "ParrotIdleAnim/BonusParrotIdle.";
    const std::string talking = Bonus + "ParrotSpeakingAnim/BonusParrotSpeaking.";
    for (int f = 0; f < 30; ++f) {
        draw.AddTexture(idle + FormatTwoDigits(f) + ".png", 150, 150);
        draw.AddTexture(talking + FormatTwoDigits(f) + ".png", 150, 150);
    }
    // An odd start, so that frames counted from the clock's zero would not match.
    Platform::AdvanceTestClock(37);
    m->EnterTemple(0);
    const uint32_t t0 = timeGetTime();
    const uint32_t talk = m->ParrotTalkEnd() - t0;
    ASSERT_TRUE(talk == 370 || talk == 330) << talk;
    struct Moment {
        uint32_t ms;
        std::string frame;
    };
    const std::vector<Moment> moments = {
        {0, talking + "00.png"},
        {68 * 2 + 10, talking + "02.png"},
        {talk - 1, talking + FormatTwoDigits(static_cast<int>((talk - 1) / 68)) + ".png"},
        {talk, idle + "00.png"},
        {talk + 68 * 5, idle + "05.png"},
        {talk + 68 * 29, idle + "29.png"},
        {talk + 68 * 31, idle + "01.png"},
    };
    for (const Moment& at : moments) {
        SCOPED_TRACE(std::to_string(at.ms) + " ms after the welcome");
        UpdateAt(*m, t0, at.ms);
        DrawTemple(driver, *m);
        ASSERT_FALSE(draw.GetQuads().empty());
        EXPECT_EQ(draw.GetQuads().back().textureName, at.frame);
        const Drawn shown = Find(draw, at.frame);
        ASSERT_EQ(shown.count, 1);
        EXPECT_NEAR(shown.x, 900.0f, PixelTolerance);
        EXPECT_NEAR(shown.y, 152.0f, PixelTolerance);
    }
    // A new line starts again from the first talking frame.
    m->SayParrotLine(1);
    m->UpdateBonusGameScreen();
    DrawTemple(driver, *m);
    EXPECT_EQ(draw.GetQuads().back().textureName, talking + "00.png");
}
