/*
 * Sets up the machine, supplies its tables and turns stopped reels into money. The constructor
 * fills limits, strips and pays in a fixed order before it reads the stored record. In evaluation,
 * each line's cells pass through GetLineCellSymbol, and EvaluateLine and EvaluateScatters hand win
 * records to the engine through AddWin. inFreeSpins_, roundKind_ and freeSpinMultiplier_ are the
 * shared state: they change the wild symbol, what reel 3 reads as and how much a win pays. When a
 * round ends, its total is booked in the statistics block of its kind.
 */
#include "machines/downloads/Tharkell/VideoSlotTharkell.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/StatsPageBuilders.h"

#include <algorithm>
#include <cstdio>

namespace T = VideoSlotTharkellTables;

VideoSlotTharkell::VideoSlotTharkell(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // Run from this constructor, the call reaches this class's override, which the base
    // constructor could not do. It comes first because it sets the line, bet and strip limits that
    // belong to this machine.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotTharkell::~VideoSlotTharkell() = default;

std::string VideoSlotTharkell::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotTharkell::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotTharkell::ResetMachineState() {
    // The engine's defaults go in first; in the other order they could overwrite the machine's own
    // limits below.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    freeSpinIntroStage_ = 0;
    freeSpinMultiplier_ = 1;
    multiplierStarted_ = 0;
    roundReelsSaved_ = false;
    std::fill(std::begin(reelSlowed_), std::end(reelSlowed_), false);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTharkell::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copies this machine's pays and symbol achievements over whatever the engine's loader has set
    // up, so the base call has to come first.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTharkell::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // WorldIndex gives 1 in the dream world and 0 otherwise, so each money world has its own set
    // of strips, here and in the free spins.
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

void VideoSlotTharkell::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips[WorldIndex()]);
}

int VideoSlotTharkell::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

int VideoSlotTharkell::GetWildSymbol() {
    // Decides whose pay row the leading wilds use in EvaluateLine. It doesn't limit substitution:
    // IsWild accepts both wilds in either mode.
    return inFreeSpins_ ? T::SymbolWildSkel : T::SymbolWild;
}

bool VideoSlotTharkell::IsReelThreeHeld() const {
    // The kind alone is not enough: it is already drawn during the introduction, while
    // inFreeSpins_ is still false and reel 3 is not yet held.
    return inFreeSpins_ && roundKind_ == T::ReelThreeWildSpins;
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotTharkell::GetLineCellSymbol(int reel, int row) {
    // Reels count from 0, so 2 is the third reel. The replacement affects line reading only;
    // EvaluateScatters looks at the live cells directly and doesn't count the held wild through
    // this method.
    return reel == 2 && IsReelThreeHeld() ? T::SymbolWildSkel : VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotTharkell::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0) return;
    // Whether a wild stands in the run: it sets the wild-win flag when the line symbol's pay wins.
    bool wildUsed = false;
    for (int k = 0; k < run.count && k < static_cast<int>(symbols.size()); ++k)
        wildUsed = wildUsed || IsWild(symbols[static_cast<size_t>(k)]);
    // An all-wild run has no line symbol to pay, so this side is 0 and the wild row decides. The
    // cast widens the pay before the multiplication, so a large bet cannot overflow 32 bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    // Leading wilds are weighed as a shorter run of their own. For wild, wild, X, X the pay of
    // four X competes with the pay of two wilds.
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(GetWildSymbol(), run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, GetWildSymbol(), wildPay);
    if (walk.count == 0) return;
    // The negated test includes the tie, where the line symbol wins. An all-wild run that pays has
    // wildPay above 0 and so leaves the flag alone.
    if (!(wildPay > symbolPay) && wildUsed) wildWin_ = 1;
    // Multiplied while still 64-bit and clamped afterwards; clamping first could let the
    // multiplied amount leave the range of a win record.
    if (inFreeSpins_) walk.amount *= freeSpinMultiplier_;
    walk.amount = ClampToWinAmount(walk.amount);
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotTharkell::EvaluateScatters() {
    int wilds = 0;
    for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel)
        for (int row = 1; row <= rows_ && row < CellsPerReel; ++row)
            if (IsScatter(liveReels_[reel].cells[row].symbol)) ++wilds;
    // The total bet is lines times bet per line. Three wilds at 20 lines and 2 a line pay 3 * 20 *
    // 2 = 120, or 360 with a multiplier of 3.
    int64_t amount = static_cast<int64_t>(T::ScatterPayFor(wilds)) * linesPlayed_ * betPerLine_;
    if (inFreeSpins_) amount *= freeSpinMultiplier_;
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = wilds;
    win.symbols = {GetScatterSymbol()};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

WinRecord VideoSlotTharkell::MakeFeatureWin(int symbol) {
    WinRecord record;
    // Other symbols get the default record, with nothing filled in.
    if (symbol != T::SymbolSpecial) return record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 0;
    // The record holds the low 32 bits of the total; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_)));
    record.symbols = {T::SymbolSpecial, T::SymbolWild};
    record.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotTharkell::BeginStatsSession() {
    BeginThreeFeatureStatsSession();
}

void VideoSlotTharkell::EndStatsSession(bool) {
    EndThreeFeatureStatsSession();
}

void VideoSlotTharkell::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingThreeFeatureStats();
}

void VideoSlotTharkell::OnFreeSpinsEnded() {
    // The clamp keeps the offset inside the three round blocks of the record. Kind 1, for example,
    // goes to 88 + 24 = 112.
    RecordFeatureRound(RoundBlockOffset(std::clamp<int32_t>(roundKind_, 0, T::RoundKindCount - 1)), freeSpinTotal_);
    if (developerMode_)
        Platform::LogLine("Dev Mode: Tharkell free spins paid " + std::to_string(freeSpinTotal_) +
                          " in a round of kind " + std::to_string(roundKind_));
}

void VideoSlotTharkell::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The offsets come from the same RoundBlockOffset that OnFreeSpinsEnded writes through, so
    // page and record stay in step if the layout changes.
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{RoundBlockOffset(T::ThreeXSpins), "3X Spin"},
                                 {RoundBlockOffset(T::ReelThreeWildSpins), "Reel3 Wild Spin"},
                                 {RoundBlockOffset(T::IncreasingXSpins), "Increasing X Spin"}});
}
