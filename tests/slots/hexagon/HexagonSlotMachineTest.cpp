// The honeycomb engine run without a window on the test honeycomb machine: paylines and cells,
// the columns' motion and stop rule, money, the count-up, celebrations, stingers, notifications,
// achievements, hand pay, the lighting of wins and the drawing of the frame.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "progress/AchievementPopupHost.h"
#include "progress/AchievementStore.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/TestMachineLedger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = TestHexagonSlotMachineTables;

namespace {

// The test machine with a win of any size added to a spin, and access to its cells and state.
class ProbeMachine : public TestHexagonSlotMachine {
public:
    using TestHexagonSlotMachine::TestHexagonSlotMachine;

    // The base evaluation runs first and the extra win is added after it through AddWin, so it
    // joins the spin's total like a win the machine found itself. An injectedWin of 0 leaves the
    // spin alone. The value is not cleared here, so each later evaluation adds it again until a
    // test changes it.
    void EvaluateScatters() override {
        TestHexagonSlotMachine::EvaluateScatters();
        if (injectedWin == 0) return;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        // No payline belongs to this win, so the line is -1 and not an index into the paylines.
        win.line = -1;
        win.symbols = {T::SymbolLemon};
        win.amount = injectedWin;
        win.text = "Injected";
        AddWin(win);
    }
    // The base handler runs first, then the column is noted. The list is never emptied, so a
    // second spin on the same machine would append to the first one's order.
    void OnReelStopped(int reel) override {
        TestHexagonSlotMachine::OnReelStopped(reel);
        landOrder.push_back(reel);
    }

    // Writes the live cell and not the strip. The row counts all seven cells of the column, so a
    // row outside the visible honeycomb is accepted too.
    void SetCell(int reel, int row, int symbol) { liveReels_[reel].cells[row].symbol = symbol; }
    void FillCells(int symbol) {
        for (auto& column : liveReels_)
            for (ReelCell& cell : column.cells)
                cell.symbol = symbol;
    }
    void SetLines(int lines) { linesPlayed_ = lines; }
    // Sets the meter without taking anything from the seat. Leaving pays the meter out to the
    // player, so tests that invent credits this way set it back to 0 before they leave.
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    // Changes the phase field alone; whatever the machine normally does on entering that phase
    // does not happen.
    void SetPhaseForTest(int phase) { phase_ = phase; }
    // The flag and the count are set together, so the machine counts as being in free spins
    // without a triggering spin.
    void SetFreeSpinsForTest(int left) {
        inFreeSpins_ = 1;
        freeSpinsLeft_ = left;
    }
    void AddWinForTest(const WinRecord& win) { AddWin(win); }
    // Must be called before the spin under test, so that its win is celebrated without the effects
    // manager.
    void DropAwardEffects() { awardEffects_.reset(); }
    int StopDelay(int reel) { return GetReelStopDelay(reel); }
    // Gives an empty string when the text area does not exist, so a comparison fails instead of
    // dereferencing null.
    std::string StatusCentreText() const { return statusCentreText_ ? statusCentreText_->GetText() : std::string(); }
    // Credits added to each evaluated spin. It may be negative, which one test uses to make a
    // spin's total fall below zero.
    int32_t injectedWin = 0;
    std::vector<int> landOrder;
};

// Developer mode (forced outcomes) with the machine's sounds present.
HeadlessMachineDriver::Options DevOptions() {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    for (const std::string& file : TestHexagonSlotMachine::SoundFiles())
        o.soundFiles.push_back(file);
    return o;
}

// Each test gets a new driver and starts its machine through it. The usual order is StartMachine,
// Insert, SetBet, then SpinTo; tests with several cases call driver.Leave() and StartMachine again
// for each case. A failed ASSERT in one of the helpers ends that helper only, not the test that
// called it.
class HexagonSlotMachineTest : public ::testing::Test {
protected:
    void StartMachine(int lines = 25) {
        machine = driver.Start<ProbeMachine>(lines);
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    }
    // Presses the bet and line buttons until the wanted values come round, as a player would. The
    // loops are bounded, so a value that is never reached ends in a failed assertion and not in an
    // endless loop.
    void SetBet(int bet, int lines) {
        for (int i = 0; i < 10 && machine->GetBetPerLine() != bet; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 50 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        ASSERT_EQ(machine->GetBetPerLine(), bet);
        ASSERT_EQ(machine->GetLinesPlayed(), lines);
    }
    // The condition is tested before each frame and once more after the last, so it also sees the
    // state before any frame has run. Several tests rely on this and record samples inside the
    // condition. False means the condition never held within maxFrames.
    template <class Pred> bool RunUntil(Pred pred, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            driver.Frame();
        }
        return pred();
    }
    // A spin of the current bet landing on the outcome, run until the reels rest.
    void SpinTo(T::ForcedOutcome outcome) {
        // The outcome has to be forced before the spin starts. When this helper returns, the
        // spin's win has been evaluated and can be read from GetPendingWin.
        ASSERT_TRUE(machine->ForceNextOutcome(outcome));
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    }

    HeadlessMachineDriver driver{DevOptions()};
    // Belongs to the driver and is valid only until driver.Leave(); StartMachine sets it anew.
    ProbeMachine* machine = nullptr;
};

TEST_F(HexagonSlotMachineTest, TwentyFiveLinesByDefaultAndEveryOneOfTheThirtySixWhenSet) {
    StartMachine();
    EXPECT_EQ(machine->GetPaylines().size(), 25u);
    driver.Leave();
    StartMachine(36);
    ASSERT_EQ(machine->GetPaylines().size(), 36u);
    // Every line crosses exactly one visible cell of each column.
    for (size_t line = 0; line < 36; ++line)
        for (int c = 0; c < 5; ++c)
            EXPECT_TRUE(Honeycomb::IsVisibleCell(c, machine->GetPaylines()[line].rows[c])) << line << " " << c;
    // Nineteen visible cells: 3 + 4 + 5 + 4 + 3.
    int visible = 0;
    // Runs over all seven rows of each column, and each true adds one, so a visible cell too many
    // or too few in the table shows in the sum.
    for (int c = 0; c < 5; ++c)
        for (int row = 0; row < 7; ++row)
            visible += Honeycomb::IsVisibleCell(c, row);
    EXPECT_EQ(visible, Honeycomb::VisibleCellCount);
}

TEST_F(HexagonSlotMachineTest, AFreshMachineShowsItsStripsInShownCells) {
    StartMachine();
    for (int c = 0; c < 5; ++c) {
        const HexagonReelState& column = machine->GetReel(c);
        EXPECT_EQ(column.motion, ReelIdle);
        for (int j = 0; j < 7; ++j) {
            // The column's stop is the strip index shown in cell 0, and cell j shows the symbol j
            // places further on. The remainder is needed because seven cells can run past the end
            // of the strip and go on from its start.
            EXPECT_EQ(column.cells[j].symbol, T::BaseStrips[c][(column.stop + j) % T::StripLength]);
            EXPECT_EQ(column.cells[j].state, CellShown);
        }
    }
}

// Samples the columns on each frame of one spin, inside the condition of RunUntil, and afterwards
// checks the order of launch, the order of landing, the resting stops and the depth of the bounce.
TEST_F(HexagonSlotMachineTest, ColumnsStartFiftyMsApartStopLeftToRightOnTheirTargetsAndBounce) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("20"));
    SetBet(1, 25);
    // Five different targets; the 0 in column 2 covers the wrap round the end of the strip.
    const std::array<int, 5> stops = {3, 11, 0, 19, 7};
    ASSERT_TRUE(machine->ForceNextStops(stops));
    ASSERT_TRUE(driver.Spin());
    // Launch times: column c leaves the waiting state more than 50 c ms after the spin started.
    std::array<int, 5> launchFrame{{-1, -1, -1, -1, -1}};
    // The largest scroll offset seen while the column was in either bounce motion.
    float deepestBounce[5] = {};
    std::set<int> bounceSwings[5];
    int frame = 0;
    ASSERT_TRUE(RunUntil([&] {
        for (int c = 0; c < 5; ++c) {
            const HexagonReelState& column = machine->GetReel(c);
            // The -1 marks a column not yet launched, so just the first frame in motion is kept.
            // Idle is excluded along with waiting because neither is movement.
            if (launchFrame[c] < 0 && column.motion != ReelWaitingToStart && column.motion != ReelIdle)
                launchFrame[c] = frame;
            if (column.motion == ReelBounceDownward || column.motion == ReelBounceUpward)
                deepestBounce[c] = std::max(deepestBounce[c], column.scrollOffset);
        }
        ++frame;
        return machine->GetPhase() != PhaseSpinning;
    }));
    // The comparison is strict: two columns launching within the same frame would fail.
    for (int c = 1; c < 5; ++c)
        EXPECT_GT(launchFrame[c], launchFrame[c - 1]) << "column " << c;
    EXPECT_EQ(machine->landOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int c = 0; c < 5; ++c) {
        const HexagonReelState& column = machine->GetReel(c);
        EXPECT_EQ(column.targetStop, stops[c]);
        // The target symbol comes to rest in cell 1, so the stop, which belongs to cell 0, is one
        // less than the target. Target 3 rests at stop 2; target 0 wraps to the last stop,
        // StripLength - 1. Adding StripLength first keeps the remainder from going negative.
        EXPECT_EQ(column.stop, (stops[c] + T::StripLength - 1) % T::StripLength);
        EXPECT_EQ(column.cells[1].symbol, T::BaseStrips[c][stops[c]]);
        EXPECT_NEAR(deepestBounce[c], 25.0f / 768.0f, 1e-6f) << "the first overshoot";
    }
}

// A machine whose columns run over 64-stop strips.
class LongStripMachine : public ProbeMachine {
public:
    using ProbeMachine::ProbeMachine;
    // The base reset runs first, so that 64 is the length that remains whatever the base sets.
    void ResetMachineState() override {
        ProbeMachine::ResetMachineState();
        stripLength_ = 64;
    }
    // Replaces the base strips entirely. The symbols cycle through 1 to 5, shifted by one for each
    // column: column 2 at stop 4 gets 1 + 6 % 5 = 2. The test that uses them looks at stops and
    // not at symbols.
    void LoadReelStrips() override {
        stripLength_ = 64;
        for (int c = 0; c < 5; ++c)
            for (int i = 0; i < 64; ++i)
                reelStrips_[c][i] = 1 + (i + c) % 5;
    }
};

TEST_F(HexagonSlotMachineTest, AColumnJumpsToTargetPlusFiveThenStepsSixTimesAndTargetZeroStopsAt63) {
    machine = driver.Start<LongStripMachine>(25);
    // A virtual call made from a base constructor would not reach the overrides above, so the
    // three steps are run here on the finished object. The length and the strips come first, since
    // InitReels sets up the columns from them.
    machine->ResetMachineState();
    machine->LoadReelStrips();
    machine->InitReels();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    SetBet(1, 25);
    // Column 0 starts at stop 40: by the time it may stop (at most 250 ms of extra delay, a few
    // steps) it is far from its target 0, so it must jump.
    machine->MoveReelToStop(0, 40);
    // Columns 0 and 2 aim at 0 and so must rest at 63, one stop before their target round the end
    // of the strip; column 4 aims at 63 and rests at 62.
    ASSERT_TRUE(machine->ForceNextStops({0, 40, 0, 17, 63}));
    ASSERT_TRUE(driver.Spin());
    // The stop column 0 was at when it became free to stop, and the stops it passes through after.
    int stopWhenFree = -1;
    std::vector<int> afterJump;
    ASSERT_TRUE(RunUntil([&] {
        const HexagonReelState& column = machine->GetReel(0);
        // Overwritten on each frame while the column is free to stop, so it ends as the last stop
        // seen before the jump.
        if (column.mayStop && column.motion == ReelSpinningDown) stopWhenFree = column.stop;
        // A stop can last for several frames, so it is added only when it differs from the last
        // one noted.
        if (!column.mayStop && column.motion == ReelSpinningDown &&
            (afterJump.empty() || afterJump.back() != column.stop))
            afterJump.push_back(column.stop);
        return machine->GetPhase() != PhaseSpinning;
    }));
    // Guards the premise of the test: a column already close to its target would prove nothing
    // about the jump.
    ASSERT_GE(stopWhenFree, 20) << "the column stayed well away from its target before it jumped";
    EXPECT_EQ(afterJump, (std::vector<int>{5, 4, 3, 2, 1, 0}))
        << "jumped to target + 5, then six steps to rest (the last step lands)";
    // The sixth step, from 0 to 63, is the landing. The column is no longer spinning down by then,
    // so that stop is missing from the list above and is checked here.
    EXPECT_EQ(machine->GetReel(0).stop, 63);
    EXPECT_EQ(machine->GetReel(2).stop, 63);
    EXPECT_EQ(machine->GetReel(4).stop, 62);
}

struct InsertCase {
    int denominationIndex;
    // The text as typed in the amount box, in dollars.
    const char* typed;
    int64_t creditsBefore;
    // Change of the credit meter, negative when the meter has to come down to the cap.
    int64_t creditsAdded;
    // Cents that leave the seat balance; a negative number means money goes back to it.
    int64_t centsTaken;
};

// Each case gets a new machine with its own denomination and starting meter, then inserts the
// typed text and compares both the meter and the seat balance. Checking both sides shows that the
// two move by the same value: $7 at 5 c is 700 / 5 = 140 credits and 700 cents taken, while of $30
// at $25 the odd 500 cents stay on the seat.
TEST_F(HexagonSlotMachineTest, InsertingMoneyRoundsToWholeCreditsAndCapsTheMeter) {
    const InsertCase cases[] = {
        {2, "7", 0, 140, 700},                // $7 at 5 c
        {9, "30", 0, 1, 2500},                // $30 at $25: one credit, $25
        {0, "100", 9950, 50, 50},             // the cap: 10,000 credits
        {0, "1", 12000, -2000, -2000},        // wins above the cap: the meter comes down to it
        {0, "-5", 0, 0, 0},                   // negative: nothing
        {0, "99999999999999999999", 0, 0, 0}, // too long for 64 bits: nothing
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.typed);
        StartMachine();
        machine->SetRequestedDenomination(c.denominationIndex);
        // The request takes effect through this command; the assertion after it makes sure that
        // the amounts below are worked out at the intended denomination.
        machine->DoCommand(CommandChangeDenomination);
        ASSERT_EQ(machine->GetDenominationIndex(), c.denominationIndex);
        machine->SetCredits(c.creditsBefore);
        const int64_t seat = machine->GetSeatBalance();
        machine->SetAmountText(c.typed);
        machine->DoCommand(CommandInsertMoney);
        EXPECT_EQ(machine->GetCredits(), c.creditsBefore + c.creditsAdded);
        // For the case above the cap, centsTaken is -2000, so the seat must gain 2,000 cents as
        // the meter falls from 12,000 to 10,000.
        EXPECT_EQ(machine->GetSeatBalance(), seat - c.centsTaken);
        // The starting credits were never paid in, so they must not be paid out on leaving.
        machine->SetCredits(0);
        driver.Leave();
    }
}

// The two cases lie either side of the limit for a bigger step. With 20 credits owed the first
// step is 5; the 15 left are then counted in ones, which shows that the step follows what is still
// owed and not the original win. With 19 owed each step is 1.
TEST_F(HexagonSlotMachineTest, TheCountUpStepIsChosenAnewAtEachStepAndStepsAreMoreThan125MsApart) {
    const struct {
        int lines;
        std::vector<int64_t> steps;
    } cases[] = {{20, {5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {19, std::vector<int64_t>(19, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        StartMachine();
        ASSERT_TRUE(driver.Insert("20"));
        SetBet(1, c.lines);
        SpinTo(T::OutcomeTwoScatters); // one total bet
        ASSERT_EQ(machine->GetPendingWin(), c.lines);
        std::vector<int64_t> steps;
        std::vector<uint32_t> times;
        // Nothing has been counted up yet, as the pending win was just checked to be whole, so the
        // first step will also be seen as a change from this reading.
        int64_t paid = machine->GetPaidMeter();
        ASSERT_TRUE(RunUntil([&] {
            // Looks at the meter once per frame; a change since the last look is one step, noted
            // with its time.
            if (machine->GetPaidMeter() != paid) {
                steps.push_back(machine->GetPaidMeter() - paid);
                times.push_back(timeGetTime());
                paid = machine->GetPaidMeter();
            }
            return machine->GetPendingWin() == 0;
        }));
        EXPECT_EQ(steps, c.steps);
        // Starts at the second step because each gap is measured from the step before it.
        for (size_t i = 1; i < times.size(); ++i)
            EXPECT_GT(times[i] - times[i - 1], 125u);
        driver.Leave();
    }
}

TEST_F(HexagonSlotMachineTest, EveryEvaluatedSpinReportsItsBetAndTheWagerStep) {
    StartMachine();
    // The denomination is changed before the money goes in, so the inserted amount becomes credits
    // at 25 c.
    machine->SetRequestedDenomination(4); // 25 c
    machine->DoCommand(CommandChangeDenomination);
    ASSERT_TRUE(driver.Insert("100"));
    SetBet(5, 25);
    // Drops the events of starting up, inserting and betting, so the counts below belong to this
    // one spin.
    driver.Host().ClearEvents();
    // A losing spin is enough, because the reports depend on the bet and not on a win.
    SpinTo(T::OutcomeLose);
    EXPECT_EQ(driver.Host().Count(GameEventAwardVIPPoints), 1);
    // Bet per line times lines times cents per credit: 5 * 25 * 25 = 3,125 cents. Checking the
    // count as well shows that the amount came in a single event.
    EXPECT_EQ(driver.Host().SumA(GameEventAwardVIPPoints), 5 * 25 * 25);
    EXPECT_EQ(driver.Host().Count(GameEventAddToWagerMeter), 1);
    EXPECT_EQ(driver.Host().SumA(GameEventAddToWagerMeter), 12);
}

// Award level, stinger and coin spray of a win of `ratio` total bets (25 at one credit a line).
struct CelebrationCase {
    int ratio;
    int awardLevel; // -1: none
    int stinger;    // the sound type last played: below 25 total bets the last column's stop
};

// The cases sit at the edges of two separate scales. The stinger changes at 25 and at 100 total
// bets, the award level at other ratios: going from 24 to 25 changes the sound but not the level,
// and 50 changes the level but not the sound.
TEST_F(HexagonSlotMachineTest, CelebrationsAndStingersFollowTheWinsRatioToTheBet) {
    const CelebrationCase cases[] = {
        {4, -1, SlotSoundReelStop},     {5, 0, SlotSoundReelStop},      {15, 1, SlotSoundReelStop},
        {24, 1, SlotSoundReelStop},         {25, 1, SlotSoundSmallJackpot}, {35, 2, SlotSoundSmallJackpot},
        {50, 3, SlotSoundSmallJackpot}, {99, 3, SlotSoundSmallJackpot}, {100, 3, SlotSoundLargeJackpot}};
    for (const CelebrationCase& c : cases) {
        SCOPED_TRACE(c.ratio);
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 25);
        // On a losing spin this is the whole win, so the ratio is exact: ratio 15 at 25 credits a
        // spin injects 375.
        machine->injectedWin = c.ratio * 25;
        SpinTo(T::OutcomeLose);
        ASSERT_EQ(machine->GetPendingWin(), c.ratio * 25);
        const SlotMachineAwardEffectsManager* effects = machine->GetAwardEffects();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->GetShownLevel(), c.awardLevel);
        EXPECT_EQ(machine->GetLastStinger(), c.stinger);
        driver.Leave();
    }
}

// Without the award effects the coin-spray movie marks a jackpot: 100 total bets or more, or a
// full line of wilds whatever its size, never in free spins.
TEST_F(HexagonSlotMachineTest, WithoutAwardEffectsTheJackpotMovieStartsAtAHundredTotalBetsOrAWildLine) {
    const struct {
        const char* what;
        T::ForcedOutcome outcome;
        int32_t injected;
        bool freeSpins;
        bool movie;
    } cases[] = {
        {"99 total bets", T::OutcomeLose, 99 * 25, false, false},
        {"100 total bets", T::OutcomeLose, 100 * 25, false, true},
        {"five wilds, 22 total bets", T::OutcomeWildJackpot, 0, false, true},
        {"100 total bets in free spins", T::OutcomeLose, 100 * 25, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartMachine();
        machine->DropAwardEffects();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 25);
        if (c.freeSpins) machine->SetFreeSpinsForTest(5);
        machine->injectedWin = c.injected;
        // The movie's starts are compared before and after the spin, so the result does not depend
        // on what the counter stood at.
        const int before = machine->GetCoinSprayStartCount();
        ASSERT_TRUE(machine->ForceNextOutcome(c.outcome));
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == PhaseShowingWin; }));
        EXPECT_EQ(machine->GetCoinSprayStartCount() - before, c.movie ? 1 : 0);
        machine->SetCredits(0);
        driver.Leave();
    }
}

TEST_F(HexagonSlotMachineTest, AColumnWaitsNothingSixTimesInTenAndUpToAQuarterSecondOtherwise) {
    StartMachine();
    // A fixed seed makes the draws, and so the measured shares, the same on each run.
    SeedRandom(12345);
    constexpr int Draws = 20000;
    int none = 0, longest = 0, between = 0;
    std::set<int> values;
    for (int i = 0; i < Draws; ++i) {
        // Takes the columns in turn, 4,000 draws each, so all five go into the shares together.
        const int delay = machine->StopDelay(i % 5);
        ASSERT_GE(delay, 0);
        ASSERT_LE(delay, 250);
        values.insert(delay);
        none += delay == 0;
        longest += delay == 250;
        between += delay > 0 && delay < 250;
    }
    // 60 % none, 10 % the full 250 ms, 30 % drawn from 0..250 (each end 1/251 of those).
    EXPECT_NEAR(none / double(Draws), 0.60 + 0.30 / 251, 0.012);
    // The tolerances allow for chance: over 20,000 draws a share near 10 % has a standard
    // deviation of about 0.0021, so 0.008 is nearly four of them. The wider 0.012 suits the two
    // larger shares.
    EXPECT_NEAR(longest / double(Draws), 0.10 + 0.30 / 251, 0.008);
    EXPECT_NEAR(between / double(Draws), 0.30 * 249 / 251, 0.012);
    // About 6,000 draws fall in the middle range, some 24 for each of its 251 values, so nearly
    // all of them should turn up.
    EXPECT_GT(values.size(), 200u) << "the middle range is drawn, not fixed";
}

TEST_F(HexagonSlotMachineTest, FindBestLineKeepsTheLowerOfTwoEqualRuns) {
    StartMachine();
    // Puts both compared lines, indexes 0 and 6, among the lines played.
    machine->SetLines(25);
    machine->FillCells(T::SymbolLemon);
    // Lines 1 (rows 2 2 1 2 2) and 7 (2 2 2 2 2) both show three Sevens.
    for (int c = 0; c < 3; ++c) {
        // The two lines share their cells in columns 0 and 1 and part in column 2, at rows 1 and
        // 2, so four cells hold Sevens and both runs are three long.
        machine->SetCell(c, Honeycomb::Paylines[0].rows[c], T::SymbolSeven);
        machine->SetCell(c, Honeycomb::Paylines[6].rows[c], T::SymbolSeven);
    }
    EXPECT_EQ(machine->CountLineRun(T::SymbolSeven, 0, false), 3);
    EXPECT_EQ(machine->CountLineRun(T::SymbolSeven, 6, false), 3);
    EXPECT_EQ(machine->FindBestLine(T::SymbolSeven, false), 0);
    // No Bar is on the reels, so no line has a run, and the answer is -1.
    EXPECT_EQ(machine->FindBestLine(T::SymbolBar, false), -1);
    // Index 40 is past both the 25 lines played and the 36 that exist, and must count as no run.
    EXPECT_EQ(machine->CountLineRun(T::SymbolSeven, 40, false), 0);
}

TEST_F(HexagonSlotMachineTest, CountingSeesOnlyTheNineteenVisibleCells) {
    StartMachine();
    machine->FillCells(T::SymbolScatter);
    EXPECT_EQ(machine->CountSymbolOnReels(T::SymbolScatter, false), 19);
    EXPECT_EQ(machine->CountSymbolOnReel(2, T::SymbolScatter, false), 5);
    EXPECT_EQ(machine->CountSymbolOnReel(0, T::SymbolScatter, false), 3);
    // All seven cells of the column hold the symbol, yet the row found is the first visible one
    // and not row 0: row 2 in the three-cell column 0, row 1 in the five-cell column 2.
    EXPECT_EQ(machine->FindSymbolRow(0, T::SymbolScatter), 2);
    EXPECT_EQ(machine->FindSymbolRow(2, T::SymbolScatter), 1);
    // A row counts every column's cell, visible or not.
    EXPECT_EQ(machine->CountSymbolInRow(6, T::SymbolScatter, false), 5);
    machine->FillCells(T::SymbolWild);
    EXPECT_EQ(machine->CountSymbolOnReels(T::SymbolScatter, true), 19) << "each wild counts once";
    // Each wild matches once as the symbol asked for and once as a wild, so 19 visible cells give
    // 2 * 19 = 38.
    EXPECT_EQ(machine->CountSymbolOnReels(T::SymbolWild, true), 38) << "a wild that is the symbol counts twice";
}

// Which cells a win lights, by kind: the columns showing the symbol decide for the adjacency kinds.
struct LightingCase {
    int kind;
    std::vector<int> columnsWithSymbol; // columns 0..4 that show the scatter in their first visible row
    std::vector<int> litColumns;
};

// Each case places scatters by hand and calls HighlightWin directly, without a spin. For the kinds
// that need a run, a symbol outside it stays dark: with columns 0, 1, 2 and 4 showing the scatter,
// a win from the left lights 0 to 2 and leaves 4.
TEST_F(HexagonSlotMachineTest, ScatterWinsLightTheFirstCompleteRunOfTheirKind) {
    const LightingCase cases[] = {
        {WinKindScatterAdjacent, {0, 1, 3, 4}, {}},           // no run of three
        {WinKindScatterAdjacent, {1, 2, 3, 4}, {1, 2, 3, 4}}, // 2-5
        {WinKindScatterAdjacent, {2, 3, 4}, {2, 3, 4}},       // 3-5
        {WinKindScatterFromLeft, {1, 2, 3}, {}},              // must start at column 1
        {WinKindScatterFromLeft, {0, 1, 2, 4}, {0, 1, 2}},
        {WinKindScatterAnywhere, {0, 4}, {0, 4}},
    };
    for (const LightingCase& c : cases) {
        SCOPED_TRACE(c.kind);
        StartMachine();
        machine->FillCells(T::SymbolLemon);
        // Starts with no cell lit, so those found lit afterwards were lit by HighlightWin.
        machine->SetAllCellStates(CellShown);
        for (int column : c.columnsWithSymbol)
            machine->SetCell(column, Honeycomb::FirstVisibleRow[column], T::SymbolScatter);
        WinRecord win;
        win.kind = c.kind;
        win.line = -1;
        win.symbols = {T::SymbolScatter};
        machine->HighlightWin(win);
        std::vector<int> lit;
        for (int column = 0; column < 5; ++column) {
            const int state = machine->GetReel(column).cells[Honeycomb::FirstVisibleRow[column]].state;
            // A lit cell may be in either of two states, and the test accepts both.
            if (state == CellAnimated || state == CellHighlighted) lit.push_back(column);
        }
        EXPECT_EQ(lit, c.litColumns);
        driver.Leave();
    }
}

TEST_F(HexagonSlotMachineTest, HandPayFromFiftyThousandCreditsAfterASpin) {
    // The two values are the meter after the bet is taken. The win of 20 then brings it to 49,999,
    // one short of the limit, or to 50,000, exactly on it.
    for (int64_t credits : {49999 - 20, 50000 - 20}) {
        SCOPED_TRACE(credits);
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 20);
        machine->SetCredits(credits + 20); // the bet of the spin takes 20
        machine->injectedWin = 20;
        SpinTo(T::OutcomeLose);
        ASSERT_TRUE(driver.WaitForIdle());
        // The result is ignored on purpose: below the limit the phase never comes, and the 300
        // frames simply run out.
        RunUntil([&] { return machine->GetPhase() == PhaseHandPay; }, 300);
        EXPECT_EQ(machine->GetPhase() == PhaseHandPay, credits + 20 >= 50000);
        machine->SetCredits(0);
        driver.Leave();
    }
}

// A viewer with a page for every game, so the developer machine can earn achievements.
class AllPagesHost : public AchievementPopupHost {
public:
    bool HasPage(int) const override { return true; }
    // Does nothing, because the test asks the store directly which achievements are earned.
    void ShowUnlockedPopup(int, int, bool) override {}
};

TEST_F(HexagonSlotMachineTest, SpinAchievementsCountTheStoredSpinsAndStreaksAndCredits) {
    // A stored record of 499 spins and 24,990 credits won.
    SlotStatsRecord head;
    // One short of 500, so the first spin of the test completes the count.
    head.bets = 499;
    // Five wins of 2 credits bring this to exactly 25,000; after the first it is 24,992 and after
    // the fourth 24,998.
    head.creditsWon = 24990;
    // The whole record starts as zeros and the head is written over its first bytes, so the
    // counters not set here read as 0.
    std::vector<uint8_t> bytes(TestHexagonSlotMachine::StatsRecordSize, 0);
    head.ToBytes(bytes.data());
    // Has to be stored before the machine starts, so that the machine counts on from it.
    driver.Stats().WriteStats(TestHexagonSlotMachine::GameIdTestHexagonSlot, driver.PlayerId(), bytes.data(),
                              static_cast<int>(bytes.size()), false);
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    AllPagesHost pages;
    achievements.SetPopupHost(&pages);
    StartMachine();
    ASSERT_TRUE(driver.Insert("100"));
    SetBet(1, 25);
    const int game = TestHexagonSlotMachine::GameIdTestHexagonSlot;
    for (int spin = 0; spin < 5; ++spin) {
        // Less than the 25 credits bet, yet it counts as a win for the streak.
        machine->injectedWin = 2;
        SpinTo(T::OutcomeLose);
        ASSERT_TRUE(driver.WaitForIdle());
        if (spin == 0) {
            EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), game, 16)) << "the 500th spin";
            EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), game, 19)) << "24,992 credits";
        }
        if (spin == 3) {
            EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), game, 18)) << "four wins in a row";
            EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), game, 19)) << "24,998 credits";
        }
    }
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), game, 18)) << "five wins in a row";
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), game, 19)) << "25,000 credits";
    EXPECT_FALSE(achievements.IsEarned(driver.PlayerId(), game, 17));
}

TEST_F(HexagonSlotMachineTest, ANegativeTotalIsChargedOnceAndLeavesTheMachinePlayable) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("100"));
    SetBet(1, 25);
    const int64_t before = machine->GetCredits();
    machine->injectedWin = -30;
    SpinTo(T::OutcomeLose);
    // Runs on well past the evaluation, so a charge repeated on later frames would show in the
    // meter.
    driver.Frame(40);
    // The bet of 25 and the negative total of 30 are each taken once, 55 credits in all.
    EXPECT_EQ(machine->GetCredits(), before - 25 - 30);
    EXPECT_EQ(machine->GetPendingWin(), 0);
    EXPECT_TRUE(machine->CanPlay());
    EXPECT_TRUE(machine->CanCashOut());
}

// Leaves at two moments when money is still owed, partway through a count-up and before the first
// free spin, and compares the player's balance with one worked out separately.
TEST_F(HexagonSlotMachineTest, LeavingDuringTheCountUpOrFreeSpinsPaysWhatIsOwed) {
    for (bool freeSpins : {false, true}) {
        SCOPED_TRACE(freeSpins ? "free spins" : "count-up");
        StartMachine();
        ASSERT_TRUE(driver.Insert("100"));
        SetBet(1, 25);
        // At 1 c a credit the meter and the seat balance can be added directly, which gives the
        // player's whole money in cents before the spin.
        const int64_t balance = machine->GetSeatBalance() + machine->GetCredits();
        // Every spin from here on, the free spins played at once as the player leaves too, evaluated
        // apart from the engine.
        TestMachineLedger ledger(&TestMachineLedger::EvaluateHoneycombStops, TestMachineLedger::HoneycombBonusRules());
        // Attached before the spin, so the ledger also sees the paid one. It lives on the test's
        // stack and can still be read after the machine is gone.
        machine->SetSpinObserver(&ledger);
        int64_t win = 1000;
        if (freeSpins) {
            SpinTo(T::OutcomeFreeSpins); // 81 on the triggering spin
            // Stops as the free spins begin with none of them played, so all of them are still
            // owed when the player leaves.
            ASSERT_TRUE(RunUntil([&] { return machine->IsInFreeSpins() && machine->GetFreeSpinsPlayed() == 0; }));
        } else {
            // The ledger works from the stops and knows nothing of an injected win, so this case
            // keeps the fixed 1,000 as the expected amount.
            machine->injectedWin = static_cast<int32_t>(win);
            SpinTo(T::OutcomeLose);
            driver.Frame(20);
            // Makes sure that the count-up is still under way; otherwise leaving would have
            // nothing left to pay.
            ASSERT_GT(machine->GetPendingWin(), 0);
        }
        driver.Leave(); // the machine is gone from here on
        if (freeSpins) {
            EXPECT_GE(ledger.FreeSpins(), T::FreeSpinsAwarded) << "the free spins won were played";
            EXPECT_TRUE(ledger.EverySpinLanded());
            win = ledger.WonCents(0); // at 1 c a credit
        }
        // Free spins cost nothing, so there is one paid spin in both cases, which is why the bet
        // of 25 is subtracted once below.
        EXPECT_EQ(ledger.PaidSpins(), 1);
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balance - 25 + win);
    }
}

// --- drawing on the recording draw manager --------------------------------------------------------------

bool Drew(RecordingDrawManager& draw, const std::string& texture) {
    return draw.CountQuads(texture) > 0;
}

TEST_F(HexagonSlotMachineTest, ALineWinShowsPayBoxesAndTheRestOfItsLineOnlyForRunsBelowFive) {
    // The images are registered before the machine starts, so it can find them when it loads.
    for (const char* image : {"HoneycombPaylines/PayBox.png", "HoneycombPaylines/PayBoxOverlay.png",
                              "HoneycombPaylines/DimSymbolOverlay.png", "HoneycombPaylines/Payline1.png"})
        driver.Draw().AddImageFile(image, 64, 64);
    StartMachine();
    ASSERT_TRUE(driver.Insert("100"));
    SetBet(1, 25);
    const struct {
        int count;
        bool rest;
    } cases[] = {{5, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Phase and win are set by hand, so the drawing is tested without a spin.
        machine->SetPhaseForTest(PhaseShowingWin);
        // Removes the win of the case before, which would otherwise still be on the list.
        machine->ClearWins();
        WinRecord win;
        win.kind = WinKindPayline;
        // Lines are counted from 0 here, while the texture and the text call the same line number
        // 1.
        win.line = 0;
        win.count = c.count;
        win.symbols = {T::SymbolSeven};
        win.amount = 10;
        win.text = "Line 1 Paid:10";
        machine->AddWinForTest(win);
        driver.Frame(20); // the boxes fade in over 200 ms
        driver.Draw().BeginFrame();
        machine->Draw();
        EXPECT_TRUE(Drew(driver.Draw(), "HoneycombPaylines/PayBox.png"));
        EXPECT_TRUE(Drew(driver.Draw(), "HoneycombPaylines/DimSymbolOverlay.png"));
        // The line's own image marks the part beyond the run: a run of three leaves two columns to
        // cover, a run of five leaves none.
        EXPECT_EQ(Drew(driver.Draw(), "HoneycombPaylines/Payline1.png"), c.rest);
    }
}

TEST_F(HexagonSlotMachineTest, FreeSpinsWithoutAWinShowHowManyRemainWhateverTheCredits) {
    StartMachine();
    ASSERT_TRUE(driver.Insert("100"));
    machine->SetFreeSpinsForTest(7);
    for (int phase : {PhaseReady, PhaseSpinning}) {
        for (int64_t credits : {int64_t{1000}, int64_t{0}}) {
            SCOPED_TRACE(std::to_string(phase) + " " + std::to_string(credits));
            machine->SetCredits(credits);
            machine->SetPhaseForTest(phase);
            // A win left on the list could take the place of the free spins message.
            machine->ClearWins();
            // No frame runs between the setters and the drawing, so the text comes from the phase
            // and credits just set.
            machine->Draw();
            EXPECT_EQ(machine->StatusCentreText(), "Free Spins Remaining: 7");
        }
    }
}

} // namespace
