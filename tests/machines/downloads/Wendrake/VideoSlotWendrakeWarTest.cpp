// The Wendrake war table, played through the engine from the triggering spin with stacked shoes:
// the higher card wins even money, a tie surrendered gives half the bet back, a war won on an equal
// rank pays the bet and twice the raise, a war lost loses both; the table keeps no discard pile.
// Each ledger is worked out by hand in the comments.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"
#include "machines/downloads/Wendrake/WendrakeTableDriving.h"

#include <gtest/gtest.h>

#include <vector>

using namespace WendrakeTable;

namespace {

using WarTableSeat = WendrakeWarPlayer;

// A card of `rank` in `suit` (clubs unless told).
WendrakeProbe::Card WarCard(int rank, int suit = 2) {
    return {rank, suit};
}

class WendrakeWarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = StartGame(driver_, 2, creditsBeforeSpin_);
        ASSERT_NE(m_, nullptr);
        ASSERT_TRUE(PassWelcome(driver_, *m_));
        ASSERT_EQ(m_->GetBonusState(), W::WarBet);
    }
    bool Until(int state) {
        return FramesUntil(driver_, [this, state] { return m_->GetBonusState() == state; });
    }
    bool UntilDecision() {
        return FramesUntil(driver_, [this] { return m_->GetBonusState() == W::WarDecide && m_->FadeFinished(); });
    }
    // The result clicked away and the next bet's fade waited out.
    bool NextRound() {
        m_->ClickAnywhere();
        return FramesUntil(driver_, [this] {
            return (m_->GetBonusState() == W::WarBet || m_->GetBonusState() == W::WarOver) && m_->FadeFinished();
        });
    }
    WarTableSeat& Player() { return m_->WarSeat(0); }

    HeadlessMachineDriver driver_{HeadlessOptions::Drawn().Developer()};
    WendrakeProbe* m_ = nullptr;
    int64_t creditsBeforeSpin_ = 0;
};

} // namespace

TEST_F(WendrakeWarTest, TheHigherCardWinsEvenMoney) {
    struct Case {
        const char* name;
        int mine, dealers;
        int result;
        int32_t chipsAfter; // 200 chips, Half bets 100
    };
    const Case cases[] = {
        {"a queen over a ten adds 200", Queen, Ten, WendrakeBlackJackPlayer::HandWin, 300},
        {"an ace beats a king", Ace, King, WendrakeBlackJackPlayer::HandWin, 300},
        {"a two loses to a three", Two, Three, WendrakeBlackJackPlayer::HandLose, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bet(driver_, *m_, 200, {WarCard(c.mine, 1), WarCard(c.dealers, 4)}, true);
        EXPECT_EQ(Player().bet, 100);
        EXPECT_EQ(Player().chips, 100);
        ASSERT_TRUE(Until(W::WarResult));
        EXPECT_EQ(Player().result, c.result);
        EXPECT_EQ(Player().chips, c.chipsAfter);
        ASSERT_TRUE(NextRound());
        EXPECT_EQ(m_->GetDiscardCount(), 0) << "the war table keeps no discard pile";
        EXPECT_EQ(Player().GetCardCount(), 0);
    }
}

TEST_F(WendrakeWarTest, ATieSurrenderedGivesHalfTheBetBack) {
    struct Case {
        int32_t chips;
        int32_t chipsAfter;
    };
    // Half of 200 bets 100: 100 + 50. Half of 50 bets 25: 25 + 12.
    const Case cases[] = {{200, 150}, {50, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips);
        Bet(driver_, *m_, c.chips, {WarCard(Seven, 1), WarCard(Seven, 3)}, true);
        ASSERT_TRUE(UntilDecision());
        m_->HoverOver(W::ButtonSurrender);
        driver_.Frame();
        EXPECT_EQ(m_->GetHoverButton(), W::ButtonSurrender);
        m_->Click(W::ButtonSurrender);
        ASSERT_TRUE(Until(W::WarResult));
        EXPECT_EQ(Player().chips, c.chipsAfter);
        EXPECT_EQ(Player().result, WendrakeBlackJackPlayer::HandLose);
        EXPECT_EQ(Player().GetCardCount(), 1) << "no war cards";
        ASSERT_TRUE(NextRound());
    }
}

TEST_F(WendrakeWarTest, AWarWonOnAnEqualRankAdds300ToABetOf100) {
    // 200 chips, Half bets 100; a tie of sevens, war: 100 more (chips 0). The dealer burns three and
    // turns a nine; the player's nine wins the war: 0 + 100 + 2 x 100 = 300.
    Bet(driver_, *m_, 200,
        {WarCard(Seven, 1), WarCard(Seven, 3), WarCard(Two), WarCard(Three), WarCard(King), WarCard(Nine, 1),
         WarCard(Nine, 4)},
        true);
    ASSERT_TRUE(UntilDecision());
    m_->Click(W::ButtonWar);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return Player().goingToWar == 1; }));
    EXPECT_EQ(Player().chips, 0);
    EXPECT_EQ(Player().warBet, 100);
    ASSERT_TRUE(Until(W::WarResult));
    EXPECT_EQ(m_->GetWarSeat(1).GetCardCount(), 5);
    EXPECT_EQ(Player().GetCardCount(), 2);
    EXPECT_EQ(Player().wonWar, 1);
    EXPECT_EQ(Player().result, WendrakeBlackJackPlayer::HandWin);
    EXPECT_EQ(Player().chips, 300);
    // The dealer's war cards lie right of the first card: 0.5 + 0.125 + (1 + i) x spacing.
    EXPECT_NEAR(m_->GetWarSeat(1).GetTween(4).x, 0.5f + 0.125f + 4 * W::CardSpacing, 1e-5);
}

TEST_F(WendrakeWarTest, AWarLostLosesBothStakes) {
    // 200 chips, Half bets 100; war 100 more; the dealer turns a king over the player's ten: 0 left.
    Bet(driver_, *m_, 200,
        {WarCard(Queen, 1), WarCard(Queen, 3), WarCard(Two), WarCard(Two), WarCard(Two), WarCard(King), WarCard(Ten)},
        true);
    ASSERT_TRUE(UntilDecision());
    m_->Click(W::ButtonWar);
    ASSERT_TRUE(Until(W::WarResult));
    EXPECT_EQ(Player().wonWar, 0);
    EXPECT_EQ(Player().result, WendrakeBlackJackPlayer::HandLose);
    EXPECT_EQ(Player().chips, 0);
    ASSERT_TRUE(NextRound());
    EXPECT_EQ(m_->GetBonusState(), W::WarOver);
    EXPECT_EQ(m_->BonusTotal(), 0);
}

TEST_F(WendrakeWarTest, AfterBettingEverythingATieCanOnlyBeSurrendered) {
    Bet(driver_, *m_, 100, {WarCard(Ace, 1), WarCard(Ace, 2)});
    ASSERT_TRUE(UntilDecision());
    EXPECT_EQ(Player().chips, 0);
    m_->Click(W::ButtonWar);
    driver_.Frame(3);
    EXPECT_EQ(Player().goingToWar, 0);
    EXPECT_EQ(m_->GetBonusState(), W::WarDecide);
    m_->Click(W::ButtonSurrender);
    ASSERT_TRUE(Until(W::WarResult));
    EXPECT_EQ(Player().chips, 50);
}

TEST_F(WendrakeWarTest, TakingTheAwardPaysTheChipsWithTheSpin) {
    // A round won (200 chips, 100 bet, queen over ten: 300), then the award: 300 paid.
    Bet(driver_, *m_, 200, {WarCard(Queen), WarCard(Ten)}, true);
    ASSERT_TRUE(Until(W::WarResult));
    ASSERT_TRUE(NextRound());
    m_->Click(W::ButtonTakeAward);
    EXPECT_EQ(m_->GetBonusState(), W::WarOver);
    EXPECT_EQ(m_->BonusTotal(), 300);
    m_->ClickAnywhere();
    ASSERT_TRUE(CountUp(driver_, *m_));
    EXPECT_EQ(m_->GetCredits(), creditsBeforeSpin_ - 25 + 300);
}
