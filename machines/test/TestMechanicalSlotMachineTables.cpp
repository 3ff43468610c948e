/*
 * Holds, as plain constant arrays, what the three-reel and the four-reel test machine spin and
 * pay. Strip entries are symbol numbers, and the same numbers pick the row of the pay table, while
 * the length of a run picks the column. Two records near the end bind the strips, pays and forced
 * targets of one variant together, so a single pointer selects a whole machine. Forced targets are
 * positions on the base strips, so moving a strip entry changes the odds and can also change what
 * a forced outcome shows.
 */
#include "machines/test/TestMechanicalSlotMachineTables.h"

namespace TestMechanicalSlotMachineTables {

// Reels 1 and 3 carry two bonus symbols, every reel three free-spin symbols and two wilds.
const int32_t ThreeReelBaseStrips[3][StripLength] = {
    {1, 8, 6, 8, 2, 8, 4, 8, 5, 8, 8, 3, 4, 8, 7, 8, 4, 8, 4, 8, 0, 8, 1, 8, 4, 8, 7, 8, 5, 8, 6, 8,
     3, 8, 2, 8, 5, 8, 3, 8, 5, 8, 8, 5, 2, 8, 5, 8, 3, 8, 3, 8, 4, 8, 0, 8, 1, 8, 4, 8, 6, 8, 2, 8},
    {4, 8, 5, 8, 4, 8, 5, 8, 0, 8, 8, 6, 2, 8, 1, 8, 3, 8, 3, 8, 5, 8, 4, 8, 1, 8, 4, 8, 4, 8, 2, 8,
     4, 8, 4, 8, 0, 8, 2, 8, 1, 8, 8, 4, 3, 8, 5, 8, 3, 8, 6, 8, 6, 8, 5, 8, 2, 8, 3, 8, 3, 8, 5, 8},
    {3, 8, 6, 8, 7, 8, 6, 8, 2, 8, 8, 4, 4, 8, 5, 8, 5, 8, 2, 8, 3, 8, 3, 8, 5, 8, 5, 8, 6, 8, 3, 8,
     7, 8, 5, 8, 0, 8, 4, 8, 1, 8, 8, 5, 4, 8, 4, 8, 4, 8, 3, 8, 1, 8, 0, 8, 2, 8, 2, 8, 4, 8, 1, 8},
};

// Each reel has three wilds here against two on its base strip. With one free-spin symbol per
// strip, three in view need one on every reel. The spacing matches the base strips: symbols on
// even entries, except that entries 10 and 42 are blank and 11 and 43 hold the symbol.
const int32_t ThreeReelFreeSpinStrips[3][StripLength] = {
    {5, 8, 5, 8, 4, 8, 4, 8, 0, 8, 8, 2, 3, 8, 5, 8, 5, 8, 3, 8, 0, 8, 1, 8, 3, 8, 3, 8, 5, 8, 3, 8,
     2, 8, 1, 8, 4, 8, 4, 8, 4, 8, 8, 5, 4, 8, 6, 8, 0, 8, 4, 8, 2, 8, 2, 8, 4, 8, 5, 8, 1, 8, 5, 8},
    {5, 8, 5, 8, 1, 8, 5, 8, 0, 8, 8, 5, 3, 8, 3, 8, 1, 8, 4, 8, 4, 8, 5, 8, 4, 8, 0, 8, 5, 8, 2, 8,
     1, 8, 3, 8, 2, 8, 0, 8, 5, 8, 8, 4, 5, 8, 6, 8, 4, 8, 2, 8, 3, 8, 2, 8, 3, 8, 4, 8, 4, 8, 4, 8},
    {1, 8, 6, 8, 5, 8, 5, 8, 3, 8, 8, 4, 5, 8, 3, 8, 4, 8, 4, 8, 4, 8, 5, 8, 4, 8, 5, 8, 4, 8, 2, 8,
     5, 8, 3, 8, 4, 8, 1, 8, 0, 8, 8, 3, 0, 8, 0, 8, 3, 8, 2, 8, 2, 8, 5, 8, 1, 8, 5, 8, 2, 8, 4, 8},
};

// Row is the symbol, column is the run length minus one. Forced targets 6, 0, 36 read single bar,
// single bar, wild from the base strips, which is row 4, column 2: 50 credits per coin.
const int32_t ThreeReelPayTable[SymbolCount][4] = {
    {0, 10, 1000, 0}, // wild
    {0, 0, 300, 0},   // seven
    {0, 0, 100, 0},   // triple bar
    {0, 0, 80, 0},    // double bar
    {0, 0, 50, 0},    // single bar
    {2, 5, 40, 0},    // cherry
    {0, 0, 0, 0},     // free spins
    {0, 0, 0, 0},     // bonus
    {0, 0, 0, 0},     // blank
};

// What each pays on 9 lines (5 lines) per coin: 0; 6 (4) with three free-spin symbols; 0 with the
// bonus symbols; 0 with both; 50 (50); 1,000 (1,000); 9 (5); 0 with two free-spin symbols.
const int32_t ThreeReelForcedTargets[OutcomeCount][MaxReels] = {
    {0, 0, 0, 0},  {7, 51, 1, 0},  {13, 0, 3, 0}, {13, 51, 3, 0},
    {6, 0, 36, 0}, {20, 8, 36, 0}, {8, 2, 0, 0},  {0, 10, 1, 0},
};

// Reels 1 and 4 carry two bonus symbols.
const int32_t FourReelBaseStrips[4][StripLength] = {
    {3, 8, 5, 8, 4, 8, 4, 8, 1, 8, 8, 5, 4, 8, 7, 8, 6, 8, 2, 8, 3, 8, 6, 8, 2, 8, 0, 8, 2, 8, 4, 8,
     7, 8, 6, 8, 1, 8, 3, 8, 5, 8, 8, 5, 3, 8, 5, 8, 4, 8, 5, 8, 1, 8, 3, 8, 2, 8, 0, 8, 4, 8, 4, 8},
    {3, 8, 5, 8, 4, 8, 3, 8, 4, 8, 8, 3, 4, 8, 6, 8, 6, 8, 2, 8, 5, 8, 0, 8, 1, 8, 2, 8, 4, 8, 4, 8,
     5, 8, 0, 8, 5, 8, 5, 8, 2, 8, 8, 3, 1, 8, 5, 8, 4, 8, 4, 8, 3, 8, 1, 8, 3, 8, 6, 8, 4, 8, 2, 8},
    {4, 8, 4, 8, 3, 8, 5, 8, 4, 8, 8, 3, 6, 8, 5, 8, 5, 8, 3, 8, 1, 8, 3, 8, 4, 8, 6, 8, 0, 8, 2, 8,
     1, 8, 0, 8, 2, 8, 5, 8, 4, 8, 8, 5, 4, 8, 1, 8, 3, 8, 4, 8, 6, 8, 3, 8, 2, 8, 4, 8, 2, 8, 5, 8},
    {0, 8, 1, 8, 6, 8, 4, 8, 2, 8, 8, 5, 6, 8, 5, 8, 3, 8, 0, 8, 4, 8, 4, 8, 5, 8, 5, 8, 2, 8, 6, 8,
     4, 8, 7, 8, 2, 8, 4, 8, 3, 8, 8, 3, 1, 8, 4, 8, 7, 8, 1, 8, 5, 8, 4, 8, 3, 8, 2, 8, 5, 8, 3, 8},
};

// Again three wilds per reel instead of two. With one free-spin symbol on each strip, showing
// three takes three of the four reels. No entry is 7, so the bonus game cannot start from these
// strips.
const int32_t FourReelFreeSpinStrips[4][StripLength] = {
    {3, 8, 5, 8, 1, 8, 3, 8, 5, 8, 8, 4, 2, 8, 4, 8, 4, 8, 5, 8, 3, 8, 4, 8, 0, 8, 0, 8, 4, 8, 5, 8,
     1, 8, 0, 8, 3, 8, 5, 8, 5, 8, 8, 2, 5, 8, 3, 8, 4, 8, 2, 8, 5, 8, 6, 8, 1, 8, 2, 8, 4, 8, 4, 8},
    {3, 8, 2, 8, 1, 8, 5, 8, 5, 8, 8, 4, 4, 8, 0, 8, 3, 8, 4, 8, 5, 8, 5, 8, 4, 8, 5, 8, 3, 8, 4, 8,
     2, 8, 4, 8, 6, 8, 2, 8, 4, 8, 8, 5, 1, 8, 2, 8, 3, 8, 4, 8, 1, 8, 5, 8, 5, 8, 0, 8, 0, 8, 3, 8},
    {4, 8, 4, 8, 5, 8, 5, 8, 4, 8, 8, 6, 4, 8, 4, 8, 3, 8, 5, 8, 3, 8, 2, 8, 5, 8, 4, 8, 5, 8, 1, 8,
     4, 8, 5, 8, 0, 8, 3, 8, 0, 8, 8, 0, 1, 8, 5, 8, 2, 8, 2, 8, 1, 8, 5, 8, 3, 8, 4, 8, 2, 8, 3, 8},
    {3, 8, 4, 8, 1, 8, 4, 8, 3, 8, 8, 4, 0, 8, 5, 8, 0, 8, 4, 8, 4, 8, 2, 8, 4, 8, 5, 8, 5, 8, 3, 8,
     2, 8, 5, 8, 6, 8, 2, 8, 0, 8, 8, 5, 3, 8, 5, 8, 5, 8, 3, 8, 4, 8, 4, 8, 1, 8, 1, 8, 2, 8, 5, 8},
};

// Three of a kind pays less than on three reels, since the fourth column carries the top awards.
// Forced targets 30, 4, 34, 20 read bar, bar, wild, bar, so the single-bar row pays 150 in its
// last column.
const int32_t FourReelPayTable[SymbolCount][4] = {
    {0, 20, 400, 5000}, // wild
    {0, 0, 150, 1000},  // seven
    {0, 0, 80, 500},    // triple bar
    {0, 0, 50, 300},    // double bar
    {0, 0, 30, 150},    // single bar
    {2, 5, 20, 80},     // cherry
    {0, 0, 0, 0},       // free spins
    {0, 0, 0, 0},       // bonus
    {0, 0, 0, 0},       // blank
};

// Per coin on 9 lines (5 lines): 0; 6 (2); 0; 0; 150 (150); 5,000 (5,000); 9 (5); 0.
const int32_t FourReelForcedTargets[OutcomeCount][MaxReels] = {
    {9, 12, 46, 7},  {50, 15, 25, 1}, {32, 29, 54, 47}, {15, 15, 49, 49},
    {30, 4, 34, 20}, {26, 34, 28, 0}, {46, 38, 31, 23}, {18, 15, 39, 23},
};

// The reel count is the only bound stored with the strip pointers: a reel index of 3 would read
// past these arrays. The fourth forced target of each outcome is filler.
const MachineTables ThreeReels = {3, ThreeReelBaseStrips, ThreeReelFreeSpinStrips, ThreeReelPayTable,
                                  ThreeReelForcedTargets};
// All four forced targets count here: 26, 34, 28, 0 each land on a wild.
const MachineTables FourReels = {4, FourReelBaseStrips, FourReelFreeSpinStrips, FourReelPayTable,
                                 FourReelForcedTargets};

// The order must follow the Symbol enum, normal image before lit one: the cherry, symbol 5, has
// entries 10 and 11. Leaving a name out would still compile, but would shift the later names and
// leave a null pointer at the end.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "TestMechanicalSlot/Wild.png",         "TestMechanicalSlot/WildLit.png",      "TestMechanicalSlot/Seven.png",
    "TestMechanicalSlot/SevenLit.png",     "TestMechanicalSlot/TripleBar.png",    "TestMechanicalSlot/TripleBarLit.png",
    "TestMechanicalSlot/DoubleBar.png",    "TestMechanicalSlot/DoubleBarLit.png", "TestMechanicalSlot/SingleBar.png",
    "TestMechanicalSlot/SingleBarLit.png", "TestMechanicalSlot/Cherry.png",       "TestMechanicalSlot/CherryLit.png",
    "TestMechanicalSlot/FreeSpins.png",    "TestMechanicalSlot/FreeSpinsLit.png", "TestMechanicalSlot/Bonus.png",
    "TestMechanicalSlot/BonusLit.png",     "TestMechanicalSlot/Blank.png",        "TestMechanicalSlot/BlankLit.png",
};

} // namespace TestMechanicalSlotMachineTables
