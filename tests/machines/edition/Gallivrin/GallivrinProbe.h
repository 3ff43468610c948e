#pragma once
// The Gallivrin machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the bet and lines, the free-spin state and the sticky wilds, the huff-and-puff bonus
// opened as the engine opens it, and a hand-worked ledger of a window's line and scatter pays.
#include "machines/edition/Gallivrin/VideoSlotGallivrin.h"

#include "app/PlayerRecord.h"
#include "machines/edition/Gallivrin/VideoSlotGallivrinTables.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <deque>

class GallivrinProbe : public VideoSlotGallivrin {
public:
    using VideoSlotGallivrin::VideoSlotGallivrin;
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
    void SetBetAndLines(int bet, int lines) {
        betPerLine_ = bet;
        linesPlayed_ = lines;
    }
    void SetForcedOutcome(int outcome) { forcedOutcome_ = outcome; }
    void SetInFreeSpins(bool on) { inFreeSpins_ = on ? 1 : 0; }
    void SetInstant(bool on) { instaSpin_ = on ? 1 : 0; }
    void RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
    }
    // One line's five symbols through the machine's line rule; the win list afterwards.
    void RunLine(const std::array<int, 5>& symbols) {
        ClearWins();
        EvaluateLine(std::vector<int32_t>(symbols.begin(), symbols.end()), 0);
    }
    void ClearWinList() { ClearWins(); }
    uint8_t BonusRounds() const { return bonusRounds_; }
    int64_t CreditMeter() const { return creditMeter_; }
    int64_t FreeSpinTotal() const { return freeSpinTotal_; }
    int64_t PendingWin() const { return pendingWin_; }
    int FreeSpinsLeft() const { return freeSpinsLeft_; }
    const uint8_t* SessionRecord() const { return sessionStats_.get(); }
    float PopUpAlpha() const { return popUp_.GetAlpha(); }
    // When set, receives the window as it stands once leaving has settled what was owed (the
    // machine is gone when the test reads it).
    Window* windowAtLeaving = nullptr;
    // When set, receives the free spins played in the round and every spin begun, once leaving
    // has settled what was owed.
    std::array<int, 2>* spinsAtLeaving = nullptr;
    void CashOut(bool leaving) override {
        VideoSlotGallivrin::CashOut(leaving);
        if (leaving && windowAtLeaving) {
            *windowAtLeaving = GetWindow();
            windowAtLeaving = nullptr;
        }
        if (leaving && spinsAtLeaving) {
            *spinsAtLeaving = {GetFreeSpinsPlayed(), spinsPrepared_};
            spinsAtLeaving = nullptr;
        }
    }
    // The next spins, one entry a spin, land on these stops (row 1), also the free spins played at
    // once as the player leaves (needs developer mode).
    void QueueStops(const std::array<int, 5>& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queuedStops_.push_back(stops);
    }
    int SpinsPrepared() const { return spinsPrepared_; }
    void OnPrepareSpin() override {
        VideoSlotGallivrin::OnPrepareSpin();
        ++spinsPrepared_;
        landQueued_ = !queuedStops_.empty();
        if (!landQueued_) return;
        landingStops_ = queuedStops_.front();
        queuedStops_.pop_front();
        forcedOutcomeArmed_ = 1;
    }
    // The wild type a visible Bonus symbol hides in the pick (drawn when the trigger shows).
    void SetPickWildType(int reel, int row, int wildType) { pickCells_[reel * 6 + row].wildType = wildType; }
    using VideoSlotGallivrin::SetPhase;

    // A free spin's reel stops as the engine runs them: the spin starts (the wilds age), the
    // window shows, every reel stops.
    void PlayFreeSpinWindow(const Window& window) {
        OnSpinStarted();
        SetWindow(window);
        for (int r = 0; r < 5; ++r)
            OnReelStopped(r);
    }
    // The huff-and-puff as the engine opens it after a settled spin.
    void EnterHuffAndPuff() {
        SetPhase(PhaseExtraFeature);
        screen_ = ScreenExtraFeature;
        ClearWins();
        StartExtraFeature();
    }
    // The pointer over a visible cell and a left-button release on the free-spin input.
    // Developer outcomes 2 and 3 with the reels they leave free at stop 0 (the windows of the
    // tests' ledgers) when set.
    bool fixedOutcomeStops = false;
    int GetForcedStop(int reel) override {
        if (landQueued_) return landingStops_[static_cast<size_t>(reel)];
        if (fixedOutcomeStops && (forcedOutcome_ == 2 || forcedOutcome_ == 3)) {
            const int fixed = VideoSlotGallivrin::GetForcedStop(reel);
            if ((forcedOutcome_ == 2 && reel % 2 == 1) || (forcedOutcome_ == 3 && reel < 4)) return 0;
            return fixed;
        }
        return VideoSlotGallivrin::GetForcedStop(reel);
    }
    void ClickCell(int reel, int row) {
        VarnixRect rect;
        GetCellRect(rect, reel, row);
        SetMousePosition(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnFreeSpinInput(event);
    }
    void Click() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnFreeSpinInput(event);
    }

private:
    std::deque<std::array<int, 5>> queuedStops_;
    std::array<int, 5> landingStops_{};
    bool landQueued_ = false;
    int spinsPrepared_ = 0;
};

// What the Gallivrin tests share besides the probe: the symbols by short name, the achievements
// earned and the balance on disk.
namespace GallivrinTesting {

namespace Symbols = VideoSlotGallivrinTables;
enum : int {
    Bon = Symbols::SymbolBonus,
    BrH = Symbols::SymbolBrickHouse,
    BrP = Symbols::SymbolBrickPig,
    Mam = Symbols::SymbolMamaPig,
    Mys = Symbols::SymbolMystery,
    Pho = Symbols::SymbolPhoto,
    Sca = Symbols::SymbolScatter,
    StH = Symbols::SymbolStickHouse,
    StP = Symbols::SymbolStickPig,
    SwH = Symbols::SymbolStrawHouse,
    SwP = Symbols::SymbolStrawPig,
    W = Symbols::SymbolWild,
    Wol = Symbols::SymbolWolf
};

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotGallivrin::GameId, index);
}

} // namespace GallivrinTesting
