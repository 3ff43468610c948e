// VideoSlotPoltravey: construction, the tables into the engine, the line rule with its doubling
// wilds, the scatters, the free-spin trigger, the statistics record and leaving.
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPoltraveyTables;

// Loads the machine's tables into the engine and turns a settled window into wins, free spins and
// the payout on leaving. Construction sets the sizes and fills the strips before the reels are
// built, because a reel takes its symbols from its strip. A virtual call made while Base is being
// built cannot reach this class's overrides, so the loading starts here. Lines read their cells
// through GetLineCellSymbol, so a diamond drop has to be shown before EvaluateLine runs. CashOut
// raises leaving_ so that OnFreeSpinsEnded settles a drop without its movie.
VideoSlotPoltravey::VideoSlotPoltravey(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    freeSpinPlateName_ = Gfx("FreeSpinReelPlate.png");
    for (int s = 0; s < T::SymbolCount; ++s)
        blurredSymbolNames_[s] = Gfx(std::string("Symbols/MotionBlurred/") + T::SymbolImages[s] + ".png");
    hitchSpacerNames_[0] = Gfx("HitchSpacer.png");
    hitchSpacerNames_[1] = Gfx("HitchSpacerBlur.png");
    wildOverlayName_ = Gfx("Symbols/WildSymbolOverlay.png");
    wild2XOverlayName_ = Gfx("Symbols/Wild2XOverlay.png");
    engineCarName_ = Gfx("Symbols/BonusEngineCar.png");
    engineCarReverseName_ = Gfx("Symbols/BonusEngineCarRightToLeft.png");
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels(); // and the trains on them
    // The denomination of the stored record (an index outside 0..11 gives 0; no record gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defined here because the header only forward-declares VarnixBinkVideo and VarnixSample, and
// destroying the unique_ptr members needs the complete types.
VideoSlotPoltravey::~VideoSlotPoltravey() = default;

std::string VideoSlotPoltravey::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotPoltravey::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPoltravey::ResetMachineState() {
    // Base runs first, so its defaults do not overwrite the sizes set below.
    Base::ResetMachineState();
    rows_ = T::RowCount;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    diamondDropRunning_ = 0;
    ClearDiamondCells();
    hasSavedFreeSpinWin_ = false;
    savedFreeSpinWin_ = WinRecord{};
}

void VideoSlotPoltravey::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// The Real World strips are copied whole before any change, so a reload after the Dream World
// leaves none of its stops behind.
void VideoSlotPoltravey::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::RealWorldStrips);
    if (moneyWorld_ != DreamWorld) return;
    for (const T::StripChange& change : T::DreamWorldChanges)
        reelStrips_[change.reel][change.stop] = change.dreamWorld;
}

void VideoSlotPoltravey::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

// Only the first forced outcome has a separate free-spin row; the others use the same stops in
// both modes.
int VideoSlotPoltravey::GetForcedStop(int reel) {
    if (inFreeSpins_ && forcedOutcome_ == T::FirstForcedOutcome)
        return TableForcedStop(T::FreeSpinForcedStops, T::FirstForcedOutcome, reel);
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotPoltravey::GetLineCellSymbol(int reel, int row) {
    // The shown sets are read, not the computed ones, so a drop still running does not affect a
    // line until ShowDroppedCells. No cell is in both sets, since ComputeDiamondCells puts it in
    // one or the other.
    if (InSet(shownDoubleWildCells_, reel, row)) return T::SymbolDoubleWild;
    if (InSet(shownWildCells_, reel, row)) return T::SymbolWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

// One pass from the left finds the run's symbol, its length and the count of leading wilds, then
// the better of two pays is taken. For 11, 11, X, 13, X with X an ordinary symbol, run becomes X
// at the third cell and count ends at 5 with wilds at 2. The 13 doubles both candidates, so five X
// at double is compared with two wilds at double.
void VideoSlotPoltravey::EvaluateLine(const std::vector<int32_t>& c, int line) {
    if (c.empty()) return;
    int32_t run = c[0];
    int count = 1;
    int wilds = 0;
    bool wildUsed = false;
    bool doubled = false;
    if (IsWild(c[0])) {
        wilds = 1;
        wildUsed = true;
        doubled = c[0] == T::SymbolDoubleWild;
    }
    for (size_t k = 1; k < c.size() && k < 5; ++k) {
        const int32_t cell = c[k];
        // An equal cell raises wilds only while the run is still wild; once run has become an
        // ordinary symbol, just count grows.
        if (cell == run) {
            ++count;
            if (IsWild(run)) {
                ++wilds;
                wildUsed = true;
                doubled = doubled || run == T::SymbolDoubleWild;
            }
        } else if (IsWild(cell) && !IsScatter(run) && !IsBonusGameSymbol(run)) {
            // A wild after the run's symbol (or a wild of the other kind) lengthens the run without
            // counting among the leading wilds.
            ++count;
            wildUsed = true;
            doubled = doubled || cell == T::SymbolDoubleWild;
        } else if (!IsWild(run)) {
            break;
        } else if (IsScatter(cell) || IsBonusGameSymbol(cell)) {
            break;
        } else {
            doubled = doubled || run == T::SymbolDoubleWild;
            // The first ordinary symbol after leading wilds takes over the run and keeps their
            // length: 11, 11, X gives count 3 for X, while wilds stays 2.
            run = cell;
            ++count;
            wildUsed = true;
        }
    }
    if (IsScatter(run)) return;
    // The two doublings multiply, so a doubling wild in free spins pays four times.
    const int64_t factor = (doubled ? 2 : 1) * (inFreeSpins_ ? 2 : 1);
    // A run made of wilds alone has no symbol pay and is settled by wildPay. The cast widens the
    // product to 64 bits before it is multiplied, and the amount is clamped only when stored.
    const int64_t symbolPay = IsWild(run) ? 0 : static_cast<int64_t>(GetPay(run, count)) * betPerLine_ * factor;
    const int64_t wildPay = wilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_ * factor : 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // On a tie the ordinary symbol wins, and the record then shows the full run rather than the
    // leading wilds.
    if (wildPay > symbolPay) {
        win.count = wilds;
        win.symbols = {T::SymbolWild};
        win.amount = ClampToWinAmount(wildPay);
    } else if (symbolPay > 0) {
        win.count = count;
        win.symbols = {run};
        win.amount = ClampToWinAmount(symbolPay);
        if (wildUsed) wildWin_ = 1;
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotPoltravey::EvaluateScatters() {
    // The cells as they landed: the drop never turns a scatter. Free spins pay them double.
    AddScatterAnywhereWin(*this, T::SymbolScatter, inFreeSpins_ ? 2 : 1);
}

bool VideoSlotPoltravey::CheckFreeSpinsTrigger() {
    // Free spins cannot start another round from within themselves.
    if (inFreeSpins_) return false;
    const int bonus = CountSymbolOnReels(T::SymbolBonus, false);
    if (bonus < 3) return false;
    // Counts above 5 share the last entry: 3 reads index 0, 4 reads index 1, and 5 or 6 both read
    // index 2.
    freeSpinsLeft_ = T::FreeSpinsForBonusSymbols[std::min(bonus, 5) - 3];
    if (developerMode_)
        Platform::LogLine("Dev Mode: Poltravey free spins triggered: " + std::to_string(freeSpinsLeft_));
    return true;
}

// --- statistics: the 112-byte record through the engine ----------------------------------------------------

void VideoSlotPoltravey::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotPoltravey::EndStatsSession(bool) {
    // The requested denomination at 64, merged into the stored record.
    EndOneFeatureStatsSession();
}

void VideoSlotPoltravey::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}

// --- leaving -------------------------------------------------------------------------------------------------

void VideoSlotPoltravey::CashOut(bool leaving) {
    // Set only for the length of the engine's cash-out, because free spins may end inside it and
    // OnFreeSpinsEnded has to know that no drop screen will follow.
    leaving_ = leaving;
    Base::CashOut(leaving);
    leaving_ = false;
}

bool VideoSlotPoltravey::PlayOwedFeatureAtOnce() {
    // Both conditions must hold, so a drop is ended here only while its screen is up; anything
    // else owed goes to the base class.
    if (diamondDropRunning_ && screen_ == ScreenInGameBonus) {
        EndDiamondDropAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotPoltravey::EvaluateFreeSpinAtOnce() {
    // The previous spin's turned cells must go first, or they would be read as wilds in this spin
    // even when it has no drop. The new cells are shown before Base evaluates.
    ClearDiamondCells();
    if (!(developerMode_ && featuresOff_) && CheckInGameBonusTrigger()) {
        ComputeDiamondCells();
        ShowDroppedCells();
    }
    Base::EvaluateFreeSpinAtOnce();
}
