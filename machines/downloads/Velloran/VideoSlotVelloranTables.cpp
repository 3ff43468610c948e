/*
 * Holds constant data only: pays, reel stops, drawing points, glyph widths and art names, with no
 * code that runs. The arrays are joined by position alone, so a symbol number picks the matching
 * row or entry in the pay, name and movie lists, and a lamp award or carpet movie number does the
 * same in its own list. Reordering an enum in the header therefore means reordering its arrays
 * here. The header must be included first, because its extern declarations give these const arrays
 * external linkage.
 */
#include "machines/downloads/Velloran/VideoSlotVelloranTables.h"

namespace VideoSlotVelloranTables {

// The column is the count less one: three Palaces are row 4, column 2, so 40, or 200 credits at 5
// credits on the line. All-zero rows keep Bonus and the lamps in the numbering without a pay of
// their own.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},          // 0 Bonus
    {0, 0, 10, 80, 125},      // 1 Camel
    {0, 0, 15, 80, 200},      // 2 Horse
    {0, 0, 5, 50, 100},       // 3 Monkey
    {0, 2, 40, 200, 400},     // 4 Palace
    {0, 0, 40, 200, 400},     // 5 Princess
    {0, 0, 5, 25, 100},       // 6 Scatter (times the total bet)
    {0, 5, 40, 200, 400},     // 7 Sultan
    {0, 2, 5, 25, 100},       // 8 Sword
    {0, 0, 10, 75, 100},      // 9 Treasure
    {0, 10, 100, 1000, 3500}, // 10 Wild
    {0, 0, 0, 0, 0},          // 11 BlueLamp
    {0, 0, 0, 0, 0},          // 12 GoldLamp
    {0, 0, 0, 0, 0},          // 13 RedLamp
};

// Each -1 is written out because an omitted entry would become 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
  { // Real World
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 1, 9, 10, 8, 6, 2, 8, 9, 4, 3, 2, 8, 4, 3, 8, 1, 3, 8, 9, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 9, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 3, 9, 10, 8, 6, 2, 8, 9, 5, 3, 2, 8, 4, 3, 8, 1, 3, 8, 6, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 9, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 4, 9, 10, 8, 6, 2, 8, 5, 4, 3, 7, 8, 4, 3, 8, 1, 3, 8, 9, 8, 7, 2, 3, 8, 9, 3, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 9, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 9, 10, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 3, 8, 5, 3, 8, 9, 8, 7, 2, 3, 8, 9, 1, 9, 4, 3, 1, 8, 0, 9, 3, 5, 1, 3, 7, 9, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 7, 10, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 3, 8, 5, 3, 8, 5, 8, 7, 2, 3, 8, 4, 6, 9, 4, 3, 1, 8, 0, 9, 3, 5, 1, 3, 7, 9, 1, 3, 9, 2, 1, 7, 2, 5, 6, 7, 4, 1},
  },
  { // Dream World: three or four wilds a reel
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 1, 9, 10, 8, 6, 2, 8, 10, 4, 3, 2, 8, 4, 3, 8, 1, 3, 8, 9, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 10, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 3, 9, 10, 8, 6, 2, 8, 9, 5, 10, 2, 8, 4, 3, 8, 1, 3, 8, 6, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 10, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 0, 5, 4, 9, 10, 8, 6, 2, 8, 5, 4, 3, 7, 8, 4, 10, 8, 1, 3, 8, 10, 8, 7, 2, 3, 10, 9, 3, 9, 4, 3, 1, 8, 0, 9, 3, 2, 1, 3, 1, 9, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 9, 10, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 10, 8, 5, 3, 8, 10, 8, 7, 2, 3, 8, 9, 1, 9, 4, 3, 1, 8, 0, 9, 3, 5, 1, 3, 7, 9, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 0, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 7, 10, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 3, 10, 5, 3, 8, 5, 8, 7, 2, 10, 8, 4, 6, 9, 4, 3, 1, 8, 0, 9, 3, 5, 1, 3, 7, 9, 1, 3, 9, 2, 1, 7, 2, 5, 6, 7, 4, 1},
  },
};
// A row with too few stops still compiles and is filled up with 0, the Bonus symbol, which must
// not appear here. Red lamps are on reels 1, 2, 3 and 5, Blue lamps on reels 1 to 4. Reels 2 and 4
// carry no Wild.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {2, 4, 9, 13, 1, 9, 8, 3, 9, 5, 2, 11, 5, 1, 9, 10, 8, 6, 2, 3, 9, 4, 3, 2, 8, 4, 3, 8, 1, 3, 8, 9, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 1, 9, 3, 2, 1, 3, 1, 9, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 1, 1, 9, 8, 3, 9, 5, 2, 13, 5, 3, 9, 1, 8, 6, 2, 8, 9, 5, 3, 2, 8, 4, 3, 8, 1, 3, 8, 9, 3, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 11, 9, 3, 2, 1, 3, 1, 9, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 11, 1, 9, 8, 3, 9, 5, 2, 12, 5, 4, 9, 10, 8, 6, 2, 8, 5, 4, 3, 7, 8, 4, 3, 8, 1, 3, 8, 9, 8, 7, 2, 3, 8, 9, 3, 9, 4, 3, 1, 8, 13, 9, 3, 2, 1, 3, 1, 9, 1, 3, 8, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 11, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 9, 2, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 3, 8, 5, 3, 8, 9, 8, 7, 2, 3, 8, 9, 6, 9, 4, 3, 1, 8, 1, 9, 3, 5, 1, 3, 7, 9, 1, 3, 6, 2, 1, 7, 2, 5, 6, 7, 4, 1},
    {2, 4, 9, 9, 1, 9, 8, 3, 9, 5, 2, 8, 5, 1, 7, 10, 8, 3, 2, 8, 9, 4, 3, 7, 8, 4, 3, 8, 5, 3, 8, 5, 8, 7, 2, 3, 8, 4, 6, 9, 4, 3, 1, 8, 13, 9, 3, 5, 1, 3, 7, 9, 1, 3, 9, 2, 1, 7, 2, 5, 6, 7, 4, 1},
};
// clang-format on

const int32_t ForcedStops[ForcedOutcomeRows][ReelCount] = {
    {0, 0, 0, 4, 0},     // outcome 2 (key 1, and B)
    {4, 2, 4, -1, 4},    // outcome 3 (key 2)
    {22, 0, 22, 0, -1},  // outcome 4 (key 3), during free spins
};

// Pairs of x and y in three bands: ten along the top, nine in the middle alternating between about
// y 186 and 317, ten along the bottom. Raising the count without adding pairs would put the extra
// points at 0, 0.
const float SparklePoints[SparklePositions][2] = {
    {153, 61},  {275, 59},  {301, 58},  {426, 60},  {451, 58},  {577, 58},  {601, 60},  {728, 58},
    {751, 58},  {878, 58},  {153, 186}, {277, 317}, {303, 187}, {426, 317}, {452, 186}, {576, 317},
    {603, 186}, {727, 316}, {753, 186}, {153, 443}, {274, 441}, {303, 440}, {427, 443}, {458, 443},
    {572, 443}, {604, 441}, {725, 441}, {756, 439}, {879, 445},
};

// The index is the character minus '0', and ':' directly follows '9', so it is entry 10. The
// widths for "10" are 14 and 21, 35 together.
const int PanelFontWidths[PanelFontGlyphs] = {21, 14, 22, 22, 22, 23, 23, 22, 21, 22, 23};

// These are parts of file names, so the spelling matters as well as the order.
const char* const SymbolNames[SymbolCount] = {"Bonus",   "Camel",  "Horse",  "Monkey",   "Palace",
                                              "Princess", "Scatter", "Sultan", "Sword",   "Treasure",
                                              "Wild",    "BlueLamp", "GoldLamp", "RedLamp"};

// The null at index 4 keeps Princess and later symbols at their own numbers; test for it before
// making a std::string. The lamp names contain an extra underscore, so upper-casing SymbolNames
// would not produce them.
const char* const SymbolMovieTextures[SymbolCount] = {
    "VELLORAN_SYMBOL_BONUS_Bink",    "VELLORAN_SYMBOL_CAMEL_Bink",     "VELLORAN_SYMBOL_HORSE_Bink",
    "VELLORAN_SYMBOL_MONKEY_Bink",   nullptr,                          "VELLORAN_SYMBOL_PRINCESS_Bink",
    "VELLORAN_SYMBOL_SCATTER_Bink",  "VELLORAN_SYMBOL_SULTAN_Bink",    "VELLORAN_SYMBOL_SWORD_Bink",
    "VELLORAN_SYMBOL_TREASURE_Bink", "VELLORAN_SYMBOL_WILD_Bink",      "VELLORAN_SYMBOL_BLUE_LAMP_Bink",
    "VELLORAN_SYMBOL_GOLD_LAMP_Bink", "VELLORAN_SYMBOL_RED_LAMP_Bink",
};

// Blue takes 0 to 2, Red 3 to 5 and Gold 6, unlike the symbol order, where Gold precedes Red. A
// Red award of 2 is 3 + 1 = 4, "RedLamp2XPopUp.png".
const char* const LampPopUps[LampAwardKinds] = {
    "BlueLamp1spinPopUp.png", "BlueLamp2spinPopUp.png", "BlueLamp3spinPopUp.png", "RedLamp1XPopUp.png",
    "RedLamp2XPopUp.png",     "RedLamp3XPopUp.png",     "GoldLampPopUp.png",
};

// Each axis has its fly-in followed by its loop, so the vertical loop is 2 + 1 = 3.
const char* const CarpetMovieFiles[CarpetMovieCount] = {"HorizontalFlyIn", "HorizontalLoop", "VerticalFlyIn",
                                                        "VerticalLoop"};
// Same order as CarpetMovieFiles, but "VERT" is shortened, so these cannot be derived from the
// file names.
const char* const CarpetMovieTextures[CarpetMovieCount] = {"HORIZONTAL_FLY_IN", "HORIZONTAL_LOOP", "VERT_FLY_IN",
                                                           "VERT_LOOP"};

// Repeats act as weights: "Good Luck" fills 7 of the 13 entries, so an even draw gives it 7 times
// in 13. The size is also fixed in the header, and both must change together.
const char* const SpinMessages[13] = {
    "Good Luck", "On A Velloran Ride", "A Whole New World", "Bring me some Wilds Carpet!",
    "3 Wishes",  "I wish for more wishes!", "The Lamp", "Good Luck", "Good Luck", "Good Luck",
    "Good Luck", "Good Luck", "Good Luck",
};

} // namespace VideoSlotVelloranTables
