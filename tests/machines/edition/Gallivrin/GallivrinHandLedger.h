#pragma once
// The pays of a Gallivrin window worked out by hand, apart from the machine: the pay table and the
// twenty lines typed from the machine's line table, one line read as a player reads it.
#include <algorithm>
#include <array>
#include <cstdint>

namespace GallivrinHandLedger {

using Window = std::array<std::array<int, 5>, 3>; // rows 1..3, reels 1..5

// Credits per credit bet for 3, 4, 5 of a kind.
inline int Pay(int symbol, int count) {
    static const int pays[13][3] = {
        {0, 0, 0},    {10, 75, 200}, {10, 75, 250}, {30, 75, 500}, {0, 0, 0},       {2, 10, 50},    {3, 20, 90},
        {5, 35, 125}, {10, 50, 150}, {2, 15, 75},   {5, 25, 100},  {75, 500, 4000}, {50, 150, 500},
    };
    if (count < 3 || symbol < 0 || symbol > 12) return 0;
    return pays[symbol][std::min(count, 5) - 3];
}

// Rows (1..3) of the twenty lines.
inline const int (&Line(int line))[5] {
    static const int lines[20][5] = {
        {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
        {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
        {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
        {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
    };
    return lines[line];
}

// One line's pay in credits per credit bet: the leading wilds alone, or the first other symbol
// with the wilds standing in for it, whichever pays more (a tie to the symbol); a scatter never
// pays on a line.
inline int64_t LinePay(const std::array<int, 5>& s) {
    constexpr int Wild = 11;
    constexpr int Scatter = 6;
    int wilds = 0;
    while (wilds < 5 && s[static_cast<size_t>(wilds)] == Wild)
        ++wilds;
    const int wildPay = Pay(Wild, wilds);
    if (wilds == 5) return wildPay;
    const int symbol = s[static_cast<size_t>(wilds)];
    if (symbol == Scatter) return wildPay;
    int run = wilds;
    while (run < 5 && (s[static_cast<size_t>(run)] == symbol || s[static_cast<size_t>(run)] == Wild))
        ++run;
    const int symbolPay = Pay(symbol, run);
    return wildPay > symbolPay ? wildPay : symbolPay;
}

// Lines 1..lines and the scatters of the window at `bet` credits a line.
inline int64_t WindowPay(const Window& w, int64_t bet, int lines = 20) {
    int64_t total = 0;
    for (int line = 0; line < lines; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(Line(line)[r] - 1)][static_cast<size_t>(r)];
        total += LinePay(s) * bet;
    }
    int scatters = 0;
    for (const auto& row : w)
        for (int s : row)
            if (s == 6) ++scatters;
    total += static_cast<int64_t>(Pay(6, scatters)) * bet * lines;
    return total;
}

} // namespace GallivrinHandLedger
