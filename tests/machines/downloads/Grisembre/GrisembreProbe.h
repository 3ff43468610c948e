#pragma once
// The Grisembre machine with the hands a test needs: the reels' stops on its 128-stop strips, the
// window set directly, the spin type and the symbol spin's steps, the mirror feature's steps and the
// state the features keep.
#include "machines/downloads/Grisembre/VideoSlotGrisembre.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>

class GrisembreProbe : public FiveReelVideoProbe<VideoSlotGrisembre> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotGrisembre::EvaluateFreeSpinAtOnce;
    using VideoSlotGrisembre::SetPhase;
    static constexpr int StripLength = VideoSlotGrisembreTables::StripLength;

    // Puts the reels at rest with these strip indexes in row 1 (strips of 128 stops).
    void ShowStops(const Stops& stops) {
        for (int r = 0; r < 5; ++r)
            this->MoveReelToStop(r, (stops[static_cast<size_t>(r)] + StripLength - 1) % StripLength);
    }
    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotGrisembre::GetForcedStop(reel); }
    bool InGameBonusTriggers() { return CheckInGameBonusTrigger(); }
    bool MirrorTriggers() { return CheckExtraFeatureTrigger(); }
    void SetSpinType(int32_t type) { spinType_ = type; }
    void SetMirrorApplied(bool on) { mirrorApplied_ = on ? 1 : 0; }
    void SetFreeSpinsJustAwarded(bool on) { freeSpinsJustAwarded_ = on ? 1 : 0; }
    void SetFreeSpinsJustEnded(bool on) { freeSpinsJustEnded_ = on ? 1 : 0; }
    void BeginSpin() { OnSpinStarted(); }
    void StopReelSound(int reel) { PlayReelStopSound(reel); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void SetFeatureStopSounds(int count) { featureStopSoundCount_ = count; }

    // The symbol spin as the engine opens it after its trigger (phase 11, screen 2).
    void OpenSymbolSpin() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
        stateTimer_ = timeGetTime();
    }
    // One frame step of the symbol spin after `ms` more milliseconds.
    void StepSymbolSpin(uint32_t ms) {
        Platform::AdvanceTestClock(ms);
        UpdateInGameBonusScreen();
    }
    // The mirror feature as the engine opens it after a settled spin (phase 13, screen 4).
    void OpenMirror() {
        SetPhase(featurePhases_.extraFeature);
        screen_ = ScreenExtraFeature;
        ClearWins();
        StartExtraFeature();
        stateTimer_ = timeGetTime();
    }
    void StepMirror() { UpdateExtraFeatureScreen(); }
    // The flip movie a cell of the reflecting reel plays.
    VarnixBinkVideo* FlipMovieOf(int reel, int row) { return flipMovieTextures_[reel][row].GetBinkVideo(); }
    // The sides the mirror feature drew, replaced (1 right, 0 left) before its first step.
    void SetSide(int reel, int direction) {
        for (int row = 0; row < 6; ++row)
            flipDirections_[reel][row] = direction;
    }
    void SetWindowFlags() {}
    // Shows win `index` of the list as the displayed one, its boxes grown to full size.
    void ShowWinGrown(int index) {
        displayedWin_ = index;
        showPlayedLines_ = 0;
        SetPhase(PhaseShowingWin);
        winDisplayChanged_ = 1;
        lastWinStep_ = timeGetTime() - 1000;
    }
    // Marks a cell as showing a mirror image, as the mirror feature leaves it.
    void SetReversed(int reel, int row, bool on) { reversedCells_[reel][row] = on ? 1 : 0; }
    int64_t PaidMeter() const { return paidMeter_; }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
};

namespace GrisembreTesting {

namespace T = VideoSlotGrisembreTables;
using G = VideoSlotGrisembre;
// The machine's stand-in manifest, from the source tree.
const std::string ManifestName = "machines/downloads/Grisembre/VideoSlotGrisembre.assets";
// The machine's sound folder as its sound names start.
const std::string Sounds = "../../Slots/Downloads/Downloads10/Grisembre/Sounds/";
constexpr int A = T::SymbolAce, B = T::SymbolBonus, CD = T::SymbolCD, DB = T::SymbolDiscoBall,
              HM = T::SymbolHandMirror, J = T::SymbolJack, K = T::SymbolKing, Q = T::SymbolQueen,
              S = T::SymbolScatter, M = T::SymbolSpecialMirror, SF = T::SymbolSpoonFork, W = T::SymbolWild;

// A window that pays nothing and starts nothing, read either way.
const GrisembreProbe::Window Quiet = {{{A, CD, J, K, Q}, {K, Q, A, CD, J}, {J, A, CD, Q, K}}};

} // namespace GrisembreTesting
