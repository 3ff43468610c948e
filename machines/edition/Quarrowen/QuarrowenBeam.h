#pragma once
// The lighthouse beam of the Quarrowen boat bonus: it turns round the lighthouse and stops on one
// of the eight boat positions.
#include "engine/MoveableItem.h"
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct QuarrowenBeam {
    bool turning = false;
    bool slowing = false;
    float angle = 0.0f;      // degrees
    float baseSpeed = 0.25f; // degrees per ms
    float scaleY = 1.0f;
    float targetAngle = 0.0f;
    float wholeTurn = 0.0f;
    float remainingTurn = 0.0f;
    float sectorProgress = 0.0f;
    int32_t sector = 0;
    uint32_t lastUpdate = 0;
    MoveableItem speedFactor; // its x value multiplies the base speed
    VarnixMovingTexture sprite;
};
