// VideoSlotCambrisk: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and the statistics sessions.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"

#include <string>

namespace T = VideoSlotCambriskTables;

VideoSlotCambrisk::VideoSlotCambrisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotCambrisk::~VideoSlotCambrisk() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCambrisk::ResetMachineState() {
    // The engine's defaults with 20 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    maxBetPerLine_ = T::MaxBetPerLine;
    bonusState_ = CambriskBonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
}

void VideoSlotCambrisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCambrisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotCambrisk::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotCambrisk::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotCambrisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the CreditCards and the Bonus symbol;
    // leading Wilds pay on their own row when that pays more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotCambrisk::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolCreditCards);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Cambrisk purse bonus paid ");
}

bool VideoSlotCambrisk::IsAtMaximumBet() const {
    return static_cast<int64_t>(linesPlayed_) * betPerLine_ >= static_cast<int64_t>(T::LineCount) * T::MaxBetPerLine;
}

bool VideoSlotCambrisk::CheckBonusGameTrigger() {
    // Below the maximum bet three Bonus symbols do nothing; the paylines play no part.
    return IsAtMaximumBet() && CheckThreeBonusSymbolsInView(*this);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotCambrisk::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotCambrisk::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotCambrisk::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
