/*
 * Stores rank and suit as given, without checking their ranges.
 */
#include "poker/CCard.h"

CCard::CCard(int32_t cardRank, int32_t cardSuit, bool isValid)
    : rank(cardRank), suit(cardSuit), valid(isValid ? 1 : 0) {}

CCard::~CCard() = default;
