// VideoSlotCaldrex: construction, tables, the line and scatter rules, the free-spin trigger with its
// growing multiplier, the round's summary and record, and the statistics session.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/WinAmount.h"
#include "platform/Log.h"

#include <algorithm>

namespace T = VideoSlotCaldrexTables;

// The order of the calls matters: ResetMachineState runs first, so the tables are built on a fresh
// state, and LoadReelStrips picks its strips by moneyWorld_ as it stands at that point. While a
// constructor runs, virtual calls stop at this class, so a class derived from it would not get its
// own table loaders called here.
VideoSlotCaldrex::VideoSlotCaldrex(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

VideoSlotCaldrex::~VideoSlotCaldrex() = default;

std::string VideoSlotCaldrex::Gfx(const std::string& name) {
    return std::string(T::GfxFolder) + name;
}

std::string VideoSlotCaldrex::Sound(const std::string& name) {
    return std::string(T::SoundFolder) + name;
}

// --- tables ------------------------------------------------------------------------------------------------

void VideoSlotCaldrex::LoadPayTable() {
    // The base loader runs first so that this machine's rows are copied over whatever it sets.
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotCaldrex::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // Index 1 is the Dream World, and any other value of moneyWorld_ gives index 0.
    CopyReelStrips(T::MainStrips[WorldIndex()]);
}

// Unlike the main strips these do not depend on the money world, and the base loader is not
// called.
void VideoSlotCaldrex::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotCaldrex::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation --------------------------------------------------------------------------------------------

// The run from reel 1: r the line symbol, n its run, w the leading wilds. A symbol equal to r
// extends the run (and w while r is the wild); a wild extends a run of Warrior or Teepee; after
// leading wilds a Warrior or Teepee becomes r and extends it; anything else ends the run. A wild in
// the run sets the wild-win flag when the line symbol's pay wins.
void VideoSlotCaldrex::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    // symbols[0] is read next, so an empty line has to leave here.
    if (symbols.empty()) return;
    auto standsIn = [](int32_t s) { return s == T::SymbolWarrior || s == T::SymbolTeepee; };
    LineRun run;
    run.symbol = symbols[0];
    run.count = 1;
    bool wildSeen = false;
    if (IsWild(run.symbol)) {
        run.leadingWilds = 1;
        wildSeen = true;
    }
    const size_t reels = std::min<size_t>(symbols.size(), MaxReels);
    for (size_t k = 1; k < reels; ++k) {
        const int32_t s = symbols[k];
        // Equality is tested first, so a wild after wilds counts as a leading wild. Wild, Wild,
        // Warrior, Wild, Eagle goes: count 2 with leadingWilds 2, then the symbol becomes Warrior
        // with count 3, the next wild makes 4, and the Eagle ends the run. leadingWilds stays 2,
        // so four Warriors compete with two wilds.
        if (s == run.symbol) {
            ++run.count;
            if (IsWild(run.symbol)) {
                ++run.leadingWilds;
                wildSeen = true;
            }
        } else if (IsWild(s) && standsIn(run.symbol)) {
            ++run.count;
            wildSeen = true;
        } else if (IsWild(run.symbol) && standsIn(s)) {
            run.symbol = s;
            ++run.count;
            wildSeen = true;
        } else {
            break;
        }
    }
    // A run that begins with a scatter pays nothing here; EvaluateScatters pays scatters by their
    // number in view.
    if (IsScatter(run.symbol)) return;
    const int32_t wild = GetWildSymbol();
    // A run of wilds alone gets no symbol pay, as its value is already in wildPay. The cast comes
    // before the multiplication so that a large bet cannot overflow 32 bits.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(wild, run.leadingWilds)) * betPerLine_ : 0;
    const LineWalk walk = ChooseLinePay(run, symbolPay, wild, wildPay);
    if (walk.count == 0) return;
    // The flag is for wilds that helped another symbol to win; a line paid from the wild's own row
    // leaves it alone.
    if (walk.symbol != wild && wildSeen) wildWin_ = 1;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = walk.count;
    win.symbols = {walk.symbol};
    // The multiplier is applied after the choice, which it cannot change because it would scale
    // both pays alike. The product is still 64 bits wide when it is clamped.
    win.amount = ClampToWinAmount(Multiplied(walk.amount));
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotCaldrex::EvaluateScatters() {
    const int n = CountSymbolOnReels(T::SymbolScatter, false);
    if (n <= 0) return;
    // The pay row ends at five of a kind, but more scatters can be in view, so only the lookup is
    // capped. Six scatters with 20 lines at 2 a line pay 50 x 20 x 2 = 2000, and the record still
    // says 6.
    const int64_t pay = static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(n, 5))) * linesPlayed_ * betPerLine_;
    if (pay <= 0) return;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = n;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(Multiplied(pay));
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// The multiplier step comes first and does not depend on the line run: two scattered BonusLogos in
// free spins raise it by 2 and the method still returns false. With the multiplier at 2, a run of
// three and no other logo in view makes it 5 and adds 3 spins.
bool VideoSlotCaldrex::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) {
        const int logos = CountSymbolOnReels(T::SymbolBonusLogo, false);
        if (logos > 0) {
            freeSpinMultiplier_ += logos;
            WinRecord record;
            record.kind = WinKindScatterAnywhere;
            record.line = -1;
            record.count = logos;
            // The amount is zero because the record only announces the raise; the gain comes
            // through Multiplied on the spin's wins.
            record.amount = 0;
            record.symbols = {T::SymbolBonusLogo};
            record.text = std::to_string(logos) + " Multiplier Awarded";
            AddWin(record);
            if (developerMode_)
                Platform::LogLine("Dev Mode: Caldrex multiplier raised to " + std::to_string(freeSpinMultiplier_));
        }
    }
    const int line = FindBestLine(T::SymbolBonusLogo, false);
    // A negative line means that none was found, and it must not reach CountLineRun.
    const int run = line < 0 ? 0 : CountLineRun(T::SymbolBonusLogo, line, false);
    if (run < 3) return false;
    if (inFreeSpins_) {
        WinRecord record;
        record.kind = WinKindPayline;
        record.line = line;
        record.count = run;
        record.amount = 0;
        record.symbols = {T::SymbolBonusLogo};
        record.text = std::to_string(run) + " Extra Spins Awarded";
        AddWin(record);
        // A new run adds to the spins left and keeps the grown multiplier, while a start below
        // sets both afresh.
        freeSpinsLeft_ += run;
        if (developerMode_) Platform::LogLine("Dev Mode: Caldrex free spins added: " + std::to_string(run));
        return true;
    }
    freeSpinsLeft_ = T::SpinsForRun(run);
    // The logos that start the round do not raise the multiplier, since the step above needs
    // inFreeSpins_. Runs of 3, 4 and 5 thus all begin at the same value.
    freeSpinMultiplier_ = T::StartMultiplier;
    if (developerMode_)
        Platform::LogLine("Dev Mode: Caldrex free spins triggered: " + std::to_string(freeSpinsLeft_) + " spins");
    return true;
}

WinRecord VideoSlotCaldrex::MakeFeatureWin(int symbol) {
    if (symbol != T::SymbolBonusLogo) return WinRecord();
    WinRecord record;
    record.kind = WinKindPayline;
    record.line = FindBestLine(T::SymbolBonusLogo, false);
    record.count = CountLineRun(T::SymbolBonusLogo, record.line, false);
    record.symbols = {T::SymbolBonusLogo};
    // Multiplied is left out on purpose, as the single line and scatter wins have already been
    // through it. The amount is clamped to the record's range, while the text shows the full
    // 64-bit total.
    record.amount = ClampToWinAmount(freeSpinTotal_);
    record.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
    return record;
}

void VideoSlotCaldrex::OnFreeSpinsEnded() {
    // One round at 88: rounds + 1, the round's total added, the larger largest kept.
    RecordFreeSpinRound();
    if (developerMode_) Platform::LogLine("Dev Mode: Caldrex free spins paid " + std::to_string(freeSpinTotal_));
}

// --- statistics -----------------------------------------------------------------------------------------

void VideoSlotCaldrex::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// Leaving or staying makes no difference to how the session is closed, so the argument is unnamed.
void VideoSlotCaldrex::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotCaldrex::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}
