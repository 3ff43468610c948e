#pragma once
// Millisecond and wall clocks.
//
// timeGetTime() is the game's millisecond clock: an unsigned 32-bit count that wraps after
// about 49.7 days, so every wait in the game compares unsigned differences. Tests replace
// the clock with a value they set and advance by hand. A developer can make the game's clock
// run a whole number of times as fast as real time (SetClockSpeed): every timed thing of the
// game then runs that much faster, while what must keep to real time (the frame pacer's sleeps)
// reads RealTimeMs().
#include <cstdint>

uint32_t timeGetTime();

namespace Platform {

// The real millisecond clock, whatever the game clock's speed (the test clock while one is set).
uint32_t RealTimeMs();

// From now on the game clock runs `factor` times as fast as real time (1: real time), going on
// from where it stands, so that it never jumps back. Meant to be set once, at the start, before
// any other thread reads the clock. Factors below 1 count as 1.
void SetClockSpeed(uint32_t factor);
uint32_t ClockSpeed();

// While held, the game clock stands still (timeGetTime() says what it said when the hold began,
// the test clock's value too) and the screens are given no frame time: what the game does in its
// own time (a meter counting on, a fade, a movie) waits. Let go, the clock goes on from where it
// stood, so it never jumps. A developers' check that compares frames holds it while it reads them.
void HoldClock(bool held);
bool IsClockHeld();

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
