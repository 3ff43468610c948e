#pragma once
// A plain window laid over part of the screen from the test's own X connection, and taken away
// again: what it covered of the windows below is uncovered without their getting the focus (no
// window manager runs under the tests' Xvfb, and the cover takes no input).
#include <string>

class ScreenCover {
public:
    // Covers width x height screen pixels from (x, y) in one colour (0xRRGGBB) and waits until the
    // server has shown it. Nothing is covered when the display cannot be opened (Covered false).
    ScreenCover(const std::string& display, int x, int y, int width, int height, unsigned long colour);
    // Takes the cover away (and waits until the server has).
    ~ScreenCover();
    ScreenCover(const ScreenCover&) = delete;
    ScreenCover& operator=(const ScreenCover&) = delete;

    bool Covered() const { return window_ != 0; }

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};
