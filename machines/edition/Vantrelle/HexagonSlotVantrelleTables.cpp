/*
 * Holds the constant data of the honeycomb machine and no logic. The symbol tables share one
 * index, the Symbol value, so a strip entry read from a column leads straight to its pay row,
 * achievement, picture, animation and sound. The strips and forced stops are indexed by column,
 * and the neighbour and ring tables speak in column and row cells. The header has to be included
 * here: its extern declarations give these const arrays external linkage, which a namespace-scope
 * const would otherwise lack.
 */
#include "machines/edition/Vantrelle/HexagonSlotVantrelleTables.h"

namespace VantrelleTables {

// The second index is the number of a kind minus one: four FirePots read PayTable[3][3], 10
// credits per credit bet. Three ScatterCats read 5, so a total bet of 36 credits pays 180. The
// all-zero BonusRaHead row keeps the later rows aligned with their symbols.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 8, 40, 175},    // Ankh
    {0, 1, 2, 10, 75},     // Bird
    {0, 0, 0, 0, 0},       // BonusRaHead
    {0, 0, 5, 10, 100},    // FirePot
    {0, 0, 10, 75, 200},   // RAEye
    {0, 0, 10, 75, 200},   // RATablet
    {0, 0, 5, 30, 125},    // Scarab
    {0, 2, 5, 20, 75},     // ScatterCat
    {0, 1, 2, 5, 50},      // Snake
    {0, 0, 8, 30, 150},    // Sun
    {0, 0, 50, 1000, 2000} // WildQueen
};

// Four of a kind uses ids 0 to 7 and five of a kind 8 to 15: Bird gives 7, then 15. Test for -1
// before adding 8, since -1 + 8 is 7, Bird's own id.
const int32_t SymbolAchievements[SymbolCount] = {3, 7, -1, 6, 1, 2, 5, -1, -1, 4, 0};

// Entries are Symbol values. A stop from 64 up has to be reduced by 64 before it indexes a row:
// stop 70 reads entry 6. BonusRaHead occurs once, at entry 4 of column 2.
const int32_t DreamWorldStrips[ColumnCount][ListedStops] = {
    {4, 4,  4, 10, 6, 3, 8, 1, 3, 10, 9, 4, 8, 5, 5, 5, 8, 4, 9, 8, 3, 5, 1, 0, 0, 0, 0, 0, 6, 1, 8, 3,
     8, 10, 5, 1,  5, 3, 9, 9, 9, 9,  6, 8, 0, 3, 3, 3, 6, 1, 6, 8, 1, 1, 7, 1, 6, 4, 9, 5, 7, 4, 0, 6},
    {4, 0,  3, 10, 8, 4, 8, 1, 3, 5, 9, 4, 6, 5, 3, 5,  0, 4, 9, 8, 3, 6, 1, 9, 10, 0, 1, 5, 1, 9, 8, 3,
     8, 10, 5, 1,  5, 3, 8, 3, 9, 0, 6, 8, 0, 3, 1, 10, 8, 6, 1, 6, 9, 1, 4, 0, 6,  4, 9, 5, 7, 4, 0, 6},
    {10, 4, 3, 0, 2, 6, 1, 8, 10, 5, 9, 4, 4, 5, 3, 5,  0, 4, 9, 8, 3, 5, 1, 9, 8, 8, 1, 1, 1, 8, 8, 3,
     3,  0, 5, 1, 5, 3, 8, 3, 9,  0, 6, 8, 0, 3, 1, 10, 9, 9, 6, 6, 6, 1, 4, 0, 6, 4, 9, 5, 7, 4, 0, 6},
    {4, 0,  3, 10, 8, 4, 8, 1, 3, 5, 9, 4, 6, 5, 3, 5,  0, 4, 9, 8, 3, 6, 1, 9, 10, 0, 1, 5, 1, 9, 8, 3,
     8, 10, 5, 1,  5, 3, 8, 3, 9, 0, 6, 8, 0, 3, 1, 10, 8, 6, 1, 6, 9, 1, 4, 0, 6,  4, 9, 5, 7, 4, 0, 6},
    {4, 4,  4, 10, 6, 3, 8, 1, 3, 10, 9, 4, 8, 5, 5, 5, 8, 4, 9, 8, 10, 5, 1, 0, 0, 0, 0, 0, 6, 1, 8, 3,
     8, 10, 5, 1,  5, 3, 9, 9, 9, 9,  6, 8, 0, 3, 3, 3, 6, 1, 6, 8, 1,  1, 7, 1, 6, 4, 9, 5, 7, 4, 0, 6},
};

// Differs from the dream strips in columns 1 and 3 only. Column 3 lists two WildQueens here
// against four there.
const int32_t RealWorldStrips[ColumnCount][ListedStops] = {
    {4, 4,  4, 10, 6, 3, 8, 1, 3, 10, 9, 4, 8, 5, 5, 5, 8, 4, 9, 8, 3, 5, 1, 0, 0, 0, 0, 0, 6, 1, 8, 3,
     8, 10, 5, 1,  5, 3, 9, 9, 9, 9,  6, 8, 0, 3, 3, 3, 6, 1, 6, 8, 1, 1, 7, 1, 6, 4, 9, 5, 7, 4, 0, 6},
    {4, 0,  3, 5, 8, 9, 8, 1, 3, 1, 9, 4, 4, 5, 3, 8,  0, 4, 9, 8, 10, 5, 1, 9, 10, 6, 5, 8, 1, 9, 8, 3,
     8, 10, 5, 6, 5, 3, 8, 3, 1, 0, 6, 8, 0, 3, 1, 10, 9, 6, 0, 1, 6,  1, 4, 0, 6,  4, 9, 5, 7, 4, 0, 6},
    {10, 4, 3, 0, 2, 6, 1, 8, 10, 5, 9, 4, 4, 5, 3, 5,  0, 4, 9, 8, 3, 5, 1, 9, 8, 8, 1, 1, 1, 8, 8, 3,
     3,  0, 5, 1, 5, 3, 8, 3, 9,  0, 6, 8, 0, 3, 1, 10, 9, 9, 6, 6, 6, 1, 4, 0, 6, 4, 9, 5, 7, 4, 0, 6},
    {4, 0, 3, 5, 8, 9, 8, 1, 3, 1, 9, 4, 4, 5, 3, 8,  0, 4, 9, 8, 3, 5, 1, 9, 10, 6, 5, 8, 1, 9, 8, 3,
     8, 6, 5, 6, 5, 3, 8, 3, 1, 0, 6, 8, 0, 3, 1, 10, 9, 6, 0, 1, 6, 1, 4, 0, 6,  4, 9, 5, 7, 4, 0, 6},
    {4, 4,  4, 10, 6, 3, 8, 1, 3, 10, 9, 4, 8, 5, 5, 5, 8, 4, 9, 8, 10, 5, 1, 0, 0, 0, 0, 0, 6, 1, 8, 3,
     8, 10, 5, 1,  5, 3, 9, 9, 9, 9,  6, 8, 0, 3, 3, 3, 6, 1, 6, 8, 1,  1, 7, 1, 6, 4, 9, 5, 7, 4, 0, 6},
};

// Cells outside the honeycomb's 19 have no neighbours.
const NeighbourList Neighbours[ColumnCount][CellRows] = {
    {{0, {}},
     {0, {}},
     {3, {{0, 3}, {1, 2}, {1, 3}}},
     {4, {{0, 2}, {1, 3}, {1, 4}, {0, 4}}},
     {3, {{0, 3}, {1, 4}, {1, 5}}},
     {0, {}},
     {0, {}}},
    {{0, {}},
     {0, {}},
     {4, {{0, 2}, {1, 3}, {2, 1}, {2, 2}}},
     {6, {{0, 2}, {1, 2}, {2, 2}, {2, 3}, {1, 4}, {0, 3}}},
     {6, {{0, 3}, {1, 3}, {2, 3}, {2, 4}, {1, 5}, {0, 4}}},
     {4, {{0, 4}, {1, 4}, {2, 4}, {2, 5}}},
     {0, {}}},
    {{0, {}},
     {3, {{1, 2}, {2, 2}, {3, 2}}},
     {6, {{2, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}}},
     {6, {{2, 2}, {3, 3}, {3, 4}, {2, 4}, {1, 4}, {1, 3}}},
     {6, {{2, 3}, {3, 4}, {3, 5}, {2, 5}, {1, 5}, {1, 4}}},
     {3, {{1, 5}, {2, 4}, {3, 5}}},
     {0, {}}},
    {{0, {}},
     {0, {}},
     {4, {{4, 2}, {3, 3}, {2, 2}, {2, 1}}},
     {6, {{3, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}}},
     {6, {{3, 3}, {4, 3}, {4, 4}, {3, 5}, {2, 4}, {2, 3}}},
     {4, {{4, 4}, {2, 5}, {2, 4}, {3, 4}}},
     {0, {}}},
    {{0, {}},
     {0, {}},
     {3, {{4, 3}, {3, 3}, {3, 2}}},
     {4, {{4, 2}, {4, 4}, {3, 4}, {3, 3}}},
     {3, {{4, 3}, {3, 5}, {3, 4}}},
     {0, {}},
     {0, {}}},
};

// Walks the honeycomb's outer rim, not the six cells touching the centre. Consecutive entries are
// adjacent cells, and the last, {3, 2}, touches the first, {2, 1}, so each step moves a symbol by
// one cell. Twelve steps bring every symbol back to where it began.
const Cell Ring[RingSize] = {{2, 1}, {1, 2}, {0, 2}, {0, 3}, {0, 4}, {1, 5},
                             {2, 5}, {3, 5}, {4, 4}, {4, 3}, {4, 2}, {3, 2}};

// Indexed by outcome minus FirstForcedOutcome. Row r shows strip entry stop + r, so outcome 3,
// with stop 2, puts the head of entry 4 in row 2. Reordering a strip's first entries therefore
// changes what these stops show.
const int32_t ForcedStops[ForcedOutcomeCount][ColumnCount] = {
    {-1, -1, 0, -1, -1}, // 2: the head at the bottom of the middle column
    {-1, -1, 2, -1, -1}, // 3: the head one row above the centre
    {3, 0, 3, 0, -1},    // 4: the head at the top, WildQueens beside it
};

// Must follow the order of Symbol. A dropped name still compiles, but shifts the later ones and
// leaves a null pointer at the end.
const char* const SymbolNames[SymbolCount] = {"Ankh",   "Bird",       "BonusRaHead", "FirePot", "RAEye",    "RATablet",
                                              "Scarab", "ScatterCat", "Snake",       "Sun",     "WildQueen"};
const char* const LiftNames[SymbolCount] = {"AnkhLift",  "BirdLift",     "BonusRaHeadLift", "FirePotLift",
                                            "RAEyeLift", "RATabletLift", "ScarabLift",      "ScatterCatLift",
                                            "SnakeLift", "SunLift",      "WildQueenLift"};
// These can't be built from SymbolNames, as the spellings differ: RA_EYE for RAEye, WILD for
// WildQueen.
const char* const AnimationTextureNames[SymbolCount] = {
    "VANTRELLE_SYMBOL_ANKH_Bink",    "VANTRELLE_SYMBOL_BIRD_Bink",    "VANTRELLE_SYMBOL_BONUS_Bink",
    "VANTRELLE_SYMBOL_FIREPOT_Bink", "VANTRELLE_SYMBOL_RA_EYE_Bink",  "VANTRELLE_SYMBOL_RA_TABLET_Bink",
    "VANTRELLE_SYMBOL_SCRORAB_Bink", "VANTRELLE_SYMBOL_SCATTER_Bink", "VANTRELLE_SYMBOL_SNAKE_Bink",
    "VANTRELLE_SYMBOL_SUN_Bink",     "VANTRELLE_SYMBOL_WILD_Bink"};
const char* const WinSoundNames[SymbolCount] = {
    "VantrelleAnkh.ogg",    "VantrelleBird.ogg",     "",
    "VantrelleFirePot.ogg", "VantrelleRaEye.ogg",    "VantrelleRaTablet.ogg",
    "VantrelleScarab.ogg",  "VantrelleScatter.ogg",  "VantrelleSnake.ogg",
    "VantrelleSun.ogg",     "VantrelleWildQueen.ogg"};
// Repeats act as weights: "Good Luck" fills 10 of the 13 entries, so an even draw shows each other
// message once in 13 spins on average.
const char* const SpinMessages[SpinMessageCount] = {
    "Good Luck", "Gather the Riches", "Worship the Sun god", "Vantrelle", "Good Luck", "Good Luck", "Good Luck",
    "Good Luck", "Good Luck",         "Good Luck",           "Good Luck", "Good Luck", "Good Luck"};

} // namespace VantrelleTables
