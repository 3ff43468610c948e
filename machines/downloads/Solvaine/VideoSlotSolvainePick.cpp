// VideoSlotSolvaine: the re-spin pick after every free spin. The player clicks a reel to spin it once
// more, or the keep button to keep the result; the spin is evaluated when the pick ends.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/StandardInGameBonusScreen.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotSolvaineTables;

VarnixRect VideoSlotSolvaine::GetKeepRect() const {
    return keepRect_;
}

VarnixUserInputHandler* VideoSlotSolvaine::GetPickInput() const {
    return dynamic_cast<VarnixUserInputHandler*>(inGameBonusInput_.get());
}

bool VideoSlotSolvaine::IsPointerOnKeep() const {
    const VarnixPoint p = GetMousePosition();
    return IsPointInRect(p.x, p.y, keepRect_.x, keepRect_.y, keepRect_.width, keepRect_.height);
}

int VideoSlotSolvaine::ReelUnderPointer() const {
    const VarnixPoint p = GetMousePosition();
    int found = -1;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            VarnixRect cell{};
            GetCellRect(cell, reel, row);
            if (IsPointInRect(p.x, p.y, cell.x, cell.y, cell.width, cell.height)) found = reel;
        }
    return found;
}

void VideoSlotSolvaine::StartInGameBonus() {
    machineState_ = PickWaiting;
    hoveredReel_ = HoverNone;
    respinReel_ = -1;
    DevLog("re-spin pick opened");
}

void VideoSlotSolvaine::PickInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotSolvaine*>(context)->OnPickInput(event);
}

void VideoSlotSolvaine::OnPickInput(const GUIEvent& event) {
    if (machineState_ != PickWaiting) return;
    if (event.eventCode == GUIEventLeftPressed) {
        hoveredReel_ = HoverNone;
        if (IsPointerOnKeep()) {
            hoveredReel_ = HoverKeep;
            return;
        }
        const int reel = ReelUnderPointer();
        if (reel >= 0) hoveredReel_ = reel;
    } else if (event.eventCode == GUIEventLeftReleased) {
        if (hoveredReel_ == HoverKeep && IsPointerOnKeep()) {
            KeepResult();
            return;
        }
        // A release over a visible cell of the hovered reel re-spins that reel.
        if (hoveredReel_ >= 0 && hoveredReel_ < T::ReelCount) {
            const VarnixPoint p = GetMousePosition();
            for (int row = 1; row <= T::RowCount; ++row) {
                VarnixRect cell{};
                GetCellRect(cell, hoveredReel_, row);
                if (IsPointInRect(p.x, p.y, cell.x, cell.y, cell.width, cell.height)) {
                    StartRespin(hoveredReel_);
                    return;
                }
            }
        }
    }
}

void VideoSlotSolvaine::KeepResult() {
    machineState_ = PickIdle;
    DevLog("result kept");
    EndInGameBonusScreen();
}

void VideoSlotSolvaine::StartRespin(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return;
    PlayOwn(reelPickSample_.get(), "SolvaineBonusReelPick.ogg");
    // The reel is launched as a spin launches each reel; only it is due to stop, so the engine's
    // motion draws its stop (or the developer's) and lets it land.
    reelDueToStop_ = reel;
    machineState_ = PickRespinning;
    respinReel_ = reel;
    landingBeforeRespin_ = IsFreeSpinLandingInView();
    const uint32_t now = timeGetTime();
    ReelState& state = liveReels_[reel];
    state.motion = ReelWaitingToStart;
    state.startDelay = 0;
    state.lastUpdate = now;
    for (ReelCell& cell : state.cells)
        cell.state = CellShown;
    state.scrollOffset = 0.0f;
    reelSpinTime_[reel] = 0.0f;
    stoppableSince_[reel] = now;
    stopDelay_[reel] = static_cast<uint32_t>(T::RespinMotionMs);
    DevLog("reel " + std::to_string(reel + 1) + " re-spun");
}

void VideoSlotSolvaine::FinishRespin() {
    machineState_ = PickIdle;
    // One landing, one award: only a landing the re-spin completed adds spins here.
    if (!landingBeforeRespin_) CheckFreeSpinsTrigger();
    EndInGameBonusScreen();
}

void VideoSlotSolvaine::UpdateInGameBonusScreen() {
    if (machineState_ == PickWaiting) {
        // The developer's insta-spin and auto play keep every result at once.
        if (Insta()) EndPickAtOnce();
        return;
    }
    if (machineState_ != PickRespinning) return;
    UpdateReelMotion();
    if (respinReel_ >= 0 && liveReels_[respinReel_].motion == ReelIdle) FinishRespin();
}

int VideoSlotSolvaine::GetReelStopDelay(int reel) {
    if (screen_ == ScreenInGameBonus) return T::RespinStopDelayMs;
    return Base::GetReelStopDelay(reel);
}

void VideoSlotSolvaine::DrawInGameBonusScreen() {
    // The reel screen's layers; the pick's own come in through DrawForeground.
    DrawStandardInGameBonusScreen(*this);
}

void VideoSlotSolvaine::DrawForeground() {
    Base::DrawForeground();
    if (screen_ != ScreenInGameBonus || machineState_ != PickWaiting) return;
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const bool overKeep = IsPointerOnKeep();
    if (!overKeep) {
        const int reel = ReelUnderPointer();
        if (reel >= 0) {
            if (hoveredReel_ != reel) PlayOwn(mouseOverSample_.get(), "SolvaineMouseOver.ogg");
            hoveredReel_ = reel;
            if (draw) draw->DrawImageAtPoint(highlightImage_, highlights_[reel]);
        }
    }
    if (draw) draw->DrawImage(selectText_, T::SelectTextX, T::SelectTextY);
    for (VarnixBinkVideo* movie : {keepMovie_.get(), keepMovieOver_.get()}) {
        if (!movie) continue;
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
    }
    if (VarnixBinkVideo* shown = overKeep ? keepMovieOver_.get() : keepMovie_.get())
        shown->DrawAtPoint(VarnixPoint{T::KeepMovieX, T::KeepMovieY});
    RegisterPickControls();
}

void VideoSlotSolvaine::RegisterPickControls() {
    if (!ControlRegistry::IsCollecting() || Insta()) return;
    // For the developers' check that every control is seen: while the pick waits, the keep button
    // and each reel (its visible cells), which a click re-spins.
    ControlRegistry::Register(this, "Keep", keepRect_, keepMovie_ ? keepMovie_->GetTextureName() : std::string());
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        VarnixRect top{};
        VarnixRect bottom{};
        GetCellRect(top, reel, 1);
        GetCellRect(bottom, reel, T::RowCount);
        ControlRegistry::Register(this, "Reel " + std::to_string(reel + 1),
                                  VarnixRect{top.x, top.y, top.width, bottom.y + bottom.height - top.y},
                                  highlightImage_);
    }
}
