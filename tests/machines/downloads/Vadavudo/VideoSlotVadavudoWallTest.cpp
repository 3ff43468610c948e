// The Vadavudo wall-breaking bonus without a window, its clock and ball stepped at chosen times: the
// start, the clock and the prize worked by hand, lost balls, the paddle's angles and speed, the wall's
// blocks, the key, the bounce sounds, the clicks, and the bonus paid with the spin that won it.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace VadavudoTesting;
using VV = VideoSlotVadavudo;

namespace {

constexpr float Px = 1.0f / 1024.0f;
constexpr float PxY = 1.0f / 768.0f;

// A machine with the bonus open at `bet` a line on 25 lines, the rules clicked away.
struct OpenBonus {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    VadavudoProbe* m = nullptr;
    uint32_t now = 0;
    explicit OpenBonus(int bet = 1, bool clickRules = true) {
        m = driver.Start<VadavudoProbe>();
        m->SetWindow(BonusOnLineOne);
        m->SetBetAndLines(bet, 25);
        m->EnterBonus();
        if (clickRules) m->Release();
        now = timeGetTime();
        m->SetLastTickTime(now);
    }
};

int Block(int row, int column) {
    return row * V::WallColumns + column;
}

} // namespace

TEST(VideoSlotVadavudoWallTest, TheBonusOpensOnItsRulesWithTheWallBuiltAndTheBallServed) {
    OpenBonus b(3, false);
    VadavudoProbe& m = *b.m;
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusRules);
    EXPECT_EQ(m.BonusTotal(), 1540 * 3);
    EXPECT_EQ(m.GetTimeLeftMs(), 140000);
    EXPECT_FALSE(m.IsKeyTaken());
    EXPECT_NEAR(m.GetPaddleRect()[0], 449 * Px, 1e-6);
    EXPECT_NEAR(m.GetPaddleRect()[1], 706 * PxY, 1e-6);
    EXPECT_NEAR(m.GetBallX(), 502 * Px, 1e-6);
    EXPECT_NEAR(m.GetBallY(), 495 * PxY, 1e-6);
    EXPECT_FLOAT_EQ(m.GetBallSpeed(), 0.390625f);
    EXPECT_NEAR(m.GetBallVelocityX(), 0.390625 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(m.GetBallVelocityY(), 0.390625 * std::sqrt(0.5), 1e-6);
    struct Expected {
        int row, column;
        float x, y;
        int hits, image;
    };
    for (const Expected& e : {Expected{0, 0, 38, 258, 2, 0}, Expected{0, 18, 938, 258, 2, 0}, Expected{1, 3, 188, 284, 1, 1},
                              Expected{5, 0, 38, 388, 1, 5}, Expected{5, 18, 938, 388, 1, 5}}) {
        const VadavudoWallBlock& block = m.GetBlock(Block(e.row, e.column));
        EXPECT_NEAR(block.x, e.x * Px, 1e-6) << e.row << "," << e.column;
        EXPECT_NEAR(block.y, e.y * PxY, 1e-6) << e.row << "," << e.column;
        EXPECT_NEAR(block.width, 49 * Px, 1e-6);
        EXPECT_NEAR(block.height, 25 * PxY, 1e-6);
        EXPECT_EQ(block.hitsLeft, e.hits);
        EXPECT_EQ(block.imageIndex, e.image);
    }
    // The rules stop the clock; a press does nothing, the release starts play.
    m.UpdateBonusAt(b.now + 5000, 0.5f);
    EXPECT_EQ(m.GetTimeLeftMs(), 140000);
    m.Press();
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusRules);
    m.Release();
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusPlaying);
}

namespace {

struct TickCase {
    const char* name;
    int32_t timeBefore; // ms on the clock before the tick
    int bet;
};

void PrintTo(const TickCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class VadavudoTickTest : public ::testing::TestWithParam<TickCase> {};

// A tick comes more than a second after the last: the prize becomes 11 bets per line for each second on
// the clock before it (never under 30), and then a second is taken off.
TEST_P(VadavudoTickTest, EachTickSetsThePrizeFromTheSecondsLeftBeforeIt) {
    const TickCase& c = GetParam();
    OpenBonus b(c.bet);
    VadavudoProbe& m = *b.m;
    m.SetTimeLeft(c.timeBefore);
    m.PutBall(500, 500, 0, 0);
    m.UpdateBonusAt(b.now + 1000, 0.5f);
    EXPECT_EQ(m.GetTimeLeftMs(), c.timeBefore) << "no tick at exactly a second";
    EXPECT_EQ(m.BonusTotal(), 1540 * c.bet);
    m.UpdateBonusAt(b.now + 1001, 0.5f);
    EXPECT_EQ(m.GetTimeLeftMs(), c.timeBefore - 1000);
    EXPECT_EQ(m.BonusTotal(), TickPrize(c.timeBefore / 1000, c.bet));
    EXPECT_EQ(m.LastTickTime(), b.now + 1001);
}

INSTANTIATE_TEST_SUITE_P(Ticks, VadavudoTickTest,
                         ::testing::Values(TickCase{"FirstSecond", 140000, 1}, TickCase{"SecondSecond", 139000, 2},
                                           TickCase{"HalfASecondMore", 100500, 1}, TickCase{"ThreeLeft", 3000, 5},
                                           TickCase{"TwoLeftFloorsAt30", 2000, 4}, TickCase{"LastSecond", 1000, 1}),
                         CaseNameOf<TickCase>);

// The clock at 0 ends the bonus in the same update: the prize of the last tick, the time-up panel.
TEST(VideoSlotVadavudoWallTest, TheTimeRunningOutFreezesTheLastTicksPrize) {
    OpenBonus b(2);
    VadavudoProbe& m = *b.m;
    m.SetTimeLeft(1000);
    m.PutBall(500, 500, 0, 0);
    m.ClearOwnSounds();
    m.UpdateBonusAt(b.now + 1001, 0.5f);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusOver);
    EXPECT_EQ(m.GetTimeLeftMs(), 0);
    EXPECT_EQ(m.BonusTotal(), 30 * 2);
    EXPECT_EQ(m.ResultImage(), VV::BonusImage("FinalBonus.png"));
    EXPECT_EQ(m.GetOwnSoundsPlayed(), std::vector<int>{VV::SampleTimeUp});
    // No tick later: the prize stays.
    m.UpdateBonusAt(b.now + 5000, 0.5f);
    EXPECT_EQ(m.BonusTotal(), 60);
}

// A lost ball: 10 seconds off, the ball served again at its first speed, play again more than a
// second later without a tick for the wait; a loss that takes the clock to 0 ends the game at the next
// update in play with the prize of the last tick before it.
TEST(VideoSlotVadavudoWallTest, ALostBallCostsTenSecondsAndWaitsASecond) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.SetSpeed(0.8f);
    m.SetTimeLeft(60000);
    m.PutBall(200, 716.9f, 0.0f, 0.5f);
    m.SetLastStepTime(b.now);
    m.StepBall(b.now + 16);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusBallLost);
    EXPECT_EQ(m.GetTimeLeftMs(), 50000);
    EXPECT_FLOAT_EQ(m.GetBallSpeed(), 0.390625f);
    EXPECT_NEAR(m.GetBallX(), 502 * Px, 1e-6);
    EXPECT_NEAR(m.GetBallY(), 495 * PxY, 1e-6);
    const uint32_t lost = b.now + 16;
    m.UpdateBonusAt(lost + 1000, 0.5f);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusBallLost) << "a second is not more than a second";
    EXPECT_EQ(m.GetTimeLeftMs(), 50000) << "the clock stands while the ball is lost";
    m.ClearOwnSounds();
    m.UpdateBonusAt(lost + 1001, 0.5f);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusPlaying);
    EXPECT_EQ(m.GetOwnSoundsPlayed(), std::vector<int>{VV::SampleNewBall});
    EXPECT_EQ(m.LastTickTime(), lost + 1001);
    // The first frame after the serve does not move the ball.
    const float x = m.GetBallX(), y = m.GetBallY();
    m.UpdateBonusAt(lost + 1017, 0.5f);
    EXPECT_EQ(m.GetBallX(), x);
    EXPECT_EQ(m.GetBallY(), y);
    m.UpdateBonusAt(lost + 1033, 0.5f);
    EXPECT_GT(m.GetBallX(), x);

    // 8 seconds left, the last tick paid 9 seconds' prize (99); the loss takes the clock to -2000.
    m.SetTimeLeft(9000);
    m.SetLastTickTime(lost + 1033);
    m.PutBall(500, 500, 0, 0);
    m.UpdateBonusAt(lost + 2034, 0.5f);
    EXPECT_EQ(m.BonusTotal(), 99);
    EXPECT_EQ(m.GetTimeLeftMs(), 8000);
    m.PutBall(200, 716.9f, 0.0f, 0.5f);
    m.StepBall(lost + 2050);
    EXPECT_EQ(m.GetTimeLeftMs(), -2000);
    m.UpdateBonusAt(lost + 3051, 0.5f);
    ASSERT_EQ(m.GetBonusState(), VV::BlockBonusPlaying);
    m.UpdateBonusAt(lost + 3060, 0.5f);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusOver);
    EXPECT_EQ(m.BonusTotal(), 99) << "the prize of the last tick before the loss";
    EXPECT_EQ(VV::MinutesText(m.GetTimeLeftMs()), "0");
    EXPECT_EQ(VV::SecondsText(m.GetTimeLeftMs()), "00");
}

// A loss that empties the clock, then a frame more than a second after the serve (a slow frame):
// the clock ticks no more, and the game ends with the prize of the last tick before the loss, as it
// does at the usual frame rate.
TEST(VideoSlotVadavudoWallTest, ALateFrameAfterALossThatEmptiedTheClockKeepsTheLastTicksPrize) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.SetTimeLeft(9000);
    m.SetLastTickTime(b.now);
    m.PutBall(500, 500, 0, 0);
    m.UpdateBonusAt(b.now + 1001, 0.5f);
    ASSERT_EQ(m.BonusTotal(), 99) << "9 seconds' prize";
    m.PutBall(200, 716.9f, 0.0f, 0.5f);
    m.SetLastStepTime(b.now + 1001);
    m.StepBall(b.now + 1017);
    ASSERT_EQ(m.GetBonusState(), VV::BlockBonusBallLost);
    ASSERT_EQ(m.GetTimeLeftMs(), -2000);
    m.UpdateBonusAt(b.now + 2018, 0.5f);
    ASSERT_EQ(m.GetBonusState(), VV::BlockBonusPlaying);
    m.UpdateBonusAt(b.now + 3500, 0.5f);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusOver);
    EXPECT_EQ(m.BonusTotal(), 99);
}

TEST(VideoSlotVadavudoWallTest, TheClockShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        int32_t ms;
        const char *minutes, *seconds;
    };
    for (const Case& c : {Case{140000, "2", "20"}, Case{125000, "2", "05"}, Case{59999, "0", "59"}, Case{60000, "1", "00"},
                          Case{0, "0", "00"}, Case{-7000, "0", "00"}}) {
        EXPECT_EQ(VV::MinutesText(c.ms), c.minutes) << c.ms;
        EXPECT_EQ(VV::SecondsText(c.ms), c.seconds) << c.ms;
    }
}

namespace {

struct PaddleCase {
    const char* name;
    float offset;  // the ball's centre less the paddle's, px
    float degrees; // above the horizontal
    bool left;
};

void PrintTo(const PaddleCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class VadavudoPaddleTest : public ::testing::TestWithParam<PaddleCase> {};

// The ball landing on the paddle goes up at an angle chosen by how far from the paddle's centre it
// landed, to the left from the left half (with a bounce sound), one speed step faster.
TEST_P(VadavudoPaddleTest, TheBounceAngleFollowsWhereTheBallLands) {
    const PaddleCase& c = GetParam();
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.PutPaddle(400);
    // The paddle's centre is at 463.5 px; the ball's top 1 px into the paddle, falling.
    m.PutBall(463.5f + c.offset - 10.0f, 687.0f, 0.1f, 0.2f);
    m.SetLastStepTime(b.now);
    m.ClearOwnSounds();
    m.StepBall(b.now + 1);
    const float speed = 0.390625f + 0.01953125f;
    const float a = c.degrees * 0.017453292519944444f;
    EXPECT_FLOAT_EQ(m.GetBallSpeed(), speed);
    EXPECT_NEAR(m.GetBallVelocityX(), (c.left ? -1.0f : 1.0f) * speed * std::cos(a), 1e-5);
    EXPECT_NEAR(m.GetBallVelocityY(), -speed * std::sin(a), 1e-5);
    EXPECT_LT(m.GetBallY(), (706.0f - 20.0f) * PxY) << "put on top of the paddle";
    const std::vector<int>& sounds = m.GetOwnSoundsPlayed();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), VV::SamplePaddleHit);
    EXPECT_EQ(sounds.size(), c.left ? 2u : 1u);
    if (c.left) {
        EXPECT_GE(sounds.back(), VV::SampleBounceFirst);
        EXPECT_LT(sounds.back(), VV::SampleBounceFirst + 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, VadavudoPaddleTest,
                         ::testing::Values(PaddleCase{"Centre", 0.0f, 70, false}, PaddleCase{"NineRight", 9.0f, 70, false},
                                           PaddleCase{"NineLeft", -9.0f, 70, true}, PaddleCase{"TwelveRight", 12.0f, 60, false},
                                           PaddleCase{"TwentyFiveRight", 25.0f, 45, false},
                                           PaddleCase{"ThirtyFiveLeft", -35.0f, 30, true},
                                           PaddleCase{"FortyOneRight", 41.0f, 20, false},
                                           PaddleCase{"FortyFiveLeft", -45.0f, 20, true}),
                         CaseNameOf<PaddleCase>);

// Thirty paddle hits from the serve reach the top speed, which then holds; a lost ball starts again.
TEST(VideoSlotVadavudoWallTest, TheSpeedGrowsByAStepAHitUpToItsTop) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.PutPaddle(400);
    uint32_t now = b.now;
    for (int hit = 1; hit <= 32; ++hit) {
        m.PutBall(453.5f, 687.0f, 0.0f, 0.2f);
        m.SetLastStepTime(now);
        m.StepBall(++now);
        const float expected = hit >= 30 ? 0.9765625f : 0.390625f + 0.01953125f * static_cast<float>(hit);
        EXPECT_FLOAT_EQ(m.GetBallSpeed(), expected) << "hit " << hit;
    }
}

// The paddle follows the mouse, its centre under the pointer, kept inside the walls.
TEST(VideoSlotVadavudoWallTest, ThePaddleFollowsTheMouseInsideTheWalls) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    struct Case {
        float mousePx, leftPx;
    };
    uint32_t now = b.now;
    for (const Case& c : {Case{512, 448.5f}, Case{50, 38}, Case{101.5f, 38}, Case{1000, 861}, Case{924.5f, 861}, Case{924, 860.5f}}) {
        m.PutBall(500, 500, 0, 0);
        m.UpdateBonusAt(++now, c.mousePx / 1024.0f);
        EXPECT_NEAR(m.GetPaddleRect()[0], c.leftPx * Px, 1e-6) << c.mousePx;
    }
}

// A top-row block takes two hits: the first cracks it with a bounce sound, the second breaks it.
TEST(VideoSlotVadavudoWallTest, TopRowBlocksTakeTwoHits) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.KeepRows({0});
    const int block = Block(0, 9); // x 488..537, y 258..283
    for (int hit = 1; hit <= 2; ++hit) {
        m.ClearOwnSounds();
        m.PutBall(500, 282, 0.0f, -0.4f);
        m.SetLastStepTime(b.now);
        m.StepBall(b.now + 1);
        EXPECT_GT(m.GetBallVelocityY(), 0.0f) << "the ball turns down";
        EXPECT_NEAR(m.GetBallRect()[1], 284 * PxY, 0.5 * PxY) << "1 px below the block";
        ASSERT_EQ(m.GetOwnSoundsPlayed().size(), 1u);
        if (hit == 1) {
            EXPECT_EQ(m.GetBlock(block).hitsLeft, 1);
            EXPECT_EQ(m.GetBlock(block).imageIndex, 6) << "cracked";
            EXPECT_GE(m.GetOwnSoundsPlayed()[0], VV::SampleBounceFirst);
            EXPECT_LT(m.GetOwnSoundsPlayed()[0], VV::SampleBounceFirst + 9);
        } else {
            EXPECT_EQ(m.GetBlock(block).hitsLeft, 0);
            EXPECT_EQ(m.GetOwnSoundsPlayed()[0], VV::SampleBlockBreak);
        }
    }
}

// A ball rising into two neighbouring blocks of the bottom row breaks only the one of the lower column:
// put 1 px below the row, it no longer touches the other.
TEST(VideoSlotVadavudoWallTest, ARisingBallBreaksOnlyTheLowerColumnOfTwo) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    // Columns 3 (188..237) and 4 (238..287) of row 5 (388..413).
    m.PutBall(228, 411, 0.0f, -0.4f);
    m.SetLastStepTime(b.now);
    m.StepBall(b.now + 1);
    EXPECT_EQ(m.GetBlock(Block(5, 3)).hitsLeft, 0);
    EXPECT_EQ(m.GetBlock(Block(5, 4)).hitsLeft, 1);
    EXPECT_GT(m.GetBallVelocityY(), 0.0f);
    // Moving right into a block's left edge: the x velocity turns, the ball 1 px left of it.
    m.PutBall(227, 370, 0.3f, 0.0f); // row 4 (362..387), column 4 starts at 238, right of the ball's centre
    m.SetHits(Block(4, 3), 0);
    m.SetLastStepTime(b.now + 1);
    m.StepBall(b.now + 2);
    EXPECT_EQ(m.GetBlock(Block(4, 4)).hitsLeft, 0);
    EXPECT_LT(m.GetBallVelocityX(), 0.0f);
    EXPECT_NEAR(m.GetBallRect()[0] + m.GetBallRect()[2], 237 * Px, 0.5 * Px);
}

// The key ends the bonus at once with the prize it holds and the escape panel.
TEST(VideoSlotVadavudoWallTest, TheKeyEndsTheBonusWithThePrizeItHolds) {
    OpenBonus b(4);
    VadavudoProbe& m = *b.m;
    m.SetTimeLeft(100000);
    m.PutBall(500, 500, 0, 0);
    m.UpdateBonusAt(b.now + 1001, 0.5f); // prize 100 x 11 x 4
    m.ClearOwnSounds();
    ReachKey(m, b.now + 1100);
    EXPECT_EQ(m.GetBonusState(), VV::BlockBonusOver);
    EXPECT_TRUE(m.IsKeyTaken());
    EXPECT_EQ(m.BonusTotal(), TickPrize(100, 4));
    EXPECT_EQ(m.ResultImage(), VV::BonusImage("FinalBonus_Escape.png"));
    EXPECT_EQ(m.GetOwnSoundsPlayed(), std::vector<int>{VV::SampleKey});
    // No more ticks once over.
    m.UpdateBonusAt(b.now + 5000, 0.5f);
    EXPECT_EQ(m.GetTimeLeftMs(), 99000);
    EXPECT_EQ(m.BonusTotal(), TickPrize(100, 4));
}

// The side walls bounce with a sound, the ceiling silently; the sounds never repeat twice in a row.
TEST(VideoSlotVadavudoWallTest, WallsBounceWithSoundsThatNeverRepeatAndTheCeilingIsSilent) {
    OpenBonus b(1);
    VadavudoProbe& m = *b.m;
    m.KeepRows({});
    SeedRandom(99);
    uint32_t now = b.now;
    std::vector<int> bounces;
    for (int i = 0; i < 60; ++i) {
        m.ClearOwnSounds();
        const bool left = i % 2 == 0;
        m.PutBall(left ? 38.5f : 967.5f, 400, left ? -0.3f : 0.3f, 0.0f);
        m.SetLastStepTime(now);
        m.StepBall(now += 10);
        EXPECT_EQ(m.GetBallVelocityX() > 0.0f, left);
        ASSERT_EQ(m.GetOwnSoundsPlayed().size(), 1u);
        bounces.push_back(m.GetOwnSoundsPlayed()[0]);
    }
    for (size_t i = 1; i < bounces.size(); ++i)
        EXPECT_NE(bounces[i], bounces[i - 1]);
    m.ClearOwnSounds();
    m.PutBall(600, 135.5f, 0.0f, -0.3f);
    m.SetLastStepTime(now);
    m.StepBall(now + 10);
    EXPECT_GT(m.GetBallVelocityY(), 0.0f);
    EXPECT_TRUE(m.GetOwnSoundsPlayed().empty());
}

// The result is clicked away only once its panel has faded in; the spin that won the bonus is then
// evaluated and pays it once, as a "Bonus Paid:" record along the trigger line; the round is recorded.
TEST(VideoSlotVadavudoWallTest, TheResultClosesOnceShownAndTheSpinPaysTheBonusOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(BonusOnLineOne);
    m->SetBetAndLines(2, 25);
    const int64_t credits = m->GetCredits();
    m->EnterBonus();
    m->Release();
    const uint32_t now = timeGetTime();
    ReachKey(*m, now);
    ASSERT_EQ(m->GetBonusState(), VV::BlockBonusOver);
    ASSERT_TRUE(m->ResultAnimating());
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VV::BlockBonusOver) << "the panel still fades in";
    m->SettleFades();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VV::BlockBonusIdle);
    ASSERT_TRUE(driver.WaitForIdle());
    const std::vector<WinRecord>& wins = m->GetWins();
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].kind, WinKindPayline);
    EXPECT_EQ(wins[0].line, 0);
    EXPECT_EQ(wins[0].count, 3);
    EXPECT_EQ(wins[0].symbols, std::vector<int32_t>{V::SymbolBonus});
    EXPECT_EQ(wins[0].text, "Bonus Paid:3,080");
    EXPECT_EQ(m->GetCredits(), credits + 3080);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u) << "the round in the session's block";
    EXPECT_FALSE(m->IsBonusAwarded());
}

// The developer's insta-spin does not wait for the player: the bonus is played out at the first
// update, the prize frozen by the key or the time-up, less than the 1540 it starts at (the clock takes
// it down as the wall is broken) and at least the floor of 30.
TEST(VideoSlotVadavudoWallTest, TheInstaSpinPlaysTheBonusOutAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VadavudoProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetWindow(BonusOnLineOne);
    m->SetBetAndLines(1, 25);
    const int64_t credits = m->GetCredits();
    m->EnterBonus();
    m->SetInstant(true);
    m->UpdateBonusGameScreen();
    EXPECT_EQ(m->GetBonusState(), VV::BlockBonusIdle);
    m->SetInstant(false);
    const int64_t prize = m->BonusTotal();
    EXPECT_LT(prize, 1540);
    EXPECT_GE(prize, 30);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits + prize);
}
