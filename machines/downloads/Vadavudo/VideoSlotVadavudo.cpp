// VideoSlotVadavudo: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and its record, and the statistics sessions.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"

#include <string>

namespace T = VideoSlotVadavudoTables;

VideoSlotVadavudo::VideoSlotVadavudo(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotVadavudo::~VideoSlotVadavudo() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVadavudo::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; the bonus idle and no counter loop drawn yet.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = BlockBonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
}

void VideoSlotVadavudo::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVadavudo::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotVadavudo::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotVadavudo::GetSpinMessage() {
    static const char* const Messages[SpinMessageCount] = {
        "Good Luck", "Break out!", "Get that key", "Over the wall", "Good Luck", "Good Luck", "Good Luck",
        "Good Luck", "Good Luck",  "Good Luck",    "Good Luck",     "Good Luck", "Good Luck"};
    return PickSpinMessage(Messages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotVadavudo::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol; leading
    // Wilds pay on their own row when that pays more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotVadavudo::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Vadavudo wall bonus paid ");
}

bool VideoSlotVadavudo::CheckBonusGameTrigger() {
    return CheckLineBonusTrigger(*this);
}

WinRecord VideoSlotVadavudo::MakeFeatureWin(int symbol) {
    return MakeBonusLineOrEngineFeatureWin<VideoSlotMachine>(*this, symbol);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotVadavudo::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotVadavudo::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotVadavudo::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
