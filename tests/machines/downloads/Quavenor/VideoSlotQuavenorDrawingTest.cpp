// The Quavenor in-game bonus as drawn: the status line reads "IN GAME TOTAL: " and the total grouped with
// commas (0 until 765 ms into the first result), each fought bad cock's cell its prize in plain digits
// (0 for a bad cock that won); on the reels after the bonus the fought cells keep showing their prizes.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuavenorTesting;
using Q = VideoSlotQuavenor;

// 5 credits on 15 lines (total bet 75): BadCockOne beaten 300, BadCockTwo beaten 600. Reel 4's and reel 3's
// BadCockOnes beaten (300, 600 in all), reel 2's BadCockTwo beaten (1,200), reel 1's BadCockOne wins (0).
TEST(VideoSlotQuavenorDrawingTest, TheStatusLineShowsTheGroupedTotalAndTheCellsTheirPrizes) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(5, 15);
    m->ShowStops(FourBadCockStops);
    m->EnterInGameBonus();
    m->SetAllOutcomes(0);
    m->SetOutcome(0, 1, 1);
    driver.Frame();
    EXPECT_EQ(m->StatusText(), "IN GAME TOTAL: 0");
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameResult}));
    while (m->GetTimeInState() < 700)
        driver.Frame();
    EXPECT_EQ(m->StatusText(), "IN GAME TOTAL: 0");
    while (m->GetTimeInState() < 800)
        driver.Frame();
    EXPECT_EQ(m->StatusText(), "IN GAME TOTAL: 300");
    EXPECT_EQ(m->CellText(3, 2), "300");
    for (int fight = 0; fight < 2; ++fight) {
        ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameWalkIn}));
        ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameResult}));
    }
    while (m->GetTimeInState() < 800)
        driver.Frame();
    EXPECT_EQ(m->StatusText(), "IN GAME TOTAL: 1,200");
    EXPECT_EQ(m->CellText(1, 1), "600");
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameWalkIn}));
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameResult}));
    while (m->GetTimeInState() < 800)
        driver.Frame();
    EXPECT_EQ(m->StatusText(), "IN GAME TOTAL: 1,200");
    EXPECT_EQ(m->CellText(0, 1), "0");
    ASSERT_TRUE(RunUntil(driver, *m, {Q::FeatureIdle}));
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "In Game Bonus Paid:1,200");
}
