#pragma once
// One award token of the Quillon machine: the travel funds won at a cell (or at the cash machine's
// display) shown as a number that grows there, flies to the travel-funds meter, shrinks and is
// then added to the meter.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct QuillonTravelFundsAward {
    enum State : int32_t { Waiting = 1, Flying = 2, Shrinking = 3, Growing = 4, Arrived = 5 };

    int32_t state = Waiting;
    int32_t value = 0;                    // travel funds it carries
    uint8_t done = 0;                     // arrived; removed on the next update
    uint32_t start = 0;                   // creation time (ms)
    uint32_t delay = 0;                   // time to wait before growing (ms)
    std::unique_ptr<VarnixTextArea> text; // the token's number
    VarnixMovingTexture token;            // shows the text area
};
