/*
 * Runs the reel side of a machine with two features, a tour bonus and a publicity award. The
 * constructor loads the strips, pays and layout; the evaluation methods then turn lines and
 * scatters into win records, and the trigger checks tell whether a feature is due. Much of the
 * work goes to shared helpers, which are given this machine's tables and state. Its own samples
 * exist between LoadSounds and ReleaseSounds. The feature totals, wildWin_ and
 * featureStopSoundCount_ carry results from one step to the next.
 */
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsPageBuilders.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotSallowinTables;

namespace {

std::string Sound(const std::string& name) {
    return std::string(VideoSlotSallowin::SoundFolder) + name;
}

} // namespace

VideoSlotSallowin::VideoSlotSallowin(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // The state comes first, so the line count and strip length are set before the tables are
    // loaded. Virtual calls made in a constructor run this class's versions, not those of a class
    // derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitTourLayout();
    // The denomination of the stored record (an index outside 0..11 gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotSallowin::~VideoSlotSallowin() = default;

void VideoSlotSallowin::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The record holds two feature blocks of equal size, one right after the other, so the second
    // starts Size bytes after the first. The titles must stay in the order of the blocks.
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{FeatureStatsRecord::FirstOffset, "Bonus"},
                                 {FeatureStatsRecord::FirstOffset + FeatureStatsRecord::Size, "Publicity"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotSallowin::ResetMachineState() {
    VideoSlotMachine::ResetMachineState();
    featureState_ = FeatureIdle;
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
    heldBackWinPending_ = 0;
}

void VideoSlotSallowin::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotSallowin::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The set is picked from moneyWorld_ at the moment of the call, so the strips must be copied
    // again after a change of world. A world other than DreamWorld takes set 0.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotSallowin::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotSallowin::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win.
        for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotSallowin::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    // Turns a count into a pay column: 2 gives 1, 5 gives 4, and more than 5 stays at 4. Fewer
    // than 2 uses column 0, and a zero pay there ends the method without a record.
    const int index = std::min(n >= 2 ? n - 1 : 0, 4);
    const int64_t amount = static_cast<int64_t>(payTable_[T::SymbolScatter][index]) * TotalBet();
    if (amount <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(amount);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotSallowin::CheckBonusGameTrigger() {
    const bool triggered = CheckLineBonusTrigger(*this);
    // The trigger's record shows this tour's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

bool VideoSlotSallowin::CheckInGameBonusTrigger() {
    // One symbol on the last reel is enough, whatever the other reels show; the record made for it
    // accordingly has a count of 1 and no line.
    return CountSymbolOnReel(4, T::SymbolPublicity, false) > 0;
}

WinRecord VideoSlotSallowin::MakeFeatureWin(int symbol) {
    if (symbol != T::SymbolPublicity) return MakeBonusLineFeatureWin(*this, symbol);
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = 1;
    record.symbols = {T::SymbolPublicity};
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
    record.text = "Publicity Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    return record;
}

// --- drawing of the reels --------------------------------------------------------------------------------

void VideoSlotSallowin::DrawSymbolAnimation(int, int, int) {}

// Symbol animations are drawn in this pass, since the DrawSymbolAnimation override above does
// nothing. With rows_ at 3 the loop covers cells 0 to 4, two more than the rows.
void VideoSlotSallowin::DrawReelOverlay() {
    for (int reel = 0; reel < reelCount_ && reel < MaxReels; ++reel)
        for (int cell = 0; cell <= rows_ + 1 && cell < CellsPerReel; ++cell) {
            const ReelCell& c = liveReels_[reel].cells[cell];
            // The class name in front is needed: a plain call would reach the empty override and
            // draw nothing.
            if (c.state == CellAnimated) VideoSlotMachine::DrawSymbolAnimation(c.symbol, reel, cell);
        }
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotSallowin::PlayOwn(VarnixSample* sample, int volume) {
    // This and the two fade helpers do nothing for an empty slot, so they can be called before
    // LoadSounds or after ReleaseSounds.
    if (sample) sample->Play(volume);
}

void VideoSlotSallowin::FadeInLooped(VarnixSample* sample, int ms) {
    if (sample) sample->FadeIn(ms, 100, FadeInPlayLooped);
}

void VideoSlotSallowin::FadeOutAndStop(VarnixSample* sample, int ms) {
    if (sample) sample->FadeOut(ms, -1, FadeEndStop);
}

void VideoSlotSallowin::LoadSounds() {
    VideoSlotMachine::LoadSounds();
    auto open = [](const std::string& path, SoundVolumeGroup group) {
        auto sample = std::make_unique<VarnixSample>();
        sample->OpenStreamString(Sound(path), group);
        return sample;
    };
    for (int n = 0; n < 5; ++n)
        triggerSounds_[n] = open("SallowinBonusTrig" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    bonusMusic_ = open("Bonus/SallowinBonusMusic.ogg", SoundGroupMusic);
    mouseOverSound_ = open("Bonus/SallowinMouseOver.ogg", SoundGroupEffects);
    for (int n = 0; n < 4; ++n)
        crowdSounds_[n] = open("Bonus/SallowinCrowdReact" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    // The travel sounds and the publicity loop belong to the music group, like the bonus music,
    // and not to the effects group of the other samples.
    busSound_ = open("Bonus/SallowinTravelBus.ogg", SoundGroupMusic);
    jetSound_ = open("Bonus/SallowinTravelJet.ogg", SoundGroupMusic);
    for (int n = 0; n < 5; ++n)
        castPickSounds_[n] = open("Bonus/SallowinCredits" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    for (int n = 0; n < 2; ++n)
        cameraFlashSounds_[n] = open("Bonus/SallowinCameraFlash" + std::to_string(n + 1) + ".ogg", SoundGroupEffects);
    publicityLoop_ = open("SallowinPublicityLoop.ogg", SoundGroupMusic);
}

void VideoSlotSallowin::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
    for (auto& s : triggerSounds_)
        s.reset();
    for (auto& s : crowdSounds_)
        s.reset();
    for (auto& s : castPickSounds_)
        s.reset();
    for (auto& s : cameraFlashSounds_)
        s.reset();
    for (auto* s : {&bonusMusic_, &mouseOverSound_, &busSound_, &jetSound_, &publicityLoop_})
        s->reset();
}

// The count must equal the reel's number, so one reel without the symbol ends the run. Reel 0
// plays sound 0 and makes the count 1; if reel 1 then misses, the count stays 1 and reel 2 is
// refused. This needs the count back at 0 before the first reel stops.
void VideoSlotSallowin::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // The trigger sounds rise with each reel that carries a bonus run on along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        IsSymbolOnFullPayline(T::SymbolBonus) && featureStopSoundCount_ < 5) {
        PlayOwn(triggerSounds_[featureStopSoundCount_].get());
        ++featureStopSoundCount_;
    }
}

std::string VideoSlotSallowin::GetSoundName(int type) {
    switch (type) {
    case 0:
        return Sound("SallowinIntro.ogg");
    case 1:
        return Sound("SallowinLeverPull.ogg");
    case 2:
        return Sound("SallowinReelStop.ogg");
    case 3:
        return Sound("SallowinSmallJack.ogg");
    case 4:
        return Sound("SallowinLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotSallowin::GetReelSpinLoopName() {
    return Sound("SallowinStoryboard.ogg");
}

std::string VideoSlotSallowin::GetWildWinSoundName() {
    return Sound("SallowinWild.ogg");
}

std::string VideoSlotSallowin::GetFeatureSymbolSoundName(int symbol) {
    return symbol == T::SymbolBonus ? Sound("SallowinBonus.ogg") : std::string();
}

void VideoSlotSallowin::ResetCreditCounter() {
    // The base reset goes first, so it cannot undo the machine's own loop length and sounds.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 444.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = Sound("SallowinStinger.ogg");
    creditCounter_.loopSoundName = Sound("SallowinCounterLoop.ogg");
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotSallowin::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotSallowin::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotSallowin::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotSallowin::RecordTourRound() {
    RecordBonusRoundAndShowStats();
}

// Finishes a feature that is already under way and returns true; of the two, at most one is
// finished here in a call. The phase, the screen and the feature's own state must all agree,
// otherwise the base method decides.
bool VideoSlotSallowin::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsTourRunning()) {
        FinishTourAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && featureState_ == PublicityAward) {
        FinishPublicityAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
