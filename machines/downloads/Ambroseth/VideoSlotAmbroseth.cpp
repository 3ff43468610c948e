// VideoSlotAmbroseth: construction, the tables into the engine, the line and scatter rules, the turkey
// trigger and the free spins' turkey bet multiples, the free spins' summary, the statistics sessions
// and leaving.
#include "machines/downloads/Ambroseth/VideoSlotAmbroseth.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotAmbrosethTables;

VideoSlotAmbroseth::VideoSlotAmbroseth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // The set-up calls are made here because virtual calls during the base's construction would
    // not reach this class's overrides.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    leftTurkeyStart_ = VarnixPoint{T::LeftTurkeyStartX, 0.0f};
    rightTurkeyStart_ = VarnixPoint{T::RightTurkeyStartX, 0.0f};
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotAmbroseth::~VideoSlotAmbroseth() = default;

std::string VideoSlotAmbroseth::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotAmbroseth::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotAmbroseth::ResetMachineState() {
    // The base reset runs first so that the machine's own values below overwrite its defaults and
    // are not overwritten by them.
    Base::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    turkeyBonusState_ = TurkeyBonusIdle;
    lastCounterLoop_ = -1;
    turkeyBonusPaid_ = false;
}

void VideoSlotAmbroseth::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotAmbroseth::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The money world picks the strip set: index 1 for Dream World, 0 otherwise. After a change of
    // world the strips must be copied again to match.
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

void VideoSlotAmbroseth::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[WorldIndex()]);
}

int VideoSlotAmbroseth::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ----------------------------------------------------------------------------------------------

// The run from reel 1 with the turkeys standing in; leading turkeys take on the first other symbol.
// The turkeys' own row is all zero, so a line of turkeys alone pays nothing.
void VideoSlotAmbroseth::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotAmbroseth::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolPheasant);
}

int32_t VideoSlotAmbroseth::TurkeyCellSymbol(int cell) const {
    return GetReel(T::TurkeyCellReel(cell)).cells[T::TurkeyCellRow(cell)].symbol;
}

// Reels count from 0, so 0 and 4 are reels 1 and 5. A hen that the free-spin strips bring to reel
// 3 does not count.
bool VideoSlotAmbroseth::HenOnReelOneAndTomOnReelFive() {
    return CountSymbolOnReel(0, T::SymbolHen, false) > 0 && CountSymbolOnReel(4, T::SymbolTom, false) > 0;
}

// In the base game this only answers the question. In free spins it also pays: each call that
// finds the pair draws new multiples and adds another win record, so it must run once per spin
// result. It then returns false, which keeps the bonus from starting inside the free spins.
bool VideoSlotAmbroseth::CheckInGameBonusTrigger() {
    if (!inFreeSpins_) return !turkeyBonusPaid_ && HenOnReelOneAndTomOnReelFive();
    if (HenOnReelOneAndTomOnReelFive()) PayTurkeyMultiples();
    return false;
}

// Six draws m0..m5 (each 0..3) before any cell is looked at; every turkey cell of reels 1 and 5 then
// pays m + 1 total bets and shows its picture (the hen's or the tom's) fading in over its cell.
void VideoSlotAmbroseth::PayTurkeyMultiples() {
    int32_t draws[T::TurkeyCellCount];
    // The mask keeps the two low bits, giving 0..3. Drawing for all cells up front makes the count
    // of random numbers used the same whatever the reels show; the draw of a cell without a turkey
    // is dropped.
    for (int32_t& m : draws)
        m = static_cast<int32_t>(RandomUInt32() & 3u);
    int64_t sum = 0;
    for (int cell = 0; cell < T::TurkeyCellCount; ++cell) {
        const int32_t symbol = TurkeyCellSymbol(cell);
        if (!IsTurkey(symbol)) continue;
        const int32_t m = draws[cell];
        VarnixMovingTexture& overlay = multiplierOverlays_[cell];
        // The picture names hold the hen's multiples first and the tom's after them. A tom with m
        // = 2 takes entry MultipleCount + 2, its three-times picture.
        overlay.SetTexture(turkeyMultiplierImageNames_[symbol == T::SymbolHen ? m : T::MultipleCount + m]);
        overlay.SetPositionToPoint(layout_.cellCentres[T::TurkeyCellReel(cell)][T::TurkeyCellRow(cell)]);
        overlay.FadeFromTo(0.0f, 1.0f, T::MultipleFadeMs);
        sum += m + 1;
    }
    // The whole payout becomes one record that belongs to no payline (line -1); symbols and reels
    // are parallel lists, the hen on reel 0 and the tom on reel 4.
    WinRecord win;
    win.kind = WinKindReelList;
    win.line = -1;
    win.count = 1;
    win.symbols = {T::SymbolHen, T::SymbolTom};
    win.reels = {0, 4};
    // The cast comes before the products so that they are computed in 64 bits, and the clamp then
    // fits the result to a win amount. Example: a hen with m = 0 and a tom with m = 2 give sum 1 +
    // 3 = 4; with 25 lines at 2 per line the win is 25 * 2 * 4 = 200.
    win.amount = ClampToWinAmount(static_cast<int64_t>(linesPlayed_) * betPerLine_ * sum);
    win.text = "Turkey Bonus Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
    if (developerMode_) Platform::LogLine("Dev Mode: Ambroseth turkey bonus paid " + std::to_string(win.amount));
}

WinRecord VideoSlotAmbroseth::MakeFeatureWin(int symbol) {
    // A symbol that is not a turkey gets an untouched default record.
    if (!IsFreeSpinSymbol(symbol)) return WinRecord();
    WinRecord record;
    record.kind = WinKindReelList;
    record.line = -1;
    record.count = 1;
    record.symbols = {T::SymbolHen, T::SymbolTom};
    record.reels = {0, 4};
    record.amount = ClampToWinAmount(freeSpinTotal_);
    record.text = "Free Spins Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotAmbroseth::FadeOutMultiplierOverlays() {
    // Each fade starts from the overlay's present alpha, so a picture still fading in does not
    // jump and one that is already invisible stays so.
    for (VarnixMovingTexture& overlay : multiplierOverlays_)
        overlay.FadeFromTo(overlay.GetAlpha(), 0.0f, T::MultipleFadeMs);
}

// A free spin clears away the pictures of the spin before it. A spin outside the free spins lifts
// the block on the bonus that OnFreeSpinsEnded set.
void VideoSlotAmbroseth::OnSpinStarted() {
    if (inFreeSpins_)
        FadeOutMultiplierOverlays();
    else
        turkeyBonusPaid_ = false;
}

void VideoSlotAmbroseth::OnFreeSpinsFinishing() {
    // No further free spin follows to fade the last one's pictures, so it is done here.
    FadeOutMultiplierOverlays();
}

void VideoSlotAmbroseth::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
    // The hen and tom that started the bonus are back in view when the starting spin is paid;
    // without this flag CheckInGameBonusTrigger would start the bonus again from them.
    turkeyBonusPaid_ = true;
    if (developerMode_) Platform::LogLine("Dev Mode: Ambroseth free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotAmbroseth::EvaluateFreeSpinAtOnce() {
    // Called for its payment, not its answer: in free spins it adds the turkey win, here before
    // the base evaluates the spin.
    CheckInGameBonusTrigger();
    Base::EvaluateFreeSpinAtOnce();
}

void VideoSlotAmbroseth::UpdateReelScreen() {
    // Overlays are updated and drawn in free spins only, so a fade still running when inFreeSpins_
    // turns false is not shown to its end.
    if (!inFreeSpins_) return;
    for (VarnixMovingTexture& overlay : multiplierOverlays_)
        overlay.Update();
}

void VideoSlotAmbroseth::DrawForeground() {
    if (!inFreeSpins_) return;
    for (VarnixMovingTexture& overlay : multiplierOverlays_)
        overlay.Draw(-1, 0.0f);
}

// --- statistics and leaving -------------------------------------------------------------------------------------

void VideoSlotAmbroseth::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotAmbroseth::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotAmbroseth::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotAmbroseth::PlayOwedFeatureAtOnce() {
    // All three conditions must hold: the bonus phase, its screen and a bonus that is not idle. In
    // every other case the base decides what is still owed.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && turkeyBonusState_ != TurkeyBonusIdle) {
        PlayTurkeyBonusAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
