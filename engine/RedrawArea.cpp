#include "engine/RedrawArea.h"

#include <algorithm>
#include <cmath>

RedrawArea::Pixels RedrawArea::ToWindowPixels(const Varnix2DDrawManager::DeviceBox& box, const Viewport& viewport) {
    if (box.empty) return Pixels();
    // Device units to pixels: x from -1 at the viewport's left edge to 1 at its right one, y from
    // 1 at its top to -1 at its bottom; a pixel more on every side for a filtered edge.
    auto pixelX = [&](float x, bool right) {
        const double at = (static_cast<double>(x) + 1.0) * 0.5 * viewport.width;
        const long p = viewport.left + static_cast<long>(right ? std::ceil(at) + 1 : std::floor(at) - 1);
        return std::clamp<long>(p, viewport.left, static_cast<long>(viewport.left) + viewport.width);
    };
    auto pixelY = [&](float y, bool bottom) {
        const double at = (1.0 - static_cast<double>(y)) * 0.5 * viewport.height;
        const long p = viewport.top + static_cast<long>(bottom ? std::ceil(at) + 1 : std::floor(at) - 1);
        return std::clamp<long>(p, viewport.top, static_cast<long>(viewport.top) + viewport.height);
    };
    Pixels pixels;
    pixels.left = pixelX(box.minX, false);
    pixels.top = pixelY(box.maxY, false);
    pixels.right = pixelX(box.maxX, true);
    pixels.bottom = pixelY(box.minY, true);
    return pixels;
}

RedrawArea::Pixels RedrawArea::Around(const Pixels& a, const Pixels& b) {
    return Pixels{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom)};
}

bool RedrawArea::Reaches(const Varnix2DDrawManager::DeviceBox& box, const std::vector<Pixels>& parts,
                         const Viewport& viewport) {
    const Pixels pixels = ToWindowPixels(box, viewport);
    if (pixels.Empty()) return false;
    for (const Pixels& part : parts)
        if (!part.Empty() && pixels.left < part.right && part.left < pixels.right && pixels.top < part.bottom &&
            part.top < pixels.bottom)
            return true;
    return false;
}

namespace {

long AreaOf(const RedrawArea::Pixels& p) {
    return p.Empty() ? 0 : p.Width() * p.Height();
}

// The pixels a rectangle around both adds to keeping them apart (less than 0 where they overlap).
long JoiningCost(const RedrawArea::Pixels& a, const RedrawArea::Pixels& b) {
    return AreaOf(RedrawArea::Around(a, b)) - AreaOf(a) - AreaOf(b);
}

} // namespace

std::vector<RedrawArea::Pixels> RedrawArea::Parts(const std::vector<Varnix2DDrawManager::DeviceBox>& boxes,
                                                  const Viewport& viewport) {
    std::vector<Pixels> parts;
    for (const Varnix2DDrawManager::DeviceBox& box : boxes) {
        const Pixels pixels = ToWindowPixels(box, viewport);
        if (!pixels.Empty()) parts.push_back(pixels);
    }
    // Many changes at once: one rectangle around them all.
    if (parts.size() > MostBoxesApart) {
        for (size_t i = 1; i < parts.size(); ++i)
            parts[0] = Around(parts[0], parts[i]);
        parts.resize(1);
    }
    // Join the cheapest pair while joining costs less than a pass (a part lying mostly over
    // another costs less than nothing), or while there are too many parts. Parts left overlapping
    // are each drawn whole within, so their common pixels come out right, only filled twice.
    while (parts.size() > 1) {
        size_t bestA = 0, bestB = 1;
        long best = JoiningCost(parts[0], parts[1]);
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                const long cost = JoiningCost(parts[i], parts[j]);
                if (cost < best) {
                    best = cost;
                    bestA = i;
                    bestB = j;
                }
            }
        if (best >= PixelsWorthAPass && parts.size() <= MostParts) break;
        parts[bestA] = Around(parts[bestA], parts[bestB]);
        parts.erase(parts.begin() + static_cast<long>(bestB));
    }
    return parts;
}

bool RedrawArea::WorthDrawingInPart(const std::vector<Pixels>& parts, const Viewport& viewport) {
    long pixels = 0;
    for (const Pixels& part : parts)
        pixels += AreaOf(part);
    if (pixels <= 0) return false;
    return 2 * pixels < static_cast<long>(viewport.width) * viewport.height;
}
