// VideoSlotRavolet: the line rule with the marked cell of the free spins, and the trigger rules.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>

namespace T = VideoSlotRavoletTables;

// The run covers reels 0 to run - 1, so a marked cell at or beyond its end adds nothing. The reel
// is checked before it indexes the payline's rows, because it is -1 until a prisoner has been
// drawn.
bool VideoSlotRavolet::MarkedCellOnRun(int line, int run) const {
    if (markedReel_ < 0 || markedReel_ >= run || line < 0 || line >= static_cast<int>(paylines_.size())) return false;
    return paylines_[static_cast<size_t>(line)].rows[markedReel_] == markedRow_;
}

int32_t VideoSlotRavolet::GetLineCellSymbol(int reel, int row) {
    const bool marked = inFreeSpins_ && reel == markedReel_ && row == markedRow_;
    return marked ? T::SymbolMarkedCell : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// Walks the line from the left once and gets two candidate pays from it: the whole run as its
// symbol, and the leading wilds alone. For Wild, Wild, A, A, B the run becomes A with count 4 and
// wilds 2, and B ends it.
void VideoSlotRavolet::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The run from reel 1: its symbol, its length, the wilds leading it and whether a wild helped.
    int32_t run = symbols[0];
    int count = 1;
    int wilds = 0;
    bool wildHelped = false;
    if (run == T::SymbolWild) {
        wilds = 1;
        wildHelped = true;
    } else if (run == T::SymbolMarkedCell) {
        wilds = 1;
    }
    const size_t reels = std::min<size_t>(symbols.size(), MaxReels);
    for (size_t i = 1; i < reels; ++i) {
        const int32_t s = symbols[i];
        if (s == run) {
            ++count;
            if (run == T::SymbolWild) {
                ++wilds;
                wildHelped = true;
            }
        } else if (T::IsWildLike(s)) {
            // Wilds don't extend a run of a feature symbol, which pays nothing on a line.
            if (T::IsFeatureSymbol(run)) break;
            ++count;
            if (s == T::SymbolWild) wildHelped = true;
        } else {
            // A symbol after leading wilds takes the run over, unless it never pays on a line.
            if (!T::IsWildLike(run) || T::IsFeatureSymbol(s)) break;
            if (run == T::SymbolWild) wildHelped = true;
            run = s;
            ++count;
        }
    }
    if (T::IsFeatureSymbol(run) || run == T::SymbolMarkedCell) return;

    const bool freeSpins = inFreeSpins_ != 0;
    int64_t symbolPay = run == T::SymbolWild ? 0 : static_cast<int64_t>(GetPay(run, count)) * betPerLine_;
    // The extras add up before they multiply: a pay of 10 with a marked-cell bonus of 3 and a
    // helping wild gives 10 * (2 + 3 + 2) = 70, and 20 with neither.
    if (freeSpins && symbolPay > 0)
        symbolPay *= 2 + (MarkedCellOnRun(line, count) ? markedCellBonus_ : 0) + (wildHelped ? 2 : 0);
    int64_t wildPay = 0;
    if (wilds > 0) {
        wildPay = static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_;
        // Tested against the leading wilds only, so a marked cell further along the run doesn't
        // raise the wild pay.
        if (freeSpins) wildPay *= 2 + (MarkedCellOnRun(line, wilds) ? markedCellBonus_ : 0);
    }
    LineWalk win = ChooseLinePay(LineRun{run, count, wilds}, symbolPay, T::SymbolWild, wildPay);
    if (win.count == 0) return;
    // A tie counts as the symbol's win; a higher wild pay is neither doubled nor sounded here.
    if (!(wildPay > symbolPay) && wildHelped) {
        // A run a wild helped make sounds the wild win and, in the base game, pays double.
        wildWin_ = 1;
        // In free spins the helping wild is already in the multiplier above.
        if (!freeSpins) win.amount *= 2;
    }
    win.amount = ClampToWinAmount(win.amount);
    AddWin(MakeLineWalkRecord(win, line));
}

// --- triggers ------------------------------------------------------------------------------------------

int VideoSlotRavolet::CountTriggerScatters() {
    // The cell the prisoner stands on plays as the marked cell, so a scatter under him doesn't
    // count towards the three.
    const bool skipMarked = inFreeSpins_ && markedCellShown_;
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
            if (skipMarked && reel == markedReel_ && row == markedRow_) continue;
            if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) ++count;
        }
    return count;
}

// The order of the tests is the priority, and one feature is chosen per call. featureKind_ keeps
// its old value when nothing triggers.
bool VideoSlotRavolet::CheckFeatureTriggers() {
    const bool freeSpins = inFreeSpins_ != 0;
    int32_t kind = -1;
    if (freeSpins && !markedCellShown_)
        kind = RavoletPrisonerMove; // the prisoner lands before any scatter is counted
    else if (!scatterCheckOff_ && CountTriggerScatters() >= 3)
        kind = RavoletScatterPick;
    else if (CountSymbolOnReel(0, T::SymbolTowerA, false) > 0 && CountSymbolOnReel(2, T::SymbolTowerB, false) > 0 &&
             CountSymbolOnReel(4, T::SymbolTowerC, false) > 0)
        kind = RavoletTowerBonus;
    else if (!freeSpins && CountSymbolOnReel(0, T::SymbolFreeSpinPrisoner, false) > 0 &&
             CountSymbolOnReel(4, T::SymbolFreeSpinCop, false) > 0)
        kind = RavoletFreeSpinStart;
    if (kind < 0) return false;
    featureKind_ = kind;
    return true;
}

// CloseChase clears chaseDue_, so a finished chase can't trigger again for the same spin.
bool VideoSlotRavolet::CheckChaseTrigger() {
    if (!inFreeSpins_ || !chaseDue_) return false;
    featureKind_ = RavoletChase;
    return true;
}
