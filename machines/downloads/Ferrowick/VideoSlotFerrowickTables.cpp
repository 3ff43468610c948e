/*
 * Defines the read-only arrays that the header declares; there is no logic here, and position
 * alone ties a value to its meaning. Symbol tables follow the order of FerrowickSymbol, the key
 * tables run by row from top to bottom, and the can tables share one can index. A change of order
 * in one array must therefore be made in its partners and in the matching enum or constants. The
 * names also reach the sound code, which builds file names from them.
 */
#include "machines/downloads/Ferrowick/VideoSlotFerrowickTables.h"

namespace VideoSlotFerrowickTables {

// Indexed by FerrowickSymbol. Besides the art, GetWinSoundName puts these names into its file
// names, so renaming an entry requires matching files for both.
const char* const SymbolNames[SymbolCount] = {"Backpack", "Bonus",       "Cabin",        "HotDogBonus", "Lantern",
                                              "LogPile",  "Marshmallow", "PicnicBasket", "Scatter",     "Sign",
                                              "Tree",     "Fish",        "Wild"};
// Null for Cabin, LogPile, Sign and Fish, so test an entry before using it as a string. The
// identifiers can't be derived from the file names: entry 3 says HotDog here but HotDogBonus in
// SymbolMovieFiles.
const char* const SymbolMovieIds[SymbolCount] = {"FERROWICK_SYMBOL_Backpack_Bink",
                                                 "FERROWICK_SYMBOL_Bonus_Bink",
                                                 nullptr,
                                                 "FERROWICK_SYMBOL_HotDog_Bink",
                                                 "FERROWICK_SYMBOL_Lantern_Bink",
                                                 nullptr,
                                                 "FERROWICK_SYMBOL_Marshmallow_Bink",
                                                 "FERROWICK_SYMBOL_PicnicBasket_Bink",
                                                 "FERROWICK_SYMBOL_Scatter_Bink",
                                                 nullptr,
                                                 "FERROWICK_SYMBOL_Tree_Bink",
                                                 nullptr,
                                                 "FERROWICK_SYMBOL_Wild_Bink"};
// Blank at the same indices where SymbolMovieIds is null; keep the two in step when a symbol gains
// or loses a movie.
const char* const SymbolMovieFiles[SymbolCount] = {
    "Backpack",     "Bonus",   "", "HotDogBonus", "Lantern", "",    "Marshmallow",
    "PicnicBasket", "Scatter", "", "Tree",        "",        "Wild"};

// Column n - 1 holds the pay for n of a kind: four Cabins are row 2, column 3, so 200, and a line
// bet of 3 credits pays 600. The Scatter row uses the same columns, so two scatters give 1 times
// the total bet and one gives nothing.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 25, 100},    // Backpack
    {0, 0, 0, 0, 0},        // Bonus
    {0, 5, 50, 200, 800},   // Cabin
    {0, 0, 0, 0, 0},        // HotDogBonus
    {0, 3, 50, 150, 700},   // Lantern
    {0, 0, 20, 50, 200},    // LogPile
    {0, 10, 75, 500, 5000}, // Marshmallow
    {0, 2, 40, 100, 600},   // PicnicBasket
    {0, 1, 2, 5, 10},       // Scatter: times the total bet, anywhere
    {0, 0, 5, 25, 100},     // Sign
    {0, 0, 25, 75, 400},    // Tree
    {0, 0, 15, 50, 200},    // Fish
    {0, 0, 0, 0, 0},        // Wild
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// clang-format off
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World
    {
        { 6,  0,  7,  1, 10,  9,  2,  5,  8, 11, 10,  5,  9,  0,  4,  5, 11, 12, 11,  0,  9,  5,  0,  1, 10,  9, 11, 10,  6,  1,  5,  0,  0,  9,  0, 10, 11,  9,  0,  2, 10,  7,  1,  9,  0,  7,  9, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  3, 10,  9,  5,  4,  8, 11, 10,  5,  9,  0,  4,  5,  7, 10, 11, 10,  9,  6,  0,  9, 10,  5, 11,  0,  9,  5, 11,  0,  0,  5,  3, 10,  2,  9,  8,  2, 10,  7,  4,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6, 11,  9,  8, 10,  5,  4},
        { 6,  0,  7,  1, 10,  9,  2,  4,  6, 11, 10,  5,  9,  0,  4,  4,  0,  9, 11, 10,  9,  5,  0,  1, 10,  5, 11,  9,  6, 11,  5,  0,  0,  1,  0, 11,  2,  9,  8,  2, 10,  7,  1,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  3, 10,  9,  2,  4,  6, 11,  8,  5,  9,  0,  4,  5,  0,  2, 11, 10,  3,  5,  0,  7, 10,  5, 11, 10,  6, 11,  9,  0,  0,  9,  0, 10,  2,  9, 11,  2, 10,  5,  9,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  1, 10,  9,  2,  4,  6, 11, 10,  5,  9,  0,  4,  5,  9,  7,  8, 10,  9,  5,  0, 12, 10,  5, 11,  1,  6, 11,  5,  0,  0,  9,  0, 10,  2,  9,  1,  2, 11,  7,  1,  9,  0,  0, 11, 11,  9,  0,  7,  1,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
    },
    // Dream World
    {
        { 6,  0,  7,  1, 10,  9,  2,  5,  8, 11, 10,  5, 12,  0,  4,  5, 11, 12, 11,  6,  9,  5,  0,  1, 10,  2, 11, 10,  6,  1,  5,  0,  4,  2,  0, 10, 11,  9,  4,  2, 10,  7,  1,  9,  0,  7,  9, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  3, 10,  9,  5,  4,  8,  7, 10,  5,  9,  0,  4,  5,  7, 10,  4, 10,  2,  6,  0,  2, 10,  5, 11,  0,  6,  5, 11,  2,  0,  5,  3, 10,  2,  9,  8,  2, 10,  7,  4,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6, 11,  9,  8, 10,  5,  4},
        { 6,  0,  7,  1, 10,  9,  2,  4,  6, 11, 10,  5,  9,  0,  4,  4,  0,  1, 11, 10,  9,  5,  0,  1, 10,  5, 11,  9,  6, 11,  5,  0,  0,  1,  0, 11,  2,  9,  8,  2, 10,  7,  1,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  3, 10,  9,  2,  4,  6, 11,  8,  5,  9,  0,  4,  5,  0,  2, 11, 10,  3,  5,  0,  7, 10,  5, 11, 10,  6, 11,  9,  0,  0,  8,  0, 10,  2,  9, 11,  2, 10,  5,  9,  9,  0,  7, 11, 11,  9,  0,  7, 11,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
        { 6,  0,  7,  1, 10,  9,  2,  4,  6, 11, 10,  5,  9, 12,  4,  5,  9,  7,  8, 10, 12,  5,  0, 12, 10,  5, 11,  1,  6, 11,  5,  0, 12,  9,  0, 10,  2,  9,  1,  2, 11,  7,  1,  9,  0,  0, 11, 11,  9,  0,  7,  1,  5, 11,  9,  5,  2,  6,  7,  4,  8, 10,  5,  4},
    },};
// clang-format on

const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {0, -1, 0, -1, 0},
    {-1, 0, -1, 0, -1},
};

// Entry i belongs to the same can as CanRects[i], and each point lies inside its rect. Can 0 at
// (416.5, 505.5) falls within 347 to 451 across and 416 to 513 down. Move both together.
const FieldPoint CanPositions[CanCount] = {
    {416.5f, 505.5f}, {261.0f, 525.5f}, {654.0f, 529.5f}, {95.0f, 554.0f},  {903.5f, 522.0f},
    {513.5f, 556.5f}, {383.0f, 603.5f}, {818.5f, 594.5f}, {210.5f, 622.0f}, {727.5f, 626.5f},
    {958.0f, 626.5f}, {71.0f, 671.5f},  {340.0f, 702.0f}, {585.5f, 674.0f}, {819.0f, 729.5f},
};
// Left, top, width and height, all within the 1024 by 768 basis. Neighbours are packed closely:
// rect 0 ends at 347 + 104 = 451 and rect 5 begins at 453, so widening one soon makes it overlap
// the next.
const FieldRect CanRects[CanCount] = {
    {347, 416, 104, 97},  {196, 434, 131, 97}, {587, 445, 131, 97},  {28, 465, 116, 119},  {866, 431, 103, 110},
    {453, 468, 126, 122}, {328, 514, 121, 98}, {781, 506, 85, 135},  {153, 536, 120, 172}, {678, 542, 101, 154},
    {893, 543, 131, 171}, {5, 586, 131, 171},  {279, 615, 131, 153}, {521, 593, 131, 164}, {779, 640, 107, 128},
};
// These three arrays share the jump kind as index. Kind 0 has the same landing and end offset, but
// kinds 1 and 2 differ, so one array can't stand in for the other.
const FieldPoint JumpInOffsets[3] = {{40, -181}, {35, -186}, {45, -146}};
const FieldPoint JumpEndOffsets[3] = {{40, -181}, {50, -192}, {65, -153}};
const FieldPoint JumpOutOffsets[3] = {{-15, -155}, {-50, -174}, {-19, -149}};
// The steps between rows vary from 34 to 36, so the rows can't be computed from one fixed pitch.
const float KeyTextY[KeyRows] = {41.5f, 77.5f, 111.5f, 146.5f, 181.5f, 215.5f, 251.5f, 285.5f, 320.5f, 354.5f};
// Each point sits 17.5 to 20.5 below the same row's KeyTextY, about half the text height of 37. A
// row that moves needs both entries changed.
const FieldPoint KeyHighlightPoints[KeyRows] = {{35.5f, 61.5f},  {36.0f, 96.5f},  {36.0f, 130.5f}, {36.0f, 166.0f},
                                                {35.5f, 199.0f}, {37.0f, 234.0f}, {36.5f, 269.5f}, {36.0f, 306.0f},
                                                {35.0f, 338.5f}, {36.5f, 373.5f}};
// Three band limits give four entries, the last for jumps beyond 666 pixels: 222 uses entry 0, 223
// entry 1 and 700 entry 3. On the 1024 basis, 0.35 is about 358 pixels a second, so a 222 pixel
// jump takes about 0.62 seconds.
const float JumpSpeeds[4] = {0.35f, 0.45f, 0.5f, 0.55f};
// Chosen by the same band as JumpSpeeds. The shortest jumps rise 0.25 of 768, which is 192 pixels.
const float JumpArcs[4] = {0.25f, 0.45f, 0.5f, 0.55f};

// Values repeat (two 2s, three 1s), so an item can't be found back from its prize; carry the
// index. Wallet, item 3, pays 5, which is 200 credits on a total bet of 40.
const int32_t TrashPrizeValues[TrashItemCount] = {10, 9, 7, 5, 3, 2, 2, 1, 1, 1};
const char* const TrashItemNames[TrashItemCount] = {"MoneyBag", "GoldBar",     "Ring",   "Wallet", "Milk",
                                                    "Beans",    "WaterBottle", "Banana", "Fish",   "Bone"};
// The repeated 1 is the weighting: draws 0 to 2 give one item, 3 gives two and 4 gives three, an
// average of 1.6. The length must match the modulus of 5.
const int32_t TrashItemCounts[5] = {1, 1, 1, 2, 3};

// Seven hot dogs found use row 10 - 7 = 3 and pay 15; all ten use row 0 and pay 40. None found
// would give row 10, past the end, so that case must not index this table.
const int32_t HotDogMultipliers[KeyRows] = {40, 30, 20, 15, 10, 7, 5, 3, 2, 1};

} // namespace VideoSlotFerrowickTables
