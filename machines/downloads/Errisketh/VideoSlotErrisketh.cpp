// VideoSlotErrisketh: construction, the tables into the engine, the line rule, the scatters, the two
// triggers and their records, the base game's evaluation of given stops, the statistics sessions and
// leaving.
#include "machines/downloads/Errisketh/VideoSlotErrisketh.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotErriskethTables;

VideoSlotErrisketh::VideoSlotErrisketh(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotErrisketh::~VideoSlotErrisketh() {
    ClearCreditTokens();
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotErrisketh::ResetMachineState() {
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    featureState_ = FeatureIdle;
    lastCounterLoop_ = -1;
    rampageWildsShown_ = false;
    rampageAnimating_ = false;
    landingsDrawn_ = false;
    for (auto& reel : wildCells_)
        for (bool& cell : reel)
            cell = false;
    for (auto& reel : nerdCells_)
        for (ErriskethNerdCell& cell : reel) {
            cell.state = ErriskethNerdCell::Empty;
            cell.sprite.SetAlpha(0.0f);
        }
    erriskethSprite_.SetAlpha(0.0f);
    erriskethState_ = ErriskethIdle;
    ClearBonusAward();
    ClearCreditTokens();
}

void VideoSlotErrisketh::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotErrisketh::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotErrisketh::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotErrisketh::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotErrisketh::GetLineCellSymbol(int reel, int row) {
    if (reel >= 0 && reel < T::ReelCount && row >= 0 && row < T::CellsPerReel && wildCells_[reel][row])
        return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotErrisketh::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and Errisketh; a nerd or
    // Errisketh heading the line pays nothing (their rows are empty). The wild-win flag is left alone.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotErrisketh::EvaluateScatters() {
    // The reels' own scatters: a rampage wild is not one.
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The locker bonus played for the spin on the reels is paid with it, once (a bonus still on show
    // when the player leaves is played out first).
    if (IsBonusRunning()) PlayBonusAtOnce();
    if (!IsBonusAwarded()) return;
    ClearBonusAward();
    AddWin(MakeFeatureWin(T::SymbolNerd1));
    DevLog("locker bonus paid " + std::to_string(bonusGameTotal_));
}

bool VideoSlotErrisketh::CheckInGameBonusTrigger() {
    if (rampageWildsShown_) return false;
    if (CountSymbolOnReel(0, T::SymbolErrisketh, false) < 1) return false;
    int nerds = 0;
    for (int s = T::SymbolNerd1; s <= T::SymbolNerd4; ++s)
        nerds += CountSymbolOnReels(s, false);
    return nerds >= 1;
}

bool VideoSlotErrisketh::CheckBonusGameTrigger() {
    if (CountSymbolOnReel(0, T::SymbolErrisketh, false) != 0) return false;
    int nerds = 0;
    for (int s = T::SymbolNerd1; s <= T::SymbolNerd4; ++s)
        nerds += CountSymbolOnReels(s, false);
    return nerds >= 3;
}

WinRecord VideoSlotErrisketh::MakeFeatureWin(int symbol) {
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolErrisketh, T::SymbolNerd1, T::SymbolNerd2, T::SymbolNerd3, T::SymbolNerd4};
    const bool rampage = symbol == T::SymbolErrisketh;
    const int64_t total = rampage ? inGameBonusTotal_ : bonusGameTotal_;
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(total)));
    record.text = std::string(rampage ? "Errisketh Paid:" : "Bonus Paid:") +
                  FormatMoney64(total, MoneyFormatUnitsNoSymbol);
    return record;
}

int64_t VideoSlotErrisketh::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    bool kept[T::ReelCount][T::CellsPerReel];
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::CellsPerReel; ++i) {
            kept[r][i] = wildCells_[r][i];
            wildCells_[r][i] = false;
        }
    const int32_t state = featureState_;
    featureState_ = FeatureIdle;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    featureState_ = state;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::CellsPerReel; ++i)
            wildCells_[r][i] = kept[r][i];
    return total;
}

int VideoSlotErrisketh::CountWildCells() const {
    int n = 0;
    for (const auto& reel : wildCells_)
        for (bool cell : reel)
            n += cell ? 1 : 0;
    return n;
}

void VideoSlotErrisketh::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Errisketh " + text);
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotErrisketh::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotErrisketh::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotErrisketh::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving -------------------------------------------------------------------------------------------------

bool VideoSlotErrisketh::PlayOwedFeatureAtOnce() {
    // The rampage is won with its trigger: every throw is made now and the spin's lines are paid with
    // its wilds as the rampage's end evaluates the spin.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && featureState_ >= RampageToNerd &&
        featureState_ <= RampageReturning) {
        PlayRampageAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
