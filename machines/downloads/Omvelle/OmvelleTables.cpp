/*
 * Holds the constant data behind the Omvelle machine: pays, reel strips, and the image, movie and
 * texture names of its symbols. The symbol number ties it all together, being the row in the pay
 * table, the value at each strip stop and the index into the three name arrays, so renumbering a
 * symbol means changing every table in step. The header has to be included here, because its
 * extern declarations give these const arrays external linkage; without them each would stay
 * private to this unit. A strip row written too short still compiles, and its missing stops become
 * 0, the bear trap.
 */
#include "machines/downloads/Omvelle/OmvelleTables.h"

namespace OmvelleTables {

// The column is the count less one: three bows read PayTable[2][2] = 5, so a line bet of 5 credits
// pays 25. One of a kind pays nothing for every symbol, and a pair pays for symbols 2, 4, 9 and
// 12. Symbol 11 pays for five of a kind alone. The rows of zeros must stay, since they keep the
// later symbols at their own index.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 30, 150},    // 0 bear trap
    {0, 0, 0, 0, 0},        // 1 bonus (no pay)
    {0, 2, 5, 20, 50},      // 2 bow
    {0, 0, 10, 30, 200},    // 3 car
    {0, 2, 3, 15, 50},      // 4 deer sign
    {0, 0, 5, 20, 100},     // 5 no hunting
    {0, 0, 30, 100, 400},   // 6 outhouse
    {0, 0, 0, 0, 0},        // 7 reel-3 symbol (no pay)
    {0, 0, 0, 0, 0},        // 8 scatter (no pay)
    {0, 5, 40, 200, 500},   // 9 spit
    {0, 0, 15, 50, 300},    // 10 wall trophy
    {0, 0, 0, 0, 3000},     // 11 wild 2x (a line symbol)
    {0, 10, 50, 300, 1000}, // 12 wild
};

// clang-format off
const int32_t Strips[2][ReelCount][StripLength] = {
  { // Real World
    {12, 0, 6, 6, 8, 5, 1, 4, 6, 3, 0, 8, 5, 12, 6, 3, 12, 7, 0, 8, 5, 6, 3, 6, 0, 3, 5, 1, 6, 1, 8, 0, 12, 1, 3, 7, 4, 1, 6, 12, 1, 6, 0, 12, 8, 0, 1, 2, 6, 0, 6, 4, 0, 1, 6, 5, 3, 2, 6, 4, 6, 8, 5, 4},
    {12, 0, 12, 6, 0, 5, 1, 4, 6, 3, 0, 0, 5, 12, 12, 3, 4, 12, 0, 0, 5, 6, 3, 12, 0, 3, 5, 1, 6, 1, 0, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 12, 0, 12, 0, 0, 12, 2, 6, 0, 12, 4, 0, 1, 6, 5, 3, 2, 12, 4, 6, 0, 5, 4},
    {12, 0, 12, 6, 8, 5, 1, 4, 6, 3, 0, 8, 5, 12, 12, 3, 4, 7, 0, 8, 5, 6, 3, 12, 0, 3, 12, 1, 6, 1, 8, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 12, 0, 12, 8, 0, 1, 2, 6, 12, 12, 7, 4, 1, 6, 5, 3, 2, 12, 4, 6, 8, 5, 4},
    {12, 0, 12, 6, 0, 5, 1, 4, 6, 3, 0, 0, 5, 12, 12, 3, 4, 5, 0, 0, 5, 6, 3, 12, 0, 1, 3, 1, 6, 1, 0, 0, 12, 1, 4, 7, 4, 1, 6, 5, 1, 0, 12, 0, 12, 0, 4, 2, 6, 0, 12, 7, 12, 1, 6, 5, 3, 2, 12, 4, 6, 0, 5, 7},
    {12, 0, 6, 6, 8, 5, 1, 4, 6, 3, 0, 7, 5, 6, 12, 8, 4, 7, 0, 8, 5, 12, 1, 6, 0, 7, 0, 1, 6, 1, 8, 0, 12, 1, 3, 1, 4, 1, 6, 5, 1, 0, 6, 8, 12, 0, 4, 2, 6, 12, 6, 7, 4, 1, 6, 5, 3, 2, 6, 4, 6, 8, 5, 7},
  },
  { // Dream World
    {12, 0, 6, 6, 8, 5, 1, 4, 6, 3, 7, 8, 5, 12, 6, 3, 4, 7, 0, 8, 5, 6, 3, 6, 7, 3, 5, 1, 6, 1, 8, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 6, 0, 12, 8, 0, 1, 2, 6, 0, 6, 4, 0, 1, 6, 5, 3, 2, 6, 4, 6, 8, 5, 4},
    {12, 0, 12, 6, 0, 5, 1, 4, 6, 3, 0, 0, 5, 12, 12, 3, 4, 7, 0, 0, 5, 6, 3, 12, 7, 3, 5, 1, 6, 1, 0, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 12, 0, 12, 0, 0, 1, 2, 6, 0, 12, 4, 0, 1, 6, 5, 3, 2, 12, 4, 6, 0, 5, 4},
    {12, 0, 12, 6, 8, 5, 1, 4, 6, 3, 0, 8, 5, 12, 12, 3, 4, 7, 0, 8, 5, 6, 3, 12, 7, 3, 5, 1, 6, 1, 8, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 12, 0, 12, 8, 0, 1, 2, 6, 0, 12, 7, 4, 1, 6, 5, 3, 2, 12, 4, 6, 8, 5, 4},
    {12, 0, 12, 6, 0, 5, 1, 4, 6, 3, 0, 0, 5, 12, 12, 3, 4, 1, 0, 0, 5, 6, 3, 12, 0, 7, 3, 1, 6, 1, 0, 0, 12, 1, 3, 0, 4, 1, 6, 5, 1, 7, 12, 0, 12, 0, 4, 2, 12, 0, 12, 7, 4, 1, 6, 5, 3, 2, 12, 4, 6, 0, 5, 7},
    {12, 0, 6, 6, 8, 5, 1, 4, 6, 3, 0, 7, 5, 6, 12, 8, 4, 7, 0, 8, 5, 6, 1, 6, 0, 5, 0, 12, 6, 1, 8, 0, 12, 1, 3, 7, 4, 1, 6, 5, 1, 0, 6, 8, 12, 0, 4, 2, 6, 0, 6, 12, 4, 1, 6, 5, 3, 2, 6, 4, 6, 8, 5, 7},
  },
};
// clang-format on

const char* const SymbolImages[SymbolCount] = {
    "Downloads10/Omvelle/Gfx/Symbols/Beartrap.00.png",   "Downloads10/Omvelle/Gfx/Symbols/Bonus.00.png",
    "Downloads10/Omvelle/Gfx/Symbols/Bow.00.png",        "Downloads10/Omvelle/Gfx/Symbols/Car.00.png",
    "Downloads10/Omvelle/Gfx/Symbols/DeerSign.00.png",   "Downloads10/Omvelle/Gfx/Symbols/NoHunting.00.png",
    "Downloads10/Omvelle/Gfx/Symbols/Outhouse.00.png",   "Downloads10/Omvelle/Gfx/Symbols/Reel3Symbol.00.png",
    "Downloads10/Omvelle/Gfx/Symbols/Scatter.00.png",    "Downloads10/Omvelle/Gfx/Symbols/Spit.00.png",
    "Downloads10/Omvelle/Gfx/Symbols/WallTrophy.00.png", "Downloads10/Omvelle/Gfx/Symbols/Wild2X.34.png",
    "Downloads10/Omvelle/Gfx/Symbols/Wild.00.png",
};

// Symbols 2, 6, 7 and 10 have no movie. Their null entries hold the place so that the index still
// equals the symbol number, and the loader skips them.
const char* const SymbolMovies[SymbolCount] = {
    "Beartrap.bik", "Bonus.bik",   nullptr,    "Car.bik", "DeerSign.bik", "NoHunting.bik", nullptr,
    nullptr,        "Scatter.bik", "Spit.bik", nullptr,   "Wild2X.bik",   "Wild.bik",
};

// Must be null at the same indices as SymbolMovies: the loader tests the movie name alone and then
// passes the texture name from here along with it.
const char* const SymbolMovieTextures[SymbolCount] = {
    "OMVELLE_SYMBOL_BEARTRAP_Bink",  "OMVELLE_SYMBOL_BONUS_Bink",      nullptr, "OMVELLE_SYMBOL_CAR_Bink",
    "OMVELLE_SYMBOL_DEER_SIGN_Bink", "OMVELLE_SYMBOL_NO_HUNTING_Bink", nullptr, nullptr,
    "OMVELLE_SYMBOL_SCATTER_Bink",   "OMVELLE_SYMBOL_SPIT_Bink",       nullptr, "OMVELLE_SYMBOL_WILD_2X_Bink",
    "OMVELLE_SYMBOL_WILD_Bink",
};

} // namespace OmvelleTables
