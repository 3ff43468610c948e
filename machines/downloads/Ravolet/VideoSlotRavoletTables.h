#pragma once
// The tables of the Ravolet machine: symbols and their art, the pays, the main strips and the
// free-spin strips (one set per money world), the developer's forced stops and the prize lists of
// the scatter pick and of the prison-break board.
#include <cstdint>

namespace VideoSlotRavoletTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 16; // ids 0..15 stand on the strips
constexpr int WorldCount = 2;
constexpr int LineCount = 15;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolAce = 0,
    SymbolBarDouble = 1,
    SymbolBarSingle = 2,
    SymbolBarTriple = 3,
    SymbolCop = 4,
    SymbolJack = 5,
    SymbolKing = 6,
    SymbolPrisoner = 7, // the jackpot symbol
    SymbolQueen = 8,
    SymbolTowerA = 9,            // reel 1 only
    SymbolTowerB = 10,           // reel 3 only
    SymbolTowerC = 11,           // reel 5 only
    SymbolFreeSpinCop = 12,      // reel 5 only; the free-spin symbol
    SymbolFreeSpinPrisoner = 13, // reel 1 only
    SymbolScatter = 14,          // the in-game bonus symbol; pays nothing itself
    SymbolWild = 15,             // reels 2, 3 and 4 only
    // Never on a strip: the cell where the escaped prisoner stands during free spins, read this way
    // by the line evaluation.
    SymbolMarkedCell = 99,
};

// True for the symbols that never pay on a line and end a run of wilds: towers, free-spin symbols
// and the scatter.
constexpr bool IsFeatureSymbol(int32_t symbol) {
    return symbol >= SymbolTowerA && symbol <= SymbolScatter;
}
// The wild and the marked cell stand in for the symbol they run into.
constexpr bool IsWildLike(int32_t symbol) {
    return symbol == SymbolWild || symbol == SymbolMarkedCell;
}

// The still image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind.
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];

// [world][reel][stop]: 0 Real World, 1 Dream World.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];
// The free spins' strips: no towers and no free-spin symbols; the Dream World set holds the wild at
// reel 2 stop 27 and reel 4 stop 15 where the Real World set has the Jack.
extern const int32_t FreeSpinStrips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
//   2: towers A, B and C in row 2 of reels 1, 3 and 5 (the tower bonus);
//   3: scatters in row 2 of reels 1 to 3; reels 4 and 5 each show one too with chance 1/3
//      (ScatterOutcomeChanceStops);
//   4: the free-spin prisoner in row 2 of reel 1 and the free-spin cop in row 2 of reel 5.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 3;
constexpr int ScatterOutcome = 3;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];
// Outcome 3's stops of reels 4 and 5, each taken when a draw mod 3 is 0.
extern const int32_t ScatterOutcomeChanceStops[ReelCount];

// --- the scatter pick ------------------------------------------------------------------------------
// A reel's hidden prize (times the total bet) from one generator number, by the scatters in view:
// 3: 1..4, 4: 10..30, 5: 50..150. Another count leaves the prize as it was (returns `previous`).
constexpr int32_t ScatterPrize(int scatters, uint32_t number, int32_t previous) {
    switch (scatters) {
    case 3:
        return static_cast<int32_t>(number & 3u) + 1;
    case 4:
        return static_cast<int32_t>(number % 21u) + 10;
    case 5:
        return static_cast<int32_t>(number % 101u) + 50;
    default:
        return previous;
    }
}

// --- the prison-break board -------------------------------------------------------------------------
constexpr int WindowCount = 42;
constexpr int CreditWindowCount = 30;
constexpr int CollectWindowFirst = 30;
constexpr int KeepSearchingWindowFirst = 36;
constexpr int BoardSwaps = 500;
// Where the windows stand, in screen widths and heights: seven columns, and the row of each group of
// seven windows (0..6, 7..13, ... 35..41) from the top of the board, which is two screens high.
inline constexpr float BoardColumnX[7] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f};
inline constexpr float BoardGroupY[6] = {5.0f / 6.0f, 11.0f / 6.0f, 7.0f / 6.0f, 1.5f, 0.5f, 1.0f / 6.0f};
// A credit window's value (times the total bet), indexed by a draw mod 10.
extern const int32_t WindowCreditValues[10];

} // namespace VideoSlotRavoletTables
