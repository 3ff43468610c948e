// The deck, dealing and replacing, the automatic hold and the card images.
#include "poker/VideoPoker2010GameClass.h"

#include "engine/VarnixRandom.h"
#include "poker/PokerTestCards.h"
#include "poker/VideoPokerPayTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>

namespace {

using PokerTestCards::CardIndex;
using PokerTestCards::Hand;

// Passes null for all four constructor arguments, so a test can use only the rules: deck, hand,
// holds and image numbers. Create runs before SetVariant, and each call gives a new table, so
// holds and dealt marks cannot leak from one case into the next. The random generator is shared by
// all tables, which is why the dealing tests seed it themselves.
std::unique_ptr<VideoPoker2010GameClass> RulesTable(VideoPokerVariant variant) {
    auto table = std::make_unique<VideoPoker2010GameClass>(nullptr, nullptr, nullptr, nullptr);
    table->Create();
    table->SetVariant(variant);
    return table;
}

TEST(VideoPokerDeckTest, HoldsTheFiftyTwoCardsTwoJokersAndThePlaceholderAtTheirIndices) {
    auto table = RulesTable(VariantJacksOrBetter);
    // Ranks count from the two (1) to the ace (13), suits from 1. The ten of diamonds has rank 9
    // and suit 3, so it sits at 2 x 13 + 8 = 34, the number CardIndex("10D") gives.
    for (int suit = 1; suit <= 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const CCard* card = table->GetDeckCard((suit - 1) * 13 + (rank - 1));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->rank, rank);
            EXPECT_EQ(card->suit, suit);
            EXPECT_EQ(card->valid, 1);
        }
    }
    // Both jokers carry the same rank and suit, so a look-up by those two fields could not tell 52
    // from 53. Rank 13 is also the ace's rank, which matters when a joker lies beside an ace.
    for (int joker : {52, 53}) {
        EXPECT_EQ(table->GetDeckCard(joker)->rank, 13);
        EXPECT_EQ(table->GetDeckCard(joker)->suit, 5);
        EXPECT_EQ(table->GetDeckCard(joker)->valid, 1);
    }
    const CCard* placeholder = table->GetDeckCard(54);
    EXPECT_EQ(placeholder->rank, 0);
    EXPECT_EQ(placeholder->suit, 0);
    EXPECT_EQ(placeholder->valid, 0);
    // The placeholder at 54 is the last entry, so 55 is the first index past the end. An index out
    // of range gives null, and the image test below relies on that for its -1 case.
    EXPECT_EQ(table->GetDeckCard(55), nullptr);
    EXPECT_EQ(table->GetDeckCard(-1), nullptr);
}

TEST(VideoPokerDealTest, ADealNeverRepeatsACardAndStaysInTheVariantsDeck) {
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        auto table = RulesTable(static_cast<VideoPokerVariant>(v));
        // A fixed seed makes a failing deal repeatable, and adding v gives each variant a sequence
        // of its own.
        SeedRandom(1234u + static_cast<uint32_t>(v));
        const int n = VideoPokerCardCounts[v];
        // Collects the indices over all the deals of a variant, while the inner set covers a
        // single hand.
        std::set<int> seen;
        for (int deal = 0; deal < 3000; ++deal) {
            table->ResetHand();
            table->DealHand();
            std::set<int> hand;
            for (int k = 0; k < 5; ++k) {
                const int index = table->DeckIndexOf(table->GetHandCard(k));
                ASSERT_GE(index, 0);
                // The cards in play are the first n of the deck. A count of 52 shuts out both
                // jokers, and a count of 53 would let in index 52 but not 53.
                ASSERT_LT(index, n) << VideoPokerVariantName(v);
                ASSERT_TRUE(table->IsDealt(index));
                hand.insert(index);
                seen.insert(index);
            }
            // A set drops duplicates, so a repeated card would leave fewer than five entries.
            ASSERT_EQ(hand.size(), 5u) << VideoPokerVariantName(v) << " deal " << deal;
        }
        // Over many deals every card of the deck turns up, the jokers only where they belong.
        EXPECT_EQ(static_cast<int>(seen.size()), n) << VideoPokerVariantName(v);
    }
}

TEST(VideoPokerDealTest, ReplacementsAreNeverADealtCardNorEachOther) {
    for (int v = 0; v < VideoPokerVariantCount; ++v) {
        auto table = RulesTable(static_cast<VideoPokerVariant>(v));
        SeedRandom(99u + static_cast<uint32_t>(v));
        for (int round = 0; round < 2000; ++round) {
            // The dealt marks are compared with this round's deal alone at the end of the loop, so
            // the marks of the round before must be gone by then.
            table->ResetHand();
            table->DealHand();
            int dealt[5];
            for (int k = 0; k < 5; ++k)
                dealt[k] = table->DeckIndexOf(table->GetHandCard(k));
            // Discard a pattern of positions (round decides which), replacing them by the placeholder.
            int drawn[5];
            // Bit k of the round decides position k. Round 5 is binary 00101 and discards
            // positions 0 and 2, round 0 discards nothing and round 31 all five. The 32 patterns
            // come round again more than sixty times in 2000 rounds.
            for (int k = 0; k < 5; ++k)
                drawn[k] = (round >> k) & 1 ? VideoPoker2010GameClass::PlaceholderIndex : dealt[k];
            // Puts the placeholder in the discarded positions, which are the ones ReplaceDiscards
            // fills. The discarded cards must keep their dealt marks through this call, as the
            // check of the marks below expects.
            table->SetHandCards(drawn);
            table->ReplaceDiscards();
            std::set<int> final;
            for (int k = 0; k < 5; ++k) {
                const int index = table->DeckIndexOf(table->GetHandCard(k));
                final.insert(index);
                if (drawn[k] != VideoPoker2010GameClass::PlaceholderIndex) {
                    EXPECT_EQ(index, dealt[k]); // a held card stays
                } else {
                    // Compares with all five dealt cards, including those just thrown away: a
                    // discarded card must not come back in the same hand.
                    for (int d : dealt)
                        ASSERT_NE(index, d) << "a replacement repeats a dealt card";
                    ASSERT_LT(index, VideoPokerCardCounts[v]);
                }
            }
            // Catches two replacements that are the same card, which the comparison with the dealt
            // cards cannot see.
            ASSERT_EQ(final.size(), 5u);
            // The dealt marks are those of the deal.
            for (int i = 0; i < VideoPoker2010GameClass::DealtMarkCount; ++i) {
                // Replacements are not marked: after the draw the marks still name the five cards
                // first dealt, also those that have left the hand.
                const bool wasDealt = std::find(std::begin(dealt), std::end(dealt), i) != std::end(dealt);
                ASSERT_EQ(table->IsDealt(i), wasDealt);
            }
        }
    }
}

TEST(VideoPokerDealTest, TheSameSeedDealsTheSameHand) {
    auto first = RulesTable(VariantDoubleJokersWild);
    auto second = RulesTable(VariantDoubleJokersWild);
    SeedRandom(777);
    first->DealHand();
    // Both tables draw from the one generator, so it has to be seeded again here. Otherwise the
    // second table would go on where the first deal stopped.
    SeedRandom(777);
    second->DealHand();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(first->DeckIndexOf(first->GetHandCard(k)), second->DeckIndexOf(second->GetHandCard(k)));
}

// --- automatic hold ------------------------------------------------------------------------------------

struct AutoHoldCase {
    VideoPokerVariant variant;
    // Five cards in the notation of Hand, separated by blanks.
    const char* cards;
    const char* held; // one character a position, 'H' held
};

// The variant's name without its spaces and punctuation, then the cards joined by '_'.
void PrintTo(const AutoHoldCase& c, std::ostream* os) {
    // The cast is needed because isalnum is undefined for a negative char.
    for (const char* p = VideoPokerVariantName(c.variant); *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) *os << *p;
    *os << '_';
    for (const char* p = c.cards; *p; ++p)
        *os << (*p == ' ' ? '_' : *p);
}

// The holds follow the paying hand, not the cards' promise: a pair of tens pays nothing in Jacks
// or Better, so none of it is held. In the string, "H.H.." means positions 0 and 2. In the last
// two rows the fifth card is held because it counts towards the pay, while a nine beside four aces
// in Double Premium is let go.
const AutoHoldCase kAutoHoldCases[] = {
    {VariantJacksOrBetter, "2H 5C 8D JS KH", "....."}, // nothing pays: nothing held
    {VariantJacksOrBetter, "QH 4C QD 7S 9H", "H.H.."}, // the pair
    {VariantJacksOrBetter, "10H 10C 4D 7S 9H", "....."},
    {VariantJacksOrBetter, "QH 4C QD 4S 9H", "HHHH."}, // both pairs
    {VariantJacksOrBetter, "7H 7C 4D 7S 9H", "HH.H."}, // the trips
    {VariantJacksOrBetter, "7H 7C 7D 7S 9H", "HHHH."}, // the quads
    {VariantJacksOrBetter, "2H 3C 4D 5S 6H", "HHHHH"}, // straight, flush, full house: all five
    {VariantJacksOrBetter, "2H 9H 4H 5H JH", "HHHHH"},
    {VariantJacksOrBetter, "2H 2C 9D 9S 9H", "HHHHH"},
    {VariantJokersWild, "X1 KH 4D 7S 9C", "HH..."}, // a joker and a king: a pair of kings
    {VariantJokersWild, "X1 AH 4D 7S 9C", "HH..."}, // the joker is an ace by its rank too
    {VariantJokersWild, "X1 QH QD 7S 9C", "HHH.."}, // trips with the joker
    {VariantDeucesWild, "2H KC KD 7S 9H", "HHH.."}, // trips: the kings and every two
    {VariantDeucesWild, "2H 2C KD 7S 9H", "HHH.."}, // trips of kings with two twos
    {VariantDeucesWild, "2H 2C 2D 2S 9H", "HHHH."}, // four deuces: the twos only
    {VariantDeucesWild, "2H 7C 7D 7S 9H", "HHHH."}, // four of a kind with a two
    {VariantDoubleJokersWild, "X1 X2 8H 8C 3D", "HHHH."},
    {VariantDoublePremium, "6H 6C 6D 6S 9H", "HHHH."}, // four fives to kings: the quads
    {VariantDoublePremium, "3H 3C 3D 3S 9H", "HHHH."}, // four twos to fours
    {VariantDoublePremium, "AH AC AD AS 9H", "HHHH."}, // four aces: the aces
    {VariantTriplePremium, "AH AC AD AS 3H", "HHHHH"}, // with a kicker: all five
    {VariantTriplePremium, "4H 4C 4D 4S AH", "HHHHH"},
};

class VideoPokerAutoHoldTest : public ::testing::TestWithParam<AutoHoldCase> {};

TEST_P(VideoPokerAutoHoldTest, HoldsWhatTheTableSaysForTheHand) {
    const AutoHoldCase& c = GetParam();
    auto table = RulesTable(c.variant);
    // The array returned by Hand lives only to the end of this statement, so the pointer must not
    // be kept. The table is new and nothing is held yet, so the holds read below come from
    // AutoHold alone.
    table->SetHandCards(Hand(c.cards).data());
    table->AutoHold();
    std::string held;
    for (int k = 0; k < 5; ++k)
        held += table->IsHeld(k) ? 'H' : '.';
    EXPECT_EQ(held, c.held) << c.cards;
}

TEST(VideoPokerAutoHoldTest, OnlySetsHoldsNeverClearsThem) {
    auto table = RulesTable(VariantJacksOrBetter);
    table->SetHandCards(Hand("QH 4C QD 7S 9H").data());
    // Position 4 is the nine, which is no part of the pair of queens at 0 and 2. Its hold can
    // therefore only come from this call, and it must outlast AutoHold.
    table->SetHeld(4, true);
    table->AutoHold();
    EXPECT_TRUE(table->IsHeld(4));
    EXPECT_TRUE(table->IsHeld(0));
    EXPECT_FALSE(table->IsHeld(1));
}

// GoogleTest accepts only letters, digits and underscores in a test name and needs each name to be
// unique. The index in front keeps names apart even if two variants use the same cards: entry 1
// becomes "1_QH4CQD7S9H".
std::string AutoHoldName(const ::testing::TestParamInfo<AutoHoldCase>& param) {
    std::string name;
    for (const char* p = param.param.cards; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return std::to_string(param.index) + "_" + name;
}

// The prefix makes these tests the suite Hands/VideoPokerAutoHoldTest, so the plain TEST above
// with the same suite name does not clash with them.
INSTANTIATE_TEST_SUITE_P(Hands, VideoPokerAutoHoldTest, ::testing::ValuesIn(kAutoHoldCases), AutoHoldName);

// --- card images -----------------------------------------------------------------------------------------

TEST(VideoPokerCardImageTest, MapsEveryCardToItsImageEntry) {
    // The images are sorted by rank with the aces first, four suits to a rank: entry = (rank mod
    // 13) x 4 + (suit - 1). The ten of diamonds, rank 9 and suit 3, gives 36 + 2 = 38, and an ace,
    // rank 13, falls to 0. After these 52 come the back (52), the joker (53) and the wild twos (54
    // to 57).
    const struct {
        VideoPokerVariant variant;
        int deckIndex; // -1: none
        int entry;
    } cases[] = {
        {VariantJacksOrBetter, -1, -1},
        {VariantJacksOrBetter, 54, -1}, // the placeholder
        {VariantJacksOrBetter, CardIndex("AH"), 0},
        {VariantJacksOrBetter, CardIndex("AC"), 1},
        {VariantJacksOrBetter, CardIndex("AS"), 3},
        {VariantJacksOrBetter, CardIndex("2H"), 4},
        {VariantJacksOrBetter, CardIndex("2S"), 7},
        {VariantJacksOrBetter, CardIndex("10D"), 38},
        {VariantJacksOrBetter, CardIndex("KS"), 51},
        {VariantJokersWild, 52, 53},
        {VariantDoubleJokersWild, 53, 53},
        {VariantDeucesWild, CardIndex("2H"), 54},
        {VariantDeucesWild, CardIndex("2C"), 55},
        {VariantDeucesWild, CardIndex("2D"), 56},
        {VariantDeucesWild, CardIndex("2S"), 57},
        {VariantDeucesWild, CardIndex("3S"), 11},
    };
    for (const auto& c : cases) {
        // The variant takes part in the mapping: the two of hearts is entry 4 in Jacks or Better
        // but 54 in Deuces Wild. For index -1 the deck gives null, which CardImageIndex must
        // answer with -1.
        auto table = RulesTable(c.variant);
        EXPECT_EQ(table->CardImageIndex(table->GetDeckCard(c.deckIndex)), c.entry) << c.deckIndex;
    }
    // Every ordinary card has an entry of its own, and its name carries its rank and suit.
    auto table = RulesTable(VariantJacksOrBetter);
    // Two cards sharing an image would leave fewer than 52 entries in the set.
    std::set<int> entries;
    for (int i = 0; i < 52; ++i)
        entries.insert(table->CardImageIndex(table->GetDeckCard(i)));
    EXPECT_EQ(entries.size(), 52u);
    EXPECT_EQ(VideoPokerScreen::CardImageName(table->CardImageIndex(table->GetDeckCard(CardIndex("QD"))), 3),
              "VideoPoker2010/Gfx/Cards/queenD3.png");
    // The face-down entry has one picture whatever the frame, so frame 4 still names vpCardBack1.
    // The frames of a turning back have their own names from CardBackFrameName.
    EXPECT_EQ(VideoPokerScreen::CardImageName(52, 4), "VideoPoker2010/Gfx/Cards/vpCardBack1.png");
    EXPECT_EQ(VideoPokerScreen::CardImageName(57, 5), "VideoPoker2010/Gfx/Cards/twoSW5.png");
    EXPECT_EQ(VideoPokerScreen::CardImageName(53, 1), "VideoPoker2010/Gfx/Cards/joker1.png");
}

} // namespace
