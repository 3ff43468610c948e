#pragma once
// The Quenderlin pay rules worked out apart from the machine, for ledgers: the pay table and the 20
// lines as printed on the pay charts, the run from reel 1 with the wild standing in (leading wilds
// paying on their own when that pays more), and the scatter paying the total bet times its row
// anywhere (six or more as five).
#include <array>
#include <cstdint>

namespace QuenderlinPayRules {

using Window = std::array<std::array<int, 3>, 5>; // [reel][row - 1]

constexpr int Wild = 12;
constexpr int Scatter = 10;
constexpr int Bonus = 0;

// Credits per credit bet for 2..5 of a kind.
inline int64_t Pay(int symbol, int count) {
    static const int pays[13][4] = {{0, 0, 0, 0},        {0, 30, 75, 400}, {2, 8, 20, 75},    {0, 50, 200, 1000},
                                    {2, 6, 15, 50},      {0, 12, 40, 150}, {0, 40, 100, 500}, {0, 10, 30, 100},
                                    {0, 15, 50, 200},    {0, 20, 60, 300}, {0, 3, 20, 120},   {0, 0, 0, 0},
                                    {10, 200, 500, 1500}};
    if (symbol < 0 || symbol > 12 || count < 2) return 0;
    return pays[symbol][(count > 5 ? 5 : count) - 2];
}

inline const int (&Lines())[20][5] {
    static const int lines[20][5] = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1},
                                     {3, 2, 1, 2, 3}, {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2},
                                     {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1}, {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2},
                                     {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}, {1, 3, 1, 3, 1},
                                     {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1}};
    return lines;
}

// One line's credits at one credit per line.
inline int64_t LinePay(const std::array<int, 5>& s) {
    int lead = s[0];
    int run = 1;
    int wilds = lead == Wild ? 1 : 0;
    bool leadingWilds = lead == Wild;
    for (int i = 1; i < 5; ++i) {
        const int x = s[static_cast<size_t>(i)];
        if (leadingWilds && x == Wild) {
            ++run;
            ++wilds;
        } else if (leadingWilds && x != Scatter && x != Bonus) {
            lead = x;
            leadingWilds = false;
            ++run;
        } else if (!leadingWilds && (x == lead || (x == Wild && lead != Scatter && lead != Bonus))) {
            ++run;
        } else {
            break;
        }
    }
    if (lead == Scatter) return 0;
    const int64_t symbolPay = lead == Wild ? 0 : Pay(lead, run);
    const int64_t wildPay = wilds > 0 ? Pay(Wild, wilds) : 0;
    return wildPay > symbolPay ? wildPay : symbolPay;
}

// The whole window's credits: lines at betPerLine on the first `lines` lines, the scatters at the
// total bet. wildCells[reel][row - 1] marks the cells that count as the wild on the lines.
inline int64_t WindowWin(const Window& w, int64_t betPerLine, int lines, const bool (*wildCells)[3] = nullptr) {
    int64_t total = 0;
    for (int l = 0; l < lines && l < 20; ++l) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r) {
            const int row = Lines()[l][r];
            s[static_cast<size_t>(r)] =
                wildCells && wildCells[r][row - 1] ? Wild : w[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
        }
        total += LinePay(s) * betPerLine;
    }
    int scatters = 0;
    for (const auto& reel : w)
        for (int x : reel)
            if (x == Scatter) ++scatters;
    total += Pay(Scatter, scatters) * betPerLine * lines;
    return total;
}

} // namespace QuenderlinPayRules
