/*
 * Holds the constant data that the drawing, loading and sound code index: reel strips and pays,
 * the bonus road map with its screen positions, the trucks' values, and the file names of pictures
 * and movies. The tables run in parallel, so one symbol, node, truck, event or movie number picks
 * matching rows from several of them, and an entry moved in one must move in the others. Positions
 * are in pixels of the 1024 x 768 basis and are divided by it where they are used. Unused places
 * in the road table hold -1.
 */
#include "machines/downloads/Verazorir/VideoSlotVerazorirTables.h"

namespace VideoSlotVerazorirTables {

// These names become file names: LoadStep adds .png for the still picture and .bik for the movie.
// Their order fixes the symbol numbers used in the strips and pay rows, so 0 is Bonus and 9 is
// WILD.
const char* const SymbolNames[SymbolCount] = {"Bonus",   "CB",      "Coffee", "InterstateSign", "PatrolLogo",
                                              "Scatter", "Shifter", "Tires",  "TruckerCab",     "WILD"};

// Each symbol's movie has a texture name of its own, so the movies can be loaded side by side
// without sharing a target.
const char* const SymbolMovieTextures[SymbolCount] = {
    "BonusSymbolBink",   "CBSymbolBink",      "CoffeeSymbolBink", "InterstateSignSymbolBink", "PatrolLogoSymbolBink",
    "ScatterSymbolBink", "ShifterSymbolBink", "TiresSymbolBink",  "TruckerCabSymbolBink",     "WildSymbolBink"};

// Bonus, Scatter, TruckerCab and WILD movies load without alpha, the other six with it. The flag
// has to fit the movie file of the same row.
const bool SymbolMovieAlpha[SymbolCount] = {false, true, true, true, true, false, true, true, false, false};

// The column is the number of matching symbols less one: three TruckerCab read column 2 and pay
// 100, five read column 4 and pay 3000. The Bonus row is all zeros, so that symbol pays nothing by
// itself.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 0, 0, 0},         // Bonus
    {0, 2, 5, 20, 100},      // CB
    {0, 2, 5, 20, 100},      // Coffee
    {0, 0, 10, 50, 500},     // InterstateSign
    {0, 0, 10, 50, 400},     // PatrolLogo
    {0, 0, 2, 10, 100},      // Scatter (times the total bet)
    {0, 5, 50, 300, 2500},   // Shifter
    {0, 0, 10, 50, 250},     // Tires
    {0, 10, 100, 500, 3000}, // TruckerCab
    {0, 10, 100, 500, 5000}, // WILD
};

const int32_t SymbolAchievements[SymbolCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Two sets of five reels with 64 stops each, every entry a symbol number. The second set is richer
// in WILD (9): its reels hold 2, 2, 3, 3 and 2 of them against 1, 1, 2, 2 and 2 in the first.
// Changing an entry changes the odds of the game.
const int32_t Strips[WorldCount][ReelCount][StripLength] = {
    {
        {7, 7, 4, 0, 7, 3, 1, 1, 0, 6, 1, 3, 2, 5, 4, 1, 5, 8, 4, 9, 2, 5, 3, 4, 1, 2, 1, 3, 0, 4, 7, 1,
         4, 3, 7, 2, 3, 1, 7, 2, 1, 4, 2, 0, 7, 2, 1, 8, 5, 2, 6, 3, 7, 1, 0, 2, 6, 1, 8, 6, 0, 7, 2, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 1, 7, 8, 4, 1, 4, 5, 6, 4, 1, 2, 6, 3, 2, 6, 7, 1,
         4, 3, 7, 2, 3, 1, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 7, 2, 5, 4, 1, 7, 8, 4, 7, 4, 5, 6, 4, 1, 9, 8, 3, 2, 6, 7, 2,
         4, 3, 7, 2, 3, 2, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 1, 7, 8, 4, 1, 4, 5, 7, 4, 3, 2, 6, 3, 2, 0, 7, 9,
         4, 3, 7, 2, 3, 1, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 2, 7, 8, 4, 1, 4, 5, 2, 4, 1, 9, 6, 3, 2, 6, 7, 1,
         4, 3, 7, 2, 3, 1, 0, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 7, 0, 7, 1, 3},
    },
    {
        {7, 7, 4, 0, 7, 3, 1, 1, 0, 6, 1, 3, 2, 5, 4, 1, 5, 8, 4, 9, 8, 5, 3, 4, 9, 2, 1, 3, 0, 4, 7, 8,
         4, 3, 7, 2, 3, 1, 7, 2, 1, 4, 2, 0, 7, 2, 1, 8, 5, 2, 6, 3, 7, 1, 0, 2, 6, 1, 8, 6, 0, 7, 2, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 1, 7, 8, 4, 1, 4, 5, 6, 4, 9, 2, 6, 3, 2, 6, 7, 0,
         4, 3, 7, 2, 3, 1, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 7, 2, 5, 4, 1, 7, 8, 4, 7, 4, 5, 6, 4, 1, 2, 8, 3, 9, 6, 7, 2,
         4, 3, 7, 9, 3, 2, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 7, 0, 8, 4, 1, 4, 5, 7, 4, 3, 9, 6, 3, 2, 0, 7, 1,
         4, 3, 7, 2, 3, 9, 5, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 6, 0, 7, 1, 3},
        {4, 3, 4, 0, 7, 4, 1, 2, 0, 7, 1, 3, 2, 5, 4, 2, 7, 8, 4, 1, 4, 5, 2, 4, 9, 2, 6, 3, 0, 6, 7, 1,
         4, 3, 7, 5, 3, 1, 0, 2, 1, 9, 8, 1, 7, 2, 1, 8, 0, 2, 6, 3, 7, 1, 0, 2, 6, 2, 8, 7, 0, 7, 1, 3},
    },
};

// One row for each forced outcome, one entry for each reel. A -1 is not a position on a strip, so
// it must not be used as an index.
const int32_t ForcedStops[ForcedOutcomeCount][ReelCount] = {
    {6, 6, 6, 4, 0},  // 2
    {4, 2, 4, -1, 4}, // 3
    {3, 0, 3, 0, -1}, // 4
};

// The events that can be drawn on the road. The headquarters and well-done events have movies and
// plaques below but are left out here, so a random draw cannot give them.
const int32_t RandomEvents[RandomEventCount] = {EventAccidentAhead, EventClearRoad, EventIcyRoad, EventStationClosed,
                                                EventStationOpen};
// Row n here and row n of EventPlaques describe the same event; row 3, for example, pairs the
// headquarters movie with the swap plaque.
const int32_t EventMovies[7] = {MovieAccidentAhead, MovieClearRoad,   MovieIcyRoad, MovieHeadquarters,
                                MovieStationClosed, MovieStationOpen, MovieWellDone};
// Clear road and well done share the logo plaque, so the plaque alone does not tell which event is
// on.
const int32_t EventPlaques[7] = {PlaqueAccidentAhead, PlaqueLogo,        PlaqueIcyCondition, PlaqueSwapCargo,
                                 PlaqueStationClosed, PlaqueStationOpen, PlaqueLogo};

// The exits of each node, filled from the left. Every exit leads to a higher number, so a route
// cannot loop, and every route crosses node 22 and ends at 34. One route is 0, 3, 7, 12, 17, 22,
// 23, 26, 30, 34: nine roads, and the other routes have nine as well.
const int32_t NextNodes[NodeCount][3] = {
    {3, 4, -1},   // 0
    {4, 5, -1},   // 1
    {5, 6, -1},   // 2
    {7, 8, -1},   // 3
    {8, 9, -1},   // 4
    {9, 10, -1},  // 5
    {10, 11, -1}, // 6
    {12, -1, -1}, // 7
    {12, 13, -1}, // 8
    {13, 14, -1}, // 9
    {14, 15, -1}, // 10
    {16, -1, -1}, // 11
    {17, 18, -1}, // 12
    {18, 19, -1}, // 13
    {19, 20, -1}, // 14
    {20, 21, -1}, // 15
    {21, -1, -1}, // 16
    {22, -1, -1}, // 17
    {22, -1, -1}, // 18
    {22, -1, -1}, // 19
    {22, -1, -1}, // 20
    {22, -1, -1}, // 21
    {23, 24, 25}, // 22
    {26, 27, -1}, // 23
    {27, 28, -1}, // 24
    {28, 29, -1}, // 25
    {30, 31, -1}, // 26
    {31, -1, -1}, // 27
    {32, -1, -1}, // 28
    {32, 33, -1}, // 29
    {34, -1, -1}, // 30
    {34, -1, -1}, // 31
    {34, -1, -1}, // 32
    {34, -1, -1}, // 33
    {-1, -1, -1}, // 34
};
// The first 35 points are the nodes in order. The last three are not nodes but places for other
// pictures, reached through the same NodePoint call by named indices such as GaugePoint.
const float NodePoints[ScreenPointCount][2] = {
    {97.5f, 135.5f},  {120.5f, 213.5f}, {89.5f, 280.5f},  {171.5f, 98.5f},  {180.5f, 168.5f}, {183.5f, 249.5f},
    {140.5f, 336.5f}, {242.5f, 80.5f},  {258.5f, 141.5f}, {260.5f, 202.5f}, {254.5f, 291.5f}, {215.5f, 357.5f},
    {333.5f, 77.5f},  {330.5f, 157.5f}, {332.5f, 240.5f}, {329.5f, 307.5f}, {328.5f, 376.5f}, {440.5f, 94.5f},
    {399.5f, 137.5f}, {388.5f, 198.5f}, {399.5f, 259.5f}, {429.5f, 315.5f}, {495.5f, 194.5f}, {575.5f, 198.5f},
    {553.5f, 238.5f}, {515.5f, 268.5f}, {654.5f, 206.5f}, {608.5f, 251.5f}, {568.5f, 304.5f}, {548.5f, 362.5f},
    {712.5f, 249.5f}, {661.5f, 282.5f}, {627.5f, 331.5f}, {617.5f, 387.5f}, {701, 341},       {381.5f, 244},
    {386, 240},       {703, 595},
};
// Left, top, width and height, centred on the point of the same node: node 0 gives 83 + 14.5 =
// 97.5 and 121 + 14.5 = 135.5. The finish has a larger square, 673 + 28 = 701 and 313 + 28 = 341.
// Move a node in both tables or its picture and its rectangle drift apart.
const float NodeRects[NodeCount][4] = {
    {83, 121, 29, 29},  {106, 199, 29, 29}, {75, 266, 29, 29},  {157, 84, 29, 29},  {166, 154, 29, 29},
    {169, 235, 29, 29}, {126, 322, 29, 29}, {228, 66, 29, 29},  {244, 127, 29, 29}, {246, 188, 29, 29},
    {240, 277, 29, 29}, {201, 343, 29, 29}, {319, 63, 29, 29},  {316, 143, 29, 29}, {318, 226, 29, 29},
    {315, 293, 29, 29}, {314, 362, 29, 29}, {426, 80, 29, 29},  {385, 123, 29, 29}, {374, 184, 29, 29},
    {385, 245, 29, 29}, {415, 301, 29, 29}, {481, 180, 29, 29}, {561, 184, 29, 29}, {539, 224, 29, 29},
    {501, 254, 29, 29}, {640, 192, 29, 29}, {594, 237, 29, 29}, {554, 290, 29, 29}, {534, 348, 29, 29},
    {698, 235, 29, 29}, {647, 268, 29, 29}, {613, 317, 29, 29}, {603, 373, 29, 29}, {673, 313, 56, 56},
};
// No exit in NextNodes leads to these three, so a truck can be on one only by starting there.
const int32_t StartNodes[StartChoices] = {0, 1, 2};
const float TruckStartPoint[2] = {60.5f, 207.5f};

// Five truck rows, the two decision buttons, then two empty rectangles. The centres match
// TruckPoints: 464 + 114.5 = 578.5 and 492 + 25.5 = 517.5 for the first truck, 48 + 77 = 125 and
// 467 + 33 = 500 for the left button.
const float ButtonRects[ButtonRectCount][4] = {
    {464, 492, 229, 51}, {464, 545, 229, 51}, {464, 599, 229, 51}, {464, 652, 229, 51}, {464, 706, 229, 51},
    {48, 467, 154, 66},  {223, 467, 154, 66}, {0, 0, 0, 0},        {0, 0, 0, 0},
};

// The first five are indexed by truck number; the others are reached by named indices for the
// cargo tag and the two buttons.
const float TruckPoints[8][2] = {{578.5f, 517.5f}, {578.5f, 570.5f}, {578.5f, 624.5f}, {578.5f, 677.5f},
                                 {578.5f, 731.5f}, {877, 582},       {125, 500},       {300, 500}};
const float PlaquePoint[2] = {215, 647};

// Truck n takes its cargo from here and its log value from the next table, and both rise with n:
// truck 2 pairs 2000 with 30000.
const int64_t CargoPerLineBet[TruckCount] = {500, 1000, 2000, 3200, 5500};
const int32_t TruckLogValues[TruckCount] = {10000, 22000, 30000, 40500, 50000};

// plaqueIndex_ picks from this list, and DrawBonusGameScreen draws no plaque when it is out of
// range. Loading stage 60 loads the whole list.
const char* const PlaqueImages[PlaqueCount] = {
    "InstructionPlaque.png",  "InstructionPlaque2.png",   "AccidentAheadPlaque.png", "BustedPlaque.png",
    "IcyConditionPlaque.png", "LogoPlaque.png",           "StationClosedPlaque.png", "StationOpenPlaque.png",
    "SwapCargoPlaque.png",    "TruckSelectionPlaque.png", "SwapDecisionPlaque.png"};
const char* const CargoTagImages[TruckCount] = {"CargoTagCorvanths.png", "CargoTagOrvaline.png", "CargoTagDwimmel.png",
                                                "CargoTagStroyve.png", "CargoTagPellum.png"};
const char* const RoadMovieFiles[RoadMovieCount] = {
    "AccidentAheadSign.bik",  "ClearRoadSign.bik",     "IcyRoadSign.bik",
    "VarnixHQSign.bik",       "StationClosedSign.bik", "StationOpenSign.bik",
    "TruckerCabHonkLoop.bik", "TruckerCabLoop.bik",    "WellDoneSign.bik"};
// Stems, not file names: PlayVoice adds a clip number and .ogg. PlayRoadMovie tests the first
// character, so a movie without a voice needs an empty string here and not a null pointer.
const char* const RoadMovieVoices[RoadMovieCount] = {"VerazorirAccident",
                                                     "",
                                                     "VerazorirIcyRoads",
                                                     "",
                                                     "VerazorirClosedWeighStation",
                                                     "VerazorirOpenWeighStation",
                                                     "",
                                                     "",
                                                     "VerazorirCongrats"};

// Glyph widths in pixels from '0' on. This font has eleven entries and the award font ten;
// LoadDigitFont takes the glyph count from the array length, so the length must match the image.
const int LogFontWidths[LogFontGlyphs] = {25, 18, 26, 25, 27, 26, 25, 25, 25, 25, 8};
const int AwardFontWidths[AwardFontGlyphs] = {52, 32, 45, 45, 49, 45, 48, 42, 47, 48};
const float CargoTextRect[4] = {709, 456, 330, 52};
const float LogTextRect[4] = {709, 648, 330, 52};
const float AwardTextRect[4] = {235, 219, 520, 62};

} // namespace VideoSlotVerazorirTables
