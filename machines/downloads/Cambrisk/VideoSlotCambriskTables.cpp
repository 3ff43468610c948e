/*
 * Holds the constant data behind the reels and the purse bonus, and one function that sorts a
 * prize into a sound band. The tables are tied together by index: symbol numbers select the rows
 * of names, movies, pays and achievements and are also the entries of the strips, while forced
 * stops are positions on those strips. Purse positions, fonts and images follow the order of the
 * header's constants and enums. Reordering an enum therefore means reordering its tables here. An
 * array given too few entries still compiles, with null or zero at its end.
 */
#include "machines/downloads/Cambrisk/VideoSlotCambriskTables.h"

namespace VideoSlotCambriskTables {

const char* const SymbolNames[SymbolCount] = {"Bonus", "CellPhone", "Compact",  "GreenRing", "Gum",        "HairPick",
                                              "HandSanitizer", "LipStick", "NailClippers", "Wild", "CreditCards"};

// The last entry says SCATTER where SymbolNames says CreditCards, so these names cannot be built
// from that table. Test for null before use.
const char* const SymbolMovieTextures[SymbolCount] = {
    "CAMBRISK_SYMBOL_BONUS_Bink",     "CAMBRISK_SYMBOL_CELLPHONE_Bink",    "CAMBRISK_SYMBOL_COMPACT_Bink",
    "CAMBRISK_SYMBOL_GREENRING_Bink", nullptr,                             nullptr,
    nullptr,                          "CAMBRISK_SYMBOL_LIPSTICK_Bink",     "CAMBRISK_SYMBOL_NAILCLIPPERS_Bink",
    "CAMBRISK_SYMBOL_WILD_Bink",      "CAMBRISK_SYMBOL_SCATTER_Bink"};

// The column is the number of a kind less one. Three cell phones at 5 credits a line pay 20 x 5 =
// 100; three credit cards at the full bet of 20 x 5 = 100 pay 3 x 100 = 300. Only the hair pick
// and the credit cards pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},       // bonus
    {0, 0, 20, 75, 500},   // cell phone
    {0, 0, 10, 25, 250},   // compact
    {0, 0, 20, 75, 500},   // green ring
    {0, 0, 5, 15, 150},    // gum
    {0, 2, 5, 10, 100},    // hair pick
    {0, 0, 5, 20, 200},    // hand sanitizer
    {0, 0, 15, 75, 300},   // lipstick
    {0, 0, 5, 20, 200},    // nail clippers
    {0, 0, 50, 250, 2500}, // wild
    {0, 1, 3, 20, 100},    // credit cards (times the total bet)
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Bonus symbols stand only on the first, third and fifth reels, in both worlds. The fifth has five
// in the first world and six in the second, the extra one at stop 49. The second reel goes from
// one wild to four. Moving a symbol at stops 0 to 4 can also spoil ForcedStops.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 9, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 5, 1, 4, 5, 7, 5, 9, 0, 4, 5, 8, 10, 8, 7, 4, 6, 2, 0, 8, 7, 2, 6, 4, 6, 3, 6, 4, 10, 1, 6, 3, 2, 1, 10, 3, 7, 2},
        {2, 7, 8, 3, 6, 8, 5, 4, 8, 1, 7, 3, 5, 4, 8, 9, 5, 1, 2, 7, 8, 1, 4, 2, 5, 7, 10, 1, 8, 4, 5, 6, 5, 3, 7, 4, 6, 8, 3, 8, 2, 4, 5, 5, 1, 5, 4, 2, 6, 4, 6, 5, 6, 4, 10, 4, 6, 3, 2, 1, 10, 3, 7, 6},
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 9, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 5, 1, 4, 5, 7, 5, 6, 0, 4, 5, 8, 5, 8, 7, 4, 6, 2, 0, 8, 7, 2, 6, 4, 6, 3, 6, 4, 5, 1, 6, 3, 2, 1, 10, 3, 7, 2},
        {2, 7, 8, 3, 6, 8, 5, 4, 8, 1, 7, 3, 5, 4, 8, 9, 5, 1, 2, 7, 8, 1, 4, 2, 5, 7, 10, 1, 8, 4, 5, 6, 5, 3, 7, 4, 6, 8, 3, 8, 2, 4, 5, 5, 1, 5, 4, 2, 6, 4, 6, 5, 6, 4, 10, 4, 6, 3, 2, 1, 10, 3, 7, 6},
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 4, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 5, 1, 4, 5, 7, 5, 9, 0, 4, 5, 8, 10, 8, 7, 4, 6, 2, 0, 8, 7, 2, 6, 4, 6, 3, 6, 4, 10, 1, 6, 3, 2, 1, 10, 3, 7, 2},
    },
    {
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 9, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 5, 1, 4, 5, 7, 5, 9, 0, 4, 5, 8, 10, 8, 7, 4, 6, 2, 0, 8, 7, 9, 6, 4, 6, 3, 6, 4, 10, 1, 6, 3, 2, 1, 10, 3, 7, 2},
        {2, 7, 8, 3, 6, 8, 5, 4, 8, 9, 7, 3, 5, 4, 8, 9, 5, 1, 2, 7, 8, 1, 9, 2, 5, 7, 10, 1, 8, 4, 5, 6, 9, 3, 7, 4, 6, 8, 3, 8, 2, 4, 5, 5, 1, 5, 4, 2, 6, 4, 6, 5, 6, 4, 10, 4, 6, 3, 2, 1, 10, 3, 7, 6},
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 9, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 5, 1, 4, 5, 7, 5, 6, 0, 4, 5, 8, 9, 8, 7, 4, 6, 2, 0, 8, 7, 9, 6, 4, 6, 3, 6, 4, 9, 1, 6, 3, 2, 1, 10, 3, 7, 2},
        {2, 7, 8, 3, 6, 8, 5, 4, 8, 1, 7, 9, 5, 4, 8, 9, 9, 1, 2, 7, 8, 1, 4, 2, 5, 7, 10, 1, 8, 9, 5, 6, 5, 3, 7, 4, 6, 8, 3, 8, 2, 4, 5, 5, 1, 5, 4, 2, 6, 4, 6, 5, 6, 4, 10, 4, 6, 3, 2, 1, 10, 3, 7, 6},
        {2, 7, 8, 0, 6, 8, 5, 4, 8, 1, 2, 0, 3, 6, 8, 4, 5, 10, 2, 5, 8, 0, 4, 2, 5, 7, 4, 9, 1, 4, 5, 7, 5, 9, 0, 4, 5, 8, 10, 8, 7, 4, 6, 2, 0, 8, 7, 9, 6, 0, 6, 3, 6, 4, 10, 1, 6, 3, 2, 1, 10, 3, 7, 2},
    },
};

// Stop 3 is a Bonus on the first, third and fifth reels of both worlds. The second row uses stop 4
// there, one past it. The third row leaves the fifth reel random, so a Bonus can still land on it.
const int32_t ForcedStops[3][ReelCount] = {
    {3, -1, 3, -1, 3}, // 2: the purse bonus
    {4, 2, 4, -1, 4},  // 3
    {3, 0, 3, 0, -1},  // 4
};

// Must stay in ascending order: CreditsSoundOfPrize takes its limits from positions in this table,
// and TopPrize is its last index.
const int32_t PrizeValues[PurseCount] = {1,    10,   25,   50,   75,   100,  200,  300,   400,
                                         500,  600,  700,  800,  900,  1000, 1200, 1400,  1600,
                                         1800, 2000, 2250, 2500, 3000, 5000, 10000, 50000};

// 6 + 5 + 4 + 3 + 2 + 1 + 1 + 1 + 1 = 24 of the 26 purses, which leaves two unopened after the
// last round.
const int32_t RoundPurses[RoundCount] = {6, 5, 4, 3, 2, 1, 1, 1, 1};

// With 1,000 and 5,000 left in the last round the mean is 3,000 and the offer about 2,700. Apart
// from 0.50f these values are not exact in binary, so working in double could shift an offer that
// lies on a rounding boundary.
const float OfferFactors[RoundCount] = {0.30f, 0.35f, 0.40f, 0.45f, 0.50f, 0.60f, 0.70f, 0.80f, 0.90f};

// The limits are the prizes at indexes 5, 10, 15 and 20, and a prize equal to a limit belongs to
// the higher band: 75 gives 1, 100 gives 2. The result counts from 1 like the CambriskCredits
// files, so its sample is SampleCreditsFirst + result - 1.
int CreditsSoundOfPrize(int32_t prize) {
    if (prize < PrizeValues[5]) return 1;
    if (prize < PrizeValues[10]) return 2;
    if (prize < PrizeValues[15]) return 3;
    if (prize < PrizeValues[20]) return 4;
    return 5;
}

// Rows of 5, 6, 7 and 8 purses, numbered from the top left.
const float PurseRects[PurseCount][2] = {
    {362, 150}, {460, 150}, {556, 150}, {654, 150}, {752, 150},                                     // 0..4
    {310, 235}, {408, 235}, {508, 235}, {608, 235}, {707, 235}, {807, 235},                         // 5..10
    {254, 316}, {354, 316}, {455, 316}, {558, 316}, {660, 316}, {760, 316}, {862, 316},             // 11..17
    {195, 404}, {299, 404}, {402, 404}, {506, 404}, {610, 404}, {712, 404}, {820, 404}, {925, 404}, // 18..25
};

// Same order as PurseRects, but not the middles of those squares: purse 0 has its middle at (402,
// 190) and its image at (406, 263.5). Moving a purse means changing both tables.
const float MouseOverCentres[PurseCount][2] = {
    {406, 263.5f},   {502.5f, 263.5f}, {599, 263},      {696, 263.5f},   {792.5f, 263},   {352, 344},
    {451, 344},      {549, 343.5f},    {648.5f, 344},   {747.5f, 344},   {846, 344},      {296.5f, 427.5f},
    {397.5f, 428},   {497.5f, 427.5f}, {599, 427.5f},   {700.5f, 428},   {801, 427.5f},   {901.5f, 428},
    {238, 516},      {341.5f, 516.5f}, {444, 516.5f},   {547, 516.5f},   {651, 516.5f},   {754, 516.5f},
    {857.5f, 516.5f}, {959.5f, 517},
};

const char* const FontFiles[FontCount] = {"26X36ClerksFont.png",       "26X45RemainingFont.png",
                                          "46X64AwardScreenFont.png",  "48X75TopAwardFont.png",
                                          "20X20AwardBoardFont.png",   "20X20AwardBoardFontGray.png"};

// The "1" is the narrowest glyph of each font, so digits need their own widths: 1000 in the award
// board font measures 12 + 3 x 19 = 69. The gray font repeats the widths of the plain one, so a
// value keeps its width when it changes colour.
const int FontWidths[FontCount][FontGlyphs] = {
    {25, 25, 24, 24, 25, 24, 24, 24, 25, 24}, {25, 20, 24, 24, 25, 24, 24, 24, 25, 24},
    {43, 32, 41, 42, 43, 42, 43, 42, 43, 43}, {47, 36, 45, 47, 47, 46, 46, 45, 47, 46},
    {19, 12, 18, 18, 19, 18, 18, 18, 18, 18}, {19, 12, 18, 18, 19, 18, 18, 18, 18, 18},
};

// The position is the BonusImageRole, so an image inserted here needs its enumerator at the same
// place.
const char* const BonusImages[BonusImageCount] = {
    "AcceptOfferButton.png", "AcceptOfferButtonMO.png", "AwardScreenPop.png", "BlueLightBlink.png",
    "ButtonDeck.png",        "ClerkOfferScreen.png",    "IntroScreenPop.png", "NoOfferButton.png",
    "NoOfferButtonMO.png",   "PurseBonusBKG.jpg",       "Pick6ScreenPop.png", "FinalOfferPop.png",
    "PurseCongratsPop.png"};

} // namespace VideoSlotCambriskTables
