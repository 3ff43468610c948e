#pragma once
// A loss or resurrection number that rises over the battle figures of VideoSlotTrumbel.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct CounterChangeLabel {
    enum State : int32_t { Waiting = 0, Shown = 1, Rising = 2 };
    int32_t state = Waiting;
    uint8_t done = 0;
    uint32_t startTime = 0;
    int32_t delay = 0;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture label;
};
