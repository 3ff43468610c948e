// SlotMachineBase: feature triggers, free spins and bonus entry.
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

namespace {

// Carries a spin from the stopped reels through its features to payment. OnReelsStopped looks for
// free spins, then the bonus game, then the in-game bonus, and evaluates the spin at once if none
// is triggered. A feature either shows its trigger for a while in a phase of its own or, when the
// show time is zero or less, is entered directly. Free spins save the triggering reels and gather
// their wins in freeSpinTotal_, then restore the reels so the triggering spin can be checked for
// further features and paid. spinUnsettled_ marks a spin still waiting for that payment.
constexpr uint32_t FreeSpinsEndPauseMs = 3000;
constexpr uint32_t InstaFreeSpinsEndPauseMs = 100;
// Shorter than FreeSpinsEndPauseMs, so the normal pause lets the cross-fade finish before
// UpdateFreeSpinsEnded restores the real reels.
constexpr int SavedCellFadeMs = 2500;
constexpr const char* FreeSpinsPaidText = "Free Spins Paid:";

} // namespace

// Makes the list hold each owed total exactly once. With one owed record and two equal copies in
// the list, the first copy is claimed and the second dropped. With two equal owed records, both
// cleared, and one copy, the second record is put back, giving two.
void SlotMachineBase::SettleFreeSpinRecords() {
    if (owedFreeSpinRecords_.empty()) return;
    // Each owed record claims one exact copy in the list; after a clear with no copy back, the
    // engine puts its own record back in front. Copies nobody claims would pay a total twice.
    std::vector<bool> claimed(wins_.size(), false);
    std::vector<WinRecord> readded;
    for (const OwedFreeSpinRecord& owed : owedFreeSpinRecords_) {
        bool found = false;
        for (size_t i = 0; i < wins_.size() && !found; ++i) {
            // Claimed copies are passed over, so two free-spin rounds that paid the same total
            // each need a copy of their own.
            if (!claimed[i] && wins_[i] == owed.record) claimed[i] = found = true;
        }
        // A record that is missing although no ClearWins ran since it was owed is not put back.
        if (!found && owed.cleared) readded.push_back(owed.record);
    }
    std::vector<WinRecord> kept;
    kept.reserve(readded.size() + wins_.size());
    kept.insert(kept.end(), readded.begin(), readded.end());
    for (size_t i = 0; i < wins_.size(); ++i) {
        // Only an unclaimed copy of an owed record is dropped; ordinary line and scatter wins
        // match no owed record and keep their order.
        const bool surplus =
            !claimed[i] && std::any_of(owedFreeSpinRecords_.begin(), owedFreeSpinRecords_.end(),
                                       [&](const OwedFreeSpinRecord& o) { return o.record == wins_[i]; });
        if (!surplus) kept.push_back(std::move(wins_[i]));
    }
    wins_ = std::move(kept);
    // The debts end here, otherwise the next paid spin would put the same totals back and pay them
    // again.
    owedFreeSpinRecords_.clear();
}

bool SlotMachineBase::HasFreeSpinsLeft() {
    return freeSpinsLeft_ > 0;
}

// Shared default for the trigger times below. A result of zero or less makes the callers skip the
// trigger display and enter the feature directly.
int SlotMachineBase::GetTriggerShowTime() const {
    return developerMode_ && instaSpin_ ? InstaSpinTriggerShowTime : triggerShowTime_;
}

int SlotMachineBase::GetExtraFeatureTriggerTime() {
    return GetTriggerShowTime();
}

int SlotMachineBase::GetInGameBonusTriggerTime() {
    return GetTriggerShowTime();
}

int SlotMachineBase::GetBonusGameTriggerTime() {
    return GetTriggerShowTime();
}

int SlotMachineBase::GetFreeSpinsTriggerTime() {
    return GetTriggerShowTime();
}

std::string SlotMachineBase::GetFreeSpinsRemainingText() {
    return "Free Spins Remaining: " + std::to_string(freeSpinsLeft_);
}

std::string SlotMachineBase::GetFreeSpinsActivatedText() {
    return "Free Spins Activated";
}

std::string SlotMachineBase::GetInGameBonusActivatedText() {
    return "In Game Bonus Activated";
}

std::string SlotMachineBase::GetBonusGameActivatedText() {
    return "Bonus Game Activated";
}

std::string SlotMachineBase::GetExtraFeatureActivatedText() {
    return "In Game Bonus Activated";
}

std::string SlotMachineBase::GetSpinMessage() {
    return "Good Luck";
}

// The timers are taken again after the sound and highlight have started, so the show time runs
// from the finished display and not from SetPhase.
void SlotMachineBase::ShowTrigger(int phase, int symbol) {
    SetPhase(phase);
    UpdateSymbolAnimations();
    ShowFeatureTrigger(symbol);
    winDisplayChanged_ = 1;
    lastWinStep_ = stateTimer_ = timeGetTime();
}

// Handles a trigger that lands during free spins. The strips are already swapped and the first
// triggering spin is already saved, so going through the normal start would overwrite it with
// free-spin reels. The current free spin is evaluated instead, and true tells the caller to stop
// there.
bool SlotMachineBase::ContinueFreeSpinsAfterRetrigger() {
    if (!inFreeSpins_) return false;
    ClearWins(); // the trigger's display record
    SetAllCellStates(CellShown);
    EvaluateSpin(true, true);
    return true;
}

void SlotMachineBase::BeginFreeSpinsNow() {
    if (ContinueFreeSpinsAfterRetrigger()) return;
    SetPhase(PhaseShowingWin);
    ClearWins();
    // Saving has to come before the free-spin strips are loaded, because the saved reels are what
    // RestoreReels brings back at the end.
    SaveReels();
    spinUnsettled_ = false; // the triggering spin waits in the saved reels for the end of the free spins
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    // The empty list counts as shown, so the count-up does not keep restarting the timer and the
    // first free spin can start after its wait.
    winsAllShown_ = 1;
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

void SlotMachineBase::ShowBonusGameTrigger() {
    if (GetBonusGameTriggerTime() > 0) {
        OnBonusGameTriggered();
        ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
    } else {
        EnterBonusGameNow();
    }
}

// Clearing the list here also flags any owed free-spin total, which SettleFreeSpinRecords puts
// back once the spin is evaluated. The music paused here is resumed by whichever method leaves the
// screen.
void SlotMachineBase::EnterBonusGameNow() {
    SetPhase(featurePhases_.bonusGame);
    screen_ = ScreenBonusGame;
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->HideAndPause();
    EnableGroup(bonusGameInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    ClearWins();
    SetAllCellStates(CellShown);
    StartBonusGame();
    stateTimer_ = timeGetTime();
}

// The order of the checks is the priority of the features: only the first match starts. A bonus
// that landed together with free spins is not lost, since EndFreeSpins checks the restored reels
// again.
void SlotMachineBase::OnReelsStopped() {
    if (developerMode_ && featuresOff_) {
        EvaluateSpin(true, true);
        return;
    }
    if (CheckFreeSpinsTrigger()) {
        // Set before the feature starts, because the spin's own wins are not evaluated until the
        // feature is over.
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
        EnterInGameBonus();
    } else {
        EvaluateSpin(true, true);
    }
}

// The input groups are switched before the choice of path, so EnterInGameBonusScreen does not have
// to touch them when the trigger display ends.
void SlotMachineBase::EnterInGameBonus() {
    EnableGroup(inGameBonusInput_.get(), true);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    if (GetInGameBonusTriggerTime() > 0) {
        OnInGameBonusTriggered();
        ShowTrigger(PhaseInGameBonusTriggered, GetInGameBonusSymbol());
    } else {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
}

// The record goes into wins_ so that it is displayed like a win. The methods that enter a feature
// clear the list afterwards, which keeps this display record out of SumWins.
void SlotMachineBase::ShowFeatureTrigger(int symbol) {
    PlayFeatureSymbolSound(symbol);
    WinRecord record = MakeFeatureWin(symbol);
    AddWin(record);
    HighlightTriggerWin(record);
}

// Builds the record for a feature's current total, used both for trigger displays and for the real
// free-spin payment. The first matching kind decides. A symbol that belongs to no feature returns
// the record as constructed.
WinRecord SlotMachineBase::MakeFeatureWin(int symbol) {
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
    // Line -1 and count 0 mark a record that lies on no payline; the zero count also keeps it from
    // passing as a jackpot in IsTopJackpotWin.
    record.line = -1;
    record.count = 0;
    // The record's amount is 32 bits wide, so totals up to 2147483647 carry over unchanged. The
    // text below is formatted from this amount, so both agree.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.symbols = {featureSymbol};
    record.text = std::string(text) + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// Follows the same steps as BeginFreeSpinsNow, but after the trigger display, and also resets the
// credit counter and starts the free-spin music.
void SlotMachineBase::UpdateFreeSpinsTriggered() {
    // A negative show time is raised to 0 first; cast to unsigned as it is, it would become a wait
    // of weeks.
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetFreeSpinsTriggerTime(), 0))) return;
    if (ContinueFreeSpinsAfterRetrigger()) return;
    SetPhase(PhaseShowingWin);
    ClearWins();
    SaveReels();
    spinUnsettled_ = false; // the triggering spin waits in the saved reels for the end of the free spins
    LoadFreeSpinReelStrips();
    SetAllCellStates(CellShown);
    winsAllShown_ = 1;
    ResetCreditCounterForFreeSpins();
    ReopenCounterSamples();
    StartFreeSpinMusic();
    inFreeSpins_ = 1;
    stateTimer_ = timeGetTime();
}

void SlotMachineBase::UpdateInGameBonusTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetInGameBonusTriggerTime(), 0))) return;
    EnterInGameBonusScreen();
}

void SlotMachineBase::EnterInGameBonusScreen() {
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
}

void SlotMachineBase::UpdateBonusGameTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetBonusGameTriggerTime(), 0))) return;
    EnterBonusGameNow();
}

void SlotMachineBase::UpdateExtraFeatureTriggered() {
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetExtraFeatureTriggerTime(), 0))) return;
    EnterExtraFeatureScreen();
}

// The extra feature's input is enabled only now, so its controls stay off while the trigger is
// still being shown.
void SlotMachineBase::EnterExtraFeatureScreen() {
    SetPhase(featurePhases_.extraFeature);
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

// Returns true while a win is still being counted or the next step is not due, and false once
// nothing is left to count. Each step moves the same amount out of pendingWin_ and into both
// meters: a step of 10 with 25 pending leaves 15.
bool SlotMachineBase::StepFreeSpinWinCountUp() {
    const uint32_t now = timeGetTime();
    if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // The developer's insta-spin and auto play go on to the next free spin as they do
        // between paid spins, without showing the wins one by one.
        paidMeter_ += pendingWin_;
        freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
        // Zero makes the step below due at once, so the call goes straight on to the finished
        // case.
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0; // nor do they hold each free spin's result on show
    }
    if (now - lastCountUpStep_ <= CountUpStepMs) return true;
    if (pendingWin_ > 0) {
        const int64_t step = CountUpStep(pendingWin_);
        paidMeter_ += step;
        freeSpinTotal_ += step;
        pendingWin_ -= step;
        stateTimer_ = lastCountUpStep_ = now;
        return true;
    }
    if (creditCounter_.state == 1) StopCreditCounterSound();
    // While wins are still being cycled the timer keeps restarting, so the hold in
    // UpdateFreeSpinWinCountUp begins only after each win has been shown.
    if (!winsAllShown_) stateTimer_ = now;
    lastCountUpStep_ = now;
    return false;
}

// Once the result has been held for 2000 ms, the next free spin starts if one is left. After the
// last one, an extra feature goes ahead of the closing sequence.
void SlotMachineBase::UpdateFreeSpinWinCountUp() {
    if (StepFreeSpinWinCountUp()) return;
    if (GetTimeInState() <= 2000) return;
    if (HasFreeSpinsLeft()) {
        DoCommand(CommandPlay);
    } else if (CheckExtraFeatureTrigger()) {
        // FinishSpin tests the same trigger first and starts the feature from there.
        FinishSpin();
    } else {
        SetPhase(PhaseFreeSpinsEnded);
        OnFreeSpinsFinishing();
        ClearWins();
        // The saved triggering spin fades in over the same time as the last free spin fades out.
        FadeInSavedCells(SavedCellFadeMs);
        FadeOutReelCells(SavedCellFadeMs);
        stateTimer_ = timeGetTime();
    }
}

// Turns the gathered free-spin wins into one record on the triggering spin. Free spins winning 30,
// 0 and 45 give a record of 75; if the restored spin wins 20 itself, its evaluation sums 95.
void SlotMachineBase::UpdateFreeSpinsEnded() {
    const uint32_t pause = developerMode_ && instaSpin_ ? InstaFreeSpinsEndPauseMs : FreeSpinsEndPauseMs;
    if (GetTimeInState() <= pause) return;
    inFreeSpins_ = 0;
    ClearWins();
    // The saved reels belong to the normal strips, so those are loaded before the reels are
    // restored.
    LoadReelStrips();
    RestoreReels();
    // The record carries the total from here on. It is owed until the triggering spin is paid,
    // whatever a feature that follows does to the list.
    const WinRecord record = MakeFeatureWin(GetFreeSpinSymbol());
    AddWin(record);
    // The flag starts as false because the list holds the record at this moment; the next
    // ClearWins sets it.
    owedFreeSpinRecords_.push_back({record, false});
    spinUnsettled_ = true;
    OnFreeSpinsEnded();
    // These wins are now carried by the record, so the pending amount and the meter start from
    // zero and nothing is credited twice.
    pendingWin_ = 0;
    paidMeter_ = 0;
    ResetCreditCounter();
    ReopenCounterSamples();
    StopFreeSpinMusic();
    EnableGroup(freeSpinInput_.get(), false);
    EnableGroup(mainControls_.get(), true);
    EndFreeSpins();
}

void SlotMachineBase::EndFreeSpins() {
    EnableGroup(freeSpinInput_.get(), false);
    // Safe to reset only because the caller has already copied the total into its record.
    freeSpinTotal_ = 0;
    // Free spins are not checked again here, since the restored reels still show their trigger and
    // would start them over without end.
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
            SetPhase(featurePhases_.inGameBonus);
            screen_ = ScreenInGameBonus;
            SetAllCellStates(CellShown);
            StartInGameBonus();
        }
    } else {
        OnNoFeatureAfterFreeSpins();
        // With no further feature the triggering spin is paid at last, its own wins together with
        // the owed free-spin total.
        EvaluateSpin(true, true);
    }
    stateTimer_ = timeGetTime();
}

// The reels still show the triggering spin, so a bonus game on it gets its turn before the spin is
// evaluated and paid.
void SlotMachineBase::EndInGameBonusScreen() {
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

void SlotMachineBase::EndBonusScreen() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EvaluateSpin(true, true);
}

// Starts free spins out of another feature. The callers must have returned to the reel screen and
// switched the input groups first. The spin stays unsettled until the free spins begin, when it is
// kept in the saved reels.
void SlotMachineBase::StartFreeSpinsChained() {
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

void SlotMachineBase::StartFreeSpinsFromInGameBonus() {
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void SlotMachineBase::StartFreeSpinsFromBonusGame() {
    if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void SlotMachineBase::StartFreeSpinsFromFeature() {
    screen_ = ScreenReels;
    // Closes the feature input groups. The two calls after it override its choice between main and
    // free-spin controls, as inFreeSpins_ may not be set yet.
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), true);
    StartFreeSpinsChained();
}

void SlotMachineBase::StartBonusGameFromFeature() {
    screen_ = ScreenReels;
    ShowSpinInput();
    EnableGroup(mainControls_.get(), false);
    EnableGroup(freeSpinInput_.get(), false);
    spinUnsettled_ = true;
    ShowBonusGameTrigger();
    stateTimer_ = timeGetTime();
}
