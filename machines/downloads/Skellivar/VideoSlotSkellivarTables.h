#pragma once
// The tables of the Skellivar machine: symbols, pays, the two strip sets (Real World and Dream World),
// the scatter pick's layout, the barn bonus round's boosts and screen layout, and the corn field's
// stalk places, growth tiers and prizes.
#include <cstdint>

namespace VideoSlotSkellivarTables {

constexpr int32_t GameId = 233;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 10;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolBonusFarmer = 0, // three on a played line from reel 1 open the barn bonus round
    SymbolCombine = 1,
    SymbolCornEar = 2,
    SymbolCornKernel = 3,
    SymbolCornWagon = 4,
    SymbolRedBarn = 5,
    SymbolScarecrow = 6,
    SymbolScatter = 7, // pays anywhere times the total bet and the multiplier; three open the pick
    SymbolTractor = 8,
    SymbolWild = 9, // also the jackpot symbol
};

// The image of each symbol under "BaseGame/Symbols/".
extern const char* const SymbolImages[SymbolCount];
// The animation movie of each symbol under "Gfx/BaseGame/Symbols/" and its texture; null for none.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The thirteen spin messages.
extern const char* const SpinMessages[13];

// --- the scatter pick (normalised to the 1024 x 768 basis) --------------------------------------
constexpr int CellsPerReel = 6;
constexpr int CellCount = ReelCount * CellsPerReel;
constexpr int MultiplierValues = 5; // 0..4, shown as 1X..5X
constexpr int StartingScatterMultiplier = 2;
constexpr float PanelRest[2] = {0.500488281f, 0.828776062f};
constexpr float PanelDrop = 0.3450521f;
constexpr float KernelRect[4] = {0.442382812f, 0.673177063f, 0.111328125f, 0.14453125f};
constexpr float CellTextRect[4] = {-0.0283203125f, -0.03125f, 0.056640625f, 0.0625f};
constexpr float CellTextDrop = 0.049479168f;
constexpr uint32_t BlinkMs = 750;
constexpr uint32_t PanelMoveMs = 500;
constexpr uint32_t KernelBackMs = 250;
constexpr uint32_t KernelFadeMs = 250;
constexpr uint32_t OverlayGrowMs = 1500;
constexpr uint32_t OverlayFadeMs = 500;
constexpr uint32_t PickEndHoldMs = 1500;

// --- the barn bonus round ------------------------------------------------------------------------
constexpr int BoostCount = 4;
enum Boost : int32_t { BoostDuster = 0, BoostFertiliser = 1, BoostLove = 2, BoostRain = 3 };
// Per boost: image, mouse-over image, field effect image, icon, grey icon.
extern const char* const BoostImages[BoostCount][5];
// The cursor animation's frame stem per boost ("MouseDusterAnim/MouseDuster." + NN + ".png").
extern const char* const BoostCursorStems[BoostCount];
constexpr int CursorFrames = 30;
constexpr uint32_t CursorFrameMs = 33;
constexpr float CursorSize[2] = {0.09765625f, 0.13020833f};
extern const float BoostPickRects[BoostCount][4];
extern const float BoostIconRects[BoostCount][4];
constexpr float SelectionPopUpCentre[2] = {0.500488281f, 0.459635407f};
constexpr float AwardCentre[2] = {0.5f, 0.455729157f};
constexpr float AwardTextRect[4] = {0.172851562f, 0.454427093f, 0.654296875f, 0.08984375f};
constexpr float MeterCentre[2] = {0.887695312f, 0.947265625f};
constexpr float MeterTextRect[4] = {0.776367188f, 0.935546875f, 0.234375f, 0.044270832f};
constexpr float SelectHintCentre[2] = {0.154785156f, 0.130208328f};
constexpr float DusterFrom[2] = {1.264648438f, 0.399739593f};
constexpr float DusterTo[2] = {-0.264648438f, 0.436197907f};
constexpr float DoubleMarkerDrop = 0.22786458f;
constexpr float GoldColour[4] = {1.0f, 0.9647059f, 0.0f, 1.0f};

// --- the corn field ---------------------------------------------------------------------------------
constexpr int StalkCount = 76;
constexpr int StalkFrames = 50;
constexpr int FullFrame = 49;
constexpr int StartFrame = 2;
constexpr int JumpAbove = 41; // a target above this grows to full height
constexpr float GoldenFrontY = 0.34765625f;
extern const float StalkPositions[StalkCount][2];
// The scale of the stalk at each place (by its row of the field).
float StalkScale(int place);
constexpr int GrowthTiers = 4;
extern const int32_t GrowthTierValues[GrowthTiers][3];
extern const int32_t FramePeriods[5];
// A full stalk's prize in credits per credit bet on a line.
extern const int32_t PrizeMultiples[9];
extern const float FieldRects[2][4];
constexpr float PopUpRect[4] = {0.0f, 0.0f, 0.0625f, 0.044270832f};
constexpr float PopUpRise = 0.26041666f;
constexpr int BoostEffectCount = 40;
constexpr float RainStartY = -0.05859375f;

} // namespace VideoSlotSkellivarTables
