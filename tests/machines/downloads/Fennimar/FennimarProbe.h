#pragma once
// VideoSlotFennimar with the hands its tests need: the four-row window, the free-spin state, the
// scoops and the reserve set directly, the engine's flow entered where the reels have stopped, the
// morph sequence stepped, and the count-up's pause passed at once.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <string>

namespace FennimarTesting {

namespace T = VideoSlotFennimarTables;

constexpr int GameId = 135;
constexpr int Size = 112;
constexpr int Lines = 40;
constexpr int Banana = T::SymbolBanana, Syrup = T::SymbolChocolateSyrup, Cream = T::SymbolCreamsicle,
              Scoop = T::SymbolIceCreamScoop, Sandwich = T::SymbolIceCremeSandwich, Straw = T::SymbolStrawberry,
              Twin = T::SymbolTwinPop, Can = T::SymbolWhippedCremeCan, B = T::SymbolBonus, W = T::SymbolWild,
              S = T::SymbolScatter;
const std::string Folder = "Downloads/Downloads09/Fennimar/Gfx/";
const std::string Sounds = "../../Slots/Downloads/Downloads09/Fennimar/Sounds/";

class FennimarProbe : public FiveReelVideoProbe<VideoSlotFennimar> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotFennimar::SetPhase;
    // Rows 1..4 top down, reel by reel.
    using Window = std::array<std::array<int, 5>, 4>;

    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = GetReel(r).cells[row + 1].symbol;
        return w;
    }
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    int TableStop(int reel) { return VideoSlotFennimar::GetForcedStop(reel); }
    bool Triggers() { return CheckFreeSpinsTrigger(); }
    bool InGameTriggers() { return CheckInGameBonusTrigger(); }
    void SetScoops(int count) { scoopCount_ = count; }
    void SetGranted(bool on, int multiplier) {
        scoopSpinsGranted_ = on ? 1 : 0;
        freeSpinMultiplier_ = multiplier;
    }
    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    // The engine's flow from the reels' stop, as after a spin that landed on the window as it stands.
    void ReelsStoppedOnWindow() {
        SetPhase(PhaseSpinning);
        ClearWins();
        OnReelsStopped();
    }
    void StepMorph() { AdvanceMorph(); }
    bool AnimationIsMovie(int symbol) const { return animations_[symbol].IsVideo(); }
    // The morph screen's frame with its step's time already passed.
    void MorphFrame() {
        morphStepStart_ = timeGetTime() - 5000;
        UpdateInGameBonusScreen();
    }
    // The count-up's frame with the pause after the wins already passed.
    void CountUpFrame() {
        stateTimer_ = timeGetTime() - 5000;
        winsAllShown_ = 1;
        lastCountUpStep_ = timeGetTime() - 1000;
        UpdateFreeSpinWinCountUp();
    }
    std::string StatusText() { return GetFreeSpinsRemainingText(); }
    int32_t Screen() const { return screen_; }
    bool IsInFreeSpinsNow() const { return inFreeSpins_ != 0; }
};

} // namespace FennimarTesting
