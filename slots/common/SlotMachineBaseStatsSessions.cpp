// SlotMachineBase: the statistics-session bodies that many machines bind as their own.
#include "slots/common/SlotMachineBase.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/common/SlotMachineBaseInternals.h"

#include <algorithm>

namespace {

// Each further feature adds 24 bytes to the 88 of the base record. A session should begin and end
// with the same size, or feature blocks beyond the smaller one are not merged.
constexpr int BaseOnlyRecordSize = 88;
constexpr int OneFeatureRecordSize = 112;
constexpr int TwoFeatureRecordSize = 136;
constexpr int ThreeFeatureRecordSize = 160;

} // namespace

using namespace SlotMachineBaseInternals;

void SlotMachineBase::BeginBaseOnlyStatsSession() {
    OpenStatsSession(BaseOnlyRecordSize, false);
}

void SlotMachineBase::BeginOneFeatureStatsSession() {
    OpenStatsSession(OneFeatureRecordSize, false);
}

// Copies the progress values in before the statistics window opens, so they are in the record from
// the start.
void SlotMachineBase::BeginOneFeatureStatsSessionWithCounters() {
    OpenStatsSession(OneFeatureRecordSize, true);
}

void SlotMachineBase::BeginTwoFeatureStatsSession() {
    OpenStatsSession(TwoFeatureRecordSize, false);
}

void SlotMachineBase::BeginTwoFeatureStatsSessionWithCounters() {
    OpenStatsSession(TwoFeatureRecordSize, true);
}

void SlotMachineBase::BeginThreeFeatureStatsSession() {
    OpenStatsSession(ThreeFeatureRecordSize, false);
}

void SlotMachineBase::EndThreeFeatureStatsSession() {
    EndStatsSessionWithMerge(ThreeFeatureRecordSize, MergeThreeFeatureStats);
}

void SlotMachineBase::EndBaseOnlyStatsSession() {
    EndStatsSessionWithMerge(BaseOnlyRecordSize, MergeBaseOnlyStats);
}

void SlotMachineBase::EndOneFeatureStatsSessionWithTotals() {
    // Must come first: ending the session frees its record, and the totals would then have nothing
    // to add.
    AddSessionToStoredTotals();
    EndOneFeatureStatsSession();
}

void SlotMachineBase::EndTwoFeatureStatsSessionWithTotals() {
    AddSessionToStoredTotals();
    EndTwoFeatureStatsSession();
}

// Keeps the in-memory totals current without reading the file again. With 480 stored spins and 30
// in the session, the next session counts on from 510 towards the spin achievements.
void SlotMachineBase::AddSessionToStoredTotals() {
    if (!sessionStats_) return;
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    storedSpins_ = WrappingAdd(storedSpins_, head.bets);
    storedCreditsWon_ = WrappingAdd(storedCreditsWon_, head.creditsWon);
}

// The three switches below are what machines put in their own SwitchMoneyWorld override, so they
// call the engine's switch by name: a virtual call would come back into the override forever.
void SlotMachineBase::SwitchMoneyWorldBaseOnly() {
    SlotMachineBase::SwitchMoneyWorld();
    // The record is chosen by moneyWorld_, so loading follows the switch. It also replaces the
    // denomination, which is why the buttons are refreshed last.
    LoadStoredStats(BaseOnlyRecordSize);
    RefreshDenominationButtons();
}

void SlotMachineBase::ReloadOneFeatureStatsForWorld() {
    SlotMachineBase::SwitchMoneyWorld();
    LoadStoredStats(OneFeatureRecordSize);
    RefreshDenominationButtons();
}

void SlotMachineBase::SwitchMoneyWorldReloadingStats() {
    SlotMachineBase::SwitchMoneyWorld();
    LoadStoredStats(TwoFeatureRecordSize);
    RefreshDenominationButtons();
}

void SlotMachineBase::SwitchMoneyWorldReloadingThreeFeatureStats() {
    SlotMachineBase::SwitchMoneyWorld();
    LoadStoredStats(ThreeFeatureRecordSize);
    RefreshDenominationButtons();
}

// Writes the same first feature block as RecordBonusRound, so on a machine that calls both, the
// two kinds of round add up in one place.
void SlotMachineBase::RecordFreeSpinRound() {
    RecordFeatureRound(FeatureStatsRecord::FirstOffset, freeSpinTotal_);
}

// Here the bonus round counter counts free spin rounds. It is raised before the tests, so the
// tenth round itself earns achievement 22, and it is copied to the session record afterwards.
void SlotMachineBase::EndFreeSpinsWithAchievements(int64_t bigRoundCredits) {
    RecordFreeSpinRound();
    if (bonusRounds_ < 255) // one byte of the record: it stops instead of wrapping
        ++bonusRounds_;
    if (bonusRounds_ >= 10) AwardAchievement(22);
    if (bonusRounds_ >= 25) AwardAchievement(23);
    if (freeSpinTotal_ >= bigRoundCredits) AwardAchievement(24);
    CopyProgressToSession();
}
