#pragma once
// The Dunmorrow machine with the hands a test needs: the three-reel probe's (stops, bet and lines,
// evaluation, free-spin state, queued stops), the cells' states and the reel-stop sound.
#include "machines/edition/Dunmorrow/MechanicalSlotDunmorrow.h"
#include "support/ThreeReelMechanicalProbe.h"

#include <cstdint>

class DunmorrowProbe : public ThreeReelMechanicalProbe<MechanicalSlotDunmorrow> {
public:
    using ThreeReelMechanicalProbe::ThreeReelMechanicalProbe;

    int CellState(int reel, int row) const { return GetReel(reel).cells[MechanicalReelState::TopRow + row].state; }
    void RunReelStopSound(int reel) { PlayReelStopSound(reel); }
};

// What the Dunmorrow round and leaving tests share: the total bet they play and the stops they land.
namespace DunmorrowTesting {

constexpr int64_t TotalBet = 9;
const DunmorrowProbe::Stops Trigger = {7, 7, 7};
const DunmorrowProbe::Stops Money = {0, 0, 0};

} // namespace DunmorrowTesting
