#pragma once
// The Quillon machine with the hands a test needs: besides the five-reel probe's, the window set
// and read reel by reel, scripted stops for the spins that follow, the developer outcome armed, the
// on-reel bonus opened as the engine opens it, and the bonuses playing themselves.
#include "machines/downloads/Quillon/VideoSlotQuillon.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

class QuillonProbe : public FiveReelVideoProbe<VideoSlotQuillon> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // Sets the three visible rows of every reel (rows[reel][row - 1]): reel by reel, where the
    // five-reel probe's GetWindow reads row by row.
    void SetWindow(const std::array<std::array<int, 3>, 5>& rows) {
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                liveReels_[r].cells[row].symbol = rows[static_cast<size_t>(r)][static_cast<size_t>(row - 1)];
    }
    std::array<std::array<int, 3>, 5> Window() const {
        std::array<std::array<int, 3>, 5> w{};
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                w[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] = liveReels_[r].cells[row].symbol;
        return w;
    }
    // The developer outcome chosen for the next spin, as its key does.
    void ArmOutcome(int outcome) {
        developerMode_ = 1;
        forcedOutcome_ = outcome;
        forcedOutcomeArmed_ = 1;
    }
    void SetPlaysItself(bool on) { playsItself_ = on; }
    void SetDeveloperMode(bool on) { developerMode_ = on ? 1 : 0; }
    // Row-1 stops of the next spins, reel by reel, five a spin (then random again).
    void ScriptStops(const std::array<int, 5>& stops) {
        for (int s : stops)
            scripted_.push_back(s);
    }
    int SpinReel(int reel, float speed, int reverse) override {
        const int target = VideoSlotQuillon::SpinReel(reel, speed, reverse);
        if (scripted_.empty()) return target;
        const int stop = scripted_.front();
        scripted_.pop_front();
        liveReels_[reel].targetStop = stop;
        return stop;
    }
    // Reels landed without motion (the insta-spin, free spins played as the player leaves) take the
    // scripted stops too, each in row 1 as a turning reel lands it.
    void DrawStopsWithoutMotion() override {
        if (scripted_.size() < 5) {
            VideoSlotQuillon::DrawStopsWithoutMotion();
            return;
        }
        const int length = VideoSlotQuillon::StripLength();
        for (int r = 0; r < 5; ++r) {
            const int stop = scripted_.front();
            scripted_.pop_front();
            MoveReelToStop(r, (stop + length - 1) % length);
            OnReelStopped(r);
        }
    }
    // The on-reel bonus as the engine opens it after the trigger has shown.
    void EnterOnReelBonus(int kind) {
        onReelBonusKind_ = kind;
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    void SetPrizes(const std::array<int, 3>& prizes, int extraPick) {
        for (int k = 0; k < 3; ++k) {
            prizes_[k] = prizes[static_cast<size_t>(k)];
            extraPick_[k] = k + 1 == extraPick ? 1 : 0;
        }
    }
    void SetMultiplier(int m) { freeSpinMultiplier_ = m; }
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    using VideoSlotQuillon::AwardMoneyClips;
    using VideoSlotQuillon::SetPhase;
    // Called after the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void Shutdown() override {
        VideoSlotQuillon::Shutdown();
        if (onLeaving) onLeaving();
    }

private:
    std::deque<int> scripted_;
};
