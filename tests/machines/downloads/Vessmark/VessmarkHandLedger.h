#pragma once
// The pays of a Vessmark window worked out by hand, apart from the machine: the pay table and the
// twenty lines typed from the machine's line table, one line read as a player reads it.
#include <algorithm>
#include <array>
#include <cstdint>

namespace VessmarkHandLedger {

using Window = std::array<std::array<int, 5>, 3>; // rows 1..3, reels 1..5

inline bool IsWild(int s) {
    return s == 10 || s == 20;
}

inline bool IsScatter(int s) {
    return s == 8 || s == 19;
}

// Credits per credit bet for 1..5 of a kind; the free-spin symbols 11..20 pay as 0..8 and 10.
inline int Pay(int symbol, int count) {
    static const int pays[11][5] = {
        {0, 0, 10, 40, 150}, {0, 0, 40, 80, 400}, {0, 0, 10, 25, 150},     {0, 0, 40, 80, 400},
        {0, 0, 5, 10, 50},   {0, 0, 20, 75, 250}, {0, 0, 5, 20, 75},       {0, 0, 20, 50, 250},
        {0, 1, 3, 10, 50},   {0, 0, 0, 0, 0},     {2, 10, 100, 400, 2000},
    };
    if (symbol >= 11 && symbol <= 19) symbol -= 11;
    if (symbol == 20) symbol = 10;
    if (symbol < 0 || symbol > 10 || count < 1) return 0;
    return pays[symbol][std::min(count, 5) - 1];
}

// One line's pay in credits per credit bet (before the free-spin multiplier): the leading wilds
// alone, or the first other symbol with the wilds standing in, whichever pays more (a tie to the
// symbol); the symbol's pay is doubled when a wild is in its run. A scatter ends the line.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int wilds = 0;
    while (wilds < 5 && IsWild(s[static_cast<size_t>(wilds)]))
        ++wilds;
    const int wildPay = Pay(20, wilds);
    if (wilds == 5) return wildPay;
    const int symbol = s[static_cast<size_t>(wilds)];
    if (IsScatter(symbol)) return wildPay;
    int run = wilds;
    bool wildInRun = wilds > 0;
    while (run < 5 && (s[static_cast<size_t>(run)] == symbol || IsWild(s[static_cast<size_t>(run)]))) {
        wildInRun = wildInRun || IsWild(s[static_cast<size_t>(run)]);
        ++run;
    }
    const int symbolPay = Pay(symbol, run);
    if (wildPay > symbolPay) return wildPay;
    return wildInRun ? 2 * symbolPay : symbolPay;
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

// Lines 1..lines and the scatters of the window at `bet` credits a line, times `multiplier`.
inline int64_t WindowPay(const Window& w, int64_t bet, int lines = 20, int64_t multiplier = 1) {
    int64_t total = 0;
    for (int line = 0; line < lines; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(Line(line)[r] - 1)][static_cast<size_t>(r)];
        total += LinePay(s) * bet * multiplier;
    }
    int scatters = 0;
    for (const auto& row : w)
        for (int s : row)
            if (IsScatter(s)) ++scatters;
    total += static_cast<int64_t>(Pay(8, scatters)) * bet * lines * multiplier;
    return total;
}

// Whether the free-spin symbol shows on reels 1, 3 and 5.
inline bool Triggers(const Window& w) {
    for (int r : {0, 2, 4}) {
        bool found = false;
        for (const auto& row : w)
            found = found || row[static_cast<size_t>(r)] == 9;
        if (!found) return false;
    }
    return true;
}

} // namespace VessmarkHandLedger
