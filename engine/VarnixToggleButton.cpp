/*
 * Draws a button that has an extra image for its checked state. Draw takes the first look whose
 * conditions hold, in the order pressed, mouse over, disabled, on, normal, and an image left empty
 * passes its turn on to the later ones.
 */
#include "engine/VarnixToggleButton.h"

#include "engine/Varnix2DDrawManager.h"

VarnixToggleButton::VarnixToggleButton() {
    controlType_ = GUIControlToggleButton;
}

void VarnixToggleButton::Update() {
    VarnixButton::Update();
}

void VarnixToggleButton::Setup(const std::string& name, VarnixRect drawRect, VarnixRect hitRect,
                               const std::string& normalImage, const std::string& onImage,
                               const std::string& mouseOverImage, const std::string& onClickImage,
                               const std::string& disabledImage) {
    VarnixButton::Setup(name, drawRect, hitRect, normalImage, mouseOverImage, onClickImage, disabledImage);
    onImage_ = onImage;
}

void VarnixToggleButton::Draw(int) {
    // The mouse-over and on-click looks apply only while unchecked: a checked toggle keeps its on
    // image under the mouse.
    if (pressed_ && active_ && !onClickImage_.empty() && !checked_) {
        DrawInRect(onClickImage_, nullptr);
    } else if (mouseOver_ && active_ && !mouseOverImage_.empty() && !checked_) {
        DrawInRect(mouseOverImage_, nullptr);
    } else if (!active_ && !disabledImage_.empty()) {
        // Tested ahead of the on image, so an inactive toggle with a disabled image looks the same
        // checked or unchecked.
        DrawInRect(disabledImage_, nullptr);
    } else if (!onImage_.empty() && checked_) {
        if (!onImageOverlay_) {
            DrawInRect(onImage_, nullptr);
            return;
        }
        DrawInRect(normalImage_, nullptr);
        // The on image goes one render queue above the default so that it lands over the normal
        // image just drawn.
        Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
        if (drawManager)
            drawManager->DrawImage(onImage_, onImagePosition_.x, onImagePosition_.y, nullptr,
                                   drawManager->GetDefaultRenderQueue() + 1);
    } else {
        DrawInRect(normalImage_, nullptr);
    }
}
