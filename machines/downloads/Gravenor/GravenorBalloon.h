#pragma once
// One balloon of the Gravenor balloon-pop bonus. The balloon's place on the screen is fixed by its
// index; the record moves between places when the balloons are shuffled.
#include <cstdint>

enum GravenorBalloonState : int32_t { BalloonGone = 0, BalloonFloating = 1, BalloonPopping = 2 };

enum BalloonColour : int32_t {
    BalloonBlue = 0,
    BalloonGreen = 1,
    BalloonPink = 2,
    BalloonPurple = 3,
    BalloonRed = 4,
    BalloonYellow = 5,
    BalloonColourCount = 6
};

struct GravenorBalloon {
    int32_t state = BalloonGone;  // GravenorBalloonState
    int32_t colour = BalloonBlue; // BalloonColour
    int32_t animationKind = 0;    // 0 still image, 1 the 30-frame loop, 2 the 45-frame loop
    int32_t prize = 0;            // credits
    int32_t collect = 0;          // 1 for the four collect balloons
    int32_t frame = 0;
    uint32_t frameTime = 0;
    // The sway: drawn for every balloon so the draws keep their order; the offsets are whole
    // screen units, so a balloon stays at its place.
    uint8_t sways = 0;
    uint8_t swayDirection = 0;
    float swayOffset = 0.0f;
    float swayFrom = 0.0f;
    float swayTo = 0.0f;
    uint32_t swayStart = 0;
};
