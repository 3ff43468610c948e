// The wait for a movie's frame: it ends on the frame, and at once for a movie that cannot show it.
#include "machines/shared/MovieFrameWait.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMovieDecoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr uint32_t FrameMs = 40; // the scripted movies run at 25 frames a second

class MovieFrameWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(20000);
        Platform::TakeShownMessageBoxes();
    }
    void TearDown() override {
        Platform::SetMovieDecoderFactory(nullptr);
        Platform::TakeShownMessageBoxes();
        Platform::ClearTestClock();
    }
    // A movie of `frames` frames from the scripted decoder; `opens` false: the file is missing.
    std::unique_ptr<VarnixBinkVideo> Movie(int frames, bool opens = true) {
        Platform::SetMovieDecoderFactory([frames, opens]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(frames, 16, 16, opens);
        });
        auto movie = std::make_unique<VarnixBinkVideo>();
        movie->Open("Wait.bik", "WaitMovie", false);
        return movie;
    }
    // One game frame: the clock moves on a movie frame and the owner updates the movie.
    static void Tick(VarnixBinkVideo& movie) {
        Platform::AdvanceTestClock(FrameMs);
        movie.Update();
    }

    RecordingDrawManager draw;
};

// A playing movie keeps the wait until it shows the frame, and ends it on the first game frame it does
// (frames are numbered from 1, as the decoder numbers them).
TEST_F(MovieFrameWaitTest, APlayingMovieEndsTheWaitOnTheFrame) {
    for (int frame : {2, 10, 29}) {
        SCOPED_TRACE(frame);
        auto movie = Movie(30);
        movie->Play(false);
        int ticks = 0;
        while (!MovieReachedFrameOrStopped(movie.get(), frame) && ticks < 100) {
            ASSERT_LT(movie->GetCurrentFrame(), frame);
            ASSERT_TRUE(movie->IsPlaying());
            Tick(*movie);
            ++ticks;
        }
        EXPECT_EQ(movie->GetCurrentFrame(), frame) << "the wait ends on the frame, not later";
        EXPECT_TRUE(movie->IsPlaying()) << "the frame was reached, the movie did not end";
        EXPECT_EQ(ticks, frame - 1);
    }
}

// A paused movie still waits, and carries on waiting where it stopped.
TEST_F(MovieFrameWaitTest, APausedMovieKeepsTheWait) {
    auto movie = Movie(30);
    movie->Play(false);
    for (int i = 0; i < 4; ++i)
        Tick(*movie);
    movie->TogglePause();
    for (int i = 0; i < 20; ++i) {
        Tick(*movie);
        ASSERT_FALSE(MovieReachedFrameOrStopped(movie.get(), 10)) << "paused for " << i + 1 << " frames";
    }
    movie->TogglePause();
    for (int i = 0; i < 30 && !MovieReachedFrameOrStopped(movie.get(), 10); ++i)
        Tick(*movie);
    EXPECT_EQ(movie->GetCurrentFrame(), 10);
}

// A movie that cannot show the frame ends the wait at once: it is missing, never started, stopped,
// has played to its end, or is too short for the frame. A long enough movie still waits.
TEST_F(MovieFrameWaitTest, AMovieThatCannotShowTheFrameEndsTheWaitAtOnce) {
    enum Setup { Playing, NotStarted, StoppedEarly, PlayedToTheEnd };
    const struct {
        const char* what;
        int frames;
        bool opens;
        Setup setup;
        int frame;
        bool ended;
    } cases[] = {
        {"a long enough movie waits", 30, true, Playing, 20, false},
        {"a movie as long as the frame waits", 20, true, Playing, 19, false},
        {"a movie that failed to open", 30, false, Playing, 20, true},
        {"a movie never started", 30, true, NotStarted, 20, true},
        {"a movie stopped before the frame", 30, true, StoppedEarly, 20, true},
        {"a movie played to its end", 12, true, PlayedToTheEnd, 20, true},
        {"a movie shorter than the frame", 12, true, Playing, 20, true},
        {"a movie of as many frames as the frame number", 20, true, Playing, 20, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto movie = Movie(c.frames, c.opens);
        if (c.setup != NotStarted) movie->Play(false);
        Tick(*movie);
        if (c.setup == StoppedEarly) movie->Stop();
        if (c.setup == PlayedToTheEnd)
            for (int i = 0; i < c.frames + 5 && movie->IsPlaying(); ++i)
                Tick(*movie);
        EXPECT_EQ(MovieReachedFrameOrStopped(movie.get(), c.frame), c.ended);
    }
    EXPECT_TRUE(MovieReachedFrameOrStopped(nullptr, 5)) << "no movie at all";
}

} // namespace
