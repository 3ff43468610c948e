#pragma once
// The tables of the Vandrix machine: symbols, pays, achievement numbers, the strips of both money
// worlds and the developer's forced stops.
#include <cstdint>

namespace VideoSlotVandrixTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 13;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;

enum Symbol : int32_t {
    SymbolBishop = 0,
    SymbolBonus = 1,
    SymbolChessboard = 2,
    SymbolGlasses = 3,
    SymbolKing = 4,
    SymbolKnight = 5,
    SymbolPawn = 6,
    SymbolQueen = 7,
    SymbolRook = 8,
    SymbolScatter = 9,
    SymbolTimeStopper = 10,
    SymbolWild = 11,
    SymbolWildFive = 12, // the frame's five-times wild; never on a strip
};

// Image files of the symbols ("Vandrix/Gfx/Symbols/" + name).
extern const char* const SymbolImages[SymbolCount];
// Win movies: file under "../../Slots/Quessaly/Vandrix/Gfx/Symbols/" and the name in the texture
// "VANDRIX_SYMBOL_" + name + "_Bink"; null where the symbol has none.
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

} // namespace VideoSlotVandrixTables
