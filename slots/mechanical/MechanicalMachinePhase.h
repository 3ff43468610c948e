#pragma once
// The phases of a mechanical machine. Phases 0 to 9 are those of MachinePhase (VideoSlotEnums.h)
// under the same names; the engine has no bonus-game-ended phase, so its running features and
// its hand pay are numbered one lower than in MachinePhase. Machines that run their own feature
// screens rely on these numbers.
#include <cstdint>

enum MechanicalMachinePhase : int32_t {
    MechanicalPhaseInGameBonus = 10,  // in-game bonus running (screen 2)
    MechanicalPhaseBonusGame = 11,    // bonus game running (screen 3)
    MechanicalPhaseExtraFeature = 12, // extra feature running (screen 4)
    MechanicalPhaseHandPay = 13,      // hand-pay cheque shown
};
