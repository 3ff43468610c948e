#pragma once
// A timed linear tween of a two-component value on the millisecond clock. Positions, scales,
// alphas, angles and volumes all move through it; single numbers use one component. Update
// recomputes the value from the elapsed time, so the result does not depend on the frame rate.
// Every operation calls the others through the virtual table so that a subclass overriding one
// (the moving texture overrides Update) sees all moves go through it.
#include "engine/VarnixUtilities.h"

#include <cstdint>

class MoveableItem {
public:
    MoveableItem();
    virtual ~MoveableItem();

    // Starts a move from the current value; the value itself changes at the next Update.
    virtual void MoveTo(float toX, float toY, uint32_t durationMs);
    virtual void MoveToPoint(const VarnixPoint& to, uint32_t durationMs);
    // Speed in value units per second; it also becomes the default speed.
    virtual void MoveToAtSpeed(float toX, float toY, float speed);
    virtual void MoveToPointAtSpeed(const VarnixPoint& to, float speed);
    virtual void MoveToAtDefaultSpeed(float toX, float toY);
    virtual void MoveToPointAtDefaultSpeed(const VarnixPoint& to);
    virtual void SetPositionToPoint(const VarnixPoint& at);
    // Puts the value there at once and cancels any running move.
    virtual void SetPosition(float atX, float atY);
    // 0..1 through the current move; 1 when still.
    virtual float GetProgress();
    virtual void Update();

    bool IsMoving() const { return moving != 0; }
    float GetTargetX() const { return targetX; }
    float GetTargetY() const { return targetY; }
    float GetDefaultSpeed() const { return defaultSpeed; }
    uint32_t GetDurationMs() const { return durationMs; }

    // The current value; owners read it after Update.
    float x;
    float y;

protected:
    float startX;
    float startY;
    float targetX;
    float targetY;
    float defaultSpeed;
    uint8_t moving;
    uint32_t startTimeMs;
    uint32_t durationMs;
};
