#pragma once
// The tables of the Tessivar machine: symbols, pays, achievement numbers, the main strips of both
// money worlds, the free-spin strips (one set for both worlds), the developer's forced stops and
// the lab meter's levels.
#include <cstdint>

namespace VideoSlotTessivarTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;

enum Symbol : int32_t {
    SymbolBeaker = 0,
    SymbolBonus = 1,
    SymbolBrain = 2,
    SymbolCrystals = 3,
    SymbolElectrode = 4,
    SymbolLitmus = 5,
    SymbolMolecule = 6,
    SymbolRock = 7,
    SymbolScatter = 8,
    SymbolTestTube = 9,
    SymbolWild = 10,
    SymbolEmpty = 11, // a cell whose symbol has splashed into the liquid; never on a strip
};

// Image and movie stems ("Tessivar/Gfx/Symbols/" + name + ".png"), the movie texture names (null:
// no movie) and the win sounds (null: none).
extern const char* const SymbolNames[SymbolCount];
extern const char* const SymbolMovieTextures[SymbolCount];
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit of line bet for 1..5 of a kind; the Scatter row is a multiple of the total bet.
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
// [reel][stop], the same in both worlds.
extern const int32_t FreeSpinStrips[ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// The lab meter: credits that fill it once, by multiplier - 1 (the last entry from multiplier 9
// on); the boiling movie and the colour overlay of each of the ten liquid levels.
constexpr int CapacityCount = 9;
constexpr int LevelCount = 10;
constexpr int BoilingMovieCount = 5;
constexpr int ColourCount = 5;
extern const int32_t LabCapacities[CapacityCount];
extern const int32_t LevelBoilingMovie[LevelCount];
extern const int32_t LevelColour[LevelCount];
extern const char* const BoilingMovieNames[BoilingMovieCount];

} // namespace VideoSlotTessivarTables
