// VideoSlotAbrethinRemastered: construction, the tables into the engine, the line rule with its wild
// multipliers, the scatters, the developer outcomes and the statistics sessions.
#include "machines/downloads/AbrethinRemastered/VideoSlotAbrethinRemastered.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotAbrethinRemasteredTables;

VideoSlotAbrethinRemastered::VideoSlotAbrethinRemastered(VarnixGameEventListener* host,
                                                         Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                         OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse), overlayImage_(OverlayImage) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotAbrethinRemastered::~VideoSlotAbrethinRemastered() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotAbrethinRemastered::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    wildPresentationActive_ = 0;
    for (int32_t& m : wildMultipliers_)
        m = 0;
    // Reels 2..4 as at a spin start (one draw a reel), the flags cleared.
    OnSpinStarted();
    wildPresentIndex_ = 0;
    wildPresentFrame_ = 0;
}

void VideoSlotAbrethinRemastered::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotAbrethinRemastered::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotAbrethinRemastered::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

VideoSlotAbrethinRemastered::LineOutcome
VideoSlotAbrethinRemastered::WalkMultipliedLine(const std::vector<int32_t>& symbols, int32_t betPerLine) {
    LineOutcome outcome;
    if (symbols.empty()) return outcome;
    const int reels = std::min<int>(static_cast<int>(symbols.size()), T::ReelCount);
    int32_t line = symbols[0];
    int32_t count = 1;
    int32_t wildRun = IsWild(line) ? 1 : 0;
    bool wildUsed = wildRun > 0;
    int64_t multiplier = 0;
    for (int k = 1; k < reels; ++k) {
        const int32_t s = symbols[static_cast<size_t>(k)];
        if (s == line) {
            ++count;
            if (IsWild(line)) {
                ++wildRun;
                wildUsed = true;
            }
        } else if (IsWild(s) && !IsScatter(line) && !IsBonusGameSymbol(line)) {
            ++count;
            wildUsed = true;
            multiplier += wildMultipliers_[k];
        } else if (IsWild(line) && !IsScatter(s) && !IsBonusGameSymbol(s)) {
            // Only wilds so far: this symbol becomes the line's.
            line = s;
            ++count;
            wildUsed = true;
            multiplier += wildMultipliers_[k];
        } else {
            break;
        }
    }
    if (IsScatter(line)) return outcome;
    const int64_t symbolPay = IsWild(line) ? 0 : static_cast<int64_t>(GetPay(line, count)) * betPerLine;
    const int64_t wildPay =
        wildRun >= 1 ? static_cast<int64_t>(GetPay(GetWildSymbol(), wildRun)) * betPerLine : 0;
    if (wildPay > symbolPay) {
        outcome.symbol = GetWildSymbol();
        outcome.count = wildRun;
        outcome.amount = wildPay;
        return outcome;
    }
    if (symbolPay <= 0) return outcome;
    outcome.symbol = line;
    outcome.count = count;
    outcome.amount = wildUsed ? symbolPay * multiplier : symbolPay;
    outcome.wildUsed = wildUsed;
    return outcome;
}

void VideoSlotAbrethinRemastered::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineOutcome outcome = WalkMultipliedLine(symbols, betPerLine_);
    if (outcome.count <= 0 || outcome.amount <= 0) return;
    // A win through wilds tells the engine so (its wild-win flag).
    if (outcome.wildUsed) wildWin_ = 1;
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = line;
    record.count = outcome.count;
    record.symbols = {outcome.symbol};
    record.amount = ClampToWinAmount(outcome.amount);
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(record);
}

void VideoSlotAbrethinRemastered::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// --- statistics: the engine keeps the session (the base-only bodies) ---------------------------------------

void VideoSlotAbrethinRemastered::BeginStatsSession() {
    BeginBaseOnlyStatsSession();
}

void VideoSlotAbrethinRemastered::EndStatsSession(bool) {
    EndBaseOnlyStatsSession();
}

void VideoSlotAbrethinRemastered::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    SwitchMoneyWorldBaseOnly();
}
