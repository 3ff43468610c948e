#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/SymbolRoles.h"
#include "platform/Clock.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotWimbrelTables;

VideoSlotWimbrel::VideoSlotWimbrel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The overlays sit on the cells once the cells have their places.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            overlays_[reel][row].SetPositionToPoint(layout_.cellCentres[reel][row]);
            overlays_[reel][row].SetAlpha(0.0f);
        }
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotWimbrel::~VideoSlotWimbrel() = default;

uint32_t VideoSlotWimbrel::Now() const {
    return timeGetTime();
}

void VideoSlotWimbrel::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The pick bonus's block, then the free spins' ("Free Spin Rounds" beside "Average Free Spins Win").
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{PickBlockOffset, "Bonus"}, {FreeSpinBlockOffset, "Free Spins", "Free Spin"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotWimbrel::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    lastPageSound_ = -1;
    lastCounterLoop_ = -1;
    pickState_ = PickIdle;
    for (int reel = 0; reel < MaxReels; ++reel)
        for (int row = 0; row < 4; ++row) {
            infected_[reel][row] = 0;
            wild_[reel][row] = 0;
            overlays_[reel][row].SetAlpha(0.0f);
        }
    virusA_.SetAlpha(0.0f);
    virusB_.SetAlpha(0.0f);
    walkPath_ = 0;
    walkStep_ = 0;
    savedFreeSpinWin_ = WinRecord();
    savedFreeSpinWinPending_ = 0;
    savedBonusWin_ = WinRecord();
    savedBonusWinPending_ = 0;
    bonusPlayed_ = 0;
}

void VideoSlotWimbrel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotWimbrel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotWimbrel::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotWimbrel::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotWimbrel::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotWimbrel::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolBonus>(symbol);
}
bool VideoSlotWimbrel::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolVirus>(symbol);
}
int VideoSlotWimbrel::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotWimbrel::GetScatterSymbol() {
    return Symbol<-1>();
}
int VideoSlotWimbrel::GetBonusGameSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotWimbrel::GetFreeSpinSymbol() {
    return Symbol<T::SymbolVirus>();
}
int VideoSlotWimbrel::GetInGameBonusSymbol() {
    return Symbol<-1>();
}
int VideoSlotWimbrel::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

std::string VideoSlotWimbrel::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotWimbrel::GetLineCellSymbol(int reel, int row) {
    // The wild marks hold cells 0..3; a line never goes below row 3.
    const int cell = std::min(row, 3);
    return wild_[reel][cell] ? static_cast<int32_t>(T::SymbolWild) : VideoSlotMachine::GetLineCellSymbol(reel, cell);
}

void VideoSlotWimbrel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
    if (walk.count == 0 || walk.symbol == T::SymbolWild) return;
    // A symbol's win that a wild helped make sounds the wild win too.
    for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
        if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
}

int64_t VideoSlotWimbrel::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    uint8_t kept[MaxReels][4];
    std::copy(&wild_[0][0], &wild_[0][0] + MaxReels * 4, &kept[0][0]);
    std::fill(&wild_[0][0], &wild_[0][0] + MaxReels * 4, uint8_t{0});
    const int64_t won = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    std::copy(&kept[0][0], &kept[0][0] + MaxReels * 4, &wild_[0][0]);
    return won;
}

bool VideoSlotWimbrel::CheckBonusGameTrigger() {
    // One pick a spin: the pick that ran in this spin does not start again.
    if (bonusPlayed_) return false;
    return CountSymbolOnReels(T::SymbolBonus, false) >= 3;
}

bool VideoSlotWimbrel::CheckFreeSpinsTrigger() {
    const bool viruses =
        CountSymbolOnReel(0, T::SymbolVirus, false) > 0 && CountSymbolOnReel(4, T::SymbolVirus, false) > 0;
    if (!inFreeSpins_) {
        if (!viruses) return false;
        freeSpinsLeft_ = T::SpinsAdded;
        return true;
    }
    // A free spin that starts a pick adds its spins at the end of its walk only.
    if (CheckBonusGameTrigger() || !viruses) return false;
    freeSpinsLeft_ += T::SpinsAdded;
    WinRecord added;
    added.kind = WinKindScatterAnywhere;
    added.line = -1;
    added.count = 2;
    added.symbols = {T::SymbolVirus};
    added.amount = 0;
    added.text = "Spins Added:3";
    AddWin(added);
    return false;
}

bool VideoSlotWimbrel::CheckInGameBonusTrigger() {
    // The walk follows every free spin.
    return inFreeSpins_ != 0;
}

void VideoSlotWimbrel::OnBonusGameTriggered() {
    ClearWins();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotWimbrel::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotWimbrel::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotWimbrel::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotWimbrel::PlayOwedFeatureAtOnce() {
    // Leaving (the engine lands a spin still turning and opens a pick whose trigger shows first):
    // the pick is played out at once as the developer's insta-spin plays it, the pill and the picks
    // left taken at random; a walk under way ends at once and its spin is paid with its wild cells.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && pickState_ != PickIdle) {
        PlayPickOutAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        FinishWalkNow();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
