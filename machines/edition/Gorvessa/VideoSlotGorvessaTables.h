#pragma once
// The tables of the Gorvessa machine: symbols, pays, achievement numbers, the four strip sets
// (base game and free spins, each for both money worlds), the developer's forced stops, the free
// spins per count of Bonus symbols and the places of the gem collection's interface.
#include <cstdint>

namespace VideoSlotGorvessaTables {

constexpr int32_t GameId = 271;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 15;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolPharoah = 0,
    SymbolPrincess = 1,
    SymbolMummy = 2,
    SymbolCat = 3,
    SymbolCamel = 4,
    SymbolSnake = 5,
    SymbolPyramids = 6,
    SymbolPainting = 7,
    SymbolTitle = 8,
    SymbolWild = 9,
    SymbolScatter = 10,
    SymbolBonus = 11,
    SymbolSpecial = 12,
};

// Image names of the symbols ("Gorvessa/Gfx/Symbols/" + name + ".jpg").
extern const char* const SymbolNames[SymbolCount];
// Win sounds under the machine's sound folder; null where the symbol has none (the Pharoah's and
// the Scatter's are numbered, see the machine).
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

// Free spins for 3, 4 and 5 Bonus symbols in view.
extern const int32_t FreeSpinAwards[3];

// The gem collection: four columns (Pharoah, Princess, Mummy, Cat) of three places.
constexpr int GemColumns = 4;
constexpr int GemsPerColumn = 3;
constexpr uint32_t GemDelayMs = 1467;
constexpr uint32_t GemFlightMs = 1000;
constexpr float GemLockedScale = 0.2f;
// Places in screen fractions: the interface hung and put away, the gem places (column x 3 + place)
// and the column icons.
constexpr float InterfaceX = 0.5f;
constexpr float InterfaceY = 0.0417f;
constexpr float InterfaceAwayY = -0.0417f;
extern const float GemSlotX[GemColumns];
extern const float GemSlotY[GemsPerColumn];
extern const float IconX[GemColumns];
constexpr float IconY = 0.0326f;

} // namespace VideoSlotGorvessaTables
