// The Wendrake keno board, played through the engine from the triggering spin: the draw of 20
// different numbers, the marking clicks, the balls shown one by one with the prize following the
// matches, the pays by matches at a total bet of 25 (worked by hand: 5 matches 10 x 25, 4 matches
// 5 x 25, none 1000 x 25), the rules page pausing the drop, and the prize paid with the spin.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"
#include "machines/downloads/Wendrake/WendrakeTableDriving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace WendrakeTable;

namespace {

class WendrakeKenoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = StartGame(driver_, 1, creditsBeforeSpin_);
        ASSERT_NE(m_, nullptr);
        ASSERT_TRUE(PassWelcome(driver_, *m_));
        ASSERT_EQ(m_->GetBonusState(), W::KenoPick);
    }
    bool Until(int state) {
        return FramesUntil(driver_, [this, state] { return m_->GetBonusState() == state; });
    }
    // Marks `matches` of the drawn numbers and then numbers not drawn, 20 in all.
    void MarkWithMatches(int matches) {
        const std::vector<int32_t>& draws = m_->GetKenoDraws();
        for (int i = 0; i < matches; ++i)
            m_->ClickKeno(draws[static_cast<size_t>(i)]);
        for (int n = 0; n < 80 && m_->GetKenoPicksLeft() > 0; ++n)
            if (std::find(draws.begin(), draws.end(), n) == draws.end()) m_->ClickKeno(n);
    }

    HeadlessMachineDriver driver_{HeadlessOptions::Drawn().Developer()};
    WendrakeProbe* m_ = nullptr;
    int64_t creditsBeforeSpin_ = 0;
};

} // namespace

TEST_F(WendrakeKenoTest, TheDrawIsTwentyDifferentNumbers) {
    for (uint32_t seed : {1u, 5u, 143u, 2026u}) {
        SeedRandom(seed);
        m_->StartBonusGame();
        const std::vector<int32_t>& draws = m_->GetKenoDraws();
        ASSERT_EQ(draws.size(), 20u);
        EXPECT_EQ(std::set<int32_t>(draws.begin(), draws.end()).size(), 20u);
        for (int32_t n : draws) {
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 80);
        }
        EXPECT_EQ(m_->GetKenoPicksLeft(), 20);
        EXPECT_EQ(m_->GetKenoRevealed(), 0);
    }
}

TEST_F(WendrakeKenoTest, AMarkedNumberOrAClickBetweenCellsUsesNoPick) {
    m_->ClickKeno(0);
    m_->ClickKeno(79);
    EXPECT_EQ(m_->GetKenoPicksLeft(), 18);
    m_->ClickKeno(79);
    EXPECT_EQ(m_->GetKenoPicksLeft(), 18);
    m_->ReleaseAt(0.1f, 0.5f); // left of the board
    m_->ReleaseAt(0.5f, 0.05f); // above it
    EXPECT_EQ(m_->GetKenoPicksLeft(), 18);
    EXPECT_EQ(m_->GetKenoPicks(), (std::vector<int32_t>{0, 79}));
    // Number 45 sits in row 4, column 5.
    m_->ReleaseAt(0.224609375f + 0.0625f * 5 + 0.01f, 0.141927083f + 0.083333f * 4 + 0.01f);
    EXPECT_EQ(m_->GetKenoPicks().back(), 45);
}

TEST_F(WendrakeKenoTest, TheMatchesPayInTotalBets) {
    struct Case {
        int matches;
        int64_t prize;
    };
    const Case cases[] = {{5, 250}, {4, 125}, {0, 25000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matches);
        SeedRandom(static_cast<uint32_t>(31 + c.matches));
        m_->StartBonusGame();
        ASSERT_TRUE(PassWelcome(driver_, *m_));
        // Before the first ball the prize shows 1000 total bets.
        driver_.Frame();
        EXPECT_EQ(m_->BonusTotal(), 25000);
        MarkWithMatches(c.matches);
        EXPECT_EQ(m_->GetBonusState(), W::KenoBallDrop);
        ASSERT_TRUE(Until(W::KenoOver));
        EXPECT_EQ(m_->GetKenoRevealed(), 20);
        EXPECT_EQ(m_->BonusTotal(), c.prize);
    }
}

TEST_F(WendrakeKenoTest, ThePrizeFollowsTheBallsShownSoFar) {
    // The first drawn number is marked: once it shows, one match pays 50 total bets (1250).
    MarkWithMatches(1);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return m_->GetKenoRevealed() == 1; }));
    driver_.Frame();
    EXPECT_EQ(m_->BonusTotal(), 1250);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return m_->GetKenoRevealed() == 2; }));
    driver_.Frame();
    EXPECT_EQ(m_->BonusTotal(), 1250);
}

TEST_F(WendrakeKenoTest, TheRulesPagePausesTheDrop) {
    MarkWithMatches(3);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return m_->GetKenoRevealed() == 2; }));
    m_->ClickRules();
    const int revealed = m_->GetKenoRevealed();
    driver_.Frame(200);
    EXPECT_EQ(m_->GetKenoRevealed(), revealed);
    m_->ClickAnywhere();
    ASSERT_TRUE(FramesUntil(driver_, [this, revealed] { return m_->GetKenoRevealed() == revealed + 1; }));
}

TEST_F(WendrakeKenoTest, TheClickAtTheEndPaysThePrizeWithTheSpin) {
    MarkWithMatches(5);
    ASSERT_TRUE(Until(W::KenoOver));
    m_->ClickAnywhere();
    EXPECT_EQ(m_->GetBonusState(), W::BonusIdle);
    ASSERT_TRUE(CountUp(driver_, *m_));
    EXPECT_EQ(m_->GetCredits(), creditsBeforeSpin_ - 25 + 250);
}
