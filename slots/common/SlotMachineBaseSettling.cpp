// SlotMachineBase: settling what is owed when the player leaves.
#include "slots/common/SlotMachineBase.h"

#include "app/GameLibraryManager.h"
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

bool SlotMachineBase::WinListHoldsFeatureRecords() const {
    // Once a feature screen or its closing pause has begun, the list holds only what the machine
    // has put there for the feature (a "Bonus Paid:" record shown during an exit animation): the
    // evaluation that ends the feature adds the spin's wins to it. Before that, in the trigger
    // phases, it holds the trigger's display record alone.
    return phase_ >= PhaseInGameBonusEnded && phase_ <= featurePhases_.extraFeature;
}

void SlotMachineBase::SettleLiveSpin(bool keepListedRecords) {
    LeaveStep step(*this, keepListedRecords || inFreeSpins_ ? GetOwedFeatureName() : LeaveLedger::SpinEntry);
    step.Settled();
    const bool freeSpin = inFreeSpins_ != 0;
    if (!keepListedRecords) ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
    if (!freeSpin) SettleFreeSpinRecords();
    NoteLeaveEvaluation(true);
    const int64_t total = SumWins();
    ClearWins();
    if (total < 0) DebitCredits(total);
    const int64_t won = std::max<int64_t>(total, 0);
    if (freeSpin) {
        freeSpinTotal_ += won;
        return;
    }
    pendingWin_ = won;
    NotifyBetPlaced();
    NotifySpinPlayed();
    RecordSpinStats(ShouldCountSpin());
    creditMeter_ += pendingWin_;
    paidMeter_ += pendingWin_;
    pendingWin_ = 0;
}

void SlotMachineBase::SettleExtraFeature() {
    // The extra feature runs after its spin was paid. What it has won so far is owed: the records
    // the machine has put in the list for it, or else its running total.
    LeaveStep step(*this, GetOwedFeatureName());
    step.Settled();
    const int64_t won = wins_.empty() ? extraFeatureTotal_ : SumWins();
    extraFeatureTotal_ = 0;
    ClearWins();
    if (won < 0) DebitCredits(won);
    if (won <= 0) return;
    if (inFreeSpins_) {
        freeSpinTotal_ += won;
        return;
    }
    PayWinOfCountedSpin(won);
}

void SlotMachineBase::EvaluateFreeSpinAtOnce() {
    // As the reels' stop in free spins: a retrigger adds its spins first (a trigger that would be
    // shown leaves only its display record, which the played spin does not keep).
    if (CheckFreeSpinsTrigger()) ClearWins();
    EvaluatePaylines();
    EvaluateScatters();
}

void SlotMachineBase::AddFreeSpinWinAtOnce(int64_t won) {
    if (won < 0) DebitCredits(won);
    if (won <= 0) return;
    freeSpinTotal_ += won;
    paidMeter_ += won;
}

void SlotMachineBase::SettleFreeSpinAtOnce() {
    // The landing ends a developer outcome and stepped stops, as the reels' stop does.
    forcedOutcomeArmed_ = 0;
    stepStops_ = 0;
    spinUnsettled_ = false;
    ClearWins();
    EvaluateFreeSpinAtOnce();
    const int64_t total = SumWins();
    const bool listed = !wins_.empty();
    DrawAsTheShownSpinDraws(total, listed);
    ClearWins();
    AddFreeSpinWinAtOnce(total);
}

void SlotMachineBase::EndSpinNow() {
    if (phase_ != PhaseSpinning || inFreeSpins_) return;
    LandReelsNow();
    UpdateSpinning();
}

void SlotMachineBase::LogFreeSpinsPlayedAtOnce() {
    // Once a leave: the stops logged after it are the free spins played at once.
    if (!developerMode_ || freeSpinsAtOnceLogged_) return;
    freeSpinsAtOnceLogged_ = true;
    Platform::LogLine("Dev Mode: free spins played at once");
}

void SlotMachineBase::PlayFreeSpinsAtOnce() {
    if (!inFreeSpins_) {
        if (freeSpinsLeft_ <= 0) return;
        BeginFreeSpinsNow();
    } else if (phase_ == PhaseSpinning) {
        // Its stops were drawn when it was launched.
        LogFreeSpinsPlayedAtOnce();
        LandReelsNow();
        LogReelStops();
        LeaveStep landed(*this, LeaveLedger::FreeSpinsEntry);
        if (leaveLedger_) leaveLedger_->CountPlayedAtOnce();
        SettleFreeSpinAtOnce();
        PlayFreeSpinEndAtOnce();
    } else if (phase_ != PhaseShowingWin) {
        return;
    }
    LogFreeSpinsPlayedAtOnce();
    LeaveStep step(*this, LeaveLedger::FreeSpinsEntry);
    step.Settled();
    AddFreeSpinWinAtOnce(pendingWin_);
    pendingWin_ = 0;
    while (freeSpinsLeft_ > 0) {
        if (leaveLedger_) leaveLedger_->CountPlayedAtOnce();
        --freeSpinsLeft_;
        ++freeSpinsPlayed_;
        phase_ = PhaseSpinning;
        // Prepared as a shown spin is (the machine's own preparation, the spin's message drawn).
        PrepareSpin();
        LandNewSpinNow();
        LogReelStops();
        SettleFreeSpinAtOnce();
        PlayFreeSpinEndAtOnce();
    }
    SetPhase(PhaseShowingWin);
    winsAllShown_ = 1;
}

namespace {

// Longer than any wait a phase holds, so that a wait skipped on leaving is over.
constexpr uint32_t WaitSkippedMs = 0x40000000u;
// Features played at once one after the other on leaving: far more than any spin can chain.
constexpr int MaxOwedFeatureSteps = 256;

// The feature a machine is in, or waits to open, by its phase.
const char* FeatureOfPhase(SlotMachineBase& machine) {
    const int phase = machine.GetPhase();
    const SlotMachineBase::FeaturePhaseNumbers& features = machine.GetFeaturePhases();
    if (phase == features.inGameBonus || phase == PhaseInGameBonusTriggered || phase == PhaseInGameBonusEnded)
        return "the in-game bonus";
    if (phase == features.bonusGame || phase == PhaseBonusGameTriggered || phase == features.bonusGameEnded)
        return "the bonus game";
    if (phase == features.extraFeature || phase == PhaseExtraFeatureTriggered) return "the extra feature";
    if (machine.IsInFreeSpins() || phase == PhaseFreeSpinsTriggered) return "the free spins";
    return "no feature";
}

// Settling stopped at a cap with features still moving: what it leaves behind is told.
void LogOwedFeatureCap(SlotMachineBase& machine, const char* what) {
    std::string name = "game " + std::to_string(machine.GetGameId());
    if (const GameLibraryManager* library = GameLibraryManager::GetInstance())
        name = library->GetGameTitle(machine.GetGameId()) + " (" + name + ")";
    Platform::LogLine("Leaving " + name + ": " + what + " still went on after " + std::to_string(MaxOwedFeatureSteps) +
                      " steps; settling stopped in phase " + std::to_string(machine.GetPhase()) + ", screen " +
                      std::to_string(machine.GetScreen()) + ", in " + FeatureOfPhase(machine));
}

} // namespace

bool SlotMachineBase::SkipWaitOfPhase() {
    const int phase = phase_;
    const int screen = screen_;
    const bool trigger =
        phase == PhaseInGameBonusTriggered || phase == PhaseBonusGameTriggered || phase == PhaseExtraFeatureTriggered;
    const bool closing = phase == PhaseInGameBonusEnded || phase == featurePhases_.bonusGameEnded;
    if (!trigger && !closing) return false;
    // The phase's update goes on as it does once its wait is over (a machine's own update of it
    // included).
    stateTimer_ = timeGetTime() - WaitSkippedMs;
    if (phase == PhaseInGameBonusTriggered)
        UpdateInGameBonusTriggered();
    else if (phase == PhaseBonusGameTriggered)
        UpdateBonusGameTriggered();
    else if (phase == PhaseExtraFeatureTriggered)
        UpdateExtraFeatureTriggered();
    else if (phase == PhaseInGameBonusEnded)
        UpdateInGameBonusEnded();
    else
        UpdateBonusGameEnded();
    if (phase_ != phase || screen_ != screen) return true;
    // The machine waits for more than the time (a movie of its own): the wait ends as the engine
    // ends it.
    if (phase == PhaseInGameBonusTriggered)
        EnterInGameBonusScreen();
    else if (phase == PhaseBonusGameTriggered)
        EnterBonusGameNow();
    else if (phase == PhaseExtraFeatureTriggered)
        EnterExtraFeatureScreen();
    else if (phase == PhaseInGameBonusEnded)
        EndInGameBonusScreen();
    else
        EndBonusScreen();
    return true;
}

bool SlotMachineBase::SettleOwedFeatures() {
    bool moved = false;
    for (int step = 0; step < MaxOwedFeatureSteps; ++step) {
        LeaveStep measured(*this, GetOwedFeatureName());
        if (!PlayOwedFeatureAtOnce() && !SkipWaitOfPhase()) return moved;
        measured.Settled();
        moved = true;
    }
    LogOwedFeatureCap(*this, "the features played at once");
    return moved;
}

void SlotMachineBase::PayPendingWinNow() {
    if (pendingWin_ <= 0) return;
    if (inFreeSpins_) {
        freeSpinTotal_ += pendingWin_;
    } else {
        creditMeter_ += pendingWin_;
        paidMeter_ += pendingWin_;
    }
    pendingWin_ = 0;
}

void SlotMachineBase::EndFreeSpinRoundNow() {
    // The spins left are played after the spin on the reels was settled.
    LeaveStep step(*this, LeaveLedger::FreeSpinsEntry);
    step.Settled();
    if (freeSpinsLeft_ > 0) {
        phase_ = PhaseShowingWin;
        PlayFreeSpinsAtOnce();
    }
    // The round ends as its summary ends it: the spin that started the free spins is back with
    // their total as its "Free Spins Paid:" record, the round is recorded once, and what that spin
    // starts after its free spins (a bonus game, an in-game bonus) follows before it is paid.
    inFreeSpins_ = 0;
    freeSpinsLeft_ = 0;
    LoadReelStrips();
    RestoreReels();
    ClearWins();
    const WinRecord record = MakeFeatureWin(GetFreeSpinSymbol());
    AddWin(record);
    owedFreeSpinRecords_.push_back({record, false});
    if (leaveLedger_) leaveFreeSpinRecords_.push_back(record);
    spinUnsettled_ = true;
    OnFreeSpinsEnded();
    pendingWin_ = 0;
    paidMeter_ = 0;
    EndFreeSpins();
}

void SlotMachineBase::SettleOwedWinnings() {
    BeginLeaveLedger();
    bool settled = false;
    // A paid spin still turning lands on the stops drawn at its launch, as its reels' stop ends it:
    // the features it wins start as they would.
    EndSpinNow();
    if (phase_ == PhaseSpinning) {
        if (inFreeSpins_) {
            // The free spin lands and is evaluated as its stop would; the spins left follow.
            PlayFreeSpinsAtOnce();
        } else {
            // A machine whose reels its own stop cannot land: show the outcome fixed at the launch
            // and pay it, with the features its stops win.
            LandReelsNow();
            spinUnsettled_ = true;
            // The features its stops win, tested as the reels' stop tests them; each waits as its
            // trigger on show, which the settling below opens at once.
            const bool features = !(developerMode_ && featuresOff_);
            if (features && CheckFreeSpinsTrigger()) {
                if (GetFreeSpinsTriggerTime() > 0) OnFreeSpinsTriggered();
                freeSpinsPlayed_ = 0;
                phase_ = PhaseFreeSpinsTriggered;
            } else if (features && CheckBonusGameTrigger()) {
                if (GetBonusGameTriggerTime() > 0) OnBonusGameTriggered();
                phase_ = PhaseBonusGameTriggered;
            } else if (features && CheckInGameBonusTrigger()) {
                if (GetInGameBonusTriggerTime() > 0) OnInGameBonusTriggered();
                phase_ = PhaseInGameBonusTriggered;
            }
        }
    }
    // Every feature the player has won, in the order play reaches them: the engine opens a feature
    // whose trigger is on show and ends a closing pause at once; the machine plays the feature it is
    // in out at once.
    int round = 0;
    for (; round < MaxOwedFeatureSteps; ++round) {
        if (SettleOwedFeatures()) settled = true;
        PayPendingWinNow();
        if (phase_ == PhaseFreeSpinsTriggered && !inFreeSpins_) {
            // Free spins whose trigger is on show are won: they start now and are played at once
            // (the triggering spin waits in the saved reels and is paid with their total).
            freeSpinTotal_ = 0;
            PlayFreeSpinsAtOnce();
        }
        if (inFreeSpins_ && phase_ != PhaseFreeSpinsTriggered && !spinUnsettled_) {
            EndFreeSpinRoundNow();
            settled = true;
            continue;
        }
        // The count-up's end: a feature the spin starts once its win is paid (an extra feature).
        if (!inFreeSpins_ && phase_ == PhaseShowingWin && !(developerMode_ && featuresOff_) &&
            StartExtraFeatureIfTriggered())
            continue;
        break;
    }
    if (round == MaxOwedFeatureSteps) LogOwedFeatureCap(*this, "the features one spin chains");
    if (phase_ == featurePhases_.extraFeature) {
        SettleExtraFeature();
        settled = true;
    }
    if (spinUnsettled_) {
        // The spin on the reels (in free spins: a free spin that added more of them) was never
        // evaluated: pay it as the end of its features would have.
        spinUnsettled_ = false;
        SettleLiveSpin(WinListHoldsFeatureRecords());
        settled = true;
    }
    if (inFreeSpins_) {
        EndFreeSpinRoundNow();
        SettleOwedFeatures();
        PayPendingWinNow();
        if (spinUnsettled_) {
            spinUnsettled_ = false;
            SettleLiveSpin(WinListHoldsFeatureRecords());
        }
        settled = true;
    }
    owedFreeSpinRecords_.clear();
    if (settled) {
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
    }
    EndLeaveLedger(settled);
}
