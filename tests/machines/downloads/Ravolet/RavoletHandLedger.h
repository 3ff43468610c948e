#pragma once
// The Ravolet base game's line pays worked out by hand for the feature tests' ledgers: the pay table
// and the 15 lines copied from the machine's pay and line tables, and the line rule written out here (a run
// from reel 1; the wild, on reels 2 to 4 only, stands in for the run's symbol and doubles the run it
// helped make; towers, free-spin symbols and scatters pay nothing and stop a run).
#include <array>
#include <cstdint>

namespace RavoletHandLedger {

using Window = std::array<std::array<int, 5>, 3>;

constexpr int Pays[16][5] = {{0, 0, 15, 50, 200}, {0, 0, 50, 250, 1000}, {0, 0, 25, 150, 500}, {0, 0, 15, 100, 250},
                             {0, 5, 50, 250, 1000}, {0, 2, 5, 20, 100},    {0, 0, 10, 25, 150}, {0, 5, 75, 500, 2500},
                             {0, 0, 10, 20, 100},  {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
                             {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},     {0, 5, 75, 500, 2500}};
constexpr int Lines[15][5] = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
                              {1, 1, 2, 3, 3}, {3, 3, 2, 1, 1}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 2, 1, 1},
                              {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}};

// The base-game win of the window's first `lines` lines at `bet` a line (reel 1 never shows a wild).
inline int64_t BaseGamePay(const Window& window, int bet, int lines) {
    constexpr int Wild = 15;
    int64_t total = 0;
    for (int l = 0; l < lines; ++l) {
        int s[5];
        for (int r = 0; r < 5; ++r)
            s[r] = window[static_cast<size_t>(Lines[l][r] - 1)][static_cast<size_t>(r)];
        const int run = s[0];
        if (run >= 9 && run <= 14) continue;
        int n = 1;
        bool wildHelped = false;
        for (int r = 1; r < 5; ++r) {
            if (s[r] == run) {
                ++n;
            } else if (s[r] == Wild) {
                ++n;
                wildHelped = true;
            } else {
                break;
            }
        }
        total += static_cast<int64_t>(Pays[run][n - 1]) * bet * (wildHelped ? 2 : 1);
    }
    return total;
}

// The free-spin win of the window's first `lines` lines at `bet` a line. The escaped prisoner's cell
// (reel index 0..4, row 1..3; -1 none) stands in for any paying symbol. Each line win is at least
// doubled, plus 2 when a wild helped its run and plus `bonus` when the prisoner's cell lies on it;
// there is no base-game doubling.
inline int64_t FreeSpinPay(const Window& window, int bet, int lines, int markedReel, int markedRow, int bonus) {
    constexpr int Wild = 15;
    constexpr int Marked = 99;
    int64_t total = 0;
    for (int l = 0; l < lines; ++l) {
        int s[5];
        for (int r = 0; r < 5; ++r)
            s[r] = r == markedReel && Lines[l][r] == markedRow ? Marked
                                                             : window[static_cast<size_t>(Lines[l][r] - 1)][static_cast<size_t>(r)];
        // The run's symbol is the first that is neither the wild nor the prisoner's cell.
        int run = -1;
        for (int r = 0; r < 5 && run < 0; ++r)
            if (s[r] != Wild && s[r] != Marked) run = s[r];
        if (run < 0 || (run >= 9 && run <= 14)) continue;
        int n = 0;
        bool wildHelped = false;
        while (n < 5 && (s[n] == run || s[n] == Wild || s[n] == Marked)) {
            if (s[n] == Wild) wildHelped = true;
            ++n;
        }
        if (n == 0) continue;
        const bool onMarked = markedReel >= 0 && markedReel < n && Lines[l][markedReel] == markedRow;
        total += static_cast<int64_t>(Pays[run][n - 1]) * bet * (2 + (wildHelped ? 2 : 0) + (onMarked ? bonus : 0));
    }
    return total;
}

// The marked-cell bonus of free spin `played` of a round (counted from 1): 2, and 1 more from the
// 6th, 11th, 16th ... spin on.
inline int MarkedCellBonusOfSpin(int played) {
    return 2 + (played >= 6 ? (played - 1) / 5 : 0);
}

} // namespace RavoletHandLedger
