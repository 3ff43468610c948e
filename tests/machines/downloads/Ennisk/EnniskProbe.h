#pragma once
// The Ennisk machine with the hands a test needs: the reels' stops set directly or given to the next
// spin, the window written cell by cell, the bet and lines, both features opened as the engine opens
// them, clicks on the bonus screen, and the money it holds.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <vector>

class EnniskProbe : public FiveReelVideoProbe<VideoSlotEnnisk> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetStepStops(bool on) { stepStops_ = on ? 1 : 0; }
    // A release with the mouse at a point of the 1024 x 768 basis.
    void ReleaseAtPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        OnBonusInput(e);
    }
    void PressAtPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent e;
        e.eventCode = GUIEventLeftPressed;
        OnBonusInput(e);
    }
    // Lure n (1..6) clicked in its middle.
    void ClickLure(int n) {
        const float* s = VideoSlotEnniskTables::LureSlots[n - 1];
        ReleaseAtPixel(s[0] + s[2] / 2.0f, s[1] + s[3] / 2.0f);
    }
    void SetMultiplierIndex(int32_t index) { multiplierIndex_ = index; }
    void SetInGameBonusRow(int32_t row) { inGameBonusRow_ = row; }
    int64_t InGameTotal() const { return inGameBonusTotal_; }
    void SetInGameTotal(int64_t total) { inGameBonusTotal_ = total; }
    void RecordRound(int64_t total) {
        bonusGameTotal_ = total;
        RecordBonusRoundAndShowStats();
    }
    int32_t Screen() const { return screen_; }
    BonusFish* Fish(size_t i) { return i < fish_.size() ? fish_[i].get() : nullptr; }
    VarnixBinkVideo* CastMovie(int lure) { return castMovies_[lure].get(); }
    const CreditCounterState& Counter() const { return creditCounter_; }
};
