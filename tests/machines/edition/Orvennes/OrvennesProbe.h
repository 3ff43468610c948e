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
