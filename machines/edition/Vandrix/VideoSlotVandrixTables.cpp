/*
 * Holds the constant data that drives the machine: what each symbol looks and sounds like, what it
 * pays, which achievement it earns, and which symbol sits at each stop. The symbol tables are
 * parallel arrays indexed by the Symbol enum, so inserting or moving a symbol means changing the
 * same position in each of them. The strips store the same numbers, so renumbering the enum would
 * also change their meaning. Nothing here is computed or modified at run time.
 */
#include "machines/edition/Vandrix/VideoSlotVandrixTables.h"

namespace VideoSlotVandrixTables {

// Entries 11 and 12 share one picture, so the two wilds differ by symbol number and not by image.
const char* const SymbolImages[SymbolCount] = {
    "BishopPiece.png", "Bonus.png",     "Chessboard.png", "Glasses.png",   "KingPiece.png",
    "KnightPiece.png", "PawnPiece.png", "QueenPiece.png", "RookPiece.png", "Scatter.png",
    "TimeStopper.png", "WildLogo.png",  "WildLogo.png"};

// The null entries (2, 3, 10 and 12) match those of SymbolMovieNames; a movie added to one table
// needs its entry in the other. Code reading either must test for null.
const char* const SymbolMovieFiles[SymbolCount] = {
    "BishopPiece.bik", "Bonus.bik",     nullptr,          nullptr,         "KingPiece.bik",
    "KnightPiece.bik", "PawnPiece.bik", "QueenPiece.bik", "RookPiece.bik", "Scatter.bik",
    nullptr,           "WildLogo.bik",  nullptr};

const char* const SymbolMovieNames[SymbolCount] = {"BISHOP", "BONUS", nullptr,   nullptr, "KING", "KNIGHT", "PAWN",
                                                   "QUEEN",  "ROOK",  "SCATTER", nullptr, "WILD", nullptr};

const char* const SymbolWinSounds[SymbolCount] = {
    "VDXBishop.ogg", nullptr,       nullptr,          nullptr, "VDXKing.ogg", "VDXKnight.ogg", "VDXPawn.ogg",
    "VDXQueen.ogg",  "VDXRook.ogg", "VDXScatter.ogg", nullptr, "VDXWild.ogg", "VDXWild.ogg"};

// The column is the count less one: three knights read PayTable[5][2], which is 15. Nothing pays
// below three of a kind, and the bonus row is all zero. Both wild rows hold equal pays, so no
// multiplier is included here.
const int32_t PayTable[SymbolCount][5] = {
    {0, 0, 10, 75, 200},    // Bishop
    {0, 0, 0, 0, 0},        // Bonus
    {0, 0, 2, 15, 50},      // Chessboard
    {0, 0, 5, 20, 75},      // Glasses
    {0, 0, 50, 150, 500},   // King
    {0, 0, 15, 50, 150},    // Knight
    {0, 0, 5, 30, 100},     // Pawn
    {0, 0, 35, 100, 500},   // Queen
    {0, 0, 10, 40, 125},    // Rook
    {0, 0, 5, 20, 75},      // Scatter (times the total bet)
    {0, 0, 2, 15, 50},      // TimeStopper
    {0, 0, 100, 500, 2000}, // Wild
    {0, 0, 100, 500, 2000}, // Wild, five times
};

// Numbers 0 to 7 are taken by four of a kind, which leaves 8 to 15 for five: the king has 1 and 9.
// Both wilds share 0.
const int32_t SymbolAchievements[SymbolCount] = {3, -1, -1, 7, 1, 4, 6, 2, 5, -1, -1, 0, 0};

// Outcome 2: a Bonus symbol on reels 1, 3 and 5 (stop 4 of those strips shows in row 2).
const int32_t ForcedStops[ForcedOutcomeLast - ForcedOutcomeFirst + 1][ReelCount] = {
    {3, -1, 3, -1, 3},
    {4, 2, 4, -1, 4},
    {3, 0, 3, 0, -1},
};

// Every strip of the second world has one or two more wilds (11) than its counterpart in the
// first. Stop 4 of the first, third and fifth strips has to stay a Bonus (1) in both worlds,
// because the first row of ForcedStops counts on it. A list shorter than StripLength would still
// compile, its tail filled with 0, which is the bishop.
const int32_t MainStrips[WorldCount][ReelCount][StripLength] = {
    {
        {2, 10, 3, 6, 1, 8, 5, 0,  4, 7, 2, 10, 9, 3, 6,  8, 1, 5, 2, 10, 11, 3, 6,  8, 0, 2, 10, 5, 4, 1, 7, 9,
         2, 10, 3, 6, 8, 5, 2, 10, 0, 3, 1, 6,  8, 2, 10, 5, 3, 6, 8, 4,  7,  2, 10, 1, 9, 0, 5,  3, 6, 8, 2, 10},
        {3, 2, 6, 10, 5, 8,  0, 7, 9, 4, 3, 2, 6, 10, 5, 8, 3, 0, 2, 6, 10, 5,  8, 7, 9, 3, 11, 2, 6, 10, 4,  0,
         3, 5, 8, 2,  6, 10, 3, 7, 9, 5, 8, 2, 6, 10, 0, 3, 5, 8, 4, 2, 6,  10, 3, 7, 9, 0, 5,  8, 2, 6,  10, 3},
        {2, 3, 10, 6, 1, 8,  5, 0, 4, 7, 9, 2, 3, 10, 6,  8, 1, 5, 2, 3, 10, 6,  8, 0, 4, 7, 11, 2, 3, 1, 10, 9,
         6, 8, 5,  2, 3, 10, 0, 4, 7, 6, 1, 8, 2, 3,  10, 5, 6, 8, 9, 2, 3,  10, 0, 1, 4, 7, 5,  6, 8, 2, 3,  10},
        {2, 3, 6, 10, 5, 8,  4, 7, 0, 2, 3, 6, 10, 5, 8, 9, 2, 4, 7, 3, 6, 10, 5, 8, 0, 2, 11, 3, 6, 10, 4,  2,
         5, 8, 7, 3,  6, 10, 2, 0, 5, 8, 3, 6, 10, 4, 7, 2, 9, 5, 8, 3, 6, 10, 2, 0, 4, 7, 5,  8, 3, 6,  10, 2},
        {2,  3, 10, 6, 1, 8, 0, 4, 5, 7,  9, 2, 3, 10, 1, 6, 8, 0, 4, 5,  7, 2, 3, 10, 11, 1, 6, 8, 2, 9, 0,  3,
         10, 4, 5,  7, 1, 2, 6, 8, 3, 10, 2, 0, 4, 5,  1, 7, 6, 8, 3, 10, 2, 9, 0, 4,  5,  1, 7, 6, 8, 3, 10, 2},
    },
    {
        {2, 10, 3, 6, 1, 8, 5, 0,  4, 7, 2, 10, 9, 3, 6,  8, 1, 5, 2, 10, 11, 3,  6,  8, 0, 2, 10, 5, 4, 1, 7, 9,
         2, 10, 3, 6, 8, 5, 2, 10, 0, 3, 1, 6,  8, 2, 10, 5, 3, 6, 8, 4,  7,  11, 10, 1, 9, 0, 5,  3, 6, 8, 2, 10},
        {3, 2, 6, 10, 5, 8,  0, 7, 9, 4, 3, 2, 6, 10, 5, 8, 3, 0, 2, 6, 10, 5,  8, 7, 9, 3, 11, 2, 6, 10, 4,  0,
         3, 5, 8, 2,  6, 10, 3, 7, 9, 5, 8, 2, 6, 10, 0, 3, 5, 8, 4, 2, 6,  10, 3, 7, 9, 0, 5,  8, 2, 11, 10, 4},
        {2, 3, 10, 6, 1, 8,  5, 0, 4, 7, 9, 2,  3, 10, 6,  8, 1, 5, 2, 3, 10, 6,  8, 0, 4, 7, 11, 2, 3, 1, 10, 9,
         6, 8, 5,  2, 3, 10, 0, 4, 7, 6, 1, 11, 2, 3,  10, 5, 6, 8, 9, 2, 3,  10, 0, 1, 4, 7, 5,  6, 8, 2, 11, 10},
        {2, 3, 6, 10, 5, 8,  4, 7, 0, 2, 3, 6, 10, 5, 8, 9, 2, 4, 7, 3, 6, 10, 5, 8, 0,  2, 11, 3, 6, 10, 4,  2,
         5, 8, 7, 3,  6, 10, 2, 0, 5, 8, 3, 6, 10, 4, 7, 2, 9, 5, 8, 3, 6, 10, 2, 0, 11, 7, 5,  8, 3, 6,  10, 2},
        {2,  3, 10, 6, 1, 8, 0, 4, 5, 7,  9, 2, 3, 10, 1, 6, 8, 0, 4, 5,  7, 2, 3, 10, 11, 1, 6, 8, 2, 9, 0,  3,
         10, 4, 5,  7, 1, 2, 6, 8, 3, 10, 2, 0, 4, 5,  1, 7, 6, 8, 3, 10, 2, 9, 0, 11, 5,  1, 7, 6, 8, 3, 10, 2},
    },
};

} // namespace VideoSlotVandrixTables
