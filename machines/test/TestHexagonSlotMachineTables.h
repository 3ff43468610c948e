#pragma once
// The column strips, pay table and art names of the test honeycomb machine, kept apart from its
// logic. The strips are short (20 stops) so that every column-stop combination can be walked.
#include <cstdint>

namespace TestHexagonSlotMachineTables {

constexpr int StripLength = 20;
constexpr int ColumnCount = 5;
constexpr int SymbolCount = 8;

enum Symbol : int32_t {
    SymbolWild = 0, // stands in for the five line symbols; pays its own run too (the jackpot)
    SymbolSeven = 1,
    SymbolBar = 2,
    SymbolBell = 3,
    SymbolCherry = 4, // the only symbol that pays two of a kind
    SymbolLemon = 5,
    SymbolScatter = 6, // pays anywhere; three or more start the free spins
    SymbolBonus = 7,   // only on columns 1, 3 and 5; one in view on each starts the bonus game
};

constexpr int FreeSpinsAwarded = 10;
constexpr int FreeSpinTriggerCount = 3;
// The bonus game pays a whole number of total bets, drawn uniformly from this range.
constexpr int BonusMinTotalBets = 2;
constexpr int BonusMaxTotalBets = 10;

// Outcomes with fixed column stops (the strip index in each column's cell 1), for tests and the
// developer keys.
enum ForcedOutcome : int {
    OutcomeLose = 0,
    OutcomeFreeSpins = 1,         // developer key 1
    OutcomeBonus = 2,             // key 2
    OutcomeFreeSpinsAndBonus = 3, // key 3
    OutcomeSevensWithWild = 4,    // key 4
    OutcomeWildJackpot = 5,       // key 5
    OutcomeFourScatters = 6,      // key 6
    OutcomeTwoScatters = 7,
    OutcomeCount
};
extern const int32_t ForcedOutcomeStops[OutcomeCount][ColumnCount];

extern const int32_t BaseStrips[ColumnCount][StripLength];
// Free-spin strips: richer in wilds and without bonus symbols.
extern const int32_t FreeSpinStrips[ColumnCount][StripLength];
// Credits per credit bet on a line for 1..5 of a kind; the scatter row is per credit of total bet.
extern const int32_t PayTable[SymbolCount][5];
extern const char* const SymbolImageNames[SymbolCount];

} // namespace TestHexagonSlotMachineTables
