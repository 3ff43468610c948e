#pragma once
// One of the four figures of a unit type on VideoSlotTrumbel's battle screen; the four share the
// type's units.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixSample.h"

#include <cstdint>
#include <memory>
#include <string>

struct UnitFigure {
    enum State : int32_t {
        Idle = 0,
        Plagued = 1,
        Shielded = 2,
        PlaguedShielded = 3,
        Hit = 4,
        Dying = 5,
        Dead = 6, // also a figure that stands for no unit
    };
    int32_t state = Idle;
    int32_t savedState = Idle;
    float unitsShown = 0.0f;
    float strength = 1.0f; // damage needed per unit
    float protectionFactor = 1.0f;
    uint32_t bobStart = 0;
    float bobAmplitude = 0.0f;
    int32_t bobPeriod = 0;
    float bobOffset = 0.0f;
    uint8_t flag = 0;
    std::unique_ptr<VarnixBinkVideo> effectMovie;
    std::unique_ptr<VarnixSample> effectSound;
    VarnixMovingTexture picture;
    VarnixMovingTexture overlay;
    uint8_t fadeToFirstNext = 0;
    uint8_t fadeToSecondNext = 0;
    std::string firstImage;
    std::string secondImage;
    uint32_t alternateTime = 0;
};
