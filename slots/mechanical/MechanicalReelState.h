#pragma once
// One stepper reel: seven cells over its 64-entry strip, where it stands and how it moves.
//
// Cell j (rows 0..6) shows strip entry (stop + j) mod 64; rows 2, 3 and 4 are the visible top,
// middle and bottom rows, rows 0, 1, 5 and 6 hidden rows above and below. The reel scrolls
// downward: each step takes one from the stop and moves the cells down one row.
#include "slots/mechanical/MechanicalReelCell.h"
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>

// The motion of a stepper reel. At rest it is ReelIdle and before its start delay has passed
// ReelWaitingToStart (the names of ReelMotionState); then it winds up by half a blank, scrolls,
// overshoots its rest position and settles back, twice.
enum MechanicalReelMotion : int32_t {
    ReelWindingUp = 2,
    ReelScrolling = 3,
    ReelOvershooting = 4,
    ReelSettling = 5,
};

struct MechanicalReelState {
    static constexpr int CellCount = 7;
    static constexpr int TopRow = 2;
    static constexpr int MiddleRow = 3;
    static constexpr int BottomRow = 4;

    int32_t motion = ReelIdle; // ReelMotionState (idle, waiting) or MechanicalReelMotion
    MechanicalReelCell cells[CellCount];
    int32_t stop = 0;          // the strip entry shown in row 0
    int32_t targetStop = 0;    // the strip entry the reel brings to rest in the middle row
    uint32_t motionTime = 0;   // ms of the last motion step (also the start of the start delay)
    int32_t startDelay = 0;    // ms to wait in ReelWaitingToStart
    uint8_t awaitingStop = 1;  // set at launch, cleared when the reel runs its last six entries
    float speed = 0.0f;        // screen heights per second
    float scrollOffset = 0.0f; // screen heights; positive moves the drawn cells down
    int32_t bounceCount = 0;   // legs of the bounce done
};
