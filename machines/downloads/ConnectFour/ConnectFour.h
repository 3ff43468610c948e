#pragma once
// The connect-four engine: one game of connect-N on a board of any width and height, kept in
// file-scope state (exactly one game exists at a time). Two sides drop pieces into columns; a piece
// falls to the lowest empty row (y = 0 is the row a piece reaches first), and the side that first
// owns N cells in a straight line wins. The computer's move comes from a depth-limited alpha-beta
// search over a threat-counting evaluation; ties between equally good moves are broken with the C
// library generator (srand / rand), which the engine seeds from the clock on its first game.
//
// Every operation that takes a side uses only its lowest bit (side 2 plays as side 0, 3 as 1).
// Calling order: c4_shutdown, c4_begin, then moves and queries, and c4_shutdown before the next
// c4_begin. Single-threaded.
#include <cstdint>

// Starts a new game of width x height with lines of n (the caller released any earlier game).
void c4_begin(int32_t width, int32_t height, int32_t n);
// Drops the side's piece into the column; false when the column is outside the board or full
// (nothing changes). The landing row is stored through row when it is not null.
bool c4_play_column(int32_t side, int32_t column, int32_t* row);
// Chooses the side's move by a search `depth` plies deep (kept within 1..20), plays it and reports
// its column and row (either pointer may be null); false when no column is open.
bool c4_choose_and_play(int32_t side, int32_t depth, int32_t* column, int32_t* row);
// Whether the current position's winner is the side.
bool c4_has_won(int32_t side);
// Whether every cell holds a piece.
bool c4_board_filled();
// The two end cells of the winner's first complete line: (x1, y1) in its lowest row the cell with
// the highest column, (x2, y2) in its highest row the one with the lowest column. Meaningful only
// once somebody has won; all four are -1 otherwise.
void c4_line_ends(int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
// Read-only view of the current position: cells[x][y] is 0 or 1 (a side's piece) or 2 (empty).
// Null while no game is in progress.
const uint8_t* const* c4_cells();
// Releases the game when one is in progress; harmless otherwise.
void c4_shutdown();

// The number of possible winning lines of length n on a width x height board.
int32_t c4_count_lines(int32_t width, int32_t height, int32_t n);

// --- inspection and test hooks ------------------------------------------------------------------------
// The game's line count, column order (width entries) and the lines through a cell (ended by -1);
// null / 0 while no game is in progress or for a cell off the board.
int32_t c4_line_count();
const int32_t* c4_column_order();
const int32_t* c4_cell_lines(int32_t x, int32_t y);
// A side's line-value total in the current position.
int32_t c4_total(int32_t side);
// The current search depth (0 whenever no search is running).
int32_t c4_depth();
// Replaces the tie-break generator (null restores the C library's rand).
void c4_set_rand(int (*generator)());
