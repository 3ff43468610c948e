/*
 * Holds the fixed data of one slot machine: names for loading pictures, movies and sounds, the
 * pays, and the reel strips. The per-symbol arrays run in the order of the Symbol enum, so a
 * symbol id from a strip indexes them directly. The two money worlds differ here in the strips
 * alone: a Real World strip has one Wild among its 64 stops, a Dream World strip two.
 */
#include "machines/edition/Culvane/VideoSlotCulvaneTables.h"

namespace VideoSlotCulvaneTables {

// Spelled differently from the movie names: id 4 is "Pinguin" here and "PENGUIN" there.
const char* const SymbolFiles[SymbolCount] = {"Ace",   "Eskimo",  "Jack", "King", "Pinguin", "PolarBear",
                                              "Queen", "Scatter", "Seal", "Ten",  "WildLogo"};

const char* const SymbolMovieNames[SymbolCount] = {"ACE",   "ESKIMO",  nullptr, "KING",  "PENGUIN", "POLARBEAR",
                                                   nullptr, "SCATTER", "SEAL",  nullptr, nullptr};

// The gaps are not those of the movies: the Eskimo has a movie but no sound, so each array needs
// its own null check.
const char* const SymbolWinSounds[SymbolCount] = {
    "CUVAce.ogg", nullptr,          nullptr,       "CUVKing.ogg", "CUVPenguin.ogg", "CUVPolarBear.ogg",
    nullptr,      "CUVScatter.ogg", "CUVSeal.ogg", nullptr,       nullptr};

// Column n - 1 holds n of a kind, and a line pays from three up. Five Wilds at 2 credits a line
// pay 250 * 2 = 500.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 15, 20, 75},   // Ace
    {0, 0, 35, 75, 200},  // Eskimo
    {0, 0, 2, 5, 30},     // Jack
    {0, 0, 10, 15, 50},   // King
    {0, 0, 20, 50, 150},  // Penguin
    {0, 0, 25, 50, 175},  // PolarBear
    {0, 0, 5, 10, 50},    // Queen
    {0, 0, 0, 0, 0},      // Scatter (pays by ScatterPays)
    {0, 0, 15, 30, 100},  // Seal
    {0, 0, 2, 5, 25},     // Ten
    {0, 0, 50, 100, 250}, // Wild
};

// Fours use 0 to 7 and fives 8 to 15: four Aces earn 5, five earn 13. Test for -1 before adding 8,
// or five Jacks would give 7, the number of four Queens.
const int32_t SymbolAchievements[SymbolCount] = {5, 1, -1, 6, 3, 2, 7, -1, 4, -1, 0};

// Seven Scatters are the fewest that pay: entry 6 gives 5 times the total bet. A count of zero
// would index -1, so it must be caught before the lookup.
const int32_t ScatterPays[ScatterPayCount] = {0, 0, 0, 0, 0, 0, 5, 10, 25, 50, 100, 100, 100, 200, 200};

// Each strip: its Scatters from stop 0, then one run per symbol in id order.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    // Real World.
    {
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4,
         4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4,
         4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,
         4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4,
         4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10},
        {7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,
         3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 10},
    },
    // Dream World.
    {
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,  4,
         4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4,  4,
         4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,  4,
         4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10},
        {7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4,  4,
         4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 9, 10, 10},
        {7, 7, 7, 7, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3,  3,
         4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9, 9, 9, 10, 10},
    },
};

} // namespace VideoSlotCulvaneTables
