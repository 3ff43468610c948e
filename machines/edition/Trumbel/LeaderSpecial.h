#pragma once
// A leader of one side of VideoSlotTrumbel's battle and the special it plays when a line of four or
// five of its symbol arms it.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct LeaderSpecial {
    enum State : int32_t { Idle = 0, Started = 1, Playing = 2, Effect = 3 };
    int32_t state = Idle;
    uint8_t armed = 0;
    float strength = 0.0f;
    // Isis: one entry per line of four or five won in this battle: (count index 3 or 4, uses).
    std::vector<std::pair<int32_t, int32_t>> plague;
    uint32_t bobStart = 0;
    float bobAmplitude = 0.0f;
    int32_t bobPeriod = 0;
    float bobOffset = 0.0f;
    uint32_t startTime = 0;
    std::unique_ptr<VarnixBinkVideo> specialMovie;
    VarnixMovingTexture picture;
    VarnixMovingTexture special;
    VarnixMovingTexture glow;
};
