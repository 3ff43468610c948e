// VideoSlotCaldrex2: construction, tables, the line and scatter rules, the free-spin trigger and its
// summary, the awards dealt each spin, the statistics session and leaving.
#include "machines/downloads/Caldrex2/VideoSlotCaldrex2.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCaldrex2Tables;

VideoSlotCaldrex2::VideoSlotCaldrex2(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotCaldrex2::~VideoSlotCaldrex2() = default;

void VideoSlotCaldrex2::ResetMachineState() {
    Base::ResetMachineState();
    rows_ = T::RowCount;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    freeSpinMultiplier_ = T::FirstMultiplier;
    // Every cell, the hidden rows too, is dealt one of the three awards; outside free spins they are
    // never used.
    for (auto& reel : cellAwards_)
        for (int32_t& award : reel)
            award = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(T::AwardKinds));
}

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotCaldrex2::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCaldrex2::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotCaldrex2::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotCaldrex2::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation --------------------------------------------------------------------------------------------

// The run from reel 1 (leading wilds join the first other symbol, a scatter ends it); the leading
// wilds' own pay wins only when it is larger. In free spins the win is multiplied.
void VideoSlotCaldrex2::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(inFreeSpins_ ? walk.amount * freeSpinMultiplier_ : walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// The scatters in view pay anywhere (a sixth or later pays as five; the record keeps the full count).
void VideoSlotCaldrex2::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    const int64_t pay =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(n, 1, 5))) * linesPlayed_ * betPerLine_;
    if (pay <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(inFreeSpins_ ? pay * freeSpinMultiplier_ : pay);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotCaldrex2::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    const int line = FindBestLine(T::SymbolBonus, false);
    const int run = line < 0 ? 0 : CountLineRun(T::SymbolBonus, line, false);
    if (run < 3) return false;
    freeSpinMultiplier_ = T::FirstMultiplier;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Caldrex2 free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
    return true;
}

WinRecord VideoSlotCaldrex2::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol != T::SymbolBonus) return record;
    const int line = FindBestLine(T::SymbolBonus, false);
    record.kind = WinKindPayline;
    record.line = line;
    record.count = line < 0 ? 0 : CountLineRun(T::SymbolBonus, line, false);
    record.symbols = {T::SymbolBonus};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_)));
    record.text = "Free Spins Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotCaldrex2::OnSpinStarted() {
    if (inFreeSpins_)
        for (auto& reel : cellAwards_)
            for (int32_t& award : reel)
                award = (RandomUInt32() & 1u) ? T::PlusOneMultiplier : T::PlusOneSpin;
    featureStopSoundCount_ = 0;
}

void VideoSlotCaldrex2::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Caldrex2 free spins paid " + std::to_string(freeSpinTotal_));
}

// --- statistics and leaving ------------------------------------------------------------------------------

void VideoSlotCaldrex2::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotCaldrex2::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotCaldrex2::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotCaldrex2::PlayOwedFeatureAtOnce() {
    // An award run under way is finished at once: every award applied, its records added and the spin
    // evaluated.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        FinishAwardRunAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
