#pragma once
// The tables of the Vadavudo machine: symbols, pays, the two strip sets (Real World and Dream World)
// and the wall-breaking bonus's field, ball, paddle, wall, clock and prize.
#include <cstdint>

namespace VideoSlotVadavudoTables {

constexpr int32_t GameId = 231;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBadge = 1,
    SymbolBonus = 2, // three from reel 1 on a played line open the wall-breaking bonus; reels 1 to 3 only
    SymbolHandcuffs = 3,
    SymbolJack = 4,
    SymbolKing = 5,
    SymbolLogo = 6,
    SymbolPatrolCar = 7,
    SymbolQueen = 8,
    SymbolScatter = 9, // pays by count anywhere, times the total bet
    SymbolWild = 10,   // stands in on lines; also the jackpot symbol
};

// The name each symbol's art carries ("Symbols/" + name + ".jpg", ".bik").
extern const char* const SymbolNames[SymbolCount];
// The texture of each symbol's movie; null for the Scatter, which has none.
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (more wilds on reels 1 to 3, a sixth Bonus on reel 1).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the wall-breaking bonus (pixels of the 1024 x 768 basis) ---------------------------------------
constexpr float LeftWall = 38.0f;
constexpr float RightWall = 988.0f;
constexpr float Ceiling = 135.0f;
constexpr float LostLine = 717.0f; // the ball is lost once its top reaches it

constexpr float PaddleWidth = 127.0f;
constexpr float PaddleHeight = 28.0f;
constexpr float PaddleTop = 706.0f;
constexpr float PaddleStartX = 449.0f;
constexpr float PaddleMaxX = 861.0f; // its right edge at the right wall

constexpr float BallSize = 20.0f;
constexpr float ServeX = 502.0f;
constexpr float ServeY = 495.0f;
constexpr float ServeSpeed = 0.390625f;
constexpr float SpeedStep = 0.01953125f;
constexpr float MaxSpeed = 0.9765625f;
constexpr int SubSteps = 8;

constexpr int WallRows = 6;
constexpr int WallColumns = 19;
constexpr int WallBlockCount = WallRows * WallColumns;
constexpr float WallLeft = 38.0f;
constexpr float WallTop = 258.0f;
constexpr float BlockPitchX = 50.0f;
constexpr float BlockPitchY = 26.0f;
constexpr float BlockWidth = 49.0f;
constexpr float BlockHeight = 25.0f;
constexpr int CrackedImage = 6; // the top row's red block after its first hit
constexpr int BlockImageCount = 7;
extern const char* const BlockImages[BlockImageCount];

extern const float KeyRect[4];     // left, top, width, height
extern const float KeyMoviePoint[2];

// The paddle's bounce: the angle above the horizontal by how far the ball's centre lies from the
// paddle's (at least 40, 30, 20, 10 px; nearer).
constexpr int AngleSteps = 5;
extern const float AngleOffsets[AngleSteps - 1];
extern const float AngleDegrees[AngleSteps];

// The clock and the prize (in bets per line).
constexpr int32_t StartTimeMs = 140000;
constexpr int32_t TickMs = 1000;
constexpr int32_t LostBallMs = 10000;
constexpr uint32_t NewBallWaitMs = 1000;
constexpr int64_t StartPrize = 1540;
constexpr int64_t PrizePerSecond = 11;
constexpr int64_t LeastPrize = 30;

// Timings in ms.
constexpr uint32_t MusicFadeMs = 1000;
constexpr uint32_t RulesFadeMs = 250;
constexpr uint32_t ResultFadeMs = 500;

// The panels' centres, the result's win below the result panel's centre.
extern const float RulesPoint[2];
extern const float ResultPoint[2];
constexpr float FinalWinDrop = 82.0f;

// The digit fonts: 11 glyphs from '0' (the digits and ':'), from the Hemberlin machine's folder.
constexpr int FontGlyphs = 11;
extern const int SmallFontWidths[FontGlyphs];
extern const int LargeFontWidths[FontGlyphs];
// Text areas: left, top, width, height.
extern const float FinalWinRect[4];
extern const float BonusWinRect[4];
extern const float MinutesRect[4];
extern const float SecondsRect[4];

constexpr int BounceSoundCount = 9;
constexpr int TriggerSoundCount = 5;

} // namespace VideoSlotVadavudoTables
