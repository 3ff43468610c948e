#pragma once
// One attack of VideoSlotTrumbel's battle: a spin's win in credits landing on a side.
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixMovingTexture.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"

#include <cstdint>
#include <memory>

struct BattleAttack {
    enum State : int32_t { LabelShowing = 0, ArcPlaying = 1 };
    int32_t state = LabelShowing;
    int32_t targetSide = 0;
    float damage = 0.0f;
    uint8_t applied = 0;
    uint8_t done = 0;
    uint32_t time = 0;
    float arcX = 0.0f;
    float arcY = 0.0f;
    std::unique_ptr<VarnixTextArea> number;
    std::unique_ptr<VarnixBinkVideo> arcMovie;
    std::unique_ptr<VarnixSample> arcSound;
    VarnixMovingTexture label;
};
