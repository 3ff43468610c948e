/*
 * Holds the payline rows for 3, 4 and 5 reels with the line colours, and PaylinesFor picks the
 * table for a reel count. Line n is at index n - 1 in the payline and colour tables alike, so
 * their order must stay in step.
 */
#include "slots/mechanical/MechanicalPaylineTables.h"

namespace MechanicalPaylineTables {

// Rows of reels beyond the count stay 0.
const Payline ThreeReelPaylines[LineCount] = {
    {{3, 3, 3}}, {{2, 2, 2}}, {{4, 4, 4}}, {{2, 3, 4}}, {{4, 3, 2}}, {{3, 2, 3}}, {{3, 4, 3}}, {{4, 3, 4}}, {{2, 3, 2}},
};

const Payline FourReelPaylines[LineCount] = {
    {{3, 3, 3, 3}}, {{2, 2, 2, 2}}, {{4, 4, 4, 4}}, {{2, 3, 4, 3}}, {{4, 3, 2, 3}},
    {{3, 2, 3, 4}}, {{3, 4, 3, 2}}, {{4, 3, 4, 3}}, {{2, 3, 2, 3}},
};

const Payline FiveReelPaylines[LineCount] = {
    {{3, 3, 3, 3, 3}}, {{2, 2, 2, 2, 2}}, {{4, 4, 4, 4, 4}}, {{2, 3, 4, 3, 2}}, {{4, 3, 2, 3, 4}},
    {{3, 2, 3, 4, 4}}, {{3, 4, 3, 2, 2}}, {{4, 3, 4, 3, 3}}, {{2, 3, 2, 3, 3}},
};

const Payline* PaylinesFor(int reelCount) {
    switch (reelCount) {
    case 3:
        return ThreeReelPaylines;
    case 4:
        return FourReelPaylines;
    case 5:
        return FiveReelPaylines;
    default:
        return nullptr;
    }
}

const uint8_t LineColours[LineCount][3] = {
    {255, 0, 0},   {255, 255, 0}, {255, 3, 138}, {1, 102, 34}, {0, 0, 254},
    {149, 0, 204}, {0, 255, 255}, {249, 150, 0}, {0, 255, 1},
};
const uint8_t ScatterColour[3] = {250, 0, 123};
const uint8_t FeatureColour[3] = {253, 140, 0};
const uint8_t TotalPaidColour[3] = {0, 255, 0};

} // namespace MechanicalPaylineTables
