#pragma once
// Copy and paste of plain text (the edit boxes' Ctrl + C, Ctrl + X and Ctrl + V).
//
// Until an X11 display is registered the clipboard is a process-wide text: what was set is what
// is read. With a display registered the text travels through the X11 CLIPBOARD selection, so
// other programs see what the game copies and the game pastes what they copied. The selection is
// owned by a small unmapped window on a display connection of our own; X11 delivers requests
// for its contents as events on that connection, which PumpClipboardEvents answers, so the frame
// loop calls it once per frame.
#include <string>

namespace Platform {

// The text on the clipboard; "" when there is none (or it cannot be had within a second).
std::string GetClipboardText();
// Puts the text on the clipboard (also kept as the process-wide text).
void SetClipboardText(const std::string& text);

// Registers the display of the game window (an X11 `Display*`) and the window (its XID). The
// clipboard then opens its own connection to the same display. A null display (or 0 window)
// goes back to the process-wide text. Call it again after the window was re-created.
void SetClipboardWindow(unsigned long xWindow, void* display);
// Opens the clipboard's connection to the named X11 display (e.g. ":0") without a game window.
// False, and the process-wide text is used, when the display cannot be opened. "" closes it.
bool OpenClipboardDisplay(const std::string& displayName);
// True while the X11 selection is used.
bool IsClipboardUsingX11();

// Answers other programs' requests for the text the game put on the clipboard. Call once per
// frame; cheap when nothing is pending.
void PumpClipboardEvents();

} // namespace Platform
