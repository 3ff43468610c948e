// VideoSlotBindlemar: construction, the tables into the engine, the reel-5 marks, the line rule, the
// scatters, the trigger and its record, and the statistics.
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotBindlemarTables;

namespace {

int BindlemarWorldIndex(int moneyWorld) {
    return moneyWorld == DreamWorld ? 1 : 0;
}

} // namespace

VideoSlotBindlemar::VideoSlotBindlemar(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotBindlemar::~VideoSlotBindlemar() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotBindlemar::ResetMachineState() {
    // 20 lines and 3 pay-chart pages (5 reels, 3 rows, 64 stops stay the engine's).
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    walkState_ = WalkIdle;
    RollMarks();
    stepEvaluation_ = false;
    wildWalkActive_ = false;
    caseFadeBack_ = false;
    stepWinPending_ = false;
    walkStep_ = 0;
    walkTotalWin_ = 0;
    const uint32_t now = timeGetTime();
    walkStepStartTime_ = now;
    walkEndTime_ = now;
    lastStepTime_ = now;
}

void VideoSlotBindlemar::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotBindlemar::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[BindlemarWorldIndex(moneyWorld_)]);
}

int VideoSlotBindlemar::GetForcedStop(int reel) {
    if (forcedOutcome_ == T::FirstForcedOutcome) std::fill(std::begin(markedStops_), std::end(markedStops_), 1);
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- the reel-5 marks ---------------------------------------------------------------------------------------

void VideoSlotBindlemar::RollMarks() {
    const uint32_t odds = T::MarkOdds[BindlemarWorldIndex(moneyWorld_)];
    for (uint8_t& mark : markedStops_)
        mark = (RandomUInt32() & 127u) < odds ? 1 : 0;
}

void VideoSlotBindlemar::PrepareSpin() {
    Base::PrepareSpin();
    RollMarks();
}

bool VideoSlotBindlemar::IsStopMarked(int position) const {
    return markedStops_[((position % T::StripLength) + T::StripLength) % T::StripLength] != 0;
}

bool VideoSlotBindlemar::IsRowMarked(int row) const {
    // The reel's stop is the strip position of the cell above the window: row r shows stop + r.
    return IsStopMarked(liveReels_[T::ReelCount - 1].stop + row);
}

bool VideoSlotBindlemar::AnyVisibleMark() const {
    for (int row = 1; row <= T::RowCount; ++row)
        if (IsRowMarked(row)) return true;
    return false;
}

// --- evaluation ------------------------------------------------------------------------------------------

int VideoSlotBindlemar::WalkerCell() const {
    if (walkStep_ < 1 || walkStep_ > T::WalkLength) return -1;
    return T::WalkPath[walkStep_ - 1];
}

int32_t VideoSlotBindlemar::GetLineCellSymbol(int reel, int row) {
    if (wildWalkActive_) {
        const int cell = WalkerCell();
        if (cell >= 0 && cell % T::ReelCount == reel && cell / T::ReelCount + 1 == row) return T::SymbolWild;
    }
    return Base::GetLineCellSymbol(reel, row);
}

void VideoSlotBindlemar::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with the Wild standing in; the leading Wilds alone when they pay more (five
    // only). The machine never raises the wild-win flag.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotBindlemar::EvaluateScatters() {
    // The walker never hides a scatter: the scatters in view pay again at every step.
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

void VideoSlotBindlemar::EvaluateSpin(bool, bool) {
    Base::EvaluateSpin(true, true);
}

int64_t VideoSlotBindlemar::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The stops in the window as the spin showed them, read without the walker.
    const bool walking = wildWalkActive_;
    const int32_t step = walkStep_;
    wildWalkActive_ = false;
    int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    if (CountSymbolOnReel(0, T::SymbolWild, true) >= 1 && AnyVisibleMark()) {
        // The walk: the window paid at each of its 15 cells, the walker's cell read as a Wild.
        const int32_t oldBet = betPerLine_;
        const int32_t oldLines = linesPlayed_;
        betPerLine_ = betPerLine;
        linesPlayed_ = std::clamp(lines, 0, static_cast<int>(paylines_.size()));
        std::vector<WinRecord> steps;
        wildWalkActive_ = true;
        for (walkStep_ = 1; walkStep_ <= T::WalkLength; ++walkStep_) {
            ClearWins();
            EvaluatePaylines();
            EvaluateScatters();
            steps.insert(steps.end(), GetWins().begin(), GetWins().end());
        }
        ClearWins();
        for (WinRecord& win : steps)
            AddWin(std::move(win));
        total = SumWins();
        betPerLine_ = oldBet;
        linesPlayed_ = oldLines;
    }
    wildWalkActive_ = walking;
    walkStep_ = step;
    return total;
}

bool VideoSlotBindlemar::NeedsHandPay() {
    // Unlike the engine's, the developer's insta-spin does not keep the cheque away.
    return creditMeter_ >= HandPayCredits && !wildWalkActive_;
}

void VideoSlotBindlemar::NotifyBetPlaced() {
    if (!wildWalkActive_ || walkStep_ >= T::WalkLength) Base::NotifyBetPlaced();
}

void VideoSlotBindlemar::NotifySpinPlayed() {
    if (!wildWalkActive_ || walkStep_ >= T::WalkLength) Base::NotifySpinPlayed();
}

bool VideoSlotBindlemar::CheckInGameBonusTrigger() {
    if (stepEvaluation_ || wildWalkActive_) return false;
    if (CountSymbolOnReel(0, T::SymbolWild, true) < 1) return false;
    if (!AnyVisibleMark()) return false;
    if (developerMode_) Platform::LogLine("Dev Mode: Bindlemar wild walk triggered");
    return true;
}

WinRecord VideoSlotBindlemar::MakeFeatureWin(int symbol) {
    if (!IsInGameBonusSymbol(symbol)) return Base::MakeFeatureWin(symbol);
    WinRecord record;
    record.kind = WinKindCellList;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolWild};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
    for (int row = 1; row <= T::RowCount; ++row) {
        if (liveReels_[0].cells[row].symbol == T::SymbolWild) record.cells.push_back({0, row});
        if (IsRowMarked(row)) {
            record.symbols.push_back(liveReels_[T::ReelCount - 1].cells[row].symbol);
            record.cells.push_back({T::ReelCount - 1, row});
        }
    }
    record.text = "In Game Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

std::string VideoSlotBindlemar::GetFeatureSymbolSoundName(int symbol) {
    if (IsInGameBonusSymbol(symbol) && !IsBonusGameSymbol(symbol) && !IsFreeSpinSymbol(symbol))
        return Sound("BindlemarBonus.ogg");
    return std::string();
}

void VideoSlotBindlemar::PlayReelStopSound(int reel) {
    if (reel == 0 && CountSymbolOnReel(0, T::SymbolWild, false) > 0) {
        PlayOwn(teaseSamples_[0].get(), "BindlemarBonusTrig1.ogg", 100);
    } else if (reel == T::ReelCount - 1 && CountSymbolOnReel(0, T::SymbolWild, true) > 0 && AnyVisibleMark()) {
        PlayOwn(teaseSamples_[1].get(), "BindlemarBonusTrig2.ogg", 100);
    }
}

// --- statistics: the engine keeps the session (the one-feature bodies) -------------------------------------

void VideoSlotBindlemar::RecordWinFields(int64_t win) {
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    const int64_t denomination = GetDenominationValue();
    ++head.winningSpins;
    head.moneyWon += win * denomination;
    head.largestWin = std::max(head.largestWin, win);
    if (win < lowWinLimit_)
        ++head.lowWins;
    else if (win < jackpotWinLimit_)
        ++head.highWins;
    else
        ++head.jackpotWins;
    head.creditsWon += win;
    head.ToBytes(sessionStats_.get());
}

void VideoSlotBindlemar::RecordCountedSpin(int64_t win) {
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    if (head.bets == 0) creditsBetThisSession_ = 0;
    const int64_t totalBet = TotalBetCredits();
    creditsBetThisSession_ += static_cast<int32_t>(totalBet);
    ++head.bets;
    head.moneyBet += totalBet * GetDenominationValue();
    if (win > 0) {
        ++winStreak_;
        lossStreak_ = 0;
        head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
        head.ToBytes(sessionStats_.get());
        RecordWinFields(win);
    } else {
        ++head.losingSpins;
        ++lossStreak_;
        winStreak_ = 0;
        head.longestLossStreak = std::max(head.longestLossStreak, lossStreak_);
        head.ToBytes(sessionStats_.get());
    }
}

void VideoSlotBindlemar::RecordSpinStats(bool) {
    // The walk's steps before the 15th are not spins; the 15th step's win is counted as a winning spin
    // of its own (the triggering spin itself is counted when the walk ends). No achievements.
    if (wildWalkActive_ && walkStep_ < T::WalkLength) return;
    if (!sessionStats_) return;
    if (stepEvaluation_) {
        if (pendingWin_ > 0) {
            RecordWinFields(pendingWin_);
            if (developerMode_)
                Platform::LogLine("Dev Mode: Bindlemar last walk step counted again " + std::to_string(pendingWin_));
        }
    } else {
        RecordCountedSpin(pendingWin_);
    }
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
}

void VideoSlotBindlemar::RecordWalkStats() {
    if (developerMode_) Platform::LogLine("Dev Mode: Bindlemar wild walk paid " + std::to_string(walkTotalWin_));
    if (!sessionStats_) return;
    RecordFeatureRound(FeatureBlockOffset, walkTotalWin_);
    // The spin that started the walk: its bet once, its win the whole walk's.
    RecordCountedSpin(walkTotalWin_);
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
}

void VideoSlotBindlemar::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotBindlemar::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotBindlemar::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
