#pragma once
// A five-reel video machine (three rows in view, strips of 64 stops) with the hands most of its
// tests need: the reels put at rest on row-1 stops, the window set and read, the next spins landed
// on chosen stops, the bet and lines, the developer outcome and insta-spin, the free-spin state, the
// base game's evaluation of the window or of one line, and the meters and counters the machine keeps. A
// machine's own probe derives from it and adds its own hands.
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

template <class Machine> class FiveReelVideoProbe : public Machine {
public:
    using Machine::Machine;
    using Stops = std::array<int, 5>;
    // Rows 1..3 top down, reel by reel.
    using Window = std::array<std::array<int, 5>, 3>;
    static constexpr int StripLength = 64;

    // Puts the reels at rest with these strip indexes in row 1, as a spin lands them.
    void ShowStops(const Stops& stops) {
        for (int r = 0; r < 5; ++r)
            this->MoveReelToStop(r, (stops[static_cast<size_t>(r)] + StripLength - 1) % StripLength);
    }
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                this->liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                w[static_cast<size_t>(row)][static_cast<size_t>(r)] = this->GetReel(r).cells[row + 1].symbol;
        return w;
    }
    // The next spins land on these stops (row 1) instead of drawn ones (needs developer mode).
    void LandNextSpinsOn(const Stops& stops) {
        nextStops_ = stops;
        useNextStops_ = true;
        this->forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (useNextStops_) return nextStops_[static_cast<size_t>(reel)];
        return Machine::GetForcedStop(reel);
    }
    // The next spins, one entry a spin, land on these stops (row 1), also the free spins played at
    // once as the player leaves (needs developer mode). SpinsPrepared counts every spin begun.
    void QueueStops(const Stops& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queue_.push_back(stops);
    }
    int SpinsPrepared() const { return spinsPrepared_; }
    void OnPrepareSpin() override {
        Machine::OnPrepareSpin();
        ++spinsPrepared_;
        if (queue_.empty()) return;
        LandNextSpinsOn(queue_.front());
        queue_.pop_front();
    }

    void SetBetAndLines(int bet, int lines) {
        this->betPerLine_ = bet;
        this->linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { this->forcedOutcome_ = outcome; }
    void SetInstant(bool on) { this->instaSpin_ = on ? 1 : 0; }
    void SetMoneyWorldFlag(int world) { this->moneyWorld_ = static_cast<uint8_t>(world); }
    void SetInFreeSpins(bool on) { this->inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinsLeft(int count) { this->freeSpinsLeft_ = count; }
    void SetFreeSpinTotal(int64_t credits) { this->freeSpinTotal_ = credits; }

    // The base game's evaluation of the window as it stands; the total of the win list.
    int64_t RunEvaluation() {
        this->ClearWins();
        this->EvaluatePaylines();
        this->EvaluateScatters();
        return this->SumWins();
    }
    // One line's five symbols through the machine's line rule; the win list afterwards.
    void RunLine(const Stops& symbols, int line = 0) {
        this->ClearWins();
        this->EvaluateLine(std::vector<int32_t>(symbols.begin(), symbols.end()), line);
    }
    void ClearWinList() { this->ClearWins(); }
    // The bonus game opened as the engine opens it once its trigger has shown.
    void OpenBonus() { this->EnterBonusGameNow(); }
    int32_t Phase() const { return this->phase_; }

    int64_t CreditMeter() const { return this->creditMeter_; }
    int64_t PendingWin() const { return this->pendingWin_; }
    void SetPendingWin(int64_t credits) { this->pendingWin_ = credits; }
    int64_t BonusTotal() const { return this->bonusGameTotal_; }
    void SetBonusTotal(int64_t credits) { this->bonusGameTotal_ = credits; }
    uint8_t BonusRounds() const { return this->bonusRounds_; }
    bool WildWinFlag() const { return this->wildWin_ != 0; }
    void ClearWildWinFlag() { this->wildWin_ = 0; }
    const uint8_t* SessionRecord() const { return this->sessionStats_.get(); }
    // The open session record's bytes (empty without a session).
    std::vector<uint8_t> SessionBytes() const {
        if (!this->sessionStats_) return {};
        return std::vector<uint8_t>(this->sessionStats_.get(), this->sessionStats_.get() + this->sessionStatsSize_);
    }

private:
    std::deque<Stops> queue_;
    int spinsPrepared_ = 0;
    Stops nextStops_{};
    bool useNextStops_ = false;
};
