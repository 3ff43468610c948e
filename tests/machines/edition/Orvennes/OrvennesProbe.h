#pragma once
// The Orvennes machine with the hands a test needs: the three-reel probe's (stops, bet and lines,
// evaluation, free-spin state, queued stops) and the medal count.
#include "machines/edition/Orvennes/MechanicalSlotOrvennes.h"
#include "support/ThreeReelMechanicalProbe.h"

class OrvennesProbe : public ThreeReelMechanicalProbe<MechanicalSlotOrvennes> {
public:
    using ThreeReelMechanicalProbe::ThreeReelMechanicalProbe;

    void SetMedalCount(int count) { medalCount_ = count; }
};

// What the Orvennes round tests share besides the probe: the bet and the stops of the round's spins.
namespace OrvennesTesting {

// One coin on each of the nine lines.
constexpr int64_t TotalBet = 9;
// The bonus symbol in the middle row of reel 3, which starts (in the round: adds) 8 free spins.
const OrvennesProbe::Stops Trigger = {0, 0, 1};
// Three medals, the top line MedalA x 3 and the middle line TB x 3.
const OrvennesProbe::Stops Medals = {0, 0, 0};

} // namespace OrvennesTesting
