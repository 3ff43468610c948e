// SlotMachineBase: the frame, its phases and the end of a spin.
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

// Moves the machine forward one frame at a time. UpdateFrame does the work common to all phases,
// then calls the update for phase_, then the updates for screen_, and handles input last. SetPhase
// restarts stateTimer_, and the timed phases read it through GetTimeInState to decide when to move
// on. UpdateSpinning waits for the reels and hands the stopped spin to OnReelsStopped, while
// FinishSpin decides whether an extra feature, a hand pay or an automatic next spin follows.
constexpr uint32_t FeatureEndPauseMs = 3000;

} // namespace

// Unsigned subtraction stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10 it
// gives 32. A stateTimer_ of 0 makes the state look long past, which the developer's fast play
// uses to skip waits.
uint32_t SlotMachineBase::GetTimeInState() const {
    return timeGetTime() - stateTimer_;
}

// Restarts the state timer with each change. Callers that do more work afterwards set stateTimer_
// again, so their wait begins when that work is done.
void SlotMachineBase::SetPhase(int phase) {
    phase_ = phase;
    stateTimer_ = timeGetTime();
    if (phase == PhaseReady) SlotMachineBaseInternals::LogDeveloperReady(developerMode_, instaSpin_, phase_);
    if (developerMode_) {
        // The features' comings and goings, for tests that must act while one is on.
        const char* what = phase == PhaseFreeSpinsTriggered    ? "free spins triggered"
                           : phase == PhaseFreeSpinsEnded      ? "free spins ended"
                           : phase == PhaseBonusGameTriggered  ? "bonus game triggered"
                           : phase == featurePhases_.bonusGame ? "bonus game started"
                                                               : nullptr;
        if (what) Platform::LogLine(std::string("Dev Mode: ") + what);
    }
}

// Insta-spin is left out, so the line appears only when the machine really waits for a command.
void SlotMachineBaseInternals::LogDeveloperReady(bool developerMode, bool instaSpin, int phase) {
    if (developerMode && !instaSpin && phase == PhaseReady) Platform::LogLine("Dev Mode: ready for a spin");
}

void SlotMachineBase::UpdateFrame(float seconds) {
    const uint32_t now = timeGetTime();
    // Done on the first frame only; without settings the music call gets false.
    if (!firstUpdateDone_) {
        firstUpdateDone_ = 1;
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) {
            SettingsClass* settings = GetSettings();
            music->PauseIfPlaying(settings ? settings->reelSpinSoundOn : false);
        }
    }
    if (awardEffects_) awardEffects_->Update(seconds);
    if (sessionStats_) {
        // Only the seconds played change from frame to frame: written in place, little-endian.
        const uint32_t played = (now - sessionStart_) / 1000;
        // The lowest byte goes first: 300 seconds is 0x12C and is stored as 2C 01 00 00.
        uint8_t* at = sessionStats_.get() + SlotStatsRecord::OffsetSecondsPlayed;
        for (int i = 0; i < 4; ++i)
            at[i] = static_cast<uint8_t>(played >> (8 * i));
    }
    if (PlayerFrameManagerClass* frames = GetPlayerFrameManager()) frames->Update(seconds);
    UpdateCreditCounterSound();

    switch (phase_) {
    case PhaseInsertMoney:
        UpdateInsertMoney();
        break;
    case PhaseReady:
        UpdateReady();
        break;
    case PhaseSpinning:
        UpdateSpinning();
        break;
    case PhaseShowingWin:
        // Wins in free spins count into the free-spin total, so they take a different count-up
        // from paid spins.
        if (inFreeSpins_) {
            UpdateFreeSpinWinCountUp();
        } else {
            if (coinSprayMovie_ && coinSprayMovie_->IsPlaying()) coinSprayMovie_->Update();
            UpdateWinCountUp();
        }
        break;
    case PhaseFreeSpinsTriggered:
        UpdateFreeSpinsTriggered();
        break;
    case PhaseInGameBonusTriggered:
        UpdateInGameBonusTriggered();
        break;
    case PhaseBonusGameTriggered:
        UpdateBonusGameTriggered();
        break;
    case PhaseExtraFeatureTriggered:
        UpdateExtraFeatureTriggered();
        break;
    case PhaseFreeSpinsEnded:
        UpdateFreeSpinsEnded();
        break;
    case PhaseInGameBonusEnded:
        UpdateInGameBonusEnded();
        break;
    // The phase numbers in featurePhases_ are run-time values and cannot be case labels, so they
    // are compared here.
    default:
        // The feature screens and the hand-pay input drive the machine in the phases after these.
        if (phase_ == featurePhases_.bonusGameEnded) UpdateBonusGameEnded();
        break;
    }

    // This runs after the phase update, so a screen opened there, such as the bonus game, gets its
    // first update in the same frame.
    switch (screen_) {
    case ScreenReels:
    // The pay charts share the reel updates, so motion, fades and win cycling go on while the
    // charts are open.
    case ScreenPayCharts:
        UpdateBillInsert();
        UpdateReelsHook();
        UpdateReelMotion();
        UpdateSavedCellFades();
        UpdateReelFeature();
        CycleWins();
        UpdateReelsLateHook();
        if (screen_ == ScreenReels)
            UpdateReelScreen();
        else
            UpdatePayChartScreen();
        break;
    case ScreenInGameBonus:
        UpdateInGameBonusScreen();
        break;
    case ScreenBonusGame:
        UpdateBonusGameScreen();
        break;
    case ScreenExtraFeature:
        UpdateExtraFeatureScreen();
        break;
    default:
        break;
    }

    UpdateButtonStates();
    NotifyMenuEnabled();
    NotifyMenuVisible();
    // The slider steps have to be matched to the reels before input is read; the call after the
    // input then sees only changes made by the user.
    UpdateDevSlidersBefore();
    VarnixInputListener::Update();
    UpdateDevSlidersAfter();
}

// A negative last step marks a slider not yet matched to its reel. The step is read back from the
// slider, so a value it adjusted is not taken for a user's move afterwards.
void SlotMachineBase::UpdateDevSlidersBefore() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (reelStopSliders_[r] && sliderLastStep_[r] < 0) {
            reelStopSliders_[r]->SetStep(GetReelStop(r));
            sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
        }
    }
}

// Moves a reel only when its slider's step has changed, otherwise the reels would be forced back
// to the sliders every frame.
void SlotMachineBase::UpdateDevSlidersAfter() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (!reelStopSliders_[r]) continue;
        const int step = reelStopSliders_[r]->GetStep();
        if (step == sliderLastStep_[r]) continue;
        sliderLastStep_[r] = step;
        if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(step));
        MoveReelToStop(r, step);
    }
}

void SlotMachineBase::UpdateBillInsert() {
    StepBillInsertAnimation();
}

// Shows frames 0 to 12, moving on by at most one per call and only after more than 33 ms. After
// frame 12 it stops and goes back to frame 0 for the next bill.
void SlotMachineBase::StepBillInsertAnimation() {
    if (!billInsertRunning_) return;
    const uint32_t now = timeGetTime();
    if (now - billFrameTime_ <= 33) return;
    billFrameTime_ = now;
    if (billFrame_ + 1 > 12) {
        billInsertRunning_ = 0;
        billFrame_ = 0;
    } else {
        ++billFrame_;
    }
}

// An empty list counts as fully shown at once, so the showing phase does not wait for wins that
// are not there.
void SlotMachineBase::CycleWins() {
    if (phase_ != PhaseShowingWin) return;
    if (wins_.empty()) {
        winsAllShown_ = 1;
        return;
    }
    const uint32_t now = timeGetTime();
    if (now - lastWinStep_ > WinCycleMs) {
        ShowNextWin();
        lastWinStep_ = now;
    }
}

void SlotMachineBase::UpdateInGameBonusEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndInGameBonusScreen();
}

void SlotMachineBase::UpdateBonusGameEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndBonusScreen();
}

// The extra feature comes first and ends the call, because it takes over the phase. Hand pay
// applies only outside free spins and holds back automatic play.
void SlotMachineBase::FinishSpin() {
    if (StartExtraFeatureIfTriggered()) return;
    if (!inFreeSpins_ && NeedsHandPay()) {
        StartHandPay();
    } else if (developerMode_ && (instaSpin_ || autoPlay_)) {
        // A call within the first 2000 ms of the state does nothing, so the next automatic bet
        // depends on a later call.
        if (GetTimeInState() > 2000) DoCommand(CommandMaxBet);
    }
}

// Returns true when the feature has taken over the machine, and the caller must then leave the
// phase alone. A positive trigger time shows the trigger first; otherwise the screen opens at once
// with its input enabled.
bool SlotMachineBase::StartExtraFeatureIfTriggered() {
    if (CheckExtraFeatureTrigger()) {
        EnableGroup(mainControls_.get(), false);
        if (inFreeSpins_) EnableGroup(freeSpinInput_.get(), false);
        if (GetExtraFeatureTriggerTime() > 0) {
            SetPhase(PhaseExtraFeatureTriggered);
            ClearWins();
            SetAllCellStates(CellShown);
            OnExtraFeatureTriggered();
            UpdateSymbolAnimations();
            ShowFeatureTrigger(GetExtraFeatureSymbol());
            winDisplayChanged_ = 1;
            lastWinStep_ = timeGetTime();
        } else {
            SetPhase(featurePhases_.extraFeature);
            screen_ = ScreenExtraFeature;
            EnableGroup(extraFeatureInput_.get(), true);
            ClearWins();
            SetAllCellStates(CellShown);
            StartExtraFeature();
        }
        stateTimer_ = timeGetTime();
        return true;
    }
    return false;
}

// Never below 1, so callers can use it as a divisor even before a strip is loaded.
int SlotMachineBase::StripLength() const {
    return std::clamp<int32_t>(stripLength_, 1, MaxStripLength);
}

// Of 100 equally likely draws, 60 give no delay, 10 give the full 250 and the other 30 take a
// second draw for a delay from 0 to 250. A first draw of 75, for instance, leads to the second
// one.
int SlotMachineBase::GetReelStopDelay(int reel) {
    const uint32_t a = RandomUInt32() % 100;
    if (a < 60) return 0;
    if (a >= 90) return 250;
    return static_cast<int>(RandomUInt32() % 251);
}

void SlotMachineBase::LogReelStops() {
    if (!developerMode_) return;
    // The developer can read every result back from the log.
    std::string stops = "Dev Mode: reels stopped at";
    // Adds 1 because the reel's stop is the cell above the window, which undoes the shift in
    // EvaluateStops: on a strip of 64, cell 63 is logged as stop 0.
    for (int r = 0; r < std::min<int>(reelCount_, MaxReels); ++r)
        stops += " " + std::to_string((GetReelStop(r) + 1) % StripLength());
    Platform::LogLine(stops);
}

// Finds the first reel from the left that is still moving and makes it the next to stop. With
// reels 0 and 1 idle out of five, reel 2 is due; with all idle, the last reel is named and the
// spin is finished.
void SlotMachineBase::UpdateSpinning() {
    const int reels = std::min<int>(reelCount_, MaxReels);
    int due = reels - 1;
    bool moving = false;
    for (int r = 0; r < reels; ++r) {
        if (!IsReelIdle(r)) {
            due = r;
            moving = true;
            break;
        }
    }
    reelDueToStop_ = due;
    if (moving) return;
    LogReelStops();
    // Forced outcomes and stepped stops last for one spin, so both are switched off once the reels
    // have landed.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    if (SampleIsPlaying(samples_[SampleReelSpinLoop])) samples_[SampleReelSpinLoop]->FadeOut(800, 100, FadeEndPause);
    // The old wins must go before evaluation, since EvaluateSpin sums whatever the list holds.
    ClearWins();
    OnReelsStopped();
}
