#pragma once
// The tables of the Bindlemar machine: symbols, pays, the strips of each money world, the wild walk's
// path, the reel-5 mark odds, the developer outcomes and the art's names.
#include <cstdint>

namespace VideoSlotBindlemarTables {

constexpr int32_t GameId = 251;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int StripLength = 64;
constexpr int SymbolCount = 9;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolKing = 1,
    SymbolQueen = 2,
    SymbolJack = 3,
    SymbolKoala = 4,
    SymbolPuma = 5,
    SymbolRhino = 6,
    SymbolScatter = 7, // pays anywhere, times the total bet; never stood in for
    SymbolWild = 8,    // stands in for 0..6; pays five only; starts the walk with a reel-5 mark; the walker
};

// The name of each symbol's art and sound ("Ace" ... "Wild").
extern const char* const SymbolNames[SymbolCount];
// Frames of each symbol's animation.
extern const int32_t SymbolAnimationFrames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World (one more Wild a reel).
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// A stop of reel 5 is marked when a draw & 127 is below this: Real World, Dream World.
constexpr uint32_t MarkOdds[WorldCount] = {8, 7};

// The cells (reel + 5 x row, both from 0) the walker stands on, in order: down reel 1, up reel 2,
// down reel 3, up reel 4, down reel 5.
constexpr int WalkLength = 15;
extern const int32_t WalkPath[WalkLength];

// Developer outcomes 2..4 ([outcome - 2][reel]; -1 a random stop). Outcome 2 also marks every stop.
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[3][ReelCount];

} // namespace VideoSlotBindlemarTables
