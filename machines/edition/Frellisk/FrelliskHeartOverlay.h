#pragma once
// One heart of the in-game bonus: it waits, flies from a wolf to its cell of the middle reel,
// beats there as a wild until the next spin, then fades out.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"

#include <cstdint>
#include <memory>

struct FrelliskHeartOverlay {
    enum HeartState : int32_t { HeartWaiting = 0, HeartFlying = 1, HeartLanded = 2, HeartFading = 3 };
    int32_t state = HeartWaiting;
    std::unique_ptr<VarnixBinkVideo> flightMovie;
    std::unique_ptr<VarnixBinkVideo> beatMovie;
    uint8_t remove = 0;
    int32_t reel = 2;
    int32_t row = 1;
    VarnixMovingTexture sprite;
    uint32_t startTime = 0;
    int32_t delay = 0;
};
