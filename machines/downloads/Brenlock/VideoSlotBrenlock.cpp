// VideoSlotBrenlock: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and its record, and the statistics sessions.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"

#include <string>

namespace T = VideoSlotBrenlockTables;

VideoSlotBrenlock::VideoSlotBrenlock(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotBrenlock::~VideoSlotBrenlock() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotBrenlock::ResetMachineState() {
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = DrillIdle;
    bonusCount_ = 0;
    lastCounterLoop_ = -1;
    ClearBonusAward();
}

void VideoSlotBrenlock::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBrenlock::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotBrenlock::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotBrenlock::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotBrenlock::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
    // Wilds pay on their own row when that pays strictly more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotBrenlock::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Brenlock drilling bonus paid ");
}

bool VideoSlotBrenlock::CheckBonusGameTrigger() {
    if (!CheckLineBonusTrigger(*this)) return false;
    bonusCount_ = CountLineRun(T::SymbolBonus, FindBestLine(T::SymbolBonus, false), false);
    return true;
}

WinRecord VideoSlotBrenlock::MakeFeatureWin(int symbol) {
    return MakeBonusLineFeatureWin(*this, symbol);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotBrenlock::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotBrenlock::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotBrenlock::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
