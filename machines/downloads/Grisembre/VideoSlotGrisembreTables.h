#pragma once
// The tables of the Grisembre machine: symbols, pays, the main and free-spin strip sets of both money
// worlds, the developer outcomes and the spin messages.
#include <cstdint>

namespace VideoSlotGrisembreTables {

constexpr int32_t GameId = 230;
constexpr int StatsRecordSize = 112;
constexpr int ReelCount = 5;
constexpr int RowCount = 3;
constexpr int CellRows = 6;
constexpr int StripLength = 128;
constexpr int SymbolCount = 12;
constexpr int WorldCount = 2;
constexpr int LineCount = 25;
constexpr int PayChartPages = 4;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBonus = 1, // reels 1, 3 and 5 only: three start the symbol spin (in free spins: 10 more spins)
    SymbolCD = 2,
    SymbolDiscoBall = 3,
    SymbolHandMirror = 4,
    SymbolJack = 5,
    SymbolKing = 6,
    SymbolQueen = 7,
    SymbolScatter = 8,       // pays anywhere, times the total bet
    SymbolSpecialMirror = 9, // one a strip: starts the mirror feature; a Wild once it has broken
    SymbolSpoonFork = 10,
    SymbolWild = 11, // stands in on lines; also the jackpot symbol
};

// The name of each symbol's art ("Symbols/" + name + ".png", ".bik").
extern const char* const SymbolNames[SymbolCount];
// The capitalised name in each symbol's movie textures ("GRISEMBRE_SYMBOL_" + name + "_Bink").
extern const char* const SymbolMovieNames[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the Scatter: times the total bet).
extern const int32_t PayTable[SymbolCount][5];
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t MainStrips[WorldCount][ReelCount][StripLength];
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// Developer outcomes from 2 ([outcome - 2][reel], -1 a random stop; the stop is shown in row 1).
constexpr int FirstForcedOutcome = 2;
extern const int32_t ForcedStops[2][ReelCount];

// Free spins the symbol spin awards, and those three Bonus symbols add in free spins.
constexpr int32_t FreeSpinsAwarded = 10;

// The symbol spin: 30 frames a pass, a frame every 16 ms at least, the stop at frame 15 after
// 2..4 seconds.
constexpr int SpinFrames = 30;
constexpr int SpinStopFrame = 15;
constexpr uint32_t SpinFrameMs = 16;

constexpr int SpinMessageCount = 13;
extern const char* const SpinMessages[SpinMessageCount];

} // namespace VideoSlotGrisembreTables
