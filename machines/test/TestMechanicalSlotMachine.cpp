/*
 * Runs a mechanical machine with three or four reels on the engine's base class; the reel count
 * picks one table set, which supplies strips, pays and forced targets. A spin is entered in the
 * ledger as it is prepared, its reels report to the observer, and the evaluation turns lines into
 * wins. A bonus award is handed over through bonusGameTotal_ and bonusAwarded_: drawing it sets
 * them, the next evaluation pays and clears them, and no new bonus game is triggered in between.
 * Stops are counted from row 0 and targets from the middle row, so several methods convert between
 * the two.
 */
#include "machines/test/TestMechanicalSlotMachine.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsMergeFunctions.h"
#include "slots/video/VideoSlotDenominations.h"

#include <algorithm>

namespace T = TestMechanicalSlotMachineTables;

namespace {

// SoundFiles spells the same folder without the leading ../../, so a renamed folder or file has to
// be changed in both places.
const char* const SoundFolder = "../../Slots/TestMechanicalSlot/Sounds/";

// Rests on the numbering of the symbols: whatever lies between SymbolSeven and SymbolCherry can be
// replaced by a wild, including a symbol added between them later.
bool StandsInFor(int symbol) {
    return symbol >= T::SymbolSeven && symbol <= T::SymbolCherry;
}

// The middle row rests three entries below row 0.
constexpr int MiddleRow = MechanicalReelState::MiddleRow;

} // namespace

// tables_ is set in the initializer list because ResetMachineState and the strip and pay loaders
// called below read it. A reelCount other than 4 selects the three-reel tables.
TestMechanicalSlotMachine::TestMechanicalSlotMachine(VarnixGameEventListener* host, int reelCount,
                                                     Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                                                     OIS::Mouse* mouse)
    : MechanicalSlotMachine(host, sceneManager, keyboard, mouse),
      tables_(reelCount == 4 ? &T::FourReels : &T::ThreeReels) {
    ResetMachineState();
    BuildPaylines();
    InitCellPositions();
    LoadReelStrips();
    LoadPayTable();
    InitReels();
    LoadStoredStats(StatsRecordSize);
}

TestMechanicalSlotMachine::~TestMechanicalSlotMachine() = default;

int32_t TestMechanicalSlotMachine::GetGameId() {
    return tables_->reelCount == 4 ? GameIdTestMechanicalFourReel : GameIdTestMechanicalThreeReel;
}

void TestMechanicalSlotMachine::ResetMachineState() {
    // The base reset comes first so that this machine's own limits replace whatever it sets.
    MechanicalSlotMachine::ResetMachineState();
    reelCount_ = tables_->reelCount;
    // Three reels: 5 lines of up to 25 coins; four reels: 9 lines of up to 11.
    maxLines_ = tables_->reelCount == 4 ? 9 : 5;
    // With the line limits above, the largest bet is 9 x 11 = 99 coins on four reels and 5 x 25 =
    // 125 on three.
    maxBetPerLine_ = tables_->reelCount == 4 ? 11 : 25;
    payChartPages_ = 2;
    stripLength_ = T::StripLength;
}

// --- loading ----------------------------------------------------------------------------------------

void TestMechanicalSlotMachine::LoadStep() {
    // Each call does one stage and returns, with loadProgress_ as the bookmark: the base works
    // below 30, then come 30, 35, 40, 45 and 50. The images and effects are tested by equality, so
    // the base has to arrive at exactly 30; a jump to 32 would skip both.
    if (loadProgress_ < 30) {
        MechanicalSlotMachine::LoadStep();
        return;
    }
    if (loadProgress_ == 30) {
        // Without a draw manager only the texture loads are left out: the names are still stored
        // and the progress still advances.
        Varnix2DDrawManager* draw = GetVarnix2DDrawManager();
        for (int i = 0; i < 2 * T::SymbolCount; ++i) {
            symbolImageNames_[i] = T::SymbolImageNames[i];
            if (draw) draw->LoadTexture(symbolImageNames_[i], "General");
        }
        payGlassName_ = PayGlassNames[tables_->reelCount == 4 ? 1 : 0];
        if (draw) draw->LoadTexture(payGlassName_, "General");
        // The fixed 2 bounds the loop as well, so raising payChartPages_ alone loads no further
        // page.
        for (int page = 0; page < payChartPages_ && page < 2; ++page) {
            payChartPageNames_[page] = PayChartPageNames[page];
            if (draw) draw->LoadTexture(payChartPageNames_[page], "General");
        }
        loadProgress_ = 35;
        return;
    }
    if (loadProgress_ == 35) {
        CreateAwardEffects(sceneManager_);
        loadProgress_ = 40;
        return;
    }
    if (loadProgress_ < 50) {
        loadProgress_ += 5;
        return;
    }
    AdvanceEmptyLoadSteps();
}

// --- tables ----------------------------------------------------------------------------------------------

void TestMechanicalSlotMachine::LoadPayTable() {
    // The base fills the table first and these rows then replace its values. Column c holds the
    // pay for c + 1 of a kind, which is how PayFor reads it.
    MechanicalSlotMachine::LoadPayTable();
    for (int s = 0; s < T::SymbolCount; ++s)
        for (int c = 0; c < 4; ++c)
            payTable_[s][c] = tables_->payTable[s][c];
}

void TestMechanicalSlotMachine::LoadReelStrips() {
    MechanicalSlotMachine::LoadReelStrips();
    stripLength_ = T::StripLength;
    for (int r = 0; r < tables_->reelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = tables_->baseStrips[r][i];
}

// Overwrites the same reelStrips_ that LoadReelStrips fills, so that method must run again before
// the base strips are back. stripLength_ needs no change, since both sets are T::StripLength long.
void TestMechanicalSlotMachine::LoadFreeSpinReelStrips() {
    for (int r = 0; r < tables_->reelCount; ++r)
        for (int i = 0; i < T::StripLength; ++i)
            reelStrips_[r][i] = tables_->freeSpinStrips[r][i];
}

// --- evaluation -----------------------------------------------------------------------------------------

int64_t TestMechanicalSlotMachine::PayFor(int symbol, int count) const {
    // EvaluateLine relies on the 0 for a count below 1: a line without leading wilds asks for the
    // pay of 0 wilds.
    if (symbol < 0 || symbol >= T::SymbolCount || count < 1 || count > 4) return 0;
    return payTable_[symbol][count - 1];
}

// Reads the line from the left in two ways, the leading wilds as a run of their own and the first
// other symbol with wilds standing in, and adds at most one win for the better. Wild, wild, seven
// on three reels compares the pay of two wilds with that of three sevens.
void TestMechanicalSlotMachine::EvaluateLine(const std::vector<MechanicalReelCell*>& cells, int line) {
    const int n = static_cast<int>(std::min<size_t>(cells.size(), static_cast<size_t>(reelCount_)));
    int leadingWilds = 0;
    while (leadingWilds < n && IsWild(cells[leadingWilds]->symbol))
        ++leadingWilds;
    const int64_t wildPay = PayFor(T::SymbolWild, leadingWilds);

    // The paying symbol is the first one that is not wild, when wilds may stand in for it.
    int symbol = -1;
    int run = 0;
    bool wildInRun = false;
    // A line of wilds alone, or one whose first other symbol cannot be replaced, leaves symbol at
    // -1; the leading wilds may still pay.
    if (leadingWilds < n && StandsInFor(cells[leadingWilds]->symbol)) {
        symbol = cells[leadingWilds]->symbol;
        // The run is counted again from the first cell, not from leadingWilds, so wild, seven,
        // wild makes a run of 3.
        while (run < n && (cells[run]->symbol == symbol || IsWild(cells[run]->symbol))) {
            wildInRun = wildInRun || IsWild(cells[run]->symbol);
            ++run;
        }
    }
    const int64_t symbolPay = symbol >= 0 ? PayFor(symbol, run) : 0;
    if (symbolPay == 0 && wildPay == 0) return;

    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    // A tie goes to the symbol, which also marks the wild win when a wild stood in.
    if (symbolPay >= wildPay) {
        win.count = run;
        // The wilds that stood in light up with the symbol.
        win.symbols = wildInRun ? std::vector<int32_t>{symbol, T::SymbolWild} : std::vector<int32_t>{symbol};
        win.amount = static_cast<int32_t>(symbolPay * betPerLine_);
        if (wildInRun) wildWin_ = 1;
    } else {
        win.count = leadingWilds;
        win.symbols = {T::SymbolWild};
        win.amount = static_cast<int32_t>(wildPay * betPerLine_);
    }
    win.text = "Line " + std::to_string(line + 1) + " Paid: " + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol);
    AddWin(win);
}

void TestMechanicalSlotMachine::EvaluatePaylines() {
    MechanicalSlotMachine::EvaluatePaylines();
    // The bonus game's award is paid with the spin that started it, once the game is over.
    if (bonusAwarded_) {
        // The total stays set until the win has been made. Dropping the flag keeps a later
        // evaluation from paying the same award again.
        AddWin(MakeFeatureWin(T::SymbolBonus));
        bonusAwarded_ = false;
        bonusGameTotal_ = 0;
    }
}

int64_t TestMechanicalSlotMachine::EvaluateTargets(const std::array<int, 4>& targets, int betPerLine, int lines) {
    const bool oldBonusAwarded = bonusAwarded_;
    bonusAwarded_ = false; // the base game alone: an award waiting to be paid stays waiting
    // EvaluateStops rests each reel with its stop in row 1; the middle row is two further down.
    int stops[MaxReels] = {};
    // With MiddleRow at 3, target 7 becomes stop 5. Target 1 becomes -1, and adding StripLength
    // first turns that into the last index of the strip instead of a negative one.
    for (int r = 0; r < tables_->reelCount; ++r)
        stops[r] = (targets[static_cast<size_t>(r)] - (MiddleRow - 1) + T::StripLength) % T::StripLength;
    const int64_t total = EvaluateStops(stops, betPerLine, lines);
    // While the flag is down EvaluatePaylines does not touch bonusGameTotal_, so only the flag is
    // put back here.
    bonusAwarded_ = oldBonusAwarded;
    return total;
}

// --- features -------------------------------------------------------------------------------------------

bool TestMechanicalSlotMachine::CheckFreeSpinsTrigger() {
    if (CountSymbolOnReels(T::SymbolFreeSpins, false) < T::FreeSpinTriggerCount) return false;
    // Adds instead of setting, so a trigger with 3 free spins left gives 3 + FreeSpinsAwarded.
    // Each call that finds enough symbols awards again, so it must be asked once per result.
    freeSpinsLeft_ += T::FreeSpinsAwarded;
    ++ledger_->freeSpinTriggers;
    return true;
}

bool TestMechanicalSlotMachine::CheckBonusGameTrigger() {
    // The award waiting to be paid means this spin's bonus game has been played already.
    if (bonusAwarded_) return false;
    // Only the first and last reels matter; a bonus symbol on a reel between them neither helps
    // nor hinders.
    return FindSymbolRow(0, T::SymbolBonus) >= 0 && FindSymbolRow(reelCount_ - 1, T::SymbolBonus) >= 0;
}

void TestMechanicalSlotMachine::StartBonusGame() {
    // bonusShown_ has to be down for a new game, or UpdateBonusGameScreen and
    // PlayOwedFeatureAtOnce would take the award as already drawn.
    bonusGameTotal_ = 0;
    bonusAwarded_ = false;
    bonusShown_ = false;
}

void TestMechanicalSlotMachine::UpdateBonusGameScreen() {
    // Both waits are measured from the start of the state, so the award is drawn after
    // BonusRevealMs and, when the screen stays open, shown for about BonusShowMs more. bonusShown_
    // keeps repeated calls from drawing it twice.
    if (phase_ != featurePhases_.bonusGame || GetTimeInState() <= BonusRevealMs) return;
    if (!bonusShown_) {
        DrawBonusAward();
        if (!bonusStaysOpen_) EndBonusScreen();
    } else if (GetTimeInState() > BonusRevealMs + BonusShowMs) {
        EndBonusScreen();
    }
}

bool TestMechanicalSlotMachine::PlayOwedFeatureAtOnce() {
    if (phase_ != featurePhases_.bonusGame) return false;
    // The award is drawn now if it was not yet; the award on show is over at once.
    if (!bonusShown_) DrawBonusAward();
    EndBonusScreen();
    return true;
}

void TestMechanicalSlotMachine::DrawBonusAward() {
    // A fixed award above 0 leaves the generator untouched. Otherwise the + 1 makes the upper end
    // reachable: for a range of 2 to 10, % 9 gives 0 to 8 and so 2 to 10.
    int totalBets = fixedBonusTotalBets_;
    if (totalBets <= 0)
        totalBets =
            T::BonusMinTotalBets +
            static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::BonusMaxTotalBets - T::BonusMinTotalBets + 1));
    lastBonusTotalBets_ = totalBets;
    // The award scales with the bet in force: 4 total bets at 2 coins on 5 lines are 40 credits.
    // Widening the first factor keeps the whole product in 64 bits.
    bonusGameTotal_ = static_cast<int64_t>(totalBets) * betPerLine_ * linesPlayed_;
    if (observer_) observer_->OnBonusDrawn(totalBets);
    bonusAwarded_ = true;
    bonusShown_ = true;
    ++ledger_->bonusGames;
    RecordBonusRoundAndShowStats();
    // The evaluation that ends the bonus screen pays the award with the spin's own wins.
}

// --- money and statistics -------------------------------------------------------------------------------

void TestMechanicalSlotMachine::SwitchMoneyWorld() {
    // The session is closed before the switch, while moneyWorld_ still stands for the world it was
    // played in; the stored statistics are loaded after it.
    EndStatsSession(false);
    MechanicalSlotMachine::SwitchMoneyWorld();
    LoadStoredStats(StatsRecordSize);
}

void TestMechanicalSlotMachine::OnPrepareSpin() {
    if (observer_) {
        observer_->OnSpinStarted(*this, inFreeSpins_ != 0);
        // Reels this machine lacks are reported as 0, so the observer hears of MaxReels reels for
        // either variant.
        for (int r = tables_->reelCount; r < MaxReels; ++r)
            observer_->OnReelOutcome(r, 0);
    }
    if (inFreeSpins_) {
        ++ledger_->freeSpins;
        return;
    }
    ++ledger_->paidSpins;
    // Free spins have returned above, so only paid spins add a bet: 2 coins on 5 lines at a
    // denomination value of 25 add 2 x 5 x 25 = 250.
    ledger_->betCents[moneyWorld_ ? 1 : 0] +=
        static_cast<int64_t>(betPerLine_) * linesPlayed_ * DenominationValueAt(denominationIndex_);
}

void TestMechanicalSlotMachine::SpinReel(int reel, float speed) {
    MechanicalSlotMachine::SpinReel(reel, speed);
    // Reported after the base call, once the reel has been started. targetStop already counts from
    // the middle row, so it needs no conversion, unlike the resting stop in OnReelStopped.
    if (observer_ && reel >= 0 && reel < reelCount_) observer_->OnReelOutcome(reel, GetReel(reel).targetStop);
}

void TestMechanicalSlotMachine::OnReelStopped(int reel) {
    // The remainder wraps past the strip's end: a stop at the last index puts entry 2 in the
    // middle row.
    if (observer_ && reel >= 0 && reel < reelCount_)
        observer_->OnReelOutcome(reel, (GetReel(reel).stop + MiddleRow) % T::StripLength);
}

void TestMechanicalSlotMachine::OnReelsStopped() {
    // The developer's insta-spin draws its stops without SpinReel or a landing: every reel reports
    // what it shows once all are at rest.
    for (int r = 0; observer_ && r < reelCount_; ++r)
        observer_->OnReelOutcome(r, (GetReel(r).stop + MiddleRow) % T::StripLength);
    // Called last, so the observer knows the final stops before the base carries on with the
    // finished spin.
    MechanicalSlotMachine::OnReelsStopped();
}

void TestMechanicalSlotMachine::RecordSpinStats(bool countBet) {
    // The ledger takes pendingWin_ before the base call, so nothing done there can change the
    // amount noted. awardedCents is in money, largestAward in credits.
    if (!inFreeSpins_) {
        ++ledger_->settledSpins;
        ledger_->awardedCents[moneyWorld_ ? 1 : 0] += pendingWin_ * DenominationValueAt(denominationIndex_);
        ledger_->largestAward = std::max(ledger_->largestAward, pendingWin_);
    }
    MechanicalSlotMachine::RecordSpinStats(countBet);
}

void TestMechanicalSlotMachine::EndStatsSession(bool) {
    EndStatsSessionWithMerge(StatsRecordSize, MergeMechanicalBonusStats);
}

void TestMechanicalSlotMachine::BeginStatsSession() {
    OpenStatsSession(StatsRecordSize);
}

// --- sounds ---------------------------------------------------------------------------------------------

void TestMechanicalSlotMachine::PlayReelStopSound(int reel) {
    // Counted before the range check, so the counter covers every call, even for a reel that does
    // not exist.
    ++reelStopSounds_;
    if (reel < 0 || reel >= reelCount_) return;
    // Looks from the top row down and stops at the first feature symbol, so a reel showing both
    // kinds plays only the upper one's sound.
    for (int row = MechanicalReelState::TopRow; row <= MechanicalReelState::BottomRow; ++row) {
        const int symbol = GetReel(reel).cells[row].symbol;
        if (symbol == T::SymbolFreeSpins || symbol == T::SymbolBonus) {
            PlayFeatureSymbolSound(symbol);
            return;
        }
    }
}

std::vector<std::string> TestMechanicalSlotMachine::SoundFiles() {
    std::vector<std::string> files;
    for (const char* name : {"Intro", "SmallJackpot", "LargeJackpot", "ReelSpin", "FreeSpins", "Bonus"})
        files.push_back(std::string("Slots/TestMechanicalSlot/Sounds/") + name + ".ogg");
    // The engine's own: the electric buzz of the turning reels, and the shared lever and stop sounds
    // this machine uses.
    for (const char* name : {"ElecBuzz", "3ReelLeverPull", "3ReelReelStop"})
        files.push_back(std::string("Slots/Shared/Sounds/") + name + ".ogg");
    return files;
}

std::string TestMechanicalSlotMachine::GetSoundName(int type) {
    switch (type) {
    case SlotSoundIntro:
        return std::string(SoundFolder) + "Intro.ogg";
    case SlotSoundSpinStart:
        return LeverPullSoundPath;
    case SlotSoundReelStop:
        return ReelStopSoundPath;
    case SlotSoundSmallJackpot:
        return std::string(SoundFolder) + "SmallJackpot.ogg";
    case SlotSoundLargeJackpot:
        return std::string(SoundFolder) + "LargeJackpot.ogg";
    default:
        return std::string();
    }
}

std::string TestMechanicalSlotMachine::GetReelSpinLoopName() {
    return std::string(SoundFolder) + "ReelSpin.ogg";
}

std::string TestMechanicalSlotMachine::GetFeatureSymbolSoundName(int symbol) {
    // These are the two symbols PlayReelStopSound looks for; another feature symbol has to be
    // added in both methods.
    if (symbol == T::SymbolFreeSpins) return std::string(SoundFolder) + "FreeSpins.ogg";
    if (symbol == T::SymbolBonus) return std::string(SoundFolder) + "Bonus.ogg";
    return std::string();
}

// --- forced outcomes ------------------------------------------------------------------------------------

bool TestMechanicalSlotMachine::ForceNextTargets(const std::array<int, 4>& targets) {
    // A refused call changes nothing, so targets armed earlier stay armed. The values are stored
    // unchecked, as GetForcedStop wraps them onto the strip.
    if (!forcedOutcomesAllowed_) return false;
    forcedTargets_ = targets;
    forcedTargetsSet_ = true;
    forcedOutcomeArmed_ = 1;
    return true;
}

bool TestMechanicalSlotMachine::ForceNextOutcome(T::ForcedOutcome outcome) {
    if (outcome < 0 || outcome >= T::OutcomeCount) return false;
    std::array<int, 4> targets{};
    // Copies T::MaxReels entries for either variant; with three reels the fourth is never used,
    // because GetForcedStop turns that reel away.
    for (int r = 0; r < T::MaxReels; ++r)
        targets[static_cast<size_t>(r)] = tables_->forcedTargets[outcome][r];
    return ForceNextTargets(targets);
}

int TestMechanicalSlotMachine::GetForcedStop(int reel) {
    if (reel < 0 || reel >= tables_->reelCount) return 0;
    // Expects the reels to be asked in ascending order: if the last one came first, the others
    // would fall through to the developer keys or a random stop.
    if (forcedTargetsSet_) {
        const int target = forcedTargets_[static_cast<size_t>(reel)];
        // The targets are used for one spin: the last reel takes them away.
        if (reel == reelCount_ - 1) forcedTargetsSet_ = false;
        // The remainder keeps the sign of a negative target, so -1 stays -1 until StripLength is
        // added, giving the last index; the second remainder brings the other targets back into
        // range.
        return ((target % T::StripLength) + T::StripLength) % T::StripLength;
    }
    // The developer keys 1..6 (codes 2..7) choose the outcomes 1..6 of the table.
    const int outcome = forcedOutcome_ - 1;
    // Outcome 0 is left out, so a forcedOutcome_ of 0 or 1 ends in the random stop below, drawn
    // separately for each reel.
    if (outcome >= 1 && outcome < T::OutcomeCount) return tables_->forcedTargets[outcome][reel];
    return static_cast<int>(RandomUInt32() % static_cast<uint32_t>(T::StripLength));
}
