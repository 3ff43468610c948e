/*
 * Picks the strip entry for a developer outcome from a small constant table and draws at random
 * where the table fixes nothing.
 */
#include "machines/edition/mechanical/MechanicalForcedStops.h"

#include "machines/shared/ForcedStops.h"

namespace {

constexpr int32_t Random = -1;
constexpr int32_t FirstOutcome = 2;
constexpr int32_t OutcomeCount = 4;
constexpr int ReelCount = 5;
constexpr int32_t Table[OutcomeCount][ReelCount] = {
    {0, 0, 0, 4, 0},            // outcome 2
    {16, 2, 4, Random, 4},      // outcome 3
    {3, 0, 3, 0, Random},       // outcome 4
    {0, 46, 0, Random, Random}, // outcome 5
};

} // namespace

int32_t MechanicalForcedStop(int32_t outcome, int reel) {
    if (outcome >= FirstOutcome && outcome < FirstOutcome + OutcomeCount && reel >= 0 && reel < ReelCount) {
        // Outcome 3 on reel 3 reads Table[1][3], which is Random, so it falls through to the draw.
        const int32_t stop = Table[outcome - FirstOutcome][reel];
        if (stop != Random) return stop;
    }
    return RandomStopOf64();
}
