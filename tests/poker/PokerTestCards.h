#pragma once
// Cards written as players write them, for the video poker tests: "AH" (ace of hearts), "10D",
// "2C", "KS", and "X1" / "X2" for the two jokers. Deck index (suit - 1) x 13 + (rank - 1) for the
// 52 cards, 52 and 53 for the jokers.
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

namespace PokerTestCards {

inline int CardIndex(const std::string& text) {
    if (text == "X1") return 52;
    if (text == "X2") return 53;
    if (text.size() < 2) throw std::invalid_argument("card " + text);
    const std::string rankText = text.substr(0, text.size() - 1);
    const char suitText = text.back();
    static const char* const ranks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    int rank = 0;
    for (int r = 0; r < 13; ++r)
        if (rankText == ranks[r]) rank = r + 1;
    const std::string suits = "HCDS";
    const size_t suit = suits.find(suitText);
    if (rank == 0 || suit == std::string::npos) throw std::invalid_argument("card " + text);
    return static_cast<int>(suit) * 13 + (rank - 1);
}

// Five cards separated by blanks.
inline std::array<int, 5> Hand(const std::string& text) {
    std::istringstream in(text);
    std::array<int, 5> cards{};
    for (int& c : cards) {
        std::string word;
        in >> word;
        c = CardIndex(word);
    }
    return cards;
}

} // namespace PokerTestCards
