#pragma once
// The Ploderin machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the garage sale's prices and offers, clicks at screen points, and the
// bonus opened as the engine opens it.
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "engine/VarnixUtilities.h"

#include <array>
#include <cstdint>
#include <vector>

class PloderinProbe : public VideoSlotPloderin {
public:
    using VideoSlotPloderin::VideoSlotPloderin;
    using Window = std::array<std::array<int, 5>, 3>;

    // Puts the reels at rest with these strip indexes in row 1, as a spin lands them.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // The visible window, rows 1..3 top down, reel by reel.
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
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    void RunLine(const std::array<int, 5>& symbols) {
        ClearWins();
        EvaluateLine(std::vector<int32_t>(symbols.begin(), symbols.end()), 0);
    }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t PendingWin() const { return pendingWin_; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    const uint8_t* SessionRecord() const { return sessionStats_.get(); }
    // The open session record's bytes (empty without a session).
    std::vector<uint8_t> SessionBytes() const {
        if (!sessionStats_) return {};
        return std::vector<uint8_t>(sessionStats_.get(), sessionStats_.get() + sessionStatsSize_);
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    uint32_t TextTimer() const { return textTimer_; }
    using VideoSlotPloderin::SetPhase;

    // The bonus as the engine opens it after its trigger (phase 12, screen 3).
    void EnterBonus() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // Straight into the shopping with the meters in place.
    void SkipToShopping() { bonusState_ = BonusShopping; }
    void SetItem(int item, int64_t price, int64_t offer, int32_t tier = 2) {
        price_[item] = price;
        offer_[item] = offer;
        tier_[item] = tier;
    }
    // The pointer over an item's centre and a left-button release on the bonus panel.
    void ClickItem(int item) {
        const auto& r = VideoSlotPloderinTables::ItemRects[item];
        ClickPixel(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
    }
    void ClickLeave() {
        const auto& r = VideoSlotPloderinTables::LeaveArea;
        ClickPixel(r.x + r.w / 2.0f, r.y + r.h / 2.0f);
    }
    void ClickPixel(float x, float y) {
        SetMousePosition(x / 1024.0f, y / 768.0f);
        GUIEvent event;
        event.controlName = "BonusRoundInputPanel";
        event.eventCode = GUIEventLeftReleased;
        OnBonusPanelInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x / 1024.0f, y / 768.0f); }

    // When set, the bonus plays itself (so that a random bonus in a spin driven to its end cannot
    // wait for clicks).
    bool bonusPlaysByItself = false;
    // Reel 4's row-1 stop in developer outcome 3 and reel 5's in outcome 4 (random otherwise) when >= 0.
    int fixedRandomStop = -1;
    int GetForcedStop(int reel) override {
        if (fixedRandomStop >= 0 && ((forcedOutcome_ == 3 && reel == 3) || (forcedOutcome_ == 4 && reel == 4)))
            return fixedRandomStop;
        return VideoSlotPloderin::GetForcedStop(reel);
    }
    void StartBonusGame() override {
        if (bonusPlaysByItself) bonusPlaysItself_ = true;
        VideoSlotPloderin::StartBonusGame();
    }
};
