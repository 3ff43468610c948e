#pragma once
// The Vessmark machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state, the windows every spin stopped on (with the
// multiplier it played at), and developer outcomes with their random reels fixed at stop 0.
#include "machines/downloads/Vessmark/VideoSlotVessmark.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class VessmarkProbe : public VideoSlotVessmark {
public:
    using VideoSlotVessmark::VideoSlotVessmark;
    using Window = std::array<std::array<int, 5>, 3>;

    struct StoppedSpin {
        Window window;
        bool freeSpin;
        int32_t multiplier;
    };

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
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinTotal(int64_t total) { freeSpinTotal_ = total; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    int64_t SumOfWins() { return SumWins(); }
    // One line's five symbols through the machine's line rule; the win list afterwards.
    void RunLine(const std::array<int, 5>& symbols) {
        ClearWins();
        EvaluateLine(std::vector<int32_t>(symbols.begin(), symbols.end()), 0);
    }
    void ClearWinList() { ClearWins(); }
    void StopReels() { OnReelsStopped(); }
    int64_t CreditMeter() const { return creditMeter_; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    int64_t PendingWin() const { return pendingWin_; }
    const uint8_t* SessionRecord() const { return sessionStats_.get(); }
    using VideoSlotVessmark::BeginAwardScreen;
    using VideoSlotVessmark::SetPhase;

    // Every spin's window as the reels stopped, before anything is evaluated; also a spin landed
    // at once when the player leaves with the reels turning. Shared, so that a test still reads it
    // once the machine is gone.
    std::shared_ptr<std::vector<StoppedSpin>> stopped = std::make_shared<std::vector<StoppedSpin>>();
    // The free spin (1 the first of the round) whose reels land the free-spin symbol in row 1 of
    // reels 1, 3 and 5; 0 for none.
    int freeSpinSymbolsOnSpin = 0;
    int freeSpinsLanded = 0;
    void OnReelsStopped() override {
        if (inFreeSpins_ && ++freeSpinsLanded == freeSpinSymbolsOnSpin)
            for (int r : {0, 2, 4})
                liveReels_[r].cells[1].symbol = VideoSlotVessmarkTables::SymbolFreeSpins;
        stopped->push_back({GetWindow(), inFreeSpins_ != 0, multiplier_});
        VideoSlotVessmark::OnReelsStopped();
    }
    void LandReelsNow() override {
        VideoSlotVessmark::LandReelsNow();
        stopped->push_back({GetWindow(), inFreeSpins_ != 0, multiplier_});
    }

    // The developer's insta-spin switched off when the round has been recorded, so that nothing
    // goes on by itself after it.
    bool instaOffAtRoundEnd = false;
    int roundsEnded = 0;
    void OnFreeSpinsEnded() override {
        VideoSlotVessmark::OnFreeSpinsEnded();
        ++roundsEnded;
        if (instaOffAtRoundEnd) SetInstaSpin(false);
    }

    // Developer outcomes 3 and 4 with the reel they leave to chance at stop 0 when set.
    bool fixedOutcomeStops = false;
    int GetForcedStop(int reel) override {
        if (fixedOutcomeStops && ((forcedOutcome_ == 3 && reel == 3) || (forcedOutcome_ == 4 && reel == 4))) return 0;
        return VideoSlotVessmark::GetForcedStop(reel);
    }
};
