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

void VideoSlotMachine::LoadPayTable() {
    for (auto& row : payTable_)
        for (int32_t& pay : row)
            pay = 0;
    for (int32_t& achievement : symbolAchievements_)
        achievement = -1;
}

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

void VideoSlotMachine::InitCellPositions() {
    layout_.SetCellPositions(rows_);
}

void VideoSlotMachine::ClearWins() {
    wins_.clear();
    displayedWin_ = 0;
    for (OwedFreeSpinRecord& owed : owedFreeSpinRecords_)
        owed.cleared = true;
}

void VideoSlotMachine::AddWin(WinRecord record) {
    wins_.push_back(std::move(record));
}

void VideoSlotMachine::ShowNextWin() {
    if (wins_.empty()) {
        winsAllShown_ = 1;
        return;
    }
    const int previous = displayedWin_;
    int next = displayedWin_ + 1;
    if (next >= static_cast<int>(wins_.size())) {
        next = 0;
        winsAllShown_ = 1;
    }
    displayedWin_ = next;
    if (next != previous) winDisplayChanged_ = 1;
}

int64_t VideoSlotMachine::SumWins() {
    int64_t total = 0;
    for (const WinRecord& win : wins_)
        total += win.amount;
    return total;
}

void VideoSlotMachine::EvaluatePaylines() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    const int lines = std::min<int>(linesPlayed_, static_cast<int>(paylines_.size()));
    lineSymbols_.resize(static_cast<size_t>(reels));
    for (int i = 0; i < lines; ++i) {
        for (int reel = 0; reel < reels; ++reel) {
            const int row = std::clamp<int32_t>(paylines_[i].rows[reel], 0, CellsPerReel - 1);
            lineSymbols_[static_cast<size_t>(reel)] = liveReels_[reel].cells[row].symbol;
        }
        EvaluateLine(lineSymbols_, i);
    }
}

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
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row) {
        const int shown = liveReels_[reel].cells[row].symbol;
        if (shown == symbol) ++count;
        if (countWilds && IsWild(shown)) ++count;
    }
    return count;
}

int VideoSlotMachine::CountSymbolOnReels(int symbol, bool countWilds) {
    int count = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        count += CountSymbolOnReel(reel, symbol, countWilds);
    return count;
}

int VideoSlotMachine::FindSymbolRow(int reel, int symbol) {
    if (reel < 0 || reel >= std::min<int>(reelCount_, MaxReels)) return -1;
    for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return row;
    return -1;
}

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

bool VideoSlotMachine::IsSymbolAt(int reel, int row, int symbol) {
    return IsValidCell(reel, row) && liveReels_[reel].cells[row].symbol == symbol;
}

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
    return symbol == GetBonusGameSymbol() && IsSymbolOnFullPayline(symbol);
}

bool VideoSlotMachine::IsSymbol8OnFullPayline(int symbol) {
    return symbol == 8 && IsSymbolOnFullPayline(8);
}

void VideoSlotMachine::ShowSpinInput() {
    EnableGroup(freeSpinInput_.get(), inFreeSpins_ != 0);
    EnableGroup(mainControls_.get(), inFreeSpins_ == 0);
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(extraFeatureInput_.get(), false);
}

void VideoSlotMachine::EvaluateSpin(bool lines, bool scatters) {
    spinUnsettled_ = false;
    ShowSpinInput();
    if (lines) EvaluatePaylines();
    if (scatters) EvaluateScatters();
    if (!inFreeSpins_) SettleFreeSpinRecords();
    const int64_t total = SumWins();
    // A negative total is a charge taken from the credits at once; only winnings wait to count up.
    if (total > 0)
        pendingWin_ += total;
    else if (total < 0)
        DebitCredits(total);
    if (total > 0)
        OnSpinWon();
    else if (total == 0)
        OnSpinLost();
    if (!inFreeSpins_) {
        NotifyBetPlaced();
        NotifySpinPlayed();
        RecordSpinStats(ShouldCountSpin());
    }

    PlayerFrameManagerClass* frames = GetPlayerFrameManager();
    if (pendingWin_ <= 0 && wins_.empty()) {
        const bool react = RandomUInt32() % 100 < 50;
        if (react && frames) frames->OnSeatEvent(0, 5);
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_))) {
            SetPhase(PhaseShowingWin);
            winsAllShown_ = 1;
        } else {
            SetPhase(PhaseReady);
            FinishSpin();
        }
        stateTimer_ = timeGetTime();
        return;
    }

    const uint32_t now = timeGetTime();
    SetPhase(PhaseShowingWin);
    displayedWin_ = 0;
    lastCountUpStep_ = now;
    winsAllShown_ = 0;
    winDisplayChanged_ = 1;
    lastWinStep_ = now;
    HighlightWins();
    UpdateSymbolAnimations();
    PlayWinSound();

    if (pendingWin_ > 0) {
        if (RandomUInt32() % 100 < 50 && frames) frames->OnSeatEvent(0, 4);
        const int64_t totalBet = TotalBetCredits();
        if (awardEffects_) {
            awardEffects_->ClearAwards();
            if (totalBet > 0) {
                const int level = AwardLevelForRatio(pendingWin_ / totalBet);
                if (level >= 0) awardEffects_->ShowAward(level, pendingWin_, moneyWorld_);
            }
            PlayWinStinger();
        } else {
            PlayWinStinger();
            if (!inFreeSpins_ && totalBet > 0 && (IsTopJackpotWin() || pendingWin_ / totalBet >= 100)) StartCoinSpray();
        }
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::StartCoinSpray() {
    ++coinSprayStarts_;
    if (coinSprayMovie_) coinSprayMovie_->Play(false);
}

bool VideoSlotMachine::IsTopJackpotWin() {
    const int jackpot = GetJackpotSymbol();
    for (const WinRecord& win : wins_) {
        if (win.symbols.empty() || win.count != reelCount_) continue;
        bool qualifies = true;
        for (int32_t symbol : win.symbols)
            if (symbol != jackpot && !IsWild(symbol)) qualifies = false;
        if (qualifies) return true;
    }
    return false;
}
