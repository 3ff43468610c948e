/*
 * Holds the machine's rules apart from screens and sounds: loading its tables, paying lines,
 * finding the feature triggers, and drawing and awarding the feature prizes. Evaluation and both
 * triggers read the reel cells in rows 1 to rows_, so these must hold the landed symbols first.
 * DealYard fills the yard's values, and AwardTrain later turns the chosen ones into free spins and
 * freeSpinMultiplier_. That multiplier then scales line wins and the scatter pick's pay while
 * inFreeSpins_ is set.
 */
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotOmbratheTables;

VideoSlotOmbrathe::VideoSlotOmbrathe(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : ImmediateInGameBonus<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    // The order matters: the reset sets the row count and strip length that later steps use, and
    // the strips must be loaded before InitReels takes symbols from them. Virtual calls made here
    // reach this class's own overrides, not those of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

VideoSlotOmbrathe::~VideoSlotOmbrathe() = default;

std::string VideoSlotOmbrathe::Gfx(const std::string& name) const {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotOmbrathe::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotOmbrathe::ResetMachineState() {
    // The engine's reset goes first, so that the values below replace its defaults instead of
    // being overwritten by them.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    rows_ = T::VisibleRows;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureState_ = FeatureIdle;
    freeSpinMultiplier_ = 1;
    bonusGameBlocked_ = 0;
    lastCounterLoop_ = -1;
    rowStopCellsSeen_ = 0;
    rowStopScattersSeen_ = 0;
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotOmbrathe::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotOmbrathe::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Any world other than DreamWorld falls back to strip set 0.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotOmbrathe::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotOmbrathe::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotOmbrathe::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool wildInRun = false;
    // Bounded by the symbol list as well as the run, so a longer count cannot read past its end.
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildInRun = wildInRun || IsWild(symbols[static_cast<size_t>(k)]);
    const int64_t multiplier = inFreeSpins_ ? std::max<int32_t>(freeSpinMultiplier_, 1) : 1;
    // A run of nothing but wilds gets 0 here and is paid through wildPay alone, so the same wilds
    // are not offered as two pays. For example, a pay of 40 at 5 a line with multiplier 3 gives
    // 600.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_ * multiplier;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ * multiplier
                             : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0 || walk.amount <= 0) return;
    // Marks a wild win only where a wild stood in for another symbol; a win paid as wilds leaves
    // the flag alone.
    if (walk.symbol != T::SymbolWild && wildInRun) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The text below is built from the clamped amount, so the caption and the amount paid agree.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

WinRecord VideoSlotOmbrathe::MakeFeatureWin(int symbol) {
    if (!IsLetter(symbol)) return VideoSlotMachine::MakeFeatureWin(symbol);
    WinRecord record;
    record.kind = WinKindCellList;
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolLetterBo, T::SymbolLetterNu, T::SymbolLetterS};
    // The amount is clamped to what a win record can hold, while the text shows the full 64-bit
    // total.
    record.amount = ClampToWinAmount(freeSpinTotal_);
    record.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
    const CellPos at = FindBonusLetters();
    if (at.reel >= 0)
        for (int k = 0; k < 3; ++k)
            record.cells.push_back(CellPos{at.reel + k, at.row});
    return record;
}

// --- feature rules ---------------------------------------------------------------------------------------

CellPos VideoSlotOmbrathe::FindBonusLetters() const {
    // The last starting reel leaves room for two neighbours: with five reels the search starts at
    // 0, 1 and 2. Rows count from 1, matching the cells of the visible window.
    for (int reel = 0; reel + 2 < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (GetReel(reel).cells[row].symbol == T::SymbolLetterBo &&
                GetReel(reel + 1).cells[row].symbol == T::SymbolLetterNu &&
                GetReel(reel + 2).cells[row].symbol == T::SymbolLetterS)
                return CellPos{reel, row};
    return CellPos{-1, -1};
}

bool VideoSlotOmbrathe::BonusLettersTrigger() const {
    return !bonusGameBlocked_ && FindBonusLetters().reel >= 0;
}

int VideoSlotOmbrathe::CountScattersInView() const {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= rows_; ++row)
            if (GetReel(reel).cells[row].symbol == T::SymbolScatter) ++count;
    return count;
}

int VideoSlotOmbrathe::ScatterPickTier(int scatters, uint32_t draw) {
    // The moduli keep the index inside the part of each table that is drawn from: a draw of 30
    // reads entry 2 for three scatters and entry 3 for four. Every count other than 3 or 4 uses
    // the five-scatter table.
    if (scatters == 3) return T::ScatterPickThree[draw % 14u];
    if (scatters == 4) return T::ScatterPickFour[draw % 9u];
    return T::ScatterPickFive[draw % 9u];
}

std::array<int32_t, T::ReelCount> VideoSlotOmbrathe::DrawScatterPickTiers(int scatters) const {
    std::array<int32_t, T::ReelCount> tiers{};
    // Every reel takes a draw, even one without a scatter, so the pick uses the same number of
    // random values whatever the window shows.
    for (int32_t& tier : tiers)
        tier = ScatterPickTier(scatters, RandomUInt32());
    return tiers;
}

int64_t VideoSlotOmbrathe::ScatterPickPay(int tier) const {
    // Widened before multiplying, so a large bet cannot overflow 32 bits. At 5 a line on 20 lines
    // the total bet is 100; a tier worth 10 total bets pays 1000, or 3000 with multiplier 3.
    const int64_t totalBet = static_cast<int64_t>(betPerLine_) * linesPlayed_;
    const int64_t pay = totalBet * T::ScatterPickTotalBets[std::clamp(tier, 0, T::ScatterPickTiers - 1)];
    return inFreeSpins_ ? pay * std::max<int32_t>(freeSpinMultiplier_, 1) : pay;
}

void VideoSlotOmbrathe::DealYard() {
    for (int car = 0; car < T::YardCars; ++car) {
        // The mask keeps 0..7 and the 1 added makes it 1..8, so a draw of 13 gives 5 + 1 = 6.
        // Value comes before colour for each car; swapping them would change the yard dealt from a
        // given random sequence.
        carValues_[static_cast<size_t>(car)] = static_cast<int32_t>(RandomUInt32() & 7u) + 1;
        carColours_[static_cast<size_t>(car)] = static_cast<int32_t>(RandomUInt32() & 3u);
    }
    for (int engine = 0; engine < T::YardEngines; ++engine) {
        engineValues_[static_cast<size_t>(engine)] = static_cast<int32_t>(RandomUInt32() % 5u) + 1;
        engineTypes_[static_cast<size_t>(engine)] = static_cast<int32_t>(RandomUInt32() % 3u);
    }
}

int VideoSlotOmbrathe::AwardTrain(const std::array<int, T::CarsTaken>& cars, int engine) {
    int spins = 0;
    // An index out of range is clamped, so an unset -1 counts as car 0. Repeated cars are counted
    // again, so the caller must pass three different ones: values 3, 8 and 1 add 12 spins.
    for (int car : cars)
        spins += carValues_[static_cast<size_t>(std::clamp(car, 0, T::YardCars - 1))];
    // Added to the spins still left, whereas the multiplier below is overwritten.
    freeSpinsLeft_ += spins;
    freeSpinMultiplier_ = engineValues_[static_cast<size_t>(std::clamp(engine, 0, T::YardEngines - 1))];
    return spins;
}

// --- spins and statistics --------------------------------------------------------------------------------

void VideoSlotOmbrathe::OnSpinStarted() {
    VideoSlotMachine::OnSpinStarted();
    rowStopCellsSeen_ = 0;
    rowStopScattersSeen_ = 0;
    // Free spins leave the block as it is; only a spin outside them lifts it and lets
    // BonusLettersTrigger answer true again.
    if (!inFreeSpins_) bonusGameBlocked_ = 0;
}

void VideoSlotOmbrathe::OnFreeSpinsEnded() {
    bonusGameBlocked_ = 1;
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Ombrathe free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotOmbrathe::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotOmbrathe::EndStatsSession(bool) {
    EndOneFeatureStatsSessionWithTotals();
}

void VideoSlotOmbrathe::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
