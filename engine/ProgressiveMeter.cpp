#include "engine/ProgressiveMeter.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"

#include <limits>

void ProgressiveMeter::Init(int64_t startAmount, int64_t smallestStep, int64_t largestStep, int64_t resetThreshold,
                            int64_t amountAfterReset, int64_t largestAmount, bool capApplies, int32_t shortestWaitMs,
                            int32_t waitBoundMs, double chanceOfReset) {
    amount = startAmount;
    minStep = smallestStep;
    maxStep = largestStep;
    threshold = resetThreshold;
    resetAmount = amountAfterReset;
    cap = largestAmount;
    capEnabled = capApplies;
    minIntervalMs = shortestWaitMs;
    maxIntervalMs = waitBoundMs;
    resetChance = chanceOfReset;
    ScheduleNextTick();
    lastTickMs = timeGetTime();
}

bool ProgressiveMeter::Tick() {
    // The wait is compared unsigned, like every wait on the wrapping millisecond clock.
    if (timeGetTime() - lastTickMs < static_cast<uint32_t>(intervalMs)) return false;

    int64_t step = minStep;
    if (maxStep > minStep) {
        // Unsigned span so even the widest step range cannot overflow; 0 means all 2^64 values.
        const uint64_t span = static_cast<uint64_t>(maxStep) - static_cast<uint64_t>(minStep) + 1u;
        const uint64_t draw = RandomUInt32();
        step = static_cast<int64_t>(static_cast<uint64_t>(minStep) + (span != 0 ? draw % span : draw));
    }

    // Held at the ends of the 64-bit range rather than wrapping to a nonsense jackpot.
    int64_t grown;
    if (__builtin_add_overflow(amount, step, &grown))
        grown = step > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    amount = grown;

    if (capEnabled && amount > cap) amount = cap;

    if (amount >= threshold && RandomFraction() < resetChance) amount = resetAmount;

    ScheduleNextTick();
    lastTickMs = timeGetTime();
    return true;
}

void ProgressiveMeter::ScheduleNextTick() {
    const uint32_t low = static_cast<uint32_t>(minIntervalMs);
    const uint32_t high = static_cast<uint32_t>(maxIntervalMs);
    if (high > low)
        intervalMs = static_cast<int32_t>(low + RandomUInt32() % (high - low));
    else
        intervalMs = minIntervalMs;
}
