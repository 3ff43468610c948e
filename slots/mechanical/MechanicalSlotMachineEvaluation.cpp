// MechanicalSlotMachine: paylines, the cells of a played line, counting on the reels, and the win
// display: the displayed win's symbols lit with their lit images, blinking every 500 ms.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "platform/Clock.h"
#include "slots/mechanical/MechanicalPaylineTables.h"

#include <algorithm>

namespace {

// Works out which cells the played lines cross and lights the cells of the win on display.
// BuildPaylines must have filled paylines_ before lines are evaluated or counted; while it is
// empty, no line is evaluated and runs count as 0. Once wins_ is filled, HighlightWins starts the
// blink, and CycleWins keeps it going and moves on to the next win, both working through
// displayedWin_ and the lit flags of liveReels_.
constexpr uint32_t BlinkMs = 500;

} // namespace

void MechanicalSlotMachine::BuildPaylines() {
    paylines_.clear();
    const Payline* table = MechanicalPaylineTables::PaylinesFor(reelCount_);
    // Lines exist only for three rows and a reel count that has a table; otherwise the list stays
    // empty.
    if (rows_ != 3 || !table) return;
    const int count = std::clamp<int32_t>(maxLines_, 0, MechanicalPaylineTables::LineCount);
    paylines_.assign(table, table + count);
}

void MechanicalSlotMachine::EvaluatePaylines() {
    const int reels = std::clamp<int32_t>(reelCount_, 0, MaxReels);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    for (int i = 0; i < lines; ++i) {
        lineCells_.clear();
        for (int r = 0; r < reels; ++r) {
            // The table's rows are indexes into all the cells of a reel, not positions within the
            // window.
            const int row = std::clamp<int32_t>(paylines_[i].rows[r], 0, CellsPerReel - 1);
            lineCells_.push_back(&liveReels_[r].cells[row]);
        }
        EvaluateLine(lineCells_, i);
    }
}

// Counts from the left reel and stops at the first other symbol; a wild does not match another
// symbol here. For symbol 7, a line showing 7, 7, 3 gives 2, and 3, 7, 7 gives 0.
int MechanicalSlotMachine::CountLineRun(int symbol, int line) {
    if (line < 0 || line >= static_cast<int>(paylines_.size())) return 0;
    const Payline& payline = paylines_[line];
    const int reels = std::clamp<int32_t>(reelCount_, 0, MaxReels);
    int run = 0;
    for (int r = 0; r < reels; ++r) {
        const int row = payline.rows[r];
        if (!IsValidCell(r, row) || liveReels_[r].cells[row].symbol != symbol) break;
        ++run;
    }
    return run;
}

int MechanicalSlotMachine::FindBestLine(int symbol) {
    int best = -1;
    int bestRun = 0;
    for (int line = 0; line < linesPlayed_; ++line) {
        const int run = CountLineRun(symbol, line);
        // Strictly greater, so of equal runs the lowest line is kept; with no run at all the
        // result stays -1.
        if (run > bestRun) {
            bestRun = run;
            best = line;
        }
    }
    return best;
}

int MechanicalSlotMachine::CountSymbolOnReel(int reel, int symbol, bool countWilds) {
    if (reel < 0 || reel >= std::min<int32_t>(reelCount_, MaxReels)) return 0;
    int count = 0;
    for (int row = MechanicalReelState::TopRow; row <= MechanicalReelState::BottomRow; ++row) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

int MechanicalSlotMachine::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int r = 0; r < std::clamp<int32_t>(reelCount_, 0, MaxReels); ++r)
        count += CountSymbolOnReel(r, symbol, countWilds);
    return count;
}

int MechanicalSlotMachine::FindSymbolRow(int reel, int symbol) {
    if (!IsValidReel(reel)) return -1;
    for (int row = MechanicalReelState::TopRow; row <= MechanicalReelState::BottomRow; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return row;
    return -1;
}

void MechanicalSlotMachine::AnimateCell(int symbol, int reel, int row) {
    SetCellState(reel, row, CellStateForSymbol(symbol));
}

// Clears every lit flag first, so the previous win goes dark, then marks the displayed win.
// Passing false therefore leaves everything unlit, which is the dark half of the blink.
void MechanicalSlotMachine::LightWinCells(bool lit) {
    const int reels = std::clamp<int32_t>(reelCount_, 0, MaxReels);
    for (int r = 0; r < reels; ++r)
        for (MechanicalReelCell& cell : liveReels_[r].cells)
            cell.lit = 0;
    if (wins_.empty() || displayedWin_ < 0 || displayedWin_ >= static_cast<int>(wins_.size())) return;
    const WinRecord& win = wins_[displayedWin_];
    for (int r = 0; r < reels; ++r) {
        for (int32_t symbol : win.symbols) {
            if (win.kind == WinKindPayline) {
                if (win.line < 0 || win.line >= static_cast<int>(paylines_.size())) continue;
                const int row = paylines_[win.line].rows[r];
                if (IsValidCell(r, row) && liveReels_[r].cells[row].symbol == symbol)
                    liveReels_[r].cells[row].lit = lit ? 1 : 0;
            } else if (win.kind == WinKindScatterAnywhere) {
                for (MechanicalReelCell& cell : liveReels_[r].cells)
                    if (cell.symbol == symbol) cell.lit = lit ? 1 : 0;
            }
        }
    }
}

void MechanicalSlotMachine::HighlightWins() {
    blinkCounter_ = 0;
    blinkTime_ = timeGetTime();
    LightWinCells(true);
}

void MechanicalSlotMachine::CycleWins() {
    if (phase_ != PhaseShowingWin) return;
    const uint32_t now = timeGetTime();
    if (now - blinkTime_ > BlinkMs) {
        ++blinkCounter_;
        // Even counts are lit. HighlightWins starts lit at 0, so the first step turns the cells
        // dark and the second lights them again.
        LightWinCells(blinkCounter_ % 2 == 0);
        blinkTime_ = now;
    }
    if (!wins_.empty() && now - lastWinStep_ > WinCycleMs) {
        ShowNextWin();
        lastWinStep_ = now;
    }
}

void MechanicalSlotMachine::ShowNextWin() {
    const int previous = displayedWin_;
    SlotMachineBase::ShowNextWin();
    // While the same win stays on display the blink keeps its rhythm; only a change of win starts
    // it again, lit.
    if (displayedWin_ == previous) return;
    blinkCounter_ = 0;
    blinkTime_ = timeGetTime();
    LightWinCells(true);
}

bool MechanicalSlotMachine::IsTopJackpotWin() {
    const int jackpot = GetJackpotSymbol();
    // The win must contain the jackpot symbol and span all reels: on 3 reels, a count of 3
    // qualifies and 2 does not.
    for (const WinRecord& win : wins_)
        if (win.count == reelCount_ && std::find(win.symbols.begin(), win.symbols.end(), jackpot) != win.symbols.end())
            return true;
    return false;
}
