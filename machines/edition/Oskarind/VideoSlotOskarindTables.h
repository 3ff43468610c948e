#pragma once
// The tables of the Oskarind machine: symbols, pays, achievement numbers, the main and free-spin
// strips of both money worlds, the 27 scatter cards and the developer's forced stops.
#include <cstdint>

namespace VideoSlotOskarindTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int CardCount = 27;
constexpr int WorldCount = 2;

enum Symbol : int32_t {
    SymbolApplePie = 0,
    SymbolBaseball = 1,
    SymbolBonus = 2,
    SymbolGraduation = 3,
    SymbolHouse = 4,
    SymbolLiberty = 5,
    SymbolPet = 6,
    SymbolScatter = 7,
    SymbolVehicle = 8,
    SymbolWardrobe = 9,
    SymbolWeddingRings = 10,
    SymbolWild = 11,
};

// The four symbols that can be upgraded, in the order the upgrade check tries them.
constexpr int32_t UpgradableSymbols[4] = {SymbolHouse, SymbolPet, SymbolVehicle, SymbolWardrobe};

// File stems of the symbol images and movies, and the movie texture names (none for the scatter).
extern const char* const SymbolFiles[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];

// Credits per credit bet for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// What a scatter card does: a credit award of totalBets x the total bet, then up to four symbol
// changes (raise with spins, or lower), in order.
struct CardEffect {
    int32_t symbol; // -1: no effect
    bool raise;     // raise one level and add `spins` upgrade spins; else lower one level
    int32_t spins;
};
struct ScatterCard {
    const char* name; // image "Oskarind/Gfx/ScatterCardJpegs/" + name + ".jpg"
    bool good;
    int32_t totalBets; // 0: no credit award
    CardEffect effects[4];
};
extern const ScatterCard Cards[CardCount];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

} // namespace VideoSlotOskarindTables
