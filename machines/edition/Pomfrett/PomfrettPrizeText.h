#pragma once
// A sheep's prize on its way to the pick'em's bonus-win meter.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct PomfrettPrizeText {
    enum State : int32_t { Flying = 2, Fading = 3, Shown = 4, Done = 5 };
    int32_t state = Shown;
    int32_t prize = 0;
    uint8_t remove = 0;
    uint32_t startTime = 0;
    int32_t holdMs = 500;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture texture;
};
