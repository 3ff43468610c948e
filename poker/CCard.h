#pragma once
// One playing card of the video poker deck: a rank 1 (two) .. 13 (ace) and a suit 1 (hearts),
// 2 (clubs), 3 (diamonds), 4 (spades) or 5 (joker, which carries rank 13). The placeholder card
// (rank 0, suit 0, not valid) stands in a hand position whose card was discarded and not yet
// replaced.
#include <cstdint>

class CCard {
public:
    CCard() = default;
    CCard(int32_t cardRank, int32_t cardSuit, bool isValid);
    virtual ~CCard();

    bool IsJoker() const { return suit == 5; }

    int32_t rank = 0;
    int32_t suit = 0;
    uint8_t valid = 0;
};
