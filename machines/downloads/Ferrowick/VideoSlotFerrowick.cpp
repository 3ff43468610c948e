/*
 * Evaluates each spin, decides which bonus round it starts and settles a finished round into the
 * spin's winnings. CheckBonusGameTrigger sets bonusKind_, which then selects the symbol, the texts
 * and the statistics block. When a round ends, SettleRound records and awards it, and
 * EndBonusScreen either starts a second round or evaluates the spin so that EvaluateScatters adds
 * the money. A Trash Can win followed by a Hot Dog round waits in storedTrashCanWin_, guarded by
 * pendingTrashCanWin_.
 */
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUserInputHandler.h"
#include "engine/VarnixUtilities.h"
#include "frontend/MP3PlayerClass.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/ScatterAnywhereWin.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <string>

namespace T = VideoSlotFerrowickTables;

VideoSlotFerrowick::VideoSlotFerrowick(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // Virtual calls made in a constructor run this class's versions, not those of a class derived
    // from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    SizeRevealRecords();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

// Defined here because the header only forward-declares the movie, font, sample and text classes
// held by unique_ptr, whose deleter needs the complete types.
VideoSlotFerrowick::~VideoSlotFerrowick() = default;

void VideoSlotFerrowick::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{TrashCanBlockOffset, "Trash Bonus"}, {HotDogBlockOffset, "Hot Dog Bonus"}});
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotFerrowick::ResetMachineState() {
    Base::ResetMachineState(); // the engine's reset, 20 lines, 3 pay-chart pages
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    pendingTrashCanWin_ = false;
    storedTrashCanWin_.symbols.clear();
    bonusJustEnded_ = false;
}

void VideoSlotFerrowick::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotFerrowick::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The world is read when this runs, so changing moneyWorld_ alone leaves the loaded strips as
    // they are.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotFerrowick::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotFerrowick::IsBonusGameSymbol(int symbol) {
    return symbol == T::Bonus || symbol == T::HotDogBonus;
}

// Answers for the kind last set by CheckBonusGameTrigger, so it's meaningful only after a trigger;
// before the first one it gives the Trash Can symbol.
int VideoSlotFerrowick::GetBonusGameSymbol() {
    if (bonusKind_ == BonusKindTrashCan) return T::Bonus;
    if (bonusKind_ == BonusKindHotDog) return T::HotDogBonus;
    return -1;
}

// --- evaluation ------------------------------------------------------------------------------------------

void VideoSlotFerrowick::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The run from reel 1 with wilds standing in (not for the Scatter or a bonus symbol). Any wild in
    // the run triples its pay; a run of wilds alone pays the Wild row, which is empty.
    const LineRun run = RunOfLine(*this, symbols);
    // Scatters are left to EvaluateScatters; paying them here as well would count them twice.
    if (run.count <= 0 || run.symbol == T::Scatter) return;
    bool wildUsed = false;
    for (int i = 0; i < run.count && i < static_cast<int>(symbols.size()); ++i)
        if (symbols[i] == T::Wild) wildUsed = true;
    int64_t symbolPay = 0;
    if (run.symbol != T::Wild) {
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
        // Tripled once however many wilds take part: a pay of 10 at 2 credits a line gives 20,
        // then 60 with one wild or with two.
        if (wildUsed) symbolPay *= 3;
    }
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::Wild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::Wild, wildPay);
    if (walk.count <= 0) return;
    if (walk.symbol != T::Wild && wildUsed) wildWin_ = 1;
    AddWin(MakeLineWalkRecord(walk, line));
}

void VideoSlotFerrowick::EvaluateScatters() {
    AddScatterAnywhereWin(*this, T::Scatter);
    // The last round this spin played, then a Trash Can round's record that waited for it.
    PayAwardedBonus(bonusKind_ == BonusKindHotDog ? "Dev Mode: Ferrowick hot dog bonus paid "
                                                  : "Dev Mode: Ferrowick trash can bonus paid ");
    // Set only when a Hot Dog round followed, whose win has just been added. Lowering the flag
    // first keeps a later evaluation from paying the record again.
    if (pendingTrashCanWin_) {
        pendingTrashCanWin_ = false;
        AddWin(storedTrashCanWin_);
        if (developerMode_)
            Platform::LogLine("Dev Mode: Ferrowick trash can bonus paid " + std::to_string(storedTrashCanWin_.amount));
    }
}

bool VideoSlotFerrowick::CheckBonusGameTrigger() {
    // The Bonus symbols still lie on the reels after their round, and bonusJustEnded_ skips them.
    // A spin with three Bonus and two HotDogBonus symbols thus gives the Trash Can round first and
    // falls through to the Hot Dog round on the next call.
    if (!bonusJustEnded_ && CountSymbolOnReels(T::Bonus, false) >= 3) {
        bonusKind_ = BonusKindTrashCan;
        return true;
    }
    if (CountSymbolOnReels(T::HotDogBonus, false) >= 2) {
        bonusKind_ = BonusKindHotDog;
        return true;
    }
    return false;
}

int64_t VideoSlotFerrowick::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    // EvaluateScatters would add a waiting record to this total and lower the flag. Hiding the
    // flag and putting it back leaves the record due to the spin that won it.
    const bool pending = pendingTrashCanWin_;
    pendingTrashCanWin_ = false;
    const int64_t total = Base::EvaluateStops(stops, betPerLine, lines);
    pendingTrashCanWin_ = pending;
    return total;
}

std::string VideoSlotFerrowick::GetBonusGameActivatedText() {
    return bonusKind_ == BonusKindHotDog ? "Hot Dog Bonus Activated" : "Trash Can Bonus Activated";
}

WinRecord VideoSlotFerrowick::MakeFeatureWin(int symbol) {
    if (symbol != T::Bonus && symbol != T::HotDogBonus) return WinRecord();
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = 0;
    win.symbols = {symbol};
    // The amount is clamped, while the text below prints the full total.
    win.amount = ClampToWinAmount(bonusGameTotal_);
    win.text = std::string(symbol == T::Bonus ? "Trash Can Bonus Paid:" : "Hot Dog Bonus Paid:") +
               FormatMoney64(bonusGameTotal_, MoneyFormatUnitsNoSymbol);
    return win;
}

void VideoSlotFerrowick::OnSpinStarted() {
    Base::OnSpinStarted();
    // Lets the Bonus symbols of the new spin trigger again.
    bonusJustEnded_ = false;
}

void VideoSlotFerrowick::SettleRound() {
    bonusJustEnded_ = true;
    // Needs bonusKind_ and bonusGameTotal_ as the round left them, so it comes before
    // EndBonusScreen, which can switch the kind.
    RecordBonusRound();
    bonusState_ = BonusIdle;
    // The round's record waits for the evaluation of the spin that won it (EvaluateScatters).
    AwardBonus();
}

void VideoSlotFerrowick::CloseBonusRound() {
    SettleRound();
    EndBonusScreen();
}

void VideoSlotFerrowick::EndBonusScreen() {
    if (VarnixSample* music = OwnSample(SampleMusic)) music->FadeOut(500, music->GetVolume(), FadeEndStop);
    if (MP3PlayerClass* player = MP3PlayerClass::GetInstance()) player->ShowAndResume();
    screen_ = ScreenReels;
    EnableGroup(bonusGameInput_.get(), false);
    // CheckBonusGameTrigger overwrites bonusKind_, so it comes last and runs only after an awarded
    // Trash Can round. With bonusJustEnded_ raised by SettleRound, a true result means Hot Dog,
    // and GetBonusGameSymbol below returns that symbol.
    if (bonusKind_ == BonusKindTrashCan && IsBonusAwarded() && CheckBonusGameTrigger()) {
        // The same spin shows the Hot Dog trigger: the Trash Can record waits for that round.
        pendingTrashCanWin_ = true;
        // Built before the next round starts, because both kinds keep their total in
        // bonusGameTotal_.
        storedTrashCanWin_ = MakeFeatureWin(T::Bonus);
        ClearBonusAward();
        ClearWins();
        EnableGroup(mainControls_.get(), false);
        EnableGroup(freeSpinInput_.get(), false);
        if (GetBonusGameTriggerTime() > 0) {
            OnBonusGameTriggered();
            ShowTrigger(PhaseBonusGameTriggered, GetBonusGameSymbol());
        } else {
            EnterBonusGameNow();
        }
        stateTimer_ = timeGetTime();
        return;
    }
    // Reached when no second round follows; this evaluation pays the lines, the scatters and the
    // settled rounds together.
    EvaluateSpin(true, true);
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotFerrowick::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

// The flag for leaving is unnamed because it makes no difference here.
void VideoSlotFerrowick::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotFerrowick::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotFerrowick::RecordBonusRound() {
    RecordFeatureRound(bonusKind_ == BonusKindHotDog ? HotDogBlockOffset : TrashCanBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}
