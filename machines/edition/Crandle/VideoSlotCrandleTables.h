#pragma once
// The constant tables of VideoSlotCrandle, kept apart from its logic: symbols, pay table, the reel
// strips of each money world, the bombing-bonus board, the bomb-factory prizes, the progressive
// meters, the statistics record's offsets and the screen layout.
#include <cstdint>

namespace VideoSlotCrandleTables {

constexpr int32_t GameId = 262;
constexpr int ReelCount = 5;
constexpr int Rows = 3;
constexpr int StripLength = 128;
constexpr int SymbolCount = 12;
constexpr int LineCount = 25;
constexpr int PayChartPages = 3;
constexpr int StatsRecordSize = 160;

enum Symbol : int32_t {
    SymbolAirShark = 0,
    SymbolBertha = 1,
    SymbolBonus = 2, // starts the bombing bonus; one stop, on reel 3; pays nothing
    SymbolFortress = 3,
    SymbolHammer = 4,
    SymbolMantis = 5,
    SymbolPinWings = 6,
    SymbolScatter = 7,
    SymbolSkyTiger = 8,
    SymbolTwinja = 9,
    SymbolVengeance = 10,
    SymbolWild = 11, // also the jackpot symbol; pays as a symbol of its own
};

extern const char* const SymbolNames[SymbolCount];
// The symbol's win movie texture tag ("CRANDLE_SYMBOL_" + tag + "_Bink"); Mantis has its own name.
extern const char* const SymbolMovieNames[SymbolCount];
extern const char* const SymbolWinSounds[SymbolCount]; // "" where the symbol has none
extern const int32_t PayTable[SymbolCount][5];
// Achievement index of four of a kind on a line (five of a kind: + 8); -1 none.
extern const int32_t SymbolAchievements[SymbolCount];

extern const int32_t BaseStripsRealWorld[ReelCount][StripLength];
extern const int32_t BaseStripsDreamWorld[ReelCount][StripLength];

// Developer outcome 2: reel 3 shows stop 0 in row 1 (the Bonus stop below it); other reels random.
constexpr int ForcedBonusOutcome = 2;
constexpr int ForcedBonusReel = 2;
constexpr int ForcedBonusStop = 0;

// --- statistics record (after the 88-byte head) ------------------------------------------------------
constexpr int BombingBlockOffset = 88;  // rounds, reserved, largest, total
constexpr int FactoryBlockOffset = 112; // rounds, reserved, largest, total
constexpr int LevelWinsOffset = 136;    // five int32, levels 1..5

// --- the bombing bonus -------------------------------------------------------------------------------
constexpr int BombingPicks = 3;
constexpr int BothWaysSpinsPerPrize = 10;
// Credit prizes: (draw % 7 + 2) x total bet.
constexpr uint32_t BombingCreditSpread = 7;
constexpr int32_t BombingCreditMinimum = 2;

// --- the bomb factory ----------------------------------------------------------------------------------
constexpr int FactoryLevels = 5;
constexpr int FactoryBombsPerLevel = 6;
constexpr int FactoryStartPicks = 2;
constexpr int FactoryLevelUpPicks = 2;
constexpr int64_t FactoryBigWinCredits = 5000; // achievement 24
extern const int32_t FactoryCreditMultipliers[FactoryLevels][6];

// --- the progressive meters (ProgressiveMeter::Init arguments) --------------------------------------
struct ProgressiveSetup {
    int64_t start;
    int32_t minStep, maxStep;
    uint32_t minInterval, maxInterval;
    int64_t resetAmount;
    double resetChance;
};
extern const ProgressiveSetup Progressives[FactoryLevels];

// --- layout (normalised screen units) ------------------------------------------------------------------
// The reel screen's progressive amounts, levels 1..5 (drawn in the money world's meter colour).
extern const float ProgressiveTextX[FactoryLevels];
constexpr float ProgressiveTextY = -0.00911458f;
constexpr float ProgressiveTextW = 0.386719f;
constexpr float ProgressiveTextH = 0.113281f;

} // namespace VideoSlotCrandleTables
