// The hand evaluator and pay tables of the six variants: every five-card deal of each variant's
// deck is evaluated and the number of each hand and the pays are checked against counts worked out
// by combinatorics in PokerHandOracle, which never calls the game; then the special rules one by one.
#include "poker/VideoPoker2010GameClass.h"

#include "poker/PokerHandOracle.h"
#include "poker/PokerTestCards.h"
#include "poker/VideoPokerPayTables.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

namespace {

using PokerTestCards::Hand;

// A table used only for its rules: built and created, never loaded or drawn.
std::unique_ptr<VideoPoker2010GameClass> RulesTable(VideoPokerVariant variant) {
    auto table = std::make_unique<VideoPoker2010GameClass>(nullptr, nullptr, nullptr, nullptr);
    table->Create();
    table->SetVariant(variant);
    return table;
}

// The cards stay on the table after this returns, so a test can evaluate a hand here and then call
// TestHand on the same table to ask about those same cards.
PokerEvaluation Evaluate(VideoPoker2010GameClass& table, const std::string& cards) {
    // The text names exactly five cards separated by spaces, each a rank and a suit letter such as
    // 10H, or X1 and X2 for the jokers; the table takes them as deck indices.
    const std::array<int, 5> hand = Hand(cards);
    table.SetHandCards(hand.data());
    return table.EvaluateHand();
}

// GoogleTest accepts only letters, digits and underscores in a parameterised test's name, and the
// names within one suite must differ, so each variant's name has to stay distinct once its spaces
// and punctuation are dropped.
std::string VariantTestName(const ::testing::TestParamInfo<int>& info) {
    std::string name = VideoPokerVariantName(info.param);
    std::string out;
    // The cast to unsigned char below matters: isalnum is undefined for a negative char value.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

// --- the oracle's own counts agree with the published ones -------------------------------------------

TEST(PokerHandOracleTest, CountsTheWellKnownDealsOfJacksOrBetterAndDeucesWild) {
    const PokerHandOracle::DealCounts job = PokerHandOracle::CountAllDeals(VariantJacksOrBetter);
    // Five cards out of 52, order ignored: 52*51*50*49*48 / 120 = 2598960.
    EXPECT_EQ(job.total, 2598960);
    EXPECT_EQ(job.perHand[HandRoyalFlush], 4);
    // Ten runs (ace low up to ten to ace) in four suits make 40, less the 4 royals, which count as
    // their own hand.
    EXPECT_EQ(job.perHand[HandStraightFlush], 36);
    // 13 ranks times the 48 cards that can be the fifth.
    EXPECT_EQ(job.perHand[HandFourOfAKind], 624);
    EXPECT_EQ(job.perHand[HandFullHouse], 3744);
    // 4 suits times 1287 ways to pick five of 13 ranks is 5148, less the 40 straight flushes and
    // royals.
    EXPECT_EQ(job.perHand[HandFlush], 5108);
    // 10 runs times 4^5 suit choices is 10240, less the same 40 one-suit runs.
    EXPECT_EQ(job.perHand[HandStraight], 10200);
    EXPECT_EQ(job.perHand[HandThreeOfAKind], 54912);
    EXPECT_EQ(job.perHand[HandTwoPair], 123552);
    // One rank gives 6 pairs times 220 choices of three other ranks times 64 suit choices, which
    // is 84480; only jacks, queens, kings and aces count, hence the 4.
    EXPECT_EQ(job.perHand[HandJacksOrBetter], 4 * 84480);

    const PokerHandOracle::DealCounts deuces = PokerHandOracle::CountAllDeals(VariantDeucesWild);
    EXPECT_EQ(deuces.total, 2598960);
    // Only royals without a two are counted here; those completed by a two fall under the wild
    // royal.
    EXPECT_EQ(deuces.perHand[HandRoyalFlush], 4);
    EXPECT_EQ(deuces.perHand[HandFourDeuces], 48);
    // By number of twos: one gives 4*4*5 = 80, two give 6*4*10 = 240, three give 4*4*10 = 160.
    // Four twos would also fit a royal but are counted as four deuces.
    EXPECT_EQ(deuces.perHand[HandWildRoyalFlush], 480);
    // One two with four alike gives 48, two twos with three alike 288, three twos with a pair 288.
    EXPECT_EQ(deuces.perHand[HandFiveOfAKind], 624);
    EXPECT_EQ(deuces.perHand[HandStraightFlush], 2068);
    EXPECT_EQ(deuces.perHand[HandFourOfAKind], 31552);
    // 3168 full houses hold no two, and 9504 are one two with two pair. With two twos and a pair
    // the hand is already four of a kind.
    EXPECT_EQ(deuces.perHand[HandFullHouse], 12672);
    EXPECT_EQ(deuces.perHand[HandFlush], 14472);
    EXPECT_EQ(deuces.perHand[HandStraight], 62232);
    EXPECT_EQ(deuces.perHand[HandThreeOfAKind], 355080);
}

// --- every deal of every deck -------------------------------------------------------------------------

class VideoPokerEveryDealTest : public ::testing::TestWithParam<int> {};

// Walks the whole deck once, tallying hands and pays from the table, then compares the tallies
// with the oracle's counts. Totals are checked as well as counts, so a right hand with a wrong pay
// also shows up.
TEST_P(VideoPokerEveryDealTest, HandCountsAndPaysMatchTheCombinatorialCounts) {
    const VideoPokerVariant variant = static_cast<VideoPokerVariant>(GetParam());
    auto table = RulesTable(variant);
    const int n = VideoPokerCardCounts[variant];

    // Indexed by PokerHand. Deals without a paying hand go into a separate tally, so HandNone is
    // never used as an index.
    std::array<int64_t, PokerHandCount> counts{};
    int64_t none = 0, total = 0, paidAtOne = 0, paidAtFive = 0;
    int cards[5];
    // Each inner index starts one above the outer one, so every set of five different cards comes
    // up once and not in all 120 orders.
    for (cards[0] = 0; cards[0] < n; ++cards[0])
        for (cards[1] = cards[0] + 1; cards[1] < n; ++cards[1])
            for (cards[2] = cards[1] + 1; cards[2] < n; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] < n; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] < n; ++cards[4]) {
                        table->SetHandCards(cards);
                        const PokerEvaluation e = table->EvaluateHand();
                        ++total;
                        // This has to come before the lines below, which use the hand and its row
                        // as array indices.
                        if (e.hand == HandNone) {
                            ++none;
                            continue;
                        }
                        ++counts[e.hand];
                        // The row must be the one that lists this hand in the variant's own table.
                        // ASSERT ends the test at the first mismatch; EXPECT could report millions
                        // of them.
                        ASSERT_EQ(VideoPokerRowHands[variant][e.row], e.hand);
                        // Both ends of the bet range are summed because a pay need not grow in
                        // step with the bet: the Double Jokers royal pays 500 for one credit and
                        // 4000 for five.
                        paidAtOne += VideoPoker2010GameClass::PayoutCredits(variant, e.hand, 1);
                        paidAtFive += VideoPoker2010GameClass::PayoutCredits(variant, e.hand, 5);
                    }

    const PokerHandOracle::DealCounts expected = PokerHandOracle::CountAllDeals(variant);
    // Checks the loops themselves first; if deals were skipped or repeated, the comparisons below
    // would mean little.
    EXPECT_EQ(total, PokerHandOracle::Choose(n, 5));
    EXPECT_EQ(expected.total, total);
    EXPECT_EQ(none, expected.none);
    int64_t expectedAtOne = 0, expectedAtFive = 0;
    for (int h = 0; h < PokerHandCount; ++h) {
        EXPECT_EQ(counts[h], expected.perHand[h]) << PokerHandName(h);
        // The count times the pay must equal what the table paid deal by deal. In Jacks or Better
        // the 4 royals add 4*800 = 3200 at one credit and 16000 at five.
        expectedAtOne += expected.perHand[h] * PokerHandOracle::Pay(variant, static_cast<PokerHand>(h), 1);
        expectedAtFive += expected.perHand[h] * PokerHandOracle::Pay(variant, static_cast<PokerHand>(h), 5);
    }
    EXPECT_EQ(paidAtOne, expectedAtOne);
    EXPECT_EQ(paidAtFive, expectedAtFive);
}

// Range leaves out its end value, so the parameters run from 0 to the last variant and are valid
// indices into the per-variant tables.
INSTANTIATE_TEST_SUITE_P(Variants, VideoPokerEveryDealTest, ::testing::Range(0, VideoPokerVariantCount),
                         VariantTestName);

// --- pays ------------------------------------------------------------------------------------------------

TEST(VideoPokerPayoutTest, TheRoyalFlushPaysFourThousandAtFiveCreditsInEveryVariant) {
    for (int v = 0; v < VideoPokerVariantCount; ++v)
        EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(static_cast<VideoPokerVariant>(v), HandRoyalFlush, 5), 4000)
            << VideoPokerVariantName(v);
}

TEST(VideoPokerPayoutTest, DoubleJokersWildPaysItsRoyalFlushByTheBet) {
    // Per credit this is 500, 500, about 667, 750 and 800, so no single table value multiplied by
    // the bet could give it.
    const int32_t expected[] = {500, 1000, 2000, 3000, 4000};
    for (int bet = 1; bet <= 5; ++bet)
        EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantDoubleJokersWild, HandRoyalFlush, bet),
                  expected[bet - 1])
            << bet;
    // Every other hand of the variant pays its table value times the bet.
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantDoubleJokersWild, HandWildRoyalFlush, 5), 500);
}

TEST(VideoPokerPayoutTest, NoHandAndHandsWithoutARowPayNothing) {
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantJacksOrBetter, HandNone, 5), 0);
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantJacksOrBetter, HandFourDeuces, 5), 0);
    // This variant pays four of a kind only through its split hands (aces, twos to fours, fives to
    // kings), so the general hand has no row.
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantDoublePremium, HandFourOfAKind, 5), 0);
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantDeucesWild, HandJacksOrBetter, 5), 0);
    // 6 is one past the last variant and, below, 17 is one past the last hand: values out of range
    // must give 0.
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(static_cast<VideoPokerVariant>(6), HandRoyalFlush, 5), 0);
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(VariantJacksOrBetter, static_cast<PokerHand>(17), 5), 0);
}

TEST(VideoPokerPayoutTest, ATestOutsideTheSeventeenHandsIsFalse) {
    auto table = RulesTable(VariantDeucesWild);
    Evaluate(*table, "2H 2C 2D 2S AH");
    EXPECT_TRUE(table->TestHand(7, HandFourDeuces)); // the first argument is not used
    EXPECT_FALSE(table->TestHand(0, HandNone));
    EXPECT_FALSE(table->TestHand(0, static_cast<PokerHand>(17)));
}

// --- the special rules -----------------------------------------------------------------------------------

struct RuleCase {
    const char* what;
    VideoPokerVariant variant;
    const char* cards;
    PokerHand hand;
    // The pay for a bet of one credit, not a factor for larger bets; those are checked against the
    // oracle.
    int32_t payPerCredit;
};

const RuleCase kRuleCases[] = {
    {"a pair of tens pays nothing", VariantJacksOrBetter, "10H 10C 4D 7S 9H", HandNone, 0},
    {"a pair of jacks pays its bet", VariantJacksOrBetter, "JH JC 4D 7S 9H", HandJacksOrBetter, 1},
    {"9-6: full house 9", VariantJacksOrBetter, "KH KC KD 7S 7H", HandFullHouse, 9},
    {"9-6: flush 6", VariantJacksOrBetter, "2H 5H 9H JH KH", HandFlush, 6},
    {"the wheel is a straight", VariantJacksOrBetter, "AH 2C 3D 4S 5H", HandStraight, 4},
    {"K-A-2-3-4 is no straight", VariantJacksOrBetter, "KH AC 2D 3S 4H", HandNone, 0},
    {"ten to ace is a straight", VariantJacksOrBetter, "10H JC QD KS AH", HandStraight, 4},
    {"a natural royal", VariantJacksOrBetter, "10S JS QS KS AS", HandRoyalFlush, 800},
    {"the wheel in one suit is a straight flush", VariantJacksOrBetter, "AD 2D 3D 4D 5D", HandStraightFlush, 50},
    {"joker and a jack: a pair of jacks", VariantJokersWild, "X1 JH 4D 7S 9C", HandJacksOrBetter, 1},
    {"joker and a low card: nothing", VariantJokersWild, "X1 10H 4D 7S 9C", HandNone, 0},
    {"joker and a pair of queens: three of a kind", VariantJokersWild, "X1 QH QD 7S 9C", HandThreeOfAKind, 2},
    {"joker and two pair: a full house", VariantJokersWild, "X1 QH QD 7S 7C", HandFullHouse, 7},
    {"joker and four aces: five of a kind", VariantJokersWild, "X1 AH AD AS AC", HandFiveOfAKind, 200},
    {"joker royal: the wild royal", VariantJokersWild, "X1 10H JH QH KH", HandWildRoyalFlush, 100},
    {"natural royal with the joker in the deck", VariantJokersWild, "10H JH QH KH AH", HandRoyalFlush, 800},
    {"joker fills an inside straight", VariantJokersWild, "X1 5H 6D 8S 9C", HandStraight, 3},
    {"four twos and any card: four deuces", VariantDeucesWild, "2H 2C 2D 2S 7H", HandFourDeuces, 200},
    {"four twos and an ace: still four deuces", VariantDeucesWild, "2H 2C 2D 2S AH", HandFourDeuces, 200},
    {"a royal with a two: the wild royal", VariantDeucesWild, "2C 10H JH QH KH", HandWildRoyalFlush, 25},
    {"a royal without a two", VariantDeucesWild, "10H JH QH KH AH", HandRoyalFlush, 800},
    {"a lone pair pays nothing", VariantDeucesWild, "KH KC 4D 7S 9H", HandNone, 0},
    {"a two and a pair: three of a kind", VariantDeucesWild, "2H KC KD 7S 9H", HandThreeOfAKind, 1},
    {"three twos and a pair: five of a kind", VariantDeucesWild, "2H 2C 2D 9S 9H", HandFiveOfAKind, 15},
    {"two twos make a wheel", VariantDeucesWild, "2H 2C AD 3S 5H", HandStraight, 2},
    {"natural royal: 500 a credit", VariantDoubleJokersWild, "10D JD QD KD AD", HandRoyalFlush, 500},
    {"two jokers and a pair: four of a kind", VariantDoubleJokersWild, "X1 X2 8H 8C 3D", HandFourOfAKind, 8},
    {"one joker and two pair: a full house", VariantDoubleJokersWild, "X1 8H 8C 3D 3S", HandFullHouse, 5},
    {"two jokers and a royal's three cards", VariantDoubleJokersWild, "X1 X2 10S QS AS", HandWildRoyalFlush, 100},
    {"a lone pair of aces pays nothing", VariantDoubleJokersWild, "AH AC 4D 7S 9H", HandNone, 0},
    {"four twos and an ace: 400", VariantTriplePremium, "2H 2C 2D 2S AH", HandFourTwosToFoursWithKicker, 400},
    {"four twos and a four: 400", VariantTriplePremium, "2H 2C 2D 2S 4H", HandFourTwosToFoursWithKicker, 400},
    {"four twos and a five: 80", VariantTriplePremium, "2H 2C 2D 2S 5H", HandFourTwosToFours, 80},
    {"four aces and a three: 800", VariantTriplePremium, "AH AC AD AS 3H", HandFourAcesWithKicker, 800},
    {"four aces and a king: 160", VariantTriplePremium, "AH AC AD AS KH", HandFourAces, 160},
    {"four sevens: 50", VariantTriplePremium, "7H 7C 7D 7S KH", HandFourFivesToKing, 50},
    {"a straight flush: 50", VariantTriplePremium, "5C 6C 7C 8C 9C", HandStraightFlush, 50},
    {"four fives: 50", VariantDoublePremium, "5H 5C 5D 5S KH", HandFourFivesToKing, 50},
    {"four kings: 50", VariantDoublePremium, "KH KC KD KS 2H", HandFourFivesToKing, 50},
    {"four threes: 80", VariantDoublePremium, "3H 3C 3D 3S KH", HandFourTwosToFours, 80},
    {"four aces: 160", VariantDoublePremium, "AH AC AD AS KH", HandFourAces, 160},
    {"two pair: 1", VariantDoublePremium, "AH AC 3D 3S KH", HandTwoPair, 1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << VideoPokerVariantName(c.variant) << ": " << c.cards;
}

class VideoPokerRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(VideoPokerRuleTest, PaysAsTheRuleSays) {
    const RuleCase& c = GetParam();
    auto table = RulesTable(c.variant);
    const PokerEvaluation e = Evaluate(*table, c.cards);
    EXPECT_EQ(e.hand, c.hand) << PokerHandName(e.hand);
    // The pay for one credit is checked against the figure written in the case, and the loop then
    // checks bets one to five against the oracle.
    EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(c.variant, e.hand, 1), c.payPerCredit);
    for (int bet = 1; bet <= 5; ++bet)
        EXPECT_EQ(VideoPoker2010GameClass::PayoutCredits(c.variant, e.hand, bet),
                  PokerHandOracle::Pay(c.variant, e.hand, bet))
            << "bet " << bet;
    // The oracle reads the same cards the same way.
    std::array<int, 5> ranks{}, suits{};
    const std::array<int, 5> cards = Hand(c.cards);
    for (int i = 0; i < 5; ++i) {
        // The oracle knows ranks and suits, not deck indices, so the table's own deck translates
        // each card.
        ranks[i] = table->GetDeckCard(cards[i])->rank;
        suits[i] = table->GetDeckCard(cards[i])->suit;
    }
    // Compared with the hand written in the case rather than with the table's answer, so an error
    // shared by table and oracle would still fail.
    EXPECT_EQ(PokerHandOracle::ClassifyCards(c.variant, ranks, suits), c.hand);
}

std::string RuleTestName(const ::testing::TestParamInfo<RuleCase>& param) {
    std::string name;
    for (const char* p = param.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    // The index keeps names unique even if two texts reduce to the same letters: "9-6: flush 6"
    // becomes 96flush6_3.
    return name + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(SpecialRules, VideoPokerRuleTest, ::testing::ValuesIn(kRuleCases), RuleTestName);

// A plain TEST can share this suite name because the parameterised cases are registered under
// SpecialRules/VideoPokerRuleTest.
TEST(VideoPokerRuleTest, AHandMeetingSeveralTestsTakesItsHighestRowEvenWhereALowerRowPaysMore) {
    // Joker's Wild: the wild royal row (100) lies above the five of a kind row (200); a joker and
    // four aces is never a royal, so it takes five of a kind.
    auto jokers = RulesTable(VariantJokersWild);
    EXPECT_EQ(Evaluate(*jokers, "X1 AH AD AS AC").row, 8);
    // Deuces Wild: four twos and a ten also make five of a kind and a wild royal; four deuces pays.
    auto deuces = RulesTable(VariantDeucesWild);
    const PokerEvaluation e = Evaluate(*deuces, "2H 2C 2D 2S 10H");
    EXPECT_EQ(e.hand, HandFourDeuces);
    EXPECT_EQ(e.row, 8);
    // The lower hands pass their own tests on the same cards, so it is the order of the rows that
    // makes four deuces win, not a test that excludes the others.
    EXPECT_TRUE(deuces->TestHand(0, HandFiveOfAKind));
    EXPECT_TRUE(deuces->TestHand(0, HandWildRoyalFlush));
}

} // namespace
