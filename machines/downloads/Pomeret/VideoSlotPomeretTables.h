#pragma once
// The tables of the Pomeret machine: symbols and their art, the pays, the strips of both money
// worlds, the developer's forced stops, and the fixed numbers of the door pick, the escape and the
// bats (pixels of the 800 x 600 screen).
#include <cstdint>

namespace VideoSlotPomeretTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBlackCat = 0,
    SymbolCauldron = 1, // pays from two
    SymbolCave = 2,
    SymbolCoffin = 3,
    SymbolRat = 4,
    SymbolScarecrow = 5,
    SymbolSkull = 6,  // pays from two
    SymbolSpider = 7, // pays from two
    SymbolTree = 8,
    SymbolInGameTrigger = 9, // reel 5 only: turns reel 5 wild for its spin
    SymbolScatter = 10,
    SymbolBonus = 11, // three or more from reel 1 on a played line start a bonus game
    SymbolWild = 12,  // also the jackpot symbol
};

// The art name of each symbol: "Gfx/Symbols/" + name + ".00.png" is its still, the frames of its
// animation follow as .01, .02 ...
extern const char* const SymbolNames[SymbolCount];
// Frames of each symbol's animation (15 a second).
extern const int32_t SymbolFrames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: Bonus symbols in row 2 of reels 1 to 3 (the bonus game); reels 4 and 5 show one more each
//      with chance 1/3 (BonusOutcomeChanceStop);
//   3: the InGameTrigger in row 2 of reel 5 (the wild reel);
//   4: reels 1 to 4 on stops 3, 0, 3, 0.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
constexpr int BonusOutcome = 2;
constexpr int BonusOutcomeChanceStop = 7;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the door pick ---------------------------------------------------------------------------------
constexpr int DoorCount = 5;
enum DoorContentKind : int32_t { DoorOstavin = 0, DoorFrank, DoorWolfman, DoorWitch, DoorExit };
constexpr int MonsterCount = 4;
extern const char* const MonsterNames[MonsterCount];
// What stands behind doors 0..4 before the shuffle.
extern const int32_t DealtContents[DoorCount];
// The prize bounds (lo, hi) of round r (the picks already made): 0..3, then any later round.
extern const int32_t DoorPrizeBounds[5][2];
// The credits sound of each door content.
extern const int32_t DoorCreditsSound[DoorCount];
extern const float DoorX[DoorCount];
constexpr float DoorY = 101.0f;
constexpr int ExitDoorFrames = 9;
constexpr int MonsterDoorFrames = 23;
constexpr int CongratsFrames = 15;
constexpr int PickNumberImages = 6;
constexpr int DoorSwaps = 100;

// --- the escape ------------------------------------------------------------------------------------
constexpr int EscapeDoorCount = 15;
constexpr int EscapeStyles = 3;
extern const int32_t EscapeDoorX[EscapeDoorCount];
extern const int32_t EscapeDoorY[EscapeDoorCount];
// The girl's y by floor 0 (bottom), 1, 2 (top).
extern const int32_t FloorY[3];
// The prize bounds (lo, hi) by the trigger count 3, 4 and 5 or more.
extern const int32_t EscapePrizeBounds[3][2];
// The closed door's size when its image gives none.
constexpr int EscapeDoorWidth = 100;
constexpr int EscapeDoorHeight = 190;
constexpr int ComeOutFrames = 7;
constexpr int EnterFrames = 16;
constexpr int MonsterFrames = 18;
constexpr int GirlIdleFrames = 6;
constexpr int GirlRunFrames = 6;
constexpr int GirlArriveFrames = 4;

// --- the wild reel and the bats --------------------------------------------------------------------
constexpr int WildReelFrames = 15;
constexpr int BatCount = 25;

} // namespace VideoSlotPomeretTables
