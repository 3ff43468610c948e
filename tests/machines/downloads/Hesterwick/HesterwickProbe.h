#pragma once
// The Hesterwick machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the card's numbers (lucky, ball and called), the bingo state and the session
// record's bytes.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"
#include "support/FiveReelVideoProbe.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

class HesterwickProbe : public FiveReelVideoProbe<VideoSlotHesterwick> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetLuckyNumbers(const std::array<int32_t, 5>& numbers) {
        for (int c = 0; c < 5; ++c)
            luckyNumbers_[c] = numbers[static_cast<size_t>(c)];
    }
    void SetBallNumbers(const std::array<int32_t, 5>& numbers) {
        for (int c = 0; c < 5; ++c)
            reelBallNumbers_[c] = numbers[static_cast<size_t>(c)];
    }
    void SetLuckyNumbersPending(bool pending) { luckyNumbersPending_ = pending; }
    void SetBingoState(int32_t state) { bingoState_ = state; }
    void SetCardFinished(bool finished) { cardFinished_ = finished; }
    void Call(int32_t number) { CallNumber(number); }
    void ReelStopped(int reel) { OnReelStopped(reel); }
    bool ShowsLetter(int reel) { return ReelShowsLetter(reel); }
    void SpinStarted() { OnSpinStarted(); }
    void RedrawBall(int column) { DrawBallNumber(column); }
    void ReelsStopped() { this->OnReelsStopped(); }
    void ReelMotion() { this->UpdateReelMotion(); }
    void PassTime(uint32_t ms) { this->stateTimer_ -= ms; }
    void SetReelDueToStop(int reel) { this->reelDueToStop_ = reel; }
    void AddWinRecord(const WinRecord& w) { this->AddWin(w); }
    void SetWildWinFlag() { this->wildWin_ = 1; }
    void Stinger() { this->PlayWinStinger(); }
    // The lucky numbers confirmed as Play does, and the picker's wait over at once.
    void ConfirmLuckyNumbersNow() {
        OnLuckyNumbersPlay();
        stateTimer_ -= LeavePickerMs + 1;
        UpdateReelMotion();
    }
    // The numbers the card has called, in order, replacing what was there.
    void SetCalledNumbers(const std::vector<int32_t>& numbers) {
        std::fill(std::begin(calledFlags_), std::end(calledFlags_), uint8_t{0});
        calledNumbers_.clear();
        for (int32_t n : numbers)
            CallNumber(n);
    }
    bool IsMainControlsEnabled() const { return this->IsGroupEnabled(this->mainControls_.get()); }
    int64_t TotalBet() const { return this->TotalBetCredits(); }
};

// The machine's stand-in asset manifest.
const std::string ManifestName = "machines/downloads/Hesterwick/VideoSlotHesterwick.assets";
