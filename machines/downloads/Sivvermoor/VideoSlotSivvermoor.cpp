// VideoSlotSivvermoor: construction, the tables into the engine, the line rule, the scatters, the two
// triggers, leaving and the statistics sessions.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"

#include <string>

namespace T = VideoSlotSivvermoorTables;

VideoSlotSivvermoor::VideoSlotSivvermoor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                         OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
    overlayOn_ = 0;
}

VideoSlotSivvermoor::~VideoSlotSivvermoor() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotSivvermoor::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; the jury idle and no counter loop played yet.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    juryState_ = JuryIdle;
    lastCounterLoop_ = -1;
}

void VideoSlotSivvermoor::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotSivvermoor::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotSivvermoor::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotSivvermoor::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

void VideoSlotSivvermoor::OnSpinStarted() {
    Base::OnSpinStarted();
    overlayOn_ = 0;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotSivvermoor::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotSivvermoor::EvaluateScatters() {
    // The Scatter's pay row is empty: no scatter win is ever added.
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    PayAwardedBonus("Dev Mode: Sivvermoor jury bonus paid ");
}

bool VideoSlotSivvermoor::CheckBonusGameTrigger() {
    return CountSymbolOnReels(T::SymbolBonus, false) == 3;
}

bool VideoSlotSivvermoor::CheckInGameBonusTrigger() {
    return CountSymbolOnReels(T::SymbolScatter, false) > 2;
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotSivvermoor::PlayOwedFeatureAtOnce() {
    // The engine opens a gavel whose trigger shows (its target drawn as it starts); under way, it
    // swings to that target at once and is paid, as the insta-spin plays it.
    if (phase_ == featurePhases_.inGameBonus && IsGavelRunning()) {
        PlayGavelAtOnce();
        return true;
    }
    // The jury (BonusPaidAtEvaluation): played to its end at once where it stands.
    return Base::PlayOwedFeatureAtOnce();
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotSivvermoor::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotSivvermoor::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotSivvermoor::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
