#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotKinmoralTables;

VideoSlotKinmoral::VideoSlotKinmoral(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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
}

VideoSlotKinmoral::~VideoSlotKinmoral() = default;

void VideoSlotKinmoral::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Kinmoral " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotKinmoral::ResetMachineState() {
    // The engine's reset (25 lines, 3 pay-chart pages), then the machine's own two.
    VideoSlotMachine::ResetMachineState();
    bonusState_ = StateNone;
    lastCounterLoop_ = -1;
    stripLength_ = T::StripLength;
}

void VideoSlotKinmoral::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotKinmoral::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotKinmoral::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotKinmoral::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation and triggers -----------------------------------------------------------------------------

void VideoSlotKinmoral::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with wilds standing in (never for the scatter or the bonus symbol); leading
    // wilds pay on their own when that pays more; a line of the scatter pays nothing.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotKinmoral::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // A feature the spin won is paid with it, once.
    PayAwardedBonus("Dev Mode: Kinmoral tiger shoot paid ");
    if (IsHuntRunning()) PlayHuntAtOnce();
    if (huntAwarded_) {
        huntAwarded_ = false;
        AddWin(MakeFeatureWin(T::SymbolInGame));
        DevLog("hunt paid " + std::to_string(inGameBonusTotal_));
    }
}

bool VideoSlotKinmoral::CheckInGameBonusTrigger() {
    return CountSymbolOnReel(0, T::SymbolInGame, false) > 0 && CountSymbolOnReel(4, T::SymbolInGame, false) > 0;
}

bool VideoSlotKinmoral::CheckBonusGameTrigger() {
    // Dulgarth's body: the bonus symbol on reels 2, 3 and 4, looked at in that order.
    return CheckBonusSymbolOnReelsTwoToFour(*this);
}

int64_t VideoSlotKinmoral::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // A hunt won and not yet paid stays aside, as the tiger shoot does (the base's own).
    const bool awarded = huntAwarded_;
    huntAwarded_ = false;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    huntAwarded_ = awarded;
    return total;
}

void VideoSlotKinmoral::OnBonusGameTriggered() {
    Base::OnBonusGameTriggered();
    bonusGameTotal_ = 0;
}

void VideoSlotKinmoral::OnInGameBonusTriggered() {
    Base::OnInGameBonusTriggered();
    inGameBonusTotal_ = 0;
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotKinmoral::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotKinmoral::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotKinmoral::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotKinmoral::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && IsHuntRunning()) {
        PlayHuntAtOnce();
        EndInGameBonusScreen();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
