/*
 * Supplies the constant data that the Trevasque machine looks up by index: what a symbol looks and
 * sounds like, what it pays, which symbols stand on the reels and how often a ring lands. The
 * strips hold Symbol values, and those values in turn pick the entry in the symbol tables, so a
 * change to the order of the enum has to be carried through all of them. The array sizes come from
 * the header. An initialiser that is too long fails to compile, but a short one is filled up with
 * zeros, which read as Ace on a strip and as null in a table of names.
 */
#include "machines/edition/Trevasque/VideoSlotTrevasqueTables.h"

namespace VideoSlotTrevasqueTables {

// These strings are file names, so spellings such as Anubus here, against Anubis among the sounds,
// cannot be tidied without renaming the file as well.
const char* const SymbolImages[SymbolCount] = {"Ace.png",    "Anubus.00.png",  "Bonuss.32.png", "Camel.00.png",
                                               "Cat.00.png", "Jack.png",       "King.png",      "Pharoah.00.png",
                                               "Queen.png",  "Scatter.00.png", "Wild.00.png"};

const char* const SymbolMovieFiles[SymbolCount] = {"Ace.bik",   "Anubus.bik",  "Bonus.bik", "Camel.bik",
                                                   "Cat.bik",   "Jack.bik",    "King.bik",  "Pharoah.bik",
                                                   "Queen.bik", "Scatter.bik", "Wild.bik"};

const char* const SymbolMovieNames[SymbolCount] = {"ACE",  "ANUBUS",  "BONUS", "CAMEL",   "CAT", "JACK",
                                                   "KING", "PHAROAH", "QUEEN", "SCATTER", "WILD"};

// Bonus has no sound, so code that reads this table has to check for null.
const char* const SymbolWinSounds[SymbolCount] = {"TVQAce.ogg",   "TVQAnubis.ogg",  nullptr,       "TVQCamel.ogg",
                                                  "TVQCat.ogg",   "TVQJack.ogg",    "TVQKing.ogg", "TVQPharoah.ogg",
                                                  "TVQQueen.ogg", "TVQScatter.ogg", "TVQWild.ogg"};

// The column is the count minus one: two Pharaohs read column 1 and pay 2, five Wilds read column
// 4 and pay 1000. The Bonus row is all zeros, so Bonus pays nothing through this table.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 30, 100},   // Ace
    {0, 0, 15, 60, 300},   // Anubis
    {0, 0, 0, 0, 0},       // Bonus
    {0, 0, 10, 40, 250},   // Camel
    {0, 0, 15, 50, 250},   // Cat
    {0, 0, 6, 20, 80},     // Jack
    {0, 0, 8, 20, 100},    // King
    {0, 2, 20, 75, 500},   // Pharaoh
    {0, 0, 8, 20, 80},     // Queen
    {0, 1, 5, 20, 100},    // Scatter (times the total bet)
    {0, 2, 25, 250, 1000}, // Wild
};

// The numbers in use are 0 to 7, once each, so adding 8 for five of a kind gives 8 to 15 without a
// clash. Ace, for example, has 5 and 13.
const int32_t SymbolAchievements[SymbolCount] = {5, 2, -1, 4, 3, -1, 6, 1, 7, -1, 0};

// Each reel's Bonus symbols come first, spread evenly from the stop after the one outcome 2 shows
// in row 1; the other symbols fill the free stops in turn by their counts.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        {5, 2, 6, 8, 0, 3, 4, 1, 7, 9, 5, 2, 6, 8, 0, 3, 5, 6, 8, 4, 0, 1, 2, 7, 5, 6, 8, 3, 0, 10, 9, 4,
         5, 2, 6, 8, 0, 3, 5, 6, 8, 1, 7, 2, 0, 4, 5, 6, 8, 3, 9, 0, 5, 6, 2, 8, 1, 7, 4, 3, 0, 5,  6, 8},
        {5, 2, 0, 6, 8, 3, 1, 4, 7, 9, 2, 5, 0, 6, 8, 3, 10, 5, 0, 2, 6, 8, 3, 1, 4, 5, 7, 0, 2, 6, 8, 9,
         5, 3, 0, 6, 8, 2, 1, 5, 4, 7, 3, 0, 6, 8, 2, 5, 10, 3, 9, 0, 6, 8, 5, 2, 1, 4, 7, 3, 0, 6, 8, 5},
        {5, 2, 0, 6, 8, 1, 3, 7, 4, 5, 2, 0, 6, 8, 9, 10, 1, 5, 3,  2, 7, 0, 6, 8, 4, 5, 1, 0, 2, 6, 8, 3,
         5, 7, 0, 6, 8, 2, 1, 5, 4, 9, 0, 6, 8, 3, 2, 7,  5, 1, 10, 0, 6, 8, 5, 2, 4, 3, 7, 1, 0, 6, 8, 5},
        {5, 6, 8, 0, 3, 2, 1, 7, 4, 9, 5, 6, 8, 2, 0, 3, 10, 1, 7, 5, 6, 2, 8, 0, 3, 4, 5, 6, 8, 2, 1, 0,
         3, 7, 5, 6, 8, 2, 4, 0, 3, 9, 5, 6, 8, 2, 1, 7, 10, 0, 3, 5, 6, 2, 8, 4, 1, 7, 0, 3, 5, 2, 6, 8},
        {0, 2, 5, 6, 8, 3, 1, 4, 7, 2, 9, 0, 5, 6, 8, 3, 1, 2, 4, 0, 5, 6, 8, 3, 7, 2, 10, 0, 5, 6, 8, 1,
         3, 2, 4, 0, 5, 6, 8, 7, 3, 2, 9, 0, 5, 6, 8, 1, 4, 2, 3, 0, 5, 6, 8, 7, 1, 2, 4,  3, 0, 5, 6, 8},
    },
    // Dream World
    {
        {5, 2, 8, 6, 0, 3, 4, 1, 7, 10, 5, 2, 8, 6, 0, 9, 3, 5, 8, 4, 6, 0, 2, 1, 7, 10, 5, 8, 3, 6, 4, 0,
         5, 2, 8, 6, 3, 1, 5, 8, 7, 10, 0, 2, 6, 4, 5, 8, 3, 9, 0, 6, 5, 8, 2, 1, 7, 10, 4, 3, 0, 6, 5, 8},
        {0, 2, 5, 6, 8, 3, 1, 4, 7, 10, 2, 0, 5, 6, 8, 3, 9, 0, 5, 2, 6, 8, 3, 1, 4, 7, 10, 0, 2, 5, 6, 8,
         3, 0, 5, 6, 8, 2, 1, 4, 7, 10, 3, 0, 5, 6, 2, 8, 9, 3, 0, 5, 6, 8, 1, 2, 4, 7, 10, 3, 0, 5, 6, 8},
        {5, 2, 0, 6, 8, 1, 3, 7, 4,  10, 2, 5, 9, 0, 6, 8, 5, 1, 3, 2, 7, 0, 6, 8, 4,  5, 10, 0, 2, 9, 1, 3,
         5, 6, 8, 7, 0, 2, 4, 5, 10, 6,  8, 0, 1, 3, 2, 7, 5, 6, 8, 0, 9, 5, 4, 2, 10, 1, 3,  7, 6, 8, 0, 5},
        {5, 6, 8, 0, 3, 2, 1, 7,  4, 10, 9, 5, 2, 6, 8, 0, 3, 1, 7, 2, 5, 6, 8, 4,  10, 0, 2, 3, 5, 9, 1, 6,
         8, 2, 7, 5, 0, 3, 4, 10, 2, 6,  8, 5, 1, 7, 0, 2, 3, 6, 8, 5, 9, 4, 2, 10, 1,  7, 0, 3, 6, 2, 8, 5},
        {5, 2, 6, 8, 0, 3, 1, 4, 2,  7, 9, 10, 5, 6, 8, 2, 0, 3, 1, 4, 7, 5, 2, 6,  8, 9, 10, 0, 3, 2, 1, 4,
         5, 6, 8, 0, 2, 3, 7, 9, 10, 5, 6, 2,  8, 1, 4, 0, 3, 5, 2, 6, 8, 7, 9, 10, 1, 2, 4,  0, 3, 5, 6, 8},
    },
};

// Outcome 2: a run of five Bonus symbols in row 2 (the middle line).
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {0, 0, 0, 4, 0},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

// LaunchFireRings compares these with a roll of 0 to 99 after a cast to unsigned, so values must
// stay within 0 to 100; a negative one would turn into a huge number and land every time. On
// average 1.4 rings settle per spin in the Real World and 1.9 in the Dream World.
const int32_t RingLandingPercent[WorldCount][3] = {{40, 50, 50}, {60, 60, 70}};

} // namespace VideoSlotTrevasqueTables
