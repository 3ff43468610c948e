/*
 * Supplies the rules by which the shared twenty-line engine plays this machine: its strips and pay
 * table, the roles of its symbols, the judging of lines and the records of its two features. The
 * tables are copied into the engine's arrays, from which the reels are built and the pays are
 * read. On a line, GetLineCellSymbol first turns kinds made wild into the Sucker, and EvaluateLine
 * then adds at most one win record. The wild flags, freeSpinRulesActive_ and the Hyper stage and
 * multiplier are state shared with the feature code, and ResetMachineState gives them their
 * starting values.
 */
#include "machines/downloads/Vorrandel/VideoSlotVorrandel.h"

#include "engine/VarnixUtilities.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/StatsPageLines.h"

#include <string>

namespace T = VideoSlotVorrandelTables;

VideoSlotVorrandel::VideoSlotVorrandel(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                       OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    // The order counts: the reset sets the strip length, and the strips must be loaded before
    // InitReels builds the reels from them. Virtual calls made in a constructor reach this class's
    // own versions, not those of a class derived from it.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotVorrandel::~VideoSlotVorrandel() = default;

void VideoSlotVorrandel::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    // The free-spin block, then the Hyper block, whose rounds row is "Hyper Spins:".
    BuildNamedFeatureBlocksPage(
        record, lines, r, g, b, a,
        {{FreeSpinBlockOffset, "Free Spin"}, {HyperBlockOffset, "Hyper Spins", {}, {}, "Hyper Spins"}});
}

void VideoSlotVorrandel::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Vorrandel " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotVorrandel::ResetMachineState() {
    Base::ResetMachineState(); // the engine's reset, 20 lines, 3 pay-chart pages
    // Set after the engine's reset so that this machine's length stands whatever that reset
    // leaves; LoadReelStrips does the same.
    stripLength_ = T::StripLength;
    hyperStage_ = HyperIdle;
    freeSpinRulesActive_ = 1;
    for (auto& flag : wildSymbolFlags_)
        flag = 0;
    ClearExtraSpinCells();
    hyperMultiplier_ = 1;
}

void VideoSlotVorrandel::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotVorrandel::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// The five reels share one strip here. It overwrites reelStrips_ in place, so the base game needs
// LoadReelStrips again after the round.
void VideoSlotVorrandel::LoadFreeSpinReelStrips() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = T::FreeSpinStrip[i];
}

int VideoSlotVorrandel::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotVorrandel::IsWild(int symbol) {
    return IsSymbol<T::Sucker>(symbol);
}
bool VideoSlotVorrandel::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::GumballBonus>(symbol);
}
bool VideoSlotVorrandel::IsInGameBonusSymbol(int symbol) {
    return IsSymbol<T::HyperTrigger>(symbol);
}
int VideoSlotVorrandel::GetWildSymbol() {
    return Symbol<T::Sucker>();
}
int VideoSlotVorrandel::GetScatterSymbol() {
    // The -1 stands for no symbol: this machine has neither a scatter nor a bonus-game symbol, and
    // the matching Is... tests always answer false.
    return Symbol<-1>();
}
int VideoSlotVorrandel::GetBonusGameSymbol() {
    return Symbol<-1>();
}
int VideoSlotVorrandel::GetFreeSpinSymbol() {
    return Symbol<T::GumballBonus>();
}
int VideoSlotVorrandel::GetInGameBonusSymbol() {
    return Symbol<T::HyperTrigger>();
}
int VideoSlotVorrandel::GetJackpotSymbol() {
    return Symbol<T::Sucker>();
}

// --- evaluation ------------------------------------------------------------------------------------------

int32_t VideoSlotVorrandel::GetLineCellSymbol(int reel, int row) {
    const int32_t symbol = VideoSlotMachine::GetLineCellSymbol(reel, row);
    // The range is tested before the flag array is read, because a symbol outside 0..SymbolCount -
    // 1 would index past it. Such a value is handed on unchanged.
    if (freeSpinRulesActive_ == 1 && symbol >= 0 && symbol < T::SymbolCount && wildSymbolFlags_[symbol])
        return T::Sucker;
    return symbol;
}

// Reads the line from the left and finds the run's symbol, its length and the number of wilds that
// lead it. For Sucker, Sucker, A, A, B with ordinary, unpartnered A and B, the run becomes A with
// count 4 and wildRun 2, so four of A is compared with two Suckers and the better one is paid.
void VideoSlotVorrandel::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    int32_t run = symbols[0];
    int count = 1;
    int wildRun = run == T::Sucker ? 1 : 0;
    bool wildUsed = run == T::Sucker;
    for (size_t i = 1; i < symbols.size(); ++i) {
        const int32_t s = symbols[i];
        if (s == run) {
            ++count;
            if (run == T::Sucker) ++wildRun;
        } else if (s == T::Sucker) {
            ++count;
            wildUsed = true;
        } else if (run == T::Sucker && s != T::HyperTrigger) {
            run = s;
            ++count;
            wildUsed = true;
        } else if (T::LinePartner(run) >= 0 && T::LinePartner(run) == s) {
            ++count;
        } else {
            break;
        }
    }
    // This also guards the pay table below against a run symbol outside its rows.
    if (run == T::HyperTrigger || IsScatter(run) || run < 0 || run >= T::SymbolCount) return;
    // Pays are stored from one of a kind at index 0, hence count - 1. A run of nothing but wilds
    // gets 0 here and is paid through wildPay alone. The factor is widened to 64 bits before
    // multiplying, and the result is clamped only when it enters the record.
    const int64_t symbolPay = run == T::Sucker ? 0 : static_cast<int64_t>(payTable_[run][count - 1]) * betPerLine_;
    const int64_t wildPay =
        wildRun >= 1 ? static_cast<int64_t>(payTable_[T::Sucker][wildRun - 1]) * betPerLine_ : 0;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // Strictly greater, so on equal pays the symbol's run is recorded with its full count, and
    // wildWin_ is set if a wild helped it.
    if (wildPay > symbolPay) {
        win.count = wildRun;
        win.symbols = {T::Sucker};
        win.amount = ClampToWinAmount(wildPay);
    } else if (symbolPay > 0) {
        win.count = count;
        win.symbols = {run};
        win.amount = ClampToWinAmount(symbolPay);
        if (wildUsed) wildWin_ = 1;
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotVorrandel::EvaluateScatters() {
    // No scatter pays.
}

WinRecord VideoSlotVorrandel::MakeFeatureWin(int symbol) {
    WinRecord record;
    if (symbol == T::GumballBonus) {
        // Outside the free-spin rules the default record is returned, without text or total.
        if (freeSpinRulesActive_ != 1) return record;
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.symbols = {T::GumballBonus, T::GummywormBonus, T::RibbonBonus};
        // The record's amount is clamped, while the text below is made from the full 64-bit total.
        record.amount = ClampToWinAmount(freeSpinTotal_);
        record.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
        return record;
    }
    if (symbol == T::HyperTrigger) {
        // The trigger's display record: the bonus is paid by the record its end adds.
        record.kind = WinKindScatterAnywhere;
        record.line = -1;
        record.count = 0;
        record.amount = 0;
        record.symbols = {T::HyperTrigger};
        record.text = "Hyper Bonus Paid:" + FormatMoney64(inGameBonusTotal_, MoneyFormatUnitsNoSymbol);
        return record;
    }
    return Base::MakeFeatureWin(symbol);
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotVorrandel::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotVorrandel::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotVorrandel::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

bool VideoSlotVorrandel::PlayOwedFeatureAtOnce() {
    // Leaving (the engine lands a spin still turning and opens a Hyper bonus whose trigger shows
    // first): a Hyper bonus on screen is played out at once as the developer's insta-spin plays it.
    // Free spins are played at once by the engine; a Hyper bonus their spin also won shows its
    // trigger at their end, and is opened and played the same way.
    if (phase_ == featurePhases_.inGameBonus && hyperStage_ != HyperIdle) {
        PlayHyperAtOnce();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
