// Clock, C library generator, message boxes, log, worker thread and web pages.
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Threads.h"
#include "platform/WebPage.h"

#include <gtest/gtest.h>

#include <atomic>

// Elapsed time has to be taken as an unsigned 32-bit difference, because the clock wraps. Here
// 0xFFFFFFF0 plus 0x20 gives 0x10, and 0x10 minus 0xFFFFFFF0 gives 0x20 again.
TEST(ClockTest, TestClockIsSetAdvancedAndWraps) {
    Platform::SetTestClock(0xFFFFFFF0u);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFF0u);
    Platform::AdvanceTestClock(0x20);
    EXPECT_EQ(timeGetTime(), 0x10u);
    EXPECT_EQ(static_cast<uint32_t>(timeGetTime() - 0xFFFFFFF0u), 0x20u);
    // The test clock is shared by the whole process, so it is cleared before another test reads
    // real time.
    Platform::ClearTestClock();
    EXPECT_FALSE(Platform::IsTestClockSet());
}

TEST(ClockTest, RealClockMovesForward) {
    const uint32_t a = timeGetTime();
    Platform::SleepMs(5);
    // One millisecond less than the sleep is accepted, since each reading is a whole tick and can
    // drop a fraction.
    EXPECT_GE(static_cast<uint32_t>(timeGetTime() - a), 4u);
    Platform::SetTestWallClock(1234567890);
    EXPECT_EQ(Platform::WallClockSeconds(), 1234567890);
    Platform::ClearTestWallClock();
    // The bound lies above the test value 1234567890, so a wall clock that was still overridden
    // would fail here.
    EXPECT_GT(Platform::WallClockSeconds(), 1600000000);
}

TEST(ClockTest, AtASpeedTheGameClockRunsThatMuchFasterWithoutAJumpAndTheRealClockDoesNot) {
    // Read before the speed changes, so the real span encloses the game span and can serve as its
    // upper bound below.
    const uint32_t realBefore = Platform::RealTimeMs();
    const uint32_t gameBefore = timeGetTime();
    Platform::SetClockSpeed(4);
    EXPECT_EQ(Platform::ClockSpeed(), 4u);
    const uint32_t gameAtSwitch = timeGetTime();
    // 8 game milliseconds are 2 real ones at speed 4, which leaves room for the calls between the
    // two readings.
    EXPECT_LE(static_cast<uint32_t>(gameAtSwitch - gameBefore), 8u) << "the clock goes on from where it stood";
    Platform::SleepMs(50);
    const uint32_t gameSpan = timeGetTime() - gameAtSwitch;
    const uint32_t realSpan = Platform::RealTimeMs() - realBefore;
    // A 50 ms sleep at speed 4 is about 200 game milliseconds; the lower bound is 192.
    EXPECT_GE(gameSpan, 4u * 50u - 8u);
    EXPECT_LE(gameSpan, 4u * (realSpan + 1u));
    EXPECT_GE(realSpan, 49u);
    EXPECT_LT(realSpan, gameSpan / 2) << "the real clock keeps real time";

    // Back to real time: the game clock keeps what it gained and never goes back.
    const uint32_t gameFast = timeGetTime();
    // Zero is raised to 1, so this call also puts the clock back to normal speed.
    Platform::SetClockSpeed(0);
    EXPECT_EQ(Platform::ClockSpeed(), 1u) << "no speed under 1";
    EXPECT_LE(static_cast<uint32_t>(timeGetTime() - gameFast), 8u);
    Platform::SleepMs(20);
    const uint32_t slow = timeGetTime() - gameFast;
    EXPECT_GE(slow, 19u);
    // At speed 4 the 20 ms sleep would give about 80, over the limit of 76, so this fails if the
    // old speed still applies.
    EXPECT_LT(slow, 4u * 19u);

    // A test clock stands for both.
    Platform::SetTestClock(1000);
    EXPECT_EQ(timeGetTime(), 1000u);
    EXPECT_EQ(Platform::RealTimeMs(), 1000u);
    Platform::ClearTestClock();
}

// Held, the game clock stands still (the real clock does not); let go, it goes on from where it
// stood, without a jump, at its speed.
TEST(ClockTest, AHeldClockStandsStillAndGoesOnFromWhereItStood) {
    // A speed other than 1 is set before the hold, so the last real-time check shows that the
    // speed outlives it.
    Platform::SetClockSpeed(4);
    Platform::HoldClock(true);
    EXPECT_TRUE(Platform::IsClockHeld());
    const uint32_t held = timeGetTime();
    const uint32_t realBefore = Platform::RealTimeMs();
    Platform::SleepMs(40);
    EXPECT_EQ(timeGetTime(), held);
    EXPECT_GE(Platform::RealTimeMs() - realBefore, 39u) << "the real clock keeps running";
    Platform::HoldClock(false);
    EXPECT_FALSE(Platform::IsClockHeld());
    // Had the 40 held milliseconds been counted at speed 4, the clock would jump by about 160
    // here.
    EXPECT_LE(static_cast<uint32_t>(timeGetTime() - held), 8u) << "no jump over the time it was held";
    Platform::SleepMs(20);
    EXPECT_GE(static_cast<uint32_t>(timeGetTime() - held), 4u * 19u);
    // Held over a test clock too, and let go to it.
    Platform::SetTestClock(1000);
    Platform::HoldClock(true);
    Platform::AdvanceTestClock(500);
    // The reading is frozen at 1000 while the test clock underneath moves to 1500. On release the
    // test clock's own value shows at once, so here the held span is not taken out as it is with
    // the real clock.
    EXPECT_EQ(timeGetTime(), 1000u);
    Platform::HoldClock(false);
    EXPECT_EQ(timeGetTime(), 1500u);
    Platform::ClearTestClock();
    // The speed is process-wide as well and has to go back to 1 for later tests.
    Platform::SetClockSpeed(1);
}

TEST(CRandomTest, ClassicSequenceAndRange) {
    // The classic generator seeded with 1 starts 41, 18467, 6334, 26500.
    Platform::SeedCRandom(1);
    EXPECT_EQ(Platform::CRandom(), 41);
    EXPECT_EQ(Platform::CRandom(), 18467);
    EXPECT_EQ(Platform::CRandom(), 6334);
    EXPECT_EQ(Platform::CRandom(), 26500);
    Platform::SeedCRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        const int r = Platform::CRandom();
        // ASSERT stops at the first value out of range instead of reporting up to 10000 failures.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, Platform::kCRandMax);
    }
}

TEST(MessageBoxTest, BoxesAreLoggedKeptAndNeverBlock) {
    // Boxes left by earlier tests are taken out first, so the count of 1 below is this test's own.
    Platform::TakeShownMessageBoxes();
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so the old sink must be back before the
    // vector goes out of scope.
    auto old = Platform::SetLogSink([&](const std::string& l) { lines.push_back(l); });
    Platform::ShowMessageBox("Sound Error", "Could not open x.wav", Platform::MessageBoxIcon::Error);
    Platform::SetLogSink(old);
    const auto shown = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Sound Error");
    EXPECT_EQ(shown[0].text, "Could not open x.wav");
    EXPECT_EQ(shown[0].icon, Platform::MessageBoxIcon::Error);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Could not open x.wav"), std::string::npos);
    // Taking the boxes also empties the list, so a second take finds none.
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
}

TEST(MessageBoxTest, ABoxShownEveryFrameDoesNotGrowWithoutBound) {
    auto old = Platform::SetLogSink([](const std::string&) {});
    for (int i = 0; i < 300; ++i)
        Platform::ShowMessageBox("Uh-oh!", "again");
    Platform::SetLogSink(old);
    // 300 boxes were shown, but at most 256 may be kept.
    EXPECT_LE(Platform::TakeShownMessageBoxes().size(), 256u);
}

TEST(WorkerThreadTest, StopJoinsTheWorker) {
    Platform::WorkerThread worker;
    std::atomic<int> loops{0};
    std::atomic<bool> finished{false};
    ASSERT_TRUE(worker.Start([&](const Platform::WorkerThread& self) {
        while (!self.StopRequested()) {
            ++loops;
            Platform::SleepMs(1);
        }
        finished = true;
    }));
    // A second start is refused while the first body runs, and that body carries on undisturbed.
    EXPECT_FALSE(worker.Start([](const Platform::WorkerThread&) {}));
    // Waits for three rounds, so that Stop meets a body that is really inside its loop.
    while (loops.load() < 3)
        Platform::SleepMs(1);
    worker.Stop();
    EXPECT_TRUE(finished.load()); // joined: the body has returned
    EXPECT_FALSE(worker.IsRunning());
    worker.Stop(); // a second stop is harmless
}

TEST(WebPageTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://store.example.com/slots", true},
        {"HTTP://example.com", true},
        {"http://", false},
        {"https:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://x", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    // The spawner records the command instead of running it, so no browser opens during the test.
    std::vector<std::vector<std::string>> started;
    Platform::SetWebPageSpawner([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    auto old = Platform::SetLogSink([](const std::string&) {});
    for (const Case& c : cases) {
        started.clear();
        EXPECT_EQ(Platform::OpenWebPage(c.url), c.ok) << c.url;
        if (c.ok) {
            // Must hold before started[0] is read.
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            // A refused address must not reach the spawner at all; returning false alone is not
            // enough.
            EXPECT_TRUE(started.empty()) << c.url;
        }
    }
    Platform::SetLogSink(old);
    // The spawner refers to a local vector, so it is removed before the test returns.
    Platform::SetWebPageSpawner(nullptr);
}

TEST(WebPageTest, ShellCharactersReachTheBrowserAsOneArgument) {
    std::vector<std::string> got;
    Platform::SetWebPageSpawner([&](const std::vector<std::string>& argv) {
        got = argv;
        return true;
    });
    // A shell would split this at ; and & and run the $(x) and `y` parts.
    const std::string url = "https://example.com/a;touch$(x)`y`&b=|c";
    EXPECT_TRUE(Platform::OpenWebPage(url));
    Platform::SetWebPageSpawner(nullptr);
    // Two entries, the command and the address, show that nothing was split off.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], url);
}
