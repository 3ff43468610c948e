#pragma once
// The Gravenor machine with the hands a test needs: the reels' stops set directly or given to the
// next spin, the bet and lines, the bonus opened as the engine opens it, the dart pressed and
// released at a balloon, and the money it holds.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"

#include <array>
#include <cstdint>
#include <vector>

class GravenorProbe : public VideoSlotGravenor {
public:
    using VideoSlotGravenor::VideoSlotGravenor;
    using Window = std::array<std::array<int, 5>, 3>;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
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
    // The next spins land on these stops (row 1) instead of drawn ones (needs developer mode).
    void LandNextSpinsOn(const std::array<int, 5>& stops) {
        nextStops_ = stops;
        useNextStops_ = true;
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (useNextStops_) return nextStops_[static_cast<size_t>(reel)];
        return VideoSlotGravenor::GetForcedStop(reel);
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetMoneyWorldFlag(int world) { moneyWorld_ = static_cast<uint8_t>(world); }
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
    void ClearWinList() { ClearWins(); }
    // The bonus opened as the engine opens it once the trigger has shown.
    void OpenBonus() { EnterBonusGameNow(); }
    // The dart: pressed at one balloon's middle and released at another's (or the same).
    void PressAt(int balloon) { Mouse(balloon, GUIEventLeftPressed); }
    void ReleaseAt(int balloon) { Mouse(balloon, GUIEventLeftReleased); }
    void Pop(int balloon) {
        PressAt(balloon);
        ReleaseAt(balloon);
    }
    // Any click (the collecting one).
    void ReleaseAnywhere() {
        SetMousePosition(0.5f, 0.97f);
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        OnBonusInput(e);
    }
    static VarnixPoint BalloonMiddle(const VarnixPoint& place) {
        return VarnixPoint{place.x + 0.043125f + 0.0625f, place.y + 0.0575f + 0.046875f};
    }
    int FirstBalloon(bool collect) const {
        for (int i = 0; i < BalloonCount; ++i)
            if ((balloons_[i].collect != 0) == collect && balloons_[i].state == BalloonFloating) return i;
        return -1;
    }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    void SetBonusTotal(int64_t total) { bonusGameTotal_ = total; }
    // One finished round of `total` credits into the session record.
    void RecordRound(int64_t total) {
        bonusGameTotal_ = total;
        roundRecorded_ = 0;
        RecordBonusRound();
        bonusGameTotal_ = 0;
    }
    void SetPendingWin(int64_t win) { pendingWin_ = win; }
    bool IsWildWin() const { return wildWin_ != 0; }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t PendingWin() const { return pendingWin_; }
    int32_t Phase() const { return phase_; }
    const uint8_t* SessionRecord() const { return sessionStats_.get(); }
    uint8_t BonusRounds() const { return bonusRounds_; }
    std::array<int, 5> nextStops_{};
    bool useNextStops_ = false;

private:
    void Mouse(int balloon, int code) {
        const VarnixPoint p = BalloonMiddle(balloonPlaces_[balloon]);
        SetMousePosition(p.x, p.y);
        GUIEvent e;
        e.eventCode = code;
        OnBonusInput(e);
    }
};
