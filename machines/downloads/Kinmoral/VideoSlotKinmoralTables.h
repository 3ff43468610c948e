#pragma once
// The tables of the Kinmoral machine: symbols and their art, pays, the two strip sets (Real World
// and Dream World), the hunt's prizes, and the tiger shoot's prizes and jungle layout. The developer
// outcomes are the shared Caldrex table (CaldrexForcedStop).
#include <cstdint>

namespace VideoSlotKinmoralTables {

constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBinocs = 0,
    SymbolElephant = 1,
    SymbolGiraffe = 2,
    SymbolHunter = 3,
    SymbolZebra = 4,
    SymbolBackpack = 5, // no movie
    SymbolMap = 6,      // no movie
    SymbolRhino = 7,
    SymbolInGame = 8,   // reels 1 and 5: both start the hunt; pays nothing
    SymbolBonus = 9,    // reels 2, 3 and 4: all three start the tiger shoot; pays nothing
    SymbolScatter = 10, // paid anywhere, in total bets
    SymbolWild = 11,    // also the jackpot symbol
};

// The symbol names: the still image is "Symbols/" + name + ".00.png", the movie name + ".bik".
extern const char* const SymbolNames[SymbolCount];
// The texture each symbol movie plays into (null: the symbol has no movie).
extern const char* const SymbolMovieTextures[SymbolCount];
// The sound of a win of the symbol (null: none).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the hunt (in-game bonus) -------------------------------------------------------------------------
constexpr int HuntReels = 5;
constexpr int HuntRows = 3;
constexpr int HuntCells = HuntReels * HuntRows; // cell = reel x 3 + row
constexpr int HuntPrizeKinds = 6;
constexpr int ExitReel = 4;
constexpr int ExitRow = 2;
// A cell's prize in total bets by kind: Bananas, BigGem, Coconut, Diamond, GoldPile, LittleGems.
extern const int32_t HuntPrizeMultiples[HuntPrizeKinds];
extern const char* const HuntPrizeImages[HuntPrizeKinds];
// The tiger's chance in percent to go for the hunter after the hunter's m-th move (index m, 7 and
// more take the last).
extern const int32_t AttackThresholds[8];
constexpr int MaxHunterFrame = 16;
constexpr int MaxCaughtFrame = 30;
constexpr int MaxEscapeFrame = 30;
constexpr int MaxIdleTigerFrame = 9;
constexpr int MaxLeavingTigerFrame = 12;
constexpr int DrumLoopFiles = 10;

// --- the tiger shoot (bonus game) ---------------------------------------------------------------------
constexpr int PouchCount = 5;
constexpr int TargetCount = 16;
constexpr int ShootPrizeKinds = 6;
constexpr int TigerKind = 99;
constexpr int TigersDealt = 3;
constexpr int TigerVariants = 4;
constexpr int LayerCount = 18;
constexpr int SurrenderFrames = 8;
constexpr int ShotBurstFrames = 5;
constexpr int HuntingSoundFiles = 7;
enum Direction : int32_t { DirectionLeft = 0, DirectionRight = 1, DirectionUp = 2, DirectionDown = 3 };
// A place's prize in total bets by kind: base + (a draw & 1 when the kind has a spread).
extern const int32_t ShootPrizeBase[ShootPrizeKinds];
extern const bool ShootPrizeSpread[ShootPrizeKinds];
extern const char* const ShootPrizeImages[ShootPrizeKinds];

// The jungle, pixels of the 800 x 600 basis: rectangles (x, y, width, height), points (x, y).
extern const float PouchRects[PouchCount][4];
extern const float PouchNumberPositions[PouchCount][2];
extern const float ContinueRect[4];
extern const float EndContinuePoint[2];
extern const float TargetRects[TargetCount][4];
// The layer a peeking tiger hides behind and the way it comes out, by target place.
extern const int32_t TargetLayers[TargetCount];
extern const int32_t TargetDirections[TargetCount];
// Where a peek starts and how far it goes, by tiger variant and target place (variant 1 only for
// places 3, 4, 5, 6 and 10).
extern const float PeekPositions[TigerVariants][TargetCount][2];
extern const int32_t PeekDistances[TigerVariants][TargetCount];
extern const float SurrenderPositions[TargetCount][2];
extern const int32_t SurrenderDistances[TargetCount];
extern const char* const LayerImages[LayerCount];
extern const float LayerPositions[LayerCount][2];
// The layers that shake and sound when a tiger peeks from behind them.
bool IsRustlingLayer(int layer);
// Variant 1 of the peeking tiger comes out only from these places.
bool HasSecondVariant(int place);
constexpr float PrizeDestinationX = 715.0f;
constexpr float PrizeDestinationY = 39.0f;

} // namespace VideoSlotKinmoralTables
