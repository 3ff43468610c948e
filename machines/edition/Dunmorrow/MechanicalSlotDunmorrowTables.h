#pragma once
// The symbols, strips and pays of the Dunmorrow stepper machine, kept apart from its logic.
#include <cstdint>

namespace MechanicalSlotDunmorrowTables {

constexpr int ReelCount = 3;
constexpr int StripLength = 64;
constexpr int LineCount = 9;
constexpr int MaxCoinsPerLine = 5;
constexpr int SymbolCount = 8; // the blank included
constexpr int EngineSymbols = 40;
constexpr int EngineCounts = 5;

enum Symbol : int32_t {
    SymbolBonus = 0, // in view on all three reels starts the free spins
    SymbolSingleBar = 1,
    SymbolDoubleBar = 2,
    SymbolMoney = 3, // pays three of a kind in the base game; a wild (W) in free spins
    SymbolSeven = 4,
    SymbolWild = 5,       // W: pays on its own, stands in for every line symbol
    SymbolDoubleWild = 6, // DW: stands in and doubles the line; three pay the top award flat
    SymbolBlank = 7,
};

// Any three of SB, DB, W and DW pay this per coin.
constexpr int32_t AnyBarsPay = 5;
constexpr int FreeSpinsAwarded = 8;
constexpr int DollarCueCount = 3;
// The third reel holds its stop this long once the first two show the bonus symbol.
constexpr uint32_t SlowThirdReelMs = 3000;
constexpr int DrawOutFadeMs = 500;

// [symbol][count - 1].
extern const int32_t PayTable[EngineSymbols][EngineCounts];
extern const int32_t SymbolAchievements[EngineSymbols];

// [reel][stop] of each money world; the three reels are equal.
extern const int32_t RealWorldStrips[ReelCount][StripLength];
extern const int32_t DreamWorldStrips[ReelCount][StripLength];

// The images: normal at 2 x symbol, lit at 2 x symbol + 1.
extern const char* const SymbolImageNames[2 * SymbolCount];

} // namespace MechanicalSlotDunmorrowTables
