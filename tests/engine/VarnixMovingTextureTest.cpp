/*
 * Drives a moving texture through moves, fades, pulses, turns, movies and text areas on a hand-set
 * clock, then compares its getters and recorded quads with values worked out by hand. A test sets
 * up an effect, advances the clock with a call to Update after each step, and reads the state;
 * drawing goes through a recording manager whose quads stand in for the screen. Times count from
 * one fixed start, so the helpers take absolute moments and not durations. Many expected times
 * depend on updates coming one millisecond apart, because an effect moves to its next leg inside
 * an update.
 */
#include "engine/VarnixMovingTexture.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A base other than zero, so an effect that took its start time as 0 would already look 10 seconds
// old.
constexpr uint32_t Start = 10000;
// Absolute tolerance for interpolated values. End values are mostly compared exactly, because a
// finished tween must land on its target and not merely near it.
constexpr float Tol = 1e-4f;

class VarnixMovingTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before a test creates a texture, so effects begin at Start and the
        // times in the tests can be read as milliseconds after it.
        Platform::SetTestClock(Start);
        // The pixel sizes given here are the source of the expected sizes in the drawing tests,
        // for example 200 by 100 for Old.png at scale 2.
        draw.AddTexture("Old.png", 100, 50);
        draw.AddTexture("New.png", 100, 50);
        draw.AddTexture("Coin.png", 64, 64);
    }
    void TearDown() override {
        // The decoder factory and the test clock are shared by the whole process, so both are put
        // back before another test runs.
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::ClearTestClock();
    }

    // Updates once every millisecond (like a very fast frame loop) up to `ms` after the start.
    void RunTo(VarnixMovingTexture& t, uint32_t ms) {
        // The limit is counted from Start, not from the previous call: RunTo(t, 200) followed by
        // RunTo(t, 500) adds 300 ms. A moment already reached causes no update at all.
        while (timeGetTime() - Start < ms) {
            Platform::AdvanceTestClock(1);
            t.Update();
        }
    }
    // Frame-sized steps: the outcome of a tween must not depend on the frame rate.
    void RunToInSteps(VarnixMovingTexture& t, uint32_t ms, uint32_t step) {
        while (timeGetTime() - Start < ms) {
            // The last step is shortened to stop exactly on the wanted time. With a step of 33 and
            // a limit of 500, fifteen steps reach 495 and the last one is 5 ms.
            const uint32_t left = ms - (timeGetTime() - Start);
            Platform::AdvanceTestClock(left < step ? left : step);
            t.Update();
        }
    }
    // Returns a reference to the manager's own list, not a copy. A later BeginFrame starts that
    // list over, so the quads of one frame have to be checked before the next frame is drawn.
    const std::vector<Varnix2DQuad>& DrawFrame(VarnixMovingTexture& t, int renderQueue = -1, float yOffset = 0.0f) {
        draw.BeginFrame();
        t.Draw(renderQueue, yOffset);
        return draw.GetQuads();
    }

    // Draw is never handed this object, yet the quads are read from it, so it must exist before a
    // texture is drawn.
    RecordingDrawManager draw;
};

// One point of an expected timeline, in milliseconds after Start. The points must be in ascending
// order, since RunTo cannot go back.
struct Sample {
    uint32_t ms;
    float value;
};

} // namespace

// --- construction and drawing ----------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, StartsStillAtFullSizeAndOpaque) {
    VarnixMovingTexture t;
    EXPECT_EQ(t.x, 0.0f);
    EXPECT_EQ(t.GetScale(), 1.0f);
    EXPECT_EQ(t.GetAlpha(), 1.0f);
    EXPECT_EQ(t.GetRotation(), 0.0f);
    EXPECT_FALSE(t.IsAnimating());
    EXPECT_EQ(t.GetBinkVideo(), nullptr);
    EXPECT_TRUE(DrawFrame(t).empty()); // no picture yet
}

TEST_F(VarnixMovingTextureTest, DrawsCentredWithItsScaleAlphaRotationAndFlip) {
    VarnixMovingTexture t;
    t.SetTexture("Old.png");
    t.SetPosition(0.5f, 0.25f);
    t.SetScale(2.0f);
    t.SetAlpha(0.5f);
    // The vertical centre is the position plus the offset: 0.25 + 0.25 = 0.5. The position itself
    // is not expected to change.
    const auto& quads = DrawFrame(t, 70, 0.25f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].textureName, "Old.png");
    EXPECT_NEAR(quads[0].alpha, 0.5f, Tol);
    EXPECT_TRUE(quads[0].blending);
    EXPECT_EQ(quads[0].renderQueueGroup, 70);
    const QuadScreenRect r = ScreenRectOf(quads[0]);
    EXPECT_NEAR(r.CentreX(), 0.5f, Tol);
    EXPECT_NEAR(r.CentreY(), 0.5f, Tol); // moved down by the y offset
    // Rectangles are in fractions of the screen, so they are multiplied by 1024 by 768 to get
    // pixels. The 100 by 50 picture at scale 2 becomes 200 by 100.
    EXPECT_NEAR(r.w * 1024.0f, 200.0f, 0.01f);
    EXPECT_NEAR(r.h * 768.0f, 100.0f, 0.01f);

    t.SetScale(1.0f);
    t.SetRotation(90.0f);
    t.SetFlipX(true);
    EXPECT_TRUE(t.IsFlippedX());
    const auto& turned = DrawFrame(t);
    ASSERT_EQ(turned.size(), 1u);
    // The rectangle encloses the turned quad, so 100 by 50 reads as 50 by 100 after 90 degrees.
    const QuadScreenRect tr = ScreenRectOf(turned[0]);
    EXPECT_NEAR(tr.w * 1024.0f, 50.0f, 0.01f); // a quarter turn stands the picture up
    EXPECT_NEAR(tr.h * 768.0f, 100.0f, 0.01f);
    // Flipping swaps the texture coordinates and leaves the corners in place: the left corner now
    // samples u = 1, the right edge of the image.
    EXPECT_EQ(turned[0].uvs[Varnix2DCornerBottomLeft][0], 1.0f); // mirrored

    t.SetRotation(0.0f);
    // The vertical scale is separate from the overall scale: the height goes from 50 to 25 pixels
    // at an overall scale of 1.
    t.SetScaleY(0.5f);
    const auto& squashed = DrawFrame(t);
    ASSERT_EQ(squashed.size(), 1u);
    EXPECT_NEAR(ScreenRectOf(squashed[0]).h * 768.0f, 25.0f, 0.01f);
}

TEST_F(VarnixMovingTextureTest, InvisiblePicturesDrawNothing) {
    VarnixMovingTexture t;
    t.SetTexture("Old.png");
    t.SetScale(0.0f);
    EXPECT_TRUE(DrawFrame(t).empty());
    // The scale goes back to 1 first, so that alpha alone decides whether the next frames are
    // empty.
    t.SetScale(1.0f);
    t.SetAlpha(0.0f);
    EXPECT_TRUE(DrawFrame(t).empty());
    t.SetAlpha(-0.5f); // held within 0..1
    EXPECT_TRUE(DrawFrame(t).empty());
    t.SetAlpha(1.5f);
    const auto& quads = DrawFrame(t);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].alpha, 1.0f);
    t.SetTexture("");
    EXPECT_TRUE(DrawFrame(t).empty());
}

TEST_F(VarnixMovingTextureTest, DrawClippedCutsThePictureToTheClipRectangle) {
    VarnixMovingTexture t;
    t.SetTexture("Coin.png");
    // The 64-pixel picture centred at 512 covers 480 to 544. A clip starting at 512 leaves 32
    // pixels, and the texture coordinate must start at 32 / 64 = 0.5, or the picture would be
    // squeezed instead of cut.
    t.SetPosition(0.5f, 0.5f);
    draw.BeginFrame();
    // Clip away the left half of the 64-pixel picture.
    t.DrawClipped(0.5f, 0.0f, 0.5f, 1.0f, -1);
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(r.x, 0.5f, Tol);
    EXPECT_NEAR(r.w * 1024.0f, 32.0f, 0.01f);
    EXPECT_NEAR(UvOf(draw.GetQuads()[0]).uLeft, 0.5f, Tol);

    draw.BeginFrame();
    t.DrawClipped(0.0f, 0.0f, 0.1f, 0.1f, -1); // misses the picture
    EXPECT_TRUE(draw.GetQuads().empty());
}

// --- position moves --------------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, PositionMovesLinearlyWhateverTheFrameRate) {
    for (uint32_t step : {1u, 16u, 33u, 250u}) {
        SCOPED_TRACE(step);
        // The previous round left the clock at 1200 ms. Without the reset the stepping loop would
        // end at once and the new texture would never be updated.
        Platform::SetTestClock(Start);
        VarnixMovingTexture t;
        t.MoveTo(1.0f, 0.5f, 1000);
        EXPECT_TRUE(t.IsAnimating());
        RunToInSteps(t, 500, step);
        EXPECT_NEAR(t.x, 0.5f, Tol);
        EXPECT_NEAR(t.y, 0.25f, Tol);
        // With steps of 16 or 33 ms no update falls on 1000: the 33 ms run goes from 995 to 1028.
        // The exact comparisons show that a late update ends on the target without overshooting.
        RunToInSteps(t, 1200, step);
        EXPECT_EQ(t.x, 1.0f);
        EXPECT_EQ(t.y, 0.5f);
        EXPECT_FALSE(t.IsAnimating());
    }
}

TEST_F(VarnixMovingTextureTest, ZeroSpeedAndZeroDurationGiveNoNaN) {
    VarnixMovingTexture t;
    t.SetTexture("Coin.png");
    t.SetPosition(0.2f, 0.3f);
    t.MoveToAtSpeed(0.8f, 0.3f, 0.0f); // no speed: the value stays where it is
    t.ScaleFromTo(1.0f, 2.0f, 0);      // no duration: lands at once
    // A repeat count of 0 means endless, so a turn without length must not trap Update in a loop.
    // The Rock below replaces this effect before the first update.
    t.RotateFromTo(0.0f, 90.0f, 0, 0); // endless turns of no length
    t.Rock(0.0f, 30.0f, 0, 3);
    t.PulseAlpha(1.0f, 0.5f, 0, 0, 0, true, 0);
    // Fifty frames of 7 ms give effects that restart within an update many chances to divide by a
    // zero duration.
    for (int i = 0; i < 50; ++i) {
        Platform::AdvanceTestClock(7);
        t.Update();
        for (float v : {t.x, t.y, t.GetScale(), t.GetAlpha(), t.GetRotation()})
            ASSERT_TRUE(std::isfinite(v));
        draw.BeginFrame();
        t.Draw();
        // The corner positions are checked as well, since a bad scale or angle would spread into
        // the quad.
        for (const Varnix2DQuad& quad : draw.GetQuads())
            for (const auto& p : quad.positions)
                ASSERT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1]));
    }
    EXPECT_NEAR(t.x, 0.2f, Tol);
    EXPECT_EQ(t.GetScale(), 2.0f);
    EXPECT_FALSE(t.IsRotating()); // three rocks of no length are over

    t.SetPosition(0.0f, 0.0f);
    // Distance divided by speed would be 0 / 0 here, which is NaN, where the earlier call divided
    // a real distance by zero.
    t.MoveToAtSpeed(0.0f, 0.0f, 0.0f); // no distance and no speed
    t.Update();
    EXPECT_TRUE(std::isfinite(t.x));

    // A new object is needed to see IsAnimating turn false, because the endless alpha pulse still
    // runs on the other one.
    VarnixMovingTexture fresh;
    fresh.MoveTo(0.7f, 0.1f, 0);
    fresh.Update();
    EXPECT_EQ(fresh.x, 0.7f);
    EXPECT_EQ(fresh.y, 0.1f);
    EXPECT_FALSE(fresh.IsAnimating());

    t.Swing(0.0f, 20.0f, 3, 0, 2, true); // quarter period of 0 ms
    // The loop is capped at 20 rounds, so a swing that never ends fails the check below instead of
    // hanging the test.
    for (int i = 0; i < 20 && t.IsRotating(); ++i) {
        Platform::AdvanceTestClock(1);
        t.Update();
    }
    EXPECT_FALSE(t.IsRotating());
    EXPECT_EQ(t.GetRotation(), 0.0f);
}

// --- cross-fade and fades --------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, CrossFadeDrawsBothHalfwayAndOnlyTheNextAtTheEnd) {
    VarnixMovingTexture t;
    t.SetTexture("Old.png");
    t.SetPosition(0.5f, 0.5f);
    // The alpha range belongs to the new image. The old one gets the rest: 1 - 0 at the start and
    // 1 - 0.5 halfway.
    t.CrossFadeTo(0.0f, 1.0f, 1000, "New.png");
    EXPECT_TRUE(t.IsCrossFading());

    const auto& atStart = DrawFrame(t);
    ASSERT_EQ(atStart.size(), 2u); // alpha 0 does not hide a cross-fade
    EXPECT_EQ(atStart[0].alpha, 1.0f);
    EXPECT_EQ(atStart[1].alpha, 0.0f);

    RunTo(t, 500);
    const auto& halfway = DrawFrame(t);
    ASSERT_EQ(halfway.size(), 2u);
    EXPECT_EQ(halfway[0].textureName, "Old.png");
    EXPECT_NEAR(halfway[0].alpha, 0.5f, Tol);
    EXPECT_EQ(halfway[1].textureName, "New.png"); // drawn above the old one
    EXPECT_NEAR(halfway[1].alpha, 0.5f, Tol);
    EXPECT_GT(halfway[1].drawNumber, halfway[0].drawNumber);

    // The update that ends the fade also makes the next image the current one and clears the next
    // name. That is why the following frame has one quad and not two.
    RunTo(t, 1000);
    EXPECT_FALSE(t.IsCrossFading());
    EXPECT_EQ(t.GetTextureName(), "New.png");
    EXPECT_TRUE(t.GetNextTextureName().empty());
    const auto& after = DrawFrame(t);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].textureName, "New.png");
    EXPECT_EQ(after[0].alpha, 1.0f);
}

TEST_F(VarnixMovingTextureTest, FadesAndAlphaPulsesWaitWhileACrossFadeRuns) {
    VarnixMovingTexture t;
    t.SetTexture("Old.png");
    t.CrossFadeTo(0.0f, 1.0f, 1000, "New.png");
    // At 200 ms the alpha is 0.2. Had the 100 ms fade below been accepted, the alpha would have
    // reached 0 by 300.
    RunTo(t, 200);
    t.FadeFromTo(1.0f, 0.0f, 100);
    t.FadeFromToDefault(1.0f, 0.0f);
    t.PulseAlpha(1.0f, 0.0f, 100, 0, 0, true, 0);
    EXPECT_FALSE(t.IsAlphaPulsing());
    RunTo(t, 500);
    EXPECT_NEAR(t.GetAlpha(), 0.5f, Tol); // still the cross-fade's alpha

    // A second cross-fade takes over even while one runs.
    t.CrossFadeTo(1.0f, 0.0f, 100, "Coin.png");
    // The second cross-fade started at 500 and lasts 100 ms. Its image becomes current although
    // its alpha ends at 0, so the switch depends on the time and not on the alpha.
    RunTo(t, 600);
    EXPECT_EQ(t.GetTextureName(), "Coin.png");
    EXPECT_EQ(t.GetAlpha(), 0.0f);
}

TEST_F(VarnixMovingTextureTest, FadeFromToDefaultUsesHalfASecond) {
    VarnixMovingTexture t;
    t.FadeFromToDefault(0.0f, 1.0f);
    RunTo(t, 250);
    EXPECT_NEAR(t.GetAlpha(), 0.5f, Tol);
    // Progress is the share of time used, 250 / 500. It equals the alpha here because the fade
    // runs from 0 to 1.
    EXPECT_NEAR(t.GetAlphaProgress(), 0.5f, Tol);
    RunTo(t, 500);
    EXPECT_EQ(t.GetAlpha(), 1.0f);
    EXPECT_EQ(t.GetAlphaProgress(), 1.0f);
}

TEST_F(VarnixMovingTextureTest, StopEffectsEndsACrossFadeWithoutSwitchingImages) {
    VarnixMovingTexture t;
    t.SetTexture("Old.png");
    t.CrossFadeTo(0.0f, 1.0f, 1000, "New.png");
    RunTo(t, 300);
    // Stopping drops the pending image switch but not the alpha tween, which still reaches 1 at
    // 1000 ms. The old image therefore ends fully opaque.
    t.StopEffects();
    RunTo(t, 2000);
    EXPECT_EQ(t.GetTextureName(), "Old.png");
    EXPECT_EQ(t.GetAlpha(), 1.0f); // the alpha tween ran on
}

// --- pulses ----------------------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, AlphaPulseRunsThreeCyclesWithLongerRepeatLegs) {
    VarnixMovingTexture t;
    // The arguments are the two alphas, duration, hold, return duration, repeat and cycle count.
    // The cycles end at 501, 1302 and 2103: the first takes 200 + 101 + 200 ms, and the later ones
    // 500 + 101 + 200 each.
    t.PulseAlpha(1.0f, 0.0f, 200, 100, 0, true, 3);
    EXPECT_TRUE(t.IsAlphaPulsing());
    // Down 200 ms, hold (ends once more than 100 ms have passed), up 200 ms (return 0 = the
    // duration); the second and third downward legs take the 500 ms fade period.
    const Sample timeline[] = {
        {100, 0.5f},  {200, 0.0f},  {300, 0.0f},  {401, 0.5f},  {501, 1.0f},  {751, 0.5f},  {1001, 0.0f},
        {1101, 0.0f}, {1202, 0.5f}, {1302, 1.0f}, {1552, 0.5f}, {1802, 0.0f}, {2003, 0.5f}, {2103, 1.0f},
    };
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetAlpha(), s.value, Tol) << "at " << s.ms << " ms";
        // The pulse must report itself running at each point before the last. At 2103 this check
        // accepts either answer, and the line after the loop demands that it is over.
        EXPECT_TRUE(t.IsAlphaPulsing() || s.ms == 2103) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsAlphaPulsing());
    RunTo(t, 4000);
    EXPECT_EQ(t.GetAlpha(), 1.0f);
    EXPECT_FALSE(t.IsAnimating());
}

TEST_F(VarnixMovingTextureTest, AlphaPulseWithoutRepeatRunsOneCycle) {
    VarnixMovingTexture t;
    // With repeat off, the cycle count of 5 has no effect. A hold of 0 still costs one update, so
    // the return runs from 101 to 401 and is halfway at 251.
    t.PulseAlpha(0.2f, 0.8f, 100, 0, 300, false, 5);
    RunTo(t, 100);
    EXPECT_NEAR(t.GetAlpha(), 0.8f, Tol);
    RunTo(t, 251); // return leg of 300 ms started at 101
    EXPECT_NEAR(t.GetAlpha(), 0.5f, Tol);
    RunTo(t, 401);
    EXPECT_NEAR(t.GetAlpha(), 0.2f, Tol);
    EXPECT_FALSE(t.IsAlphaPulsing());
}

TEST_F(VarnixMovingTextureTest, EndlessAlphaPulseRunsUntilStopped) {
    VarnixMovingTexture t;
    t.PulseAlpha(1.0f, 0.0f, 100, 0, 0, true, 0);
    RunTo(t, 10000);
    EXPECT_TRUE(t.IsAlphaPulsing());
    t.StopAlphaPulse();
    // A thousand milliseconds is longer than the longest leg of 500, so a leg still running at the
    // stop can finish before the settled value is read.
    RunTo(t, 11000);
    EXPECT_FALSE(t.IsAlphaPulsing());
    const float settled = t.GetAlpha();
    RunTo(t, 12000);
    EXPECT_EQ(t.GetAlpha(), settled);
}

TEST_F(VarnixMovingTextureTest, ScalePulseWithoutRepeatGoesOutHoldsAndComesBackOnce) {
    VarnixMovingTexture t;
    // Out until 100, then a hold of 50 that ends at 151, the first update more than 50 ms later.
    // The way back takes 200 ms, so 251 is its middle and 351 its end.
    t.PulseScale(1.0f, 2.0f, 100, 50, 200, false);
    EXPECT_TRUE(t.IsScalePulsing());
    const Sample timeline[] = {{50, 1.5f}, {100, 2.0f}, {150, 2.0f}, {251, 1.5f}, {351, 1.0f}, {1000, 1.0f}};
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetScale(), s.value, Tol) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsScalePulsing());
    EXPECT_FALSE(t.IsAnimating());
}

TEST_F(VarnixMovingTextureTest, RepeatedScalePulseUsesThePeriodForLaterForwardLegs) {
    VarnixMovingTexture t;
    t.PulseScale(1.0f, 2.0f, 100, 0, 0, true);
    // Out 100, hold ends at 101, back 100 (return 0 = the duration) to 201, then out over 500 ms.
    const Sample timeline[] = {{100, 2.0f}, {151, 1.5f}, {201, 1.0f}, {451, 1.5f}, {701, 2.0f}, {752, 1.5f}};
    // The second outward leg runs from 201 to 701 and passes 1.5 at 451. The next way back starts
    // at 702 and is halfway at 752, which shows that return legs keep the original 100 ms.
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetScale(), s.value, Tol) << "at " << s.ms << " ms";
    }
    EXPECT_TRUE(t.IsScalePulsing());
    t.StopScalePulse();
    // No update comes between the stop and this check: the pulsing flag drops at once.
    EXPECT_FALSE(t.IsScalePulsing());
}

// --- rotation effects ------------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, RotateFromToTurnsTwiceAndStaysAtTheEnd) {
    VarnixMovingTexture t;
    // At 999 the angle is 0.999 * 360 = 359.64. At 1000 the second turn begins, so the angle reads
    // 0 again, while after the last turn it stays at 360.
    t.RotateFromTo(0.0f, 360.0f, 1000, 2);
    const Sample timeline[] = {{500, 180.0f},  {999, 359.64f}, {1000, 0.0f},
                               {1500, 180.0f}, {2000, 360.0f}, {3000, 360.0f}};
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetRotation(), s.value, 0.01f) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsRotating());
}

TEST_F(VarnixMovingTextureTest, EndlessRotationKeepsTurning) {
    VarnixMovingTexture t;
    t.RotateFromTo(0.0f, 360.0f, 1000, 0);
    // Seven whole turns take 7000 ms, and the remaining 250 of 1000 ms give a quarter turn, 90
    // degrees.
    RunTo(t, 7250);
    EXPECT_NEAR(t.GetRotation(), 90.0f, 0.01f);
    EXPECT_TRUE(t.IsRotating());
    t.StopRotation();
    RunTo(t, 8500);
    EXPECT_FALSE(t.IsRotating());
    EXPECT_EQ(t.GetRotation(), 360.0f); // the running turn finished on its own
}

TEST_F(VarnixMovingTextureTest, SwingGoesOutPausesAndEndsAtTheCentre) {
    VarnixMovingTexture t;
    t.Swing(0.0f, 20.0f, 800, 100, 1, true);
    // Legs of 200 ms; a pause ends once more than 100 ms have passed since the last update of
    // the leg (199 ms), so the next leg starts at 300 and 800.
    const Sample timeline[] = {{100, 10.0f},  {200, 20.0f},  {299, 20.0f},  {400, 10.0f},  {500, 0.0f},
                               {600, -10.0f}, {700, -20.0f}, {799, -20.0f}, {900, -10.0f}, {1000, 0.0f}};
    // The swing pauses at the two extremes but not at the centre: it passes 0 at 500 and is
    // already at -10 by 600.
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetRotation(), s.value, Tol) << "at " << s.ms << " ms";
        EXPECT_TRUE(t.IsRotating() || s.ms == 1000) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsRotating());
    RunTo(t, 2000);
    EXPECT_EQ(t.GetRotation(), 0.0f);
}

TEST_F(VarnixMovingTextureTest, SwingStartingNegativeTurnsTheOtherWayFirst) {
    VarnixMovingTexture t;
    // The first two arguments are the centre and the distance to each side, so the range is 10 -
    // 20 = -10 to 10 + 20 = 30. One period of 400 ms holds four legs, and two periods end at 800.
    t.Swing(10.0f, 20.0f, 400, 0, 2, false);
    // Legs of 100 ms without pauses: 10 -> -10 -> 10 -> 30 -> 10, twice.
    const Sample timeline[] = {{50, 0.0f},   {100, -10.0f}, {200, 10.0f}, {300, 30.0f},
                               {400, 10.0f}, {500, -10.0f}, {700, 30.0f}, {800, 10.0f}};
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetRotation(), s.value, Tol) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsRotating());
}

TEST_F(VarnixMovingTextureTest, EndlessSwingAndStopSwing) {
    VarnixMovingTexture t;
    t.Swing(0.0f, 20.0f, 400, 0, 0, true);
    // Ten periods take 4000 ms. The remaining 50 ms are half of the first 100 ms leg, so the angle
    // is 10 on the way to 20.
    RunTo(t, 4050);
    EXPECT_TRUE(t.IsRotating());
    EXPECT_NEAR(t.GetRotation(), 10.0f, Tol);
    t.StopSwing();
    RunTo(t, 5000);
    EXPECT_FALSE(t.IsRotating());
    EXPECT_EQ(t.GetRotation(), 20.0f); // the running leg finished on its own
}

TEST_F(VarnixMovingTextureTest, RockSwingsBetweenTheTwoAnglesAndEndsAtTheFirst) {
    VarnixMovingTexture t;
    // One rock goes to the second angle and back within the 1000 ms, so each direction takes 500
    // and two rocks end at 2000.
    t.Rock(0.0f, 30.0f, 1000, 2);
    const Sample timeline[] = {{250, 15.0f},  {500, 30.0f},  {750, 15.0f},  {1000, 0.0f},
                               {1250, 15.0f}, {1500, 30.0f}, {1750, 15.0f}, {2000, 0.0f}};
    for (const Sample& s : timeline) {
        RunTo(t, s.ms);
        EXPECT_NEAR(t.GetRotation(), s.value, Tol) << "at " << s.ms << " ms";
    }
    EXPECT_FALSE(t.IsRotating());
    RunTo(t, 3000);
    EXPECT_EQ(t.GetRotation(), 0.0f);
}

TEST_F(VarnixMovingTextureTest, RockBetweenEqualOrDescendingAnglesStillEnds) {
    // With equal angles the value never changes, so the legs have to end by time and not by
    // arrival. The other pair shows that the second angle may be the lower one.
    const struct { float a, b; } cases[] = {{15.0f, 15.0f}, {30.0f, -30.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b);
        Platform::SetTestClock(Start);
        VarnixMovingTexture t;
        t.Rock(c.a, c.b, 200, 2);
        RunTo(t, 50);
        // 50 ms is half of a 100 ms leg. For 30 and -30 that gives 30 + (-60) / 2 = 0.
        EXPECT_NEAR(t.GetRotation(), c.a + (c.b - c.a) / 2.0f, Tol);
        RunTo(t, 400);
        EXPECT_FALSE(t.IsRotating());
        EXPECT_EQ(t.GetRotation(), c.a);
    }
}

TEST_F(VarnixMovingTextureTest, ANewRotationEffectReplacesTheRunningOne) {
    VarnixMovingTexture t;
    t.Swing(0.0f, 20.0f, 800, 0, 0, true);
    RunTo(t, 100);
    // The swing still had an endless count when it was replaced. If any of it survived, the angle
    // would move again after 200 ms, which the checks at 300 would show.
    t.RotateFromTo(0.0f, 100.0f, 100, 1);
    RunTo(t, 200);
    EXPECT_EQ(t.GetRotation(), 100.0f);
    RunTo(t, 300);
    EXPECT_FALSE(t.IsRotating());
    EXPECT_EQ(t.GetRotation(), 100.0f);
}

TEST_F(VarnixMovingTextureTest, EffectsRunSideBySide) {
    VarnixMovingTexture t;
    t.MoveTo(1.0f, 0.0f, 1000);
    t.Rock(0.0f, 10.0f, 1000, 0);
    t.PulseScale(1.0f, 1.5f, 250, 0, 0, true);
    t.FadeFromTo(0.0f, 1.0f, 1000);
    // Each expected value follows from its own effect alone: half the move, the far end of the
    // rock, and half the fade.
    RunTo(t, 500);
    EXPECT_NEAR(t.x, 0.5f, Tol);
    EXPECT_NEAR(t.GetRotation(), 10.0f, Tol);
    EXPECT_NEAR(t.GetAlpha(), 0.5f, Tol);
    EXPECT_TRUE(t.IsScalePulsing());
    EXPECT_TRUE(t.IsAnimating());
}

TEST_F(VarnixMovingTextureTest, CopyCarriesOnTheSameEffects) {
    VarnixMovingTexture t;
    t.SetTexture("Coin.png");
    t.Rock(0.0f, 40.0f, 400, 3);
    t.PulseAlpha(1.0f, 0.0f, 100, 0, 0, true, 2);
    RunTo(t, 150);
    // The copy is taken in the middle of a leg of both effects. It has to take over start times
    // and cycle counts as well as current values, or the two objects would drift apart.
    VarnixMovingTexture copy(t);
    for (uint32_t ms = 151; ms < 1500; ++ms) {
        // The clock moves once per round for both objects. Calling RunTo for each in turn would
        // leave the second without updates. The loop runs past the end of both effects: the pulse
        // ends at 802 and the rock at 1200.
        Platform::AdvanceTestClock(1);
        t.Update();
        copy.Update();
        ASSERT_EQ(copy.GetRotation(), t.GetRotation()) << ms;
        ASSERT_EQ(copy.GetAlpha(), t.GetAlpha()) << ms;
        ASSERT_EQ(copy.IsAnimating(), t.IsAnimating()) << ms;
    }
    EXPECT_EQ(copy.GetTextureName(), "Coin.png");
}

// --- movie mode ------------------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, MovieModeDrawsTheMovieAndTheModesExcludeEachOther) {
    // The factory must be in place before Open, which needs a decoder. The movie's 80 by 40 pixels
    // give the drawn size checked below.
    Platform::SetMovieDecoderFactory([]() { return std::make_unique<ScriptedMovieDecoder>(4, 80, 40); });
    VarnixBinkVideo movie;
    ASSERT_TRUE(movie.Open("Sparkle.bik", "SparkleMovie", true));

    VarnixMovingTexture t;
    t.SetTexture("Coin.png");
    // The texture keeps a pointer to the movie, which is declared first and so outlives it.
    t.SetBinkVideo(&movie);
    EXPECT_EQ(t.GetBinkVideo(), &movie);
    t.SetPosition(0.5f, 0.5f);
    t.SetAlpha(0.75f);
    const auto& quads = DrawFrame(t, 65);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].textureName, "SparkleMovie");
    EXPECT_NEAR(quads[0].alpha, 0.75f, Tol);
    EXPECT_EQ(quads[0].renderQueueGroup, 65);
    EXPECT_NEAR(ScreenRectOf(quads[0]).w * 1024.0f, 80.0f, 0.01f);

    draw.BeginFrame();
    t.DrawClipped(0.0f, 0.0f, 0.5f, 1.0f, -1); // the left half of the movie
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).w * 1024.0f, 40.0f, 0.01f);

    t.SetTexture("Coin.png"); // back to image mode
    EXPECT_EQ(t.GetBinkVideo(), nullptr);
    const auto& image = DrawFrame(t);
    ASSERT_EQ(image.size(), 1u);
    EXPECT_EQ(image[0].textureName, "Coin.png");

    // A null movie does not bring back the image set before it: the texture is left with nothing
    // to draw.
    t.SetBinkVideo(nullptr);
    EXPECT_TRUE(DrawFrame(t).empty());
}

// --- text-area mode --------------------------------------------------------------------------------

TEST_F(VarnixMovingTextureTest, TextAreaModeCentresTheAreaOnThePosition) {
    VarnixTextArea area;
    // The area is sized in fractions of the screen, so these values make it 100 by 50 pixels.
    area.Create(0.0f, 0.0f, 100.0f / 1024.0f, 50.0f / 768.0f);
    ASSERT_TRUE(area.HasTexture());

    VarnixMovingTexture t;
    t.SetTexture("Coin.png");
    t.SetTextArea(&area);
    EXPECT_EQ(t.GetTextArea(), &area);
    EXPECT_EQ(t.GetBinkVideo(), nullptr);
    t.SetPosition(0.5f, 0.25f);
    t.SetAlpha(0.5f);
    const auto& quads = DrawFrame(t, 90, 0.25f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].textureName, area.GetTextureName());
    EXPECT_EQ(quads[0].renderQueueGroup, 90);
    EXPECT_NEAR(quads[0].alpha, 0.5f, Tol);
    const QuadScreenRect r = ScreenRectOf(quads[0]);
    EXPECT_NEAR(r.CentreX(), 0.5f, Tol);
    EXPECT_NEAR(r.CentreY(), 0.5f, Tol);
    // Drawing moves the area itself. It was created at the top left corner and now has its centre
    // where the texture stands.
    EXPECT_NEAR(area.GetCentre().x, 0.5f, Tol);
    EXPECT_NEAR(r.w * 1024.0f, 100.0f, 0.01f);

    // Turned, the text is drawn as a centred image at its pixel size: a quarter turn stands it up.
    t.SetRotation(90.0f);
    const auto& turned = DrawFrame(t);
    ASSERT_EQ(turned.size(), 1u);
    const QuadScreenRect tr = ScreenRectOf(turned[0]);
    EXPECT_NEAR(tr.CentreX(), 0.5f, Tol);
    EXPECT_NEAR(tr.w * 1024.0f, 50.0f, 0.01f);
    EXPECT_NEAR(tr.h * 768.0f, 100.0f, 0.01f);

    // The clipped draw is checked upright: the area then covers 462 to 562, and a clip ending at
    // 512 leaves 50 pixels.
    t.SetRotation(0.0f);
    draw.BeginFrame();
    t.DrawClipped(0.0f, 0.0f, 0.5f, 1.0f, -1); // the left half of the area
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).w * 1024.0f, 50.0f, 0.01f);

    t.SetTextArea(nullptr);
    EXPECT_TRUE(DrawFrame(t).empty());
}
