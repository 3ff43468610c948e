// MechanicalSlotMachine: the waits of the game cycle this engine times itself. In the developer's
// insta-spin and auto-spin the free spins follow each other, and the free-spin summary and the
// end of an in-game bonus move on, without waiting.
#include "slots/mechanical/MechanicalSlotMachine.h"

#include "platform/Clock.h"

namespace {

// The shared cycle's waits: after the last win of a free spin has shown, at the free-spin summary
// and after an in-game bonus.
constexpr uint32_t FreeSpinWinWaitMs = 2000;
constexpr uint32_t FeatureEndWaitMs = 3000;

} // namespace

void MechanicalSlotMachine::UpdateFreeSpinWinCountUp() {
    // The shared count-up waits from the phase time once every win has shown; in fast developer
    // play that wait is already over.
    if (IsFastDeveloperPlay() && winsAllShown_) stateTimer_ = timeGetTime() - (FreeSpinWinWaitMs + 1);
    SlotMachineBase::UpdateFreeSpinWinCountUp();
}

void MechanicalSlotMachine::UpdateFreeSpinsEnded() {
    if (IsFastDeveloperPlay()) stateTimer_ = timeGetTime() - (FeatureEndWaitMs + 1);
    SlotMachineBase::UpdateFreeSpinsEnded();
}

void MechanicalSlotMachine::UpdateInGameBonusEnded() {
    if (GetTimeInState() > (IsFastDeveloperPlay() ? 0u : FeatureEndWaitMs)) EndInGameBonusScreen();
}
