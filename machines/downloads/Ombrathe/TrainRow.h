#pragma once
// One of the Ombrathe machine's three trains, one a visible row: how far it has run this spin, where
// it arrives, its speed and motion frame, and its cars (car 0 first), one symbol a car with the
// display state of a reel cell.
#include "slots/video/ReelCell.h"

#include <cstdint>
#include <vector>

enum TrainRowState : int32_t {
    TrainStanding = 0,
    TrainRunning = 4,
    TrainBraking = 7,
};

struct TrainRow {
    int32_t state = TrainStanding; // TrainRowState
    float position = 0.0f;         // screen widths run since the spin started
    float stopDistance = 0.0f;     // the position at which the train arrives
    float speed = 0.0f;            // screen widths a second
    uint32_t stepTime = 0;         // ms of the last motion step
    int32_t motionFrame = 0;       // 0 or 1: which motion image the running cars show
    // Never switched on by the machine: the speed stays as the spin set it.
    float acceleration = 0.0f;
    uint8_t speedingUp = 0;
    uint8_t slowingDown = 0;
    std::vector<ReelCell> cars;
};
