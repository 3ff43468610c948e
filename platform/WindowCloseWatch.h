#pragma once
// Notices when the desktop asks the game window to close (the window manager's close button, or
// WM_DELETE_WINDOW sent by any other program). The window is marked as taking part in that
// protocol, and each frame the frame loop asks whether such a request arrived.
namespace Platform {

// `display` is the X11 Display* of the window's connection. False when there is no display. The
// window's expose events are asked for too (WindowExposed).
bool WatchWindowClose(void* display, unsigned long window);
// True once a close request for the watched window arrived (checked without blocking).
bool WindowCloseRequested();
// True once the X server has said that the watched window (or anything drawn into it) no longer
// exists: the window was destroyed under the game rather than asked to close. While watching, X
// errors are logged instead of ending the program, so the game can still settle and save.
bool WindowLost();
// Asks the X server at once whether the watched window still exists (one round trip) and returns
// false once it is lost. Called right before a frame is drawn: a graphics driver that finds the
// window gone in the middle of a frame may read a size it never got back and crash.
bool ConfirmWindowPresent();
// True when part of the watched window was uncovered since the last call (an expose event: what
// was drawn there is gone until the window is drawn again), checked without blocking.
bool WindowExposed();
// Stops watching (before the window goes away).
void StopWatchingWindowClose();

} // namespace Platform
