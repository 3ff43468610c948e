// SlotMachineBase: the win list, evaluation, lighting and symbol animations.
#include "slots/common/SlotMachineBase.h"

#include "app/PlayerRoster.h"
#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameIds.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixGameEventListener.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "progress/AchievementStore.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/common/SlotMachineButtonCallbacks.h"
#include "slots/video/VideoSlotDenominations.h"
#include "slots/video/VideoSlotRules.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace SlotMachineBaseInternals;

// Evaluates a stopped spin and decides how its result is shown and paid. EvaluateSpin runs the
// payline and scatter passes, settles owed free-spin totals, sums wins_ and moves a positive sum
// into pendingWin_, from where it is counted up later. It then either starts the win display or
// sends the machine back to ready. wins_ is shared by the highlighting, the win cycling and the
// sums, and EvaluateSpin does not empty it first, so callers clear out display records beforehand.
// EvaluateStops runs the same passes for given stops without paying anything.
void SlotMachineBase::UpdateSymbolAnimations() {
    for (int i = 0; i < SymbolCount; ++i) {
        SpriteAnimation& animation = animations_[i];
        if (animation.GetFrameCount() <= 0) continue;
        animation.Rewind();
        if (animation.IsVideo() && animation.GetVideo()) animation.GetVideo()->Play(true);
    }
}

// The range check keeps a symbol outside the table from indexing animations_; such a symbol falls
// back to the plain highlight.
int SlotMachineBase::CellStateForSymbol(int symbol) const {
    if (symbol < 0 || symbol >= SymbolCount) return CellHighlighted;
    return animations_[symbol].GetFrameCount() > 0 ? CellAnimated : CellHighlighted;
}

void SlotMachineBase::HighlightWins() {
    for (const WinRecord& win : wins_)
        HighlightWin(win);
}
void SlotMachineBase::LoadPayTable() {
    for (auto& row : payTable_)
        for (int32_t& pay : row)
            pay = 0;
    for (int32_t& achievement : symbolAchievements_)
        achievement = -1;
}

// Owed free-spin records survive the clear and are only flagged, which is how
// SettleFreeSpinRecords knows to put a missing one back.
void SlotMachineBase::ClearWins() {
    wins_.clear();
    displayedWin_ = 0;
    for (OwedFreeSpinRecord& owed : owedFreeSpinRecords_)
        owed.cleared = true;
}

void SlotMachineBase::AddWin(WinRecord record) {
    wins_.push_back(std::move(record));
}

// Steps round the list and reports a full round through winsAllShown_. With three wins the index
// goes 0, 1, 2, 0, and the flag is set on the return to 0. A single win wraps onto itself, so the
// flag is set but no redraw is asked for.
void SlotMachineBase::ShowNextWin() {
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

int64_t SlotMachineBase::SumWins() {
    int64_t total = 0;
    for (const WinRecord& win : wins_)
        total += win.amount;
    return total;
}

// Bet, line count and wild flag are borrowed for the evaluation and put back at the end. The reels
// stay at the given stops and wins_ keeps the new records, so a caller that needs the old ones
// must restore them itself.
int64_t SlotMachineBase::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t oldBet = betPerLine_;
    const int32_t oldLines = linesPlayed_;
    const uint8_t oldWildWin = wildWin_;
    betPerLine_ = betPerLine;
    linesPlayed_ = std::clamp(lines, 0, static_cast<int>(paylines_.size()));
    // StripLength is at least 1, so the modulo below cannot divide by zero. The added length
    // handles stop 0: on a strip of 64, (0 - 1) % 64 is -1, and adding 64 gives cell 63.
    const int length = StripLength();
    // MoveReelToStop puts a stop in the cell above the window, so row 1 shows the next one.
    for (int r = 0; r < std::min(reelCount_, MaxReels); ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
    const int64_t total = SumWins();
    betPerLine_ = oldBet;
    linesPlayed_ = oldLines;
    wildWin_ = oldWildWin;
    return total;
}

int64_t SlotMachineBase::EvaluateLineSymbols(const std::vector<int32_t>& symbols, int line, int betPerLine) {
    return -1;
}

void SlotMachineBase::ShowSpinInput() {
    EnableGroup(freeSpinInput_.get(), inFreeSpins_ != 0);
    EnableGroup(mainControls_.get(), inFreeSpins_ == 0);
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(extraFeatureInput_.get(), false);
}

void SlotMachineBase::EvaluateSpin(bool lines, bool scatters) {
    // The flag is read before it is cleared, because NoteLeaveEvaluation needs to know whether
    // this spin was still owed.
    const bool spinOwed = spinUnsettled_;
    spinUnsettled_ = false;
    ShowSpinInput();
    if (lines) EvaluatePaylines();
    if (scatters) EvaluateScatters();
    // Must come after both passes and before SumWins, so that an owed free-spin total is counted
    // exactly once. During free spins the records stay owed.
    if (!inFreeSpins_) SettleFreeSpinRecords();
    NoteLeaveEvaluation(spinOwed);
    if (spinEvaluationWatcher_) spinEvaluationWatcher_(*this, wins_);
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
    // A listed win of zero still goes to the win display; only an empty list with nothing pending
    // counts as a loss here.
    if (pendingWin_ <= 0 && wins_.empty()) {
        // The draw is made even without a frame manager, so the random sequence does not depend on
        // one being there.
        const bool react = SeatFrameReacts();
        if (react && frames) frames->OnSeatEvent(0, 5);
        // These cases stay in the showing phase with the empty list marked as shown, so the
        // count-up update carries the machine on.
        if (inFreeSpins_ || (developerMode_ && (instaSpin_ || autoPlay_)) || ShowsLosingSpinInPlace()) {
            SetPhase(PhaseShowingWin);
            winsAllShown_ = 1;
        } else {
            // The phase is set first because FinishSpin may replace it with a feature's phase.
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
        if (SeatFrameReacts() && frames) frames->OnSeatEvent(0, 4);
        const int64_t totalBet = TotalBetCredits();
        if (awardEffects_) {
            awardEffects_->ClearAwards();
            const int level = AwardLevelOfWin(pendingWin_);
            if (level >= 0) awardEffects_->ShowAward(level, pendingWin_, moneyWorld_);
            PlayWinStinger();
        } else {
            PlayWinStinger();
            // Whole-number division sets the limit: with a bet of 50, a win of 5000 gives 100 and
            // sprays, while 4999 gives 99 and does not. The bet is tested first to avoid dividing
            // by zero.
            if (!inFreeSpins_ && totalBet > 0 && (IsTopJackpotWin() || pendingWin_ / totalBet >= 100)) StartCoinSpray();
        }
    }
    stateTimer_ = timeGetTime();
}

bool SlotMachineBase::SeatFrameReacts() {
    return RandomUInt32() % 100 < 50;
}

// The ratio is cut to a whole number, so 149 won on a bet of 50 is rated as 2. Without a bet the
// level is -1, which shows no award.
int SlotMachineBase::AwardLevelOfWin(int64_t won) const {
    const int64_t totalBet = TotalBetCredits();
    return totalBet > 0 ? AwardLevelForRatio(won / totalBet) : -1;
}

// Takes the random draws of a shown spin without showing it, so the results of the calls are
// dropped. Its branches and their order have to follow EvaluateSpin; a listed win of zero, for
// example, names its sound but takes no seat frame draw.
void SlotMachineBase::DrawAsTheShownSpinDraws(int64_t won, bool listed) {
    if (won <= 0 && !listed) {
        SeatFrameReacts();
        return;
    }
    // The win's sound is named as a shown win names it (PlayWinSound), from the spin's win list:
    // a machine may draw which of its sounds plays.
    GetWinSoundName();
    if (wildWin_ && !SampleIsPlaying(samples_[SampleWildWin])) {
        wildWin_ = 0;
        GetWildWinSoundName();
    }
    if (won <= 0) return;
    SeatFrameReacts();
    if (awardEffects_ && AwardLevelOfWin(won) >= 1) SlotMachineAwardEffectsManager::DrawConfettiCells();
}

void SlotMachineBase::StartCoinSpray() {
    ++coinSprayStarts_;
    if (coinSprayMovie_) coinSprayMovie_->Play(false);
}

// Needs a win across all reels made of jackpot symbols and wilds, so a line of wilds alone also
// qualifies. Records without symbols are skipped, since the loop would otherwise accept them.
bool SlotMachineBase::IsTopJackpotWin() {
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
