#pragma once
// The tables of the Tumbrelle machine: symbols and their art, the pays, the strips of both money
// worlds for the base game and the free spins, the developer's forced stops, the sample bank's
// files, and the fixed numbers of the devils, the fireball pick and the torches (pixels of the
// 1024 x 768 screen unless said otherwise).
#include <cstdint>

namespace VideoSlotTumbrelleTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolGasCan = 0,
    SymbolLighter = 1,
    SymbolTorch = 2,
    SymbolAce = 3,
    SymbolKing = 4,
    SymbolQueen = 5,
    SymbolJack = 6,
    SymbolTen = 7,
    SymbolNine = 8,
    SymbolWild = 9,     // also the jackpot symbol
    SymbolScatter = 10, // pays in total bets anywhere in view
    SymbolFireBall = 11, // on reels 2, 3 and 4: the fireball pick (which alone gives free spins)
    SymbolLilDevil = 12, // on reel 1, 3 or 5: the devil turns its reel into a 2X wild reel
};

// The still of each symbol: "Downloads/Downloads09/Tumbrelle/Gfx/Symbols/" + file.
extern const char* const SymbolFiles[SymbolCount];
// The win movie of each symbol ("../../Slots/Downloads/Downloads09/Tumbrelle/Gfx/Symbols/" + file)
// and its texture name; none for Ten, Nine, Scatter and LilDevil.
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind; the scatter row pays total bets.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: Nines on reels 1, 3 and 5, falling from row 1 to row 3;
//   3: Gas cans on reels 2, 3 and 4, falling from row 1 to row 3;
//   4: Lighter, Gas can, Lighter, Gas can in row 1 of reels 1 to 4.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the devils ---------------------------------------------------------------------------------------
constexpr int DevilCount = 3;
// The reel of each devil (0-based).
constexpr int DevilReels[DevilCount] = {0, 2, 4};
constexpr float DevilSpeed = 0.75f;        // screen units a second
constexpr float DevilInstaSpeed = 15.75f;  // the developer's insta-spin
constexpr float DevilExitY = -0.1302083f;  // 100 px above the screen
constexpr int DevilRisingFrame = 20;       // the emerging movie's frame that sends the devils off
constexpr uint32_t DevilsGoneHoldMs = 1000;
constexpr int DevilSampleCount = 6;
// A free devil sample is drawn at most this many times; the last draw stands even when it plays.
constexpr int DevilSampleDraws = 6;

// --- the fireball pick ----------------------------------------------------------------------------------
constexpr int PickItemCount = 10;
constexpr int PickSwaps = 100;
constexpr int DevilsToEnd = 2;
constexpr int FreeSpinPrizes[3] = {10, 5, 3};
// The centre of each item and its pick rectangle (x, y, width, height).
extern const float PickPoints[PickItemCount][2];
extern const float PickRects[PickItemCount][4];
constexpr float PickStartY = -195.0f;
constexpr float PickLeaveY = 963.0f;
constexpr float PickFallSpeed = 2.0f;
constexpr float ScreenPointX = 512.0f, ScreenPointY = 293.0f;
constexpr float CreditsMeterRect[4] = {185.0f, 707.5f, 510.0f, 49.0f};
constexpr float FreeSpinsMeterRect[4] = {500.0f, 707.5f, 510.0f, 49.0f};
constexpr float AwardFreeSpinsRect[4] = {266.5f, 271.5f, 54.0f, 45.0f};
constexpr float AwardCreditsRect[4] = {431.5f, 271.5f, 270.0f, 45.0f};
constexpr float ItemValueRect[4] = {-255.0f, -24.5f, 510.0f, 49.0f};
constexpr float AwardFreeSpinsPoint[2] = {293.5f, 294.0f};
constexpr float AwardCreditsPoint[2] = {566.5f, 294.0f};
constexpr int TransitionRevealFrame = 113;
constexpr int TransitionCoveredFrame = 147;
constexpr uint32_t RevealHoldMs = 1000;
constexpr uint32_t RevealAllHoldMs = 2000;
// The digit fonts: ten glyphs from "0" in one row.
constexpr int AwardFontWidths[10] = {47, 38, 44, 46, 47, 45, 46, 46, 46, 47};
constexpr int MeterFontWidths[10] = {24, 18, 22, 24, 24, 25, 24, 23, 26, 25};

// --- the torches -----------------------------------------------------------------------------------------
constexpr int TorchCount = 10;
constexpr float TorchLeftX = 177.0f, TorchRightX = 850.0f;
constexpr float TorchYs[5] = {77.0f, 158.0f, 250.0f, 355.0f, 475.0f};
constexpr float LeftOverlayPoint[2] = {29.0f, 267.5f};
constexpr float RightOverlayPoint[2] = {996.0f, 267.5f};
constexpr uint32_t TorchDelayStepMs = 2500;

// --- the sample bank ------------------------------------------------------------------------------------
enum OwnSample : int {
    SampleBonusTrigFirst = 0,   // 3
    SampleDevilTrigFirst = 3,   // 3
    SampleDevilLaughFirst = 6,  // 4
    SampleDevilReelWildFirst = 10, // 6
    SamplePickMusic = 16,
    SampleTorchFirst = 17,      // 10: left torches 0..4, right torches 5..9
    SampleTransition = 27,
    SampleFullReelWildFirst = 28, // 3
    SampleAllTorches = 31,
    SampleAddSpins = 32,
    SampleCreditsFirst = 33,    // 5
    SampleFireballLandFirst = 38, // 10
    OwnSampleCount = 48
};
// The file of each sample under the sound folder.
extern const char* const OwnSampleFiles[OwnSampleCount];

} // namespace VideoSlotTumbrelleTables
