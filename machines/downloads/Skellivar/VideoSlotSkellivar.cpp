// VideoSlotSkellivar: construction, the tables into the engine, the line rule, the scatters with
// their multiplier, the two triggers and the round's record, the statistics sessions and leaving.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotSkellivarTables;

VideoSlotSkellivar::VideoSlotSkellivar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // A new machine pays its scatters three times until the first pick.
    scatterMultiplier_ = T::StartingScatterMultiplier;
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotSkellivar::~VideoSlotSkellivar() {
    boostEffects_.clear();
    stalks_.clear();
    ClearSpriteRecords(prizePopUps_);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotSkellivar::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    featureState_ = FeatureNone;
    lastCounterLoop_ = -1;
    scatterMultiplier_ = 1;
    ClearBonusAward();
    // The pick's overlays cleared: none shown, no cell chosen.
    for (VarnixMovingTexture& overlay : cellOverlays_)
        overlay.SetAlpha(0.0f);
    revealSprite_.SetAlpha(0.0f);
    pickedReel_ = pickedRow_ = -1;
    overlaysShown_ = 0;
}

void VideoSlotSkellivar::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotSkellivar::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotSkellivar::GetForcedStop(int reel) {
    return ZephrinForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotSkellivar::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotSkellivar::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the BonusFarmer; leading
    // Wilds pay on their own when that pays more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotSkellivar::EvaluateScatters() {
    // At the multiplier now in force, its record named by it ("3X Scatters Pay:").
    const int multiplier = scatterMultiplier_ + 1;
    AddScatterAnywhereWin(*this, T::SymbolScatter, multiplier, std::to_string(multiplier) + "X Scatters Pay:");
    // The round played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Skellivar barn bonus paid ");
}

int64_t VideoSlotSkellivar::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t state = featureState_;
    featureState_ = FeatureNone;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    featureState_ = state;
    return total;
}

bool VideoSlotSkellivar::CheckBonusGameTrigger() {
    return CheckLineBonusTrigger(*this);
}

bool VideoSlotSkellivar::CheckInGameBonusTrigger() {
    return CheckThreeInGameBonusSymbolsInView(*this);
}

WinRecord VideoSlotSkellivar::MakeFeatureWin(int symbol) {
    return MakeBonusLineOrEngineFeatureWin<VideoSlotMachine>(*this, symbol);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotSkellivar::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotSkellivar::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotSkellivar::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotSkellivar::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsPickRunning()) {
        FinishPickAtOnce();
        return true;
    }
    // The barn round (on show or under way) is settled by the shared body.
    return Base::PlayOwedFeatureAtOnce();
}
