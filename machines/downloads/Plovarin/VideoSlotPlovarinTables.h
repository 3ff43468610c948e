#pragma once
// The tables of the Plovarin machine: symbols, pays, the two strip sets (Real World and Dream World),
// the developer's forced stops, and the spot-the-difference bonus's pictures, differences, prizes,
// timings and screen layout.
#include <cstdint>

namespace VideoSlotPlovarinTables {

constexpr int32_t GameId = 119;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    Symbol3DGlasses = 0,
    SymbolAce = 1,
    SymbolJack = 2,
    SymbolKing = 3,
    SymbolMascot = 4,
    SymbolMask = 5,
    SymbolQueen = 6,
    SymbolCamera = 7,
    SymbolScatter = 8,      // pays anywhere, times the total bet
    SymbolBonusTrigger = 9, // on reels 1, 3 and 5: one in view on each opens the bonus
    SymbolWild2X = 10,      // a wild that doubles the line it helps (reel 3 only)
    SymbolWild = 11,        // the wild, also the jackpot symbol
};

// The art name of each symbol: "Symbols/<name>.png" under the image folder, "<name>.bik" its movie.
extern const char* const SymbolNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the spot-the-difference bonus ------------------------------------------------------------------
constexpr int PictureCount = 15;
constexpr int DifferencesPerPicture = 10;
constexpr int ActiveDifferences = 5;
constexpr int PicksPerBonus = 10;
constexpr int RoundsPerBonus = 10;
constexpr int PrizeLabelCount = 10;
constexpr int PrizeLabelTextCount = 5;
constexpr int PickSeconds = 10;
constexpr int BeepSeconds = 5;
// Per difference (10 x picture + difference), picture-relative pixels: the top-left corner, the
// size, and the hit rectangle (x, y, width, height). They agree but for picture 10's difference 9,
// whose hit rectangle is wider than its image.
extern const float DifferencePositions[PictureCount * DifferencesPerPicture][2];
extern const float DifferenceSizes[PictureCount * DifferencesPerPicture][2];
extern const float DifferenceRects[PictureCount * DifferencesPerPicture][4];
// Prize multiples of the total bet by round; the advance difference of the last round pays
// LastAdvanceMultiplier instead.
extern const int32_t RoundMultipliers[RoundsPerBonus];
constexpr int32_t LastAdvanceMultiplier = 1000;

// Timings.
constexpr uint32_t MissFadeMs = 250;
constexpr uint32_t MissHoldMs = 450;
constexpr uint32_t PanelFadeMs = 500;
constexpr uint32_t NextRoundGuardMs = 750;
constexpr uint32_t LabelPopMs = 350;
constexpr float LabelSpeed = 0.65f;
constexpr uint32_t BonusMusicFadeMs = 500;

// The bonus screen (pixels of the 800 x 600 drawing space).
constexpr float ScreenWidth = 800.0f;
constexpr float ScreenHeight = 600.0f;
constexpr float LeftClickRect[4] = {27.0f, 97.0f, 355.0f, 410.0f};
constexpr float RightClickRect[4] = {415.0f, 97.0f, 355.0f, 410.0f};
constexpr float LeftPictureOrigin[2] = {29.0f, 99.0f};
constexpr float RightPictureOrigin[2] = {418.0f, 99.0f};
constexpr float TimerTrackStart[2] = {15.0f, 563.0f};
constexpr float TimerTrackEnd[2] = {757.0f, 563.0f};
constexpr float RoundImagePosition[2] = {331.0f, 0.0f};
constexpr float LabelTarget[2] = {662.0f, 56.0f};
constexpr float BonusOverPosition[2] = {92.0f, 189.0f};
constexpr float RoundCompletePosition[2] = {128.0f, 248.0f};
constexpr float InstructionsPosition[2] = {17.0f, 205.0f};
// Normalised text areas: the bonus win, and a prize label centred on (0, 0).
constexpr float BonusWinTextRect[4] = {0.72125f, 0.065f, 0.2125f, 0.0583333f};
constexpr float PrizeLabelRect[4] = {-0.15625f, -0.0291667f, 0.3125f, 0.0583333f};
// The pick icons' top-left corners: two rows of five.
constexpr float PickIconX[5] = {-4.0f, 49.0f, 103.0f, 157.0f, 211.0f};
constexpr float PickIconRowY[2] = {-9.0f, 25.0f};
// A pick movie is centred this many pixels right and down of its icon's corner.
constexpr float PickMovieOffset = 50.0f;

} // namespace VideoSlotPlovarinTables
