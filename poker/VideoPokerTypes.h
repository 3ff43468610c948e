#pragma once
// The value types of the video poker table: its six variants, the hands its pay tables name and
// the states of one hand at the table.
#include <cstdint>

// The variant also indexes the variant's statistics block and every per-variant table.
enum VideoPokerVariant : int32_t {
    VariantJacksOrBetter = 0,
    VariantDoublePremium = 1,
    VariantTriplePremium = 2,
    VariantJokersWild = 3,       // one joker, wild
    VariantDeucesWild = 4,       // the four twos are wild
    VariantDoubleJokersWild = 5, // two jokers, wild
};
constexpr int VideoPokerVariantCount = 6;

inline bool IsValidVideoPokerVariant(int32_t value) {
    return value >= 0 && value < VideoPokerVariantCount;
}

// Every hand a pay-table row can name; the value indexes VideoPokerPayTable's columns.
enum PokerHand : int32_t {
    HandNone = -1,
    HandJacksOrBetter = 0,
    HandTwoPair = 1,
    HandThreeOfAKind = 2,
    HandStraight = 3,
    HandFlush = 4,
    HandFullHouse = 5,
    HandFourOfAKind = 6,
    HandFourFivesToKing = 7,
    HandFourTwosToFours = 8,
    HandFourTwosToFoursWithKicker = 9,
    HandFourAces = 10,
    HandFourAcesWithKicker = 11,
    HandFiveOfAKind = 12,
    HandStraightFlush = 13,
    HandWildRoyalFlush = 14,
    HandRoyalFlush = 15,
    HandFourDeuces = 16,
};
constexpr int PokerHandCount = 17;

// One hand at the table: bet -> deal (cards turn over) -> hold -> draw (replacements turn over)
// -> result, which the next click dismisses. 5 is not used.
enum VideoPokerState : int32_t {
    PokerReady = 1,
    PokerDealing = 2,
    PokerHolding = 3,
    PokerDrawing = 4,
    PokerResult = 6,
};

// Card ranks and suits as the cards carry them.
enum CardRank : int32_t {
    RankNone = 0, // the placeholder
    RankTwo = 1,
    RankThree = 2,
    RankFour = 3,
    RankFive = 4,
    RankTen = 9,
    RankJack = 10,
    RankKing = 12,
    RankAce = 13,
};
enum CardSuit : int32_t {
    SuitNone = 0, // the placeholder
    SuitHearts = 1,
    SuitClubs = 2,
    SuitDiamonds = 3,
    SuitSpades = 4,
    SuitJoker = 5,
};

// The result of evaluating five cards: the pay-table row that matched and its hand (-1 and
// HandNone when no row matched).
struct PokerEvaluation {
    int32_t row = -1;
    PokerHand hand = HandNone;
};
