#pragma once
// VideoSlotKelvarro with the hands its tests need: the clock and the countdown set directly, cell
// clocks given their start faces, the reels' stop hooks run on the window as it stands, the
// pop-ups' and the stars' clicks sent at a point, and a free-spin round's hand-worked ledger.
#include "engine/GUIEvent.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace KelvarroTesting {

constexpr int GameId = 217;
constexpr int RecordSize = 112;
constexpr int Lines = 20;
// The symbols.
constexpr int Banner = 0, Bucket = 1, Glass = 2, Cone = 3, Ball = 4, Kiss = 5, Logo = 6, Blower = 7, Crank = 8,
              Tiara = 9, Hat = 10, S = 11, W = 12;
constexpr uint32_t ClockStart = 42600000, StopMark = 43190000, Midnight = 43200000;

class KelvarroProbe : public FiveReelVideoProbe<VideoSlotKelvarro> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetClock(uint32_t ms) { clockTimeMs_ = ms; }
    void SetCountdown(bool active, int value) {
        countdownActive_ = active;
        countdownValue_ = value;
    }
    void SetPicks(int picks) { bonusPicks_ = picks; }
    void SetBonusOffered(bool on) { bonusOffered_ = on; }
    void SetJustEnded(bool on) { freeSpinsJustEnded_ = on; }
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    // The cell's start face (0, 2, ... 28) and its seconds, as a spin start gives them.
    void SetStartFace(int reel, int row, int face) {
        cells_[reel][row].face = face;
        cells_[reel][row].seconds = 15 - face / 2;
    }
    bool FreeSpinsTrigger() { return CheckFreeSpinsTrigger(); }
    void StartSpinHooks() { OnSpinStarted(); }
    // The reels' stops as they come to rest: each reel's hook in turn.
    void StopReels() {
        for (int r = 0; r < 5; ++r)
            OnReelStopped(r);
    }
    void StepClocks() { UpdateScatterClocks(); }
    void StopSound(int reel) { PlayReelStopSound(reel); }
    void NewSpinSounds() { featureStopSoundCount_ = 0; }
    int32_t Screen() const { return screen_; }
    const std::string& ReelPlateName() const { return reelPlate_; }
    void SetWildWinFlag(bool on) { wildWin_ = on ? 1 : 0; }
    void AddTimeRecords() { AddTimeAddedRecords(); }
    void ChangeDenominationHook() { OnDenominationChanged(); }
    // A left release at a point (normalised) on one of the machine's panels.
    void ClickPopup() { OnFreeSpinsPopupClick(Release()); }
    void ClickOptionsAt(float x, float y) {
        SetMousePosition(x, y);
        OnOptionsClick(Release());
    }
    void ClickStarsAt(float x, float y) {
        SetMousePosition(x, y);
        OnBonusClick(Release());
    }
    void ClickStar(int star) {
        const float x = VideoSlotKelvarroTables::StarColumnX[star % 5] + VideoSlotKelvarroTables::StarWidth / 2;
        const float y = VideoSlotKelvarroTables::StarRowY[star / 5] + VideoSlotKelvarroTables::StarHeight / 2;
        ClickStarsAt(x, y);
    }
    void ClickFinish() {
        ClickOptionsAt(VideoSlotKelvarroTables::FinishRect[0] + 0.05f, VideoSlotKelvarroTables::FinishRect[1] + 0.05f);
    }
    void ClickRestart() {
        ClickOptionsAt(VideoSlotKelvarroTables::RestartRect[0] + 0.05f, VideoSlotKelvarroTables::RestartRect[1] + 0.05f);
    }
    // The star pick opened as the engine opens it once its trigger has shown.
    void OpenStars(int picks) {
        bonusPicks_ = picks;
        EnterBonusGameNow();
    }
    int PrizeSound(int64_t prize) const { return PrizeSoundNumber(prize); }
    // The crowd loops: 0 under the free spins' pop-up, 1 under the fireworks.
    VarnixSample* CrowdLoop(int k) const { return sounds_.crowdLoop[k].get(); }
    VarnixSample* MouseOverSound() const { return sounds_.mouseOver.get(); }
    // The movie a symbol plays when its cells show a win (none loaded: no frames).
    const SpriteAnimation& SymbolMovie(int symbol) const { return animations_[symbol]; }
    int32_t CellState(int reel, int row) const { return liveReels_[reel].cells[row].state; }
    void RestartStateTimer() { stateTimer_ = timeGetTime(); }
    void Fireworks(int count) { LaunchFireworks(count); }
    // Firework k launched without a delay: it goes off at the next update.
    void LaunchFireworkNow(int k) {
        Firework& f = fireworks_[k];
        f.active = true;
        f.waiting = true;
        f.side = 0;
        f.frame = 0;
        f.delayMs = 0;
        f.startMs = timeGetTime();
    }
    void WinWith(int64_t credits) {
        ClearWins();
        WinRecord win;
        win.amount = static_cast<int32_t>(credits);
        win.symbols = {0};
        AddWin(win);
        OnSpinWon();
    }

private:
    static GUIEvent Release() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        return event;
    }
};

// The files of the machine's sounds that the presentation's tests hear (paths below the game root):
// written as tones, so that their samples really play and their volumes can be read.
inline std::vector<std::string> KelvarroHeardSounds() {
    const std::string sounds = "Slots/Downloads/Downloads09/Kelvarro/Sounds/";
    std::vector<std::string> files = HeadlessMachineDriver::SharedSoundFiles();
    for (const char* file : {"KobbetBonusCrowdLoop.ogg", "Bonus/KobbetMouseOver.ogg"})
        files.push_back(sounds + file);
    return files;
}

// A free-spin round worked out by hand from the Real World strips and the 20 lines, apart from the
// machine (1 credit on each of the 20 lines, total bet 20):
//   the spin that reaches midnight, main stops 17, 46, 13, 48, 57: rows Banner Cone Banner Bucket Logo
//     / Glass Glass Hat Blower Glass / Tiara Bucket Glass Bucket Kiss: line 19 (2,2,3,2,2) Glass Glass
//     Glass Blower: three Glasses 40; no other line, no scatter;
//   free spin 1, free-spin stops 28, 5, 20, 22, 40: rows Banner Crank Ball Blower Tiara / Blower Tiara
//     Kiss Glass Hat / Tiara Blower Blower Kiss Bucket: a DroppinBall on reel 3 (a pick); line 13
//     (2,3,3,3,2) Blower Blower Blower Kiss: three Blowers 15, doubled 30;
//   free spin 2, stops 24, 51, 48, 11, 28: rows Kiss Cone Bucket Logo Banner / Banner Bucket Ball Cone
//     Blower / Hat Blower Bucket Kiss Tiara: a DroppinBall (a pick), no line;
//   free spins 3..10, stops 47, 31, 62, 62, 45: rows Glass Logo Banner Banner Crank / Bucket Tiara Cone
//     Cone Cone / Blower Kiss Glass Glass Glass: nothing.
//   Two picks open two stars of 1..5 total bets (20..100 credits each).
namespace Ledger {
using Stops = std::array<int, 5>;
constexpr Stops Start = {17, 46, 13, 48, 57};
constexpr Stops PickAndWin = {28, 5, 20, 22, 40};
constexpr Stops PickOnly = {24, 51, 48, 11, 28};
constexpr Stops Quiet = {47, 31, 62, 62, 45};
constexpr int64_t StartPays = 40;
constexpr int64_t RoundPays = 30;
constexpr int Picks = 2;
constexpr int64_t TotalBet = 20;
} // namespace Ledger

} // namespace KelvarroTesting
