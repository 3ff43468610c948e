#include "machines/test/TestHexagonSlotMachineTables.h"

namespace TestHexagonSlotMachineTables {

// Each column carries one wild and one or two scatters; columns 1, 3 and 5 one bonus symbol.
const int32_t BaseStrips[ColumnCount][StripLength] = {
    {1, 2, 3, 4, 5, 6, 0, 2, 4, 1, 3, 5, 7, 2, 4, 3, 1, 5, 4, 2},
    {2, 3, 5, 1, 4, 0, 2, 3, 6, 5, 1, 4, 2, 3, 5, 4, 1, 3, 2, 4},
    {3, 1, 4, 2, 5, 7, 3, 0, 4, 1, 2, 6, 5, 3, 4, 2, 1, 5, 3, 4},
    {4, 5, 1, 3, 2, 6, 4, 3, 0, 5, 2, 1, 4, 3, 5, 2, 4, 1, 3, 2},
    {5, 4, 2, 3, 1, 4, 6, 5, 7, 2, 3, 0, 4, 1, 5, 3, 2, 4, 1, 3},
};

const int32_t FreeSpinStrips[ColumnCount][StripLength] = {
    {1, 0, 3, 4, 5, 6, 0, 2, 4, 1, 3, 5, 0, 2, 4, 3, 1, 5, 4, 2},
    {2, 3, 0, 1, 4, 0, 2, 3, 6, 5, 1, 4, 2, 0, 5, 4, 1, 3, 2, 4},
    {3, 1, 4, 0, 5, 2, 3, 0, 4, 1, 2, 6, 5, 3, 4, 0, 1, 5, 3, 4},
    {4, 0, 1, 3, 2, 6, 4, 3, 0, 5, 2, 1, 4, 0, 5, 2, 4, 1, 3, 2},
    {5, 4, 2, 0, 1, 4, 6, 5, 3, 2, 3, 0, 4, 1, 5, 0, 2, 4, 1, 3},
};

const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 100, 500}, // wild
    {0, 0, 10, 40, 150},  // seven
    {0, 0, 5, 20, 80},    // bar
    {0, 0, 4, 12, 40},    // bell
    {0, 2, 3, 8, 25},     // cherry
    {0, 0, 2, 6, 20},     // lemon
    {0, 1, 3, 10, 50},    // scatter (times the total bet)
    {0, 0, 0, 0, 0},      // bonus
};

// The amounts are per credit bet on each of the 25 lines.
const int32_t ForcedOutcomeStops[OutcomeCount][ColumnCount] = {
    {0, 3, 0, 0, 0},  // nothing pays
    {0, 0, 7, 1, 3},  // three scatters (75) and line wins (6): 81
    {9, 0, 1, 0, 5},  // bonus symbols on columns 1, 3 and 5, nothing pays
    {9, 4, 1, 1, 5},  // three scatters and the three bonus symbols: 75
    {8, 2, 7, 0, 0},  // seven, seven, wild on line 1: 10
    {5, 4, 7, 7, 10}, // five wilds on line 1 and more line wins (528), scatters (25): 553
    {0, 4, 7, 1, 3},  // four scatters (250) and line wins (5): 255
    {0, 3, 0, 1, 3},  // two scatters (1 total bet), no line win
};

const char* const SymbolImageNames[SymbolCount] = {
    "TestHexagonSlot/Wild.png",    "TestHexagonSlot/Seven.png",  "TestHexagonSlot/Bar.png",
    "TestHexagonSlot/Bell.png",    "TestHexagonSlot/Cherry.png", "TestHexagonSlot/Lemon.png",
    "TestHexagonSlot/Scatter.png", "TestHexagonSlot/Bonus.png",
};

} // namespace TestHexagonSlotMachineTables
