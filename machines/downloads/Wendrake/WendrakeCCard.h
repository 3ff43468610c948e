#pragma once
// One playing card of the Wendrake table games. Ranks run 1 ("2") .. 9 ("10"), 10 jack, 11 queen,
// 12 king, 13 ace, and compare as numbers (the ace is the highest card at war); suits 1 hearts,
// 2 clubs, 3 diamonds, 4 spades (the order of the card images).
#include <cstdint>
#include <string>

class WendrakeCCard {
public:
    static constexpr int32_t RankTen = 9;
    static constexpr int32_t RankAce = 13;

    WendrakeCCard() = default;
    WendrakeCCard(int32_t cardRank, int32_t cardSuit, bool shownFaceUp = false)
        : rank(cardRank), suit(cardSuit), faceUp(shownFaceUp ? 1 : 0) {}
    virtual ~WendrakeCCard() = default;

    int32_t rank = 1;
    int32_t suit = 1;
    uint8_t faceUp = 0; // 0 shows the back
};

// The card's blackjack value: an ace 1, "2".."9" their pips, ten and the faces 10.
int GetCardValue(const WendrakeCCard& card);

// The card as the developer's log names it: 2..10, J, Q, K, A.
std::string CardName(const WendrakeCCard& card);
