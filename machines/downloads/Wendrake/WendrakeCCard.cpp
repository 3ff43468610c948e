#include "machines/downloads/Wendrake/WendrakeCCard.h"

int GetCardValue(const WendrakeCCard& card) {
    if (card.rank == WendrakeCCard::RankAce) return 1;
    if (card.rank >= 1 && card.rank <= 8) return card.rank + 1;
    return 10;
}
