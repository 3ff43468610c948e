#pragma once
// An invisible control that reports raw mouse and key input to its owner as GUI events, for
// screens whose input is not made of buttons (bonus games, prompts). It reports only what none
// of its own children took.
#include "engine/VarnixGUIControl.h"

class VarnixUserInputHandler : public VarnixGUIControl {
public:
    VarnixUserInputHandler();
    ~VarnixUserInputHandler() override = default;

    void Update() override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;
    virtual void SetName(const std::string& name) { name_ = name; }

    bool IsButtonHeld() const { return buttonHeld_; }

private:
    bool Report(int code, int keyCode);

    float recordedX_;
    float recordedY_;
    bool buttonHeld_ = false;
};
