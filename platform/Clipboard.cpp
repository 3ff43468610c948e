/*
 * Keeps one text for copy and paste and, when built with X11 and connected to a display, shares it
 * with other programs through the CLIPBOARD selection. Copying stores the text and claims the
 * selection for a hidden helper window; other programs' requests then arrive as events, answered
 * from the stored text when the events are pumped or while a paste waits. Pasting returns the
 * stored text if the helper owns the selection and otherwise asks the owner, blocking until an
 * answer or a timeout. With no connection, both work on the stored text alone.
 */
#include "platform/Clipboard.h"

#include "platform/Log.h"

#include <chrono>
#include <mutex>

#if defined(VARNIX_HAVE_X11)
#include "platform/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <functional>
#include <poll.h>
#endif

namespace Platform {

namespace {

// Guards the text, the connection and the atoms. The public functions take it and the functions
// ending in Locked expect it held; it is not recursive, so nothing below may call back into a
// public function.
std::mutex g_clipboardMutex;
std::string g_text; // the process-wide text, and what we serve while we own the selection

#if defined(VARNIX_HAVE_X11)

// How long a paste waits for the owning program to answer.
constexpr int ConversionTimeoutMs = 1000;
// Texts are passed in one property; longer ones would need the incremental protocol.
constexpr size_t MaxTransferBytes = 1u << 20;

// Null means no connection, and copy and paste then use g_text alone.
Display* g_display = nullptr; // our own connection
Window g_helper = 0;          // unmapped 1 x 1 window that owns the selection and receives answers
Atom g_clipboardAtom = None;
Atom g_utf8Atom = None;
Atom g_targetsAtom = None;
Atom g_textAtom = None;
Atom g_incrAtom = None;
Atom g_transferAtom = None; // property on the helper window that answers are written to

// A requestor window that vanished is no reason to end the program: errors are logged.
void RunTrapped(const std::function<void()>& requests, const char* what) {
    RunTrappedXRequests(g_display, requests, "Clipboard", what);
}

// g_text survives this. The atoms keep their old values, which belong to the closed connection, so
// test g_display before using them.
void CloseConnectionLocked() {
    if (g_display == nullptr) return;
    if (g_helper != 0) XDestroyWindow(g_display, g_helper);
    XCloseDisplay(g_display);
    g_display = nullptr;
    g_helper = 0;
}

// Replaces any earlier connection. An empty name just closes it and returns false.
bool OpenConnectionLocked(const std::string& displayName) {
    CloseConnectionLocked();
    if (displayName.empty()) return false;
    g_display = XOpenDisplay(displayName.c_str());
    if (g_display == nullptr) {
        LogLine("Clipboard: cannot open display '" + displayName + "'; copy and paste stay inside the game");
        return false;
    }
    g_helper = XCreateSimpleWindow(g_display, DefaultRootWindow(g_display), 0, 0, 1, 1, 0, 0, 0);
    g_clipboardAtom = XInternAtom(g_display, "CLIPBOARD", False);
    g_utf8Atom = XInternAtom(g_display, "UTF8_STRING", False);
    g_targetsAtom = XInternAtom(g_display, "TARGETS", False);
    g_textAtom = XInternAtom(g_display, "TEXT", False);
    g_incrAtom = XInternAtom(g_display, "INCR", False);
    g_transferAtom = XInternAtom(g_display, "VARNIX_CLIPBOARD", False);
    XFlush(g_display);
    return true;
}

// A reply goes out even when the request is refused, with property None, so the requestor is not
// left waiting.
void AnswerRequest(const XSelectionRequestEvent& request) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = request.display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None; // refused unless answered below
    // Old clients name no property: the target's name is used then.
    const Atom property = request.property != None ? request.property : request.target;
    if (request.selection == g_clipboardAtom && request.owner == g_helper) {
        if (request.target == g_targetsAtom) {
            // Xlib reads format 32 data as an array of longs, which is what Atom is, so the array
            // can be passed as it stands. The element count in the call must match this list.
            const Atom targets[] = {g_targetsAtom, g_utf8Atom, XA_STRING, g_textAtom};
            XChangeProperty(g_display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(targets), 4);
            reply.property = property;
        } else if ((request.target == g_utf8Atom || request.target == XA_STRING || request.target == g_textAtom) &&
                   g_text.size() <= MaxTransferBytes) {
            // A TEXT request leaves the encoding to the owner, so it is answered as UTF8_STRING; a
            // STRING request gets its own type back.
            const Atom type = request.target == XA_STRING ? XA_STRING : g_utf8Atom;
            XChangeProperty(g_display, request.requestor, property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(g_text.data()), static_cast<int>(g_text.size()));
            reply.property = property;
        }
    }
    // Sent after the property is written, because the requestor reads the property as soon as this
    // event arrives.
    XSendEvent(g_display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
}

// Handles one event of our connection other than the answer a paste waits for.
void HandleEvent(XEvent& event) {
    if (event.type == SelectionRequest) AnswerRequest(event.xselectionrequest);
    // SelectionClear: another program owns the clipboard now; pastes ask it from then on.
}

void PumpLocked() {
    if (XPending(g_display) == 0) return; // the usual frame: no round trip to the server
    RunTrapped(
        [] {
            while (XPending(g_display) > 0) {
                XEvent event;
                XNextEvent(g_display, &event);
                HandleEvent(event);
            }
        },
        "answering a clipboard request");
}

// Asks the owner for the text in one format; false when it refused or did not answer in time.
bool ConvertLocked(Atom target, std::string& out) {
    // Removes what an earlier answer may have left, so that it can't be read as the new one.
    XDeleteProperty(g_display, g_helper, g_transferAtom);
    XConvertSelection(g_display, g_clipboardAtom, target, g_transferAtom, g_helper, CurrentTime);
    XFlush(g_display);
    // Each format gets its own deadline, so a paste that tries two formats can block for about two
    // seconds, with the mutex held.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ConversionTimeoutMs);
    for (;;) {
        // Xlib may already hold events in its own queue, which would not wake the poll below, so
        // the queue is emptied before waiting.
        while (XPending(g_display) > 0) {
            XEvent event;
            XNextEvent(g_display, &event);
            if (event.type == SelectionNotify && event.xselection.requestor == g_helper &&
                event.xselection.selection == g_clipboardAtom) {
                if (event.xselection.property == None) return false;
                Atom type = None;
                int format = 0;
                unsigned long items = 0;
                unsigned long bytesAfter = 0;
                unsigned char* data = nullptr;
                // The length counts 32-bit units: 1048576 / 4 = 262144 units, which is 1 MiB. True
                // deletes the property once it has been read to its end.
                const int status =
                    XGetWindowProperty(g_display, g_helper, g_transferAtom, 0, static_cast<long>(MaxTransferBytes / 4),
                                       True, AnyPropertyType, &type, &format, &items, &bytesAfter, &data);
                bool ok = false;
                if (status == Success && type != g_incrAtom && format == 8 && data != nullptr) {
                    out.assign(reinterpret_cast<const char*>(data), static_cast<size_t>(items));
                    ok = true;
                } else if (type == g_incrAtom) {
                    LogLine("Clipboard: the clipboard text is too long to paste");
                }
                if (data != nullptr) XFree(data);
                return ok;
            }
            // Other programs' requests are still served while this paste waits.
            HandleEvent(event);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(g_display), POLLIN, 0};
        // Whether this wakes by data, timeout or signal, the loop checks the queue and the
        // deadline again.
        poll(&fd, 1, static_cast<int>(left));
    }
}

#endif

} // namespace

std::string GetClipboardText() {
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
#if defined(VARNIX_HAVE_X11)
    if (g_display != nullptr) {
        const Window owner = XGetSelectionOwner(g_display, g_clipboardAtom);
        // Our own text needs no conversion; asking ourselves would mean answering our own request
        // inside the wait.
        if (owner == g_helper) return g_text;
        // Nobody owns the clipboard, so the paste is empty even if g_text still holds an earlier
        // copy.
        if (owner == None) return std::string();
        std::string text;
        bool ok = false;
        // STRING is tried if the UTF-8 request fails, whether by refusal or by timeout.
        RunTrapped([&] { ok = ConvertLocked(g_utf8Atom, text) || ConvertLocked(XA_STRING, text); },
                   "reading the clipboard");
        return ok ? text : std::string();
    }
#endif
    return g_text;
}

void SetClipboardText(const std::string& text) {
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
    g_text = text;
#if defined(VARNIX_HAVE_X11)
    if (g_display != nullptr) {
        XSetSelectionOwner(g_display, g_clipboardAtom, g_helper, CurrentTime);
        // Claiming the selection returns no result, so the owner is read back to see whether it
        // worked.
        if (XGetSelectionOwner(g_display, g_clipboardAtom) != g_helper)
            LogLine("Clipboard: could not take the clipboard; the text stays inside the game");
        XFlush(g_display);
    }
#endif
}

// The window serves just as a non-zero check; the display gives the name for a second connection.
// A null display or zero window closes the current connection.
void SetClipboardWindow(unsigned long xWindow, void* display) {
#if defined(VARNIX_HAVE_X11)
    std::string name;
    if (display != nullptr && xWindow != 0) {
        const char* text = DisplayString(static_cast<Display*>(display));
        name = text != nullptr ? text : "";
    }
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
    OpenConnectionLocked(name);
#else
    (void)xWindow;
    (void)display;
#endif
}

bool OpenClipboardDisplay(const std::string& displayName) {
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
#if defined(VARNIX_HAVE_X11)
    return OpenConnectionLocked(displayName);
#else
    (void)displayName;
    return false;
#endif
}

bool IsClipboardUsingX11() {
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
#if defined(VARNIX_HAVE_X11)
    return g_display != nullptr;
#else
    return false;
#endif
}

// Needs calling regularly, since between pastes this is where other programs get their answers.
void PumpClipboardEvents() {
    std::lock_guard<std::mutex> lock(g_clipboardMutex);
#if defined(VARNIX_HAVE_X11)
    if (g_display != nullptr) PumpLocked();
#endif
}

} // namespace Platform
