#pragma once
// The Orthelm machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the wild reels, the bonus game's tiles and pots, the pointer and the left
// button as the bonus input handler passes them on, and the features opened as the engine opens
// them.
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUtilities.h"

#include <array>
#include <vector>

class OrthelmProbe : public VideoSlotOrthelm {
public:
    using VideoSlotOrthelm::VideoSlotOrthelm;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    std::array<std::array<int, 5>, 3> Window() const {
        std::array<std::array<int, 5>, 3> w{};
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
    void SetWildReel(int reel, bool on) { wildReels_[reel] = on ? 1 : 0; }
    bool WildWinFlag() const { return wildWin_ != 0; }
    void ClearWildWinFlag() { wildWin_ = 0; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t PendingWin() const { return pendingWin_; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    using VideoSlotOrthelm::PlayWinStinger;
    using VideoSlotOrthelm::SetPhase;

    // The bonus game as the engine opens it after its trigger.
    void EnterBonusGame() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    // The wild-reel feature as the engine opens it.
    void EnterWildFeature() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    void SetTile(int tile, int kind, int value) {
        tiles_[tile].kind = kind;
        tiles_[tile].value = value;
    }
    void SetPot(int pot, int kind, int value) {
        pots_[pot].kind = kind;
        pots_[pot].value = value;
    }
    // The wild movie the feature waits for (2: the second one), its frame and whether it plays.
    const VarnixBinkVideo* WildMovie(int n) const { return n == 2 ? wildMovie2_.get() : wildMovie1_.get(); }
    // The left button, as the bonus input handler reports it.
    void Button(bool pressed) {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = pressed ? GUIEventLeftPressed : GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Release() { Button(false); }
    // The pointer over a tile (board 0) or a pot (board 1).
    void PointAt(const OrthelmElement& element) { SetMousePosition(element.centreX, element.centreY); }
    void PointAway() { SetMousePosition(0.01f, 0.01f); }

    // Developer forced stops of the tests' own: outcome 2 with reel 5 at stop 2 (no wild trigger)
    // when set.
    bool bonusWithoutWildTrigger = false;
    int GetForcedStop(int reel) override {
        if (bonusWithoutWildTrigger && forcedOutcome_ == 2 && reel == 4) return 2;
        return VideoSlotOrthelm::GetForcedStop(reel);
    }
};
