// VideoSlotTorrevalProgressive: the four progressive jackpots of each money world, their progress
// meters, the denomination warning and the machine's foreground.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSnappingSliderControl.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>

namespace T = VideoSlotTorrevalProgressiveTables;

namespace {

// These positions are fractions of a 1024 by 768 layout: 411.5 / 1024 puts the lit button's centre
// at about 0.402 of the screen width. A button that moves needs its centre here and its hit
// rectangle, KeepRect or ChangeRect, changed together.
constexpr VarnixPoint KeepLitCentre{411.5f / 1024.0f, 386.0f / 768.0f};
constexpr VarnixPoint ChangeLitCentre{613.5f / 1024.0f, 386.0f / 768.0f};
constexpr VarnixPoint MeterStripCentre{509.0f / 1024.0f, 28.0f / 768.0f};
constexpr float FillSpeed = 0.55f;
constexpr float EmptySpeed = 1.0f;

// The four numbers are x, y, width and height, not two corners, and must be in the same units as
// GetMousePosition.
bool MouseIn(const float (&rect)[4]) {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, rect[0], rect[1], rect[2], rect[3]);
}

} // namespace

// MouseIn takes these rectangles by reference, which before C++17 needs a definition outside the
// class; later standards accept it as a repeated declaration.
constexpr float VideoSlotTorrevalProgressive::KeepRect[4];
constexpr float VideoSlotTorrevalProgressive::ChangeRect[4];

// The slot of a meter is world * 4 + kind, so DreamWorld's kinds sit at 4 and up; the lookups
// below rely on the same layout. Each call starts both worlds again from the table and drops what
// the jackpots had gathered. A startAmount of 1000 hands Init 1000, 2000 and 2500 as its amounts.
void VideoSlotTorrevalProgressive::CreateMeters() {
    for (int world = 0; world < 2; ++world)
        for (int kind = 0; kind < T::JackpotKinds; ++kind) {
            const T::MeterParameters& p = T::Meters[kind];
            ProgressiveMeter& meter = meters_[world * 4 + kind];
            meter = ProgressiveMeter();
            meter.Init(p.startAmount, 1, 1, p.startAmount * 2, p.startAmount, p.startAmount * 5 / 2, false,
                       p.shortestWaitMs, p.longestWaitMs, T::MeterResetChance);
        }
}

// Reads the jackpot of the money world in play: kind 2 is slot 6 in DreamWorld and slot 2
// otherwise. A kind outside the table gives 0 instead of reading past it.
int64_t VideoSlotTorrevalProgressive::GetJackpotAmount(int kind) const {
    if (kind < 0 || kind >= T::JackpotKinds) return 0;
    return meters_[(moneyWorld_ == DreamWorld ? 4 : 0) + kind].amount;
}

void VideoSlotTorrevalProgressive::ResetJackpot(int kind) {
    if (kind < 0 || kind >= T::JackpotKinds) return;
    ProgressiveMeter& meter = meters_[(moneyWorld_ == DreamWorld ? 4 : 0) + kind];
    meter.amount = meter.resetAmount;
}

void VideoSlotTorrevalProgressive::AddProgress(int kind, double amount) {
    if (kind < 0 || kind >= T::JackpotKinds) return;
    warningArmed_ = true;
    ProgressMeter& p = progress_[(moneyWorld_ == DreamWorld ? 4 : 0) + kind];
    p.value = std::clamp(p.value + amount, 0.0, 1.0);
    // Sums of the drawn amounts that make a full meter in decimal land a hair below it in binary.
    if (p.value > 1.0 - 1e-6) p.value = 1.0;
    if (Insta())
        p.shown.SetPosition(static_cast<float>(p.value), 0.0f);
    else
        p.shown.MoveToAtSpeed(static_cast<float>(p.value), 0.0f, FillSpeed);
}

// Empties the meters of the money world in play; the other world keeps its progress. The value
// drops at once while the bar drains, so CheckBonusGameTrigger cannot fire again on a bar that
// still looks full.
void VideoSlotTorrevalProgressive::ResetCurrentProgressMeters() {
    for (int kind = 0; kind < T::JackpotKinds; ++kind) {
        ProgressMeter& p = progress_[(moneyWorld_ == DreamWorld ? 4 : 0) + kind];
        p.value = 0.0;
        if (Insta())
            p.shown.SetPosition(0.0f, 0.0f);
        else
            p.shown.MoveToAtSpeed(0.0f, 0.0f, EmptySpeed);
    }
}

void VideoSlotTorrevalProgressive::ClearAllProgressMeters() {
    for (ProgressMeter& p : progress_) {
        p.value = 0.0;
        p.shown.SetPosition(0.0f, 0.0f);
    }
}

void VideoSlotTorrevalProgressive::UpdateProgressMeters() {
    for (ProgressMeter& p : progress_)
        p.shown.Update();
}

// Covers the meters of both money worlds. The scatter select waits for this to turn false before
// it closes its screen.
bool VideoSlotTorrevalProgressive::AreProgressMetersMoving() const {
    for (const ProgressMeter& p : progress_)
        if (p.shown.IsMoving()) return true;
    return false;
}

// Needs a full value and a drawn bar that has arrived, so the bonus does not start while the bar
// is still filling. With two full meters the lower kind is taken first, and the other stays full
// for a later check.
bool VideoSlotTorrevalProgressive::CheckBonusGameTrigger() {
    const int first = moneyWorld_ == DreamWorld ? 4 : 0;
    for (int kind = 0; kind < T::JackpotKinds; ++kind) {
        const ProgressMeter& p = progress_[first + kind];
        if (p.value >= 1.0 && p.shown.x >= 1.0f && !p.shown.IsMoving()) {
            bonusKind_ = kind;
            if (Insta()) bonusPlaysItself_ = true;
            return true;
        }
    }
    return false;
}

void VideoSlotTorrevalProgressive::UpdateFrame(float seconds) {
    VideoSlotMachine::UpdateFrame(seconds);
    if (loadProgress_ < 100) return;
    // Label states: 0 is idle, 1 is placed and waiting to start, 2 is rising.
    // PlaceMultiplierLabels sets 1, and this loop takes the label through 2 and back to 0.
    for (int reel = 0; reel < MaxReels; ++reel) {
        VarnixMovingTexture& label = labels_[reel];
        if (labelStates_[reel] == 1) {
            labelStates_[reel] = 2;
            label.FadeFromTo(0.0f, 1.0f, 250);
            // The target is 34 / 768 above the top edge of the screen, so the label leaves the
            // view completely.
            label.MoveToAtSpeed(label.x, -0.0442708f, 0.15f);
        } else if (labelStates_[reel] == 2) {
            label.Update();
            if (!label.IsMoving()) {
                labelStates_[reel] = 0;
                label.SetAlpha(0.0f);
            } else if (label.GetProgress() >= 0.5f && label.GetAlpha() >= 1.0f) {
                label.FadeFromTo(1.0f, 0.0f, 250);
            }
        }
    }
    if (screen_ != ScreenBonusGame)
        for (ProgressiveMeter& meter : meters_)
            meter.Tick();
    // UpdateInGameBonusScreen already updates the cells and the progress meters itself; doing it
    // here as well would step them twice in a frame.
    if (screen_ != ScreenInGameBonus) {
        UpdateSelectCells();
        UpdateProgressMeters();
    }
}

void VideoSlotTorrevalProgressive::DrawForeground() {
    VideoSlotMachine::DrawForeground();
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    const int first = moneyWorld_ == DreamWorld ? 4 : 0;
    if (draw && screen_ != ScreenInGameBonus) {
        draw->DrawImageAtPoint(std::string(ImageFolder) + "ProgressMeters.png", MeterStripCentre);
        for (int kind = 0; kind < T::JackpotKinds; ++kind) {
            const float* r = T::MeterRects[kind];
            const float cx = r[0] + r[2] / 2.0f;
            const float cy = r[1] + r[3] / 2.0f;
            // The bar is drawn at its full 142 pixel width and cut by a clip window anchored at
            // its left edge. A shown value of 0.25 leaves 35.5 pixels visible, so the picture is
            // uncovered and not squeezed.
            const float fill = std::clamp(progress_[first + kind].shown.x, 0.0f, 1.0f);
            const std::string image =
                std::string(ImageFolder) + (kind < T::JackpotObsidian ? "ProgressMetersL.png" : "ProgressMetersR.png");
            draw->DrawImageClipped(image, cx / 1024.0f, cy / 768.0f, 142.0f / 1024.0f, 19.0f / 768.0f,
                                   (cx - 71.0f) / 1024.0f, (cy - 9.5f) / 768.0f, fill * 142.0f / 1024.0f,
                                   19.0f / 768.0f);
        }
    }
    for (int kind = 0; kind < T::JackpotKinds; ++kind) {
        if (!jackpotTexts_[kind]) continue;
        jackpotTexts_[kind]->SetText(FormatMoney64(meters_[first + kind].amount, MoneyFormatUnitsNoSymbol));
        jackpotTexts_[kind]->Draw(nullptr);
    }
    for (int k = 0; k < Cells; ++k) {
        VarnixBinkVideo* movie = landingMovies_[k].get();
        if (!movie || !movie->IsPlaying()) continue;
        movie->Update();
        movie->DrawAtPoint(CellPoint(k / 6, k % 6));
    }
    for (int reel = 0; reel < MaxReels; ++reel)
        if (labelStates_[reel] == 2) labels_[reel].Draw();
    // The warning comes last so that it covers the rest of the foreground. The lit button images
    // go on top of it while the mouse is over their rectangles.
    if (!warningShown_ || !draw) return;
    draw->DrawImageAtPoint(warningImages_[0], VarnixPoint{0.5f, 0.5f});
    if (MouseIn(KeepRect))
        draw->DrawImageAtPoint(warningImages_[2], KeepLitCentre);
    else if (MouseIn(ChangeRect))
        draw->DrawImageAtPoint(warningImages_[1], ChangeLitCentre);
}

// --- the denomination warning -------------------------------------------------------------------------------

void VideoSlotTorrevalProgressive::BuildWarningPopup() {
    warningArmed_ = false;
    warningShown_ = false;
    warningActive_ = false;
    keepPressed_ = false;
    changePressed_ = false;
    warningImages_[0] = "Quessaly/Torreval/Gfx/WarningPopUp.png";
    warningImages_[1] = "Quessaly/Torreval/Gfx/Change.png";
    warningImages_[2] = "Quessaly/Torreval/Gfx/DoNotChange.png";
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (const std::string& name : warningImages_)
            draw->LoadTexture(name, "General");
    DropChild(warningInput_);
    warningInput_ = std::make_unique<VarnixUserInputHandler>();
    warningInput_->SetCallback(this, WarningInputCallback);
    // The handler stays disabled until the warning opens, so it does not take clicks meant for the
    // machine. The unique_ptr owns it, and AddChild gets a plain pointer, so it must leave the
    // children before it is destroyed.
    warningInput_->SetInputEnabled(false);
    warningInput_->SetName("OskarindWarningPopupInputPanel");
    AddChild(warningInput_.get());
}

void VideoSlotTorrevalProgressive::ReleaseWarningPopup() {
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        for (std::string& name : warningImages_) {
            if (!name.empty()) draw->UnloadTexture(name);
            // Clearing the name makes a second release harmless, as empty names are skipped.
            name.clear();
        }
    DropChild(warningInput_);
}

void VideoSlotTorrevalProgressive::WarningInputCallback(void* context, GUIEvent event) {
    if (context) static_cast<VideoSlotTorrevalProgressive*>(context)->OnWarningEvent(event);
}

// Runs in two passes. Once AddProgress has armed the warning, a request for another valid
// denomination opens the popup and changes nothing yet. If the player accepts, OnWarningEvent
// disarms the warning and calls this again, and that pass makes the change, closes the popup and
// saves the session.
void VideoSlotTorrevalProgressive::ChangeDenomination() {
    if (!warningArmed_) {
        VideoSlotMachine::ChangeDenomination();
        if (warningInput_) warningInput_->SetInputEnabled(false);
        warningShown_ = false;
        warningActive_ = false;
        SaveStatsSession();
        return;
    }
    // While armed, a request for the denomination already in play or for an invalid index ends
    // here, without a popup or a change.
    if (requestedDenomination_ == denominationIndex_ || !IsValidDenominationIndex(requestedDenomination_)) return;
    warningShown_ = true;
    warningActive_ = true;
    keepPressed_ = false;
    changePressed_ = false;
    if (denominationSlider_) denominationSlider_->StopDragging();
    // The insert money panel is locked while the question is open; both answers in OnWarningEvent
    // unlock it.
    EnableGroup(insertMoneyPanel_.get(), false);
    if (warningInput_) warningInput_->SetInputEnabled(true);
    if (developerMode_) Platform::LogLine("Dev Mode: Torreval denomination warning shown");
}

void VideoSlotTorrevalProgressive::SwitchMoneyWorld() {
    VideoSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

// A press only marks the button under the mouse; the action follows on a release over a marked
// button.
void VideoSlotTorrevalProgressive::OnWarningEvent(const GUIEvent& event) {
    if (event.eventCode == GUIEventLeftPressed) {
        if (!keepPressed_ && MouseIn(KeepRect))
            keepPressed_ = true;
        else if (!changePressed_ && MouseIn(ChangeRect))
            changePressed_ = true;
        return;
    }
    if (event.eventCode != GUIEventLeftReleased || !warningActive_) return;
    // Keeping the denomination leaves warningArmed_ set, so the next attempt to change it asks
    // again.
    if (keepPressed_ && MouseIn(KeepRect)) {
        warningShown_ = false;
        warningActive_ = false;
        keepPressed_ = false;
        if (warningInput_) warningInput_->SetInputEnabled(false);
        EnableGroup(insertMoneyPanel_.get(), true);
        // The insertion stays at the denomination being played, and so does the record's.
        requestedDenomination_ = denominationIndex_;
        VideoSlotMachine::InsertMoney();
    } else if (changePressed_ && MouseIn(ChangeRect)) {
        changePressed_ = false;
        // Must be cleared before ChangeDenomination below, which would otherwise open the popup
        // again instead of changing. That call also clears the shown and active flags.
        warningArmed_ = false;
        CreateMeters();
        ResetCurrentProgressMeters();
        EnableGroup(insertMoneyPanel_.get(), true);
        ChangeDenomination();
    }
}
