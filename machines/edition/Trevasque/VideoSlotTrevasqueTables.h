#pragma once
// The tables of the Trevasque machine: symbols, pays, achievement numbers, the strips of both money
// worlds, the developer's forced stops and the fire rings' landing chances.
#include <cstdint>

namespace VideoSlotTrevasqueTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 11;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolAnubis = 1,
    SymbolBonus = 2,
    SymbolCamel = 3,
    SymbolCat = 4,
    SymbolJack = 5,
    SymbolKing = 6,
    SymbolPharaoh = 7,
    SymbolQueen = 8,
    SymbolScatter = 9,
    SymbolWild = 10,
};

// Image files of the symbols ("Trevasque/Gfx/Symbols/" + name).
extern const char* const SymbolImages[SymbolCount];
// Win movies: file under "../../Slots/Quessaly/Trevasque/Gfx/Symbols/" and the name in the texture
// "TREVASQUE_SYMBOL_" + name + "_Bink".
extern const char* const SymbolMovieFiles[SymbolCount];
extern const char* const SymbolMovieNames[SymbolCount];
// Win sounds under the machine's sound folder; null where the symbol has none.
extern const char* const SymbolWinSounds[SymbolCount];

// Credits per credit bet for 1..5 of a kind (the scatter's row: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// The achievement number of each symbol's four of a kind (five of a kind: + 8); -1 for none.
extern const int32_t SymbolAchievements[SymbolCount];

// [money world][reel][stop], row 1 showing the stop: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];

// The developer's forced stops (row 1) by outcome 2..4 and reel; -1: a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeLast = 4;
extern const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount];

// The chance in percent that the ring of reel 2, 3 and 4 settles, by money world.
extern const int32_t RingLandingPercent[WorldCount][3];

} // namespace VideoSlotTrevasqueTables
