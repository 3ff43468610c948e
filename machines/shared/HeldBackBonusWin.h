#pragma once
// The bonus round and in-game bonus of one spin, paid together (VideoSlotQuavenor's
// EndBonusScreen and EndInGameBonusScreen; the in-game bonus end also serves VideoSlotPomeret and
// VideoSlotTiberoth). When a bonus round ends and the spin also triggers the in-game bonus, the
// round's win record (MakeFeatureWin of the bonus-game symbol) is held back and the in-game bonus
// starts; when that ends, the held-back record goes into the win list before the spin's lines
// and scatters are evaluated, so both feature wins and the spin's own are counted up together.
//
//     class VideoSlotQuavenor : public HeldBackBonusWin<VideoSlotMachine> { ... };
//
// Leaving while the record is held back pays it with the spin, when the in-game bonus ends at once.
#include "frontend/MP3PlayerClass.h"
#include "platform/Clock.h"
#include "slots/video/VideoSlotEnums.h"
#include "slots/video/WinRecord.h"

#include <cstdint>

template <class Base> class HeldBackBonusWin : public Base {
public:
    using Base::Base;

    void EndBonusScreen() override {
        if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
        this->screen_ = ScreenReels;
        this->EnableGroup(this->bonusGameInput_.get(), false);
        if (!this->CheckInGameBonusTrigger()) {
            this->EvaluateSpin(true, true);
            return;
        }
        heldBackWinPending_ = 1;
        heldBackWin_ = this->MakeFeatureWin(this->GetBonusGameSymbol());
        this->EnableGroup(this->inGameBonusInput_.get(), true);
        this->EnableGroup(this->mainControls_.get(), false);
        if (this->GetInGameBonusTriggerTime() > 0) {
            this->OnInGameBonusTriggered();
            this->ShowTrigger(PhaseInGameBonusTriggered, this->GetInGameBonusSymbol());
        } else {
            this->SetPhase(this->GetFeaturePhases().inGameBonus);
            this->screen_ = ScreenInGameBonus;
            this->ClearWins();
            this->SetAllCellStates(CellShown);
            this->StartInGameBonus();
            this->stateTimer_ = timeGetTime();
        }
    }

    void EndInGameBonusScreen() override {
        this->screen_ = ScreenReels;
        this->EnableGroup(this->inGameBonusInput_.get(), false);
        if (heldBackWinPending_) {
            heldBackWinPending_ = 0;
            this->AddWin(heldBackWin_);
        }
        this->EvaluateSpin(true, true);
    }

    bool IsBonusWinHeldBack() const { return heldBackWinPending_ != 0; }
    const WinRecord& GetHeldBackWin() const { return heldBackWin_; }

protected:
    // Leaving: the machine's own override plays its in-game bonus out first and the bonus's end
    // (EndInGameBonusScreen) pays the record with the spin; the engine opens a trigger on show and
    // ends the closing pause. An in-game bonus under way that nothing plays out puts the record in
    // the list with what the bonus has put there, and the spin pays them together.
    bool PlayOwedFeatureAtOnce() override {
        if (Base::PlayOwedFeatureAtOnce()) return true;
        if (!heldBackWinPending_ || this->phase_ != this->GetFeaturePhases().inGameBonus) return false;
        heldBackWinPending_ = 0;
        this->AddWin(heldBackWin_);
        return true;
    }

    uint8_t heldBackWinPending_ = 0; // cleared by a machine's ResetMachineState too
    WinRecord heldBackWin_;
};
