// VideoSlotCaldrex2: the award run of a free spin. Each Bonus in view sends its award to its meter
// (spins on the left, the multiplier on the right): the image grows on the first half of the flight
// and shrinks on the second, the meter's starburst for that reel plays, and the award is applied. A
// second after the last one, the records of the spins and the steps are added and the spin is
// evaluated at the raised multiplier. The run takes no input.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace T = VideoSlotCaldrex2Tables;

bool VideoSlotCaldrex2::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) return false;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol)) return true;
    return false;
}

void VideoSlotCaldrex2::StartInGameBonus() {
    burstSoundCount_ = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 0; row < T::CellRows; ++row) {
            FlyingAward& a = flyingAwards_[reel * T::CellRows + row];
            a.award = cellAwards_[reel][row];
            a.image.SetTexture(awardImages_[a.award]);
            a.image.SetPositionToPoint(layout_.cellCentres[reel][row]);
            a.flightMs = 0;
            if (row < 1 || row > T::RowCount || !IsFreeSpinSymbol(liveReels_[reel].cells[row].symbol)) {
                a.state = AwardResting;
                continue;
            }
            a.state = AwardGrowing;
            const bool step = a.award == T::PlusOneMultiplier;
            a.target = step ? T::TargetMultiplierMeter : T::TargetSpinsMeter;
            a.image.MoveToAtSpeed(step ? T::MultiplierMeterX : T::SpinsMeterX, T::MeterY, T::FlightSpeed);
            a.flightMs = a.image.GetDurationMs();
            a.image.ScaleFromTo(T::SmallScale, 1.0f, a.flightMs / 2);
        }
    }
    if (developerMode_) Platform::LogLine("Dev Mode: Caldrex2 award run triggered");
}

void VideoSlotCaldrex2::ApplyAward(int32_t award) {
    if (award == T::PlusOneMultiplier)
        ++freeSpinMultiplier_;
    else
        freeSpinsLeft_ += T::SpinsOfAward(award);
}

void VideoSlotCaldrex2::UpdateInGameBonusScreen() {
    // The developer's insta-spin and auto play do not wait for the flights.
    if (Insta()) {
        FinishAwardRunAtOnce();
        return;
    }
    int done = 0;
    for (int i = 0; i < AwardCells; ++i) {
        FlyingAward& a = flyingAwards_[i];
        const int reel = i / T::CellRows;
        VarnixBinkVideo* burst = starburstMovies_[a.target][reel].get();
        switch (a.state) {
        case AwardGrowing:
            a.image.Update();
            if (a.image.GetScaleProgress() >= 1.0f) {
                a.image.ScaleFromTo(1.0f, T::SmallScale, a.flightMs / 2);
                a.state = AwardShrinking;
            }
            break;
        case AwardShrinking:
            a.image.Update();
            if (a.image.GetScaleProgress() >= 1.0f && a.image.GetProgress() >= 1.0f) {
                a.state = AwardBursting;
                if (burst) {
                    burst->ShowFrame(0);
                    burst->Play(false);
                }
                if (burstSoundCount_ < T::BurstSoundCount) {
                    PlayOwn(burstSounds_[burstSoundCount_].get(),
                            "Bonus/Caldrex2Burst" + std::to_string(burstSoundCount_ + 1) + ".ogg");
                    ++burstSoundCount_;
                }
            }
            break;
        case AwardBursting:
            if (burst && burst->IsPlaying()) {
                burst->Update();
            } else {
                a.state = AwardApplied;
                ApplyAward(a.award);
            }
            break;
        default:
            ++done;
            break;
        }
    }
    if (done < AwardCells) {
        stateTimer_ = timeGetTime();
        return;
    }
    if (timeGetTime() - stateTimer_ > T::AwardRunEndPauseMs) EndAwardRun();
}

void VideoSlotCaldrex2::FinishAwardRunAtOnce() {
    for (FlyingAward& a : flyingAwards_) {
        if (a.state == AwardGrowing || a.state == AwardShrinking || a.state == AwardBursting) {
            a.state = AwardApplied;
            ApplyAward(a.award);
        }
    }
    EndAwardRun();
}

void VideoSlotCaldrex2::CountVisibleAwards(int& spins, int& steps) const {
    spins = steps = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 1; row <= T::RowCount; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolBonus) continue;
            if (cellAwards_[reel][row] == T::PlusOneMultiplier)
                ++steps;
            else
                spins += T::SpinsOfAward(cellAwards_[reel][row]);
        }
    }
}

namespace {

// The records of a run: the spins added (count 1), then the multiplier steps (count 0), both paying 0.
void AddCaldrex2AwardRecords(VideoSlotCaldrex2& machine, int spins, int steps,
                             void (VideoSlotCaldrex2::*add)(WinRecord)) {
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.amount = 0;
    record.symbols = {T::SymbolBonus};
    if (spins > 0) {
        record.count = 1;
        record.text = std::to_string(spins) + (spins == 1 ? " Spin Added" : " Spins Added");
        (machine.*add)(record);
    }
    if (steps > 0) {
        record.count = 0;
        record.text = "Multiplier Increased:" + std::to_string(steps);
        (machine.*add)(record);
    }
}

} // namespace

void VideoSlotCaldrex2::EndAwardRun() {
    int spins = 0;
    int steps = 0;
    CountVisibleAwards(spins, steps);
    AddCaldrex2AwardRecords(*this, spins, steps, &VideoSlotCaldrex2::AddWin);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Caldrex2 award run paid " + std::to_string(spins) + " spins, " +
                          std::to_string(steps) + " steps, multiplier " + std::to_string(freeSpinMultiplier_));
    EndInGameBonusScreen();
}

void VideoSlotCaldrex2::EvaluateFreeSpinAtOnce() {
    // As the award run after the reels' stop: every award in view applied and recorded, then the
    // spin's lines and scatters at the raised multiplier.
    if (CheckInGameBonusTrigger()) {
        int spins = 0;
        int steps = 0;
        CountVisibleAwards(spins, steps);
        freeSpinsLeft_ += spins;
        freeSpinMultiplier_ += steps;
        AddCaldrex2AwardRecords(*this, spins, steps, &VideoSlotCaldrex2::AddWin);
    }
    EvaluatePaylines();
    EvaluateScatters();
}

void VideoSlotCaldrex2::HighlightWin(const WinRecord& win) {
    const bool awardRecord = inFreeSpins_ && win.kind == WinKindScatterAnywhere && win.symbols.size() == 1 &&
                             win.symbols[0] == T::SymbolBonus;
    if (!awardRecord) {
        Base::HighlightWin(win);
        return;
    }
    // The spins record (count 1) frames the Bonus cells that add spins, the multiplier record (count
    // 0) those that step the multiplier; any other count none.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 1; row <= T::RowCount; ++row) {
            if (liveReels_[reel].cells[row].symbol != T::SymbolBonus) continue;
            const bool step = cellAwards_[reel][row] == T::PlusOneMultiplier;
            if ((win.count == 0 && step) || (win.count == 1 && !step)) AnimateCell(T::SymbolBonus, reel, row);
        }
    }
}

void VideoSlotCaldrex2::DrawInGameBonusScreen() {
    DrawStandardInGameBonusScreen(*this);
    for (int i = 0; i < AwardCells; ++i) {
        FlyingAward& a = flyingAwards_[i];
        if (a.state == AwardGrowing || a.state == AwardShrinking) {
            a.image.Draw();
        } else if (a.state == AwardBursting) {
            VarnixBinkVideo* burst = starburstMovies_[a.target][i / T::CellRows].get();
            if (burst && burst->IsPlaying()) burst->DrawAtPoint(VarnixPoint{a.image.x, a.image.y});
        }
    }
}
