/*
 * Deals a five-by-five bingo card, places doublers on it and turns daubed cells into completed
 * lines, a multiplier and a prize. Build resets the whole card, so it has to run before
 * PlaceDoublers, whose flags it would clear. Daub only marks a cell; the line count and multiplier
 * that Prize reads change in CheckLines, which has to follow it.
 */
#include "machines/downloads/Hesterwick/HesterwickBingoCard.h"

#include "engine/VarnixRandom.h"

#include <algorithm>
#include <utility>

namespace T = VideoSlotHesterwickTables;

void HesterwickBingoCard::Build() {
    for (int i = 0; i < T::CardCellCount; ++i) {
        const int column = i / 5;
        int32_t number;
        bool onCard;
        do {
            number = static_cast<int32_t>(RandomUInt32() % T::NumbersPerColumn) + T::ColumnFirst(column);
            onCard = false;
            // Only cells before i are compared, since the later ones still hold the previous
            // card's numbers.
            for (int j = 0; j < i; ++j)
                if (cells_[static_cast<size_t>(j)].number == number) onCard = true;
        } while (onCard);
        cells_[static_cast<size_t>(i)] = Cell{number, false, false, false};
    }
    lineCompleted_.fill(false);
    linesCompleted_ = 0;
    multiplier_ = 1;
}

void HesterwickBingoCard::PlaceDoublers(int count) {
    std::vector<int> chosen;
    // Stops at 24, the cells left without the centre; a 25th pass would find no free cell and
    // redraw forever.
    for (int n = 0; n < count && n < T::CardCellCount - 1; ++n) {
        int cell;
        do {
            cell = static_cast<int>(RandomUInt32() % T::CardCellCount);
        } while (cell == T::CardCentreCell || std::find(chosen.begin(), chosen.end(), cell) != chosen.end());
        chosen.push_back(cell);
        cells_[static_cast<size_t>(cell)].doubler = true;
    }
}

int HesterwickBingoCard::FindCell(int32_t number) const {
    for (int i = 0; i < T::CardCellCount; ++i)
        if (i != T::CardCentreCell && cells_[static_cast<size_t>(i)].number == number) return i;
    return -1;
}

void HesterwickBingoCard::Daub(int cell) {
    if (cell < 0 || cell >= T::CardCellCount || cell == T::CardCentreCell) return;
    cells_[static_cast<size_t>(cell)].daubed = true;
}

std::vector<HesterwickBingoCard::CompletedLine> HesterwickBingoCard::CheckLines() {
    std::vector<CompletedLine> completed;
    for (int line = 0; line < T::CardLineCount; ++line) {
        if (lineCompleted_[static_cast<size_t>(line)]) continue;
        int marked = 0;
        for (int32_t cell : T::CardLines[line])
            if (cell == T::CardCentreCell || cells_[static_cast<size_t>(cell)].daubed) ++marked;
        if (marked < 5) continue;
        lineCompleted_[static_cast<size_t>(line)] = true;
        CompletedLine done{line, -1};
        if (linesCompleted_ < T::CardLineCount) {
            ++linesCompleted_;
            done.call = static_cast<int>(RandomUInt32() % 3u);
        }
        for (int32_t cell : T::CardLines[line]) {
            Cell& c = cells_[static_cast<size_t>(cell)];
            // A doubler where two completed lines cross counts once, through its counted flag.
            // Three doublers take the multiplier 1 -> 2 -> 4 -> 6.
            if (!c.doubler || c.counted) continue;
            c.counted = true;
            multiplier_ = multiplier_ == 1 ? 2 : multiplier_ + 2;
        }
        completed.push_back(done);
    }
    return completed;
}

int64_t HesterwickBingoCard::Prize(int64_t totalBet) const {
    // The index can be 0 to 12, so the ladder needs an entry for no lines as well as one for each
    // line.
    const int lines = std::clamp(linesCompleted_, 0, T::CardLineCount);
    return static_cast<int64_t>(T::PrizeLadder[lines]) * totalBet * multiplier_;
}

std::array<int32_t, T::BallCount> HesterwickBingoCard::DealBallValues() {
    std::array<int32_t, T::BallCount> values{};
    for (int32_t& value : values)
        value = T::BallValueTable[RandomUInt32() % 10u];
    // Swapping only reorders the values, and a equal to b changes nothing. Each pass still uses
    // two draws, so another pass count would shift every later draw of a seeded generator.
    for (int i = 0; i < T::BallValueSwaps; ++i) {
        const uint32_t a = RandomUInt32() % T::BallCount;
        const uint32_t b = RandomUInt32() % T::BallCount;
        std::swap(values[a], values[b]);
    }
    return values;
}
