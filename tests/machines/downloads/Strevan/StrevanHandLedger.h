#pragma once
// Strevan's pays worked out apart from the machine, from the pay chart: a line pays the larger of
// its leading wilds' row and its first other symbol's run (wilds standing in), doubled once when
// the cells it counts hold a 2x wild; a tie goes to the symbol. The scatter pays anywhere.
#include <array>
#include <cstdint>

namespace StrevanHandLedger {

constexpr int64_t Pays[13][5] = {
    {0, 0, 0, 0, 0},     {0, 0, 12, 60, 250},      {0, 0, 5, 20, 100},       {0, 0, 25, 100, 500}, {0, 0, 10, 50, 150},
    {0, 0, 10, 50, 250}, {0, 0, 3, 35, 125},       {0, 0, 15, 100, 400},     {0, 0, 3, 20, 100},   {0, 0, 8, 50, 125},
    {0, 0, 5, 25, 100},  {0, 10, 100, 1000, 5000}, {0, 10, 100, 1000, 5000},
};

inline bool Wild(int32_t s) {
    return s == 11 || s == 12;
}

struct LinePay {
    int64_t perCredit = 0;
    int32_t symbol = -1;
    int count = 0;
};

// One line's pay per credit bet on it (before a free-spin multiplier).
inline LinePay PayOfLine(const std::array<int32_t, 5>& line) {
    int wilds = 0;
    while (wilds < 5 && Wild(line[static_cast<size_t>(wilds)]))
        ++wilds;
    const int32_t symbol = wilds < 5 ? line[static_cast<size_t>(wilds)] : 11;
    if (symbol == 8 && wilds == 0) return {}; // a line led by the scatter pays nothing
    // The run: the leading wilds, then the first other symbol and the wilds beside it (not the scatter).
    int run = wilds;
    if (symbol != 8)
        while (run < 5 && (line[static_cast<size_t>(run)] == symbol || Wild(line[static_cast<size_t>(run)])))
            ++run;
    int64_t factor = 1;
    for (int k = 0; k < run; ++k)
        if (line[static_cast<size_t>(k)] == 12) factor = 2;
    LinePay best;
    if (wilds > 0) best = {Pays[11][wilds - 1] * factor, 11, wilds};
    if (wilds == 5) {
        // Made of wilds: a line led by the 2x wild is its own symbol's five (the same amount).
        if (line[0] == 12) best.symbol = 12;
        return best;
    }
    if (symbol == 8) return best;
    const int64_t pay = Pays[symbol][run - 1] * factor;
    if (pay > 0 && pay >= best.perCredit) best = {pay, symbol, run};
    return best;
}

// The scatter pay in total bets for n scatters in view (five or more pay as five).
inline int64_t ScatterTotalBets(int n) {
    const int64_t table[6] = {0, 0, 0, 3, 20, 100};
    return table[n > 5 ? 5 : n];
}

} // namespace StrevanHandLedger
