// VideoSlotHaverelRemastered: construction, the tables into the engine, the line rule, the scatters,
// the bonus trigger and its payment, the statistics sessions and leaving.
#include "machines/downloads/HaverelRemastered/VideoSlotHaverelRemastered.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotHaverelRemasteredTables;

VideoSlotHaverelRemastered::VideoSlotHaverelRemastered(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotHaverelRemastered::~VideoSlotHaverelRemastered() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotHaverelRemastered::ResetMachineState() {
    // 20 lines and 3 pay-chart pages, the bonus state 0; three rows and strips of 64 as the engine has them.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    pickedFruitSymbol_ = T::NoFruitPicked;
    pointedFruit_ = -1;
    bonusAwarded_ = false;
}

void VideoSlotHaverelRemastered::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotHaverelRemastered::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotHaverelRemastered::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::BonusStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotHaverelRemastered::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotHaverelRemastered::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 (the walk the wild machines share; the wild never shows here).
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotHaverelRemastered::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    if (!bonusAwarded_) return;
    bonusAwarded_ = false;
    AddWin(MakeFeatureWin(T::SymbolBonus));
    if (developerMode_)
        Platform::LogLine("Dev Mode: HaverelRemastered fruit pick paid " + std::to_string(inGameBonusTotal_));
}

int64_t VideoSlotHaverelRemastered::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool awarded = bonusAwarded_;
    bonusAwarded_ = false;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    bonusAwarded_ = awarded;
    return total;
}

bool VideoSlotHaverelRemastered::CheckInGameBonusTrigger() {
    if (!CheckThreeInGameBonusSymbolsInView(*this)) return false;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    inGameBonusTotal_ = 0;
    return true;
}

// --- leaving ---------------------------------------------------------------------------------------------

bool VideoSlotHaverelRemastered::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && IsBonusRunning()) {
        PlayBonusAtOnce();
        EndInGameBonusScreen();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

// --- statistics: the engine keeps the session (the one-feature-block bodies) ---------------------------------

void VideoSlotHaverelRemastered::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotHaverelRemastered::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotHaverelRemastered::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
