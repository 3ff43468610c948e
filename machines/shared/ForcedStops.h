#pragma once
// Developer forced stops that several machines share: the strip index a reel shows in row 1 for
// the engine's developer outcome (key k gives outcome k + 1; B gives 2). An outcome or reel a
// table does not fix gets a random stop.
#include <cstdint>

// Random stops of the 64-stop tables: the low six bits of one draw (RandomUInt32() & 63).
int32_t RandomStopOf64();

// The table of VideoSlotCaldrex, which the placeholder machines share (reels 0..4):
//   outcome 2: 0, 0, 0, 4, 0;  outcome 3: 4, 2, 4, r, 4;  outcome 4: 3, 0, 3, 0, r;  any other: r
// with r = RandomStopOf64().
int32_t CaldrexForcedStop(int32_t outcome, int reel);

// VideoSlotNorrevale's (also VideoSlotTorvik's): outcome 2 stops reels 1, 2 and 3 at 3; everything
// else RandomStopOf64().
int32_t NorrevaleForcedStop(int32_t outcome, int reel);

// VideoSlotGallivrin::GetForcedStop (also VideoSlotQuilbray's): outcome 2 stops reels 1, 3 and 5
// at 3, outcome 3 reel 5 at 27; everything else RandomUInt32() % stripLength.
int32_t GallivrinForcedStop(int32_t outcome, int reel, int stripLength);

// VideoSlotZephrin::GetForcedStop (also VideoSlotSkellivar's), reels 0..4:
//   outcome 2: 3, 3, 3, r, r;  outcome 3: 4, 2, 4, r, 4;  outcome 4: 3, 0, 3, 0, r;  any other: r
// with r = RandomStopOf64().
int32_t ZephrinForcedStop(int32_t outcome, int reel);
