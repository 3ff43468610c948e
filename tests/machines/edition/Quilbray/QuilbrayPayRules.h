#pragma once
// The Quilbray pays worked out for the tests on their own, from the pay table as printed on the
// machine's pay chart (typed here, not read from the machine): a window's line and scatter wins
// at a bet per line on the first `lines` of the engine's 25 three-row lines.
#include "slots/video/VideoSlotPaylineTables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace QuilbrayPayRules {

enum : int {
    Bo = 0,
    Cs = 1,
    Co = 2,
    Gg = 3,
    Sp = 4,
    Sc = 5,
    Sn = 6,
    Sh = 7,
    S1 = 8,
    S2 = 9,
    S3 = 10,
    Te = 11,
    Wi = 12
};

// Credits per credit bet for 1..5 of a kind.
inline int32_t Pay(int symbol, int count) {
    static const int32_t Table[13][5] = {
        {0, 0, 0, 0, 0},     {0, 0, 15, 150, 400}, {0, 2, 5, 25, 100},      {0, 0, 15, 150, 400}, {0, 0, 0, 0, 0},
        {0, 0, 2, 20, 100},  {0, 0, 15, 150, 400}, {0, 0, 15, 150, 400},    {0, 0, 5, 25, 100},   {0, 0, 5, 50, 100},
        {0, 0, 10, 50, 125}, {0, 0, 15, 50, 250},  {0, 10, 200, 1000, 5000}};
    if (symbol < 0 || symbol > 12 || count < 1 || count > 5) return 0;
    return Table[symbol][count - 1];
}

// One line's five symbols: the run from reel 1 (wilds standing in), or the leading wilds alone
// when they pay more.
inline int64_t LineWin(const std::array<int, 5>& s, int bet) {
    int run = s[0];
    int length = 1;
    int wilds = s[0] == Wi ? 1 : 0;
    for (int i = 1; i < 5; ++i) {
        if (s[i] == run) {
            ++length;
            if (run == Wi) ++wilds;
        } else if (s[i] == Wi && run != Sc && run != Bo) {
            ++length;
        } else if (run != Wi || s[i] == Sc || s[i] == Bo) {
            break;
        } else {
            run = s[i];
            ++length;
        }
    }
    if (run == Sc) return 0;
    const int64_t symbolPay = run == Wi ? 0 : int64_t{Pay(run, length)} * bet;
    const int64_t wildPay = wilds > 0 ? int64_t{Pay(Wi, wilds)} * bet : 0;
    return std::max(symbolPay, wildPay);
}

// window[reel][row - 1].
inline int64_t WindowWin(const std::array<std::array<int, 3>, 5>& window, int bet, int lines) {
    int64_t total = 0;
    for (int line = 0; line < lines; ++line) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] =
                window[static_cast<size_t>(r)][static_cast<size_t>(PaylinesThreeRow[line].rows[r] - 1)];
        total += LineWin(s, bet);
    }
    int scatters = 0;
    for (const auto& reel : window)
        scatters += static_cast<int>(std::count(reel.begin(), reel.end(), int{Sc}));
    total += int64_t{Pay(Sc, std::min(std::max(scatters, 1), 5))} * bet * lines;
    return total;
}

} // namespace QuilbrayPayRules
