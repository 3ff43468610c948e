#pragma once
// The system mouse pointer. The game draws its own pointer (MouseCursor) and hides the system
// one over its window. Visibility is a state, not a counter: hiding twice and showing once leaves
// the pointer shown.
//
// Under X11 the pointer is hidden with the XFIXES extension when the server has it, and
// otherwise by giving the window an invisible cursor. Until a window is registered the state is
// only kept; it is applied to the window as soon as one is registered.

namespace Platform {

void SetSystemCursorVisible(bool visible);
bool IsSystemCursorVisible();

// The X11 window (its XID) whose pointer is hidden; 0 unregisters it, which shows the pointer on
// the old window again. Must be called before that window is destroyed.
void SetCursorWindow(unsigned long xWindow);
unsigned long GetCursorWindow();

enum class SystemCursorBackend {
    StateOnly,       // no window registered, or no display to talk to: only the state is kept
    XFixes,          // XFixesHideCursor / XFixesShowCursor
    InvisibleCursor, // an empty cursor defined on the window
};
SystemCursorBackend GetSystemCursorBackend();

// Test seam: with false, the invisible-cursor way is used even where XFIXES exists. Takes effect
// at the next SetCursorWindow.
void SetCursorAllowXFixes(bool allow);

} // namespace Platform
