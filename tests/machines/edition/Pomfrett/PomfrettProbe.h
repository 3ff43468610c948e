#pragma once
// The Pomfrett machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state, the costume level and the pick'em's sheep, the
// pick'em opened as the engine opens it, and the texts it draws.
#include "machines/edition/Pomfrett/VideoSlotPomfrett.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "app/PlayerRecord.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <vector>

class PomfrettProbe : public VideoSlotPomfrett {
public:
    using VideoSlotPomfrett::VideoSlotPomfrett;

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
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetCostumeLevel(int level) { costumeLevel_ = level; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void ClearWinList() { ClearWins(); }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t FreeSpinTotal() const { return freeSpinTotal_; }
    int FreeSpinsLeft() const { return freeSpinsLeft_; }
    const CreditCounterState& Counter() const { return creditCounter_; }
    using VideoSlotPomfrett::PlayWinStinger;
    using VideoSlotPomfrett::SetPhase;
    void SetPendingWin(int64_t credits) { pendingWin_ = credits; }
    // The pick'em as the engine opens it after its trigger.
    void EnterPickem() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        ClearWins();
        StartBonusGame();
    }
    // Marks and prizes of the pick'em's sheep (after it has started).
    void SetSheep(int sheep, int prize, bool marked) {
        sheep_[sheep].prize = prize;
        sheep_[sheep].marked = marked ? 1 : 0;
    }
    // The pointer over a sheep and a left-button release, as the bonus input panel passes it on.
    void ClickSheep(int sheep) {
        const auto& r = VideoSlotPomfrettTables::SheepRects[sheep];
        SetMousePosition((r.x + r.w / 2.0f) / 1024.0f, (r.y + r.h / 2.0f) / 768.0f);
        Click();
    }
    void Click() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnPickemInput(event);
    }
    // Outcome 2 with reels 4 and 5 at stop 0 (the window of the tests' ledgers) when set.
    bool fixedBonusOutcome = false;
    int GetForcedStop(int reel) override {
        if (fixedBonusOutcome && forcedOutcome_ == 2 && reel >= 3) return 0;
        return VideoSlotPomfrett::GetForcedStop(reel);
    }
    // Where the free spins played at once as the machine is left show their windows, one a spin.
    std::vector<std::array<std::array<int, 5>, 3>>* atOnceWindows = nullptr;
    void EvaluateFreeSpinAtOnce() override {
        if (atOnceWindows) atOnceWindows->push_back(Window());
        VideoSlotPomfrett::EvaluateFreeSpinAtOnce();
    }
    // The pick'em's total, on the ledge and in the end box.
    const VarnixTextArea* BonusWinText() const { return bonusWinText_.get(); }
    const VarnixTextArea* EndBoxText() const { return endBoxText_.get(); }
    void ClickFreeSpinPanel() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnFreeSpinInput(event);
    }
};

// What the Pomfrett tests share besides the probe: the symbols' short names, the achievements earned
// and the balance on disk.
namespace PomfrettTesting {

namespace Symbols = VideoSlotPomfrettTables;
constexpr int Bag = Symbols::SymbolBag, Bin = Symbols::SymbolBinocs, Bon = Symbols::SymbolBonus,
              Coo = Symbols::SymbolCookbook, How = Symbols::SymbolHowl, Igb = Symbols::SymbolInGameBonus,
              Kni = Symbols::SymbolKnit, Ram = Symbols::SymbolRam, Rea = Symbols::SymbolReading,
              Sca = Symbols::SymbolScatter, Sle = Symbols::SymbolSleep, W = Symbols::SymbolWild;

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotPomfrett::GameId, index);
}

} // namespace PomfrettTesting
