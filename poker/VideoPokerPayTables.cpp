/*
 * Holds the fixed rules and payouts of the six variants, with small lookups that turn outside
 * numbers into variants and names. A matched row leads through VideoPokerRowHands to a hand, and
 * that hand picks the column of VideoPokerPayTable. The per-variant tables share one variant
 * order, so adding or moving a variant means changing them together. The menu table is the
 * exception: it is indexed by menu choice.
 */
#include "poker/VideoPokerPayTables.h"

namespace {
constexpr int32_t E = -1; // an empty row
} // namespace

// clang-format off
const int32_t VideoPokerRowHands[VideoPokerVariantCount][VideoPokerRowCount] = {
    // rows 0 .. 12
    // Jacks or Better
    {HandJacksOrBetter, HandTwoPair, HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourOfAKind,
     HandStraightFlush, HandRoyalFlush, E, E, E, E},
    // Double Premium
    {HandJacksOrBetter, HandTwoPair, HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourFivesToKing,
     HandFourTwosToFours, HandStraightFlush, HandFourAces, HandRoyalFlush, E, E},
    // Triple Premium
    {HandJacksOrBetter, HandTwoPair, HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourFivesToKing,
     HandStraightFlush, HandFourTwosToFours, HandFourAces, HandFourTwosToFoursWithKicker, HandFourAcesWithKicker,
     HandRoyalFlush},
    // Joker's Wild
    {HandJacksOrBetter, HandTwoPair, HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourOfAKind,
     HandStraightFlush, HandFiveOfAKind, HandWildRoyalFlush, HandRoyalFlush, E, E},
    // Deuces Wild
    {HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourOfAKind, HandStraightFlush, HandFiveOfAKind,
     HandWildRoyalFlush, HandFourDeuces, HandRoyalFlush, E, E, E},
    // Double Jokers Wild
    {HandTwoPair, HandThreeOfAKind, HandStraight, HandFlush, HandFullHouse, HandFourOfAKind, HandStraightFlush,
     HandFiveOfAKind, HandWildRoyalFlush, HandRoyalFlush, E, E, E},
};

// A hand named in a variant's rows needs a pay here, or it would match and pay 0. A royal flush at
// Jacks or Better with 5 credits bet pays 800 * 5 = 4000 credits, within VideoPokerLargestPay. Row
// order is not pay order: in Joker's Wild, five of a kind in row 8 pays 200 and the wild royal in
// row 9 pays 100.
const int32_t VideoPokerPayTable[VideoPokerVariantCount][PokerHandCount] = {
    // JoB 2P  3K  St  Fl  FH  4K  4/5K 4/2-4 4/2-4+k 4A  4A+k 5K  SF  WRF  RF  4D
    {1,    2,  3,  4,  6,  9,  25, 0,   0,    0,      0,   0,   0,  50, 0,   800, 0},   // Jacks or Better
    {1,    1,  3,  5,  7,  10, 0,  50,  80,   0,      160, 0,   0,  80, 0,   800, 0},   // Double Premium
    {1,    1,  2,  4,  7,  9,  0,  50,  80,   400,    160, 800, 0,  50, 0,   800, 0},   // Triple Premium
    {1,    1,  2,  3,  5,  7,  20, 0,   0,    0,      0,   0,   200, 50, 100, 800, 0},  // Joker's Wild
    {0,    0,  1,  2,  2,  3,  5,  0,   0,    0,      0,   0,   15, 9,  25,  800, 200}, // Deuces Wild
    {0,    1,  2,  3,  4,  5,  8,  0,   0,    0,      0,   0,   50, 25, 100, 500, 0},   // Double Jokers Wild
};
// clang-format on

const int32_t VideoPokerCardCounts[VideoPokerVariantCount] = {52, 52, 52, 53, 52, 54};

// The last id breaks the run from 98 to 102, so a variant is found by searching and not by
// subtracting 98.
const int32_t VideoPokerVariantGameIds[VideoPokerVariantCount] = {98, 99, 100, 101, 102, 299};

// The ids are distinct, so the first match is the only one: 101 is found at index 3, Joker's Wild.
// Callers must check for -1 before indexing a table with the result.
int32_t VideoPokerVariantOfGameId(int32_t gameId) {
    for (int v = 0; v < VideoPokerVariantCount; ++v)
        if (VideoPokerVariantGameIds[v] == gameId) return v;
    return -1;
}

const VideoPokerVariant VideoPokerMenuChoiceVariants[VideoPokerVariantCount] = {
    VariantDeucesWild,    VariantJacksOrBetter, VariantDoublePremium,
    VariantTriplePremium, VariantJokersWild,    VariantDoubleJokersWild,
};

VideoPokerVariant VideoPokerVariantForMenuChoice(int32_t choice) {
    // The variant check doubles as the range check of the choice, because both run from 0 to 5. A
    // menu with another number of entries would need its own bound.
    return VideoPokerMenuChoiceVariants[IsValidVideoPokerVariant(choice) ? choice : 0];
}

// These are row numbers, so inserting a row in VideoPokerRowHands shifts what they mean. In Triple
// Premium, rows 10 and up are the top win, rows 6 to 9 the big win, and row 4 plays pay level 6.
const VideoPokerWinSoundRows VideoPokerWinSounds[VideoPokerVariantCount] = {
    {7, 5}, {8, 5}, {10, 6}, {7, 5}, {8, 5}, {7, 5},
};

// Keeps the order of DenominationImages, so one index gives both the value and its picture.
const int32_t VideoPokerDenominations[VideoPokerDenominationCount] = {5, 25, 100, 500, 2500, 10000, 100000};

const char* VideoPokerVariantName(int32_t variant) {
    static const char* const names[VideoPokerVariantCount] = {
        "Jacks or Better", "Double Premium", "Triple Premium", "Joker's Wild", "Deuces Wild", "Double Jokers Wild",
    };
    // The text is a literal that lives as long as the program; callers must not free it.
    return IsValidVideoPokerVariant(variant) ? names[variant] : "?";
}

const char* PokerHandName(int32_t hand) {
    static const char* const names[PokerHandCount] = {
        "Jacks or Better",  // HandJacksOrBetter
        "Two Pair",         // HandTwoPair
        "Three of a Kind",  // HandThreeOfAKind
        "Straight",         // HandStraight
        "Flush",            // HandFlush
        "Full House",       // HandFullHouse
        "Four of a Kind",   // HandFourOfAKind
        "Four 5s-Ks",       // HandFourFivesToKing
        "Four 2s-4s",       // HandFourTwosToFours
        "Four 2s-4s + A-4", // HandFourTwosToFoursWithKicker
        "Four Aces",        // HandFourAces
        "Four Aces + 2-4",  // HandFourAcesWithKicker
        "Five of a Kind",   // HandFiveOfAKind
        "Straight Flush",   // HandStraightFlush
        "Wild Royal Flush", // HandWildRoyalFlush
        "Royal Flush",      // HandRoyalFlush
        "Four Deuces",      // HandFourDeuces
    };
    // Tested before the range check, which would turn -1 into "?".
    if (hand == HandNone) return "No Win";
    return hand >= 0 && hand < PokerHandCount ? names[hand] : "?";
}
