#pragma once
// The Nimbrecht pays worked out by hand for the tests, apart from the machine's evaluation: the
// pay table as the machine's chart prints it, and a window's line total read line by line over the
// 40 four-row lines (the reel-1 symbol with wilds standing in, leading wilds taking the symbol after
// them; the Bonus, the Special and the Wild pay nothing themselves).
#include "slots/video/VideoSlotPaylineTables.h"

#include <array>
#include <cstdint>

namespace NimbrechtLedger {

constexpr int Blonde = 0, Blue = 1, Bonus = 2, Chandelier = 3, Gold = 4, Joker = 5, Painting = 6, Red = 7,
              SilverMask = 8, Special = 9, Venetian = 10, VenetianPurple = 11, Wild = 12;

// Credits per credit bet for 3, 4 and 5 of a kind.
inline int64_t Pay(int symbol, int count) {
    if (count < 3 || count > 5) return 0;
    static const int64_t pays[13][3] = {
        {15, 50, 125}, {10, 45, 125}, {0, 0, 0}, {5, 25, 75},   {40, 75, 200}, {5, 25, 75}, {10, 45, 125},
        {5, 25, 75},   {5, 25, 75},   {0, 0, 0}, {10, 45, 125}, {10, 45, 125}, {0, 0, 0},
    };
    return symbol >= 0 && symbol < 13 ? pays[symbol][count - 3] : 0;
}

using Window = std::array<std::array<int, 5>, 4>; // rows 1..4, reels 1..5

// The five symbols of one line: the reel-1 symbol runs on through equal symbols and wilds; a line
// of leading wilds takes the first other symbol as its own.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int symbol = s[0];
    int count = 1;
    for (int r = 1; r < 5; ++r) {
        if (s[static_cast<size_t>(r)] == symbol || s[static_cast<size_t>(r)] == Wild) {
            ++count;
        } else if (symbol == Wild) {
            symbol = s[static_cast<size_t>(r)];
            ++count;
        } else {
            break;
        }
    }
    return symbol == Wild ? 0 : Pay(symbol, count);
}

// The total of the first `lines` lines at `bet` per line.
inline int64_t WindowPay(const Window& w, int bet, int lines = 40) {
    int64_t total = 0;
    for (int i = 0; i < lines; ++i) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(PaylinesFourRow[i].rows[r] - 1)][static_cast<size_t>(r)];
        total += LinePay(s) * bet;
    }
    return total;
}

} // namespace NimbrechtLedger
