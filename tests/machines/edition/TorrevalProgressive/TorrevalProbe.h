#pragma once
// The Torreval machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the developer's instant mode, the progress meters, and the three
// feature screens opened as the engine opens them.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TorrevalProbe : public VideoSlotTorrevalProgressive {
public:
    using VideoSlotTorrevalProgressive::VideoSlotTorrevalProgressive;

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
    int Cell(int reel, int row) const { return liveReels_[reel].cells[row].symbol; }
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetMultiplier(int m) { winMultiplier_ = m; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetProgress(int kind, double value) {
        ProgressMeter& p = progress_[(moneyWorld_ == DreamWorld ? 4 : 0) + kind];
        p.value = value;
        p.shown.SetPosition(static_cast<float>(value), 0.0f);
    }
    using VideoSlotTorrevalProgressive::SetPhase;
    // The scatter select as the engine opens it when the reels stop.
    void EnterSelect() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    // The temple climb as the engine opens it after its trigger.
    void EnterTemple(int kind) {
        bonusKind_ = kind;
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // Skips the intro and the walk-in: the first pick awaits.
    void SkipToPicking() { featureState_ = TemplePicking; }
    void SetStep(int step) {
        currentStep_ = step;
        hasClimbed_ = step > 0;
    }
    void DealItem(int item, int kind, int steps) {
        items_[item].kind = kind;
        items_[item].steps = steps;
        items_[item].state = ItemSelectable;
    }
    // Plays the picked item's climb to its end at once (the walk and the reveal skipped).
    void ClimbNow() {
        StartClimb(selectedItem_);
        featureState_ = TempleClimbing;
        ResolveClimb();
    }
    void SetFeatureStateForTest(int32_t state) { featureState_ = state; }
    void ForceStopsForNextSpin(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            stops_[r] = stops[static_cast<size_t>(r)];
        forced_ = true;
    }
    int GetForcedStop(int reel) override {
        if (forced_) return stops_[reel];
        return VideoSlotTorrevalProgressive::GetForcedStop(reel);
    }
    using VideoSlotTorrevalProgressive::TotalBet;
    using VideoSlotTorrevalProgressive::Coin;
    std::vector<Coin>& Coins() { return coins_; }
    const FlyingParrot& FlyingParrotAt(int i) const { return flyingParrots_[static_cast<size_t>(i)]; }
    // The texts of the temple screen and of the jackpot meters.
    const VarnixTextArea* BonusWinText() const { return bonusWinText_.get(); }
    const VarnixTextArea* JackpotAwardText() const { return jackpotAwardText_.get(); }
    const VarnixTextArea* TempleJackpotText() const { return jackpotText_.get(); }
    const VarnixTextArea* ClimbWinText() const { return climbWinText_.get(); }
    const VarnixTextArea* MeterAmountText(int kind) const { return jackpotTexts_[kind].get(); }
    uint32_t ParrotTalkEnd() const { return parrotTalkUntil_; }
    void SetFallingSymbol(int reel, int row, int symbol) { falling_[reel * 6 + row].symbol = symbol; }
    void EnterShatterNow() {
        SetPhase(featurePhases_.extraFeature);
        screen_ = ScreenExtraFeature;
        CheckExtraFeatureTrigger();
        StartExtraFeature();
    }
    // Every evaluation's multiplier, and test wins that mark no cell (1 credit each) for the next
    // `fakeWins` evaluations.
    std::vector<int> seenMultipliers;
    // The multipliers of the evaluations made while leaving (from the moment the leave began).
    std::vector<int>* multipliersAtLeaving = nullptr;
    void CashOut(bool leaving) override {
        const size_t before = seenMultipliers.size();
        VideoSlotTorrevalProgressive::CashOut(leaving);
        if (leaving && multipliersAtLeaving)
            multipliersAtLeaving->assign(seenMultipliers.begin() + static_cast<std::ptrdiff_t>(before),
                                         seenMultipliers.end());
    }
    int fakeWins = 0;
    void EvaluateScatters() override {
        seenMultipliers.push_back(winMultiplier_);
        VideoSlotTorrevalProgressive::EvaluateScatters();
        if (fakeWins > 0) {
            --fakeWins;
            WinRecord w;
            w.kind = WinKindScatterAnywhere;
            w.line = -1;
            w.amount = 1;
            w.text = "Test Paid:1";
            AddWin(w);
        }
    }

private:
    int stops_[5] = {};
    bool forced_ = false;
};

// What the Torreval tests share besides the probe: the symbols' short names and amounts as the
// win texts show them.
namespace TorrevalTesting {

namespace Symbols = VideoSlotTorrevalProgressiveTables;
constexpr int Ac = Symbols::SymbolAce, Da = Symbols::SymbolDagger, Ja = Symbols::SymbolJack, Ki = Symbols::SymbolKing,
              Ma = Symbols::SymbolMask, Ne = Symbols::SymbolNecklace, Pa = Symbols::SymbolParrot,
              Qu = Symbols::SymbolQueen, Sc = Symbols::SymbolScatter, Wi = Symbols::SymbolWild;

// An amount as the win texts show it: thousands grouped by threes with commas, worked out apart from
// the game's formatter.
inline std::string Grouped(int64_t amount) {
    std::string digits = std::to_string(amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

} // namespace TorrevalTesting
