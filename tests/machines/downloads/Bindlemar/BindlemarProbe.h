#pragma once
// The Bindlemar machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, reel 5's marks set outright and kept through a spin's preparation when a test fixes
// them (the preparation's draws are still made), the trigger asked, the walk's evaluations with the
// walker's cell and their wins kept, the on-reels input as the handler passes it, the session record's
// counting called directly, and the walk driven frame by frame to its end.
#include "engine/GUIEvent.h"
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class BindlemarProbe : public FiveReelVideoProbe<VideoSlotBindlemar> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotBindlemar::SetPhase;

    struct StepEvaluation {
        int walkStep;
        int cell;
        int64_t win;
    };

    int TableStop(int reel) { return VideoSlotBindlemar::GetForcedStop(reel); }
    bool Triggers() { return CheckInGameBonusTrigger(); }

    // Reel 5's marks are exactly these strip positions, kept through every spin's preparation.
    void MarkOnly(const std::vector<int>& positions) {
        std::fill(std::begin(markedStops_), std::end(markedStops_), 0);
        for (int p : positions)
            markedStops_[p] = 1;
        std::copy(std::begin(markedStops_), std::end(markedStops_), std::begin(kept_));
        keepMarks_ = true;
    }
    void ReleaseMarks() { keepMarks_ = false; }
    void PrepareSpin() override {
        VideoSlotBindlemar::PrepareSpin();
        if (keepMarks_) std::copy(std::begin(kept_), std::end(kept_), std::begin(markedStops_));
    }
    int MarkCount() const {
        return static_cast<int>(std::count(std::begin(markedStops_), std::end(markedStops_), uint8_t{1}));
    }

    // Every evaluation of the window, with the walk step, the walker's cell and the evaluation's total.
    void EvaluateSpin(bool lines, bool scatters) override {
        const int64_t before = pendingWin_;
        VideoSlotBindlemar::EvaluateSpin(lines, scatters);
        evaluations_.push_back(
            {wildWalkActive_ ? walkStep_ : 0, wildWalkActive_ ? WalkerCell() : -1, pendingWin_ - before});
    }
    const std::vector<StepEvaluation>& Evaluations() const { return evaluations_; }
    void ClearEvaluations() { evaluations_.clear(); }

    // A click on the reels as the on-reels handler passes it.
    void ClickReels() {
        GUIEvent event;
        event.controlName = OnReelsInputName;
        event.eventCode = GUIEventLeftReleased;
        OnReelsInputEvent(event);
    }
    bool IsOnReelsInputEnabled() const { return IsGroupEnabled(inGameBonusInput_.get()); }
    bool IsMainControlsEnabled() const { return IsGroupEnabled(mainControls_.get()); }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    const VarnixSample* StampedeSample() const { return stampedeSample_.get(); }
    int64_t PaidMeter() const { return paidMeter_; }
    uint32_t LastCountUpStep() const { return lastCountUpStep_; }

    // The session record's counting as a walk's 15th evaluation and the walk's end call it.
    void RecordLastStep(int64_t win) {
        wildWalkActive_ = true;
        walkStep_ = 15;
        stepEvaluation_ = true;
        pendingWin_ = win;
        RecordSpinStats(true);
        pendingWin_ = 0;
    }
    void RecordWalkEnd(int32_t total) {
        wildWalkActive_ = false;
        walkStep_ = 16;
        walkTotalWin_ = total;
        RecordWalkStats();
    }

    // The walker standing on path position `step` (1..15) outside any walk's flow, for evaluations.
    void StandWalkerAt(int step) {
        wildWalkActive_ = true;
        walkStep_ = step;
    }
    void RemoveWalker() {
        wildWalkActive_ = false;
        walkStep_ = 0;
    }

    // Frames until the walk (its trigger included) is over; false if that takes more than maxFrames.
    bool RunToEnd(HeadlessMachineDriver& driver, int maxFrames = 200000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!wildWalkActive_ && phase_ != PhaseInGameBonusTriggered && phase_ != PhaseSpinning && pendingWin_ == 0)
                return true;
            driver.Frame();
        }
        return false;
    }
    // Frames while the reels turn.
    void LandSpin(HeadlessMachineDriver& driver) {
        for (int i = 0; i < 2000 && phase_ == PhaseSpinning; ++i)
            driver.Frame();
    }

private:
    std::vector<StepEvaluation> evaluations_;
    bool keepMarks_ = false;
    uint8_t kept_[64] = {};
};

namespace BindlemarTesting {

namespace T = VideoSlotBindlemarTables;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Bindlemar/Sounds/";
constexpr int A = T::SymbolAce, K = T::SymbolKing, Q = T::SymbolQueen, J = T::SymbolJack, Ko = T::SymbolKoala,
              P = T::SymbolPuma, R = T::SymbolRhino, S = T::SymbolScatter, W = T::SymbolWild;

// Real World stops 32, 31, 7, 48, 11 with reel 5's position 12 marked show
//   row 1: Jack  Jack    Koala   Rhino King   (reel 5 at strip positions 11, 12, 13)
//   row 2: Wild  Scatter Scatter Queen Koala
//   row 3: King  Queen   Puma    Rhino Scatter
// and start a walk that pays, at 1 credit on 20 lines, the scatters' 40 at every step and
// 0, 0, 0, 15, 30, 15, 10, 25, 10, 0, 0, 0, 0, 0, 0 on its lines: 705 in all, 40 at the last step.
const BindlemarProbe::Stops ScatterWalkStops = {32, 31, 7, 48, 11};
constexpr int ScatterWalkMark = 12;
const std::vector<int64_t> ScatterWalkSteps = {40, 40, 40, 55, 70, 55, 50, 65, 50, 40, 40, 40, 40, 40, 40};
constexpr int64_t ScatterWalkTotal = 705;

// Real World stops 31, 30, 7, 24, 27 with reel 5's position 28 marked: a walk whose steps 1-3 and 10-15
// win nothing: 0, 0, 0, 15, 15, 15, 10, 10, 25, 0, 0, 0, 0, 0, 0 at 1 credit on 20 lines, 90 in all.
const BindlemarProbe::Stops QuietWalkStops = {31, 30, 7, 24, 27};
constexpr int QuietWalkMark = 28;
const std::vector<int64_t> QuietWalkSteps = {0, 0, 0, 15, 15, 15, 10, 10, 25, 0, 0, 0, 0, 0, 0};
constexpr int64_t QuietWalkTotal = 90;

// The walk's cells in order (reel + 5 x row from 0).
const std::vector<int> PathCells = {0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14};

} // namespace BindlemarTesting
