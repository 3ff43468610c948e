// VideoSlotHasketh: construction, the tables into the engine, the line rule, the scatters and the
// statistics sessions.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>

namespace T = VideoSlotHaskethTables;

VideoSlotHasketh::VideoSlotHasketh(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    freeSpinPlateName_ = Gfx("FreeSpinReelPlate.jpg");
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotHasketh::~VideoSlotHasketh() = default;

std::string VideoSlotHasketh::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotHasketh::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotHasketh::ResetMachineState() {
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    wildFeatureState_ = WildIdle;
    std::fill(std::begin(fullWildReels_), std::end(fullWildReels_), uint8_t{0});
    ClearHeldReels();
    pendingRespinWinValid_ = false;
    pendingRespinWin_ = WinRecord{};
    scatterSoundCount_ = 0;
}

void VideoSlotHasketh::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotHasketh::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotHasketh::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotHasketh::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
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
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotHasketh::EvaluatePaylines() {
    // Respins pay the scatters only.
    if (inFreeSpins_) return;
    VideoSlotMachine::EvaluatePaylines();
}

int32_t VideoSlotHasketh::GetLineCellSymbol(int reel, int row) {
    if (reel >= 0 && reel < MaxReels && !inFreeSpins_) {
        if (fullWildReels_[reel]) return T::SymbolWild;
        // A wild in view on reel 2 or 4 makes the whole reel wild; the drop only shows it. So a spin
        // settled before its wild has dropped (one landed at once when the player leaves, the spin
        // that started respins, restored when leaving cuts them short, or a spin with the developer's
        // features off, where no wild drops) pays the wild reel as well: the stops alone fix it.
        if ((reel == 1 || reel == 3) && WildReelShowsWild(reel)) return T::SymbolWild;
    }
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

int64_t VideoSlotHasketh::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[MaxReels];
    std::copy(std::begin(fullWildReels_), std::end(fullWildReels_), kept);
    std::fill(std::begin(fullWildReels_), std::end(fullWildReels_), uint8_t{0});
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    std::copy(std::begin(kept), std::end(kept), fullWildReels_);
    return won;
}

void VideoSlotHasketh::FullReelWildColumn(int reel, int, std::vector<int32_t>& column) {
    if (reel != 1 && reel != 3) return;
    constexpr size_t RowsInView = 3; // cells 1..3 of a column are the window's rows
    bool wild = false;
    for (size_t row = 1; row <= RowsInView && row < column.size(); ++row)
        wild = wild || column[row] == T::SymbolWild;
    if (wild) std::fill(column.begin(), column.end(), static_cast<int32_t>(T::SymbolWild));
}

void VideoSlotHasketh::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    if (!inFreeSpins_) return;
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    for (int r = 0; r < MaxReels; ++r)
        if (CountSymbolOnReel(r, T::SymbolScatter, false) > 0) heldReels_[r] = 1;
    if (count >= 5) freeSpinsLeft_ = 0;
}

// --- statistics: the 112-byte record through the engine ----------------------------------------------------

void VideoSlotHasketh::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotHasketh::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotHasketh::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
