// The haunted-house bonus: the picks behind the windows drawn at the start, the window choice and the
// floor, the numbers' display, a pick's level, its reaction a second after the choice with its prize,
// multipliers and sound in the generator's order, the prize added when it has faded, clicks ignored
// while the teen reacts or the meter is up, a pick that pays without its movie, the largest scare, and
// the final click paying the bonus with its spin.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace RevererazTesting;
using V = VideoSlotRevereraz;

namespace {

// Loaded, $50 in, 1 credit on 20 lines (a total bet of 20), a window that pays nothing.
RevererazProbe* Ready(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<RevererazProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    return m;
}

} // namespace

TEST(VideoSlotRevererazHouseTest, ThePicksBehindTheNineWindowsAreDrawnAtTheStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    SeedRandom(31);
    std::mt19937 hand(31);
    m->OpenBonus();
    ASSERT_EQ(m->GetFeatureState(), V::FeatureStateWindowChoice);
    for (int w = 0; w < 9; ++w)
        EXPECT_EQ(m->GetWindowPicks(w), static_cast<int>(hand() & 3) + 2) << w;
    EXPECT_EQ(m->GetBonusWin(), 0);
    EXPECT_EQ(m->GetCurrentPick(), -1);
    EXPECT_TRUE(m->IsTeenStartIdle());
}

TEST(VideoSlotRevererazHouseTest, AWindowChoiceDrawsTheFloorAndShowsEveryNumber) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    // Between the windows nothing happens.
    RevererazProbe::PointAtPixels(20, 20);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateWindowChoice);
    m->PointAtWindow(7);
    m->Press();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateWindowChoice) << "only a release counts";
    SeedRandom(44);
    std::mt19937 hand(44);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateWindowsShown);
    EXPECT_EQ(m->GetChosenWindow(), 7);
    EXPECT_EQ(m->GetHouseFloor(), static_cast<int>(hand() % 3));
    EXPECT_EQ(m->GetPicksLeft(), m->GetWindowPicks(7));
    for (int w = 0; w < 9; ++w) {
        EXPECT_EQ(m->GetWindowText(w), std::to_string(m->GetWindowPicks(w)));
        EXPECT_EQ(m->IsWindowTextColoured(w), w == 7);
    }
    // The numbers show five seconds, then the floor.
    m->Age(4999);
    m->UpdateBonus();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateWindowsShown);
    m->Age(1);
    m->UpdateBonus();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateFloorPlay);
}

TEST(VideoSlotRevererazHouseTest, AClickOnTheNumbersGoesStraightToTheFloor) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->ClickWindow(0);
    RevererazProbe::PointAtPixels(5, 5);
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateFloorPlay);
}

// A pick draws its level; the reaction waits a second after the window choice, then draws the roll, the
// 21 multipliers and the sound's take; the prize shows 3 s, fades 0.5 s and goes into the total. Clicks
// while the teen reacts or the meter is up use no pick.
TEST(VideoSlotRevererazHouseTest, APickReactsAfterASecondAndItsPrizeGoesInWhenItHasFaded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->ClickWindow(2);
    m->Release();
    const int floor = m->GetHouseFloor();
    const int picks = m->GetPicksLeft();
    SeedRandom(77);
    std::mt19937 hand(77);
    RevererazProbe::PointAtPixels(1020, 10); // empty floor space
    m->Release();
    EXPECT_EQ(m->GetPicksLeft(), picks) << "no object, no pick";
    m->ClickObject(1);
    ASSERT_EQ(m->GetCurrentPick(), 1);
    EXPECT_EQ(m->GetPicksLeft(), picks - 1);
    const int level = static_cast<int>(hand() % 5);
    EXPECT_EQ(m->GetReactionLevel(), level);
    EXPECT_FALSE(m->IsTeenStartIdle());
    m->UpdateBonus();
    EXPECT_FALSE(m->IsReacting()) << "the reaction waits a second after the window choice";
    m->ClickObject(2);
    EXPECT_EQ(m->GetPicksLeft(), picks - 1) << "a click before the reaction uses no pick";
    m->Age(1001);
    m->UpdateBonus();
    ASSERT_TRUE(m->IsReacting());
    const int64_t prize = HandScare(hand, level, floor, 1, 20);
    EXPECT_EQ(static_cast<int64_t>(m->GetScareWin()) * m->GetScareMultiplier(floor, 1), prize);
    EXPECT_EQ(m->GetReactionFile().rfind(level == 0   ? "DudeVeryLow"
                                         : level == 1 ? "DudeLow"
                                         : level == 2 ? "DudeMed"
                                         : level == 3 ? "DudeHigh"
                                                      : "DudeVeryHigh",
                                         0),
              0u);
    m->ClickObject(3);
    EXPECT_EQ(m->GetPicksLeft(), picks - 1) << "a click while the teen reacts uses no pick";
    EXPECT_EQ(m->GetBonusWin(), 0);
    // Shown 3 s, then the fade: the total jumps at the end of the fade.
    m->Age(3001);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusWin(), 0);
    m->Age(499);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusWin(), 0);
    m->Age(1);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusWin(), prize);
    EXPECT_FALSE(m->IsPrizeShown());
    // The reaction is over; while the meter falls a click uses no pick, once it is empty one does.
    ASSERT_TRUE(m->IsReactionDone());
    ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsMeterRising() && m->GetMeterValue() > 0.0f; }));
    m->ClickObject(0);
    EXPECT_EQ(m->GetPicksLeft(), picks - 1) << "a click while the meter is up uses no pick";
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetMeterValue() <= 0.0f; }));
    m->ClickObject(0);
    EXPECT_EQ(m->GetPicksLeft(), picks - 2);
    EXPECT_EQ(m->GetCurrentPick(), 0);
}

// Driven frame by frame: every pick plays, every prize goes in, the final screen waits for a click that
// pays the bonus with the spin once, "Bonus Paid:" among the spin's wins.
TEST(VideoSlotRevererazHouseTest, TheWholeBonusPlaysByClicksAndTheFinalClickPaysItWithTheSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->ClickWindow(5);
    const int picks = m->GetPicksLeft();
    m->Release();
    int played = 0;
    int64_t shown = 0;
    while (m->GetFeatureState() == V::FeatureStateFloorPlay && played < 10) {
        ASSERT_TRUE(FramesUntil(driver, [&] {
            return m->GetFeatureState() != V::FeatureStateFloorPlay || m->IsTeenStartIdle() ||
                   (m->IsReactionDone() && !m->IsMeterRising() && m->GetMeterValue() <= 0.0f);
        }));
        if (m->GetFeatureState() != V::FeatureStateFloorPlay) break;
        if (m->GetPicksLeft() == 0) continue;
        const int64_t before = m->GetBonusWin();
        m->ClickObject(played % 5);
        ++played;
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->IsPrizeShown(); }));
        const int64_t prize = static_cast<int64_t>(m->GetScareWin()) *
                              m->GetScareMultiplier(m->GetHouseFloor(), m->GetCurrentPick());
        EXPECT_GE(prize, 20);
        EXPECT_LE(prize, 36 * 20);
        EXPECT_EQ(prize % 20, 0);
        ASSERT_TRUE(FramesUntil(driver, [&] { return !m->IsPrizeShown(); }));
        EXPECT_EQ(m->GetBonusWin(), before + prize);
        shown = m->GetBonusWin();
    }
    EXPECT_EQ(played, picks);
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == V::FeatureStateFinal; }));
    driver.Frame(50);
    EXPECT_EQ(m->GetFeatureState(), V::FeatureStateFinal) << "no time-out";
    const int64_t credits = m->CreditMeter();
    m->Release();
    EXPECT_EQ(m->GetFeatureState(), 0);
    bool paid = false;
    for (const WinRecord& w : m->GetWins())
        if (w.text.rfind("Bonus Paid:", 0) == 0) {
            EXPECT_FALSE(paid) << "once";
            paid = true;
            EXPECT_EQ(w.amount, shown);
        }
    EXPECT_TRUE(paid);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + shown);
}

// A level-4 scare with a roll of 2 on an object whose multiplier is 4: 9 x 4 = 36 total bets. The seed
// is found here with a generator of the test's own.
TEST(VideoSlotRevererazHouseTest, TheLargestScarePays36TotalBets) {
    uint32_t seed = 0;
    int floor = -1;
    for (uint32_t s = 1; s < 2000000 && floor < 0; ++s) {
        std::mt19937 g(s);
        const int f = static_cast<int>(g() % 3);
        if (g() % 5 != 4) continue; // the level at the pick
        if (g() % 3 != 2) continue; // the roll
        uint32_t draws[21];
        for (uint32_t& d : draws)
            d = g();
        if (draws[f * 7] % 100 != 99) continue;
        seed = s;
        floor = f;
    }
    ASSERT_GE(floor, 0);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    SeedRandom(seed);
    m->ClickWindow(0);
    ASSERT_EQ(m->GetHouseFloor(), floor);
    m->Release();
    m->ClickObject(0);
    EXPECT_EQ(m->GetReactionLevel(), 4);
    m->Age(1001);
    m->UpdateBonus();
    EXPECT_EQ(m->GetScareWin(), 9 * 20);
    EXPECT_EQ(m->GetScareMultiplier(floor, 0), 4);
    m->Age(3501);
    m->UpdateBonus();
    m->Age(501);
    m->UpdateBonus();
    EXPECT_EQ(m->GetBonusWin(), 36 * 20);
}

// Where object rectangles overlap upstairs, one click is one pick, of the lower index.
TEST(VideoSlotRevererazHouseTest, AClickWhereObjectsOverlapPicksTheLowerIndex) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = Ready(driver);
    m->OpenBonus();
    m->ClickWindow(0);
    m->Release();
    m->SetFloor(2);
    const int picks = m->GetPicksLeft();
    // (600, 300) lies in the Deerhead (553..716 x 64..309) and the Mask (566..716 x 309..549).
    RevererazProbe::PointAtPixels(600, 309);
    m->Release();
    EXPECT_EQ(m->GetCurrentPick(), 1);
    EXPECT_EQ(m->GetPicksLeft(), picks - 1);
}
