// VideoSlotCalloquinRemastered: the spy run. Each step the spies move one cell (500 ms); when the
// step's leader arrives the window is evaluated with the cells under the spies read as Wild and the
// step's wins count up on the reel screen. After the count-up and a 1500 ms pause (a click skips it)
// the step's win is collected, and 1000 ms later the spies move again. Leaving plays the rest at once.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "engine/VarnixUserInputHandler.h"

#include <algorithm>

namespace T = VideoSlotCalloquinRemasteredTables;

int VideoSlotCalloquinRemastered::ActiveSpyCount() const {
    int count = 0;
    for (const SpyRunner& spy : spyRunners_)
        if (spy.active) ++count;
    return count;
}

void VideoSlotCalloquinRemastered::PlayOwn(VarnixSample* sample, const std::string& file, int volume) {
    if (playingAtOnce_) return;
    ownSoundsPlayed_.Record(file);
    if (sample) sample->Play(volume);
}

void VideoSlotCalloquinRemastered::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    if (!spyFeatureActive_) {
        spyRunState_ = SpyRunFirstStep;
        spyFeatureActive_ = true;
        if (!playingAtOnce_) {
            ownSoundsPlayed_.Record("Bonus/CalloquinBonusMusic.ogg");
            if (bonusMusic_) bonusMusic_->FadeIn(1000, 100, FadeInPlayLooped);
        }
        for (SpyRunner& spy : spyRunners_)
            spy = SpyRunner{false, 0, 0, now};
        // The first spy is the SpyGuy or the SpyGirl at even odds; a second one, the other, follows a
        // cell behind.
        spyRunners_[0].active = true;
        spyRunners_[0].animation = T::SymbolSpyGuy + static_cast<int32_t>(RandomUInt32() & 1u);
        spyRunners_[0].pathPosition = 0;
        if (spyCount_ != 1) {
            spyRunners_[1].active = true;
            spyRunners_[1].animation = spyRunners_[0].animation == T::SymbolSpyGuy ? T::SymbolSpyGirl : T::SymbolSpyGuy;
            spyRunners_[1].pathPosition = -1;
        }
        spyFeatureWin_ = 0;
    } else {
        spyRunState_ = SpyRunNextStep;
        for (SpyRunner& spy : spyRunners_)
            if (spy.active) spy.stepStart = now;
    }
    for (int i = 0; i < SpyCount; ++i) {
        if (!spyRunners_[i].active) continue;
        const int n = static_cast<int>(RandomUInt32() % 3);
        const std::string file = std::string(i == 0 ? "Bonus/CalloquinSpyGuyRun" : "Bonus/CalloquinSpyGirlRun") +
                                 std::to_string(n + 1) + ".ogg";
        PlayOwn(runSounds_[i][n].get(), file, 100);
    }
}

void VideoSlotCalloquinRemastered::UpdateInGameBonusScreen() {
    if (!spyFeatureActive_ || spyRunState_ == SpyRunStanding) return;
    const uint32_t now = timeGetTime();
    const int leader = spyCount_ == 1 ? 0 : 1;
    for (int i = 0; i < SpyCount; ++i) {
        SpyRunner& spy = spyRunners_[i];
        if (!spy.active) continue;
        if (now - spy.stepStart < StepMoveMs) continue;
        // The move is complete.
        spy.stepStart = now;
        ++spy.pathPosition;
        if (spy.pathPosition > T::PathLength) spy.active = false;
        if (i == leader) {
            EndStep();
            return;
        }
    }
}

void VideoSlotCalloquinRemastered::AdvanceSpiesAtOnce() {
    const uint32_t now = timeGetTime();
    for (SpyRunner& spy : spyRunners_) {
        if (!spy.active) continue;
        spy.stepStart = now;
        ++spy.pathPosition;
        if (spy.pathPosition > T::PathLength) spy.active = false;
    }
    EndStep();
}

void VideoSlotCalloquinRemastered::EndStep() {
    const uint32_t now = timeGetTime();
    spyRanThisSpin_ = true;
    if (ActiveSpyCount() == 0) {
        spyFeatureActive_ = false;
        plateFadingBack_ = true;
        plateFadeStart_ = now;
        if (bonusMusic_) bonusMusic_->FadeOut(1000, -1, FadeEndStop);
    }
    spyRunState_ = SpyRunStanding;
    screen_ = ScreenReels;
    if (spyFeatureActive_) {
        ClearWins();
        EvaluateSpin(true, true);
        stepWinPending_ = true;
    } else {
        // The run is over: recorded with the spin that started it.
        RecordSpyFeatureStats();
        SetPhase(PhaseReady);
        EnableGroup(inGameBonusInput_.get(), false);
        ShowSpinInput();
        stepWinPending_ = false;
        // The spin's end as any other's: the hand pay when the run took the credits there.
        if (!playingAtOnce_) FinishSpin();
    }
    stepCollectTime_ = now;
}

void VideoSlotCalloquinRemastered::CollectStepWin() {
    spyFeatureWin_ += static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(paidMeter_)));
    stepWinPending_ = false;
    ClearWins();
    SetAllCellStates(CellShown);
    paidMeter_ = 0;
    stepCollectTime_ = timeGetTime();
}

void VideoSlotCalloquinRemastered::BeginNextStep() {
    SetPhase(PhaseInGameBonus);
    screen_ = ScreenInGameBonus;
    StartInGameBonus();
    stepCollectTime_ = timeGetTime();
}

void VideoSlotCalloquinRemastered::UpdateWinCountUp() {
    if (!spyFeatureActive_) {
        Base::UpdateWinCountUp();
        return;
    }
    const uint32_t now = timeGetTime();
    if (pendingWin_ <= 0 && winsAllShown_) {
        if (stepWinPending_) {
            if (now - lastCountUpStep_ > StepCollectPauseMs) CollectStepWin();
        } else if (now - stepCollectTime_ > NextStepPauseMs) {
            BeginNextStep();
        }
        return;
    }
    // The step's count-up (the engine's steps; its end never finishes the spin while the run lasts).
    Base::UpdateWinCountUp();
}

void VideoSlotCalloquinRemastered::OnReelsInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotCalloquinRemastered*>(context)->OnReelsInputEvent(event);
}

void VideoSlotCalloquinRemastered::OnReelsInputEvent(const GUIEvent& event) {
    if (event.controlName != OnReelsInputName) return;
    if (event.eventCode != GUIEventLeftReleased && event.eventCode != GUIEventKeyReleased) return;
    if (phase_ != PhaseShowingWin || !spyFeatureActive_) return;
    if (pendingWin_ != 0 || !winsAllShown_) {
        // The rest of the step's win at once; the pause before it is collected stays.
        winsAllShown_ = 1;
        if (pendingWin_ > 0) CollectWin();
    } else if (stepWinPending_) {
        CollectStepWin();
    }
}

void VideoSlotCalloquinRemastered::PlaySpyRunAtOnce() {
    playingAtOnce_ = true;
    if (phase_ == PhaseInGameBonusTriggered && !spyFeatureActive_) {
        // The trigger on show: the run starts as after it.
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
        if (stepWinPending_) CollectStepWin();
    };
    payStep();
    while (spyFeatureActive_) {
        if (spyRunState_ == SpyRunStanding) StartInGameBonus();
        AdvanceSpiesAtOnce();
        payStep();
    }
    winsAllShown_ = 1;
    playingAtOnce_ = false;
}

void VideoSlotCalloquinRemastered::UpdateInGameBonusTriggered() {
    if (!PlaysItself()) {
        Base::UpdateInGameBonusTriggered();
        return;
    }
    if (GetTimeInState() <= static_cast<uint32_t>(std::max(GetInGameBonusTriggerTime(), 0))) return;
    // The run's win is paid; the insta-spin goes on after the usual wait.
    PlaySpyRunOutAtOnce();
}

void VideoSlotCalloquinRemastered::PlaySpyRunOutAtOnce() {
    PlaySpyRunAtOnce();
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
}

bool VideoSlotCalloquinRemastered::PlayOwedFeatureAtOnce() {
    if (spyFeatureActive_ || phase_ == PhaseInGameBonusTriggered) {
        PlaySpyRunOutAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

// --- the case's commands while the spies run -------------------------------------------------------------

bool VideoSlotCalloquinRemastered::CanInsertMoney() {
    return !spyFeatureActive_ && Base::CanInsertMoney();
}

bool VideoSlotCalloquinRemastered::CanBetMax() {
    return !spyFeatureActive_ && Base::CanBetMax();
}

bool VideoSlotCalloquinRemastered::CanPlay() {
    return !spyFeatureActive_ && Base::CanPlay();
}

bool VideoSlotCalloquinRemastered::CanSelectLines() {
    return !spyFeatureActive_ && Base::CanSelectLines();
}

bool VideoSlotCalloquinRemastered::CanBetOne() {
    return !spyFeatureActive_ && Base::CanBetOne();
}

bool VideoSlotCalloquinRemastered::CanCashOut() {
    return !spyFeatureActive_ && Base::CanCashOut();
}

bool VideoSlotCalloquinRemastered::CanUsePayCharts() {
    return !spyFeatureActive_ && Base::CanUsePayCharts();
}

bool VideoSlotCalloquinRemastered::CanReopenInsertMoney() {
    return !spyFeatureActive_ && Base::CanReopenInsertMoney();
}

bool VideoSlotCalloquinRemastered::CanSwitchMoneyWorld() {
    return !spyFeatureActive_ && Base::CanSwitchMoneyWorld();
}

bool VideoSlotCalloquinRemastered::CanChangeDenomination() {
    return !spyFeatureActive_ && Base::CanChangeDenomination();
}

bool VideoSlotCalloquinRemastered::HandleCollectKey() {
    if (spyFeatureActive_) return true;
    return Base::HandleCollectKey();
}
