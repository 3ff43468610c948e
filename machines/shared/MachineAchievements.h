#pragma once
// Achievement rules that several machines share.
class SlotMachineBase;

// The OnLossStreak of the machines with the five-loss achievement: achievement 20 when the losing
// streak the engine reports is exactly 5.
void AwardLossStreakOfFive(SlotMachineBase& machine, int losses);
