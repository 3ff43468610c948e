// VideoSlotKelfisk: construction, the tables into the engine, the line rule, the Laptops, the
// bonus trigger and its record, the statistics sessions and leaving.
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotKelfiskTables;

VideoSlotKelfisk::VideoSlotKelfisk(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotKelfisk::~VideoSlotKelfisk() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotKelfisk::ResetMachineState() {
    // 20 lines and 3 pay-chart pages, the bonus step 0; three rows and strips of 64 as the engine has them.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    ClearBonusAward();
}

void VideoSlotKelfisk::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotKelfisk::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotKelfisk::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotKelfisk::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Boffels stand in for every symbol but the Laptop and the Logo (the walk the wild machines share).
    const LineRun run = RunOfLine(*this, symbols, T::ReelCount);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolBoffel, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolBoffel, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolBoffel && usedWild) wildWin_ = 1; // the symbol paid, with a Boffel's help
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotKelfisk::EvaluateScatters() {
    // The Laptops pay anywhere.
    AddScatterAnywhereWin(*this, T::SymbolLaptop);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Kelfisk bonus paid ");
}

int64_t VideoSlotKelfisk::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t step = machineState_;
    machineState_ = BonusIdle;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    machineState_ = step;
    return total;
}

bool VideoSlotKelfisk::CheckBonusGameTrigger() {
    // Reels 3, 4 and 5 in that order; the first without a Logo ends the test.
    for (int reel = 2; reel < T::ReelCount; ++reel)
        if (CountSymbolOnReel(reel, T::SymbolLogo, false) <= 0) return false;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotKelfisk::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotKelfisk::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotKelfisk::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
