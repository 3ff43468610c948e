#pragma once
// One Note collected into the staff: its flight from the reel cell it left to its spot.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"

#include <cstdint>
#include <memory>

struct FrelliskNoteFlight {
    int32_t landed = 0;       // the sprite rests on its spot
    int32_t leftThisSpin = 1; // the reel cell it left shows the left-behind image until the next spin
    int32_t reel = 0;
    int32_t row = 1;
    std::unique_ptr<VarnixBinkVideo> flightMovie; // deleted on landing
    VarnixMovingTexture sprite;
};
