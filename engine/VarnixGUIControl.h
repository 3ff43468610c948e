#pragma once
// Base of every widget and of the full-screen panels: a name, an id, a caption, a visibility
// flag, a type code and one callback through which the widget reports to its owner.
//
// The callback runs synchronously from inside input handling, and the widget may still touch
// its own fields after it returns: an owner must never delete the control that is calling it.
#include "engine/GUIEvent.h"
#include "engine/VarnixInputListener.h"

#include <string>

class VarnixGUIControl : public VarnixInputListener {
public:
    VarnixGUIControl() = default;
    ~VarnixGUIControl() override;

    void Update() override;
    bool MouseMoved(const OIS::MouseEvent& e) override;
    bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool KeyPressed(const OIS::KeyEvent& e) override;
    bool KeyReleased(const OIS::KeyEvent& e) override;

    // renderQueue -1 means the 2D draw manager's default group.
    virtual void Draw(int renderQueue) {}
    void SetCallback(void* context, GUIEventCallback fn);
    virtual void SetVisible(bool visible) { visible_ = visible; }
    virtual bool IsVisible() const { return visible_; }
    virtual std::string GetName() const { return name_; }
    virtual std::string GetCaption() const { return caption_; }
    virtual GUIControlType GetControlType() const { return controlType_; }

    int GetControlId() const { return controlId_; }
    void SetControlId(int id) { controlId_ = id; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

protected:
    // Builds the event with this control's name and id and calls the callback, when one is set.
    // Returns false when nothing was sent.
    bool SendEvent(int eventCode, int keyCode = 0, float x = 0.0f, float y = 0.0f, const std::string& text = "");
    bool HasCallback() const { return callback_ != nullptr; }

    GUIControlType controlType_ = GUIControlNone;
    std::string name_;

private:
    GUIEventCallback callback_ = nullptr;
    void* callbackContext_ = nullptr;
    int controlId_ = 0;
    std::string caption_;
    bool visible_ = true;
};
