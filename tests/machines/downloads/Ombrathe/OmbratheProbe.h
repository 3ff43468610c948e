#pragma once
// VideoSlotOmbrathe with the hands its tests need: the five-reel probe's window, bets, stops and
// evaluation, and the machine's own state set directly (the multiplier, the blocked train game,
// the yard's values).
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"
#include "engine/VarnixTextArea.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <string>

namespace OmbratheTesting {

class OmbratheProbe : public FiveReelVideoProbe<VideoSlotOmbrathe> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetMultiplier(int32_t multiplier) { freeSpinMultiplier_ = multiplier; }
    void SetBonusGameBlocked(bool on) { bonusGameBlocked_ = on ? 1 : 0; }
    void SetCarValue(int car, int32_t value) { carValues_[static_cast<size_t>(car)] = value; }
    void SetEngineValue(int engine, int32_t value) { engineValues_[static_cast<size_t>(engine)] = value; }
    void PutWin(const WinRecord& win) { AddWin(win); }
    void SetWildWinFlag() { wildWin_ = 1; }
    void SetPendingWinCredits(int64_t credits) { pendingWin_ = credits; }
    int32_t PhaseNow() const { return phase_; }
    // The pick opened on the window as it stands, as the engine opens it.
    bool OpenPickOnWindow() {
        if (!CheckInGameBonusTrigger()) return false;
        StartInGameBonus();
        return true;
    }
    void PickFrame() { UpdateInGameBonusScreen(); }
    void FreeSpinAtOnce() { EvaluateFreeSpinAtOnce(); }
    void Plate() { DrawReelPlate(); }
    void DrawPick() { DrawInGameBonusScreen(); }
    std::string StatusLine() const { return statusText_ ? statusText_->GetText() : std::string(); }
    std::string FreeSpinWinLine() const { return freeSpinWinText_ ? freeSpinWinText_->GetText() : std::string(); }
    void SpinStarted() { OnSpinStarted(); }
    void Reset() { ResetMachineState(); }
    void LoadFreeSpinStrips() { LoadFreeSpinReelStrips(); }
    void LoadMainStrips() { LoadReelStrips(); }
    int32_t FreeSpinsLeft() const { return freeSpinsLeft_; }
    WinRecord FeatureWin(int symbol) { return MakeFeatureWin(symbol); }

    // The train game's departure: a train put together directly (three cars, then an engine).
    void SetPickedTrain(const std::array<int32_t, 3>& cars, int32_t engine) {
        pickedCars_ = cars;
        carsPicked_ = 3;
        pickedEngine_ = engine;
    }
};

// The symbols by name.
constexpr int BO = 0, NU = 1, S = 2, Coach = 3, Coal = 4, Cows = 5, Eng = 6, FC = 7, Milk = 8, Oil = 9, Pine = 10,
              Sc = 11, W = 12;

// Rows 1..3 top down, reel by reel.
using Window = OmbratheProbe::Window;

} // namespace OmbratheTesting
