// VideoSlotRevereraz: construction, the tables into the engine, the haunted stops, the line rule with
// the ghost wilds, the scatters, the triggers, the statistics sessions and leaving.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Log.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotRevererazTables;

uint8_t VideoSlotRevereraz::hauntedStops_[T::ReelCount][T::StripLength] = {};

VideoSlotRevereraz::VideoSlotRevereraz(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotRevereraz::~VideoSlotRevereraz() = default;

void VideoSlotRevereraz::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Revereraz " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotRevereraz::ResetMachineState() {
    // 20 lines and 3 pay-chart pages, the bonus step 0; three rows and strips of 64 as the engine has them.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    ClearBonusAward();
    lastCounterLoop_ = -1;
    ClearGhostCells();
}

void VideoSlotRevereraz::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotRevereraz::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    const int world = moneyWorld_ == DreamWorld ? 1 : 0;
    CopyReelStrips(T::Strips[world]);
    // The haunted stops, drawn anew with every load of the strips (construction, a world switch, the
    // end of a free-spin round): one draw per stop of a plain symbol, reel by reel, stop by stop.
    for (int r = 0; r < T::ReelCount; ++r)
        for (int s = 0; s < T::StripLength; ++s) {
            const int32_t symbol = T::Strips[world][r][s];
            hauntedStops_[r][s] =
                symbol >= T::SymbolWheelchair && symbol <= T::SymbolRat && RandomUInt32() % T::HauntChance[world] == 0
                    ? 1
                    : 0;
        }
}

int VideoSlotRevereraz::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

std::string VideoSlotRevereraz::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotRevereraz::GetLineCellSymbol(int reel, int row) {
    if (inFreeSpins_ && reel >= 0 && reel < T::ReelCount && row >= 1 && row <= T::RowCount &&
        ghostWildCells_[reel * T::RowCount + row - 1])
        return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotRevereraz::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the wild standing in for all but the Scatter and the Bonus symbol; the
    // engine's wild-win flag is left alone (a wild win sounds through the win sound).
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotRevereraz::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The bonus played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Revereraz haunted-house bonus paid ");
}

int64_t VideoSlotRevereraz::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[T::CellCount];
    std::copy(std::begin(ghostWildCells_), std::end(ghostWildCells_), kept);
    std::fill(std::begin(ghostWildCells_), std::end(ghostWildCells_), 0);
    if (inFreeSpins_) {
        const int length = StripLength();
        for (int r = 0; r < T::ReelCount; ++r)
            MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
        if (!ReelsStartAFeature()) TurnHauntedStopsWild();
    }
    const int32_t step = machineState_;
    machineState_ = FeatureStateIdle;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    machineState_ = step;
    std::copy(std::begin(kept), std::end(kept), ghostWildCells_);
    return total;
}

bool VideoSlotRevereraz::CheckFreeSpinsTrigger() {
    if (CountSymbolOnReel(0, T::SymbolGravestone, false) <= 0 ||
        CountSymbolOnReel(T::ReelCount - 1, T::SymbolGravestone, false) <= 0)
        return false;
    if (inFreeSpins_) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = T::FreeSpinAward;
        win.symbols = {T::SymbolGravestone};
        win.amount = 0;
        win.text = "7 Extra Spins Awarded";
        AddWin(win);
        freeSpinsLeft_ += T::FreeSpinAward;
        DevLog("free spins retriggered: " + std::to_string(T::FreeSpinAward) + " spins added");
    } else {
        freeSpinsLeft_ = T::FreeSpinAward;
        DevLog("free spins triggered: " + std::to_string(T::FreeSpinAward) + " spins");
    }
    return true;
}

bool VideoSlotRevereraz::CheckBonusGameTrigger() {
    for (int reel : {0, 2, 4})
        if (CountSymbolOnReel(reel, T::SymbolBonus, false) < 1) return false;
    // The trigger's record shows this bonus's win, which is 0 until it is played.
    bonusGameTotal_ = 0;
    return true;
}

void VideoSlotRevereraz::OnSpinStarted() {
    Base::OnSpinStarted();
    ClearGhostCells();
}

void VideoSlotRevereraz::EvaluateFreeSpinAtOnce() {
    // As the reels' stop in free spins: a retrigger or a spin that opens the bonus shows no ghosts; any
    // other free spin gets the ghosts of its haunted stops at once. A bonus the spin opens is played at
    // once and paid with it (EvaluateScatters).
    const bool bonus = CountSymbolOnReel(0, T::SymbolBonus, false) > 0 &&
                       CountSymbolOnReel(2, T::SymbolBonus, false) > 0 &&
                       CountSymbolOnReel(4, T::SymbolBonus, false) > 0;
    ClearGhostCells();
    if (CheckFreeSpinsTrigger()) {
        ClearWins();
    } else if (bonus) {
        StartBonusGame();
        PlayBonusAtOnce();
    } else {
        TurnHauntedStopsWild();
    }
    EvaluatePaylines();
    EvaluateScatters();
}

bool VideoSlotRevereraz::ReelsStartAFeature() {
    const bool freeSpins = CountSymbolOnReel(0, T::SymbolGravestone, false) > 0 &&
                           CountSymbolOnReel(T::ReelCount - 1, T::SymbolGravestone, false) > 0;
    bool bonus = true;
    for (int reel : {0, 2, 4})
        bonus = bonus && CountSymbolOnReel(reel, T::SymbolBonus, false) > 0;
    return freeSpins || bonus;
}

void VideoSlotRevereraz::TurnHauntedStopsWild() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int k = 1; k <= T::RowCount; ++k)
            ghostWildCells_[r * T::RowCount + k - 1] = hauntedStops_[r][(liveReels_[r].stop + k) % T::StripLength];
}

void VideoSlotRevereraz::OnFreeSpinsFinishing() {
    Base::OnFreeSpinsFinishing();
    DevLog("free spins ended");
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotRevereraz::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotRevereraz::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotRevereraz::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips and haunted stops), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotRevereraz::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        RevealGhostsAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
