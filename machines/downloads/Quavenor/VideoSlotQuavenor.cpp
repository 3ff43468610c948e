/*
 * Sets up a video slot machine on top of the shared slot engine, turns stopped reels into win
 * records, picks its sounds and settles features still owed. The constructor fills the reel, pay
 * and layout tables first, and the evaluation and trigger checks then work from them. Line
 * evaluation raises wildWin_, which the choice of win sound may clear again, so the two steps
 * depend on their order. Both features share featureState_, and its value range tells which one is
 * under way when PlayOwedFeatureAtOnce has to open or finish it.
 */
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "machines/shared/WinSound.h"
#include "platform/Clock.h"
#include "progress/StatsPageLines.h"

#include <string>

namespace T = VideoSlotQuavenorTables;

namespace {

// SoundFolder is a plain character pointer, so it is made a std::string before the name is joined
// to it.
std::string QuavenorSound(const std::string& name) {
    return std::string(VideoSlotQuavenor::SoundFolder) + name;
}

} // namespace

VideoSlotQuavenor::VideoSlotQuavenor(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // Virtual calls made while constructing stop at this class, so an override in a further
    // derived class would not run here.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The bonus round's layout: the four toss-result images (the right call's tails and heads, the
    // wrong call's tails and heads), then the player's and the opponent's move boxes.
    const float toss[4][2] = {{265, 548}, {263, 548}, {265, 547}, {267, 550}};
    for (int i = 0; i < 4; ++i) {
        layoutPoints_[i][0] = toss[i][0];
        layoutPoints_[i][1] = toss[i][1];
    }
    // Moves follow the four toss rows: player boxes take rows 4 + m and opponent boxes 9 + m. With
    // five moves, m = 4 fills rows 8 and 13, the last of the fourteen; a larger MoveCount would
    // make the groups overlap and run past the array.
    for (int m = 0; m < T::MoveCount; ++m) {
        layoutPoints_[4 + m][0] = T::PlayerMoveBoxes[m][0];
        layoutPoints_[4 + m][1] = T::PlayerMoveBoxes[m][1];
        layoutPoints_[9 + m][0] = T::OpponentMoveBoxes[m][0];
        layoutPoints_[9 + m][1] = T::OpponentMoveBoxes[m][1];
    }
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotQuavenor::~VideoSlotQuavenor() = default;

// Each named block is found by its byte offset in the raw record, so the offsets must move with
// the record's layout. The blocks start at 88 and 112 of 136 bytes, which leaves 24 bytes for
// each.
void VideoSlotQuavenor::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{BonusRoundBlockOffset, "Bonus"}, {InGameBonusBlockOffset, "In Game"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotQuavenor::ResetMachineState() {
    // The base resets first, so that this machine's own limits and strip length are the values
    // left standing.
    VideoSlotMachine::ResetMachineState();
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    featureState_ = FeatureIdle;
    ResetFightCells(timeGetTime());
    // A bonus round's record still waiting for the in-game bonus to end is dropped here, flag and
    // symbols together, so it cannot carry over the reset.
    heldBackWinPending_ = 0;
    heldBackWin_.symbols.clear();
}

void VideoSlotQuavenor::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotQuavenor::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strip set is picked when this runs: set 1 for DreamWorld, set 0 for any other world.
    // Changing moneyWorld_ alone leaves the strips copied earlier in place.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotQuavenor::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotQuavenor::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotQuavenor::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotQuavenor::IsBonusGameSymbol(int symbol) {
    return IsSymbol<T::SymbolBonus>(symbol);
}
bool VideoSlotQuavenor::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::SymbolInGameTrigger>(symbol);
}
int VideoSlotQuavenor::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotQuavenor::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotQuavenor::GetBonusGameSymbol() {
    return Symbol<T::SymbolBonus>();
}
int VideoSlotQuavenor::GetFreeSpinSymbol() {
    // The machine has no free-spin symbol; -1 stands for none and agrees with IsFreeSpinSymbol,
    // which answers false for every symbol.
    return Symbol<-1>();
}
int VideoSlotQuavenor::GetInGameBonusSymbol() {
    return Symbol<T::SymbolInGameTrigger>();
}
int VideoSlotQuavenor::GetJackpotSymbol() {
    // The wild doubles as the jackpot symbol.
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotQuavenor::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run with wilds standing in, against the leading wilds' own row (which pays from one).
    const LineWalk walk = WalkLine(*this, symbols, payTable_, betPerLine_);
    // A count of 0 means the line pays nothing, so no record is added.
    if (walk.count == 0) return;
    // Only the symbols inside the winning run count. For wild, hen, hen with walk.symbol the hen
    // and a count of 3, the wild at i = 0 raises wildWin_; a wild after the run would not. The
    // size test keeps the index inside the line.
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win too.
        for (int i = 0; i < walk.count && i < static_cast<int>(symbols.size()); ++i)
            if (IsWild(symbols[static_cast<size_t>(i)])) wildWin_ = 1;
    }
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotQuavenor::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotQuavenor::CheckBonusGameTrigger() {
    const bool triggered = CheckLineBonusTrigger(*this);
    // The trigger's record shows this round's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

bool VideoSlotQuavenor::CheckInGameBonusTrigger() {
    // The two kinds of bad cock are added together, so two of one and one of the other reach the 3
    // needed. Without the trigger symbol the cocks are not counted at all.
    return CheckInGameBonusSymbolOnReelFive(*this) &&
           CountSymbolOnReels(T::SymbolBadCockOne, false) + CountSymbolOnReels(T::SymbolBadCockTwo, false) >= 3;
}

WinRecord VideoSlotQuavenor::MakeFeatureWin(int symbol) {
    // The bonus symbol gets a line-based record, the in-game trigger the one built below, and any
    // other symbol a default record.
    if (symbol == T::SymbolBonus) return MakeBonusLineFeatureWin(*this, symbol);
    WinRecord record;
    if (symbol != T::SymbolInGameTrigger) return record;
    // The trigger and every bad cock in view light up.
    record.kind = WinKindScatterAnywhere;
    // The win belongs to no payline, so the line is -1; the symbols listed below say what lights
    // up.
    record.line = -1;
    record.count = 0;
    record.symbols = {T::SymbolInGameTrigger, T::SymbolBadCockOne, T::SymbolBadCockTwo};
    record.amount = ClampToWinAmount(inGameBonusTotal_);
    record.text = "In Game Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotQuavenor::OnSpinStarted() {
    // The fought cells show their results until the next spin.
    ResetFightCells(timeGetTime());
}

// --- sounds ----------------------------------------------------------------------------------------------

void VideoSlotQuavenor::PlayReelStopSound(int reel) {
    if (inFreeSpins_) return;
    // The trigger sounds rise with each reel that carries a Bonus run on along a played line.
    if (CountSymbolOnReel(reel, T::SymbolBonus, false) > 0 && featureStopSoundCount_ == reel &&
        featureStopSoundCount_ < 5 && IsSymbolOnFullPayline(T::SymbolBonus)) {
        // The counter is both the number of trigger sounds played and the next reel expected. If
        // reel 0 has a Bonus and reel 1 has none, it stays at 1, so reel 2 no longer matches and
        // the rise ends there.
        PlayOwn(SampleBonusTrigFirst + featureStopSoundCount_);
        ++featureStopSoundCount_;
        return;
    }
    // Reels count from 0, so 4 is the fifth. The return above means a fifth Bonus sound takes the
    // place of this one.
    if (reel == 4 && CountSymbolOnReel(4, T::SymbolInGameTrigger, false) > 0) PlayOwn(SampleInGameTrig);
}

std::string VideoSlotQuavenor::GetSoundName(int type) {
    switch (type) {
    case 0:
        return QuavenorSound("QuavenorIntro.ogg");
    case 1:
        return QuavenorSound("QuavenorLeverPull.ogg");
    case 2:
        return QuavenorSound("QuavenorReelStop.ogg");
    case 3:
        return QuavenorSound("QuavenorSmallJack.ogg");
    case 4:
        return QuavenorSound("QuavenorLargeJack.ogg");
    default:
        return std::string();
    }
}

std::string VideoSlotQuavenor::GetReelSpinLoopName() {
    return QuavenorSound("QuavenorStoryboard.ogg");
}

std::string VideoSlotQuavenor::GetWinSoundName() {
    // The filter reads symbols.front() before it looks at the kind, so every record it is given
    // must hold at least one symbol. The range test also relies on the symbol numbers from
    // Announcer to Ticket staying in order.
    const WinRecord* best = LargestSoundedWin(wins_, [](const WinRecord& win) {
        const int32_t s = win.symbols.front();
        if (win.kind == WinKindPayline) return s == T::SymbolWild || (s >= T::SymbolAnnouncer && s <= T::SymbolTicket);
        return win.kind == WinKindScatterAnywhere && s == T::SymbolScatter;
    });
    if (!best || best->amount <= 0) return std::string();
    switch (best->symbols.front()) {
    case T::SymbolAnnouncer:
        // The remainder is 0 to 2, so a draw of 7 gives 1 and plays file 2 of three.
        return QuavenorSound("QuavenorAnnouncer" + std::to_string(RandomUInt32() % 3u + 1u) + ".ogg");
    case T::SymbolBadCockOne:
        return QuavenorSound("QuavenorBadCock1.ogg");
    case T::SymbolBadCockTwo:
        return QuavenorSound("QuavenorBadCock2.ogg");
    case T::SymbolGoodCock:
        // The mask keeps the two lowest bits, 0 to 3, so a draw of 6 gives 2 and plays file 3 of
        // four.
        return QuavenorSound("QuavenorGoodCock" + std::to_string((RandomUInt32() & 3u) + 1u) + ".ogg");
    case T::SymbolHen:
        return QuavenorSound("QuavenorHens.ogg");
    case T::SymbolTicket:
        return QuavenorSound("QuavenorTicket.ogg");
    case T::SymbolScatter:
        return QuavenorSound("QuavenorScatter.ogg");
    default:
        // The wild's own win sound is the wild-win sound: it is not played on top.
        wildWin_ = 0;
        return QuavenorSound("QuavenorWild.ogg");
    }
}

std::string VideoSlotQuavenor::GetWildWinSoundName() {
    return QuavenorSound("QuavenorWild.ogg");
}

std::string VideoSlotQuavenor::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolBonus) return QuavenorSound("QuavenorBonus.ogg");
    if (symbol == T::SymbolInGameTrigger) return QuavenorSound("QuavenorInGameBonus.ogg");
    return std::string();
}

void VideoSlotQuavenor::ResetCreditCounter() {
    // The base resets the counter first; the settings below then replace its values.
    VideoSlotMachine::ResetCreditCounter();
    creditCounter_.loopLength = 370.0;
    creditCounter_.playEndSound = true;
    creditCounter_.endSoundName = QuavenorSound("QuavenorStinger.ogg");
    creditCounter_.loopSoundName = QuavenorSound("QuavenorCounterLoop.ogg");
}

void VideoSlotQuavenor::PlayOwn(int sample, int volume) {
    // The range is tested before the slot is read, and a slot without a sample is skipped, so a
    // bad index or an unloaded sound stays silent. The other sample helpers keep the same guard.
    if (sample >= 0 && sample < SampleCount && samples30_[sample]) samples30_[sample]->Play(volume);
}

void VideoSlotQuavenor::LoopOwn(int sample, int volume) {
    if (sample >= 0 && sample < SampleCount && samples30_[sample]) samples30_[sample]->PlayLooped(volume);
}

void VideoSlotQuavenor::StopOwn(int sample) {
    if (sample >= 0 && sample < SampleCount && samples30_[sample]) samples30_[sample]->Stop();
}

void VideoSlotQuavenor::FadeOutOwn(int sample, int ms) {
    // The fade starts from the sample's present volume, so there is no jump in loudness, and the
    // sample stops at its end.
    if (sample >= 0 && sample < SampleCount && samples30_[sample])
        samples30_[sample]->FadeOut(ms, samples30_[sample]->GetVolume(), FadeEndStop);
}

bool VideoSlotQuavenor::IsOwnPlaying(int sample) {
    return sample >= 0 && sample < SampleCount && samples30_[sample] && samples30_[sample]->IsPlaying();
}

void VideoSlotQuavenor::OpenOwn(int sample, const std::string& path) {
    if (sample >= 0 && sample < SampleCount && samples30_[sample])
        samples30_[sample]->OpenStreamString(path, SoundGroupEffects);
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotQuavenor::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

// The leaving flag is ignored: the session ends the same way in either case.
void VideoSlotQuavenor::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotQuavenor::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotQuavenor::PlayOwedFeatureAtOnce() {
    // One call settles at most one step and returns true. The bonus round is tested first; phase,
    // screen and running state must all agree, so a phase alone does not finish a round that is
    // not under way.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsBonusRoundRunning()) {
        FinishBonusRoundAtOnce();
        return true;
    }
    // Three bad cocks with the trigger on show have won the in-game bonus: it starts, drawing its
    // outcomes as its start draws them, alone or after the round of the same spin.
    if (phase_ == PhaseInGameBonusTriggered && !IsInGameBonusRunning()) {
        // This only opens the bonus; its fights are played out by a later call that reaches the
        // test below.
        EnterInGameBonusNow();
        return true;
    }
    // The fights' outcomes are drawn at the bonus start: the rest are fought at once, and its end
    // pays the held-back round and the spin's lines with them.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsInGameBonusRunning()) {
        PlayInGameBonusAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}

void VideoSlotQuavenor::EnterInGameBonusNow() {
    // As the end of the trigger display opens it.
    SetPhase(featurePhases_.inGameBonus);
    screen_ = ScreenInGameBonus;
    ClearWins();
    SetAllCellStates(CellShown);
    StartInGameBonus();
    stateTimer_ = timeGetTime();
}
