#pragma once
// The Vellisk machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the landing sounds, the features opened as the engine opens them, their stages and
// draws set, the pointer put on their controls, the left button as the panels pass it, and the
// timers moved back.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"
#include "support/FiveReelVideoProbe.h"

#include <functional>
#include <string>

class VelliskProbe : public FiveReelVideoProbe<VideoSlotVellisk> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotVellisk::CountLineRun;
    // Called as the machine is destroyed (leaving deletes it), while its state is whole.
    std::function<void(const VelliskProbe&)> onDestroy;
    ~VelliskProbe() override {
        if (onDestroy) onDestroy(*this);
    }
    using VideoSlotVellisk::PlayAuctioneerVoice;
    using VideoSlotVellisk::SetPhase;

    int TableStop(int reel) { return VideoSlotVellisk::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void SetLandCount(int count) { featureStopSoundCount_ = count; }
    void BeginSpin() { OnSpinStarted(); }
    void AddWinRecord(const WinRecord& w) { AddWin(w); }
    void SetWildWinFlag() { wildWin_ = 1; }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    bool BonusTriggers() { return CheckBonusGameTrigger(); }
    bool AwardTriggers() { return CheckInGameBonusTrigger(); }
    // The engine's end of a spin's reels: the features the window starts, in the engine's order.
    void ReelsStopped() { OnReelsStopped(); }

    // The features as the engine opens them once their triggers have shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void EnterAward() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        StartInGameBonus();
    }
    void SetStage(int32_t stage) { featureStage_ = stage; }
    void SetKind(int32_t kind) { bonusKind_ = kind; }
    void SetScatterShown(int32_t shown) { scatterShown_ = shown; }
    void SetScatterPrize(int32_t prize) { scatterPrize_ = prize; }
    void SetItemMultiplier(int slot, int32_t m) { itemMultipliers_[slot] = m; }
    void SetItemRaises(int slot, int32_t raises) { itemRaises_[slot] = raises; }
    void SetItemValue(int slot, int32_t value) { itemValues_[slot] = value; }
    void UpdateAward() { UpdateInGameBonusScreen(); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    // Every timer of the features `ms` in the past (the step timer, the crowd, the voice, the count-up,
    // the multiplier, the bidders' actions and fidgets, the award's frames).
    void Age(uint32_t ms) {
        stateTimer_ -= ms;
        crowdWaitStart_ -= ms;
        voiceStartTime_ -= ms;
        countStepTime_ -= ms;
        multiplierStepTime_ -= ms;
        scatterSparkleTime_ -= ms;
        for (auto& t : scatterRevealTime_)
            t -= ms;
        for (Bidder& b : bidders_) {
            b.actionTime -= ms;
            b.fidgetTime -= ms;
        }
    }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAtRect(const float (&r)[4]) { SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2); }
    void PointAtCell(int reel, int row) {
        VarnixRect cell{};
        GetCellRect(cell, reel, row);
        SetMousePosition(cell.x + cell.width / 2, cell.y + cell.height / 2);
    }
    void PointAway() { SetMousePosition(0.99f, 0.01f); }

    // What the loading made.
    const std::string& ReelPlate() const { return reelPlate_; }
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixInputListener* ReelInput() const { return inGameBonusInput_.get(); }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    bool HasFonts() const { return scatterFont_ && scatterFontGrey_ && smallFont_ && bigFont_ && signFont_; }
};

namespace VelliskTesting {

namespace T = VideoSlotVelliskTables;
using V = VideoSlotVellisk;

// A window that pays nothing and starts nothing.
const VelliskProbe::Window Quiet = {{{T::SymbolCabinet, T::SymbolHorse, T::SymbolBook, T::SymbolChairs, T::SymbolCabinet},
                                     {T::SymbolChairs, T::SymbolLantern, T::SymbolBook, T::SymbolCabinet, T::SymbolChairs},
                                     {T::SymbolChina, T::SymbolStatue, T::SymbolBook, T::SymbolHorse, T::SymbolHorse}}};

// Quiet, with Bonus, Bonus and the auctioneer (or the seller) across row 2 of reels 1 to 3.
inline VelliskProbe::Window BonusRow(int third) {
    VelliskProbe::Window w = Quiet;
    w[1][0] = T::SymbolBonus;
    w[1][1] = T::SymbolBonus;
    w[1][2] = third;
    return w;
}

// Quiet, with a scatter in row 1 of each of the given reels.
inline VelliskProbe::Window Scatters(std::initializer_list<int> reels) {
    VelliskProbe::Window w = Quiet;
    for (int r : reels)
        w[0][static_cast<size_t>(r)] = T::SymbolScatter;
    return w;
}

// Updates the award until it leaves `stage` (or gives up), the timers aged each time.
inline void StepAwardPast(VelliskProbe& m, int stage, int tries = 200) {
    for (int i = 0; i < tries && m.GetFeatureStage() == stage && m.IsAwardRunning(); ++i) {
        m.Age(3000);
        m.UpdateAward();
    }
}

// Updates the bonus (its timers aged each time) until its stage is `stage` or it ends.
inline bool StepBonusTo(VelliskProbe& m, int stage, int tries = 5000) {
    for (int i = 0; i < tries && m.GetFeatureStage() != stage && m.IsBonusRunning(); ++i) {
        m.Age(3000);
        m.UpdateBonus();
    }
    return m.GetFeatureStage() == stage;
}

} // namespace VelliskTesting
