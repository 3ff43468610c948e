// The tables of the Talvessin machine.
#include "machines/downloads/Talvessin/VideoSlotTalvessinTables.h"

namespace VideoSlotTalvessinTables {

// Holds the machine's constant data: symbol art, pays, reel strips, the developer outcome and the
// pixel layout of the potion bonus. The symbol tables are indexed by the Symbol enumeration, and
// the strips store the same numbers, so reordering the symbols means reordering all of these
// together. The beaker tables share one index from left to right. Including the header matters
// here, because its extern declarations give these const arrays external linkage; without them
// other files could not link to them.
const char* const SymbolImages[SymbolCount] = {
    "Bonus/Bonus00.png",     "Brain/Brain00.png",    "Castle/Castle00.png",
    "Frankie/Frankie00.png", "Igor/Igor00.png",      "MadScientist/Scientist00.png",
    "Mouse/Mouse00.png",     "TheFly/Fly00.png",     "Vandegraff/Vandegraff00.png",
    "Wild/Wild.jpg",         "Scatter/Scatter00.png"};

// Base paths without an extension. The null entry at index 2 must be tested before the path is
// used, and it lines up with the null in SymbolMovieTextures.
const char* const SymbolMovies[SymbolCount] = {"Bonus/Bonus",     "Brain/Brain",    nullptr,
                                               "Frankie/Frankie", "Igor/Igor",      "MadScientist/Scientist",
                                               "Mouse/Mouse",     "TheFly/Fly",     "Vandegraff/Vandegraff",
                                               "Wild/Wild1x",     "Scatter/Scatter"};

const char* const SymbolMovieTextures[SymbolCount] = {
    "TALVESSIN_SYMBOL_BONUS_Bink",   "TALVESSIN_SYMBOL_BRAIN_Bink",  nullptr,
    "TALVESSIN_SYMBOL_FRANKIE_Bink", "TALVESSIN_SYMBOL_IGOR_Bink",   "TALVESSIN_SYMBOL_SCIENTIST_Bink",
    "TALVESSIN_SYMBOL_MOUSE_Bink",   "TALVESSIN_SYMBOL_FLY_Bink",    "TALVESSIN_SYMBOL_VANDEGRAFF_Bink",
    "TALVESSIN_SYMBOL_WILD_Bink",    "TALVESSIN_SYMBOL_SCATTER_Bink"};

// The column is the number of a kind less one. Four Mad Scientists are PayTable[5][3] = 1000, so 2
// credits on the line pay 2000. The Bonus and Wild rows are all 0, as neither pays by itself.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 40, 100, 800},    // Brain
    {0, 0, 5, 20, 100},      // Castle
    {0, 2, 40, 100, 800},    // Frankie
    {1, 5, 100, 500, 2500},  // Igor
    {1, 5, 150, 1000, 2500}, // Mad Scientist
    {0, 0, 10, 50, 400},     // Mouse
    {0, 0, 10, 50, 400},     // Fly
    {0, 0, 5, 25, 150},      // Vandegraff
    {0, 0, 0, 0, 0},         // Wild: never pays alone
    {0, 0, 3, 25, 100},      // Scatter, times the total bet
};

// Written out in full because entries left out would become 0 rather than -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// A strip must list exactly 64 symbols: a shorter list compiles, but is filled up with 0, which is
// the Bonus symbol. On reels 3 to 5 the Bonus symbols stand at least six stops apart, so three
// rows show at most one per reel. The two worlds differ in places; reel 1 has one Wild in the Real
// World and two in the Dream World.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    // Real World.
    {
        // reel 1
        {
            5, 3, 7, 4, 6, 7, 6, 2, 2, 7, 1, 6, 4, 10, 2, 7, 8, 2, 9, 6, 2, 10, 6,  1, 6, 2, 7, 8, 2, 1, 6, 7,
            2, 8, 6, 1, 3, 8, 6, 7, 8, 6, 7, 8, 7, 2,  8, 1, 8, 2, 6, 2, 7, 8,  10, 8, 6, 7, 1, 2, 8, 5, 3, 8,
        },
        // reel 2
        {
            5, 3, 7, 4, 6, 7, 6, 2, 2, 7, 1, 6, 4, 10, 2, 7, 8, 2, 3, 6, 2, 10, 6,  1, 6, 2, 7, 8, 2, 1, 6, 7,
            2, 8, 5, 4, 3, 8, 6, 7, 8, 6, 7, 8, 7, 2,  8, 1, 8, 2, 6, 2, 7, 8,  10, 8, 6, 7, 1, 2, 8, 5, 3, 8,
        },
        // reel 3
        {
            2, 3, 7, 8, 6, 7, 2, 3, 0, 4, 1, 6, 7, 10, 1, 2, 3, 8, 1, 6, 2, 0, 8,  1, 6, 4, 7, 8, 3, 10, 6, 8,
            2, 6, 0, 2, 5, 8, 2, 7, 0, 6, 7, 3, 9, 1,  0, 6, 2, 7, 8, 2, 1, 8, 10, 4, 8, 5, 2, 4, 7, 5,  2, 8,
        },
        // reel 4
        {
            2, 3, 7, 8, 6, 7, 2, 3, 0, 4, 1, 4, 7, 10, 1, 2, 3, 8, 1, 3, 2, 0, 8, 1, 6, 4, 7, 8, 3, 10, 6, 8,
            2, 8, 0, 2, 5, 8, 2, 7, 0, 6, 7, 3, 5, 1,  0, 6, 2, 7, 8, 2, 1, 8, 8, 4, 8, 5, 2, 4, 7, 5,  2, 8,
        },
        // reel 5
        {
            2, 3, 7, 8, 6, 7, 2, 3, 0, 4, 5, 6, 7, 10, 1, 2, 3, 8, 1, 6, 2, 0, 8,  1, 6, 4, 2, 8, 3, 4, 6, 8,
            2, 6, 0, 2, 5, 8, 2, 7, 0, 6, 8, 3, 9, 3,  0, 6, 2, 7, 8, 2, 1, 8, 10, 4, 8, 5, 2, 4, 7, 5, 2, 8,
        },
    },
    // Dream World.
    {
        // reel 1
        {
            5, 3, 7, 4, 6, 7, 6, 2, 2, 7, 1, 9, 4, 10, 2, 7, 5, 4, 9, 6, 3, 10, 6, 1, 6, 2, 7, 8, 2, 1, 6, 7,
            2, 8, 6, 1, 3, 8, 6, 7, 8, 6, 7, 8, 7, 2,  8, 1, 8, 2, 6, 2, 7, 8,  1, 8, 6, 7, 1, 2, 8, 5, 3, 8,
        },
        // reel 2
        {
            5, 3, 7, 4, 6, 7, 6, 2, 2, 7, 3, 2, 4, 10, 2, 7, 5, 4, 5, 6, 3, 10, 6, 1, 4, 2, 7, 8, 2, 1, 6, 4,
            2, 8, 6, 1, 3, 8, 6, 7, 8, 6, 7, 8, 7, 2,  8, 1, 8, 2, 6, 2, 7, 8,  1, 8, 6, 7, 1, 2, 8, 5, 3, 8,
        },
        // reel 3
        {
            2, 3, 7, 8, 6, 7, 2, 3, 0, 4, 1, 6, 7, 10, 1, 2, 3, 8, 1, 6, 6, 0, 8,  1, 6, 5, 7, 8, 3, 10, 6, 8,
            4, 6, 0, 2, 5, 7, 1, 7, 0, 6, 7, 3, 9, 1,  0, 6, 2, 7, 8, 2, 1, 8, 10, 4, 8, 5, 2, 4, 7, 5,  2, 8,
        },
        // reel 4
        {
            2, 3, 7, 8, 6, 7,  2, 3, 0, 4, 1, 4, 7, 10, 1, 2, 3, 8, 1, 3, 2, 0, 8, 1, 6, 4, 7, 8, 3, 10, 6, 8,
            2, 8, 0, 2, 5, 10, 2, 7, 0, 6, 7, 3, 5, 1,  0, 6, 2, 7, 8, 2, 1, 8, 8, 4, 8, 5, 2, 4, 7, 5,  2, 8,
        },
        // reel 5
        {
            2, 3, 7, 8, 6, 7, 2, 3, 0, 4, 5, 6, 7, 10, 1, 8, 3, 10, 1, 6, 5, 0, 8,  1, 6, 4, 2, 8, 3, 4, 6, 8,
            2, 6, 0, 2, 5, 8, 2, 7, 0, 6, 8, 3, 9, 3,  0, 6, 2, 7,  8, 2, 1, 8, 10, 4, 8, 0, 2, 4, 7, 5, 2, 8,
        },
    },
};

// Stop 8 holds symbol 0 on reels 3, 4 and 5 in both worlds, so one row serves both strip sets.
// Moving that symbol on a strip means changing the stop here too.
const int32_t ForcedStops[1][ReelCount] = {{-1, -1, 8, 8, 8}};

const float BoltPoints[BoltCount][2] = {{80.0f, 390.0f}, {208.0f, 35.0f}, {757.0f, 20.0f}, {944.0f, 106.0f}};

// These are also the click areas of the bonus round. The left edges are 198 apart and the width is
// 190, so no point belongs to two beakers.
const float BeakerRects[BeakerCount][4] = {{21.0f, 472.0f, 190.0f, 220.0f},
                                           {219.0f, 472.0f, 190.0f, 220.0f},
                                           {417.0f, 472.0f, 190.0f, 220.0f},
                                           {615.0f, 472.0f, 190.0f, 220.0f},
                                           {813.0f, 472.0f, 190.0f, 220.0f}};

// Each box is centred on its beaker's value point: -32.5 + 297 / 2 = 116 and 606.5 + 49 / 2 = 631.
// The boxes are wider than the step of 198 and overlap their neighbours, so they do not suit hit
// tests.
const float BeakerValueRects[BeakerCount][4] = {{-32.5f, 606.5f, 297.0f, 49.0f},
                                                {165.5f, 606.5f, 297.0f, 49.0f},
                                                {363.5f, 606.5f, 297.0f, 49.0f},
                                                {561.5f, 606.5f, 297.0f, 49.0f},
                                                {759.5f, 606.5f, 297.0f, 49.0f}};

// Centres of the rectangles in BeakerRects: 21 + 190 / 2 = 116 and 472 + 220 / 2 = 582. Moving a
// beaker means changing both tables and the value positions.
const float BeakerHighlightPoints[BeakerCount][2] = {
    {116.0f, 582.0f}, {314.0f, 582.0f}, {512.0f, 582.0f}, {710.0f, 582.0f}, {908.0f, 582.0f}};

// The reveal centres each value here, and the picked value starts its flight from the same point.
const float BeakerValuePoints[BeakerCount][2] = {
    {116.0f, 631.0f}, {314.0f, 631.0f}, {512.0f, 631.0f}, {710.0f, 631.0f}, {908.0f, 631.0f}};

const char* const DripMovies[BeakerCount] = {"DripBlue.bik", "DripOrange.bik", "DripGreen.bik", "DripRed.bik",
                                             "DripPink.bik"};
// Paired with DripMovies by position, not by name: the second entry is YellowDripBink and goes
// with DripOrange.bik.
const char* const DripTextures[BeakerCount] = {"BlueDripBink", "YellowDripBink", "GreenDripBink", "RedDripBink",
                                               "PinkDripBink"};

} // namespace VideoSlotTalvessinTables
