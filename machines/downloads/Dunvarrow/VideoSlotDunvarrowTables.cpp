/*
 * Holds the constant data of the machine: symbol art and movies, pays, forced stops and reel
 * strips. The symbol tables are indexed by the symbol number, and the strips contain those same
 * numbers, so a stop read from a strip leads straight to its picture, movie and pay row. The
 * strips are private to this file and are reached through MainStrips and FreeSpinStrips, which
 * choose a set and return a reference to it. Renumbering a symbol means changing the tables and
 * the strips together.
 */
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrowTables.h"

namespace VideoSlotDunvarrowTables {

// The order must follow the symbol enum. The array size is fixed, so a dropped entry would still
// compile: later names would move up one place and the last would become null.
const char* const SymbolImageNames[SymbolCount] = {
    "AirForce", "Army",          "Marines",   "Navy",        "AirForce1", "Army1",   "Marines1",
    "Navy1",    "AirForceBonus", "ArmyBonus", "MarineBonus", "NavyBonus", "Scatter", "SpecialBattleship",
    "Wild"};
// Symbols 4 to 7 have no movie and keep empty strings, which hold their places so that the bonus
// symbols still start at index 8.
const char* const SymbolMovieFiles[SymbolCount] = {"AirForce.bik",
                                                   "Army.bik",
                                                   "Marines.bik",
                                                   "Navy.bik",
                                                   "",
                                                   "",
                                                   "",
                                                   "",
                                                   "AirForceBonus.bik",
                                                   "ArmyBonus.bik",
                                                   "MarineBonus.bik",
                                                   "NavyBonus.bik",
                                                   "Scatter.bik",
                                                   "SpecialBattleship.bik",
                                                   "Wild.bik"};
const char* const SymbolMovieIds[SymbolCount] = {"DUNVARROW_SYMBOL_AIR_FORCE_Bink",
                                                 "DUNVARROW_SYMBOL_ARMY_Bink",
                                                 "DUNVARROW_SYMBOL_MARINES_Bink",
                                                 "DUNVARROW_SYMBOL_NAVY_Bink",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "DUNVARROW_SYMBOL_AIRFORCE_BONUS_Bink",
                                                 "DUNVARROW_SYMBOL_ARMY_BONUS_Bink",
                                                 "DUNVARROW_SYMBOL_MARINES_BONUS_Bink",
                                                 "DUNVARROW_SYMBOL_NAVY_BONUS_Bink",
                                                 "DUNVARROW_SYMBOL_SCATTER_Bink",
                                                 "DUNVARROW_SYMBOL_SPECIAL_BATTLESHIP_Bink",
                                                 "DUNVARROW_SYMBOL__Bink"};
// The branch order, Air Force, Army, Marines, Navy, repeats in symbols 0 to 3, 4 to 7 and 8 to 11.
// Subtracting the first symbol of a group gives the index here: 6 - 4 = 2, Marines.
const char* const BranchArtNames[BranchCount] = {"AirForce", "Army", "Marines", "Navy"};

// The column is the number of a kind less one, so three Wilds are PayTable[14][2] = 100 and three
// Scatters PayTable[12][2] = 5, the latter times the total bet. The branch symbols and the
// battleship have rows of zeros, which keep the table indexable by any symbol.
const int32_t PayTable[SymbolCount][5] = {
    {0, 5, 75, 250, 1000},  // AirForce
    {0, 5, 75, 250, 1000},  // Army
    {0, 3, 50, 100, 500},   // Marines
    {0, 0, 25, 100, 250},   // Navy
    {0, 0, 10, 75, 200},    // AirForce1
    {0, 0, 10, 50, 100},    // Army1
    {0, 0, 5, 25, 100},     // Marines1
    {0, 0, 5, 25, 100},     // Navy1
    {0, 0, 0, 0, 0},        // AirForceBonus
    {0, 0, 0, 0, 0},        // ArmyBonus
    {0, 0, 0, 0, 0},        // MarineBonus
    {0, 0, 0, 0, 0},        // NavyBonus
    {0, 2, 5, 20, 50},      // Scatter (times the total bet)
    {0, 0, 0, 0, 0},        // SpecialBattleship
    {2, 10, 100, 500, 3000} // Wild
};
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// These stops depend on the contents of both main strip sets. In each, stop 3 is symbol 8 on the
// first reel and 10 on the third, while the fifth holds 9, 10, 11 and 8 at stops 3, 11, 21 and 34.
// Moving a branch symbol there means updating this table. The second and fourth reels can stay at
// -1 because their strips hold no branch symbols.
const int32_t ForcedStops[4][ReelCount] = {
    {3, -1, 3, -1, 3},  // 2 (key 1): Army on reel 5
    {3, -1, 3, -1, 11}, // 3 (key 2): Marines
    {3, -1, 3, -1, 21}, // 4 (key 3): Navy
    {3, -1, 3, -1, 34}, // 5 (key 4): Air Force
};

namespace {

// Each row needs all 64 stops: a short one would still compile, and the missing stops would become
// 0, the Air Force symbol. The fifth reel carries each branch symbol once, so its single copy
// decides how often that branch can come up there.
const int32_t RealWorldStrips[ReelCount][StripLength] = {
    {3, 2, 5,  8, 4, 5, 7,  6, 5, 1, 3, 9, 0, 4, 5, 14, 7, 6, 3, 7, 5, 10, 6,  3, 7, 2, 6, 7, 3,  6, 7, 2,
     7, 5, 11, 6, 7, 5, 12, 5, 2, 6, 4, 7, 8, 5, 4, 3,  4, 6, 4, 1, 4, 6,  10, 7, 4, 0, 3, 1, 12, 0, 2, 6},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 2, 14, 7, 4, 5, 3, 7, 4, 3, 6, 5, 7, 6, 3, 7, 2, 12, 1, 5,  6, 7, 4,
     7, 3, 2, 6, 7, 5, 0, 5, 3, 6, 4, 7,  1, 5, 6, 3, 4, 6, 4, 7, 4, 6, 5, 6, 4, 0, 3,  1, 12, 0, 2, 4},
    {3, 2, 5,  10, 4, 5, 7,  6, 5, 1, 3, 8, 0,  4, 5, 14, 7, 6, 3, 7, 5, 9, 6, 3, 7, 2, 6, 7, 3,  6, 7, 2,
     7, 5, 11, 6,  7, 5, 12, 5, 2, 6, 4, 7, 11, 5, 4, 3,  4, 6, 4, 1, 4, 6, 9, 7, 4, 0, 3, 1, 12, 0, 2, 6},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 2, 14, 7, 4, 5, 3, 7, 1, 3, 6, 5, 7, 6, 3, 7, 2, 12, 1, 5,  6, 7, 4,
     7, 3, 2, 6, 7, 5, 0, 5, 3, 6, 4, 7,  1, 5, 6, 3, 4, 6, 4, 7, 4, 6, 5, 6, 4, 0, 3,  1, 12, 0, 2, 4},
    {3, 2, 5, 9, 4, 5, 7, 6, 5, 1, 3, 10, 0, 4, 5, 14, 7, 6, 3, 7, 5, 11, 6, 3, 7, 2, 6, 7, 3,  6, 7, 2,
     7, 5, 8, 6, 7, 5, 1, 5, 2, 6, 4, 7,  0, 5, 4, 3,  4, 6, 4, 1, 4, 6,  5, 7, 4, 0, 3, 1, 12, 0, 2, 6},
};

// Holds 12 wilds over the five reels, split 2, 3, 3, 2, 2, against one a reel in the Real World
// set. It differs in a few other stops too, such as a second Marines bonus on the third reel at
// stop 28, so a change to one set does not carry over to the other.
const int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {3, 2, 5,  8, 4, 5, 7,  6, 5, 1, 3, 9, 0, 4, 5, 14, 7, 6, 3, 7, 5, 10, 6,  3, 7, 2, 6, 7, 3,  14, 7, 2,
     7, 5, 11, 6, 7, 5, 12, 5, 2, 6, 4, 7, 8, 5, 4, 3,  4, 6, 4, 1, 4, 6,  10, 7, 4, 0, 3, 1, 12, 0,  2, 6},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 2, 14, 7, 4, 5, 3, 7, 14, 3, 6, 5, 7, 6, 3, 7, 2, 12, 1, 14, 6, 7, 4,
     7, 3, 2, 6, 7, 5, 0, 5, 3, 6, 4, 7,  1, 5, 6, 3, 4, 6,  4, 7, 4, 6, 5, 6, 4, 0, 3,  1, 12, 0, 2, 4},
    {3, 2, 5,  10, 3, 5, 7,  6, 5, 1, 3, 8, 0,  4, 5, 14, 7, 6, 3, 7, 5, 9, 14, 3, 7, 2, 6, 7, 10, 6, 7, 2,
     7, 5, 11, 6,  7, 5, 12, 5, 2, 6, 4, 7, 11, 5, 4, 14, 4, 6, 4, 1, 4, 6, 9,  7, 4, 0, 3, 1, 12, 0, 2, 6},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 2, 14, 7, 4, 5, 3, 7, 1, 3, 6, 14, 7, 6, 3, 7, 2, 12, 1, 5,  6, 7, 4,
     7, 3, 2, 6, 7, 5, 0, 5, 3, 6, 4, 7,  1, 5, 6, 3, 4, 6, 4, 7, 4,  6, 5, 6, 4, 0, 3,  1, 12, 0, 2, 4},
    {3, 2, 5, 9, 4, 5, 7, 6, 5, 1, 3, 10, 0, 4,  5, 14, 7, 6, 3, 7, 5, 11, 6, 3, 7, 2, 6, 12, 3,  6, 7, 2,
     7, 5, 8, 6, 7, 5, 1, 5, 2, 6, 4, 7,  0, 14, 4, 3,  4, 6, 4, 1, 4, 6,  5, 7, 4, 0, 3, 1,  12, 0, 2, 6},
};

// The five rows are separate copies of one strip, so an edit has to be made in all of them. The
// strip has no wild and no branch symbols, and one battleship, at stop 21.
const int32_t FreeStrips[ReelCount][StripLength] = {
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 3, 2, 5, 4, 5, 6, 7, 4, 3, 6, 7, 13, 6,  7, 5, 2, 6, 7, 5,  6, 7, 4,
     7, 7, 1, 6, 7, 5, 4, 5, 2, 6, 4, 6, 3, 5, 7, 3, 4, 6, 4, 3, 4, 6,  12, 3, 4, 0, 3, 1, 12, 0, 2, 5},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 3, 2, 5, 4, 5, 6, 7, 4, 3, 6, 7, 13, 6,  7, 5, 2, 6, 7, 5,  6, 7, 4,
     7, 7, 1, 6, 7, 5, 4, 5, 2, 6, 4, 6, 3, 5, 7, 3, 4, 6, 4, 3, 4, 6,  12, 3, 4, 0, 3, 1, 12, 0, 2, 5},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 3, 2, 5, 4, 5, 6, 7, 4, 3, 6, 7, 13, 6,  7, 5, 2, 6, 7, 5,  6, 7, 4,
     7, 7, 1, 6, 7, 5, 4, 5, 2, 6, 4, 6, 3, 5, 7, 3, 4, 6, 4, 3, 4, 6,  12, 3, 4, 0, 3, 1, 12, 0, 2, 5},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 3, 2, 5, 4, 5, 6, 7, 4, 3, 6, 7, 13, 6,  7, 5, 2, 6, 7, 5,  6, 7, 4,
     7, 7, 1, 6, 7, 5, 4, 5, 2, 6, 4, 6, 3, 5, 7, 3, 4, 6, 4, 3, 4, 6,  12, 3, 4, 0, 3, 1, 12, 0, 2, 5},
    {3, 2, 5, 0, 4, 5, 7, 6, 5, 1, 3, 2, 5, 4, 5, 6, 7, 4, 3, 6, 7, 13, 6,  7, 5, 2, 6, 7, 5,  6, 7, 4,
     7, 7, 1, 6, 7, 5, 4, 5, 2, 6, 4, 6, 3, 5, 7, 3, 4, 6, 4, 3, 4, 6,  12, 3, 4, 0, 3, 1, 12, 0, 2, 5},
};

} // namespace

// World 1 selects the Dream World set; any other value, even one out of range, falls back to the
// Real World set.
const StripSet& MainStrips(int world) {
    return world == 1 ? DreamWorldStrips : RealWorldStrips;
}

const StripSet& FreeSpinStrips() {
    return FreeStrips;
}

} // namespace VideoSlotDunvarrowTables
