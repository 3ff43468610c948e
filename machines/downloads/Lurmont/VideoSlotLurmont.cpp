// VideoSlotLurmont: construction, the tables into the engine, the line rule with the any-helmet pay,
// the feature triggers and records, the top jackpot, the statistics sessions and leaving.
#include "machines/downloads/Lurmont/VideoSlotLurmont.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/WinAmount.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotLurmontTables;

// Builds the machine's tables, judges each spin and hands its features to the engine as win
// records. The constructor sets the state, then the paylines, strips, pay table and reels, and
// loads the statistics. Each spin starts with OnSpinStarted clearing the marks of the last one;
// EvaluateLine then adds at most one record a line. The two trigger checks zero their feature's
// total, and MakeFeatureWin turns that total into a record, so the amount depends on whether the
// feature has been played yet. PlayOwedFeatureAtOnce finishes a feature left half played.
VideoSlotLurmont::VideoSlotLurmont(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                   OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotLurmont::~VideoSlotLurmont() = default;

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotLurmont::ResetMachineState() {
    // Three rows and strips of 64 as the engine has them; 15 lines, 3 pay-chart pages.
    VideoSlotMachine::ResetMachineState();
    // The base reset runs first, so the values set from here on are the ones that stand.
    maxLines_ = T::LineCount;
    payChartPages_ = 3;
    bonusState_ = BonusIdle;
    archRunUpPending_ = parthRunUpPending_ = true;
    archRunUpStarted_ = parthRunUpStarted_ = false;
    scrollsOnReels_ = false;
}

void VideoSlotLurmont::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotLurmont::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The strips depend on the money world: DreamWorld takes the second set, any other value the
    // first.
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

int VideoSlotLurmont::GetForcedStop(int reel) {
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- the spin and evaluation -------------------------------------------------------------------------------

void VideoSlotLurmont::OnSpinStarted() {
    archRunUpPending_ = parthRunUpPending_ = true;
    archRunUpStarted_ = parthRunUpStarted_ = false;
    // The movies go back to their first frame, ready for the next run-up; one that is not loaded
    // is passed over.
    for (auto* movie : {archRunUpVideo_.get(), parthRunUpVideo_.get()})
        if (movie) movie->ShowFrame(0);
    scrollsOnReels_ = false;
    std::fill(std::begin(scrollOpened_), std::end(scrollOpened_), false);
    scatterStopSoundCount_ = 0;
}

// Measures two runs from reel 1, one of the first symbol and one of helmets of any colour, and
// records only the better. Red, Red, Blue, Gold and a non-helmet give run 2 and helmets 4, so the
// pay for two Reds competes with the 25 for four helmets; at 2 a line the helmet side is 50.
void VideoSlotLurmont::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    if (symbols.empty()) return;
    // The cap keeps both counts within the pay table's columns however long the list is.
    const int reels = std::min<int>(static_cast<int>(symbols.size()), T::ReelCount);
    const int first = symbols[0];
    int run = 1;
    while (run < reels && symbols[static_cast<size_t>(run)] == first)
        ++run;
    int helmets = 0;
    while (helmets < reels && IsHelmet(symbols[static_cast<size_t>(helmets)]))
        ++helmets;
    if (IsScatter(first)) return;
    // Widened to 64 bits before the multiplication, so a large bet cannot overflow it; the clamp
    // follows when the record is filled.
    const int64_t symbolWin =
        first >= 0 && first < T::SymbolCount ? static_cast<int64_t>(GetPay(first, run)) * betPerLine_ : 0;
    // No helmet and one helmet both read entry 0, so that entry must stay 0 or lines without
    // helmets would be paid.
    const int64_t helmetWin = static_cast<int64_t>(T::AnyHelmetPays[std::max(helmets, 1) - 1]) * betPerLine_;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    if (symbolWin > 0 && symbolWin > helmetWin) {
        win.count = run;
        win.symbols = {first};
        win.amount = ClampToWinAmount(symbolWin);
    } else if (helmetWin > 0) {
        // A tie goes to the helmet win.
        win.count = helmets;
        // All four colours are listed whatever the line showed; IsTopJackpotWin tells this win
        // from a plain HelmetRed win by that.
        win.symbols = {T::SymbolHelmetRed, T::SymbolHelmetBlue, T::SymbolHelmetGold, T::SymbolHelmetGreen};
        win.amount = ClampToWinAmount(helmetWin);
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

bool VideoSlotLurmont::CheckBonusGameTrigger() {
    // The bonus symbol in view on three adjacent reels: 1-2-3, 2-3-4 or 3-4-5.
    bool shows[T::ReelCount] = {};
    for (int r = 0; r < T::ReelCount; ++r)
        shows[r] = CountSymbolOnReel(r, T::SymbolBonus, false) > 0;
    // The last start is the third reel. Bonus symbols on reels 2, 3 and 5 leave a gap and do not
    // trigger.
    for (int first = 0; first + 2 < T::ReelCount; ++first)
        if (shows[first] && shows[first + 1] && shows[first + 2]) {
            // The trigger's record shows this race's win, which is 0 until it is run.
            bonusGameTotal_ = 0;
            return true;
        }
    return false;
}

bool VideoSlotLurmont::CheckInGameBonusTrigger() {
    if (CountSymbolOnReels(GetInGameBonusSymbol(), false) < 3) return false;
    // Clears the total of an earlier pick, which the trigger's record would otherwise show.
    inGameBonusTotal_ = 0;
    return true;
}

WinRecord VideoSlotLurmont::MakeFeatureWin(int symbol) {
    if (symbol != T::SymbolBonus && symbol != T::SymbolScatter) return VideoSlotMachine::MakeFeatureWin(symbol);
    WinRecord win;
    // No payline belongs to a feature win, and the count of 0 keeps it out of the full-line test
    // in IsTopJackpotWin.
    win.line = -1;
    win.count = 0;
    if (symbol == T::SymbolBonus) {
        // The race's cells light as a run of adjacent reels.
        win.kind = WinKindScatterAdjacent;
        win.symbols = {T::SymbolBonus};
        win.amount = ClampToWinAmount(bonusGameTotal_);
        win.text = "Bonus Paid:" + FormatMoney64(win.amount, MoneyFormatUnitsNoSymbol);
    } else {
        win.kind = WinKindScatterAnywhere;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(inGameBonusTotal_);
        win.text = "In Game Paid:" + FormatMoney64(win.amount, MoneyFormatUnitsNoSymbol);
    }
    return win;
}

// Looks for a full-length record that names HelmetRed and no other helmet. Five Reds whose own pay
// does not beat the helmet pay are recorded with all four colours, and so do not count.
bool VideoSlotLurmont::IsTopJackpotWin() {
    for (const WinRecord& win : wins_) {
        if (win.count != reelCount_) continue;
        const bool red = std::find(win.symbols.begin(), win.symbols.end(), T::SymbolHelmetRed) != win.symbols.end();
        const bool otherHelmet = std::any_of(win.symbols.begin(), win.symbols.end(), [](int32_t s) {
            return s == T::SymbolHelmetBlue || s == T::SymbolHelmetGold || s == T::SymbolHelmetGreen;
        });
        if (red && !otherHelmet) return true;
    }
    return false;
}

// --- statistics and leaving ----------------------------------------------------------------------------------

void VideoSlotLurmont::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

void VideoSlotLurmont::EndStatsSession(bool) {
    EndOneFeatureStatsSession();
}

void VideoSlotLurmont::SwitchMoneyWorld() {
    ReloadOneFeatureStatsForWorld();
}

bool VideoSlotLurmont::PlayOwedFeatureAtOnce() {
    // Phase, screen and bonus state must all agree, since both features share bonusState_;
    // anything else is left to the engine.
    if (phase_ == featurePhases_.bonusGame && screen_ == ScreenBonusGame && IsRaceRunning()) {
        PlayRaceAtOnce();
        return true;
    }
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && IsScrollPickRunning()) {
        PlayScrollPickAtOnce();
        return true;
    }
    return VideoSlotMachine::PlayOwedFeatureAtOnce();
}
