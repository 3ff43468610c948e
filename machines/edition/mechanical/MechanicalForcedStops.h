#pragma once
// The developer's forced stops of the mechanical machines Orvennes, Dravennik, Plimsover,
// Sunderlaine and Dunmorrow: the strip entry (0..63) each reel brings to rest for the engine's
// developer outcome (key k gives outcome k + 1; B picks 2 when none was chosen):
//   outcome 2 (key 1):  0,  0, 0, 4, 0
//   outcome 3 (key 2): 16,  2, 4, r, 4
//   outcome 4 (key 3):  3,  0, 3, 0, r
//   outcome 5 (key 4):  0, 46, 0, r, r
//   any other outcome (keys 5 and 6): r on every reel
// with r = RandomStopOf64() (the low six bits of one draw). A fixed entry draws nothing, so a
// three-reel machine forced with key 2 gets 16, 2, 4 and leaves the generator as it was.
#include <cstdint>

int32_t MechanicalForcedStop(int32_t outcome, int reel);
