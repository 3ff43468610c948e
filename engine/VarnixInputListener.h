#pragma once
// Base of everything that receives mouse and key input: screens, widgets and several managers.
// A listener passes each event on to its children in order; the first child that takes the
// event ends the walk.
#include <OISKeyboard.h>
#include <OISMouse.h>

#include <vector>

class VarnixInputListener {
public:
    VarnixInputListener() = default;
    virtual ~VarnixInputListener() = default;
    VarnixInputListener(const VarnixInputListener&) = delete;
    VarnixInputListener& operator=(const VarnixInputListener&) = delete;

    virtual void Update();
    virtual bool MouseMoved(const OIS::MouseEvent& e);
    virtual bool MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id);
    virtual bool MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id);
    virtual bool QueryChildren();
    virtual bool KeyPressed(const OIS::KeyEvent& e);
    virtual bool KeyReleased(const OIS::KeyEvent& e);
    virtual void SetInputEnabled(bool enabled);
    virtual void AddChild(VarnixInputListener* child, bool atFront = false);
    virtual void RemoveChild(VarnixInputListener* child);

    bool IsInputEnabled() const { return inputEnabled_; }
    const std::vector<VarnixInputListener*>& GetChildren() const { return children_; }

private:
    // Walks the children by index, reading the count anew at every step, so a child added
    // during the walk is visited too.
    template <typename Call> bool FanOut(Call call);

    std::vector<VarnixInputListener*> children_; // not owned, never null
    bool inputEnabled_ = true;
};
