// VideoSlotMarloch: construction, the tables into the engine, the line rule with the wild reels, the
// scatters, the triggers, the full-reel wild's rule and clock, and the statistics sessions.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotMarlochTables;

VideoSlotMarloch::VideoSlotMarloch(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotMarloch::~VideoSlotMarloch() = default;

void VideoSlotMarloch::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Marloch " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotMarloch::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages; the bonus idle and no counter loop drawn yet.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = MarlochBonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
}

void VideoSlotMarloch::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotMarloch::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotMarloch::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotMarloch::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotMarloch::GetLineCellSymbol(int reel, int row) {
    bool wild = false;
    for (int w = 0; w < 2; ++w)
        if (reel == T::WildReels[w] && fullReelWild_ && wildRows_[w] >= 1) wild = true;
    return wild ? static_cast<int32_t>(T::SymbolWild) : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotMarloch::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the wild standing in for all but the Scatter and the Bonus symbol.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotMarloch::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    if (wildAwaitingPay_) {
        // The lines of the spin whose reels the lobsters turned wild.
        wildAwaitingPay_ = false;
        int64_t lines = 0;
        for (const WinRecord& win : wins_)
            if (win.kind == WinKindPayline) lines += win.amount;
        DevLog("full-reel wild paid " + std::to_string(lines));
    }
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Marloch net-casting bonus paid ");
}

void VideoSlotMarloch::FullReelWildColumn(int reel, int, std::vector<int32_t>& column) {
    if (reel != T::WildReels[0] && reel != T::WildReels[1]) return;
    bool lobster = false;
    for (size_t row = 1; row <= static_cast<size_t>(T::RowCount) && row < column.size(); ++row)
        if (column[row] == T::SymbolSpecial) lobster = true;
    if (lobster) std::fill(column.begin(), column.end(), static_cast<int32_t>(T::SymbolWild));
}

ExactPaybackResult VideoSlotMarloch::ExactBaseGame(VideoSlotMarloch& machine, int betPerLine, int lines,
                                                   int stopsPerReel) {
    std::vector<std::vector<bool>> kept;
    if (stopsPerReel > 0)
        for (int r = 0; r < machine.GetReelCount(); ++r) {
            kept.emplace_back(static_cast<size_t>(machine.GetStripLength()), false);
            for (int i = 0; i < stopsPerReel && i < machine.GetStripLength(); ++i)
                kept.back()[static_cast<size_t>(i)] = true;
        }
    return ExactBaseGame(machine, betPerLine, lines, kept);
}

ExactPaybackResult VideoSlotMarloch::ExactBaseGame(VideoSlotMarloch& machine, int betPerLine, int lines,
                                                   const std::vector<std::vector<bool>>& kept) {
    ExactPaybackTables wild = ExactPayback::TablesOf(machine, betPerLine, lines, FullReelWildColumn);
    ExactPaybackTables plain = ExactPayback::TablesOf(machine, betPerLine, lines);
    // The bonus game's stops: the Bonus symbol in view on reels 1, 3 and 4 (the columns as the strips
    // show them); there no lobster turns its reel wild.
    std::vector<std::vector<bool>> bonus(plain.columns.size());
    for (size_t r = 0; r < plain.columns.size(); ++r) {
        const bool looked = std::find(std::begin(T::BonusReels), std::end(T::BonusReels), static_cast<int>(r)) !=
                            std::end(T::BonusReels);
        for (size_t i = 0; i < plain.columns[r].size(); ++i) {
            if (r < kept.size() && i < kept[r].size() && !kept[r][i]) continue;
            const std::vector<int32_t>& column = plain.columns[r][i];
            bool shown = false;
            for (size_t row = 1; row <= static_cast<size_t>(T::RowCount) && row < column.size(); ++row)
                shown = shown || column[row] == T::SymbolBonus;
            bonus[r].push_back(!looked || shown);
        }
    }
    if (!kept.empty()) {
        wild = ExactPayback::Restricted(wild, kept);
        plain = ExactPayback::Restricted(plain, kept);
    }
    return ExactPayback::ComputeWithRule(wild, plain, bonus);
}

int64_t VideoSlotMarloch::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const bool keptWild = fullReelWild_;
    const int32_t keptRows[2] = {wildRows_[0], wildRows_[1]};
    const bool keptAwaiting = wildAwaitingPay_;
    const int32_t keptState = bonusState_;
    bonusState_ = MarlochBonusIdle;
    wildAwaitingPay_ = false;
    const int length = StripLength();
    for (int r = 0; r < MaxReels; ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    TurnLobsterReelsWild();
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    fullReelWild_ = keptWild;
    wildRows_[0] = keptRows[0];
    wildRows_[1] = keptRows[1];
    wildAwaitingPay_ = keptAwaiting;
    bonusState_ = keptState;
    return won;
}

bool VideoSlotMarloch::ShowsSymbol(int reel, int symbol) {
    return CountSymbolOnReel(reel, symbol, false) > 0;
}

bool VideoSlotMarloch::CheckBonusGameTrigger() {
    for (int reel : T::BonusReels)
        if (!ShowsSymbol(reel, T::SymbolBonus)) return false;
    return true;
}

bool VideoSlotMarloch::CheckInGameBonusTrigger() {
    return ShowsSymbol(T::WildReels[0], T::SymbolSpecial) || ShowsSymbol(T::WildReels[1], T::SymbolSpecial);
}

// --- the full-reel wild ----------------------------------------------------------------------------------

void VideoSlotMarloch::FindWildRows() {
    for (int w = 0; w < 2; ++w) {
        wildRows_[w] = -1;
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[T::WildReels[w]].cells[row].symbol == T::SymbolSpecial) wildRows_[w] = row;
    }
}

void VideoSlotMarloch::OnSpinStarted() {
    Base::OnSpinStarted();
    fullReelWild_ = false;
    wildAwaitingPay_ = false;
    wildRows_[0] = wildRows_[1] = -1;
}

void VideoSlotMarloch::TurnLobsterReelsWild() {
    // The bonus game comes first: a spin that opens it gets no wild reel and pays its lines without.
    FindWildRows();
    if (CheckBonusGameTrigger()) wildRows_[0] = wildRows_[1] = -1;
    fullReelWild_ = wildRows_[0] >= 1 || wildRows_[1] >= 1;
}

void VideoSlotMarloch::OnReelsStopped() {
    // The developer's features off: a lobster's reel is wild at once, so the spin pays as its stops
    // fix it in play.
    if (developerMode_ && featuresOff_) TurnLobsterReelsWild();
    Base::OnReelsStopped();
}

void VideoSlotMarloch::StartInGameBonus() {
    FindWildRows();
    for (int w = 0; w < 2; ++w) {
        for (VarnixBinkVideo* movie : {wildMovies_[w].get(), lobsterMovies_[w].get()})
            if (movie) {
                movie->Stop();
                movie->ShowFrame(0);
            }
        if (wildRows_[w] < 1) continue;
        for (VarnixBinkVideo* movie : {lobsterMovies_[w].get(), wildMovies_[w].get()})
            if (movie) movie->Play(true);
    }
    fullReelWild_ = true;
    wildAwaitingPay_ = true;
    featureTimer_ = timeGetTime();
    PlayOwn(SampleWild);
    DevLog("full-reel wild triggered: reel 2 row " + std::to_string(wildRows_[0]) + ", reel 4 row " +
           std::to_string(wildRows_[1]));
}

void VideoSlotMarloch::UpdateInGameBonusScreen() {
    // Two seconds of the lobsters rising (none under the developer's insta-spin), then the spin is
    // evaluated with the wild reels.
    if (!Insta() && timeGetTime() - featureTimer_ <= T::FullReelWildMs) return;
    EndInGameBonusScreen();
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotMarloch::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotMarloch::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotMarloch::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
