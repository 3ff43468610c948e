/*
 * Holds the constant data behind the symbols, pays, reels, bonus pick and sounds; there is no
 * logic, so each entry's meaning rests on its position. Symbol numbers tie the tables together: a
 * number on a strip is also the row of the pay table and the index into the picture and movie
 * lists. A strip runs down the rows and wraps after 64, which the forced stops rely on: stops 0,
 * 63 and 62 on reels 2, 3 and 4 bring index 0, a Gas can, to rows 1, 2 and 3. Changing a strip can
 * therefore break a forced outcome.
 */
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelleTables.h"

namespace VideoSlotTumbrelleTables {

// Indexed by the Symbol enum, so the order must follow it exactly. The compiler checks only that
// there are not too many entries: a swapped pair would show the wrong picture, and a missing one
// would leave a null pointer at the end.
const char* const SymbolFiles[SymbolCount] = {"GasCan.png", "Lighter.png",  "Torch.png",   "Ace.png",   "King.png",
                                              "Queen.png",  "Jack.png",     "Ten.png",     "Nine.png",  "WildLogo.png",
                                              "Scatter.png", "FireBall.png", "LilDevil.png"};

// A null entry marks a symbol without a win movie (7, 8, 10 and 12), so a reader must test the
// pointer before building a path from it. The nulls hold their places: dropping the two after Jack
// would move the wild's movie from index 9 to index 7.
const char* const SymbolMovieFiles[SymbolCount] = {"GasCan.bik", "Lighter.bik",  "Torch.bik", "Ace.bik",
                                                   "King.bik",   "Queen.bik",    "Jack.bik",  nullptr,
                                                   nullptr,      "WildLogo.bik", nullptr,     "BonusFireball.bik",
                                                   nullptr};
// Runs in step with SymbolMovieFiles, with nulls at the same four indexes. A movie added to one
// list needs its texture name at the same index in the other.
const char* const SymbolMovieTextures[SymbolCount] = {
    "TUMBRELLE_SYMBOL_GAS_CAN_Bink", "TUMBRELLE_SYMBOL_LIGHTER_Bink", "TUMBRELLE_SYMBOL_TORCH_Bink",
    "TUMBRELLE_SYMBOL_ACE_Bink",     "TUMBRELLE_SYMBOL_KING_Bink",    "TUMBRELLE_SYMBOL_QUEEN_Bink",
    "TUMBRELLE_SYMBOL_JACK_Bink",    nullptr,                         nullptr,
    "TUMBRELLE_SYMBOL_WILD_Bink",    nullptr,                         "TUMBRELLE_SYMBOL_FREE_SPIN_Bink",
    nullptr};

// The column is the number of symbols less one. Four Gas cans read column 3, so 3 credits on the
// line pay 75 x 3 = 225. The scatter row has another base: three scatters read column 2, and with
// 25 lines at 2 credits, a total bet of 50, they pay 3 x 50 = 150. It is also the only row that
// pays for two symbols. The rows of zeros keep the fireball and the devil in step with the enum;
// they pay nothing through this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 75, 500},   // GasCan
    {0, 0, 20, 75, 500},   // Lighter
    {0, 0, 15, 50, 300},   // Torch
    {0, 0, 10, 25, 250},   // Ace
    {0, 0, 5, 20, 200},    // King
    {0, 0, 5, 20, 200},    // Queen
    {0, 0, 5, 15, 150},    // Jack
    {0, 0, 5, 15, 150},    // Ten
    {0, 0, 5, 10, 100},    // Nine
    {0, 0, 50, 250, 2500}, // Wild
    {0, 2, 3, 20, 100},    // Scatter (total bets)
    {0, 0, 0, 0, 0},       // FireBall
    {0, 0, 0, 0, 0},       // LilDevil
};

// Each symbol needs its -1 written out: an entry left off the end would be filled with 0 by the
// language, not with -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  2,  7,  8,  4,  7, 10,  4,  3,  4,  7,  0,  8,  7,  3,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8,  5,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  5,  3,  4,  1, 10,  7,  8,  9,  7,  2,  4,  7, 10,  4,  3,  4,  7,  8, 11,  7,  3,  8,  5,  3,  1,  0,  1,  2, 11,  4,  8,  6, 11,  5,  6,  5,  8,  6,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  2,  7, 11,  0,  1,  7,  1, 10,  7,  3,  2, 11,  8,  4,  7, 10,  0,  3,  2,  5,  6, 12,  5,  0,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8, 11,  8,  5,  7,  6,  3,  6,  7,  8,  7, 11,  6,  8,  6,  4, 11,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  0,  3,  4,  1, 10,  7,  8,  9,  0,  2,  4,  7, 10,  4,  3,  4,  7,  8,  2,  7,  3,  2,  5,  3,  1,  0,  1,  2, 11,  4,  8,  6, 11,  5,  6,  5,  8,  1,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  0,  7,  8,  4,  7,  2,  4,  2,  4,  7,  0,  8,  7,  2,  4,  8,  1,  3,  0,  3,  2,  8,  4,  5,  1,  8,  1,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
    },
    // Dream World
    {
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  9,  1, 10,  7,  3,  2,  7,  8,  4,  7, 10,  4,  3,  4,  7,  0,  8,  7,  3,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8,  5,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  5,  3,  4,  1, 10,  7,  8,  9,  7,  2,  4,  7, 10,  4,  0,  4,  7,  8, 11,  7,  3,  8,  9,  3,  1,  0,  1,  2, 11,  4,  8,  6, 11,  5,  6,  5, 10,  6,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  2,  7, 11,  0,  1,  7,  1, 10,  7,  3,  2, 11,  8,  4,  7, 10,  0,  3,  9,  5,  6, 12,  5,  0,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8, 11,  8,  5,  7,  6,  3,  6,  7,  8,  7, 11,  6,  8,  6,  4, 11,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  0,  3,  4,  1, 10,  7,  8,  9,  0,  2,  4,  7, 10,  4,  3,  4,  7,  9,  2,  7,  3,  2,  5,  3,  1,  0,  1,  2, 11,  4,  8,  6, 11,  5,  6,  5,  8,  1,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  0,  7,  8,  4,  7,  2,  4,  2,  4,  7,  0,  9, 10,  2,  4,  8,  1,  3,  0,  3,  2,  8,  4,  5,  1,  8,  1,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
    },
};

// Differs from the base strips mainly in having fewer fireballs (11): reels 2, 3 and 4 carry 4
// each instead of 6, 5 and 5. With three rows in view and all 64 stops equally likely, fireballs
// on all three reels come up in 12 x 12 x 12 of 262144 spins, about 1 in 152, against 18 x 15 x
// 15, about 1 in 65, in the base game. In both sets the Real World has a wild (9) only on reels 2
// and 4, while the Dream World has at least one on every reel.
const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  2,  7,  8,  4,  7, 10,  4,  3,  4,  7,  0,  8,  7,  3,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8,  5,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  5,  3,  4,  1, 10,  7,  8,  9,  7,  2,  4,  7, 10,  4,  3,  4,  7,  8,  6,  7,  3,  8,  5,  3,  1,  0,  1,  2,  5,  4,  8,  7, 11,  5,  6,  5,  8,  6,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  2,  7, 11,  0,  1,  7,  1, 10,  7,  3,  2,  7,  8,  4,  7, 10,  0,  3,  2,  5,  6, 12,  5,  0,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8, 11,  8,  5,  7,  6,  3,  6,  7,  8,  7, 11,  6,  8,  6,  4, 11,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  0,  3,  4,  1, 10,  7,  8,  9,  0,  2,  4,  7, 10,  4,  3,  4,  7,  8,  2,  7,  3,  2,  5,  3,  1,  0,  1,  2,  7,  4,  8,  6, 11,  5,  6,  5,  8,  1,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  0,  7,  8,  4,  7,  2,  4,  2,  4,  7,  0,  8,  7,  2,  4,  8,  1,  3,  0,  3,  2,  8,  4,  5,  1,  8,  1,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
    },
    // Dream World
    {
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  2,  7,  8,  9,  7, 10,  4,  3,  4,  7,  0,  8,  7,  3,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8,  5,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  5,  3,  4,  1, 10,  7,  8,  9,  7,  2,  4,  7, 10,  4,  3,  4,  7,  8,  6,  7,  3,  8,  5,  3,  1,  0,  1,  2,  5,  4,  8,  7, 11,  5,  6,  5,  8,  6,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  2,  7, 11,  0,  1,  7,  1, 10,  7,  3,  2,  9,  8,  4,  7, 10,  0,  3,  2,  5,  6, 12,  5,  0,  4,  8,  1,  3,  4,  3,  2,  8,  4,  5,  1,  8, 11,  8,  5,  7,  6,  3,  6,  7,  8,  7, 11,  6,  8,  6,  4, 11,  3,  8,  6,  0,  2,  6},
        { 0,  2,  8,  1,  4,  5,  8,  7, 11,  0,  3,  4,  1, 10,  7,  8,  9,  0,  2,  4,  7, 10,  4,  3,  4,  7,  8,  2,  7,  3,  2,  5,  3,  1,  0,  1,  2,  7,  4,  8,  6, 11,  5,  6,  5,  8,  1,  3,  6,  7, 11,  7,  5,  6,  8,  6,  8,  5,  3, 11,  6,  0,  2,  6},
        { 0,  2,  5,  1,  4,  5,  5,  6, 12,  5,  6,  4,  1, 10,  7,  3,  0,  7,  8,  4,  9,  2,  4,  2,  4,  7,  0,  8,  7,  2,  4,  8,  1,  3,  0,  3,  2,  8,  4,  5,  1,  8,  1,  8,  5,  7,  6,  3,  6,  7,  8,  7,  5,  6,  8,  6,  4,  5,  3,  8,  6,  0,  2,  6},
    },
};
// clang-format on

const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {31, -1, 30, -1, 29},
    {-1, 0, 63, 62, -1},
    {3, 0, 3, 0, -1},
};

// Item i has its centre here and its rectangle at the same index in PickRects, five items in an
// upper row and five in a lower one. Moving an item means changing both tables.
const float PickPoints[PickItemCount][2] = {{130, 265}, {345, 180}, {550, 260}, {730, 150}, {900, 270},
                                            {155, 545}, {365, 460}, {555, 585}, {725, 455}, {885, 560}};
// Each rectangle is 150 pixels square and centred on its point: item 0 starts at 130 - 75 = 55 and
// 265 - 75 = 190. No two overlap, so a position on the screen belongs to one item at most; keep
// that true when moving them.
const float PickRects[PickItemCount][4] = {{55, 190, 150, 150},  {270, 105, 150, 150}, {475, 185, 150, 150},
                                           {655, 75, 150, 150},  {825, 195, 150, 150}, {80, 470, 150, 150},
                                           {290, 385, 150, 150}, {480, 510, 150, 150}, {650, 380, 150, 150},
                                           {810, 485, 150, 150}};

// Indexed by OwnSample, whose First values mark where each group starts, so a line added or
// removed here shifts every later sound unless the enum changes with it. Callers add an offset to
// the group's start: the torch with index 6 plays 17 + 6 = 23, a right torch. Files are repeated
// on purpose of that indexing, giving each torch, full wild reel and landing fireball an entry of
// its own. A list shorter than OwnSampleCount would still compile and end in null pointers.
const char* const OwnSampleFiles[OwnSampleCount] = {
    "TumbrelleBonusTrig1.ogg",
    "TumbrelleBonusTrig2.ogg",
    "TumbrelleBonusTrig3.ogg",
    "TumbrelleDevilTrig1.ogg",
    "TumbrelleDevilTrig2.ogg",
    "TumbrelleDevilTrig3.ogg",
    "Bonus/Pickem/TumbrelleDevilLaugh1.ogg",
    "Bonus/Pickem/TumbrelleDevilLaugh2.ogg",
    "Bonus/Pickem/TumbrelleDevilLaugh3.ogg",
    "Bonus/Pickem/TumbrelleDevilLaugh4.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild1.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild2.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild3.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild4.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild5.ogg",
    "Bonus/Spins/TumbrelleDevilReelWild6.ogg",
    "Bonus/TumbrellePickemMusic.ogg",
    "Bonus/TumbrelleTorchLeft.ogg",
    "Bonus/TumbrelleTorchLeft.ogg",
    "Bonus/TumbrelleTorchLeft.ogg",
    "Bonus/TumbrelleTorchLeft.ogg",
    "Bonus/TumbrelleTorchLeft.ogg",
    "Bonus/TumbrelleTorchRight.ogg",
    "Bonus/TumbrelleTorchRight.ogg",
    "Bonus/TumbrelleTorchRight.ogg",
    "Bonus/TumbrelleTorchRight.ogg",
    "Bonus/TumbrelleTorchRight.ogg",
    "Bonus/TumbrelleTransition.ogg",
    "TumbrelleFullReelWild.ogg",
    "TumbrelleFullReelWild.ogg",
    "TumbrelleFullReelWild.ogg",
    "Bonus/TumbrelleTorchesAll.ogg",
    "Bonus/Pickem/TumbrelleAddSpins.ogg",
    "Bonus/Pickem/TumbrelleCredits1.ogg",
    "Bonus/Pickem/TumbrelleCredits2.ogg",
    "Bonus/Pickem/TumbrelleCredits3.ogg",
    "Bonus/Pickem/TumbrelleCredits4.ogg",
    "Bonus/Pickem/TumbrelleCredits5.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
    "Bonus/Pickem/TumbrelleFireballLand.ogg",
};

} // namespace VideoSlotTumbrelleTables
