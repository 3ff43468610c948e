#include "machines/downloads/Flimmet/VideoSlotFlimmet.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "progress/SlotStatsRecord.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotFlimmetTables;

VideoSlotFlimmet::VideoSlotFlimmet(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0), and a guaranteed bonus
    // the player left the machine with.
    LoadStoredStats(StatsRecordSize);
    TakeStoredGuaranteedBonus();
}

VideoSlotFlimmet::~VideoSlotFlimmet() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotFlimmet::ResetMachineState() {
    // The engine's 25 lines and 3 pay-chart pages, three rows, strips of 64.
    VideoSlotMachine::ResetMachineState();
    bonusState_ = BonusIdle;
    wildMultiplier_ = 1 + static_cast<int32_t>(RandomUInt32() % 3);
    guaranteedBonusPending_ = false;
    forcedBonusLine_ = 0;
    forcedBonusLength_ = 0;
    RebuildRhythmPatterns();
}

void VideoSlotFlimmet::RebuildRhythmPatterns() {
    for (int p = 0; p < T::PatternCount; ++p)
        for (int i = 0; i < T::InstrumentCount; ++i) {
            std::vector<RhythmBeat>& beats = rhythm_[p][i];
            beats.clear();
            for (int b = 0; b < T::MaxBeats && T::Patterns[p][i][b] >= 0; ++b)
                beats.push_back(RhythmBeat{false, T::Patterns[p][i][b]});
        }
}

void VideoSlotFlimmet::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFlimmet::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotFlimmet::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- the spin ----------------------------------------------------------------------------------------------

void VideoSlotFlimmet::OnSpinStarted() {
    wildMultiplier_ = 1 + static_cast<int32_t>(RandomUInt32() % 3);
    if (!guaranteedBonusPending_) return;
    // Line 1 is always possible, line 4 from 4 lines played, line 12 from 13, line 16 from 16.
    const int lines = 1 + (linesPlayed_ > 3) + (linesPlayed_ > 12) + (linesPlayed_ > 15);
    forcedBonusLine_ = static_cast<int32_t>(RandomUInt32() % static_cast<uint32_t>(lines));
    forcedBonusLength_ = static_cast<int32_t>(RandomUInt32() % 3);
}

int VideoSlotFlimmet::SpinReel(int reel, float speed, int reverse) {
    int target = VideoSlotMachine::SpinReel(reel, speed, reverse);
    if (guaranteedBonusPending_ && reel >= 0 && reel < T::ReelCount) {
        // The guaranteed bonus: the chosen line shows the chosen run of bonus symbols.
        target = T::GuaranteedBonusStops[forcedBonusLine_][forcedBonusLength_][reel];
        liveReels_[reel].targetStop = target;
        if (reel == T::ReelCount - 1) guaranteedBonusPending_ = false;
    }
    return target;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotFlimmet::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    bool usedWild = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        usedWild = usedWild || IsWild(symbols[static_cast<size_t>(i)]);
    // The wild multiplier applies to a symbol's win a wild helped make, never to the wilds' own pay.
    int64_t symbolWin = IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    if (usedWild) symbolWin *= wildMultiplier_;
    const int64_t wildWin =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolWin, T::SymbolWild, wildWin);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild && usedWild) wildWin_ = 1;
    WinRecord win = MakeLineWalkRecord(walk, line);
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotFlimmet::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    const int count = std::min(std::max(n, 1), 5);
    const int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, count)) * linesPlayed_ * static_cast<int64_t>(betPerLine_);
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

bool VideoSlotFlimmet::CheckBonusGameTrigger() {
    const bool triggered = CheckLineBonusTrigger(*this);
    // The trigger's record shows this drum circle's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

WinRecord VideoSlotFlimmet::MakeFeatureWin(int symbol) {
    return MakeBonusLineFeatureWin(*this, symbol);
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotFlimmet::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotFlimmet::EndStatsSession(bool leaving) {
    // A guaranteed bonus still to be spun goes with the machine into the record of the world it is
    // left in; a session ended while the machine stays (a cash-out, a world switch) keeps none there,
    // as the bonus stays with the machine.
    const bool keep = leaving && guaranteedBonusPending_;
    bonusRoundBytes_[GuaranteedBonusByte - SlotStatsRecord::OffsetProgressCounter - 1] = keep ? 1 : 0;
    // Left after a cash-out, with no session open: one is opened so that the bonus is stored.
    if (keep && !sessionStats_) BeginOneFeatureStatsSession();
    EndOneFeatureStatsSession();
}

void VideoSlotFlimmet::SwitchMoneyWorld() {
    // A guaranteed bonus waiting for its spin stays: it belongs to the machine, not to a world (the
    // world left keeps none, its session ended by the switch's cash-out).
    ReloadOneFeatureStatsForWorld();
    TakeStoredGuaranteedBonus();
}

void VideoSlotFlimmet::TakeStoredGuaranteedBonus() {
    if (bonusRoundBytes_[GuaranteedBonusByte - SlotStatsRecord::OffsetProgressCounter - 1] == 1)
        guaranteedBonusPending_ = true;
}

bool VideoSlotFlimmet::PlayOwedFeatureAtOnce() {
    // The engine has landed a spin still turning and opened a drum circle whose trigger shows.
    if (phase_ != featurePhases_.bonusGame || screen_ != ScreenBonusGame || !IsBonusRunning())
        return VideoSlotMachine::PlayOwedFeatureAtOnce();
    PlayBonusAtOnce();
    return true;
}
