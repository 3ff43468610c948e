/*
 * Records each message box and, where X11 is built in and a display opens, holds the caller in a
 * window until it is dismissed. ShowMessageBox logs the text, prints it and keeps it in a bounded
 * list before any window appears. The list's mutex is released before the window opens, so another
 * thread can add or take boxes while one is waiting. Each window has its own display connection
 * and event loop, both ended before ShowWindowBox returns.
 */
#include "platform/MessageBox.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(VARNIX_HAVE_X11)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

namespace Platform {

namespace {
// Guards g_shown, which any thread showing or taking boxes may change.
std::mutex g_boxMutex;
std::vector<ShownMessageBox> g_shown;
constexpr size_t kMaxKept = 256; // a box shown every frame must not grow memory forever

#if defined(VARNIX_HAVE_X11)

// The text in lines of at most `width` characters, broken at spaces where it can be.
std::vector<std::string> WrapText(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test includes the end of the text, so empty text, or text ending in a newline, still
    // yields a last empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        do {
            if (paragraph.size() <= width) {
                lines.push_back(paragraph);
                break;
            }
            // The search may find a space at `width` itself, which leaves a line of exactly that
            // length: "hello world" at width 5 gives "hello" and "world". With no space, or only a
            // leading one, the cut falls at `width`, so each round takes something off.
            size_t cut = paragraph.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) cut = width;
            lines.push_back(paragraph.substr(0, cut));
            // The space at the break is dropped, as the line break stands in for it.
            paragraph.erase(0, paragraph[cut] == ' ' ? cut + 1 : cut);
        } while (!paragraph.empty());
        start = end + 1;
    }
    return lines;
}

bool IsOkKey(XKeyEvent& event) {
    // Index 0 asks for the key's unshifted symbol, so a held Shift makes no difference.
    const KeySym key = XLookupKeysym(&event, 0);
    return key == XK_Return || key == XK_KP_Enter || key == XK_space || key == XK_Escape;
}

// A plain window with the caption as its title, the text and an OK button. It waits until the
// player presses OK (a click, or Return, Enter, Space or Escape pressed and released while the box
// is up: a key still held down from the game, repeating, does not close it unseen) or closes the
// window.
void ShowWindowBox(const std::string& caption, const std::string& text) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    // The font may be missing; the sizes then fall back to 6 pixels a character and 15 a line.
    XFontStruct* font = XLoadQueryFont(display, "fixed");
    const int lineHeight = font ? font->ascent + font->descent + 2 : 15;
    const int ascent = font ? font->ascent : 11;
    auto textWidth = [&](const std::string& s) {
        return font ? XTextWidth(font, s.c_str(), static_cast<int>(s.size())) : static_cast<int>(s.size()) * 6;
    };

    const std::vector<std::string> lines = WrapText(text, 80);
    constexpr int margin = 16;
    constexpr int buttonWidth = 80;
    constexpr int buttonHeight = 26;
    int width = std::max(buttonWidth + 2 * margin, textWidth(caption) + 2 * margin);
    for (const std::string& line : lines)
        width = std::max(width, textWidth(line) + 2 * margin);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    // Three lines at the fallback height of 15 give 16 + 45 + 16 + 26 + 16 = 119, with the
    // button's top at 77.
    const int height = margin + textHeight + margin + buttonHeight + margin;
    const int buttonX = (width - buttonWidth) / 2;
    const int buttonY = margin + textHeight + margin;

    const unsigned long black = BlackPixel(display, screen);
    const unsigned long white = WhitePixel(display, screen);
    // Centred, but a box larger than the screen starts at 0 so that its beginning stays visible.
    const int x = std::max(0, (DisplayWidth(display, screen) - width) / 2);
    const int y = std::max(0, (DisplayHeight(display, screen) - height) / 2);
    const Window window = XCreateSimpleWindow(display, root, x, y, static_cast<unsigned>(width),
                                              static_cast<unsigned>(height), 1, black, white);
    // Events are selected before the window is mapped, or the first MapNotify and Expose could be
    // missed.
    XSelectInput(display, window,
                 ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                     StructureNotifyMask);
    // With this protocol set, the window manager's close button sends a ClientMessage to the loop
    // below instead of cutting the connection.
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    const Atom windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    // Xlib takes 32-bit format data as an array of longs, which is what an Atom is stored as.
    XChangeProperty(display, window, windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialogType), 1);
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        // Equal smallest and largest sizes ask for a fixed size, since the layout is worked out
        // only once.
        hints->flags = PPosition | PMinSize | PMaxSize;
        hints->x = x;
        hints->y = y;
        hints->min_width = hints->max_width = width;
        hints->min_height = hints->max_height = height;
        XSetWMNormalHints(display, window, hints);
        XFree(hints);
    }
    GC gc = XCreateGC(display, window, 0, nullptr);
    if (font) XSetFont(display, gc, font->fid);
    XSetForeground(display, gc, black);

    // Named once it is on screen, so whoever finds it by its title finds it shown.
    XMapRaised(display, window);
    XSync(display, False);
    XStoreName(display, window, caption.c_str());
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption.data()), static_cast<int>(caption.size()));
    XFlush(display);
    // A held key then repeats as presses only, without releases in between.
    Bool detectable = False;
    XkbSetDetectableAutoRepeat(display, True, &detectable);

    // Indexed by keycode, which fits in a byte; a release counts only if this window saw the
    // press.
    bool pressedHere[256] = {};
    bool done = false;
    bool gone = false;
    while (!done) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            // Focus is set only after MapNotify, because X reports an error for a window that is
            // not yet viewable.
            XSetInputFocus(display, window, RevertToParent, CurrentTime);
            break;
        case Expose:
            // More Expose events follow while the count is above zero; one drawing at the last
            // covers them.
            if (event.xexpose.count != 0) break;
            // XDrawString places text by its baseline, hence the ascent added to each line's top.
            for (size_t i = 0; i < lines.size(); ++i)
                XDrawString(display, window, gc, margin, margin + ascent + static_cast<int>(i) * lineHeight,
                            lines[i].c_str(), static_cast<int>(lines[i].size()));
            XDrawRectangle(display, window, gc, buttonX, buttonY, buttonWidth, buttonHeight);
            XDrawString(display, window, gc, buttonX + (buttonWidth - textWidth("OK")) / 2,
                        buttonY + (buttonHeight + ascent) / 2 - 1, "OK", 2);
            break;
        case KeyPress:
            if (IsOkKey(event.xkey)) pressedHere[event.xkey.keycode & 0xFF] = true;
            break;
        case KeyRelease: {
            // Where the server cannot report repeats as presses alone, a repeat is a release
            // followed at once by a press of the same key at the same time.
            bool repeat = false;
            // Checked first because XPeekEvent would block on an empty queue.
            if (XEventsQueued(display, QueuedAfterReading) > 0) {
                XEvent next;
                XPeekEvent(display, &next);
                repeat = next.type == KeyPress && next.xkey.keycode == event.xkey.keycode &&
                         next.xkey.time == event.xkey.time;
            }
            done = !repeat && pressedHere[event.xkey.keycode & 0xFF] && IsOkKey(event.xkey);
            break;
        }
        case ButtonRelease:
            // The release decides, and it must fall inside the button, so dragging off it before
            // letting go cancels the click.
            done = event.xbutton.button == Button1 && event.xbutton.x >= buttonX &&
                   event.xbutton.x < buttonX + buttonWidth && event.xbutton.y >= buttonY &&
                   event.xbutton.y < buttonY + buttonHeight;
            break;
        case ClientMessage:
            done = static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow;
            break;
        case DestroyNotify:
            // Remembers that the window no longer exists, so the cleanup does not destroy it a
            // second time.
            done = gone = event.xdestroywindow.window == window;
            break;
        default:
            break;
        }
    }
    XFreeGC(display, gc);
    if (!gone) XDestroyWindow(display, window);
    if (font) XFreeFont(display, font);
    // The connection closes last, as the calls above still need it.
    XCloseDisplay(display);
}

#endif

} // namespace

bool MessageBoxesShowWindows() {
    const char* mode = std::getenv(MessageBoxModeVariable);
    // Tested before the display, so log-only mode never contacts the X server.
    if (mode && std::strcmp(mode, MessageBoxLogOnly) == 0) return false;
    return CanOpenDisplay();
}

bool CanOpenDisplay() {
#if defined(VARNIX_HAVE_X11)
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return false;
    Display* display = XOpenDisplay(name);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
#else
    return false;
#endif
}

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon) {
    LogLine("Message box [" + caption + "]: " + text);
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    {
        std::lock_guard<std::mutex> lock(g_boxMutex);
        // At 256 boxes the oldest gives way, so the list holds the latest ones.
        if (g_shown.size() >= kMaxKept) g_shown.erase(g_shown.begin());
        g_shown.push_back({caption, text, icon});
    }
#if defined(VARNIX_HAVE_X11)
    if (MessageBoxesShowWindows()) ShowWindowBox(caption, text);
#endif
}

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
    std::lock_guard<std::mutex> lock(g_boxMutex);
    std::vector<ShownMessageBox> out;
    // Swapping under the lock puts a box added by another thread in this result or the next, never
    // in both.
    out.swap(g_shown);
    return out;
}

} // namespace Platform
