// Spinning, stopping and the reel cells of a video machine.
#include "slots/video/VideoSlotMachine.h"

#include "engine/VarnixRandom.h"
#include "slots/video/EngineTestMachine.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

using namespace EngineTest;

// Strips whose stop i shows symbol i, so the cells tell where a reel stands.
std::vector<int32_t> IdentityStrip() {
    // The strip has 32 stops, the length at which the cell checks below wrap: after symbol 31
    // comes symbol 0.
    std::vector<int32_t> strip(32);
    std::iota(strip.begin(), strip.end(), 0);
    return strip;
}

// The tests drive whole spins through commands and a stepped clock. Identity strips make each
// cell's symbol equal to its place on the strip, so positions can be read straight from the cells.
class VideoSlotReelMotionTest : public EngineFixture {
protected:
    // $100 at the starting denomination of 1 c gives 10,000 credits, enough for 80 spins at the
    // top bet of 125. Tests that spin several times therefore don't run out of credits.
    std::unique_ptr<EngineTestMachine> ReadyMachine() {
        auto machine = MakeMachine();
        machine->SetStrips(IdentityStrip());
        Insert(*machine, "100");
        return machine;
    }

    // A reel's stop is the cell just above the window, so cells[0] shows the stop itself and
    // cells[1] is the first visible row. With stop 31 the cells read 31, 0, 1 and so on. The rule
    // holds for reels at rest, so callers check it once the spin has ended.
    static void ExpectCellsFollowTheStrip(const EngineTestMachine& machine) {
        for (int r = 0; r < 5; ++r) {
            const ReelState& reel = machine.GetReel(r);
            for (int k = 0; k < ReelState::CellCount; ++k)
                EXPECT_EQ(reel.cells[k].symbol, (reel.stop + k) % 32) << "reel " << r << " cell " << k;
        }
    }
};

TEST_F(VideoSlotReelMotionTest, InitialisedReelsShowTheirStripFromTheStop) {
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    // The cells were filled before the strips were replaced. Initialising the reels again rebuilds
    // them from the identity strips.
    machine->InitReels();
    ExpectCellsFollowTheStrip(*machine);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).motion, ReelIdle);
}

TEST_F(VideoSlotReelMotionTest, ReelsStopLeftToRightOnTheirTargetsWithTheTargetInRowOne) {
    // A fixed seed makes the random stop delays the same on each run.
    SeedRandom(99);
    // The outcomes cover mixed targets, the same target on all reels, and targets around the
    // strip's wrap. A target of 0 in row one means that the reel's own stop is 31.
    const std::vector<std::vector<int>> outcomes = {{3, 17, 0, 31, 9}, {0, 0, 0, 0, 0}, {31, 30, 29, 28, 27}};
    auto machine = ReadyMachine();
    for (const auto& stops : outcomes) {
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanBetMax(); })) << "the last win counted up";
        // Both lists grow with each landing, so they are emptied here to hold this spin's five
        // reels alone.
        machine->landOrder.clear();
        machine->reelStopSounds.clear();
        machine->scriptedStops.push_back(stops);
        machine->DoCommand(CommandMaxBet);
        ASSERT_EQ(machine->GetPhase(), PhaseSpinning);

        // Track which reels are at rest each frame: a reel may only land once every reel to its
        // left is idle again (bounce included).
        bool everMoving[5] = {};
        // The predicate runs on each step, so it doubles as an observer: it records movement and
        // checks the landing order while it waits for the spin to end.
        ASSERT_TRUE(RunUntil(*machine, [&] {
            for (int r = 0; r < 5; ++r) {
                if (machine->GetReel(r).motion != ReelIdle) everMoving[r] = true;
                // A reel that has just landed shows as bouncing downward with no bounce counted
                // yet. That is the moment at which the reels to its left must already be idle.
                if (machine->GetReel(r).motion == ReelBounceDownward && machine->GetReel(r).bounceCount == 0) {
                    for (int left = 0; left < r; ++left)
                        EXPECT_EQ(machine->GetReel(left).motion, ReelIdle) << "reel " << r << " landed early";
                }
            }
            return machine->GetPhase() != PhaseSpinning;
        }));
        EXPECT_EQ(machine->landOrder, (std::vector<int>{0, 1, 2, 3, 4}));
        for (int r = 0; r < 5; ++r) {
            EXPECT_TRUE(everMoving[r]);
            EXPECT_EQ(machine->GetReel(r).cells[1].symbol, stops[r]) << "target in the first visible row";
            // The target is the symbol wanted in row one, not the reel's final stop, which lies
            // one before it: target 17 leaves the reel at stop 16.
            EXPECT_EQ(machine->GetReel(r).targetStop, stops[r]);
        }
        ExpectCellsFollowTheStrip(*machine);
        EXPECT_EQ(machine->reelStopSounds, (std::vector<int>{0, 1, 2, 3, 4})) << "one stop sound per reel as it lands";
    }
}

TEST_F(VideoSlotReelMotionTest, AReelWhoseStopAlreadyIsTheTargetLandsWithoutAJump) {
    auto machine = ReadyMachine();
    // Puts symbol 10 in row one of each reel, the same picture that the scripted spin has to land
    // on.
    machine->ShowStops({10, 10, 10, 10, 10});
    // The reel steps one stop back per cell; a target equal to the stop at the jump keeps it.
    machine->scriptedStops.push_back({10, 10, 10, 10, 10});
    machine->DoCommand(CommandMaxBet);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[1].symbol, 10);
}

TEST_F(VideoSlotReelMotionTest, ADueReelWaitsItsStopDelayAfterTheReelToItsLeftRests) {
    for (int delay : {0, 250}) {
        auto machine = ReadyMachine();
        // A fixed delay replaces the random draw, so the gap between one reel's rest and the next
        // landing can be checked exactly.
        machine->fixedStopDelay = delay;
        machine->scriptedStops.push_back({1, 2, 3, 4, 5});
        machine->DoCommand(CommandMaxBet);
        uint32_t restedAt[5] = {};
        uint32_t landedAt[5] = {};
        bool rested[5] = {};
        bool landed[5] = {};
        // Landings recorded before this spin are discounted. Reels land from left to right, so
        // reel r has landed once the list is longer than this count plus r.
        const size_t before = machine->landOrder.size();
        ASSERT_TRUE(RunUntil(
            *machine,
            [&] {
                const uint32_t now = timeGetTime();
                for (int r = 0; r < 5; ++r) {
                    const ReelState& reel = machine->GetReel(r);
                    if (!landed[r] && machine->landOrder.size() > before + r) {
                        landed[r] = true;
                        landedAt[r] = now;
                    }
                    // Rest counts only after the landing, because a reel is idle before it starts
                    // too. The landing is checked first, so a reel that lands and comes to rest
                    // within one step gets both times.
                    if (landed[r] && !rested[r] && reel.motion == ReelIdle) {
                        rested[r] = true;
                        restedAt[r] = now;
                    }
                }
                return machine->GetPhase() != PhaseSpinning;
            },
            60000, 5));
        for (int r = 1; r < 5; ++r) {
            // With a delay of 0 the next reel may land in the very step in which its left
            // neighbour comes to rest, so equal times are accepted.
            EXPECT_GE(landedAt[r], restedAt[r - 1]) << "reel " << r;
            if (delay == 250) {
                EXPECT_GE(landedAt[r] - restedAt[r - 1], 250u) << "reel " << r;
            }
        }
    }
}

// A delay is 0 in 60 % of the draws, 250 in 10 % and otherwise uniform over the 251 values from 0
// to 250. The uniform part also hits both ends, so the expected shares are about 0.601 for 0,
// 0.101 for 250 and 0.298 for the values between.
TEST_F(VideoSlotReelMotionTest, StopDelaysFollowTheirDistribution) {
    auto machine = MakeMachine();
    SeedRandom(2024);
    int zero = 0, full = 0, between = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        // Cycling through the reel numbers pools all five reels in one sample, so the shares hold
        // for the reels together.
        const int d = machine->GetReelStopDelay(i % 5);
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 250);
        if (d == 0)
            ++zero;
        else if (d == 250)
            ++full;
        else
            ++between;
    }
    // 60 % draw 0 (plus the 1/251 of the uniform part), 10 % draw 250 (plus 1/251 of it).
    EXPECT_NEAR(zero / double(draws), 0.60 + 0.30 / 251, 0.01);
    // With 100,000 draws the random spread of a share is below 0.002, so the tolerance of 0.01
    // leaves ample room for chance and still catches a wrong weight.
    EXPECT_NEAR(full / double(draws), 0.10 + 0.30 / 251, 0.01);
    EXPECT_NEAR(between / double(draws), 0.30 * 249 / 251, 0.01);
}

TEST_F(VideoSlotReelMotionTest, StartedReelsWaitFiftyMsPerReelBeforeMoving) {
    auto machine = ReadyMachine();
    machine->DoCommand(CommandMaxBet);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(machine->GetReel(r).motion, ReelWaitingToStart);
        // The delays are 0, 50, 100, 150 and 200 ms, so the reels start one after another from the
        // left.
        EXPECT_EQ(machine->GetReel(r).startDelay, 50 * r);
    }
    EXPECT_FALSE(machine->GetMainControls()->IsInputEnabled()) << "the controls are off while spinning";
    // After 80 ms the delays of reels 0 and 1 (0 and 50 ms) have run out, while reel 4 still has
    // to wait for its 200 ms.
    Step(*machine, 80, 10);
    EXPECT_NE(machine->GetReel(0).motion, ReelWaitingToStart);
    EXPECT_NE(machine->GetReel(1).motion, ReelWaitingToStart);
    EXPECT_EQ(machine->GetReel(4).motion, ReelWaitingToStart);
}

TEST_F(VideoSlotReelMotionTest, InstaSpinStopsEveryReelAndEvaluatesInTheSameCall) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    Insert(*machine, "100");
    machine->SetInstaSpin(true);
    // A known win lets the credits be worked out exactly, whatever the stops drawn.
    machine->injectedWin = 40;
    machine->DoCommand(CommandMaxBet);
    EXPECT_EQ(machine->GetPhase(), PhaseShowingWin) << "evaluated before the call returned";
    EXPECT_EQ(machine->landOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).motion, ReelIdle) << "insta-spin reels never move";
    ExpectCellsFollowTheStrip(*machine);
    // The win is found during the command but not yet paid; paying it is left to the count-up.
    EXPECT_EQ(machine->GetPendingWin(), 40);
    // The whole win is paid at once, and the next spin follows at once (its win is pending).
    machine->UpdateWinCountUp();
    // Two bets of 125 have been taken and the first win of 40 paid, which leaves 9,790. The second
    // spin's win is still pending and isn't in this sum.
    EXPECT_EQ(machine->GetCredits(), 10000 - 2 * 125 + 40);
    // Five landings for each of the two spins show that the second one was also played to its end
    // inside the count-up call.
    EXPECT_EQ(machine->landOrder.size(), 10u);
}

TEST_F(VideoSlotReelMotionTest, InstaSpinAutoPlayRepeatsUntilMaxBetCannotBePlaced) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    // At $1 a credit, $300 buys 300 credits: two top bets of 125, and then 50 credits that can't
    // pay for a third.
    machine->SetDenominationForTest(6); // $1
    Insert(*machine, "300");
    machine->SetInstaSpin(true);
    machine->SetAutoPlay(true);
    std::string log;
    // The sink writes to a local string by reference, so the previous sink has to be put back
    // before the test returns.
    const Platform::LogSink old = Platform::SetLogSink([&log](const std::string& line) { log += line + "\n"; });
    machine->DoCommand(CommandMaxBet);
    ASSERT_TRUE(RunUntil(
        *machine, [&] { return !machine->IsInstaSpin(); }, 5000));
    // The single command above started the first spin; auto play placed the second bet by itself.
    EXPECT_EQ(machine->GetCredits(), 300 - 2 * 125) << "the spins repeat by themselves";
    EXPECT_TRUE(machine->IsAutoPlay()) << "too few credits: insta-spin switches off first";
    EXPECT_NE(log.find("Dev Mode: insta-spin off"), std::string::npos) << "the log tells the switch";
    // Auto play outlives insta-spin and switches off in a later step, when it too finds the top
    // bet out of reach. The 50 credits must not change in between.
    ASSERT_TRUE(RunUntil(
        *machine, [&] { return !machine->IsAutoPlay(); }, 5000));
    EXPECT_EQ(machine->GetCredits(), 50);
    EXPECT_NE(log.find("Dev Mode: auto play off"), std::string::npos);
    Platform::SetLogSink(old);
}

// With the developer marker the machine logs when it waits for the next spin, which the
// end-to-end driver waits for: once money is in (with what went in), after each spin that paid nothing (a win keeps
// the machine showing it, which the count-up's line tells), and when insta-spin stops between two
// spins; never while the reels turn or insta-spin plays.
TEST_F(VideoSlotReelMotionTest, DeveloperModeLogsWhenTheMachineIsReadyForTheNextSpin) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    std::string log;
    const Platform::LogSink old = Platform::SetLogSink([&log](const std::string& line) { log += line + "\n"; });
    // Counts the ready lines logged so far. Each search starts one character after the last hit,
    // so no line is counted twice.
    auto readies = [&] {
        size_t n = 0;
        for (size_t at = log.find("Dev Mode: ready for a spin"); at != std::string::npos;
             at = log.find("Dev Mode: ready for a spin", at + 1))
            ++n;
        return n;
    };
    Insert(*machine, "100");
    EXPECT_EQ(readies(), 1u) << "money in";
    // The line is compared as a whole, up to its line break. The machine was empty before, so the
    // credits inserted and the meter are the same number.
    const std::string inserted = "Dev Mode: money inserted, " + std::to_string(machine->GetCredits()) +
                                 " credits, credit meter " + std::to_string(machine->GetCredits()) + "\n";
    EXPECT_NE(log.find(inserted), std::string::npos) << log;
    machine->DoCommand(CommandMaxBet); // the identity strips pay nothing
    EXPECT_EQ(readies(), 1u) << "not while the reels turn";
    // The predicate also drives the count-up, so the machine gets back to the ready phase within
    // the wait.
    ASSERT_TRUE(RunUntil(*machine, [&] {
        machine->UpdateWinCountUp();
        return machine->GetPhase() == PhaseReady;
    })) << "phase " << machine->GetPhase();
    EXPECT_EQ(readies(), 2u) << "the spin is over";

    // A win collected before its count-up ends is paid all the same, and the log says so as it
    // says it of a count-up that ran to its end.
    const int64_t credits = machine->GetCredits();
    // Setting the phase and the pending amount by hand creates a win of 40 without a spin, so the
    // collect command meets a count-up that has not begun.
    machine->SetPhaseForTest(PhaseShowingWin);
    machine->SetPending(40);
    machine->DoCommand(CommandCollect);
    EXPECT_EQ(machine->GetCredits(), credits + 40);
    EXPECT_NE(log.find("Dev Mode: win counted up, paid 40 credits, credit meter " + std::to_string(credits + 40) +
                       "\n"),
              std::string::npos)
        << log;

    // With insta-spin on, the command plays one spin and the count-up calls that follow carry on
    // playing.
    machine->SetInstaSpin(true);
    machine->DoCommand(CommandMaxBet);
    machine->UpdateWinCountUp();
    machine->UpdateWinCountUp();
    // The count is the same as before the collect, so neither the collected win nor the
    // insta-spins logged a ready line.
    EXPECT_EQ(readies(), 2u) << "insta-spin plays without a line a spin";
    // The lambda must not be called once the string it writes to is gone.
    Platform::SetLogSink(old);
}

TEST_F(VideoSlotReelMotionTest, StepStopsMovesEveryReelOneStopForOneSpinOnly) {
    CreateDeveloperMarker();
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    Insert(*machine, "100");
    // Each number is the symbol in row one, so the reels themselves stand one stop earlier, at 3,
    // 7, 11, 15 and 19.
    machine->ShowStops({4, 8, 12, 16, 20});
    machine->SetStepStops(true);
    machine->DoCommand(CommandMaxBet);
    ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
    const int expected[5] = {4, 8, 12, 16, 20};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[1].symbol, expected[r]) << "lands showing what it showed";
    // The setting clears itself when it has been used, so the spin after this one draws its stops
    // as usual.
    EXPECT_FALSE(machine->IsStepStops());
}

// Reels 1, 3 and 5 turn upwards (the strip scrolls up, each new stop entering below the window) and
// land with their target in the last row; at rest every reel's stop is the cell above the window and
// its cells follow the strip from it. Step stops land every reel showing what it showed, whichever
// way it turns, when it turns to its stop and when a turning spin is landed at once.
TEST_F(VideoSlotReelMotionTest, ReelsTurningUpLandOnTheStripAndStepStopsShowWhatTheyShowed) {
    CreateDeveloperMarker();
    SeedRandom(7);
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    Insert(*machine, "100");
    // Indexes 0, 2 and 4 are the first, third and fifth reels. The other two keep turning down, so
    // both directions occur in the same spin.
    machine->upwardReels[0] = machine->upwardReels[2] = machine->upwardReels[4] = true;
    const int shown[5] = {4, 8, 12, 16, 20};
    for (bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "landed at once" : "turned to the stop");
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanBetMax(); }));
        machine->ShowStops({4, 8, 12, 16, 20});
        machine->SetStepStops(true);
        machine->DoCommand(CommandMaxBet);
        ASSERT_EQ(machine->GetPhase(), PhaseSpinning);
        // The last reel has the longest start delay. Once it moves, all five have started, so
        // their directions can be read and the spin can be cut short in mid-turn.
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetReel(4).motion != ReelWaitingToStart; }));
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(machine->GetReel(r).reverse, machine->upwardReels[r] ? 1 : 0) << "reel " << r;
        // Lands the turning reels at once. The checks after it are shared with the normal ending,
        // because both ways must leave the same picture.
        if (atOnce) machine->EndSpinNow();
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(machine->GetReel(r).cells[1].symbol, shown[r]) << "reel " << r;
            // The stop is the cell above the window in either direction, so the first reel rests
            // at 3 while it shows 4. The remainder covers a stop of 31, which is followed by 0.
            EXPECT_EQ((machine->GetReelStop(r) + 1) % 32, shown[r]) << "reel " << r;
        }
        ExpectCellsFollowTheStrip(*machine);
    }
    // Drawn targets: an upward reel shows its target in row 3, a downward one in row 1.
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->CanBetMax(); }));
        machine->DoCommand(CommandMaxBet);
        ASSERT_TRUE(RunUntil(*machine, [&] { return machine->GetPhase() != PhaseSpinning; }));
        for (int r = 0; r < 5; ++r) {
            const ReelState& reel = machine->GetReel(r);
            // Target 5 leaves an upward reel at stop 2, with cells 3, 4 and 5 in the window, and a
            // downward reel at stop 4, with 5, 6 and 7.
            EXPECT_EQ(reel.cells[machine->upwardReels[r] ? 3 : 1].symbol, reel.targetStop) << "reel " << r;
        }
        ExpectCellsFollowTheStrip(*machine);
    }
}

// Valid reels are 0 to 4 and valid cells 0 to 5. The calls go one past each end, and reel -1, and
// must leave the shown state of the real cells alone.
TEST_F(VideoSlotReelMotionTest, CellStateSettersIgnoreCellsOutsideTheReels) {
    auto machine = MakeMachine();
    machine->SetAllCellStates(CellShown);
    machine->SetCellState(5, 1, CellAnimated);
    machine->SetCellState(-1, 1, CellAnimated);
    machine->SetCellState(0, 6, CellAnimated);
    machine->FadeInCell(5, 1, 100);
    machine->FadeOutCell(0, 6, 100);
    for (int r = 0; r < 5; ++r)
        for (const ReelCell& cell : machine->GetReel(r).cells)
            EXPECT_EQ(cell.state, CellShown);
    // The last cell of the last reel is still in range, so the guard must not refuse too much.
    machine->SetCellState(4, 5, CellAnimated);
    EXPECT_EQ(machine->GetReel(4).cells[5].state, CellAnimated);
}

TEST_F(VideoSlotReelMotionTest, FadingCellsSettleAfterTheirDuration) {
    auto machine = MakeMachine();
    machine->FadeOutCell(0, 1, 100);
    machine->FadeInCell(1, 1, 100);
    // 96 ms is the last step before the 100 ms run out, so the cell must still be fading. The next
    // 32 ms take it past the end.
    Step(*machine, 96, 16);
    EXPECT_EQ(machine->GetReel(0).cells[1].state, CellFadingOut);
    Step(*machine, 32, 16);
    EXPECT_EQ(machine->GetReel(0).cells[1].state, CellHidden);
    EXPECT_EQ(machine->GetReel(1).cells[1].state, CellShown);
}

TEST_F(VideoSlotReelMotionTest, SavedReelsKeepTheTriggeringSpinAndComeBack) {
    auto machine = MakeMachine();
    machine->SetStrips(IdentityStrip());
    machine->ShowStops({1, 2, 3, 4, 5});
    // The copy keeps the symbols, but its cells start hidden, so it isn't seen until something
    // fades it in.
    machine->SaveReels();
    for (int r = 0; r < 5; ++r)
        for (const ReelCell& cell : machine->GetSavedReel(r).cells)
            EXPECT_EQ(cell.state, CellHidden);
    // Different symbols on the live reels make sure that the check below sees the restored copy
    // and not reels that were never changed.
    machine->ShowStops({9, 9, 9, 9, 9});
    machine->RestoreReels();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[1].symbol, r + 1);
}

TEST_F(VideoSlotReelMotionTest, BillInsertShowsThirteenFramesThenStops) {
    auto machine = MakeMachine();
    Insert(*machine, "1");
    ASSERT_TRUE(machine->IsBillInsertRunning());
    int frames = 0;
    int last = machine->GetBillFrame();
    // The limit of 40 steps ends the loop even if the animation fails to stop, so the check after
    // it reports the failure.
    for (int i = 0; i < 40 && machine->IsBillInsertRunning(); ++i) {
        Platform::AdvanceTestClock(34);
        machine->StepBillInsertAnimation();
        // Changes of frame are counted, not calls, so a step that comes too early for a new frame
        // would not add to the number.
        if (machine->GetBillFrame() != last) ++frames;
        last = machine->GetBillFrame();
    }
    EXPECT_FALSE(machine->IsBillInsertRunning());
    EXPECT_EQ(frames, 13) << "twelve steps forward and the reset to frame 0";
    Platform::AdvanceTestClock(33);
    // Once the animation has stopped, a further step must leave the frame at 0 and not start it
    // again.
    machine->StepBillInsertAnimation();
    EXPECT_EQ(machine->GetBillFrame(), 0);
}

} // namespace
