/*
 * Turns mouse and key input into GUI events for the owner's callback. Each input handler first
 * offers the event to the base class and reports it only if that did not take it. Presses,
 * releases and keys go through Report, while moves are sent from Update by comparing positions.
 */
#include "engine/VarnixUserInputHandler.h"

#include "engine/VarnixUtilities.h"

namespace {

// Buttons other than left, right and middle map to GUIEventNone, which is still passed to Report.
int PressCode(OIS::MouseButtonID id) {
    switch (id) {
    case OIS::MB_Left:
        return GUIEventLeftPressed;
    case OIS::MB_Right:
        return GUIEventRightPressed;
    case OIS::MB_Middle:
        return GUIEventMiddlePressed;
    default:
        return GUIEventNone;
    }
}

int ReleaseCode(OIS::MouseButtonID id) {
    switch (id) {
    case OIS::MB_Left:
        return GUIEventLeftReleased;
    case OIS::MB_Right:
        return GUIEventRightReleased;
    case OIS::MB_Middle:
        return GUIEventMiddleReleased;
    default:
        return GUIEventNone;
    }
}

} // namespace

VarnixUserInputHandler::VarnixUserInputHandler() : recordedX_(GetMouseX()), recordedY_(GetMouseY()) {
    controlType_ = GUIControlUserInputHandler;
}

// The result tells the input handlers whether the event counts as taken; without a callback or
// with input disabled it is false.
bool VarnixUserInputHandler::Report(int code, int keyCode) {
    if (!HasCallback() || !IsInputEnabled())
        return false;
    return SendEvent(code, keyCode, GetMouseX(), GetMouseY());
}

void VarnixUserInputHandler::Update() {
    VarnixGUIControl::Update();
    if (!HasCallback() || !IsInputEnabled())
        return;
    // The position is the one taken at construction: once the mouse has left it, every frame
    // reports a move until it comes back exactly.
    const float x = GetMouseX();
    const float y = GetMouseY();
    if (x != recordedX_ || y != recordedY_)
        SendEvent(GUIEventMouseMoved, 0, x, y);
}

bool VarnixUserInputHandler::MouseMoved(const OIS::MouseEvent& e) {
    if (VarnixGUIControl::MouseMoved(e))
        return true;
    // Nothing is sent here; a move is only claimed while an accepted press is being held.
    return buttonHeld_;
}

bool VarnixUserInputHandler::MousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (VarnixGUIControl::MousePressed(e, id))
        return true;
    if (!Report(PressCode(id), 0))
        return false;
    buttonHeld_ = true;
    return true;
}

bool VarnixUserInputHandler::MouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    if (VarnixGUIControl::MouseReleased(e, id))
        return true;
    if (!Report(ReleaseCode(id), 0))
        return false;
    // One flag serves all the buttons, so an accepted release of any of them ends the claim on
    // moves.
    buttonHeld_ = false;
    return true;
}

bool VarnixUserInputHandler::KeyPressed(const OIS::KeyEvent& e) {
    if (VarnixGUIControl::KeyPressed(e))
        return true;
    return Report(GUIEventKeyPressed, e.key);
}

bool VarnixUserInputHandler::KeyReleased(const OIS::KeyEvent& e) {
    if (VarnixGUIControl::KeyReleased(e))
        return true;
    return Report(GUIEventKeyReleased, e.key);
}
