#pragma once
// What an X display shows, read in the test's own process (Xlib's XGetImage of the root window):
// the pixels of the screen's top-left width x height, as ffmpeg's x11grab would give them without
// the pointer.
#include <cstdint>
#include <string>
#include <vector>

class ScreenGrab {
public:
    // Three bytes (red, green, blue) a pixel, rows from the top. False, with nothing read, when the
    // display cannot be opened, is smaller than asked or has no true-colour screen.
    static bool Capture(const std::string& display, int width, int height, std::vector<uint8_t>& rgb);
};
