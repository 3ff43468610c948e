/*
 * Keeps whether the system pointer should be shown and, once a window is registered, carries that
 * state to the X server over a connection of its own. Registering a window first undoes the hiding
 * on the old one, then picks a way to hide the pointer and applies the kept state. The wanted
 * state and what was last done to the window are held apart, so that only differences are sent.
 * One mutex guards all of it: the public functions take it, and the helpers rely on it being held.
 */
#include "platform/Cursor.h"

#include "platform/Log.h"

#include <mutex>
#include <string>

#if defined(VARNIX_HAVE_X11)
#include "platform/X11ErrorTrap.h"

#include <X11/Xlib.h>
#include <functional>
#if defined(VARNIX_HAVE_XFIXES)
#include <X11/extensions/Xfixes.h>
#endif
#endif

namespace Platform {

namespace {

std::mutex g_cursorMutex;
bool g_visible = true;
unsigned long g_window = 0;
bool g_allowXFixes = true;
SystemCursorBackend g_backend = SystemCursorBackend::StateOnly;

#if defined(VARNIX_HAVE_X11)

Display* g_display = nullptr; // our own connection; XFIXES hiding lasts as long as it is open
bool g_hiddenOnWindow = false;
::Cursor g_invisibleCursor = 0;

// A window that vanished under us is no reason to end the program: errors are logged.
bool RunTrapped(const std::function<void()>& requests, const char* what) {
    return RunTrappedXRequests(g_display, requests, "Cursor", what);
}

bool MakeInvisibleCursor() {
    if (g_invisibleCursor) return true;
    static const char emptyBits[1] = {0};
    const Window root = DefaultRootWindow(g_display);
    // The same all-zero bitmap serves as shape and mask; with no mask bit set no pixel is drawn,
    // so the colours do not matter. The bitmap may be freed once the cursor exists.
    Pixmap empty = XCreateBitmapFromData(g_display, root, emptyBits, 1, 1);
    if (!empty) return false;
    XColor black{};
    g_invisibleCursor = XCreatePixmapCursor(g_display, empty, empty, &black, &black, 0, 0);
    XFreePixmap(g_display, empty);
    return g_invisibleCursor != 0;
}

// Brings the window in line with the wanted state; only real changes reach the server (XFIXES
// rejects a show without an earlier hide, and ignores a second hide).
void ApplyState() {
    if (!g_display || !g_window || g_backend == SystemCursorBackend::StateOnly) return;
    const bool hide = !g_visible;
    if (hide == g_hiddenOnWindow) return;
    const Window window = static_cast<Window>(g_window);
    bool ok = false;
#if defined(VARNIX_HAVE_XFIXES)
    if (g_backend == SystemCursorBackend::XFixes) {
        ok = RunTrapped(
            [&] {
                if (hide)
                    XFixesHideCursor(g_display, window);
                else
                    XFixesShowCursor(g_display, window);
            },
            hide ? "hiding the pointer" : "showing the pointer");
    }
#endif
    if (g_backend == SystemCursorBackend::InvisibleCursor) {
        ok = RunTrapped(
            [&] {
                if (hide)
                    XDefineCursor(g_display, window, g_invisibleCursor);
                else
                    XUndefineCursor(g_display, window);
            },
            hide ? "hiding the pointer" : "showing the pointer");
    }
    // Recorded only when the requests went through, so after a failure the next call tries again.
    if (ok) g_hiddenOnWindow = hide;
}

// Needs the old window and its backend still in place, because ApplyState uses both to show the
// pointer again.
void ReleaseWindow() {
    if (!g_display) return;
    if (g_hiddenOnWindow && g_window) {
        // ApplyState follows g_visible, so it is set to true just for this call; the wanted state
        // then returns for the next window.
        const bool wanted = g_visible;
        g_visible = true;
        ApplyState();
        g_visible = wanted;
    }
    if (g_invisibleCursor) XFreeCursor(g_display, g_invisibleCursor);
    g_invisibleCursor = 0;
    XCloseDisplay(g_display);
    g_display = nullptr;
    g_hiddenOnWindow = false;
}

// On failure g_display ends up null and the backend stays StateOnly, as SetCursorWindow set it, so
// ApplyState does nothing.
void AttachWindow() {
    g_display = XOpenDisplay(nullptr);
    if (!g_display) {
        LogLine("Cursor: no X display; the system pointer stays as it is");
        return;
    }
#if defined(VARNIX_HAVE_XFIXES)
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Hiding the pointer came with version 4 of the extension.
    if (g_allowXFixes && XFixesQueryExtension(g_display, &eventBase, &errorBase) &&
        XFixesQueryVersion(g_display, &major, &minor) && major >= 4) {
        g_backend = SystemCursorBackend::XFixes;
        return;
    }
#endif
    if (MakeInvisibleCursor()) {
        g_backend = SystemCursorBackend::InvisibleCursor;
        return;
    }
    LogLine("Cursor: cannot make an invisible pointer; the system pointer stays as it is");
    XCloseDisplay(g_display);
    g_display = nullptr;
}

#else

// Without X11 only the wanted state and the window number are kept.
void ApplyState() {}
void ReleaseWindow() {}
void AttachWindow() {}

#endif

} // namespace

void SetSystemCursorVisible(bool visible) {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    g_visible = visible;
    ApplyState();
}

bool IsSystemCursorVisible() {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    return g_visible;
}

void SetCursorWindow(unsigned long xWindow) {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    // Registering the same XID again changes nothing, so a new XFIXES setting needs another window
    // or 0 first.
    if (xWindow == g_window) return;
    ReleaseWindow();
    g_backend = SystemCursorBackend::StateOnly;
    g_window = xWindow;
    if (!xWindow) return;
    AttachWindow();
    ApplyState();
}

unsigned long GetCursorWindow() {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    return g_window;
}

SystemCursorBackend GetSystemCursorBackend() {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    return g_backend;
}

void SetCursorAllowXFixes(bool allow) {
    std::lock_guard<std::mutex> lock(g_cursorMutex);
    g_allowXFixes = allow;
}

} // namespace Platform
