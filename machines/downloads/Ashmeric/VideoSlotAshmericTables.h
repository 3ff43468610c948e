#pragma once
// The tables of the Ashmeric machine: symbols and their art, the pays, the strips of both money
// worlds for the base game and the free spins, the developer's forced stops, the acorn equation
// bonus's numbers and places, and the walking creature's targets and path.
#include <cstdint>

namespace VideoSlotAshmericTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAcorn = 0, // pays from two
    SymbolFreeSpin = 1, // reels 1, 3 and 5: three or more start five free spins; no pay
    SymbolEquation = 2, // reels 2 and 4: two or more start the acorn equation bonus; no pay
    SymbolButterfly = 3,
    SymbolGnome = 4,
    SymbolGoblin = 5,
    SymbolLeaf = 6,
    SymbolRainbow = 7, // pays from two
    SymbolScatter = 8, // pays anywhere in view, times the total bet
    SymbolToadstools = 9,
    SymbolWand = 10, // its animation is drawn above the reels' overlay
    SymbolWild = 11, // pays from two; also the jackpot symbol
};

// The art name of each symbol: "Gfx/Symbols/" + name + ".png" is its still, ".bik" its movie.
extern const char* const SymbolNames[SymbolCount];
// The movie texture of each symbol that has a movie; nullptr for none.
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row by count in view).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// The thirteen spin messages.
extern const char* const SpinMessages[13];

constexpr int32_t FreeSpinsPerTrigger = 5;

// --- the acorn equation bonus ------------------------------------------------------------------------
constexpr int BoxCount = 5;   // A, B, C, D, E
constexpr int AcornCount = 5; // acorns dealt per box
// The numbers an acorn of each box may hide, drawn with RandomUInt32() % count; boxes A to C are
// scaled by the total bet.
extern const int32_t BoxValues[BoxCount][9];
extern const int32_t BoxValueCounts[BoxCount];
extern const bool BoxScaled[BoxCount];
// Rectangles in pixels of the 1024 x 768 screen: left, top, width, height.
extern const float AcornRects[AcornCount][4];
extern const float AcornNumberRects[AcornCount][4];
extern const float FormulaTextRects[BoxCount][4];
extern const float FormulaBoxRects[BoxCount][4];
extern const float FairyDustPoints[BoxCount][2];
extern const float TakeCreditsRect[4];
extern const float ChangeNumberRect[4];
extern const float TotalTextRect[4];
extern const float PopupWinTextRect[4];
constexpr float PromptX = 512.0f, PromptY = 260.5f;
constexpr float TakePopupX = 512.0f, TakePopupY = 320.0f;
constexpr float CongratsX = 512.0f, CongratsY = 312.5f;
constexpr uint32_t BlinkMs = 750;

// --- the walking creature -----------------------------------------------------------------------------
// The symbol the creature turns wild, by RandomUInt32() & 7.
extern const int32_t WalkTargets[8];
constexpr float WalkSpeed = 0.33f;        // screen widths a second
constexpr float InstaWalkSpeed = 900.0f;  // the developer's insta-spin
constexpr float WalkOffLeftX = -180.5f;   // pixels of the 1024-wide screen
constexpr float WalkOffRightX = 1204.5f;
constexpr float WalkStandOffX = 138.0f;   // from the touched cell's centre
constexpr float WalkHighY = 237.0f;       // rows 1 and 2
constexpr float WalkLowY = 352.0f;        // row 3
constexpr int TouchFrame = 20;            // the touch movie's frame that turns the cells
constexpr uint32_t TransitionFadeMs = 350;

} // namespace VideoSlotAshmericTables
