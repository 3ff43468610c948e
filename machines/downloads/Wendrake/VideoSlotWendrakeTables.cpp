/*
 * Holds the fixed data of the Wendrake machine as constant arrays. A const at namespace scope is
 * private to its source file unless declared extern first, so the header has to come before these
 * definitions. Five of the tables are indexed by symbol number 0 to 12, and the strips store those
 * same numbers, so a change to the symbol order touches all of them. The forced stops in turn are
 * positions in the strips.
 */
#include "machines/downloads/Wendrake/VideoSlotWendrakeTables.h"

namespace VideoSlotWendrakeTables {

// Symbols 7 to 10 share one still image; only their movies tell the games apart.
const char* const SymbolImages[SymbolCount] = {"Bingo.png",  "Craps.png", "Keno.png",  "PiaGow.png", "Roulette.png",
                                               "SicBow.png", "War.png",   "Bonus.png", "Bonus.png",  "Bonus.png",
                                               "Bonus.png",  "Wild.png",  "Scatter.png"};

const char* const SymbolMovieFiles[SymbolCount] = {
    "Bingo.bik", "Craps.bik",          "Keno.bik",      "PiaGow.bik",     "Roulette.bik", "SicBow.bik", "War.bik",
    "Bonus.bik", "BonusBlackjack.bik", "BonusKeno.bik", "BonusWar.bik", "Wild.bik",     "Scatter.bik"};

// Entry n is the load name of entry n in SymbolMovieFiles, so both lists keep one order.
const char* const SymbolMovieNames[SymbolCount] = {
    "WENDRAKE_SYMBOL_Bingo_Bink",     "WENDRAKE_SYMBOL_Craps_Bink",          "WENDRAKE_SYMBOL_Keno_Bink",
    "WENDRAKE_SYMBOL_PaiGow_Bink",    "WENDRAKE_SYMBOL_Roulette_Bink",       "WENDRAKE_SYMBOL_SicBo_Bink",
    "WENDRAKE_SYMBOL_War_Bink",       "WENDRAKE_SYMBOL_Bonus_Bink",          "WENDRAKE_SYMBOL_BonusBlackjack_Bink",
    "WENDRAKE_SYMBOL_BonusKeno_Bink", "WENDRAKE_SYMBOL_BonusWar_Bink",       "WENDRAKE_SYMBOL_Wild_Bink",
    "WENDRAKE_SYMBOL_Scatter_Bink"};

// The column is the count less one: two War symbols read PayTable[6][1] and pay 2, five Wilds read
// PayTable[11][4] and pay 4000.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 20, 100},      // Bingo
    {0, 0, 50, 250, 1000},    // Craps
    {0, 0, 10, 100, 400},     // Keno
    {0, 0, 20, 50, 250},      // PaiGow
    {0, 0, 10, 20, 200},      // Roulette
    {0, 0, 40, 200, 1000},    // SicBo
    {0, 2, 5, 20, 100},       // War
    {0, 0, 0, 0, 0},          // Bonus frame
    {0, 0, 0, 0, 0},          // Blackjack
    {0, 0, 0, 0, 0},          // Keno game
    {0, 0, 0, 0, 0},          // War game
    {0, 5, 100, 1000, 4000},  // Wild
    {0, 0, 3, 25, 100},       // Scatter (times the total bet)
};

// All entries are written out because one left off the list would become 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The row is the outcome less ForcedOutcomeFirst. In both worlds stop 6 holds the bonus frame on
// reels 1 and 5, and reel 3 holds symbols 8, 9 and 10 at stops 6, 31 and 37; a strip edit has to
// keep these in step.
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {6, -1, 6, -1, 6},  // blackjack
    {6, -1, 31, -1, 6}, // keno
    {6, -1, 37, -1, 6}, // war
};

// Each value divides the next and the first is 1, so any whole stake can be made up exactly.
const int32_t ChipValues[ChipCount] = {1, 5, 25, 100, 500, 1000, 5000, 25000, 100000, 500000, 1000000};

// Indexed directly by matches: none pays 1000, four pay the least, 5, and twenty pay 500000.
const int32_t KenoPay[KenoPicks + 1] = {1000, 50, 30, 15, 5, 10, 15,
                                        30,   50,    75,    150,    400,              3100,   10000,
                                        25000, 50000, 100000, 150000, 200000,          300000, 500000};

// The Dream World's extra wilds replace only Craps and SicBo symbols, so bonus, game and scatter
// symbols come up equally often in both worlds.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        // Real World
        {3, 5, 3, 1, 4, 3, 7, 1, 0, 4, 2, 0, 11, 12, 6, 5, 0, 6, 1, 2, 7, 0, 4, 3, 2, 5, 7, 1, 3, 6, 4, 12,
         3, 0, 4, 0, 5, 7, 1, 2, 6, 5, 0, 12, 6, 0, 3, 6, 4, 7, 2, 4, 6, 0, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 3, 1, 11, 0, 4, 2, 3, 11, 12, 0, 5, 4, 6, 1, 3, 0, 0, 4, 3, 2, 5, 0, 1, 2, 6, 4, 12,
         3, 0, 4, 0, 5, 12, 2, 2, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 0, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 2, 8, 5, 0, 4, 1, 0, 11, 12, 6, 5, 3, 6, 0, 1, 8, 0, 4, 3, 2, 5, 10, 1, 2, 6, 4, 9,
         3, 0, 4, 0, 6, 10, 3, 4, 6, 5, 0, 12, 6, 0, 3, 6, 9, 6, 2, 4, 12, 0, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 3, 12, 1, 0, 4, 2, 0, 11, 12, 6, 5, 3, 6, 5, 1, 11, 0, 4, 3, 2, 5, 0, 1, 2, 6, 4, 2,
         3, 0, 4, 0, 1, 2, 3, 4, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 0, 4, 6, 5, 2, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 3, 7, 1, 0, 4, 2, 0, 11, 12, 6, 2, 4, 6, 5, 1, 7, 0, 4, 3, 2, 5, 7, 1, 2, 0, 4, 12,
         3, 0, 4, 0, 5, 7, 3, 0, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 7, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
    },
    {
        // Dream World: the Real World strips with wilds at reel 1 stops 18 and 56, reel 2 stop 25,
        // reel 3 stops 15 and 57, reel 4 stop 25 and reel 5 stops 1 and 3.
        {3, 5, 3, 1, 4, 3, 7, 1, 0, 4, 2, 0, 11, 12, 6, 5, 0, 6, 11, 2, 7, 0, 4, 3, 2, 5, 7, 1, 3, 6, 4, 12,
         3, 0, 4, 0, 5, 7, 1, 2, 6, 5, 0, 12, 6, 0, 3, 6, 4, 7, 2, 4, 6, 0, 4, 6, 11, 1, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 3, 1, 11, 0, 4, 2, 3, 11, 12, 0, 5, 4, 6, 1, 3, 0, 0, 4, 3, 2, 11, 0, 1, 2, 6, 4, 12,
         3, 0, 4, 0, 5, 12, 2, 2, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 0, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 2, 8, 5, 0, 4, 1, 0, 11, 12, 6, 11, 3, 6, 0, 1, 8, 0, 4, 3, 2, 5, 10, 1, 2, 6, 4, 9,
         3, 0, 4, 0, 6, 10, 3, 4, 6, 5, 0, 12, 6, 0, 3, 6, 9, 6, 2, 4, 12, 0, 4, 6, 5, 11, 6, 2, 3, 6, 0, 2},
        {3, 5, 3, 1, 4, 3, 12, 1, 0, 4, 2, 0, 11, 12, 6, 5, 3, 6, 5, 1, 11, 0, 4, 3, 2, 11, 0, 1, 2, 6, 4, 2,
         3, 0, 4, 0, 1, 2, 3, 4, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 0, 4, 6, 5, 2, 6, 2, 3, 6, 0, 2},
        {3, 11, 3, 11, 4, 3, 7, 1, 0, 4, 2, 0, 11, 12, 6, 2, 4, 6, 5, 1, 7, 0, 4, 3, 2, 5, 7, 1, 2, 0, 4, 12,
         3, 0, 4, 0, 5, 7, 3, 0, 6, 5, 0, 12, 6, 0, 3, 6, 4, 6, 2, 4, 6, 7, 4, 6, 5, 1, 6, 2, 3, 6, 0, 2},
    },
};

} // namespace VideoSlotWendrakeTables
