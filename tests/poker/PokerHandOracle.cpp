/*
 * Turns a hand into counts per rank, a number of wild cards and a same-suit flag, and derives from
 * these a set of yes/no facts. The facts overlap, so the hand is decided by the order of the
 * variant's rows: the first row whose fact is true wins. Pay looks the hand up in a separate table
 * and scales it by the bet. CountAllDeals sends its rank patterns through the same Classify, so a
 * change to a fact or to the row order changes both single hands and the totals.
 */
#include "poker/PokerHandOracle.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace PokerHandOracle {

namespace {

// Ranks are the face value minus one, so a five is 4 and a ten is 9. The ace is only ever 13; its
// low use is handled apart in the straight test.
constexpr int Two = 1, Three = 2, Four = 3, Five = 4, Ten = 9, Jack = 10, King = 12, Ace = 13;

// What a shape can be made into, in plain poker terms.
struct Facts {
    // Implies wildRoyal as well, so its row has to stand above the wild royal's in the tables that
    // have both.
    bool naturalRoyal = false;
    bool wildRoyal = false; // a royal flush with or without wild cards
    bool fourDeuces = false;
    bool fiveOfAKind = false;
    bool straightFlush = false;
    bool fourOfAKind = false;
    bool fourAces = false;
    bool fourAcesWithLowKicker = false; // and a two, three or four
    bool fourLow = false;               // four twos, threes or fours
    bool fourLowWithKicker = false;     // and an ace, two, three or four
    bool fourFivesToKings = false;
    bool fullHouse = false;
    bool flush = false;
    bool straight = false;
    bool threeOfAKind = false;
    bool twoPair = false;
    bool jacksOrBetter = false;
};

// Works out each fact on its own, without ruling out better hands: five of a kind also sets
// fourOfAKind and threeOfAKind. Wild cards are added to whatever the fact needs, so the naturals
// alone decide what is possible. Expects the counts and wilds to add up to five.
Facts Examine(int variant, const HandShape& s) {
    Facts f;
    const int w = s.wilds;
    const int n = 5 - w;
    // 14 and 0 lie outside the ranks 1..13, so the first rank found replaces both.
    int distinct = 0, most = 0, pairs = 0, singles = 0, lowest = 14, highest = 0;
    for (int r = 1; r <= 13; ++r) {
        const int c = s.counts[r];
        if (c == 0) continue;
        ++distinct;
        most = std::max(most, c);
        // Three or four of a rank count as a pair too, so a full house also sets twoPair; the
        // higher row hides it.
        pairs += c >= 2 ? 1 : 0;
        singles += c == 1 ? 1 : 0;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    const bool allDifferent = distinct == n;
    // The naturals fit in five consecutive ranks, or among A-2-3-4-5 with the ace low.
    bool wheel = true;
    // The ace being 13 and the two 1, A-2-3 spans 12 and fails the distance test; this loop lets
    // it through by asking that no natural is a six to a king.
    for (int r = 1; r <= 13; ++r)
        if (s.counts[r] > 0 && !(r <= Five || r == Ace)) wheel = false;
    // A repeated rank rules a straight out, since no wild card can undo it. Six, eight and ten
    // with two wild cards are 5, 7 and 9: 9 - 5 = 4, so the wild cards fill the seven and the
    // nine.
    const bool straightPossible = allDifferent && (n == 0 || highest - lowest <= 4 || wheel);
    // Ten to ace are exactly five ranks, so different naturals from ten up can be completed to a
    // royal by the wild cards.
    bool royalRanks = allDifferent;
    for (int r = 1; r <= 13; ++r)
        if (s.counts[r] > 0 && r < Ten) royalRanks = false;

    // Wild cards take the suit of the naturals, so only the naturals' suits matter.
    f.flush = s.sameSuit;
    f.straight = straightPossible;
    f.straightFlush = f.flush && f.straight;
    f.wildRoyal = f.flush && royalRanks;
    f.naturalRoyal = w == 0 && f.wildRoyal;
    f.fourDeuces = variant == VariantDeucesWild && w == 4;
    // With every natural of one rank, the wild cards copy it. Without a wild card a deck has only
    // four of a rank.
    f.fiveOfAKind = w >= 1 && distinct == 1;
    // The wild cards join the largest group: two kings and two wild cards give 2 + 2 = 4.
    f.fourOfAKind = most + w >= 4;
    f.fourAces = w == 0 && s.counts[Ace] == 4;
    // Four aces leave room for one more card, so a sum of 1 means that card is a two, three or
    // four.
    f.fourAcesWithLowKicker = f.fourAces && s.counts[Two] + s.counts[Three] + s.counts[Four] == 1;
    for (int r = Two; r <= Four; ++r) {
        if (w != 0 || s.counts[r] != 4) continue;
        f.fourLow = true;
        // The rank itself is skipped as a kicker. Four threes with an ace set the fact; four
        // threes with a nine set only fourLow.
        for (int k : {Ace, Two, Three, Four})
            if (k != r && s.counts[k] == 1) f.fourLowWithKicker = true;
    }
    for (int r = Five; r <= King; ++r)
        if (w == 0 && s.counts[r] == 4) f.fourFivesToKings = true;
    // Three of one rank and two of another; anything with more cards of a rank is better anyway.
    f.fullHouse = distinct <= 2 && most <= 3;
    f.threeOfAKind = most + w >= 3;
    // A wild card makes a pair most cheaply by matching a single; only those left over after the
    // singles are used pair up with each other, two for one pair. A pair, two singles and one wild
    // card give 1 + 1 + 0 = 2 pairs.
    const int wildsForSingles = std::min(w, singles);
    f.twoPair = pairs + wildsForSingles + (w - wildsForSingles) / 2 >= 2;
    // One wild card needs a single jack or better beside it.
    for (int r = Jack; r <= Ace; ++r)
        if (s.counts[r] + w >= 2) f.jacksOrBetter = true;
    // Two wild cards make a high pair by themselves, whatever the naturals are.
    f.jacksOrBetter = f.jacksOrBetter || w >= 2;
    return f;
}

// The rows of each pay table from the top, with the test of each row.
struct Row {
    // The hand returned when the Facts member that `fact` points to is true.
    PokerHand hand;
    bool Facts::*fact;
};

// The outer lists are indexed by the variant number and the inner ones read from the top. A
// narrower fact has to stand above the wider one it implies: in Triple Premium, four aces with a
// kicker would otherwise be taken as plain four aces. The variant must be from 0 to
// VideoPokerVariantCount - 1.
const std::vector<Row>& Rows(int variant) {
    using F = Facts;
    static const std::vector<Row> rows[VideoPokerVariantCount] = {
        // Jacks or Better
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandStraightFlush, &F::straightFlush},
         {HandFourOfAKind, &F::fourOfAKind},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind},
         {HandTwoPair, &F::twoPair},
         {HandJacksOrBetter, &F::jacksOrBetter}},
        // Double Premium
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandFourAces, &F::fourAces},
         {HandStraightFlush, &F::straightFlush},
         {HandFourTwosToFours, &F::fourLow},
         {HandFourFivesToKing, &F::fourFivesToKings},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind},
         {HandTwoPair, &F::twoPair},
         {HandJacksOrBetter, &F::jacksOrBetter}},
        // Triple Premium
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandFourAcesWithKicker, &F::fourAcesWithLowKicker},
         {HandFourTwosToFoursWithKicker, &F::fourLowWithKicker},
         {HandFourAces, &F::fourAces},
         {HandFourTwosToFours, &F::fourLow},
         {HandStraightFlush, &F::straightFlush},
         {HandFourFivesToKing, &F::fourFivesToKings},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind},
         {HandTwoPair, &F::twoPair},
         {HandJacksOrBetter, &F::jacksOrBetter}},
        // Joker's Wild
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandWildRoyalFlush, &F::wildRoyal},
         {HandFiveOfAKind, &F::fiveOfAKind},
         {HandStraightFlush, &F::straightFlush},
         {HandFourOfAKind, &F::fourOfAKind},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind},
         {HandTwoPair, &F::twoPair},
         {HandJacksOrBetter, &F::jacksOrBetter}},
        // Deuces Wild
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandFourDeuces, &F::fourDeuces},
         {HandWildRoyalFlush, &F::wildRoyal},
         {HandFiveOfAKind, &F::fiveOfAKind},
         {HandStraightFlush, &F::straightFlush},
         {HandFourOfAKind, &F::fourOfAKind},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind}},
        // Double Jokers Wild
        {{HandRoyalFlush, &F::naturalRoyal},
         {HandWildRoyalFlush, &F::wildRoyal},
         {HandFiveOfAKind, &F::fiveOfAKind},
         {HandStraightFlush, &F::straightFlush},
         {HandFourOfAKind, &F::fourOfAKind},
         {HandFullHouse, &F::fullHouse},
         {HandFlush, &F::flush},
         {HandStraight, &F::straight},
         {HandThreeOfAKind, &F::threeOfAKind},
         {HandTwoPair, &F::twoPair}},
    };
    return rows[variant];
}

// Credits per credit bet, by variant and hand (0: no row).
int64_t PayPerCredit(int variant, PokerHand hand) {
    struct Entry {
        PokerHand hand;
        int64_t pay;
    };
    // The lists follow the same variant order as Rows. Inside a list the order does not matter,
    // because a pay is found by its hand.
    static const std::vector<Entry> pays[VideoPokerVariantCount] = {
        {{HandRoyalFlush, 800},
         {HandStraightFlush, 50},
         {HandFourOfAKind, 25},
         {HandFullHouse, 9},
         {HandFlush, 6},
         {HandStraight, 4},
         {HandThreeOfAKind, 3},
         {HandTwoPair, 2},
         {HandJacksOrBetter, 1}},
        {{HandRoyalFlush, 800},
         {HandFourAces, 160},
         {HandStraightFlush, 80},
         {HandFourTwosToFours, 80},
         {HandFourFivesToKing, 50},
         {HandFullHouse, 10},
         {HandFlush, 7},
         {HandStraight, 5},
         {HandThreeOfAKind, 3},
         {HandTwoPair, 1},
         {HandJacksOrBetter, 1}},
        {{HandRoyalFlush, 800},
         {HandFourAcesWithKicker, 800},
         {HandFourTwosToFoursWithKicker, 400},
         {HandFourAces, 160},
         {HandFourTwosToFours, 80},
         {HandStraightFlush, 50},
         {HandFourFivesToKing, 50},
         {HandFullHouse, 9},
         {HandFlush, 7},
         {HandStraight, 4},
         {HandThreeOfAKind, 2},
         {HandTwoPair, 1},
         {HandJacksOrBetter, 1}},
        {{HandRoyalFlush, 800},
         {HandWildRoyalFlush, 100},
         {HandFiveOfAKind, 200},
         {HandStraightFlush, 50},
         {HandFourOfAKind, 20},
         {HandFullHouse, 7},
         {HandFlush, 5},
         {HandStraight, 3},
         {HandThreeOfAKind, 2},
         {HandTwoPair, 1},
         {HandJacksOrBetter, 1}},
        {{HandRoyalFlush, 800},
         {HandFourDeuces, 200},
         {HandWildRoyalFlush, 25},
         {HandFiveOfAKind, 15},
         {HandStraightFlush, 9},
         {HandFourOfAKind, 5},
         {HandFullHouse, 3},
         {HandFlush, 2},
         {HandStraight, 2},
         {HandThreeOfAKind, 1}},
        {{HandRoyalFlush, 500},
         {HandWildRoyalFlush, 100},
         {HandFiveOfAKind, 50},
         {HandStraightFlush, 25},
         {HandFourOfAKind, 8},
         {HandFullHouse, 5},
         {HandFlush, 4},
         {HandStraight, 3},
         {HandThreeOfAKind, 2},
         {HandTwoPair, 1}},
    };
    for (const Entry& e : pays[variant])
        if (e.hand == hand) return e.pay;
    // Reached for a hand the variant has no row for, such as HandJacksOrBetter in Deuces Wild.
    return 0;
}

} // namespace

// After step i the result is itself a binomial, n - k + i choose i, so the division leaves no
// remainder. For 5 choose 2 it goes 1, 4, then 4 * 5 / 2 = 10. It must multiply before it divides.
int64_t Choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// The first true fact from the top decides. A shape that meets no row falls through to HandNone.
PokerHand Classify(int variant, const HandShape& shape) {
    const Facts facts = Examine(variant, shape);
    for (const Row& row : Rows(variant))
        if (facts.*(row.fact)) return row.hand;
    return HandNone;
}

// Builds the shape card by card and leaves the decision to Classify, so dealt cards and counted
// deals follow the same rules.
PokerHand ClassifyCards(int variant, const std::array<int, 5>& ranks, const std::array<int, 5>& suits) {
    HandShape shape;
    // 0 stands for no natural card seen yet, so the first one has nothing to differ from.
    int suit = 0;
    shape.sameSuit = true;
    for (int i = 0; i < 5; ++i) {
        const bool wild = suits[i] == 5 || (variant == VariantDeucesWild && ranks[i] == Two);
        if (wild) {
            ++shape.wilds;
            // Skips the suit check as well: a wild card's own suit must not break a flush.
            continue;
        }
        ++shape.counts[ranks[i]];
        // Once false it stays false. Suits 1, 2, 2 fail at the second card, and the third matching
        // the second does not restore it.
        if (suit != 0 && suits[i] != suit) shape.sameSuit = false;
        suit = suits[i];
    }
    return Classify(variant, shape);
}

int64_t Pay(int variant, PokerHand hand, int bet) {
    if (hand == HandNone) return 0;
    // The royal leaves the per-credit table from three credits up: 3 pays 2000, 4 pays 3000 and 5
    // pays 4000. Below that, 2 credits pay 500 * 2 = 1000.
    if (variant == VariantDoubleJokersWild && hand == HandRoyalFlush && bet >= 3) return 1000 * (bet - 1);
    return PayPerCredit(variant, hand) * bet;
}

// For each possible number of wild cards, walks the ways to spread the remaining cards over the
// ranks and adds the number of deals behind each pattern. Every counted deal goes to `total` and
// to either `none` or one hand. For a deck without wild cards the total is 52 choose 5 = 2598960,
// and one joker makes it 53 choose 5 = 2869685.
DealCounts CountAllDeals(int variant) {
    // Wild cards in the deck, and the natural ranks (in Deuces Wild every two is wild).
    const int wildCards = variant == VariantJokersWild         ? 1
                          : variant == VariantDeucesWild       ? 4
                          : variant == VariantDoubleJokersWild ? 2
                                                               : 0;
    const int firstRank = variant == VariantDeucesWild ? Three : Two;
    DealCounts result;
    HandShape shape;
    // Spreads `left` natural cards over the ranks from `rank` up, at most four of each.
    std::function<void(int, int, int64_t)> spread = [&](int rank, int left, int64_t ways) {
        // Can be reached before the higher ranks have been visited, so their counts must be zero
        // at this point.
        if (left == 0) {
            bool allDifferent = true;
            for (int r = 1; r <= 13; ++r)
                allDifferent = allDifferent && shape.counts[r] <= 1;
            const int64_t wildWays = Choose(wildCards, shape.wilds);
            // Cards of different ranks may all share one of the four suits; cards of one rank never do.
            const int64_t sameSuitWays = allDifferent ? 4 : 0;
            // The same pattern can pay differently as a flush, so its deals are split by suit.
            // Five different ranks have 4^5 = 1024 suit choices: 4 in one suit and 1020 mixed. A
            // pair with three singles has 6 * 4 * 4 * 4 = 384, all of them mixed.
            const struct {
                bool sameSuit;
                int64_t count;
            } parts[] = {{true, sameSuitWays * wildWays}, {false, (ways - sameSuitWays) * wildWays}};
            for (const auto& part : parts) {
                // With one natural card all 4 ways share a suit, which leaves the mixed part at 0.
                if (part.count == 0) continue;
                shape.sameSuit = part.sameSuit;
                const PokerHand hand = Classify(variant, shape);
                if (hand == HandNone)
                    result.none += part.count;
                else
                    result.perHand[hand] += part.count;
                result.total += part.count;
            }
            return;
        }
        // The ranks ran out with cards still to place, so this branch is no deal and adds nothing.
        if (rank > Ace) return;
        for (int c = 0; c <= std::min(4, left); ++c) {
            shape.counts[rank] = c;
            spread(rank + 1, left - c, ways * Choose(4, c));
        }
        // The shape is shared by the whole recursion, so a count left here would leak into the
        // patterns tried next from a lower rank.
        shape.counts[rank] = 0;
    };
    for (int w = 0; w <= std::min(wildCards, 5); ++w) {
        // Starts from a clean shape with `w` wild cards; the 5 - w naturals begin with one way,
        // which each rank then multiplies.
        shape = HandShape();
        shape.wilds = w;
        spread(firstRank, 5 - w, 1);
    }
    return result;
}

} // namespace PokerHandOracle
