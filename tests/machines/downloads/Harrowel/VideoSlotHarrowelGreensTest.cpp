// The Harrowel machine's green reveal: the lines that take part and their marks (main greens reveal with
// their animation and sound, others are only marked), reel by reel through frames, the marks kept until
// the next spin, and a bonus game's win held back until the reveal has ended on the same reels.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "HarrowelProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "platform/Clock.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace HarrowelTesting;

namespace {

using Marks = std::vector<int>; // per reel: 0 none, 1 main, 2 other

Marks MarksOf(const VideoSlotHarrowel::GreenLineRecord& record) {
    Marks marks;
    for (int reel = 0; reel < 5; ++reel)
        marks.push_back(record.revealMain[reel] ? 1 : record.revealOther[reel] ? 2 : 0);
    return marks;
}

// Line 1 (row 2) carries the case; rows 1 and 3 nothing that runs from reel 1 on any line.
HarrowelProbe::Window OnLineOne(int a, int b, int c, int d, int e) {
    return {{{Driver, Shoes, Irons, Cart, Ball}, {a, b, c, d, e}, {Shoes, Driver, Cart, Irons, Driver}}};
}

} // namespace

TEST(VideoSlotHarrowelGreensTest, TheRunsOfALineAndTheirMarks) {
    const struct {
        const char* what;
        HarrowelProbe::Window window;
        int kind;
        int length;
        Marks marks;
    } cases[] = {
        // 1, 1, 8: a Hole-in-One run of 2, both revealed as Hole in One.
        {"1, 1, 8", OnLineOne(Hio, Hio, Ball, Cart, Ball), T::GreenRunHoleInOne, 2, {1, 1, 0, 0, 0}},
        // 3, 5, 1: a mixed run of 3, first green 3: the 3 and the 5 are main, the 1 other.
        {"3, 5, 1", OnLineOne(Birdie, Par, Hio, Ball, Cart), T::GreenRunMixed, 3, {1, 1, 2, 0, 0}},
        // Birdies with a wild: a Birdie run of 4, the wild never marked.
        {"3, wild, 3, 3", OnLineOne(Birdie, W, Birdie, Birdie, Ball), T::GreenRunBirdie, 4, {1, 0, 1, 1, 0}},
        // The mixed run of 4 is longer than the Par run of 3: mixed, first green 5; the Pars are main, and so
        // is the first other green (the Hole in One on reel 4).
        {"5, 5, 5, 1", OnLineOne(Par, Par, Par, Hio, Ball), T::GreenRunMixed, 4, {1, 1, 1, 1, 0}},
        // After the first other green, the greens that follow are marked only.
        {"3, 1, 5, 3", OnLineOne(Birdie, Hio, Par, Birdie, Ball), T::GreenRunMixed, 4, {1, 1, 2, 2, 0}},
        // Hole in One run of 3 (with a wild) as long as the mixed run: Hole in One wins; nothing else marked.
        {"1, wild, 1, 3", OnLineOne(Hio, W, Hio, Ball, Ball), T::GreenRunHoleInOne, 3, {1, 0, 1, 0, 0}},
        // Two wilds satisfy the trigger's Hole in One test but carry no marks.
        {"wild, wild", OnLineOne(W, W, Ball, Cart, Ball), T::GreenRunHoleInOne, 2, {0, 0, 0, 0, 0}},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m->SetWindow(c.window);
        EXPECT_TRUE(m->CheckInGameBonusTrigger());
        const std::vector<VideoSlotHarrowel::GreenLineRecord> lines = m->FindGreenLines();
        // Line 1 comes first; lines 18, 19, 24 and 25 share its first cells and may take part too.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].line, 0);
        EXPECT_EQ(lines[0].kind, c.kind);
        EXPECT_EQ(lines[0].runLength, c.length);
        EXPECT_EQ(lines[0].runLengthCopy, c.length);
        EXPECT_EQ(MarksOf(lines[0]), c.marks);
    }
    // Two Birdies alone take no part.
    m->SetWindow(OnLineOne(Birdie, Birdie, Ball, Cart, Ball));
    EXPECT_TRUE(m->FindGreenLines().empty());
}

// The reveal through the engine: reel 1 and 2's greens of the 1, 1, 8 line reveal as Hole in One with
// their sounds, reel by reel; a green elsewhere (reel 4, row 1) stays hidden; the spin is then evaluated
// (lines 1, 18, 19, 24 and 25 run through both Hole in One from row 2: 10 each, 50) and the marks stay
// until the next spin starts.
TEST(VideoSlotHarrowelGreensTest, RevealRunsReelByReelThenTheSpinIsPaid) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {{{Driver, Shoes, Irons, Birdie, Ball}, {Hio, Hio, Ball, Cart, Ball}, {Shoes, Driver, Cart, Irons, Driver}}});
    const size_t before = m->GetOwnSoundsPlayed().size();
    const int64_t credits = m->CreditMeter();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotHarrowel::RevealStage);
    EXPECT_EQ(m->GetRevealReel(), 0);
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusStage() == 0; }));
    const std::vector<std::string> played(m->GetOwnSoundsPlayed().begin() + static_cast<long>(before),
                                          m->GetOwnSoundsPlayed().end());
    EXPECT_EQ(played, (std::vector<std::string>{"HarrowelSymbolGreenHIO.ogg", "HarrowelSymbolGreenHIO.ogg"}));
    EXPECT_TRUE(m->IsGreenRevealed(0, 2));
    EXPECT_TRUE(m->IsGreenRevealed(1, 2));
    EXPECT_FALSE(m->IsGreenRevealed(3, 1)) << "a green outside every run stays hidden";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 50);
    EXPECT_TRUE(m->IsGreenRevealed(0, 2)) << "the marks stay while the wins are shown";
    m->OnSpinStarted();
    EXPECT_FALSE(m->IsGreenRevealed(0, 2));
}

// A bonus game on reels that also call for the reveal: its win is held back while the reveal runs, then
// enters the list before the spin's lines are evaluated, and is paid once with them.
TEST(VideoSlotHarrowelGreensTest, ABonusWinEntersTheListAfterTheReveal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    // Three golfers in rows 1 and 3; Hole in One, Hole in One from row 2 on lines 1, 18, 19, 24 and 25 (50).
    m->SetWindow(
        {{{Jodd, Shoes, Morvey, Cart, Ball}, {Hio, Hio, Ball, Cart, Ball}, {Shoes, Driver, Tobrin, Irons, Driver}}});
    SeedRandom(8u);
    m->EnterBonusOfKind(T::BonusKindHoleInOne);
    m->SetIronPrizes(200, 200, 200, 200);
    m->SetBallOutcomes(T::BallCollect, T::BallCollect, T::BallCollect);
    m->ClickInto(T::IronRects[0]);
    ASSERT_TRUE(RunToStage(driver, *m, 18));
    m->ClickInto(T::BallRects[0]);
    ASSERT_TRUE(RunToStage(driver, *m, 24));
    const int64_t credits = m->CreditMeter();
    m->Release();
    ASSERT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetBonusStage(), VideoSlotHarrowel::RevealStage);
    EXPECT_EQ(m->HeldBackPending(), 1);
    EXPECT_TRUE(m->GetWins().empty()) << "the bonus record waits for the reveal";
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusStage() == 0; }));
    ASSERT_GE(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins().front().text, "Hole in One Paid:200");
    EXPECT_FALSE(m->CheckBonusGameTrigger()) << "the same reels start no second game";
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + 200 + 50);
}

// Leaving while the reveal runs ends it at once: the held-back bonus win and the spin are paid once.
TEST(VideoSlotHarrowelGreensTest, LeavingDuringTheRevealPaysTheSpinAndTheHeldWinOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {{{Jodd, Shoes, Morvey, Cart, Ball}, {Hio, Hio, Ball, Cart, Ball}, {Shoes, Driver, Tobrin, Irons, Driver}}});
    m->EnterBonusOfKind(T::BonusKindPuttForDough);
    m->SetPuttPrizes(120, 120, 120, 120);
    m->SetBallOutcomes(T::BallCollect, T::BallCollect, T::BallCollect);
    m->ClickInto(T::PuttRects[0]);
    ASSERT_TRUE(RunToStage(driver, *m, 18));
    m->ClickInto(T::BallRects[0]);
    ASSERT_TRUE(RunToStage(driver, *m, 24));
    m->Release();
    ASSERT_EQ(m->GetBonusStage(), VideoSlotHarrowel::RevealStage);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + 120 + 50);
}

// With animations of their own, each reel waits until its greens' animation stands at its last frame
// before the next reel reveals: two reels of a 1, 1, 8 line take at least twice the animation's length.
TEST(VideoSlotHarrowelGreensTest, EachReelWaitsForItsRevealAnimation) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->GiveGreensFrames(15); // 14 steps of 67 ms: about 0.93 s a reel
    m->SetBetAndLines(1, 1);
    m->SetWindow(OnLineOne(Hio, Hio, Ball, Cart, Ball));
    const uint32_t start = timeGetTime();
    m->ReelsStoppedOnWindow();
    ASSERT_EQ(m->GetBonusStage(), VideoSlotHarrowel::RevealStage);
    uint32_t secondReelAt = 0;
    ASSERT_TRUE(RunUntil(driver, [&] {
        if (m->GetRevealReel() == 1 && secondReelAt == 0) {
            secondReelAt = timeGetTime();
            EXPECT_TRUE(m->IsGreenRevealed(0, 2));
            EXPECT_FALSE(m->IsGreenRevealed(1, 2));
        }
        return m->GetBonusStage() == 0;
    }));
    EXPECT_GE(secondReelAt - start, 14u * 67u);
    EXPECT_GE(timeGetTime() - start, 2u * 14u * 67u);
    EXPECT_TRUE(m->IsGreenRevealed(1, 2));
}
