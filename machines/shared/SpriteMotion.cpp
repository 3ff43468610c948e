#include "machines/shared/SpriteMotion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ScreenAspect = 1.333333f; // 4/3 as the single-precision constant of the game
constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;

double AtanDegrees(double value) {
    return std::atan(value) * DegreesPerRadian;
}

} // namespace

float GetHeadingDegrees(float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = (y2 - y1) * ScreenAspect;
    if (dx == 0.0f) return dy > 0.0f ? 180.0f : 0.0f;
    if (dy == 0.0f) return dx > 0.0f ? 90.0f : 270.0f;
    double heading;
    if (dx > 0.0f)
        heading =
            dy < 0.0f ? AtanDegrees(static_cast<double>(dx) / -dy) : 90.0 + AtanDegrees(static_cast<double>(dy) / dx);
    else
        heading = dy > 0.0f ? 180.0 + AtanDegrees(static_cast<double>(-dx) / dy)
                            : 270.0 + AtanDegrees(static_cast<double>(dy) / dx);
    return static_cast<float>(heading);
}

float InterpolateClamped(float from, float to, uint32_t elapsedMs, uint32_t durationMs) {
    if (elapsedMs >= durationMs) return to; // arrived (a duration of 0 has always arrived)
    const float value = from + (to - from) * static_cast<float>(elapsedMs) / static_cast<float>(durationMs);
    return to > from ? std::min(std::max(value, from), to) : std::min(std::max(value, to), from);
}

float InterpolateClampedTruncated(float from, float to, uint32_t elapsedMs, uint32_t durationMs) {
    const bool up = std::trunc(to) > std::trunc(from);
    long double value;
    if (durationMs == 0) {
        // The line is infinitely steep: at time 0 it has not started, after it it is at its end.
        if (elapsedMs == 0) return up ? from : to;
        if (to == from) return from;
        value = to > from ? HUGE_VALL : -HUGE_VALL;
    } else {
        value = static_cast<long double>(from) + (static_cast<long double>(to) - static_cast<long double>(from)) *
                                                     static_cast<long double>(elapsedMs) /
                                                     static_cast<long double>(durationMs);
    }
    const long double low = up ? from : to;
    const long double high = up ? to : from;
    // Held below `high` last, as the game does: when the ends truncate alike and to > from, the
    // value is held to [to, from], an empty range whose upper end wins.
    return static_cast<float>(std::min(high, std::max(value, low)));
}
