#pragma once
// The Calloquin machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the spy map set outright and kept, with stop 12 of every reel, through a spin's start
// when a test fixes them, the trigger asked, the run's evaluations counted, the on-reels input as the
// handler passes it, and the run driven frame by frame to its end.
#include "engine/GUIEvent.h"
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CalloquinProbe : public FiveReelVideoProbe<VideoSlotCalloquinRemastered> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotCalloquinRemastered::EnterInGameBonus;
    using VideoSlotCalloquinRemastered::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotCalloquinRemastered::GetForcedStop(reel); }
    bool Triggers() { return CheckInGameBonusTrigger(); }
    void BeginSpin() { OnSpinStarted(); }

    // The spy map marks exactly these positions of reel 5.
    void MarkOnly(const std::vector<int>& positions) {
        bool marks[64] = {};
        for (int p : positions)
            marks[p] = true;
        SetSpyMap(marks);
        fixedMap_ = true;
        for (int i = 0; i < 64; ++i)
            keptMap_[i] = marks[i];
    }
    // Stop 12 of every reel stays as the strips hold it now, and the map as MarkOnly set it, through
    // every spin's start (the start's draws are still made).
    void KeepSwitchingStops() {
        keepStops_ = true;
        for (int r = 0; r < 5; ++r)
            keptStops_[r] = reelStrips_[r][12];
    }
    void SetSwitchingStop(int reel, int symbol) { reelStrips_[reel][12] = symbol; }
    void OnSpinStarted() override {
        VideoSlotCalloquinRemastered::OnSpinStarted();
        if (keepStops_)
            for (int r = 0; r < 5; ++r)
                reelStrips_[r][12] = keptStops_[r];
        if (fixedMap_) {
            SetSpyMap(keptMap_);
            RefreshSpyMarks();
        }
    }

    // Every evaluation of the window (the run's steps each make one).
    void EvaluateSpin(bool lines, bool scatters) override {
        ++evaluations_;
        VideoSlotCalloquinRemastered::EvaluateSpin(lines, scatters);
    }
    int Evaluations() const { return evaluations_; }
    void ClearEvaluations() { evaluations_ = 0; }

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
    int64_t PaidMeter() const { return paidMeter_; }
    uint32_t LastCountUpStep() const { return lastCountUpStep_; }

    // Frames until the run (its trigger included) is over; false if that takes more than maxFrames.
    bool RunToEnd(HeadlessMachineDriver& driver, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!IsSpyFeatureActive() && phase_ != PhaseInGameBonusTriggered && phase_ != PhaseSpinning &&
                pendingWin_ == 0)
                return true;
            driver.Frame();
        }
        return false;
    }

    // A paid spin at 1 credit on 20 lines landing on RunStops with stop 12 a Wild on every reel and
    // reel 5's strip position 43 marked: one spy, its run played frame by frame to its end (developer
    // mode). 2643 credits in the Real World, 3107 in the Dream World.
    bool PlayOneSpyRun(HeadlessMachineDriver& driver) {
        MarkOnly({43});
        for (int r = 0; r < 5; ++r)
            SetSwitchingStop(r, VideoSlotCalloquinRemasteredTables::SymbolWild);
        KeepSwitchingStops();
        SetBetAndLines(1, 20);
        QueueStops({31, 11, 12, 24, 42});
        if (!driver.Spin()) return false;
        for (int i = 0; i < 1000 && phase_ == PhaseSpinning; ++i)
            driver.Frame();
        return RunToEnd(driver, 400000);
    }

private:
    int evaluations_ = 0;
    bool keepStops_ = false;
    int32_t keptStops_[5] = {};
    bool fixedMap_ = false;
    bool keptMap_[64] = {};
};

namespace CalloquinTesting {

namespace T = VideoSlotCalloquinRemasteredTables;
// The machine's sound folder as its sound names start.
const std::string Sounds = "../../Slots/Downloads/Downloads08/Calloquin/Sounds/";
// Cs is the Case (the briefcase symbol).
constexpr int Cam = T::SymbolCamera, Cs = T::SymbolCase, Gun = T::SymbolGun, J = T::SymbolJack, K = T::SymbolKing,
              Q = T::SymbolQueen, Ten = T::SymbolTen, W = T::SymbolWild, S = T::SymbolScatter;

// Real World stops 31, 11, 12, 24, 42 (stop 12 of every reel a Wild, as the table holds it) show
//   row 1: Scatter Case  Wild Case Gun     (reel 5 at strip positions 42, 43, 44)
//   row 2: King    Wild  Ten  King Scatter
//   row 3: Jack    Scatter Ten Jack Ten
const CalloquinProbe::Stops RunStops = {31, 11, 12, 24, 42};

} // namespace CalloquinTesting
