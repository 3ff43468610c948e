#pragma once
// One reel: its motion, its six cells and where it stands on its strip.
//
// At rest, cell k (0..5) shows strip stop (stop + k) modulo the strip length; cell 0 sits just
// above the window, cells 1..rows are the visible rows.
#include "slots/video/ReelCell.h"

#include <cstdint>

struct ReelState {
    static constexpr int CellCount = 6;

    int32_t motion = ReelIdle; // ReelMotionState
    ReelCell cells[CellCount];
    int32_t stop = 0;          // the strip index shown in cell 0
    int32_t targetStop = 0;    // the strip index that must end in the first visible row
    uint32_t lastUpdate = 0;   // time of the last motion step (also the start of the start delay)
    int32_t startDelay = 0;    // ms to wait in ReelWaitingToStart
    uint8_t targetPending = 0; // 1 while the reel has not yet jumped to its target
    float speed = 0.0f;        // screen heights per second
    float scrollOffset = 0.0f; // screen heights; positive moves the drawn cells down
    uint8_t decelerating = 0;  // the speed eases down while spinning
    uint32_t easeStart = 0;    // time at which the reel was launched
    int32_t easeDuration = 2000;
    int32_t bounceCount = 0; // half-swings done in the bounce
    int32_t reverse = 0;     // 0 spins down, 1 spins up
};
