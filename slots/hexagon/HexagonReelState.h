#pragma once
// One column of the honeycomb: a window of seven cells over the column's strip, its motion and
// where it stands on the strip.
//
// At rest after a downward spin, cell j (0..6) shows strip stop (stop + j) modulo the strip length;
// which of the cells are visible depends on the column (HoneycombTables.h).
#include "slots/video/ReelCell.h"
#include "slots/video/VideoSlotEnums.h"

#include <cstdint>

struct HexagonReelState {
    static constexpr int CellCount = 7;

    // The column's motion (ReelMotionState): waiting to start, winding up (ReelPullBack) or down
    // (ReelPullBackReverse) before scrolling, scrolling down or up, the settle bounce, idle.
    int32_t motion = ReelIdle;
    ReelCell cells[CellCount];
    int32_t stop = 0;          // the strip index shown in cell 0
    int32_t targetStop = 0;    // drawn when the spin starts; the column rests with cell 1 on it
    uint32_t lastUpdate = 0;   // time of the last motion step (also the start of the start delay)
    int32_t startDelay = 0;    // ms to wait in ReelWaitingToStart
    uint8_t mayStop = 0;       // set at launch, cleared when the column jumps near its target
    float speed = 0.0f;        // screen heights per second
    float scrollOffset = 0.0f; // screen heights; positive moves the drawn cells down
    uint32_t timerStart = 0;
    int32_t timerMs = 2000;
    int32_t bounceCount = 0; // half-swings done in the bounce
    int32_t direction = 0;   // 0 scrolls down, 1 scrolls up
};
