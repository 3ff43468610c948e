/*
 * Holds the machine's fixed data, plus two small functions that turn a symbol into a celebrity
 * index and a photo into its prize. The arrays are tied together by position: symbol numbers 0 to
 * 12 index the names, movies and pays, and celebrity indexes 0 to 3 index the symbols, names,
 * folders and multipliers. The strips hold symbol numbers, and the forced stops point at places on
 * those strips, so a change to one table often needs a matching change in another. Nothing here
 * changes at run time.
 */
#include "machines/downloads/Hemberlin/VideoSlotHemberlinTables.h"

namespace VideoSlotHemberlinTables {

// Follows the order of the Symbol enum. GetWinSoundName also builds file names from these, so an
// entry out of place would play another symbol's sound.
const char* const SymbolNames[SymbolCount] = {"Blackmail", "Bonus", "Disguise", "Female1",   "Female2",
                                              "Logo",      "Magazine", "Male1", "Male2",     "Map",
                                              "RedCarpet", "Scatter",  "Wild"};

const char* const SymbolMovieTextures[SymbolCount] = {nullptr,
                                                      "HEMBERLIN_SYMBOL_BONUS_Bink",
                                                      "HEMBERLIN_SYMBOL_DISGUISE_Bink",
                                                      "HEMBERLIN_SYMBOL_LORNETTE_VASQUILL_Bink",
                                                      "HEMBERLIN_SYMBOL_ZIRRA_BELLWICK_Bink",
                                                      nullptr,
                                                      "HEMBERLIN_SYMBOL_MAGAZINE_Bink",
                                                      "HEMBERLIN_SYMBOL_DORV_PEMBLECOT_Bink",
                                                      "HEMBERLIN_SYMBOL_TULVIC_QUANDREL_Bink",
                                                      "HEMBERLIN_SYMBOL_MAP_Bink",
                                                      "HEMBERLIN_SYMBOL_RED_CARPET_Bink",
                                                      "HEMBERLIN_SYMBOL_SCATTER_Bink",
                                                      "HEMBERLIN_SYMBOL_WILD_Bink"};

// The column is the count less one: three Male1 read column 2, which is 50, so a line bet of 2
// pays 100. Two of a kind pay for Female1, Male1 and the Wild alone. The Bonus and the Red Carpet
// have rows of zeros because they pay through their features.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 5, 15, 75},          // Blackmail
    {0, 0, 0, 0, 0},            // Bonus
    {0, 0, 5, 20, 100},         // Disguise
    {0, 3, 20, 100, 400},       // Female1
    {0, 0, 12, 50, 250},        // Female2
    {0, 0, 3, 10, 75},          // Logo
    {0, 0, 10, 30, 200},        // Magazine
    {0, 5, 50, 150, 500},       // Male1
    {0, 0, 15, 100, 300},       // Male2
    {0, 0, 10, 20, 150},        // Map
    {0, 0, 0, 0, 0},            // RedCarpet
    {0, 0, 3, 15, 70},          // Scatter (times the total bet)
    {0, 10, 100, 500, 3000},    // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Bonus (1) stands on reels 1, 3 and 5 alone, and the Red Carpet (10) once in each world, at
// stop 21 of reel 5. On reel 1 the Real World has one Wild and the Dream World three. A row with
// fewer than 64 numbers would still compile, with its missing stops filled with 0, the Blackmail.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {// Real World
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 7, 0, 11, 4, 0, 9, 1, 2, 4, 0, 8, 2, 0, 5, 2, 0, 5,
      0, 12, 1, 8, 0, 9, 11, 3, 8, 2, 6, 5, 1, 9, 5, 4, 6, 2, 6, 5, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
     {4, 8, 9, 12, 6, 9, 0, 2, 9, 3, 8, 7, 0, 6, 9, 5, 0, 3, 4, 5, 9, 3, 12, 4, 7, 8, 11, 3, 5, 2, 0, 5,
      0, 7, 8, 2, 5, 9, 7, 9, 4, 2, 5, 0, 3, 5, 2, 4, 6, 2, 6, 0, 6, 5, 11, 2, 6, 7, 4, 3, 11, 7, 8, 6},
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 3, 0, 12, 8, 0, 9, 1, 2, 4, 0, 8, 2, 0, 5, 2, 0, 12,
      4, 3, 1, 2, 0, 9, 7, 9, 8, 2, 6, 5, 1, 7, 5, 4, 6, 8, 6, 5, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
     {4, 8, 9, 12, 6, 9, 0, 2, 9, 3, 8, 7, 0, 6, 9, 5, 0, 3, 4, 5, 9, 3, 12, 4, 0, 8, 11, 3, 5, 2, 0, 5,
      0, 7, 8, 2, 5, 9, 7, 9, 4, 2, 5, 0, 3, 5, 2, 4, 6, 2, 6, 0, 6, 5, 11, 2, 6, 7, 4, 3, 11, 7, 8, 6},
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 3, 0, 12, 8, 0, 9, 10, 2, 4, 0, 8, 2, 1, 5, 2, 0, 12,
      4, 3, 1, 2, 0, 5, 7, 9, 8, 2, 6, 5, 1, 7, 5, 4, 6, 8, 6, 1, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
    },
    {// Dream World
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 7, 0, 11, 4, 12, 9, 1, 2, 4, 0, 8, 2, 0, 5, 2, 0, 7,
      0, 12, 1, 8, 3, 9, 11, 3, 8, 2, 6, 5, 1, 9, 5, 4, 6, 2, 6, 12, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
     {4, 8, 9, 12, 6, 9, 0, 2, 9, 3, 8, 7, 0, 6, 9, 12, 0, 3, 4, 5, 9, 3, 12, 4, 7, 8, 11, 3, 5, 2, 0, 5,
      0, 7, 8, 2, 5, 9, 7, 9, 4, 2, 5, 0, 3, 5, 2, 4, 6, 2, 6, 0, 6, 5, 11, 2, 6, 7, 4, 3, 11, 7, 8, 6},
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 3, 0, 12, 8, 0, 9, 1, 2, 4, 0, 8, 2, 11, 5, 2, 0, 12,
      4, 3, 1, 2, 0, 9, 7, 9, 8, 2, 6, 5, 1, 7, 5, 4, 12, 8, 6, 12, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
     {4, 8, 9, 12, 6, 9, 11, 2, 9, 3, 8, 7, 0, 6, 9, 12, 0, 3, 4, 5, 9, 3, 12, 4, 0, 8, 11, 3, 5, 2, 0, 5,
      0, 7, 8, 2, 5, 9, 7, 9, 4, 2, 5, 0, 3, 5, 2, 4, 6, 2, 6, 0, 6, 5, 11, 2, 6, 7, 4, 3, 11, 7, 8, 6},
     {4, 8, 9, 1, 6, 9, 0, 2, 9, 3, 4, 1, 5, 6, 9, 3, 0, 12, 8, 0, 9, 10, 2, 4, 0, 8, 2, 1, 5, 12, 0, 12,
      4, 3, 1, 2, 0, 11, 7, 9, 8, 2, 6, 5, 1, 7, 5, 4, 6, 8, 6, 1, 6, 2, 11, 5, 6, 7, 4, 3, 11, 7, 8, 5},
    },
};

// Both worlds have the wanted symbol at these stops, so one row serves either. Moving a symbol at
// stop 3 or 21 on the strips means changing these numbers too.
const int32_t ForcedStops[2][ReelCount] = {
    {3, -1, 3, -1, 3},    // outcome 2: the photo bonus
    {-1, -1, -1, -1, 21}, // outcome 3: the red carpet
};

// The position here is the celebrity index that the next three arrays share, so all four must be
// reordered together.
const int32_t CelebritySymbols[CelebrityCount] = {SymbolFemale1, SymbolFemale2, SymbolMale1, SymbolMale2};
const char* const CelebrityNames[CelebrityCount] = {"Lornette", "Zirra", "Dorv", "Tulvic"};
const char* const CelebrityFolders[CelebrityCount] = {"Female1", "Female2", "Male1", "Male2"};
const int32_t CelebrityMultipliers[CelebrityCount] = {3, 1, 4, 2};

// Male1, symbol 7, gives 2, whose multiplier is 4. The -1 must be tested before it is used as an
// index; AddCelebrityPays and FlashCelebrities skip the test because they pass celebrity symbols
// alone.
int CelebrityOfSymbol(int32_t symbol) {
    for (int c = 0; c < CelebrityCount; ++c)
        if (CelebritySymbols[c] == symbol) return c;
    return -1;
}

// Each entry has the same 60 x 60 size, so moving a place on the map touches its first two numbers
// alone.
const float LocationRects[LocationCount][4] = {
    {337, 125, 60, 60}, {102, 291, 60, 60}, {204, 243, 60, 60}, {360, 240, 60, 60}, {482, 263, 60, 60},
    {644, 227, 60, 60}, {196, 372, 60, 60}, {387, 352, 60, 60}, {557, 358, 60, 60}, {720, 324, 60, 60},
    {245, 461, 60, 60}, {418, 470, 60, 60}, {646, 443, 60, 60}, {765, 464, 60, 60}, {293, 582, 60, 60},
};
// Yes and No are both 86 high and their y values are 86 apart (382 and 468), so they meet without
// overlapping.
const float TipYesRect[4] = {264, 382, 230, 86};
const float TipNoRect[4] = {407, 468, 176, 86};
const float ExposurePoints[ExposureCount][2] = {{100, 570}, {100, 610}, {100, 650}, {100, 690}, {100, 730}};
// A rank r is found at index 4 - r: rank 4 comes first at x 536 and rank 1 last at x 908.
const float RankingPoints[CelebrityCount][2] = {{536, 691}, {660, 685}, {784, 685}, {908, 691}};

// Level 0 pays 1 total bet whatever the rank. Above it the prize is (level + 1) * rank, so level 2
// with rank 3 pays 9. The best photo, level 3 with rank 4, pays 20 where the product would give
// 16.
int32_t PhotoMultiple(int level, int rank) {
    if (level <= 0) return 1;
    if (level == 3 && rank == 4) return 20;
    return (level + 1) * rank;
}

// The number in each file name is its index plus one, so the order can be checked against the
// names.
const char* const LocationImages[LocationCount] = {
    "01_Alley.jpg",         "02_TopangaAthletic.jpg", "03_EduardosGrocery.jpg", "04_Restroom.jpg",
    "05_WalenskieStadium.jpg", "06_LaBreaMall.jpg",   "07_PalisadesCinema.jpg", "08_JefesMexican.jpg",
    "09_TheHillsNightclub.jpg", "10_Crostell.jpg",    "11_HickDees.jpg",        "12_LosAeropuertos.jpg",
    "13_GroovesRecord.jpg", "14_RicoGordoCasino.jpg", "15_VeniceBoardwalk.jpg"};

// One width for each glyph, by index. An entry left out would compile as a width of 0.
const int SmallFontWidths[FontGlyphs] = {25, 19, 25, 25, 25, 25, 25, 25, 25, 25, 25};
const int LargeFontWidths[FontGlyphs] = {26, 25, 26, 26, 27, 26, 26, 25, 27, 26, 25};

} // namespace VideoSlotHemberlinTables
