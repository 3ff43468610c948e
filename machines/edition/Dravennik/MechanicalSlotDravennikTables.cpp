/*
 * Holds the constant data of the Dravennik machine: pays, achievements, reel strips, image names,
 * pick prizes and item places. The first dimension of the pay, achievement and image tables
 * follows the Symbol enum, so a reordered enum means reordering them and renumbering the strips.
 */
#include "machines/edition/Dravennik/MechanicalSlotDravennikTables.h"

namespace MechanicalSlotDravennikTables {

// Bonus and Blank are 0 since neither makes a line; Wild2X is 0 too, and three wilds take the
// Wild's 250.
const int32_t ThreeOfAKindPays[SymbolCount] = {0, 5, 10, 15, 20, 30, 0, 250, 0};

const int32_t Achievements[SymbolCount] = {-1, -1, -1, 4, 3, 2, 0, 1, -1};

// The bonus symbol (0) stands once, at index 22 of the third reel in both worlds. Wild2X (6) is on
// the middle reel alone, twice in Real World and three times in Dream World, so a line can hold at
// most one.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        // Real World
        {8, 1, 8, 5, 8, 3, 7, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 7, 8, 4, 8, 4, 8, 2, 4, 1, 8, 3, 8, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 8, 1, 3, 2, 8, 5, 3, 2, 8, 1, 8, 2, 8, 5, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 5, 2},
        {8, 1, 8, 5, 8, 3, 8, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 3, 5, 4, 8, 4, 8, 2, 4, 1, 8, 3, 6, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 6, 1, 8, 2, 8, 5, 3, 2, 8, 1, 8, 2, 5, 7, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 1, 8, 5, 8, 3, 8, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 7, 8, 4, 8, 4, 0, 2, 4, 1, 8, 3, 8, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 8, 1, 3, 2, 8, 5, 3, 2, 8, 1, 8, 2, 8, 5, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 5, 2},
    },
    {
        // Dream World
        {8, 1, 8, 5, 8, 3, 7, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 7, 8, 4, 8, 4, 8, 2, 4, 1, 8, 3, 8, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 8, 1, 3, 2, 8, 5, 3, 2, 8, 1, 8, 2, 5, 7, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 5, 2},
        {8, 1, 8, 5, 8, 3, 7, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 7, 6, 4, 8, 4, 8, 2, 4, 1, 8, 3, 6, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 6, 1, 3, 2, 8, 5, 3, 2, 8, 1, 8, 2, 5, 7, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 5, 2},
        {8, 1, 8, 5, 8, 3, 7, 2, 8, 5, 1, 3, 4, 1, 8, 2, 8, 7, 8, 4, 8, 4, 0, 2, 4, 1, 8, 3, 8, 5, 8, 4,
         8, 3, 7, 1, 8, 4, 8, 1, 3, 2, 8, 5, 3, 2, 8, 1, 8, 2, 5, 7, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 5, 2},
    },
};

// Wild, symbol 7, for example, has its images at 14 and 15.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Quessaly/Dravennik/Symbols/Bonus.png",    "Quessaly/Dravennik/Symbols/Bonuslit.png",
    "Quessaly/Dravennik/Symbols/SB.png",       "Quessaly/Dravennik/Symbols/SBlit.png",
    "Quessaly/Dravennik/Symbols/DB.png",       "Quessaly/Dravennik/Symbols/DBlit.png",
    "Quessaly/Dravennik/Symbols/TB.png",       "Quessaly/Dravennik/Symbols/TBlit.png",
    "Quessaly/Dravennik/Symbols/7B.png",       "Quessaly/Dravennik/Symbols/7Blit.png",
    "Quessaly/Dravennik/Symbols/7A.png",       "Quessaly/Dravennik/Symbols/7Alit.png",
    "Quessaly/Dravennik/Symbols/Wild2X.png",   "Quessaly/Dravennik/Symbols/Wild2Xlit.png",
    "Quessaly/Dravennik/Symbols/Wild.png",     "Quessaly/Dravennik/Symbols/Wildlit.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png", "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

const int32_t CreditPrizes[5] = {50, 100, 200, 250, 500};

// The closest two centres are 132 apart, more than twice ItemHoverRadius, so a pointer is within
// reach of one item at most.
const float ItemCentres[PickItemCount][2] = {
    {190.5f, 212.0f}, {366.5f, 238.0f}, {560.5f, 238.0f}, {744.5f, 208.0f}, {169.5f, 460.0f},
    {289.5f, 375.0f}, {468.5f, 340.0f}, {468.5f, 472.0f}, {641.5f, 376.0f}, {763.5f, 460.0f},
};

} // namespace MechanicalSlotDravennikTables
