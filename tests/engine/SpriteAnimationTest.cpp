/*
 * Plays SpriteAnimation against a test clock, a draw manager that records quads and a scripted
 * movie decoder, so timing, drawing and texture loading are checked without real files or waiting.
 * Tests load numbered image frames or a movie, move the clock, call Update, and then read the
 * animation's state or the recorded quads. Expected times follow from the frame delay: at 66 ms a
 * frame, a change comes once more than 66 ms have passed, so at 67, 134 and 201 ms. Drawing tests
 * call BeginFrame before Draw and then look at the quads.
 */
#include "engine/SpriteAnimation.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MovieDecoder.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times in the tests are counted from this clock value; RunTo subtracts it from the current time.
constexpr uint32_t Start = 50000;
constexpr float Tol = 1e-4f;

// The draw manager is a member, so it exists before SetUp and outlives the animations that tests
// create as locals, whose destructors still release textures.
class SpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(Start);
        // Empties the list of shown boxes, so that a test counting them sees just its own.
        Platform::TakeShownMessageBoxes();
        // The 40 x 20 pixel size is what the drawing tests expect back from the recorded quads.
        for (const char* name : {"Coin001.png", "Coin002.png", "Coin003.png", "Coin004.png"})
            draw.AddImageFile(name, 40, 20);
    }
    void TearDown() override {
        // The factory set by UseMovies captures this fixture, so it must be gone before the
        // fixture is.
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::TakeShownMessageBoxes();
        Platform::ClearTestClock();
    }

    // Coin001.png .. Coin00n.png at 15 frames per second (66 ms a frame).
    void LoadCoin(SpriteAnimation& a, int frames, int mode, uint32_t endHold = 0, uint32_t restartPause = 0,
                  int loopStart = 0, uint32_t rotationPeriod = 0) {
        a.LoadFrames("Coin", 1, 3, ".png", frames, 15.0f, mode, endHold, restartPause, loopStart, rotationPeriod);
    }
    // Updates every millisecond up to `ms` after the start; returns the last Update's result.
    int RunTo(SpriteAnimation& a, uint32_t ms) {
        int result = 0;
        // The target is counted from Start, not from the call. A time already reached runs no
        // Update and returns 0, so successive calls need rising times unless the clock is set
        // back. Steps of 1 ms let a test pin the exact millisecond of a change.
        while (timeGetTime() - Start < ms) {
            Platform::AdvanceTestClock(1);
            result = a.Update();
        }
        return result;
    }
    struct Step {
        uint32_t ms;
        int frame;
    };
    // Steps share one running clock and must be listed in rising time.
    void ExpectFrames(SpriteAnimation& a, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            RunTo(a, s.ms);
            EXPECT_EQ(a.GetCurrentFrame(), s.frame) << "at " << s.ms << " ms";
        }
    }
    void UseMovies(int frames, int w = 64, int h = 32, bool opens = true) {
        Platform::SetMovieDecoderFactory([this, frames, w, h, opens]() {
            auto decoder = std::make_unique<ScriptedMovieDecoder>(frames, w, h, opens);
            // Kept before ownership passes to the caller. Each new decoder overwrites it, so after
            // a reopen it points to the latest one.
            lastDecoder = decoder.get();
            return decoder;
        });
    }

    RecordingDrawManager draw;
    // Not owned: read it only while the animation still holds the movie that uses this decoder.
    ScriptedMovieDecoder* lastDecoder = nullptr;
};

} // namespace

// --- loading ---------------------------------------------------------------------------------------

TEST_F(SpriteAnimationTest, StartsEmpty) {
    SpriteAnimation a;
    EXPECT_EQ(a.GetFrameCount(), 0);
    EXPECT_EQ(a.GetCurrentFrame(), 0);
    EXPECT_EQ(a.GetPlayMode(), SpriteAnimationLoop);
    EXPECT_EQ(a.GetFrameDelayMs(), 67u);
    EXPECT_FALSE(a.IsVideo());
    EXPECT_FALSE(a.UsesOwnOptions());
    EXPECT_EQ(a.GetOwnOptions().blending, 0);
    // With no frames, a remainder by the frame count or an index into the list would fail, so each
    // mode is run and drawn once while empty.
    for (int mode = 0; mode <= 7; ++mode) {
        SpriteAnimation empty;
        empty.LoadFrames("None", 0, 2, ".png", 0, 30.0f, mode, 10, 10, 0, 100);
        // The clock is not set back between modes, so the target grows by 500 and each animation
        // gets 500 updates of its own.
        RunTo(empty, 500 * static_cast<uint32_t>(mode + 1));
        draw.BeginFrame();
        empty.Draw(0.5f, 0.5f);
        EXPECT_TRUE(draw.GetQuads().empty()) << "mode " << mode;
    }
}

TEST_F(SpriteAnimationTest, LoadFramesNamesAndPreloadsEveryFrame) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    EXPECT_EQ(a.GetFrameCount(), 3);
    EXPECT_EQ(a.GetFrameName(0), "Coin001.png");
    EXPECT_EQ(a.GetFrameName(1), "Coin002.png");
    EXPECT_EQ(a.GetFrameName(2), "Coin003.png");
    // An index past the last frame gives an empty name.
    EXPECT_EQ(a.GetFrameName(3), "");
    EXPECT_EQ(a.GetFrameDelayMs(), 66u);
    for (const char* name : {"Coin001.png", "Coin002.png", "Coin003.png"}) {
        EXPECT_TRUE(draw.TextureExists(name)) << name;
        EXPECT_EQ(draw.GetTextureGroup(name), "General");
    }
    // This image is registered with the draw manager but lies beyond the three frames asked for,
    // so its absence shows that loading stops at the count.
    EXPECT_FALSE(draw.TextureExists("Coin004.png"));
}

// The digits are a least width, not a fixed one: from 98 with width 1 the names run 98, 99, 100
// and simply grow longer.
TEST_F(SpriteAnimationTest, FrameNumbersArePaddedToTheDigitsAsked) {
    const struct {
        int first, digits;
        const char* first_name;
        const char* last_name;
    } cases[] = {
        {9, 2, "Glow09.tga", "Glow11.tga"},       {0, 0, "Glow0.tga", "Glow2.tga"},
        {98, 1, "Glow98.tga", "Glow100.tga"},     {1, -4, "Glow1.tga", "Glow3.tga"}, // a negative width pads nothing
        {7, 5, "Glow00007.tga", "Glow00009.tga"},
    };
    for (const auto& c : cases) {
        SpriteAnimation a;
        a.LoadFrames("Glow", c.first, c.digits, ".tga", 3, 24.0f, SpriteAnimationLoop, 0, 0, 0, 0);
        EXPECT_EQ(a.GetFrameName(0), c.first_name);
        EXPECT_EQ(a.GetFrameName(2), c.last_name);
    }
}

TEST_F(SpriteAnimationTest, FrameDelayFromTheFrameRate) {
    // The delay is 1000 divided by the rate with the fraction cut off: 1000 / 15 = 66.67 gives 66,
    // and 1000 / 24 = 41.67 gives 41.
    const struct {
        float fps;
        uint32_t delay;
    } cases[] = {{15.0f, 66u}, {30.0f, 33u}, {24.0f, 41u}, {1000.0f, 1u}, {0.5f, 2000u}};
    for (const auto& c : cases) {
        SpriteAnimation a;
        a.LoadFrames("Coin", 1, 3, ".png", 2, c.fps, SpriteAnimationLoop, 0, 0, 0, 0);
        EXPECT_EQ(a.GetFrameDelayMs(), c.delay) << c.fps;
    }
}

TEST_F(SpriteAnimationTest, AFrameRateOfZeroHoldsTheFirstFrame) {
    // None of these rates yields a usable delay. NaN needs its own case because each ordered
    // comparison with it is false, so a test such as "not above zero" and one such as "zero or
    // below" treat it differently.
    for (float fps : {0.0f, -5.0f, std::nanf("")}) {
        SpriteAnimation a;
        a.LoadFrames("Coin", 1, 3, ".png", 3, fps, SpriteAnimationLoop, 0, 0, 0, 0);
        // Adds the time already passed, as the clock runs on from one rate to the next; a plain
        // 5000 would leave the second and third animations without any update.
        RunTo(a, 5000 + static_cast<uint32_t>(timeGetTime() - Start));
        EXPECT_EQ(a.GetCurrentFrame(), 0);
    }
}

TEST_F(SpriteAnimationTest, LoadingAgainReplacesTheFrames) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    // The second load is shorter and starts at another number, so a name left from the first would
    // show up at index 2.
    a.LoadFrames("Coin", 2, 3, ".png", 2, 15.0f, SpriteAnimationLoop, 0, 0, 0, 0);
    EXPECT_EQ(a.GetFrameCount(), 2);
    EXPECT_EQ(a.GetFrameName(0), "Coin002.png");
    EXPECT_EQ(a.GetFrameName(1), "Coin003.png");
    EXPECT_EQ(a.GetFrameName(2), "");
}

// --- play modes ------------------------------------------------------------------------------------

TEST_F(SpriteAnimationTest, LoopHoldsTheLastFrameThenRestartsFromTheLoopStart) {
    SpriteAnimation a;
    // The last frame appears at 134 and its own delay is over at 201, where the 500 ms hold
    // begins. The hold ends once more than 500 ms have passed, at 702, and play goes on from frame
    // 1, the loop start, rather than 0. The next change is 67 ms later, at 769.
    LoadCoin(a, 3, SpriteAnimationLoop, 500, 0, 1);
    // A frame changes once more than 66 ms have passed; the last frame then stays 500 ms more.
    ExpectFrames(a, {{66, 0}, {67, 1}, {133, 1}, {134, 2}, {200, 2}, {201, 2}, {701, 2}, {702, 1}, {769, 2}});
    EXPECT_FALSE(a.IsHolding());
}

TEST_F(SpriteAnimationTest, LoopWithoutHoldRestartsAtOnceAndCountsPausedLoops) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    ExpectFrames(a, {{134, 2}, {201, 0}, {268, 1}});

    SpriteAnimation paused;
    // RunTo counts from Start, and the first half of the test has left the clock 268 ms past it.
    Platform::SetTestClock(Start);
    LoadCoin(paused, 3, SpriteAnimationLoop, 0, 200);
    // The wrap at 201 shows frame 0 at once and starts the 200 ms pause. The pause ends at 402,
    // and the loop is counted then, not at the wrap. Frame 0 still gets its full delay afterwards:
    // 402 + 67 = 469.
    ExpectFrames(paused, {{201, 0}});
    EXPECT_TRUE(paused.IsPausing());
    EXPECT_EQ(paused.GetLoopsPlayed(), 0);
    ExpectFrames(paused, {{401, 0}, {402, 0}});
    EXPECT_FALSE(paused.IsPausing());
    EXPECT_EQ(paused.GetLoopsPlayed(), 1);
    ExpectFrames(paused, {{468, 0}, {469, 1}});
}

TEST_F(SpriteAnimationTest, LoopStartOutsideTheFramesRestartsAtZero) {
    // With three frames the valid starts are 0 to 2, so 3 is the first one outside.
    for (int loopStart : {3, 50, -2}) {
        Platform::SetTestClock(Start);
        SpriteAnimation a;
        LoadCoin(a, 3, SpriteAnimationLoop, 0, 0, loopStart);
        RunTo(a, 201);
        EXPECT_EQ(a.GetCurrentFrame(), 0) << loopStart;
        // Drawing checks that the frame reached after the wrap can really be looked up and shown.
        draw.BeginFrame();
        a.Draw(0.5f, 0.5f);
        ASSERT_EQ(draw.GetQuads().size(), 1u);
        EXPECT_EQ(draw.GetQuads()[0].textureName, "Coin001.png");
    }
}

TEST_F(SpriteAnimationTest, PlayOnceEndsOnTheLastFrameAndStays) {
    SpriteAnimation a;
    // The hold and the pause are given on purpose: play-once must ignore both, so neither flag is
    // set even long after the last frame.
    LoadCoin(a, 3, SpriteAnimationPlayOnce, 500, 100);
    ExpectFrames(a, {{67, 1}, {134, 2}, {201, 2}, {1000, 2}, {10000, 2}});
    EXPECT_FALSE(a.IsHolding());
    EXPECT_FALSE(a.IsPausing());
}

TEST_F(SpriteAnimationTest, PingPongTurnsAtBothEnds) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationPingPong);
    // A new animation starts backward at frame 0: its first step only turns it around, and the
    // end frames stay for two frame delays.
    ExpectFrames(a, {{67, 0}, {134, 1}, {201, 2}, {268, 2}, {335, 1}, {402, 0}, {469, 0}, {536, 1}});
}

TEST_F(SpriteAnimationTest, PingPongHoldsAtTheTopAndPausesAtTheBottom) {
    SpriteAnimation a;
    // Pauses and holds also end one millisecond after their length: the pause from 67 is over at
    // 368, and frame 1 follows at 368 + 67 = 435. The second bottom turn at 871 repeats this, with
    // the pause over at 1172 and frame 1 at 1239.
    LoadCoin(a, 3, SpriteAnimationPingPong, 100, 300);
    // Turn at 67 starts a 300 ms pause (ends at 368); up at 435 and 502; the top turn at 569
    // holds 100 ms (to 670); down at 737 and 804; the bottom turn at 871 pauses again.
    ExpectFrames(a, {{67, 0},
                     {367, 0},
                     {434, 0},
                     {435, 1},
                     {502, 2},
                     {569, 2},
                     {736, 2},
                     {737, 1},
                     {804, 0},
                     {871, 0},
                     {1171, 0},
                     {1239, 1}});
}

TEST_F(SpriteAnimationTest, RandomFrameDrawsFromTheSharedGenerator) {
    SpriteAnimation a;
    LoadCoin(a, 4, SpriteAnimationRandomFrame);
    SeedRandom(77);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(static_cast<int>(RandomUInt32() % 4));
    // The same seed replays the same numbers, so the frames match only if each change takes
    // exactly one number and reduces it by the frame count of 4. An extra draw anywhere would
    // shift the rest.
    SeedRandom(77);
    for (int i = 0; i < 20; ++i) {
        // Each round adds 67 ms, which is one frame change and so one random number.
        RunTo(a, 67 * static_cast<uint32_t>(i + 1));
        EXPECT_EQ(a.GetCurrentFrame(), expected[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(SpriteAnimationTest, SpinAboutTheScreenAxisTurnsWithThePeriod) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationSpinZ, 0, 0, 0, 1000);
    EXPECT_EQ(RunTo(a, 250), 0);
    EXPECT_EQ(a.GetOwnOptions().rotationZ, 90.0f);
    // In this mode Update returns the full turns completed: 2500 ms at 1000 ms a turn is 2, and
    // the 500 ms left over are half a turn, 180 degrees.
    EXPECT_EQ(RunTo(a, 2500), 2);
    EXPECT_EQ(a.GetOwnOptions().rotationZ, 180.0f);
    EXPECT_EQ(RunTo(a, 2999), 2);
    // Angles are cut to whole degrees: 999 of 1000 ms is 359.64, which becomes 359.
    EXPECT_EQ(a.GetOwnOptions().rotationZ, 359.0f);
    EXPECT_EQ(a.GetCurrentFrame(), 0); // the spin modes do not step frames

    // Rewinding makes the present moment the start of the turn, so both the count and the angle
    // return to 0.
    a.Rewind();
    EXPECT_EQ(a.Update(), 0);
    EXPECT_EQ(a.GetOwnOptions().rotationZ, 0.0f);
}

TEST_F(SpriteAnimationTest, SpinsDrawOpaqueWithTheirOwnOptions) {
    const struct {
        int mode;
        // A pointer to member lets one loop read whichever angle the mode turns.
        float Varnix2DDrawOptions::*axis;
        bool turnsOnScreen;
    } cases[] = {
        {SpriteAnimationSpinZ, &Varnix2DDrawOptions::rotationZ, true},
        {SpriteAnimationSpinY, &Varnix2DDrawOptions::rotationY, false},
        {SpriteAnimationSpinX, &Varnix2DDrawOptions::rotationX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Platform::SetTestClock(Start);
        SpriteAnimation a;
        LoadCoin(a, 3, c.mode, 0, 0, 0, 1000);
        RunTo(a, 250);
        EXPECT_TRUE(a.UsesOwnOptions());
        EXPECT_EQ(a.GetOwnOptions().*(c.axis), 90.0f);

        Varnix2DDrawOptions callers;
        // If this scale were used, the image would measure 120 x 60 pixels, so the sizes checked
        // below also show that the caller's options are left out.
        callers.scale = 3.0f;
        draw.BeginFrame();
        a.Draw(0.5f, 0.5f, &callers, -1);
        ASSERT_EQ(draw.GetQuads().size(), 1u);
        const Varnix2DQuad& quad = draw.GetQuads()[0];
        EXPECT_FALSE(quad.blending); // the caller's options are replaced
        const QuadScreenRect r = ScreenRectOf(quad);
        // The centred image draw turns only in the screen plane: 40 x 20 pixels stand up as
        // 20 x 40 for mode 3 and stay as they are for modes 4 and 5.
        EXPECT_NEAR(r.w * 1024.0f, c.turnsOnScreen ? 20.0f : 40.0f, 0.01f);
        // Screen rectangles are fractions of the window; multiplying by 1024 and 768 turns them
        // into pixels.
        EXPECT_NEAR(r.h * 768.0f, c.turnsOnScreen ? 40.0f : 20.0f, 0.01f);
    }
}

TEST_F(SpriteAnimationTest, SpinWithoutAPeriodStaysStill) {
    SpriteAnimation a;
    // A period of 0 cannot be divided by, so the angle has to stay at 0.
    LoadCoin(a, 3, SpriteAnimationSpinZ, 0, 0, 0, 0);
    EXPECT_EQ(RunTo(a, 500), 0);
    EXPECT_EQ(a.GetOwnOptions().rotationZ, 0.0f);
    EXPECT_TRUE(std::isfinite(a.GetOwnOptions().rotationZ));
}

TEST_F(SpriteAnimationTest, SetFrameOutOfRangeGivesFrameZero) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    // Valid numbers come before 3 and 100, so a call that merely ignored a bad number would leave
    // frame 2 or 1 and fail.
    const struct { int n, frame; } cases[] = {{2, 2}, {3, 0}, {1, 1}, {100, 0}, {-1, 0}};
    for (const auto& c : cases) {
        a.SetFrame(c.n);
        EXPECT_EQ(a.GetCurrentFrame(), c.frame) << c.n;
    }
}

TEST_F(SpriteAnimationTest, RewindRestartsFrameAndTimers) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop, 1000);
    // The last frame's delay is over at 201 ms, so at 250 the animation is inside its 1000 ms
    // hold.
    RunTo(a, 250);
    EXPECT_TRUE(a.IsHolding());
    a.Rewind();
    EXPECT_EQ(a.GetCurrentFrame(), 0);
    EXPECT_FALSE(a.IsHolding());
    EXPECT_EQ(a.GetLoopsPlayed(), 0);
    // The frame timer restarts at the rewind: 250 + 67 = 317.
    ExpectFrames(a, {{316, 0}, {317, 1}});
}

// --- drawing ---------------------------------------------------------------------------------------

TEST_F(SpriteAnimationTest, DrawsTheCurrentFrameCentredAtItsPixelSize) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    a.SetFrame(1);
    Varnix2DDrawOptions faded;
    faded.alpha = 0.25f;
    draw.BeginFrame();
    a.Draw(0.5f, 0.25f, &faded, 80);
    // A group of -1 comes out as render queue group 60, the same as for DrawClipped, which is
    // given no group here.
    a.DrawAtPoint(VarnixPoint{0.1f, 0.2f}, nullptr, -1);
    a.DrawClipped(0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, nullptr); // left half only
    const auto& quads = draw.GetQuads();
    ASSERT_EQ(quads.size(), 3u);
    for (const Varnix2DQuad& q : quads)
        EXPECT_EQ(q.textureName, "Coin002.png");
    const QuadScreenRect r = ScreenRectOf(quads[0]);
    EXPECT_NEAR(r.CentreX(), 0.5f, Tol);
    EXPECT_NEAR(r.CentreY(), 0.25f, Tol);
    EXPECT_NEAR(r.w * 1024.0f, 40.0f, 0.01f);
    EXPECT_NEAR(r.h * 768.0f, 20.0f, 0.01f);
    EXPECT_NEAR(quads[0].alpha, 0.25f, Tol);
    EXPECT_EQ(quads[0].renderQueueGroup, 80);
    EXPECT_NEAR(ScreenRectOf(quads[1]).CentreX(), 0.1f, Tol);
    EXPECT_EQ(quads[1].renderQueueGroup, 60);
    // Half of the 40 pixel width is left after clipping.
    EXPECT_NEAR(ScreenRectOf(quads[2]).w * 1024.0f, 20.0f, 0.01f);
    EXPECT_EQ(quads[2].renderQueueGroup, 60);
}

// Unloading image frames drops the textures but not the names, which is what lets a later draw
// bring them back.
TEST_F(SpriteAnimationTest, UnloadReleasesTheTexturesButKeepsTheFrames) {
    SpriteAnimation a;
    LoadCoin(a, 3, SpriteAnimationLoop);
    a.Unload();
    for (const char* name : {"Coin001.png", "Coin002.png", "Coin003.png"})
        EXPECT_FALSE(draw.TextureExists(name)) << name;
    EXPECT_EQ(a.GetFrameCount(), 3);
    EXPECT_EQ(a.GetFrameName(2), "Coin003.png");

    // The first draw loads the frame again; the next one shows it.
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    EXPECT_TRUE(draw.GetQuads().empty());
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    EXPECT_EQ(draw.GetQuads().size(), 1u);
}

TEST_F(SpriteAnimationTest, DestructionUnloadsTheFrames) {
    {
        // The inner scope destroys the animation before the textures are checked, while the draw
        // manager is still alive.
        SpriteAnimation a;
        LoadCoin(a, 2, SpriteAnimationLoop);
        EXPECT_TRUE(draw.TextureExists("Coin002.png"));
    }
    EXPECT_FALSE(draw.TextureExists("Coin001.png"));
    EXPECT_FALSE(draw.TextureExists("Coin002.png"));
}

TEST_F(SpriteAnimationTest, MovedAnimationKeepsPlaying) {
    std::vector<SpriteAnimation> symbols;
    symbols.emplace_back();
    LoadCoin(symbols[0], 3, SpriteAnimationLoop);
    // As the vector grows, the moved-from animation is destroyed. Had it kept its frames, its
    // destructor would unload textures that the moved one still uses.
    symbols.emplace_back(); // moves the first one
    RunTo(symbols[0], 67);
    EXPECT_EQ(symbols[0].GetCurrentFrame(), 1);
    EXPECT_TRUE(draw.TextureExists("Coin001.png"));
}

// --- movies ----------------------------------------------------------------------------------------

TEST_F(SpriteAnimationTest, LoadVideoPlaysTheMovieInALoop) {
    UseMovies(5);
    SpriteAnimation a;
    a.LoadVideo("Symbols\\Wild.bik", "WildMovie", true, SpriteAnimationLoop, 0, 0, -1);
    EXPECT_TRUE(a.IsVideo());
    EXPECT_EQ(a.GetFrameCount(), 5);
    ASSERT_NE(lastDecoder, nullptr);
    EXPECT_EQ(lastDecoder->openedPath, "Symbols\\Wild.bik");
    EXPECT_TRUE(lastDecoder->openedWithAlpha);
    // The rate of -1 passed to LoadVideo reaches the decoder as 0.
    EXPECT_EQ(lastDecoder->openedRate, 0);

    a.Update();
    ASSERT_NE(a.GetVideo(), nullptr);
    EXPECT_TRUE(a.GetVideo()->IsPlaying());
    // For a movie the count goes up when play starts, so it is already 1 after the first Update.
    EXPECT_EQ(a.GetLoopsPlayed(), 1);
    for (int i = 0; i < 100; ++i) {
        Platform::AdvanceTestClock(10);
        a.Update();
    }
    EXPECT_TRUE(a.GetVideo()->IsPlaying()); // a looping movie never stops

    Varnix2DDrawOptions callers;
    // Unlike in the spin modes, the caller's options do reach the quad of a looping movie.
    callers.alpha = 0.5f;
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f, &callers, 70);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "WildMovie");
    EXPECT_EQ(draw.GetQuads()[0].renderQueueGroup, 70);
    EXPECT_NEAR(draw.GetQuads()[0].alpha, 0.5f, Tol);
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).w * 1024.0f, 64.0f, 0.01f);
}

TEST_F(SpriteAnimationTest, PlayOnceMovieStopsForGoodButUpdateVideoRestartsIt) {
    UseMovies(3);
    SpriteAnimation a;
    a.LoadVideo("Bonus.bik", "BonusMovie", false, SpriteAnimationPlayOnce, 0, 0, 0);
    a.Update();
    EXPECT_TRUE(a.GetVideo()->IsPlaying());
    // The limit of 50 rounds makes a movie that never ends fail the check below instead of hanging
    // the test.
    for (int i = 0; i < 50 && a.GetVideo()->IsPlaying(); ++i) {
        Platform::AdvanceTestClock(10);
        a.Update();
    }
    ASSERT_FALSE(a.GetVideo()->IsPlaying());
    EXPECT_EQ(a.GetLoopsPlayed(), 1);

    // UpdateVideo starts a stopped movie whatever the play mode, while Update respects play-once.
    // The restart counts as another loop.
    a.UpdateVideo(); // starts it again at once
    EXPECT_TRUE(a.GetVideo()->IsPlaying());
    EXPECT_EQ(a.GetLoopsPlayed(), 2);
    for (int i = 0; i < 100; ++i) {
        Platform::AdvanceTestClock(10);
        a.Update();
    }
    EXPECT_FALSE(a.GetVideo()->IsPlaying()); // Update never restarts a play-once movie
    EXPECT_EQ(a.GetLoopsPlayed(), 2);
}

TEST_F(SpriteAnimationTest, MovieSettingsReachTheMovie) {
    UseMovies(8);
    SpriteAnimation a;
    a.LoadVideo("Glow.bik", "GlowMovie", true, SpriteAnimationLoop, 300, 0, 12);
    EXPECT_EQ(lastDecoder->openedRate, 12); // reopened at the asked rate
    EXPECT_EQ(a.GetFrameCount(), 8);
    a.SetEndHold(700, 50);
    // The movie has 8 frames, so 20 lies outside them.
    a.SetLoopStartFrame(20); // the movie keeps it within its frames
    a.SetHoldFrame(4);
    a.SetFrame(6);
    EXPECT_EQ(a.GetCurrentFrame(), 6);
    // Update has not been called, so the decoding seen here comes from loading or from the calls
    // above.
    EXPECT_GE(lastDecoder->DecodeCount(), 1);
    a.Rewind();
    EXPECT_FALSE(a.GetVideo()->IsPlaying());
    EXPECT_EQ(a.GetCurrentFrame(), 1); // the movie's first frame
}

TEST_F(SpriteAnimationTest, UnloadOfAMovieLeavesNoFrames) {
    UseMovies(4);
    SpriteAnimation a;
    a.LoadVideo("Glow.bik", "GlowMovie", true, SpriteAnimationLoop, 0, 0, 0);
    EXPECT_TRUE(draw.TextureExists("GlowMovie"));
    // A movie leaves nothing behind to reload from, in contrast to image frames, whose names
    // survive Unload. Update and Draw must then cope with an animation that has neither.
    a.Unload();
    EXPECT_FALSE(a.IsVideo());
    EXPECT_EQ(a.GetFrameCount(), 0);
    EXPECT_FALSE(draw.TextureExists("GlowMovie"));
    a.Update();
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    EXPECT_TRUE(draw.GetQuads().empty());
}

TEST_F(SpriteAnimationTest, ReloadingAMovieUnderTheSameTextureNameKeepsTheTexture) {
    UseMovies(4);
    SpriteAnimation a;
    a.LoadVideo("One.bik", "SymbolMovie", true, SpriteAnimationLoop, 0, 0, 0);
    // Both movies share one texture name. If the first were released after the second had made its
    // texture, the release would take away the one in use.
    a.LoadVideo("Two.bik", "SymbolMovie", true, SpriteAnimationLoop, 0, 0, 0);
    EXPECT_TRUE(draw.TextureExists("SymbolMovie"));
    a.Update();
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    EXPECT_EQ(draw.GetQuads().size(), 1u);
}

TEST_F(SpriteAnimationTest, AMissingMovieIsReportedAndHarmless) {
    // The last argument makes the scripted decoder refuse to open.
    UseMovies(4, 64, 32, false);
    SpriteAnimation a;
    a.LoadVideo("Gone.bik", "GoneMovie", false, SpriteAnimationLoop, 0, 0, 0);
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cannot locate Bink Movie File: Gone.bik");
    EXPECT_EQ(a.GetFrameCount(), 0);
    // Goes on using the animation after the failed load: with no frames, both update calls and
    // both draws must do nothing visible.
    for (int i = 0; i < 10; ++i) {
        Platform::AdvanceTestClock(40);
        a.Update();
        a.UpdateVideo();
    }
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    a.DrawClipped(0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(draw.GetQuads().empty());
}

TEST_F(SpriteAnimationTest, LoadFramesAfterAMovieDrawsTheFrames) {
    UseMovies(4);
    SpriteAnimation a;
    a.LoadVideo("Glow.bik", "GlowMovie", true, SpriteAnimationLoop, 0, 0, 0);
    // Loading frames has to let go of the movie as well, or Draw would go on showing GlowMovie.
    LoadCoin(a, 3, SpriteAnimationLoop);
    EXPECT_FALSE(a.IsVideo());
    EXPECT_EQ(a.GetFrameCount(), 3);
    draw.BeginFrame();
    a.Draw(0.5f, 0.5f);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Coin001.png");
}
