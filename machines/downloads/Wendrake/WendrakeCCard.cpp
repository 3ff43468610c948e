/*
 * Turns a card's rank into its blackjack value and its log name.
 */
#include "machines/downloads/Wendrake/WendrakeCCard.h"

int GetCardValue(const WendrakeCCard& card) {
    if (card.rank == WendrakeCCard::RankAce) return 1;
    // Ranks run one below the pips: rank 8 is a "9".
    if (card.rank >= 1 && card.rank <= 8) return card.rank + 1;
    return 10;
}

std::string CardName(const WendrakeCCard& card) {
    static const char* const Faces[] = {"J", "Q", "K", "A"};
    if (card.rank >= 10 && card.rank <= WendrakeCCard::RankAce) return Faces[card.rank - 10];
    return std::to_string(card.rank + 1);
}
