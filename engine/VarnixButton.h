#pragma once
// The image button of every screen: four looks (normal, mouse-over, on-click, disabled) drawn in a
// draw rectangle, clicks taken in a separate hit rectangle, an optional hot key, optional right
// clicks, hover / press / release sounds, an optional text label and an attention flash.
//
// Input runs idle -> mouse over (hover sound) -> pressed (press sound) -> release inside (click
// event, release sound) -> idle; leaving the hit rectangle while pressed cancels the press. The
// hot key runs the same cycle without the mouse. The button never looks at its own visible or
// input-enabled flag for input: the owner's fan-out decides whether it sees an event at all, so an
// active but invisible button still takes clicks.
//
// Rectangles are (x, y, width, height) in screen units of the 1024 x 768 basis.
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixUtilities.h"

#include <memory>
#include <string>

class VarnixBitmapFont;
class VarnixSample;
class VarnixTextArea;

class VarnixButton : public VarnixGUIControl {
public:
    // Font of the button labels.
    static constexpr const char* LabelFontFile = "../../Gfx/Fonts/ArialNarrow15pt.ini";

    VarnixButton();
    // Unloads the normal, mouse-over and on-click images (the disabled image is shared between
    // buttons and stays loaded).
    ~VarnixButton() override;

    void Update() override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    // The label's text; empty without a label.
    std::string GetCaption() const override;

    // The base control's draw (draws nothing) stays reachable beside the button's own draws.
    using VarnixGUIControl::Draw;
    // Base image and on top the state's image; with highlight the mouse-over look shows even
    // without the mouse. Ignores the hot key.
    virtual void DrawLayered(bool highlight, const Varnix2DDrawOptions* options, int renderQueue);
    // The one image of the present state. The render queue has no effect: buttons always go to
    // the draw manager's default group.
    virtual void Draw(const Varnix2DDrawOptions* options, int renderQueue);

    virtual void SetHotKey(int oisKeyCode) { hotKey_ = oisKeyCode; }
    virtual void SetActive(bool active) { active_ = active; }
    virtual bool IsActive() const { return active_; }
    virtual void SetStates(bool inputEnabled, bool visible, bool active);
    virtual void SetRightClickEnabled(bool enabled) { rightClicksOn_ = enabled; }
    virtual bool IsRightClickEnabled() const { return rightClicksOn_; }
    // The samples belong to the owner and must outlive the button; null = silent.
    virtual void SetSounds(VarnixSample* pressSound, VarnixSample* releaseSound, VarnixSample* hoverSound);
    // A text drawn centred in the draw rect with the button's own font (LabelFontFile, loaded with
    // the first label). An empty text removes the label.
    virtual void SetLabel(const std::string& text);
    virtual bool IsPressed() const { return pressed_; }
    virtual bool IsMouseOver() const { return mouseOver_; }
    virtual void SetRects(float drawX, float drawY, float drawWidth, float drawHeight, float hitX, float hitY,
                          float hitWidth, float hitHeight);
    // The top-left of both rectangles.
    virtual void SetPosition(float x, float y);
    virtual void SetPositions(float drawX, float drawY, float hitX, float hitY);
    virtual void SetCentres(float drawCentreX, float drawCentreY, float hitCentreX, float hitCentreY);
    virtual void SetLabelStyleNormal(Varnix2DDrawOptions options) { labelNormal_ = options; }
    virtual void SetLabelStyleMouseOver(Varnix2DDrawOptions options) { labelMouseOver_ = options; }
    virtual void SetLabelStylePressed(Varnix2DDrawOptions options) { labelPressed_ = options; }
    virtual void SetLabelStyleDisabled(Varnix2DDrawOptions options) { labelDisabled_ = options; }
    virtual VarnixRect GetDrawRect() const { return drawRect_; }

    void Setup(const std::string& name, VarnixRect drawRect, VarnixRect hitRect, const std::string& normalImage,
               const std::string& mouseOverImage, const std::string& onClickImage, const std::string& disabledImage);
    // The mouse-over image pulses over the button: alpha 0 -> 1 over the period and back, without
    // end. Turning it off only stops the overlay from being drawn.
    void SetFlashing(bool on, int periodMs);
    bool IsFlashing() const { return flashing_; }
    int GetFlashPeriod() const { return flashPeriod_; }

    VarnixRect GetHitRect() const { return hitRect_; }
    bool IsRightPressed() const { return rightPressed_; }
    bool IsHeldByHotKey() const { return heldByHotKey_; }
    int GetHotKey() const { return hotKey_; }
    // The label's text area (null without a label) and the overlay a flashing button draws.
    VarnixTextArea* GetLabel() const { return label_.get(); }
    const VarnixMovingTexture& GetFlashOverlay() const { return flashOverlay_; }

protected:
    bool IsMouseInHitRect() const;
    // Draws one of the looks over the draw rectangle and, while the developers' check collects
    // controls (engine/ControlRegistry.h), registers the button with that look's texture.
    void DrawInRect(const std::string& image, const Varnix2DDrawOptions* options) const;
    // Label and flash overlay after the images of either draw.
    void DrawLabelAndFlash(bool drawFlash);

    VarnixRect drawRect_{0.0f, 0.0f, 0.0f, 0.0f};
    VarnixRect hitRect_{0.0f, 0.0f, 0.0f, 0.0f};
    std::string normalImage_;
    std::string mouseOverImage_;
    std::string onClickImage_;
    std::string disabledImage_;
    bool pressed_ = false;
    bool rightPressed_ = false;
    bool mouseOver_ = false;
    bool heldByHotKey_ = false;
    bool rightClicksOn_ = false;
    bool active_ = true;
    bool flashing_ = false;
    int flashPeriod_ = 0;
    int hotKey_ = 0; // 0 = none

private:
    static void PlaySample(VarnixSample* sample);
    // Sends a click (or right click) and, when someone listened, plays the release sound.
    void ReportClick(int eventCode, const std::string& text);
    // A text area for the present draw rectangle, in the label font, centred both ways.
    void MakeLabel();
    // Keeps the text and makes the label again for the present draw rectangle.
    void RebuildLabel();
    const Varnix2DDrawOptions& LabelOptionsForState() const;
    void DrawFlashOverlay();

    VarnixSample* hoverSound_ = nullptr;
    VarnixSample* pressSound_ = nullptr;
    VarnixSample* releaseSound_ = nullptr;
    std::unique_ptr<VarnixBitmapFont> labelFont_; // before the label, which uses it
    std::unique_ptr<VarnixTextArea> label_;
    Varnix2DDrawOptions labelNormal_;
    Varnix2DDrawOptions labelMouseOver_;
    Varnix2DDrawOptions labelPressed_;
    Varnix2DDrawOptions labelDisabled_;
    VarnixMovingTexture flashOverlay_;
};
