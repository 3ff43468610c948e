/*
 * Holds the constant data of the Vadavudo machine: read-only arrays and no logic. The symbol
 * tables share one index, the Symbol enum, and the strips store the same numbers, so reordering
 * one means reordering them all. The bonus positions are pixels of the 1024 x 768 basis, which the
 * bonus code turns into screen fractions. Including the header matters here: its extern
 * declarations give these const arrays external linkage, which they would otherwise lack.
 */
#include "machines/downloads/Vadavudo/VideoSlotVadavudoTables.h"

namespace VideoSlotVadavudoTables {

const char* const SymbolNames[SymbolCount] = {"Ace",  "Badge",     "Bonus", "Handcuffs", "Jack", "King",
                                              "Logo", "PatrolCar", "Queen", "Scatter",   "Wild"};

const char* const SymbolMovieTextures[SymbolCount] = {
    "VADAVUDO_SYMBOL_ACE_Bink",        "VADAVUDO_SYMBOL_BADGE_Bink", "VADAVUDO_SYMBOL_BONUS_Bink",
    "VADAVUDO_SYMBOL_HANDCUFFS_Bink",  "VADAVUDO_SYMBOL_JACK_Bink",  "VADAVUDO_SYMBOL_KING_Bink",
    "VADAVUDO_SYMBOL_LOGO_Bink",       "VADAVUDO_SYMBOL_PATROL_CAR_Bink", "VADAVUDO_SYMBOL_QUEEN_Bink",
    nullptr,                           "VADAVUDO_SYMBOL_WILD_Bink"};

// The column is the count minus one: three Handcuffs read column 2 and pay 25 per credit on the
// line. Wild is the one row that pays from a single symbol.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 100, 200},       // Ace
    {0, 0, 20, 100, 250},       // Badge
    {0, 0, 0, 0, 0},            // Bonus
    {0, 2, 25, 500, 1000},      // Handcuffs
    {0, 0, 5, 10, 100},         // Jack
    {0, 0, 10, 25, 150},        // King
    {0, 0, 20, 100, 250},       // Logo
    {0, 2, 25, 250, 500},       // PatrolCar
    {0, 0, 10, 25, 150},        // Queen
    {0, 0, 3, 25, 100},         // Scatter (times the total bet)
    {2, 10, 100, 1000, 10000},  // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each stop is a Symbol number, so a list that is too short would compile and end in 0, extra
// Aces. The worlds differ on reels 1 to 3 alone; reel 1, for example, goes from two Wilds to
// three.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 0, 5, 10, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 8, 4, 6, 8, 4, 7, 4, 10, 2, 8, 4, 5, 9, 5, 6, 8, 0, 3, 2, 5, 8, 1, 0, 8, 0, 5, 0, 8, 9, 4, 0, 3, 1, 7, 9, 3, 6, 7},
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 0, 5, 7, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 8, 4, 2, 8, 4, 10, 4, 7, 2, 8, 4, 5, 10, 5, 6, 8, 0, 3, 2, 5, 6, 1, 0, 8, 0, 4, 0, 8, 9, 1, 0, 3, 1, 7, 9, 3, 6, 8},
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 0, 5, 7, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 0, 4, 2, 8, 4, 10, 4, 7, 2, 8, 4, 5, 10, 5, 6, 8, 0, 3, 2, 5, 6, 1, 0, 8, 0, 4, 0, 8, 6, 1, 0, 3, 1, 7, 9, 3, 6, 8},
        {1, 6, 5, 3, 10, 5, 4, 8, 5, 7, 6, 3, 4, 0, 5, 10, 4, 7, 1, 5, 5, 7, 8, 1, 4, 6, 9, 7, 10, 8, 4, 8, 4, 3, 6, 8, 4, 5, 3, 5, 1, 8, 0, 4, 7, 0, 8, 1, 0, 8, 0, 4, 0, 5, 9, 8, 0, 3, 1, 7, 9, 3, 6, 0},
        {1, 6, 5, 3, 10, 5, 4, 8, 5, 7, 6, 3, 4, 0, 5, 10, 4, 7, 1, 5, 6, 7, 8, 1, 4, 6, 9, 7, 10, 8, 4, 8, 4, 1, 6, 8, 4, 5, 3, 5, 1, 8, 0, 4, 7, 0, 8, 1, 0, 8, 0, 4, 0, 5, 9, 8, 0, 3, 1, 7, 9, 3, 6, 0},
    },
    {
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 0, 5, 10, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 8, 4, 6, 2, 4, 7, 4, 10, 2, 8, 4, 5, 9, 5, 6, 8, 0, 3, 2, 5, 8, 1, 0, 8, 0, 10, 0, 8, 9, 4, 0, 3, 1, 7, 9, 3, 6, 7},
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 0, 5, 7, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 8, 4, 2, 8, 4, 10, 4, 7, 2, 8, 4, 5, 10, 5, 6, 8, 0, 3, 2, 5, 6, 1, 0, 10, 0, 10, 0, 8, 9, 1, 0, 3, 1, 7, 9, 3, 6, 8},
        {1, 6, 5, 2, 0, 5, 4, 8, 5, 7, 1, 2, 3, 10, 5, 7, 4, 9, 1, 4, 5, 2, 8, 1, 4, 6, 0, 4, 2, 8, 4, 10, 4, 7, 2, 8, 4, 5, 10, 5, 6, 8, 0, 3, 2, 5, 6, 1, 0, 8, 0, 10, 0, 8, 6, 1, 0, 3, 1, 7, 9, 3, 6, 8},
        {1, 6, 5, 3, 10, 5, 4, 8, 5, 7, 6, 3, 4, 0, 5, 10, 4, 7, 1, 5, 5, 7, 8, 1, 4, 6, 9, 7, 10, 8, 4, 8, 4, 3, 6, 8, 4, 5, 3, 5, 1, 8, 0, 4, 7, 0, 8, 1, 0, 8, 0, 4, 0, 5, 9, 8, 0, 3, 1, 7, 9, 3, 6, 0},
        {1, 6, 5, 3, 10, 5, 4, 8, 5, 7, 6, 3, 4, 0, 5, 10, 4, 7, 1, 5, 6, 7, 8, 1, 4, 6, 9, 7, 10, 8, 4, 8, 4, 1, 6, 8, 4, 5, 3, 5, 1, 8, 0, 4, 7, 0, 8, 1, 0, 8, 0, 4, 0, 5, 9, 8, 0, 3, 1, 7, 9, 3, 6, 0},
    },
};

// Entries 0 to 5 follow the wall's rows from the top, since BuildWall uses the row as the image
// index; entry 6 must stay at CrackedImage.
const char* const BlockImages[BlockImageCount] = {"RedBlock.jpg",  "GreenBlock.jpg", "YellowBlock.jpg",
                                                  "PurpleBlock.jpg", "OrangeBlock.jpg", "BlueBlock.jpg",
                                                  "RedBlockCracked.jpg"};

// Spans y 155 to 240, between the ceiling at 135 and the wall's top at 258, so the ball has to get
// past the blocks to touch it.
const float KeyRect[4] = {472, 155, 80, 85};
const float KeyMoviePoint[2] = {512, 198};

// Must stay in falling order, because StepBall takes the first offset reached: 25 px gives 45
// degrees, and under 10 px falls through to the last angle, 70.
const float AngleOffsets[AngleSteps - 1] = {40, 30, 20, 10};
const float AngleDegrees[AngleSteps] = {20, 30, 45, 60, 70};

const float RulesPoint[2] = {512, 409};
const float ResultPoint[2] = {512, 384};

const int SmallFontWidths[FontGlyphs] = {25, 19, 25, 25, 25, 25, 25, 25, 25, 25, 25};
const int LargeFontWidths[FontGlyphs] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};

const float FinalWinRect[4] = {0, 0, 297, 49};
const float BonusWinRect[4] = {712.5f, 48, 275, 28};
const float MinutesRect[4] = {115, 48, 50, 28};
const float SecondsRect[4] = {184, 48, 50, 28};

} // namespace VideoSlotVadavudoTables
