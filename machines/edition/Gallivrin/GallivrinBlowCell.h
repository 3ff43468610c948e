#pragma once
// One cell of the huff-and-puff bonus: the symbol on top, the one revealed beneath it when the
// wolf blows the top one away, how it bends in the wind and its four pictures.
#include "engine/VarnixMovingTexture.h"

#include <cstdint>

struct GallivrinBlowCell {
    enum State : int32_t { Free = 1, Locking = 2, Locked = 3, Flapping = 4, Flying = 5 };
    int32_t state = Free;
    int32_t symbol = 0;
    int32_t next = 0;
    int32_t bendsDone = 0;
    int32_t bendLimit = 0;
    int32_t bendFrameLimit = 0;
    int32_t frame = 0;
    uint32_t frameTime = 0;
    int32_t frameInterval = 20;
    uint8_t bendingOut = 1;
    uint32_t flyStart = 0;
    float bobAmplitude = 0.0f;
    int32_t bobPeriod = 50;
    float bob = 0.0f;
    VarnixMovingTexture top;
    VarnixMovingTexture nextTexture;
    VarnixMovingTexture frameTexture;
    VarnixMovingTexture nail;
};
