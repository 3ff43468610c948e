#pragma once
// The Trumbel machine's pay rules written out apart from its code, for tests that check what a
// spin pays: its first 20 lines, its pay table as printed on the pay charts, and the wins of a
// window of stops.
#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace TrumbelPayRules {

// The first 20 lines of the three-row table: the row (1 = top) on reels 1..5.
inline const char* const Lines[20] = {"22222", "11111", "33333", "12321", "32123", "11233", "33211",
                               "21232", "23212", "11211", "33233", "21112", "23332", "12221",
                               "32223", "13131", "31313", "22122", "22322", "12121"};
// The pay table as printed on the machine's pay charts (credits per credit bet).
inline const int Pays[11][5] = {{0, 0, 25, 75, 250},  {0, 0, 10, 25, 100}, {0, 0, 0, 0, 0},      {0, 0, 25, 100, 300},
                         {0, 0, 25, 125, 400}, {0, 0, 20, 50, 200}, {0, 2, 30, 150, 500}, {0, 0, 2, 15, 80},
                         {0, 0, 10, 25, 100},  {0, 0, 20, 50, 200}, {0, 5, 30, 150, 4000}};
constexpr int Wild = 10;
constexpr int Scatter = 7;

// line (0-based, -1 the scatter), count, symbol, amount
using Win = std::tuple<int, int, int, int64_t>;

inline int SymbolAt(const int32_t (&strips)[5][64], const std::array<int, 5>& stops, int reel, int row) {
    return strips[reel][(stops[static_cast<size_t>(reel)] + row - 1) % 64];
}

// The machine's rules written out apart from its code: the run from reel 1 with wilds standing in
// (leading wilds take the next symbol), leading wilds paying on their own when that pays more, a
// scatter never paying on a line; scatters anywhere times the total bet.
inline std::vector<Win> ExpectedWins(const int32_t (&strips)[5][64], const std::array<int, 5>& stops, int bet, int lines) {
    std::vector<Win> wins;
    for (int line = 0; line < lines; ++line) {
        int s[5];
        for (int r = 0; r < 5; ++r)
            s[r] = SymbolAt(strips, stops, r, Lines[line][r] - '0');
        int wilds = 0;
        while (wilds < 5 && s[wilds] == Wild)
            ++wilds;
        int symbol = wilds < 5 ? s[wilds] : Wild;
        int run = 0;
        if (symbol != Scatter) {
            while (run < 5 && (s[run] == symbol || s[run] == Wild))
                ++run;
        }
        if (s[0] == Scatter) continue;
        const int64_t symbolPay = (symbol == Wild || symbol == Scatter || run == 0) ? 0 : Pays[symbol][run - 1];
        const int64_t wildPay = wilds > 0 ? Pays[Wild][wilds - 1] : 0;
        if (wildPay > symbolPay)
            wins.emplace_back(line, wilds, Wild, wildPay * bet);
        else if (symbolPay > 0)
            wins.emplace_back(line, run, symbol, symbolPay * bet);
    }
    int scatters = 0;
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 3; ++row)
            scatters += SymbolAt(strips, stops, r, row) == Scatter ? 1 : 0;
    if (scatters > 0) {
        const int64_t amount = static_cast<int64_t>(Pays[Scatter][std::min(scatters, 5) - 1]) * bet * lines;
        if (amount > 0) wins.emplace_back(-1, scatters, Scatter, amount);
    }
    return wins;
}

inline int64_t Sum(const std::vector<Win>& wins) {
    int64_t total = 0;
    for (const Win& w : wins)
        total += std::get<3>(w);
    return total;
}

} // namespace TrumbelPayRules
