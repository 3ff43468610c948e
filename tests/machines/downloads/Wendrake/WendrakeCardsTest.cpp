// The cards of the Wendrake table games: blackjack values and totals worked by hand, the shoe's
// order and shuffle, and the seats' card flights (dealing, landing, turning, clearing).
#include "machines/downloads/Wendrake/WendrakeBlackJackPlayer.h"
#include "machines/downloads/Wendrake/WendrakeShoe.h"
#include "machines/downloads/Wendrake/WendrakeWarPlayer.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Makes a face-down card, a heart unless told otherwise. The pointer is moved into the seat, which
// owns the card from then on.
std::unique_ptr<WendrakeCCard> Card(int rank, int suit = 1) {
    return std::make_unique<WendrakeCCard>(rank, suit, false);
}

// Flights of zero length, so totals and counts can be read at once without moving the clock. The
// result of AddCard is not checked here: a list longer than ten ranks would be cut short without a
// failure.
void Deal(WendrakeBlackJackPlayer& seat, int hand, const std::vector<int>& ranks) {
    for (int rank : ranks)
        seat.AddCard(hand, Card(rank), true, false, 0.0f, 0.0f, 0.5f, 0.5f, 0);
}

// hard counts each ace as 1. soft is hard + 10 when the hand holds an ace and 0 when it holds
// none. best is soft unless that passes 21, then hard: ace, king, five gives 16, 26 and so 16.
struct TotalCase {
    std::vector<int> ranks;
    int hard, soft, best;
};

// The clock is held by hand, so a card's flight advances only when a test moves the time on and
// then calls UpdateCards.
class WendrakeCardsTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::SetTestClock(1000); }
    void TearDown() override { Platform::ClearTestClock(); }
};

} // namespace

// Ranks start at the two, so up to rank 9 the value is rank + 1. The ace's other 10 points are not
// in the card value; they come in with the soft total.
TEST_F(WendrakeCardsTest, CardValuesAreTheirPipsTensForFacesAndOneForTheAce) {
    const std::map<int, int> values = {{1, 2},  {2, 3},  {3, 4},  {4, 5},  {5, 6},  {6, 7}, {7, 8},
                                       {8, 9},  {9, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 1}};
    for (const auto& [rank, value] : values)
        EXPECT_EQ(GetCardValue(WendrakeCCard(rank, 1)), value) << "rank " << rank;
}

TEST_F(WendrakeCardsTest, CardNamesArePipsUpToTenThenTheFacesAndTheAce) {
    const std::map<int, std::string> names = {{1, "2"}, {9, "10"}, {10, "J"}, {11, "Q"}, {12, "K"}, {13, "A"}};
    for (const auto& [rank, name] : names)
        EXPECT_EQ(CardName(WendrakeCCard(rank, 3)), name) << "rank " << rank;
}

// Only one ace is ever raised to 11: ace, ace, nine is 1 + 1 + 9 = 11 hard and 21 soft, and four
// aces make 4 and 14.
TEST_F(WendrakeCardsTest, HandTotalsAsWorkedByHand) {
    const TotalCase cases[] = {
        {{Ace, King}, 11, 21, 21},       {{Ace, Ace, Nine}, 11, 21, 21}, {{Ace, King, Five}, 16, 26, 16},
        {{Queen, Ten}, 20, 0, 20},       {{Ace, Six}, 7, 17, 17},       {{Ten, Queen, Two}, 22, 0, 22},
        {{Ace, Ace, Ace, Ace}, 4, 14, 14}};
    for (const TotalCase& c : cases) {
        WendrakeBlackJackPlayer seat;
        Deal(seat, 1, c.ranks);
        SCOPED_TRACE(::testing::PrintToString(c.ranks));
        EXPECT_EQ(seat.GetCardCount(1), static_cast<int>(c.ranks.size()));
        EXPECT_EQ(seat.GetHardTotal(1), c.hard);
        EXPECT_EQ(seat.GetSoftTotal(1), c.soft);
        EXPECT_EQ(seat.GetBestTotal(1), c.best);
        // Bust goes by the hard total, so a soft 26 with a hard 16 is still in play.
        EXPECT_EQ(seat.IsBust(1), c.hard > 21);
        // The cards went to hand 1; a seat's hands are counted apart.
        EXPECT_EQ(seat.GetCardCount(0), 0);
    }
}

// Peek counts from the next card to be dealt. Within a deck the index is (suit - 1) x 13 + rank -
// 1, so 13 is the two of clubs, 51 the ace of spades, and 52 starts the second deck.
TEST_F(WendrakeCardsTest, ASixDeckShoeHolds312CardsInOrderAndDealsTheTwoOfHeartsFirst) {
    WendrakeShoe shoe(6);
    ASSERT_EQ(shoe.GetSize(), 312);
    // Deck after deck: hearts, clubs, diamonds, spades, each from the 2 to the ace.
    EXPECT_EQ(shoe.Peek(13)->suit, 2);
    EXPECT_EQ(shoe.Peek(13)->rank, 1);
    EXPECT_EQ(shoe.Peek(51)->suit, 4);
    EXPECT_EQ(shoe.Peek(51)->rank, Ace);
    EXPECT_EQ(shoe.Peek(52)->suit, 1);
    EXPECT_EQ(shoe.Peek(52)->rank, 1);
    std::unique_ptr<WendrakeCCard> first = shoe.DrawCard();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rank, Two);
    EXPECT_EQ(first->suit, 1);
    EXPECT_EQ(first->faceUp, 0);
    EXPECT_EQ(shoe.GetSize(), 311);
    EXPECT_EQ(WendrakeShoe(4).GetSize(), 208);
}

TEST_F(WendrakeCardsTest, AShuffleMovesDrawnCardsToTheBackAndKeepsEveryCard) {
    // Each move takes the card at RandomUInt32() % count to the back: replayed by hand on a list.
    SeedRandom(77);
    // The shoe is built after seeding, so the replay matches only while building it draws no
    // random numbers and Shuffle draws exactly one for each move.
    WendrakeShoe shoe(1);
    shoe.Shuffle(30);
    SeedRandom(77);
    std::vector<std::pair<int, int>> order;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            order.emplace_back(rank, suit);
    for (int i = 0; i < 30; ++i) {
        const size_t at = RandomUInt32() % order.size();
        // Copied out before the erase, which would leave a reference into the list invalid. The
        // count is 52 again after each move, so the modulus does not change.
        const auto card = order[at];
        order.erase(order.begin() + static_cast<long>(at));
        order.push_back(card);
    }
    ASSERT_EQ(shoe.GetSize(), 52);
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(shoe.Peek(i)->rank, order[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(shoe.Peek(i)->suit, order[static_cast<size_t>(i)].second) << i;
    }
}

TEST_F(WendrakeCardsTest, ACardCountsAsMovingInItsLastFrameOfFlightAndLandsTurned) {
    WendrakeBlackJackPlayer seat;
    // From (0.76, 0.13) to (0.5, 0.58) in 300 ms, face down until it lands.
    ASSERT_TRUE(seat.AddCard(0, Card(Queen), false, true, 0.76f, 0.13f, 0.5f, 0.58f, 300));
    EXPECT_EQ(seat.GetMovingCardCount(), 1);
    EXPECT_TRUE(seat.IsDealing(0, 0));
    Platform::AdvanceTestClock(150);
    seat.UpdateCards();
    EXPECT_EQ(seat.GetMovingCardCount(), 1);
    EXPECT_EQ(seat.GetCard(0, 0)->faceUp, 0);
    Platform::AdvanceTestClock(150);
    seat.UpdateCards(); // the flight ends in this frame: still counted, now landed and turned
    EXPECT_EQ(seat.GetMovingCardCount(), 1);
    EXPECT_FALSE(seat.IsDealing(0, 0));
    EXPECT_EQ(seat.GetCard(0, 0)->faceUp, 1);
    EXPECT_FLOAT_EQ(seat.GetTween(0, 0).x, 0.5f);
    EXPECT_FLOAT_EQ(seat.GetTween(0, 0).y, 0.58f);
    // The moving count is renewed by UpdateCards, so it takes one more call after the landing to
    // fall to 0, even with the clock standing still.
    seat.UpdateCards();
    EXPECT_EQ(seat.GetMovingCardCount(), 0);
    // Sent to the discard point, the face-up card turns over on arrival.
    seat.SendCardsTo(0.18f, 0.08f, 300, true);
    // Counted as moving as soon as it is sent, before any update.
    EXPECT_EQ(seat.GetMovingCardCount(), 1);
    Platform::AdvanceTestClock(300);
    seat.UpdateCards();
    // The card is still in the hand after its return flight; arriving does not remove it, clearing
    // the seat does.
    EXPECT_EQ(seat.GetCard(0, 0)->faceUp, 0);
    EXPECT_FALSE(seat.IsReturning(0, 0));
    seat.UpdateCards();
    EXPECT_EQ(seat.GetMovingCardCount(), 0);
}

TEST_F(WendrakeCardsTest, AHandTakesTenCardsAndNoMore) {
    WendrakeBlackJackPlayer seat;
    Deal(seat, 2, {Two, Two, Two, Two, Two, Two, Two, Two, Two, Two});
    EXPECT_EQ(seat.GetCardCount(2), 10);
    // A full hand refuses the eleventh card by returning false and keeps its ten. Reading index 10
    // then gives null.
    EXPECT_FALSE(seat.AddCard(2, Card(Two), true, false, 0.0f, 0.0f, 0.0f, 0.0f, 0));
    EXPECT_EQ(seat.GetCardCount(2), 10);
    EXPECT_EQ(seat.GetCard(2, 10), nullptr);
    WendrakeWarPlayer war;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(war.AddCard(Card(Two), true, false, 0.0f, 0.0f, 0.0f, 0.0f, 0));
    EXPECT_FALSE(war.AddCard(Card(Two), true, false, 0.0f, 0.0f, 0.0f, 0.0f, 0));
    EXPECT_EQ(war.GetCardCount(), 10);
}

TEST_F(WendrakeCardsTest, ClearingASeatDropsCardsStakesResultsAndTheAction) {
    WendrakeBlackJackPlayer seat;
    Deal(seat, 0, {Ace, King});
    Deal(seat, 1, {Ten});
    // Each field is given a value other than its cleared one first, so the zeros below come from
    // ClearHands and not from a fresh seat.
    seat.bets[0] = seat.bets[1] = 50;
    seat.doubleBets[0] = 50;
    seat.results[0] = WendrakeBlackJackPlayer::HandWin;
    seat.action = WendrakeBlackJackPlayer::ActionHit;
    seat.splits = 1;
    seat.chips = 7;
    seat.ClearHands();
    // Hand 2 was never dealt to; clearing covers all three hands, used or not.
    for (int h = 0; h < 3; ++h) {
        EXPECT_EQ(seat.GetCardCount(h), 0);
        EXPECT_EQ(seat.bets[h], 0);
        EXPECT_EQ(seat.doubleBets[h], 0);
        EXPECT_EQ(seat.results[h], 0);
    }
    EXPECT_EQ(seat.action, 0);
    EXPECT_EQ(seat.splits, 0);
    // Chips belong to the player and outlast the round, so clearing leaves them alone.
    EXPECT_EQ(seat.chips, 7);
    WendrakeWarPlayer war;
    war.AddCard(Card(Queen), true, false, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    war.bet = 100;
    war.warBet = 100;
    war.goingToWar = war.wonWar = 1;
    war.result = 1;
    war.action = WendrakeWarPlayer::ActionSurrender;
    war.ClearCards();
    EXPECT_EQ(war.GetCardCount(), 0);
    // One sum for six fields: a stake left behind would show as 100.
    EXPECT_EQ(war.bet + war.warBet + war.goingToWar + war.wonWar + war.result + war.action, 0);
}
