// VideoSlotPantoric: construction, the tables into the engine, the line rule with the wild cells and
// the multiplier, the scatters, the triggers, the statistics sessions.
#include "machines/downloads/Pantoric/VideoSlotPantoric.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>
#include <string>

namespace T = VideoSlotPantoricTables;

// Sets the machine up and decides what each spin pays. Tables and reel strips go to the engine
// first; after that its spin hooks reset or place wild cells, the trigger checks choose a feature,
// and the evaluators read lines and scatters. The two wild grids link the features to the payout:
// features write them, GetLineCellSymbol reads them on top of the reels, and EvaluateLine sees
// only the resulting symbols. Cells must therefore be placed before the lines are evaluated and
// cleared before another spin uses them. The awaiting flags tell EvaluateScatters which feature's
// win to log.
VideoSlotPantoric::VideoSlotPantoric(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse), meterTexture_(Gfx("BaseGame/CurrentMultiplierMeter.png")),
      freeSpinPlate_(Gfx("BaseGame/FreeSpinReelPlate.jpg")), markerTexture_(Gfx("Bonus/Plus1Wild.png")) {
    for (int p = 0; p < T::WildFramePositions; ++p)
        for (int f = 0; f < T::WildFrameCount; ++f)
            wildFrameNames_[p][f] = Gfx(std::string(T::WildFramePrefixes[p]) + FormatTwoDigits(f) + ".png");
    for (int f = 0; f < T::GemFrames; ++f)
        gemFrameNames_[f] = Gfx("Bonus/PantoricAnim/Pantoric." + FormatTwoDigits(f) + ".png");
    for (int f = 0; f < T::ShatterFrames; ++f)
        shatterFrameNames_[f] = Gfx("Bonus/PantoricShatterAnim/PantoricShatter." + FormatTwoDigits(f) + ".png");
    for (int f = 0; f < T::StrikerFrames; ++f)
        strikerFrameNames_[f] = Gfx("Bonus/ThrownGemAnim/ThrownGem" + FormatTwoDigits(f) + ".png");
    // The array index runs from 0 while the file numbers start at AwardFirstNumber, so frame f of
    // an award is file AwardFirstNumber + f.
    for (int a = 0; a < T::AwardKinds; ++a)
        for (int f = 0; f < T::AwardFrames; ++f)
            awardFrameNames_[a][f] =
                Gfx(std::string(T::AwardFramePrefixes[a]) + FormatTwoDigits(T::AwardFirstNumber + f) + ".png");
    // While a constructor runs, virtual calls go no further than this class, so these calls reach
    // the overrides here and not those of a class derived from it. The base constructor could not
    // reach them, which is why the machine's own state and tables are set up at this point.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The denomination of the stored record (an index outside 0..11 gives 0; no file gives 0).
    LoadStoredStats(StatsRecordSize);
}

VideoSlotPantoric::~VideoSlotPantoric() = default;

// Writes nothing unless developer mode is on, so callers need no check of their own.
void VideoSlotPantoric::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Pantoric " + text);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotPantoric::ResetMachineState() {
    // The engine's 25 lines; four pay-chart pages.
    Base::ResetMachineState();
    payChartPages_ = T::PayChartPages;
    stripLength_ = T::StripLength;
    inGameBonusStep_ = 0;
    inGameBonusKind_ = InGameBonusFullReelWild;
    multiplier_ = 1;
    // The grids are contiguous arrays, so one fill from the first element over reels times cells
    // clears every row. The count must follow the array's own dimensions: markedStops_ uses
    // StripLength, not CellCount.
    std::fill(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    std::fill(&doubleWildGrid_[0][0], &doubleWildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    std::fill(&markedStops_[0][0], &markedStops_[0][0] + T::ReelCount * T::StripLength, false);
    wildFrame_ = 0;
    wildFrameTimer_ = timeGetTime();
    wildShown_ = false;
    gemsDone_ = false;
    gemsThrown_ = 0;
    wildAwaitingPay_ = false;
    gemsAwaitingPay_ = false;
    ResetGemThrows();
}

void VideoSlotPantoric::LoadPayTable() {
    VideoSlotMachine::LoadPayTable();
    // Copied after the engine's own load so that this machine's pays are the ones left standing.
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

void VideoSlotPantoric::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    // The main game has a strip set for each money world, index 1 for the Dream World and 0
    // otherwise, so a world switch needs the strips loaded again.
    CopyReelStrips(T::MainStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// One strip set serves both money worlds. The engine's loader is not called; the length and the
// strips are simply replaced.
void VideoSlotPantoric::LoadFreeSpinReelStrips() {
    stripLength_ = T::StripLength;
    CopyReelStrips(T::FreeSpinStrips);
}

int VideoSlotPantoric::GetForcedStop(int reel) {
    return CaldrexForcedStop(forcedOutcome_, reel);
}

// --- evaluation ------------------------------------------------------------------------------------------

namespace {

// Counts the special wild as well, unlike IsWild, which knows only the wild and the double wild.
// The line rule needs this wider test.
bool IsPantoricWild(int32_t symbol) {
    return symbol == T::SymbolSpecialWild || symbol == T::SymbolWild || symbol == T::SymbolDoubleWild;
}

// The two symbols no wild may stand in for. The test is used both ways: on the run when a wild
// follows it, and on the next symbol when the run is still wild.
bool EndsPantoricRun(int32_t symbol) {
    return symbol == T::SymbolScatter || symbol == T::SymbolBonus;
}

} // namespace

int32_t VideoSlotPantoric::GetLineCellSymbol(int reel, int row) {
    if (reel >= 0 && reel < T::ReelCount && row >= 0 && row < T::CellCount) {
        // The double wild is asked first, so a cell set in both grids reads as the double wild.
        // Cells outside the grids fall through to the reel symbol.
        if (doubleWildGrid_[reel][row]) return T::SymbolDoubleWild;
        if (wildGrid_[reel][row]) return T::SymbolWild;
    }
    return VideoSlotMachine::GetLineCellSymbol(reel, row);
}

void VideoSlotPantoric::EvaluatePaylines() {
    // Leaving settles the spin on show: a full-reel wild its reels decided is placed first.
    if (settling_ && !inFreeSpins_ && !wildShown_ && OuterWildsInView()) {
        // Must come before the base evaluation, which reads the cells set here. The wildShown_
        // test above keeps a wild already on show from being placed and logged a second time.
        PlaceFullReelWild();
        wildAwaitingPay_ = true;
    }
    Base::EvaluatePaylines();
}

void VideoSlotPantoric::EvaluateLine(const std::vector<int32_t>& lineSymbols, int line) {
    if (lineSymbols.size() < static_cast<size_t>(T::ReelCount)) return;
    std::vector<int32_t> s(lineSymbols.begin(), lineSymbols.begin() + T::ReelCount);
    // The exact payback's columns: both outer reels marked means both turned wild.
    const bool firstMarked = s[0] >= T::OuterWildMark;
    // A mark on one end alone means nothing, as the full-reel wild needs both outer reels. The
    // mark is then subtracted and the original symbol plays.
    const bool lastMarked = s[4] >= T::OuterWildMark;
    if (firstMarked && lastMarked) {
        s[0] = s[4] = T::SymbolWild;
    } else {
        if (firstMarked) s[0] -= T::OuterWildMark;
        if (lastMarked) s[4] -= T::OuterWildMark;
    }

    // The run starts as the first cell's symbol, and wilds counts the wilds that lead it. Take
    // wild, wild, A, A, B: after two cells count and wilds are both 2, the first A turns the run
    // into A with count 3, the second makes 4, and B stops it. The line then compares four of A
    // with two wilds.
    int32_t run = s[0];
    int count = 1;
    int wilds = IsPantoricWild(run) ? 1 : 0;
    bool wildSeen = wilds > 0;
    bool doubled = run == T::SymbolDoubleWild;
    for (int k = 1; k < T::ReelCount; ++k) {
        const int32_t symbol = s[static_cast<size_t>(k)];
        if (symbol == run) {
            ++count;
            if (IsPantoricWild(run)) {
                ++wilds;
                wildSeen = true;
            }
            if (run == T::SymbolDoubleWild) doubled = true;
        } else if (IsPantoricWild(symbol) && !EndsPantoricRun(run)) {
            ++count;
            wildSeen = true;
            // A wild met after the run has become an ordinary symbol lengthens it but leaves wilds
            // alone, since that number belongs to the leading wilds only.
            if (symbol == T::SymbolDoubleWild) doubled = true;
        } else if (IsPantoricWild(run) && !EndsPantoricRun(symbol)) {
            // Leading wilds take on the first ordinary symbol and stay in the count. A scatter or
            // bonus symbol cannot be taken on, so it ends the run and leaves the wilds to pay on
            // their own.
            run = symbol;
            ++count;
            wildSeen = true;
        } else {
            break;
        }
    }
    // A wild run never turns into a scatter, so this is reached only when the first cell is one.
    // EvaluateScatters pays those.
    if (run == T::SymbolScatter) return;

    // In free spins a double wild in the run doubles the line, and the multiplier multiplies it.
    const int64_t factor = inFreeSpins_ ? static_cast<int64_t>(doubled ? 2 : 1) * multiplier_ : 1;
    const bool runIsWild = run == T::SymbolWild || run == T::SymbolDoubleWild;
    // Plain wild runs are left to wildPay, and a symbol outside the pay table gives 0 without a
    // lookup. The products are 64-bit and are clamped only when stored in the record. With
    // multiplier 3 and a double wild in the run the factor is 6.
    const int64_t symbolPay =
        runIsWild || run < 0 || run >= T::SymbolCount ? 0 : static_cast<int64_t>(GetPay(run, count)) * betPerLine_ * factor;
    const int64_t wildPay =
        wilds == 0 ? 0 : static_cast<int64_t>(GetPay(T::SymbolWild, wilds)) * betPerLine_ * factor;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // The strict comparison gives a tie to the symbol. Only one of the two is recorded, so a line
    // adds at most one win.
    if (wildPay > symbolPay) {
        win.count = wilds;
        win.symbols = {T::SymbolWild};
        win.amount = ClampToWinAmount(wildPay);
    } else if (symbolPay > 0) {
        win.count = count;
        win.symbols = {run};
        win.amount = ClampToWinAmount(symbolPay);
        if (wildSeen) wildWin_ = 1;
    } else {
        return;
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void VideoSlotPantoric::EvaluateScatters() {
    const int count = CountSymbolOnReels(T::SymbolScatter, false);
    // Counts above five use the five-scatter pay. Lines times bet per line is the total bet: a
    // table pay of 2 on 25 lines at 2 each gives 100, and a free-spin multiplier of 3 makes it
    // 300.
    int64_t amount = count <= 0 ? 0
                                : static_cast<int64_t>(GetPay(T::SymbolScatter, std::min(count, 5))) * linesPlayed_ *
                                      betPerLine_;
    // In free spins the multiplier counts; a double wild never doubles the scatters.
    if (inFreeSpins_) amount *= multiplier_;
    if (amount > 0) {
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = count;
        win.symbols = {T::SymbolScatter};
        win.amount = ClampToWinAmount(amount);
        win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
    // The sum is taken from wins_, so the line wins must already be there. Other kinds of record
    // are left out, and clearing the flags limits the log to one evaluation.
    if (wildAwaitingPay_ || gemsAwaitingPay_) {
        int64_t won = 0;
        for (const WinRecord& w : wins_)
            if (w.kind == WinKindPayline ||
                (w.kind == WinKindScatterAnywhere && !w.symbols.empty() && w.symbols[0] == T::SymbolScatter))
                won += w.amount;
        if (wildAwaitingPay_) DevLog("full-reel wild paid " + std::to_string(won));
        if (gemsAwaitingPay_) DevLog("gem throw paid " + std::to_string(won));
        wildAwaitingPay_ = gemsAwaitingPay_ = false;
    }
}

// A single column cannot tell what the other outer reel shows, so the symbols are marked here
// instead of replaced, and EvaluateLine decides once it has both ends. OuterWildMark must be
// larger than every symbol number, or marked and plain symbols could not be told apart.
void VideoSlotPantoric::FullReelWildColumn(int reel, int, std::vector<int32_t>& column) {
    if (reel != T::OuterReels[0] && reel != T::OuterReels[1]) return;
    bool special = false;
    for (int row = 1; row <= T::RowCount && row < static_cast<int>(column.size()); ++row)
        special = special || column[static_cast<size_t>(row)] == T::SymbolSpecialWild;
    if (!special) return;
    for (int row = 1; row <= T::RowCount && row < static_cast<int>(column.size()); ++row)
        column[static_cast<size_t>(row)] += T::OuterWildMark;
}

// Works out a win for given stops without disturbing the spin's wild cells and flags, which are
// saved first and put back before returning. The awaiting flags are cleared meanwhile so that this
// evaluation writes no feature log line and does not use up a pending one.
int64_t VideoSlotPantoric::EvaluateStops(const int stops[MaxReels], int betPerLine, int lines) {
    bool keptWild[T::ReelCount][T::CellCount];
    std::copy(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, &keptWild[0][0]);
    const bool keptShown = wildShown_;
    const bool keptWildPay = wildAwaitingPay_;
    const bool keptGemsPay = gemsAwaitingPay_;
    wildAwaitingPay_ = gemsAwaitingPay_ = false;
    const int length = StripLength();
    // Stops count from 1 and reel positions from 0. The double remainder also brings negative
    // values into range: stop 0 gives -1, which becomes the last position. The reels move first
    // because OuterWildsInView looks at what they show.
    for (int r = 0; r < T::ReelCount; ++r)
        MoveReelToStop(r, ((stops[r] - 1) % length + length) % length);
    if (!inFreeSpins_) {
        std::fill(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, false);
        wildShown_ = false;
        if (OuterWildsInView()) PlaceFullReelWild();
    }
    const int64_t won = Base::EvaluateStops(stops, betPerLine, lines);
    std::copy(&keptWild[0][0], &keptWild[0][0] + T::ReelCount * T::CellCount, &wildGrid_[0][0]);
    wildShown_ = keptShown;
    wildAwaitingPay_ = keptWildPay;
    gemsAwaitingPay_ = keptGemsPay;
    return won;
}

// --- triggers ----------------------------------------------------------------------------------------------

bool VideoSlotPantoric::ShowsSymbol(int reel, int symbol) {
    return CountSymbolOnReel(reel, symbol, false) > 0;
}

bool VideoSlotPantoric::OuterWildsInView() {
    return ShowsSymbol(T::OuterReels[0], T::SymbolSpecialWild) && ShowsSymbol(T::OuterReels[1], T::SymbolSpecialWild);
}

// Sets the number of spins as well as reporting the trigger, so a call that returns true has
// already changed the state.
bool VideoSlotPantoric::CheckFreeSpinsTrigger() {
    if (inFreeSpins_) return false;
    if (CountSymbolOnReels(T::SymbolBonus, false) < 3) return false;
    freeSpinsLeft_ = T::FreeSpinsAwarded;
    DevLog("free spins triggered: " + std::to_string(freeSpinsLeft_));
    return true;
}

// Besides answering, this stores the kind of feature to run. In free spins only marked stops
// count, so outer special wilds start nothing there.
bool VideoSlotPantoric::CheckInGameBonusTrigger() {
    if (inFreeSpins_) {
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row)
                if (IsCellMarked(reel, row)) {
                    inGameBonusKind_ = InGameBonusGemThrow;
                    return true;
                }
        return false;
    }
    if (!OuterWildsInView()) return false;
    inGameBonusKind_ = InGameBonusFullReelWild;
    return true;
}

// Turns a visible cell into a strip position, wrapping at the end. On a strip of 128, stop 126
// with cell 3 gives 129, which is position 1.
bool VideoSlotPantoric::IsCellMarked(int reel, int cell) const {
    const int length = T::StripLength;
    return markedStops_[reel][((liveReels_[reel].stop + cell) % length + length) % length];
}

// Clears what the previous spin's features left behind. The marked stops are not touched, as a
// free spin draws them before its reels are launched.
void VideoSlotPantoric::OnSpinStarted() {
    Base::OnSpinStarted();
    std::fill(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    std::fill(&doubleWildGrid_[0][0], &doubleWildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    ResetGemThrows();
    wildFrame_ = 0;
    wildFrameTimer_ = timeGetTime();
    wildShown_ = false;
    gemsDone_ = false;
    wildAwaitingPay_ = gemsAwaitingPay_ = false;
    // The multiplier carries from free spin to free spin and is 1 again at the next paid spin.
    if (!inFreeSpins_) multiplier_ = 1;
}

void VideoSlotPantoric::OnReelsStopped() {
    if (developerMode_ && featuresOff_ && !inFreeSpins_ && OuterWildsInView()) {
        // The developer's features off: the outer reels turn wild at once, so the spin pays as its
        // stops fix it.
        PlaceFullReelWild();
    }
    Base::OnReelsStopped();
}

// Removes the last free spin's wild cells and gems so they do not lie over the reels that follow.
// The multiplier stays as it is until the next paid spin.
void VideoSlotPantoric::OnFreeSpinsFinishing() {
    std::fill(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    std::fill(&doubleWildGrid_[0][0], &doubleWildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    ResetGemThrows();
}

void VideoSlotPantoric::OnFreeSpinsEnded() {
    // Played out or cut short by leaving: the round into the block at 88.
    RecordFreeSpinRound();
    DevLog("free spins paid " + std::to_string(freeSpinTotal_));
    // The triggering spin's reels are back: their own wild cells are still to be decided.
    std::fill(&wildGrid_[0][0], &wildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    std::fill(&doubleWildGrid_[0][0], &doubleWildGrid_[0][0] + T::ReelCount * T::CellCount, false);
    // With this false again, EvaluatePaylines can place a full-reel wild on the restored reels
    // when the machine is left.
    wildShown_ = false;
}

// --- statistics ----------------------------------------------------------------------------------------

void VideoSlotPantoric::BeginStatsSession() {
    BeginOneFeatureStatsSession();
}

// The leaving flag makes no difference: the session is saved the same way in both cases.
void VideoSlotPantoric::EndStatsSession(bool) {
    SaveStatsSession();
}

void VideoSlotPantoric::SaveStatsSession() {
    // The requested denomination at 64, merged into the stored record (MergeOneFeatureStats).
    EndOneFeatureStatsSession();
}

void VideoSlotPantoric::SwitchMoneyWorld() {
    // The engine's switch (cash out, the other world's strips), then that world's record.
    ReloadOneFeatureStatsForWorld();
}
