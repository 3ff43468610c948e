#pragma once
// The tables of the Pestrova machine: symbols and their art, the pays, the strips of both money
// worlds, and the bowling bonus game's fixed data (which pins fall for each result, where the ball
// ends, and the places the bonus screen draws at).
#include <cstdint>

namespace VideoSlotPestrovaTables {

constexpr int32_t GameId = 117;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 8;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBall = 0,
    SymbolBeer = 1,
    SymbolCherries = 2,
    SymbolFries = 3,
    SymbolSeven = 4,
    SymbolSpare = 5,  // a bonus-game symbol; pays on lines, never stood in for by the wild
    SymbolStrike = 6, // a bonus-game symbol; pays on lines, never stood in for by the wild
    SymbolWild = 7,   // also the jackpot symbol
};

constexpr bool IsBowlingSymbol(int32_t symbol) {
    return symbol == SymbolSpare || symbol == SymbolStrike;
}

// The folder word of each symbol's art and sound ("Ball" ... "Wild").
extern const char* const SymbolNames[SymbolCount];
// The still image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World. The Dream World set differs in eight stops:
// reel 1 stops 28 (Spare), 40 (Strike), 43 (Wild); reel 2 stop 27, reel 3 stops 13 and 30, reel 4
// stop 27 and reel 5 stop 4 (all Wild).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the bowling bonus game ---------------------------------------------------------------------
constexpr int FrameCount = 10;
constexpr int PinCount = 10;
constexpr int MaxPins = 10;
constexpr int BallSteps = 15;
constexpr int PinSteps = 30;
constexpr int PinAnimationFrames = 7;
constexpr int StarFrames = 10;
constexpr int StarChancePercent = 30;

// Which pins (by index, pin number - 1) fall for a roll of `pins` (0..10) in fall pattern `layout`
// (0 or 1; only 6 to 9 pins have a second pattern). Bit i stands for pin index i.
extern const uint16_t PinDownMasks[MaxPins + 1][2];
constexpr bool HasSecondLayout(int pins) {
    return pins >= 6 && pins <= 9;
}
// The ball's final offset from the alley centre by pins and layout, in pixels of the 1024-wide screen.
extern const int32_t BallTargetPixels[MaxPins + 1][2];

// Places on the bonus screen, in pixels of the 1024 x 768 screen.
constexpr float AlleyCentre[2] = {518.5f, 392.5f};
constexpr float AimLeftPixel = 432.0f;
constexpr float AimRightPixel = 606.0f;
// The roll button's hit rectangle: left, top, width, height.
constexpr float RollButtonRect[4] = {452.0f, 573.0f, 134.0f, 151.0f};
constexpr float MultiplierBox[2] = {898.0f, 138.5f};
extern const float PinPositions[PinCount][2];
extern const float ScoreCellCentres[FrameCount][2];

// The developer outcomes (key k gives outcome k + 1) are the placeholder machines' table
// (CaldrexForcedStop): 2 stops the reels at 0, 0, 0, 4, 0 in row 1, five Strikes on line 2 (the bonus
// with three multiplier rolls); 3 and 4 other stops of the same table.

} // namespace VideoSlotPestrovaTables
