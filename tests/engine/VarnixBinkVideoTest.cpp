/*
 * Checks a movie player that decodes frames into a named texture and draws that texture. Most
 * tests play a short clip made with the ffmpeg program, and the last one uses a scripted decoder.
 * Time comes from a test clock, so a test moves the clock, calls Update, and then reads the frame
 * number, the play state and a texture pixel. The frame number says where the movie stands and the
 * pixel says which picture is showing; the two can differ, and several tests depend on that.
 * Frames count from 1.
 */
#include "engine/VarnixBinkVideo.h"

#include "engine/RecordingDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "platform/Clock.h"
#include "platform/FFmpegMovieDecoder.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

class VarnixBinkVideoTest : public ::testing::Test {
protected:
    // The clock is set before a test can open a movie, so that timing starts from a known moment.
    // The clip's greys run from 20 for N = 0 to 220 for N = 5.
    void SetUp() override {
        Platform::SetTestClock(10000);
        // A 6-frame clip at 25 fps (40 ms a frame), each frame a different grey.
        const std::string cmd = "ffmpeg -loglevel error -y -f lavfi -i \"nullsrc=size=32x16:rate=25,geq=lum='40*N+20':cb=128:cr=128\""
                                " -frames:v 6 -c:v mpeg4 -q:v 1 -f avi '" +
                                root.Path("Intro.bik") + "'";
        // This needs ffmpeg on the path. A fatal failure in SetUp makes the test framework skip
        // the test body.
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        // The returned pointer hands ownership to the caller, so lastDecoder merely borrows the
        // decoder and must not be used once its owner has let go of it.
        Platform::SetMovieDecoderFactory([this]() {
            auto decoder = std::make_unique<Platform::FFmpegMovieDecoder>();
            lastDecoder = decoder.get();
            return decoder;
        });
        Platform::TakeShownMessageBoxes();
    }
    void TearDown() override {
        // The factory captures this fixture, so it may not stay installed after the test.
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::ClearTestClock();
    }
    // One game frame: the clock moves on one movie frame, then the owner updates the movie.
    void Tick(VarnixBinkVideo& video, uint32_t ms = 40) {
        // The clock has to move first, since Update acts on the time that has passed by then.
        Platform::AdvanceTestClock(ms);
        video.Update();
    }
    // Every pixel of a clip frame has the same grey, so one is enough; (5, 5) also lies inside the
    // 8 x 8 scripted movie.
    int Grey(const VarnixBinkVideo& video) { return draw.GetTexturePixel(video.GetTextureName(), 5, 5).r; }
    // 0 while the texture is still blank, 255 once a frame of a movie without alpha is in it.
    int Alpha(const VarnixBinkVideo& video) { return draw.GetTexturePixel(video.GetTextureName(), 5, 5).a; }

    TempGameRoot root;
    RecordingDrawManager draw;
    Platform::FFmpegMovieDecoder* lastDecoder = nullptr;
};

} // namespace

TEST_F(VarnixBinkVideoTest, OpenMakesTheTextureAndEndsOnTheLastFrame) {
    VarnixBinkVideo video;
    // The file on disk is Intro.bik, so this also covers backslashes and a different letter case.
    ASSERT_TRUE(video.Open("..\\..\\intro.bik", "IntroMovie", false));
    EXPECT_EQ(video.GetFrameCount(), 6);
    EXPECT_EQ(video.GetEndFrame(), 6);
    EXPECT_TRUE(draw.TextureExists("IntroMovie"));
    EXPECT_EQ(draw.GetTextureWidth("IntroMovie"), 32.0f);
    EXPECT_EQ(draw.GetTextureUsage("IntroMovie"), VarnixBinkVideo::kTextureUsage);
    EXPECT_FALSE(video.IsPlaying());
    video.SetEndFrame(3);
    EXPECT_EQ(video.GetEndFrame(), 3);
    // Zero takes the limit off again and brings back the full length of 6.
    video.SetEndFrame(0);
    EXPECT_EQ(video.GetEndFrame(), 6);
}

TEST_F(VarnixBinkVideoTest, PlaysThroughOnceAndStopsHoldingTheLastImage) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.Play(false);
    // Starting at -1 lets even a black first frame pass the strict comparison below, which fails
    // if a picture is shown twice. The limit of 10 ticks ends the loop if the movie never stops.
    int greyBefore = -1;
    for (int i = 0; i < 10 && video.IsPlaying(); ++i) {
        Tick(video);
        const int grey = Grey(video);
        EXPECT_GT(grey, greyBefore); // each frame is lighter than the one before
        greyBefore = grey;
    }
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_EQ(video.GetCurrentFrame(), 1); // stopping seeks to the start
    EXPECT_GT(Grey(video), 200);           // but the texture keeps the last frame
}

TEST_F(VarnixBinkVideoTest, PlayLoopsStopsAfterItsPasses) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.PlayLoops(3);
    EXPECT_TRUE(video.IsLoopLimitOn());
    int updates = 0;
    while (video.IsPlaying() && updates < 100) {
        Tick(video);
        ++updates;
    }
    EXPECT_FALSE(video.IsPlaying());
    EXPECT_FALSE(video.IsLoopLimitOn());
    EXPECT_EQ(video.GetLoopsPlayed(), 3);
    // Three passes of six frames take 18 updates, so going back to the start costs no update of
    // its own.
    EXPECT_EQ(updates, 3 * 6);
    EXPECT_EQ(video.GetCurrentFrame(), 1);
    EXPECT_GT(Grey(video), 200); // like any stop, the texture keeps the last pass's last frame
}

TEST_F(VarnixBinkVideoTest, EndHoldShowsTheHoldFrameBetweenPasses) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    // Hold time, hold frame and loop start are all different from their neighbours' effects: after
    // frame 6 the movie shows frame 2 for 2000 ms, then goes on from frame 4 instead of frame 1.
    video.SetEndHold(2000);
    video.SetHoldFrame(2);
    video.SetLoopStartFrame(4);
    video.Play(true);
    for (int i = 0; i < 6; ++i)
        Tick(video);
    ASSERT_TRUE(video.IsHolding());
    EXPECT_EQ(video.GetCurrentFrame(), 2);
    const int holdGrey = Grey(video);
    // The tolerance leaves room for the lossy codec and the colour conversion, yet is well below
    // the step of 40 between frames.
    EXPECT_NEAR(holdGrey, 60, 12); // frame 2: 40 * 1 + 20
    Tick(video, 1000);
    EXPECT_TRUE(video.IsHolding());
    // 1000 + 1001 = 2001 ms is just past the hold time, while the 1000 ms checked before is still
    // inside it.
    Tick(video, 1001);
    EXPECT_FALSE(video.IsHolding());
    EXPECT_EQ(video.GetCurrentFrame(), 4); // the next pass starts at the loop start frame
    EXPECT_TRUE(video.IsPlaying());
}

TEST_F(VarnixBinkVideoTest, PlayingAgainLongAfterAStopStartsFromTheFirstFrame) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.Play(false);
    Tick(video);
    video.Stop();
    // If timing still ran from the first Play, this minute would count as 1500 frames to catch up
    // on. Play has to start the timing afresh.
    Platform::AdvanceTestClock(60000);
    video.Play(false);
    Tick(video);
    EXPECT_TRUE(video.IsPlaying());
    EXPECT_EQ(video.GetCurrentFrame(), 2); // frame 1 shown, on to the next; nothing skipped
}

TEST_F(VarnixBinkVideoTest, ShowFrameOfTheCurrentFrameDecodesNothing) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.ShowFrame(3);
    ASSERT_NE(lastDecoder, nullptr);
    const int decoded = lastDecoder->DecodeCount();
    // A count of 1 shows that opening decoded nothing and that frames 1 and 2 were passed over
    // without being decoded.
    EXPECT_EQ(decoded, 1);
    video.ShowFrame(3);
    EXPECT_EQ(lastDecoder->DecodeCount(), decoded);
    video.ShowFrame(99); // past the end: the last frame
    EXPECT_EQ(video.GetCurrentFrame(), 6);
    EXPECT_FALSE(video.IsPlaying());
}

// Standing on a frame is not showing it: a movie just opened (or opened again at a new rate) has a
// blank texture, and one stopped after playing through is back on its first frame with its last
// picture in the texture. Showing the first frame puts it in, once.
TEST_F(VarnixBinkVideoTest, ShowFrameOfTheFirstFrameShowsItWhenTheTextureDoesNotHoldIt) {
    enum class Before { JustOpened, PlayedThrough, NewFrameRate };
    const struct {
        const char* name;
        Before before;
    } cases[] = {{"just opened", Before::JustOpened},
                 {"stopped after playing through", Before::PlayedThrough},
                 {"opened again at a new rate", Before::NewFrameRate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VarnixBinkVideo video;
        ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
        if (c.before == Before::PlayedThrough) {
            video.Play(false);
            for (int i = 0; i < 10 && video.IsPlaying(); ++i)
                Tick(video);
            ASSERT_FALSE(video.IsPlaying());
            ASSERT_GT(Grey(video), 200); // the last picture
        } else if (c.before == Before::NewFrameRate) {
            // Puts a picture in first, so the zero alpha after the rate change shows that the
            // texture was really replaced.
            video.ShowFrame(0);
            video.SetFrameRate(50);
            ASSERT_EQ(Alpha(video), 0); // a new, blank texture
        } else {
            ASSERT_EQ(Alpha(video), 0);
        }
        ASSERT_EQ(video.GetCurrentFrame(), 1);
        ASSERT_NE(lastDecoder, nullptr);
        // Read after the preparation above, because the decodes spent there differ from case to
        // case and must not be counted.
        const int decoded = lastDecoder->DecodeCount();

        // Frame 0 is taken as the first frame, so ShowFrame(1) further down asks for the same
        // picture.
        video.ShowFrame(0);
        EXPECT_EQ(Alpha(video), 255);
        EXPECT_LT(Grey(video), 20); // frame 1, the darkest
        EXPECT_EQ(video.GetCurrentFrame(), 1);
        EXPECT_FALSE(video.IsPlaying());
        EXPECT_EQ(lastDecoder->DecodeCount(), decoded + 1);
        video.ShowFrame(1); // now it is shown: nothing more
        EXPECT_EQ(lastDecoder->DecodeCount(), decoded + 1);
    }
}

TEST_F(VarnixBinkVideoTest, PauseThenPlayResumesWhereItPaused) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.Play(false);
    Tick(video);
    Tick(video);
    const int frameAtPause = video.GetCurrentFrame();
    video.TogglePause();
    EXPECT_TRUE(video.IsPaused());
    // These 20 ticks are 800 ms, longer than the whole 240 ms clip, so time leaking through the
    // pause would show.
    for (int i = 0; i < 20; ++i)
        Tick(video);
    EXPECT_EQ(video.GetCurrentFrame(), frameAtPause); // frozen
    video.Play(false);
    EXPECT_FALSE(video.IsPaused());
    EXPECT_EQ(video.GetCurrentFrame(), frameAtPause);
    // One tick moves one frame, so the time spent paused is not made up after resuming.
    Tick(video);
    EXPECT_EQ(video.GetCurrentFrame(), frameAtPause + 1);
}

TEST_F(VarnixBinkVideoTest, LoopStartIsCappedAndAMissingMovieReadsAsStopped) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.SetLoopStartFrame(50);
    // With no hold, the sixth tick ends the pass and goes straight to the loop start, which shows
    // where the 50 was capped.
    video.SetEndHold(0);
    video.Play(true);
    for (int i = 0; i < 6; ++i)
        Tick(video);
    EXPECT_EQ(video.GetCurrentFrame(), 6); // capped at the frame count

    VarnixBinkVideo missing;
    EXPECT_FALSE(missing.Open("../../NoSuch.bik", "Missing", true));
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Bink Load Error");
    EXPECT_EQ(boxes[0].text, "Cannot locate Bink Movie File: ../../NoSuch.bik");
    EXPECT_FALSE(draw.TextureExists("Missing"));
    // A movie that failed to open must accept every one of these calls without starting to play or
    // adding a quad.
    missing.Play(true);
    EXPECT_FALSE(missing.IsPlaying());
    missing.Update();
    missing.Stop();
    missing.TogglePause();
    missing.ShowFrame(2);
    missing.SetEndFrame(2);
    missing.Draw(0.5f, 0.5f);
    EXPECT_EQ(draw.GetQuads().size(), 0u);

    // The file exists but holds no bytes, so it gets past a check for a missing file and Open
    // still has to report failure.
    std::ofstream(root.Path("Empty.bik")).close();
    VarnixBinkVideo empty;
    EXPECT_FALSE(empty.Open("../../Empty.bik", "Empty", false));
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(VarnixBinkVideoTest, MovieWithoutAlphaDrawsOpaqueAndPaddedTexturesShowOnlyTheMovie) {
    VarnixBinkVideo video;
    ASSERT_TRUE(video.Open("../../Intro.bik", "IntroMovie", false));
    video.ShowFrame(2);
    draw.BeginFrame();
    Varnix2DDrawOptions blended;
    // Blending is asked for on purpose: the movie has no alpha, so the request must be overruled.
    blended.blending = 1;
    video.Draw(0.5f, 0.5f, &blended);
    video.Draw(0.5f, 0.5f);
    ASSERT_EQ(draw.GetQuads().size(), 2u);
    EXPECT_FALSE(draw.GetQuads()[0].blending);
    EXPECT_FALSE(draw.GetQuads()[1].blending);

    // Padded: a 32 x 16 movie in a 32 x 16 texture is already a power of two; a 30-wide one is not.
    draw.SetForcePowerOfTwo(true);
    const std::string cmd = "ffmpeg -loglevel error -y -f lavfi -i \"color=c=red:size=30x12:rate=25\" -frames:v 2 "
                            "-c:v mpeg4 -f avi '" +
                            root.Path("Odd.bik") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    VarnixBinkVideo odd;
    // The texture grows to 32 x 16, so the movie fills 30 / 32 of its width and 12 / 16 of its
    // height. Drawing the full 0 to 1 range would show the padding.
    ASSERT_TRUE(odd.Open("../../Odd.bik", "OddMovie", true));
    EXPECT_EQ(draw.GetBackingWidth("OddMovie"), 32);
    EXPECT_EQ(draw.GetBackingHeight("OddMovie"), 16);
    draw.BeginFrame();
    odd.Draw(0.5f, 0.5f);
    odd.DrawRect(0.0f, 0.0f, 1.0f, 1.0f);
    odd.DrawClipped(0.5f, 0.5f, nullptr, 0.5f, 0.0f, 1.0f, 1.0f); // right half only
    odd.DrawClipped(0.5f, 0.5f, nullptr, 0.9f, 0.9f, 0.1f, 0.1f); // misses: nothing
    ASSERT_EQ(draw.GetQuads().size(), 3u);
    // The same limits hold for the clipped quad, because its clip cuts away the left side and
    // leaves the right and bottom edges.
    for (const Varnix2DQuad& q : draw.GetQuads()) {
        float uMax = 0.0f, vMax = 0.0f;
        for (int i = 0; i < 4; ++i) {
            uMax = std::max(uMax, q.uvs[i][0]);
            vMax = std::max(vMax, q.uvs[i][1]);
        }
        EXPECT_NEAR(uMax, 30.0f / 32.0f, 1e-5);
        EXPECT_NEAR(vMax, 12.0f / 16.0f, 1e-5);
    }
    // Half of the 30 movie pixels is 15, so u starts at 15 / 32, not at the middle of the padded
    // texture.
    float uMin = 1.0f;
    for (int i = 0; i < 4; ++i)
        uMin = std::min(uMin, draw.GetQuads()[2].uvs[i][0]);
    EXPECT_NEAR(uMin, 15.0f / 32.0f, 1e-5); // the clipped draw starts half way into the movie
}

TEST_F(VarnixBinkVideoTest, ANewFrameRateKeepsTheMovieAsItWasAndRunsAtTheNewRate) {
    enum class State { Stopped, Playing, Paused };
    const struct {
        const char* name;
        State state;
    } cases[] = {{"stopped", State::Stopped}, {"playing", State::Playing}, {"paused", State::Paused}};
    std::vector<ScriptedMovieDecoder*> decoders;
    // This replaces the fixture's factory, so lastDecoder stays null here. The list borrows
    // decoders that are owned elsewhere; back() is the newest.
    Platform::SetMovieDecoderFactory([&decoders]() {
        auto decoder = std::make_unique<ScriptedMovieDecoder>(30, 8, 8);
        decoders.push_back(decoder.get());
        return decoder;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VarnixBinkVideo video;
        ASSERT_TRUE(video.Open("../../Scripted.bik", "ScriptedMovie", false));
        if (c.state != State::Stopped) {
            video.Play(false);
            // Three ticks from frame 1 leave the movie on frame 4, far from the end of its 30
            // frames, so no case stops by running out.
            for (int i = 0; i < 3; ++i)
                Tick(video); // 25 frames a second
        }
        if (c.state == State::Paused) video.TogglePause();
        // Taken before the rate changes, as the state that has to survive it.
        const int frame = video.GetCurrentFrame();
        const bool playing = video.IsPlaying();

        video.SetFrameRate(50);
        EXPECT_EQ(decoders.back()->openedRate, 50);
        EXPECT_EQ(video.IsPlaying(), playing);
        EXPECT_EQ(video.IsPaused(), c.state == State::Paused);
        EXPECT_EQ(video.GetCurrentFrame(), frame);

        Tick(video, 20);
        if (c.state == State::Playing) {
            // The scripted decoder's grey equals the frame number, so the pixel tells exactly
            // which frame was shown. This tick shows the kept frame and then moves on.
            EXPECT_EQ(Grey(video), frame); // carries on from the frame it was on
        }
        Tick(video, 20);
        Tick(video, 20);
        // At 50 frames a second a frame lasts 20 ms, so three ticks take the playing movie from 4
        // to 7. The stopped and paused ones must stay where they were.
        EXPECT_EQ(video.GetCurrentFrame(), c.state == State::Playing ? frame + 3 : frame);
    }
}
