#pragma once
// The symbols, strips, pays and the medal multiplier table of the Orvennes stepper machine, kept
// apart from its logic.
#include <cstdint>

namespace MechanicalSlotOrvennesTables {

constexpr int ReelCount = 3;
constexpr int StripLength = 64;
constexpr int LineCount = 9;
constexpr int MaxCoinsPerLine = 10;
constexpr int SymbolCount = 8; // the blank included
constexpr int EngineSymbols = 40;
constexpr int EngineCounts = 5;

enum Symbol : int32_t {
    SymbolBonus = 0, // on the third reel only: its middle row starts (or adds) eight free spins
    SymbolSingleBar = 1,
    SymbolDoubleBar = 2,
    SymbolTripleBar = 3,
    SymbolMedalB = 4, // the blue medal
    SymbolMedalA = 5, // the red medal
    SymbolSeven = 6,  // also the reel's full-height reference symbol and the jackpot symbol
    SymbolBlank = 7,
};

// Line pays per coin: any three medals not all alike, and any three bars.
constexpr int32_t AnyMedalsPay = 25;
constexpr int32_t AnyBarsPay = 5;
// The any-medal line's achievement (entry 8 of the achievement table).
constexpr int AnyMedalsAchievementEntry = 8;
constexpr int32_t AnyMedalsAchievement = 3;

constexpr int FreeSpinsAwarded = 8;
constexpr int MaxMedals = 999;
constexpr int MedalStepCount = 10;
// The medal count from which each multiplier applies.
extern const int32_t MedalThresholds[MedalStepCount];
extern const int32_t MedalMultipliers[MedalStepCount];
// The multiplier of a medal count (the last threshold not above it).
int32_t MultiplierForMedals(int32_t medals);

// Achievements of the round counter and of a big round.
constexpr int TenthRoundAchievement = 22;
constexpr int TwentyFifthRoundAchievement = 23;
constexpr int BigRoundAchievement = 24;
constexpr int64_t BigRoundCredits = 5000;

// [symbol][count - 1]: only three of a kind pays.
extern const int32_t PayTable[EngineSymbols][EngineCounts];
extern const int32_t SymbolAchievements[EngineSymbols];

// [reel][stop] of each money world.
extern const int32_t RealWorldStrips[ReelCount][StripLength];
extern const int32_t DreamWorldStrips[ReelCount][StripLength];

// The images: normal at 2 x symbol, lit at 2 x symbol + 1.
extern const char* const SymbolImageNames[2 * SymbolCount];

} // namespace MechanicalSlotOrvennesTables
