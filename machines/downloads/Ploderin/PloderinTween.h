#pragma once
// A point moving in a straight line from one place to another over a fixed time (the garage door
// and the two meters of the Ploderin bonus), on the game's millisecond clock.
#include "engine/VarnixUtilities.h"

#include <cstdint>

class PloderinTween {
public:
    // Placed at `at`, not moving.
    void Place(VarnixPoint at) {
        from_ = to_ = at;
        durationMs_ = 0;
    }
    // From where it is now to `to` over `ms` milliseconds from `now`.
    void MoveTo(VarnixPoint to, uint32_t ms, uint32_t now) {
        from_ = Point(now);
        to_ = to;
        start_ = now;
        durationMs_ = ms;
    }
    bool Arrived(uint32_t now) const { return durationMs_ == 0 || now - start_ >= durationMs_; }
    VarnixPoint Point(uint32_t now) const {
        if (Arrived(now)) return to_;
        const float t = static_cast<float>(now - start_) / static_cast<float>(durationMs_);
        return VarnixPoint{from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
    }

private:
    VarnixPoint from_{0.0f, 0.0f};
    VarnixPoint to_{0.0f, 0.0f};
    uint32_t start_ = 0;
    uint32_t durationMs_ = 0;
};
