#pragma once
// The pays of a Didivizadev window worked out by hand, apart from the machine: the pay table and
// the 25 lines typed from the machine's line table, one line read as a player reads it (a cell
// that holds a landing wild reads as the Wild).
#include <algorithm>
#include <array>
#include <cstdint>

namespace DidivizadevHandLedger {

using Window = std::array<std::array<int, 5>, 3>;     // rows 1..3, reels 1..5
using WildCells = std::array<std::array<bool, 5>, 3>; // the same cells: a landing wild there

constexpr int Scatter = 7;
constexpr int Wild = 10;

// Credits per credit bet for 1..5 of a kind (the Scatter: times the total bet).
inline int64_t Pay(int symbol, int count) {
    static const int64_t pays[11][5] = {
        {0, 0, 0, 0, 0},     {0, 2, 5, 25, 75},   {0, 0, 10, 40, 150}, {0, 0, 10, 40, 150},
        {0, 0, 10, 40, 150}, {0, 2, 15, 50, 200}, {0, 0, 5, 25, 75},   {0, 0, 2, 15, 75},
        {0, 0, 5, 25, 75},   {0, 2, 15, 50, 200}, {0, 0, 20, 60, 250},
    };
    if (count < 1 || symbol < 0 || symbol > 10) return 0;
    return pays[symbol][std::min(count, 5) - 1];
}

// Rows (1..3) of the 25 lines.
inline const int (&Line(int line))[5] {
    static const int lines[25][5] = {
        {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
        {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
        {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
        {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
        {3, 2, 3, 2, 3}, {1, 3, 3, 3, 1}, {3, 1, 1, 1, 3}, {2, 2, 2, 1, 1}, {2, 2, 2, 3, 3},
    };
    return lines[line];
}

// One line: the leading wilds pay as wilds, or stand in for the first other symbol (not a
// Scatter); the better of the two pays.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int wilds = 0;
    while (wilds < 5 && s[static_cast<size_t>(wilds)] == Wild)
        ++wilds;
    const int64_t wildPay = Pay(Wild, wilds);
    if (wilds == 5) return wildPay;
    const int first = s[static_cast<size_t>(wilds)];
    if (first == Scatter) return wildPay;
    int run = wilds;
    while (run < 5 && (s[static_cast<size_t>(run)] == first || s[static_cast<size_t>(run)] == Wild))
        ++run;
    return std::max(wildPay, Pay(first, run));
}

// The window's 25 lines and its Scatters (three or more pay times the total bet) at one credit a
// line.
inline int64_t WindowPay(const Window& w, const WildCells& wild) {
    int64_t total = 0;
    for (int line = 0; line < 25; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r) {
            const size_t row = static_cast<size_t>(Line(line)[r] - 1);
            s[static_cast<size_t>(r)] = wild[row][static_cast<size_t>(r)] ? Wild : w[row][static_cast<size_t>(r)];
        }
        total += LinePay(s);
    }
    int scatters = 0;
    for (const auto& row : w)
        for (int symbol : row)
            scatters += symbol == Scatter;
    if (scatters >= 3) total += Pay(Scatter, scatters) * 25;
    return total;
}

} // namespace DidivizadevHandLedger
