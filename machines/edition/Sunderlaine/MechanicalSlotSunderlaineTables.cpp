/*
 * Supplies the constant data that the machine copies while loading and that its line rule reads
 * directly. A symbol's number is its pay table row and its achievement index, and twice that
 * number finds its images, so all three tables must keep the order of the Symbol enum. On every
 * strip the odd stops are blanks. Each Real World reel has one wild, at stop 14; the Dream World
 * has three on reels 1 and 2 and two on reels 3 and 4, so four wilds can meet on a line in 3 x 3 x
 * 2 x 2 = 36 ways instead of one.
 */
#include "machines/edition/Sunderlaine/MechanicalSlotSunderlaineTables.h"

namespace MechanicalSlotSunderlaineTables {

// The column is the count less one: three SevenA read PayTable[0][2] = 60. The zero blank row
// keeps every symbol number a valid index.
const int32_t PayTable[SymbolCount][ReelCount] = {
    {0, 0, 60, 250},    // SevenA
    {0, 0, 30, 75},     // SevenB
    {0, 0, 15, 30},     // SevenC
    {0, 0, 5, 15},      // SevenD
    {0, 0, 5, 15},      // SevenE
    {0, 2, 150, 10000}, // Wild
    {0, 0, 0, 0},       // blank
};

// The wild's 0 is a real achievement, so a caller must test for >= 0 and not for nonzero.
const int32_t Achievements[SymbolCount] = {1, 2, 3, 4, -1, 0, -1};

// Reels 3 and 4 differ from reels 1 and 2 at stop 46; the Dream World puts the wild at stops 10 and
// 46 of reels 1 and 2 and at stop 46 of reels 3 and 4.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 3, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 3, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 4, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 4, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
    },
    {
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 5, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 5, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 5, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 5, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 5, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
        {2, 6, 0, 6, 3, 6, 3, 6, 2, 6, 4, 6, 4, 6, 5, 6, 3, 6, 1, 6, 2, 6, 0, 6, 4, 6, 3, 6, 2, 6, 4, 6,
         3, 6, 4, 6, 0, 6, 1, 6, 4, 6, 3, 6, 2, 6, 5, 6, 4, 6, 4, 6, 1, 6, 4, 6, 4, 6, 4, 6, 4, 6, 1, 6},
    },
};

// Both blank entries name the same file, so lighting a blank does not change its look.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Sunderlaine/Symbols/SevenA.jpg",
    "Sunderlaine/Symbols/SevenA_LIT.jpg",
    "Sunderlaine/Symbols/SevenB.jpg",
    "Sunderlaine/Symbols/SevenB_LIT.jpg",
    "Sunderlaine/Symbols/SevenC.jpg",
    "Sunderlaine/Symbols/SevenC_LIT.jpg",
    "Sunderlaine/Symbols/SevenD.jpg",
    "Sunderlaine/Symbols/SevenD_LIT.jpg",
    "Sunderlaine/Symbols/SevenE.jpg",
    "Sunderlaine/Symbols/SevenE_LIT.jpg",
    "Sunderlaine/Symbols/Wild.jpg",
    "Sunderlaine/Symbols/Wild_LIT.jpg",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

} // namespace MechanicalSlotSunderlaineTables
