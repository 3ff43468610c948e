#pragma once
// One of the Culvane machine's fifteen cells while it spins on its own: the spinning animation's
// frame, when the spin began and how long it lasts, and the stop the cell shows when it stops.
#include <cstdint>

enum CellSpinState : int32_t {
    CellSpinStill = 0,
    CellSpinSpinning = 4,
};

struct CellSpinRecord {
    int32_t state = CellSpinStill; // CellSpinState
    int32_t spinFrame = 0;         // 0..14
    uint32_t frameTime = 0;        // last frame change
    uint32_t startTime = 0;        // the spin began
    uint32_t duration = 0;         // ms the cell spins
    int32_t initialStop = 0;       // the stop shown after InitReels
    int32_t targetStop = 0;        // the stop shown when the cell stops
};
