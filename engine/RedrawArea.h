#pragma once
// Where a frame drawn in part is cut: the box its 2D draws changed in (device units, x and y
// from -1 to 1, y up, as the draw manager places its quads) turned into the window's pixels
// (from the top left, as a scissor rectangle is given), within the viewport that shows it.
//
// The box is widened to whole pixels and by one pixel more on every side, then held inside the
// viewport: a change that touches the window's edge reaches its first or last pixel row or column
// and not beyond.
//
// Changes far apart (a logo at the top, a lamp at the side) are drawn as parts of their own, each
// a pass over the scene cut to it: parts that overlap, or lie so close that one rectangle around
// both costs fewer pixels than a pass more, are joined, and so are the two that add the fewest
// pixels joined while there are more than MostParts.
#include "engine/Varnix2DDrawManager.h"

#include <vector>

class RedrawArea {
public:
    // A viewport's place in the window, in pixels from the window's top left.
    struct Viewport {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };
    // Pixels [left, right) x [top, bottom) of the window.
    struct Pixels {
        long left = 0;
        long top = 0;
        long right = 0;
        long bottom = 0;
        long Width() const { return right - left; }
        long Height() const { return bottom - top; }
        bool Empty() const { return Width() <= 0 || Height() <= 0; }
        bool operator==(const Pixels& o) const {
            return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
        }
    };

    static constexpr size_t MostParts = 4;
    // More boxes than this are joined into one rectangle at once (a frame of many changes).
    static constexpr size_t MostBoxesApart = 32;
    // What one more pass over the scene costs, in pixels filled (measured on software GL: a pass
    // over a machine's few dozen batches takes about as long as filling that many pixels).
    static constexpr long PixelsWorthAPass = 32768;

    // The window pixels that hold `box`, as above (empty for an empty box).
    static Pixels ToWindowPixels(const Varnix2DDrawManager::DeviceBox& box, const Viewport& viewport);
    // The parts to draw for the boxes: each in window pixels, the empty ones left out, joined as
    // above. Every pixel of every box lies in one of them.
    static std::vector<Pixels> Parts(const std::vector<Varnix2DDrawManager::DeviceBox>& boxes,
                                     const Viewport& viewport);
    // The rectangle around two.
    static Pixels Around(const Pixels& a, const Pixels& b);

    // Whether anything drawn within `box` (device units of the viewport) can land in one of the
    // parts: the window pixels that hold it (ToWindowPixels, a pixel wider on every side) share a
    // pixel with a part. A draw that reaches none of them leaves every pixel of the parts as it
    // is, so a frame drawn in part can leave it out.
    static bool Reaches(const Varnix2DDrawManager::DeviceBox& box, const std::vector<Pixels>& parts,
                        const Viewport& viewport);

    // Whether drawing only `parts` is worth it: together they cover less than half the viewport (a
    // larger change is drawn whole; the cut saves little there).
    static bool WorthDrawingInPart(const std::vector<Pixels>& parts, const Viewport& viewport);
    static bool WorthDrawingInPart(const Pixels& pixels, const Viewport& viewport) {
        return WorthDrawingInPart(std::vector<Pixels>{pixels}, viewport);
    }
};
