#pragma once
// The Orthelm machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the wild reels, the bonus game's tiles and pots, the pointer and the left
// button as the bonus input handler passes them on, and the features opened as the engine opens
// them.
#include "app/PlayerRecord.h"
#include "machines/downloads/Orthelm/VideoSlotOrthelm.h"
#include "support/FiveReelVideoProbe.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"

#include <array>
#include <vector>

class OrthelmProbe : public FiveReelVideoProbe<VideoSlotOrthelm> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    void SetWildReel(int reel, bool on) { wildReels_[reel] = on ? 1 : 0; }
    using VideoSlotOrthelm::PlayWinStinger;
    using VideoSlotOrthelm::SetPhase;

    // The bonus game as the engine opens it after its trigger.
    void EnterBonusGame() {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        StartBonusGame();
    }
    // The wild-reel feature as the engine opens it.
    void EnterWildFeature() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    void SetTile(int tile, int kind, int value) {
        tiles_[tile].kind = kind;
        tiles_[tile].value = value;
    }
    void SetPot(int pot, int kind, int value) {
        pots_[pot].kind = kind;
        pots_[pot].value = value;
    }
    // The wild movie the feature waits for (2: the second one), its frame and whether it plays.
    const VarnixBinkVideo* WildMovie(int n) const { return n == 2 ? wildMovie2_.get() : wildMovie1_.get(); }
    // The left button, as the bonus input handler reports it.
    void Button(bool pressed) {
        GUIEvent event;
        event.controlName = BonusInputName;
        event.eventCode = pressed ? GUIEventLeftPressed : GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void Release() { Button(false); }
    // The pointer over a tile (board 0) or a pot (board 1).
    void PointAt(const OrthelmElement& element) { SetMousePosition(element.centreX, element.centreY); }
    void PointAway() { SetMousePosition(0.01f, 0.01f); }

    // Developer forced stops of the tests' own: outcome 2 with reel 5 at stop 2 (no wild trigger)
    // when set.
    bool bonusWithoutWildTrigger = false;
    int GetForcedStop(int reel) override {
        if (bonusWithoutWildTrigger && forcedOutcome_ == 2 && reel == 4) return 2;
        return VideoSlotOrthelm::GetForcedStop(reel);
    }
};

