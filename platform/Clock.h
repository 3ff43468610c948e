#pragma once
// Millisecond and wall clocks.
//
// timeGetTime() is the game's millisecond clock: an unsigned 32-bit count that wraps after
// about 49.7 days, so every wait in the game compares unsigned differences. Tests replace
// the clock with a value they set and advance by hand.
#include <cstdint>

uint32_t timeGetTime();

namespace Platform {

// Seconds since the Unix epoch (the game seeds its generators from this).
int64_t WallClockSeconds();

// Test seam: while a test clock is set, timeGetTime() returns its value.
void SetTestClock(uint32_t ms);
void AdvanceTestClock(uint32_t ms);
void ClearTestClock();
bool IsTestClockSet();

// Test seam for the wall clock.
void SetTestWallClock(int64_t seconds);
void ClearTestWallClock();

} // namespace Platform
