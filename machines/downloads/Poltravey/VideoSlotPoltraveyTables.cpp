/*
 * Holds the machine's constant data: what each symbol pays, which symbols sit on the reel strips,
 * the developer's fixed results and the names of pictures and movies. The pay, achievement, image
 * and movie arrays are indexed by symbol number, so a symbol's entry must stand at the same place
 * in each of them. The strips are indexed by reel and stop, and the train code reads them at stop
 * plus row, wrapped at the strip's end. The Dream World has no full strips here, just a list of
 * differences from the Real World ones.
 */
#include "machines/downloads/Poltravey/VideoSlotPoltraveyTables.h"

namespace VideoSlotPoltraveyTables {

// The column is the count less one: four rubies read [8][3], which is 150, so 5 credits on the
// line win 750. Four scatters read [12][3], which is 15 times the total bet.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 15, 50, 100},     // 0 ace
    {0, 0, 0, 0, 0},         // 1 bonus
    {0, 0, 25, 150, 250},    // 2 emerald
    {0, 0, 20, 100, 225},    // 3 gold
    {0, 0, 10, 20, 75},      // 4 jack
    {0, 0, 15, 50, 100},     // 5 king
    {0, 2, 5, 10, 20},       // 6 nine
    {0, 0, 10, 20, 75},      // 7 queen
    {0, 0, 30, 150, 300},    // 8 ruby
    {0, 0, 50, 175, 350},    // 9 saphire
    {0, 2, 5, 10, 20},       // 10 ten
    {0, 20, 100, 500, 2000}, // 11 wild
    {0, 0, 3, 15, 50},       // 12 scatter (times the total bet)
    {0, 0, 0, 0, 0},         // 13 doubling wild (pays as the wild, doubled)
};

// Each -1 is written out because C++ fills missing entries with 0, which would no longer read as
// "none". A new symbol needs its own -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t RealWorldStrips[ReelCount][StripLength] = {
    {9, 2, 5, 1, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 3, 8, 6, 7, 4, 4, 5, 0, 6, 3, 1, 2, 5, 10, 2, 6, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 7, 9, 4, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 1, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 3, 8, 6, 7, 3, 4, 5, 0, 6, 3, 1, 2, 5, 10, 2, 10, 4, 5, 4, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 1, 0, 5, 4, 2, 10, 4, 11, 0, 7, 4, 3, 8, 6, 7, 3, 4, 5, 0, 6, 3, 1, 2, 5, 10, 0, 10, 4, 5, 6, 4, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 4, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 1, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 11, 8, 6, 7, 4, 4, 5, 0, 6, 3, 1, 2, 5, 10, 4, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 4, 4, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 1, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 3, 4, 6, 7, 3, 4, 5, 0, 6, 3, 1, 2, 5, 10, 2, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 4, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
};

// The third number repeats what the Real World strip holds at that stop: reel 0 has gold (3) at
// stop 14, which becomes saphire (9). Edit a strip and the matching entry here must change too. No
// entry adds or removes a Bonus or a scatter symbol.
const StripChange DreamWorldChanges[DreamWorldChangeCount] = {
    {0, 14, 3, 9},  {0, 18, 4, 3},  {0, 51, 4, 6},
    {1, 13, 4, 9},  {1, 32, 4, 6},  {1, 41, 10, 11},
    {2, 9, 4, 8},   {2, 10, 11, 3}, {2, 12, 7, 11}, {2, 14, 3, 2}, {2, 33, 4, 7}, {2, 49, 4, 11},
    {3, 14, 11, 8}, {3, 28, 4, 2},  {3, 49, 4, 11}, {3, 50, 4, 9},
    {4, 15, 4, 8},  {4, 16, 6, 0},  {4, 42, 4, 0},
};

// The Real World strips have their Bonus symbols at stops 3 and 24; here those places hold other
// symbols, a jack at stop 3 on each reel.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {9, 2, 5, 4, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 7, 8, 6, 7, 3, 4, 5, 0, 6, 3, 7, 2, 5, 10, 7, 10, 4, 5, 6, 7, 4, 7, 8, 12, 10, 5, 6, 4, 0, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 4, 0},
    {9, 2, 5, 4, 0, 5, 4, 2, 10, 8, 3, 11, 11, 4, 3, 8, 6, 7, 3, 4, 5, 0, 6, 3, 4, 2, 5, 10, 7, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 4, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 7, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 4, 0, 5, 4, 2, 10, 8, 11, 0, 6, 4, 3, 8, 6, 7, 4, 4, 5, 0, 6, 3, 2, 2, 5, 10, 4, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 4, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 4, 0, 5, 4, 2, 10, 11, 3, 0, 11, 4, 3, 8, 6, 7, 3, 4, 5, 0, 6, 3, 4, 2, 5, 10, 2, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
    {9, 2, 5, 4, 0, 5, 4, 2, 10, 8, 3, 0, 11, 4, 3, 11, 6, 7, 3, 4, 5, 0, 6, 3, 0, 4, 5, 10, 2, 10, 4, 5, 6, 7, 10, 7, 8, 12, 10, 5, 6, 10, 0, 10, 5, 6, 7, 3, 6, 7, 9, 6, 0, 7, 12, 7, 0, 9, 3, 8, 10, 9, 2, 0},
};
// clang-format on

const int32_t ForcedStops[3][ReelCount] = {
    {2, 2, 1, 0, 1},  // 2: five Bonus symbols
    {4, 2, 4, -1, 4}, // 3
    {3, 0, 3, 0, -1}, // 4
};
// Stop 0 shows stops 1 to 4, and each free-spin strip begins 9, 2, 5, 4, 0. The window therefore
// fills row by row with emeralds, kings, jacks and aces, and mirroring a row changes nothing.
const int32_t FreeSpinForcedStops[1][ReelCount] = {{0, 0, 0, 0, 0}};

// Both wilds share one picture; the doubling wild is told apart by the overlay drawn over it.
const char* const SymbolImages[SymbolCount] = {"Ace",   "Bonus", "Emerald", "Gold", "Jack", "King",    "Nine",
                                               "Queen", "Ruby",  "Saphire", "Ten",  "Wild", "Scatter", "Wild"};
const char* const SymbolMovies[SymbolCount] = {"Ace.bik",  "Bonus.bik", "Emerald.bik", "Gold.bik", "Jack.bik",
                                               "King.bik", "Nine.bik",  "Queen.bik",   "Ruby.bik", "Saphire.bik",
                                               "Ten.bik",  nullptr,     "Scatter.bik", nullptr};
// The numbers skip the wild, so they are not always the index plus one: the ten (10) has
// Symbol11Bink, but the scatter (12) has Symbol12Bink.
const char* const SymbolMovieTextures[SymbolCount] = {
    "Symbol1Bink", "Symbol2Bink", "Symbol3Bink",  "Symbol4Bink",  "Symbol5Bink", "Symbol6Bink",  "Symbol7Bink",
    "Symbol8Bink", "Symbol9Bink", "Symbol10Bink", "Symbol11Bink", nullptr,       "Symbol12Bink", nullptr};

} // namespace VideoSlotPoltraveyTables
