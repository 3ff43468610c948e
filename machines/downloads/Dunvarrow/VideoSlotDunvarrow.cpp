// VideoSlotDunvarrow: construction, the tables into the engine, the line rule, the scatters, the
// branch triggers, the feature records, the statistics and the page.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace T = VideoSlotDunvarrowTables;

VideoSlotDunvarrow::VideoSlotDunvarrow(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    InitScreenPositions();
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record of the player's money world.
    LoadStoredStats(StatsRecordSize);
}

VideoSlotDunvarrow::~VideoSlotDunvarrow() = default;

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotDunvarrow::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    bonusState_ = NavyIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastCounterLoop_ = -1;
    activeBranch_ = T::DunvarrowBranchNone;
    freeSpinMultiplier_ = T::FreeSpinMultiplier;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        reelWildActive_[reel] = 0;
        reelWildPending_[reel] = 0;
        // The overlay sits on the reel's middle visible cell.
        reelWildOverlays_[reel].SetPositionToPoint(layout_.cellCentres[reel][2]);
        reelWildOverlays_[reel].SetAlpha(0.0f);
        for (int row = 0; row < 6; ++row)
            wildTurnUpOverlays_[6 * reel + row].SetAlpha(0.0f);
    }
    cannonBlast_.SetPosition(T::CannonBlastPositions[0][0], T::CannonBlastPositions[0][1]);
    cannonBlast_.SetAlpha(0.0f);
    navyAwardShown_ = 0;
    ResetBonusGames();
}

void VideoSlotDunvarrow::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotDunvarrow::LoadReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips(moneyWorld_ == DreamWorld ? 1 : 0));
}

void VideoSlotDunvarrow::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips());
}

int VideoSlotDunvarrow::GetForcedStop(int reel) {
    // Outcome 5 in free spins leaves reel 5 to chance (the free-spin strips have no Air Force symbol).
    if (inFreeSpins_ && forcedOutcome_ == 5 && reel == 4) return static_cast<int>(RandomUInt32() & 63u);
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

std::string VideoSlotDunvarrow::GetSpinMessage() {
    return GoodLuckSpinMessage();
}

int VideoSlotDunvarrow::GetBonusGameSymbol() {
    if (activeBranch_ >= T::DunvarrowBranchAirForce && activeBranch_ <= T::DunvarrowBranchNavy)
        return T::SymAirForceBonus + activeBranch_;
    return -1;
}

// --- evaluation ----------------------------------------------------------------------------------------------

int32_t VideoSlotDunvarrow::GetLineCellSymbol(int reel, int row) {
    // A reel blasted by the cannon is wild in every row for this spin.
    if (reel >= 0 && reel < T::ReelCount && reelWildActive_[reel]) return T::SymWild;
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotDunvarrow::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the branch symbols; leading
    // wilds pay on their own row when that pays more (a single one already does), a tie going to the
    // symbol. Free spins double the win.
    LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    if (inFreeSpins_) walk.amount = ClampToWinAmount(walk.amount * freeSpinMultiplier_);
    AddWin(MakeLineWalkRecord(walk, line));
}

int VideoSlotDunvarrow::CountSymbolInView(int symbol) {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == symbol) ++count;
    return count;
}

int VideoSlotDunvarrow::CountBranchSymbolsInView() {
    int count = 0;
    for (int symbol = T::SymAirForceBonus; symbol <= T::SymNavyBonus; ++symbol)
        count += CountSymbolOnReels(symbol, false);
    return count;
}

void VideoSlotDunvarrow::EvaluateScatters() {
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        if (reelWildActive_[reel]) continue; // a blasted reel shows wilds only
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymScatter) ++count;
    }
    const int column = std::min(std::max(count - 1, 0), 4);
    int64_t amount = static_cast<int64_t>(payTable_[T::SymScatter][column]) * betPerLine_ * linesPlayed_;
    if (amount > 0) {
        if (inFreeSpins_) amount *= freeSpinMultiplier_;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // A bonus game played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Dunvarrow bonus game paid ");
}

WinRecord VideoSlotDunvarrow::MakeFeatureWin(int symbol) {
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    if (symbol == T::SymSpecialBattleship) {
        win.count = 1;
        win.symbols = {T::SymSpecialBattleship};
        win.amount = 0;
        return win;
    }
    win.count = 3;
    win.symbols = {T::SymAirForceBonus, T::SymArmyBonus, T::SymMarineBonus, T::SymNavyBonus};
    if (symbol == T::SymNavyBonus) {
        win.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(freeSpinTotal_)));
        win.text = "Free Spins Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    } else {
        win.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(bonusGameTotal_)));
        win.text = "Bonus Game Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    }
    return win;
}

bool VideoSlotDunvarrow::CheckFreeSpinsTrigger() {
    if (CountBranchSymbolsInView() < 3 || CountSymbolOnReel(4, T::SymNavyBonus, false) < 1) return false;
    if (!inFreeSpins_) {
        activeBranch_ = T::DunvarrowBranchNavy;
        navyAwardShown_ = 0;
        freeSpinsLeft_ = T::FreeSpinsAwarded;
        if (developerMode_)
            Platform::LogLine("Dev Mode: Dunvarrow Navy free spins triggered: " + std::to_string(freeSpinsLeft_));
        return true;
    }
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    WinRecord added;
    added.kind = WinKindScatterAnywhere;
    added.line = -1;
    added.count = 3;
    added.symbols = {T::SymAirForceBonus, T::SymArmyBonus, T::SymMarineBonus, T::SymNavyBonus};
    added.amount = 0;
    added.text = "Spins Added:" + std::to_string(T::FreeSpinsAwarded);
    AddWin(added);
    return false;
}

bool VideoSlotDunvarrow::CheckBonusGameTrigger() {
    if (CountBranchSymbolsInView() < 3) return false;
    // Reel 5 decides; a Navy symbol there was taken by the free-spin check.
    if (CountSymbolOnReel(4, T::SymMarineBonus, false) > 0)
        activeBranch_ = T::DunvarrowBranchMarines;
    else if (CountSymbolOnReel(4, T::SymAirForceBonus, false) > 0)
        activeBranch_ = T::DunvarrowBranchAirForce;
    else if (CountSymbolOnReel(4, T::SymArmyBonus, false) > 0)
        activeBranch_ = T::DunvarrowBranchArmy;
    else
        return false;
    ClearBonusAward();
    if (developerMode_) Platform::LogLine("Dev Mode: Dunvarrow bonus game " + std::to_string(activeBranch_));
    return true;
}

bool VideoSlotDunvarrow::CheckInGameBonusTrigger() {
    return inFreeSpins_ && CountSymbolInView(T::SymSpecialBattleship) > 0;
}

// --- statistics ----------------------------------------------------------------------------------------------

void VideoSlotDunvarrow::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize, false);
}

void VideoSlotDunvarrow::EndStatsSession(bool) {
    SaveSessionStats();
}

void VideoSlotDunvarrow::SaveSessionStats() {
    // The requested denomination goes into offset 64; the stored record is read, merged and written.
    EndStatsSessionWithMerge(StatsRecordSize, MergeStats);
}

void VideoSlotDunvarrow::SwitchMoneyWorld() {
    // The engine's switch, then the denomination of the new world's record (its head; 0 when missing).
    ReloadOneFeatureStatsForWorld();
}

void VideoSlotDunvarrow::MergeStats(void* stored, const void* session) {
    if (!stored || !session) return;
    using K = StatsMergeOpKind;
    // The head, then a block for each branch: rounds and totals added, the larger largest kept.
    static constexpr StatsMergeOp Ops[] = {{K::SlotHead, 0, 1},
                                           {K::VideoBlock, T::BlockOffset(T::DunvarrowBranchAirForce), 1},
                                           {K::VideoBlock, T::BlockOffset(T::DunvarrowBranchArmy), 1},
                                           {K::VideoBlock, T::BlockOffset(T::DunvarrowBranchMarines), 1},
                                           {K::VideoBlock, T::BlockOffset(T::DunvarrowBranchNavy), 1}};
    ApplyStatsMergeOps(Ops, std::size(Ops), stored, session, StatsRecordSize);
}

void VideoSlotDunvarrow::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // "Air Force Rounds", "Average Air Force Win", "Largest Air Force Win", "Total Air Force Winnings",
    // then Army, Marines and Navy the same way.
    const char* const names[T::BranchCount] = {"Air Force", "Army", "Marines", "Navy"};
    std::vector<NamedFeatureBlock> blocks;
    for (int branch = 0; branch < T::BranchCount; ++branch)
        blocks.push_back({static_cast<size_t>(T::BlockOffset(branch)), names[branch]});
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a, blocks);
}
