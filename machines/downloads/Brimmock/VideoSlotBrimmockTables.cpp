// The tables of VideoSlotBrimmock, as listed in its pay chart and strips.
#include "machines/downloads/Brimmock/VideoSlotBrimmockTables.h"

namespace VideoSlotBrimmockTables {

// Holds the fixed numbers and names that the Brimmock code looks up. Five of the tables, for pays,
// achievements, still images, movies and win sounds, have one row per symbol in the order of the
// Symbol enum, and the strips are written in the same numbers, so a symbol cannot move in one
// place alone. A pay column is the count less one: three Helmets read [4][2] and pay 50 per credit
// on the line, five Scatters read [8][4] and pay 90 times the total bet.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 30, 75, 200},      // AresRam
    {0, 0, 0, 0, 0},          // Bonus
    {0, 0, 8, 20, 75},        // Cuffs
    {0, 0, 40, 100, 300},     // Daggers
    {0, 0, 50, 200, 1000},    // Helmet
    {0, 0, 12, 40, 150},      // LamdaSign
    {0, 0, 15, 50, 200},      // BrimmockBust
    {0, 0, 6, 15, 50},        // Sandals
    {0, 0, 4, 29, 90},        // Scatter (times the total bet)
    {0, 0, 0, 0, 0},          // Special
    {0, 0, 20, 60, 250},      // Temple
    {0, 0, 10, 30, 100},      // Vase
    {0, 10, 200, 1000, 5000}, // WILD
    {0, 10, 200, 1000, 5000}, // WILD x2
};

// Write an entry for each symbol: one left out would be filled with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    { // Real World
        // reel 1
        {2, 6, 0, 1, 6, 2, 11, 2, 1, 3, 11, 7, 5, 8, 0, 11, 7, 4, 0, 12, 5, 8, 2, 0, 11, 5, 2, 12, 7, 2, 6, 11, 0, 7, 6, 5, 10, 7, 6, 5, 11, 7, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 2, 4, 3, 1, 6, 2, 10},
        // reel 2
        {2, 10, 0, 6, 6, 2, 7, 2, 7, 6, 11, 2, 5, 8, 0, 7, 2, 4, 0, 11, 0, 8, 2, 0, 11, 5, 2, 7, 5, 2, 6, 11, 0, 12, 6, 5, 10, 11, 7, 5, 11, 12, 4, 11, 6, 5, 7, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
        // reel 3
        {2, 6, 0, 1, 6, 2, 11, 2, 1, 0, 11, 7, 5, 8, 0, 11, 7, 4, 0, 13, 5, 8, 2, 0, 11, 5, 2, 13, 7, 2, 6, 11, 0, 7, 6, 5, 10, 13, 6, 5, 11, 7, 5, 1, 6, 5, 10, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 0, 4, 3, 1, 6, 2, 10},
        // reel 4
        {2, 10, 0, 6, 6, 2, 7, 2, 7, 6, 11, 2, 5, 8, 0, 7, 10, 4, 0, 11, 0, 8, 2, 0, 3, 5, 2, 7, 5, 2, 6, 11, 0, 12, 6, 5, 10, 11, 7, 5, 11, 12, 4, 11, 6, 5, 0, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
        // reel 5
        {2, 10, 0, 1, 10, 7, 11, 2, 1, 3, 11, 7, 12, 8, 0, 11, 2, 4, 0, 12, 5, 1, 2, 0, 7, 5, 2, 12, 1, 2, 6, 11, 0, 7, 6, 11, 10, 0, 6, 5, 7, 2, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 8, 5, 3, 7, 4, 3, 1, 6, 7, 10},
    },
    { // Dream World
        // reel 1
        {2, 6, 0, 1, 6, 2, 10, 2, 1, 3, 11, 7, 5, 8, 0, 11, 7, 4, 0, 12, 5, 8, 2, 0, 11, 5, 10, 12, 7, 2, 6, 11, 0, 12, 6, 5, 10, 7, 6, 8, 11, 7, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 2, 4, 3, 1, 6, 2, 10},
        // reel 2
        {2, 10, 0, 6, 6, 2, 7, 2, 10, 6, 11, 2, 5, 8, 0, 7, 2, 4, 0, 11, 0, 8, 12, 0, 3, 5, 2, 7, 5, 3, 6, 11, 0, 12, 6, 5, 10, 11, 8, 5, 11, 12, 4, 11, 6, 5, 7, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
        // reel 3
        {2, 6, 0, 1, 6, 2, 11, 2, 1, 10, 11, 7, 5, 8, 0, 11, 8, 4, 0, 13, 4, 8, 2, 0, 3, 5, 2, 13, 7, 2, 4, 11, 0, 13, 6, 5, 10, 13, 3, 5, 11, 7, 5, 1, 6, 5, 10, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 0, 4, 3, 1, 6, 7, 10},
        // reel 4
        {2, 10, 0, 6, 6, 2, 7, 2, 7, 6, 11, 2, 5, 8, 0, 7, 10, 4, 0, 11, 0, 8, 2, 0, 3, 5, 2, 7, 5, 2, 12, 11, 0, 12, 6, 5, 10, 8, 7, 5, 11, 12, 4, 11, 6, 5, 0, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
        // reel 5
        {2, 10, 0, 1, 10, 7, 11, 2, 1, 3, 11, 7, 12, 8, 0, 11, 2, 4, 0, 12, 5, 1, 2, 0, 7, 5, 2, 12, 1, 2, 6, 11, 0, 7, 6, 11, 10, 0, 6, 5, 7, 2, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 8, 5, 3, 7, 4, 3, 1, 6, 7, 10},
    },
};

// A row must list all 64 stops, because missing ones would be filled with 0, which is AresRam.
// Reel 3 has the doubling wild once, at stop 37, against three times on its Real World strip.
// Bonus symbols remain on reels 1, 3 and 5.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    // reel 1
    {2, 6, 0, 1, 6, 2, 11, 2, 1, 3, 11, 7, 5, 8, 0, 11, 7, 4, 0, 12, 5, 8, 2, 0, 11, 5, 2, 12, 7, 2, 6, 11, 0, 7, 9, 5, 10, 7, 6, 5, 11, 7, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 2, 4, 3, 1, 6, 2, 10},
    // reel 2
    {2, 10, 0, 6, 6, 2, 7, 2, 7, 6, 11, 2, 5, 8, 0, 7, 2, 4, 0, 11, 0, 8, 2, 0, 6, 5, 2, 7, 5, 2, 6, 11, 0, 3, 9, 5, 10, 11, 7, 5, 11, 12, 4, 11, 6, 5, 7, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
    // reel 3
    {2, 6, 0, 1, 6, 2, 11, 2, 1, 0, 11, 7, 5, 8, 0, 11, 7, 4, 0, 3, 5, 8, 2, 0, 11, 6, 2, 5, 7, 2, 6, 11, 0, 7, 9, 5, 10, 13, 6, 5, 11, 7, 5, 1, 6, 5, 10, 4, 7, 5, 3, 10, 6, 11, 1, 7, 3, 0, 4, 3, 1, 6, 2, 10},
    // reel 4
    {2, 10, 0, 6, 6, 2, 7, 2, 7, 6, 11, 2, 5, 8, 0, 7, 10, 4, 0, 11, 0, 8, 2, 0, 3, 5, 2, 6, 5, 2, 6, 11, 0, 7, 9, 5, 10, 11, 7, 5, 11, 12, 4, 11, 6, 5, 0, 4, 7, 5, 3, 10, 6, 11, 7, 5, 3, 2, 4, 3, 7, 6, 11, 10},
    // reel 5
    {2, 10, 0, 1, 10, 7, 11, 2, 1, 3, 11, 7, 12, 8, 0, 11, 2, 4, 0, 12, 5, 1, 2, 0, 6, 5, 2, 12, 1, 2, 6, 11, 0, 7, 9, 11, 10, 0, 6, 5, 7, 2, 5, 1, 6, 5, 11, 4, 7, 5, 3, 10, 6, 11, 8, 5, 3, 7, 4, 3, 1, 6, 7, 10},
};
// clang-format on

const int32_t ForcedStops[1][ReelCount] = {{3, -1, 3, -1, 3}};

// Seven multiplier shields, two of five spins and one of ten. As the deal is shuffled, these
// counts matter and not the order. All ten together would raise the multiplier by 7 and add 2 x 5
// + 10 = 20 spins.
const int32_t TopShieldDeal[TopShieldCount] = {0, 0, 0, 0, 0, 1, 1, 2, 0, 0};
// Indexed by ShieldType 0 to 2. ShieldCredits is 3 and has no entry, so it must not be looked up
// here.
const int32_t TopShieldValues[3] = {1, 5, 10};

// These are parts of file names, so the spelling has to match the art on disk. The two wilds share
// one still image and differ only in their movies below.
const char* const SymbolArt[SymbolCount] = {"AresRam",   "Bonus",        "Cuffs",   "Daggers", "Helmet",
                                            "LamdaSign", "BrimmockBust", "Sandals", "Scatter", "Special",
                                            "Temple",    "Vase",         "WILD",    "WILD"};

// A movie named here is not loaded until its symbol number also stands in one of the stage lists
// of LoadStep, which now cover the nine rows with a name.
const SymbolMovie SymbolMovies[SymbolCount] = {
    {"AresRam", true}, {"Bonus", false},       {nullptr, false}, {"Daggers", true},  {"Helmet", true},
    {nullptr, false},  {"BrimmockBust", true}, {nullptr, false}, {"Scatter", false}, {nullptr, false},
    {"Temple", true},  {nullptr, false},       {"WILD", false},  {"WILDX2", false},
};

// Widths of the digits 0 to 9 in pixels: the 4 is widest at 56, the 1 narrowest at 23. Two fonts
// are loaded with this table, the award screen's and the special symbol's.
const int AwardFontWidths[FontGlyphs] = {54, 23, 50, 44, 56, 44, 46, 52, 44, 50};
// The same digits for the 28X45 image, where 0 and 4 take the full 28 pixels.
const int MultiplierFontWidths[FontGlyphs] = {28, 12, 25, 22, 28, 24, 24, 26, 24, 26};

// A name added here is not enough for a line win to sound: GetWinSoundName has its own list of
// symbols that count. It also turns any wild that leads a line win into symbol 12, so the doubling
// wild needs no entry.
const char* const SymbolWinSounds[SymbolCount] = {
    "BrimmockAresRam.ogg",
    nullptr,
    nullptr,
    "BrimmockDaggers.ogg",
    "BrimmockHelmet.ogg",
    nullptr,
    "BrimmockBrimmockBust.ogg",
    nullptr,
    "BrimmockScatter.ogg",
    nullptr,
    "BrimmockTemple.ogg",
    nullptr,
    "BrimmockWild.ogg",
    nullptr,
};

} // namespace VideoSlotBrimmockTables
