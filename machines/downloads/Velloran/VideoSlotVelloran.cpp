// VideoSlotVelloran: construction, tables, the line and scatter rules with the carpets' wild cells,
// the free-spin trigger, the statistics session and leaving.
#include "machines/downloads/Velloran/VideoSlotVelloran.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotVelloranTables;

VideoSlotVelloran::VideoSlotVelloran(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotVelloran::~VideoSlotVelloran() = default;

void VideoSlotVelloran::ResetMachineState() {
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    carpetState_ = T::CarpetIdle;
    freeSpinMultiplier_ = T::FirstMultiplier;
    lastCounterLoop_ = -1;
    for (FlyingCarpet& carpet : carpets_)
        carpet.image.SetAlpha(0.0f);
    directionsPopUp_.SetAlpha(0.0f);
    ClearWildCells();
    ResetSparkles();
}

void VideoSlotVelloran::ClearWildCells() {
    for (auto& reel : wildCells_)
        for (bool& cell : reel)
            cell = false;
}

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotVelloran::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVelloran::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotVelloran::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotVelloran::GetForcedStop(int reel) {
    // Outcome 4 (key 3) has stops of its own only during free spins; elsewhere it is random.
    if (forcedOutcome_ == 4 && !inFreeSpins_) return static_cast<int>(RandomUInt32() & 63u);
    return TableForcedStop(T::ForcedStops, 2, reel);
}

std::string VideoSlotVelloran::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- evaluation --------------------------------------------------------------------------------------------

int32_t VideoSlotVelloran::GetLineCellSymbol(int reel, int row) {
    // Carpets lie only on free spins: the spin that started the round, shown again at its end, reads
    // its own symbols whatever the last carpet left.
    if (inFreeSpins_ && reel >= 0 && reel < T::ReelCount && row >= 0 && row < T::CellRows && wildCells_[reel][row])
        return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// The run from reel 1 (leading wilds join the first other symbol, a scatter on reel 1 pays nothing);
// the leading wilds' own pay wins only when it is larger. In free spins the win is multiplied.
void VideoSlotVelloran::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(inFreeSpins_ ? walk.amount * freeSpinMultiplier_ : walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// The scatters shown in view (a carpet over one does not hide it) pay anywhere from three.
void VideoSlotVelloran::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    if (n < 2) return;
    const int64_t pay = static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(n, 5))) * linesPlayed_ * betPerLine_;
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

bool VideoSlotVelloran::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    const int n = CountSymbolOnReels(T::SymbolBonus, false);
    if (n < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsForBonusCount(n);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Velloran free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
    return true;
}

void VideoSlotVelloran::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
    ClearWildCells();
    if (developerMode_) Platform::LogLine("Dev Mode: Velloran free spins paid " + std::to_string(freeSpinTotal_));
}

// --- statistics and leaving ------------------------------------------------------------------------------

void VideoSlotVelloran::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotVelloran::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotVelloran::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotVelloran::PlayOwedFeatureAtOnce() {
    // Leaving: a directions pop-up on show just closes (the engine then plays the spins at once);
    // carpets in flight land and every award not yet applied is applied, as the developer's
    // insta-spin does it, and the spin is evaluated.
    if (carpetState_ == T::DirectionsShown || carpetState_ == T::DirectionsClosing) carpetState_ = T::CarpetIdle;
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && carpetState_ != T::CarpetIdle) {
        FinishCarpetsAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
