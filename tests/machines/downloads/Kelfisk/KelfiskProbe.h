#pragma once
// The Kelfisk machine with the hands a test needs: the window and the reels' stops set directly, the
// bet and lines, the reel-stop chimes, the outfit bonus opened as the engine opens it, its step,
// outfits and draws set, the pointer put on its controls, the left button as the bonus panel passes
// it, and the step timer moved back.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"
#include "support/FiveReelVideoProbe.h"

class KelfiskProbe : public FiveReelVideoProbe<VideoSlotKelfisk> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotKelfisk::SetPhase;

    // The machine's own developer-outcome table, past the probe's landing hands.
    int TableStop(int reel) { return VideoSlotKelfisk::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    bool Triggers() { return CheckBonusGameTrigger(); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }

    // The bonus as the engine opens it once its trigger has shown.
    void EnterBonus() { EnterBonusGameNow(); }
    void SetStep(int32_t step) { machineState_ = step; }
    void SetOutfits(int shoes, int pants, int shirt, int hat) {
        outfits_[0] = shoes;
        outfits_[1] = pants;
        outfits_[2] = shirt;
        outfits_[3] = hat;
    }
    void SetPendingOutfit(int slot, int outfit) { pendingOutfits_[slot] = outfit; }
    void SetSpinsLeft(int spins) { spinsLeft_ = spins; }
    void SetFirstRound(bool on) { firstRound_ = on; }
    void SetRevealSlot(int slot) { revealSlot_ = slot; }
    void SetComputeFrame(int frame) { computeFrame_ = frame; }
    void SetSpinsAwarded(bool on) { spinsAwarded_ = on; }
    void Recompute() { RecomputeBonusWin(); }
    void UpdateBonus() { UpdateBonusGameScreen(); }
    // The step timer (and the compute start) `ms` in the past.
    void AgeStep(uint32_t ms) {
        stateTimer_ -= ms;
        computeStart_ -= ms;
    }
    // Every animation of the bonus due to tick at the next update.
    void AgeAnimations(uint32_t ms) {
        leverTime_ -= ms;
        diodeTime_ -= ms;
        blinkTime_ -= ms;
        for (auto& t : screenFrameTimes_)
            t -= ms;
    }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }
    void PointAtRect(const float (&r)[4]) { SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f); }
    void PointAtSpinAll() { PointAtRect(VideoSlotKelfiskTables::SpinAllRect); }
    void PointAtCollect() { PointAtRect(VideoSlotKelfiskTables::CollectRect); }
    void PointAtSlot(int slot) { PointAtRect(VideoSlotKelfiskTables::ItemSlotRects[slot]); }
    void PointAtButton(int button) { PointAtRect(VideoSlotKelfiskTables::CalcButtonRects[button]); }
    void PointAtCalculate() { PointAtRect(VideoSlotKelfiskTables::CalculateRect); }
    void PointAway() { SetMousePosition(760.0f / 1024.0f, 20.0f / 768.0f); }

    // What the loading made.
    VarnixInputListener* BonusInput() const { return bonusGameInput_.get(); }
    VarnixTextArea* Text(int i) const { return texts_[i].get(); }
    bool HasFonts() const { return machineFont_ && prizeFont_; }
    const SpriteAnimation& Animation(int symbol) const { return animations_[symbol]; }
    const std::vector<std::string>& LoadedBonusTextures() const { return bonusTextures_; }
};

namespace KelfiskTesting {

// A window that pays nothing and starts nothing.
const KelfiskProbe::Window Quiet = {
    {{VideoSlotKelfiskTables::SymbolBowtie, VideoSlotKelfiskTables::SymbolPizza, VideoSlotKelfiskTables::SymbolBowtie,
      VideoSlotKelfiskTables::SymbolChess, VideoSlotKelfiskTables::SymbolStylopad},
     {VideoSlotKelfiskTables::SymbolChess, VideoSlotKelfiskTables::SymbolRobot, VideoSlotKelfiskTables::SymbolChess,
      VideoSlotKelfiskTables::SymbolStylopad, VideoSlotKelfiskTables::SymbolBowtie},
     {VideoSlotKelfiskTables::SymbolStylopad, VideoSlotKelfiskTables::SymbolTapewisp,
      VideoSlotKelfiskTables::SymbolStylopad, VideoSlotKelfiskTables::SymbolBowtie,
      VideoSlotKelfiskTables::SymbolChess}}};

} // namespace KelfiskTesting
