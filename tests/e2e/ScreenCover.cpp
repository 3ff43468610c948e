/*
 * Opens a private X connection that lives as long as the object, so the mapped window stays up
 * until the destructor destroys it and closes the connection.
 */
#include "e2e/ScreenCover.h"

#include <X11/Xlib.h>

ScreenCover::ScreenCover(const std::string& display, int x, int y, int width, int height, unsigned long colour) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return;
    display_ = d;
    const int screen = DefaultScreen(d);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True; // placed as asked, not handled by a window manager
    attributes.background_pixel = colour;
    const Window w =
        XCreateWindow(d, RootWindow(d, screen), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(d, w);
    // Xlib queues requests on the client side; without this round trip the constructor could
    // return before the server has mapped the window.
    XSync(d, False);
    window_ = w;
}

ScreenCover::~ScreenCover() {
    Display* d = static_cast<Display*>(display_);
    if (!d) return;
    if (window_) XDestroyWindow(d, static_cast<Window>(window_));
    XSync(d, False);
    XCloseDisplay(d);
}
