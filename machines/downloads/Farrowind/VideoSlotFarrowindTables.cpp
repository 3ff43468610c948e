/*
 * Holds the constant data for a five-reel slot, plus one small lookup that turns a meter level
 * into a band. Symbol numbers tie the tables together: a stop on a strip holds a number which is
 * also the row in the image, movie, pay and achievement tables. A second index, the free-game
 * kind, selects the name, starting spins, screen points and tag image, and the band number less
 * one selects what a kind gains from the meter. Rows are matched by position alone, so reordering
 * one table means reordering its partners and the enums. The header's extern declarations give
 * these const arrays external linkage.
 */
#include "machines/downloads/Farrowind/VideoSlotFarrowindTables.h"

namespace VideoSlotFarrowindTables {

// Indexed by FarrowindSymbol. The dressed symbols are not simply the base number plus 12: the mask
// is 6 and the necklace 7, but their free-game images sit at 19 and 18. FreeDressOf makes that
// swap, so keep these two rows in this order.
const char* const SymbolImages[SymbolCount] = {
    "Symbols/BaseAce.png",
    "Symbols/BaseJack.png",
    "Symbols/BaseKing.png",
    "Symbols/BaseLavaRock.png",
    "Symbols/BaseQueen.png",
    "Symbols/BaseRitualDrum.png",
    "Symbols/BaseTribalMask.png",
    "Symbols/BaseTribalNecklace.png",
    "Symbols/BaseWild.png",
    "Symbols/Bonus.png",
    "Symbols/Scatter.png",
    "FreeGame/Symbols/Free2XWild.png",
    "FreeGame/Symbols/FreeAce.png",
    "FreeGame/Symbols/FreeJack.png",
    "FreeGame/Symbols/FreeKing.png",
    "FreeGame/Symbols/FreeLavaRock.png",
    "FreeGame/Symbols/FreeQueen.png",
    "FreeGame/Symbols/FreeRitualDrum.png",
    "FreeGame/Symbols/FreeTribalnecklace.png",
    "FreeGame/Symbols/FreeTribalMask.png",
    "FreeGame/Symbols/FreeWild.png",
};

// Same row order as SymbolImages. Symbols 0, 1, 2, 4 and 10 have null names and stay still, so
// check for null before using a name. Both Ritual Drums (5 and 17) have alpha and hold their end
// for 1000 ms; both Wilds (8 and 20) loop from frame 6, though of the two just the free-game one
// has alpha.
const SymbolMovie SymbolMovies[SymbolCount] = {
    {nullptr, nullptr, false, 0, 0},
    {nullptr, nullptr, false, 0, 0},
    {nullptr, nullptr, false, 0, 0},
    {"Gfx/Symbols/BaseLavaRock.bik", "FARROWIND_SYMBOL_LAVA_ROCK_Bink", false, 0, 0},
    {nullptr, nullptr, false, 0, 0},
    {"Gfx/Symbols/BaseRitualDrum.bik", "FARROWIND_SYMBOL_RITUAL_DRUM_Bink", true, 1000, 0},
    {"Gfx/Symbols/BaseTribalMask.bik", "FARROWIND_SYMBOL_TRIBAL_MASK_Bink", false, 0, 0},
    {"Gfx/Symbols/BaseTribalNecklace.bik", "FARROWIND_SYMBOL_TRIBAL_NECKLACE_Bink", false, 0, 0},
    {"Gfx/Symbols/BaseWild.bik", "FARROWIND_SYMBOL_WILD_Bink", false, 0, 6},
    {"Gfx/Symbols/Bonus.bik", "FARROWIND_SYMBOL_BONUS_Bink", false, 0, 0},
    {nullptr, nullptr, false, 0, 0},
    {"Gfx/FreeGame/Symbols/2XWildStack.bik", "FARROWIND_FS_SYMBOL_2X_WILD_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeAce.bik", "FARROWIND_FS_SYMBOL_ACE_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeJack.bik", "FARROWIND_FS_SYMBOL_JACK_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeKing.bik", "FARROWIND_FS_SYMBOL_KING_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeLavaRock.bik", "FARROWIND_FS_SYMBOL_LAVA_ROCK_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeQueen.bik", "FARROWIND_FS_SYMBOL_QUEEN_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeRitualDrum.bik", "FARROWIND_FS_SYMBOL_RITUAL_DRUM_Bink", true, 1000, 0},
    {"Gfx/FreeGame/Symbols/FreeTribalnecklace.bik", "FARROWIND_FS_SYMBOL_TRIBAL_NECKLACE_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeTribalMask.bik", "FARROWIND_FS_SYMBOL_TRIBAL_MASK_Bink", false, 0, 0},
    {"Gfx/FreeGame/Symbols/FreeWild.bik", "FARROWIND_FS_SYMBOL_WILD_Bink", true, 0, 6},
};

// The column is the run length less one: three Ritual Drums read PayTable[5][2] = 10, so a line
// bet of 4 credits pays 40. The first column is 0 throughout, so a single symbol pays nothing. The
// dressed rows must repeat their base rows, with mask and necklace swapped as in the enum;
// otherwise the same symbol would pay differently in free games.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 30, 200},      // Ace
    {0, 2, 5, 20, 100},      // Jack
    {0, 0, 5, 25, 150},      // King
    {0, 0, 10, 35, 200},     // Lava Rock
    {0, 2, 5, 25, 150},      // Queen
    {0, 0, 10, 50, 250},     // Ritual Drum
    {0, 5, 40, 100, 700},    // Tribal Mask
    {0, 0, 30, 75, 300},     // Tribal Necklace
    {0, 10, 100, 300, 1000}, // Wild
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 10, 50, 200},     // Scatter, times the total bet
    {0, 10, 40, 100, 500},   // 2X Wild
    {0, 0, 5, 30, 200},      // the free-game dress pays as the base symbols
    {0, 2, 5, 20, 100},      {0, 0, 5, 25, 150},  {0, 0, 10, 35, 200},
    {0, 2, 5, 25, 150},      {0, 0, 10, 50, 250}, {0, 0, 30, 75, 300}, // 18 the necklace
    {0, 5, 40, 100, 700},                                              // 19 the mask
    {0, 10, 100, 300, 1000},
};

// Spell out an entry for a newly added symbol: C++ fills a short initializer with 0, not with the
// -1 used here, and the compiler accepts it.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                 -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The two worlds differ in two stops a reel, where the second has a Wild (8) instead of another
// symbol: on reel 1 these are stops 14 and 41, next to the shared Wild at stop 33. Bonus (9)
// occurs on reels 1, 3 and 5 alone and never twice within three neighbouring stops, so three in
// view need all three of those reels. Stop 3 of these reels must stay a Bonus, because ForcedStops
// counts on it.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 3, 9, 7, 0, 2, 6, 1, 7, 3, 1, 2, 9, 4,  3, 1, 5, 4, 1, 5,  4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 4, 0, 6, 9, 2, 6, 7, 0, 4, 0, 5, 0, 4, 10, 6, 0, 6, 3, 7, 10, 6, 5, 7},
        {3, 5, 2, 6, 0, 2, 1, 4, 2, 7, 3, 5, 4, 0, 2, 7, 1, 10, 3, 1, 2, 7, 4,  3, 1, 5, 4, 1, 8,  4, 1, 0,
         1, 7, 0, 4, 1, 2, 6, 2, 5, 4, 0, 1, 6, 2, 1, 3, 0, 4,  0, 7, 0, 4, 10, 5, 0, 6, 3, 7, 10, 6, 5, 2},
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 3, 9, 7, 1, 0, 6, 1, 7, 3, 1, 2, 9, 4,  3, 1, 5, 4, 1, 5, 4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 4, 0, 6, 9, 2, 6, 7, 1, 4, 0, 5, 0, 4, 10, 6, 0, 6, 3, 7, 9, 6, 5, 7},
        {3, 5, 2, 6, 0, 2, 1, 4, 2, 7, 3, 5, 4, 3, 2, 7, 1, 10, 3, 1, 6, 7, 4,  3, 1, 5, 4, 1, 8,  4, 1, 0,
         1, 7, 0, 4, 1, 2, 6, 2, 5, 4, 0, 1, 6, 2, 1, 3, 0, 4,  0, 7, 0, 4, 10, 5, 0, 6, 3, 7, 10, 6, 5, 2},
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 6, 9, 7, 0, 2, 6, 1, 7, 3, 1, 2, 9, 4, 3, 1, 5, 4, 1, 5,  4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 4, 7, 6, 9, 1, 6, 7, 0, 4, 0, 5, 0, 1, 5, 6, 0, 6, 3, 7, 10, 6, 5, 7},
    },
    {
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 3, 9, 7, 0, 8, 6, 1, 7, 3, 1, 2, 9, 4,  3, 1, 5, 4, 1, 5,  4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 8, 0, 6, 9, 2, 6, 7, 0, 4, 0, 5, 0, 4, 10, 6, 0, 6, 3, 7, 10, 6, 5, 7},
        {3, 5, 2, 6, 0, 2, 1, 4, 2, 7, 3, 5, 4, 0, 2, 7, 1, 10, 3, 1, 2, 7, 4,  3, 1, 5, 4, 1, 8,  4, 1, 0,
         8, 7, 0, 4, 8, 2, 6, 2, 5, 4, 0, 1, 6, 2, 1, 3, 0, 4,  0, 7, 0, 4, 10, 5, 0, 6, 3, 7, 10, 6, 5, 2},
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 3, 9, 7, 1, 0, 6, 8, 7, 3, 1, 2, 9, 4,  3, 1, 5, 4, 8, 5, 4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 4, 0, 6, 9, 2, 6, 7, 1, 4, 0, 5, 0, 4, 10, 6, 0, 6, 3, 7, 9, 6, 5, 7},
        {3, 5, 2, 6, 0, 2, 1, 4, 2, 7, 3, 5, 4, 3, 2, 7, 8, 10, 3, 1, 6, 7, 4,  3, 1, 5, 4, 1, 8,  4, 1, 0,
         1, 7, 0, 4, 8, 2, 6, 2, 5, 4, 0, 1, 6, 2, 1, 3, 0, 4,  0, 7, 0, 4, 10, 5, 0, 6, 3, 7, 10, 6, 5, 2},
        {3, 5, 2, 9, 0, 2, 1,  4, 2, 7, 6, 9, 7, 0, 2, 6, 8, 7, 3, 1, 2, 9, 4, 3, 1, 5, 4, 8, 5,  4, 1, 3,
         1, 8, 9, 4, 1, 2, 10, 2, 5, 4, 7, 6, 9, 1, 6, 7, 0, 4, 0, 5, 0, 1, 5, 6, 0, 6, 3, 7, 10, 6, 5, 7},
    },
};

// Holds dressed symbols 12 to 20 beside the plain Bonus (9) and Scatter (10); for instance reel 1
// opens 15, 17, 14, 9 where the main strip has 3, 5, 2, 9. Each reel has a single Wild (20), and
// Bonus again stays on reels 1, 3 and 5.
const int32_t FreeStrips[ReelCount][StripLength] = {
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 15, 9,  18, 12, 10, 19, 13, 18, 15, 13, 14, 9,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 12, 19,
     9,  14, 19, 18, 12, 16, 12, 17, 12, 16, 14, 19, 12, 19, 15, 18, 10, 19, 17, 18},
    {15, 17, 14, 19, 12, 14, 13, 16, 14, 18, 15, 17, 16, 12, 14, 18, 13, 10, 15, 13, 14, 18,
     16, 15, 13, 17, 16, 13, 20, 16, 13, 12, 13, 18, 12, 16, 13, 14, 19, 14, 17, 16, 12, 13,
     19, 14, 13, 15, 12, 16, 12, 18, 12, 16, 10, 17, 12, 19, 15, 18, 10, 19, 17, 14},
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 15, 9,  18, 13, 12, 19, 13, 18, 15, 13, 14, 9,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 12, 19,
     9,  14, 19, 18, 13, 16, 12, 17, 12, 16, 10, 19, 12, 19, 15, 18, 9,  19, 17, 18},
    {15, 17, 14, 19, 12, 14, 13, 16, 14, 18, 15, 17, 16, 15, 14, 18, 13, 10, 15, 13, 19, 18,
     16, 15, 13, 17, 16, 13, 20, 16, 13, 12, 13, 18, 12, 16, 13, 14, 19, 14, 17, 16, 12, 13,
     19, 14, 13, 15, 12, 16, 12, 18, 12, 16, 10, 17, 12, 19, 15, 18, 10, 19, 17, 14},
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 19, 9,  18, 12, 14, 19, 13, 18, 15, 13, 14, 9,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 18, 19,
     9,  13, 19, 18, 12, 16, 12, 17, 12, 13, 17, 19, 12, 19, 15, 18, 10, 19, 17, 18},
};

// Equals FreeStrips except for five stops that become Scatters (10): stops 21 and 54 of reel 1, 11
// and 21 of reel 3, and 21 of reel 5. Four of them replace a Bonus and one a King, so this set has
// fewer Bonus symbols. The 2X Wild (11) itself is not on these strips.
const int32_t DoubleWildStrips[ReelCount][StripLength] = {
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 15, 9,  18, 12, 10, 19, 13, 18, 15, 13, 14, 10,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 12, 19,
     9,  14, 19, 18, 12, 16, 12, 17, 12, 16, 10, 19, 12, 19, 15, 18, 10, 19, 17, 18},
    {15, 17, 14, 19, 12, 14, 13, 16, 14, 18, 15, 17, 16, 12, 14, 18, 13, 10, 15, 13, 14, 18,
     16, 15, 13, 17, 16, 13, 20, 16, 13, 12, 13, 18, 12, 16, 13, 14, 19, 14, 17, 16, 12, 13,
     19, 14, 13, 15, 12, 16, 12, 18, 12, 16, 10, 17, 12, 19, 15, 18, 10, 19, 17, 14},
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 15, 10, 18, 13, 12, 19, 13, 18, 15, 13, 14, 10,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 12, 19,
     9,  14, 19, 18, 13, 16, 12, 17, 12, 16, 10, 19, 12, 19, 15, 18, 9,  19, 17, 18},
    {15, 17, 14, 19, 12, 14, 13, 16, 14, 18, 15, 17, 16, 15, 14, 18, 13, 10, 15, 13, 19, 18,
     16, 15, 13, 17, 16, 13, 20, 16, 13, 12, 13, 18, 12, 16, 13, 14, 19, 14, 17, 16, 12, 13,
     19, 14, 13, 15, 12, 16, 12, 18, 12, 16, 10, 17, 12, 19, 15, 18, 10, 19, 17, 14},
    {15, 17, 14, 9,  12, 14, 13, 16, 14, 18, 19, 9,  18, 12, 14, 19, 13, 18, 15, 13, 14, 10,
     16, 15, 13, 17, 16, 13, 17, 16, 13, 15, 13, 20, 9,  16, 13, 14, 10, 14, 17, 16, 18, 19,
     9,  13, 19, 18, 12, 16, 12, 17, 12, 13, 17, 19, 12, 19, 15, 18, 10, 19, 17, 18},
};

// Stops 0 to 2 of each reel are the stack of Wilds (20), and no other stop holds one. Its length
// of three equals the first entry of StackedWildHeights, so change the two together.
const int32_t StackedWildStrips[ReelCount][StripLength] = {
    {20, 20, 20, 13, 16, 14, 12, 15, 17, 18, 19, 9,  15, 12, 14, 18, 17, 10, 15, 13, 14, 9,
     19, 15, 13, 17, 16, 13, 17, 16, 13, 18, 13, 14, 9,  16, 13, 14, 10, 14, 17, 16, 12, 19,
     9,  14, 19, 15, 12, 16, 12, 9,  12, 16, 10, 18, 12, 19, 15, 18, 10, 19, 17, 18},
    {20, 20, 20, 13, 16, 14, 12, 15, 17, 18, 19, 12, 15, 12, 14, 18, 17, 10, 15, 13, 14, 16,
     13, 15, 13, 17, 16, 13, 17, 16, 13, 18, 13, 14, 12, 16, 13, 14, 10, 14, 17, 16, 12, 19,
     14, 14, 19, 15, 12, 16, 12, 14, 12, 16, 10, 18, 12, 19, 15, 18, 16, 19, 17, 18},
    {20, 20, 20, 13, 16, 14, 12, 15, 17, 18, 19, 9,  15, 12, 14, 18, 17, 9,  15, 13, 14, 9,
     19, 15, 13, 17, 16, 13, 17, 16, 13, 18, 13, 14, 9,  16, 13, 14, 16, 14, 17, 16, 13, 19,
     9,  14, 19, 15, 12, 16, 12, 9,  12, 16, 10, 18, 12, 19, 15, 18, 10, 19, 17, 18},
    {20, 20, 20, 13, 16, 14, 12, 15, 17, 18, 19, 12, 15, 12, 14, 18, 17, 10, 15, 13, 19, 16,
     13, 15, 13, 17, 16, 13, 17, 16, 13, 18, 13, 14, 15, 16, 13, 14, 10, 14, 17, 16, 12, 19,
     14, 14, 19, 15, 12, 16, 12, 14, 12, 16, 10, 18, 12, 19, 15, 18, 16, 19, 17, 18},
    {20, 20, 20, 13, 16, 14, 12, 15, 17, 18, 19, 9,  15, 17, 14, 18, 17, 10, 15, 13, 14, 9,
     19, 18, 13, 17, 16, 13, 17, 16, 13, 18, 13, 14, 9,  16, 13, 14, 19, 14, 17, 16, 12, 19,
     9,  14, 19, 15, 12, 16, 12, 9,  12, 16, 13, 18, 12, 19, 15, 18, 10, 19, 17, 18},
};

// Indexed by kind 0 to 4. KindNone is 5, one past the end, so rule it out before reading this or
// another table sized by KindCount.
const char* const KindNames[KindCount] = {"Counter Multiplier", "Random Multiplier", "2X", "Stacked Wild", "2X Wild"};

// Repeated entries are the weights: kinds 0 to 3 have three chances in 13 and the 2X Wild has one.
// A random value of 25 gives 25 % 13 = 12, which picks kind 4.
const int32_t KindDraw[KindDrawCount] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
// Weighted the same way, over 20 entries: 1 and 2 come up four times each, 3 three times, 4 and 5
// twice, and 6 to 10 once. The entries add up to 79, an average multiplier of 3.95.
const int32_t RandomMultipliers[RandomMultiplierCount] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10};

// Must stay in ascending order for BandOf. The last start equals MeterMax, so a meter within its
// range reaches band 5 just when it is full.
const int32_t BandStarts[BandCount] = {0, 10, 25, 40, 80};

// Returns a band from 1 to 5, not an array index: subtract one before reading a table sized by
// BandCount. Levels below 10, negative ones included, give 1, and levels above 80 give 5.
int BandOf(int32_t level) {
    int band = 1;
    // Runs through all starts without stopping, so the last one reached wins. Level 30 passes 10
    // and 25 but not 40, leaving band 3; level 25 also gives 3, since a start belongs to its own
    // band.
    for (int b = 1; b < BandCount; ++b)
        if (level >= BandStarts[b]) band = b + 1;
    return band;
}

// Read with the band less one: band 3 gives entry 2, which is 8 spins.
const int32_t RandomMultiplierSpins[BandCount] = {5, 6, 8, 10, 12};
// The band 1 entries here and in RandomMultiplierSpins, 7 and 5, match these kinds' values in
// StartSpins; keep them equal when tuning.
const int32_t TwoXSpins[BandCount] = {7, 9, 12, 18, 25};
// Heights are in stops and grow by two a band. Even the tallest, 11, fits well within the 64 stops
// of a strip.
const int32_t StackedWildHeights[BandCount] = {3, 5, 7, 9, 11};
// Indexed by kind, unlike the three tables above, which go by band.
const int32_t StartSpins[KindCount] = {10, 5, 7, 8, 8};

// Stop 3 of reels 1, 3 and 5 holds the Bonus symbol in both worlds.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, 0, 3, 0, 0}, // 2: two Bonus symbols
    {3, 0, 3, 0, 3}, // 3..7: three
    {3, 0, 3, 0, 3}, {3, 0, 3, 0, 3}, {3, 0, 3, 0, 3}, {3, 0, 3, 0, 3},
};

// One x, y pair per kind. The last two kinds share the same point.
const float TagPoints[KindCount][2] = {
    {462.0f, 408.0f}, {511.5f, 381.0f}, {554.5f, 408.0f}, {539.0f, 376.5f}, {539.0f, 376.5f}};
// The first kind's counter stands to the right of its tag (x 745 against 462); for the other four
// it stands to the left.
const float CounterPoints[KindCount][2] = {
    {745.0f, 408.0f}, {320.5f, 345.0f}, {270.5f, 408.0f}, {252.5f, 408.0f}, {202.5f, 408.0f}};
// The file names count games from 1 while kinds count from 0, so kind 3 uses the Game4 image.
// Games 2 and 3 have no "Tag" in their names, so a path can't be built from the number alone.
const char* const TagImages[KindCount] = {"FreeGame/Game1/Game1Tag.png", "FreeGame/Game2/Game2.png",
                                          "FreeGame/Game3/Game3.png", "FreeGame/Game4/Game4Tag.png",
                                          "FreeGame/Game5/Game5Tag.png"};

} // namespace VideoSlotFarrowindTables
