#include "platform/WindowCloseWatch.h"

#include <vector>

#if defined(VARNIX_HAVE_X11)
#include "platform/Log.h"

#include <X11/Xlib.h>

#include <atomic>
#include <string>

namespace Platform {

namespace {
Display* g_display = nullptr;
Window g_window = 0;
Atom g_deleteAtom = 0;
bool g_requested = false;
std::atomic<bool> g_lost{false};

std::string RequestOf(const XErrorEvent& event) {
    return std::to_string(event.request_code) + "." + std::to_string(event.minor_code);
}

// Xlib's own handler ends the program on any error; a window destroyed under the game (a window
// manager's kill, xdotool windowclose) makes every later draw into it fail.
int NoteXError(Display* display, XErrorEvent* event) {
    char text[160] = {};
    XGetErrorText(display, event->error_code, text, sizeof(text));
    if (event->error_code == BadWindow || event->error_code == BadDrawable) {
        if (g_lost.exchange(true)) return 0; // said once
        LogLine(std::string("The game window is gone (X error: ") + text + ", request " + RequestOf(*event) + ")");
        return 0;
    }
    LogLine(std::string("X error: ") + text + " (request " + RequestOf(*event) + ")");
    return 0;
}
} // namespace

bool WatchWindowClose(void* display, unsigned long window) {
    g_display = static_cast<Display*>(display);
    g_window = static_cast<Window>(window);
    g_requested = false;
    if (!g_display || !g_window)
        return false;
    g_lost = false;
    XSetErrorHandler(NoteXError);
    g_deleteAtom = XInternAtom(g_display, "WM_DELETE_WINDOW", False);
    // Keep the protocols the window already takes part in and add ours.
    Atom* existing = nullptr;
    int count = 0;
    std::vector<Atom> protocols;
    if (XGetWMProtocols(g_display, g_window, &existing, &count) && existing) {
        protocols.assign(existing, existing + count);
        XFree(existing);
    }
    bool present = false;
    for (Atom a : protocols)
        present = present || a == g_deleteAtom;
    if (!present)
        protocols.push_back(g_deleteAtom);
    XSetWMProtocols(g_display, g_window, protocols.data(), static_cast<int>(protocols.size()));
    // The window's uncovered parts, on top of the events its maker asked for on this connection.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(g_display, g_window, &attributes))
        XSelectInput(g_display, g_window, attributes.your_event_mask | ExposureMask);
    XFlush(g_display);
    return true;
}

bool WindowCloseRequested() {
    if (g_requested)
        return true;
    if (!g_display || !g_window)
        return false;
    XEvent event;
    while (XCheckTypedWindowEvent(g_display, g_window, ClientMessage, &event)) {
        if (event.xclient.format == 32 && static_cast<Atom>(event.xclient.data.l[0]) == g_deleteAtom)
            g_requested = true;
    }
    return g_requested;
}

bool WindowLost() {
    return g_lost;
}

bool WindowExposed() {
    if (!g_display || !g_window) return false;
    bool exposed = false;
    XEvent event;
    while (XCheckTypedWindowEvent(g_display, g_window, Expose, &event))
        exposed = true;
    return exposed;
}

bool ConfirmWindowPresent() {
    if (g_lost)
        return false;
    if (!g_display || !g_window)
        return true;
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // A destroyed window makes the request fail; the error handler above marks the window lost.
    if (!XGetGeometry(g_display, g_window, &root, &x, &y, &width, &height, &border, &depth))
        g_lost = true;
    return !g_lost;
}

void StopWatchingWindowClose() {
    g_display = nullptr;
    g_window = 0;
    g_requested = false;
}

} // namespace Platform

#else

namespace Platform {
bool WatchWindowClose(void*, unsigned long) { return false; }
bool WindowCloseRequested() { return false; }
bool WindowLost() {
    return false;
}
bool ConfirmWindowPresent() { return true; }
bool WindowExposed() {
    return false;
}
void StopWatchingWindowClose() {}
} // namespace Platform

#endif
