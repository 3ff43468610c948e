/*
 * Holds the machine's constant data and no logic. The symbol tables are indexed by the
 * LantroveSymbol values, the strips by world, reel and stop, and the last two tables by card face.
 * Nothing ties the tables together but their order, so a symbol or face that moves in one has to
 * move in all those sharing its index. The forced stops are positions on the strips and depend on
 * their contents.
 */
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemasteredTables.h"

namespace VideoSlotLantroveRemasteredTables {

const char* const SymbolFiles[SymbolCount] = {"Aces",  "ChessPieces", "Earrings", "Eyeglasses", "Goblets", "Guns",
                                              "Shoes", "Twins",       "Wings",    "Scatter",    "Bonus"};
// The Bonus symbol's movie is named Logo, unlike its still picture, so one name cannot be derived
// from the other. The null entries stand at the same places as in SymbolMovieTextures.
const char* const SymbolMovieFiles[SymbolCount] = {nullptr, "ChessPieces", "Earrings", "Eyeglasses", "Goblets", "Guns",
                                                   "Shoes", nullptr,       "Wings",    nullptr,      "Logo"};
const char* const SymbolMovieTextures[SymbolCount] = {
    nullptr,           "LantroveChessPiecesSymbol", "LantroveEarringsSymbol", "LantroveEyeGlassesSymbol",
    "LantroveGobletsSymbol", "LantroveGunsSymbol",  "LantroveShoesSymbol",    nullptr,
    "LantroveWingsSymbol",   nullptr,               "LantroveBonusSymbol"};
const uint32_t SymbolMovieEndHold[SymbolCount] = {0, 0, 0, 0, 0, 1000, 1000, 0, 0, 0, 0};

// Column n - 1 holds the pay for n of a kind: three Wings are PayTable[8][2], 50 credits per
// credit on the line.
const int32_t PayTable[SymbolCount][5] = {
    {0, 5, 75, 200, 400},    // Aces
    {0, 0, 35, 100, 300},    // ChessPieces
    {0, 0, 25, 75, 250},     // Earrings
    {0, 0, 15, 75, 200},     // Eyeglasses
    {0, 0, 15, 50, 150},     // Goblets
    {0, 2, 10, 25, 100},     // Guns
    {0, 2, 10, 25, 100},     // Shoes
    {0, 10, 100, 500, 2500}, // Twins
    {0, 5, 50, 150, 400},    // Wings
    {0, 0, 1, 3, 15},        // Scatter: the dice's base, never a line pay
    {0, 0, 0, 0, 0},         // Bonus
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Each strip needs all 64 entries: a shorter list would still compile, and the missing stops would
// be filled with 0, which is Aces. Bonus (10) stands on the first and fifth reels only, in both
// worlds. The worlds differ in their mix: the first reel has three Twins (7) in the Real World and
// eight in the Dream World.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        { 1,  0,  1,  7,  2,  1, 10,  2,  5,  2,  8,  3,  2,  9,  6,  1,  2,  5,  0,  6,  1,  3,  2,  1,  8,  0,  6,  4,  8,  9,  3,  5,  1,  5,  2,  3,  3, 10,  4,  8,  6,  4,  3,  9,  4,  3,  5,  7,  2,  6,  4,  5,  4,  6,  5,  4,  0,  7,  4,  8,  1,  4,  3,  8},
        { 1,  0,  1,  7,  2,  1,  6,  7,  5,  2,  8,  3,  6,  9,  3,  0,  2,  5,  0,  2,  5,  3,  2,  1,  8,  9,  1,  7,  8,  9,  3,  5,  1,  0,  2,  3,  6,  2,  4,  8,  4,  3,  6,  9,  4,  5,  6,  3,  2,  4,  3,  5,  6,  4,  5,  4,  0,  7,  4,  8,  1,  4,  6,  8},
        { 1,  0,  1,  7,  2,  1,  6,  7,  5,  2,  8,  3,  6,  1,  3,  0,  2,  5,  0,  2,  5,  3,  2,  1,  8,  9,  1,  7,  8,  5,  3,  5,  1,  0,  2,  3,  6,  2,  4,  8,  4,  3,  6,  9,  4,  5,  6,  3,  2,  4,  3,  5,  6,  4,  5,  4,  0,  7,  4,  8,  1,  4,  6,  8},
        { 1,  0,  1,  7,  2,  1,  6,  7,  5,  2,  8,  3,  6,  5,  3,  0,  2,  5,  0,  2,  5,  8,  2,  1,  8,  9,  1,  7,  8,  6,  3,  5,  1,  0,  2,  3,  6,  2,  4,  8,  4,  3,  6,  9,  4,  5,  6,  3,  2,  4,  3,  5,  6,  4,  5,  4,  0,  7,  4,  8,  1,  4,  6,  8},
        { 1,  0,  1,  7,  2,  1, 10,  2,  5,  2,  8,  3,  6,  9,  6,  7,  2,  5,  0,  6,  1,  3,  2,  5,  8,  0,  6,  4,  8, 10,  3,  5,  1,  5,  2,  3,  3, 10,  4,  8,  6,  4,  3,  9,  6,  3,  5,  7,  2,  6,  4,  5,  4,  6,  5,  4,  0,  7,  4,  8,  1,  4,  3,  8},
    },
    // Dream World
    {
        { 1,  0,  1,  7,  2,  1, 10,  2,  5,  2,  8,  0,  2,  9,  5,  7,  1,  5,  0,  7,  6,  3,  0,  1,  8,  0,  6,  7,  8,  9,  7,  5,  6,  5,  0,  6,  7, 10,  6,  8, 10,  4,  3,  9,  6,  3,  5,  7,  2,  6,  4,  5,  4,  3,  5,  4,  0,  7,  4,  8,  1,  6,  3,  8},
        { 1,  0,  1,  7,  2,  1,  0,  7,  5,  6,  8,  3,  6,  9,  7,  0,  2,  5,  0,  2,  5,  6,  2,  1,  8,  9,  1,  7,  8,  9,  3,  7,  1,  0,  2,  6,  5,  2,  7,  8,  7,  3,  6,  9,  4,  6,  5,  3,  2,  4,  3,  5,  4,  6,  5,  4,  0,  7,  4,  8,  1,  4,  3,  8},
        { 1,  0,  1,  3,  2,  1,  0,  7,  5,  6,  8,  3,  6,  9,  1,  0,  2,  5,  0,  2,  5,  6,  2,  1,  8,  5,  1,  7,  8,  4,  3,  2,  1,  4,  2,  6,  5,  2,  7,  8,  7,  3,  6,  9,  4,  6,  5,  3,  2,  4,  3,  5,  4,  6,  5,  4,  0,  7,  4,  8,  1,  4,  3,  8},
        { 1,  0,  1,  3,  2,  1,  0,  7,  5,  6,  8,  3,  6,  9,  8,  0,  2,  5,  0,  2,  5,  9,  2,  1,  8,  5,  1,  7,  8,  4,  3,  2,  1,  4,  2,  6,  5,  2,  7,  8,  7,  3,  6,  9,  4,  6,  5,  3,  2,  4,  3,  5,  4,  6,  5,  4,  0,  7,  4,  8,  1,  4,  3,  8},
        { 1,  0,  1,  7,  2,  1, 10,  7,  5,  2,  8,  3,  2,  6,  7,  0,  2,  9,  0,  5,  6,  3,  2,  6,  8, 10,  5,  0,  8,  9,  3,  6,  1,  5,  6,  3,  8, 10,  4,  6,  4,  1,  3,  2,  4,  3,  5,  7,  2,  4,  3,  5,  4,  4,  5,  4,  0,  7,  5,  8,  1,  4,  3,  8},
    },
};

// Changing, adding or moving strip entries at or before these stops can alter what the forced
// outcomes show.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, -1, -1, -1, 3},
    {13, 13, 13, -1, -1},
};

// Faces are not symbol numbers: Earrings is face 1 but symbol 2, and Aces and ChessPieces have no
// card. The file part for Guns is Pistols_.
const char* const CardFaceParts[FaceCount] = {"Bonus_", "Earrings_", "Eyeglasses_", "Goblets_",
                                              "Pistols_", "Shoes_",   "Twins_",      "Wings_"};
// In the order of CardFaceParts, so Twins, face 6, is worth most. A round pays between 1 x 1 = 1
// and 7 x 5 = 35 total bets.
const int32_t PairPrizeBets[FaceCount] = {0, 3, 2, 2, 1, 1, 5, 4};

} // namespace VideoSlotLantroveRemasteredTables
