#pragma once
// The Narrowick machine with the hands its tests need: its features opened as the engine opens them,
// their clocks moved back, the gifts' prizes and the bears' draws set, clicks on the reels, the
// factory and the free-spins banner, and a player who plays every feature by clicking in turn.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <string>
#include <vector>

class NarrowickProbe : public FiveReelVideoProbe<VideoSlotNarrowick> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotNarrowick::CheckBonusGameTrigger;
    using VideoSlotNarrowick::CheckFreeSpinsTrigger;
    using VideoSlotNarrowick::CheckInGameBonusTrigger;
    using VideoSlotNarrowick::FactoryWinAsDrawn;
    using VideoSlotNarrowick::GetInGameBonusTriggerTime;
    using VideoSlotNarrowick::PlayWinStinger;
    using VideoSlotNarrowick::SetPhase;

    int TableStop(int reel) { return VideoSlotNarrowick::GetForcedStop(reel); }
    void StopReel(int reel) { PlayReelStopSound(reel); }
    void ClearOwnSounds() { ownSoundsPlayed_.Clear(); }
    void StartSpinState() { OnSpinStarted(); }
    void ResetLandingCounts() {
        featureStopSoundCount_ = 0;
        freeSpinSymbolSounds_ = 0;
    }

    // The in-game bonus of the window on the reels, on its screen as the engine opens it.
    void OpenInGameBonus() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    void SetMode(int mode) { inGameMode_ = mode; }
    void SetInGameTotalForTest(int64_t credits) { inGameBonusTotal_ = credits; }
    void FinishPartyForTest() { FinishParty(); }
    void UpdateInGame() { UpdateInGameBonusScreen(); }
    void UpdateFactory() { UpdateBonusGameScreen(); }
    void Place(int reel, int row) { PlaceGift(reel, row); }
    void Open(int reel, int row) { OpenDoor(reel, row); }
    void SetGiftPrize(int reel, int row, int kind, int value) {
        gifts_[reel * 6 + row].prizeKind = kind;
        gifts_[reel * 6 + row].prizeValue = value;
    }
    void SetBear(int bear, std::array<bool, 3> works, std::array<int, 3> values) {
        for (int e = 0; e < 3; ++e) {
            bears_[static_cast<size_t>(bear)].works[e] = works[static_cast<size_t>(e)];
            bears_[static_cast<size_t>(bear)].values[e] = values[static_cast<size_t>(e)];
        }
    }
    int BearCount() const { return static_cast<int>(bears_.size()); }
    // The game's clock `ms` on: the features' waits, their pictures' moves and fades and their
    // movies all run on it.
    void Age(uint32_t ms) { Platform::AdvanceTestClock(ms); }
    void PointAtCell(int reel, int row) {
        const VarnixPoint c = GetLayout().cellCentres[reel][row];
        SetMousePosition(c.x, c.y);
    }
    void PointAtChute() {
        const float* r = VideoSlotNarrowickTables::ChuteButtonRect;
        SetMousePosition(r[0] + r[2] / 2, r[1] + r[3] / 2);
    }
    void PointAway() { SetMousePosition(0.02f, 0.02f); }
    static GUIEvent Released() {
        GUIEvent event;
        event.eventCode = GUIEventLeftReleased;
        return event;
    }
    void ReleaseOnReels() { OnReelsInput(Released()); }
    void ReleaseOnFactory() { OnBonusInput(Released()); }
    void ReleaseOnBanner() { OnBannerInput(Released()); }
    void ClickLightButton(int button) {
        GUIEvent event;
        event.eventCode = GUIEventClicked;
        event.controlName = "LightControl" + std::to_string(button);
        OnLightButton(event);
    }
    void AgeLights(uint32_t ms) { chaseTime_ -= ms; }
    void UpdateBillInsertForTest() { UpdateBillInsert(); }
    std::string ReelPlate() const { return reelPlate_; }

    // One step of a player who clicks whatever the screen waits for: the banner, the first free cells
    // for gifts, the first closed door, the chute and the factory's end. False when nothing waited.
    bool ClickWhatWaits() {
        if (phase_ == PhaseFreeSpinsTriggered && machineState_ == FreeSpinsBanner) {
            ReleaseOnBanner();
            return true;
        }
        if (phase_ == featurePhases_.inGameBonus && machineState_ == GiftPlacing) {
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row)
                    if (!gifts_[reel * 6 + row].placed) {
                        PointAtCell(reel, row);
                        ReleaseOnReels();
                        return true;
                    }
        }
        if (phase_ == featurePhases_.inGameBonus && machineState_ == PartyChoosing) {
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row)
                    if (party_[reel * 6 + row].door && !party_[reel * 6 + row].opened) {
                        PointAtCell(reel, row);
                        ReleaseOnReels();
                        return true;
                    }
        }
        if (phase_ == featurePhases_.bonusGame && machineState_ == FactoryWaitChute) {
            PointAtChute();
            ReleaseOnFactory();
            return true;
        }
        if (phase_ == featurePhases_.bonusGame && machineState_ == FactoryResult) {
            Age(1000);
            ReleaseOnFactory();
            return true;
        }
        return false;
    }
};

namespace NarrowickTesting {

namespace T = VideoSlotNarrowickTables;
using Stops = NarrowickProbe::Stops;

// Main strips, Real World: no win and no feature symbol in either world.
const Stops QuietStops{43, 46, 47, 51, 39};
// Free-spin strips: no win, no feature symbol.
const Stops FreeQuietStops{7, 50, 6, 28, 5};
// Free-spin strips: two bonus symbols (reel 1 row 2, reel 5 row 2), no win.
const Stops FreeTwoBonusStops{2, 57, 18, 4, 20};
// Main strips, Real World: three, four and five free-spin symbols (three pay Sleigh x2 on line 9 and
// Sleigh x3 on line 13, five Sleigh x2 on lines 5 and 15; four pay nothing).
const Stops ThreeFreeSpinStops{62, 10, 10, 28, 43};
const Stops FourFreeSpinStops{9, 9, 61, 10, 43};
const Stops FiveFreeSpinStops{10, 11, 44, 11, 42};
// Main strips, Real World: four bonus symbols with Logo x3 on line 1.
const Stops FourBonusStops{19, 44, 1, 2, 18};
// Main strips, Real World: three, four and five scatters, no win.
const Stops ThreeScatterStops{8, 29, 52, 16, 59};
const Stops FourScatterStops{23, 59, 17, 58, 58};
const Stops FiveScatterStops{53, 59, 54, 53, 60};

// Frames with the player clicking whatever waits, until the machine is idle.
inline bool PlayByHand(HeadlessMachineDriver& driver, NarrowickProbe& m, int maxFrames = 200000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (driver.IsIdle()) return true;
        m.ClickWhatWaits();
        driver.Frame();
    }
    return driver.IsIdle();
}

} // namespace NarrowickTesting
