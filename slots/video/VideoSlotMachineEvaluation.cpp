// VideoSlotMachine: paylines, the win list and evaluation.
#include "slots/video/VideoSlotMachine.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>

// Copies the first maxLines_ entries of the table that fits the row count, so reelCount_, rows_
// and maxLines_ must be set before the call. The clamp keeps the copy inside the table. With a
// reel count other than five the list stays empty: EvaluatePaylines then evaluates no line,
// CountLineRun returns 0 and FindBestLine returns -1.
void VideoSlotMachine::BuildPaylines() {
    paylines_.clear();
    if (reelCount_ != 5) return;
    if (rows_ == 4) {
        const int count = std::clamp<int32_t>(maxLines_, 0, PaylinesFourRowCount);
        paylines_.assign(PaylinesFourRow, PaylinesFourRow + count);
    } else {
        const int count = std::clamp<int32_t>(maxLines_, 0, PaylinesThreeRowCount);
        paylines_.assign(PaylinesThreeRow, PaylinesThreeRow + count);
    }
}

// The positions depend on rows_, so it must have its final value by now.
void VideoSlotMachine::InitCellPositions() {
    layout_.SetCellPositions(rows_);
}

// Passes each played line's symbols to the machine's EvaluateLine, which appends the wins. The win
// list is not cleared here, so old records must be gone before the call.
void VideoSlotMachine::EvaluatePaylines() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    // One buffer is refilled for every line, so EvaluateLine must not keep a reference to it after
    // returning.
    lineSymbols_.resize(static_cast<size_t>(reels));
    for (int i = 0; i < lines; ++i) {
        for (int reel = 0; reel < reels; ++reel) {
            // GetLineCellSymbol indexes the cells without a check, so a row outside the reel is
            // pulled to the nearest cell.
            const int row = std::clamp<int32_t>(paylines_[i].rows[reel], 0, CellsPerReel - 1);
            lineSymbols_[static_cast<size_t>(reel)] = GetLineCellSymbol(reel, row);
        }
        EvaluateLine(lineSymbols_, i);
    }
}

// Pays the given symbols as if they lay under the line, at the given bet, without touching the
// reels or the current spin's wins. Only the win list, the bet and the wild flag are restored, so
// anything else an EvaluateLine override changes stays changed.
int64_t VideoSlotMachine::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) {
    // The win list and the wild-win flag are the spin's: put them aside while the line is paid.
    std::vector<WinRecord> spinWins;
    spinWins.swap(wins_);
    const int32_t oldBet = betPerLine_;
    const uint8_t oldWildWin = wildWin_;
    betPerLine_ = betPerLine;
    EvaluateLine(symbols, line);
    // The sum must be taken before the swap, while wins_ still holds this line's records.
    const int64_t total = SumWins();
    wins_.swap(spinWins);
    betPerLine_ = oldBet;
    wildWin_ = oldWildWin;
    return total;
}

// Counts from reel 0 and stops at the first cell that does not match. For symbol 5, a line showing
// 5, wild, 5, 7, 5 gives 3 with wilds and 1 without. An unknown line gives 0.
int VideoSlotMachine::CountLineRun(int symbol, int line, bool useWild) {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 0;
    const int wild = useWild ? GetWildSymbol() : -1;
    int run = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        const int row = paylines_[line].rows[reel];
        if (!IsValidCell(reel, row)) break;
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown != symbol && !(useWild && shown == wild)) break;
        ++run;
    }
    return run;
}

int VideoSlotMachine::FindBestLine(int symbol, bool useWild) {
    int best = -1;
    int bestRun = 0;
    for (int line = 0; line < linesPlayed_; ++line) {
        const int run = CountLineRun(symbol, line, useWild);
        // Only a longer run replaces the best, so on a tie the lowest line number wins. If no line
        // starts with the symbol, the result stays -1.
        if (run > bestRun) {
            bestRun = run;
            best = line;
        }
    }
    return best;
}

int VideoSlotMachine::CountSymbolOnReel(int reel, int symbol, bool countWilds) {
    if (reel < 0 || reel >= std::min<int>(reelCount_, MaxReels)) return 0;
    int count = 0;
    // Cell 0 lies above the window, so counting starts at row 1.
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

// Counts cells, not reels: two matches on one reel add 2.
int VideoSlotMachine::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        count += CountSymbolOnReel(reel, symbol, countWilds);
    return count;
}

// Searches downwards, so the topmost match is returned as a cell index, where 1 is the top visible
// row.
int VideoSlotMachine::FindSymbolRow(int reel, int symbol) {
    if (reel < 0 || reel >= std::min<int>(reelCount_, MaxReels)) return -1;
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return row;
    return -1;
}

// The row is a cell index too, so row 0 reads the cells above the window.
int VideoSlotMachine::CountSymbolInRow(int row, int symbol, bool countWilds) {
    if (row < 0 || row >= CellsPerReel) return 0;
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

// A position outside the reels answers false, so callers need no range check of their own.
bool VideoSlotMachine::IsSymbolAt(int reel, int row, int symbol) {
    return IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
}

// Looks for a played line that shows the symbol on every reel from 0 to reelDueToStop_. With that
// at 2, only the first three reels are compared. Wilds do not stand in for the symbol.
bool VideoSlotMachine::IsSymbolOnFullPayline(int symbol) {
    const int lines =
        std::min({static_cast<int>(maxLines_), static_cast<int>(linesPlayed_), static_cast<int>(paylines_.size())});
    const int lastReel = std::clamp<int32_t>(reelDueToStop_, 0, std::min<int>(reelCount_, MaxReels) - 1);
    for (int line = 0; line < lines; ++line) {
        bool full = true;
        for (int reel = 0; reel <= lastReel && full; ++reel) {
            const int row = paylines_[line].rows[reel];
            full = IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
        }
        if (full) return true;
    }
    return false;
}

bool VideoSlotMachine::IsBonusSymbolOnFullPayline(int symbol) {
    // The cheap comparison comes first, so the lines are searched only for the bonus symbol
    // itself.
    return symbol == GetBonusGameSymbol() && IsSymbolOnFullPayline(symbol);
}

bool VideoSlotMachine::IsSymbol8OnFullPayline(int symbol) {
    return symbol == 8 && IsSymbolOnFullPayline(8);
}
