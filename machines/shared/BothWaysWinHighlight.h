#pragma once
// VideoSlotCrandle's HighlightWins: every win is lit as the engine lights it, except that a payline
// win carrying its flag byte was read from reel 5 leftwards, so its cells are walked from reel 5:
// reels 5, 4 and 3 for three of a kind. A cell already in its target state is left alone, so a
// running animation is not restarted.
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/WinRecord.h"

#include <algorithm>

template <class Base> class BothWaysWinHighlight : public Base {
public:
    using Base::Base;

    void HighlightWins() override {
        for (const WinRecord& win : this->wins_) {
            if (win.kind != WinKindPayline || !win.flag) {
                this->HighlightWin(win);
                continue;
            }
            if (win.line < 0 || win.line >= static_cast<int>(this->paylines_.size())) continue;
            const int reels = std::min<int>(this->reelCount_, Base::MaxReels);
            for (int k = 0; k < std::min<int>(win.count, reels); ++k) {
                const int reel = reels - 1 - k;
                const int row = this->paylines_[win.line].rows[reel];
                if (row < 1 || row > this->rows_) continue;
                const auto& cell = this->liveReels_[reel].cells[row];
                const int target = this->CellStateForSymbol(cell.symbol);
                if (cell.state != target) this->SetCellState(reel, row, target);
            }
        }
    }
};
