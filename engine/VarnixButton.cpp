/*
 * Turns mouse and key events into click events and chooses the images and label style that show
 * the button's state. Update polls the mouse and keeps the hover flag, the press handlers set the
 * flags that the release handlers need before they send a click, and both draws only read those
 * flags. Moving or resizing the rectangles rebuilds the label, whose text area is created for one
 * draw rectangle. Setup has to come before SetFlashing, which takes the mouse-over image name as
 * it stands at that call.
 */
#include "engine/VarnixButton.h"

#include "engine/ControlRegistry.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

namespace {
constexpr int FullVolume = 100;
}

VarnixButton::VarnixButton() {
    controlType_ = GUIControlButton;
}

VarnixButton::~VarnixButton() {
    Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
    if (drawManager) {
        for (const std::string* image : {&normalImage_, &mouseOverImage_, &onClickImage_}) {
            if (!image->empty()) drawManager->UnloadTexture(*image);
        }
    }
}

// --- input -------------------------------------------------------------------------------------

bool VarnixButton::IsMouseInHitRect() const {
    const VarnixPoint mouse = GetMousePosition();
    return IsPointInRect(mouse.x, mouse.y, hitRect_.x, hitRect_.y, hitRect_.width, hitRect_.height);
}

void VarnixButton::Update() {
    if (IsMouseInHitRect() && active_) {
        // mouseOver_ still holds the previous call's result here, so the sound plays once on
        // entering and not on every Update while the mouse stays inside.
        if (!mouseOver_) PlaySample(hoverSound_);
        mouseOver_ = true;
    } else {
        // An inactive button also lands here, so deactivating one under the mouse ends its hover
        // at the next Update.
        mouseOver_ = false;
        // Sliding off a pressed button cancels the press.
        if (!heldByHotKey_) pressed_ = false;
    }
}

bool VarnixButton::MouseMoved(const OIS::MouseEvent&) {
    // Hover is worked out in Update from the mouse position, so a move event changes nothing.
    return false;
}

bool VarnixButton::MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    // The test uses the current mouse position, not the coordinates carried by the event.
    if (!IsMouseInHitRect() || !active_) return false;
    if (id == OIS::MB_Left) {
        pressed_ = true;
        PlaySample(pressSound_);
        return true;
    }
    // Right presses have their own flag, so a left release cannot complete a press begun with the
    // right button.
    if (id == OIS::MB_Right && rightClicksOn_) {
        rightPressed_ = true;
        PlaySample(pressSound_);
        return true;
    }
    return false;
}

bool VarnixButton::MouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID id) {
    const bool inside = IsMouseInHitRect();
    if (inside && pressed_ && active_ && id == OIS::MB_Left) {
        // Reported before the flags are cleared: code run by the event still sees IsPressed() as
        // true, and the button must outlive this call because its members are written afterwards.
        ReportClick(GUIEventClicked, GetCaption());
        heldByHotKey_ = false;
        pressed_ = false;
        // With the hover flag cleared, the next Update treats a mouse still inside an active
        // button as newly arrived and plays the hover sound again.
        mouseOver_ = false;
        return true;
    }
    if (inside && rightPressed_ && active_ && rightClicksOn_ && id == OIS::MB_Right) {
        ReportClick(GUIEventRightClicked, GetCaption());
        heldByHotKey_ = false;
        rightPressed_ = false;
        mouseOver_ = false;
        return true;
    }
    // This release completed no click, for example because it came outside the hit rectangle, so
    // the press is dropped without an event.
    if (pressed_ && active_)
        pressed_ = false;
    else if (rightPressed_ && active_)
        rightPressed_ = false;
    return false;
}

bool VarnixButton::KeyPressed(const OIS::KeyEvent& e) {
    // 0 means no hot key. Without that test, a key event with code 0 would match every button that
    // has none.
    if (hotKey_ == 0 || static_cast<int>(e.key) != hotKey_ || !active_) return false;
    // Kept apart from pressed_ so that Update does not cancel it while the mouse is elsewhere.
    heldByHotKey_ = true;
    PlaySample(pressSound_);
    return true;
}

bool VarnixButton::KeyReleased(const OIS::KeyEvent& e) {
    // heldByHotKey_ is required so that a key pressed while the button was inactive gives no click
    // when it is let go later.
    if (hotKey_ == 0 || static_cast<int>(e.key) != hotKey_ || !active_ || !heldByHotKey_) return false;
    // The text is empty here, whereas a mouse click sends the caption, so a listener cannot count
    // on the caption to identify the button.
    ReportClick(GUIEventClicked, std::string());
    pressed_ = false;
    heldByHotKey_ = false;
    mouseOver_ = false;
    return true;
}

void VarnixButton::ReportClick(int eventCode, const std::string& text) {
    // The release sound belongs to the click: without a listener there is neither.
    if (SendEvent(eventCode, 0, 0.0f, 0.0f, text)) PlaySample(releaseSound_);
}

void VarnixButton::PlaySample(VarnixSample* sample) {
    if (sample) sample->Play(FullVolume);
}

// --- set-up ------------------------------------------------------------------------------------

void VarnixButton::Setup(const std::string& name, VarnixRect drawRect, VarnixRect hitRect,
                         const std::string& normalImage, const std::string& mouseOverImage,
                         const std::string& onClickImage, const std::string& disabledImage) {
    name_ = name;
    drawRect_ = drawRect;
    hitRect_ = hitRect;
    normalImage_ = normalImage;
    mouseOverImage_ = mouseOverImage;
    onClickImage_ = onClickImage;
    disabledImage_ = disabledImage;
    if (label_) label_->SetPosition(drawRect_.x, drawRect_.y);
}

void VarnixButton::SetStates(bool inputEnabled, bool visible, bool active) {
    SetInputEnabled(inputEnabled);
    SetVisible(visible);
    SetActive(active);
}

void VarnixButton::SetSounds(VarnixSample* pressSound, VarnixSample* releaseSound, VarnixSample* hoverSound) {
    pressSound_ = pressSound;
    releaseSound_ = releaseSound;
    hoverSound_ = hoverSound;
}

void VarnixButton::SetRects(float drawX, float drawY, float drawWidth, float drawHeight, float hitX, float hitY,
                            float hitWidth, float hitHeight) {
    drawRect_ = VarnixRect{drawX, drawY, drawWidth, drawHeight};
    hitRect_ = VarnixRect{hitX, hitY, hitWidth, hitHeight};
    // The label's text area was created with the old width and height, so it is made anew.
    RebuildLabel();
}

void VarnixButton::SetPosition(float x, float y) {
    // Both rectangles get the same corner, so any offset between them is lost; SetPositions keeps
    // them apart.
    SetPositions(x, y, x, y);
}

void VarnixButton::SetPositions(float drawX, float drawY, float hitX, float hitY) {
    drawRect_.x = drawX;
    drawRect_.y = drawY;
    hitRect_.x = hitX;
    hitRect_.y = hitY;
    RebuildLabel();
}

void VarnixButton::SetCentres(float drawCentreX, float drawCentreY, float hitCentreX, float hitCentreY) {
    // Turns a centre into a left edge: centre 512 with width 200 gives 412. A size of zero or less
    // leaves the coordinate as it is, so it then serves as the corner.
    if (drawRect_.width > 0.0f) drawCentreX -= drawRect_.width * 0.5f;
    if (drawRect_.height > 0.0f) drawCentreY -= drawRect_.height * 0.5f;
    if (hitRect_.width > 0.0f) hitCentreX -= hitRect_.width * 0.5f;
    if (hitRect_.height > 0.0f) hitCentreY -= hitRect_.height * 0.5f;
    SetPositions(drawCentreX, drawCentreY, hitCentreX, hitCentreY);
}

// Each leg of the pulse lasts periodMs, so 500 gives 500 ms of fading in and 500 ms of fading out.
// A negative period counts as 0, since converting it to unsigned would give an enormous time.
void VarnixButton::SetFlashing(bool on, int periodMs) {
    flashing_ = on;
    flashPeriod_ = periodMs;
    if (!on) return;
    // The mouse-over look fades in over the period and out again, without end.
    const uint32_t leg = periodMs > 0 ? static_cast<uint32_t>(periodMs) : 0;
    flashOverlay_.SetTexture(mouseOverImage_);
    flashOverlay_.PulseAlpha(0.0f, 1.0f, leg, 0, leg, true, 0);
}

// --- label -------------------------------------------------------------------------------------

std::string VarnixButton::GetCaption() const {
    return label_ ? label_->GetText() : std::string();
}

void VarnixButton::SetLabel(const std::string& text) {
    if (text.empty()) {
        // The font is kept, so a later label needs no second load.
        label_.reset();
        return;
    }
    // The pointer is set before loading, so the file is read at most once per button, even when
    // loading fails and leaves the font empty.
    if (!labelFont_) {
        labelFont_ = std::make_unique<VarnixBitmapFont>();
        labelFont_->LoadIniFile(LabelFontFile);
    }
    if (!label_) MakeLabel();
    label_->SetText(text);
}

void VarnixButton::MakeLabel() {
    label_ = std::make_unique<VarnixTextArea>();
    label_->Create(drawRect_.x, drawRect_.y, drawRect_.width, drawRect_.height);
    // The label gets a plain pointer to the font, so labelFont_ must exist before this call and
    // outlive the label. RebuildLabel can rely on it, because only SetLabel creates the first
    // label.
    label_->SetFont(labelFont_.get());
    label_->SetAlignment(TextAlignCentre | TextAlignMiddle);
}

void VarnixButton::RebuildLabel() {
    if (!label_) return;
    // Copied first, because the text area that holds the text is destroyed next.
    const std::string text = label_->GetText();
    label_.reset();
    MakeLabel();
    label_->SetPosition(drawRect_.x, drawRect_.y);
    label_->SetText(text);
}

const Varnix2DDrawOptions& VarnixButton::LabelOptionsForState() const {
    // The hot key is not considered: while it is held with the mouse elsewhere, the label keeps
    // its normal style even where Draw shows the on-click image.
    if (mouseOver_ && (pressed_ || rightPressed_) && active_) return labelPressed_;
    if (mouseOver_ && active_) return labelMouseOver_;
    if (!active_) return labelDisabled_;
    return labelNormal_;
}

void VarnixButton::DrawFlashOverlay() {
    // The overlay is centred on the hit rectangle, not the draw rectangle, and is placed again at
    // each draw so that it follows a moved button.
    const VarnixPoint centre = GetRectCentre(hitRect_.x, hitRect_.y, hitRect_.width, hitRect_.height);
    flashOverlay_.SetPosition(centre.x, centre.y);
    // Advanced here and not in the button's Update, so the pulse moves on only when the overlay is
    // drawn.
    flashOverlay_.Update();
    flashOverlay_.Draw(-1);
}

// --- drawing -----------------------------------------------------------------------------------

void VarnixButton::DrawInRect(const std::string& image, const Varnix2DDrawOptions* options) const {
    // The developers' check of what the player sees learns of every button drawn; a button without
    // an image is registered too, with nothing that draws it.
    if (ControlRegistry::IsCollecting()) ControlRegistry::Register(this, name_, drawRect_, image);
    Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
    if (!drawManager || image.empty()) return;
    drawManager->DrawImageRect(image, drawRect_.x, drawRect_.y, drawRect_.width, drawRect_.height, options, -1);
}

void VarnixButton::DrawLabelAndFlash(bool drawFlash) {
    if (label_) label_->Draw(&LabelOptionsForState(), -1);
    if (flashing_ && drawFlash) DrawFlashOverlay();
}

void VarnixButton::Draw(const Varnix2DDrawOptions* options, int) {
    if (!IsVisible()) return;
    const bool anyPressed = pressed_ || rightPressed_;
    // The first match wins, and a look without an image falls through to the next. A pressed
    // button lacking an on-click image shows the mouse-over image, or the normal one if that is
    // missing too.
    if (mouseOver_ && anyPressed && active_ && !onClickImage_.empty())
        DrawInRect(onClickImage_, options);
    else if (heldByHotKey_ && active_ && !onClickImage_.empty())
        DrawInRect(onClickImage_, options);
    else if (mouseOver_ && active_ && !mouseOverImage_.empty())
        DrawInRect(mouseOverImage_, options);
    else if (!active_ && !disabledImage_.empty())
        DrawInRect(disabledImage_, options);
    else
        DrawInRect(normalImage_, options);
    DrawLabelAndFlash(true);
}

void VarnixButton::DrawLayered(bool highlight, const Varnix2DDrawOptions* options, int) {
    if (!IsVisible()) return;
    // An inactive button without a disabled image gets no image at all here, whereas Draw falls
    // back to the normal one; its label is still drawn.
    if (active_ || !disabledImage_.empty()) DrawInRect(normalImage_, options);
    const bool anyPressed = pressed_ || rightPressed_;
    if (mouseOver_ && anyPressed && active_ && !onClickImage_.empty()) {
        // highlight stands in for the mouse only in this branch; the on-click look above still
        // needs the real mouse over the button.
        DrawInRect(onClickImage_, options);
    } else if (mouseOver_ || highlight) {
        if (active_ && !mouseOverImage_.empty())
            DrawInRect(mouseOverImage_, options);
        else if (!active_ && !disabledImage_.empty())
            DrawInRect(disabledImage_, options);
    } else if (!active_ && !disabledImage_.empty()) {
        DrawInRect(disabledImage_, options);
    }
    // The flash is left out under highlight, which already shows the same mouse-over image on an
    // active button.
    DrawLabelAndFlash(!highlight);
}
