// The stepper-reel engine run without a window on the test mechanical machines: paylines, the
// reels' start, wind-up, scroll, stop rule and bounce at several frame rates, money in and out, the
// count-up, hand pay, stingers, notifications, the coin spray, the phases of its features and the
// statistics record's bonus block.
#include "engine/GameEventCode.h"
#include "engine/VarnixSample.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "slots/mechanical/MechanicalSlotCaseScreen.h"
#include "slots/video/SlotMachineAwardEffectsManager.h"
#include "platform/Clock.h"
#include "platform/TestSoundDevice.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace T = TestMechanicalSlotMachineTables;

namespace {

// Turns image heights in pixels into the screen-height units of the reel offsets and speeds, so a
// symbol of 116 pixels is about 0.151 and a blank of 58 about 0.076.
constexpr float Basis = 768.0f;

// The test machine with a win of any size added to a spin, feature triggers on demand and access
// to its state.
class ProbeMachine : public TestMechanicalSlotMachine {
public:
    using TestMechanicalSlotMachine::TestMechanicalSlotMachine;

    // Runs the real evaluation first and then appends the injected win, so the amount comes on top
    // of whatever the strips pay. Tests that need an exact pending win therefore spin to a losing
    // outcome. The amount goes in as it stands, in credits, without being multiplied by the bet.
    void EvaluatePaylines() override {
        TestMechanicalSlotMachine::EvaluatePaylines();
        // Zero stands for no injection. A negative amount passes through and is added like a win,
        // which the test of a negative total relies on. The field is not cleared here, so it
        // applies to later evaluations too until a test changes it.
        if (injectedWin == 0) return;
        WinRecord win;
        win.kind = WinKindScatterAnywhere;
        // Line indices start at 0, so -1 ties the injected win to no payline.
        win.line = -1;
        win.symbols = {T::SymbolCherry};
        win.amount = injectedWin;
        win.text = "Injected";
        AddWin(win);
    }
    // Hands out the trigger once: the exchange clears the flag as it is read, so the next check
    // answers false.
    bool CheckInGameBonusTrigger() override { return std::exchange(inGameBonusNext, false); }
    // Unlike the in-game bonus flag, this one survives being read and is cleared when the feature
    // starts, so asking repeatedly before the start does not lose the trigger.
    bool CheckExtraFeatureTrigger() override { return extraFeatureNext; }
    void StartExtraFeature() override { extraFeatureNext = false; }
    // Counts the request before passing it on, so the map holds how often a sound was asked for,
    // keyed by sound type.
    void PlaySound(int type, bool loop) override {
        ++plays[type];
        TestMechanicalSlotMachine::PlaySound(type, loop);
    }
    // Appends the reel after the base class has handled the stop, which leaves the reels' landing
    // order in the list for a test to compare.
    void OnReelStopped(int reel) override {
        TestMechanicalSlotMachine::OnReelStopped(reel);
        landOrder.push_back(reel);
    }

    // Changes the reel, line and row counts and rebuilds the paylines, but does nothing to the
    // reels or strips. The tests that call it look at the paylines afterwards and do not spin.
    void Rebuild(int reels, int lines, int rows = 3) {
        reelCount_ = reels;
        maxLines_ = lines;
        rows_ = rows;
        BuildPaylines();
    }
    // Writes the meter directly without touching the seat, so a test must read the seat balance
    // after this call if it wants to compare money. It also allows meters above the insertion cap.
    void SetCredits(int64_t credits) { creditMeter_ = credits; }
    void DropAwardEffects() { awardEffects_.reset(); }
    int StopDelay(int reel) { return GetReelStopDelay(reel); }
    float Step(int reel) { return StepDistance(liveReels_[reel], GetSymbolHeight(), GetBlankHeight()); }
    void MoveTo(int reel, int stop) { MoveReelToStop(reel, stop); }

    int32_t injectedWin = 0;
    bool inGameBonusNext = false;
    bool extraFeatureNext = false;
    std::map<int, int> plays;
    std::vector<int> landOrder;
};

// Developer mode is what lets the tests force targets and outcomes. The default step of 16 ms is
// about 60 frames a second; tests that measure times pass 1 ms instead.
HeadlessMachineDriver::Options DevOptions(uint32_t frameMs = 16) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.frameMs = frameMs;
    for (const std::string& file : TestMechanicalSlotMachine::SoundFiles())
        o.soundFiles.push_back(file);
    return o;
}

// The machine takes a denomination as an index into the table, while tests speak in cents. A value
// missing from the table gives -1, which SetDenomination rejects before using it.
int DenominationIndexOf(int cents) {
    for (int i = 0; i < DenominationCount; ++i)
        if (DenominationValues[i] == cents) return i;
    return -1;
}

// Holds a driver and the machine it started. A test that needs other options or images calls Build
// first, then StartMachine, since StartMachine makes a default driver when none exists. Loops over
// cases reset the driver to begin with a fresh machine; the machine pointer must not be used
// between that reset and the next StartMachine.
class MechanicalSlotMachineTest : public ::testing::Test {
protected:
    void Build(HeadlessMachineDriver::Options options) { driver = std::make_unique<HeadlessMachineDriver>(options); }
    void StartMachine(int reels = 3) {
        if (!driver) Build(DevOptions());
        machine = driver->Start<ProbeMachine>(reels);
        ASSERT_TRUE(driver->Load());
        ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    }
    // The index is only a request until the command applies it, so both calls are needed, in this
    // order. The last check proves that the machine really took the value.
    void SetDenomination(int cents) {
        const int index = DenominationIndexOf(cents);
        ASSERT_GE(index, 0);
        machine->SetRequestedDenomination(index);
        machine->DoCommand(CommandChangeDenomination);
        ASSERT_EQ(machine->GetDenominationValue(), cents);
    }
    // Reaches the bet the way a player does, by pressing the two buttons until the wanted values
    // show. The loops are bounded, so a value the buttons do not reach fails at the checks below
    // instead of hanging.
    void SetBet(int bet, int lines) {
        for (int i = 0; i < 30 && machine->GetBetPerLine() != bet; ++i)
            machine->DoCommand(CommandBetOne);
        for (int i = 0; i < 10 && machine->GetLinesPlayed() != lines; ++i)
            machine->DoCommand(CommandSelectLines);
        ASSERT_EQ(machine->GetBetPerLine(), bet);
        ASSERT_EQ(machine->GetLinesPlayed(), lines);
    }
    // Tests the condition before stepping, so a state already reached costs no frame. The
    // condition is called once between frames, which lets a test record changes inside it as well
    // as decide when to stop.
    template <class Pred> bool RunUntil(Pred pred, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            driver->Frame();
        }
        // The loop ends with a frame whose result it has not looked at yet, so the condition is
        // asked once more.
        return pred();
    }
    bool ReelsAtRest() {
        for (int r = 0; r < machine->GetReelCount(); ++r)
            if (machine->GetReel(r).motion != ReelIdle) return false;
        return true;
    }
    // Arms the targets before the spin starts and returns on the first frame that is no longer
    // spinning, so a win is normally still pending then. A target is the strip entry for the
    // middle row, and the fourth number is a filler on three reels.
    void SpinTo(const std::array<int, 4>& targets) {
        ASSERT_TRUE(machine->ForceNextTargets(targets));
        ASSERT_TRUE(driver->Spin());
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    }
    void SpinTo(T::ForcedOutcome outcome) {
        ASSERT_TRUE(machine->ForceNextOutcome(outcome));
        ASSERT_TRUE(driver->Spin());
        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
    }

    // The driver is what keeps the machine going; the pointer below is a plain reference into it
    // and is renewed by StartMachine.
    std::unique_ptr<HeadlessMachineDriver> driver;
    ProbeMachine* machine = nullptr;
};

// --- paylines and cells --------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, FiveLinesOnThreeReelsAreTheMiddleTopBottomAndTheTwoDiagonals) {
    StartMachine();
    machine->Rebuild(3, 5);
    // The numbers are cell indices on a reel: 2 is the top visible row, 3 the middle and 4 the
    // bottom. Cells 0, 1, 5 and 6 lie outside the view, so they do not appear in a line.
    const int expected[5][3] = {{3, 3, 3}, {2, 2, 2}, {4, 4, 4}, {2, 3, 4}, {4, 3, 2}};
    ASSERT_EQ(machine->GetPaylines().size(), 5u);
    for (int line = 0; line < 5; ++line)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(machine->GetPaylines()[line].rows[r], expected[line][r]) << line << " " << r;

    // Only 3, 4 and 5 reels over three rows have lines.
    const struct {
        int reels, rows;
        size_t lines;
    } cases[] = {{1, 3, 0}, {2, 3, 0}, {6, 3, 0}, {0, 3, 0}, {4, 3, 9}, {5, 3, 9}, {3, 4, 0}};
    // Nine lines are asked for in every case, so a count of zero comes from the reel or row count
    // and not from the limit. The last case has three good reels and fails on its four rows alone.
    for (const auto& c : cases) {
        machine->Rebuild(c.reels, 9, c.rows);
        EXPECT_EQ(machine->GetPaylines().size(), c.lines) << c.reels << " reels, " << c.rows << " rows";
    }
}

TEST_F(MechanicalSlotMachineTest, RowsFollowTheStripAcrossItsEnd) {
    StartMachine(4);
    // A stop is the strip index shown in cell 0, and the seven cells follow it. At stop 60 cells 4
    // to 6 already wrap to entries 0 to 2; at 63 everything after cell 0 does; stop 0 is the case
    // without a wrap.
    for (int stop : {60, 61, 62, 63, 0}) {
        for (int r = 0; r < 4; ++r) {
            machine->MoveTo(r, stop);
            for (int row = 0; row < 7; ++row)
                EXPECT_EQ(machine->GetReel(r).cells[row].symbol, T::FourReelBaseStrips[r][(stop + row) % 64])
                    << "reel " << r << " stop " << stop << " row " << row;
        }
    }
}

TEST_F(MechanicalSlotMachineTest, TargetsZeroOneAndTwoLandAcrossTheWrap) {
    StartMachine();
    machine->DoCommand(CommandInsertMoney);
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    // These targets put the rows above the middle across the strip's end, where a missing modulo
    // would read outside the 64 entries.
    SpinTo({0, 1, 2, 0});
    for (int r = 0; r < 3; ++r) {
        const MechanicalReelState& reel = machine->GetReel(r);
        // The middle row is cell 3, so the stop is the target less 3, modulo 64: target 0 gives
        // 61, target 1 gives 62 and target 2 gives 63.
        EXPECT_EQ(reel.stop, 61 + r) << r;
        EXPECT_EQ(reel.cells[MechanicalReelState::MiddleRow].symbol, T::ThreeReelBaseStrips[r][r]);
        // The row above the middle is one entry earlier. Adding 63 instead of subtracting 1 keeps
        // the index from going negative: reel 0 reads entry 63.
        EXPECT_EQ(reel.cells[MechanicalReelState::TopRow].symbol, T::ThreeReelBaseStrips[r][(r + 63) % 64]);
        EXPECT_EQ(reel.cells[MechanicalReelState::BottomRow].symbol, T::ThreeReelBaseStrips[r][r + 1]);
    }
    // Strictly left to right; reels the machine does not have never move.
    EXPECT_EQ(machine->landOrder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(machine->GetReel(3).scrollOffset, 0.0f);
    EXPECT_EQ(machine->GetReel(4).motion, ReelIdle);
}

// --- the reels' motion --------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, StopDelaysOfTheFirstReelAreNeverZero) {
    StartMachine();
    std::set<int> seen[2];
    // The delays are drawn at random, so the loop is long enough to be expected to meet the
    // rare-looking values checked below: both ends of the range from 100 to 300, and the separate
    // values 0 and 450.
    for (int i = 0; i < 3000; ++i) {
        for (int reel : {0, 1}) {
            const int delay = machine->StopDelay(reel);
            EXPECT_TRUE(delay == 0 || delay == 450 || (delay >= 100 && delay <= 300)) << delay;
            seen[reel].insert(delay);
        }
    }
    // The first reel must not draw a zero delay, while the second must be able to, which shows
    // that the restriction belongs to the first reel and not to the draw as a whole.
    EXPECT_EQ(seen[0].count(0), 0u);
    EXPECT_EQ(seen[1].count(0), 1u);
    EXPECT_EQ(seen[0].count(450), 1u);
    EXPECT_EQ(seen[0].count(100), 1u);
    EXPECT_EQ(seen[0].count(300), 1u);
}

// Records one reel's motion frame by frame.
struct ReelTrace {
    // The four lists run in parallel: index i in each of them describes the same frame, with the
    // time in milliseconds since just before the spin.
    std::vector<uint32_t> time;
    std::vector<int32_t> motion;
    std::vector<float> offset;
    std::vector<int32_t> stop;
};

// Steps the clock by 1 ms, records the three reels on each frame of one spin, and then reads the
// start, wind-up, landing and bounce times out of the recording. The fine step is what makes
// tolerances of 2 ms possible.
TEST_F(MechanicalSlotMachineTest, ReelsStartApartWindUpScrollAndBounceAtTheirSpeeds) {
    Build(DevOptions(1));
    StartMachine();
    const float S = 116.0f / Basis;
    const float B = 58.0f / Basis;
    for (const char* name : {"TestMechanicalSlot/Wild.png"})
        driver->Draw().SetTextureSize(name, 150, 116);
    driver->Draw().SetTextureSize("TestMechanicalSlot/Blank.png", 150, 58);
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    ASSERT_TRUE(machine->ForceNextTargets({10, 20, 30, 0}));
    const uint32_t t0 = timeGetTime();
    ASSERT_TRUE(driver->Spin());
    ReelTrace trace[3];
    // The frame limit ends the recording after 20 simulated seconds if the reels do not stop; the
    // check after the loop then fails the test.
    for (int frame = 0; frame < 20000 && machine->GetPhase() == PhaseSpinning; ++frame) {
        driver->Frame();
        for (int r = 0; r < 3; ++r) {
            trace[r].time.push_back(timeGetTime() - t0);
            trace[r].motion.push_back(machine->GetReel(r).motion);
            trace[r].offset.push_back(machine->GetReel(r).scrollOffset);
            trace[r].stop.push_back(machine->GetReel(r).stop);
        }
    }
    ASSERT_NE(machine->GetPhase(), PhaseSpinning);
    // Finds the time of the first recorded frame that satisfies a condition on its index, or -1
    // when there is none, which the comparisons below would expose.
    auto firstTime = [&](int r, auto pred) -> int64_t {
        for (size_t i = 0; i < trace[r].time.size(); ++i)
            if (pred(i)) return trace[r].time[i];
        return -1;
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Reel i leaves its wait once more than i x 125 ms have passed.
        const int64_t started = firstTime(r, [&](size_t i) { return trace[r].motion[i] != ReelWaitingToStart; });
        // The wait must be exceeded, not just reached, so with 1 ms frames the reels start at 1,
        // 126 and 251 ms.
        EXPECT_EQ(started, 125 * r + 1);
        // It winds up by half a blank at a quarter of 2.75 screen heights a second.
        const int64_t scrolling = firstTime(r, [&](size_t i) { return trace[r].motion[i] == ReelScrolling; });
        // Half a blank is 29/768, about 0.0378 of the screen height. At 0.6875 heights a second
        // that takes about 55 ms, and the tolerance covers the rounding to whole frames at both
        // ends.
        const double windUpMs = (B / 2.0) / (2.75 * 0.25) * 1000.0;
        EXPECT_NEAR(static_cast<double>(scrolling - started), windUpMs, 2.0);
        // Winding up moves the reel backwards, so its offset is negative and the deepest point is
        // the minimum.
        float deepest = 0.0f;
        for (size_t i = 0; i < trace[r].time.size(); ++i)
            if (trace[r].motion[i] == ReelWindingUp) deepest = std::min(deepest, trace[r].offset[i]);
        EXPECT_NEAR(deepest, -B / 2.0f, 1e-3f);

        // The legs of the bounce: a quarter symbol past its rest, back, an eighth past, back.
        const int64_t landed = firstTime(r, [&](size_t i) { return trace[r].motion[i] == ReelOvershooting; });
        ASSERT_GT(landed, scrolling);
        // Condenses the frames after the landing into a list of distinct motions in order. A
        // motion that lasts many frames is entered once, when it first differs from the entry
        // before it.
        std::vector<int32_t> legs;
        float peaks[2] = {0.0f, 0.0f};
        int64_t legEnds[4] = {};
        for (size_t i = 0; i < trace[r].time.size(); ++i) {
            if (static_cast<int64_t>(trace[r].time[i]) < landed) continue;
            const int32_t m = trace[r].motion[i];
            if (legs.empty() || legs.back() != m) {
                // Runs before the new motion is appended, so the last index is still the leg that
                // has just ended. The size limit keeps the write inside the four slots; the
                // closing idle state has no end to record.
                if (!legs.empty() && legs.size() <= 4) legEnds[legs.size() - 1] = trace[r].time[i];
                legs.push_back(m);
            }
            if (m == ReelOvershooting || m == ReelSettling) {
                // With one or two legs listed the reel is in its first swing, out and back; later
                // legs belong to the second, smaller one. Without the split the larger first peak
                // would hide the second.
                const int peak = legs.size() <= 2 ? 0 : 1;
                peaks[peak] = std::max(peaks[peak], trace[r].offset[i]);
            }
        }
        EXPECT_EQ(legs,
                  (std::vector<int32_t>{ReelOvershooting, ReelSettling, ReelOvershooting, ReelSettling, ReelIdle}));
        EXPECT_NEAR(peaks[0], S / 4.0f, 1e-4f);
        EXPECT_NEAR(peaks[1], S / 8.0f, 1e-4f);
        // The legs run at 4, 3, 2 and 1 times 0.68125 screen heights a second.
        const double legMs[4] = {S / 4.0 / 2.725 * 1000.0, S / 4.0 / 2.04375 * 1000.0, S / 8.0 / 1.3625 * 1000.0,
                                 S / 8.0 / 0.68125 * 1000.0};
        // Measures each leg from the recorded end of the one before, so rounding to whole frames
        // does not add up over the bounce.
        int64_t previous = landed;
        for (int leg = 0; leg < 4; ++leg) {
            EXPECT_NEAR(static_cast<double>(legEnds[leg] - previous), legMs[leg], 2.0) << "leg " << leg;
            previous = legEnds[leg];
        }
    }
    // A reel never lands while its left neighbour is still moving.
    for (int r = 1; r < 3; ++r) {
        // The last reel leaves its wait at 251 ms, so looking only after 375 ms keeps an idle
        // reading from the beginning of the spin from passing for the reel's final rest.
        const int64_t leftRests = firstTime(
            r - 1, [&](size_t i) { return trace[r - 1].motion[i] == ReelIdle && trace[r - 1].time[i] > 125u * 3; });
        const int64_t lands = firstTime(r, [&](size_t i) { return trace[r].motion[i] == ReelOvershooting; });
        EXPECT_GT(lands, leftRests) << r;
    }
}

// The distance a reel scrolls over a stretch of simulated time: every step it takes plus the
// change of its offset, at the frame rate given.
class MechanicalReelSpeedTest : public MechanicalSlotMachineTest, public ::testing::WithParamInterface<uint32_t> {};

// Follows the third reel through three spins and checks that it covers 2.75 screen heights a
// second whatever the frame length, although its steps differ in size. Each spin must also land on
// its targets.
TEST_P(MechanicalReelSpeedTest, ScrollSpeedAndLandingHoldWithMixedSymbolAndBlankHeights) {
    Build(DevOptions(GetParam()));
    StartMachine();
    // A symbol 100 pixels high beside a blank of 40: steps of S, S/2 + B/2 and S.
    driver->Draw().SetTextureSize("TestMechanicalSlot/Wild.png", 150, 100);
    driver->Draw().SetTextureSize("TestMechanicalSlot/Blank.png", 150, 40);
    const float S = 100.0f / Basis;
    const float B = 40.0f / Basis;
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        // The three spins aim at 7, 33, 63, then 27, 34, 62, then 47, 35, 61, so they cover
        // different parts of the strips, including the last entry.
        const std::array<int, 4> targets = {7 + spin * 20, 33 + spin, 63 - spin, 0};
        ASSERT_TRUE(machine->ForceNextTargets(targets));
        ASSERT_TRUE(driver->Spin());
        // Reel 2 cannot stop before reels 0 and 1 rest: follow it for its first 300 ms of scrolling.
        ASSERT_TRUE(RunUntil([&] { return machine->GetReel(2).motion == ReelScrolling; }));
        const uint32_t start = timeGetTime();
        // The reel may already be partly into a step when the measurement begins. Subtracting that
        // offset here and adding the final one after the loop leaves just the distance covered in
        // between.
        double distance = -machine->GetReel(2).scrollOffset;
        int lastStop = machine->GetReel(2).stop;
        // The rows' spacing as the reels are drawn: S between symbols, S/2 + B/2 between a symbol
        // and a blank, 2B between two blanks (an extra blank image lies between them).
        auto spacing = [&](const MechanicalReelState& reel) {
            const bool upper = reel.cells[MechanicalReelState::TopRow].symbol == T::SymbolBlank;
            const bool middle = reel.cells[MechanicalReelState::MiddleRow].symbol == T::SymbolBlank;
            return upper && middle ? 2 * B : upper != middle ? S / 2 + B / 2 : S;
        };
        while (timeGetTime() - start < 300) {
            // Must be read before the frame: once the reel has stepped, its cells have moved on
            // and would give the length of the next step.
            const float stepBefore = spacing(machine->GetReel(2));
            driver->Frame();
            const MechanicalReelState& reel = machine->GetReel(2);
            ASSERT_EQ(reel.motion, ReelScrolling);
            if (reel.stop != lastStop) {
                // The reel runs backwards along its strip, so one step lowers the stop by 1, with
                // 0 followed by 63. At 33 ms a frame the reel moves about 0.0908 while the
                // shortest step is 70/768, about 0.0911, so a second step in the same frame is not
                // due.
                EXPECT_EQ(reel.stop, (lastStop + 63) % 64) << "one step a frame at most";
                distance += stepBefore;
                lastStop = reel.stop;
            }
            EXPECT_GE(reel.scrollOffset, 0.0f);
            // The offset is what is left over within a step, so it may not exceed the longest
            // spacing, which is S here: 2B is 80 pixels against 100.
            EXPECT_LE(reel.scrollOffset, std::max(S, S / 2 + B / 2) + 1e-5f);
        }
        distance += machine->GetReel(2).scrollOffset;
        // Uses the time that really passed, because the loop ends on a whole frame: 330 ms at 33
        // ms a frame, 304 at 16 and 300 at 4.
        const double seconds = (timeGetTime() - start) / 1000.0;
        EXPECT_NEAR(distance / seconds, 2.75, 0.02) << "at " << GetParam() << " ms a frame";

        ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() != PhaseSpinning; }));
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(machine->GetReel(r).stop, (targets[static_cast<size_t>(r)] + 61) % 64) << r;
        // Lets a win from this spin finish paying before the next one is started.
        ASSERT_TRUE(driver->WaitForIdle());
    }
    // A blank-to-symbol step is shorter than a symbol-to-symbol step.
    EXPECT_LT(S / 2 + B / 2, S);
}

// The steps correspond to roughly 30, 60 and 250 frames a second.
INSTANTIATE_TEST_SUITE_P(FrameSteps, MechanicalReelSpeedTest, ::testing::Values(33u, 16u, 4u));

TEST_F(MechanicalSlotMachineTest, ImagesWithoutHeightNeverMakeAReelStepEveryFrame) {
    StartMachine();
    // The image list holds two names for each symbol, the plain one at 2 x symbol and the lit one
    // right after it, hence twice the symbol count.
    for (int i = 0; i < 2 * T::SymbolCount; ++i)
        driver->Draw().SetTextureSize(T::SymbolImageNames[i], 0, 0);
    EXPECT_GT(machine->GetSymbolHeight(), 0.1f);
    EXPECT_GT(machine->GetBlankHeight(), 0.05f);
    // The step length is what the offset is measured against. If it were zero, a reel could step
    // without covering any distance, so a positive height has to be used in place of the image's.
    for (int r = 0; r < 3; ++r)
        EXPECT_GT(machine->Step(r), 0.05f);
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    SpinTo({5, 6, 7, 0});
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(machine->GetReel(r).cells[MechanicalReelState::MiddleRow].symbol, T::ThreeReelBaseStrips[r][5 + r]);
}

TEST_F(MechanicalSlotMachineTest, InstaSpinSetsRowsZeroToFourAndKeepsFiveAndSix) {
    StartMachine();
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    // Remembers cells 5 and 6, which lie below the visible rows, to show later that an instant
    // spin leaves them as they were.
    int32_t before[3][2];
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
            before[r][k] = machine->GetReel(r).cells[5 + k].symbol;
    // The mode is on just for this one command. No frame is run before the phase is checked, so
    // the whole spin must have finished inside the command itself.
    machine->SetInstaSpin(true);
    machine->DoCommand(CommandPlay);
    machine->SetInstaSpin(false);
    EXPECT_NE(machine->GetPhase(), PhaseSpinning);
    for (int r = 0; r < 3; ++r) {
        const MechanicalReelState& reel = machine->GetReel(r);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(reel.cells[row].symbol, T::ThreeReelBaseStrips[r][(reel.stop + row) % 64]);
        // The old contents stay even though they no longer follow from the new stop. A change that
        // refills all seven cells would therefore fail here.
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(reel.cells[5 + k].symbol, before[r][k]);
    }
}

// --- money --------------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, InsertingTakesWholeCreditsAndLeavesTheRemainderWithTheSeat) {
    // billIn: the bill goes in (sound, animation, statistics record, the developer's log line) even
    // for $0; only a negative or overlong amount is refused before that.
    const struct {
        int cents;
        const char* typed;
        // Credits are the typed whole dollars in cents divided by the denomination and rounded
        // down. At 25 cents $7 gives 28 credits; at 500 cents it gives 1 credit and 200 cents stay
        // with the seat. The cents in 7.75 are dropped, and 12x reads as 12.
        int64_t credits;
        // What leaves the seat, in cents: the credits times the denomination, so it can be less
        // than the amount typed.
        int64_t taken;
        bool billIn;
    } cases[] = {{25, "7", 28, 700, true},
                 {500, "7", 1, 500, true},
                 {1, "7.75", 700, 700, true},
                 {5, "12x", 240, 1200, true},
                 {25, "5", 20, 500, true},
                 {25, "0", 0, 0, true},
                 {25, "abc", 0, 0, true},
                 {100, "", 0, 0, true},
                 {25, "-", 0, 0, true},
                 {25, "-5", 0, 0, false},
                 {25, "-3", 0, 0, false},
                 {25, "99999999999999999999", 0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " at " + std::to_string(c.cents));
        // Each case gets a new driver, so the session is closed and the meter empty when its bill
        // goes in.
        driver.reset();
        StartMachine();
        SetDenomination(c.cents);
        const int64_t seat = machine->GetSeatBalance();
        const VarnixSample* bill = machine->GetSample(SlotMachineBase::SampleInsertBill);
        ASSERT_NE(bill, nullptr);
        const auto* billVoice = driver->Sound()->FindVoice(bill->GetStream());
        ASSERT_NE(billVoice, nullptr);
        // Start counts are compared before and after, so sounds played while loading do not
        // matter.
        const int billStarts = billVoice->startCount;
        const size_t logLines = driver->LogLines().size();
        // Both must be closed beforehand, or finding them open afterwards would say nothing about
        // this insertion.
        ASSERT_FALSE(machine->IsSessionOpen());
        ASSERT_FALSE(driver->Stats().IsSlotSessionWindowOpen());

        // Succeeds for the refused amounts as well, so it tells that the entry was made, not that
        // money was taken.
        ASSERT_TRUE(driver->Insert(c.typed));
        EXPECT_EQ(machine->GetCredits(), c.credits);
        EXPECT_EQ(seat - machine->GetSeatBalance(), c.taken);
        // Whatever was typed, the machine is ready with the panel closed.
        EXPECT_EQ(machine->GetPhase(), PhaseReady);
        EXPECT_TRUE(machine->GetMainControls()->IsInputEnabled());
        EXPECT_FALSE(machine->GetInsertMoneyPanel()->IsInputEnabled());

        EXPECT_EQ(billVoice->startCount - billStarts, c.billIn ? 1 : 0);
        EXPECT_EQ(machine->IsBillInsertRunning(), c.billIn);
        EXPECT_EQ(machine->IsSessionOpen(), c.billIn);
        EXPECT_EQ(driver->Stats().IsSlotSessionWindowOpen(), c.billIn);
        // The meter starts at zero, so the credits inserted and the meter after the insertion are
        // the same number.
        const std::string logged = "Dev Mode: money inserted, " + std::to_string(c.credits) + " credits, credit meter " +
                                   std::to_string(c.credits);
        // Looks just at the lines logged since the mark taken above, so an earlier line with the
        // same text cannot satisfy the check.
        const std::vector<std::string> newLines(driver->LogLines().begin() + static_cast<std::ptrdiff_t>(logLines),
                                                driver->LogLines().end());
        EXPECT_EQ(std::count(newLines.begin(), newLines.end(), logged), c.billIn ? 1 : 0);
    }
}

TEST_F(MechanicalSlotMachineTest, TheTenThousandCreditCapHoldsInEveryMode) {
    // Mode 0 is normal play, 1 has instant spins on and 2 has automatic play on.
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        driver.reset();
        StartMachine();
        SetDenomination(1);
        machine->SetInstaSpin(mode == 1);
        machine->SetAutoPlay(mode == 2);
        // The $100 would buy 10000 credits at one cent, but there is room for 10, so 10 cents
        // leave the seat and the rest stays there.
        machine->SetCredits(9990);
        const int64_t seat = machine->GetSeatBalance();
        ASSERT_TRUE(driver->Insert("100"));
        EXPECT_EQ(machine->GetCredits(), 10000);
        EXPECT_EQ(seat - machine->GetSeatBalance(), 10);
        // After wins above the cap, an insertion brings the meter down and gives the rest back.
        machine->SetCredits(12000);
        machine->DoCommand(CommandInsertMoneyDialog);
        ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
        const int64_t seat2 = machine->GetSeatBalance();
        ASSERT_TRUE(driver->Insert("1"));
        // The meter falls from 12000 to 10000 and the 2000 credits over the cap return to the seat
        // as 2000 cents. The dollar typed buys nothing, so the seat gains exactly that much.
        EXPECT_EQ(machine->GetCredits(), 10000);
        EXPECT_EQ(machine->GetSeatBalance() - seat2, 2000);
    }
}

TEST_F(MechanicalSlotMachineTest, AWinOf523CountsUpInFiftiesTensFivesAndOnes) {
    Build(DevOptions(1));
    StartMachine();
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    machine->injectedWin = 523;
    SpinTo(T::OutcomeLose);
    ASSERT_EQ(machine->GetPendingWin(), 523);
    std::vector<int64_t> steps;
    std::vector<uint32_t> times;
    // Read after the reels have landed, when the bet is already off the meter, so the differences
    // that follow come from the win alone.
    int64_t credits = machine->GetCredits();
    const int64_t start = credits;
    // The condition also does the recording: it notes the size and time of each change of the
    // meter. It does so before testing for the end, so the final credit is included.
    ASSERT_TRUE(RunUntil([&] {
        if (machine->GetCredits() != credits) {
            steps.push_back(machine->GetCredits() - credits);
            times.push_back(timeGetTime());
            credits = machine->GetCredits();
        }
        return machine->GetPendingWin() == 0;
    }));
    // One step of 50 takes 523 to 473. Then 43 tens lead to 43, five fives to 18, and 18 ones to
    // zero: 50 + 430 + 25 + 18 = 523. The loop variables hold the amount pending before the step.
    std::vector<int64_t> expected = {50};
    for (int64_t pending = 473; pending >= 50; pending -= 10)
        expected.push_back(10);
    for (int64_t pending = 43; pending >= 20; pending -= 5)
        expected.push_back(5);
    for (int i = 0; i < 18; ++i)
        expected.push_back(1);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(credits - start, 523);
    EXPECT_EQ(machine->GetPaidMeter(), 523);
    // The clock moves by 1 ms here, so a gap of at least 126 means that more than 125 ms have to
    // pass between steps.
    for (size_t i = 1; i < times.size(); ++i)
        EXPECT_GE(times[i] - times[i - 1], 126u);
}

TEST_F(MechanicalSlotMachineTest, HandPayStartsAtFiftyThousandCreditsNotBelow) {
    for (int64_t final : {49999, 50000, 61000}) {
        SCOPED_TRACE(final);
        driver.reset();
        StartMachine();
        SetDenomination(1);
        ASSERT_TRUE(driver->Insert("20"));
        SetBet(1, 1);
        // Set directly because an insertion stops at 10000 credits, and after SetBet so that the
        // spin takes its bet from this amount.
        machine->SetCredits(40000);
        // The extra credit makes up for the bet of 1. For a final meter of 50000 the win is 10001:
        // 40000 - 1 + 10001.
        machine->injectedWin = static_cast<int32_t>(final - 40000 + 1);
        SpinTo(T::OutcomeLose);
        // Collecting puts the pending win on the meter at once, so the limit is tested without
        // waiting for the count-up.
        machine->DoCommand(CommandCollect);
        EXPECT_EQ(machine->GetCredits(), final);
        EXPECT_EQ(machine->GetPhase() == MechanicalPhaseHandPay, final >= 50000);
        if (final < 50000) continue;
        // Paying the cheque puts the whole meter on the seat and goes back to inserting money.
        const int64_t seat = machine->GetSeatBalance();
        // At one cent a credit is a cent, so the seat must gain the same number the meter showed.
        // The roster's balance has to agree with the seat as well.
        EXPECT_TRUE(driver->ReleaseKey(OIS::KC_SPACE));
        EXPECT_EQ(machine->GetPhase(), PhaseInsertMoney);
        EXPECT_EQ(machine->GetSeatBalance() - seat, final);
        EXPECT_EQ(driver->Roster().GetCurrentRealWorldBalance(), machine->GetSeatBalance());
    }
}

TEST_F(MechanicalSlotMachineTest, StingersPlayOnceByTheRatioOfTheWinToTheBet) {
    const struct {
        int ratio;
        int stinger;
        bool counter;
    } cases[] = {{24, SlotSoundNone, true},
                 {25, SlotSoundSmallJackpot, false},
                 {99, SlotSoundSmallJackpot, false},
                 {100, SlotSoundLargeJackpot, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        driver.reset();
        StartMachine();
        ASSERT_TRUE(driver->Insert("50"));
        SetBet(2, 3);
        // The total bet is 2 on 3 lines, 6 credits, so the ratios 24, 25, 99 and 100 become wins
        // of 144, 150, 594 and 600, one on each side of both limits.
        machine->injectedWin = c.ratio * 6;
        SpinTo(T::OutcomeLose);
        // Waits until the win is fully paid, so that a stinger started again during the count-up
        // would show as a second play.
        ASSERT_TRUE(driver->WaitForIdle());
        const int small = machine->plays[SlotSoundSmallJackpot];
        const int large = machine->plays[SlotSoundLargeJackpot];
        EXPECT_EQ(small, c.stinger == SlotSoundSmallJackpot ? 1 : 0);
        EXPECT_EQ(large, c.stinger == SlotSoundLargeJackpot ? 1 : 0);
        // Below 25 times the bet the last stinger is just required not to be the small jackpot;
        // from 25 on it must be exactly the expected one.
        if (c.counter)
            EXPECT_NE(machine->GetLastStinger(), SlotSoundSmallJackpot);
        else
            EXPECT_EQ(machine->GetLastStinger(), c.stinger);
    }
}

TEST_F(MechanicalSlotMachineTest, TheCoinSprayPlaysFromAHundredTimesTheBetWithoutAwardEffects) {
    for (int ratio : {99, 100}) {
        SCOPED_TRACE(ratio);
        driver.reset();
        StartMachine();
        // Has to come before the spin, since this spray is the display used when the machine has
        // no award effects.
        machine->DropAwardEffects();
        ASSERT_TRUE(driver->Insert("50"));
        SetBet(1, 2);
        // The bet is 1 on 2 lines, so the two wins are 198 and 200 credits, just under and exactly
        // at a hundred times the bet.
        machine->injectedWin = ratio * 2;
        SpinTo(T::OutcomeLose);
        EXPECT_EQ(machine->GetCoinSprayStartCount(), ratio >= 100 ? 1 : 0);
    }
}

TEST_F(MechanicalSlotMachineTest, EveryPaidSpinPostsSixToTheWagerMeterAndFreeSpinsNone) {
    StartMachine();
    ASSERT_TRUE(driver->Insert("50"));
    SetBet(2, 5);
    SpinTo(T::OutcomeLose);
    ASSERT_TRUE(driver->WaitForIdle());
    EXPECT_EQ(driver->Host().Count(GameEventAddToWagerMeter), 1);
    // The bet here is 2 on 5 lines, 10 credits, yet the meter gets 6: the amount posted does not
    // follow the bet. The VIP points below do, as 10 credits times the denomination in cents.
    EXPECT_EQ(driver->Host().SumA(GameEventAddToWagerMeter), 6);
    EXPECT_EQ(driver->Host().Count(GameEventAwardVIPPoints), 1);
    EXPECT_EQ(driver->Host().SumA(GameEventAwardVIPPoints), 10 * machine->GetDenominationValue());
    // Free spins: five more spins, still only the triggering spin's events.
    SpinTo(T::OutcomeFreeSpins);
    ASSERT_TRUE(driver->WaitForIdle());
    EXPECT_EQ(machine->GetLedger().freeSpins, T::FreeSpinsAwarded);
    // The counts run from the start of the test. Two paid spins give two events and 12 in all, and
    // the free spins in between add nothing.
    EXPECT_EQ(driver->Host().Count(GameEventAddToWagerMeter), 2);
    EXPECT_EQ(driver->Host().SumA(GameEventAddToWagerMeter), 12);
}

// --- phases ----------------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, FeaturesRunInTheEnginesOwnPhaseNumbers) {
    StartMachine();
    EXPECT_EQ(machine->GetFeaturePhases().inGameBonus, 10);
    EXPECT_EQ(machine->GetFeaturePhases().bonusGame, 11);
    EXPECT_EQ(machine->GetFeaturePhases().extraFeature, 12);
    EXPECT_EQ(machine->GetFeaturePhases().handPay, 13);
    ASSERT_TRUE(driver->Insert("50"));
    SetBet(1, 1);

    // The bonus game: the trigger shows, then phase 11 on its screen, then the award is paid.
    machine->SetBonusAward(4);
    SpinTo(T::OutcomeBonus);
    EXPECT_EQ(machine->GetPhase(), PhaseBonusGameTriggered);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == MechanicalPhaseBonusGame; }, 1000));
    EXPECT_EQ(machine->GetScreen(), ScreenBonusGame);
    // The bet was taken when the spin began, so the difference measured after the game is the
    // award without the stake.
    const int64_t before = machine->GetCredits();
    ASSERT_TRUE(driver->WaitForIdle());
    EXPECT_EQ(machine->GetScreen(), ScreenReels);
    EXPECT_EQ(machine->GetCredits() - before, 4);

    // The in-game bonus: trigger, then phase 10 on screen 2.
    machine->inGameBonusNext = true;
    SpinTo(T::OutcomeLose);
    EXPECT_EQ(machine->GetPhase(), PhaseInGameBonusTriggered);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == MechanicalPhaseInGameBonus; }, 1000));
    EXPECT_EQ(machine->GetScreen(), ScreenInGameBonus);
    // Drops the machine while its in-game bonus is still running, so the extra feature is tried on
    // a fresh one with no feature under way.
    driver.reset();

    // The extra feature after the result: trigger, then phase 12 on screen 4.
    StartMachine();
    ASSERT_TRUE(driver->Insert("50"));
    SetBet(1, 1);
    machine->extraFeatureNext = true;
    SpinTo(T::OutcomeLose);
    ASSERT_TRUE(RunUntil([&] { return machine->GetPhase() == MechanicalPhaseExtraFeature; }, 1000));
    EXPECT_EQ(machine->GetScreen(), ScreenExtraFeature);
}

// --- statistics --------------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, BonusRoundsGoIntoTheMechanicalBonusBlockTotalFirst) {
    StartMachine();
    ASSERT_TRUE(driver->Insert("50"));
    SetBet(2, 3);
    // The largest award sits in the middle, so neither keeping the first round nor keeping the
    // last would give the right maximum.
    for (int award : {4, 9, 2}) {
        machine->SetBonusAward(award);
        SpinTo(T::OutcomeBonus);
        ASSERT_TRUE(driver->WaitForIdle());
    }
    const uint8_t* session = machine->GetSessionStats();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(machine->GetSessionStatsSize(), TestMechanicalSlotMachine::StatsRecordSize);
    // rounds (4 bytes), 4 reserved, the total (8), the largest round (8), all in credits.
    std::vector<uint8_t> expected(24, 0xEE);
    LittleEndian::Put32(expected, 0, 3);
    LittleEndian::Put32(expected, 4, 0);
    LittleEndian::Put64(expected, 8, (4 + 9 + 2) * 6);
    LittleEndian::Put64(expected, 16, 9 * 6);
    EXPECT_EQ(std::vector<uint8_t>(session + 88, session + 112), expected);

    // The stored record of the world played holds the same bytes after the visit.
    driver->Leave();
    std::vector<uint8_t> stored(TestMechanicalSlotMachine::StatsRecordSize, 0);
    ASSERT_EQ(driver->Stats().ReadStats(TestMechanicalSlotMachine::GameIdTestMechanicalThreeReel, driver->PlayerId(),
                                        stored.data(), static_cast<int>(stored.size()), false),
              TestMechanicalSlotMachine::StatsRecordSize);
    // Compares up to the end of the record, so the check also requires the bonus block to be its
    // last part, from byte 88 to 112.
    EXPECT_EQ(std::vector<uint8_t>(stored.begin() + 88, stored.end()), expected);
    EXPECT_EQ(SlotStatsRecord::FromBytes(stored.data()).bets, 3);
}

// --- drawing ----------------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, TheReelsAreDrawnUnderThePayGlassWithTheWinningSymbolsLit) {
    Build(DevOptions());
    // Dividing the image index by 2 gives the symbol, so both pictures of the blank get the lower
    // height. The images are added before the machine starts, as the expected row positions are
    // worked out from these sizes.
    for (int i = 0; i < 2 * T::SymbolCount; ++i)
        driver->Draw().AddImageFile(T::SymbolImageNames[i], 150, i / 2 == T::SymbolBlank ? 58 : 116);
    driver->Draw().AddImageFile(TestMechanicalSlotMachine::PayGlassNames[0], 1024, 768);
    StartMachine();
    ASSERT_TRUE(driver->Insert("50"));
    SetBet(1, 5);
    // Two single bars and a wild on line 1 (the middle row).
    SpinTo(T::OutcomeSingleBarsWithWild);
    ASSERT_EQ(machine->GetPhase(), PhaseShowingWin);
    ASSERT_FALSE(machine->GetWins().empty());
    EXPECT_EQ(machine->GetWins()[0].line, 0);
    EXPECT_EQ(machine->GetWins()[0].amount, 50);
    driver->Draw().BeginFrame();
    machine->Draw();
    const std::vector<Varnix2DQuad>& quads = driver->Draw().GetQuads();
    // Zero serves as not found, which is why the pay glass must have a draw number above zero.
    uint32_t glass = 0;
    for (const Varnix2DQuad& quad : quads)
        if (quad.textureName == TestMechanicalSlotMachine::PayGlassNames[0]) glass = quad.drawNumber;
    ASSERT_GT(glass, 0u);
    const float S = 116.0f / Basis;
    const float B = 58.0f / Basis;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const MechanicalReelState& reel = machine->GetReel(r);
        const float x = machine->GetReelCentreX(r);
        auto height = [&](int row) { return reel.cells[row].symbol == T::SymbolBlank ? B : S; };
        // Neighbouring rows touch, so their centres lie half of each height apart, with smaller
        // values further up. The wider gap between two blanks need not be covered, because the
        // middle row holds a winning symbol on each reel.
        const float rows[3] = {MechanicalSlotMachine::MiddleRowY - height(3) / 2 - height(2) / 2,
                               MechanicalSlotMachine::MiddleRowY,
                               MechanicalSlotMachine::MiddleRowY + height(3) / 2 + height(4) / 2};
        for (int k = 0; k < 3; ++k) {
            const int row = 2 + k;
            const int symbol = reel.cells[row].symbol;
            // Only line 1's cells light up (every reel's middle row shows a symbol of the win).
            const bool lit = row == MechanicalReelState::MiddleRow;
            EXPECT_EQ(reel.cells[row].lit != 0, lit) << row;
            const std::string image = T::SymbolImageNames[2 * symbol + (lit ? 1 : 0)];
            bool found = false;
            // The same picture can show in several places, so a quad counts only if its centre
            // also matches the reel and the row.
            for (const Varnix2DQuad& quad : quads) {
                if (quad.textureName != image) continue;
                const QuadScreenRect rect = ScreenRectOf(quad);
                if (std::fabs(rect.CentreX() - x) < 1e-3f && std::fabs(rect.CentreY() - rows[k]) < 1e-3f) {
                    found = true;
                    // Quads with lower numbers are drawn earlier, so the symbol must come before
                    // the glass to lie beneath it.
                    EXPECT_LT(quad.drawNumber, glass);
                }
            }
            EXPECT_TRUE(found) << image << " at row " << row;
        }
    }
}

TEST_F(MechanicalSlotMachineTest, SelectingLinesShowsThePlayedLinesOfTheReelCountsSet) {
    for (int reels : {3, 4}) {
        SCOPED_TRACE(reels);
        driver.reset();
        Build(DevOptions());
        const MechanicalSlotCaseScreen::PaylineSetNames names = MechanicalSlotCaseScreen::PaylineSet(reels);
        // Gives the nine line images of the set a size before the machine starts, so that the
        // played ones can be found among the quads.
        for (const std::string& name : names.paylines)
            driver->Draw().AddImageFile(name, 600, 30);
        StartMachine(reels);
        ASSERT_TRUE(driver->Insert("50"));
        SetBet(1, 3);
        driver->Draw().BeginFrame();
        machine->Draw();
        for (int line = 0; line < 9; ++line)
            EXPECT_EQ(driver->Draw().CountQuads(names.paylines[line]), line < 3 ? 1 : 0) << line;
    }
    const std::string prefixes[] = {"3ReelerPaylines/", "4ReelerPaylines/", "Mechanical5ReelPaylines/"};
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the name begins with the prefix. The prefixes are listed from three reels up, hence the
    // index reels - 3.
    for (int reels : {3, 4, 5})
        EXPECT_EQ(MechanicalSlotCaseScreen::PaylineSet(reels).paylines[0].rfind(prefixes[reels - 3], 0), 0u);
    // Reel counts without a set of lines give empty names rather than another count's images.
    for (int reels : {0, 2, 6})
        EXPECT_TRUE(MechanicalSlotCaseScreen::PaylineSet(reels).paylines[0].empty()) << reels;
}

// --- mended faults -----------------------------------------------------------------------------------------

TEST_F(MechanicalSlotMachineTest, ANegativeTotalIsTakenFromTheMeterAtOnce) {
    StartMachine();
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    const int64_t before = machine->GetCredits();
    machine->injectedWin = -30;
    SpinTo(T::OutcomeLose);
    ASSERT_TRUE(driver->WaitForIdle());
    // The spin costs 1 credit and the injected -30 comes off as well, 31 in total, with nothing
    // left pending to count.
    EXPECT_EQ(machine->GetCredits(), before - 1 - 30);
    EXPECT_EQ(machine->GetPendingWin(), 0);
}

TEST_F(MechanicalSlotMachineTest, LeavingMidCountUpPaysTheRestOfTheWin) {
    StartMachine();
    SetDenomination(25);
    // Taken before the bill goes in, so the $20 cancels out: what is not played returns on
    // leaving, and the balance changes by the win less the bet alone.
    const int64_t start = driver->Roster().GetCurrentRealWorldBalance();
    ASSERT_TRUE(driver->Insert("20"));
    SetBet(1, 1);
    machine->injectedWin = 523;
    SpinTo(T::OutcomeLose);
    driver->Frame(40);
    // These two checks make sure that the leave falls inside the count-up, with part of the win on
    // the meter and part still pending.
    ASSERT_GT(machine->GetPendingWin(), 0);
    ASSERT_LT(machine->GetPendingWin(), 523);
    driver->Leave();
    // The player ends up 522 credits ahead, which at 25 cents is 13050 cents, however far the
    // count-up had come.
    EXPECT_EQ(driver->Roster().GetCurrentRealWorldBalance(), start + (523 - 1) * 25);
    PlayerRecord record;
    ASSERT_TRUE(driver->ReadPlayerRecordFromDisk(record));
    // The balance must also have reached the saved record, not just the roster in memory.
    EXPECT_EQ(record.realWorldBalance, start + (523 - 1) * 25);
}

TEST_F(MechanicalSlotMachineTest, WithoutTheMarkerNoOutcomeCanBeForced) {
    HeadlessMachineDriver::Options o = DevOptions();
    // This is the one option that differs from the other tests, so the refusal below can be put
    // down to it.
    o.developerMode = false;
    Build(o);
    StartMachine(4);
    EXPECT_FALSE(machine->ForceNextOutcome(T::OutcomeWildJackpot));
    // A refused request must not leave an outcome armed, or a later spin could still be steered by
    // it.
    EXPECT_FALSE(machine->IsForcedOutcomeArmed());
    EXPECT_EQ(machine->GetGameId(), TestMechanicalSlotMachine::GameIdTestMechanicalFourReel);
}

} // namespace
