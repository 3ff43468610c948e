// VideoSlotMachine: feature triggers, free spins and bonus entry.
#include "slots/video/VideoSlotMachine.h"

#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotRules.h"

#include <algorithm>
#include <string>

namespace {

// UpdateFreeSpinsEnded picks one of these two pauses and waits until more than that many
// milliseconds have passed. The short one needs both developer mode and insta-spin.
constexpr uint32_t FreeSpinsEndPauseMs = 3000;
constexpr uint32_t InstaFreeSpinsEndPauseMs = 100;
// With the normal 3000 ms pause the fades have 500 ms to spare before the triggering reels are
// restored, so this value has to stay below FreeSpinsEndPauseMs.
constexpr int SavedCellFadeMs = 2500;
constexpr const char* FreeSpinsPaidText = "Free Spins Paid:";

} // namespace

// Brings wins_ back to one copy of each owed record. With X owed once, a list of X, X, A becomes
// X, A. With X owed and marked cleared, a list holding just A also becomes X, A.
void VideoSlotMachine::SettleFreeSpinRecords() {
    if (owedFreeSpinRecords_.empty()) return;
    // Each owed record claims one exact copy in the list; after a clear with no copy back, the
    // engine puts its own record back in front. Copies nobody claims would pay a total twice.
    std::vector<bool> claimed(wins_.size(), false);
    std::vector<WinRecord> readded;
    // A claimed slot cannot be claimed again, so two equal owed records need two copies in the
    // list, and the second one finds or re-adds its own.
    for (const OwedFreeSpinRecord& owed : owedFreeSpinRecords_) {
        bool found = false;
        for (size_t i = 0; i < wins_.size() && !found; ++i) {
            if (!claimed[i] && wins_[i] == owed.record) claimed[i] = found = true;
        }
        // A record that is missing but was not marked cleared is not put back.
        if (!found && owed.cleared) readded.push_back(owed.record);
    }
    std::vector<WinRecord> kept;
    kept.reserve(readded.size() + wins_.size());
    kept.insert(kept.end(), readded.begin(), readded.end());
    for (size_t i = 0; i < wins_.size(); ++i) {
        // Claimed copies pass without a comparison. Ordinary wins equal no owed record and stay
        // too, so what gets dropped is an unclaimed copy of an owed record.
        const bool surplus =
            !claimed[i] && std::any_of(owedFreeSpinRecords_.begin(), owedFreeSpinRecords_.end(),
                                       [&](const OwedFreeSpinRecord& o) { return o.record == wins_[i]; });
        if (!surplus) kept.push_back(std::move(wins_[i]));
    }
    wins_ = std::move(kept);
    // Emptying the owed list makes a second call return at once, so no record can be added back
    // twice.
    owedFreeSpinRecords_.clear();
}

bool VideoSlotMachine::HasFreeSpinsLeft() {
    return freeSpinsLeft_ > 0;
}

// Insta-spin shortens the display just in developer mode; the flag alone changes nothing. The
// other three trigger times follow the same rule.
int VideoSlotMachine::GetExtraFeatureTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

int VideoSlotMachine::GetInGameBonusTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

int VideoSlotMachine::GetBonusGameTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

// Callers read a result above zero as "show the trigger first" and anything else as "start the
// feature at once".
int VideoSlotMachine::GetFreeSpinsTriggerTime() {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

std::string VideoSlotMachine::GetFreeSpinsActivatedText() {
    return "Free Spins Activated";
}

std::string VideoSlotMachine::GetInGameBonusActivatedText() {
    return "In Game Bonus Activated";
}

std::string VideoSlotMachine::GetBonusGameActivatedText() {
    return "Bonus Game Activated";
}

std::string VideoSlotMachine::GetExtraFeatureActivatedText() {
    return "In Game Bonus Activated";
}

std::string VideoSlotMachine::GetSpinMessage() {
    return "Good Luck";
}

// The phase is set before the symbols and the record are shown. SetPhase already stamps the timer,
// but it is stamped again at the end so that time spent on the sound and highlighting does not
// shorten the display.
void VideoSlotMachine::ShowTrigger(int phase, int symbol) {
    SetPhase(phase);
    UpdateSymbolAnimations();
    ShowFeatureTrigger(symbol);
    winDisplayChanged_ = 1;
    lastWinStep_ = stateTimer_ = timeGetTime();
}

// Handles free spins won during free spins. A true result means the spin has been evaluated and
// the caller must return. Going on would save the free-spin reels where the original triggering
// spin is kept.
bool VideoSlotMachine::ContinueFreeSpinsAfterRetrigger() {
    if (!inFreeSpins_) return false;
    ClearWins(); // the trigger's display record
    SetAllCellStates(CellShown);
    EvaluateSpin(true, true);
    return true;
}

// The route into free spins without a trigger display, taken when the trigger time is zero or
// less. The reels must be saved before the free-spin strips are loaded and the cell states reset,
// because UpdateFreeSpinsEnded restores them later.
void VideoSlotMachine::BeginFreeSpinsNow() {
    if (ContinueFreeSpinsAfterRetrigger()) return;
    SetPhase(PhaseShowingWin);
    ClearWins();
    SaveReels();
    spinUnsettled_ = false; // the triggering spin waits in the saved reels for the end of the free spins
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    // Nothing is left to show, so UpdateFreeSpinWinCountUp does not keep restarting its timer.
    // With no win pending and spins left, the first free spin starts after just over two seconds.
    winsAllShown_ = 1;
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::ShowBonusGameTrigger() {
    if (GetBonusGameTriggerTime() > 0) {
        OnBonusGameTriggered();
        ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
    } else {
        EnterBonusGameNow();
    }
}

// Shared by the immediate start and by the end of the trigger display. The music paused here is
// resumed by EndBonusScreen or StartFreeSpinsFromBonusGame, so another way out of the bonus game
// has to resume it as well.
void VideoSlotMachine::EnterBonusGameNow() {
    SetPhase(PhaseBonusGame);
    screen_ = ScreenBonusGame;
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
    EnableGroup(bonusGameInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    ClearWins();
    SetAllCellStates(CellShown);
    StartBonusGame();
    stateTimer_ = timeGetTime();
}

// Starts at most one feature, in the order free spins, bonus game, in-game bonus. If free spins
// win over another trigger, EndFreeSpins tests the other two again once the triggering reels are
// back.
void VideoSlotMachine::OnReelsStopped() {
    if (developerMode_ && featuresOff_) {
        EvaluateSpin(true, true);
        return;
    }
    if (CheckFreeSpinsTrigger()) {
        // Set before the display begins. Unless free spins are already running, both routes into
        // them clear it again after saving the reels.
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), true);
        if (GetFreeSpinsTriggerTime() > 0) {
            SetPhase(PhaseFreeSpinsTriggered);
            OnFreeSpinsTriggered();
            UpdateSymbolAnimations();
            ShowFeatureTrigger(GetFreeSpinSymbol());
            freeSpinsPlayed_ = 0;
            winDisplayChanged_ = 1;
            lastWinStep_ = stateTimer_ = timeGetTime();
        } else {
            BeginFreeSpinsNow();
        }
    } else if (CheckBonusGameTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        ShowBonusGameTrigger();
    } else if (CheckInGameBonusTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        if (GetInGameBonusTriggerTime() > 0) {
            OnInGameBonusTriggered();
            ShowTrigger(PhaseInGameBonusTriggered, GetInGameBonusSymbol());
        } else {
            SetPhase(PhaseInGameBonus);
            screen_ = ScreenInGameBonus;
            ClearWins();
            SetAllCellStates(CellShown);
            StartInGameBonus();
        }
    } else {
        EvaluateSpin(true, true);
    }
}

// Plays the sound, adds the feature's record to the list, then lights the cells. A payline record
// lights symbols along its own line, and other kinds go to HighlightWin.
void VideoSlotMachine::ShowFeatureTrigger(int symbol) {
    PlayFeatureSymbolSound(symbol);
    WinRecord record = MakeFeatureWin(symbol);
    AddWin(record);
    if (record.kind == WinKindPayline) {
        if (record.line < 0 || record.line >= static_cast<int>(paylines_.size())) return;
        // The smallest of three limits applies: a count of 5 on a machine with 3 reels visits
        // reels 0 to 2.
        for (int k = 0; k < std::min<int>(record.count, std::min<int>(reelCount_, MaxReels)); ++k) {
            const int row = paylines_[record.line].rows[k];
            if (!IsValidCell(k, row)) continue;
            // Cells already animating are left alone, and so are symbols whose own state is not
            // the animated one.
            if (CellStateForSymbol(liveReels_[k].cells[row].symbol) == CellAnimated &&
                liveReels_[k].cells[row].state != CellAnimated)
                SetCellState(k, row, CellAnimated);
        }
        return;
    }
    HighlightWin(record);
}

// Builds the record from the feature's running total, so it must be called before that total is
// reset. A symbol belonging to none of the four features returns a default record.
WinRecord VideoSlotMachine::MakeFeatureWin(int symbol) {
    WinRecord record;
    int64_t total;
    int featureSymbol;
    const char* text;
    if (IsFreeSpinSymbol(symbol)) {
        total = freeSpinTotal_;
        featureSymbol = GetFreeSpinSymbol();
        text = FreeSpinsPaidText;
    } else if (IsInGameBonusSymbol(symbol)) {
        total = inGameBonusTotal_;
        featureSymbol = GetInGameBonusSymbol();
        text = "In Game Bonus Paid:";
    } else if (IsBonusGameSymbol(symbol)) {
        total = bonusGameTotal_;
        featureSymbol = GetBonusGameSymbol();
        text = "Bonus Paid:";
    } else if (IsExtraFeatureSymbol(symbol)) {
        total = extraFeatureTotal_;
        featureSymbol = GetExtraFeatureSymbol();
        text = "Bonus Paid:";
    } else {
        return record;
    }
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    // The total has 64 bits and the amount 32, and the low 32 bits are kept: 4294967301 gives 5.
    // The text below is formatted from this amount, so the two agree.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.symbols = {featureSymbol};
    record.text = std::string(text) + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// Waits out the trigger display, then makes the switch. A negative trigger time is clamped to 0
// before the cast; unclamped, -1 would become 4294967295 ms, a wait of about 49 days.
void VideoSlotMachine::UpdateFreeSpinsTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
    if (ContinueFreeSpinsAfterRetrigger()) return;
    SetPhase(PhaseShowingWin);
    ClearWins();
    SaveReels();
    spinUnsettled_ = false; // the triggering spin waits in the saved reels for the end of the free spins
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    ResetCreditCounter();
    ReopenCounterSamples();
    StartFreeSpinMusic();
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

// The input groups were already switched when the trigger was found, so just the phase, screen and
// win list change here.
void VideoSlotMachine::UpdateInGameBonusTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetInGameBonusTriggerTime(), 0))) return;
    SetPhase(PhaseInGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::UpdateBonusGameTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    EnterBonusGameNow();
}

// FinishSpin leaves the feature's own input off while the trigger is displayed, so it is turned on
// here.
void VideoSlotMachine::UpdateExtraFeatureTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetExtraFeatureTriggerTime(), 0))) return;
    SetPhase(PhaseExtraFeature);
    screen_ = ScreenExtraFeature;
    EnableGroup(extraFeatureInput_.get(), true);
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    ClearWins();
    SetAllCellStates(CellShown);
    StartExtraFeature();
    stateTimer_ = timeGetTime();
}

// Runs each frame of PhaseShowingWin during free spins. It counts the win up, waits, then starts
// the next spin, an extra feature or the closing fade.
void VideoSlotMachine::UpdateFreeSpinWinCountUp() {
    const uint32_t now = timeGetTime();
    // The whole win moves at once. On later frames pendingWin_ is 0, so nothing is added twice.
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        paidMeter_ += pendingWin_;
        freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
    }
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        // The same step leaves pendingWin_ and enters both meters. With 100 pending and a step of
        // 10, pendingWin_ becomes 90 and each meter gains 10.
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        freeSpinTotal_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        return;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    // The timer is held at the current time until every win has been shown, so the two-second wait
    // below starts after that.
    if (!winsAllShown_) stateTimer_ = now;
    lastCountUpStep_ = now;
    if (GetTimeInState() <= 2000) return;
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (CheckExtraFeatureTrigger()) {
        FinishSpin();
    } else {
        SetPhase(PhaseFreeSpinsEnded);
        OnFreeSpinsFinishing();
        ClearWins();
        FadeInSavedCells(SavedCellFadeMs);
        FadeOutReelCells(SavedCellFadeMs);
        stateTimer_ = timeGetTime();
    }
}

// Order matters here: the strips and reels return first, the record is built while freeSpinTotal_
// still holds the total, and EndFreeSpins runs last because it zeroes that total and tests the
// restored reels for more features.
void VideoSlotMachine::UpdateFreeSpinsEnded() {
    const uint32_t pause = developerMode_ && instaSpin_ ? InstaFreeSpinsEndPauseMs : FreeSpinsEndPauseMs;
    if (GetTimeInState() <= pause) return;
    inFreeSpins_ = 0;
    ClearWins();
    LoadReelStrips();
    RestoreReels();
    // The record carries the total from here on. It is owed until the triggering spin is paid,
    // whatever a feature that follows does to the list.
    const WinRecord record = MakeFeatureWin(GetFreeSpinSymbol());
    AddWin(record);
    // The same record goes into both lists because SettleFreeSpinRecords finds it by equality.
    // Changing the copy in wins_ later would break the match.
    owedFreeSpinRecords_.push_back({record, false});
    spinUnsettled_ = true;
    OnFreeSpinsEnded();
    pendingWin_ = 0;
    paidMeter_ = 0;
    ResetCreditCounter();
    ReopenCounterSamples();
    StopFreeSpinMusic();
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(mainControls_.get(), true);
    EndFreeSpins();
}

// Free spins are not tested here, so the restored triggering spin cannot start them a second time.
void VideoSlotMachine::EndFreeSpins() {
    EnableGroup(freeSpinInput_.get(), false);
    freeSpinTotal_ = 0;
    if (CheckBonusGameTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(mainControls_.get(), false);
        ShowBonusGameTrigger();
    } else if (CheckInGameBonusTrigger()) {
        spinUnsettled_ = true;
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        if (GetInGameBonusTriggerTime() > 0) {
            ShowTrigger(PhaseInGameBonusTriggered, GetInGameBonusSymbol());
        } else {
            SetPhase(PhaseInGameBonus);
            screen_ = ScreenInGameBonus;
            SetAllCellStates(CellShown);
            StartInGameBonus();
        }
    } else {
        OnNoFeatureAfterFreeSpins();
        EvaluateSpin(true, true);
    }
    stateTimer_ = timeGetTime();
}

// The bonus game is the one feature that can still follow here; otherwise the spin is evaluated.
void VideoSlotMachine::EndInGameBonusScreen() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    if (CheckBonusGameTrigger()) {
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        ShowBonusGameTrigger();
    } else {
        EvaluateSpin(true, true);
    }
}

void VideoSlotMachine::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EvaluateSpin(true, true);
}

// Common tail for free spins that start from another feature. Callers first return to the reels
// screen and switch the input groups.
void VideoSlotMachine::StartFreeSpinsChained() {
    spinUnsettled_ = true;
    if (GetFreeSpinsTriggerTime() > 0) {
        SetPhase(PhaseFreeSpinsTriggered);
        OnFreeSpinsTriggered();
        UpdateSymbolAnimations();
        ShowFeatureTrigger(GetFreeSpinSymbol());
        freeSpinsPlayed_ = 0;
        winDisplayChanged_ = 1;
        lastWinStep_ = timeGetTime();
    } else {
        BeginFreeSpinsNow();
    }
    stateTimer_ = timeGetTime();
}

void VideoSlotMachine::StartFreeSpinsFromInGameBonus() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartFreeSpinsFromBonusGame() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartFreeSpinsFromFeature() {
    screen_ = ScreenReels;
    // This comes first so that the group settings below have the last word.
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void VideoSlotMachine::StartBonusGameFromFeature() {
    screen_ = ScreenReels;
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    spinUnsettled_ = true;
    // If the bonus game starts at once, EnterBonusGameNow replaces the reels screen set above with
    // its own.
    ShowBonusGameTrigger();
    stateTimer_ = timeGetTime();
}
