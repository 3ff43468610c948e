/*
 * Holds the constant data of the machine, with no logic of its own. The tables are indexed by
 * symbol, by world and reel, by floor and object slot, or by reaction level, and tables that share
 * an index must keep the same order. Floor folders and sound names are joined into file paths when
 * the sounds are loaded. In both strip sets gravestones stand only on reels 1 and 5 and Bonus
 * symbols only on reels 1, 3 and 5, which the anticipation sounds rely on.
 */
#include "machines/downloads/Revereraz/VideoSlotRevererazTables.h"

namespace VideoSlotRevererazTables {

// The position is the symbol's number in the Symbol enum, so a new order here must also be made
// there, in the other symbol tables and in the strips.
const char* const SymbolNames[SymbolCount] = {"Wheelchair", "Statue",     "Frame",  "Gargoyle", "Hallway", "Candles",
                                              "Logo",       "Rat",        "Gravestone", "Bonus", "Scatter", "Wild"};

const char* const SymbolWinSounds[SymbolCount] = {
    "RevererazWheelChair.ogg", "RevererazStatue.ogg",  "RevererazFrame.ogg", "RevererazGargoyle.ogg",
    "RevererazHallway.ogg",    "RevererazCandles.ogg", "RevererazLogo.ogg",  "RevererazRat.ogg",
    nullptr,                   nullptr,                "RevererazScatter.ogg", "RevererazWild.ogg"};

// The top pays are 2031, 1031 and 3131 credits a credit.
const int32_t PayTable[SymbolCount][5] = {
    {0, 5, 10, 20, 100},     // Wheelchair
    {0, 0, 50, 100, 2031},   // Statue
    {0, 0, 30, 100, 1031},   // Frame
    {0, 0, 25, 70, 500},     // Gargoyle
    {0, 0, 10, 30, 150},     // Hallway
    {0, 0, 20, 50, 300},     // Candles
    {0, 2, 5, 20, 100},      // Logo
    {0, 0, 10, 40, 200},     // Rat
    {0, 0, 0, 0, 0},         // Gravestone
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 5, 20, 90},       // Scatter (times the total bet)
    {0, 10, 100, 2000, 3131}, // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World set differs in 30 stops and carries three wilds a reel.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1, 6, 5, 9, 7, 4, 2, 3, 9, 7, 3, 11, 4, 6, 3, 6, 3, 7, 8, 7, 4, 7, 6, 5, 7, 5, 4, 2, 6, 0, 7, 6,
         4, 0, 8, 1, 2, 0, 10, 2, 0, 5, 7, 9, 4, 5, 0, 1, 9, 6, 5, 0, 4, 0, 9, 4, 2, 1, 5, 3, 10, 7, 4, 3},
        {1, 6, 5, 1, 7, 4, 2, 3, 1, 7, 3, 11, 4, 6, 4, 2, 3, 6, 10, 7, 4, 6, 3, 5, 7, 5, 4, 2, 0, 2, 7, 6,
         7, 6, 3, 1, 2, 0, 4, 2, 0, 5, 7, 4, 7, 5, 0, 1, 0, 6, 5, 4, 6, 0, 6, 4, 2, 1, 5, 3, 0, 7, 4, 3},
        {1, 6, 5, 9, 7, 4, 2, 3, 9, 7, 3, 11, 4, 6, 3, 4, 3, 5, 10, 7, 4, 5, 3, 5, 7, 0, 4, 2, 10, 0, 7, 6,
         7, 0, 6, 1, 2, 0, 6, 2, 0, 6, 5, 6, 4, 5, 0, 1, 9, 5, 6, 4, 6, 0, 9, 4, 2, 1, 5, 3, 0, 7, 4, 3},
        {1, 6, 5, 7, 7, 4, 2, 3, 1, 7, 3, 11, 6, 4, 6, 5, 3, 6, 10, 7, 4, 6, 3, 5, 4, 7, 4, 2, 7, 0, 7, 2,
         7, 0, 3, 1, 2, 0, 6, 2, 0, 5, 6, 4, 6, 5, 0, 1, 0, 4, 5, 0, 6, 0, 4, 0, 2, 1, 5, 3, 0, 7, 4, 3},
        {3, 6, 5, 9, 7, 4, 2, 3, 9, 7, 3, 11, 4, 6, 4, 2, 3, 4, 8, 7, 4, 6, 1, 5, 7, 2, 4, 3, 6, 0, 6, 7,
         4, 0, 8, 1, 2, 0, 10, 2, 0, 5, 6, 9, 0, 5, 0, 1, 9, 0, 5, 6, 0, 6, 9, 4, 0, 1, 5, 3, 10, 7, 4, 6},
    },
    {
        {1, 6, 5, 9, 7, 4, 2, 3, 9, 6, 3, 11, 4, 6, 3, 6, 3, 7, 8, 7, 4, 7, 6, 5, 7, 11, 4, 2, 6, 0, 7, 11,
         4, 0, 8, 1, 2, 0, 10, 2, 0, 5, 6, 9, 4, 5, 0, 1, 9, 6, 5, 0, 6, 0, 9, 4, 2, 1, 5, 3, 10, 7, 4, 3},
        {1, 6, 5, 1, 7, 4, 2, 3, 1, 5, 3, 11, 4, 6, 4, 2, 3, 6, 10, 7, 4, 6, 3, 5, 7, 6, 4, 2, 10, 0, 7, 11,
         7, 6, 3, 1, 2, 0, 4, 2, 0, 5, 11, 4, 7, 5, 0, 1, 0, 6, 5, 4, 6, 0, 6, 4, 2, 1, 5, 3, 0, 7, 4, 3},
        {1, 6, 5, 9, 7, 4, 2, 3, 9, 0, 3, 11, 4, 6, 3, 0, 3, 5, 6, 7, 4, 5, 3, 5, 7, 1, 4, 2, 10, 0, 7, 6,
         7, 0, 6, 1, 2, 11, 6, 2, 0, 11, 5, 10, 4, 5, 0, 1, 9, 5, 6, 4, 6, 0, 9, 4, 2, 1, 5, 3, 0, 7, 4, 3},
        {1, 6, 5, 7, 7, 4, 2, 3, 1, 5, 3, 11, 6, 4, 6, 11, 3, 6, 10, 7, 4, 6, 3, 5, 4, 6, 4, 2, 10, 0, 7, 6,
         7, 0, 3, 1, 2, 0, 11, 2, 0, 5, 2, 4, 6, 5, 0, 1, 0, 4, 5, 0, 6, 0, 4, 0, 2, 1, 5, 3, 0, 7, 4, 3},
        {3, 6, 5, 9, 7, 4, 2, 3, 9, 7, 3, 11, 4, 6, 4, 2, 3, 4, 8, 7, 4, 6, 11, 5, 7, 6, 4, 3, 8, 0, 11, 7,
         6, 0, 8, 1, 2, 0, 10, 2, 0, 5, 6, 9, 0, 5, 0, 1, 9, 0, 5, 6, 0, 6, 9, 4, 0, 1, 5, 3, 10, 7, 4, 6},
    },
};

// The numbers are strip positions, so a change to Strips can break them. Position 3 holds a 9 on
// reels 1, 3 and 5, and position 18 holds an 8 on reels 1 and 5.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, -1, 3, -1, 3},    // 2: a Bonus symbol on reels 1, 3 and 5 (both worlds)
    {18, -1, -1, -1, 18}, // 3: a gravestone on reels 1 and 5 (both worlds)
};

// Objects fill the slots from the front, so each count must equal the number of names on that
// floor that are not null: the basement uses slots 0 to 4.
const int ObjectCounts[FloorCount] = {5, 7, 6};

const float WindowRects[WindowCount][4] = {
    {337, 100, 80, 110}, {132, 321, 80, 90},  {332, 274, 90, 120}, {483, 283, 70, 100}, {274, 427, 100, 100},
    {477, 405, 90, 110}, {615, 414, 70, 100}, {762, 430, 120, 80}, {133, 417, 72, 90},
};

// Floors with fewer than seven objects leave out their last rows, which the language fills with
// zeros: basement slots 5 and 6 and upstairs slot 6 have rectangles of no size.
const float ObjectRects[FloorCount][ObjectSlots][4] = {
    {{873, 359, 130, 200}, {80, 282, 220, 250}, {427, 269, 180, 180}, {587, 72, 150, 150}, {640, 375, 165, 200}},
    {{349, 112, 90, 120},
     {740, 198, 60, 280},
     {489, 345, 130, 200},
     {824, 194, 200, 280},
     {461, 161, 140, 180},
     {133, 99, 180, 160},
     {626, 207, 80, 200}},
    {{100, 356, 244, 217},
     {553, 64, 163, 245},
     {566, 309, 150, 240},
     {701, 246, 166, 302},
     {796, 407, 228, 253},
     {0, 320, 100, 340}},
};

// A slot number means the same object in the rectangles, names, stills and scare sounds, so an
// object must be moved in all four together.
const char* const ObjectNames[FloorCount][ObjectSlots] = {
    {"Chair", "Furnace", "Wall", "Lightbulb", "Box", nullptr, nullptr},
    {"Candle", "Clock", "Chair", "Piano", "Painting", "Painting2", "Urn"},
    {"Chest", "Deerhead", "Mask", "Portrait", "Rocker", "Table", nullptr},
};

const char* const FloorFolders[FloorCount] = {"Basement", "Main", "Upstairs"};

const char* const ObjectStills[FloorCount][ObjectSlots] = {
    {"Chair.jpg", "Furnace.jpg", "Wall.jpg", "Lightbulb.jpg", "Box.png", nullptr, nullptr},
    {"Candle.jpg", "Clock.jpg", "Chair.jpg", "Piano.jpg", "Painting.jpg", "Painting2.jpg", "Urn.jpg"},
    {"Chest.png", "Deerhead_Idle.png", "Mask.png", "Portrait.png", "Rocker.png", "Table.png", nullptr},
};

// These differ from ObjectNames in places: the main floor has Candles for Candle and Painting1 for
// Painting. LoadSounds turns main slot 0 into Bonus/Main/Candles.ogg below the sound folder.
const char* const ScareSounds[FloorCount][ObjectSlots] = {
    {"Chair", "Furnace", "Wall", "Lightbulb", "Box", nullptr, nullptr},
    {"Candles", "Clock", "Chair", "Piano", "Painting1", "Painting2", "Urn"},
    {"Chest", "Deerhead", "Mask", "Portrait", "Rocker", "Table", nullptr},
};

const char* const FloorBackgrounds[FloorCount] = {"Bonus/BG_Basement.jpg", "Bonus/BG_Main.jpg",
                                                  "Bonus/BG_Upstairs.jpg"};

// The draw adds 0, 1 or 2, so the levels pay 1 to 3, 2 to 4, 5 to 7, 6 to 8 and 7 to 9 times the
// total bet. With a total bet of 20, level 3 (counted from 0) and a draw of 4, that is (1 + 6) x
// 20 = 140.
const int32_t ScareBase[ReactionLevels] = {1, 2, 5, 6, 7};
const int TeenScaredFrames[ReactionLevels] = {3, 15, 2, 21, 22};
const float TeenLeft[FloorCount] = {0.41f, 0.47875f, 0.50625f};

// Indexed by the character less '0', so the digit 7 is 25 wide and the eleventh entry belongs to
// the character after '9'.
const int FontLargeWidths[11] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};
// The widths differ, so a text has to be measured digit by digit: 11 takes 36 and 44 takes 48.
const int FontSmallWidths[10] = {25, 18, 22, 23, 24, 22, 23, 25, 23, 23};

} // namespace VideoSlotRevererazTables
