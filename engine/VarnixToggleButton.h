#pragma once
// A button with a checked state and a fifth image, the on image, shown while checked (check boxes
// and option buttons). A click is reported like any button click; the toggle never changes its
// own state, the owner calls SetChecked from its callback.
#include "engine/VarnixButton.h"

#include <string>

class VarnixToggleButton : public VarnixButton {
public:
    VarnixToggleButton();
    ~VarnixToggleButton() override = default;

    void Update() override;
    using VarnixButton::Draw;
    // Picks among the five images; default options and the default group whatever the argument
    // says. It draws even when the toggle is invisible, and draws no label and no flash overlay.
    void Draw(int renderQueue) override;

    virtual bool IsChecked() const { return checked_; }
    virtual void SetChecked(bool checked) { checked_ = checked; }
    // With the overlay on, the on image is drawn at its own size over the normal image, centred on
    // the on-image position, instead of replacing it.
    virtual void SetOnImageOverlay(bool overlay) { onImageOverlay_ = overlay; }
    virtual void SetOnImagePosition(float x, float y) { onImagePosition_ = VarnixPoint{x, y}; }
    virtual void SetUserValue(int value) { userValue_ = value; }
    virtual int GetUserValue() const { return userValue_; }

    void Setup(const std::string& name, VarnixRect drawRect, VarnixRect hitRect, const std::string& normalImage,
               const std::string& onImage, const std::string& mouseOverImage, const std::string& onClickImage,
               const std::string& disabledImage);

private:
    std::string onImage_;
    bool checked_ = false;
    bool onImageOverlay_ = false;
    int userValue_ = 0;
    VarnixPoint onImagePosition_{0.0f, 0.0f};
};
