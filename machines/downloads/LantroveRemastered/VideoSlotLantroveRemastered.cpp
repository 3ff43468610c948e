/*
 * Sets up a five-reel slot machine and ties its tables, symbol roles, bonus triggers and
 * statistics to the shared slot engine. Construction resets the state, builds the paylines and
 * cells, loads strips and pay table, and only then starts the reels and reads the stored record.
 * During play the engine calls the overrides to classify symbols, score lines and detect the bonus
 * round. The dice and bonus-round fields reset here are read again on leaving, to decide whether a
 * feature is still owed.
 */
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotLantroveRemasteredTables;

VideoSlotLantroveRemastered::VideoSlotLantroveRemastered(VarnixGameEventListener* host,
                                                         Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                         OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    countdown_.Set(0, 1, 0);
    // Virtual calls made in a constructor reach this class's overrides, not those of a class
    // derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotLantroveRemastered::~VideoSlotLantroveRemastered() = default;

void VideoSlotLantroveRemastered::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b,
                                                 float a) {
    // The offsets 88 and 112 leave 24 for the first block, and 24 more reach the record size of
    // 136, so the three constants have to change together.
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{MemoryBlockOffset, "Memory"}, {PairsBlockOffset, "Pick-A-Pair"}});
}

void VideoSlotLantroveRemastered::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Lantrove " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::ResetMachineState() {
    Base::ResetMachineState(); // the engine's reset, 20 lines, 3 pay-chart pages
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    diceIndex_ = 0;
    diceShown_ = false;
    // True means nothing is owed: PlayOwedFeatureAtOnce calls PayDice only while this is false.
    dicePaid_ = true;
}

void VideoSlotLantroveRemastered::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotLantroveRemastered::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // DreamWorld takes strip set 1 and every other money world set 0. The choice is made at load
    // time, so a changed moneyWorld_ has no effect on the strips until they are loaded again.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotLantroveRemastered::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotLantroveRemastered::IsScatter(int symbol) {
    return IsSymbol<T::Scatter>(symbol);
}
bool VideoSlotLantroveRemastered::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::Bonus>(symbol);
}
bool VideoSlotLantroveRemastered::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::Scatter>(symbol);
}
int VideoSlotLantroveRemastered::GetWildSymbol() {
    return Symbol<-1>();
}
// Passes -1 although IsScatter accepts T::Scatter; that symbol is given out by
// GetInGameBonusSymbol instead.
int VideoSlotLantroveRemastered::GetScatterSymbol() {
    return Symbol<-1>();
}
int VideoSlotLantroveRemastered::GetBonusGameSymbol() {
    return Symbol<T::Bonus>();
}
int VideoSlotLantroveRemastered::GetFreeSpinSymbol() {
    return Symbol<-1>();
}
int VideoSlotLantroveRemastered::GetInGameBonusSymbol() {
    return Symbol<T::Scatter>();
}
int VideoSlotLantroveRemastered::GetJackpotSymbol() {
    return Symbol<T::Twins>();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotLantroveRemastered::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 of its symbol, nothing wild; a run of Scatters pays nothing (the walk's
    // rule) and the Bonus row of the table is empty.
    EvaluateWalkedLine(*this, symbols, line, payTable_, nullptr);
}

// Reels count from 0, so 0 and 4 are the outer two. Both need a Bonus: two on reel 0 with none on
// reel 4 give false, and the middle reels are not looked at.
bool VideoSlotLantroveRemastered::CheckBonusGameTrigger() {
    return CountSymbolOnReel(0, T::Bonus, false) > 0 && CountSymbolOnReel(4, T::Bonus, false) > 0;
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotLantroveRemastered::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotLantroveRemastered::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotLantroveRemastered::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

// Settles at most one feature a call and returns true once it has. The phase and the feature's own
// state must both agree, so dice already paid or an idle bonus round fall through to the base
// class.
bool VideoSlotLantroveRemastered::PlayOwedFeatureAtOnce() {
    // The dice rolled are paid with their spin.
    if (phase_ == featurePhases_.inGameBonus && !dicePaid_) {
        PayDice();
        return true;
    }
    if (phase_ == featurePhases_.bonusGame && bonusState_ != BonusIdle) {
        PlayBonusRoundAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
