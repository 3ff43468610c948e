/*
 * Passes a widget's updates and input on to the base listener and reports back to the owner
 * through a single callback. SetCallback stores the function together with a context pointer, and
 * SendEvent hands that same pointer back with an event filled in from the control's own name and
 * id. Until a callback is set, events are dropped.
 */
#include "engine/VarnixGUIControl.h"

VarnixGUIControl::~VarnixGUIControl() { controlType_ = GUIControlNone; }

void VarnixGUIControl::Update() { VarnixInputListener::Update(); }

bool VarnixGUIControl::MouseMoved(const OIS::MouseEvent& e) { return VarnixInputListener::MouseMoved(e); }

bool VarnixGUIControl::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixInputListener::MousePressed(e, id);
}

bool VarnixGUIControl::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    return VarnixInputListener::MouseReleased(e, id);
}

bool VarnixGUIControl::KeyPressed(const OIS::KeyEvent& e) { return VarnixInputListener::KeyPressed(e); }

bool VarnixGUIControl::KeyReleased(const OIS::KeyEvent& e) { return VarnixInputListener::KeyReleased(e); }

void VarnixGUIControl::SetCallback(void* context, GUIEventCallback fn) {
    callbackContext_ = context;
    callback_ = fn;
}

// True means only that a callback was called; what the owner did with the event does not come back
// this way.
bool VarnixGUIControl::SendEvent(int eventCode, int keyCode, float x, float y, const std::string& text) {
    if (!callback_)
        return false;
    GUIEvent event;
    event.controlName = name_;
    event.controlId = controlId_;
    event.eventCode = eventCode;
    event.keyCode = keyCode;
    event.x = x;
    event.y = y;
    event.text = text;
    callback_(callbackContext_, event);
    return true;
}
