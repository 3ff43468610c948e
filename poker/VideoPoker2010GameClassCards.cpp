// The cards: dealing and replacing, the seventeen hand tests, evaluation against a variant's pay
// table, pays, the automatic hold and the card images.
#include "poker/VideoPoker2010GameClass.h"

#include "engine/VarnixRandom.h"
#include "poker/VideoPokerAutoHoldTable.h"
#include "poker/VideoPokerPayTables.h"

namespace {

// Deals cards from the variant's part of the deck, replaces discards, and finds which paying hand
// the five cards make. Judging starts in CountHand, which turns the hand into a tally of ranks,
// suits and wild cards; the tests read that tally instead of the cards, so it must be fresh before
// TestHand is called. EvaluateHand does both steps and walks the variant's pay rows until one
// matches. Some tests also store the rank they matched, which AutoHold then uses to choose cards.
// Dealing and replacing share the dealt_ marks, which keep a card from appearing twice in one
// hand.
constexpr uint32_t Bit(int rank) {
    return 1u << rank;
}

// Ten, jack, queen, king, ace.
constexpr uint32_t RoyalRanks = Bit(9) | Bit(10) | Bit(11) | Bit(12) | Bit(13);
// Two, three, four, five and ace: the one straight in which the ace plays low.
constexpr uint32_t WheelRanks = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(13);

int CountBits(uint32_t bits) {
    return __builtin_popcount(bits);
}

} // namespace

// Twos are wild in Deuces Wild alone, so the same hand can tally differently after a variant
// switch.
bool VideoPoker2010GameClass::IsWild(const CCard* card) const {
    return card->suit == SuitJoker || (variant_ == VariantDeucesWild && card->rank == RankTwo);
}

void VideoPoker2010GameClass::CountHand() {
    tally_ = HandTally();
    for (const CCard* card : hand_) {
        if (!card) continue;
        if (IsWild(card)) {
            // A wild card is left out of the rank and suit counts; the tests add wildCount
            // themselves, so counting it in both places would use it twice.
            ++tally_.wildCount;
            continue;
        }
        // The bounds match the sizes of rankCounts and suitCounts, so an odd card is skipped
        // rather than written outside the arrays.
        if (card->rank < 0 || card->rank > 13 || card->suit < 0 || card->suit > 4) continue;
        ++tally_.rankCounts[card->rank];
        ++tally_.suitCounts[card->suit];
        if (card->rank >= 1) tally_.presentRanks |= Bit(card->rank);
    }
}

// --- the hand tests (ranks are scanned from the highest down; the first found is kept) -----------

bool VideoPoker2010GameClass::IsJacksOrBetter() {
    // Two kings without a wild card give 2 + 0, and one king with one wild card gives 1 + 1. The
    // match is exact, so three kings fail here and are left to the higher rows, which EvaluateHand
    // tries first.
    for (int r = RankAce; r >= RankJack; --r) {
        if (tally_.rankCounts[r] + tally_.wildCount == 2) {
            pairRank_ = r;
            return true;
        }
    }
    return false;
}

// Walks down from the aces and stops at two pairs, so pairRank_ gets the higher rank and
// secondPairRank_ the lower. Each wild card can complete one single card: K K 9 4 and a wild card
// give kings, then nines. Neither field changes unless both pairs are found.
bool VideoPoker2010GameClass::IsTwoPair() {
    int spareWilds = tally_.wildCount;
    int pairs = 0;
    int first = 0;
    for (int r = RankAce; r >= RankTwo && pairs < 2; --r) {
        const int c = tally_.rankCounts[r];
        if (c == 2) {
            // a pair as dealt
        } else if (c == 1 && spareWilds > 0) {
            --spareWilds; // a wild card pairs it
        } else {
            continue;
        }
        if (++pairs == 1) {
            first = r;
        } else {
            pairRank_ = first;
            secondPairRank_ = r;
        }
    }
    return pairs == 2;
}

bool VideoPoker2010GameClass::IsThreeOfAKind() {
    for (int r = RankAce; r >= RankTwo; --r) {
        if (tally_.rankCounts[r] + tally_.wildCount == 3) {
            tripsRank_ = r;
            return true;
        }
    }
    return false;
}

// Counts distinct ranks inside a five-rank window and lets wild cards fill the gaps. 5 6 8 9 and a
// wild card give 4 + 1 = 5. A repeated rank sets one bit only, so a hand with a pair falls short.
bool VideoPoker2010GameClass::IsStraight() const {
    const uint32_t present = tally_.presentRanks;
    // The last window is two to six; going lower would reach bit 0, which is no real rank. The
    // ace-low straight is tested separately below.
    for (int top = RankAce; top >= RankFive + 1; --top) {
        const uint32_t window = Bit(top) | Bit(top - 1) | Bit(top - 2) | Bit(top - 3) | Bit(top - 4);
        if (CountBits(present & window) + tally_.wildCount == 5) return true;
    }
    return CountBits(present & WheelRanks) + tally_.wildCount == 5;
}

bool VideoPoker2010GameClass::HasFlushSuit() const {
    // Starts at hearts, so suit 0, where the placeholder is counted, can't make a flush.
    for (int s = SuitHearts; s <= SuitSpades; ++s)
        if (tally_.suitCounts[s] + tally_.wildCount == 5) return true;
    return false;
}

bool VideoPoker2010GameClass::IsFlush() const {
    return HasFlushSuit();
}

bool VideoPoker2010GameClass::IsFullHouse() const {
    int pairs = 0;
    bool trips = false;
    for (int r = RankTwo; r <= RankAce; ++r) {
        pairs += tally_.rankCounts[r] == 2 ? 1 : 0;
        trips = trips || tally_.rankCounts[r] == 3;
    }
    // Assumes five cards. Three wild cards complete any two others, two need a natural pair (8 8 K
    // becomes 8 8 8 K K), and one needs two pairs or three alike.
    switch (tally_.wildCount) {
    case 3:
        return true;
    case 2:
        return pairs >= 1;
    case 1:
        return pairs == 2 || trips;
    default:
        return trips && pairs >= 1;
    }
}

bool VideoPoker2010GameClass::IsFourOfAKind() {
    for (int r = RankAce; r >= RankTwo; --r) {
        if (tally_.rankCounts[r] + tally_.wildCount == 4) {
            quadRank_ = r;
            return true;
        }
    }
    return false;
}

// Counts natural cards alone, as do the other tests split by quad rank; a wild card doesn't
// complete these hands.
bool VideoPoker2010GameClass::IsFourFivesToKing() {
    for (int r = RankKing; r >= RankFive; --r) {
        if (tally_.rankCounts[r] == 4) {
            quadRank_ = r;
            return true;
        }
    }
    return false;
}

bool VideoPoker2010GameClass::IsFourTwosToFours() {
    for (int r = RankFour; r >= RankTwo; --r) {
        if (tally_.rankCounts[r] == 4) {
            quadRank_ = r;
            return true;
        }
    }
    return false;
}

bool VideoPoker2010GameClass::IsFourTwosToFoursWithKicker() {
    for (int r = RankFour; r >= RankTwo; --r) {
        if (tally_.rankCounts[r] != 4) continue;
        // An ace or another rank from two to four is the kicker: 3 3 3 3 A passes, 3 3 3 3 9
        // doesn't.
        bool kicker = tally_.rankCounts[RankAce] >= 1;
        for (int k = RankTwo; k <= RankFour; ++k)
            kicker = kicker || (k != r && tally_.rankCounts[k] >= 1);
        if (kicker) {
            quadRank_ = r;
            return true;
        }
    }
    return false;
}

bool VideoPoker2010GameClass::IsFourAces() const {
    return tally_.rankCounts[RankAce] == 4;
}

bool VideoPoker2010GameClass::IsFourAcesWithKicker() const {
    return tally_.rankCounts[RankAce] == 4 &&
           (tally_.rankCounts[RankTwo] + tally_.rankCounts[RankThree] + tally_.rankCounts[RankFour]) >= 1;
}

bool VideoPoker2010GameClass::IsFiveOfAKind() const {
    for (int r = RankAce; r >= RankTwo; --r)
        if (tally_.rankCounts[r] + tally_.wildCount == 5) return true;
    return false;
}

bool VideoPoker2010GameClass::IsStraightFlush() const {
    // Both tests need all five cards, so together they mean that the suited cards are also the
    // ones in sequence.
    return HasFlushSuit() && IsStraight();
}

bool VideoPoker2010GameClass::IsWildRoyalFlush() const {
    // Also true for a royal flush without wild cards, so the order of the variant's rows decides
    // which of the two is reported.
    return HasFlushSuit() && CountBits(tally_.presentRanks & RoyalRanks) + tally_.wildCount == 5;
}

bool VideoPoker2010GameClass::IsRoyalFlush() const {
    for (int s = SuitHearts; s <= SuitSpades; ++s)
        if (tally_.suitCounts[s] == 5) return (tally_.presentRanks & RoyalRanks) == RoyalRanks;
    return false;
}

bool VideoPoker2010GameClass::IsFourDeuces() const {
    return tally_.wildCount == 4;
}

// A successful pair, trips or quad test also writes its rank field, while a failed one leaves the
// earlier value standing. DrawPayTable calls this too, so drawing can change those fields.
bool VideoPoker2010GameClass::TestHand(int, PokerHand hand) {
    switch (hand) {
    case HandJacksOrBetter:
        return IsJacksOrBetter();
    case HandTwoPair:
        return IsTwoPair();
    case HandThreeOfAKind:
        return IsThreeOfAKind();
    case HandStraight:
        return IsStraight();
    case HandFlush:
        return IsFlush();
    case HandFullHouse:
        return IsFullHouse();
    case HandFourOfAKind:
        return IsFourOfAKind();
    case HandFourFivesToKing:
        return IsFourFivesToKing();
    case HandFourTwosToFours:
        return IsFourTwosToFours();
    case HandFourTwosToFoursWithKicker:
        return IsFourTwosToFoursWithKicker();
    case HandFourAces:
        return IsFourAces();
    case HandFourAcesWithKicker:
        return IsFourAcesWithKicker();
    case HandFiveOfAKind:
        return IsFiveOfAKind();
    case HandStraightFlush:
        return IsStraightFlush();
    case HandWildRoyalFlush:
        return IsWildRoyalFlush();
    case HandRoyalFlush:
        return IsRoyalFlush();
    case HandFourDeuces:
        return IsFourDeuces();
    case HandNone:
        break;
    }
    return false;
}

PokerEvaluation VideoPoker2010GameClass::EvaluateHand() {
    CountHand();
    const int32_t* rows = VideoPokerRowHands[variant_];
    // Higher row indexes are tried first. Many hands pass several tests, such as a straight flush
    // that is also a flush and a straight, so this order decides the pay. Negative entries are
    // unused rows.
    for (int row = VideoPokerRowCount - 1; row >= 0; --row) {
        const int32_t hand = rows[row];
        if (hand >= 0 && TestHand(0, static_cast<PokerHand>(hand)))
            return PokerEvaluation{row, static_cast<PokerHand>(hand)};
    }
    return PokerEvaluation{};
}

int32_t VideoPoker2010GameClass::PayoutCredits(VideoPokerVariant variant, PokerHand hand, int bet) {
    if (!IsValidVideoPokerVariant(variant) || hand < 0 || hand >= PokerHandCount) return 0;
    // The royal flush here doesn't scale evenly: bets of 1 and 2 pay 500 and 1000, but 3 pays 2000
    // rather than 1500.
    if (variant == VariantDoubleJokersWild && hand == HandRoyalFlush) {
        switch (bet) {
        case 3:
            return 2000;
        case 4:
            return 3000;
        case 5:
            return 4000;
        default:
            return 500 * bet;
        }
    }
    return VideoPokerPayTable[variant][hand] * bet;
}

void VideoPoker2010GameClass::AutoHold() {
    const PokerEvaluation result = EvaluateHand();
    if (result.hand == HandNone) return;
    // The mask names what to keep for the hand found. Ranks come from the fields the matching test
    // just set, and wild cards need flags of their own because they don't share the pair's rank.
    const uint8_t keep = VideoPokerAutoHold[result.hand];
    for (int k = 0; k < HandSize; ++k) {
        const CCard* card = hand_[k];
        if (!card) continue;
        const bool hold =
            keep == KeepAll || ((keep & KeepPairRank) && card->rank == pairRank_) ||
            ((keep & KeepSecondPairRank) && card->rank == secondPairRank_) ||
            ((keep & KeepTripsRank) && card->rank == tripsRank_) ||
            ((keep & KeepQuadRank) && card->rank == quadRank_) || ((keep & KeepAces) && card->rank == RankAce) ||
            ((keep & KeepTwos) && card->rank == RankTwo) || ((keep & KeepJokers) && card->suit == SuitJoker) ||
            ((keep & KeepWildTwos) && variant_ == VariantDeucesWild && card->rank == RankTwo);
        // Sets holds and clears none, so positions already held stay held.
        if (hold) held_[k] = 1;
    }
}

// --- dealing ---------------------------------------------------------------------------------------------

void VideoPoker2010GameClass::DealHand() {
    // The variant plays with the first n deck entries, so n must not exceed the number of dealt_
    // marks.
    const uint32_t n = static_cast<uint32_t>(VideoPokerCardCounts[variant_]);
    for (int k = 0; k < HandSize; ++k) {
        uint32_t i = RandomUInt32() % n;
        // Draws again until an unmarked card turns up. At least five of the first n marks must be
        // clear at the start, or this loop can't end.
        while (dealt_[i])
            i = RandomUInt32() % n;
        dealt_[i] = 1;
        hand_[k] = deck_[i].get();
    }
}

void VideoPoker2010GameClass::ReplaceDiscards() {
    const uint32_t n = static_cast<uint32_t>(VideoPokerCardCounts[variant_]);
    std::array<uint8_t, DealtMarkCount> taken{};
    const CCard* placeholder = deck_[PlaceholderIndex].get();
    for (int k = 0; k < HandSize; ++k) {
        // Discards must already have been swapped for the placeholder; other cards, and empty
        // positions, are left alone.
        if (!hand_[k] || hand_[k] != placeholder) continue;
        uint32_t i = RandomUInt32() % n;
        // dealt_ still marks the original five cards, so a discard can't come straight back, and
        // taken keeps two replacements from being the same card.
        while (dealt_[i] || taken[i])
            i = RandomUInt32() % n;
        taken[i] = 1;
        hand_[k] = deck_[i].get();
    }
}

// --- card images and names ---------------------------------------------------------------------------------

int VideoPoker2010GameClass::CardImageIndex(const CCard* card) const {
    if (!card || !card->valid) return -1;
    // Must come before the suit check, which accepts hearts to spades and would turn the joker
    // away.
    if (card->suit == SuitJoker) return 53;
    if (card->suit < SuitHearts || card->suit > SuitSpades || card->rank < RankTwo || card->rank > RankAce) return -1;
    // Wild twos have their own pictures, entries 54 to 57.
    if (variant_ == VariantDeucesWild && card->rank == RankTwo) return 53 + card->suit;
    // Aces come first in the image order: they take entries 0 to 3, twos 4 to 7, and kings 48 to
    // 51.
    const int group = card->rank == RankAce ? 0 : card->rank;
    return (card->suit - 1) + 4 * group;
}

std::string VideoPoker2010GameClass::HandText() const {
    // Indexed by rank and suit number, so rank 9 with suit 3 reads "10D". Index 0 belongs to the
    // placeholder's values and has no name.
    static const char* const ranks[14] = {"?", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char suits[6] = {'?', 'H', 'C', 'D', 'S', '?'};
    std::string text;
    for (const CCard* card : hand_) {
        if (!text.empty()) text += ' ';
        if (!card)
            text += "--";
        else if (!card->valid)
            text += "??";
        else if (card->suit == SuitJoker)
            text += "Joker";
        else if (card->rank >= 1 && card->rank <= 13 && card->suit >= 1 && card->suit <= 4)
            text += std::string(ranks[card->rank]) + suits[card->suit];
        else
            text += "??";
    }
    return text;
}
