/*
 * Sets up the machine's tables and answers the engine's questions during a spin: which symbols
 * have a role, what a line pays, whether a feature starts and which reel plate to draw. The
 * constructor resets the state and loads the tables; after that the engine calls in through the
 * overrides. The two features share stage_, while bonusDone_ carries the memory game's lock from
 * one spin to the next. On leaving, PlayOwedFeatureAtOnce uses the phase, screen and stage to find
 * a feature still under way and finish it.
 */
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawableObject.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPivarneTables;

// The tables are loaded here because virtual calls made inside the base constructor would not
// reach this class's overrides.
VideoSlotPivarne::VideoSlotPivarne(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defined here and not in the header, which only forward-declares the sample, movie, font and
// drawable classes: unique_ptr needs their full types to delete them.
VideoSlotPivarne::~VideoSlotPivarne() = default;

// The two blocks start 24 bytes apart, at 88 and 112, and the second ends with the 136-byte
// record. The page is built from the record passed in, so no machine object is needed.
void VideoSlotPivarne::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{FreeSpinBlockOffset, "Free Spin"}, {PickBlockOffset, "Scatter"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPivarne::ResetMachineState() {
    // The base goes first so that the values set below are the ones that stand.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    stage_ = StageIdle;
    bonusDone_ = false;
    prizeOverlay_ = false;
    ResetSymbolCounters();
}

void VideoSlotPivarne::ResetSymbolCounters() {
    // One clock reading gives all the counters the same start.
    const uint32_t now = timeGetTime();
    for (int s = 0; s < T::SymbolCount; ++s) {
        SymbolCounterSound& c = symbolCounters_[s];
        c.state = 0;
        // The loop and stinger samples are left alone by this reset; only the playing state and
        // timing change.
        c.playsStinger = s != T::SymbolTundrel;
        c.start = now;
        c.fadeTime = 100.0;
        c.loopLength = s == T::SymbolScatter ? 346.0 : 487.0;
        c.loopsPlayed = 0;
    }
    useOwnCounter_ = false;
}

void VideoSlotPivarne::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPivarne::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The world is read at the time of the call, so the strips must be loaded again after
    // moneyWorld_ changes. Any world but DreamWorld takes set 0.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotPivarne::LoadFreeSpinReelStrips() {
    VideoSlotMachine::LoadFreeSpinReelStrips();
    // Unlike LoadReelStrips, this does not set stripLength_ again after the base call.
    CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotPivarne::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotPivarne::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotPivarne::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotPivarne::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolBonus>(symbol);
}
// The Bonus symbol has both roles, as the memory game it starts awards the free spins. Moving
// either role to another symbol means changing its test and its getter together.
bool VideoSlotPivarne::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolBonus>(symbol);
}
// The Scatter likewise fills two roles, its own and that of the symbol that starts the pick.
bool VideoSlotPivarne::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
int VideoSlotPivarne::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotPivarne::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotPivarne::GetBonusGameSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotPivarne::GetFreeSpinSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotPivarne::GetInGameBonusSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotPivarne::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotPivarne::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    // The multiplier comes before the clamp, so the limit applies to the final amount: 100 at a
    // multiplier of 3 is clamped as 300.
    if (inFreeSpins_) walk.amount *= freeSpinMultiplier_;
    walk.amount = ClampToWinAmount(walk.amount);
    // A symbol's win that a wild helped make sounds the wild win; a win of wilds alone does not.
    if (walk.symbol != T::SymbolWild) {
        // Bounded by the symbols passed in, so a longer count cannot index past their end. The
        // flag is only raised here, so one such line is enough for the whole spin.
        const int run = std::min<int>(walk.count, static_cast<int>(symbols.size()));
        for (int i = 0; i < run; ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    AddWin(MakeLineWalkRecord(walk, line));
}

bool VideoSlotPivarne::CheckBonusGameTrigger() {
    // Not again before a spin outside the free spins the game gave.
    if (bonusDone_) return false;
    // One Bonus on each of reels 1, 3 and 5 (indexes 0, 2 and 4) is needed; two on one reel do not
    // make up for a missing one.
    return CountSymbolOnReel(0, T::SymbolBonus, false) > 0 && CountSymbolOnReel(2, T::SymbolBonus, false) > 0 &&
           CountSymbolOnReel(4, T::SymbolBonus, false) > 0;
}

bool VideoSlotPivarne::CheckInGameBonusTrigger() {
    // Neither inFreeSpins_ nor bonusDone_ is tested, so the pick can also start during free spins.
    return CountSymbolOnReels(T::SymbolScatter, false) >= 3;
}

void VideoSlotPivarne::OnSpinStarted() {
    prizeOverlay_ = false;
    // The lock stays on through the free spins, so they cannot start the memory game again; the
    // next spin outside them lifts it.
    if (!inFreeSpins_) bonusDone_ = false;
}

void VideoSlotPivarne::DrawReelPlate() {
    Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
    auto drawPlate = [draw](float alpha) {
        if (!draw) return;
        Varnix2DDrawOptions options;
        // The fade keeps growing after it reaches 1, so the alpha is limited here.
        options.alpha = std::clamp(alpha, 0.0f, 1.0f);
        draw->DrawImage(FreeSpinPlate, 0.5f, 0.5f, &options);
    };
    // The fade is complete at a time of 2000. At 500 it is 0.25, which draws the free-spin plate
    // at alpha 0.25 when the spins are triggered and at 0.75 when they have ended.
    const float fade = 0.0005f * static_cast<float>(GetTimeInState());
    // The two fading phases are tested before inFreeSpins_, so they decide whatever that flag
    // says. In both, the normal plate is drawn first and the free-spin plate blends over it.
    if (phase_ == PhaseFreeSpinsTriggered) {
        VideoSlotMachine::DrawReelPlate();
        drawPlate(fade);
    } else if (phase_ == PhaseFreeSpinsEnded) {
        VideoSlotMachine::DrawReelPlate();
        drawPlate(1.0f - std::clamp(fade, 0.0f, 1.0f));
    } else if (inFreeSpins_) {
        drawPlate(1.0f);
    } else {
        VideoSlotMachine::DrawReelPlate();
    }
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotPivarne::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotPivarne::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotPivarne::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotPivarne::OnFreeSpinsEnded() {
    // Uses the same offset as BuildStatsPage, so the round goes into the block shown as "Free
    // Spin".
    RecordFeatureRound(FreeSpinBlockOffset, freeSpinTotal_);
    if (developerMode_) Platform::LogLine("Dev Mode: Pivarne free spins paid " + std::to_string(freeSpinTotal_));
}

// Returns true once a feature has been played out here, otherwise the base's answer. The stage
// tests are ranges over the enum, 1..8 for the memory game and 9..13 for the pick, so a new stage
// must be numbered inside its feature's range. StageIdle matches neither.
bool VideoSlotPivarne::PlayOwedFeatureAtOnce() {
    // The memory game on show: played on as the insta-spin plays it, a bar drawn at random for each
    // note still to strike; its award starts the free spins, which the engine plays at once.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && stage_ >= StageInstructions &&
        stage_ <= StageCorrect) {
        PlayMemoryGameAtOnce();
        return true;
    }
    // A pick shown or under way pays its prize (a pick not made yet is made at random).
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && stage_ >= StagePickChoose &&
        stage_ <= StagePickPay) {
        PlayPickAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
