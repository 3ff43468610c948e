// VideoSlotCravennel: construction, the tables into the engine, the line rule, the scatters, the
// feature triggers and records, and the statistics record.
#include "machines/downloads/Cravennel/VideoSlotCravennel.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCravennelTables;

VideoSlotCravennel::VideoSlotCravennel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The two teasers beside the title.
    for (int i = 0; i < 2; ++i)
        layout_.extraAnimationPoints[i + 1] = VarnixPoint{T::TeaserPositions[i][0], T::TeaserPositions[i][1]};
    // The denomination of the stored record (an index outside 0..11 gives 0; no record gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotCravennel::~VideoSlotCravennel() = default;

void VideoSlotCravennel::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{PufferBlockOffset, "Puffer Bonus"}, {BubbleBlockOffset, "Bubble Spin"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCravennel::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    rows_ = T::RowCount;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = StateNone;
    selectedPuffer_ = -1;
    inflateLimit_ = 0;
    bubblesAwarded_ = false;
    InitReelBubbles();
}

void VideoSlotCravennel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCravennel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotCravennel::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotCravennel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1; Wilds stand in for all but the Scatter and Bonus2 (a Bonus2 run ends at
    // its first Wild). A Scatter's run pays nothing.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int32_t wild = GetWildSymbol();
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0 || walk.amount <= 0) return;
    // A symbol win that a Wild helped to: leading Wilds, or a Wild inside the run.
    if (walk.symbol != wild) {
        bool wildUsed = false;
        for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
            wildUsed = wildUsed || IsWild(symbols[static_cast<size_t>(i)]);
        if (wildUsed) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotCravennel::EvaluateScatters() {
    // A Puffer Bonus played for this spin is paid with it, once; a Bubble Spins round too (one still
    // under way, as the player leaves, is played out first).
    PayAwardedBonus("Dev Mode: Cravennel puffer bonus paid ");
    if (IsBubbleSpinsRunning()) PlayBubbleSpinsAtOnce();
    if (bubblesAwarded_) {
        bubblesAwarded_ = false;
        AddWin(MakeFeatureWin(T::SymbolBonus1));
        if (developerMode_) Platform::LogLine("Dev Mode: Cravennel bubble spins paid " + std::to_string(inGameBonusTotal_));
    }
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotCravennel::CheckInGameBonusTrigger() {
    const int line = FindBestLine(T::SymbolBonus1, false);
    const int run = CountLineRun(T::SymbolBonus1, line, false);
    if (run < 3) return false;
    triggerRun_ = run;
    return true;
}

bool VideoSlotCravennel::CheckBonusGameTrigger() {
    for (int reel = 1; reel <= 3; ++reel)
        if (CountSymbolOnReel(reel, T::SymbolBonus2, false) == 0) return false;
    return true;
}

WinRecord VideoSlotCravennel::MakeFeatureWin(int symbol) {
    if (IsInGameBonusSymbol(symbol)) {
        const int line = FindBestLine(T::SymbolBonus1, false);
        WinRecord record;
        record.kind = WinKindPayline;
        record.line = line;
        record.count = CountLineRun(T::SymbolBonus1, line, false);
        record.symbols = {GetInGameBonusSymbol()};
        record.amount = ClampToWinAmount(inGameBonusTotal_);
        record.text = "In Game Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
        return record;
    }
    if (IsBonusGameSymbol(symbol)) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.symbols = {GetBonusGameSymbol()};
        record.amount = ClampToWinAmount(bonusGameTotal_);
        record.text = "Bonus Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
        return record;
    }
    return VideoSlotMachine::MakeFeatureWin(symbol);
}

void VideoSlotCravennel::PrepareSpin() {
    reelBonusTrigCount_ = 0;
    VideoSlotMachine::PrepareSpin();
}

int64_t VideoSlotCravennel::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool awarded = bubblesAwarded_;
    const int32_t state = bonusState_;
    bubblesAwarded_ = false;
    bonusState_ = StateNone;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    bubblesAwarded_ = awarded;
    bonusState_ = state;
    return total;
}

int32_t VideoSlotCravennel::GetBubblePrize(int symbol) const {
    // The table holds rows for runs 3, 4 and 5: the run's row is its length less 3.
    const int row = triggerRun_ - T::FirstPrizeRun;
    if (row < 0 || row >= T::PrizeRuns || symbol < 0 || symbol >= T::SymbolCount) return 0;
    return T::BubblePrizeTable[row][symbol];
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotCravennel::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotCravennel::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotCravennel::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record and its
    // denomination.
    SwitchMoneyWorldReloadingStats();
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotCravennel::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsBubbleSpinsRunning()) {
        PlayBubbleSpinsOutAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
