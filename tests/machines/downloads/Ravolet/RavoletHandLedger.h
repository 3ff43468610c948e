#pragma once
// The Ravolet base game's line pays worked out by hand for the feature tests' ledgers: the pay table
// and the 15 lines copied from the machine's description, and the line rule written out here (a run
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

} // namespace RavoletHandLedger
