#pragma once
// The tables of the Quarrowen machine: symbols, pays, achievement numbers, the four strip sets
// (main and free-spin, each for both money worlds), the developer's forced stops and the boat
// bonus's multipliers.
#include <cstdint>

namespace VideoSlotQuarrowenTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;

enum Symbol : int32_t {
    SymbolBoat = 0,
    SymbolBonus = 1,
    SymbolBuoy = 2,
    SymbolLargeBoat = 3,
    SymbolLighthouse = 4,
    SymbolLighthouseKeeper = 5,
    SymbolMarlin = 6,
    SymbolScatter = 7,
    SymbolSeagull = 8,
    SymbolTelescope = 9,
    SymbolWild = 10,
};

// Image names of the symbols ("Quarrowen/Gfx/Symbols/" + name + ".png").
extern const char* const SymbolNames[SymbolCount];
// Win movies: the movie file is "../../Slots/Quessaly/Quarrowen/Gfx/Symbols/" + name + ".bik", its
// texture "QUARROWEN_SYMBOL_" + the movie name + "_Bink"; null where the symbol has none.
extern const char* const SymbolMovieNames[SymbolCount];
// Win sounds under the machine's sound folder; null where the symbol has none (the keeper's sound
// is numbered, see the machine).
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// Free spins for 3, 4 and 5 scatters in view.
extern const int32_t FreeSpinAwards[3];

// The boat bonus: the multiplier of the n-th save in a row (n = 1..8, index n - 1).
constexpr int BoatCount = 8;
extern const int32_t SaveMultipliers[BoatCount];

} // namespace VideoSlotQuarrowenTables
