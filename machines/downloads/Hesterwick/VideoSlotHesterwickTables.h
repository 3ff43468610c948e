#pragma once
// The tables of the Hesterwick machine: symbols and their art, the pays (the line table and the
// any-bar pays), the strips of both money worlds, the developer's forced stops, and the numbers of
// the bingo game (columns, ball values, prize ladder, card lines).
#include <cstdint>

namespace VideoSlotHesterwickTables {

constexpr int ReelCount = 5;
constexpr int StripLength = 64;
constexpr int SymbolCount = 16;
constexpr int WorldCount = 2;
constexpr int LineCount = 20;
constexpr int MaxBetPerLine = 5;
constexpr int PayChartPages = 3;

enum Symbol : int32_t {
    SymbolBar1 = 0,
    SymbolBar2 = 1,
    SymbolBar3 = 2,
    SymbolCherries = 3,
    SymbolDollarSign = 4,
    SymbolMelon = 5,
    SymbolPlum = 6,
    SymbolBallB = 7, // the letters: each only on its own reel (B on reel 1 .. O on reel 5)
    SymbolBallI = 8,
    SymbolBallN = 9,
    SymbolBallG = 10,
    SymbolBallO = 11,
    SymbolWild = 12, // also the jackpot symbol
    SymbolScatter = 13,
    SymbolDabbers = 14,
    SymbolCard = 15,
};

constexpr bool IsLetter(int32_t symbol) {
    return symbol >= SymbolBallB && symbol <= SymbolBallO;
}
// The three bars and the wild make the any-bar run.
constexpr bool CountsForAnyBar(int32_t symbol) {
    return (symbol >= SymbolBar1 && symbol <= SymbolBar3) || symbol == SymbolWild;
}
// The letter of reel r (0..4).
constexpr int32_t LetterOfReel(int reel) {
    return SymbolBallB + reel;
}

// The still image of each symbol under "Gfx/Symbols/".
extern const char* const SymbolImages[SymbolCount];

// Credits per credit bet on the line for 1..5 of a kind (the scatter's row times the total bet).
extern const int32_t PayTable[SymbolCount][5];
// No achievements of the machine's own.
extern const int32_t SymbolAchievements[SymbolCount];
// The any-bar pay (times the bet per line) for a run of 0..5 bars or wilds from reel 1.
inline constexpr int32_t AnyBarPays[6] = {0, 0, 2, 10, 25, 100};

// [world][reel][stop]: 0 Real World, 1 Dream World. The worlds differ in eleven stops (the Dream
// World set holds 11 wilds, the Real World set 5); each reel holds only its own letter.
extern const int32_t Strips[WorldCount][ReelCount][StripLength];

// The developer outcomes (key k gives outcome k + 1): [outcome - ForcedOutcomeFirst][reel], the
// strip index shown in row 1; -1 a random stop.
constexpr int ForcedOutcomeFirst = 2;
constexpr int ForcedOutcomeCount = 4;
extern const int32_t ForcedStops[ForcedOutcomeCount][ReelCount];

// --- the bingo game ----------------------------------------------------------------------------------
// Column i (letter B, I, N, G, O) holds the numbers 15i + 1 .. 15i + 15.
constexpr int ColumnCount = 5;
constexpr int NumbersPerColumn = 15;
constexpr int HighestNumber = ColumnCount * NumbersPerColumn; // 75
constexpr int32_t ColumnFirst(int column) {
    return NumbersPerColumn * column + 1;
}
constexpr int32_t ColumnLast(int column) {
    return NumbersPerColumn * column + NumbersPerColumn;
}
// The column of a number 1..75.
constexpr int ColumnOfNumber(int32_t number) {
    return (number - 1) / NumbersPerColumn;
}

// The card: 25 cells, index column x 5 + row; the free centre is cell 12.
constexpr int CardCellCount = 25;
constexpr int CardCentreCell = 12;
constexpr int CardLineCount = 12;
// Lines 0..4 the columns, 5..9 the rows, 10 the diagonal 0-24, 11 the diagonal 4-20.
extern const int32_t CardLines[CardLineCount][5];

// A ball's hidden value (the doublers it places) by a draw mod 10.
inline constexpr int32_t BallValueTable[10] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 5};
constexpr int BallCount = 5;
constexpr int BallValueSwaps = 100;
// The prize for 0..12 completed lines, in total bets.
inline constexpr int32_t PrizeLadder[CardLineCount + 1] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 8, 10, 12, 15};

} // namespace VideoSlotHesterwickTables
