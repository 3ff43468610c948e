#pragma once
// The rules of the six video poker variants worked out apart from the game, for the tests: a hand
// is described by what poker players look at (how many cards of each natural rank, how many wild
// cards, whether the natural cards share a suit) and classified by plain poker reasoning (the best
// hand the wild cards can make), then placed on the variant's pay table by this file's own copy of
// the rows and pays. Nothing here calls the game's evaluator.
//
// CountAllDeals counts every five-card deal of a variant's deck by combinatorics: it walks the
// rank patterns of the natural cards (never the deals themselves) and multiplies binomials.
#include "poker/VideoPokerTypes.h"

#include <array>
#include <cstdint>

namespace PokerHandOracle {

// Natural ranks 1 (two) .. 13 (ace); index 0 unused.
struct HandShape {
    std::array<int, 14> counts{};
    int wilds = 0;
    bool sameSuit = false; // every natural card has the same suit (always true for one card)
};

// The hand the shape pays as in the variant; HandNone when it pays nothing.
PokerHand Classify(int variant, const HandShape& shape);
// The same for five cards given as rank (1..13) and suit (1..4, 5 joker).
PokerHand ClassifyCards(int variant, const std::array<int, 5>& ranks, const std::array<int, 5>& suits);
// Credits paid for the hand at the bet (this file's copy of the pay tables).
int64_t Pay(int variant, PokerHand hand, int bet);

struct DealCounts {
    std::array<int64_t, PokerHandCount> perHand{};
    int64_t none = 0;
    int64_t total = 0;
};
DealCounts CountAllDeals(int variant);

// n choose k.
int64_t Choose(int n, int k);

} // namespace PokerHandOracle
