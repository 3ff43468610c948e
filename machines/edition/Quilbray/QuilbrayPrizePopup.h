#pragma once
// One prize of the find-the-king bonus shown over the soldier who held it: it appears and holds,
// a picked prize then flies to its counter, vanishes and is applied; a prize revealed at the end
// stays where it appeared. The pop-up owns its text.
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct QuilbrayPrizePopup {
    enum Step : int32_t { StepFlying = 2, StepVanishing = 3, StepHolding = 4, StepFinished = 5 };

    int32_t step = StepHolding;
    int32_t kind = 0;   // VideoSlotQuilbray::SoldierPrizeKind
    int32_t amount = 0; // credits, picks or the multiplier
    uint8_t done = 0;   // the prize has been applied; the pop-up goes at the next update
    uint8_t picked = 0; // 1: the player's pick; 0: revealed at the end
    uint32_t stepStart = 0;
    uint32_t hold = 500;
    std::unique_ptr<VarnixTextArea> text; // credit prizes only
    VarnixMovingTexture texture;
};
