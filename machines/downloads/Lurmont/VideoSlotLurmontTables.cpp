/*
 * Holds the fixed numbers that the Lurmont code reads by index: symbols and pays, reel strips,
 * forced stops, scroll values and the race's prizes and layout. The symbol tables share the order
 * of the Symbol enum and the racer tables share one colour order, so moving a row in one means
 * moving it in the others. Screen places and their highlight points are separate tables that have
 * to agree.
 */
#include "machines/downloads/Lurmont/VideoSlotLurmontTables.h"

namespace VideoSlotLurmontTables {

const char* const SymbolNames[SymbolCount] = {"HelmetRed", "HelmetBlue", "HelmetGold", "HelmetGreen",
                                              "Trumpet",   "Parth",      "Arch",       "Swords",
                                              "Chariot",   "Scatter",    "Bonus"};

// The column is the run length less one: five HelmetRed pay PayTable[0][4], 4000, and two Swords
// pay 3. Scatter and Bonus have zero rows because they pay through their features.
const int32_t PayTable[SymbolCount][5] = {
    {0, 3, 35, 250, 4000}, // HelmetRed
    {0, 3, 35, 250, 1000}, // HelmetBlue
    {0, 3, 35, 250, 1000}, // HelmetGold
    {0, 0, 35, 100, 250},  // HelmetGreen
    {0, 0, 30, 75, 250},   // Trumpet
    {0, 0, 25, 50, 100},   // Parth
    {0, 0, 20, 50, 100},   // Arch
    {0, 3, 10, 25, 80},    // Swords
    {0, 3, 10, 20, 80},    // Chariot
    {0, 0, 0, 0, 0},       // Scatter
    {0, 0, 0, 0, 0},       // Bonus
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Indexed by run length less one as well: a mixed run of three pays 10, against 35 for three of
// one colour.
const int32_t AnyHelmetPays[5] = {0, 0, 10, 25, 100};

// Entries are Symbol values, 64 to a reel. All ten strips begin 0, 7, 3, which forced outcome 2
// relies on to fill the three rows in either world; altering those stops alters that outcome.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {0, 7, 3, 10, 4, 8, 1, 5, 9, 6, 4,  5, 8, 7, 2, 5, 6, 4, 6, 4, 8, 5, 7, 9, 4, 5, 6, 4, 0, 10, 5, 7,
         7, 8, 7, 4,  6, 8, 9, 1, 4, 3, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5, 1, 0, 3, 2, 9, 4,  5, 2},
        {0, 7, 3,  10, 4, 8, 5, 2, 9, 6, 4,  5, 8, 7, 2, 5, 3, 4, 6, 4, 8, 0, 7, 10, 4, 5, 6, 3, 4, 5, 6, 7,
         7, 5, 10, 4,  1, 8, 9, 1, 4, 3, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 6, 2, 9, 4, 5, 2},
        {0, 7,  3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 8, 7, 2, 5, 7, 8, 6, 4, 8, 5, 7, 10, 4, 5, 6, 8, 0, 6, 5, 7,
         7, 10, 7, 4,  1, 8, 9, 1, 4, 3, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 3, 2, 9, 4, 5, 2},
        {0, 7, 3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 8, 7, 2, 5, 7, 1, 6, 4, 8, 5, 7, 10, 4, 5, 6, 4, 0, 6, 10, 7,
         7, 8, 7, 4,  1, 8, 9, 1, 4, 5, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 3, 2, 9, 4, 5,  2},
        {0, 7, 3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 8, 7, 2, 5, 8, 3, 6, 4, 8, 5, 7, 4, 4, 5, 6, 10, 0, 6, 5, 7,
         7, 8, 7, 4,  1, 8, 9, 1, 4, 3, 10, 8, 7, 7, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5, 1, 0, 3, 2,  9, 4, 5, 2},
    },
    {
        {0, 7, 3, 10, 4, 8, 1, 5, 9, 6, 4,  5, 8, 7, 2, 0, 10, 0, 6, 4, 8, 1, 7, 9, 4, 5, 1, 2, 0, 10, 5, 7,
         3, 2, 7, 4,  6, 8, 9, 1, 4, 3, 10, 8, 7, 3, 6, 6, 8,  7, 3, 6, 5, 6, 8, 5, 1, 0, 3, 2, 9, 4,  5, 2},
        {0, 7, 3,  10, 4, 8, 5, 2, 9, 6, 4,  5, 8, 7, 2, 5, 3, 4, 1, 0, 8, 0, 7, 10, 4, 5, 6, 3, 4, 0, 1, 7,
         7, 5, 10, 4,  1, 8, 9, 1, 2, 3, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 6, 2, 9, 4, 5, 2},
        {0, 7,  3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 8, 7, 2, 5, 7, 9, 6, 4, 8, 5, 7, 10, 4, 5, 6, 8, 0, 6, 5, 0,
         7, 10, 7, 4,  1, 8, 9, 1, 4, 3, 10, 8, 7, 3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 3, 2, 9, 4, 5, 2},
        {0, 7, 3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 10, 7, 2, 5, 7, 1, 6, 4, 8, 5, 3, 10, 4, 5, 6, 4, 0, 6, 10, 7,
         7, 8, 7, 4,  1, 8, 9, 1, 4, 5, 10, 8, 7,  3, 6, 6, 8, 7, 3, 6, 5, 6, 8, 5,  1, 0, 3, 2, 9, 4, 5,  2},
        {0, 7, 3, 10, 4, 8, 1, 2, 0, 6, 4,  5, 8, 9, 2, 5, 8, 3, 6, 4, 10, 5, 7, 4, 4, 5, 6, 10, 0, 6, 5, 1,
         7, 8, 7, 4,  1, 8, 9, 1, 4, 3, 10, 8, 7, 7, 6, 6, 8, 7, 3, 6, 5,  6, 8, 5, 1, 0, 3, 2,  9, 4, 5, 2},
    },
};

const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, 0, 0, 0, 0},  // 2: five HelmetRed in row 1, five Swords, five HelmetGreen
    {11, 4, 0, 0, 4}, // 3
    {11, 4, 4, 0, 4}, // 4
    {11, 4, 4, 4, 4}, // 5
};

// SetUpScrolls picks the row by scatter count less three. The first entry is the smallest of its
// row, so the 2X scroll replaces the lowest prize; the highest possible pick is 150 doubled, 300
// times the total bet.
const int32_t ScrollValueSets[3][ReelCount] = {{1, 2, 3, 4, 5}, {10, 15, 20, 25, 30}, {50, 75, 100, 125, 150}};

const int32_t RaceMultiplierChoices[4] = {3, 4, 5, 7};
// The draw adds 0 to 3, so the places give 17..20, 13..16, 9..12, 5..8 and 1..4. The steps of four
// keep these ranges apart, and a better place pays more whatever is drawn.
const int32_t PlacePrizeBase[RacerCount] = {17, 13, 9, 5, 1};

const char* const RacerColours[RacerCount] = {"blue", "gold", "green", "purple", "red"};
const char* const RacerColourNames[RacerCount] = {"Blue", "Gold", "Green", "Purple", "Red"};

// Rows follow the racer order, not the screen: from left to right the places are red, blue,
// purple, gold and green, 64 pixels apart.
const float ChariotPickRects[RacerCount][4] = {
    {432, 99, 32, 32}, {560, 99, 32, 32}, {624, 99, 32, 32}, {496, 99, 32, 32}, {368, 99, 32, 32}};
// Centres of the rectangles above: blue is 432 + 16 = 448 and 99 + 16 = 115. Move both together.
const float ChariotHighlightPoints[RacerCount][2] = {{448, 115}, {576, 115}, {640, 115}, {512, 115}, {384, 115}};
const float RacerStartPoints[RacerCount][2] = {{512, 365}, {512, 415}, {512, 465}, {512, 515}, {512, 565}};
const float MultiplierSlotRects[MultiplierSlots][4] = {{416, 157, 64, 64}, {480, 157, 64, 64}, {544, 157, 64, 64}};
// Centres of the slots above, 416 + 32 = 448 and 157 + 32 = 189 for the first.
const float MultiplierHighlightPoints[MultiplierSlots][2] = {{448, 189}, {512, 189}, {576, 189}};

// The digit is its own index and the colon sits at 10, so "10:" is 15 + 29 + 20 = 64 wide.
const int GlyphWidthsDalek[11] = {29, 15, 21, 20, 25, 21, 27, 22, 25, 27, 20};
const int GlyphWidthsPlace[5] = {52, 52, 52, 52, 52};

} // namespace VideoSlotLurmontTables
