// VideoSlotMachine: the frame and its phases.
#include "slots/video/VideoSlotMachine.h"

#include "app/SettingsClass.h"
#include "avatar/PlayerFrameManagerClass.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixEditBox.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixUserInputHandler.h"
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"

#include <algorithm>

namespace {

// Shared by the in-game bonus and the bonus game: the result stays up for more than three seconds
// before the reels return.
constexpr uint32_t FeatureEndPauseMs = 3000;

} // namespace

// Unsigned subtraction stays right when the clock wraps: a stamp of 4294967290 and a current time
// of 10 give 16 ms.
uint32_t VideoSlotMachine::GetTimeInState() const {
    return timeGetTime() - stateTimer_;
}

// Entering a phase always restarts its timer, even when the phase number is unchanged. Setting
// phase_ directly would let the old time count.
void VideoSlotMachine::SetPhase(int phase) {
    phase_ = phase;
    stateTimer_ = timeGetTime();
}

// The phase runs before the screen, so a phase that changes screen_ has its new screen updated in
// the same frame. Buttons and menu events follow both, and therefore reflect the final state of
// the frame.
void VideoSlotMachine::UpdateFrame(float seconds) {
    const uint32_t now = timeGetTime();
    if (!firstUpdateDone_) {
        firstUpdateDone_ = 1;
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) {
            SettingsClass* settings = GetSettings();
            music->PauseIfPlaying(settings ? settings->reelSpinSoundOn : false);
        }
    }
    if (awardEffects_) awardEffects_->Update(seconds);
    if (sessionStats_) {
        // The record is unpacked, changed and packed back into the same bytes. The division drops
        // part seconds: 2999 ms counts as 2.
        SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
        head.secondsPlayed = (now - sessionStart_) / 1000;
        head.ToBytes(sessionStats_.get());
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
        // The same phase counts up wins in both modes; this flag decides whether the amount also
        // goes to the free-spin total.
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
    case PhaseBonusGameEnded:
        UpdateBonusGameEnded();
        break;
    default:
        break; // 11..14: the feature screen or the hand-pay input drives the machine
    }

    switch (screen_) {
    // Pay charts share these updates, so reel motion, fades and win cycling go on while the charts
    // are open.
    case ScreenReels:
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
    // The slider calls must surround the input update: the first seeds new sliders, the input may
    // move them, and the second passes a move on to the reel.
    UpdateDevSlidersBefore();
    VarnixInputListener::Update();
    UpdateDevSlidersAfter();
}

// A negative last step marks a slider that has not been seeded. The step is read back from the
// control, so UpdateDevSlidersAfter sees no difference and does not move the reel.
void VideoSlotMachine::UpdateDevSlidersBefore() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (reelStopSliders_[r] && sliderLastStep_[r] < 0) {
            reelStopSliders_[r]->SetStep(liveReels_[r].stop);
            sliderLastStep_[r] = reelStopSliders_[r]->GetStep();
        }
    }
}

void VideoSlotMachine::UpdateDevSlidersAfter() {
    if (!developerMode_ || !reelStopSlidersOn_) return;
    for (int r = 0; r < MaxReels; ++r) {
        if (!reelStopSliders_[r]) continue;
        const int step = reelStopSliders_[r]->GetStep();
        // Without this test each frame would move the reel again, even with the slider untouched.
        if (step == sliderLastStep_[r]) continue;
        sliderLastStep_[r] = step;
        if (reelStopLabels_[r]) reelStopLabels_[r]->SetText("Reel Stop:" + std::to_string(step));
        MoveReelToStop(r, step);
    }
}

void VideoSlotMachine::UpdateBillInsert() {
    StepBillInsertAnimation();
}

// Frames run from 0 to 12, each lasting more than 33 ms. The step after frame 12 stops the
// animation and returns to frame 0.
void VideoSlotMachine::StepBillInsertAnimation() {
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

// Ends fades whose time is over: fading in becomes shown, fading out becomes hidden. A negative
// duration counts as 0, which keeps the unsigned comparison from waiting for weeks.
void VideoSlotMachine::UpdateSavedCellFades() {
    const uint32_t now = timeGetTime();
    for (int r = 0; r < MaxReels; ++r) {
        for (ReelCell& cell : savedReels_[r].cells) {
            if (cell.state != CellFadingIn && cell.state != CellFadingOut) continue;
            if (now - cell.stateStart > static_cast<uint32_t>(std::max(cell.stateDuration, 0)))
                cell.state = cell.state == CellFadingIn ? CellShown : CellHidden;
        }
    }
}

// Wins rotate in PhaseShowingWin only, so a trigger display keeps its own record in view.
void VideoSlotMachine::CycleWins() {
    if (phase_ != PhaseShowingWin || wins_.empty()) return;
    const uint32_t now = timeGetTime();
    if (now - lastWinStep_ > WinCycleMs) {
        ShowNextWin();
        lastWinStep_ = now;
    }
}

void VideoSlotMachine::UpdateInGameBonusEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndInGameBonusScreen();
}

void VideoSlotMachine::UpdateBonusGameEnded() {
    if (GetTimeInState() > FeatureEndPauseMs) EndBonusScreen();
}

// Picks what follows a finished spin: an extra feature first, then a hand pay, then automatic play
// in developer mode. If none applies, the phase stays as it is.
void VideoSlotMachine::FinishSpin() {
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
            SetPhase(PhaseExtraFeature);
            screen_ = ScreenExtraFeature;
            EnableGroup(extraFeatureInput_.get(), true);
            ClearWins();
            SetAllCellStates(CellShown);
            StartExtraFeature();
        }
        // Stamped after the setup calls, so the trigger display gets its full time.
        stateTimer_ = timeGetTime();
    } else if (!inFreeSpins_ && NeedsHandPay()) {
        SetPhase(PhaseHandPay);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(handPayInput_.get(), true);
    } else if (developerMode_ && (instaSpin_ || autoPlay_)) {
        if (GetTimeInState() > 2000) DoCommand(CommandMaxBet);
    }
}
