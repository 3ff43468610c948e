/*
 * Implements a five-reel video slot for tests on top of the engine's VideoSlotMachine, with three
 * or four rows, wilds, a scatter that pays and starts free spins, and a bonus game. The
 * constructor and load steps copy the tables into engine fields, and the evaluation methods turn
 * the resting symbols into win records. A bonus award is drawn once in DrawBonusAward and then
 * reaches the win list either at once or through EvaluateScatters, with two flags making sure it
 * is not listed twice. Alongside play, a ledger and an optional observer are told of bets, stops
 * and awards. Forced stops replace the random ones for a single spin.
 */
#include "machines/test/TestVideoSlotMachine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "platform/Log.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>

namespace T = TestVideoSlotMachineTables;

namespace {

// SoundFiles lists the same files without the leading "../../", so a change of folder has to be
// made in both places.
const char* const SoundFolder = "../../Slots/TestVideoSlot/Sounds/";

// Relies on the enum values from SymbolSeven to SymbolLemon being contiguous. A symbol outside
// that range starts no run in EvaluateLine, so wilds in front of it can pay only as wilds.
bool StandsInFor(int symbol) {
    return symbol >= T::SymbolSeven && symbol <= T::SymbolLemon;
}

} // namespace

TestVideoSlotMachine::TestVideoSlotMachine(VarnixGameEventListener* host, int rows, Ogre::SceneManager* sceneManager,
                                           OIS::Keyboard* keyboard, OIS::Mouse* mouse)
    : VideoSlotMachine(host, sceneManager, keyboard, mouse) {
    // The row count must be known before ResetMachineState chooses the lines; it keeps it.
    rows_ = rows == 4 ? 4 : 3;
    // Virtual calls made in a constructor reach this class's versions, not those of a class
    // derived from it. The reset comes first because it sets the line limit and strip length for
    // the chosen row count.
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

TestVideoSlotMachine::~TestVideoSlotMachine() = default;

// Saves the row count across the base reset, so a machine keeps its variant. The limits are set
// after the base call so that they replace whatever it left: 40 lines with four rows, otherwise
// 25.
void TestVideoSlotMachine::ResetMachineState() {
    const int wantedRows = rows_;
    VideoSlotMachine::ResetMachineState();
    rows_ = wantedRows == 4 ? 4 : 3;
    maxLines_ = rows_ == 4 ? 40 : 25;
    maxBetPerLine_ = 5;
    payChartPages_ = 3;
    stripLength_ = T::StripLength;
}

// --- loading and release ---------------------------------------------------------------------------

void TestVideoSlotMachine::LoadStep() {
    // Each call does one piece of loading and returns. The base class handles progress below 25.
    if (loadProgress_ < 25) {
        VideoSlotMachine::LoadStep();
        return;
    }
    // This is an exact match, so progress must land on 25. A value such as 26 would pass both this
    // step and the one at 30, and neither the images nor the effects would be loaded.
    if (loadProgress_ == 25) {
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        // The names are stored even when there is no draw manager; only the loading is skipped.
        for (int s = 0; s < T::SymbolCount; ++s) {
            textureNames_[TexSymbolFirst + s] = T::SymbolImageNames[s];
            if (draw) draw->LoadTexture(textureNames_[TexSymbolFirst + s], "General");
        }
        reelPlate_ = ReelPlateName;
        if (draw) draw->LoadTexture(reelPlate_, "General");
        // The second bound keeps the index at 2 or below even if payChartPages_ is raised.
        for (int page = 0; page < payChartPages_ && page < 3; ++page) {
            textureNames_[TexPayChartFirst + page] = PayChartPageNames[page];
            if (draw) draw->LoadTexture(textureNames_[TexPayChartFirst + page], "General");
        }
        loadProgress_ = 30;
        return;
    }
    if (loadProgress_ == 30) {
        CreateAwardEffects(sceneManager_);
        loadProgress_ = 35;
        return;
    }
    // Nothing is left to load here: progress goes 35, 40, 45, 50 over three calls before the last
    // stage takes over.
    if (loadProgress_ < 50) {
        loadProgress_ += 5;
        return;
    }
    AdvanceEmptyLoadSteps();
}

// The machine has no samples, widgets or textures beyond the engine's (which releases the symbol
// images, the reel plate and the pay-chart pages named above).
void TestVideoSlotMachine::LoadSounds() {
    VideoSlotMachine::LoadSounds();
}
void TestVideoSlotMachine::ReleaseSounds() {
    VideoSlotMachine::ReleaseSounds();
}
void TestVideoSlotMachine::DestroyControls() {
    VideoSlotMachine::DestroyControls();
}
void TestVideoSlotMachine::UnloadTextures() {
    VideoSlotMachine::UnloadTextures();
}

// --- tables ----------------------------------------------------------------------------------------------

void TestVideoSlotMachine::LoadPayTable() {
    // The base table is loaded first and then overwritten for this machine's symbols. Column c
    // holds the pay for c + 1 of a kind, which PayFor undoes with count - 1.
    VideoSlotMachine::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s)
        for (int c = 0; c < MaxCountOfAKind; ++c)
            payTable_[s][c] = T::PayTable[s][c];
}

// Also the way back from free spins, as both strip sets are written into the same reelStrips_.
void TestVideoSlotMachine::LoadReelStrips() {
    VideoSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = T::BaseStrips[r][i];
}

// Leaves stripLength_ alone, so the free-spin strips must be as long as the base strips. The base
// strips are gone until LoadReelStrips runs again.
void TestVideoSlotMachine::LoadFreeSpinReelStrips() {
    for (int r = 0; r < T::ReelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = T::FreeSpinStrips[r][i];
}

// --- evaluation -----------------------------------------------------------------------------------------

int64_t TestVideoSlotMachine::PayFor(int symbol, int count) const {
    // EvaluateLine passes a count of 0 when a line does not start with a wild; this check pays
    // nothing for it instead of reading column -1.
    if (symbol < 0 || symbol >= T::SymbolCount || count < 1 || count > MaxCountOfAKind) return 0;
    return payTable_[symbol][count - 1];
}

// Works out two pays from the left edge, one for the leading wilds alone and one for the first
// other symbol with wilds standing in, and lists only the better one. A line therefore adds at
// most one record.
void TestVideoSlotMachine::EvaluateLine(const std::vector<int32_t>& symbols, int line) {
    const int n = static_cast<int>(std::min<size_t>(symbols.size(), static_cast<size_t>(reelCount_)));
    int leadingWilds = 0;
    while (leadingWilds < n && IsWild(symbols[leadingWilds]))
        ++leadingWilds;
    const int64_t wildPay = PayFor(T::SymbolWild, leadingWilds);

    // The paying symbol is the first one that is not wild, when wilds may stand in for it.
    int symbol = -1;
    // Counts again from the first reel, so leading wilds belong to the run: wild, wild, seven,
    // seven, lemon gives two leading wilds but a run of four sevens.
    int run = 0;
    bool wildInRun = false;
    // On a line of nothing but wilds there is no other symbol; symbol stays -1 and the wild pay
    // alone decides.
    if (leadingWilds < n && StandsInFor(symbols[leadingWilds])) {
        symbol = symbols[leadingWilds];
        while (run < n && (symbols[run] == symbol || IsWild(symbols[run]))) {
            wildInRun = wildInRun || IsWild(symbols[run]);
            ++run;
        }
    }
    const int64_t symbolPay = symbol >= 0 ? PayFor(symbol, run) : 0;
    if (symbolPay == 0 && wildPay == 0) return;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // A tie goes to the symbol. A zero symbol pay cannot win here, because the case where both are
    // zero has already returned.
    if (symbolPay >= wildPay) {
        win.count = run;
        win.symbols = {symbol};
        win.amount = static_cast<int32_t>(symbolPay * betPerLine_);
        // Marks only wins in which a wild stood in for another symbol, not a win of wilds alone.
        if (wildInRun) wildWin_ = 1;
    } else {
        win.count = leadingWilds;
        win.symbols = {T::SymbolWild};
        win.amount = static_cast<int32_t>(wildPay * betPerLine_);
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

// Scatter pays multiply the whole bet, not the bet of one line: a table value of 2 at 2 coins on
// 25 lines gives 100 credits. More than five scatters pay as five, while the record keeps the real
// count.
void TestVideoSlotMachine::EvaluateScatters() {
    const int scatters = CountSymbolOnReels(T::SymbolScatter, false);
    if (scatters > 0) {
        const int64_t amount = PayFor(T::SymbolScatter, std::min(scatters, 5)) * betPerLine_ * linesPlayed_;
        if (amount > 0) {
            WinRecord win;
            win.kind = WinKindScatterAnywhere;
            win.line = -1;
            win.count = scatters;
            win.symbols = {T::SymbolScatter};
            win.amount = static_cast<int32_t>(amount);
            win.text = "Scatter Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
            AddWin(win);
        }
    }
    // The bonus game's award is paid with the spin that started it, once the game is over (its
    // record may be in the list already).
    if (bonusAwarded_) {
        // Clearing the flag afterwards keeps a later evaluation from paying the same award again.
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusAwarded_ = false;
        bonusGameTotal_ = 0;
    }
    // Cleared on every evaluation; left set, it would make CheckBonusGameTrigger refuse the next
    // bonus game.
    bonusRecordListed_ = false;
}

int64_t TestVideoSlotMachine::EvaluateStops(const int stops[5], int betPerLine, int lines) {
    // Both flags are saved because EvaluateScatters changes them: it would pay and clear a waiting
    // award, and it clears bonusRecordListed_ in any case.
    const bool oldBonusAwarded = bonusAwarded_;
    const bool oldRecordListed = bonusRecordListed_;
    bonusAwarded_ = false; // the base game alone: an award waiting to be paid stays waiting
    const int64_t total = VideoSlotMachine::EvaluateStops(stops, betPerLine, lines);
    bonusAwarded_ = oldBonusAwarded;
    bonusRecordListed_ = oldRecordListed;
    return total;
}

// --- features -------------------------------------------------------------------------------------------

bool TestVideoSlotMachine::CheckFreeSpinsTrigger() {
    // Calling this has an effect: each successful check adds spins to those left, so a trigger
    // during free spins extends them, and checking one result twice would award it twice.
    if (CountSymbolOnReels(T::SymbolScatter, false) < T::FreeSpinTriggerCount) return false;
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    ++ledger_->freeSpinTriggers;
    return true;
}

bool TestVideoSlotMachine::CheckBonusGameTrigger() {
    // The award waiting to be paid means this spin's bonus game has been played already.
    if (bonusAwarded_ || bonusRecordListed_) return false;
    // Visible cells are numbered from 1, so a row above 0 means the symbol is in view. The first,
    // third and fifth reels must all show it.
    return FindSymbolRow(0, T::SymbolBonus) > 0 && FindSymbolRow(2, T::SymbolBonus) > 0 &&
           FindSymbolRow(4, T::SymbolBonus) > 0;
}

// Only clears the state of an earlier game. The award is drawn later, once BonusRevealMs has
// passed.
void TestVideoSlotMachine::StartBonusGame() {
    bonusGameTotal_ = 0;
    bonusAwarded_ = false;
    bonusRecordListed_ = false;
}

// Draws the award once: DrawBonusAward either ends the phase, which stops the next call at the
// first test, or sets bonusRecordListed_, which sends it into the waiting branch.
void TestVideoSlotMachine::UpdateBonusGameScreen() {
    if (phase_ != PhaseBonusGame || GetTimeInState() <= BonusRevealMs) return;
    if (bonusRecordListed_) {
        // The exit animation plays out; then the engine's pause and the spin's evaluation.
        if (GetTimeInState() > BonusRevealMs + BonusExitMs) SetPhase(PhaseBonusGameEnded);
        return;
    }
    DrawBonusAward();
}

bool TestVideoSlotMachine::PlayOwedFeatureAtOnce() {
    if (phase_ != PhaseBonusGame) return false;
    // The award is drawn now if it was not yet; an exit animation is over at once.
    if (!bonusRecordListed_) DrawBonusAward();
    // When the record was not listed first, DrawBonusAward has already ended the phase and the
    // flag is still false, so the phase is not set twice.
    if (bonusRecordListed_) SetPhase(PhaseBonusGameEnded);
    return true;
}

void TestVideoSlotMachine::DrawBonusAward() {
    int totalBets = fixedBonusTotalBets_;
    // The + 1 makes the upper end reachable: for a range of 2 to 10 the remainder runs from 0 to 8
    // and is added to 2.
    if (totalBets <= 0)
        totalBets =
            T::BonusMinTotalBets +
            static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::BonusMaxTotalBets - T::BonusMinTotalBets + 1));
    lastBonusTotalBets_ = totalBets;
    // Widened to 64 bits before multiplying. Five total bets at 2 coins on 25 lines make 250
    // credits.
    bonusGameTotal_ = static_cast<int64_t>(totalBets) * betPerLine_ * linesPlayed_;
    if (developerMode_) Platform::LogLine("Dev Mode: bonus award picked: " + std::to_string(totalBets) + " total bets");
    if (observer_) observer_->OnBonusDrawn(totalBets);
    ++ledger_->bonusGames;
    // Must run while bonusGameTotal_ still holds the award, as the branch below sets it to 0.
    RecordBonusRoundAndShowStats();
    // In this mode the record is listed now and bonusAwarded_ stays false, so EvaluateScatters
    // does not add a second one. The phase stays open for the exit animation.
    if (bonusRecordBeforeExit_) {
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusGameTotal_ = 0;
        bonusRecordListed_ = true;
        return;
    }
    bonusAwarded_ = true;
    // The engine pauses on the result and then evaluates the spin, which pays the award.
    SetPhase(PhaseBonusGameEnded);
}

// --- money and statistics -------------------------------------------------------------------------------

void TestVideoSlotMachine::SwitchMoneyWorld() {
    // The session is closed before the base class switches worlds, and the stored statistics are
    // read again only afterwards.
    EndStatsSession(false);
    VideoSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
}

void TestVideoSlotMachine::OnPrepareSpin() {
    if (observer_) observer_->OnSpinStarted(*this, inFreeSpins_ != 0);
    if (inFreeSpins_) {
        ++ledger_->freeSpins;
        return;
    }
    ++ledger_->paidSpins;
    // The ledger keeps one sum per money world, in cents: 2 coins on 25 lines at a 5-cent
    // denomination add 250. Free spins have returned above, as they take no bet.
    ledger_->betCents[moneyWorld_ ? 1 : 0] +=
        static_cast<int64_t>(betPerLine_) * linesPlayed_ * DenominationValueAt(denominationIndex_);
}

int TestVideoSlotMachine::SpinReel(int reel, float speed, int reverse) {
    const int target = VideoSlotMachine::SpinReel(reel, speed, reverse);
    if (observer_) observer_->OnReelOutcome(reel, target);
    return target;
}

// The observer wants the strip entry in cell 1, one past the reel's stop. The remainder wraps it,
// so the last entry of the strip is followed by entry 0.
void TestVideoSlotMachine::OnReelStopped(int reel) {
    // The developer's insta-spin draws its stops without SpinReel; every landing reports here.
    if (observer_ && reel >= 0 && reel < reelCount_)
        observer_->OnReelOutcome(reel, (GetReel(reel).stop + 1) % stripLength_);
}

void TestVideoSlotMachine::RecordSpinStats(bool countBet) {
    // The engine records every paid spin once, when its result is settled, with the spin's whole
    // win (free spins and bonus included) as the pending win.
    if (!inFreeSpins_) {
        // Free spins are left out because their wins are already part of the paid spin's
        // pendingWin_; counting them would add the money twice. The sums are in cents, but
        // largestAward stays in credits.
        ++ledger_->settledSpins;
        ledger_->awardedCents[moneyWorld_ ? 1 : 0] += pendingWin_ * DenominationValueAt(denominationIndex_);
        ledger_->largestAward = std::max(ledger_->largestAward, pendingWin_);
    }
    VideoSlotMachine::RecordSpinStats(countBet);
}

void TestVideoSlotMachine::EndStatsSession(bool) {
    // The leaving flag is ignored, so a session ends the same way on leaving and on a change of
    // money world.
    EndOneFeatureStatsSession();
}

void TestVideoSlotMachine::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize);
}

// --- sounds ---------------------------------------------------------------------------------------------

void TestVideoSlotMachine::PlayReelStopSound(int reel) {
    // Counted before the range check, so calls with an invalid reel count too.
    ++reelStopSounds_;
    if (reel < 0 || reel >= reelCount_) return;
    // Searches the visible rows from the top and stops at the first scatter or bonus, so a reel
    // showing both plays one sound.
    for (int row = 1; row <= rows_; ++row) {
        const int symbol = liveReels_[reel].cells[row].symbol;
        if (symbol == T::SymbolScatter || symbol == T::SymbolBonus) {
            PlayFeatureSymbolSound(symbol);
            return;
        }
    }
}

std::vector<std::string> TestVideoSlotMachine::SoundFiles() {
    std::vector<std::string> files;
    for (const char* name :
         {"Intro", "SpinStart", "ReelStop", "SmallJackpot", "LargeJackpot", "ReelSpin", "Scatter", "Bonus"})
        files.push_back(std::string("Slots/TestVideoSlot/Sounds/") + name + ".ogg");
    return files;
}

std::string TestVideoSlotMachine::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return std::string(SoundFolder) + "Intro.ogg";
    case SlotSoundSpinStart:
        return std::string(SoundFolder) + "SpinStart.ogg";
    case SlotSoundReelStop:
        return std::string(SoundFolder) + "ReelStop.ogg";
    case SlotSoundSmallJackpot:
        return std::string(SoundFolder) + "SmallJackpot.ogg";
    case SlotSoundLargeJackpot:
        return std::string(SoundFolder) + "LargeJackpot.ogg";
    default:
        // Sound types this machine has no file for get an empty name.
        return std::string();
    }
}

std::string TestVideoSlotMachine::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "ReelSpin.ogg";
}

// Has to cover the symbols that PlayReelStopSound passes on, the scatter and the bonus.
std::string TestVideoSlotMachine::GetFeatureSymbolSoundName(int symbol) {
    if (symbol == T::SymbolScatter) return std::string(SoundFolder) + "Scatter.ogg";
    if (symbol == T::SymbolBonus) return std::string(SoundFolder) + "Bonus.ogg";
    return std::string();
}

void TestVideoSlotMachine::ResetCreditCounter() {
    VideoSlotMachine::ResetCreditCounter();
}

// --- forced outcomes ------------------------------------------------------------------------------------

bool TestVideoSlotMachine::ForceNextStops(const std::array<int, 5>& stops) {
    // A refusal changes nothing, so stops armed earlier stay as they were.
    if (!forcedOutcomesAllowed_) return false;
    forcedStops_ = stops;
    forcedStopsSet_ = true;
    forcedOutcomeArmed_ = 1;
    return true;
}

bool TestVideoSlotMachine::ForceNextOutcome(T::ForcedOutcome outcome) {
    // Rejects values cast from outside the enum before they index the table. Outcome 0 is accepted
    // here, although GetForcedStop does not take it from a key code.
    if (outcome < 0 || outcome >= T::OutcomeCount) return false;
    std::array<int, 5> stops{};
    for (int r = 0; r < T::ReelCount; ++r)
        stops[r] = T::ForcedOutcomeStops[outcome][r];
    return ForceNextStops(stops);
}

// Takes the stop from the first source that applies: stops armed by ForceNextStops, then a
// developer key, then a random draw.
int TestVideoSlotMachine::GetForcedStop(int reel) {
    if (reel < 0 || reel >= T::ReelCount) return 0;
    if (forcedStopsSet_) {
        // The reels must be asked in rising order. If the last one came first, it would clear the
        // armed stops and the others would fall through to the key or the random draw.
        const int stop = forcedStops_[reel];
        // The stops are used for one spin: the last reel takes them away.
        if (reel == reelCount_ - 1) forcedStopsSet_ = false;
        // The remainder of a negative number is negative in C++, so the length is added and the
        // remainder taken again: on a strip of 64, -1 becomes 63.
        return ((stop % stripLength_) + stripLength_) % stripLength_;
    }
    // The developer keys 1..6 (codes 2..7) choose the outcomes 1..6 of the table.
    const int outcome = forcedOutcome_ - 1;
    // Code 1 gives outcome 0, which fails this test and leaves the reel to the random draw.
    if (outcome >= 1 && outcome < T::OutcomeCount) return T::ForcedOutcomeStops[outcome][reel];
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(stripLength_));
}
