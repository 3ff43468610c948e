// VideoSlotKelvarro: construction, tables, the line and scatter rules with the doubled free-spin wins,
// the statistics session and leaving.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotKelvarroTables;

VideoSlotKelvarro::VideoSlotKelvarro(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

VideoSlotKelvarro::~VideoSlotKelvarro() = default;

void VideoSlotKelvarro::ResetMachineState() {
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    featureStage_ = StageIdle;
    clockTimeMs_ = T::ClockStartMs;
    countdownActive_ = false;
    countdownValue_ = T::CountdownStart;
    bonusPicks_ = 0;
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    bonusOffered_ = false;
    freeSpinsJustEnded_ = false;
    clocksRunning_ = false;
    doublingRunning_ = false;
    timeRecordsDue_ = false;
    counterLoopIndex_ = -1;
    hoverIndex_ = T::HoverNone;
    for (VarnixMovingTexture* t : {&countdownPopUp_, &leftStreamers_, &rightStreamers_, &tenSpinsNotice_,
                                   &optionsPopUp_, &finishButton_, &restartButton_})
        t->SetAlpha(0.0f);
    ClearSpriteRecords();
}

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotKelvarro::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotKelvarro::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotKelvarro::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// In free spins reel 3 stops at stop 0 and the others anywhere; outside them outcome 2 stops every
// reel at stop 9, any other outcome anywhere.
int VideoSlotKelvarro::GetForcedStop(int reel) {
    if (inFreeSpins_) return reel == T::PickReel ? 0 : static_cast<int>(RandomUInt32() & 63u);
    if (forcedOutcome_ == 2) return T::OutcomeTwoStop;
    return static_cast<int>(RandomUInt32() & 63u);
}

std::string VideoSlotKelvarro::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

std::string VideoSlotKelvarro::GetFreeSpinReelPlateName() {
    return freeReelPlate_;
}

// --- evaluation --------------------------------------------------------------------------------------------

// The run from reel 1 (leading wilds join the first other symbol, a scatter on reel 1 pays nothing);
// the leading wilds' own pay wins only when it is strictly larger. Free-spin wins are doubled.
void VideoSlotKelvarro::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(inFreeSpins_ ? walk.amount * freeSpinMultiplier_ : walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Three, four and five scatters anywhere pay 2, 15 and 80 total bets; doubled in free spins.
void VideoSlotKelvarro::EvaluateScatters() {
    if (!inFreeSpins_) {
        AddScatterAnywhereWin(*this, T::SymbolScatter);
        return;
    }
    const size_t before = wins_.size();
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    if (wins_.size() == before) return;
    WinRecord& win = wins_.back();
    win.amount = ClampToWinAmount(static_cast<int64_t>(win.amount) * freeSpinMultiplier_);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
}

// The spin that ends without a feature shows the time its scatters added before its wins.
void VideoSlotKelvarro::EvaluateSpin(bool lines, bool scatters) {
    if (timeRecordsDue_) {
        timeRecordsDue_ = false;
        AddTimeAddedRecords();
    }
    Base::EvaluateSpin(lines, scatters);
}

// --- statistics and leaving ------------------------------------------------------------------------------

void VideoSlotKelvarro::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotKelvarro::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

// The new world's record (its denomination) and strips; the clock starts again at 11:50:00 (a
// countdown under way goes on).
void VideoSlotKelvarro::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
    clockTimeMs_ = T::ClockStartMs;
}

void VideoSlotKelvarro::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total (with the star pick's award) added, the larger
    // largest kept.
    RecordFreeSpinRound();
    freeSpinsJustEnded_ = true;
    if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro free spins paid " + std::to_string(freeSpinTotal_));
}

bool VideoSlotKelvarro::PlayOwedFeatureAtOnce() {
    const bool starPickOn = phase_ == PhaseBonusGameTriggered ||
                            (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame &&
                             featureStage_ >= StagePicking && featureStage_ <= StageAwardScreen);
    if (inFreeSpins_ && starPickOn) {
        // The picks are earned: the ones left open at random, the award counted as the award
        // screen's click counts it (into the free spins' total, which the engine then pays).
        ClearWins();
        const int64_t award = OpenStarsAtOnce();
        if (pendingWin_ > 0) freeSpinTotal_ += pendingWin_;
        pendingWin_ = 0;
        freeSpinTotal_ += award;
        if (developerMode_) Platform::LogLine("Dev Mode: Kelvarro star pick paid " + std::to_string(award));
        if (phase_ == featurePhases_.bonusGame)
            if (MP3PlayerClass* music = MP3PlayerClass::GetInstance()) music->ShowAndResume();
        featureStage_ = StageIdle;
        if (sounds_.pickMusic) sounds_.pickMusic->Stop();
        EnableGroup(bonusGameInput_.get(), false);
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
        return true;
    }
    if (inFreeSpins_ && phase_ == featurePhases_.extraFeature && featureStage_ == StageBonusOptions) {
        // Leaving the options is Finish: the star pick with the picks earned, at once.
        ClearWins();
        PlayOptionsAtOnce();
        featureStage_ = StageIdle;
        EnableGroup(extraFeatureInput_.get(), false);
        phase_ = PhaseShowingWin;
        screen_ = ScreenReels;
        return true;
    }
    if (inFreeSpins_ && !bonusOffered_ && freeSpinsLeft_ <= 0 && phase_ == PhaseShowingWin && bonusPicks_ > 0) {
        // The last free spin is counted and the options not offered yet: its star pick at once.
        PlayOptionsAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotKelvarro::CashOut(bool leaving) {
    if (leaving) {
        StopCrowdLoop(0, 0);
        StopCrowdLoop(1, 0);
        StopTickLoop();
        if (featureStage_ == StageFreeSpinsAwarded || featureStage_ == StageFreeSpinsPopup ||
            featureStage_ == StageFreeSpinsStart) {
            featureStage_ = StageIdle;
            countdownPopUp_.SetAlpha(0.0f);
            EnableGroup(freeSpinsTriggeredInput_.get(), false);
        }
    }
    Base::CashOut(leaving);
}
