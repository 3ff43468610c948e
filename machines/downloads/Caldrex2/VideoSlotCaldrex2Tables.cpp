/*
 * Defines the constant tables that the loading, presentation and evaluation of the machine read by
 * index. The symbol number ties them together: a value on a strip is also the row of the pay table
 * and the index of the symbol's art, movie and win sound, so a symbol must keep one place in each
 * of them. The award tables are tied in the same way by the CellAward value. The header has to be
 * included here, because its extern declarations give these const arrays external linkage.
 */
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2Tables.h"

namespace VideoSlotCaldrex2Tables {

// The column is the count less one: three SymbolB on a line read PayTable[1][2] and pay 50 for
// each credit bet on the line. Five scatters read PayTable[9][4] and pay 10 times the total bet,
// so 400 credits on 40 lines at 1 credit. A 0 means that count pays nothing.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},       // 0 Bonus
    {0, 5, 50, 200, 500},  // 1 SymbolB
    {0, 0, 20, 100, 400},  // 2 SymbolC
    {0, 0, 15, 100, 400},  // 3 SymbolD
    {0, 0, 15, 50, 250},   // 4 SymbolE
    {0, 0, 10, 30, 250},   // 5 SymbolF
    {0, 0, 10, 20, 150},   // 6 SymbolG
    {1, 5, 10, 20, 100},   // 7 SymbolH
    {1, 5, 50, 500, 3000}, // 8 Wild
    {0, 1, 2, 5, 10},      // 9 Scatter (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
  { // Real World
    {1, 2, 4, 0, 5, 4, 2, 3, 0, 2, 3, 4, 2, 4, 3, 9, 3, 5, 6, 8, 5, 4, 1, 9, 5, 4, 6, 5, 2, 3, 5, 6, 2, 3, 6, 7, 0, 7, 6, 2, 0, 6, 5, 3, 5, 4, 6, 1, 7, 4, 7, 6, 7, 6, 0, 5, 1, 4, 4, 3, 9, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 5, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 9, 5, 4, 6, 5, 6, 7, 5, 1, 8, 7, 6, 7, 0, 7, 6, 2, 0, 6, 5, 6, 5, 4, 6, 1, 5, 4, 3, 6, 7, 6, 0, 7, 2, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 0, 2, 3, 4, 2, 4, 3, 9, 1, 5, 7, 3, 5, 4, 2, 9, 5, 7, 6, 5, 6, 7, 5, 1, 8, 7, 6, 7, 5, 7, 6, 2, 4, 6, 5, 7, 5, 4, 7, 1, 7, 4, 3, 6, 7, 6, 0, 7, 2, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 3, 5, 4, 7, 3, 4, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 3, 5, 4, 6, 5, 6, 7, 5, 7, 1, 7, 6, 7, 2, 7, 6, 2, 7, 6, 5, 6, 5, 4, 6, 7, 1, 4, 7, 6, 7, 6, 5, 7, 1, 8, 4, 3, 5, 5, 6, 3},
    {1, 2, 4, 3, 5, 4, 7, 3, 4, 2, 3, 4, 2, 4, 3, 6, 3, 5, 7, 3, 5, 4, 2, 3, 5, 4, 6, 5, 6, 7, 5, 7, 1, 7, 6, 7, 2, 7, 6, 2, 7, 6, 9, 6, 5, 4, 6, 7, 1, 4, 7, 6, 7, 6, 5, 7, 1, 8, 2, 3, 5, 5, 6, 3},
  },
  { // Dream World: more wilds and scatters, a fourth Bonus on reel 3
    {1, 2, 4, 0, 5, 4, 2, 3, 0, 2, 3, 4, 2, 4, 3, 9, 3, 5, 6, 8, 5, 4, 1, 9, 5, 4, 6, 8, 2, 3, 5, 6, 2, 3, 6, 7, 0, 7, 6, 2, 0, 6, 5, 3, 5, 8, 6, 1, 7, 4, 7, 6, 7, 6, 0, 5, 1, 4, 4, 3, 9, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 5, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 9, 5, 4, 6, 5, 8, 7, 5, 1, 8, 7, 6, 7, 0, 7, 6, 2, 0, 6, 5, 6, 8, 4, 6, 1, 5, 4, 3, 6, 7, 6, 0, 7, 2, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 0, 2, 3, 4, 2, 4, 3, 9, 1, 5, 7, 3, 5, 4, 2, 9, 5, 7, 6, 8, 6, 7, 5, 1, 8, 0, 6, 7, 5, 7, 8, 2, 4, 6, 5, 9, 5, 4, 7, 1, 7, 4, 3, 6, 7, 6, 0, 7, 2, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 3, 5, 4, 7, 3, 4, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 3, 5, 4, 6, 5, 6, 7, 9, 7, 1, 7, 6, 7, 2, 7, 6, 2, 7, 6, 5, 6, 5, 8, 6, 7, 1, 4, 7, 6, 7, 6, 5, 7, 1, 8, 4, 3, 5, 5, 6, 3},
    {1, 2, 4, 3, 5, 4, 7, 3, 4, 2, 3, 4, 2, 4, 3, 6, 3, 5, 7, 3, 5, 4, 2, 3, 5, 4, 6, 5, 8, 7, 5, 7, 1, 7, 6, 9, 2, 7, 6, 2, 7, 6, 9, 6, 5, 4, 6, 7, 1, 4, 7, 6, 7, 6, 5, 7, 1, 8, 2, 3, 5, 5, 6, 3},
  },
};
// Each reel also has a single Wild. With one Bonus in 64 stops and four rows in view, a reel shows
// at most one award a spin; a second Bonus close to the first could put two on the same reel.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {1, 2, 4, 0, 5, 4, 2, 3, 4, 2, 3, 4, 2, 4, 3, 6, 3, 5, 6, 6, 5, 4, 1, 9, 5, 4, 6, 5, 3, 2, 5, 6, 8, 3, 6, 7, 5, 3, 6, 2, 4, 6, 5, 7, 5, 4, 6, 1, 7, 4, 3, 6, 7, 6, 5, 3, 1, 7, 4, 3, 9, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 6, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 9, 5, 4, 6, 5, 6, 5, 5, 1, 4, 7, 6, 5, 3, 7, 6, 2, 8, 6, 5, 3, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 2, 7, 1, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 6, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 4, 5, 4, 7, 5, 6, 7, 5, 1, 2, 7, 6, 7, 3, 7, 6, 2, 8, 6, 5, 3, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 2, 7, 1, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 6, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 5, 5, 4, 7, 5, 6, 7, 5, 1, 4, 7, 6, 7, 3, 7, 6, 2, 8, 6, 5, 3, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 2, 7, 1, 7, 4, 3, 6, 5, 6, 3},
    {1, 2, 4, 0, 5, 4, 6, 3, 6, 2, 3, 4, 2, 4, 3, 9, 3, 5, 7, 3, 5, 4, 2, 6, 5, 4, 7, 5, 6, 7, 5, 1, 5, 7, 6, 7, 3, 7, 6, 2, 8, 6, 5, 3, 5, 4, 7, 1, 7, 4, 7, 6, 7, 6, 2, 7, 1, 7, 4, 3, 6, 5, 6, 3},
};
// clang-format on

const int FreeSpinFontWidths[FreeSpinFontGlyphs] = {31, 9, 27, 23, 34, 23, 25, 28, 24, 27, 34};

// Joined into "Symbols/<name>.png" by both LoadStep and OwnTextureNames without a null test, so
// each symbol needs a name here even if it has no movie.
const char* const SymbolArtNames[SymbolCount] = {"Bonus",   "SymbolB", "SymbolC", "SymbolD", "SymbolE",
                                                 "SymbolF", "SymbolG", "SymbolH", "Wild",    "Scatter"};

// The null pairs stand for SymbolD, SymbolF and SymbolH and keep the later entries at their symbol
// numbers. Filling one in is not enough to load it: LoadStep opens only the symbols listed in its
// stages 30 to 40.
const SymbolMovie SymbolMovies[SymbolCount] = {
    {"Bonus.bik", "CALDREX_2_SYMBOL_BONUS_Bink"}, {"SymbolB.bik", "CALDREX_2_SYMBOL_B_Bink"},
    {"SymbolC.bik", "CALDREX_2_SYMBOL_C_Bink"},   {nullptr, nullptr},
    {"SymbolE.bik", "CALDREX_2_SYMBOL_E_Bink"},   {nullptr, nullptr},
    {"SymbolG.bik", "CALDREX_2_SYMBOL_G_Bink"},   {nullptr, nullptr},
    {"Wild.bik", "CALDREX_2_SYMBOL_WILD_Bink"},   {"Scatter.bik", "CALDREX_2_SYMBOL_SCATTER_Bink"},
};

// In CellAward order and without nulls, since LoadStep joins each file name unchecked. Award 1 is
// the three-spin award in SpinsOfAward, in this table and in AwardImages alike.
const SymbolMovie AwardMovies[AwardKinds] = {
    {"Bonus_Plus1Spin.bik", "Bonus1SpinBink"},
    {"Bonus_Plus3Spin.bik", "Bonus3SpinsBink"},
    {"Bonus_Plus1Mult.bik", "Bonus1MultBink"},
};

// These lie directly under Gfx, not under Symbols like the movies of the same awards.
const char* const AwardImages[AwardKinds] = {"Plus1Spin.png", "Plus3Spins.png", "Plus1Mult.png"};

// GetWinSoundName joins the entry to the sound folder without a null test. It picks only B, C, E,
// G or the scatter, so letting it pick another symbol needs a file here first. The Wild has none
// because its line only marks the win for the wild loop.
const char* const SymbolWinSounds[SymbolCount] = {
    nullptr,
    "Caldrex2SymbolB.ogg",
    "Caldrex2SymbolC.ogg",
    nullptr,
    "Caldrex2SymbolE.ogg",
    nullptr,
    "Caldrex2SymbolG.ogg",
    nullptr,
    nullptr,
    "Caldrex2Scatter.ogg",
};

} // namespace VideoSlotCaldrex2Tables
