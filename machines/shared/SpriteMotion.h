#pragma once
// Small motion helpers of the machines' feature screens: the heading of a flying sprite and the
// clamped linear moves of the tweens.
#include <cstdint>

// The heading in degrees from (x1, y1) to (x2, y2) in screen coordinates (y grows downwards): 0 up,
// 90 right, 180 down, 270 left, clockwise. The vertical difference is scaled by 4/3 (the
// single-precision 1.333333) first, so equal screen steps right and down give 143.13, not 135.
// Equal points give 0; a straight move gives an exact quarter. The result lies in [0, 360).
float GetHeadingDegrees(float x1, float y1, float x2, float y2);

// from + (to - from) x elapsed / duration, held between from and to (whichever way they lie):
// exactly `to` once elapsed reaches duration, so a mover has arrived when it equals its end.
float InterpolateClamped(float from, float to, uint32_t elapsedMs, uint32_t durationMs);

// The same line in extended precision, but the direction of the clamp is decided on the ends
// truncated toward zero: when trunc(to) > trunc(from) the result is held to [from, to], otherwise
// to [to, from]. So ends that truncate alike (3.2 and 3.9, -0.5 and 0.5) keep `from` for every time.
// A duration of 0 gives `to` once any time has passed.
float InterpolateClampedTruncated(float from, float to, uint32_t elapsedMs, uint32_t durationMs);
