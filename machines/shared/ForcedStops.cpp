/*
 * Chooses the stop of one reel for a developer outcome: a fixed index where the outcome and
 * 0-based reel have one, otherwise a fresh draw from the generator.
 */
#include "machines/shared/ForcedStops.h"

#include "engine/VarnixRandom.h"

namespace {

// Negative, so it can't be mistaken for a strip index in the tables.
constexpr int Random = -1;
constexpr int32_t CaldrexTable[3][5] = {
    {0, 0, 0, 4, 0},      // outcome 2
    {4, 2, 4, Random, 4}, // outcome 3
    {3, 0, 3, 0, Random}, // outcome 4
};
constexpr int32_t ZephrinTable[3][5] = {
    {3, 3, 3, Random, Random}, // outcome 2
    {4, 2, 4, Random, 4},      // outcome 3
    {3, 0, 3, 0, Random},      // outcome 4
};

// The stop of a table of outcomes 2..4 by five reels; a random one where the table has none.
int32_t TableStopOf64(const int32_t (&table)[3][5], int32_t outcome, int reel) {
    if (outcome >= 2 && outcome <= 4 && reel >= 0 && reel < 5) {
        // Row 0 holds outcome 2, so outcome 3 on reel 1 reads table[1][1], which is 2 in both
        // tables; on reel 3 it finds Random and falls through to the draw.
        const int32_t stop = table[outcome - 2][reel];
        if (stop != Random) return stop;
    }
    return RandomStopOf64();
}

} // namespace

int32_t RandomStopOf64() {
    return static_cast<int32_t>(RandomUInt32() & 63u);
}

int32_t CaldrexForcedStop(int32_t outcome, int reel) {
    return TableStopOf64(CaldrexTable, outcome, reel);
}

int32_t NorrevaleForcedStop(int32_t outcome, int reel) {
    if (outcome == 2 && reel >= 0 && reel <= 2) return 3;
    return RandomStopOf64();
}

int32_t GallivrinForcedStop(int32_t outcome, int reel, int stripLength) {
    if (outcome == 2 && (reel == 0 || reel == 2 || reel == 4)) return 3;
    if (outcome == 3 && reel == 4) return 27;
    // Must precede the modulo, which would divide by zero on an empty strip.
    if (stripLength <= 0) return 0;
    return static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(stripLength));
}

int32_t ZephrinForcedStop(int32_t outcome, int reel) {
    return TableStopOf64(ZephrinTable, outcome, reel);
}
