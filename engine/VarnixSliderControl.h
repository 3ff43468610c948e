#pragma once
// A puck moving along a groove, horizontally or vertically; its value is the puck's place in its
// range, 0 at one end and 1 at the other. Used for the volume sliders, and as a scroll bar (a
// vertical, tiled groove with arrow images at its ends that step while held and answer the mouse
// wheel). Changes made with the mouse are reported with GUIEventValueChanged.
//
// Rectangles are (x, y, width, height) in screen units of the 1024 x 768 basis; the range is that
// of the puck's left edge (horizontal) or top edge (vertical).
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixUtilities.h"

#include <cstdint>
#include <string>

class VarnixSliderControl : public VarnixGUIControl {
public:
    // A held arrow steps once per this many milliseconds.
    static constexpr uint32_t ArrowStepMs = 25;

    VarnixSliderControl();
    ~VarnixSliderControl() override = default;

    void Update() override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    void Draw(int renderQueue) override;

    void SetupHorizontal(const std::string& name, const std::string& grooveImage, const std::string& puckImage,
                         VarnixRect grooveRect, VarnixRect puckRect, float minX, float maxX);
    void SetupVertical(const std::string& name, const std::string& grooveImage, const std::string& puckImage,
                       VarnixRect grooveRect, VarnixRect puckRect, float minY, float maxY);
    // A vertical, tiled scroll bar at (x, y); groove, puck and arrow sizes come from the textures.
    // Without both arrow images there are no arrows. Give its length with SetGrooveLength next.
    void SetupScrollBar(const std::string& name, const std::string& grooveImage, const std::string& puckImage,
                        const std::string& upImage, const std::string& downImage, float x, float y);
    void SetGroovePosition(float x, float y);
    void SetGrooveLength(float length);
    void SetScrollStep(float step) { scrollStep_ = step; }
    // No event is sent.
    void SetValue(float value, bool clamp);
    // 0 while the range is empty.
    float GetValue() const;
    bool IsDragging() const { return dragging_; }
    void StopDragging() { dragging_ = false; }
    VarnixPoint GetGrooveImageSize() const;

    VarnixRect GetPuckRect() const { return puckRect_; }
    VarnixRect GetGrooveRect() const { return grooveRect_; }
    bool IsVertical() const { return vertical_; }
    float GetRangeMin() const { return vertical_ ? minY_ : minX_; }
    float GetRangeMax() const { return vertical_ ? maxY_ : maxX_; }
    float GetScrollStep() const { return scrollStep_; }
    bool IsUpArrowHeld() const { return upHeld_; }
    bool IsDownArrowHeld() const { return downHeld_; }

protected:
    // The puck's edge along the slider's axis.
    float GetPuckEdge() const { return vertical_ ? puckRect_.y : puckRect_.x; }
    void SetPuckEdge(float edge);
    void ReleaseHolds();
    // A dragged puck goes where the pointer is, the grab offset kept.
    void FollowPointer();
    // Range of a vertical groove: from below the up arrow to where the puck touches the down arrow.
    void RecomputeVerticalRange();

    bool vertical_ = false;
    bool tiled_ = false;
    float minX_ = 0.0f;
    float maxX_ = 0.0f;
    float minY_ = 0.0f;
    float maxY_ = 0.0f;
    VarnixRect puckRect_{0.0f, 0.0f, 0.0f, 0.0f};
    VarnixRect grooveRect_{0.0f, 0.0f, 0.0f, 0.0f};
    std::string grooveImage_;
    std::string puckImage_;
    std::string upImage_;
    std::string downImage_;
    bool dragging_ = false;
    bool upHeld_ = false;
    bool downHeld_ = false;
    uint32_t lastUpdate_;
    uint32_t heldTime_ = 0;
    float dragOffsetX_ = 0.0f;
    float dragOffsetY_ = 0.0f;
    float scrollStep_ = 0.0f;
    float tileHeight_ = 0.0f;
    float tileWidth_ = 0.0f;
    float upArrowHeight_ = 0.0f;
    float downArrowHeight_ = 0.0f;

private:
    // The part every set-up shares.
    void SetNameAndImages(const std::string& name, const std::string& grooveImage, const std::string& puckImage);
};
