// VideoSlotBindlemar: the wild walk. The walker fades in on reel 1's top cell and then moves cell by
// cell (500 ms a move) along the path; each arrival evaluates the window with the walker's cell read as
// a Wild and the step's wins count up on the reel screen. A winning step is collected 1500 ms after its
// last count-up tick once every win has shown (a click pays the rest at once, a second click collects
// it), a losing one at once; 1000 ms later the walker moves on. After the 15th cell it fades out and the
// walk ends. Leaving, or the developer's insta-spin, plays the rest at once.
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "platform/Clock.h"

#include <algorithm>

namespace T = VideoSlotBindlemarTables;

void VideoSlotBindlemar::PlayOwn(VarnixSample* sample, const std::string& file, int volume, bool looped) {
    if (playingAtOnce_) return;
    ownSoundsPlayed_.Record(file);
    if (!sample) return;
    if (looped)
        sample->PlayLooped(volume);
    else
        sample->Play(volume);
}

void VideoSlotBindlemar::StopOwn(VarnixSample* sample) {
    if (sample) sample->Stop();
}

void VideoSlotBindlemar::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    if (wildWalkActive_) {
        // A later move.
        walkState_ = WalkMoving;
        walkStepStartTime_ = now;
        return;
    }
    walkState_ = WalkEntering;
    wildWalkActive_ = true;
    walkStep_ = 0;
    if (!stampedeActive_) {
        stampedeActive_ = true;
        stampedeShaking_ = true;
        shakeRenewTime_ = now;
        herdRunStart_ = now;
        LayOutHerd();
        stampedeStart_ = now;
        PlayOwn(stampedeSample_.get(), "BindlemarStampede.ogg", 100);
    }
    walkTotalWin_ = 0;
    PlayOwn(walkMusic_.get(), "BindlemarBonusMusic.ogg", 100, true);
    PlayOwn(walkAmbience_.get(), "BindlemarBonusAmb.ogg", 100, true);
    lastWildStepSound_ = -1;
    walkStepStartTime_ = now;
}

void VideoSlotBindlemar::CompleteMove(uint32_t now) {
    ++walkStep_;
    walkStepStartTime_ = now;
    stepEvaluation_ = true;
    if (walkStep_ <= T::WalkLength) {
        // A step sound never the same as the one before.
        int32_t k = static_cast<int32_t>(RandomUInt32() % 3);
        while (k == lastWildStepSound_)
            k = static_cast<int32_t>(RandomUInt32() % 3);
        PlayOwn(wildStepSamples_[k].get(), "BindlemarWild" + std::to_string(k + 1) + ".ogg", 100);
        lastWildStepSound_ = k;
    } else {
        wildWalkActive_ = false;
        caseFadeBack_ = true;
        walkEndTime_ = now;
    }
    walkState_ = WalkIdle;
    screen_ = ScreenReels;
    if (wildWalkActive_) {
        ClearWins();
        EvaluateSpin(true, true);
        stepWinPending_ = true;
        lastStepTime_ = now;
    } else {
        RecordWalkStats();
        SetPhase(PhaseReady);
        EnableGroup(inGameBonusInput_.get(), false);
        ShowSpinInput();
        stepWinPending_ = false;
        StopOwn(walkMusic_.get());
        StopOwn(walkAmbience_.get());
        lastStepTime_ = now;
    }
}

void VideoSlotBindlemar::CollectStep() {
    walkTotalWin_ += static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(paidMeter_)));
    stepWinPending_ = false;
    ClearWins();
    SetAllCellStates(CellShown);
    paidMeter_ = 0;
    lastStepTime_ = timeGetTime();
}

void VideoSlotBindlemar::UpdateWinCountUp() {
    const uint32_t now = timeGetTime();
    if (wildWalkActive_ && PlaysItself()) {
        // The developer's insta-spin or auto play switched on during the walk: the rest at once.
        PlayWalkOutAtOnce();
        return;
    }
    if (wildWalkActive_ && pendingWin_ == 0 && winsAllShown_) {
        if (stepWinPending_) {
            if (now - lastCountUpStep_ > StepCollectPauseMs) CollectStep();
        } else if (now - lastStepTime_ > NextMovePauseMs) {
            SetPhase(featurePhases_.inGameBonus);
            screen_ = ScreenInGameBonus;
            StartInGameBonus();
            lastStepTime_ = now;
        }
        return;
    }
    const bool insta = PlaysItself();
    if (insta && !wildWalkActive_) {
        const bool paying = pendingWin_ > 0;
        paidMeter_ += pendingWin_;
        creditMeter_ += pendingWin_;
        pendingWin_ = 0;
        lastCountUpStep_ = 0;
        winsAllShown_ = 1;
        stateTimer_ = 0;
        if (paying) LogCountedUp();
    }
    if (now - lastCountUpStep_ <= CountUpStepMs) return;
    if (pendingWin_ > 0) {
        int64_t step = 1;
        if (pendingWin_ >= 500)
            step = 50;
        else if (pendingWin_ >= 50)
            step = 10;
        else if (pendingWin_ >= 20)
            step = 5;
        if (insta) {
            step = pendingWin_;
            winsAllShown_ = 1;
        }
        step = std::min(step, pendingWin_);
        paidMeter_ += step;
        creditMeter_ += step;
        pendingWin_ -= step;
        if (!insta) stateTimer_ = now;
        lastCountUpStep_ = now;
        if (pendingWin_ == 0) LogCountedUp();
        return;
    }
    // The count-up is over: its sounds end. The spin stays on show until the player acts (the
    // developer's insta-spin goes on by itself).
    if (creditCounter_.state == 1) StopCreditCounterSound();
    StopStingerIfJackpot();
    if (insta && !wildWalkActive_) {
        if (!winsAllShown_)
            stateTimer_ = now;
        else if (GetTimeInState() > 2000)
            DoCommand(CommandMaxBet);
    }
    lastCountUpStep_ = now;
}

void VideoSlotBindlemar::OnReelsInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotBindlemar*>(context)->OnReelsInputEvent(event);
}

void VideoSlotBindlemar::OnReelsInputEvent(const GUIEvent& event) {
    if (event.controlName != OnReelsInputName) return;
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    if (phase_ != PhaseShowingWin || !wildWalkActive_) return;
    if (pendingWin_ != 0 || !winsAllShown_) {
        // The rest of the step's win at once; the step is collected by the pacing or a second click.
        winsAllShown_ = 1;
        if (pendingWin_ > 0) CollectWin();
    } else if (stepWinPending_) {
        CollectStep();
    }
}

void VideoSlotBindlemar::ShowSpinInput() {
    if (wildWalkActive_) {
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        return;
    }
    Base::ShowSpinInput();
}

VarnixPoint VideoSlotBindlemar::CellCentre(int cell) const {
    return layout_.cellCentres[cell % T::ReelCount][cell / T::ReelCount + 1];
}

VarnixPoint VideoSlotBindlemar::WalkerPosition(uint32_t now, float& alpha) const {
    alpha = 1.0f;
    if (walkState_ == WalkIdle) return CellCentre(T::WalkPath[std::clamp(walkStep_, 1, T::WalkLength) - 1]);
    const float t = std::min(static_cast<float>(now - walkStepStartTime_) * 0.002f, 1.0f);
    if (walkStep_ <= 0) {
        alpha = t;
        return CellCentre(T::WalkPath[0]);
    }
    if (walkStep_ >= T::WalkLength) {
        alpha = 1.0f - t;
        return CellCentre(T::WalkPath[T::WalkLength - 1]);
    }
    const VarnixPoint from = CellCentre(T::WalkPath[walkStep_ - 1]);
    const VarnixPoint to = CellCentre(T::WalkPath[walkStep_]);
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

void VideoSlotBindlemar::DrawReelOverlay() {
    if (!wildWalkActive_) return;
    const uint32_t now = timeGetTime();
    if (walkState_ != WalkIdle || (walkStep_ >= 1 && walkStep_ <= T::WalkLength)) {
        float alpha = 1.0f;
        const VarnixPoint at = WalkerPosition(now, alpha);
        SpriteAnimation& walker = animations_[T::SymbolWild];
        walker.Update();
        if (walkState_ != WalkIdle && (walkStep_ <= 0 || walkStep_ >= T::WalkLength)) {
            Varnix2DDrawOptions options;
            options.alpha = alpha;
            options.blending = 1;
            walker.DrawAtPoint(at, &options);
        } else {
            walker.DrawAtPoint(at);
        }
    }
    if (walkState_ != WalkIdle && now - walkStepStartTime_ >= MoveMs) CompleteMove(now);
}

void VideoSlotBindlemar::UpdateInGameBonusScreen() {
    // The move completes in the frame it is due whether or not the frame is drawn (the update comes
    // first; the drawing completes it otherwise).
    const uint32_t now = timeGetTime();
    if (wildWalkActive_ && PlaysItself()) {
        PlayWalkOutAtOnce();
        return;
    }
    if (wildWalkActive_ && walkState_ != WalkIdle && now - walkStepStartTime_ >= MoveMs) CompleteMove(now);
}

void VideoSlotBindlemar::DrawSymbolAnimation(int animation, int reel, int row) {
    if (wildWalkActive_) {
        const int cell = WalkerCell();
        if (cell >= 0 && cell % T::ReelCount == reel && cell / T::ReelCount + 1 == row) return;
    }
    Base::DrawSymbolAnimation(animation, reel, row);
}

void VideoSlotBindlemar::PlayWalkAtOnce() {
    playingAtOnce_ = true;
    if (phase_ == PhaseInGameBonusTriggered && !wildWalkActive_) {
        // The trigger on show: the walk starts as after it.
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    auto payStep = [this] {
        if (pendingWin_ > 0) {
            creditMeter_ += pendingWin_;
            paidMeter_ += pendingWin_;
            pendingWin_ = 0;
        }
        if (stepWinPending_) CollectStep();
    };
    payStep();
    while (wildWalkActive_) {
        if (walkState_ == WalkIdle) StartInGameBonus();
        CompleteMove(timeGetTime());
        payStep();
    }
    winsAllShown_ = 1;
    playingAtOnce_ = false;
}

void VideoSlotBindlemar::UpdateInGameBonusTriggered() {
    if (!PlaysItself()) {
        Base::UpdateInGameBonusTriggered();
        return;
    }
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetInGameBonusTriggerTime(), 0))) return;
    // The walk's win is paid; the insta-spin goes on after the usual wait.
    PlayWalkOutAtOnce();
}

void VideoSlotBindlemar::PlayWalkOutAtOnce() {
    PlayWalkAtOnce();
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
}

bool VideoSlotBindlemar::PlayOwedFeatureAtOnce() {
    if (wildWalkActive_ || phase_ == PhaseInGameBonusTriggered) {
        PlayWalkOutAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotBindlemar::CashOut(bool leaving) {
    // A walk played at once on leaving may start a stampede too. Only the reel screen ends it, and it is
    // not shown again: the screen would go on shaking after the machine has gone.
    Base::CashOut(leaving);
    if (leaving && stampedeActive_) EndStampede();
}

// --- the case's commands while the walk runs -------------------------------------------------------------

bool VideoSlotBindlemar::CanInsertMoney() {
    return !wildWalkActive_ && Base::CanInsertMoney();
}

bool VideoSlotBindlemar::CanBetMax() {
    return !wildWalkActive_ && Base::CanBetMax();
}

bool VideoSlotBindlemar::CanPlay() {
    return !wildWalkActive_ && Base::CanPlay();
}

bool VideoSlotBindlemar::CanSelectLines() {
    return !wildWalkActive_ && Base::CanSelectLines();
}

bool VideoSlotBindlemar::CanBetOne() {
    return !wildWalkActive_ && Base::CanBetOne();
}

bool VideoSlotBindlemar::CanCashOut() {
    return !wildWalkActive_ && Base::CanCashOut();
}

bool VideoSlotBindlemar::CanUsePayCharts() {
    return !wildWalkActive_ && Base::CanUsePayCharts();
}

bool VideoSlotBindlemar::CanReopenInsertMoney() {
    return !wildWalkActive_ && Base::CanReopenInsertMoney();
}

bool VideoSlotBindlemar::CanSwitchMoneyWorld() {
    return !wildWalkActive_ && Base::CanSwitchMoneyWorld();
}

bool VideoSlotBindlemar::CanChangeDenomination() {
    return !wildWalkActive_ && Base::CanChangeDenomination();
}

bool VideoSlotBindlemar::HandleCollectKey() {
    if (wildWalkActive_) return true;
    return Base::HandleCollectKey();
}
