/*
 * Holds the fixed data of the machine: the art, sounds and pays of the symbols, the reel strips,
 * the fish values and the layout of the bonus screens. The symbol tables and the strips share one
 * numbering from 0 to 10, so a symbol can be moved only by changing all of them together. Symbol 7
 * stands only on the first reel's strips and symbol 8 only on the fifth's, in both worlds. The
 * layout tables are in pixels of a 1024 by 768 screen, which the drawing code divides into
 * fractions.
 */
#include "machines/downloads/Ennisk/VideoSlotEnniskTables.h"

namespace VideoSlotEnniskTables {

// The position is the symbol number, and LoadStep stores the names in the same order from
// TexSymbolFirst on.
const char* const SymbolImages[SymbolCount] = {
    "Symbols/Lure4Symbol.00.png",
    "Symbols/Boat.00.png",
    "Symbols/Lure5Symbol.00.png",
    "Symbols/Fisherman.00.png",
    "Symbols/Lure2Symbol.00.png",
    "Symbols/Lure1Symbol.00.png",
    "Symbols/Worm.00.png",
    "Symbols/InGameBonusReel1.00.png",
    "Symbols/InGameBonusReel5.00.png",
    "Symbols/Bonus.00.png",
    "Symbols/Wild.00.png",
};

// Each row gives the file, the texture name and the symbol. LoadStep goes by the third field, so
// rows may stand in any order, but each needs its own texture name.
const SymbolMovie SymbolMovies[SymbolMovieCount] = {
    {"Boat.bik", "SymbolABik", SymbolBoat},
    {"Bonus.bik", "SymbolBBik", SymbolBonus},
    {"InGameBonusReel1.bik", "SymbolCBik", SymbolInGameLeft},
    {"InGameBonusReel5.bik", "SymbolDBik", SymbolInGameRight},
    {"Worm.bik", "SymbolEBik", SymbolWorm},
    {"Wild.bik", "SymbolFBik", SymbolWild},
    {"Lure4Symbol.bik", "SymbolGBik", SymbolLure4},
    {"Lure5Symbol.bik", "SymbolHBik", SymbolLure5},
    {"Lure2Symbol.bik", "SymbolIBik", SymbolLure2},
    {"Lure1Symbol.bik", "SymbolJBik", SymbolLure1},
};

// Indexed by symbol number; 7, 8 and 9 have no sound, so a reader must test for null. The lure
// numbers differ from those of the images: entry 0 shows Lure4Symbol and names EnniskLure2.ogg.
const char* const SymbolWinSounds[SymbolCount] = {
    "EnniskLure2.ogg", "EnniskBoat.ogg",  "EnniskLure1.ogg", "EnniskFisherman.ogg",
    "EnniskLure3.ogg", "EnniskLure4.ogg", "EnniskWorm.ogg",  nullptr,
    nullptr,           nullptr,           "EnniskWild.ogg",
};

// The columns stand for one to five of a symbol, so three boats read row 1, column 2, which is 30.
// A zero means no pay.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 50, 200},    // Lure4Symbol
    {0, 10, 30, 250, 1250}, // Boat
    {0, 0, 15, 75, 200},    // Lure5Symbol
    {0, 0, 20, 100, 500},   // Fisherman
    {0, 0, 10, 30, 150},    // Lure2Symbol
    {0, 0, 5, 25, 150},     // Lure1Symbol
    {0, 0, 5, 20, 100},     // Worm
    {0, 0, 0, 0, 0},        // InGameBonusReel1
    {0, 0, 0, 0, 0},        // InGameBonusReel5
    {0, 2, 3, 10, 50},      // Bonus (times the total bet)
    {0, 10, 50, 500, 4000}, // Wild
};

// Write out every entry when adding a symbol: C++ fills missing ones with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {1, 2, 0, 7, 4, 5, 6, 2, 9, 3, 0, 4, 6, 7, 0, 3, 10, 1, 0, 4, 5, 7, 4, 5, 2, 3, 5, 6, 4, 0, 5, 6,
         0, 10, 4, 5, 2, 6, 7, 5, 6, 4, 3, 6, 4, 5, 6, 1, 7, 5, 0, 2, 4, 6, 9, 5, 3, 10, 0, 6, 7, 4, 6, 2},
        {1, 2, 0, 6, 4, 5, 6, 4, 5, 3, 0, 4, 5, 6, 0, 3, 10, 1, 0, 4, 5, 6, 4, 0, 2, 3, 5, 6, 9, 5, 4, 6,
         0, 10, 4, 5, 2, 6, 9, 5, 6, 0, 4, 6, 4, 5, 6, 1, 9, 5, 0, 2, 4, 6, 0, 5, 3, 10, 0, 2, 3, 4, 5, 2},
        {1, 2, 0, 6, 4, 5, 6, 4, 5, 3, 0, 4, 5, 6, 0, 3, 10, 1, 0, 4, 5, 6, 4, 0, 2, 3, 5, 6, 9, 10, 4, 6,
         0, 10, 0, 5, 2, 6, 0, 5, 6, 0, 4, 6, 4, 5, 6, 1, 9, 5, 0, 2, 4, 6, 0, 5, 3, 10, 0, 2, 3, 4, 6, 2},
        {1, 2, 0, 6, 4, 5, 6, 4, 5, 3, 0, 4, 5, 6, 0, 3, 10, 1, 0, 4, 5, 6, 4, 0, 2, 3, 5, 6, 1, 5, 4, 6,
         0, 10, 4, 5, 2, 6, 9, 5, 6, 0, 2, 6, 4, 5, 6, 1, 9, 5, 0, 2, 4, 6, 0, 5, 3, 10, 0, 2, 3, 4, 5, 2},
        {1, 2, 0, 8, 4, 5, 6, 2, 9, 3, 0, 4, 6, 9, 0, 3, 10, 1, 0, 4, 5, 8, 4, 5, 2, 3, 5, 6, 4, 0, 5, 6,
         0, 10, 4, 5, 2, 6, 8, 5, 6, 4, 3, 6, 4, 5, 6, 1, 8, 5, 0, 2, 5, 6, 9, 5, 3, 10, 0, 6, 8, 4, 6, 2},
    },
    {
        {1, 2, 0, 7, 4, 5, 6, 2, 7, 3, 0, 4, 1, 2, 0, 3, 2, 5, 0, 4, 5, 9, 4, 0, 7, 3, 5, 6, 7, 1, 4, 6,
         0, 10, 4, 5, 6, 2, 9, 5, 6, 0, 2, 6, 4, 5, 6, 10, 7, 5, 0, 2, 4, 6, 9, 5, 3, 1, 0, 10, 7, 4, 6, 2},
        {1, 2, 0, 1, 4, 10, 1, 2, 3, 2, 0, 4, 5, 6, 0, 3, 2, 5, 0, 4, 5, 9, 4, 0, 6, 3, 5, 6, 3, 5, 4, 6,
         0, 10, 4, 5, 1, 6, 9, 5, 6, 0, 2, 6, 4, 5, 6, 10, 4, 5, 0, 2, 4, 6, 9, 5, 3, 1, 0, 10, 3, 4, 6, 2},
        {1, 2, 0, 1, 4, 5, 6, 2, 10, 3, 0, 4, 5, 2, 0, 3, 2, 6, 0, 4, 5, 6, 4, 0, 6, 3, 5, 6, 9, 5, 4, 6,
         0, 10, 4, 1, 5, 2, 9, 5, 6, 0, 2, 6, 4, 5, 2, 10, 4, 5, 0, 2, 4, 6, 9, 5, 3, 1, 0, 10, 3, 4, 6, 2},
        {1, 2, 10, 1, 4, 5, 6, 2, 1, 3, 0, 4, 5, 2, 0, 3, 2, 6, 0, 4, 5, 9, 4, 0, 6, 3, 5, 3, 0, 5, 4, 6,
         0, 10, 4, 5, 0, 6, 9, 5, 6, 0, 2, 6, 4, 5, 6, 10, 4, 5, 0, 2, 4, 6, 9, 5, 3, 1, 0, 10, 3, 4, 6, 2},
        {1, 2, 0, 8, 4, 5, 3, 2, 8, 3, 0, 4, 5, 6, 0, 3, 2, 10, 0, 4, 5, 9, 2, 1, 8, 3, 5, 6, 8, 5, 4, 6,
         0, 10, 4, 5, 10, 6, 9, 5, 6, 0, 2, 6, 4, 5, 6, 10, 8, 1, 0, 2, 4, 6, 9, 5, 3, 1, 0, 10, 8, 4, 6, 2},
    },
};
// clang-format on

const int32_t MultiplierThresholds[4] = {10, 28, 49, 65};

// The three value groups do not overlap: low ends at 6, mid is 7 or 10, and high starts at 25.
const int32_t LowFishValues[4] = {3, 4, 5, 6};
const int32_t MidFishValues[2] = {7, 10};
const int32_t HighFishValues[3] = {25, 30, 50};

// Each slot is x, y, width and height, used for the highlight, the flying lure and the registered
// controls. Neighbours can overlap: slot 0 ends at x = 307 and slot 1 begins at 297.
const float LureSlots[6][4] = {
    {164, 240, 143, 79}, {297, 218, 90, 72},  {399, 228, 101, 88},
    {507, 232, 107, 95}, {619, 226, 113, 93}, {726, 210, 126, 128},
};

// Within a row the second number stays the same while the first grows from entry to entry.
const float HookOffsets[5][3][2] = {
    {{17, 220}, {22, 220}, {27, 220}}, {{45, 218}, {53.5f, 218}, {75, 218}}, {{45, 215}, {60, 215}, {70, 215}},
    {{50, 221}, {65, 221}, {80, 221}}, {{45, 229}, {55, 229}, {65, 229}},
};

// The negative y puts the top 22 pixels above the screen's edge.
const float FishermanRect[4] = {298, -22, 250, 200};
// All of LureSlots lies inside this panel, so the two must move together.
const float LurePanelRect[4] = {153, 200, 709, 182};
const float ClickToCastPoint[2] = {519, 234};
// The height equals the 530 pixels that DrawLine lets the lure sink.
const float LineClipRect[4] = {456, 12, 100, 530};
const float EndPanelRect[4] = {155, 311, 709, 240};
// Lies inside EndPanelRect, because the amount is drawn on that panel.
const float BonusWinRect[4] = {539.5f, 404, 250, 100};
const float PlateOverlayRect[4] = {278, 53, 467, 410};

// Widths of the digits 0 to 9 in that order, shared by both bonus fonts, so their images must have
// the same spacing.
const int GlyphWidths[10] = {54, 23, 38, 45, 40, 39, 44, 35, 41, 42};

} // namespace VideoSlotEnniskTables
