#pragma once
// VideoSlotVelloran with the hands its tests need: the free-spin state, the multiplier and the
// second-carpet flag set directly, carpets laid where a test wants them, the carpets' screen entered
// and stepped as the engine enters it after a free spin's reels stop.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <deque>

namespace VelloranTesting {

constexpr int GameId = 234;
constexpr int RecordSize = 112;
constexpr int Lines = 15;
// The symbols.
constexpr int Bonus = 0, Camel = 1, Horse = 2, Monkey = 3, Palace = 4, Princess = 5, S = 6, Sultan = 7, Sword = 8,
              Treasure = 9, W = 10, Blue = 11, Gold = 12, Red = 13;

// Where a carpet lies: its axis and first cell (reel 0..3, row 1..3).
struct CarpetPlace {
    bool horizontal;
    int reel;
    int row;
};

class VelloranProbe : public FiveReelVideoProbe<VideoSlotVelloran> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetMultiplier(int m) { freeSpinMultiplier_ = m; }
    void SetSecondCarpetEarned(bool on) { secondCarpetEarned_ = on; }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    void SetWildCell(int reel, int row) { wildCells_[reel][row] = true; }
    int CellState(int reel, int row) const { return GetReel(reel).cells[row].state; }
    int32_t Screen() const { return screen_; }
    int32_t LiveStrip(int reel, int stop) const { return reelStrips_[reel][stop]; }
    // Free spins on (their strips loaded) or off (the main strips back), with `left` spins to play.
    void SetInFreeSpinsForTest(bool on, int left = 0) {
        inFreeSpins_ = on ? 1 : 0;
        freeSpinsLeft_ = left;
        if (on)
            LoadFreeSpinReelStrips();
        else
            LoadReelStrips();
    }
    bool FreeSpinsTrigger() { return CheckFreeSpinsTrigger(); }
    void StartSpinHooks() { OnSpinStarted(); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    int32_t FeatureStopSounds() const { return featureStopSoundCount_; }
    void NewSpinSounds() { featureStopSoundCount_ = 0; }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }

    // The next carpets lie here, one entry a carpet, in the order they are drawn; a carpet with no
    // entry left is drawn with the generator.
    void QueueCarpet(CarpetPlace place) { carpetQueue_.push_back(place); }
    void DrawCarpetPlace(FlyingCarpet& carpet) override {
        if (carpetQueue_.empty()) {
            VideoSlotVelloran::DrawCarpetPlace(carpet);
            return;
        }
        carpet.horizontal = carpetQueue_.front().horizontal;
        carpet.reel = carpetQueue_.front().reel;
        carpet.row = carpetQueue_.front().row;
        carpetQueue_.pop_front();
    }
    // The engine's entry to the carpets' screen, as after the reels of a free spin stop on the window
    // as it stands.
    void EnterCarpets() {
        ClearWins();
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        SetAllCellStates(CellShown);
        StartInGameBonus();
        stateTimer_ = timeGetTime();
    }
    void StepCarpets() { UpdateInGameBonusScreen(); }
    // A click during the free-spin trigger, as the free-spin input group hands it on.
    void Click() {
        GUIEvent event;
        event.controlName = "VideoSlotButtonSpin";
        event.eventCode = GUIEventClicked;
        OnFreeSpinInput(event);
    }
    // One award applied as its pop-up arrives.
    void Apply(int kind, int amount, int reel, int row) { ApplyLampAward(LampAward{kind, amount, reel, row}); }
    // A free spin played at once on the window as it stands.
    void AtOnce() {
        ClearWins();
        EvaluateFreeSpinAtOnce();
    }

private:
    std::deque<CarpetPlace> carpetQueue_;
};

// A free-spin round worked out by hand from the strips, the pay chart and the 15 lines, apart from
// the machine (Real World, 1 credit on 15 lines):
//   the start, stops 1, 1, 1, 10, 10: rows Palace Palace Palace Horse Horse / Treasure Treasure
//     Treasure Sword Sword / Bonus Bonus Bonus Princess Princess: line 2 (row 1) three Palaces 40,
//     line 1 (row 2) three Treasures 10, lines 6 (1,1,2,3,3) and 10 (1,1,2,1,1) two Palaces 2 each:
//     54; three Bonus: 6 free spins;
//   every free spin's carpet down reel 3 (rows 1 and 2);
//   free spin 1, stops 43, 61, 44, 4, 48 of the free-spin strips: rows Sword Sultan RedLamp Camel
//     Camel / Camel Palace Treasure Treasure Monkey / Treasure Camel Monkey Sword Sultan: the Red
//     lamp under the carpet raises the multiplier by N (drawn); line 9 (2,3,2,1,2) Camel Camel W
//     Camel Monkey: four Camels 80 x (1 + N);
//   free spins 2..6, stops 53, 15, 5, 5, 48: rows Monkey Camel Treasure Treasure Camel / Scatter
//     Sword W Sword Monkey / Horse Scatter Monkey Monkey Sultan: no lamp, no line, two scatters.
namespace Ledger {
using Stops = std::array<int, 5>;
constexpr Stops Start = {1, 1, 1, 10, 10};
constexpr Stops RedAndWin = {43, 61, 44, 4, 48};
constexpr Stops Quiet = {53, 15, 5, 5, 48};
constexpr CarpetPlace Carpet = {false, 2, 1};
constexpr int64_t StartPays = 54;
constexpr int64_t RoundPaysPerMultiplier = 80;
constexpr int FreeSpins = 6;
} // namespace Ledger

} // namespace VelloranTesting
