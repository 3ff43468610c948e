// The win-threshold alert: it fires when base + session credits won rise from below the threshold
// to at or above it.
#include "machines/shared/WinThresholdAlert.h"

#include "progress/SlotStatsRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<uint8_t> SessionWith(int64_t creditsWon) {
    SlotStatsRecord head;
    head.creditsWon = creditsWon;
    std::vector<uint8_t> bytes(SlotStatsRecord::Size, 0);
    head.ToBytes(bytes.data());
    return bytes;
}

// Updates with `check` and says whether it fired this time.
bool Fires(WinThresholdAlert& alert, int64_t creditsWon, bool check = true) {
    alert.fired = 0;
    const std::vector<uint8_t> record = SessionWith(creditsWon);
    alert.Update(record.data(), 1, check);
    return alert.fired != 0;
}

TEST(WinThresholdAlertTest, FiresOnReachingTheThresholdExactlyAndOnlyOnce) {
    WinThresholdAlert alert;
    alert.baseAmount = 400;
    alert.threshold = 1000;
    EXPECT_FALSE(Fires(alert, 0));
    EXPECT_FALSE(Fires(alert, 599));
    EXPECT_TRUE(Fires(alert, 600));  // 400 + 600 = the threshold
    EXPECT_FALSE(Fires(alert, 700)); // already above
    EXPECT_FALSE(Fires(alert, 5000));
    EXPECT_EQ(alert.sessionAmount, 5000);
}

TEST(WinThresholdAlertTest, ANewSessionFiresAgainUnlessSuppressed) {
    WinThresholdAlert alert;
    alert.threshold = 100;
    EXPECT_TRUE(Fires(alert, 150));
    EXPECT_FALSE(Fires(alert, 0)); // the next session starts at 0
    EXPECT_TRUE(Fires(alert, 100));
    EXPECT_FALSE(Fires(alert, 0));
    alert.suppressed = 1;
    EXPECT_FALSE(Fires(alert, 100));
    EXPECT_EQ(alert.sessionAmount, 0); // suppressed: not even tracked
}

TEST(WinThresholdAlertTest, WithoutCheckItOnlyTracks) {
    WinThresholdAlert alert;
    alert.threshold = 100;
    EXPECT_FALSE(Fires(alert, 500, false));
    EXPECT_EQ(alert.sessionAmount, 500);
    EXPECT_FALSE(Fires(alert, 600)); // was already above when tracked
}

TEST(WinThresholdAlertTest, ANullRecordCountsAsNothingWon) {
    WinThresholdAlert alert;
    alert.threshold = 100;
    alert.baseAmount = 100;
    alert.sessionAmount = 50;
    alert.fired = 0;
    alert.Update(nullptr, 0, true); // before 150, after 100: no crossing
    EXPECT_EQ(alert.sessionAmount, 0);
    EXPECT_EQ(alert.fired, 0);
    alert.baseAmount = 0;
    alert.Update(nullptr, 0, true);
    EXPECT_EQ(alert.fired, 0);
}

TEST(WinThresholdAlertTest, TheMachineCallDoesNothingWithoutAnAlert) {
    const std::vector<uint8_t> record = SessionWith(5000);
    UpdateWinThresholdAlertIfSet(nullptr, record.data(), 0); // must not crash
    WinThresholdAlert alert;
    alert.threshold = 1000;
    UpdateWinThresholdAlertIfSet(&alert, record.data(), 0);
    EXPECT_EQ(alert.fired, 1);
}

} // namespace
