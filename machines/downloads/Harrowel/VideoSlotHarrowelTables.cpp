/*
 * Holds the fixed data of the machine: pays, reel strips, bonus prizes, screen layout and file
 * names. A strip cell is a symbol number from 0 to 13, and that number is also the row in the pay,
 * image and movie tables, so a symbol can't be moved in one of them alone. In the bonus tables the
 * prize draws and putt rings are indexed by hidden rank, while the rectangles, starts and centres
 * are indexed by the choice on screen. DrawRanksAndPrizes links the two by shuffling ranks over
 * choices. Positions are in pixels, and the rounds divide them by the pixel basis.
 */
#include "machines/downloads/Harrowel/VideoSlotHarrowelTables.h"

namespace VideoSlotHarrowelTables {

const int32_t PayTable[SymbolCount][5] = {
    {0, 15, 80, 500, 3000}, // Wild
    {0, 10, 50, 200, 800},  // Hole in One
    {0, 5, 30, 150, 500},   // Cart
    {0, 0, 25, 80, 400},    // Birdie
    {0, 0, 20, 50, 200},    // Irons
    {0, 0, 15, 40, 125},    // Par
    {0, 0, 10, 30, 65},     // Driver
    {0, 0, 5, 15, 40},      // Shoes
    {0, 2, 5, 10, 30},      // Golf ball
    {0, 1, 2, 5, 10},       // Scatter, in total bets
    {0, 0, 0, 0, 0},        // the golfers pay nothing on the lines
    {0, 0, 0, 0, 0},        {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// The Dream World strips hold a wild at reel 1 stop 33, reel 2 stop 27, reel 3 stop 29 and reel 4
// stop 27; reel 5 is the same in both worlds.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {8, 5, 4, 10, 5, 8, 7, 8, 4, 2, 7, 8, 6, 9, 4, 7, 8, 4, 4, 3, 6, 9, 8,  4, 7, 6, 8, 0, 2,  8, 9, 7,
         4, 8, 4, 6,  3, 7, 4, 6, 7, 8, 6, 7, 5, 6, 7, 1, 8, 6, 2, 3, 5, 7, 11, 6, 2, 8, 1, 2, 10, 5, 8, 3},
        {8, 3, 4, 11, 5, 8, 7,  8, 13, 4, 7, 8, 6, 9, 4, 7, 8, 2, 4, 7, 4, 9, 8, 4, 7, 6, 8, 7, 6, 8, 6, 7,
         4, 8, 5, 6,  3, 7, 12, 6, 7,  0, 6, 7, 5, 6, 7, 1, 6, 6, 2, 3, 5, 7, 4, 6, 2, 8, 1, 2, 2, 5, 7, 3},
        {8, 3, 4, 13, 7, 8, 7, 8, 7, 4, 7, 8, 6, 9, 4, 7, 8, 1, 4, 0, 6, 9, 8, 4, 7, 6, 8, 4, 7,  8, 5, 7,
         4, 8, 2, 6,  3, 4, 5, 6, 7, 8, 6, 2, 5, 6, 7, 1, 8, 6, 2, 3, 5, 7, 6, 6, 2, 8, 1, 2, 11, 5, 8, 3},
        {8, 3, 4, 12, 5, 8, 7, 8, 8, 2, 3, 7, 4, 9, 4, 7, 8, 1, 4, 7, 4, 9, 8,  4, 7, 6, 8, 7, 6, 2, 5, 11,
         4, 0, 6, 6,  3, 7, 8, 6, 7, 4, 6, 8, 5, 6, 7, 1, 4, 6, 2, 3, 5, 7, 12, 6, 2, 8, 1, 2, 6, 5, 7, 3},
        {8, 3, 4, 10, 3, 8, 7, 8, 6, 2, 7, 8, 5, 6, 4, 7, 8, 1, 4, 0, 6, 13, 8, 4, 7, 6, 8, 4, 4, 8, 5, 7,
         4, 9, 6, 7,  3, 4, 5, 6, 7, 8, 6, 7, 5, 6, 7, 1, 8, 6, 2, 3, 4, 7,  9, 6, 2, 8, 1, 2, 6, 5, 8, 3},
    },
    {
        {8, 5, 4, 10, 5, 8, 7, 8, 4, 2, 7, 8, 6, 9, 4, 7, 8, 4, 4, 3, 6, 9, 8,  4, 7, 6, 8, 0, 2,  8, 9, 7,
         4, 0, 4, 6,  3, 7, 4, 6, 7, 8, 6, 7, 5, 6, 7, 1, 8, 6, 2, 3, 5, 7, 11, 6, 2, 8, 1, 2, 10, 5, 8, 3},
        {8, 3, 4, 11, 5, 8, 7,  8, 13, 4, 7, 8, 6, 9, 4, 7, 8, 2, 4, 7, 4, 9, 8, 4, 7, 6, 8, 0, 6, 8, 6, 7,
         4, 8, 5, 6,  3, 7, 12, 6, 7,  0, 6, 7, 5, 6, 7, 1, 6, 6, 2, 3, 5, 7, 4, 6, 2, 8, 1, 2, 2, 5, 7, 3},
        {8, 3, 4, 13, 7, 8, 7, 8, 7, 4, 7, 8, 6, 9, 4, 7, 8, 1, 4, 0, 6, 9, 8, 4, 7, 6, 8, 4, 7,  0, 5, 7,
         4, 8, 2, 6,  3, 4, 5, 6, 7, 8, 6, 2, 5, 6, 7, 1, 8, 6, 2, 3, 5, 7, 6, 6, 2, 8, 1, 2, 11, 5, 8, 3},
        {8, 3, 4, 12, 5, 8, 7, 8, 8, 2, 3, 7, 4, 9, 4, 7, 8, 1, 4, 7, 4, 9, 8,  4, 7, 6, 8, 0, 6, 2, 5, 11,
         4, 0, 6, 6,  3, 7, 8, 6, 7, 4, 6, 8, 5, 6, 7, 1, 4, 6, 2, 3, 5, 7, 12, 6, 2, 8, 1, 2, 6, 5, 7, 3},
        {8, 3, 4, 10, 3, 8, 7, 8, 6, 2, 7, 8, 5, 6, 4, 7, 8, 1, 4, 0, 6, 13, 8, 4, 7, 6, 8, 4, 4, 8, 5, 7,
         4, 9, 6, 7,  3, 4, 5, 6, 7, 8, 6, 7, 5, 6, 7, 1, 8, 6, 2, 3, 4, 7,  9, 6, 2, 8, 1, 2, 6, 5, 8, 3},
    },
};

// Each pair is the lowest multiple of the total bet and the number of values from there, by rank:
// {30, 21} gives 30 to 50, {12, 7} gives 12 to 18, {4, 7} gives 4 to 10 and {1, 3} gives 1 to 3.
// The ranges don't overlap, so a better rank pays more.
const PrizeDraw LongDrivePrizes[4] = {{30, 21}, {12, 7}, {4, 7}, {1, 3}};
// Gives 17 to 23, 9 to 15, 3 to 7 and 1 to 2. Ranks 1 and 2 cross the sound limits of 10 and 6
// total bets, so the same rank can sound different from one round to the next.
const PrizeDraw IronPuttPrizes[4] = {{17, 7}, {9, 7}, {3, 5}, {1, 2}};
// Gives 10 to 14, 6 to 9, 3 to 5 and 1 to 2, so in a replay rank 0 has the top sound, rank 1 the
// middle one and the others the low one.
const PrizeDraw ReplayPrizes[4] = {{10, 5}, {6, 4}, {3, 3}, {1, 2}};

// Left, top, width and height. The golfers aren't stored from left to right: entry 3 stands
// leftmost at x 64, then 1, 0 and 2. GolferMouseOverCentres keeps the same order.
const float GolferRects[4][4] = {{582, 16, 158, 453}, {320, 16, 158, 453}, {828, 16, 158, 453}, {64, 16, 158, 453}};
const float IronRects[4][4] = {{36, 414, 251, 157}, {313, 413, 166, 188}, {571, 414, 157, 200}, {776, 416, 213, 190}};
// The index becomes puttChoice_, which also selects the start in PuttStarts and the movie, so
// these must share one order.
const float PuttRects[4][4] = {{25, 73, 106, 130}, {206, 39, 106, 130}, {375, 19, 106, 130}, {542, 21, 106, 130}};
const float BallRects[3][4] = {{266, 420, 101, 139}, {459, 420, 101, 139}, {651, 420, 101, 139}};
const float PuttStarts[4][2] = {{75, 195}, {250, 157}, {416, 134}, {575, 133}};
const float PuttLabelCentres[4][2] = {{92, 140.5f}, {265, 107.5f}, {436, 88.5f}, {605, 89.5f}};
// Inner and outer radius about the cup by rank, the inner excluded and the outer included, so a
// distance of exactly 75 belongs to rank 1. Row 0 isn't read, as rank 0 takes the cup itself. Each
// other ring must reach onto the screen, or the draw in PreparePuttForDough would never end.
const float PuttRings[4][2] = {{0, 0}, {15, 75}, {75, 150}, {150, 250}};

// The outer index follows BallRects: the x values near 312, 509 and 701 lie close to the middles
// of the three balls.
const float OutcomeLabelPaths[3][3][4] = {
    {{312.5f, 349.5f, 312.5f, 409.5f}, {312.5f, 357, 312.5f, 467}, {313.5f, 470.5f, 313.5f, 360.5f}},
    {{509.5f, 349.5f, 509.5f, 409.5f}, {509.5f, 357, 509.5f, 467}, {510.5f, 470.5f, 510.5f, 360.5f}},
    {{701.5f, 349.5f, 701.5f, 409.5f}, {701.5f, 357, 701.5f, 467}, {702.5f, 470.5f, 702.5f, 360.5f}},
};

const float GolferMouseOverCentres[4][2] = {{640, 357.5f}, {384.5f, 357.5f}, {897, 357.5f}, {128.5f, 357.5f}};
const float IronMouseOverCentres[4][2] = {{158.5f, 460.5f}, {393.5f, 473}, {657.5f, 484.5f}, {892.5f, 481.5f}};
const float PuttMouseOverCentres[4][2] = {{151, 191}, {304.5f, 175}, {437.5f, 165.5f}, {566.5f, 165}};
const float PuttMovieCentres[4][2] = {{83, 142}, {260, 107}, {428, 87}, {594, 89}};

// In the order of the golfer symbols, so entry 0 belongs to symbol 10 and entry 3 to symbol 13.
const char* const GolferNames[4] = {"Jodd", "Morvey", "Dassel", "Tobrin"};

// Symbols 1, 3 and 5 share one still image and differ only in their movies.
const char* const SymbolImages[SymbolCount] = {
    "Wild.png",        "SymbolGreen.png",  "SymbolCart.png",   "SymbolGreen.png",    "SymbolIrons.png",
    "SymbolGreen.png", "SymbolDriver.png", "SymbolShoes.png",  "SymbolGolfBall.png", "Scatter.png",
    "SymbolJodd.png",  "SymbolMorvey.png", "SymbolDassel.png", "SymbolTobrin.png",
};

// Symbols 6, 7 and 8 have no movie, so an entry must be checked for null before use.
const char* const SymbolMovies[SymbolCount] = {
    "Wild.bik",
    "SymbolGreenHIO.bik",
    "SymbolCart.bik",
    "SymbolGreenBirdie.bik",
    "SymbolIrons.bik",
    "SymbolGreenPar.bik",
    nullptr,
    nullptr,
    nullptr,
    "Scatter.bik",
    "SymbolJodd.bik",
    "SymbolMorvey.bik",
    "SymbolDassel.bik",
    "SymbolTobrin.bik",
};

// The second glyph is narrower than the rest, so a text's width has to be summed: glyphs 0, 1, 1
// take 30 + 22 + 22 = 74.
const int FontWidths[FontGlyphs] = {30, 22, 30, 30, 30, 30, 30, 30, 30, 30};

} // namespace VideoSlotHarrowelTables
