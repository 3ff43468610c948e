/*
 * Sets up the Ostavin machine's tables, checks its reels for wins and features, and builds the win
 * records for its coffin and bite bonuses. Much of the work goes to shared helpers, with this
 * class supplying the tables and symbols. The flag biteMarksShown_ ties the parts together: while
 * set, it blocks both feature triggers and lets the overlay draw bite values, and the next spin
 * clears it. The bonus totals feed the win records, and ShouldCountSpin decides which spins reach
 * the bet and spin notices.
 */
#include "machines/downloads/Ostavin/VideoSlotOstavin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotOstavinTables;

// The tables are loaded here because the base constructor cannot reach this class's versions of
// these methods. The reset comes first, as it sets the line count and strip length.
VideoSlotOstavin::VideoSlotOstavin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0).
    LoadStoredStats(StatsRecordSize);
    biteMarksShown_ = false;
}

VideoSlotOstavin::~VideoSlotOstavin() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotOstavin::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusStage_ = StageNone;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
}

void VideoSlotOstavin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotOstavin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    // Set again after the base call, so this machine's length stands whatever the base loader left
    // there.
    stripLength_ = T::StripLength;
    // Only DreamWorld selects the second strip set; every other value of moneyWorld_ falls back to
    // the first.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotOstavin::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

std::string VideoSlotOstavin::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

// --- evaluation and triggers -----------------------------------------------------------------------------

void VideoSlotOstavin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with wilds standing in; leading wilds pay on their own when that pays more.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotOstavin::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

// Three or more bonus symbols trigger the game. The check also has a side effect: it zeroes
// bonusGameTotal_, but not once the bonus phase has begun, so checking again then cannot wipe out
// the win.
bool VideoSlotOstavin::CheckBonusGameTrigger() {
    if (biteMarksShown_) return false;
    const bool triggered = CountSymbolOnReels(T::SymbolBonus, false) >= 3;
    // The trigger's record shows this pick's win, which is 0 until it is played.
    if (triggered && phase_ != featurePhases_.bonusGame) bonusGameTotal_ = 0;
    return triggered;
}

// One symbol on reel index 2 is enough. The marks outlast the bite bonus until the next spin, so
// the same reels cannot start it twice.
bool VideoSlotOstavin::CheckExtraFeatureTrigger() {
    // The developer's features-off spins start no feature, this one included (it is checked
    // after the spin rather than when the reels stop).
    if (developerMode_ && featuresOff_) return false;
    if (biteMarksShown_ || IsBiteBonusRunning()) return false;
    return CountSymbolOnReel(2, T::SymbolInGame, false) > 0;
}

// Builds the record from the running totals, so it shows what has been won at the time of the
// call. Symbols other than the two features' go to the base class.
WinRecord VideoSlotOstavin::MakeFeatureWin(int symbol) {
    if (symbol == T::SymbolInGame) {
        WinRecord record;
        record.kind = WinKindCellList;
        record.line = -1;
        record.count = 0;
        // Only the amount is clamped to the record's range; the text below prints the full 64-bit
        // total.
        record.amount = ClampToWinAmount(inGameBonusTotal_);
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= 3; ++row) {
                // Marks are stored three to a reel with rows counted from 1: reel index 2, row 3
                // is mark 8.
                if (!biteMarks_[3 * reel + row - 1]) continue;
                record.symbols.push_back(liveReels_[reel].cells[row].symbol);
                record.cells.push_back(CellPos{reel, row});
            }
        record.text = "In Game Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
        return record;
    }
    if (symbol == T::SymbolBonus) {
        WinRecord record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.amount = ClampToWinAmount(bonusGameTotal_);
        record.symbols = {T::SymbolBonus};
        record.text = "Bonus Paid:" + FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
        return record;
    }
    return VideoSlotMachine::MakeFeatureWin(symbol);
}

// Clearing the flag is enough to hide the values and allow triggers again; the marks themselves
// are left as they are.
void VideoSlotOstavin::OnSpinStarted() {
    VideoSlotMachine::OnSpinStarted();
    biteMarksShown_ = false;
}

// The range check keeps a bad symbol from reading past the table and values it at 0. The cast
// widens the number before the multiplication, so a large bet cannot overflow 32 bits.
int64_t VideoSlotOstavin::BiteValueOf(int symbol) const {
    if (symbol < 0 || symbol >= T::SymbolCount) return 0;
    return static_cast<int64_t>(T::BiteValues[symbol]) * TotalBet();
}

int VideoSlotOstavin::CountBitten() const {
    return static_cast<int>(std::count(biteMarks_, biteMarks_ + T::CellCount, true));
}

// Each text is rebuilt on every draw from the symbol now in the cell and the current total bet.
// Cells without a text object are skipped.
void VideoSlotOstavin::DrawReelOverlay() {
    if (!biteMarksShown_) return;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= 3; ++row) {
            const int cell = 3 * reel + row - 1;
            if (!biteMarks_[cell] || !cellValueTexts_[cell]) continue;
            cellValueTexts_[cell]->SetText(std::to_string(BiteValueOf(liveReels_[reel].cells[row].symbol)));
            cellValueTexts_[cell]->Draw(nullptr);
        }
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotOstavin::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotOstavin::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotOstavin::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotOstavin::NotifyBetPlaced() {
    // The bite bonus's respin takes no bet.
    if (ShouldCountSpin()) VideoSlotMachine::NotifyBetPlaced();
}

// Uses the same test as NotifyBetPlaced, so a spin that takes no bet is not counted as played
// either.
void VideoSlotOstavin::NotifySpinPlayed() {
    if (ShouldCountSpin()) VideoSlotMachine::NotifySpinPlayed();
}

void VideoSlotOstavin::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Ostavin " + text);
}

// Finishes a waiting feature without its animation and returns true if it did so. Phase, screen
// and running state must all agree, so a feature not yet opened or already over goes to the base
// class. The coffin bonus is closed here explicitly, after its picks have been played.
bool VideoSlotOstavin::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsCoffinBonusRunning()) {
        PlayCoffinsAtOnce();
        EndCoffinBonus();
        return true;
    }
    if (phase_ == featurePhases_.extraFeature && screen_ == ScreenExtraFeature && IsBiteBonusRunning()) {
        PlayBitesAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
