/*
 * Turns mouse input into the place of a puck on a groove, and that place into a value. The value
 * itself is not stored: GetValue derives it from the puck's edge and the range, and SetValue
 * places the edge, so code that changes the range has to read the value first and apply it again.
 * Pressing records a grab offset or a held arrow, which Update turns into movement; the wheel and
 * the end of a drag move the puck at once. A scroll bar gets its range from the groove's height,
 * so SetupScrollBar comes before SetGrooveLength.
 */
#include "engine/VarnixSliderControl.h"

#include "engine/Varnix2DDrawManager.h"
#include "platform/Clock.h"

namespace {

// The upper bound is tested last and wins when the bounds cross, as they do for a groove too short
// for its puck and arrows: the result is then high for every value.
float Clamp(float value, float low, float high) {
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
}

// Divides pixels by the basis to get the units the rectangles use. Without a draw manager or an
// image name the size is 0, so the set-up still runs.
float TextureWidth(Varnix2DDrawManager* drawManager, const std::string& name) {
    return (drawManager && !name.empty()) ? drawManager->GetTextureWidth(name) / PixelBasisWidth : 0.0f;
}

float TextureHeight(Varnix2DDrawManager* drawManager, const std::string& name) {
    return (drawManager && !name.empty()) ? drawManager->GetTextureHeight(name) / PixelBasisHeight : 0.0f;
}

} // namespace

// Starting from the present time keeps the first Update from counting the whole clock reading as
// elapsed time.
VarnixSliderControl::VarnixSliderControl() : lastUpdate_(timeGetTime()) {
    controlType_ = GUIControlSlider;
}

// --- set-up ------------------------------------------------------------------------------------

void VarnixSliderControl::SetNameAndImages(const std::string& name, const std::string& grooveImage,
                                           const std::string& puckImage) {
    name_ = name;
    grooveImage_ = grooveImage;
    puckImage_ = puckImage;
}

// The range is taken as given, not derived from the groove, and the puck's starting place in it
// decides the first value.
void VarnixSliderControl::SetupHorizontal(const std::string& name, const std::string& grooveImage,
                                          const std::string& puckImage, VarnixRect grooveRect, VarnixRect puckRect,
                                          float minX, float maxX) {
    SetNameAndImages(name, grooveImage, puckImage);
    grooveRect_ = grooveRect;
    puckRect_ = puckRect;
    minX_ = minX;
    maxX_ = maxX;
}

void VarnixSliderControl::SetupVertical(const std::string& name, const std::string& grooveImage,
                                        const std::string& puckImage, VarnixRect grooveRect, VarnixRect puckRect,
                                        float minY, float maxY) {
    SetNameAndImages(name, grooveImage, puckImage);
    grooveRect_ = grooveRect;
    puckRect_ = puckRect;
    minY_ = minY;
    maxY_ = maxY;
    // Switches the range and puck edge accessors to y. The arrow heights stay 0 here unless a
    // scroll bar was set up before, which leaves no strip for arrow clicks.
    vertical_ = true;
}

void VarnixSliderControl::SetupScrollBar(const std::string& name, const std::string& grooveImage,
                                         const std::string& puckImage, const std::string& upImage,
                                         const std::string& downImage, float x, float y) {
    SetNameAndImages(name, grooveImage, puckImage);
    upImage_ = upImage;
    downImage_ = downImage;
    vertical_ = true;
    tiled_ = true;

    // The sizes come from the textures, so make sure they are loaded (no-op when they are).
    Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
    // Has to come before the measuring below, which asks the manager for the size of each texture.
    if (drawManager) {
        for (const std::string* image : {&grooveImage_, &puckImage_, &upImage_, &downImage_}) {
            if (!image->empty()) drawManager->LoadTexture(*image, "General");
        }
    }
    tileWidth_ = TextureWidth(drawManager, grooveImage_);
    tileHeight_ = TextureHeight(drawManager, grooveImage_);
    // The groove is one tile wide: that is the strip in which the arrows take clicks.
    grooveRect_ = VarnixRect{x, y, tileWidth_, grooveRect_.height};
    puckRect_ = VarnixRect{x, y, TextureWidth(drawManager, puckImage_), TextureHeight(drawManager, puckImage_)};
    // With arrows the range is left alone until SetGrooveLength; on a new control it is empty
    // until then and GetValue answers 0.
    if (!upImage_.empty() && !downImage_.empty()) {
        upArrowHeight_ = TextureHeight(drawManager, upImage_);
        downArrowHeight_ = TextureHeight(drawManager, downImage_);
    } else {
        RecomputeVerticalRange();
    }
}

// The range is that of the puck's top edge, so the puck's own height comes off the lower end. A
// groove at y 0.1 of height 0.5, with a puck of 0.05 and arrows of 0.04, gives 0.14 to 0.51.
void VarnixSliderControl::RecomputeVerticalRange() {
    minY_ = grooveRect_.y + upArrowHeight_;
    maxY_ = grooveRect_.y + grooveRect_.height - puckRect_.height - downArrowHeight_;
}

// A grab offset or a held arrow belongs to the old geometry, so moving or resizing the groove ends
// both.
void VarnixSliderControl::ReleaseHolds() {
    dragging_ = false;
    upHeld_ = false;
    downHeld_ = false;
}

void VarnixSliderControl::SetGroovePosition(float x, float y) {
    // Setting the same place again must not end a running drag, as ReleaseHolds below would.
    if (x == grooveRect_.x && y == grooveRect_.y) return;
    const float value = GetValue();
    ReleaseHolds();
    grooveRect_.x = x;
    grooveRect_.y = y;
    if (vertical_) {
        puckRect_.x = x;
        // Still uses the old range, but only its length, which a move does not change. With a
        // range of 0.14 to 0.51, an up arrow of 0.04 and value 0.5, moving to y 0.2 puts the puck
        // at 0.2 + 0.04 + 0.185 = 0.425, the middle of the new range 0.24 to 0.61.
        puckRect_.y = y + upArrowHeight_ + value * (maxY_ - minY_);
        RecomputeVerticalRange();
    } else {
        // Only vertical sliders are ever moved; a horizontal one keeps its old range.
        puckRect_.y = y;
        puckRect_.x = x + value * (maxX_ - minX_);
    }
}

void VarnixSliderControl::SetGrooveLength(float length) {
    // Read before the range changes and applied again at the end, so the puck keeps its
    // proportion. A horizontal groove only changes its width: its range stays, and the puck with
    // it.
    const float value = GetValue();
    ReleaseHolds();
    if (vertical_) {
        grooveRect_.height = length;
        RecomputeVerticalRange();
    } else {
        grooveRect_.width = length;
    }
    SetValue(value, false);
}

// --- value -------------------------------------------------------------------------------------

void VarnixSliderControl::SetPuckEdge(float edge) {
    if (vertical_)
        puckRect_.y = edge;
    else
        puckRect_.x = edge;
}

// Unclamped values outside 0..1 place the puck beyond its range. For a range of 0.2 to 0.6, value
// 0.25 puts the edge at 0.3.
void VarnixSliderControl::SetValue(float value, bool clamp) {
    if (clamp) value = Clamp(value, 0.0f, 1.0f);
    const float low = GetRangeMin();
    SetPuckEdge(low + value * (GetRangeMax() - low));
}

float VarnixSliderControl::GetValue() const {
    const float low = GetRangeMin();
    const float range = GetRangeMax() - low;
    // A scroll bar with nothing to scroll has an empty range: it stands at the start.
    if (range == 0.0f) return 0.0f;
    return (GetPuckEdge() - low) / range;
}

// The size of the texture itself, which may differ from the rectangle the groove is drawn in.
VarnixPoint VarnixSliderControl::GetGrooveImageSize() const {
    if (grooveImage_.empty()) return VarnixPoint{0.0f, 0.0f};
    Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
    return VarnixPoint{TextureWidth(drawManager, grooveImage_), TextureHeight(drawManager, grooveImage_)};
}

// --- input -------------------------------------------------------------------------------------

void VarnixSliderControl::FollowPointer() {
    // A puck grabbed 0.02 from its edge stands at 0.28 when the pointer is at 0.30. The clamp
    // holds it at the end of the range when the pointer goes further.
    const VarnixPoint mouse = GetMousePosition();
    if (vertical_)
        puckRect_.y = Clamp(mouse.y - dragOffsetY_, minY_, maxY_);
    else
        puckRect_.x = Clamp(mouse.x - dragOffsetX_, minX_, maxX_);
}

void VarnixSliderControl::Update() {
    const uint32_t now = timeGetTime();
    if (!IsInputEnabled()) {
        // Time spent disabled is not arrow holding.
        lastUpdate_ = now;
        return;
    }
    if (dragging_) FollowPointer();
    if (vertical_) {
        // Also runs while no arrow is held; a press on an arrow sets it back to 0. The unsigned
        // subtraction stays right when the millisecond clock wraps round.
        heldTime_ += now - lastUpdate_;
        if (upHeld_ || downHeld_) {
            const float steps = static_cast<float>(heldTime_ / ArrowStepMs);
            const float delta = upHeld_ ? -scrollStep_ * steps : scrollStep_ * steps;
            SetValue(GetValue() + delta, true);
            // Keeps the part of a step not yet used, so the speed does not depend on the frame
            // rate: 60 ms give two steps and carry 10 ms over.
            heldTime_ %= ArrowStepMs;
        }
    }
    lastUpdate_ = now;
}

bool VarnixSliderControl::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!IsInputEnabled()) return false;
    // The base class is asked first, and a press it takes starts neither a drag nor an arrow.
    if (VarnixGUIControl::MousePressed(e, id)) return true;
    if (dragging_) return false;
    const VarnixPoint mouse = GetMousePosition();
    // Tested before the arrows, so the puck wins where they overlap. The button is not checked:
    // whichever one is pressed can start a drag.
    if (IsPointInRect(mouse.x, mouse.y, puckRect_.x, puckRect_.y, puckRect_.width, puckRect_.height)) {
        dragging_ = true;
        if (vertical_)
            dragOffsetY_ = mouse.y - puckRect_.y;
        else
            dragOffsetX_ = mouse.x - puckRect_.x;
        return true;
    }
    if (vertical_ && mouse.x >= grooveRect_.x && mouse.x < grooveRect_.x + grooveRect_.width) {
        const float top = grooveRect_.y;
        const float bottom = grooveRect_.y + grooveRect_.height;
        // Both arrow strips are empty when their height is 0, so a slider without arrows falls
        // through to false, as does a press on the bare groove.
        if (mouse.y >= top && mouse.y < top + upArrowHeight_) {
            upHeld_ = true;
            heldTime_ = 0;
            return true;
        }
        if (mouse.y > bottom - downArrowHeight_ && mouse.y <= bottom) {
            downHeld_ = true;
            heldTime_ = 0;
            return true;
        }
    }
    return false;
}

bool VarnixSliderControl::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (!IsInputEnabled()) return false;
    // Cleared before the base class is asked, so that a release it takes still stops the stepping.
    upHeld_ = false;
    downHeld_ = false;
    if (VarnixGUIControl::MouseReleased(e, id)) return true;
    if (!dragging_) return false;
    // Where the button came up is where the drag ends, though no frame came between the press
    // and the release (a quick flick, or a slow frame): the move was sent as it came.
    FollowPointer();
    dragging_ = false;
    return true;
}

bool VarnixSliderControl::MouseMoved(const OIS::MouseEvent& e) {
    if (!IsInputEnabled()) return false;
    if (dragging_) {
        // Sent before this frame's Update moves the puck: GetValue still answers last frame's place.
        SendEvent(GUIEventValueChanged);
        return true;
    }
    if (!vertical_ || e.state.Z.rel == 0) return false;
    // Turning the wheel away from the user scrolls towards the start.
    const float step = e.state.Z.rel > 0 ? -scrollStep_ : scrollStep_;
    SetValue(GetValue() + step, true);
    SendEvent(GUIEventValueChanged);
    return true;
}

bool VarnixSliderControl::KeyPressed(const OIS::KeyEvent&) {
    return false;
}

bool VarnixSliderControl::KeyReleased(const OIS::KeyEvent&) {
    return false;
}

// --- drawing -----------------------------------------------------------------------------------

void VarnixSliderControl::Draw(int renderQueue) {
    Varnix2DDrawManager* drawManager = GetVarnix2DDrawManager();
    if (!drawManager) return;
    const VarnixRect& g = grooveRect_;
    if (!grooveImage_.empty()) {
        if (!tiled_) {
            drawManager->DrawImageRectBlended(grooveImage_, g.x, g.y, g.width, g.height, nullptr, renderQueue);
        } else {
            // The same condition as in SetupScrollBar: with only one arrow image neither is drawn
            // and the tiles take the full height.
            const bool arrows = !upImage_.empty() && !downImage_.empty();
            const float up = arrows ? upArrowHeight_ : 0.0f;
            const float down = arrows ? downArrowHeight_ : 0.0f;
            if (arrows)
                drawManager->DrawImageRectBlended(upImage_, g.x, g.y, TextureWidth(drawManager, upImage_), up, nullptr,
                                                  renderQueue);
            // A groove texture of no height would never fill the groove.
            if (tileHeight_ > 0.0f) {
                const float end = g.y + g.height - down;
                for (int i = 0;; ++i) {
                    // Computed from the index rather than summed up, so rounding does not build up
                    // along the groove. Tiles are not cut: with a groove from 0 to 0.5, arrows of
                    // 0.04 and tiles of 0.05, the ninth starts at 0.44 and reaches 0.49, into the
                    // place of the down arrow, which is drawn after it.
                    const float y = g.y + up + static_cast<float>(i) * tileHeight_;
                    if (y >= end) break;
                    drawManager->DrawImageRectBlended(grooveImage_, g.x, y, tileWidth_, tileHeight_, nullptr,
                                                      renderQueue);
                }
            }
            if (arrows)
                drawManager->DrawImageRectBlended(downImage_, g.x, g.y + g.height - down,
                                                  TextureWidth(drawManager, downImage_), down, nullptr, renderQueue);
        }
    }
    if (!puckImage_.empty())
        drawManager->DrawImageRectBlended(puckImage_, puckRect_.x, puckRect_.y, puckRect_.width, puckRect_.height,
                                          nullptr, renderQueue);
}
