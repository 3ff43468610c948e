#pragma once
// The pays of a Tiberoth window worked out by hand, apart from the machine: the pay table and the
// twenty lines typed from the machine's line table and pay chart, one line read as a player reads
// it.
#include <algorithm>
#include <array>
#include <cstdint>

namespace TiberothHandLedger {

using Window = std::array<std::array<int, 5>, 3>; // rows 1..3, reels 1..5

constexpr int SnowballBonus = 7;
constexpr int Scatter = 8;
constexpr int Bonus = 9;
constexpr int Wild = 10;

// Credits per credit bet for 1..5 of a kind (the scatter's row in total bets).
inline int Pay(int symbol, int count) {
    static const int pays[11][5] = {
        {0, 0, 20, 50, 250},  {0, 0, 10, 20, 100}, {0, 0, 10, 50, 150},   {0, 0, 10, 50, 150},
        {0, 5, 20, 75, 1000}, {0, 0, 20, 50, 250}, {0, 0, 10, 20, 100},   {0, 0, 0, 0, 0},
        {0, 0, 3, 20, 100},   {0, 0, 0, 0, 0},     {1, 5, 50, 100, 5000},
    };
    if (symbol < 0 || symbol > 10 || count < 1) return 0;
    return pays[symbol][std::min(count, 5) - 1];
}

struct LineResult {
    int64_t perCredit = 0;
    int symbol = -1;
    int count = 0;
    bool wildHelped = false; // a symbol's win with a wild in its run
};

// One line in credits per credit bet: the leading wilds and the first other symbol, the wilds
// standing in for it unless it is the Scatter or the Bonus symbol; a run with a wild pays double;
// the leading wilds alone pay instead only when that is more. A Scatter-led line pays nothing.
inline LineResult Line(const std::array<int, 5>& s) {
    LineResult result;
    if (s[0] == Scatter) return result;
    int wilds = 0;
    while (wilds < 5 && s[static_cast<size_t>(wilds)] == Wild)
        ++wilds;
    const int64_t wildPay = Pay(Wild, wilds);
    int64_t symbolPay = 0;
    int symbol = -1;
    int run = wilds;
    if (wilds < 5) {
        symbol = s[static_cast<size_t>(wilds)];
        const bool wildsHelp = symbol != Scatter && symbol != Bonus;
        if (wilds > 0 && !wildsHelp) {
            symbol = -1; // the wilds' run ends at it
        } else {
            ++run;
            while (run < 5 &&
                   (s[static_cast<size_t>(run)] == symbol || (wildsHelp && s[static_cast<size_t>(run)] == Wild)))
                ++run;
            bool wildInRun = false;
            for (int i = 0; i < run; ++i)
                wildInRun = wildInRun || s[static_cast<size_t>(i)] == Wild;
            symbolPay = static_cast<int64_t>(Pay(symbol, run)) * (wildInRun ? 2 : 1);
            result.wildHelped = wildInRun;
        }
    }
    if (wildPay > symbolPay) {
        result = LineResult{wildPay, Wild, wilds, false};
    } else if (symbolPay > 0) {
        result.perCredit = symbolPay;
        result.symbol = symbol;
        result.count = run;
    } else {
        result = LineResult{};
    }
    return result;
}

// Rows (1..3) of the twenty lines.
inline const int (&Rows(int line))[5] {
    static const int lines[20][5] = {
        {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
        {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
        {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
        {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
    };
    return lines[line];
}

inline std::array<int, 5> LineSymbols(const Window& w, int line) {
    std::array<int, 5> s{};
    for (int r = 0; r < 5; ++r)
        s[static_cast<size_t>(r)] = w[static_cast<size_t>(Rows(line)[r] - 1)][static_cast<size_t>(r)];
    return s;
}

inline int CountInView(const Window& w, int symbol) {
    int n = 0;
    for (const auto& row : w)
        for (int s : row)
            n += s == symbol ? 1 : 0;
    return n;
}

// Lines 1..lines and the scatters of the window at `bet` credits a line.
inline int64_t WindowPay(const Window& w, int64_t bet, int lines = 20) {
    int64_t total = 0;
    for (int line = 0; line < lines; ++line)
        total += Line(LineSymbols(w, line)).perCredit * bet;
    total += static_cast<int64_t>(Pay(Scatter, CountInView(w, Scatter))) * bet * lines;
    return total;
}

// The longest run of Bonus symbols from reel 1 on lines 1..lines (wilds do not count).
inline int BonusRun(const Window& w, int lines = 20) {
    int best = 0;
    for (int line = 0; line < lines; ++line) {
        const std::array<int, 5> s = LineSymbols(w, line);
        int run = 0;
        while (run < 5 && s[static_cast<size_t>(run)] == Bonus)
            ++run;
        best = std::max(best, run);
    }
    return best;
}

inline bool SnowballBonusOnReelFive(const Window& w) {
    for (const auto& row : w)
        if (row[4] == SnowballBonus) return true;
    return false;
}

} // namespace TiberothHandLedger
