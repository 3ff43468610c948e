#pragma once
// The bingo bonus game's win worked out by hand from what the round shows: the card's numbers and
// doubler cells and the called numbers in order. Each called number on the card (never the free
// centre) is daubed; a line of five daubs (the centre counts) is completed; the balls stop once all
// twelve lines are; each doubler inside a completed line raises the multiplier (x2, x4, ... x10).
// The win: nothing when no ball matched, else the ladder's entry for the lines times the total bet
// times the multiplier. The lines and the ladder are typed from the bingo round's line and prize tables.
#include <array>
#include <cstdint>
#include <vector>

namespace HesterwickBingoLedger {

constexpr int CardLines[12][5] = {{0, 1, 2, 3, 4},      {5, 6, 7, 8, 9},    {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19},
                                  {20, 21, 22, 23, 24}, {0, 5, 10, 15, 20}, {1, 6, 11, 16, 21},   {2, 7, 12, 17, 22},
                                  {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24}, {0, 6, 12, 18, 24},   {4, 8, 12, 16, 20}};
constexpr int64_t Ladder[13] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 8, 10, 12, 15};

struct Round {
    int lines = 0;
    int multiplier = 1;
    int ballsPlayed = 0;
    bool matched = false;
    int64_t win = 0;
};

inline Round Play(const std::array<int32_t, 25>& numbers, const std::array<bool, 25>& doublers,
                  const std::vector<int32_t>& called, int64_t totalBet) {
    Round round;
    std::array<bool, 25> daubed{};
    daubed[12] = true;
    for (int32_t n : called) {
        ++round.ballsPlayed;
        for (int cell = 0; cell < 25; ++cell)
            if (cell != 12 && numbers[static_cast<size_t>(cell)] == n) {
                daubed[static_cast<size_t>(cell)] = true;
                round.matched = true;
            }
        int lines = 0;
        for (const auto& line : CardLines) {
            bool full = true;
            for (int cell : line)
                full = full && daubed[static_cast<size_t>(cell)];
            lines += full ? 1 : 0;
        }
        round.lines = lines;
        if (lines == 12) break;
    }
    int counted = 0;
    for (int cell = 0; cell < 25; ++cell) {
        if (!doublers[static_cast<size_t>(cell)]) continue;
        bool inLine = false;
        for (const auto& line : CardLines) {
            bool full = true, holds = false;
            for (int c : line) {
                full = full && daubed[static_cast<size_t>(c)];
                holds = holds || c == cell;
            }
            inLine = inLine || (full && holds);
        }
        counted += inLine ? 1 : 0;
    }
    round.multiplier = counted == 0 ? 1 : 2 * counted;
    round.win = round.matched ? Ladder[round.lines] * totalBet * round.multiplier : 0;
    return round;
}

} // namespace HesterwickBingoLedger
