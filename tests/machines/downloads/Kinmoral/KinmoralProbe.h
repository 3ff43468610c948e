#pragma once
// The Kinmoral machine with the hands a test needs: the window and reels set directly, the bet and
// lines, the two features opened as the engine opens them, clicks on their screens, and the hunt's
// hunter, tiger and cells put where a case wants them.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"
#include "platform/Clock.h"
#include "support/FiveReelVideoProbe.h"

class KinmoralProbe : public FiveReelVideoProbe<VideoSlotKinmoral> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotKinmoral::ChooseTigerTarget;
    using VideoSlotKinmoral::DealTargets;
    using VideoSlotKinmoral::UpdateBonusGameScreen;
    using VideoSlotKinmoral::UpdateInGameBonusScreen;

    // The tiger shoot as the engine opens it after its trigger.
    void OpenShoot() { EnterBonusGameNow(); }
    // The hunt as the engine opens it after its trigger.
    void OpenHunt() {
        SetPhase(featurePhases_.inGameBonus);
        screen_ = ScreenInGameBonus;
        EnableGroup(inGameBonusInput_.get(), true);
        ClearWins();
        SetAllCellStates(CellShown);
        StartInGameBonus();
    }
    // A click at the centre of a pouch's or a target place's hit rectangle, or of the continue button.
    void ClickPouch(int p) { ClickCentre(VideoSlotKinmoralTables::PouchRects[p]); }
    void ClickPlace(int p) { ClickCentre(VideoSlotKinmoralTables::TargetRects[p]); }
    void ClickContinue() { ClickCentre(VideoSlotKinmoralTables::ContinueRect); }
    void ClickShootAnywhere() { ClickShootScreen(400.0f, 590.0f); }
    // A click at the centre of a hunt cell.
    void ClickCell(int reel, int row) {
        const VarnixPoint c = HuntCellCentre(reel, row);
        ClickHuntScreen(c.x, c.y);
    }
    void ClickHuntAnywhere() { ClickHuntScreen(0.02f, 0.02f); }

    void SetHunt(int state, int hunterReel, int hunterRow, int tigerReel, int tigerRow, int total, int moves) {
        bonusState_ = state;
        hunterReel_ = hunterReel;
        hunterRow_ = hunterRow;
        tigerReel_ = tigerReel;
        tigerRow_ = tigerRow;
        huntTotal_ = total;
        hunterMoves_ = moves;
        hunterMode_ = HunterIdle;
        tigerMode_ = TigerIdle;
    }
    // The tiger shoot's end box on show, its fade done, after `tigers` tigers.
    void ShowShootEndBox(int tigers) {
        bonusState_ = EndBox;
        tigersHit_ = tigers;
        stateStart_ = timeGetTime() - 3000;
    }
    void SetRevealed(int reel, int row, bool on) { cellRevealed_[reel * 3 + row] = on; }
    void SetHunterMoves(int moves) { hunterMoves_ = moves; }

private:
    void ClickCentre(const float (&r)[4]) { ClickShootScreen(r[0] + r[2] / 2.0f, r[1] + r[3] / 2.0f); }
};
