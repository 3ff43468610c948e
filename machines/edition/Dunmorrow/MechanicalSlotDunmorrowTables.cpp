/*
 * Holds the fixed data the machine's logic looks up by symbol number and stop: pays, achievements,
 * strips and image names. The symbol numbers tie the tables together: a number read from a strip
 * is the row in the pay table and, doubled, the place of its image. Renumbering a symbol means
 * changing all of them together.
 */
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrowTables.h"

namespace MechanicalSlotDunmorrowTables {

// One W pays 2, two pay 5 and three pay 200 per coin. The rows after DW are not written out and so
// are zero, which gives the blank no pay.
const int32_t PayTable[EngineSymbols][EngineCounts] = {
    {0, 0, 0, 0, 0},   // Bonus
    {0, 0, 20, 0, 0},  // SB
    {0, 0, 35, 0, 0},  // DB
    {0, 0, 10, 0, 0},  // $$
    {0, 0, 100, 0, 0}, // 7
    {2, 5, 200, 0, 0}, // W
    {0, 0, 600, 0, 0}, // DW
};

// The numbers run against the pays: DW, the highest, has 0 and SB, the lowest, has 4.
const int32_t SymbolAchievements[EngineSymbols] = {
    -1, 4,  3,  -1, 2,  1,  0,  -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

// 7 is the blank.
const int32_t RealWorldStrips[ReelCount][StripLength] = {
    {
        7, 6, 7, 3, 7, 7, 7, 5, 7, 0, 7, 3, 7, 1, 7, 7, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 7, 1, 2, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
    {
        7, 6, 7, 3, 7, 7, 7, 5, 7, 0, 7, 3, 7, 1, 7, 7, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 7, 1, 2, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
    {
        7, 6, 7, 3, 7, 7, 7, 5, 7, 0, 7, 3, 7, 1, 7, 7, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 7, 1, 2, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
};

// Differs from the real-world strip at stops 5, 15, 45, 46 and 47, which raises W from two stops
// to four; Bonus keeps its four stops and DW its one.
const int32_t DreamWorldStrips[ReelCount][StripLength] = {
    {
        7, 6, 7, 3, 7, 5, 7, 5, 7, 0, 7, 3, 7, 1, 7, 2, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 5, 7, 1, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
    {
        7, 6, 7, 3, 7, 5, 7, 5, 7, 0, 7, 3, 7, 1, 7, 2, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 5, 7, 1, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
    {
        7, 6, 7, 3, 7, 5, 7, 5, 7, 0, 7, 3, 7, 1, 7, 2, 7, 5, 7, 3, 7, 4, 7, 2, 7, 1, 7, 3, 7, 0, 7, 4,
        7, 3, 7, 1, 7, 3, 7, 3, 7, 2, 7, 0, 7, 5, 7, 1, 7, 2, 0, 1, 7, 3, 7, 2, 7, 1, 7, 4, 7, 1, 7, 2,
    },
};

// Symbol 4 finds its images at 8 and 9. The blank repeats one image, so lighting it changes
// nothing.
const char* const SymbolImageNames[2 * SymbolCount] = {
    "Quessaly/Dunmorrow/Symbols/Bonus.png",    "Quessaly/Dunmorrow/Symbols/BonusLit.png",
    "Quessaly/Dunmorrow/Symbols/SB.png",       "Quessaly/Dunmorrow/Symbols/SBLit.png",
    "Quessaly/Dunmorrow/Symbols/DB.png",       "Quessaly/Dunmorrow/Symbols/DBLit.png",
    "Quessaly/Dunmorrow/Symbols/$$.png",       "Quessaly/Dunmorrow/Symbols/$$Lit.png",
    "Quessaly/Dunmorrow/Symbols/7.png",        "Quessaly/Dunmorrow/Symbols/7Lit.png",
    "Quessaly/Dunmorrow/Symbols/W.png",        "Quessaly/Dunmorrow/Symbols/WLit.png",
    "Quessaly/Dunmorrow/Symbols/DW.png",       "Quessaly/Dunmorrow/Symbols/DWLit.png",
    "MechanicalSlotBlanks/3ReelHalfBlank.png", "MechanicalSlotBlanks/3ReelHalfBlank.png",
};

} // namespace MechanicalSlotDunmorrowTables
