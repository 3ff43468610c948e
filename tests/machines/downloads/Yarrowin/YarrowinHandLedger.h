#pragma once
// The Yarrowin base game's pays worked out apart from the machine: the 20 lines typed from the
// line chart and the line rule as the pay glass states it (the run from reel 1, a wild standing in
// for anything but the Bonus and the scatter, a wild in the run doubling it, leading wilds paying
// their own when that is more), and the scatters anywhere.
#include <array>
#include <cstdint>

namespace YarrowinHandLedger {

using Window = std::array<std::array<int, 5>, 3>; // rows 1..3 top down, reel by reel

// Rows 1..3 under each line, reel 1 first.
constexpr int Lines[20][5] = {
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
    {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
    {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
};

// The pay glass: 1..5 of a kind.
constexpr int64_t Pays[12][5] = {
    {0, 0, 10, 20, 100}, {0, 0, 0, 0, 0},      {0, 0, 8, 20, 80},     {0, 0, 10, 20, 100},
    {0, 0, 10, 50, 250}, {0, 2, 20, 75, 1000}, {0, 0, 10, 50, 250},   {0, 0, 10, 50, 250},
    {0, 0, 8, 20, 80},   {0, 0, 0, 0, 0},      {0, 2, 25, 250, 2500}, {0, 1, 2, 5, 10},
};
constexpr int Wild = 10;
constexpr int Scatter = 11;
constexpr int Bonus = 1;

// One line's five symbols at one credit.
inline int64_t LinePay(const std::array<int, 5>& s) {
    if (s[0] == Scatter) return 0;
    int leadingWilds = 0;
    while (leadingWilds < 5 && s[leadingWilds] == Wild)
        ++leadingWilds;
    const int64_t wildsOwn = leadingWilds > 0 ? Pays[Wild][leadingWilds - 1] : 0;
    if (leadingWilds == 5) return wildsOwn;
    const int symbol = s[leadingWilds];
    if (symbol == Scatter || symbol == Bonus) {
        // The wilds cannot carry on into it (a Bonus first runs on Bonus symbols alone, paying 0).
        return wildsOwn;
    }
    int run = leadingWilds + 1;
    while (run < 5 && (s[run] == symbol || s[run] == Wild))
        ++run;
    bool wild = leadingWilds > 0;
    for (int i = 0; i < run; ++i)
        wild = wild || s[i] == Wild;
    const int64_t own = Pays[symbol][run - 1] * (wild ? 2 : 1);
    return wildsOwn > own ? wildsOwn : own;
}

// The window's line and scatter pays at `bet` a line on the first `lines` lines.
inline int64_t BaseGamePay(const Window& w, int bet, int lines) {
    int64_t total = 0;
    for (int line = 0; line < lines && line < 20; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(Lines[line][r] - 1)][static_cast<size_t>(r)];
        total += LinePay(s) * bet;
    }
    int scatters = 0;
    for (const auto& row : w)
        for (int s : row)
            scatters += s == Scatter;
    if (scatters >= 1) total += Pays[Scatter][(scatters > 5 ? 5 : scatters) - 1] * bet * lines;
    return total;
}

} // namespace YarrowinHandLedger
