/*
 * Awards on equality, so a reported streak of six awards nothing.
 */
#include "machines/shared/MachineAchievements.h"

#include "slots/common/SlotMachineBase.h"

void AwardLossStreakOfFive(SlotMachineBase& machine, int losses) {
    if (losses == 5) machine.AwardAchievement(20);
}
