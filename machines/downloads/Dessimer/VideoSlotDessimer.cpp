// VideoSlotDessimer: construction, tables, symbols, the line and anywhere evaluation, the two kinds of
// free spins and their triggers, the statistics record and page, leaving.
#include "machines/downloads/Dessimer/VideoSlotDessimer.h"

#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "machines/shared/LineWalk.h"
#include "machines/shared/MachineStatsPages.h"
#include "machines/shared/SymbolRoles.h"
#include "machines/shared/WinAmount.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "progress/FeatureStatsRecord.h"
#include "progress/StatsPageLines.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

namespace T = VideoSlotDessimerTables;

// Virtual calls made in a constructor reach this class's own versions, not those of a class
// derived from it. The state is reset first because the later steps build on it.
VideoSlotDessimer::VideoSlotDessimer(VarnixGameEventListener* host, Ogre::SceneManager* sceneManager,
                                     OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : Base(host, sceneManager, keyboard, mouse) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    // The counter rectangles are given in pixels of a 1024 x 768 screen and kept as fractions of
    // it, so an x of 512 becomes 0.5.
    const float* rects[2] = {T::PlayedCounterRect, T::RemainingCounterRect};
    float* into[2] = {playedRect_, remainingRect_};
    for (int i = 0; i < 2; ++i) {
        into[i][0] = rects[i][0] / 1024.0f;
        into[i][1] = rects[i][1] / 768.0f;
        into[i][2] = rects[i][2] / 1024.0f;
        into[i][3] = rects[i][3] / 768.0f;
    }
    LoadStoredStats(StatsRecordSize);
}

VideoSlotDessimer::~VideoSlotDessimer() = default;

// Logs only in developer mode, but callers build their text before the call, whatever the mode.
void VideoSlotDessimer::DevLog(const std::string& text) const {
    if (developerMode_) Platform::LogLine("Dev Mode: Dessimer " + text);
}

// Works from the raw record bytes, not from the machine's members. The shared helper writes the
// free-spin block; the scatter-spin block is decoded and written out here because its labels
// differ. Without a record or a line list nothing is added.
void VideoSlotDessimer::BuildStatsPage(const void* record, StatsPageLines* lines, float r, float g, float b, float a) {
    if (!record || !lines) return;
    BuildNamedFeatureBlocksPage(record, lines, r, g, b, a, {{FreeSpinBlockOffset, "Free Spin"}});
    // The scatter spins' rounds row is named on its own ("Scatter Spins:").
    const FeatureStatsRecord block = FeatureStatsRecord::FromBytes(
        static_cast<const uint8_t*>(record) + ScatterSpinBlockOffset, FeatureBlockLayout::Video);
    const StatsColour colour{r, g, b, a};
    char text[256];
    lines->Add(" ", colour);
    std::snprintf(text, sizeof(text), "Scatter Spins:\t%d", block.rounds);
    lines->Add(text, colour);
    // Avoids dividing by zero before the first round. The average is a whole-number division, so
    // 100 won in 3 rounds shows 33.
    if (block.rounds < 1)
        std::snprintf(text, sizeof(text), "Average Scatter Spins Win:\t0");
    else
        std::snprintf(text, sizeof(text), "Average Scatter Spins Win:\t%" PRId64, block.totalWon / block.rounds);
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "Largest Scatter Spins Win:\t%" PRId64, block.largestWin);
    lines->Add(text, colour);
    std::snprintf(text, sizeof(text), "Total Scatter Spins Winnings:\t%" PRId64, block.totalWon);
    lines->Add(text, colour);
}

// --- tables ----------------------------------------------------------------------------------------------

void VideoSlotDessimer::ResetMachineState() {
    Base::ResetMachineState(); // bloom state 0, 20 lines, 3 pages
    stripLength_ = T::StripLength;
    // The mode decides which free-spin strips are loaded, how wins are counted and which
    // statistics block a round goes to, so it starts with a definite value.
    spinMode_ = DessimerModeFreeSpins;
    freeSpinMultiplier_ = 1;
    ResetBloomGrid();
    // A mark left here would turn its cell into a wild in the next scatter spins.
    for (auto& reel : sticky_)
        std::fill(std::begin(reel), std::end(reel), uint8_t{0});
    transitionFrame_ = 0;
    transitionTimer_ = timeGetTime();
}

void VideoSlotDessimer::LoadPayTable() {
    Base::LoadPayTable();
    CopyPayTable(T::PayTable, T::SymbolAchievements);
}

// Picks the strips by moneyWorld_, so it has to run again after the world changes for the reels to
// match.
void VideoSlotDessimer::LoadReelStrips() {
    Base::LoadReelStrips();
    // Set again after the Base call, so that this machine's length holds whatever that call left
    // there.
    stripLength_ = T::StripLength;
    CopyReelStrips(T::Strips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

// Reads spinMode_, which CheckFreeSpinsTrigger sets when it starts a feature, so the trigger must
// be settled before the strips are loaded. Scatter spins get freshly drawn strips on each call;
// ordinary free spins use the fixed ones of the current world.
void VideoSlotDessimer::LoadFreeSpinReelStrips() {
    Base::LoadFreeSpinReelStrips();
    if (spinMode_ == DessimerModeScatterSpins)
        GenerateScatterSpinStrips();
    else
        CopyReelStrips(T::FreeSpinStrips[moneyWorld_ == DreamWorld ? 1 : 0]);
}

void VideoSlotDessimer::GenerateScatterSpinStrips() {
    // Reel by reel, stop by stop: a symbol 1..7, the scatter at its fixed stops of reels 1, 3 and 5,
    // and any other stop a wild about one time in 32.
    for (int reel = 0; reel < T::ReelCount; ++reel) {
        const bool scatterReel =
            reel == T::ScatterSpinReels[0] || reel == T::ScatterSpinReels[1] || reel == T::ScatterSpinReels[2];
        for (int stop = 0; stop < T::StripLength; ++stop) {
            // Drawn for every stop, even where the scatter then overwrites it.
            reelStrips_[reel][stop] = static_cast<int32_t>(RandomUInt32() % T::GeneratedSymbolKinds + 1);
            if (scatterReel && std::find(std::begin(T::GeneratedScatterStops), std::end(T::GeneratedScatterStops),
                                         stop) != std::end(T::GeneratedScatterStops)) {
                reelStrips_[reel][stop] = T::SymbolScatter;
                // Skips the wild draw, so a wild can never replace a fixed scatter. It also means
                // such a stop uses one random number and the others two.
                continue;
            }
            // The test passes when all the masked bits are zero, so the mask sets how rare the
            // wilds are.
            if ((RandomUInt32() & T::GeneratedWildMask) == 0) reelStrips_[reel][stop] = T::SymbolWild;
        }
    }
}

// Outcome 2 has a table of its own while InFreeSpinMode() holds, because the reels then run other
// strips. The second argument is the outcome number that the first row of the table stands for.
int VideoSlotDessimer::GetForcedStop(int reel) {
    if (forcedOutcome_ == 2 && InFreeSpinMode()) return TableForcedStop(T::FreeSpinOutcomeTwo, 2, reel);
    return TableForcedStop(T::ForcedStops, T::ForcedOutcomeFirst, reel);
}

// --- symbols ---------------------------------------------------------------------------------------------

bool VideoSlotDessimer::IsWild(int symbol) {
    return IsSymbol<T::SymbolWild>(symbol);
}
bool VideoSlotDessimer::IsScatter(int symbol) {
    return IsSymbol<T::SymbolScatter>(symbol);
}
bool VideoSlotDessimer::IsBonusGameSymbol(int symbol) {
    // Only so that the wild never stands in for them on a line: there is no bonus game.
    return IsSymbol<T::SymbolFreeSpinSpecial>(symbol) || IsSymbol<T::SymbolFreeSpin>(symbol);
}
bool VideoSlotDessimer::IsFreeSpinSymbol(int symbol) {
    return IsSymbol<T::SymbolFreeSpin>(symbol);
}
bool VideoSlotDessimer::IsInGameBonusSymbol(int symbol) {
    // The symbol that sets off the blooming wilds, the feature played inside a spin.
    return IsSymbol<T::SymbolFreeSpinSpecial>(symbol);
}
int VideoSlotDessimer::GetWildSymbol() {
    return Symbol<T::SymbolWild>();
}
int VideoSlotDessimer::GetScatterSymbol() {
    return Symbol<T::SymbolScatter>();
}
int VideoSlotDessimer::GetBonusGameSymbol() {
    // Names one of the two symbols that IsBonusGameSymbol accepts, the same one as
    // GetInGameBonusSymbol.
    return Symbol<T::SymbolFreeSpinSpecial>();
}
int VideoSlotDessimer::GetFreeSpinSymbol() {
    return Symbol<T::SymbolFreeSpin>();
}
int VideoSlotDessimer::GetInGameBonusSymbol() {
    return Symbol<T::SymbolFreeSpinSpecial>();
}
int VideoSlotDessimer::GetJackpotSymbol() {
    return Symbol<T::SymbolWild>();
}

// --- evaluation ------------------------------------------------------------------------------------------

bool VideoSlotDessimer::ReelShows(int reel, int symbol) const {
    // Rows 1 to RowCount are the ones in view, so the loops over cells start at 1, not 0.
    for (int row = 1; row <= T::RowCount; ++row)
        if (liveReels_[reel].cells[row].symbol == symbol) return true;
    return false;
}

// In scatter spins no line pays; symbols are counted anywhere in view instead.
void VideoSlotDessimer::EvaluatePaylines() {
    if (InScatterSpins()) {
        EvaluateScatterSpinGroups();
        return;
    }
    Base::EvaluatePaylines();
}

// Weighs two readings of the same run: the symbol with wilds standing in, and the leading wilds on
// their own. A run of four with two leading wilds compares the pay for four of the symbol with the
// pay for two wilds, and only the chosen one becomes a win. Scatters are left to EvaluateScatters.
void VideoSlotDessimer::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const LineRun run = RunOfLine(*this, symbols);
    if (run.count == 0 || IsScatter(run.symbol)) return;
    // Zero for a run of wilds only, so that it is paid through wildPay and not considered twice.
    const int64_t symbolPay =
        IsWild(run.symbol) ? 0 : static_cast<int64_t>(GetPay(run.symbol, run.count)) * betPerLine_;
    const int64_t wildPay =
        run.leadingWilds > 0 ? static_cast<int64_t>(GetPay(T::SymbolWild, run.leadingWilds)) * betPerLine_ : 0;
    LineWalk walk = ChooseLinePay(run, symbolPay, T::SymbolWild, wildPay);
    if (walk.count == 0) return;
    if (walk.symbol != T::SymbolWild) {
        // A symbol's win that a wild helped make sounds the wild win too.
        for (int r = 0; r < run.count && r < static_cast<int>(symbols.size()); ++r)
            if (IsWild(symbols[static_cast<size_t>(r)])) wildWin_ = 1;
    }
    // Applied after the choice. Both readings would grow by the same factor, so the choice does
    // not depend on it.
    if (InFreeSpinMode()) walk.amount *= freeSpinMultiplier_;
    WinRecord win = MakeLineWalkRecord(walk, line);
    // The record takes the clamped amount, and the text is made from it so that both show the same
    // figure. Lines count from 0 inside and from 1 in the text.
    win.amount = ClampToWinAmount(walk.amount);
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Pays each symbol that shows at least three times anywhere, with every wild counted into every
// group. Two wilds, two of symbol 3 and one of symbol 4 pay a group of four and a group of three.
// It also changes the live reels, so it must run before anything that relies on the sticky wilds
// being in place.
void VideoSlotDessimer::EvaluateScatterSpinGroups() {
    // The wilds stay where they land; a cell that held one shows it again whatever landed there.
    int counts[T::SymbolCount] = {};
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row) {
            // A reference, so writing the wild below changes the reel cell itself and not a copy.
            int32_t& symbol = liveReels_[reel].cells[row].symbol;
            if (symbol == T::SymbolWild)
                sticky_[reel][row] = 1;
            else if (sticky_[reel][row])
                symbol = T::SymbolWild;
            // Keeps a cell value outside the symbol range from indexing past counts.
            if (symbol >= 0 && symbol < T::SymbolCount) ++counts[symbol];
        }
    const int wilds = counts[T::SymbolWild];
    for (int s = 0; s < T::SymbolCount; ++s) {
        // Wilds form no group of their own, and a symbol with no cell of its own does not pay,
        // however many wilds are in view.
        if (s == T::SymbolWild || counts[s] == 0) continue;
        const int n = counts[s] + wilds;
        if (n < 3) continue;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols = wilds > 0 ? std::vector<int32_t>{T::SymbolWild, s} : std::vector<int32_t>{s};
        // Seven is the last entry read, so nine symbols pay as seven while the text still says
        // nine. freeSpinMultiplier_ plays no part in these wins.
        win.amount = ClampToWinAmount(TotalBet() * T::AnywhereMultipliers[std::min(n, 7)]);
        win.text = std::to_string(n) + " Symbols Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
        AddWin(win);
    }
}

// In scatter spins this relies on EvaluatePaylines having run first. By then a scatter that landed
// on a sticky cell has been turned back into a wild, and it counts here as a wild. Outside scatter
// spins it pays the plain scatter count from the pay table.
void VideoSlotDessimer::EvaluateScatters() {
    if (InScatterSpins()) {
        // The scatters with every wild in view, sticky or new: the same group the symbols' count
        // paid, paid again here.
        int scatters = 0;
        int wilds = 0;
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row) {
                const int32_t symbol = liveReels_[reel].cells[row].symbol;
                if (symbol == T::SymbolScatter)
                    ++scatters;
                else if (symbol == T::SymbolWild || sticky_[reel][row])
                    ++wilds;
            }
        const int n = scatters + wilds;
        // Wilds alone do not pay; at least one real scatter must be in view.
        if (n < 3 || scatters < 1) return;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = n;
        win.symbols =
            wilds > 0 ? std::vector<int32_t>{T::SymbolWild, T::SymbolScatter} : std::vector<int32_t>{T::SymbolScatter};
        win.amount = ClampToWinAmount(TotalBet() * T::AnywhereMultipliers[std::min(n, 7)]);
        win.text = std::to_string(n) + " Symbols Paid:" + std::to_string(win.amount);
        AddWin(win);
        return;
    }
    int count = 0;
    for (int reel = 0; reel < T::ReelCount; ++reel)
        for (int row = 1; row <= T::RowCount; ++row)
            if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) ++count;
    // The clamp keeps the lookup within one to five. No scatter at all reads the entry for one, so
    // that entry must be 0 for an empty view to pay nothing.
    int64_t pay = static_cast<int64_t>(GetPay(T::SymbolScatter, std::clamp(count, 1, 5))) * TotalBet();
    if (pay <= 0) return;
    if (InFreeSpinMode()) pay *= freeSpinMultiplier_;
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.count = count;
    win.symbols = {T::SymbolScatter};
    win.amount = ClampToWinAmount(pay);
    win.text = "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// --- triggers --------------------------------------------------------------------------------------------

bool VideoSlotDessimer::CheckFreeSpinsTrigger() {
    // During free spins the result is always false, since no new feature starts. Ordinary free
    // spins cannot be extended, while scatter spins gain more. That gain happens inside this
    // check, so calling it twice for one spin would add the spins twice.
    if (inFreeSpins_) {
        if (spinMode_ != DessimerModeScatterSpins) return false;
        int scatters = 0;
        for (int reel = 0; reel < T::ReelCount; ++reel)
            for (int row = 1; row <= T::RowCount; ++row)
                if (liveReels_[reel].cells[row].symbol == T::SymbolScatter) ++scatters;
        if (scatters >= 3) {
            // A win of amount 0 that only carries the message and the scatters to show.
            WinRecord win;
            win.kind = WinKindScatterAnywhere;
            win.line = -1;
            win.count = scatters;
            win.symbols = {T::SymbolScatter};
            win.amount = 0;
            win.text = std::to_string(T::ScatterSpinsAdded) + " Extra Spins Awarded";
            AddWin(win);
            freeSpinsLeft_ += T::ScatterSpinsAdded;
            DevLog("scatter spins added: " + std::to_string(T::ScatterSpinsAdded));
        }
        return false;
    }
    // Only one free-spin symbol per reel matters, and the reels must be neighbours. Symbols on
    // reels 1, 2 and 3 make a run of three; on reels 0, 1, 3 and 4 they make none.
    bool has[T::ReelCount];
    for (int reel = 0; reel < T::ReelCount; ++reel)
        has[reel] = ReelShows(reel, T::SymbolFreeSpin);
    auto run = [&has](int first, int last) {
        for (int reel = first; reel <= last; ++reel)
            if (!has[reel]) return false;
        return true;
    };
    int spins = 0;
    // Longest run first, because a run of five also contains the shorter ones.
    if (run(0, 4))
        spins = T::FreeSpinsForFive;
    else if (run(0, 3) || run(1, 4))
        spins = T::FreeSpinsForFour;
    else if (run(0, 2) || run(1, 3) || run(2, 4))
        spins = T::FreeSpinsForThree;
    // Free spins win over scatter spins: if one spin shows both triggers, only the free spins
    // start.
    if (spins > 0) {
        freeSpinsLeft_ = spins;
        spinMode_ = DessimerModeFreeSpins;
        DevLog("free spins triggered: " + std::to_string(spins));
        return true;
    }
    // Needs a scatter on each of these three reels; several on one reel do not make up for a
    // missing one.
    if (ReelShows(0, T::SymbolScatter) && ReelShows(2, T::SymbolScatter) && ReelShows(4, T::SymbolScatter)) {
        freeSpinsLeft_ = T::ScatterSpins;
        spinMode_ = DessimerModeScatterSpins;
        DevLog("scatter spins triggered: " + std::to_string(T::ScatterSpins));
        return true;
    }
    return false;
}

// Builds the summary record of a feature. For the free-spin symbol, spinMode_ tells which kind was
// played, so it must still hold the mode of the round just finished. Any other symbol apart from
// the special one returns a default record.
WinRecord VideoSlotDessimer::MakeFeatureWin(int symbol) {
    WinRecord win;
    if (symbol == T::SymbolFreeSpin) {
        win.line = -1;
        win.count = 0;
        win.amount = ClampToWinAmount(freeSpinTotal_);
        if (spinMode_ == DessimerModeScatterSpins) {
            win.kind = WinKindScatterAnywhere;
            win.symbols = {T::SymbolScatter};
            // Formatted from the full 64-bit total, while win.amount is clamped.
            win.text = "Scatter Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
        } else {
            win.kind = WinKindScatterAdjacent;
            win.symbols = {T::SymbolFreeSpin};
            win.text = "Free Spins Paid:" + FormatMoney64(freeSpinTotal_, MoneyFormatUnitsNoSymbol);
        }
    } else if (symbol == T::SymbolFreeSpinSpecial) {
        win.kind = WinKindScatterAnywhere;
        win.line = -1;
        win.count = 0;
        win.amount = 0;
        win.symbols = {T::SymbolFreeSpinSpecial, T::SymbolWild};
    }
    return win;
}

// The bloom multiplier belongs to one spin and does not build up. The sticky marks are left alone,
// since scatter spins carry their wilds from spin to spin.
void VideoSlotDessimer::OnSpinStarted() {
    Base::OnSpinStarted();
    freeSpinMultiplier_ = 1;
    ResetBloomGrid();
}

// Here the sticky marks go too, so that the next scatter spins start without wilds held over.
void VideoSlotDessimer::OnFreeSpinsFinishing() {
    Base::OnFreeSpinsFinishing();
    freeSpinMultiplier_ = 1;
    ResetBloomGrid();
    for (auto& reel : sticky_)
        std::fill(std::begin(reel), std::end(reel), uint8_t{0});
}

// Restarts the transition from its first frame, timed from this moment.
void VideoSlotDessimer::OnFreeSpinsTriggered() {
    Base::OnFreeSpinsTriggered();
    transitionFrame_ = 0;
    transitionTimer_ = timeGetTime();
}

int VideoSlotDessimer::GetFreeSpinsTriggerTime() {
    // The scatter spins' transition needs its 3.5 s; the developer's insta-spin keeps its short show.
    if (spinMode_ == DessimerModeScatterSpins && !(developerMode_ && instaSpin_))
        return static_cast<int>(T::ScatterSpinsTriggerMs);
    return Base::GetFreeSpinsTriggerTime();
}

void VideoSlotDessimer::EvaluateFreeSpinAtOnce() {
    // A free spin played at once: extra scatter spins first, then the blooming wilds decided and
    // settled at once, then the spin's wins with their multiplier.
    if (CheckFreeSpinsTrigger()) ClearWins();
    // In free spins the check above returns false, so the record it adds for extra spins is not
    // cleared.
    if (CheckInGameBonusTrigger()) {
        DealBlooms();
        ApplyBloomPrizes();
        DevLog("blooming wilds played at once: multiplier " + std::to_string(freeSpinMultiplier_));
    }
    // Comes after the blooms because the line and scatter pays read freeSpinMultiplier_, and
    // before EvaluateScatters because it puts the sticky wilds back on the reels. The extra-spin
    // check has already run by now, so it still saw scatters that landed on sticky cells.
    EvaluatePaylines();
    EvaluateScatters();
}

// --- statistics and leaving ----------------------------------------------------------------------------

void VideoSlotDessimer::BeginStatsSession() {
    BeginTwoFeatureStatsSession();
}

void VideoSlotDessimer::EndStatsSession(bool) {
    EndTwoFeatureStatsSession();
}

void VideoSlotDessimer::SwitchMoneyWorld() {
    SwitchMoneyWorldReloadingStats();
}

// spinMode_ selects the statistics block and freeSpinTotal_ is the sum recorded, so neither may be
// reset before this runs.
void VideoSlotDessimer::OnFreeSpinsEnded() {
    const bool scatterSpins = spinMode_ == DessimerModeScatterSpins;
    RecordFeatureRound(scatterSpins ? ScatterSpinBlockOffset : FreeSpinBlockOffset, freeSpinTotal_);
    DevLog(std::string(scatterSpins ? "scatter spins paid " : "free spins paid ") + std::to_string(freeSpinTotal_));
}

// Returns true once the blooms have been settled here; in every other case the Base class decides.
bool VideoSlotDessimer::PlayOwedFeatureAtOnce() {
    // Blooming wilds under way: their prizes were drawn at the start; the spin is paid with them.
    if (phase_ == featurePhases_.inGameBonus && screen_ == ScreenInGameBonus && machineState_ != BloomIdle) {
        SettleBloomsNow();
        return true;
    }
    return Base::PlayOwedFeatureAtOnce();
}
