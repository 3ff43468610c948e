#pragma once
// The tables of the Ostavin machine: symbols and their art, pays, the two strip sets (Real World
// and Dream World), the bite bonus's respin strip and bite values, and the coffin pick's prizes.
// The developer outcomes are the shared Caldrex table (CaldrexForcedStop).
#include <cstdint>

namespace VideoSlotOstavinTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;
constexpr int CellCount = 15; // the visible cells, 3 x reel + (row - 1)

enum Symbol : int32_t {
    SymbolCastle = 0,
    SymbolPellork = 1,
    SymbolMelisse = 2,
    SymbolArdelle = 3,
    SymbolQuillory = 4,
    SymbolHalvorin = 5,
    SymbolWolf = 6,
    SymbolBat = 7, // no movie
    SymbolHypnotize = 8,
    SymbolScatter = 9, // paid anywhere, in total bets
    SymbolInGame = 10, // reel 3 only: starts the bite bonus
    SymbolBonus = 11,  // reels 2 to 4: three anywhere start the coffin pick
    SymbolWild = 12,
};

// The symbol names: the still image is the name + ".png" under "BASEGAME/Symbols/".
extern const char* const SymbolNames[SymbolCount];
// The symbol movies under "BASEGAME/Symbols/" and the texture names they play into (null: none).
extern const char* const SymbolMovies[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
// The symbol sounds of a win (null: none).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// --- the bite bonus ----------------------------------------------------------------------------------
// The strip a bitten cell takes its new symbol from: no scatter, no feature symbol, two wilds.
extern const int32_t RespinStrip[StripLength];
// A bitten cell pays its new symbol's value in total bets.
extern const int32_t BiteValues[SymbolCount];
// The hidden bite counts before the shuffle, in cell order: eight cells hold none.
extern const int32_t HiddenBiteCounts[CellCount];
constexpr int MaxExtraBites = 7;

// --- the coffin pick ---------------------------------------------------------------------------------
constexpr int WeaponCount = 5;
constexpr int CoffinCount = 5;
constexpr int PrizeRows = 8;
enum Weapon : int32_t { WeaponGarlic = 0, WeaponHolyWater, WeaponSunlight, WeaponCross, WeaponStake };
enum CoffinContent : int32_t { ContentEmpty = 0, ContentSkeleton, ContentSmallBats, ContentBigBat, ContentOstavin };
// A coffin's prize in quarters of the total bet, by prize row and content (the row is drawn per
// bonus: 0..6 in Real World, 2..7 in Dream World). The prize is truncated to whole credits.
extern const int32_t CoffinPrizeQuarters[PrizeRows][CoffinCount];

// The coffin screen, pixels of the 800 x 600 basis: hit rectangles (x, y, width, height) of the
// weapons (top row) and coffins (bottom row), and the draw points (x, y) by weapon or coffin.
extern const int32_t WeaponRects[WeaponCount][4];
extern const int32_t CoffinRects[CoffinCount][4];
extern const int32_t WeaponImagePoints[WeaponCount][2];    // top-left
extern const int32_t WeaponGripPoints[WeaponCount][2];     // held while it follows the mouse
extern const int32_t WeaponOnCoffinPoints[CoffinCount][2]; // centre, half scale
extern const int32_t LidPoints[CoffinCount][2];
extern const int32_t SkeletonPoints[CoffinCount][2];
extern const int32_t OstavinPoints[CoffinCount][2];
extern const int32_t BigBatPoints[CoffinCount][2];
extern const int32_t SmallBatPoints[CoffinCount][2];
extern const int32_t CoffinMouseOverPoints[CoffinCount][2];
extern const int32_t PrizePoints[CoffinCount][2]; // centre: the prize text and the swarm's target
// The weapons' images under "BONUS/" (plain, mouse-over).
extern const char* const WeaponImages[WeaponCount][2];
constexpr int LidFrames = 7;
constexpr int SmallBatFrames = 46;
constexpr int BigBatFrames = 45;
constexpr int AppearFrames = 45;
constexpr int IdleFrames = 30;

} // namespace VideoSlotOstavinTables
