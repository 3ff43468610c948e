/*
 * Holds the reel strips and symbol image names that the machine copies and loads at set-up.
 * Including the header matters: its extern declarations give these const arrays external linkage,
 * which they would otherwise lack.
 */
#include "machines/edition/Plimsover/MechanicalSlotPlimsoverTables.h"

namespace MechanicalSlotPlimsoverTables {

// Each row needs all 64 entries, because C++ fills a short one with 0, which is the bonus symbol.
// In the Real World rows blanks hold every even index; the Dream World rows put wilds at some of
// them, on reel 1 at 2, 14 and 20. The bonus symbol stands once on each reel 3 strip, at index 9,
// and on no other reel.
const int32_t Strips[2][ReelCount][StripLength] = {
    {
        // Real World
        {8, 1, 8, 3, 8, 3, 8, 2, 8, 4, 8, 3, 8, 1, 8, 2, 8, 6, 8, 4, 8, 4, 8, 2, 8, 1, 8, 3, 8, 4, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 1, 8, 3, 8, 3, 8, 2, 8, 4, 8, 3, 8, 1, 8, 2, 8, 6, 8, 4, 8, 4, 8, 2, 8, 1, 8, 3, 8, 6, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 1, 8, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 8, 2, 8, 6, 8, 4, 8, 4, 8, 2, 8, 1, 8, 3, 8, 6, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
    },
    {
        // Dream World: extra wilds in place of blanks
        {8, 1, 6, 3, 8, 3, 8, 2, 8, 4, 8, 3, 8, 1, 6, 2, 8, 6, 8, 4, 7, 4, 8, 2, 8, 1, 8, 3, 8, 4, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 1, 6, 3, 8, 3, 8, 2, 8, 4, 8, 3, 8, 1, 8, 2, 8, 6, 8, 4, 8, 4, 8, 2, 8, 1, 8, 3, 8, 6, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
        {8, 1, 6, 3, 8, 3, 8, 2, 8, 0, 8, 3, 8, 1, 7, 2, 8, 6, 8, 4, 8, 4, 8, 2, 8, 1, 8, 3, 8, 6, 8, 4,
         8, 3, 8, 1, 8, 3, 8, 1, 8, 2, 8, 7, 8, 2, 8, 1, 8, 2, 8, 1, 8, 1, 8, 2, 8, 1, 8, 4, 8, 1, 8, 2},
    },
};

// The order must follow the Symbol enum, as the position alone ties an image to its symbol: the
// double wild, 7, has entries 14 and 15.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Plimsover/Symbols/Bonus.png",
    "Plimsover/Symbols/Bonuslit.png",
    "Plimsover/Symbols/SB.png",
    "Plimsover/Symbols/SBlit.png",
    "Plimsover/Symbols/DB.png",
    "Plimsover/Symbols/DBlit.png",
    "Plimsover/Symbols/TB.png",
    "Plimsover/Symbols/TBlit.png",
    "Plimsover/Symbols/Seven.png",
    "Plimsover/Symbols/Sevenlit.png",
    "Plimsover/Symbols/Cherries.png",
    "Plimsover/Symbols/Cherrieslit.png",
    "Plimsover/Symbols/Wild.png",
    "Plimsover/Symbols/Wildlit.png",
    "Plimsover/Symbols/DW.png",
    "Plimsover/Symbols/DWlit.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

} // namespace MechanicalSlotPlimsoverTables
