// VideoSlotSkellivar: the scatter multiplier pick. Every visible cell hides a multiplier 1X..5X drawn
// as the pick starts; the player drags the corn kernel from its panel onto a scatter cell, whose
// multiplier is revealed by an ear movie and becomes the scatter multiplier; the other scatter cells
// then show theirs and the spin is evaluated with the new multiplier.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotSkellivarTables;

namespace {

// Runs the pick as a state machine on featureState_: PickPanelIn, PickWaiting, PickDragging,
// PickRevealing, PickRevealingOthers, then FeatureNone. StartInGameBonus draws the values,
// OnPickInput turns press and release into a drag or a pick, and UpdateInGameBonusScreen advances
// the timed steps until EndPick stores the result. Values, texts and overlays share the index reel
// * CellsPerReel + row, so reel 2, row 3 is cell 15. The choice travels in pickedReel_ and
// pickedRow_, where -1 means none. FinishPickAtOnce cuts a running pick short and goes to the same
// EndPick when a scatter is in view.
bool Inside(const VarnixRect& r, const VarnixPoint& p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

} // namespace

// Indices are not range-checked. StartInGameBonus asks for rows 0 to 5 of every reel, so the
// layout must hold the rows out of view too.
VarnixPoint VideoSlotSkellivar::CellCentre(int reel, int row) const {
    return layout_.cellCentres[reel][row];
}

// The rectangle is x, y, width, height in the mouse's normalised units, edges included: KernelRect
// spans x from about 0.442 to 0.554.
bool VideoSlotSkellivar::MouseIn(const float (&rect)[4]) {
    const VarnixPoint p = GetMousePosition();
    return p.x >= rect[0] && p.x <= rect[0] + rect[2] && p.y >= rect[1] && p.y <= rect[1] + rect[3];
}

// Grey is for values not chosen, coloured for the picked one. A cell without a text area is
// skipped.
void VideoSlotSkellivar::SetCellText(int cell, bool coloured) {
    VarnixTextArea* area = cellTexts_[cell].get();
    if (!area) return;
    area->SetFont(coloured ? scatterFont_.get() : greyScatterFont_.get());
    area->SetText(cellTextStrings_[cell]);
}

void VideoSlotSkellivar::StartInGameBonus() {
    const uint32_t now = timeGetTime();
    pickedReel_ = pickedRow_ = -1;
    lastCellReel_ = lastCellRow_ = -1;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 0; row < T::CellsPerReel; ++row) {
            const int cell = reel * T::CellsPerReel + row;
            cellMultipliers_[cell] = 0;
            cellOverlays_[cell].SetAlpha(0.0f);
            cellOverlays_[cell].SetPositionToPoint(CellCentre(reel, row));
        }
    }
    blinkOn_ = 0;
    blinkTimer_ = now;
    kernelHeld_ = kernelHovered_ = 0;
    // One draw for every cell, in cell order, visible or not.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        for (int row = 0; row < T::CellsPerReel; ++row) {
            const int cell = reel * T::CellsPerReel + row;
            // The stored value is zero-based and the text adds one: a draw of 13 gives 13 % 5 = 3,
            // and the cell reads 4.
            cellMultipliers_[cell] = static_cast<int32_t>(RandomUInt32() % T::MultiplierValues);
            cellTextStrings_[cell] = std::to_string(cellMultipliers_[cell] + 1) + ":";
            SetCellText(cell, false);
            VarnixMovingTexture& overlay = cellOverlays_[cell];
            overlay.SetTextArea(cellTexts_[cell].get());
            const VarnixPoint centre = CellCentre(reel, row);
            overlay.SetPosition(centre.x, centre.y + T::CellTextDrop);
        }
    }
    featureState_ = PickPanelIn;
    pickPanel_.SetTexture(pickTextures_[0]);
    // Starts at y of about 1.174, below the bottom edge at 1, and slides up to 0.829.
    pickPanel_.SetPosition(T::PanelRest[0], T::PanelRest[1] + T::PanelDrop);
    pickPanel_.MoveTo(T::PanelRest[0], T::PanelRest[1], T::PanelMoveMs);
    const float kx = T::KernelRect[0] + T::KernelRect[2] / 2.0f;
    const float ky = T::KernelRect[1] + T::KernelRect[3] / 2.0f;
    kernel_.SetTexture(pickTextures_[1]);
    // The same drop and the same 500 ms as the panel keep the kernel in place on it while both
    // slide in.
    kernel_.SetPosition(kx, ky + T::PanelDrop);
    kernel_.SetAlpha(1.0f);
    kernel_.SetScale(1.0f);
    kernel_.MoveTo(kx, ky, T::PanelMoveMs);
    for (auto& movie : earMovies_)
        if (movie) movie->ShowFrame(0);
    revealSprite_.SetAlpha(0.0f);
    if (developerMode_) Platform::LogLine("Dev Mode: Skellivar scatter pick opened");
}

// Tests the rows in view, 1 to rows_, reel by reel. On a shared edge the first match wins, and
// reel and row stay untouched when nothing matches.
bool VideoSlotSkellivar::FindScatterCellUnderMouse(int& reel, int& row) {
    const VarnixPoint mouse = GetMousePosition();
    for (int r = 0; r < reelCount_; ++r) {
        for (int w = 1; w <= rows_; ++w) {
            if (liveReels_[r].cells[w].symbol != T::SymbolScatter) continue;
            VarnixRect rect{};
            GetCellRect(rect, r, w);
            if (Inside(rect, mouse)) {
                reel = r;
                row = w;
                return true;
            }
        }
    }
    return false;
}

// Expects a scatter cell in view, as OnPickInput has just found one. The value was drawn at the
// start, so the choice decides which one counts and draws nothing new.
void VideoSlotSkellivar::PickCell(int reel, int row) {
    pickedReel_ = reel;
    pickedRow_ = row;
    blinkTimer_ = timeGetTime();
    featureState_ = PickRevealing;
    // Must be cleared, or the update would go on pinning the fading kernel to the mouse.
    kernelHeld_ = 0;
    pickPanel_.MoveTo(T::PanelRest[0], T::PanelRest[1] + T::PanelDrop, T::PanelMoveMs);
    kernel_.FadeFromTo(kernel_.GetAlpha(), 0.0f, T::KernelFadeMs);
    const int cell = reel * T::CellsPerReel + row;
    // The zero-based value also indexes the ear movies and ear samples: 2 takes the third of both.
    const int v = cellMultipliers_[cell];
    VarnixBinkVideo* movie = earMovies_[v].get();
    if (movie) {
        movie->ShowFrame(0);
        movie->Play(false);
    }
    PlayOwn(SampleEarFirst + v);
    revealSprite_.SetPositionToPoint(CellCentre(reel, row));
    // The sprite gets a plain pointer that may be null; earMovies_ keeps ownership.
    revealSprite_.SetBinkVideo(movie);
    revealSprite_.SetAlpha(1.0f);
    SetCellText(cell, true);
    // Fade and growth overlap: the text is opaque after 500 ms but grows until 1500 ms.
    cellOverlays_[cell].ScaleFromTo(0.0f, 1.0f, T::OverlayGrowMs);
    cellOverlays_[cell].FadeFromTo(0.0f, 1.0f, T::OverlayFadeMs);
}

void VideoSlotSkellivar::StartOtherReveals() {
    featureState_ = PickRevealingOthers;
    for (int reel = 0; reel < reelCount_; ++reel) {
        for (int row = 1; row <= rows_; ++row) {
            if (reel == pickedReel_ && row == pickedRow_) continue;
            if (liveReels_[reel].cells[row].symbol != T::SymbolScatter) continue;
            VarnixMovingTexture& overlay = cellOverlays_[reel * T::CellsPerReel + row];
            overlay.FadeFromTo(0.0f, 1.0f, T::OverlayFadeMs);
            overlay.ScaleFromTo(0.0f, 1.0f, T::OverlayGrowMs);
        }
    }
    // Starts the closing hold here, so the pick still ends when no other scatter is in view to
    // animate.
    stateTimer_ = timeGetTime();
}

// Needs a valid picked cell, since -1 for both would index the values at -7.
void VideoSlotSkellivar::EndPick() {
    const int cell = pickedReel_ * T::CellsPerReel + pickedRow_;
    // Stored zero-based, and before EndInGameBonusScreen, because the spin is evaluated with it.
    scatterMultiplier_ = cellMultipliers_[cell];
    featureState_ = FeatureNone;
    // Tells OnSpinStarted that there are overlays to fade out at the next spin.
    overlaysShown_ = 1;
    ShowSessionStats();
    if (developerMode_)
        Platform::LogLine("Dev Mode: Skellivar scatter multiplier " + std::to_string(scatterMultiplier_ + 1));
    EndInGameBonusScreen();
}

// Works from any running state and puts the overlays straight into their final look.
void VideoSlotSkellivar::FinishPickAtOnce() {
    if (!IsPickRunning()) return;
    for (auto& movie : earMovies_)
        if (movie) movie->Stop();
    int reel = pickedReel_;
    int row = pickedRow_;
    // A cell merely hovered during a drag counts as chosen too, since dragging keeps pickedReel_
    // and pickedRow_ up to date.
    const bool chosen = reel >= 0 && reel < reelCount_ && row >= 1 && row <= rows_ &&
                        liveReels_[reel].cells[row].symbol == T::SymbolScatter;
    if (!chosen) {
        reel = row = -1;
        // Otherwise takes the first scatter by reel, then by row; the reel < 0 tests end both
        // loops once it is found.
        for (int r = 0; r < reelCount_ && reel < 0; ++r)
            for (int w = 1; w <= rows_ && reel < 0; ++w)
                if (liveReels_[r].cells[w].symbol == T::SymbolScatter) {
                    reel = r;
                    row = w;
                }
    }
    kernelHeld_ = 0;
    kernel_.SetAlpha(0.0f);
    if (reel < 0) {
        // No scatter in view (the pick cannot start so): the multiplier stays.
        featureState_ = FeatureNone;
        EndInGameBonusScreen();
        return;
    }
    pickedReel_ = reel;
    pickedRow_ = row;
    for (int r = 0; r < reelCount_; ++r) {
        for (int w = 1; w <= rows_; ++w) {
            if (liveReels_[r].cells[w].symbol != T::SymbolScatter) continue;
            const int cell = r * T::CellsPerReel + w;
            SetCellText(cell, r == reel && w == row);
            cellOverlays_[cell].SetScale(1.0f);
            cellOverlays_[cell].SetAlpha(1.0f);
        }
    }
    EndPick();
}

void VideoSlotSkellivar::UpdateInGameBonusScreen() {
    const uint32_t now = timeGetTime();
    bool overlaysAnimating = false;
    for (VarnixMovingTexture& overlay : cellOverlays_) {
        // Read before Update, so the frame in which an animation finishes still counts as
        // animating.
        overlaysAnimating = overlaysAnimating || overlay.IsAnimating();
        overlay.Update();
    }
    revealSprite_.Update();
    pickPanel_.Update();
    kernel_.Update();
    // Comes after kernel_.Update so that the mouse position has the last word while the kernel is
    // held.
    if (kernelHeld_) kernel_.SetPositionToPoint(GetMousePosition());
    if (PlaysItself()) {
        // The developer's insta-spin and auto play: the pick makes itself.
        FinishPickAtOnce();
        return;
    }
    switch (featureState_) {
    case PickPanelIn:
        if (!pickPanel_.IsAnimating() && !kernel_.IsAnimating()) {
            featureState_ = PickWaiting;
            kernelHovered_ = kernelHeld_ = 0;
            blinkTimer_ = now;
        }
        break;
    case PickWaiting:
        // Off the kernel, its scale toggles between 1.0 and 1.1 every 750 ms as a hint; hovering
        // stops the blinking.
        if (!kernelHovered_ && now - blinkTimer_ > T::BlinkMs) {
            blinkOn_ = blinkOn_ ? 0 : 1;
            kernel_.SetScale(blinkOn_ ? 1.1f : 1.0f);
            blinkTimer_ = now;
        }
        if (MouseIn(T::KernelRect)) {
            kernel_.SetScale(1.1f);
            // Tested before the flag is set, so the sound plays once per entry and not every
            // frame.
            if (!kernelHovered_) PlayOwn(SampleMouseOver);
            kernelHovered_ = 1;
            blinkTimer_ = now;
        } else if (kernelHovered_) {
            kernel_.SetScale(1.0f);
            kernelHovered_ = 0;
            blinkOn_ = 1;
            blinkTimer_ = now;
        }
        break;
    case PickDragging: {
        if (now - blinkTimer_ > T::BlinkMs) {
            blinkOn_ = blinkOn_ ? 0 : 1;
            blinkTimer_ = now;
        }
        int reel = -1, row = -1;
        if (FindScatterCellUnderMouse(reel, row)) {
            // Compares with the previous frame's cell, so the sound marks entering a scatter, not
            // resting on it.
            if (reel != lastCellReel_ || row != lastCellRow_) PlayOwn(SampleMouseOver);
            pickedReel_ = reel;
            pickedRow_ = row;
        } else {
            if (lastCellReel_ >= 0) {
                blinkOn_ = 1;
                blinkTimer_ = now;
            }
            pickedReel_ = pickedRow_ = -1;
        }
        lastCellReel_ = pickedReel_;
        lastCellRow_ = pickedRow_;
        break;
    }
    case PickRevealing: {
        const int cell = pickedReel_ * T::CellsPerReel + pickedRow_;
        VarnixBinkVideo* movie = earMovies_[cellMultipliers_[cell]].get();
        // The movie is advanced here and holds this state until it ends. With no movie, only an
        // animating revealSprite_ can delay the next step.
        if (movie && movie->IsPlaying()) {
            movie->Update();
            break;
        }
        if (!revealSprite_.IsAnimating()) StartOtherReveals();
        break;
    }
    case PickRevealingOthers:
        // Restarting the timer while anything animates makes the hold begin once all overlays are
        // still: 1500 ms of growth plus 1500 ms of hold, about 3 s after StartOtherReveals.
        if (overlaysAnimating) stateTimer_ = now;
        if (now - stateTimer_ > T::PickEndHoldMs) EndPick();
        break;
    default:
        break;
    }
}

// The context must have been registered as a VideoSlotSkellivar pointer, because a static_cast
// from void* checks nothing.
void VideoSlotSkellivar::InputCallback(void* context, GUIEvent event) {
    static_cast<VideoSlotSkellivar*>(context)->OnInput(event);
}

// Pick events go by control name and need both press and release; other controls pass on the left
// release alone.
void VideoSlotSkellivar::OnInput(const GUIEvent& event) {
    if (event.controlName == PickInputName) {
        OnPickInput(event.eventCode);
        return;
    }
    if (event.eventCode == GUIEventLeftReleased) OnRoundInput(event.eventCode);
}

void VideoSlotSkellivar::OnPickInput(int eventCode) {
    if (eventCode == GUIEventLeftPressed) {
        // Tests the kernel's resting place, not its current position, so it can be grabbed again
        // while still sliding back.
        if (featureState_ == PickWaiting && MouseIn(T::KernelRect)) {
            featureState_ = PickDragging;
            kernelHeld_ = 1;
            kernel_.SetScale(1.1f);
        }
        return;
    }
    if (eventCode != GUIEventLeftReleased || featureState_ != PickDragging || !kernelHeld_) return;
    int reel = -1, row = -1;
    // Looks the cell up afresh, as the mouse may have moved since the last update stored one.
    if (FindScatterCellUnderMouse(reel, row)) {
        PickCell(reel, row);
        return;
    }
    // Released off a scatter: the kernel goes back and the pick waits again.
    featureState_ = PickWaiting;
    kernelHeld_ = 0;
    kernel_.SetScale(1.0f);
    kernel_.MoveTo(T::KernelRect[0] + T::KernelRect[2] / 2.0f, T::KernelRect[1] + T::KernelRect[3] / 2.0f,
                   T::KernelBackMs);
}

void VideoSlotSkellivar::OnSpinStarted() {
    if (!overlaysShown_) return;
    overlaysShown_ = 0;
    // Fading from the current alpha leaves overlays that were not shown at 0 throughout.
    for (VarnixMovingTexture& overlay : cellOverlays_)
        overlay.FadeFromTo(overlay.GetAlpha(), 0.0f, 250);
    revealSprite_.FadeFromTo(revealSprite_.GetAlpha(), 0.0f, 250);
}
