#pragma once
// The Frellisk machine with the hands a test needs: the window's cells and the reels' stops set
// directly, the next spins landed on chosen stops, the bet and lines, the free-spin state, the staff
// filled, the bonus game opened as the engine opens it and its songs set, the pointer's clicks on
// the bonus screen, and a look at the machine as it leaves.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"
#include "app/PlayerRecord.h"
#include "engine/VarnixUtilities.h"
#include "machines/edition/Frellisk/VideoSlotFrelliskTables.h"
#include "progress/AchievementStore.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <deque>
#include <functional>

class FrelliskProbe : public VideoSlotFrellisk {
public:
    using VideoSlotFrellisk::VideoSlotFrellisk;
    using Window = std::array<std::array<int, 5>, 4>;

    // Puts the reels at rest with these strip indexes in row 1, without a spin.
    void ShowStops(const std::array<int, 5>& stops) {
        for (int r = 0; r < 5; ++r)
            MoveReelToStop(r, (stops[static_cast<size_t>(r)] + 255) % 256);
    }
    // The visible window, rows 1..4 top down, reel by reel.
    void SetWindow(const Window& rows) {
        for (int row = 0; row < 4; ++row)
            for (int r = 0; r < 5; ++r)
                liveReels_[r].cells[row + 1].symbol = rows[static_cast<size_t>(row)][static_cast<size_t>(r)];
    }
    Window GetWindow() const {
        Window w{};
        for (int row = 0; row < 4; ++row)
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
    void SetDeveloper(bool on) { developerMode_ = on ? 1 : 0; }
    void ClearWinList() { ClearWins(); }
    int64_t RunEvaluation() {
        ClearWins();
        EvaluatePaylines();
        EvaluateScatters();
        return SumWins();
    }
    uint8_t BonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(uint8_t n) { bonusRounds_ = n; }
    int64_t BonusTotal() const { return bonusGameTotal_; }
    void SetFreeSpinTotal(int64_t credits) { freeSpinTotal_ = credits; }
    int FreeSpinsLeft() const { return freeSpinsLeft_; }
    void NewSpinStarts() { OnSpinStarted(); }
    // Notes laid on the staff at once (as the insta-spin lays them), landed.
    void FillStaff(int notes) {
        const uint8_t insta = instaSpin_;
        const uint8_t dev = developerMode_;
        instaSpin_ = developerMode_ = 1;
        for (int i = 0; i < notes; ++i)
            AddNoteFlight(0, 1);
        UpdateNoteFlights();
        ClearNotesLeftThisSpin();
        instaSpin_ = insta;
        developerMode_ = dev;
    }
    // The bonus game as the engine opens it after its trigger.
    void EnterBonus() { EnterBonusGameNow(); }
    // Every player note placed on the given rows, the female answer on the given rows.
    void SetSongs(const std::array<int, 16>& male, const std::array<int, 16>& female) {
        for (int c = 0; c < 16; ++c)
            PlaceNote(c, male[static_cast<size_t>(c)], true);
        femaleRows = female;
        presetFemale = true;
    }
    std::array<int, 16> femaleRows{};
    bool presetFemale = false;

private:
    std::deque<std::array<int, 5>> queuedStops_;
    std::array<int, 5> nextStops_{};
    bool useQueuedStops_ = false;
    int freeSpinsPrepared_ = 0;

public:
    void PressGo() {
        SetMousePosition((427.0f + 76.0f) / 1024.0f, (413.0f + 33.0f) / 768.0f);
        Release();
    }
    void Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Press() {
        GUIEvent event;
        event.eventCode = GUIEventLeftPressed;
        OnBonusInput(event);
    }
    // The next spins, one entry a spin, land on these row-1 stops (needs developer mode), also the
    // free spins played at once as the player leaves; then the spins are drawn again.
    void QueueStops(const std::array<int, 5>& stops, int spins = 1) {
        for (int i = 0; i < spins; ++i)
            queuedStops_.push_back(stops);
    }
    // The free spins begun, on screen or at once.
    int FreeSpinsPrepared() const { return freeSpinsPrepared_; }
    void OnPrepareSpin() override {
        VideoSlotFrellisk::OnPrepareSpin();
        if (inFreeSpins_) ++freeSpinsPrepared_;
        useQueuedStops_ = !queuedStops_.empty();
        if (!useQueuedStops_) return;
        nextStops_ = queuedStops_.front();
        queuedStops_.pop_front();
        forcedOutcomeArmed_ = 1;
    }
    int GetForcedStop(int reel) override {
        if (useQueuedStops_) return nextStops_[static_cast<size_t>(reel)];
        return VideoSlotFrellisk::GetForcedStop(reel);
    }
    // Called after the machine has cashed out on leaving, before it is deleted.
    std::function<void()> onLeaving;
    void Shutdown() override {
        VideoSlotFrellisk::Shutdown();
        if (onLeaving) onLeaving();
    }
    using VideoSlotFrellisk::CheckBonusGameTrigger;
    using VideoSlotFrellisk::CheckInGameBonusTrigger;
    using VideoSlotFrellisk::SetPhase;
    // The answer drawn as the machine draws it, then replaced by femaleRows when they are set.
    void GenerateFemaleSong() override {
        VideoSlotFrellisk::GenerateFemaleSong();
        if (!presetFemale) return;
        for (int c = 0; c < 16; ++c)
            femaleSong_[c].row = femaleRows[static_cast<size_t>(c)];
    }
};

// What the Frellisk tests share besides the probe: the symbols by letter, the driver's options, the
// achievements earned, the balance on disk and free-spin stops that pay nothing.
namespace FrelliskTesting {

namespace Symbols = VideoSlotFrelliskTables;
constexpr int A = Symbols::SymbolAce, J = Symbols::SymbolJack, K = Symbols::SymbolKing, N = Symbols::SymbolNote,
              P = Symbols::SymbolPawPrints, C = Symbols::SymbolPineCone, Q = Symbols::SymbolQueen,
              S = Symbols::SymbolScatter, X = Symbols::SymbolTen, W = Symbols::SymbolWild,
              R = Symbols::SymbolWolfRunning, F = Symbols::SymbolWildFemale, M = Symbols::SymbolMoon;

inline HeadlessMachineDriver::Options Options(bool developer = false) {
    HeadlessMachineDriver::Options o;
    o.draw = false;
    o.developerMode = developer;
    return o;
}

inline bool Earned(HeadlessMachineDriver& driver, int index) {
    AchievementStore* store = GetAchievementStore();
    return store && store->IsEarned(driver.PlayerId(), VideoSlotFrellisk::GameId, index);
}

// Free-spin stops (row 1) that pay nothing: reel 1 shows Ace, Paw, Pine, Wolf and reel 2 Ten, King,
// Queen, Moon (no symbol of reel 1 and no wild), so no line runs past reel 1; no Scatter, no wolf.
// The free spins left when the player leaves are played at once; on these stops they add nothing.
const std::array<int, 5> QuietFreeSpin{8, 28, 8, 8, 8};

} // namespace FrelliskTesting
