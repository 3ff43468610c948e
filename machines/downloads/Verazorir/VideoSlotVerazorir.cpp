// VideoSlotVerazorir: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and its record, and the statistics sessions.
#include "machines/downloads/Verazorir/VideoSlotVerazorir.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"

#include <string>

namespace T = VideoSlotVerazorirTables;

VideoSlotVerazorir::VideoSlotVerazorir(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotVerazorir::~VideoSlotVerazorir() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVerazorir::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; the bonus idle and the needle at rest.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = TruckIdle;
    ClearBonusAward();
    needleSweeping_ = 0;
    needleRising_ = 1;
    gaugeNeedle_.SetPosition(T::NeedleRestDegrees, 0.0f);
}

void VideoSlotVerazorir::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVerazorir::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotVerazorir::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotVerazorir::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the WILD standing in for all but the Scatter and the Bonus symbol; leading
    // WILDs pay on their own row when that pays more.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(payTable_[run.symbol][run.count - 1]) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(payTable_[T::SymbolWild][run.leadingWilds - 1]) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    // The symbol's run paying, with a WILD in it: the wild-win flag.
    if (walk.symbol == run.symbol && !IsWild(run.symbol))
        for (int r = 0; r < run.count && r < static_cast<int>(symbols.size()); ++r)
            if (IsWild(symbols[r])) wildWin_ = 1;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotVerazorir::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Verazorir trucking bonus paid ");
}

bool VideoSlotVerazorir::CheckBonusGameTrigger() {
    return CheckLineBonusTrigger(*this);
}

WinRecord VideoSlotVerazorir::MakeFeatureWin(int symbol) {
    return MakeBonusLineFeatureWin(*this, symbol);
}

int VideoSlotVerazorir::TriggerRun() {
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = CountLineRun(T::SymbolBonus, line, false);
    return run >= 3 ? run : 0;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotVerazorir::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotVerazorir::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotVerazorir::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
