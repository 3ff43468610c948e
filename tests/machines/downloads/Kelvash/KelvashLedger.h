#pragma once
// What a Kelvash window pays, worked out from the machine's printed pay table and the first twenty
// lines of three rows, apart from the machine's code: the run from reel 1, any giraffe part
// standing in for the first other symbol, the scatter ending a run and paying 2, 5 or 20 total bets
// for 3, 4 or 5 anywhere. Free spins triple the lines, never the scatters.
#include <algorithm>
#include <array>
#include <cstdint>

namespace KelvashLedger {

using Window = std::array<std::array<int, 5>, 3>;

constexpr int Scatter = 12;

// [symbol][count - 1], as printed on the pay chart.
constexpr int64_t Pays[13][5] = {
    {0, 0, 10, 50, 125},  {0, 0, 10, 75, 250},      {0, 0, 5, 50, 100},  {0, 0, 15, 100, 400}, {0, 0, 5, 50, 100},
    {0, 5, 25, 100, 500}, {0, 10, 200, 1000, 5000}, {0, 0, 10, 50, 250}, {0, 0, 5, 25, 100},   {0, 0, 0, 0, 5000},
    {0, 0, 0, 0, 5000},   {0, 0, 0, 0, 5000},       {0, 0, 2, 5, 20},
};

// Rows 1..3 of reels 1..5 for lines 1..20.
constexpr int Lines[20][5] = {
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
    {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3},
    {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2}, {1, 2, 1, 2, 1},
};

inline bool Giraffe(int s) {
    return s == 9 || s == 10 || s == 11;
}

// Credits per credit bet of one line's five symbols.
inline int64_t LinePay(const std::array<int, 5>& s) {
    if (s[0] == Scatter) return 0;
    int paying = -1; // the first symbol that is no giraffe part
    for (int k = 0; k < 5; ++k)
        if (!Giraffe(s[k])) {
            paying = s[k];
            break;
        }
    // Leading giraffe parts alike pay on the giraffe's own row (only five of them pay).
    int leading = 0;
    while (Giraffe(s[0]) && leading < 5 && s[leading] == s[0])
        ++leading;
    const int64_t wildPay = leading > 0 ? Pays[9][leading - 1] : 0;
    if (paying < 0 || paying == Scatter) return wildPay;
    int run = 0;
    while (run < 5 && (Giraffe(s[run]) || s[run] == paying))
        ++run;
    return std::max(Pays[paying][run - 1], wildPay);
}

inline int Scatters(const Window& w) {
    int n = 0;
    for (const auto& row : w)
        for (int s : row)
            n += s == Scatter ? 1 : 0;
    return n;
}

// The credits a window pays at `bet` per line on twenty lines.
inline int64_t WindowPay(const Window& w, int64_t bet, bool freeSpins) {
    int64_t lines = 0;
    for (const auto& line : Lines) {
        std::array<int, 5> s{};
        for (int r = 0; r < 5; ++r)
            s[static_cast<size_t>(r)] = w[static_cast<size_t>(line[r] - 1)][static_cast<size_t>(r)];
        lines += LinePay(s) * bet;
    }
    const int n = Scatters(w);
    const int64_t scatter = n >= 3 ? Pays[Scatter][std::min(n, 5) - 1] * bet * 20 : 0;
    return lines * (freeSpins ? 3 : 1) + scatter;
}

// Spins that n scatters start outside free spins, and add during them.
inline int SpinsStarted(int n) {
    constexpr int started[6] = {0, 0, 3, 5, 7, 10};
    return started[std::min(n, 5)];
}
inline int SpinsAdded(int n) {
    constexpr int added[6] = {0, 1, 3, 5, 15, 25};
    return added[std::min(n, 5)];
}

} // namespace KelvashLedger
