/*
 * Holds the machine's constant data: pay rows, reel strips, forced stops, free-spin awards and
 * asset names. There is no logic here. Most of the tables are indexed by symbol number, so their
 * rows must stay in the order of the Symbol enum. The strips are indexed by money world, then
 * reel, then stop. On them the giraffe's parts stand as the unbroken run 9, 10, 11, which has to
 * survive any edit if the tall wild is to show whole.
 */
#include "machines/downloads/Kelvash/VideoSlotKelvashTables.h"

namespace VideoSlotKelvashTables {

// The column is the number of a kind minus one: four lions pay PayTable[5][3], 100 per credit bet
// on the line. The three giraffe rows are equal, so a pay looked up for any part comes out the
// same.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 50, 125},      // 0 binoculars
    {0, 0, 10, 75, 250},      // 1 cheetah
    {0, 0, 5, 50, 100},       // 2 compass
    {0, 0, 15, 100, 400},     // 3 elephant
    {0, 0, 5, 50, 100},       // 4 hat
    {0, 5, 25, 100, 500},     // 5 lion
    {0, 10, 200, 1000, 5000}, // 6 logo
    {0, 0, 10, 50, 250},      // 7 rhino
    {0, 0, 5, 25, 100},       // 8 suitcase
    {0, 0, 0, 0, 5000},       // 9 giraffe head
    {0, 0, 0, 0, 5000},       // 10 giraffe middle
    {0, 0, 0, 0, 5000},       // 11 giraffe bottom
    {0, 0, 2, 5, 20},         // 12 scatter (times the total bet)
};

// One entry per symbol, in step with the pay table's rows.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
  { // Real World
    {6, 3, 0, 5, 7, 0, 7, 8, 2, 0, 8, 7, 5, 12, 2, 0, 4, 2, 6, 7, 2, 5, 7, 1, 8, 2, 8, 4, 2, 1, 8, 0, 2, 8, 7, 1, 3, 4, 8, 0, 4, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 7, 8, 2, 0, 8, 6, 5, 12, 2, 0, 4, 2, 5, 9, 10, 11, 7, 1, 8, 2, 8, 4, 2, 1, 8, 0, 5, 8, 7, 1, 3, 4, 8, 0, 4, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 7, 8, 6, 0, 1, 3, 5, 12, 2, 0, 5, 2, 5, 9, 10, 11, 7, 1, 8, 2, 8, 6, 2, 1, 9, 10, 11, 8, 7, 1, 3, 4, 8, 0, 4, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 6, 8, 2, 0, 8, 3, 5, 12, 2, 8, 4, 2, 5, 9, 10, 11, 7, 1, 8, 5, 6, 3, 2, 1, 8, 0, 5, 8, 7, 1, 3, 4, 8, 0, 1, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 5, 0, 5, 7, 0, 7, 8, 2, 0, 8, 7, 5, 12, 2, 0, 4, 2, 6, 7, 2, 5, 7, 3, 8, 2, 8, 4, 2, 1, 8, 3, 2, 8, 7, 1, 3, 6, 8, 5, 4, 8, 3, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
  },
  { // Dream World
    {6, 3, 0, 5, 7, 0, 7, 8, 2, 0, 8, 7, 5, 12, 2, 6, 3, 5, 6, 7, 0, 5, 7, 1, 5, 6, 8, 3, 2, 1, 8, 0, 4, 3, 7, 1, 3, 4, 1, 0, 4, 1, 0, 4, 8, 1, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 7, 6, 5, 3, 8, 6, 5, 12, 2, 0, 1, 6, 5, 9, 10, 11, 7, 1, 8, 2, 1, 3, 2, 1, 7, 3, 5, 8, 7, 1, 3, 7, 1, 0, 4, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 7, 8, 6, 7, 1, 3, 5, 12, 2, 3, 5, 2, 5, 9, 10, 11, 7, 1, 8, 6, 5, 6, 2, 1, 9, 10, 11, 3, 7, 1, 3, 4, 7, 0, 1, 8, 0, 1, 8, 0, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 3, 0, 5, 7, 0, 6, 8, 2, 0, 7, 3, 5, 12, 2, 6, 4, 2, 5, 9, 10, 11, 7, 1, 8, 5, 6, 3, 2, 1, 8, 0, 5, 8, 7, 1, 3, 4, 8, 0, 1, 8, 0, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
    {6, 5, 0, 5, 7, 0, 7, 8, 2, 0, 8, 7, 5, 12, 2, 0, 4, 2, 6, 7, 2, 5, 7, 3, 8, 2, 8, 4, 2, 1, 8, 3, 2, 8, 7, 1, 3, 6, 8, 5, 4, 8, 3, 4, 8, 2, 8, 1, 4, 2, 7, 2, 0, 4, 3, 4, 7, 0, 1, 2, 4, 6, 3, 4},
  },
};
// clang-format on

const int32_t ForcedStops[4][ReelCount] = {
    {4, 0, 7, 4, 7}, // outcome 2
    {4, 4, 7, 4, 7}, // outcome 3
    {3, 0, 3, 4, 4}, // outcome 4
    {3, 3, 3, 4, 4}, // outcome 5
};

// Indexed directly by the scatter count, so three scatters read entry 3 and start 5 spins. Each
// strip carries a single 12, so five is the highest count the reels can show and six entries are
// enough.
const int32_t FreeSpinsStarted[6] = {0, 0, 3, 5, 7, 10};
// Unlike the table above, one scatter already earns a spin here.
const int32_t FreeSpinsAdded[6] = {0, 1, 3, 5, 15, 25};

// These are parts of file names, so their spelling has to match the image files, not the
// dictionary.
const char* const SymbolImages[SymbolCount] = {
    "Binochs", "Cheetah",   "Compass",      "Elephant",     "Hat",          "Lion",         "Logo",
    "Rino",    "Suitecase", "GiraffeWILD1", "GiraffeWILD2", "GiraffeWILD3", "BonusScatter",
};

// The compass, the hat and the suitcase have no movie; code using an entry must allow for null.
const char* const SymbolMovies[SymbolCount] = {
    "Binochs", "Cheetah", nullptr,        "Elephant",     nullptr,        "Lion",         "Logo",
    "Rino",    nullptr,   "GiraffeWILD1", "GiraffeWILD2", "GiraffeWILD3", "BonusScatter",
};

// Null in the same places as SymbolMovies. The giraffe and scatter textures are named differently
// from their movies, so one name can't be built from the other.
const char* const SymbolMovieTextures[SymbolCount] = {
    "KELVASH_SYMBOL_Binochs_Bink",
    "KELVASH_SYMBOL_Cheetah_Bink",
    nullptr,
    "KELVASH_SYMBOL_Elephant_Bink",
    nullptr,
    "KELVASH_SYMBOL_Lion_Bink",
    "KELVASH_SYMBOL_Logo_Bink",
    "KELVASH_SYMBOL_Rino_Bink",
    nullptr,
    "KELVASH_SYMBOL_Wild1_Bink",
    "KELVASH_SYMBOL_Wild2_Bink",
    "KELVASH_SYMBOL_Wild3_Bink",
    "KELVASH_SYMBOL_Scatter_Bink",
};

// Runs in step with FreeSpinsAdded, shifted by one: four scatters add FreeSpinsAdded[4], 15 spins,
// and show entry 3, the Plus15 image. Change both together.
const char* const AddedSpinsImages[5] = {
    "Symbols/Plus1FreeSpins.png",  "Symbols/Plus3FreeSpins.png",  "Symbols/Plus5FreeSpins.png",
    "Symbols/Plus15FreeSpins.png", "Symbols/Plus25FreeSpins.png",
};

} // namespace VideoSlotKelvashTables
