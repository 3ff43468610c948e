#pragma once
// What a widget reports to its owner, synchronously, through its one callback.
#include <string>

enum GUIEventCode : int {
    GUIEventNone = 0,
    GUIEventClicked = 1,
    GUIEventRightClicked = 2,
    GUIEventLeftPressed = 3,
    GUIEventMiddlePressed = 4,
    GUIEventRightPressed = 5,
    GUIEventLeftReleased = 6,
    GUIEventMiddleReleased = 7,
    GUIEventRightReleased = 8,
    GUIEventMouseMoved = 9,
    GUIEventValueChanged = 10,
    GUIEventKeyPressed = 12,
    GUIEventKeyReleased = 13,
    GUIEventSelectionChanged = 21,
    GUIEventListRedrawn = 26,
};

enum GUIControlType : int {
    GUIControlNone = 0,
    GUIControlPanel = 1,
    GUIControlButton = 3,
    GUIControlEditBox = 4,
    GUIControlSlider = 5,
    GUIControlSnappingSlider = 6,
    GUIControlTextArea = 7,
    GUIControlToggleButton = 8,
    GUIControlUserInputHandler = 9,
};

struct GUIEvent {
    std::string controlName;
    int controlId = 0;
    int eventCode = GUIEventNone;
    int keyCode = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
};

// The owner registers a plain function and gets its context pointer back.
using GUIEventCallback = void (*)(void* context, GUIEvent event);
