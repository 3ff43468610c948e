/*
 * Constant data for the slot machine, where a symbol's number is both the value stored on the reel
 * strips and the row in every per-symbol table. Reordering symbols therefore means changing the
 * strips and all those tables together. The header has to be included here because its extern
 * declarations give these const arrays external linkage; without them each would be private to
 * this file. A strip row with too few values still compiles and is filled up with 0, which is the
 * drink. Index 13 holds the scatter on reels 1 and 2 in both worlds, and the forced stops count on
 * that.
 */
#include "machines/downloads/Hasketh/VideoSlotHaskethTables.h"

namespace VideoSlotHaskethTables {

// The column is the count minus one, and 0 means no pay. Four islands read PayTable[3][3] = 250,
// so 2 credits on the line pay 500; five scatters at a total bet of 25 pay 50 * 25 = 1250.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 40, 75, 300},      // 0 drink
    {0, 0, 100, 250, 750},    // 1 fish
    {0, 0, 40, 75, 500},      // 2 flowers
    {0, 5, 100, 250, 750},    // 3 island
    {1, 5, 120, 500, 2000},   // 4 ooga
    {0, 0, 5, 40, 100},       // 5 tiki 1
    {0, 0, 5, 40, 100},       // 6 tiki 2
    {0, 0, 10, 50, 200},      // 7 tiki 3
    {0, 0, 2, 20, 50},        // 8 starfish
    {1, 5, 300, 2000, 2500},  // 9 wild
    {0, 2, 5, 20, 50},        // 10 scatter (times the total bet)
};

// Each -1 is written out because an omitted entry would become 0 instead.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
  { // Real World
    {4, 1, 7, 3, 0, 7, 7, 6, 5, 7, 6, 0, 3, 10, 5, 2, 1, 5, 8, 0, 5, 10, 0, 2, 0, 5, 9, 8, 5, 2, 0, 8, 5, 2, 0, 2, 6, 8, 0, 7, 6, 8, 7, 8, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 8, 3, 0, 7, 8, 5, 5, 7, 2, 0, 3, 10, 6, 7, 9, 6, 7, 0, 5, 10, 0, 2, 0, 5, 8, 6, 5, 2, 8, 5, 2, 3, 4, 3, 1, 5, 0, 8, 1, 5, 8, 6, 7, 8, 6, 2, 6, 5, 7, 5, 7, 6, 8, 6, 8, 7, 2, 7, 6, 4, 1, 6},
    {4, 1, 7, 3, 0, 7, 1, 5, 9, 4, 3, 8, 3, 10, 5, 2, 1, 6, 8, 0, 5, 10, 4, 2, 1, 7, 6, 5, 7, 4, 0, 8, 3, 2, 0, 2, 1, 8, 0, 7, 3, 8, 5, 8, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 8, 3, 0, 7, 8, 5, 7, 4, 2, 0, 3, 10, 6, 7, 9, 6, 7, 0, 5, 8, 0, 2, 0, 5, 4, 1, 1, 2, 1, 5, 2, 3, 4, 3, 1, 7, 0, 8, 6, 5, 8, 6, 7, 5, 3, 2, 6, 5, 8, 5, 7, 6, 8, 5, 8, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 7, 3, 0, 7, 7, 6, 9, 7, 6, 0, 3, 10, 5, 2, 4, 5, 8, 0, 5, 1, 0, 1, 0, 5, 4, 8, 5, 1, 0, 8, 3, 2, 4, 2, 1, 8, 0, 7, 3, 8, 3, 8, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
  },
  { // Dream World: reel 1 stops 14, 20, 36, 43; reel 2 stops 27, 31; reel 3 stop 27; reel 5 stop 27
    {4, 1, 7, 3, 0, 7, 7, 6, 5, 7, 6, 0, 3, 10, 9, 2, 1, 5, 8, 0, 4, 10, 0, 2, 0, 5, 9, 8, 5, 2, 0, 8, 5, 2, 0, 2, 3, 8, 0, 7, 6, 8, 7, 1, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 8, 3, 0, 7, 8, 5, 5, 7, 2, 0, 3, 10, 6, 7, 9, 6, 7, 0, 5, 10, 0, 2, 0, 5, 8, 4, 5, 2, 8, 4, 2, 3, 4, 3, 1, 5, 0, 8, 1, 5, 8, 6, 7, 8, 6, 2, 6, 5, 7, 5, 7, 6, 8, 6, 8, 7, 2, 7, 6, 4, 1, 6},
    {4, 1, 7, 3, 0, 7, 1, 5, 9, 4, 3, 8, 3, 10, 5, 2, 1, 6, 8, 0, 5, 10, 4, 2, 1, 7, 6, 9, 7, 4, 0, 8, 3, 2, 0, 2, 1, 8, 0, 7, 3, 8, 5, 8, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 8, 3, 0, 7, 8, 5, 7, 4, 2, 0, 3, 10, 6, 7, 9, 6, 7, 0, 5, 8, 0, 2, 0, 5, 4, 1, 1, 2, 1, 5, 2, 3, 4, 3, 1, 7, 0, 8, 6, 5, 8, 6, 7, 5, 3, 2, 6, 5, 8, 5, 7, 6, 8, 5, 8, 7, 2, 8, 6, 4, 1, 6},
    {4, 1, 7, 3, 0, 7, 7, 6, 9, 7, 6, 0, 3, 10, 5, 2, 4, 5, 8, 0, 5, 1, 0, 1, 0, 5, 4, 9, 5, 1, 0, 8, 3, 2, 4, 2, 1, 8, 0, 7, 3, 8, 3, 8, 7, 5, 6, 2, 6, 5, 8, 5, 7, 6, 8, 6, 0, 7, 2, 8, 6, 4, 1, 6},
  },
};
// clang-format on

const int32_t ForcedStops[1][ReelCount] = {{13, 13, -1, -1, -1}};

// The ".00" belongs to the file name: symbol 0 gives "Symbols/Drink.00.png", while symbol 8 gives
// "Symbols/Starfish.png".
const char* const SymbolImages[SymbolCount] = {"Drink.00", "Fish.00",  "Flowers.00", "Island.00", "Ooga.00",   "Tiki1.00",
                                               "Tiki2.00", "Tiki3.00", "Starfish",   "Wild.00",   "Scatter.00"};
// Symbols 5 to 9 are null, so an entry must be tested before ".bik" is appended to it.
const char* const SymbolMovies[SymbolCount] = {"Drink", "Fish",  "Flowers", "Island", "Ooga",   nullptr,
                                               nullptr, nullptr, nullptr,   nullptr,  "Scatter"};
// Nulls stand at the same indices as in SymbolMovies; a movie added there needs its texture name
// here too.
const char* const SymbolMovieTextures[SymbolCount] = {
    "HASKETH_SYMBOL_DRINK_Bink", "HASKETH_SYMBOL_FISH_Bink", "HASKETH_SYMBOL_FLOWERS_Bink",
    "HASKETH_SYMBOL_ISLAND_Bink", "HASKETH_SYMBOL_OOGA_Bink", nullptr, nullptr, nullptr, nullptr, nullptr,
    "HASKETH_SYMBOL_SCATTER_Bink"};

} // namespace VideoSlotHaskethTables
