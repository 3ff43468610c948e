#pragma once
// The Pomeret machine with the hands a test needs: the window and the reels' stops set directly,
// the bet and lines, the bonus games opened as the engine opens them (of a chosen kind), their doors
// and states set, the pointer on a door and the left button as the bonus input handler passes it on.
#include "app/PlayerRecord.h"
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"
#include "support/FiveReelVideoProbe.h"
#include "support/HeadlessMachineDriver.h"

#include <cstdint>

class PomeretProbe : public FiveReelVideoProbe<VideoSlotPomeret> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;
    using VideoSlotPomeret::SetPhase;

    // The bonus game of `kind` as the engine opens it after its trigger, the coin toss left out.
    void EnterBonusOfKind(int kind) {
        SetPhase(PhaseBonusGame);
        screen_ = ScreenBonusGame;
        EnableGroup(bonusGameInput_.get(), true);
        ClearWins();
        bonusTotal_ = 0;
        bonusGameTotal_ = 0;
        bonusKind_ = kind;
        if (kind == BonusDoorPick) {
            SetUpDoorPick(CountTriggerSymbols());
        } else {
            bonusState_ = EscapeDirections;
            SetUpEscape();
            comeOutDoor_ = -1;
            promptIndex_ = 0;
        }
    }
    // The wild reel as the engine opens it.
    void EnterWildReel() {
        SetPhase(PhaseInGameBonus);
        screen_ = ScreenInGameBonus;
        ClearWins();
        StartInGameBonus();
    }
    void SetBonusState(int32_t state) { bonusState_ = state; }
    void SetRunningTotal(int64_t credits) { bonusTotal_ = credits; }
    void SetDoor(int door, int content, int prize) {
        doorContent_[door] = content;
        doorPrize_[door] = prize;
    }
    void SetEscapeDoor(int door, bool safe, int prize) {
        escapeDoors_[door].isSafe = safe ? 1 : 0;
        escapeDoors_[door].prize = prize;
    }
    void SetPicks(int left, int count) {
        picksLeft_ = left;
        pickCount_ = count;
    }
    void SetWildCell(int reel, int cell, bool on) { wildCells_[reel][cell] = on; }
    // The left button released on the bonus input panel (or another control).
    void Release(const char* control = VideoSlotPomeret::BonusInputName) {
        GUIEvent event;
        event.controlName = control;
        event.eventCode = GUIEventLeftReleased;
        OnBonusInput(event);
    }
    void PointAt(float x, float y) { SetMousePosition(x / 800.0f, y / 600.0f); }
    void PointAtDoor(int door) {
        PointAt(VideoSlotPomeretTables::DoorX[door] + 78.0f, VideoSlotPomeretTables::DoorY + 200.0f);
    }
    void PointAtEscapeDoor(int door) {
        PointAt(static_cast<float>(escapeDoors_[door].x) + 4.0f, static_cast<float>(escapeDoors_[door].y) + 4.0f);
    }
    void PointAway() { PointAt(799.0f, 1.0f); }
    void PointAtBatButton() { PointAt(BatButtonX + 20.0f, BatButtonY + 15.0f); }
    SpriteAnimation& TriggerAnimation() { return animations_[VideoSlotPomeretTables::SymbolInGameTrigger]; }
    int AnimationFrames(int symbol) const { return animations_[symbol].GetFrameCount(); }
    int32_t HeldBackPending() const { return heldBackWinPending_; }
    void CashOutNow(bool leaving) { CashOut(leaving); }
};

