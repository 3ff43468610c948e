/*
 * Holds the reel game's read-only data and the prize ladder of its quiz, with no logic of its own.
 * The symbol numbers tie the tables together: each strip stop stores one, and that number is the
 * row to read in the name, movie, sound, pay and achievement tables. Reordering the symbols
 * therefore means changing the enum, all those rows and the strip numbers together.
 */
#include "machines/downloads/Dulgarth/VideoSlotDulgarthTables.h"

namespace VideoSlotDulgarthTables {

const char* const SymbolNames[SymbolCount] = {"Bonus",      "Cap",   "Contestant",   "Lightbulb", "Logo",
                                              "Microphone", "Money", "QuestionMark", "Scatter",   "Wild"};

// Entries 1 and 5 are null, so test the pointer before building a string from it.
const char* const SymbolMovieIds[SymbolCount] = {
    "DULGARTH_SYMBOL_BONUS_Bink",      nullptr,
    "DULGARTH_SYMBOL_CONTESTANT_Bink", "DULGARTH_SYMBOL_LIGHTBULB_Bink",
    "DULGARTH_SYMBOL_LOGO_Bink",       nullptr,
    "DULGARTH_SYMBOL_MONEY_Bink",      "DULGARTH_SYMBOL_QUESTION_MARK_Bink",
    "DULGARTH_SYMBOL_SCATTER_Bink",    "DULGARTH_SYMBOL_WILD_Bink"};

// These names can't be derived from SymbolNames: entry 3 differs in case ("LightBulb") and entry 5
// is "MartianVoice".
const char* const SymbolWinSounds[SymbolCount] = {nullptr,        nullptr, "Contestant",   "LightBulb", "Logo",
                                                  "MartianVoice", "Money", "QuestionMark", "Scatter",   "Wild"};

// The column is the count less one, so a count of 0 must not be used as it stands. Three
// Contestants read [2][2] = 20, which at 5 credits a line pays 100.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 10, 20, 150},     // Cap
    {0, 3, 20, 100, 400},    // Contestant
    {0, 0, 15, 100, 350},    // Lightbulb
    {0, 5, 50, 200, 500},    // Logo
    {0, 0, 15, 50, 250},     // Microphone
    {0, 0, 10, 30, 200},     // Money
    {0, 0, 5, 20, 100},      // QuestionMark
    {0, 0, 5, 20, 100},      // Scatter, times the total bet
    {0, 10, 100, 500, 3000}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World strips carry more Wilds: 2, 2, 3, 3 and 2 on reels 1 to 5, against one on each
// reel in the Real World. Stop 0 of reels 2 to 4 must stay a Bonus in both worlds, because
// ForcedStops points there.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        {5, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 3, 7, 6, 1, 4, 2, 8, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 1, 3, 5, 6, 7, 6, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 0, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 0, 1, 3, 7, 6, 2, 5, 1, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 0, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {5, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 3, 7, 6, 1, 4, 2, 8, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 2, 1, 3, 7, 6, 2, 5, 1, 3, 5, 6, 7, 6, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
    },
    {
        {5, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 3, 7, 6, 1, 4, 2, 8, 5, 7, 1, 9, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 1, 3, 5, 6, 7, 6, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 7, 1, 6, 7, 5, 1, 3, 9, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 0, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 7, 1, 9, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 0, 5, 6, 4, 1, 0, 1, 3, 9, 6, 2, 5, 9, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {0, 3, 1, 5, 9, 1, 7, 7, 1, 2, 5, 0, 7, 6, 1, 4, 2, 0, 5, 1, 9, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 8, 1, 3, 7, 6, 2, 5, 0, 3, 5, 6, 7, 0, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
        {5, 3, 1, 5, 6, 1, 7, 7, 1, 2, 5, 3, 7, 6, 9, 4, 2, 8, 5, 7, 1, 6, 7, 5, 1, 3, 7, 1, 3, 7, 4, 3,
         2, 9, 5, 6, 4, 1, 2, 1, 3, 7, 6, 2, 5, 1, 3, 5, 6, 7, 6, 4, 6, 7, 8, 2, 6, 4, 5, 2, 8, 4, 3, 6},
    }};

// Reels 1 and 5 stay random because their strips hold no Bonus to stop on.
const int32_t ForcedStops[1][ReelCount] = {{-1, 0, 0, 0, -1}};

// Rung n is entry n - 1, so rung 12 is worth 3 total bets. The running sum is 6 after rung 6, 16
// after rung 11 and 39 after rung 14.
const int32_t RungMultipliers[RungCount] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 5, 15, 30};

} // namespace VideoSlotDulgarthTables
