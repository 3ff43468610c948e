#pragma once
// A gain or loss number of VideoSlotTrumbel's army: it shows over a reel cell, flies into its
// counter and hands its units over as pending units when it has faded.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct ArmyGainEffect {
    enum State : int32_t { Waiting = 1, Flying = 2, Fading = 3, Shown = 4, Finished = 5 };
    int32_t state = Waiting;
    int32_t isLoss = 0;
    int32_t unitType = 0;
    int32_t toPlayer = 1;
    int32_t units = 0;
    uint8_t applied = 0;
    uint32_t time = 0;
    int32_t delayMs = 0;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture label;
};
