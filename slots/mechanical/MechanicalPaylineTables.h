#pragma once
// The paylines of the mechanical machines: nine lines for each of 3, 4 and 5 reels, each giving
// the visible row per reel (2 top, 3 middle, 4 bottom), and the lines' colours.
#include "slots/video/Payline.h"

#include <cstdint>

namespace MechanicalPaylineTables {

constexpr int LineCount = 9;

// The table of a reel count (3, 4 or 5); null for any other.
const Payline* PaylinesFor(int reelCount);

extern const Payline ThreeReelPaylines[LineCount];
extern const Payline FourReelPaylines[LineCount];
extern const Payline FiveReelPaylines[LineCount];

// Lines 1..9 (red, green, blue bytes), the scatter-win, feature and total-paid colours.
extern const uint8_t LineColours[LineCount][3];
extern const uint8_t ScatterColour[3];
extern const uint8_t FeatureColour[3];
extern const uint8_t TotalPaidColour[3];

} // namespace MechanicalPaylineTables
