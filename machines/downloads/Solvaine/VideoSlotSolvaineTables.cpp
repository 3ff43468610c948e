// The tables of VideoSlotSolvaine, as listed in its pay chart and strips.
#include "machines/downloads/Solvaine/VideoSlotSolvaineTables.h"

namespace VideoSlotSolvaineTables {

// Holds the constant data that the loading, drawing and sound code looks up by symbol number. The
// numbers on the strips, 0 for the kangaroo to 11 for the wild, are also the row numbers of the
// pay, achievement, image, movie and win sound tables, so these must all keep one order. Moving or
// adding a symbol means changing each of them and the strips together. Null marks a symbol without
// a movie or a win sound, and the code that reads those tables tests for it.
const int32_t PayTable[SymbolCount][5] = {
    {0, 5, 25, 100, 800},    // Kangaroo
    {0, 0, 15, 100, 400},    // Dingo
    {0, 2, 5, 25, 100},      // Opera House
    {0, 0, 5, 25, 100},      // Ostrich
    {0, 0, 10, 50, 125},     // Tarrowblade
    {0, 0, 10, 75, 250},     // Koala
    {0, 0, 10, 60, 250},     // Boomerang
    {0, 0, 5, 25, 100},      // Spear
    {0, 0, 5, 50, 100},      // Hat
    {0, 0, 0, 0, 0},         // Bonus
    {0, 0, 2, 10, 100},      // Scatter (times the total bet)
    {0, 10, 200, 1000, 5000}, // Wild
};

// Every -1 is written out because C++ fills omitted entries with 0, which is a different value.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    { // Real World
        // reel 1
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 8, 5, 2, 10, 4, 8, 2, 11, 6, 4, 3, 8, 1, 10, 7, 4, 3, 11, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 2, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
        // reel 2
        {0, 3, 6, 11, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 1, 6, 4, 3, 8, 1, 10, 7, 4, 3, 2, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 7, 4, 8, 5},
        // reel 3
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 5, 6, 4, 5, 8, 1, 10, 7, 4, 11, 0, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
        // reel 4
        {0, 3, 6, 4, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 6, 5, 2, 10, 4, 8, 2, 0, 6, 4, 11, 8, 1, 10, 7, 4, 3, 1, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 3, 4, 8, 5},
        // reel 5
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 0, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 5, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 2, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
    },
    { // Dream World
        // reel 1
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 11, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
        // reel 2
        {0, 3, 6, 11, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 7, 4, 8, 5},
        // reel 3
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 5, 6, 4, 11, 8, 1, 10, 7, 4, 11, 2, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
        // reel 4
        {0, 3, 6, 4, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 6, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 11, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 3, 4, 8, 5},
        // reel 5
        {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 0, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 2, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
    },
};

// One set serves both worlds. It equals the Dream World strips except for one wild (11) fewer on
// reels 1, 3 and 4: at index 32, 31 and 32 a 2, 3 and 2 stand in its place. As in MainStrips, the
// bonus symbol (9) is found only on reels 1, 3 and 5, the order TakeLandingSound counts on when it
// compares the reel index with 0, 2 and 4.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    // reel 1
    {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
    // reel 2
    {0, 3, 6, 11, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 7, 4, 8, 5},
    // reel 3
    {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 5, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 5, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 9, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
    // reel 4
    {0, 3, 6, 4, 4, 8, 1, 5, 0, 4, 5, 11, 8, 3, 2, 6, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 5, 0, 1, 7, 10, 1, 7, 6, 3, 8, 2, 6, 7, 0, 7, 3, 6, 2, 3, 7, 2, 8, 1, 0, 6, 5, 3, 4, 8, 5},
    // reel 5
    {0, 3, 6, 9, 4, 8, 1, 5, 9, 4, 0, 11, 8, 3, 2, 11, 5, 2, 10, 4, 8, 2, 11, 6, 4, 11, 8, 1, 10, 7, 4, 3, 2, 7, 2, 0, 1, 7, 10, 1, 7, 6, 3, 9, 2, 6, 7, 0, 9, 3, 6, 2, 3, 7, 9, 8, 1, 0, 6, 5, 10, 4, 8, 5},
};
// clang-format on

// Outcome 2: 0, 0, 0, 4, 0; 3: 4, 2, 4, any, 4; 4: 3, 0, 3, 0, any.
const int32_t ForcedStops[3][ReelCount] = {
    {0, 0, 0, 4, 0},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

// No entry may be null, since the loading code joins each one to a folder path without a test.
const char* const SymbolImages[SymbolCount] = {
    "KangarooStampedeFrame1.png", "DingoFrame1.png", "OperaHouse.png",  "Ostrich.png",
    "TarrowbladeFrame1.png",      "KoalaFrame1.png", "BoomerangFrame1.png", "Spear.png",
    "HatFrame1.png",              "BonusFrame1.png", "ScatterFrame1.png",   "WildFrame1.png",
};

// The texture names number the movies, not the symbols: Tarrowblade is symbol 4 but uses
// Symbol3Bink, because symbols 2 and 3 have no movie. Each movie has its own texture name.
const SymbolMovie SymbolMovies[SymbolCount] = {
    {"Kangaroo.bik", "Symbol1Bink", true},
    {"Dingo.bik", "Symbol2Bink", false},
    {nullptr, nullptr, false},
    {nullptr, nullptr, false},
    {"Tarrowblade.bik", "Symbol3Bink", true},
    {"Koala.bik", "Symbol4Bink", false},
    {"Boomerang.bik", "Symbol5Bink", true},
    {nullptr, nullptr, false},
    {"Hat.bik", "Symbol6Bink", true},
    {"Bonus.bik", "Symbol7Bink", false},
    {"Scatter.bik", "Symbol8Bink", false},
    {"Wild.bik", "Symbol9Bink", false},
};

// A null makes GetWinSoundName return an empty name, even if a smaller win has a sound: when an
// Ostrich line is the largest win, no other symbol's sound is chosen. The null at 9 also keeps the
// scatter and the wild at 10 and 11.
const char* const SymbolWinSounds[SymbolCount] = {
    "SolvaineKangaroo.ogg", "SolvaineDingo.ogg",     nullptr, nullptr, "SolvaineTarrowblade.ogg", "SolvaineKoala.ogg",
    "SolvaineBoomerang.ogg", nullptr, "SolvaineHat.ogg", nullptr, "SolvaineScatter.ogg", "SolvaineWild.ogg",
};

// Entry n is the width of digit n, because the font is loaded with '0' as its first glyph. A count
// of 10 takes 8 and 11, so its glyphs add up to 19.
const int FreeSpinsFontWidths[FreeSpinsFontGlyphs] = {11, 8, 11, 11, 13, 12, 12, 11, 11, 11};

} // namespace VideoSlotSolvaineTables
