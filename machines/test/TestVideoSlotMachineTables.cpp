#include "machines/test/TestVideoSlotMachineTables.h"

namespace TestVideoSlotMachineTables {

// Reels 1, 3 and 5 carry one wild and two bonus symbols (one beside the scatter, so that free spins
// and the bonus game can start from the same spin); reels 2 and 4 two wilds and no bonus symbol.
const int32_t BaseStrips[ReelCount][StripLength] = {
    {1, 4, 2, 5, 3, 7, 4, 2, 5, 6, 3, 7, 4, 5, 2, 1, 3, 0, 4, 5},
    {5, 3, 1, 4, 2, 5, 0, 3, 4, 5, 2, 6, 1, 4, 3, 5, 2, 0, 4, 5},
    {1, 4, 2, 5, 3, 7, 4, 2, 5, 6, 3, 7, 4, 5, 2, 1, 3, 0, 4, 5},
    {5, 3, 1, 4, 2, 5, 0, 3, 4, 5, 2, 6, 1, 4, 3, 5, 2, 0, 4, 5},
    {1, 4, 2, 5, 3, 7, 4, 2, 5, 6, 3, 7, 4, 5, 2, 1, 3, 0, 4, 5},
};

const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {1, 4, 2, 5, 3, 0, 4, 2, 5, 6, 3, 0, 4, 5, 2, 1, 3, 0, 4, 5},
    {5, 3, 1, 4, 2, 0, 0, 3, 4, 5, 2, 6, 1, 4, 3, 5, 2, 0, 4, 5},
    {1, 4, 2, 5, 3, 0, 4, 2, 5, 6, 3, 0, 4, 5, 2, 1, 3, 0, 4, 5},
    {5, 3, 1, 4, 2, 0, 0, 3, 4, 5, 2, 6, 1, 4, 3, 5, 2, 0, 4, 5},
    {1, 4, 2, 5, 3, 0, 4, 2, 5, 6, 3, 0, 4, 5, 2, 1, 3, 0, 4, 5},
};

const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 100, 500}, // wild
    {0, 0, 10, 50, 200},  // seven
    {0, 0, 5, 25, 100},   // bar
    {0, 0, 4, 15, 50},    // bell
    {0, 1, 3, 10, 25},    // cherry
    {0, 0, 2, 8, 20},     // lemon
    {0, 1, 3, 10, 50},    // scatter (times the total bet)
    {0, 0, 0, 0, 0},      // bonus
};

// Stops (the strip index in the top row) of the outcomes the developer keys 1..6 choose, for
// three rows; the amounts are per credit bet on each of the 25 lines.
const int32_t ForcedOutcomeStops[OutcomeCount][ReelCount] = {
    {0, 0, 1, 0, 0},      // nothing pays
    {0, 0, 7, 9, 7},      // three scatters (3 total bets), no line win
    {3, 0, 5, 0, 3},      // bonus symbols on reels 1, 3 and 5, nothing pays
    {10, 10, 10, 10, 9},  // three scatters and the three bonus symbols
    {19, 0, 15, 4, 19},   // seven, seven, wild, wild, seven on line 13 (200), nothing else
    {17, 17, 17, 17, 17}, // five wilds along the top row (line 2) and 17 more line wins: 786
    {0, 9, 8, 9, 7},      // four scatters (10 total bets), no line win
    {0, 0, 1, 9, 7},      // two scatters (1 total bet), no line win
};

const char* const SymbolImageNames[SymbolCount] = {
    "TestVideoSlot/Wild.png",   "TestVideoSlot/Seven.png", "TestVideoSlot/Bar.png",     "TestVideoSlot/Bell.png",
    "TestVideoSlot/Cherry.png", "TestVideoSlot/Lemon.png", "TestVideoSlot/Scatter.png", "TestVideoSlot/Bonus.png",
};

} // namespace TestVideoSlotMachineTables
