// VideoSlotSolvaine: construction, the tables into the engine, the line rule, the scatters, the
// free-spin check, the statistics record and leaving.
#include "machines/downloads/Solvaine/VideoSlotSolvaine.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotSolvaineTables;

VideoSlotSolvaine::VideoSlotSolvaine(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse), bonusPlate_(std::string(ImageFolder) + "ReelPlateBonus.jpg"),
      highlightImage_(std::string(PickImageFolder) + "BonusReelOverlay.png"),
      selectText_(std::string(PickImageFolder) + "BonusSelectReelText.png") {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotSolvaine::~VideoSlotSolvaine() = default;

void VideoSlotSolvaine::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Solvaine " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotSolvaine::ResetMachineState() {
    // 20 lines, 3 pay-chart pages and the pick state PickIdle (TwentyLineReset).
    Base::ResetMachineState();
    maxBetPerLine_ = T::MaxBetPerLine;
    stripLength_ = T::StripLength;
    hoveredReel_ = HoverNone;
    respinReel_ = -1;
    landingBeforeRespin_ = false;
    extraSpinsRecordOwed_ = false;
    // The pick's layout: a highlight centred on each reel, the keep button at the top.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        highlights_[reel] = VarnixPoint{T::HighlightX[reel], T::HighlightY};
    keepRect_ = VarnixRect{T::KeepRect[0], T::KeepRect[1], T::KeepRect[2], T::KeepRect[3]};
}

void VideoSlotSolvaine::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotSolvaine::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotSolvaine::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotSolvaine::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotSolvaine::GetFreeSpinReelPlateName() {
    return bonusPlate_;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotSolvaine::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1: the wild stands in for all but the scatter; a run of leading wilds takes
    // the first other symbol as the line symbol. A scatter's run pays nothing, nor does the free-spin
    // symbol's (its row is all 0).
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildSeen = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildSeen = wildSeen || IsWild(symbols[static_cast<size_t>(k)]);
    const int32_t wild = GetWildSymbol();
    const int64_t symbolPay = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * betPerLine_ : 0;
    // The larger pays; a tie goes to the line symbol.
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != wild && wildSeen) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotSolvaine::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The pick's start cleared the list: the award the reels' stop made shows with the spin's wins.
    if (extraSpinsRecordOwed_ && inFreeSpins_) {
        bool listed = false;
        for (const WinRecord& win : wins_)
            listed = listed || (win.text == ExtraSpinsText && !win.symbols.empty() && win.symbols[0] == T::SymbolBonus);
        if (!listed) {
            WinRecord record;
            record.kind = WinKindScatterAnywhere;
            record.line = -1;
            record.count = T::FreeSpinsAwarded;
            record.symbols = {T::SymbolBonus};
            record.amount = 0;
            record.text = ExtraSpinsText;
            AddWin(record);
        }
    }
    extraSpinsRecordOwed_ = false;
}

bool VideoSlotSolvaine::IsFreeSpinLandingInView() const {
    for (int reel : {0, 2, 4}) {
        bool found = false;
        for (int row = 1; row <= T::RowCount; ++row)
            found = found || liveReels_[reel].cells[row].symbol == T::SymbolBonus;
        if (!found) return false;
    }
    return true;
}

bool VideoSlotSolvaine::CheckFreeSpinsTrigger() {
    if (!IsFreeSpinLandingInView()) return false;
    if (!inFreeSpins_) {
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        DevLog("free spins triggered: " + std::to_string(freeSpinsLeft_));
        return true;
    }
    // During free spins the round goes on longer.
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = T::FreeSpinsAwarded;
    record.symbols = {T::SymbolBonus};
    record.amount = 0;
    record.text = ExtraSpinsText;
    AddWin(record);
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    extraSpinsRecordOwed_ = true;
    DevLog("extra spins awarded: " + std::to_string(T::FreeSpinsAwarded));
    return false;
}

void VideoSlotSolvaine::OnSpinStarted() {
    Base::OnSpinStarted();
    extraSpinsRecordOwed_ = false;
}

void VideoSlotSolvaine::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: the round into the block at 88.
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotSolvaine::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotSolvaine::EndStatsSession(bool) {
    SaveStatsSession();
}

void VideoSlotSolvaine::SaveStatsSession() {
    // The requested denomination at 64, merged into the stored record (MergeOneFeatureStats).
    EndOneFeatureStatsSession();
}

void VideoSlotSolvaine::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotSolvaine::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus &&
        (machineState_ == PickRespinning || machineState_ == PickWaiting)) {
        EndPickAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotSolvaine::EndPickAtOnce() {
    // Either way the spin is evaluated as the pick's end evaluates it.
    if (machineState_ == PickRespinning) {
        // A re-spun reel not yet at its stop lands as its stop lands it, taking the landing sound its
        // stop would take (drawn, not played), so that the spins after it draw as playing on draws.
        const int32_t motion = respinReel_ >= 0 ? liveReels_[respinReel_].motion : ReelIdle;
        const bool atItsStop = motion == ReelIdle || motion == ReelBounceDownward || motion == ReelBounceUpward;
        LandReelsNow();
        if (!atItsStop) {
            OnReelStopped(respinReel_);
            TakeLandingSound(respinReel_);
        }
        FinishRespin();
    } else if (machineState_ == PickWaiting) {
        KeepResult();
    }
}
