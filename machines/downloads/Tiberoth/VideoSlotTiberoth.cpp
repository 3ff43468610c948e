#include "machines/downloads/Tiberoth/VideoSlotTiberoth.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/FeatureTriggers.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>

namespace T = VideoSlotTiberothTables;

VideoSlotTiberoth::VideoSlotTiberoth(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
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

VideoSlotTiberoth::~VideoSlotTiberoth() = default;

std::string VideoSlotTiberoth::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

void VideoSlotTiberoth::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a,
                                {{T::FightBlockOffset, "Bonus"}, {T::SpecialBlockOffset, "In Game"}});
}

// --- tables and symbols ----------------------------------------------------------------------------------

void VideoSlotTiberoth::ResetMachineState() {
    Base::ResetMachineState(); // the engine's reset, 20 lines, 3 pages
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    bonusState_ = BonusIdle;
    heldBackWinPending_ = 0;
    heldBackWin_.symbols.clear();
}

void VideoSlotTiberoth::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotTiberoth::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotTiberoth::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::FirstForcedOutcome, reel);
}

// --- evaluation and triggers -----------------------------------------------------------------------------

void VideoSlotTiberoth::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // The shared walk of the run from reel 1 (a Wild never joins a run of the Scatter or the Bonus
    // symbol); the doubling is part of the symbol's pay before the leading Wilds' own pay is weighed
    // against it, the Wilds taking it only when they pay strictly more.
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    const int64_t bet = betPerLine_;
    const auto runEnd = symbols.begin() + std::min<size_t>(static_cast<size_t>(run.count), symbols.size());
    const bool withWild = std::any_of(symbols.begin(), runEnd, [this](int32_t s) { return IsWild(s); });
    int64_t symbolPay = 0;
    if (!IsWild(run.symbol)) {
        symbolPay = static_cast<int64_t>(GetPay(run.symbol, run.count)) * bet;
        if (withWild) symbolPay *= 2;
    }
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * bet : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild && withWild) wildWin_ = 1;
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = line;
    record.count = walk.count;
    record.amount = ClampToWinAmount(walk.amount);
    record.symbols = {walk.symbol};
    record.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

void VideoSlotTiberoth::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    const int64_t amount =
        static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * linesPlayed_ * betPerLine_;
    if (amount <= 0) return;
    WinRecord record;
    record.kind = WinKindScatterAnywhere;
    record.line = -1;
    record.count = count;
    record.amount = ClampToWinAmount(amount);
    record.symbols = {T::SymbolScatter};
    record.text = "Scatter Paid:" + FormatMoney(record.amount, MoneyFormatUnitsNoSymbol);
    AddWin(std::move(record));
}

bool VideoSlotTiberoth::CheckBonusGameTrigger() {
    const bool triggered = CheckLineBonusTrigger(*this);
    // The trigger's record shows this fight's win, which is 0 until it is played.
    if (triggered) bonusGameTotal_ = 0;
    return triggered;
}

bool VideoSlotTiberoth::CheckInGameBonusTrigger() {
    return CheckInGameBonusSymbolOnReelFive(*this);
}

WinRecord VideoSlotTiberoth::MakeFeatureWin(int symbol) {
    return MakeBonusLineOrEngineFeatureWin<SlotMachineBase>(*this, symbol);
}

// --- statistics ------------------------------------------------------------------------------------------

void VideoSlotTiberoth::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotTiberoth::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotTiberoth::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

void VideoSlotTiberoth::RecordBonusGameRound() {
    RecordFeatureRound(T::FightBlockOffset, bonusGameTotal_);
    ShowSessionStats();
}

// --- leaving ---------------------------------------------------------------------------------------------

void VideoSlotTiberoth::CashOut(bool leaving) {
    // A fight's record held back for the special waits for the special, which the engine's settling
    // plays out at once (PlayOwedFeatureAtOnce) also from its trigger; its end pays the record with
    // the spin. The held-back body's own leave, which closes a special still on its trigger unplayed,
    // is passed over.
    TwentyLineReset<VideoSlotMachine>::CashOut(leaving);
}

bool VideoSlotTiberoth::PlayOwedFeatureAtOnce() {
    if (phase_ == featurePhases_.bonusGame && IsFightRunning()) {
        PlayFightAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && IsSpecialRunning()) {
        PlaySpecialAtOnce();
        FinishSpecial();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
