#include "engine/MoveableItem.h"

#include "platform/Clock.h"

#include <algorithm>
#include <cmath>

MoveableItem::MoveableItem()
    : x(0.0f), y(0.0f), startX(0.0f), startY(0.0f), targetX(0.0f), targetY(0.0f), defaultSpeed(0.5f), moving(0),
      startTimeMs(0), durationMs(0) {
    // Written out rather than called virtually: no subclass exists yet during construction.
    MoveableItem::SetPosition(0.0f, 0.0f);
}

MoveableItem::~MoveableItem() = default;

void MoveableItem::MoveTo(float toX, float toY, uint32_t ms) {
    startX = x;
    startY = y;
    targetX = toX;
    targetY = toY;
    durationMs = ms;
    moving = 1;
    startTimeMs = timeGetTime();
}

void MoveableItem::MoveToPoint(const VarnixPoint& to, uint32_t ms) {
    MoveTo(to.x, to.y, ms);
}

void MoveableItem::MoveToAtSpeed(float toX, float toY, float speed) {
    defaultSpeed = speed;
    const float dx = toX - x;
    const float dy = toY - y;
    const double ms = std::sqrt(static_cast<double>(dx * dx + dy * dy)) * 1000.0 / speed;
    // A speed of 0 or below (or a distance too far to count) gives no usable time; Update will not
    // move the value until a positive speed is set, so the duration only matters to GetProgress.
    uint32_t duration = 0;
    if (speed > 0.0f && ms >= 0.0 && ms < 4294967296.0)
        duration = static_cast<uint32_t>(ms);
    else if (speed > 0.0f && ms >= 4294967296.0)
        duration = 0xFFFFFFFFu;
    MoveTo(toX, toY, duration);
}

void MoveableItem::MoveToPointAtSpeed(const VarnixPoint& to, float speed) {
    MoveToAtSpeed(to.x, to.y, speed);
}

void MoveableItem::MoveToAtDefaultSpeed(float toX, float toY) {
    MoveToAtSpeed(toX, toY, defaultSpeed);
}

void MoveableItem::MoveToPointAtDefaultSpeed(const VarnixPoint& to) {
    MoveToPointAtSpeed(to, defaultSpeed);
}

void MoveableItem::SetPositionToPoint(const VarnixPoint& at) {
    SetPosition(at.x, at.y);
}

void MoveableItem::SetPosition(float atX, float atY) {
    x = startX = targetX = atX;
    y = startY = targetY = atY;
    moving = 0;
    startTimeMs = timeGetTime();
}

float MoveableItem::GetProgress() {
    if (!moving || durationMs == 0) return 1.0f;
    const float p = static_cast<float>(timeGetTime() - startTimeMs) / static_cast<float>(durationMs);
    if (!(p > 0.0f)) return 0.0f;
    return p < 1.0f ? p : 1.0f;
}

namespace {

// One component of a linear move. Once the time is up the component is put on the target
// itself: start + (target - start) can miss the target by a rounding step, and the move would
// then never end.
float Advance(float start, float target, double fraction) {
    if (fraction >= 1.0) return target;
    const float d = static_cast<float>(std::fabs(static_cast<double>(target) - start) * fraction);
    if (target > start) return std::min(start + d, target);
    return std::max(start - d, target);
}

} // namespace

void MoveableItem::Update() {
    if (moving != 1 || !(defaultSpeed > 0.0f)) return;
    const uint32_t elapsed = timeGetTime() - startTimeMs; // unsigned: the clock's wrap is harmless
    // A move of no length lands on its target at once.
    const double fraction = durationMs == 0 ? 1.0 : (1.0 / durationMs) * elapsed;
    x = Advance(startX, targetX, fraction);
    y = Advance(startY, targetY, fraction);
    if (x == targetX && y == targetY) moving = 0;
}
