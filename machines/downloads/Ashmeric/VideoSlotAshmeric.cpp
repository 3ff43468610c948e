#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SpinMessages.h"
#include "machines/shared/SymbolRoles.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotAshmericTables;

VideoSlotAshmeric::VideoSlotAshmeric(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : TwentyLineReset<VideoSlotMachine>(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The transition of every cell sits on its cell once the cells have their places.
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int cell = 0; cell < CellsPerReel; ++cell) {
            transitions_[reel][cell].SetPositionToPoint(layout_.cellCentres[reel][cell]);
            transitions_[reel][cell].SetAlpha(0.0f);
        }
    creature_.SetAlpha(0.0f);
    layout_.extraAnimationPoints[0] = VarnixPoint{LogoX, LogoY};
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotAshmeric::~VideoSlotAshmeric() = default;

uint32_t VideoSlotAshmeric::Now() const {
    return timeGetTime();
}

void VideoSlotAshmeric::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                       float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a, {{BonusBlockOffset, "Bonus"}, {FreeSpinBlockOffset, "Free Spin"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotAshmeric::ResetMachineState() {
    TwentyLineReset<VideoSlotMachine>::ResetMachineState();
    stripLength_ = T::StripLength;
    machineState_ = StageIdle;
    lastCounterLoop_ = -1;
    keptFreeSpinWin_ = WinRecord();
    keptFreeSpinWinPending_ = 0;
    freeSpinsStarted_ = 0;
    touched_ = 0;
    walkAskedAtOnce_ = 0;
}

void VideoSlotAshmeric::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotAshmeric::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotAshmeric::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotAshmeric::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotAshmeric::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotAshmeric::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotAshmeric::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolEquation>(symbol);
}
bool VideoSlotAshmeric::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolFreeSpin>(symbol);
}
int VideoSlotAshmeric::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotAshmeric::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotAshmeric::GetBonusGameSymbol() {
    return Symbol<T::SymbolEquation>();
}
int VideoSlotAshmeric::GetFreeSpinSymbol() {
    return Symbol<T::SymbolFreeSpin>();
}
int VideoSlotAshmeric::GetInGameBonusSymbol() {
    return Symbol<-1>();
}
int VideoSlotAshmeric::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

std::string VideoSlotAshmeric::GetSpinMessage() {
    return PickSpinMessage(T::SpinMessages);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotAshmeric::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Leading wilds pay on their own when that pays more; the wild-win sound flag is never set.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

void VideoSlotAshmeric::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotAshmeric::CheckFreeSpinsTrigger() {
    if (CountSymbolOnReels(T::SymbolFreeSpin, false) < 3) return false;
    if (!inFreeSpins_) {
        freeSpinsLeft_ = T::FreeSpinsPerTrigger;
        freeSpinsStarted_ = 1;
        if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric free spins triggered");
        return true;
    }
    freeSpinsLeft_ += T::FreeSpinsPerTrigger;
    WinRecord added = MakeFeatureWin(T::SymbolFreeSpin);
    added.amount = 0;
    added.text = "Spins Added: 5";
    AddWin(added);
    return false;
}

bool VideoSlotAshmeric::CheckBonusGameTrigger() {
    return CountSymbolOnReels(T::SymbolEquation, false) >= 2;
}

void VideoSlotAshmeric::OnSpinStarted() {
    freeSpinsStarted_ = 0;
    touched_ = 0;
    walkAskedAtOnce_ = 0;
}

void VideoSlotAshmeric::OnFreeSpinsEnded() {
    // The engine has put the round's "Free Spins Paid:" record last in the list. A bonus that
    // follows clears the list as it starts, so the record is kept and paid with the bonus.
    if (phase_ == PhaseFreeSpinsEnded && CheckBonusGameTrigger()) {
        keptFreeSpinWin_ = wins_.empty() ? MakeFeatureWin(T::SymbolFreeSpin) : wins_.back();
        keptFreeSpinWinPending_ = 1;
        ClearWins();
    }
    RecordFeatureRound(FreeSpinBlockOffset, freeSpinTotal_);
    if (developerMode_) Platform::LogLine("Dev Mode: Ashmeric free spins paid " + std::to_string(freeSpinTotal_));
}

void VideoSlotAshmeric::EvaluateFreeSpinAtOnce() {
    VideoSlotMachine::EvaluateFreeSpinAtOnce();
    // A bonus a free spin played at once starts is played out with it and paid in that spin.
    if (CheckBonusGameTrigger()) PlayBonusAtOnce();
}

void VideoSlotAshmeric::PlayFreeSpinEndAtOnce() {
    // The creature comes, if at all, after the count-up of the run's last spin.
    if (freeSpinsLeft_ <= 0) PlayWalkAtOnce();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotAshmeric::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotAshmeric::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotAshmeric::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotAshmeric::PlayOwedFeatureAtOnce() {
    // The feature on screen played out at once by the body the developer's insta-spin uses: the acorn
    // bonus's picks left made and its credits taken; the walk's cells turned wild and the window paid
    // again, as their ends leave the machine.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsBonusRunning()) {
        PlayBonusAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.extraFeature && screen_ == ScreenExtraFeature && IsWalkRunning()) {
        FinishWalkNow();
        return true;
    }
    // The run's last spin on show, its count-up not yet ended: the rest counted into the total, and
    // the creature asked for as the count-up's end asks for it.
    if (inFreeSpins_ && phase_ == PhaseShowingWin && screen_ == ScreenReels && freeSpinsLeft_ <= 0 &&
        !walkAskedAtOnce_ && !touched_) {
        if (pendingWin_ > 0) {
            freeSpinTotal_ += pendingWin_;
            paidMeter_ += pendingWin_;
        }
        pendingWin_ = 0;
        PlayWalkAtOnce();
        return true;
    }
    // The acorn bonus's trigger on show: the engine opens the bonus, which opens as the insta-spin
    // opens it (StartBonusGame), and it is played out above.
    if (phase_ == PhaseBonusGameTriggered) openingAtOnce_ = true;
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
