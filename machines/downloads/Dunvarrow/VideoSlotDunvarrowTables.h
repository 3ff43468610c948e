#pragma once
// The tables of VideoSlotDunvarrow: 15 symbols, the pay table, the main strips of each money world, the
// free-spin strips, the developer outcomes' stops, the record's blocks and the asset folders.
#include <cstdint>

namespace VideoSlotDunvarrowTables {

constexpr int32_t GameId = 221;
constexpr int StatsRecordSize = 184;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 15;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 5;

enum DunvarrowSymbol : int32_t {
    SymAirForce = 0,
    SymArmy = 1,
    SymMarines = 2,
    SymNavy = 3,
    SymAirForce1 = 4, // the low insignia: drawn with art of their own on each reel
    SymArmy1 = 5,
    SymMarines1 = 6,
    SymNavy1 = 7,
    SymAirForceBonus = 8, // the branch symbols: three in view open the branch on reel 5
    SymArmyBonus = 9,
    SymMarineBonus = 10,
    SymNavyBonus = 11,
    SymScatter = 12,
    SymSpecialBattleship = 13, // free-spin strips only: its reel is blasted wild
    SymWild = 14,              // the wild and the jackpot symbol
};

// The branch whose feature was triggered last (the branch symbol is SymAirForceBonus + branch).
enum DunvarrowBranch : int32_t {
    DunvarrowBranchAirForce = 0,
    DunvarrowBranchArmy = 1,
    DunvarrowBranchMarines = 2,
    DunvarrowBranchNavy = 3,
    DunvarrowBranchNone = 4,
};
constexpr int BranchCount = 4;

constexpr bool IsBranchSymbol(int symbol) {
    return symbol >= SymAirForceBonus && symbol <= SymNavyBonus;
}
constexpr bool IsInsigniaWithReelArt(int symbol) {
    return symbol >= SymAirForce1 && symbol <= SymNavy1;
}

// Image names in symbol order ("Symbols/<name>.png"), the win movies' files ("Symbols/<file>", empty:
// none) and their texture identifiers.
extern const char* const SymbolImageNames[SymbolCount];
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieIds[SymbolCount];
// The branch names of the low insignia's per-reel art ("Symbols/<name><reel 1..5>.png").
extern const char* const BranchArtNames[BranchCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (more wilds); the free-spin set is one strip on all
// five reels.
using StripSet = int32_t[ReelCount][StripLength];
const StripSet& MainStrips(int world);
const StripSet& FreeSpinStrips();

// Developer outcomes 2..5 ([outcome - 2][reel], -1 any stop): branch symbols on reels 1, 3 and 5 at
// stop 3, reel 5 at 3, 11, 21 or 34 (Army, Marines, Navy, Air Force). In free spins outcome 5 leaves
// reel 5 to chance.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[4][ReelCount];

// The record: the 88-byte head, then one 24-byte block a branch (Air Force, Army, Marines, Navy).
constexpr int FirstBlockOffset = 88;
constexpr int BlockSize = 24;
constexpr int BlockOffset(int branch) {
    return FirstBlockOffset + BlockSize * branch;
}

constexpr int FreeSpinsAwarded = 10; // a Navy trigger, and each retrigger
constexpr int FreeSpinMultiplier = 2;

// Timings (ms).
constexpr int InGameBonusTriggerMs = 4000;
constexpr uint32_t AwardFadeMs = 750;
constexpr uint32_t ReelsBackMs = 2500;
constexpr uint32_t WildOverlayFadeMs = 250;
constexpr uint32_t CannonShakeMs = 750;
constexpr float CannonShakeAmplitude = 0.00125f;
// The plate, rims and logo cross-fade in or out over 2 s as free spins begin and end.
constexpr float PlateFadePerMs = 0.0005f;

// Places (normalised).
constexpr float CannonBlastPositions[3][2] = {
    {701.0f / 1024.0f, 554.0f / 768.0f}, {764.0f / 1024.0f, 554.0f / 768.0f}, {826.0f / 1024.0f, 554.0f / 768.0f}};
constexpr float AwardScreenPos[2] = {512.0f / 1024.0f, 297.5f / 768.0f};
constexpr float AwardAmountRect[4] = {409.0f / 1024.0f, 263.0f / 768.0f, 440.0f / 1024.0f, 73.0f / 768.0f};

constexpr const char* ImageFolder = "Downloads10/Dunvarrow/Gfx/";
constexpr const char* BonusImageFolder = "Downloads/Downloads10/Dunvarrow/Gfx/Bonus/";
constexpr const char* FileFolder = "../../Slots/Downloads/Downloads10/Dunvarrow/";
constexpr const char* MovieFolder = "../../Slots/Downloads/Downloads10/Dunvarrow/Gfx/";
constexpr const char* FontFolder = "../../Slots/Downloads/Downloads10/Dunvarrow/Fonts/";
constexpr const char* SoundFolder = "../../Slots/Downloads/Downloads10/Dunvarrow/Sounds/";

} // namespace VideoSlotDunvarrowTables
