// VideoSlotCalloquinRemastered: construction, the tables into the engine, the spy map and the switching
// stop, the line rule, the scatters, the trigger, the run's evaluations and the statistics.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "progress/SlotStatsRecord.h"
#include "progress/StatsManager.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotCalloquinRemasteredTables;

namespace {

// The one spy map of every Calloquin: a flag per strip position of reel 5.
bool spyMap[T::StripLength] = {};

int WorldIndex(int moneyWorld) {
    return moneyWorld == DreamWorld ? 1 : 0;
}

} // namespace

VideoSlotCalloquinRemastered::VideoSlotCalloquinRemastered(VarnixGameEventListener* host,
                                                           Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                           OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    std::fill(std::begin(spyMarks_), std::end(spyMarks_), false);
    DrawSpyMap(moneyWorld_);
    RefreshSpyMarks();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotCalloquinRemastered::~VideoSlotCalloquinRemastered() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotCalloquinRemastered::ResetMachineState() {
    // 20 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    spyRunState_ = SpyRunStanding;
    spyRanThisSpin_ = false;
    spyFeatureActive_ = false;
    plateFadingBack_ = false;
    stepWinPending_ = false;
    spyCount_ = 0;
    plateFadeStart_ = timeGetTime();
    stepCollectTime_ = plateFadeStart_;
    spyFeatureWin_ = 0;
    for (SpyRunner& spy : spyRunners_)
        spy = SpyRunner{false, 0, 0, plateFadeStart_};
    playingAtOnce_ = false;
}

void VideoSlotCalloquinRemastered::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCalloquinRemastered::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[WorldIndex(moneyWorld_)]);
}

int VideoSlotCalloquinRemastered::GetForcedStop(int reel) {
    const int outcome = forcedOutcome_ - T::FirstForcedOutcome;
    int32_t stop = -1;
    if (outcome >= 0 && outcome < 3 && reel >= 0 && reel < T::ReelCount)
        stop = T::ForcedStops[WorldIndex(moneyWorld_)][outcome][reel];
    if (stop >= 0) return stop;
    if (stop == T::MarkedStop) {
        // A stop the spy map marks, shown in row 1: at most 64 draws, the last one taken as it is.
        int drawn = 0;
        for (int tries = 0; tries < T::StripLength; ++tries) {
            drawn = static_cast<int>(RandomUInt32() & 63u);
            if (spyMap[drawn]) break;
        }
        return drawn;
    }
    return static_cast<int>(RandomUInt32() & 63u);
}

// --- the spy map and the switching stop -------------------------------------------------------------------

void VideoSlotCalloquinRemastered::DrawSpyMap(int world) {
    const uint32_t odds = T::SpyMarkOdds[WorldIndex(world)];
    for (bool& mark : spyMap)
        mark = (RandomUInt32() & 63u) < odds;
}

bool VideoSlotCalloquinRemastered::IsSpyMapMarked(int position) {
    return spyMap[((position % T::StripLength) + T::StripLength) % T::StripLength];
}

void VideoSlotCalloquinRemastered::SetSpyMap(const bool (&marks)[T::StripLength]) {
    std::copy(std::begin(marks), std::end(marks), std::begin(spyMap));
}

std::vector<int64_t> VideoSlotCalloquinRemastered::GetSpinPriceState() const {
    std::vector<int64_t> state;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        state.push_back(reelStrips_[reel][T::SwitchingStop]);
    PutSpinPriceState(state, spyMap, T::StripLength);
    return state;
}

void VideoSlotCalloquinRemastered::SetSpinPriceState(const std::vector<int64_t>& state) {
    size_t at = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        TakeSpinPriceState(state, at, &reelStrips_[reel][T::SwitchingStop], 1);
    TakeSpinPriceState(state, at, spyMap, T::StripLength);
}

void VideoSlotCalloquinRemastered::RefreshSpyMarks() {
    const int stop = liveReels_[T::ReelCount - 1].stop;
    for (int r = 0; r < 6; ++r)
        spyMarks_[r] = IsSpyMapMarked(stop + r);
}

void VideoSlotCalloquinRemastered::OnSpinStarted() {
    if (RandomUInt32() % T::SpyMapRedrawPeriod == 0) {
        DrawSpyMap(moneyWorld_);
        RefreshSpyMarks();
    }
    const uint32_t wildOdds = T::SwitchingStopWildOdds[WorldIndex(moneyWorld_)];
    for (int reel = 0; reel < T::ReelCount; ++reel)
        reelStrips_[reel][T::SwitchingStop] = RandomUInt32() % 100 < wildOdds ? T::SymbolWild : T::SymbolTen;
    spyRanThisSpin_ = false;
}

// --- evaluation ------------------------------------------------------------------------------------------

int VideoSlotCalloquinRemastered::SpyCell(int spy) const {
    const SpyRunner& runner = spyRunners_[spy];
    if (!runner.active || runner.pathPosition < 1 || runner.pathPosition > T::PathLength) return -1;
    return T::SpyPath[runner.pathPosition - 1];
}

int32_t VideoSlotCalloquinRemastered::GetLineCellSymbol(int reel, int row) {
    if (spyFeatureActive_) {
        for (int spy = 0; spy < SpyCount; ++spy) {
            const int cell = SpyCell(spy);
            if (cell >= 0 && cell % T::ReelCount == reel && cell / T::ReelCount + 1 == row) return T::SymbolWild;
        }
    }
    return Base::GetLineCellSymbol(reel, row);
}

void VideoSlotCalloquinRemastered::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with the Wild standing in; the leading Wilds alone when they pay more.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (!IsWild(walk.symbol)) {
        // A symbol's run a Wild helped raises the wild-win flag.
        for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotCalloquinRemastered::EvaluateScatters() {
    // The spies never change a scatter: a scatter win in view is paid again at every step.
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotCalloquinRemastered::CheckInGameBonusTrigger() {
    RefreshSpyMarks();
    if (spyRanThisSpin_ || spyFeatureActive_) return false;
    int wilds = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsWild(liveReels_[reel].cells[row].symbol)) ++wilds;
    int marks = 0;
    for (int row = 1; row <= T::RowCount; ++row)
        if (spyMarks_[row]) ++marks;
    if (wilds == 0 || marks == 0) return false;
    spyCount_ = marks;
    if (developerMode_) Platform::LogLine("Dev Mode: Calloquin spy run triggered: " + std::to_string(marks));
    animations_[T::SymbolSpyGirl].Rewind();
    animations_[T::SymbolSpyGuy].Rewind();
    return true;
}

int64_t VideoSlotCalloquinRemastered::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // The stops in the window as the spin showed them, read without spies.
    const bool running = spyFeatureActive_;
    SpyRunner runners[SpyCount];
    std::copy(std::begin(spyRunners_), std::end(spyRunners_), std::begin(runners));
    spyFeatureActive_ = false;
    int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    int wilds = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (IsWild(liveReels_[reel].cells[row].symbol)) ++wilds;
    int marks = 0;
    for (int row = 1; row <= T::RowCount; ++row)
        if (IsSpyMapMarked(liveReels_[T::ReelCount - 1].stop + row)) ++marks;
    if (wilds > 0 && marks > 0) {
        // The run: spy 0 enters first, a second spy one cell behind it; after each step the window is
        // paid with the cells under the spies read as Wild, until the last spy has left.
        const int32_t oldBet = betPerLine_;
        const int32_t oldLines = linesPlayed_;
        const uint8_t oldWildWin = wildWin_;
        betPerLine_ = betPerLine;
        linesPlayed_ = std::clamp(lines, 0, static_cast<int>(paylines_.size()));
        for (SpyRunner& spy : spyRunners_)
            spy = SpyRunner{false, 0, 0, 0};
        spyRunners_[0].active = true;
        if (marks != 1) {
            spyRunners_[1].active = true;
            spyRunners_[1].pathPosition = -1;
        }
        spyFeatureActive_ = true;
        std::vector<WinRecord> steps;
        for (;;) {
            for (SpyRunner& spy : spyRunners_) {
                if (!spy.active) continue;
                ++spy.pathPosition;
                if (spy.pathPosition > T::PathLength) spy.active = false;
            }
            if (ActiveSpyCount() == 0) break;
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
        wildWin_ = oldWildWin;
    }
    spyFeatureActive_ = running;
    std::copy(std::begin(runners), std::end(runners), std::begin(spyRunners_));
    return total;
}

void VideoSlotCalloquinRemastered::EvaluateSpin(bool, bool) {
    // Lines and scatters always. While spies stand on the reels the step is neither counted nor
    // notified (RecordSpinStats, NotifyBetPlaced, NotifySpinPlayed), and a step without wins waits
    // for the next move (FinishSpin).
    Base::EvaluateSpin(true, true);
}

void VideoSlotCalloquinRemastered::FinishSpin() {
    if (spyFeatureActive_) {
        // A step is over, not the spin: the run goes on after the step's pauses.
        if (phase_ != PhaseShowingWin) SetPhase(PhaseShowingWin);
        winsAllShown_ = 1;
        return;
    }
    Base::FinishSpin();
}

void VideoSlotCalloquinRemastered::NotifyBetPlaced() {
    if (ActiveSpyCount() == 0) Base::NotifyBetPlaced();
}

void VideoSlotCalloquinRemastered::NotifySpinPlayed() {
    if (ActiveSpyCount() == 0) Base::NotifySpinPlayed();
}

void VideoSlotCalloquinRemastered::ShowSpinInput() {
    if (spyFeatureActive_) {
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        return;
    }
    Base::ShowSpinInput();
}

bool VideoSlotCalloquinRemastered::NeedsHandPay() {
    if (spyFeatureActive_) return false;
    return Base::NeedsHandPay();
}

void VideoSlotCalloquinRemastered::PlayWinSound() {
    if (!playingAtOnce_) Base::PlayWinSound();
}

void VideoSlotCalloquinRemastered::PlayWinStinger() {
    if (!playingAtOnce_) Base::PlayWinStinger();
}

// --- statistics: the engine keeps the session (the one-feature bodies) -------------------------------------

void VideoSlotCalloquinRemastered::RecordSpinStats(bool) {
    // The steps of a run are not spins of their own; the triggering spin is recorded at the run's end.
    if (ActiveSpyCount() > 0) return;
    RecordSpinWin(pendingWin_);
}

void VideoSlotCalloquinRemastered::RecordSpinWin(int64_t win) {
    if (!sessionStats_) return;
    SlotStatsRecord head = SlotStatsRecord::FromBytes(sessionStats_.get());
    if (head.bets == 0) creditsBetThisSession_ = 0;
    const int64_t totalBet = TotalBetCredits();
    const int64_t denomination = GetDenominationValue();
    creditsBetThisSession_ += static_cast<int32_t>(totalBet);
    ++head.bets;
    head.moneyBet += totalBet * denomination;
    if (win > 0) {
        ++head.winningSpins;
        head.moneyWon += win * denomination;
        head.largestWin = std::max(head.largestWin, win);
        if (win < lowWinLimit_)
            ++head.lowWins;
        else if (win < jackpotWinLimit_)
            ++head.highWins;
        else
            ++head.jackpotWins;
        ++winStreak_;
        lossStreak_ = 0;
        head.longestWinStreak = std::max(head.longestWinStreak, winStreak_);
        head.creditsWon += win;
    } else {
        ++head.losingSpins;
        ++lossStreak_;
        winStreak_ = 0;
        head.longestLossStreak = std::max(head.longestLossStreak, lossStreak_);
    }
    head.ToBytes(sessionStats_.get());
    if (StatsManager* stats = GetStatsManager()) stats->RefreshSlotSessionWindow();
}

void VideoSlotCalloquinRemastered::RecordSpyFeatureStats() {
    if (developerMode_) Platform::LogLine("Dev Mode: Calloquin spy run paid " + std::to_string(spyFeatureWin_));
    RecordFeatureRound(FeatureBlockOffset, spyFeatureWin_);
    // The spin that started the run: its bet once, its win the whole run's.
    RecordSpinWin(spyFeatureWin_);
}

void VideoSlotCalloquinRemastered::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotCalloquinRemastered::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotCalloquinRemastered::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
