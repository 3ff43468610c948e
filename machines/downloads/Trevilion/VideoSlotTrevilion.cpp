/*
 * Sets up the machine's tables, judges each spin's lines and scatters, and decides which on-reels
 * bonus runs and when its win is booked. CheckInGameBonusTrigger stores its choice in
 * activeBonus_, which then selects the trigger symbol, the announcement and the statistics block.
 * When a bonus screen closes, EndInGameBonusScreen either chains a second bonus or lets the spin
 * be evaluated. A B-Ball win followed by another bonus is held in savedBBallWin_ in the meantime,
 * because both bonuses report through the same inGameBonusTotal_.
 */
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixButton.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "progress/StatsPageBuilders.h"

#include <algorithm>

namespace T = VideoSlotTrevilionTables;

// Virtual calls made here run this class's versions, even if a class is later derived from it. The
// reset comes first, so the line, bet and strip limits are set before the tables load.
VideoSlotTrevilion::VideoSlotTrevilion(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    InitDropCells();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defined here because the header only forward-declares the widget, movie and sample classes held
// by unique_ptr. Destroying them needs the full types included above.
VideoSlotTrevilion::~VideoSlotTrevilion() = default;

std::string VideoSlotTrevilion::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotTrevilion::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotTrevilion::ResetMachineState() {
    // The base reset runs first, so that the machine's own limits below have the last word.
    VideoSlotMachine::ResetMachineState();
    bonusState_ = 0;
    maxLines_ = T::LineCount;
    maxBetPerLine_ = T::MaxBetPerLine;
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    // Only the symbols of the held record are cleared, so its other fields mean nothing unless
    // this flag is set.
    hasSavedBBallWin_ = 0;
    savedBBallWin_.symbols.clear();
    bballPlayedThisSpin_ = 0;
    // Read once, so that all the symbol loops start from the same time.
    const uint32_t now = timeGetTime();
    for (CounterSoundState& loop : symbolLoopSounds_)
        loop = CounterSoundState{0, now, 100.0, 472.0, 0};
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotTrevilion::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTrevilion::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The world is read at the moment of the call, so a change of money world needs the strips
    // loaded again.
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

int VideoSlotTrevilion::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

int VideoSlotTrevilion::GetInGameBonusSymbol() {
    // The hoop stands for the whole hoop and basketball pair, and MakeFeatureWin expects the same
    // symbol for B-Ball.
    switch (activeBonus_) {
    case T::BBallBonus:
        return T::SymbolBasketballHoop;
    case T::SoccerBonus:
        return T::SymbolSoccerGoal;
    case T::HockeyBonus:
        return T::SymbolHockeyGoal;
    default:
        return -1;
    }
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotTrevilion::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // Walks the line once, keeping the run's symbol, its length and the number of leading wilds,
    // then pays the better of two readings. Wild, Wild, Basketball, Wild, SoccerGoal ends with a
    // Basketball run of 4 and 2 leading wilds. The pay for four Basketballs is then compared with
    // the pay for two wilds.
    if (symbols.empty()) return;
    int32_t run = symbols[0];
    int count = 1;
    int wilds = 0;
    bool wildUsed = false;
    if (IsWild(run)) {
        wilds = 1;
        wildUsed = true;
    }
    for (size_t k = 1; k < symbols.size() && k < static_cast<size_t>(MaxCountOfAKind); ++k) {
        const int32_t next = symbols[k];
        // A wild never joins a scatter, in either order, so Wild, Wild, Scatter stops at two
        // wilds. IsBonusGameSymbol is false for every symbol here, so wilds do stand in for the
        // hoop and the goals.
        if (next == run) {
            ++count;
            // Counts wilds only while the run itself is still wild. A later wild lengthens the run
            // but not the wild reading.
            if (IsWild(run)) {
                ++wilds;
                wildUsed = true;
            }
        } else if (IsWild(next) && !IsScatter(run) && !IsBonusGameSymbol(run)) {
            ++count; // the wild stands in for the run's symbol
            wildUsed = true;
        } else if (IsWild(run) && !IsScatter(next) && !IsBonusGameSymbol(next)) {
            run = next; // the leading wilds take the first other symbol's value
            ++count;
            wildUsed = true;
        } else {
            break;
        }
    }
    // The run can be a scatter only if the first symbol is one, since leading wilds never take a
    // scatter's value.
    if (IsScatter(run)) return;
    // A line of wilds alone gets 0 here, so it is paid once, through wildPay. The products are
    // 64-bit, so a large bet cannot overflow before the clamp.
    const int64_t symbolPay = IsWild(run) ? 0 : static_cast<int64_t>(GetPay(run, count)) * betPerLine_;
    const int64_t wildPay = wilds == 0 ? 0 : static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_;
    WinRecord win;
    if (symbolPay < wildPay) {
        win.symbols = {T::SymbolWild};
        win.count = wilds;
        win.amount = ClampToWinAmount(wildPay);
    } else if (symbolPay > 0) {
        win.symbols = {run};
        win.count = count;
        win.amount = ClampToWinAmount(symbolPay);
        // Set only when the line symbol is paid. A line paid as wilds leaves the flag as it was.
        if (wildUsed) wildWin_ = 1;
    } else {
        return;
    }
    win.kind = WinKindPayline;
    win.line = line;
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotTrevilion::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::SymbolScatter);
}

bool VideoSlotTrevilion::IsBBallTriggerReel(int reel) {
    // Both rows must match exactly. A reel showing hoop, basketball, basketball does not trigger,
    // because its first basketball is in row 2.
    return FindSymbolRow(reel, T::SymbolBasketballHoop) == 1 && FindSymbolRow(reel, T::SymbolBasketball) == 3;
}

bool VideoSlotTrevilion::CheckInGameBonusTrigger() {
    // EndInGameBonusScreen calls this again while the same symbols are still in view. Without the
    // flag, the reel that started B-Ball would start it again. A call that finds nothing leaves
    // activeBonus_ unchanged.
    if (!bballPlayedThisSpin_) {
        for (int reel = 0; reel < std::min<int>(reelCount_, MaxReels); ++reel) {
            if (IsBBallTriggerReel(reel)) {
                activeBonus_ = T::BBallBonus;
                return true;
            }
        }
    }
    // Soccer is tested before Hockey, so a call that finds three of both goals picks Soccer.
    if (CountSymbolOnReels(T::SymbolSoccerGoal, false) >= 3) {
        activeBonus_ = T::SoccerBonus;
        return true;
    }
    if (CountSymbolOnReels(T::SymbolHockeyGoal, false) >= 3) {
        activeBonus_ = T::HockeyBonus;
        return true;
    }
    return false;
}

std::string VideoSlotTrevilion::GetInGameBonusActivatedText() {
    switch (activeBonus_) {
    case T::BBallBonus:
        return "B-Ball Bonus Activated";
    case T::SoccerBonus:
        return "Soccer Bonus Activated";
    case T::HockeyBonus:
        return "Hockey Bonus Activated";
    default:
        return std::string();
    }
}

WinRecord VideoSlotTrevilion::MakeFeatureWin(int symbol) {
    WinRecord record;
    const char* text = nullptr;
    switch (symbol) {
    case T::SymbolBasketballHoop:
        record.symbols = {T::SymbolBasketballHoop, T::SymbolBasketball};
        text = "B-Ball Bonus Paid:";
        break;
    case T::SymbolSoccerGoal:
        record.symbols = {T::SymbolSoccerGoal};
        text = "Soccer Bonus Paid:";
        break;
    case T::SymbolHockeyGoal:
        record.symbols = {T::SymbolHockeyGoal};
        text = "Hockey Bonus Paid:";
        break;
    default:
        return record;
    }
    record.kind = WinKindScatterAnywhere;
    // No payline owns this win, and 0 would mean the first line.
    record.line = -1;
    record.count = 0;
    // The record holds the low 32 bits of the total; the text shows all of it.
    record.amount = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(inGameBonusTotal_)));
    record.text = std::string(text) + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotTrevilion::EndInGameBonusScreen() {
    if (bonusMusicSample_) bonusMusicSample_->FadeOut(500, -1, FadeEndStop);
    screen_ = ScreenReels;
    EnableGroup(inGameBonusInput_.get(), false);
    // The order of the two tests matters: the trigger check overwrites activeBonus_, so the
    // finished bonus has to be identified first. From here on, activeBonus_ names the next bonus.
    if (activeBonus_ == T::BBallBonus && CheckInGameBonusTrigger()) {
        // A Soccer or Hockey bonus of the same spin follows; the B-Ball record waits for its end.
        hasSavedBBallWin_ = 1;
        // Built before the next bonus starts, while inGameBonusTotal_ still holds the B-Ball win.
        // The hoop is passed by name because GetInGameBonusSymbol already answers for the new
        // bonus.
        savedBBallWin_ = MakeFeatureWin(T::SymbolBasketballHoop);
        ClearWins();
        EnableGroup(inGameBonusInput_.get(), true);
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        // With a trigger time, the new bonus first shows its symbols on the reels. With none, its
        // screen opens at once.
        if (GetInGameBonusTriggerTime() != 0) {
            SetPhase(PhaseInGameBonusTriggered);
            UpdateSymbolAnimations();
            ShowFeatureTrigger(GetInGameBonusSymbol());
            winDisplayChanged_ = 1;
            lastWinStep_ = stateTimer_ = timeGetTime();
        } else {
            SetPhase(featurePhases_.inGameBonus);
            screen_ = ScreenInGameBonus;
            ClearWins();
            SetAllCellStates(CellShown);
            StartInGameBonus();
            stateTimer_ = timeGetTime();
        }
        // Leaves without evaluating the spin, which happens when the chained bonus ends and comes
        // through here again.
        return;
    }
    // On that second pass activeBonus_ is Soccer or Hockey, so the chaining test fails and the
    // held record is booked. Clearing the flag keeps it from being added twice.
    if (hasSavedBBallWin_) {
        hasSavedBBallWin_ = 0;
        AddWin(savedBBallWin_);
    }
    EvaluateSpin(true, true);
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotTrevilion::BeginStatsSession() {
    BeginThreeFeatureStatsSession();
}

void VideoSlotTrevilion::EndStatsSession(bool) {
    EndThreeFeatureStatsSession();
}

void VideoSlotTrevilion::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingThreeFeatureStats();
    // Runs after the switch, so the drop cells are set up under the new world.
    InitDropCells();
}

void VideoSlotTrevilion::RecordInGameBonusStats() {
    // The clamp keeps the block inside the 160-byte record. Kinds 0, 1 and 2 start at 88, 112 and
    // 136, while a kind of 3 would start at 160, just past the end.
    RecordFeatureRound(BonusBlockOffset(std::clamp<int32_t>(activeBonus_, 0, T::BonusKindCount - 1)),
                       inGameBonusTotal_);
}

void VideoSlotTrevilion::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // Uses the same offsets as RecordInGameBonusStats, so the two must change together.
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{BonusBlockOffset(T::BBallBonus), "B-Ball Bonus"},
                                 {BonusBlockOffset(T::SoccerBonus), "Soccer Bonus"},
                                 {BonusBlockOffset(T::HockeyBonus), "Hockey Bonus"}});
}

// --- leaving --------------------------------------------------------------------------------------------

bool VideoSlotTrevilion::PlayOwedFeatureAtOnce() {
    // A bonus under way is played out at once as the developer's insta-spin plays it; a bonus it
    // chains shows its trigger, which the engine opens, and is played the same way. The engine
    // lands a spin still dropping first.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus) {
        PlayBonusAtOnce();
        return true;
    }
    // A bonus still showing its trigger has not opened its screen, so it takes this path.
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
