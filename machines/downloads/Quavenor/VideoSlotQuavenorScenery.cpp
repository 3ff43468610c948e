// VideoSlotQuavenor: the bonus round's scenery: the fight cloud that hides the brawl between
// attacks, the crowd's thrown items and camera flashes, and the prize pop-ups that carry each hit's
// prize to the round total.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

namespace T = VideoSlotQuavenorTables;

namespace {

constexpr float DegreesToRadians = 3.14159265358979f / 180.0f;

float Fade(float value) {
    return std::min(std::max(value, 0.0f), 255.0f);
}

uint32_t FlashInterval(int level, uint32_t previous) {
    switch (level) {
    case 0:
        return RandomUInt32() % 10000u + 5000u;
    case 1:
        return RandomUInt32() % 5000u + 2000u;
    case 2:
        return RandomUInt32() % 1500u + 500u;
    case 3:
        return RandomUInt32() % 1000u + 250u;
    case 4:
        return RandomUInt32() % 500u + 100u;
    default:
        return previous;
    }
}

} // namespace

// --- the fight cloud --------------------------------------------------------------------------------------

void VideoSlotQuavenor::ResetFightCloud() {
    cloud_ = QuavenorFightCloud();
    cloud_.moveStart = timeGetTime();
    cloud_.frameTime = cloud_.moveStart;
}

void VideoSlotQuavenor::RestartFightCloud() {
    cloud_.x = cloud_.xFrom = 171.0f;
    cloud_.xTo = 77.0f;
    cloud_.y = 51.0f;
    cloud_.state = featureState_ == BonusRoundFightOver ? 3 : 1;
    cloud_.moveStart = timeGetTime();
    cloud_.moveDuration = 500;
}

void VideoSlotQuavenor::UpdateFightCloud() {
    const uint32_t now = timeGetTime();
    if (cloud_.state >= 1 && cloud_.state <= 4 && now - cloud_.frameTime > FrameStepMs) {
        cloud_.frame = cloud_.frame >= T::DustFrames - 1 ? 0 : cloud_.frame + 1;
        cloud_.frameTime = now;
    }
    if (cloud_.state == 1 || cloud_.state == 2) {
        if (static_cast<int>(cloud_.x) == static_cast<int>(cloud_.xTo)) {
            cloud_.state = cloud_.state == 1 ? 2 : 1;
            cloud_.xFrom = cloud_.x;
            cloud_.xTo = cloud_.state == 2 ? 290.0f : 77.0f;
            cloud_.moveDuration = 1065;
            cloud_.moveStart = now;
        } else {
            cloud_.x = LerpClamped(cloud_.xFrom, cloud_.xTo, now - cloud_.moveStart,
                                   static_cast<uint32_t>(cloud_.moveDuration));
        }
    } else if (cloud_.state == 4) {
        if (static_cast<int>(Fade(static_cast<float>(now - cloud_.moveStart) * 0.5f)) == 255) cloud_.state = 0;
    }
}

// --- thrown items ----------------------------------------------------------------------------------------------

void VideoSlotQuavenor::ResetThrownItems() {
    for (QuavenorThrownItem& item : thrownItems_) {
        item.state = 0;
        item.frame = 0;
        item.speed = 400.0f;
        item.topSpeed = 500.0f;
        item.gravityDirection = 180.0f;
        item.gravity = 750.0f;
    }
}

void VideoSlotQuavenor::ThrowItem(int index) {
    if (index < 0 || index >= T::ThrownItemCount) return;
    QuavenorThrownItem& item = thrownItems_[index];
    item.state = 2;
    item.kind = static_cast<int32_t>(RandomUInt32() % 5u);
    item.throwDelay = static_cast<int32_t>(RandomUInt32() % 3u) * 250;
    item.waitStart = timeGetTime();
}

void VideoSlotQuavenor::UpdateThrownItems() {
    const uint32_t now = timeGetTime();
    for (QuavenorThrownItem& item : thrownItems_) {
        if (item.state == 2 && static_cast<int64_t>(now - item.waitStart) > item.throwDelay) {
            item.state = 1;
            item.direction = static_cast<int32_t>(RandomUInt32() & 1u);
            if (item.direction == 0) {
                item.x = -90.0f;
                item.heading = static_cast<float>(RandomUInt32() % 46u + 45u);
            } else {
                item.x = 800.0f;
                item.heading = static_cast<float>(RandomUInt32() % 46u + 270u);
            }
            item.y = static_cast<float>(RandomUInt32() % 190u);
            item.frame = 0;
            item.frameTime = now;
            item.physicsTime = now;
        }
        if (item.state != 1) continue;
        if (now - item.frameTime > FrameStepMs) {
            const int32_t last = item.kind == 0 ? 8 : (item.kind == 4 ? 4 : 5);
            item.frame = item.frame >= last ? 0 : item.frame + 1;
            item.frameTime = now;
        }
        const uint32_t dt = now - item.physicsTime;
        if (dt >= 1000) {
            // A long stall: the remaining items wait for the next frame.
            item.physicsTime = now;
            return;
        }
        if (dt <= 33) continue;
        if (static_cast<int>(item.y) >= 327) {
            item.state = 0;
            continue;
        }
        const float t = static_cast<float>(dt) / 1000.0f;
        const float h = item.heading * DegreesToRadians;
        const float g = item.gravityDirection * DegreesToRadians;
        const float vx = item.gravity * t * std::sin(g) + item.speed * std::sin(h);
        const float vDown = -item.gravity * t * std::cos(g) - item.speed * std::cos(h);
        float speed = std::sqrt(vx * vx + vDown * vDown);
        if (speed < 1.0f) speed = 0.0f;
        if (speed > item.topSpeed) speed = item.topSpeed;
        item.speed = speed;
        item.heading = 90.0f - std::atan2(-vDown, vx) / DegreesToRadians;
        item.x += std::sin(h) * t * speed;
        item.y -= std::cos(h) * t * speed;
        item.physicsTime = now;
    }
}

// --- camera flashes ------------------------------------------------------------------------------------------

void VideoSlotQuavenor::ResetCameraFlashes() {
    const uint32_t now = timeGetTime();
    crowdLevel_ = 0;
    for (QuavenorCameraFlash& flash : flashes_) {
        flash.state = 0;
        flash.x = static_cast<float>(RandomUInt32() % 800u);
        flash.y = static_cast<float>(RandomUInt32() % 141u);
        flash.interval = FlashInterval(0, 0);
        flash.waitStart = now;
        flash.frame = 0;
        flash.frameTime = now;
    }
}

void VideoSlotQuavenor::UpdateCameraFlashes() {
    const uint32_t now = timeGetTime();
    for (QuavenorCameraFlash& flash : flashes_) {
        if (flash.state == 0) {
            if (now - flash.waitStart > flash.interval) {
                flash.state = 1;
                flash.x = static_cast<float>(RandomUInt32() % 800u);
                flash.y = static_cast<float>(RandomUInt32() % 141u);
                flash.frame = 0;
                flash.frameTime = now;
            }
            continue;
        }
        if (now - flash.frameTime <= FrameStepMs) continue;
        flash.frameTime = now;
        if (!IsOwnPlaying(SampleCameraFlash) && flash.frame == 0) PlayOwn(SampleCameraFlash);
        if (++flash.frame > 3) {
            flash.state = 0;
            flash.frame = 0;
            flash.interval = FlashInterval(crowdLevel_, flash.interval);
            flash.waitStart = now;
        }
    }
}

// --- prize pop-ups -----------------------------------------------------------------------------------------------

void VideoSlotQuavenor::ResetPrizePopups() {
    const uint32_t now = timeGetTime();
    for (QuavenorPrizePopup& popup : popups_) {
        popup = QuavenorPrizePopup();
        popup.moveStart = now;
        popup.fadeStart = now;
    }
    nextPopup_ = 0;
}

void VideoSlotQuavenor::SpawnPrizePopup(float x, float y, int32_t credits) {
    const uint32_t now = timeGetTime();
    QuavenorPrizePopup& popup = popups_[nextPopup_];
    popup.state = 1;
    popup.credits = credits;
    popup.x = popup.xFrom = x;
    popup.xTo = 0.88625f;
    popup.y = popup.yFrom = y;
    popup.yTo = 0.053333f;
    popup.moveDuration = 250;
    popup.moveStart = now;
    popup.fadeStart = now;
    nextPopup_ = nextPopup_ >= T::PopupCount - 1 ? 0 : nextPopup_ + 1;
}

void VideoSlotQuavenor::UpdatePrizePopups() {
    const uint32_t now = timeGetTime();
    int32_t active = 0;
    for (QuavenorPrizePopup& popup : popups_) {
        if (popup.state >= 1 && popup.state <= 3) ++active;
        switch (popup.state) {
        case 1:
            if (Fade(static_cast<float>(now - popup.fadeStart) / 3.0f) >= 255.0f) {
                popup.state = 2;
                popup.moveStart = now;
            }
            break;
        case 2: {
            const uint32_t elapsed = now - popup.moveStart;
            const uint32_t duration = static_cast<uint32_t>(popup.moveDuration);
            if (popup.x != popup.xTo || popup.y != popup.yTo) {
                // The flight ends exactly on the meter once its time is up.
                popup.x = elapsed >= duration ? popup.xTo : LerpClamped(popup.xFrom, popup.xTo, elapsed, duration);
                popup.y = elapsed >= duration ? popup.yTo : LerpClamped(popup.yFrom, popup.yTo, elapsed, duration);
            } else {
                popup.state = 3;
                featureTotal_ += popup.credits;
                popup.fadeStart = now;
            }
            break;
        }
        case 3:
            if (Fade(static_cast<float>(now - popup.fadeStart) * 0.5f) >= 255.0f) popup.state = 0;
            break;
        default:
            break;
        }
    }
    activePopups_ = active;
}
