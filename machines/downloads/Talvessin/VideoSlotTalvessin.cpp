// VideoSlotTalvessin: construction, the tables into the engine, the wild multiplier, the line rule, the
// scatters, the bonus trigger, the base game's evaluation of given stops and the statistics sessions.
#include "machines/downloads/Talvessin/VideoSlotTalvessin.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"

#include <string>

namespace T = VideoSlotTalvessinTables;

VideoSlotTalvessin::VideoSlotTalvessin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotTalvessin::~VideoSlotTalvessin() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTalvessin::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages.
    Base::ResetMachineState();
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    ClearBonusAward();
    lastCounterLoop_ = -1;
    const uint32_t now = timeGetTime();
    reelOverlayFrame_ = 0;
    reelOverlayFrameTime_ = now;
    for (int bolt = 0; bolt < T::BoltCount; ++bolt) {
        boltVisible_[bolt] = (RandomUInt32() & 1u) == 0 ? 1 : 0;
        boltDuration_[bolt] = static_cast<int32_t>(((RandomUInt32() & 3u) + 1u) * T::BoltStartStepMs);
        boltTimerStart_[bolt] = now;
    }
    ambiencePlaying_ = 0;
    wildMultiplier_ = static_cast<int32_t>(RandomUInt32() % T::WildMultipliers) + 1;
}

void VideoSlotTalvessin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTalvessin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotTalvessin::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- the wild multiplier -----------------------------------------------------------------------------------

void VideoSlotTalvessin::OnSpinStarted() {
    wildMultiplier_ = static_cast<int32_t>(RandomUInt32() % T::WildMultipliers) + 1;
    // The Wild's win movie shows this spin's multiplier: opened again when it shows another one (once
    // the reel art is loaded; the developer's insta-spin shows no win movies and leaves it for later).
    if (loadProgress_ < 45 || Insta() || wildMovieMultiplier_ == wildMultiplier_) return;
    wildMovieMultiplier_ = wildMultiplier_;
    SpriteAnimation& wild = animations_[T::SymbolWild];
    wild.LoadVideo(std::string(FileFolder) + "Gfx/Symbols/Wild/Wild" + std::to_string(wildMultiplier_) + "x.bik",
                   T::SymbolMovieTextures[T::SymbolWild], false, SpriteAnimationLoop, 0, 1000, 0);
    wild.SetLoopStartFrame(T::WildMovieLoopStart);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotTalvessin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1, the Wild standing in for all but the Scatter and the Bonus symbol.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count <= 0 || run.symbol == T::SymbolScatter) return;
    bool withWild = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        withWild = withWild || symbols[static_cast<size_t>(i)] == T::SymbolWild;
    int64_t symbolPay = 0;
    if (run.symbol != T::SymbolWild) {
        symbolPay = static_cast<int64_t>(payTable_[run.symbol][run.count - 1]) * betPerLine_;
        if (withWild) symbolPay *= wildMultiplier_;
    }
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(payTable_[T::SymbolWild][run.leadingWilds - 1]) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count <= 0) return;
    // A win of the line's symbol with a Wild in it raises the wild-win flag.
    if (walk.symbol != T::SymbolWild && withWild) wildWin_ = 1;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotTalvessin::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
    // The round played for the spin on the reels is paid with it, once.
    PayAwardedBonus("Dev Mode: Talvessin potion bonus paid ");
}

bool VideoSlotTalvessin::CheckBonusGameTrigger() {
    return CheckThreeBonusSymbolsInView(*this);
}

int64_t VideoSlotTalvessin::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    const int32_t state = bonusState_;
    bonusState_ = BonusIdle;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    bonusState_ = state;
    return total;
}

// --- statistics: the engine keeps the session (the one-bonus-block bodies) ----------------------------------

void VideoSlotTalvessin::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotTalvessin::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotTalvessin::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
