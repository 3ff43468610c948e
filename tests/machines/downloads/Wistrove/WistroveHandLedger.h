#pragma once
// The pays of a Wistrove window worked out by hand, apart from the machine: the pay table and the
// twenty lines typed from the machine's line table and pay chart, one line read as a player reads
// it.
#include <algorithm>
#include <array>
#include <cstdint>

namespace WistroveHandLedger {

using Window = std::array<std::array<int, 5>, 3>; // rows 1..3, reels 1..5

constexpr int Wild = 10;
constexpr int Scatter = 8;
constexpr int Tornado = 9;

// Credits per credit bet for 1..5 of a kind (the scatter's row in total bets).
inline int Pay(int symbol, int count) {
    static const int pays[11][5] = {
        {0, 0, 20, 100, 400}, {0, 0, 15, 50, 250},  {0, 0, 10, 25, 200},   {0, 0, 15, 50, 250},
        {0, 0, 10, 25, 200},  {0, 0, 10, 100, 400}, {0, 5, 50, 125, 500},  {0, 0, 5, 20, 100},
        {0, 1, 3, 5, 10},     {0, 0, 0, 0, 0},      {0, 5, 50, 500, 5000},
    };
    if (symbol < 0 || symbol > 10 || count < 1) return 0;
    return pays[symbol][std::min(count, 5) - 1];
}

// One line in credits per credit bet (before the free-spin tripling): the first symbol that is not
// a wild with the wilds standing in, doubled when a wild is in its run; or the leading wilds alone
// when that pays more (a tie to the symbol). A scatter ends the line and never pays on it.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int wilds = 0;
    while (wilds < 5 && s[static_cast<size_t>(wilds)] == Wild)
        ++wilds;
    const int64_t wildPay = Pay(Wild, wilds);
    if (wilds == 5) return wildPay;
    const int symbol = s[static_cast<size_t>(wilds)];
    if (symbol == Scatter) return wildPay;
    int run = wilds;
    bool wildInRun = wilds > 0;
    while (run < 5 && (s[static_cast<size_t>(run)] == symbol || s[static_cast<size_t>(run)] == Wild)) {
        wildInRun = wildInRun || s[static_cast<size_t>(run)] == Wild;
        ++run;
    }
    const int64_t symbolPay = static_cast<int64_t>(Pay(symbol, run)) * (wildInRun ? 2 : 1);
    return wildPay > symbolPay ? wildPay : symbolPay;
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

// Lines 1..lines and the scatters of the window at `bet` credits a line, times `multiplier`
// (3 in free spins).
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
            if (s == Scatter) ++scatters;
    total += static_cast<int64_t>(Pay(Scatter, scatters)) * bet * lines * multiplier;
    return total;
}

// Whether a tornado shows on each of reels 1, 3 and 5.
inline bool Triggers(const Window& w) {
    for (int r : {0, 2, 4}) {
        bool found = false;
        for (const auto& row : w)
            found = found || row[static_cast<size_t>(r)] == Tornado;
        if (!found) return false;
    }
    return true;
}

} // namespace WistroveHandLedger
