/*
 * Supplies the constant data the machine looks up by index: its symbols, reel strips, forced
 * results and the layout and speeds of the drilling bonus. Tables about the same thing share one
 * index, so a symbol, bit, rig or text has to keep its place in each of them. The strips hold
 * symbol indices, which lead on to the names and pays. Positions come in two units: the bit
 * rectangles are pixels that the code divides by the pixel basis, while the text rectangles are
 * already fractions of the screen.
 */
#include "machines/downloads/Brenlock/VideoSlotBrenlockTables.h"

namespace VideoSlotBrenlockTables {

// These are file name stems as well: LoadStep adds ".png" and ".bik", so index 0 asks for
// Barrrels.png. The spelling has to follow the asset files.
const char* const SymbolNames[SymbolCount] = {"Barrrels",  "Cash",      "GasPump", "OilRig", "OilDerick", "OilPump",
                                              "SpotOiler", "Trucker",   "Bonus",   "Scatter", "Wild"};

// The letters do not run in order at the end: Scatter, index 9, has the K texture and Wild, index
// 10, the J texture.
const char* const SymbolMovieTextures[SymbolCount] = {"SymbolABink", "SymbolBBink", "SymbolCBink", "SymbolDBink",
                                                      "SymbolEBink", "SymbolFBink", "SymbolGBink", "SymbolHBink",
                                                      "SymbolIBink", "SymbolKBink", "SymbolJBink"};

// The columns stand for one to five of the symbol, so two Barrels pay 2 and five pay 100. The
// Bonus row is all zeros, as that symbol leads to the drilling bonus instead.
const int32_t PayTable[SymbolCount][5] = {
    {0, 2, 5, 20, 100},      // Barrels
    {0, 0, 10, 20, 100},     // Cash
    {0, 0, 15, 40, 100},     // GasPump
    {0, 0, 50, 150, 400},    // OilRig
    {0, 5, 50, 200, 500},    // OilDerick
    {0, 0, 40, 100, 300},    // OilPump
    {0, 0, 25, 80, 300},     // SpotOiler
    {0, 0, 20, 50, 200},     // Trucker
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 8, 25, 200},      // Scatter (times the total bet)
    {2, 10, 75, 400, 2000},  // Wild
};

// One entry for each symbol; C++ would fill an omitted one with 0, not -1.
const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Indexed by world, reel and position, with 64 symbol indices to a reel. A number left out at the
// end of a strip would silently become 0, which is Barrels.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {0, 7, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 2, 9, 6, 1, 0, 4, 6, 10, 2, 9, 0, 6, 1, 2, 0, 10, 8, 0, 7, 1,
         6, 0, 7, 2, 5, 1, 7, 2, 1, 0, 2, 8, 7, 2, 1, 4, 0, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 7, 1, 0, 2, 9, 6, 1, 0, 4, 6, 1, 6, 9, 0, 6, 1, 2, 0, 1, 2, 0, 7, 1,
         6, 10, 7, 2, 5, 1, 8, 2, 1, 10, 4, 1, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 1, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 7, 1, 0, 2, 9, 6, 1, 0, 4, 6, 10, 2, 9, 0, 6, 1, 2, 0, 6, 8, 0, 7, 1,
         6, 0, 7, 2, 5, 6, 7, 2, 1, 0, 2, 8, 7, 2, 1, 4, 0, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 3, 5, 1, 7, 9, 6, 1, 0, 4, 6, 1, 6, 9, 0, 6, 1, 2, 0, 1, 2, 8, 7, 1,
         6, 10, 7, 2, 5, 1, 8, 2, 1, 10, 4, 8, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 1, 5},
        {0, 5, 6, 8, 5, 0, 1, 0, 8, 3, 1, 0, 10, 9, 6, 1, 0, 4, 6, 10, 2, 8, 0, 6, 1, 2, 0, 10, 8, 0, 7, 1,
         6, 0, 7, 1, 5, 6, 7, 2, 1, 0, 2, 8, 7, 2, 1, 4, 0, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
    },
    {
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 2, 9, 6, 1, 0, 4, 6, 10, 2, 9, 0, 6, 1, 2, 0, 10, 8, 0, 7, 1,
         6, 10, 7, 2, 5, 1, 8, 2, 1, 10, 4, 8, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 10, 9, 6, 1, 0, 4, 6, 10, 6, 9, 0, 6, 1, 2, 0, 10, 2, 0, 7, 1,
         6, 10, 7, 2, 5, 1, 8, 2, 1, 10, 4, 8, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 10, 9, 6, 1, 7, 4, 6, 2, 6, 9, 0, 6, 1, 2, 0, 10, 2, 0, 7, 1,
         6, 10, 7, 9, 5, 1, 8, 2, 1, 10, 4, 8, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 2, 5},
        {0, 5, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 10, 9, 6, 1, 8, 4, 6, 2, 6, 9, 0, 6, 1, 2, 0, 10, 8, 0, 7, 1,
         6, 10, 7, 0, 5, 1, 10, 2, 1, 10, 4, 8, 7, 5, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 2, 5},
        {10, 5, 6, 8, 7, 0, 1, 0, 8, 3, 1, 0, 2, 9, 6, 1, 9, 4, 6, 10, 5, 9, 0, 6, 1, 2, 0, 10, 8, 0, 7, 1,
         6, 10, 7, 2, 5, 1, 8, 0, 1, 10, 4, 8, 7, 2, 1, 4, 8, 2, 3, 5, 7, 1, 8, 2, 3, 0, 4, 3, 8, 7, 0, 5},
    },
};

// Read as strip positions, the first row finds symbol 8, the Bonus, at position 3 of every reel in
// both worlds, so a change to the strips can break these rows. The -1 entries are no position and
// must be tested for before indexing a strip.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {3, 3, 3, 3, 3},  // 2
    {4, 2, 4, -1, 4}, // 3
    {3, 0, 3, 0, -1}, // 4
};

// DealDrillBits draws again until it hits an unused entry, so there must be at least as many
// speeds as bits or it would never finish. At 1.28 pixels a second per unit, 7 drills about 9
// pixels a second and 30 about 38. DrillLoopForSpeed gives 7 to 14 the first loop, 19 to 27 the
// second and 30 the third.
const int32_t BitSpeeds[BitSpeedCount] = {7, 11, 14, 19, 23, 27, 30};

// Left, top, width and height in pixels. Each top is the one above plus 97: 94, 191, 288.
const float BitRects[BitCount][4] = {{885, 94, 100, 97}, {885, 191, 100, 97}, {885, 288, 100, 97}};
// Same index as rigs_: the outer columns, 0 and 2, belong to the rivals.
const float RigColumns[RigCount] = {116.5f, 378.5f, 622.5f};
const float RigCentres[RigCount][2] = {{110, 128}, {374, 128}, {620, 128}};
const float DrillArea[4] = {0, 259, 1024, 419};
const float ReservoirCentre[2] = {512, 670.5f};
const float FloatBoxCentre[2] = {387.5f, 380};
const float SideBarCentre[2] = {937, 273};

// Counted from ',', the three zero widths fall on '-', '.' and '/', and the digits start at the
// fifth entry.
const int SmallFontWidths[SmallFontGlyphs] = {8, 0, 0, 0, 14, 10, 16, 17, 17, 15, 16, 15, 17, 16};
const int LargeFontWidths[LargeFontGlyphs] = {41, 40, 30, 44, 48, 48, 42, 45, 43, 48, 44};

// The order must follow the text indices, since makeText uses one index for both this table and
// texts_. The picks entry, for example, is 942, 17, 40 by 28 in pixels on a 1024 by 768 screen.
const float TextRects[TextCount][4] = {
    {0.2568359f, 0.4335938f, 0.0449219f, 0.046875f},  // instructions count
    {0.9199219f, 0.0221354f, 0.0390625f, 0.0364583f}, // picks
    {0.8378906f, 0.1510417f, 0.1113281f, 0.0364583f}, // oil left
    {0.8583984f, 0.2825521f, 0.1113281f, 0.0364583f}, // player drilled
    {0.8583984f, 0.4023438f, 0.1113281f, 0.0364583f}, // player pumped
    {0.8583984f, 0.5533854f, 0.1113281f, 0.0364583f}, // bonus win
    {0.2197266f, 0.4622396f, 0.3789063f, 0.09375f},   // congratulations
    {0.1669922f, 0.1458333f, 0.0683594f, 0.0434375f}, // rig 0 pumped
    {0.1669922f, 0.1901042f, 0.0683594f, 0.0334375f}, // rig 0 drilled
    {0.4150391f, 0.1067708f, 0.0878906f, 0.0364583f}, // rig 1 pumped
    {0.4150391f, 0.1666667f, 0.0878906f, 0.0364583f}, // rig 1 drilled
    {0.6572266f, 0.1458333f, 0.0683594f, 0.0334375f}, // rig 2 pumped
    {0.6572266f, 0.1901042f, 0.0683594f, 0.0334375f}, // rig 2 drilled
};

} // namespace VideoSlotBrenlockTables
