/*
 * Walks both RGBA pictures once, counting differing pixels and growing a half-open box around them
 * as it goes.
 */
#include "engine/FrameDifference.h"

#include <algorithm>

FrameDifference FrameDifference::Between(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width,
                                         int height) {
    FrameDifference difference;
    if (width <= 0 || height <= 0) return difference;
    // Widened to size_t before multiplying, so a large width and height do not overflow int.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (a.size() < bytes || b.size() < bytes) {
        difference.pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
        difference.right = width;
        difference.bottom = height;
        return difference;
    }
    for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 4;
            if (a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2]) continue;
            // The first differing pixel sets the box outright, because the initial zeros would
            // hold left and top at 0 through std::min.
            if (difference.pixels == 0) {
                difference.left = x;
                difference.top = y;
                difference.right = x + 1;
                difference.bottom = y + 1;
            } else {
                difference.left = std::min(difference.left, x);
                difference.right = std::max(difference.right, x + 1);
                // Rows run downwards, so top never changes again and the latest row is the lowest.
                // Pixels (5, 2) then (3, 4) give left 3, top 2, right 6, bottom 5.
                difference.bottom = y + 1;
            }
            ++difference.pixels;
        }
    }
    return difference;
}
