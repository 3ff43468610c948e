#include "platform/FramePacer.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The render loop on the test clock: each frame takes `workMs` of drawing (and, with a display
// that syncs, waits for the next refresh), then the pacer sleeps on the same clock.
class FramePacerTest : public ::testing::Test {
protected:
    static constexpr uint32_t Start = 0xFFFFF000u; // the clock wraps during the runs

    void SetUp() override { Platform::SetTestClock(Start); }
    void TearDown() override { Platform::ClearTestClock(); }

    FramePacer MakePacer(bool syncWanted, bool renderSystemSyncs, double refreshHz) {
        return FramePacer(
            syncWanted, renderSystemSyncs, refreshHz,
            [this](uint32_t ms) {
                sleeps_.push_back(ms);
                Platform::AdvanceTestClock(ms + oversleepMs_);
            },
            [this](const std::string& line) { reports_.push_back(line); });
    }

    // Runs `frames` frames of `workMs` each; returns the milliseconds they took.
    uint32_t Run(FramePacer& pacer, int frames, uint32_t workMs) {
        const uint32_t before = timeGetTime();
        for (int i = 0; i < frames; ++i) {
            Platform::AdvanceTestClock(workMs);
            pacer.FrameShown();
        }
        return timeGetTime() - before;
    }

    bool Reported(const std::string& text) const {
        for (const std::string& line : reports_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<uint32_t> sleeps_;
    std::vector<std::string> reports_;
    uint32_t oversleepMs_ = 0;
};

TEST_F(FramePacerTest, PacedFramesComeAtTheRefreshRateWhateverTheWork) {
    struct Case {
        double refreshHz;
        uint32_t workMs;
        double expectedPeriodMs;
    };
    const Case cases[] = {
        {60.0, 1, 1000.0 / 60.0}, {60.0, 3, 1000.0 / 60.0},   {60.0, 16, 1000.0 / 60.0},
        {75.0, 2, 1000.0 / 75.0}, {0.0, 2, 1000.0 / 60.0},    // unknown: 60
        {-5.0, 2, 1000.0 / 60.0}, {5000.0, 2, 1000.0 / 60.0}, // not believed: 60
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.refreshHz << " Hz, " << c.workMs << " ms of work");
        Platform::SetTestClock(Start);
        FramePacer pacer = MakePacer(true, false, c.refreshHz);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::Sleep);
        pacer.FrameShown(); // the first frame starts the schedule
        const int frames = 600;
        const uint32_t took = Run(pacer, frames, c.workMs);
        // The schedule keeps the fractions: no more than a millisecond off after 600 frames.
        EXPECT_NEAR(static_cast<double>(took), frames * c.expectedPeriodMs, 1.0);
        EXPECT_EQ(pacer.GetFramesShown(), static_cast<uint64_t>(frames + 1));
    }
}

TEST_F(FramePacerTest, FramesSlowerThanARefreshAreNotHeldBack) {
    FramePacer pacer = MakePacer(true, false, 60.0);
    pacer.FrameShown();
    EXPECT_EQ(Run(pacer, 100, 25), 2500u);
    EXPECT_TRUE(sleeps_.empty());
    EXPECT_EQ(pacer.GetMsSlept(), 0u);
}

TEST_F(FramePacerTest, ALateFrameShortensTheNextWaitAndAVeryLateOneStartsAfresh) {
    FramePacer pacer = MakePacer(true, false, 50.0); // 20 ms slots
    pacer.FrameShown();                              // slot ends at +20
    Run(pacer, 1, 5);                                // sleeps 15: at +20
    ASSERT_EQ(sleeps_.back(), 15u);
    Run(pacer, 1, 25); // 5 ms late for the slot ending at +40: no sleep
    EXPECT_EQ(sleeps_.size(), 1u);
    Run(pacer, 1, 5); // the slot after still ends at +60: 10 ms left
    EXPECT_EQ(sleeps_.back(), 10u);
    // 70 ms of work is more than a whole slot late: a new schedule from that frame on, so the
    // next frame waits a whole slot, not less.
    Run(pacer, 1, 70);
    Run(pacer, 1, 5);
    EXPECT_EQ(sleeps_.back(), 15u);
}

TEST_F(FramePacerTest, OversleepingIsMadeUpInTheFollowingSlots) {
    oversleepMs_ = 2; // the system wakes the loop 2 ms late every time
    FramePacer pacer = MakePacer(true, false, 60.0);
    pacer.FrameShown();
    EXPECT_NEAR(static_cast<double>(Run(pacer, 600, 2)), 10000.0, 3.0);
}

TEST_F(FramePacerTest, ADisplayThatSyncsIsLeftToDoIt) {
    FramePacer pacer = MakePacer(true, true, 60.0);
    EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::DisplaySync);
    pacer.FrameShown();
    // Frames held to the refresh by the display (16 and 17 ms), now and then a quick one as the
    // driver's queue fills, and then one that waits the longer for it.
    for (int i = 0; i < 300; ++i)
        Run(pacer, 1, i % 10 == 0 ? 2 : i % 10 == 1 ? 31 : (i % 3 == 0 ? 16 : 17));
    EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::DisplaySync);
    EXPECT_TRUE(sleeps_.empty());
}

TEST_F(FramePacerTest, ADisplayThatDoesNotSyncAfterAllIsPacedFromThenOn) {
    // Quick frames of an idle screen, and frames of a busy one that still come faster than the
    // display's refresh: both tell after one run of frames that the display does not sync.
    for (uint32_t workMs : {3u, 10u, 14u}) {
        SCOPED_TRACE(workMs);
        sleeps_.clear();
        reports_.clear();
        FramePacer pacer = MakePacer(true, true, 60.0);
        pacer.FrameShown();
        // A run with a long loading frame in it is slow on average: it tells nothing.
        Run(pacer, FramePacer::UnsyncedFramesBeforeSleeping - 1, workMs);
        Run(pacer, 1, 400);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::DisplaySync);
        Run(pacer, FramePacer::UnsyncedFramesBeforeSleeping - 1, workMs);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::DisplaySync);
        EXPECT_TRUE(sleeps_.empty());
        Run(pacer, 1, workMs);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::Sleep);
        EXPECT_TRUE(Reported("does not wait for vertical sync"));
        EXPECT_NEAR(static_cast<double>(Run(pacer, 120, workMs)), 2000.0, 17.0);
        EXPECT_FALSE(sleeps_.empty());
    }
}

TEST_F(FramePacerTest, WithoutVerticalSyncFramesAreNeverHeldBack) {
    for (bool renderSystemSyncs : {false, true}) {
        FramePacer pacer = MakePacer(false, renderSystemSyncs, 60.0);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::Free);
        pacer.FrameShown();
        EXPECT_EQ(Run(pacer, 1000, 3), 3000u);
        EXPECT_EQ(pacer.GetMode(), FramePacer::Mode::Free);
    }
    EXPECT_TRUE(sleeps_.empty());
    EXPECT_TRUE(Reported("vertical sync is off"));
}

TEST_F(FramePacerTest, TheFrameCounterIsReportedEveryFewSecondsWithItsRate) {
    FramePacer pacer = MakePacer(true, false, 60.0);
    pacer.FrameShown();
    Run(pacer, 600, 4); // 10 s
    std::vector<std::string> counts;
    for (const std::string& line : reports_)
        if (line.rfind("Frames shown: ", 0) == 0) counts.push_back(line);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].find("Frames shown: 301 (60.0 a second over the last 5.0 s, sleep)"), 0u) << counts[0];
    EXPECT_EQ(counts[1].find("Frames shown: 601 (60.0 a second over the last 5.0 s, sleep)"), 0u) << counts[1];
}

} // namespace
