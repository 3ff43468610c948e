/*
 * Holds the constant data of the machine: pays, reel strips, forced stops, art names and the
 * layout of the shoot. The symbol number ties most of it together, as it is the value on the
 * strips and the index into the pay, picture and movie tables. Dream World strips repeat the Real
 * World ones with some stops turned into wilds (11) and, on reels 4 and 5, one scatter (9) each. A
 * forced stop is the strip index shown in row 1: stop 6 on reel 5 puts index 7, a pilgrim (6), in
 * row 2. Editing strips can therefore break ForcedStops.
 */
#include "machines/downloads/Beldrossa/VideoSlotBeldrossaTables.h"

namespace VideoSlotBeldrossaTables {

// Indexed by symbol number, so rows must keep the order used on the strips. Values never fall from
// left to right, and the first column is 0 for every symbol.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 15, 100, 250},      // 0 axe
    {0, 0, 0, 0, 0},           // 1 bonus (the turkey shoot; never pays)
    {0, 0, 10, 50, 100},       // 2 cabin
    {0, 5, 25, 150, 300},      // 3 chief
    {0, 0, 10, 50, 100},       // 4 copia
    {0, 0, 15, 75, 150},       // 5 hat
    {0, 5, 50, 200, 400},      // 6 pilgrim
    {0, 0, 15, 75, 200},       // 7 Plymouth rock
    {0, 0, 15, 50, 150},       // 8 pumpkin pie
    {0, 2, 5, 20, 100},        // 9 scatter (times the total bet)
    {0, 2, 20, 100, 250},      // 10 stove
    {0, 10, 100, 1000, 10000}, // 11 wild turkey
};

// Every symbol needs its own written entry: if one were left out, the language would fill it with
// 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
  { // Real World
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 6, 4, 9, 0, 4, 3, 1, 8, 0, 4, 10, 8, 4, 2, 10, 4, 2, 4, 11, 1, 8, 4, 5, 3, 5, 10, 8, 7, 2, 1, 5, 2, 0, 7, 8, 7, 2, 7, 8, 1, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 3, 4, 9, 0, 4, 5, 1, 8, 0, 4, 10, 8, 4, 2, 8, 4, 2, 4, 3, 1, 8, 4, 11, 6, 5, 10, 8, 7, 2, 1, 5, 2, 0, 7, 8, 7, 2, 7, 8, 1, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 3, 4, 1, 10, 4, 5, 1, 8, 0, 4, 10, 8, 6, 2, 8, 4, 2, 4, 3, 1, 8, 4, 5, 6, 5, 10, 8, 7, 2, 1, 11, 2, 0, 7, 10, 7, 2, 7, 8, 9, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 6, 7, 5, 4, 8, 5, 3, 10, 6, 4, 7, 5, 2, 4, 3, 0, 2, 5, 3, 8, 0, 4, 10, 11, 3, 2, 8, 4, 2, 4, 6, 10, 8, 2, 5, 6, 5, 0, 8, 2, 4, 3, 2, 8, 0, 7, 8, 7, 4, 7, 2, 9, 8, 7, 6, 0, 3, 9, 6, 10, 7},
    {0, 10, 5, 7, 11, 5, 4, 6, 5, 3, 10, 6, 4, 7, 5, 2, 10, 3, 0, 2, 5, 3, 8, 3, 4, 10, 0, 3, 2, 8, 4, 2, 4, 6, 10, 8, 2, 0, 6, 5, 0, 8, 2, 4, 3, 2, 8, 0, 7, 8, 7, 4, 7, 10, 9, 8, 7, 6, 0, 3, 9, 5, 10, 7},
  },
  { // Dream World: reel 1 stop 19; reel 2 stops 26, 31; reel 3 stop 28; reel 4 stops 35, 42; reel 5 stops 27, 39
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 6, 4, 9, 0, 11, 3, 1, 8, 0, 4, 10, 8, 4, 2, 10, 4, 2, 4, 11, 1, 8, 4, 5, 3, 5, 10, 8, 7, 2, 1, 5, 2, 0, 7, 8, 7, 2, 7, 8, 1, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 3, 4, 9, 0, 4, 5, 1, 8, 0, 4, 10, 11, 4, 2, 8, 4, 11, 4, 3, 1, 8, 4, 11, 6, 5, 10, 8, 7, 2, 1, 5, 2, 0, 7, 8, 7, 2, 7, 8, 1, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 1, 7, 5, 4, 8, 5, 3, 0, 1, 2, 7, 5, 3, 4, 1, 10, 4, 5, 1, 8, 0, 4, 10, 8, 6, 11, 8, 4, 2, 4, 3, 1, 8, 4, 5, 6, 5, 10, 8, 7, 2, 1, 11, 2, 0, 7, 10, 7, 2, 7, 8, 9, 2, 7, 6, 0, 3, 9, 6, 10, 2},
    {0, 10, 5, 6, 7, 5, 4, 8, 5, 3, 10, 6, 4, 7, 5, 2, 4, 3, 0, 2, 5, 3, 8, 0, 4, 10, 11, 3, 2, 8, 4, 2, 4, 6, 10, 11, 2, 5, 6, 5, 0, 8, 9, 4, 3, 2, 8, 0, 7, 8, 7, 4, 7, 2, 9, 8, 7, 6, 0, 3, 9, 6, 10, 7},
    {0, 10, 5, 7, 11, 5, 4, 6, 5, 3, 10, 6, 4, 7, 5, 2, 10, 3, 0, 2, 5, 3, 8, 3, 4, 10, 0, 11, 2, 8, 4, 2, 4, 6, 10, 8, 2, 0, 6, 9, 0, 8, 2, 4, 3, 2, 8, 0, 7, 8, 7, 4, 7, 10, 9, 8, 7, 6, 0, 3, 9, 5, 10, 7},
  },
};
// clang-format on

// Outcome 2: Bonus symbols in row 1 of reels 1..3 (the turkey shoot). Outcome 3: stops 11, 2 and 4 on
// reels 1..3 and 6 on reel 5 (the pilgrim in row 2 of reel 5).
const int32_t ForcedStops[2][ReelCount] = {{3, 3, 3, -1, -1}, {11, 2, 4, -1, 6}};

// Stage 25 of LoadStep puts "Symbols/" before these names. Most are frame 00, but the stove uses
// frame 04.
const char* const SymbolImages[SymbolCount] = {
    "Axe.00.png",     "Bonus.00.png",        "Cabin.00.png",      "Chief.00.png",   "Copia.00.png", "Hat.00.png",
    "Pilgrim.00.png", "PlymouthRock.00.png", "PumpkinPie.00.png", "Scatter.00.png", "Stove.04.png", "Wild.00.png"};
// Null marks a symbol without a movie, here copia (4) and pilgrim (6), and LoadStep tests for it
// before building a path. On reel 5 the turkey hunt draws the pilgrim through pilgrimSprite_
// instead.
const char* const SymbolMovies[SymbolCount] = {"Axe.bik",        "Bonus.bik",   "Cabin.bik", "Chief.bik",
                                               nullptr,          "Hat.bik",     nullptr,     "PlymouthRock.bik",
                                               "PumpkinPie.bik", "Scatter.bik", "Stove.bik", "WildNormal.bik"};
// The nulls must stand at the same indexes as in SymbolMovies, because LoadStep checks only that
// table before using both.
const char* const SymbolMovieTextures[SymbolCount] = {"BELDROSSA_SYMBOL_AXE_Bink",
                                                      "BELDROSSA_SYMBOL_BONUS_Bink",
                                                      "BELDROSSA_SYMBOL_CABIN_Bink",
                                                      "BELDROSSA_SYMBOL_CHIEF_Bink",
                                                      nullptr,
                                                      "BELDROSSA_SYMBOL_HAT_Bink",
                                                      nullptr,
                                                      "BELDROSSA_SYMBOL_PLYMOUTHROCK_Bink",
                                                      "BELDROSSA_SYMBOL_PUMPKIN_PIE_Bink",
                                                      "BELDROSSA_SYMBOL_SCATTER_Bink",
                                                      "BELDROSSA_SYMBOL_STOVE_Bink",
                                                      "BELDROSSA_SYMBOL_WILD_Bink"};

// Each row gives a position, a scale and a click rectangle (left, top, width, height) in layout
// pixels. The first rectangle spans 7 to 119 across, so its middle, 63, is close to the turkey's x
// of 66. Rows run from back to front: eight at 0.6, seven at 0.75 and five at full size, each
// group lower on the screen than the one before. The count pictures go up to 20, the number of
// rows here.
const TurkeyPlace TurkeyPlaces[TurkeyCount] = {
    {66, 336, 0.6f, 7, 287, 112, 106},           {184, 365, 0.6f, 128, 317, 112, 106},
    {303, 310, 0.6f, 247, 261, 112, 106},        {437, 293, 0.6f, 380, 245, 112, 106},
    {581, 287, 0.6f, 524, 238, 112, 106},        {713, 309, 0.6f, 655, 254, 112, 106},
    {846, 276, 0.6f, 785, 225, 112, 106},        {958, 300, 0.6f, 902, 250, 112, 106},
    {82.5f, 477.5f, 0.75f, 11, 423, 136, 126},   {242.5f, 498.5f, 0.75f, 173, 440, 136, 126},
    {394.5f, 452.5f, 0.75f, 325, 396, 136, 126}, {551.5f, 412.5f, 0.75f, 479, 358, 136, 126},
    {826.5f, 414.5f, 0.75f, 760, 361, 136, 126}, {694.5f, 455.5f, 0.75f, 623, 396, 136, 126},
    {970.5f, 441.5f, 0.75f, 896, 383, 136, 126}, {138, 635, 1.0f, 45, 568, 182, 169},
    {531, 586, 1.0f, 432, 522, 181, 172},        {362, 658, 1.0f, 260, 573, 172, 195},
    {719, 636, 1.0f, 621, 543, 186, 199},        {914, 615, 1.0f, 813, 524, 196, 199},
};

// Repeated values act as weights: an even pick among the six gives 0 or 1 chickens two times in
// six each, and 2 or 3 one time in six each.
const int32_t HiddenChickenDraw[6] = {0, 0, 1, 1, 2, 3};

// The first index is the number of chickens less one, with unused pairs left at 0: row 1 has two
// real offsets and row 2 has three. A count of 0 has no row.
const float ChickenOffsets[3][3][2] = {
    {{4, 19}, {0, 0}, {0, 0}},
    {{-54, 28}, {48, 30}, {0, 0}},
    {{-7, -33}, {-54, 28}, {48, 30}},
};

// The y values 11, 50, 78, -37 and -61 fit the order of the first five movies, which are straight,
// one down, two down, one up and two up, with y growing downwards.
const float MuzzleOffsets[5][2] = {{-83, 11}, {-85, 50}, {-76, 78}, {-82, -37}, {-67, -61}};

// One width per digit from 0 to 9, so entry 1, the narrow "1", is 22. Both win texts use this
// font.
const int WinFontWidths[10] = {34, 22, 32, 31, 33, 32, 29, 28, 34, 29};
// The same digit order for the chicken counter's font, whose digits have their own widths.
const int ChickenFontWidths[10] = {48, 22, 42, 44, 45, 40, 38, 41, 42, 42};

} // namespace VideoSlotBeldrossaTables
