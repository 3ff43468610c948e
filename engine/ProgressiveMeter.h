#pragma once
// A jackpot amount that grows by random steps at random intervals, with an optional cap and a
// chance of falling back to a reset amount once it passes a threshold. The owning machine calls
// Tick every frame and reads (or, after paying a jackpot, sets) amount directly.
#include <cstdint>

class ProgressiveMeter {
public:
    ProgressiveMeter() = default;

    void Init(int64_t startAmount, int64_t smallestStep, int64_t largestStep, int64_t resetThreshold,
              int64_t amountAfterReset, int64_t largestAmount, bool capApplies, int32_t shortestWaitMs,
              int32_t waitBoundMs, double chanceOfReset);
    // True when the amount changed during this call.
    bool Tick();
    void ScheduleNextTick();

    uint32_t lastTickMs = 0;
    int32_t minIntervalMs = 0;
    int32_t maxIntervalMs = 0; // exclusive
    int32_t intervalMs = 0;
    int64_t threshold = 0;
    int64_t minStep = 0;
    int64_t maxStep = 0; // inclusive
    int64_t amount = 0;
    int64_t resetAmount = 0;
    int64_t cap = 0;
    double resetChance = 0.0;
    bool capEnabled = false;
};
