#pragma once
// The pay tables of the six video poker variants, kept apart from the table's logic: which hand
// each of the 13 pay-table rows shows (row 0 at the bottom; the rows are evaluated from the top
// and shown in this order, also where a lower row pays more), the credits paid per credit bet
// for every hand, the decks, the win sounds' row thresholds, and the denominations of the table.
#include "poker/VideoPokerTypes.h"

#include <cstdint>

constexpr int VideoPokerRowCount = 13;
// -1 marks an empty row.
extern const int32_t VideoPokerRowHands[VideoPokerVariantCount][VideoPokerRowCount];
// Credits per credit bet; 0 for a hand the variant has no row for.
extern const int32_t VideoPokerPayTable[VideoPokerVariantCount][PokerHandCount];

// Cards in a variant's deck: the first n of the deck's indices (52 ordinary cards, then the
// jokers).
extern const int32_t VideoPokerCardCounts[VideoPokerVariantCount];

// The game id under which the statistics screen and the game library list each variant.
extern const int32_t VideoPokerVariantGameIds[VideoPokerVariantCount];
// The variant a game id 98..102 or 299 stands for; -1 for any other id.
int32_t VideoPokerVariantOfGameId(int32_t gameId);

// The variant each value of the menu's settings entry opens (0 Deuces Wild, 1 Jacks or Better,
// 2 Double Premium, 3 Triple Premium, 4 Joker's Wild, 5 Double Jokers Wild).
extern const VideoPokerVariant VideoPokerMenuChoiceVariants[VideoPokerVariantCount];
// The variant a settings value opens. A value outside 0..5 (only a damaged settings file holds
// one) opens the variant of value 0, the settings' default.
VideoPokerVariant VideoPokerVariantForMenuChoice(int32_t choice);

// Win sounds by the matching row: none for row 0, the top win from row TopWinRow, the big win
// from row BigWinRow, below that pay level (row + 2).
struct VideoPokerWinSoundRows {
    int32_t topWinRow;
    int32_t bigWinRow;
};
extern const VideoPokerWinSoundRows VideoPokerWinSounds[VideoPokerVariantCount];

// Cents per credit by denomination index; the table always plays index 2, one dollar a credit.
constexpr int VideoPokerDenominationCount = 7;
extern const int32_t VideoPokerDenominations[VideoPokerDenominationCount];
constexpr int32_t VideoPokerDenominationIndex = 2;

// Above this a computed pay is taken for a fault and nothing is paid.
constexpr int32_t VideoPokerLargestPay = 8000;

// For log lines and tests: "Jacks or Better" and so on, "?" outside the range.
const char* VideoPokerVariantName(int32_t variant);
// The hand's name as the pay table's heading shows it ("Royal Flush", "Four 2s-4s + A-4"), also
// used in log lines; "No Win" for HandNone, "?" outside the range.
const char* PokerHandName(int32_t hand);
