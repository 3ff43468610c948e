#pragma once
// The card of Hesterwick's bingo bonus game: 25 cells (index column x 5 + row, the free centre 12)
// each with a number of its column, the doubler cells the chosen ball places, the daubs, the twelve
// lines (5 columns, 5 rows, 2 diagonals), the lines completed and the multiplier the doublers
// inside completed lines build (x2, then x4, x6, x8, x10). Every draw goes through RandomUInt32 in
// the game's order, so a seeded generator gives the same card, doublers and calls.
#include "machines/downloads/Hesterwick/VideoSlotHesterwickTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class HesterwickBingoCard {
public:
    struct Cell {
        int32_t number = 0;
        bool doubler = false;
        bool daubed = false;
        bool counted = false; // a doubler inside a completed line, counted into the multiplier
    };
    // A line completed by the last daubs, with the bingo call drawn for it (0..2; -1 once all twelve
    // lines were already counted).
    struct CompletedLine {
        int line;
        int call;
    };

    // A new card: each cell in order draws a number of its column not yet on the card (the centre
    // gets one too, never shown or matched); no doublers, no daubs, no line, multiplier 1.
    void Build();
    // `count` doubler cells, each drawn again while it is the centre or already chosen this time.
    void PlaceDoublers(int count);
    // The first cell other than the centre holding the number; -1 when none.
    int FindCell(int32_t number) const;
    bool HasNumber(int32_t number) const { return FindCell(number) >= 0; }
    // Marks the cell daubed (the centre and cells out of range are left alone).
    void Daub(int cell);
    // Every line not completed yet whose five cells are daubed (the centre counts) is completed, in
    // line order: the lines completed + 1 (at most 12) with a call drawn, then each doubler of the
    // line not counted yet raises the multiplier (1 -> 2, then + 2).
    std::vector<CompletedLine> CheckLines();
    // The prize ladder's entry for the lines completed times the total bet times the multiplier.
    int64_t Prize(int64_t totalBet) const;

    const Cell& GetCell(int cell) const { return cells_[static_cast<std::size_t>(cell)]; }
    bool IsLineCompleted(int line) const { return lineCompleted_[static_cast<std::size_t>(line)]; }
    int GetLinesCompleted() const { return linesCompleted_; }
    int GetMultiplier() const { return multiplier_; }
    bool IsBlackout() const { return linesCompleted_ >= VideoSlotHesterwickTables::CardLineCount; }

    // The five balls' hidden values: each from the value table by a draw mod 10, then 100 swaps of
    // two drawn places.
    static std::array<int32_t, VideoSlotHesterwickTables::BallCount> DealBallValues();

private:
    std::array<Cell, VideoSlotHesterwickTables::CardCellCount> cells_{};
    std::array<bool, VideoSlotHesterwickTables::CardLineCount> lineCompleted_{};
    int linesCompleted_ = 0;
    int multiplier_ = 1;
};
