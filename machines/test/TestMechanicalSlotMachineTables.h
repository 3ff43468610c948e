#pragma once
// The strips, pay tables, forced outcomes and art names of the developers' test mechanical machines
// (three and four reels), kept apart from their logic. Each strip has 64 entries, mostly a symbol
// and a blank in turn, with two places of two symbols and two of two blanks in a row.
#include <cstdint>

namespace TestMechanicalSlotMachineTables {

constexpr int StripLength = 64;
constexpr int MaxReels = 4;
// Eight symbols and the blank, which is one past the last symbol.
constexpr int SymbolCount = 9;

enum Symbol : int32_t {
    SymbolWild = 0, // stands in for the five line symbols; three (four) of them are the top jackpot
    SymbolSeven = 1,
    SymbolTripleBar = 2,
    SymbolDoubleBar = 3,
    SymbolSingleBar = 4,
    SymbolCherry = 5,    // the only symbol that pays one and two of a kind
    SymbolFreeSpins = 6, // three or more in view start the free spins
    SymbolBonus = 7,     // only on the first and last reel; in view on both starts the bonus game
    SymbolBlank = 8,
};

constexpr int FreeSpinsAwarded = 5;
constexpr int FreeSpinTriggerCount = 3;
// The bonus game pays a whole number of total bets, drawn uniformly from this range.
constexpr int BonusMinTotalBets = 2;
constexpr int BonusMaxTotalBets = 10;

// Outcomes with fixed targets (the strip entry each reel brings to its middle row), for tests and
// the developer keys 1..6.
enum ForcedOutcome : int {
    OutcomeLose = 0,
    OutcomeFreeSpins = 1,          // developer key 1
    OutcomeBonus = 2,              // key 2
    OutcomeFreeSpinsAndBonus = 3,  // key 3
    OutcomeSingleBarsWithWild = 4, // key 4: single bars and a wild on line 1 alone
    OutcomeWildJackpot = 5,        // key 5: wilds across line 1
    OutcomeTwoCherries = 6,        // key 6: cherries on the first two reels of line 1
    OutcomeTwoFreeSpins = 7,       // two free-spin symbols in view, nothing pays
    OutcomeCount
};

// One machine's tables. The pay table gives the credits per coin bet on a line for 1..4 of a kind
// (a three-reel machine leaves the fourth column 0).
struct MachineTables {
    int reelCount;
    const int32_t (*baseStrips)[StripLength];
    const int32_t (*freeSpinStrips)[StripLength];
    const int32_t (*payTable)[4];
    const int32_t (*forcedTargets)[MaxReels];
};

extern const MachineTables ThreeReels;
extern const MachineTables FourReels;

extern const int32_t ThreeReelBaseStrips[3][StripLength];
// Free-spin strips: richer in wilds, one free-spin symbol, no bonus symbol.
extern const int32_t ThreeReelFreeSpinStrips[3][StripLength];
extern const int32_t ThreeReelPayTable[SymbolCount][4];
extern const int32_t ThreeReelForcedTargets[OutcomeCount][MaxReels];
extern const int32_t FourReelBaseStrips[4][StripLength];
extern const int32_t FourReelFreeSpinStrips[4][StripLength];
extern const int32_t FourReelPayTable[SymbolCount][4];
extern const int32_t FourReelForcedTargets[OutcomeCount][MaxReels];

// The symbol images: normal at 2 x symbol, lit at 2 x symbol + 1 (the blank included).
extern const char* const SymbolImageNames[2 * SymbolCount];

} // namespace TestMechanicalSlotMachineTables
