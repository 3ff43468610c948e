// The Farrowind free-game intro as it moves, frame by frame on a 10 ms clock: the layers fading in
// and out around the pour, the glow and the lava following the level, the falling slag, and the
// fireball each eruption sends along its arc to the counter. Every expected value is worked here from
// the times, the points and the seeded draws, not read from the machine.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "machines/downloads/Farrowind/FarrowindProbe.h"
#include "machines/shared/SpriteMotion.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace FarrowindTesting;

namespace {

using F = VideoSlotFarrowind;
constexpr uint32_t IntroStepMs = 10;

// The trigger spin of `kind` with the Real World meter at `meter`, on a 10 ms frame clock, until the
// intro begins; `start` is the time of that frame (the intro's phase timer).
FarrowindProbe* ReachIntro(HeadlessMachineDriver& driver, int32_t kind, int32_t meter, uint32_t& start) {
    FarrowindProbe* m = PlayTriggerSpin(driver, kind, meter);
    if (!m || !FramesUntil(
                  driver, [&] { return m->GetPhase() == PhaseFreeSpinsTriggered; }, 3000))
        return nullptr;
    start = timeGetTime();
    return m;
}

// The alpha of the one quad of `texture` drawn since the frame began (0: not drawn).
float DrawnAlpha(const RecordingDrawManager& draw, const std::string& texture) {
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == texture) return quad.alpha;
    return 0.0f;
}

// One frame of the intro as the player sees it.
struct IntroFrame {
    uint32_t t = 0; // ms since the intro began
    int state = 0;
    bool freeGames = false;
    float volcano = 0, tag = 0, counter = 0, meterFrame = 0, lava = 0, glow = 0, glowPlate = 0;
    float freePlateDrawn = 0, meterBoxDrawn = 0;
    int level = 0;
    float lavaLevel = 0;
};

// Frames until the free games run (at most `frames`), each one noted after its update, the reel plate
// drawn once more to read its layers.
std::vector<IntroFrame> RecordIntro(HeadlessMachineDriver& driver, FarrowindProbe& m, uint32_t start, int frames) {
    const std::string freePlate = F::Gfx("FreeGame/FreeReelPlate.jpg");
    const std::string meterBox = F::Gfx("BonusSymMeter.png");
    for (const std::string& name : {freePlate, meterBox})
        driver.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
    std::vector<IntroFrame> seen;
    for (int i = 0; i <= frames; ++i) {
        if (i > 0) driver.Frame();
        IntroFrame f;
        f.t = timeGetTime() - start;
        f.state = m.GetIntroState();
        f.freeGames = m.IsInFreeSpins();
        f.volcano = m.GetVolcano().GetAlpha();
        f.tag = m.GetKindTag().GetAlpha();
        f.counter = m.GetCounterDisplay().GetAlpha();
        f.meterFrame = m.GetMeterFrame().GetAlpha();
        f.lava = m.GetLavaMovie().GetAlpha();
        f.glow = m.GetGlow().GetAlpha();
        f.glowPlate = m.GetFreeGlowPlate().GetAlpha();
        f.level = m.GetIntroLevel();
        f.lavaLevel = m.GetLavaLevelPixels();
        driver.Draw().BeginFrame();
        m.DrawReelPlate();
        f.freePlateDrawn = DrawnAlpha(driver.Draw(), freePlate);
        f.meterBoxDrawn = DrawnAlpha(driver.Draw(), meterBox);
        seen.push_back(f);
        if (f.freeGames) break;
    }
    return seen;
}

// The time of the first frame that holds `what` (UINT32_MAX: none).
template <class Pred> uint32_t FirstTime(const std::vector<IntroFrame>& frames, Pred what) {
    for (const IntroFrame& f : frames)
        if (what(f)) return f.t;
    return UINT32_MAX;
}

const IntroFrame* At(const std::vector<IntroFrame>& frames, uint32_t t) {
    for (const IntroFrame& f : frames)
        if (f.t == t) return &f;
    return nullptr;
}

// The five layers that fade in together and out together (the glow keeps its own alpha).
void ExpectLayers(const IntroFrame& f, float alpha) {
    EXPECT_NEAR(f.volcano, alpha, 0.002f) << "volcano at " << f.t;
    EXPECT_NEAR(f.tag, alpha, 0.002f) << "kind tag at " << f.t;
    EXPECT_NEAR(f.counter, alpha, 0.002f) << "counter at " << f.t;
    EXPECT_NEAR(f.meterFrame, alpha, 0.002f) << "meter frame at " << f.t;
    EXPECT_NEAR(f.lava, alpha, 0.002f) << "lava at " << f.t;
}

// --- the layers ------------------------------------------------------------------------------------------

// Meter 0 (2X): hidden until the engine's trigger time has passed, then in over 750 ms; 3000 ms after
// that the layers go out over 750 ms and the free games start as the volcano's fade ends. The glowing
// free plate comes in over 1500 ms, then pulses 500 up, 750 held, 500 down; the free reel plate comes
// in over 2000 ms from the trigger; the meter box stays until the layers go, then fades over 2000 ms.
TEST(VideoSlotFarrowindPresentationTest, AnEmptyMeterFadesTheLayersInWaitsThreeSecondsAndFadesThemOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(IntroStepMs));
    uint32_t start = 0;
    FarrowindProbe* m = ReachIntro(driver, K::KindTwoX, 0, start);
    ASSERT_NE(m, nullptr);
    const uint32_t trigger = static_cast<uint32_t>(m->TriggerShowMs());
    const std::vector<IntroFrame> frames = RecordIntro(driver, *m, start, 2000);
    ASSERT_TRUE(frames.back().freeGames);

    const uint32_t in = FirstTime(frames, [](const IntroFrame& f) { return f.state == F::IntroFadingIn; });
    const uint32_t out = FirstTime(frames, [](const IntroFrame& f) { return f.state == F::IntroFadingOut; });
    const uint32_t go = frames.back().t;
    EXPECT_GT(in, trigger) << "not before the engine's trigger time";
    EXPECT_LE(in, trigger + IntroStepMs);
    EXPECT_GE(out, in + 3000) << "three seconds with nothing to pour";
    EXPECT_LE(out, in + 3000 + IntroStepMs);
    EXPECT_EQ(go, out + 750) << "the free games start as the fade out ends";
    for (const IntroFrame& f : frames) {
        if (f.freeGames) break;
        SCOPED_TRACE(f.t);
        float layers = 0.0f;
        if (f.t >= out)
            layers = 1.0f - static_cast<float>(f.t - out) / 750.0f;
        else if (f.t >= in)
            layers = std::min(static_cast<float>(f.t - in) / 750.0f, 1.0f);
        ExpectLayers(f, layers);
        EXPECT_EQ(f.glow, 0.0f) << "no pour, no glow";
        EXPECT_EQ(f.level, 0);
        EXPECT_NEAR(f.freePlateDrawn, std::min(static_cast<float>(f.t) / 2000.0f, 1.0f), 0.002f);
        const float box = f.t < out ? 1.0f : 1.0f - static_cast<float>(f.t - out) / 2000.0f;
        EXPECT_NEAR(f.meterBoxDrawn, box, 0.002f);
        if (f.t < in) {
            EXPECT_NEAR(f.glowPlate, std::min(static_cast<float>(f.t) / 1500.0f, 1.0f), 0.002f);
        }
    }
    // The glowing free plate's pulse from the layers' fade in: up 500 ms, held 750 ms, down 500 ms.
    const struct {
        uint32_t after;
        float alpha;
    } pulse[] = {{0, 0.0f}, {250, 0.5f}, {500, 1.0f}, {900, 1.0f}, {1240, 1.0f}, {1500, 0.5f}};
    for (const auto& p : pulse) {
        const IntroFrame* f = At(frames, in + p.after);
        ASSERT_NE(f, nullptr) << p.after;
        EXPECT_NEAR(f->glowPlate, p.alpha, 0.05f) << "pulse at +" << p.after;
    }
    // The free games open on 2X's multiplier, faded in while the layers went out.
    EXPECT_EQ(m->GetMultiplierDisplay().GetTextureName(), F::Gfx("FreeGame/Game2/2XCurrentSpin.png"));
    EXPECT_FLOAT_EQ(m->GetMultiplierDisplay().GetAlpha(), 1.0f);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 7);
}

// Meter 12 (2X): each point poured sends the lava up by its share of the band and the glow with it
// (band 1: tenths, 358 - 25.6 a point); the tenth fills the band (lava 102, glow 1), the eruption puts
// the glow out and the lava back to 358; points 11 and 12 are fifteenths of band 2. 2000 ms after
// the last point the layers fade out from full.
TEST(VideoSlotFarrowindPresentationTest, ThePourRaisesTheLavaAndTheGlowByTheBandsShareAndTheEruptionPutsThemOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(IntroStepMs));
    uint32_t start = 0;
    FarrowindProbe* m = ReachIntro(driver, K::KindTwoX, 12, start);
    ASSERT_NE(m, nullptr);
    const std::vector<IntroFrame> frames = RecordIntro(driver, *m, start, 3000);
    ASSERT_TRUE(frames.back().freeGames);
    // What each level leaves once its move has ended: band 1 in tenths, band 2 in fifteenths.
    const struct {
        int level;
        float share;
    } levels[] = {{1, 0.1f},  {2, 0.2f},  {3, 0.3f},  {4, 0.4f},  {5, 0.5f},         {6, 0.6f},
                  {7, 0.7f},  {8, 0.8f},  {9, 0.9f},  {10, 1.0f}, {11, 1.0f / 15.0f}, {12, 2.0f / 15.0f}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.level);
        const uint32_t poured = FirstTime(frames, [&](const IntroFrame& f) { return f.level == l.level; });
        ASSERT_NE(poured, UINT32_MAX);
        // 200 ms on the lava has arrived (the level's next step flies for 560 ms at least).
        const IntroFrame* settled = At(frames, poured + 200);
        ASSERT_NE(settled, nullptr);
        if (settled->state == F::IntroErupting) continue;
        EXPECT_NEAR(settled->glow, l.share, 0.002f);
        EXPECT_NEAR(settled->lavaLevel, 358.0f - l.share * 256.0f, 0.5f);
    }
    // The eruption: from its first frame the glow is out and the lava falls back to the empty height.
    const uint32_t erupts = FirstTime(frames, [](const IntroFrame& f) { return f.state == F::IntroErupting; });
    ASSERT_NE(erupts, UINT32_MAX);
    EXPECT_EQ(At(frames, erupts)->glow, 0.0f);
    EXPECT_NEAR(At(frames, erupts - IntroStepMs)->glow, 1.0f, 0.002f) << "the full band glows fully";
    ExpectLayers(*At(frames, erupts), 1.0f);
    const uint32_t poured11 = FirstTime(frames, [](const IntroFrame& f) { return f.level == 11; });
    EXPECT_NEAR(At(frames, poured11 - IntroStepMs)->lavaLevel, 358.0f, 0.5f);
    EXPECT_EQ(At(frames, poured11 - IntroStepMs)->glow, 0.0f);
    // The last point, then 2000 ms, then the layers and the glow go out over 750 ms.
    const uint32_t last = FirstTime(frames, [](const IntroFrame& f) { return f.level == 12; });
    const uint32_t out = FirstTime(frames, [](const IntroFrame& f) { return f.state == F::IntroFadingOut; });
    // (timed from the last frame the poured image still shrank)
    EXPECT_GE(out + IntroStepMs, last + 2000);
    EXPECT_LE(out, last + 2000 + IntroStepMs);
    for (uint32_t after : {0u, 300u, 600u}) {
        const IntroFrame* f = At(frames, out + after);
        ASSERT_NE(f, nullptr);
        ExpectLayers(*f, 1.0f - static_cast<float>(after) / 750.0f);
        EXPECT_NEAR(f->glow, 2.0f / 15.0f * (1.0f - static_cast<float>(after) / 750.0f), 0.002f);
    }
    EXPECT_EQ(frames.back().t, out + 750);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 9) << "band 2";
}

// --- the slag --------------------------------------------------------------------------------------------

// A fraction as the generator gives it: the 32-bit output over 2^32 - 1.
double Fraction(std::mt19937& reference) {
    return static_cast<double>(reference()) / 4294967295.0;
}

struct SlagSeen {
    uint32_t born = 0;
    uint32_t gone = UINT32_MAX;
    float x = 0, speed = 0, scale = 0;
};

// Meter 0 (Counter Multiplier), the generator seeded as the intro begins. The first piece falls more
// than 250, 500, ... or 1250 ms after the trigger; each piece draws the next delay (250 x (1 + n % 5)),
// then its x, its speed (1 + f) and its scale (0.25 + 0.75 f); it starts at (x, -0.2604167) with the
// falling-slag movie and falls to (x, 1.2604166) at its speed (1.5208333 screens: 1520.8 / speed ms),
// and goes when it lands, one piece a frame. No piece starts once the layers fade out; those there
// fade over 1500 ms and go with the intro (a piece still falling as the free games start included).
TEST(VideoSlotFarrowindPresentationTest, SlagFallsAtItsDrawnPlaceSpeedAndSizeUntilTheIntroFadesOut) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(IntroStepMs));
    uint32_t start = 0;
    FarrowindProbe* m = ReachIntro(driver, K::KindCounterMultiplier, 0, start);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->GetSlag().empty());
    const uint32_t seed = 3; // ten pieces, the last still falling as the free games start
    SeedRandom(seed);
    std::mt19937 reference(seed);
    constexpr float Top = -0.2604167f, Bottom = 1.2604166f;
    constexpr double Fall = 1.2604166 + 0.2604167;

    // The pieces on show by address (an address may come again for a later piece) and those gone.
    std::map<const F::SlagParticle*, SlagSeen> pieces;
    std::vector<SlagSeen> gone;
    std::vector<uint32_t> births;
    uint32_t out = UINT32_MAX, nextBirth = 0;
    for (int i = 0; i < 2000 && !m->IsInFreeSpins(); ++i) {
        driver.Frame();
        const uint32_t t = timeGetTime() - start;
        if (out == UINT32_MAX && m->GetIntroState() == F::IntroFadingOut) out = t;
        if (m->IsInFreeSpins()) break;
        int goneNow = 0;
        for (auto it = pieces.begin(); it != pieces.end();) {
            const F::SlagParticle* piece = it->first;
            const bool there = std::any_of(m->GetSlag().begin(), m->GetSlag().end(),
                                           [&](const auto& p) { return p.get() == piece; });
            if (there) {
                ++it;
                continue;
            }
            gone.push_back(it->second);
            gone.back().gone = t;
            ++goneNow;
            it = pieces.erase(it);
        }
        EXPECT_LE(goneNow, 1) << "one piece goes a frame, at " << t;
        for (const auto& piece : m->GetSlag()) {
            const F::SlagParticle* p = piece.get();
            if (pieces.count(p)) {
                // Falling straight down at its speed; fading from the layers' fade out.
                const SlagSeen& seen = pieces[p];
                const double fallen = static_cast<double>(seen.speed) * (t - seen.born) / 1000.0;
                EXPECT_FLOAT_EQ(piece->image.x, seen.x);
                EXPECT_NEAR(piece->image.y, Top + std::min(fallen, Fall), 0.003) << t;
                const float alpha = out == UINT32_MAX ? 1.0f : 1.0f - static_cast<float>(t - out) / 1500.0f;
                EXPECT_NEAR(piece->image.GetAlpha(), alpha, 0.002f) << t;
                continue;
            }
            // A new piece: the delay drawn before it, its place, speed and size.
            SCOPED_TRACE(t);
            births.push_back(t);
            if (births.size() == 1) {
                const uint32_t waited = t - IntroStepMs;
                EXPECT_TRUE(waited == 250 || waited == 500 || waited == 750 || waited == 1000 || waited == 1250)
                    << waited;
            } else {
                EXPECT_EQ(t, nextBirth);
            }
            EXPECT_LE(t, out) << "none once the layers fade out";
            nextBirth = t + 250 * (1 + reference() % 5) + IntroStepMs;
            SlagSeen seen;
            seen.born = t;
            seen.x = static_cast<float>(Fraction(reference));
            seen.speed = 1.0f + static_cast<float>(Fraction(reference));
            seen.scale = 0.25f + 0.75f * static_cast<float>(Fraction(reference));
            EXPECT_FLOAT_EQ(piece->image.x, seen.x);
            EXPECT_FLOAT_EQ(piece->image.y, Top);
            EXPECT_FLOAT_EQ(piece->image.GetTargetX(), seen.x);
            EXPECT_FLOAT_EQ(piece->image.GetTargetY(), Bottom);
            EXPECT_FLOAT_EQ(piece->speed, seen.speed);
            EXPECT_NEAR(piece->image.GetScale(), seen.scale, 1e-6f);
            EXPECT_EQ(piece->image.GetBinkVideo(), m->GetSlagMovie());
            ASSERT_NE(m->GetSlagMovie(), nullptr);
            pieces[p] = seen;
        }
    }
    ASSERT_TRUE(m->IsInFreeSpins());
    ASSERT_NE(out, UINT32_MAX);
    // Every birth the delays allowed before the fade out, and no other.
    EXPECT_GT(nextBirth, out) << "a piece was due before the fade out and never came";
    EXPECT_EQ(births.size(), 10u);
    EXPECT_EQ(pieces.size(), 1u) << "one piece still falling as the free games start";
    // Each piece went as it landed (the frame its fall ended, or one later when two landed together),
    // fading or not.
    for (const auto& entry : pieces)
        gone.push_back(entry.second);
    for (const SlagSeen& seen : gone) {
        const double landsAfter = Fall * 1000.0 / seen.speed;
        if (seen.born + landsAfter >= out + 750 - IntroStepMs) continue; // still falling as the games start
        SCOPED_TRACE(seen.born);
        ASSERT_NE(seen.gone, UINT32_MAX);
        EXPECT_GE(seen.gone - seen.born + 1.0, landsAfter);
        EXPECT_LE(seen.gone - seen.born, landsAfter + 2 * IntroStepMs);
    }
    // The free games draw no slag, and none is left.
    driver.Draw().BeginFrame();
    m->DrawForeground();
    ASSERT_NE(m->GetSlagMovie(), nullptr);
    EXPECT_EQ(driver.Draw().CountQuads(m->GetSlagMovie()->GetTextureName()), 0);
    EXPECT_EQ(m->GetSlagCount(), 0u);
}

// --- the eruption's fireball -----------------------------------------------------------------------------

// Where the arc puts the fireball `ms` into its 1000 ms flight from the volcano (512, 226) to 2X's
// counter (270.5, 408): x straight, y straight less 0.25 x (1 - (2p - 1)^2) of the screen.
VarnixPoint ArcPoint(uint32_t ms) {
    const double p = std::min(ms / 1000.0, 1.0);
    const double x = (512.0 + (270.5 - 512.0) * p) / 1024.0;
    const double y = (226.0 + (408.0 - 226.0) * p) / 768.0 - 0.25 * (1.0 - (2.0 * p - 1.0) * (2.0 * p - 1.0));
    return VarnixPoint{static_cast<float>(x), static_cast<float>(y)};
}

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// Meter 10 (2X): the eruption launches a decorative fireball at the volcano that reaches 2X's counter
// in 1000 ms on an arc a quarter of the screen high at mid-flight, growing to 0.75 in 500 ms, its
// frames turning every 33 ms; it turns along its path (heading from the point recorded two records
// back, one record each 40 ms on this clock), then blasts through 13 frames and goes without touching
// the meter; the intro waits for it.
TEST(VideoSlotFarrowindPresentationTest, TheEruptionsFireballArcsToTheCounterTurningAlongItsPath) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(IntroStepMs));
    uint32_t start = 0;
    FarrowindProbe* m = ReachIntro(driver, K::KindTwoX, 10, start);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->GetFireballs().empty(); }, 3000));
    ASSERT_EQ(m->GetIntroState(), F::IntroErupting);
    ASSERT_EQ(m->GetFireballs().size(), 1u);
    const F::Fireball* ball = m->GetFireballs()[0].get();
    EXPECT_TRUE(ball->decorative);
    EXPECT_FALSE(ball->counted);
    const uint32_t launched = timeGetTime();
    EXPECT_FLOAT_EQ(ball->image.x, 512.0f / 1024.0f);
    EXPECT_FLOAT_EQ(ball->image.y, 226.0f / 768.0f);
    EXPECT_EQ(ball->image.GetRotation(), 0.0f);
    EXPECT_EQ(ball->image.GetScale(), 0.0f);
    EXPECT_EQ(ball->image.GetTextureName(), F::Gfx("FireBallAnim/FireBall.00.png"));

    const auto heading = [](uint32_t from, uint32_t to) {
        const VarnixPoint a = ArcPoint(from), b = ArcPoint(to);
        return GetHeadingDegrees(a.x, a.y, b.x, b.y);
    };
    for (uint32_t ms = IntroStepMs; ms < 1000; ms += IntroStepMs) {
        driver.Frame();
        SCOPED_TRACE(ms);
        ASSERT_EQ(m->GetFireballs().size(), 1u);
        ASSERT_EQ(ball->state, F::FireballFlying);
        const VarnixPoint at = ArcPoint(ms);
        EXPECT_NEAR(ball->image.x, at.x, 1e-4f);
        EXPECT_NEAR(ball->image.y, at.y, 1e-4f);
        EXPECT_NEAR(ball->image.GetScale(), 0.75f * std::min(ms / 500.0f, 1.0f), 1e-4f);
        EXPECT_EQ(ball->image.GetTextureName(),
                  F::Gfx("FireBallAnim/FireBall." + TwoDigits(static_cast<int>(ms / 40 % 40)) + ".png"));
        // Turned from the record two back to the newest (records at 0, 40, 80, ...).
        if (ms < 80) {
            EXPECT_EQ(ball->image.GetRotation(), 0.0f);
        } else if (ms >= 120) {
            EXPECT_NEAR(ball->image.GetRotation(), heading(ms / 40 * 40 - 80, ms / 40 * 40), 0.01f);
        }
    }
    // Up and to the left at first (the top of the arc is near p = 0.38), down and to the left later.
    EXPECT_GT(heading(120, 200), 270.0f);
    EXPECT_LT(heading(720, 800), 270.0f);
    EXPECT_GT(heading(720, 800), 180.0f);
    EXPECT_NEAR(ArcPoint(500).x * 1024.0f, 391.25f, 0.01f);
    EXPECT_NEAR(ArcPoint(500).y * 768.0f, 125.0f, 0.01f) << "192 px above the straight path's 317";

    // At 1000 ms it stands on the counter and blasts: a frame each 40 ms, gone after frame 12.
    driver.Frame();
    EXPECT_EQ(timeGetTime() - launched, 1000u);
    ASSERT_EQ(ball->state, F::FireballExploding);
    EXPECT_FLOAT_EQ(ball->image.x, 270.5f / 1024.0f);
    EXPECT_FLOAT_EQ(ball->image.y, 408.0f / 768.0f);
    EXPECT_EQ(ball->image.GetTextureName(), F::Gfx("BonusMeterBlastAnim/BonusMeterBlast.00.png"));
    for (uint32_t ms = 1000 + IntroStepMs; ms < 1520; ms += IntroStepMs) {
        driver.Frame();
        SCOPED_TRACE(ms);
        ASSERT_EQ(m->GetFireballs().size(), 1u);
        EXPECT_EQ(ball->image.GetTextureName(),
                  F::Gfx("BonusMeterBlastAnim/BonusMeterBlast." + TwoDigits(static_cast<int>((ms - 1000) / 40)) +
                         ".png"));
        EXPECT_EQ(m->GetIntroState(), F::IntroErupting) << "the intro waits for the fireball";
    }
    driver.Frame();
    EXPECT_TRUE(m->GetFireballs().empty()) << "gone after its 13th blast frame";
    EXPECT_EQ(m->GetMeter(RealWorld), 0) << "a decorative fireball adds nothing";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetIntroState() == F::IntroFadingOut; }, 10));
    EXPECT_LE(timeGetTime() - launched, 1520u + 2 * IntroStepMs);
}

} // namespace
