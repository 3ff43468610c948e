// The Wendrake blackjack table, played through the engine from the triggering spin with stacked
// shoes: the stake, betting, naturals paid 3 to 2, the dealer's peek and rule, double down and
// splits, the ten-card hand that stands, the spoken totals, the end of a hand with a fresh shoe, and
// the award paid with the spin. Each ledger is worked out by hand in the comments.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"
#include "machines/downloads/Wendrake/WendrakeTableDriving.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace WendrakeTable;

namespace {

using Seat = WendrakeBlackJackPlayer;

// A card of `rank` (suits do not matter to blackjack: hearts).
WendrakeProbe::Card C(int rank) {
    return {rank, 1};
}

class WendrakeBlackjackTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = StartGame(driver_, 0, creditsBeforeSpin_);
        ASSERT_NE(m_, nullptr);
        ASSERT_TRUE(PassWelcome(driver_, *m_));
        ASSERT_EQ(m_->GetBonusState(), W::BlackjackBet);
    }
    bool Until(int state) {
        return FramesUntil(driver_, [this, state] { return m_->GetBonusState() == state; });
    }
    // Frames until the player may decide (the buttons' fade done).
    bool UntilPlayersTurn() {
        return FramesUntil(driver_, [this] {
            return m_->GetBonusState() == W::BlackjackDecide && m_->GetCurrentSeat() == 0 && m_->FadeFinished();
        });
    }
    Seat& Player() { return m_->Seat(0); }
    Seat& Dealer() { return m_->Seat(1); }

    HeadlessMachineDriver driver_{HeadlessOptions::Drawn().Developer()};
    WendrakeProbe* m_ = nullptr;
    int64_t creditsBeforeSpin_ = 0;
};

} // namespace

TEST_F(WendrakeBlackjackTest, TheGameStartsWithASixDeckShoeAndAnEvenStakeOf7To15TotalBets) {
    EXPECT_EQ(m_->GetShoe()->GetSize(), 312);
    EXPECT_EQ(Player().computerControlled, 0);
    EXPECT_EQ(Dealer().computerControlled, 1);
    EXPECT_EQ(Dealer().chips, 0);
    // Total bet 25: 175..375, an odd stake raised to the next even number.
    const int64_t stake = Player().chips;
    EXPECT_GE(stake, 176);
    EXPECT_LE(stake, 376);
    EXPECT_EQ(stake % 2, 0);
    std::set<int64_t> seen;
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SeedRandom(seed);
        m_->StartBonusGame();
        seen.insert(m_->Stake());
        ASSERT_EQ(m_->Stake() % 2, 0);
    }
    EXPECT_EQ(seen, (std::set<int64_t>{176, 200, 226, 250, 276, 300, 326, 350, 376}));
}

TEST_F(WendrakeBlackjackTest, ANaturalOnAStakeOf200Gains500AndTheAwardIsPaidWithTheSpin) {
    // Player ace and king against the dealer's 5 (face down) and 9: 200 back and 300.
    Bet(driver_, *m_, 200, {C(Ace), C(Five), C(King), C(Nine)});
    EXPECT_EQ(m_->GetBonusState(), W::BlackjackDeal);
    EXPECT_EQ(Player().chips, 0);
    EXPECT_EQ(Player().bets[0], 200);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Player().chips, 500);
    EXPECT_EQ(Player().results[0], Seat::HandBlackjack);
    EXPECT_EQ(Dealer().GetCardCount(0), 2) << "a player's natural wins without the dealer drawing";
    EXPECT_EQ(Dealer().GetCard(0, 0)->faceUp, 1);
    m_->ClickAnywhere();
    ASSERT_TRUE(Until(W::BlackjackBet));
    EXPECT_EQ(m_->GetDiscardCount(), 4);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return m_->FadeFinished(); }));
    m_->Click(W::ButtonTakeAward);
    EXPECT_EQ(m_->GetBonusState(), W::BlackjackOver);
    EXPECT_EQ(m_->BonusTotal(), 500);
    m_->ClickAnywhere();
    EXPECT_EQ(m_->GetBonusState(), W::BonusIdle);
    ASSERT_FALSE(m_->GetWins().empty());
    EXPECT_EQ(m_->GetWins().back().text, "Bonus Paid:500");
    ASSERT_TRUE(CountUp(driver_, *m_));
    // The spin cost 25 and paid nothing on its lines; the game paid 500.
    EXPECT_EQ(m_->GetCredits(), creditsBeforeSpin_ - 25 + 500);
}

TEST_F(WendrakeBlackjackTest, ANaturalOnAStakeOf15Gains37) {
    // 30 chips, Half bets 15: 15 + floor(22.5) = 37 back.
    Bet(driver_, *m_, 30, {C(King), C(Five), C(Ace), C(Nine)}, true);
    EXPECT_EQ(Player().bets[0], 15);
    EXPECT_EQ(Player().chips, 15);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Player().chips, 15 + 37);
}

TEST_F(WendrakeBlackjackTest, HalfOf9ChipsBets4) {
    Bet(driver_, *m_, 9, {C(Ten), C(Five), C(Nine), C(Nine)}, true);
    EXPECT_EQ(Player().bets[0], 4);
    EXPECT_EQ(Player().chips, 5);
}

TEST_F(WendrakeBlackjackTest, TheDealersBlackjackEndsTheHandAtOnce) {
    struct Case {
        const char* name;
        std::vector<WendrakeProbe::Card> deal;
        int result;
        int32_t chips;
    };
    // 100 chips, All bet: a player natural pushes (100 back), 19 loses.
    const Case cases[] = {
        {"19 loses", {C(Ten), C(Ace), C(Nine), C(Queen)}, Seat::HandLose, 0},
        {"a natural pushes", {C(Ace), C(Ace), C(King), C(Queen)}, Seat::HandPush, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bet(driver_, *m_, 100, c.deal);
        ASSERT_TRUE(Until(W::BlackjackResult));
        EXPECT_EQ(Player().results[0], c.result);
        EXPECT_EQ(Player().chips, c.chips);
        EXPECT_EQ(Player().GetCardCount(0), 2);
        EXPECT_EQ(Dealer().GetCardCount(0), 2);
        m_->ClickAnywhere();
        ASSERT_TRUE(FramesUntil(driver_, [this] {
            return m_->GetBonusState() == W::BlackjackBet || m_->GetBonusState() == W::BlackjackOver;
        }));
        if (m_->GetBonusState() == W::BlackjackOver) break;
        ASSERT_TRUE(FramesUntil(driver_, [this] { return m_->FadeFinished(); }));
    }
}

TEST_F(WendrakeBlackjackTest, TheDealerHitsSoft17AndStandsOnHard17) {
    // Player 10 + 9 = 19 stands. Dealer ace (down) and 6, soft 17: hits a 10 (hard 17) and stands.
    Bet(driver_, *m_, 100, {C(Ten), C(Ace), C(Nine), C(Six), C(Ten), C(Five)});
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Dealer().GetCardCount(0), 3);
    EXPECT_EQ(Dealer().GetBestTotal(0), 17);
    EXPECT_EQ(Player().results[0], Seat::HandWin);
    EXPECT_EQ(Player().chips, 200);
    EXPECT_EQ(m_->GetShoe()->Peek(0)->rank, Five) << "the dealer stood on hard 17";
}

TEST_F(WendrakeBlackjackTest, ADoubledHandTakesOneCardAndWinsBothStakes) {
    // 100 chips, Half bets 50; 6 + 5 doubled (50 more) takes a 10: 21 against the dealer's 17.
    // Chips 100 - 50 - 50 + 2 x (50 + 50) = 200.
    Bet(driver_, *m_, 100, {C(Six), C(Ten), C(Five), C(Seven), C(Ten), C(Two)}, true);
    ASSERT_TRUE(UntilPlayersTurn());
    m_->HoverOver(W::ButtonDoubleDown);
    driver_.Frame();
    EXPECT_EQ(m_->GetHoverButton(), W::ButtonDoubleDown);
    m_->Click(W::ButtonDoubleDown);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Player().GetCardCount(0), 3);
    EXPECT_EQ(Player().doubleBets[0], 50);
    EXPECT_EQ(Player().results[0], Seat::HandWin);
    EXPECT_EQ(Player().chips, 200);
}

TEST_F(WendrakeBlackjackTest, WithEveryChipBetNeitherDoubleNorSplitIsAllowed) {
    // Queens pair: with chips 0 after All the Split and DoubleDown clicks do nothing.
    Bet(driver_, *m_, 100, {C(Queen), C(Ten), C(Queen), C(Seven), C(Five)});
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonSplit);
    m_->Click(W::ButtonDoubleDown);
    driver_.Frame(5);
    EXPECT_EQ(Player().splits, 0);
    EXPECT_EQ(Player().doubleBets[0], 0);
    EXPECT_EQ(Player().GetCardCount(0), 2);
}

TEST_F(WendrakeBlackjackTest, SplittingAQueenAndATenPlaysTwoHands) {
    // 100 chips, Half bets 50; the split stakes 50 more (chips 0). Hand 0: Q + 9 = 19, stands;
    // hand 1: 10 + 8 = 18, stands. Dealer 5 (down) + 7 = 12 hits a 10: bust. Both hands win:
    // 0 + 2 x 50 + 2 x 50 = 200.
    Bet(driver_, *m_, 100, {C(Queen), C(Five), C(Ten), C(Seven), C(Nine), C(Eight), C(Ten)}, true);
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonSplit);
    EXPECT_TRUE(FramesUntil(driver_, [this] { return Player().splits == 1; }));
    EXPECT_EQ(Player().chips, 0);
    EXPECT_EQ(Player().bets[1], 50);
    ASSERT_TRUE(UntilPlayersTurn());
    EXPECT_EQ(Player().GetBestTotal(0), 19);
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(FramesUntil(driver_, [this] {
        return m_->GetBonusState() == W::BlackjackDecide && m_->GetCurrentHand() == 1 && m_->FadeFinished();
    }));
    EXPECT_EQ(Player().GetBestTotal(1), 18);
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_TRUE(Dealer().IsBust(0));
    EXPECT_EQ(Player().results[0], Seat::HandWin);
    EXPECT_EQ(Player().results[1], Seat::HandWin);
    EXPECT_EQ(Player().chips, 200);
}

TEST_F(WendrakeBlackjackTest, AfterASecondSplitTheThirdHandStandsOnItsSecondCard) {
    // 3 chips, Half bets 1 (the only way to two splits: each split stakes the bet again). 8 + 8 split
    // (chips 1), the new second card another 8: split again (chips 0). Hand 0: 8 + 10 = 18 stands;
    // hand 1: 8 + 10 = 18 stands; hand 2: 8 + 2 = 10 stands at once. Dealer 10 (down) + 9 = 19: all
    // three hands lose. Chips 0.
    Bet(driver_, *m_, 3, {C(Eight), C(Ten), C(Eight), C(Nine), C(Eight), C(Ten), C(Ten), C(Two)}, true);
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonSplit);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return Player().splits == 1; }));
    ASSERT_TRUE(UntilPlayersTurn());
    ASSERT_EQ(Player().GetCardCount(0), 2);
    m_->Click(W::ButtonSplit);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return Player().splits == 2; }));
    EXPECT_EQ(Player().chips, 0);
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(FramesUntil(driver_, [this] {
        return m_->GetBonusState() == W::BlackjackDecide && m_->GetCurrentHand() == 1 && m_->FadeFinished();
    }));
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Player().GetCardCount(2), 2);
    EXPECT_EQ(Player().GetBestTotal(2), 10);
    EXPECT_EQ(Player().results[0], Seat::HandLose);
    EXPECT_EQ(Player().results[1], Seat::HandLose);
    EXPECT_EQ(Player().results[2], Seat::HandLose);
    EXPECT_EQ(Player().chips, 0);
    // The third hand lies left of hand 1.
    EXPECT_FLOAT_EQ(Player().GetTween(2, 0).x, 0.125f);
    EXPECT_FLOAT_EQ(Player().GetTween(2, 0).y, 0.414062f);
    m_->ClickAnywhere();
    ASSERT_TRUE(Until(W::BlackjackOver));
    EXPECT_EQ(m_->BonusTotal(), 0) << "no chips left: no award";
}

TEST_F(WendrakeBlackjackTest, APlayersHandOfTenCardsStands) {
    // 2 + 2, then hits of A, A, A, A, 2, 2, 2, 2: ten cards, hard 16. The hand stands there (no
    // eleventh card is dealt) and the dealer's 10 (down) + 8 = 18 wins.
    Bet(driver_, *m_, 100,
        {C(Two), C(Ten), C(Two), C(Eight), C(Ace), C(Ace), C(Ace), C(Ace), C(Two), C(Two), C(Two), C(Two), C(Nine)});
    for (int hit = 0; hit < 8; ++hit) {
        ASSERT_TRUE(UntilPlayersTurn()) << hit;
        m_->Click(W::ButtonHit);
        ASSERT_TRUE(FramesUntil(driver_, [this, hit] { return Player().GetCardCount(0) == 3 + hit; })) << hit;
    }
    // Ten cards: the hand stands by itself and the turn passes to the dealer.
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Player().GetCardCount(0), 10);
    EXPECT_EQ(Player().GetBestTotal(0), 16);
    EXPECT_EQ(Player().results[0], Seat::HandLose);
    EXPECT_EQ(m_->GetShoe()->Peek(0)->rank, Nine) << "no eleventh card was dealt";
}

TEST_F(WendrakeBlackjackTest, ADealersHandOfTenCardsStands) {
    // Player 10 + 9 stands. Dealer 2 (down) + 2 hits 2, 2, 2, 2 (12), then A, A, A, A: ten cards,
    // hard 16 (soft 26). It stands rather than draw the 5; 19 beats 16: 100 bet, 200 back.
    Bet(driver_, *m_, 100,
        {C(Ten), C(Two), C(Nine), C(Two), C(Two), C(Two), C(Two), C(Two), C(Ace), C(Ace), C(Ace), C(Ace), C(Five)});
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(Dealer().GetCardCount(0), 10);
    EXPECT_EQ(Dealer().GetBestTotal(0), 16);
    EXPECT_EQ(Player().results[0], Seat::HandWin);
    EXPECT_EQ(Player().chips, 200);
    EXPECT_EQ(m_->GetShoe()->Peek(0)->rank, Five);
}

TEST_F(WendrakeBlackjackTest, TotalsAreSpokenWithTheirSoftValue) {
    // Ace and 3 (4 or 14) after the deal; a 3 makes ace, 3, 3: 7 or 17; a 10 makes 17 hard.
    const std::string folder = std::string(W::BonusSoundFolder) + "BlackJack/";
    Bet(driver_, *m_, 100, {C(Ace), C(Ten), C(Three), C(Nine), C(Three), C(Ten)});
    ASSERT_TRUE(UntilPlayersTurn());
    EXPECT_EQ(m_->GetLastSpokenTotal(), folder + "4or14.ogg");
    m_->Click(W::ButtonHit);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return Player().GetCardCount(0) == 3; }));
    ASSERT_TRUE(UntilPlayersTurn());
    EXPECT_EQ(m_->GetLastSpokenTotal(), folder + "7or17.ogg");
    m_->Click(W::ButtonHit);
    ASSERT_TRUE(FramesUntil(driver_, [this] { return Player().GetCardCount(0) == 4; }));
    ASSERT_TRUE(UntilPlayersTurn());
    EXPECT_EQ(m_->GetLastSpokenTotal(), folder + "17.ogg");
}

TEST_F(WendrakeBlackjackTest, AShoeOf39CardsAtTheEndOfAHandIsReplacedByAFreshFourDeckShoe) {
    m_->ShortenShoe(39);
    // Four cards stacked on 39 and dealt: 39 left when the hand ends.
    Bet(driver_, *m_, 100, {C(Ten), C(Ten), C(Nine), C(Seven)});
    ASSERT_TRUE(UntilPlayersTurn());
    m_->Click(W::ButtonStand);
    ASSERT_TRUE(Until(W::BlackjackResult));
    EXPECT_EQ(m_->GetShoe()->GetSize(), 39);
    m_->ClickAnywhere();
    ASSERT_TRUE(Until(W::BlackjackBet));
    EXPECT_EQ(m_->GetShoe()->GetSize(), 208);
    EXPECT_EQ(m_->GetDiscardCount(), 0);
}

TEST_F(WendrakeBlackjackTest, TheRulesPageFreezesTheDealUntilClosed) {
    Bet(driver_, *m_, 100, {C(Ten), C(Ten), C(Nine), C(Seven)});
    m_->ClickRules();
    EXPECT_EQ(m_->GetBonusState(), W::BonusRules);
    EXPECT_EQ(m_->GetSavedBonusState(), W::BlackjackDeal);
    driver_.Frame(100);
    EXPECT_EQ(Player().GetCardCount(0), 0);
    m_->ClickAnywhere();
    EXPECT_EQ(m_->GetBonusState(), W::BlackjackDeal);
    ASSERT_TRUE(UntilPlayersTurn());
    EXPECT_EQ(Player().GetCardCount(0), 2);
}
