// VideoSlotNorrevale: construction, the tables into the engine, the line rule, the scatters, the bonus
// trigger and its record, and the statistics sessions.
#include "machines/downloads/Norrevale/VideoSlotNorrevale.h"

#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"

#include <string>

namespace T = VideoSlotNorrevaleTables;

VideoSlotNorrevale::VideoSlotNorrevale(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The information images over the reel plate: the Car's on the left, the Bonus's on the right.
    layout_.extraAnimationPoints[1] = VarnixPoint{T::InfoScatterPoint[0], T::InfoScatterPoint[1]};
    layout_.extraAnimationPoints[2] = VarnixPoint{T::InfoBonusPoint[0], T::InfoBonusPoint[1]};
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotNorrevale::~VideoSlotNorrevale() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotNorrevale::ResetMachineState() {
    // The engine's defaults with 20 lines and 3 pay-chart pages; the bonus idle and every line unused.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = LoveMeterIdle;
    roundSettled_ = 1;
    ClearBonusAward();
    for (uint8_t& used : usedLines_)
        used = 0;
}

void VideoSlotNorrevale::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotNorrevale::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotNorrevale::GetForcedStop(int reel) {
    return NorrevaleForcedStop(forcedOutcome_, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotNorrevale::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Car and the Bonus symbol.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    int64_t symbolPay = 0;
    if (!IsWild(run.symbol)) {
        symbolPay = static_cast<int64_t>(payTable_[run.symbol][run.count - 1]) * betPerLine_;
        // Doubled once by a Wild on reel 2 or reel 4 inside the run.
        const auto wildAt = [&](int reel) {
            return run.count > reel && static_cast<int>(symbols.size()) > reel && IsWild(symbols[reel]);
        };
        if (wildAt(1) || wildAt(3)) symbolPay *= 2;
    }
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(payTable_[T::SymbolWild][run.leadingWilds - 1]) * betPerLine_ : 0;
    // The leading Wilds' pay only when strictly larger; a tie goes to the symbol's run.
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol == run.symbol && !IsWild(run.symbol))
        for (int r = 0; r < run.count && r < static_cast<int>(symbols.size()); ++r)
            if (IsWild(symbols[r])) wildWin_ = 1;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotNorrevale::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus game played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Norrevale love-meter bonus paid ");
}

bool VideoSlotNorrevale::CheckBonusGameTrigger() {
    return CheckLineBonusTrigger(*this);
}

WinRecord VideoSlotNorrevale::MakeFeatureWin(int symbol) {
    return MakeBonusLineFeatureWin(*this, symbol);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotNorrevale::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotNorrevale::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotNorrevale::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
