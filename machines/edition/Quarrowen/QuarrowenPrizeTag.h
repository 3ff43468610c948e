#pragma once
// A prize tag of the Quarrowen boat bonus: a credit tag (the total bet, multiplied on its way by
// the save's multiplier) or a multiplier tag (shows the multiplier and joins the credit tag).
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct QuarrowenPrizeTag {
    int32_t state = 0;      // VideoSlotQuarrowen::PrizeTagState, 4 paid
    int64_t value = 0;      // credits of a credit tag, the multiplier of a multiplier tag
    int32_t multiplier = 1; // applied to a credit tag on its way to the total
    int32_t position = 0;   // 0..7
    bool isMultiplier = false;
    bool gathers = false;
    bool multiplied = false; // the multiplier is in the value already
    bool remove = false;
    uint32_t startTime = 0;
    int32_t waitMs = 500;
    std::unique_ptr<VarnixTextArea> text;
    VarnixMovingTexture sprite;

    // What the tag adds to the bonus total once it is paid (a multiplier tag adds nothing).
    int64_t Owed() const {
        if (isMultiplier || state == 4) return 0;
        return value * (multiplied ? 1 : multiplier);
    }
};
