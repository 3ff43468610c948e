/*
 * Runs the idle flash of a button group. Update compares the clock with lastActivity_ and, once
 * the delay has passed, StartFlashing hands the flash and its period to the active buttons; a
 * hover or disabled input ends it through StopFlashing, which also restarts the idle time.
 * SetAttentionFlash arms or disarms the whole mechanism. Walks over the children go through
 * ButtonAt, whose null result for other controls must be checked.
 */
#include "engine/VarnixButtonPalette.h"

#include "engine/VarnixButton.h"
#include "platform/Clock.h"

VarnixButtonPalette::VarnixButtonPalette() : lastActivity_(timeGetTime()) {}

VarnixButton* VarnixButtonPalette::ButtonAt(size_t index) const {
    // Only buttons are added through AddButton; anything else put in with AddChild is skipped.
    return dynamic_cast<VarnixButton*>(GetChildren()[index]);
}

bool VarnixButtonPalette::SomeButtonHasMouseOver() const {
    for (size_t i = 0; i < GetChildren().size(); ++i) {
        const VarnixButton* button = ButtonAt(i);
        if (button && button->IsMouseOver()) return true;
    }
    return false;
}

bool VarnixButtonPalette::IsAnyButtonMouseOver() const {
    return IsVisible() && SomeButtonHasMouseOver();
}

void VarnixButtonPalette::SetButtonsFlashing(bool on) {
    for (size_t i = 0; i < GetChildren().size(); ++i) {
        VarnixButton* button = ButtonAt(i);
        if (button && button->IsActive()) button->SetFlashing(on, flashPeriod_);
    }
}

void VarnixButtonPalette::Update() {
    VarnixGUIControl::Update();
    if (!attentionFlashOn_) return;
    if (IsInputEnabled() && !flashing_) {
        // The unsigned difference stays right when the millisecond counter wraps to 0. Exactly 750
        // ms is not yet enough; 751 is.
        if (IsVisible() && !SomeButtonHasMouseOver() && timeGetTime() - lastActivity_ > AttentionDelayMs)
            StartFlashing();
    } else if (IsInputEnabled() && flashing_) {
        // Hovering is not activity: the idle time restarts only when the hover ends the flash.
        if (SomeButtonHasMouseOver()) StopFlashing();
    } else if (flashing_) {
        StopFlashing();
    }
}

void VarnixButtonPalette::StartFlashing() {
    flashing_ = true;
    SetButtonsFlashing(true);
}

void VarnixButtonPalette::StopFlashing() {
    flashing_ = false;
    if (IsVisible()) SetButtonsFlashing(false);
    lastActivity_ = timeGetTime();
}

void VarnixButtonPalette::SetAttentionFlash(bool on, int periodMs) {
    attentionFlashOn_ = on;
    flashPeriod_ = periodMs;
    if (on) {
        // The wait counts from the moment of switching on, so old idle time cannot start the flash
        // at once.
        lastActivity_ = timeGetTime();
        return;
    }
    flashing_ = false;
    if (IsVisible()) SetButtonsFlashing(false);
}

void VarnixButtonPalette::Draw(const Varnix2DDrawOptions* options) {
    if (!IsVisible()) return;
    for (size_t i = 0; i < GetChildren().size(); ++i) {
        VarnixButton* button = ButtonAt(i);
        // The qualified name bypasses virtual dispatch, so an override of Draw in a derived button
        // class is not used here.
        if (button) button->VarnixButton::Draw(options, -1);
    }
}

void VarnixButtonPalette::AddButton(VarnixButton* button, bool atFront) {
    AddChild(button, atFront);
}

void VarnixButtonPalette::RemoveButton(VarnixButton* button) {
    RemoveChild(button);
}
