#pragma once
// The Quarrowen machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state, the lighthouses and stop marks, the two
// feature screens opened as the engine opens them, and the texts they draw.
#include "engine/VarnixTextArea.h"
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QuarrowenProbe : public VideoSlotQuarrowen {
public:
    using VideoSlotQuarrowen::VideoSlotQuarrowen;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 63) % 64);
    }
    // The visible window, rows 1..3 top down, reel by reel.
    void SetWindow(const std::array<std::array<int, 5>, 3>& rows) {
        for (int row = 0; row < 3; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetFreeSpinsLeft(int spins) { freeSpinsLeft_ = spins; }
    int GetFreeSpinsLeftForTest() const { return freeSpinsLeft_; }
    void SetLighthouse(int reel, int state) { lighthouses_[reel] = state; }
    void SetAllMarks(int reel, int mark) {
        for (int& m : stopMarks_[reel])
            m = mark;
    }
    void SetMark(int reel, int stop, int mark) { stopMarks_[reel][stop] = mark; }
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    void ClearWinList() { ClearWins(); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    using VideoSlotQuarrowen::PlayWinStinger;
    using VideoSlotQuarrowen::SetBonusState;
    using VideoSlotQuarrowen::SetPhase;
    // The respin choice as the engine opens it after a free spin.
    void EnterRespinChoice() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    // The boat bonus as the engine opens it after its trigger.
    void EnterBoatBonus() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void SetBeamForTest(float angle, float target, float remaining, float whole, bool slowing, float factor) {
        beam_.turning = true;
        beam_.angle = angle;
        beam_.targetAngle = target;
        beam_.remainingTurn = remaining;
        beam_.wholeTurn = whole;
        beam_.slowing = slowing;
        beam_.speedFactor.SetPosition(factor, 0.0f);
        beam_.lastUpdate = timeGetTime();
    }
    void SetBeamStop(int position) { beamStopPosition_ = position; }
    // The texts the screens draw: the boat bonus's running and final totals, a reel's multiplier pop.
    const VarnixTextArea* TotalText() const { return totalText_.get(); }
    const VarnixTextArea* FinalTotalText() const { return finalTotalText_.get(); }
    const VarnixTextArea* PopText(int reel) const { return popTexts_[reel].get(); }
    const std::string& SymbolTexture(int symbol) const { return textureNames_[TexSymbolFirst + symbol]; }
    // Where the evaluations see the window of the free spins: reel by reel, rows 1..3.
    std::vector<std::array<int, 15>>* evaluatedFreeSpinWindows = nullptr;
    void EvaluateScatters() override {
        if (evaluatedFreeSpinWindows && inFreeSpins_) {
            std::array<int, 15> window{};
            for (int r = 0; r < 5; ++r)
                for (int row = 0; row < 3; ++row)
                    window[static_cast<size_t>(r * 3 + row)] = liveReels_[r].cells[row + 1].symbol;
            evaluatedFreeSpinWindows->push_back(window);
        }
        VideoSlotQuarrowen::EvaluateScatters();
    }
};

// What the Quarrowen tests share besides the probe: the symbols' short names and running frames.
namespace QuarrowenTesting {

namespace Symbols = VideoSlotQuarrowenTables;
constexpr int Bt = Symbols::SymbolBoat, Bo = Symbols::SymbolBonus, Bu = Symbols::SymbolBuoy,
              LB = Symbols::SymbolLargeBoat, Lh = Symbols::SymbolLighthouse, LK = Symbols::SymbolLighthouseKeeper,
              Ma = Symbols::SymbolMarlin, Sc = Symbols::SymbolScatter, Sg = Symbols::SymbolSeagull,
              Te = Symbols::SymbolTelescope, Wi = Symbols::SymbolWild;

inline bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 30000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

} // namespace QuarrowenTesting
