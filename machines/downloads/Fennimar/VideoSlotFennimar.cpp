// VideoSlotFennimar: construction, the tables into the engine, the line rule, the scatters, the
// free-spin trigger, the statistics record and leaving.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFennimarTables;

constexpr uint32_t VideoSlotFennimar::MorphStepMs[4];

VideoSlotFennimar::VideoSlotFennimar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse), freeSpinPlate_(std::string(ImageFolder) + "FreeSpinsReelPlate.jpg") {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no record gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotFennimar::~VideoSlotFennimar() = default;

void VideoSlotFennimar::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Fennimar " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotFennimar::ResetMachineState() {
    Base::ResetMachineState();
    rows_ = T::RowCount;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    scoopState_ = ScoopIdle;
    lastCounterLoop_ = -1;
    freeSpinMultiplier_ = 1;
    scoopSpinsGranted_ = 0;
    scoopsFinished_ = 0;
    ResetScoopStack();
}

void VideoSlotFennimar::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFennimar::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotFennimar::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotFennimar::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotFennimar::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter; a run of leading Wilds takes
    // the first other symbol as the run's symbol. A Scatter's run pays nothing.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int32_t wild = GetWildSymbol();
    const int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * betPerLine_ : 0;
    // The Wilds take the line only when they pay strictly more.
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0 || walk.amount <= 0) return;
    int64_t amount = walk.amount;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotFennimar::EvaluateScatters() {
    // Times the free spins' multiplier in free spins.
    AddScatterAnywhereWin(*this, T::SymbolScatter, inFreeSpins_ ? freeSpinMultiplier_ : 1);
}

bool VideoSlotFennimar::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    DevLog("free spins triggered: " + std::to_string(freeSpinsLeft_));
    return true;
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotFennimar::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotFennimar::EndStatsSession(bool) {
    // The requested denomination at 64, merged into the stored record.
    EndOneFeatureStatsSession();
}

void VideoSlotFennimar::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotFennimar::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        FinishMorphsNow();
        EndMorphs();
        return true;
    }
    // The last spin's win counting up: the reserve comes next, as its count-up's end would grant it.
    if (inFreeSpins_ && phase_ == PhaseShowingWin && freeSpinsLeft_ <= 0 && scoopCount_ > 0 && !scoopSpinsGranted_) {
        GrantScoopSpins();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotFennimar::EvaluateFreeSpinAtOnce() {
    // The morphs as the reels' stop would start them, finished at once; a full cone's bonus credits
    // are already in the list.
    if (CheckInGameBonusTrigger()) {
        StartInGameBonus();
        FinishMorphsNow();
    }
    Base::EvaluateFreeSpinAtOnce();
    // The last spin played: the reserve the scoops hold is granted, and played at once with them.
    if (freeSpinsLeft_ <= 0) GrantScoopSpins();
}
