/*
 * Copies the top-left of the root window through a connection opened and closed within the call,
 * then unpacks each pixel by the colour masks of the returned image. Each mask is first reduced to
 * a shift and a width, so differing pixel layouts end as the same three bytes. The caller's vector
 * is replaced only at the end, so a failed call leaves it as it was.
 */
#include "e2e/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

// The shift that brings a colour mask's lowest bit to bit 0, and the mask's width.
void MaskShape(unsigned long mask, int& shift, int& bits) {
    // Mask 0x00FF00 gives shift 8 and 8 bits. A zero mask must return early, since the first loop
    // would never meet a set bit.
    shift = 0;
    bits = 0;
    if (mask == 0) return;
    while (!(mask & 1ul)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1ul) {
        mask >>= 1;
        ++bits;
    }
}

uint8_t Channel(unsigned long pixel, int shift, int bits) {
    if (bits <= 0) return 0;
    const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1ul);
    // Wide channels keep their top eight bits; narrow ones are stretched to the full range, so in
    // 5 bits 31 becomes 255 and 16 becomes 131.
    return bits >= 8 ? static_cast<uint8_t>(value >> (bits - 8))
                     : static_cast<uint8_t>((value * 255ul) / ((1ul << bits) - 1ul));
}

} // namespace

bool ScreenGrab::Capture(const std::string& display, int width, int height, std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return false;
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection) return false;
    Display* d = connection.get();
    const int screen = DefaultScreen(d);
    // XGetImage raises an X error for a rectangle reaching outside the root window, and Xlib's
    // default handler then ends the process.
    if (DisplayWidth(d, screen) < width || DisplayHeight(d, screen) < height) return false;
    // XDestroyImage is a macro.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(d, RootWindow(d, screen), 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                  AllPlanes, ZPixmap),
        destroy);
    if (!image || image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) return false;
    int redShift = 0, redBits = 0, greenShift = 0, greenBits = 0, blueShift = 0, blueBits = 0;
    MaskShape(image->red_mask, redShift, redBits);
    MaskShape(image->green_mask, greenShift, greenBits);
    MaskShape(image->blue_mask, blueShift, blueBits);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 3u);
    size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            pixels[at++] = Channel(pixel, redShift, redBits);
            pixels[at++] = Channel(pixel, greenShift, greenBits);
            pixels[at++] = Channel(pixel, blueShift, blueBits);
        }
    }
    rgb.swap(pixels);
    return true;
}
