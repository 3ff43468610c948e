/*
 * Holds the Narrowick machine's fixed data: symbol art, pays, reel strips, forced stops, feature
 * draws and screen layout; nothing here runs. The symbol number ties the first half together: a
 * strip entry is such a number, and the same number picks the row in the name, movie, pay and
 * achievement tables. Array sizes come from the header, so a surplus entry fails to compile, but a
 * missing one is silently filled with zero or null. Weighted draws are made by repeating values in
 * a list.
 */
#include "machines/downloads/Narrowick/VideoSlotNarrowickTables.h"

namespace VideoSlotNarrowickTables {

const char* const SymbolNames[SymbolCount] = {"FreeSpin", "Bonus2", "Doll",  "Hammer",    "King",    "Logo", "Paint",
                                              "Queen",    "Scatter", "Sleigh", "Teddybear", "Village", "Wild"};

// The null pairs keep their places so that the row stays equal to the symbol number. Without
// Queen's row, symbol 7 would get the Scatter's movie.
const SymbolMovie SymbolMovies[SymbolCount] = {
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_FREE_SPINS_Bink", "FreeSpin.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_BONUS_2_Bink", "Bonus2.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_DOLL_Bink", "Doll.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_HAMMER_Bink", "Hammer.bik"},
    {nullptr, nullptr}, // King
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_LOGO_Bink", "Logo.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_PAINT_Bink", "Paint.bik"},
    {nullptr, nullptr}, // Queen
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_SCATTER_Bink", "Scatter.bik"},
    {nullptr, nullptr}, // Sleigh
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_TEDDY_BEAR_Bink", "Teddybear.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_VILLAGE_Bink", "Village.bik"},
    {"NARROWICK_SYMBOL_NARROWICK_SYMBOL_WILD_Bink", "Wild.bik"},
};

// The column is the run length less one: three Wilds read column 2, 100, and pay 500 credits at 5
// per line. Only Queen, Sleigh and Wild pay for two. The all-zero rows belong to the symbols that
// are counted in view instead.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},         // FreeSpin
    {0, 0, 0, 0, 0},         // Bonus2
    {0, 0, 30, 100, 300},    // Doll
    {0, 0, 15, 50, 250},     // Hammer
    {0, 0, 12, 30, 100},     // King
    {0, 0, 12, 40, 150},     // Logo
    {0, 0, 25, 75, 250},     // Paint
    {0, 2, 8, 20, 100},      // Queen
    {0, 0, 0, 0, 0},         // Scatter
    {0, 2, 8, 20, 50},       // Sleigh
    {0, 0, 35, 150, 400},    // Teddybear
    {0, 0, 15, 50, 200},     // Village
    {0, 15, 100, 500, 3000}, // Wild
};

// Every -1 has to be written out, as an entry left off would become 0.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Dream World differs in a few stops only. On its first reel, stops 7 and 41 hold Wild (12) where
// Real World has King (4), making four Wilds instead of two.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9,  11, 10, 12, 6, 8, 3, 7, 5, 1,  4, 3, 7, 6,  4, 7, 9, 4, 7, 9,
         7, 12, 0, 4, 7, 5, 2, 5, 6, 4, 11, 2, 10, 5,  9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9,  11, 10, 12, 7, 6, 3, 10, 5, 1,  4, 3, 7, 12, 4, 7, 9, 2, 7, 9,
         7, 12, 0, 4, 7, 5, 2, 5, 6, 4, 11, 9, 1,  5,  9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 2, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1,  4, 3, 7, 6,  2, 7, 6, 4, 7, 9,
         7, 12, 6, 4, 7, 1, 2, 5, 6, 4, 11, 9, 0, 5,  9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1, 4, 3, 7, 6,  2, 7, 6, 4, 7, 9,
         7, 12, 10, 4, 7, 5, 2, 5, 6, 4, 11, 9, 0, 5, 9,  3,  2,  4, 11, 9, 11, 4, 8, 9, 11, 12, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 10, 1, 4, 3, 7, 6, 2, 7, 6, 4, 7, 9,
         7, 12, 6, 4, 7, 5, 2, 5, 6, 4, 2, 9, 0, 5,  9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
    },
    {
        {3, 6, 5, 1, 11, 5, 7, 12, 5, 2, 3,  0, 9,  11, 10, 12, 6, 8, 3, 7, 5, 1,  4, 3, 7, 6,  4, 7, 9, 4, 7, 9,
         7, 12, 0, 4, 7, 5, 2, 5, 6, 12, 11, 2, 10, 5, 9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9,  11, 10, 12, 7, 6, 3, 10, 5, 1,  4, 3, 7, 12, 4, 7, 9, 2, 7, 9,
         7, 12, 0, 4, 7, 5, 2, 5, 6, 12, 11, 9, 1, 5,  9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 2, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1,  4, 3, 12, 6,  2, 7, 6, 4, 7, 9,
         7, 12, 6, 4, 7, 1, 2, 5, 6, 4, 11, 9, 0, 5,  9,  3,  11, 4, 11, 12, 11, 4, 8, 9, 11, 12, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1, 4, 3, 7, 6,  2, 7, 6, 4, 7, 0,
         7, 12, 10, 4, 7, 12, 2, 5, 6, 4, 11, 9, 0, 5, 9,  3,  2,  4, 11, 9, 11, 4, 8, 9, 11, 12, 3, 2, 8, 10, 6, 9},
        {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 10, 1, 4, 3, 7, 6, 2, 7, 6, 4, 7, 9,
         7, 12, 6, 4, 7, 5, 2, 5, 6, 4, 2, 9, 0, 5,  9,  3,  11, 4, 11, 12, 11, 4, 8, 9, 11, 12, 3, 2, 8, 10, 6, 9},
    },
};

// The first reel carries three free-spin symbols (stops 11, 34 and 44) against two on the main
// strips. Bonus and scatter symbols stay on these reels too.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 7, 8, 3, 7, 5, 1, 4, 3, 7, 6, 4, 7, 9, 4, 7, 9,
     7, 12, 0, 4, 7, 5, 2, 5, 6, 4, 11, 9, 0, 5, 9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
    {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 7, 6, 3, 10, 5, 1, 4, 3, 7, 6, 4, 7, 9, 2, 7, 9,
     7, 12, 0, 4, 7, 5, 2, 5, 6, 4, 11, 9, 1, 5, 9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
    {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1, 4, 3, 7, 6, 2, 7, 6, 4, 7, 9,
     7, 12, 6, 4, 7, 5, 2, 5, 6, 4, 11, 9, 0, 5, 9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
    {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 5, 1, 4, 3, 7, 6, 2, 7, 6, 4, 7, 9,
     7, 12, 10, 4, 7, 5, 2, 5, 6, 4, 11, 9, 0, 5, 9, 3,  2,  4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
    {3, 6, 5, 1, 11, 5, 7, 4, 5, 2, 3,  0, 9, 11, 10, 12, 10, 8, 3, 7, 10, 1, 4, 3, 7, 6, 2, 7, 6, 4, 7, 9,
     7, 12, 6, 4, 7, 5, 2, 5, 6, 4, 2, 9, 0, 5, 9,  3,  11, 4, 11, 9, 11, 4, 8, 9, 11, 10, 3, 2, 8, 10, 6, 9},
};

// These stops depend on the strip contents, so moving symbols there can spoil an outcome. Outcome
// 2 puts Hammer in row 1 of the first three reels and Village on the fourth, ending that run at
// three. In outcome 5, stop 60 is a Scatter on the last three reels; the fourth stops at 58, two
// places before its own.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, 0, 0, 4, 0},   // outcome 2
    {4, 5, 4, -1, 4},  // outcome 3
    {8, 8, 8, 8, -1},  // outcome 4
    {0, 0, 60, 58, 60} // outcome 5: three scatters, the Elf Party
};

// Both tables are indexed by the symbol count less 3, so the count must be held to 3..5 first.
// Four symbols read entry 1: 10 spins awarded, or 5 added.
const int32_t FreeSpinsAwarded[3] = {6, 10, 15};
const int32_t FreeSpinsAdded[3] = {2, 5, 10};

// Draws 0 to 4 give 1, draws 5 to 7 give 2 and draw 8 gives 3, an average of 14/9.
const int32_t GiftMultipliers[GiftMultiplierCount] = {1, 1, 1, 1, 1, 2, 2, 2, 3};

// AppendFigures picks an entry with a literal % 3, which must change with this length. At one
// frame per period, the 30 dance frames take 990, 750 or 600 ms.
const int32_t DanceFramePeriods[3] = {33, 25, 20};

const int32_t FactoryValues[FactoryValueCount] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5};

// The number in a file name is not the index: Stage2 is entry 4 and Stage3 is entry 7.
const char* const BearStageImages[BearStages] = {"Teddy_Stage1.png",        "Teddy_PilePainted.png", "Teddy_Limbs.png",
                                                 "Teddy_Head.png",          "Teddy_Stage2.png",      "Teddy_LimbsPainted.png",
                                                 "Teddy_HeadPainted.png",   "Teddy_Stage3.png"};

// Rectangles are x, y, width, height as fractions of the screen. At 1024 by 768 this one is 709,
// 694, 180, 50.
const float CreditsDisplayRect[4] = {0.692383f, 0.903646f, 0.175781f, 0.065104f};
const float MultiplierDisplayRect[4] = {0.296875f, 0.903646f, 0.175781f, 0.065104f};
const float BearsLeftDisplayRect[4] = {0.138672f, 0.096354f, 0.078125f, 0.065104f};
const float ChuteButtonRect[4] = {0.684570f, 0.041667f, 0.052734f, 0.075521f};
const float EndTotalRect[4] = {0.355469f, 0.571615f, 0.289062f, 0.080729f};
const float ChuteLightsPoint[2] = {0.783203f, 0.148438f};
const float InstructionsPoint[2] = {0.442383f, 0.235677f};
const float BearStartPoint[2] = {0.801758f, 0.592448f};
// Worker 0 is the rightmost. The next three tables share this index and keep fixed offsets from
// it, so moving a station means moving its row in all four.
const float StationPoints[ElfWorkers][2] = {{0.772461f, 0.709635f}, {0.5f, 0.709635f}, {0.226562f, 0.709635f}};
const float ElfBodyPoints[ElfWorkers][2] = {{0.772461f, 0.598958f}, {0.5f, 0.598958f}, {0.226562f, 0.598958f}};
const float ElfSleepPoints[ElfWorkers][2] = {{0.802734f, 0.381510f}, {0.530273f, 0.381510f}, {0.256836f, 0.381510f}};
const float ElfBlinkPoints[ElfWorkers][2] = {{0.774414f, 0.492188f}, {0.501953f, 0.492188f}, {0.228516f, 0.492188f}};
// The negative x lies beyond the left edge of the screen.
const float BearExitPoint[2] = {-0.166016f, 0.516927f};

// Each y is the previous one plus the height, 0.014323, so the buttons touch without overlapping;
// a new height needs new y values.
const float LightButtonRects[4][4] = {{0.967773f, 0.712240f, 0.010742f, 0.014323f},
                                      {0.967773f, 0.726562f, 0.010742f, 0.014323f},
                                      {0.967773f, 0.740885f, 0.010742f, 0.014323f},
                                      {0.967773f, 0.755208f, 0.010742f, 0.014323f}};
// Values run from 1 to 4, so they cannot index a four-entry table directly. In LightImages, where
// 0 is All.png, they would read Blue, Red, Orange, Green.
const int32_t LightChase[4] = {1, 4, 3, 2};
const char* const LightImages[5] = {"Lights/All.png", "Lights/Blue.png", "Lights/Green.png", "Lights/Orange.png",
                                    "Lights/Red.png"};

const int SmallFontWidths[10] = {25, 19, 25, 25, 25, 25, 25, 25, 25, 25};
// Subtracting '0' from a character gives its index, also for ':', which follows '9' in ASCII and
// so lands on entry 10.
const int LargeFontWidths[11] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};

} // namespace VideoSlotNarrowickTables
