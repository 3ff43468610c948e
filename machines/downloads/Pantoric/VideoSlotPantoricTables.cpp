/*
 * Holds the machine's constant data: pays, art paths, frame counts, glyph widths and reel strips.
 * Five of the arrays are indexed by symbol number and the strips store those same numbers, so the
 * order of the Symbol enum ties them all together. Moving or adding a symbol means changing each
 * of those arrays and checking every strip. The array sizes come from the header, and a list that
 * is too short still compiles, with the gap filled by zeros or null pointers.
 */
#include "machines/downloads/Pantoric/VideoSlotPantoricTables.h"

namespace VideoSlotPantoricTables {

// The column is the number of a kind minus one. Three white gems read column 2 and pay 50 per
// credit, so a line bet of 4 gives 200. Orange gems, teal gems and the wild already pay for two.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 20, 60, 300},      // blue gems
    {0, 0, 30, 75, 400},      // green gems
    {0, 2, 8, 20, 75},        // orange gems
    {0, 0, 10, 30, 100},      // purple gems
    {0, 0, 40, 100, 500},     // red gem
    {0, 2, 6, 15, 50},        // teal gems
    {0, 0, 12, 40, 150},      // turquoise gem
    {0, 0, 50, 200, 2500},    // white gem
    {0, 0, 15, 50, 200},      // yellow gems
    {0, 0, 2, 20, 100},       // scatter (times the total bet)
    {0, 0, 0, 0, 0},          // bonus
    {0, 0, 0, 0, 0},          // special wild
    {0, 0, 0, 0, 0},          // Pantoric
    {0, 10, 200, 1000, 2500}, // wild
    {0, 0, 0, 0, 0},          // double wild (pays as the wild, doubled)
};

// Every entry has to be written out, since one left off the end would become 0 instead of -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The double wild shares the wild's still, so the two look the same in this table. The special
// wild and Pantoric take theirs from outside the Symbols folder.
const char* const SymbolImages[SymbolCount] = {
    "BaseGame/Symbols/BlueGems.png", "BaseGame/Symbols/GreenGems.png",  "BaseGame/Symbols/OrangeGems.png",
    "BaseGame/Symbols/PurpGems.png", "BaseGame/Symbols/RedGem.png",     "BaseGame/Symbols/TealGems.png",
    "BaseGame/Symbols/TurqGem.png",  "BaseGame/Symbols/WhiteGem.png",   "BaseGame/Symbols/YellowGems.png",
    "BaseGame/Symbols/Scatter.png",  "BaseGame/Symbols/Bonus.png",      "BaseGame/SpecialWild.png",
    "Bonus/Pantoric.png",            "BaseGame/Symbols/Wild.png",       "BaseGame/Symbols/Wild.png",
};

// The special wild and the double wild have no animation. Their null entries must stay matched
// with the zeros at the same places in SymbolAnimationFrames.
const char* const SymbolAnimationPrefixes[SymbolCount] = {
    "BaseGame/Symbols/BlueGemsAnim/BlueGems.", "BaseGame/Symbols/GreenGemsAnim/GreenGems.",
    "BaseGame/Symbols/OrangeGemsAnim/OrangeGems.", "BaseGame/Symbols/PurpGemsAnim/PurpGems.",
    "BaseGame/Symbols/RedGemAnim/RedGem.", "BaseGame/Symbols/TealGemsAnim/TealGems.",
    "BaseGame/Symbols/TurqGemAnim/TurqGem.", "BaseGame/Symbols/WhiteGemAnim/WhiteGem.",
    "BaseGame/Symbols/YellowGemsAnim/YellowGems.", "BaseGame/Symbols/ScatterAnim/Scatter.",
    "BaseGame/Symbols/BonusAnim/Bonus.", nullptr, "Bonus/PantoricAnim/Pantoric.",
    "BaseGame/Symbols/WildAnim/Wild.", nullptr,
};
// At 15 frames per second the usual 20 frames last about 1.3 seconds, and the scatter's 40 about
// 2.7 seconds. A count larger than the number of images would lead to frame names that have no
// file.
const int32_t SymbolAnimationFrames[SymbolCount] = {20, 20, 20, 20, 20, 20, 20, 20, 20, 40, 20, 0, 11, 20, 0};

// The index is the landing row minus one: row 1 is the top position and row 3 the bottom.
const char* const WildFramePrefixes[WildFramePositions] = {
    "BaseGame/FullReelWildAnim/TopPositionAnim/FullWildTop.",
    "BaseGame/FullReelWildAnim/MiddlePositionAnim/FullWildMiddle.",
    "BaseGame/FullReelWildAnim/BottomPositionAnim/FullWildBottom.",
};

// The order matches the bands of the award draw: 0 to 49 double wild, 50 to 74 extra spin, 75 to
// 99 multiplier step. A draw of 60 is thus an extra spin, the second entry.
const char* const AwardFramePrefixes[AwardKinds] = {
    "Bonus/2XWildAnim/2XWild.", "Bonus/Plus1FreeSpinAnim/Plus1FreeSpin.", "Bonus/Plus1MultiplierAnim/Plus1Multi.",
};

// The digits do not share one width, so text has to be advanced glyph by glyph: "10" takes 17 + 29
// = 46, while "20" takes 28 + 29 = 57.
const int MultiplierGlyphWidths[MultiplierGlyphs] = {29, 17, 28, 27, 27, 27, 27, 25, 28, 28, 27};

// The special wild (11) is only on the outer reels, and the bonus (10) and wild (13) only on the
// three between, which is the placement PlayReelStopSound tests for. The worlds differ mainly in
// wilds: the middle reels carry one each in the first set, and two, three and three in the second.
// Bonus and special wild counts per reel are the same in both. A strip short of 64 stops would be
// padded with 0, which is the blue gems.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        {7, 2, 0, 11, 8, 2, 4, 1, 9, 3, 8, 6, 11, 6, 1, 2, 1, 8, 5, 8, 5, 6, 1, 9, 8, 7, 3, 5, 7, 3, 11, 2,
         2, 3, 5, 11, 4, 3, 9, 4, 8, 0, 5, 2, 2, 0, 6, 5, 5, 2, 0, 3, 6, 3, 5, 6, 4, 7, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 5, 6, 4, 1, 9, 2, 8, 5, 10, 2, 1, 2, 1, 8, 3, 8, 3, 6, 4, 9, 8, 6, 6, 7, 7, 5, 0, 13,
         2, 3, 2, 8, 4, 5, 10, 0, 8, 0, 10, 2, 3, 0, 5, 3, 5, 5, 0, 3, 6, 5, 10, 3, 4, 7, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 8, 6, 4, 0, 9, 7, 8, 6, 10, 2, 0, 5, 1, 3, 3, 8, 5, 6, 2, 10, 8, 13, 5, 7, 7, 9, 8, 2,
         5, 10, 2, 1, 4, 3, 1, 4, 8, 0, 5, 2, 6, 0, 3, 3, 5, 2, 0, 3, 6, 3, 10, 6, 4, 5, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 8, 6, 4, 0, 9, 7, 8, 6, 10, 2, 0, 5, 1, 3, 3, 8, 5, 6, 2, 5, 8, 13, 5, 7, 7, 3, 8, 2,
         5, 10, 2, 1, 4, 9, 1, 4, 8, 0, 5, 2, 6, 4, 3, 3, 5, 2, 2, 3, 6, 3, 10, 6, 4, 5, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 11, 8, 6, 4, 1, 9, 5, 0, 6, 5, 2, 1, 2, 1, 7, 3, 8, 11, 6, 5, 8, 11, 6, 3, 2, 7, 3, 8, 2,
         6, 11, 2, 0, 4, 3, 9, 4, 8, 0, 5, 2, 8, 0, 3, 5, 5, 2, 0, 3, 5, 3, 6, 6, 4, 7, 0, 1, 3, 8, 6, 1},
    },
    {
        {7, 2, 0, 11, 8, 2, 4, 1, 9, 3, 8, 6, 11, 6, 1, 2, 1, 8, 5, 8, 5, 6, 4, 3, 8, 7, 3, 5, 7, 3, 11, 2,
         2, 3, 5, 11, 4, 3, 0, 4, 8, 0, 5, 2, 2, 0, 6, 5, 5, 2, 0, 3, 6, 3, 5, 6, 4, 7, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 5, 6, 4, 1, 9, 2, 8, 5, 10, 2, 1, 2, 1, 8, 3, 8, 3, 6, 4, 9, 8, 6, 6, 7, 7, 5, 13, 13,
         2, 3, 2, 8, 4, 5, 10, 0, 8, 6, 10, 2, 3, 0, 5, 3, 5, 5, 0, 3, 6, 5, 10, 3, 4, 7, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 8, 6, 4, 0, 9, 7, 8, 6, 10, 2, 0, 13, 1, 3, 3, 8, 5, 6, 2, 10, 8, 13, 5, 7, 7, 9, 13, 2,
         5, 10, 2, 1, 4, 3, 1, 4, 8, 0, 5, 2, 6, 0, 3, 3, 5, 2, 0, 3, 6, 3, 10, 6, 4, 5, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 10, 8, 6, 4, 0, 9, 7, 8, 6, 10, 2, 0, 13, 1, 3, 3, 8, 5, 6, 2, 5, 8, 13, 5, 7, 7, 3, 8, 2,
         5, 10, 2, 1, 4, 9, 1, 13, 8, 0, 5, 2, 6, 4, 3, 3, 5, 2, 2, 3, 6, 3, 10, 6, 4, 5, 0, 1, 9, 8, 6, 1},
        {7, 2, 0, 11, 8, 6, 4, 1, 9, 5, 0, 6, 5, 2, 1, 2, 1, 7, 3, 8, 11, 6, 5, 8, 11, 6, 3, 2, 7, 9, 8, 5,
         6, 11, 2, 0, 4, 3, 9, 4, 8, 0, 9, 2, 8, 0, 3, 5, 5, 2, 0, 3, 5, 3, 6, 6, 4, 7, 0, 1, 3, 8, 6, 1},
    },
};

// These strips hold only symbols 0 to 9. No bonus, special wild or wild can land from them, so any
// wild seen during free spins has to come from a marked cell.
const int32_t FreeSpinStrips[ReelCount][StripLength] = {
    {7, 2, 0, 0, 8, 2, 4, 1, 9, 3, 8, 6, 7, 6, 1, 2, 1, 8, 5, 8, 5, 6, 3, 9, 8, 6, 3, 5, 7, 3, 5, 2,
     2, 3, 5, 8, 4, 3, 9, 4, 8, 0, 5, 2, 2, 0, 6, 5, 5, 2, 0, 3, 6, 3, 5, 6, 4, 7, 0, 1, 9, 8, 6, 1},
    {7, 2, 0, 4, 5, 6, 4, 1, 9, 2, 8, 5, 4, 2, 1, 2, 1, 8, 3, 8, 3, 6, 2, 9, 8, 6, 6, 7, 7, 5, 0, 1,
     2, 3, 2, 8, 4, 5, 6, 0, 8, 0, 3, 2, 3, 0, 5, 3, 5, 5, 0, 3, 6, 5, 6, 3, 4, 7, 0, 1, 9, 8, 6, 1},
    {7, 2, 0, 8, 8, 6, 4, 0, 9, 7, 8, 6, 3, 2, 0, 5, 1, 3, 3, 8, 5, 6, 2, 6, 8, 4, 5, 7, 7, 3, 8, 2,
     5, 5, 2, 1, 4, 3, 1, 4, 8, 0, 5, 2, 6, 0, 3, 3, 5, 2, 0, 3, 6, 3, 2, 6, 4, 5, 0, 1, 9, 8, 6, 1},
    {7, 2, 0, 6, 8, 6, 4, 0, 9, 7, 8, 6, 2, 2, 0, 5, 1, 3, 3, 8, 5, 6, 2, 5, 8, 1, 5, 7, 7, 3, 8, 2,
     5, 3, 2, 1, 4, 3, 1, 4, 8, 0, 5, 2, 6, 4, 3, 3, 5, 2, 2, 3, 6, 3, 5, 6, 4, 5, 0, 1, 9, 8, 6, 1},
    {7, 2, 0, 4, 8, 6, 4, 1, 9, 5, 0, 6, 5, 2, 1, 2, 1, 7, 3, 8, 6, 6, 5, 8, 8, 6, 3, 2, 7, 3, 8, 2,
     6, 0, 2, 0, 4, 3, 9, 4, 8, 0, 5, 2, 8, 0, 3, 5, 5, 2, 1, 3, 5, 3, 6, 6, 4, 7, 0, 1, 3, 8, 6, 1},
};

} // namespace VideoSlotPantoricTables
