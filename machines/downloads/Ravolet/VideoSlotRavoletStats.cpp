// VideoSlotRavolet: the 160-byte statistics record. The engine keeps the session (OpenStatsSession,
// EndStatsSessionWithMerge with the three-feature merge) and restores the denomination
// (LoadStoredStats); the machine adds its feature rounds and prints its page.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "machines/shared/MachineStatsPages.h"
#include "progress/StatsMergeFunctions.h"

void VideoSlotRavolet::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotRavolet::EndStatsSession(bool) {
    EndStatsSessionWithMerge(StatsRecordSize, MergeThreeFeatureStats);
}

void VideoSlotRavolet::SwitchMoneyWorld() {
    // The engine's switch by name (a virtual call would come back here), then the new world's record.
    SlotMachineBase::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
    RefreshDenominationButtons();
}

void VideoSlotRavolet::RecordBonusGameRound() {
    RecordBonusRoundAndShowStats();
}

void VideoSlotRavolet::OnFreeSpinsEnded() {
    RecordFeatureRound(FreeSpinBlockOffset, freeSpinTotal_);
}

void VideoSlotRavolet::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildRavoletStatsPage(record, lines, r, g, b, a);
}
