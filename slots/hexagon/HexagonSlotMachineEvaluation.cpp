// HexagonSlotMachine: paylines, the cells under a line, counting on the honeycomb and lighting the
// cells of a win.
#include "slots/hexagon/HexagonSlotMachine.h"

#include <algorithm>

namespace {

bool ShowsOneOf(const WinRecord& win, int symbol) {
    return std::find(win.symbols.begin(), win.symbols.end(), symbol) != win.symbols.end();
}

} // namespace

void HexagonSlotMachine::BuildPaylines() {
    paylines_.clear();
    if (reelCount_ != ColumnCount) return;
    const int count = std::clamp<int32_t>(maxLines_, 0, Honeycomb::PaylineCount);
    paylines_.assign(Honeycomb::Paylines, Honeycomb::Paylines + count);
}

void HexagonSlotMachine::InitCellPositions() {
    for (int c = 0; c < ColumnCount; ++c)
        for (int row = 0; row < CellsPerColumn; ++row)
            cellCentres_[c][row] = VarnixPoint{Honeycomb::ColumnCentreX[c] / PixelBasisWidth,
                                               Honeycomb::RowCentreY(c, row) / PixelBasisHeight};
}

void HexagonSlotMachine::EvaluatePaylines() {
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    for (int i = 0; i < lines; ++i) {
        std::list<ReelCell> cells;
        for (int c = 0; c < ColumnCount; ++c) {
            const int row = std::clamp<int32_t>(paylines_[i].rows[c], 0, CellsPerColumn - 1);
            cells.push_back(liveReels_[c].cells[row]);
        }
        EvaluateLine(cells, i);
    }
}

int64_t HexagonSlotMachine::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) {
    // The win list and the wild-win flag are the spin's: put them aside while the line is paid.
    std::list<ReelCell> cells;
    for (int32_t symbol : symbols) {
        ReelCell cell;
        cell.symbol = symbol;
        cells.push_back(cell);
    }
    std::vector<WinRecord> spinWins;
    spinWins.swap(wins_);
    const int32_t oldBet = betPerLine_;
    const uint8_t oldWildWin = wildWin_;
    betPerLine_ = betPerLine;
    EvaluateLine(cells, line);
    const int64_t total = SumWins();
    wins_.swap(spinWins);
    betPerLine_ = oldBet;
    wildWin_ = oldWildWin;
    return total;
}

int HexagonSlotMachine::CountLineRun(int symbol, int line, bool useWild) {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 0;
    const int wild = useWild ? GetWildSymbol() : -1;
    int run = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const int row = paylines_[line].rows[c];
        if (!IsValidCell(c, row)) break;
        const int shown = liveReels_[c].cells[row].symbol;
        if (shown != symbol && !(useWild && shown == wild)) break;
        ++run;
    }
    return run;
}

int HexagonSlotMachine::FindBestLine(int symbol, bool useWild) {
    int best = -1;
    int bestRun = 0;
    for (int line = 0; line < linesPlayed_; ++line) {
        const int run = CountLineRun(symbol, line, useWild);
        if (run > bestRun) {
            bestRun = run;
            best = line;
        }
    }
    return best;
}

int HexagonSlotMachine::CountSymbolOnReel(int reel, int symbol, bool countWilds) {
    if (reel < 0 || reel >= ColumnCount) return 0;
    int count = 0;
    for (int row = Honeycomb::FirstVisibleRow[reel]; row <= Honeycomb::LastVisibleRow[reel]; ++row) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

int HexagonSlotMachine::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int c = 0; c < ColumnCount; ++c)
        count += CountSymbolOnReel(c, symbol, countWilds);
    return count;
}

int HexagonSlotMachine::FindSymbolRow(int reel, int symbol) {
    if (reel < 0 || reel >= ColumnCount) return -1;
    for (int row = Honeycomb::FirstVisibleRow[reel]; row <= Honeycomb::LastVisibleRow[reel]; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return row;
    return -1;
}

int HexagonSlotMachine::CountSymbolInRow(int row, int symbol, bool countWilds) {
    if (row < 0 || row >= CellsPerColumn) return 0;
    int count = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const int shown = liveReels_[c].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

bool HexagonSlotMachine::IsSymbolAt(int reel, int row, int symbol) {
    return IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
}

void HexagonSlotMachine::AnimateCell(int symbol, int reel, int row) {
    SetCellState(reel, row, CellStateForSymbol(symbol));
}

void HexagonSlotMachine::HighlightWin(const WinRecord& win) {
    // Lights every visible cell of a column that shows one of the win's symbols.
    auto lightColumn = [&](int c) {
        if (c < 0 || c >= ColumnCount) return;
        for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row) {
            const int symbol = liveReels_[c].cells[row].symbol;
            if (ShowsOneOf(win, symbol)) AnimateCell(symbol, c, row);
        }
    };
    // Which columns show one of the win's symbols in a visible cell.
    auto present = [&](int c) {
        for (int row = Honeycomb::FirstVisibleRow[c]; row <= Honeycomb::LastVisibleRow[c]; ++row)
            if (ShowsOneOf(win, liveReels_[c].cells[row].symbol)) return true;
        return false;
    };
    // Lights the first run of the list whose columns all show a symbol of the win.
    auto lightFirstRun = [&](std::initializer_list<std::pair<int, int>> runs) {
        for (const auto& run : runs) {
            bool complete = true;
            for (int c = run.first; c <= run.second && complete; ++c)
                complete = present(c);
            if (!complete) continue;
            for (int c = run.first; c <= run.second; ++c)
                lightColumn(c);
            return;
        }
    };

    switch (win.kind) {
    case WinKindPayline: {
        if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) return;
        for (int c = 0; c < std::min<int>(win.count, ColumnCount); ++c) {
            const int row = paylines_[win.line].rows[c];
            if (IsValidCell(c, row)) AnimateCell(liveReels_[c].cells[row].symbol, c, row);
        }
        break;
    }
    case WinKindScatterAnywhere:
        for (int c = 0; c < ColumnCount; ++c)
            lightColumn(c);
        break;
    case WinKindScatterAdjacent:
        lightFirstRun({{0, 4}, {0, 3}, {1, 4}, {0, 2}, {1, 3}, {2, 4}});
        break;
    case WinKindScatterFromLeft:
    case WinKindScatterFromLeftVariant:
        lightFirstRun({{0, 4}, {0, 3}, {0, 2}});
        break;
    case WinKindReelList:
        for (int32_t c : win.reels)
            lightColumn(c);
        break;
    case WinKindCellList:
        for (const CellPos& cell : win.cells) {
            if (!IsValidCell(cell.reel, cell.row)) continue;
            const int symbol = liveReels_[cell.reel].cells[cell.row].symbol;
            if (ShowsOneOf(win, symbol)) AnimateCell(symbol, cell.reel, cell.row);
        }
        break;
    default:
        break;
    }
}
