#pragma once
// The Ennisk machine with the hands a test needs: the reels' stops set directly or given to the next
// spin, the window written cell by cell, the bet and lines, both features opened as the engine opens
// them, clicks on the bonus screen, and the money it holds.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Ennisk/VideoSlotEnnisk.h"

#include <array>
#include <cstdint>
#include <vector>

class EnniskProbe : public VideoSlotEnnisk {
public:
    using VideoSlotEnnisk::VideoSlotEnnisk;
    using Window = std::array<std::array<int, 5>, 3>;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = liveReels_[r].cells[row + 1].symbol;
        return w;
    }
    // The next spins land on these stops (row 1) instead of drawn ones (needs developer mode).
    void LandNextSpinsOn(const std::array<int, 5>& stops) {
        nextStops_ = stops;
        useNextStops_ = true;
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (useNextStops_) return nextStops_[static_cast<size_t>(reel)];
        return VideoSlotEnnisk::GetForcedStop(reel);
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetStepStops(bool on) { stepStops_ = on ? 1 : 0; }
    void SetMoneyWorldFlag(int world) { moneyWorld_ = static_cast<uint8_t>(world); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    void RunLine(const std::array<int, 5>& symbols) {
        ClearWins();
        EvaluateLine(std::vector<int32_t>(symbols.begin(), symbols.end()), 0);
    }
    void ClearWinList() { ClearWins(); }
    void OpenBonus() { EnterBonusGameNow(); }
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
    int64_t BonusTotal() const { return bonusGameTotal_; }
    void SetBonusTotal(int64_t total) { bonusGameTotal_ = total; }
    void SetInGameTotal(int64_t total) { inGameBonusTotal_ = total; }
    void RecordRound(int64_t total) {
        bonusGameTotal_ = total;
        RecordBonusRoundAndShowStats();
    }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t PendingWin() const { return pendingWin_; }
    int32_t Phase() const { return phase_; }
    int32_t Screen() const { return screen_; }
    bool IsWildWin() const { return wildWin_ != 0; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    const uint8_t* SessionRecord() const { return sessionStats_.get(); }
    BonusFish* Fish(size_t i) { return i < fish_.size() ? fish_[i].get() : nullptr; }
    VarnixBinkVideo* CastMovie(int lure) { return castMovies_[lure].get(); }
    const CreditCounterState& Counter() const { return creditCounter_; }
    void SetPendingWin(int64_t win) { pendingWin_ = win; }
    std::array<int, 5> nextStops_{};
    bool useNextStops_ = false;
};
