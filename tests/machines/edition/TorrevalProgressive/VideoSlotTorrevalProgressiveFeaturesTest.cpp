// The Torreval machine's features: the progressive meters and their salt reset, the scatter select's
// mineral amounts, the progress meters and the bonus trigger, the temple climb (falls, jackpots, the
// platform from step 19, leaving in the middle), the shatter cascade (multipliers, refills, spins not
// counted again, leaving in the middle) and the denomination warning. Money is checked against
// amounts worked out here from the pay rules, not by asking the machine's own evaluation.
#include "machines/edition/TorrevalProgressive/VideoSlotTorrevalProgressive.h"

#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "progress/AchievementStore.h"
#include "progress/SlotStatsRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/edition/TorrevalProgressive/TorrevalProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

using namespace LittleEndian;
using TP = VideoSlotTorrevalProgressive;

using namespace TorrevalTesting;

namespace {

// The values index the meters, the per-kind tables below and the hit counters in the saved record:
// salt hits are read at byte 112 and obsidian hits at 120, four bytes for each kind. The order
// therefore has to stay as it is.
enum : int { Salt = 0, SeaShell = 1, Obsidian = 2, Gold = 3 };

// The condition is tested before each frame and once more after the last one, so a condition that
// already holds runs no frame at all. No call follows the first true, which lets a caller pass a
// condition that acts, as Dismiss does.
bool FramesUntil(HeadlessMachineDriver& driver, const std::function<bool()>& done, int maxFrames = 20000) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        driver.Frame();
    }
    return done();
}

// Stops whose window pays nothing and shows no scatter, found by walking the strips.
std::array<int, 5> LosingStops(TorrevalProbe& m) {
    // Only 64 windows are tried, one for each stop of the first reel. The factors 7, 11, 13 and 17
    // are odd, so every reel still visits each of its 64 stops exactly once. For a = 10 the stops
    // are 10, 9, 51, 11 and 43.
    for (int a = 0; a < 64; ++a) {
        const int stops[5] = {a, (a * 7 + 3) % 64, (a * 11 + 5) % 64, (a * 13 + 9) % 64, (a * 17 + 1) % 64};
        // No scatter in view either: a "Bonus Paid:" record then shatters nothing.
        if (m.EvaluateStops(stops, 1, 15) == 0 && m.CountSymbolOnReels(Sc, false) == 0) {
            // The search evaluates on the machine under test itself, so the win list is emptied
            // before the caller goes on to spin.
            m.ClearWins();
            return {stops[0], stops[1], stops[2], stops[3], stops[4]};
        }
    }
    // ADD_FAILURE marks the test as failed but does not leave it, so a value still has to be
    // returned.
    ADD_FAILURE() << "no losing window";
    return {0, 0, 0, 0, 0};
}

// Inserts $20 and spins a losing window at the maximum bet (the developer's B) with the meter of
// `kind` full: the temple climb opens as the engine opens it after a spin. The credits after the
// bet are kept.
TorrevalProbe* StartTemple(HeadlessMachineDriver& driver, int kind, int64_t& creditsAfterBet) {
    // Returns null when loading, inserting the money or reaching the bonus fails. Callers have to
    // check the pointer before they use it.
    auto* m = driver.Start<TorrevalProbe>();
    if (!driver.Load() || !driver.Insert("20")) return nullptr;
    m->SetBetAndLines(1, 15);
    // The losing window keeps line and scatter pays out of the credits, so whatever is added after
    // the bet comes from the temple round alone.
    m->ForceStopsForNextSpin(LosingStops(*m));
    // The meter has to be full before the spin is started, because the bonus opens from it once
    // that spin is over.
    m->SetProgress(kind, 1.0);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(
            driver, [m] { return m->GetPhase() == PhaseBonusGame; }, 5000))
        return nullptr;
    // Read after the bet is taken and before the round pays anything: tests add the expected award
    // to this figure.
    creditsAfterBet = m->GetCredits();
    m->SkipToPicking();
    return m;
}

// One pick of a dealt item, climbed at once.
void Climb(TorrevalProbe& m, int kind, int steps) {
    // After an earlier climb the round is in a landing, falling or entering state, so it is
    // brought back to picking before the next item is dealt.
    m.SkipToPicking();
    m.DealItem(2, kind, steps);
    // A failed ASSERT in this void helper leaves only the helper; the calling test carries on with
    // its next line.
    ASSERT_TRUE(m.PickItem(2));
    m.ClimbNow();
}

// Frames until the spin and every cascade after it are over: the reels wait for the next spin.
bool Settle(HeadlessMachineDriver& driver, TorrevalProbe& m) {
    // True at once if the machine is already in PhaseReady. After pressing the spin keys a test
    // must first wait for PhaseSpinning, or this would return before the spin has begun. The limit
    // is ten times the usual one because a whole chain of cascades may have to play.
    return FramesUntil(
        driver, [&m] { return m.GetPhase() == PhaseReady; }, 200000);
}

bool Dismiss(HeadlessMachineDriver& driver, TorrevalProbe& m) {
    // DismissAward is tried on every frame until it accepts. FramesUntil stops at that first
    // success, so one award is dismissed and not a following one.
    return FramesUntil(driver, [&m] { return m.DismissAward(); });
}

// Tests call this after driver.Leave(). The little-endian offsets they use are 0 for spins, 72 for
// credits won, 88 for bonus rounds, 104 for the round's credits, and from 112 the jackpot hits by
// kind.
std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(128, 0);
    driver.Stats().ReadStats(VideoSlotTorrevalProgressive::GameId, driver.PlayerId(), record.data(), 128, false);
    return record;
}

} // namespace

// --- the progressive meters -----------------------------------------------------------------------------------

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TheEightMetersStartAtTheirAmounts) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    // Indexed by kind. The threshold and the cap are derived from these: Salt starts at 1,000, so
    // its threshold is 2,000 and its cap 2,500.
    const int64_t starts[4] = {1000, 5000, 15000, 50000};
    // The shortest and longest wait between two ticks in milliseconds, by kind.
    const int32_t waits[4][2] = {{400, 500}, {450, 600}, {500, 650}, {500, 750}};
    for (int world = 0; world < 2; ++world)
        for (int kind = 0; kind < 4; ++kind) {
            const ProgressiveMeter& meter = m->GetMeter(world, kind);
            EXPECT_EQ(meter.amount, starts[kind]);
            EXPECT_EQ(meter.threshold, 2 * starts[kind]);
            EXPECT_EQ(meter.resetAmount, starts[kind]);
            // Multiplying before dividing keeps the integer arithmetic exact: 15,000 * 5 / 2 is
            // 37,500.
            EXPECT_EQ(meter.cap, starts[kind] * 5 / 2);
            EXPECT_FALSE(meter.capEnabled);
            EXPECT_EQ(meter.minStep, 1);
            EXPECT_EQ(meter.maxStep, 1);
            EXPECT_EQ(meter.minIntervalMs, waits[kind][0]);
            EXPECT_EQ(meter.maxIntervalMs, waits[kind][1]);
            // EXPECT_DOUBLE_EQ allows a difference of only four units in the last place, so the
            // constant has to match to its last written digit; a nearby fraction would not pass.
            EXPECT_DOUBLE_EQ(meter.resetChance, 0.002441406);
        }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, SaltResetsOnlyFrom2000WithItsChance) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ProgressiveMeter& salt = m->MeterForTest(RealWorld, Salt);
    // Runs a single tick from a chosen amount. Salt is captured by reference, so its amount still
    // holds the result after the call.
    auto tickFrom = [&salt](int64_t amount) {
        salt.amount = amount;
        // One second back is more than Salt's longest wait of 500 ms, so the tick is due on every
        // call without real time having to pass.
        salt.lastTickMs = timeGetTime() - 1000;
        salt.Tick();
        return salt.amount;
    };
    // If the reset chance applied here too, 20,000 ticks would bring about 49 resets, so a
    // threshold that starts too low would show.
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(tickFrom(1998), 1999) << "below 2,000 it only grows";
    int resets = 0;
    const int ticks = 200000;
    for (int i = 0; i < ticks; ++i) {
        // From 1,999 the step of 1 reaches the 2,000 threshold within the same tick, so the chance
        // is drawn on the new amount: the result is either 2,000 or a reset to 1,000.
        const int64_t after = tickFrom(1999);
        ASSERT_TRUE(after == 2000 || after == 1000);
        resets += after == 1000 ? 1 : 0;
    }
    // 0.002441406 of 200,000 is 488 (standard deviation 22).
    EXPECT_GT(resets, 400);
    // Both limits lie about four standard deviations from the expected count, so a correct random
    // draw falls outside them only very rarely.
    EXPECT_LT(resets, 580);
    // Past 2,000 it can keep climbing.
    EXPECT_EQ(tickFrom(2400) == 2401 || salt.amount == 1000, true);
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TheMetersDoNotTickOnTheBonusScreen) {
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = StartTemple(driver, Salt, credits);
    ASSERT_NE(m, nullptr);
    // Gold of the other world is watched because Salt's round has no reason to touch it. Its
    // longest wait is 750 ms, so three seconds would give it at least four ticks if the meters
    // were running.
    const int64_t gold = m->GetMeter(DreamWorld, Gold).amount;
    driver.Frame(200); // over three seconds
    EXPECT_EQ(m->GetMeter(DreamWorld, Gold).amount, gold);
}

// --- the scatter select and the progress meters --------------------------------------------------------------

namespace {

// The amounts a mineral of each kind may add with three scatters, at multiplier 1.
const std::vector<double> ThreeScatterAmounts[4] = {
    {0.45, 0.75, 1.0}, {0.36, 0.6, 0.8}, {0.27, 0.45, 0.6}, {0.09, 0.15, 0.2}};

// The cell amounts pass through float, so they are compared within 1e-5 and not exactly. The
// parameter times scales the table for a multiplier: at 3 the choice 0.45 is matched as 1.35.
bool OneOf(double v, const std::vector<double>& choices, double times = 1.0) {
    for (double c : choices)
        if (std::fabs(v - c * times) < 1e-5) return true;
    return false;
}

} // namespace

TEST(VideoSlotTorrevalProgressiveFeaturesTest, ThreeScattersDealMineralsOfTheThreeSmallSizes) {
    for (int multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TorrevalProbe>();
        ASSERT_TRUE(driver.Load());
        // The window is written row by row, while cells are addressed as (reel, row) with visible
        // rows 1 to 3. The scatters are therefore at (0, 1), (1, 2) and (2, 3).
        m->SetWindow({{{Sc, Qu, Ja, Qu, Ja}, {Ja, Sc, Qu, Ja, Qu}, {Qu, Ja, Sc, Qu, Ja}}});
        m->SetMultiplier(multiplier);
        std::set<int> sizesSeen;
        // Twenty rounds deal 300 minerals, enough for each of the three sizes to turn up. A single
        // round could easily miss one.
        for (int round = 0; round < 20; ++round) {
            m->EnterSelect();
            int kinds[4] = {};
            // Every visible cell gets a mineral, not only the three scatters, so kind and amount
            // are checked on all fifteen. Only the state tells which of them can be picked.
            for (int reel = 0; reel < 5; ++reel)
                for (int row = 1; row <= 3; ++row) {
                    const TP::ScatterCell& c = m->GetSelectCell(reel, row);
                    ++kinds[c.kind];
                    ASSERT_TRUE(OneOf(c.amount, ThreeScatterAmounts[c.kind], multiplier)) << c.amount;
                    for (int i = 0; i < 3; ++i)
                        if (std::fabs(c.amount - ThreeScatterAmounts[c.kind][i] * multiplier) < 1e-5)
                            sizesSeen.insert(i);
                    EXPECT_EQ(c.state, m->Cell(reel, row) == Sc ? TP::CellSelectable : TP::CellInactive);
                }
            // The mix of kinds is the same in every round: 6 + 5 + 2 + 2 fills the fifteen cells.
            // Only their places and amounts may differ.
            EXPECT_EQ(kinds[Salt], 6);
            EXPECT_EQ(kinds[SeaShell], 5);
            EXPECT_EQ(kinds[Obsidian], 2);
            EXPECT_EQ(kinds[Gold], 2);
            // Puts the feature back to idle so that the next EnterSelect deals a new round.
            m->SetFeatureStateForTest(TP::FeatureIdle);
        }
        EXPECT_EQ(sizesSeen.size(), 3u);
    }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, SixOrMoreScattersDrawWithinTheFiveSizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    driver.Start<TorrevalProbe>();
    // The counts go below one and above five on purpose, to show that the number of sizes stays
    // within 1 to 5 at both ends.
    for (int scatters : {0, 1, 3, 5, 6, 9, 15}) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) {
            const int index = TP::DrawSizeIndex(scatters);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, 5);
            seen.insert(index);
        }
        // The number of different sizes follows the scatters within those limits: 0 scatters give
        // one size, 3 give three, and 9 give five. The 500 draws are there so that each possible
        // size appears.
        EXPECT_EQ(static_cast<int>(seen.size()), std::clamp(scatters, 1, 5)) << scatters;
    }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, OnlyAScatterCanBePickedAndItsMineralFillsItsMeter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow({{{Sc, Qu, Ja, Qu, Ja}, {Ja, Sc, Qu, Ja, Qu}, {Qu, Ja, Sc, Qu, Ja}}});
    m->EnterSelect();
    // Reel 0, row 2 is the first symbol of the window's second row. A refused pick must not use up
    // the player's one choice, since the valid pick below still has to work.
    EXPECT_FALSE(m->SelectCell(0, 2)) << "a Jack";
    EXPECT_FALSE(m->SelectCell(0, 0)) << "above the window";
    ASSERT_TRUE(m->SelectCell(1, 2));
    // This cell does hold a scatter, so it is refused only because a pick has already been made.
    EXPECT_FALSE(m->SelectCell(2, 3)) << "one pick only";
    // Copied before the frames run, so the expected fill comes from the amount that was on offer
    // at the moment of the pick.
    const TP::ScatterCell picked = m->GetSelectCell(1, 2);
    // The big movie does not open here: its frame 32 never comes, and the mineral shows anyway.
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() != PhaseInGameBonus; }));
    EXPECT_EQ(m->GetSelectCell(1, 2).state, TP::CellDone);
    // With three scatters at multiplier 1 the largest mineral is Salt's 1.0, which fills the meter
    // exactly. The limit matches the rule that a meter never holds more than 1.0.
    const double expected = std::min(1.0, static_cast<double>(picked.amount));
    EXPECT_NEAR(m->GetProgressMeter(RealWorld, picked.kind).value, expected, 1e-6);
    // The drawn width is checked apart from the value: it has to have caught up by the time the
    // machine leaves the in-game bonus.
    EXPECT_NEAR(m->GetProgressMeter(RealWorld, picked.kind).shown.x, expected, 1e-6);
    for (int kind = 0; kind < 4; ++kind) {
        if (kind != picked.kind) {
            EXPECT_EQ(m->GetProgressMeter(RealWorld, kind).value, 0.0);
        }
    }
    EXPECT_EQ(m->GetInGameBonusTotal(), 0) << "the select pays no credits";
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, AMeterFilledByPicksStartsTheBonusWithItsFillOnOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    // Three decimal amounts that make 1.0 but do not add up to it in binary.
    for (float amount : {0.45f, 0.45f, 0.1f}) {
        // Checked before each addition, at 0, 0.45 and 0.90. None of these may start the bonus;
        // only the third mineral fills the meter.
        EXPECT_FALSE(m->CheckBonusGameTrigger());
        m->AddProgress(SeaShell, amount);
        // Lets the drawn width reach the new value first, so that the next addition does not begin
        // in the middle of a movement.
        ASSERT_TRUE(FramesUntil(driver, [m] { return !m->AreProgressMetersMoving(); }));
    }
    // An exact comparison on purpose: the meter has to be set to 1.0 itself, not left a rounding
    // error below it, where a test for a full meter would fail.
    EXPECT_EQ(m->GetProgressMeter(RealWorld, SeaShell).value, 1.0);
    EXPECT_EQ(m->GetProgressMeter(RealWorld, SeaShell).shown.x, 1.0f);
    // The denomination warning is armed here although this test puts no money in.
    EXPECT_TRUE(m->IsWarningArmed());
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetBonusKind(), SeaShell);
    // More than full stays full, never wider than the meter.
    m->AddProgress(SeaShell, 0.75f);
    // 1.0 + 0.75 would be 1.75; the meter is held at 1.0.
    EXPECT_EQ(m->GetProgressMeter(RealWorld, SeaShell).value, 1.0);
    // The other world's meters are its own.
    EXPECT_EQ(m->GetProgressMeter(DreamWorld, SeaShell).value, 0.0);
}

// --- the temple climb -------------------------------------------------------------------------------------------

TEST(VideoSlotTorrevalProgressiveFeaturesTest, AFallAfterSafeLandingsPaysTwiceTheTotalBetOnce) {
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    TorrevalProbe* m = StartTemple(driver, Salt, credits);
    ASSERT_NE(m, nullptr);
    const int64_t tb = m->TotalBet();
    // The B key bets the maximum, which replaces the one credit a line set in StartTemple: 15
    // lines at 5 credits make 75.
    ASSERT_EQ(tb, 75);
    EXPECT_FALSE(m->TakeWin()) << "no accept button before the first climb";
    // A landing pays its step number plus one in total bets, so step 3 pays 4 * 75 = 300 credits.
    Climb(*m, TP::ItemSteps, 3); // step 3: 4 total bets
    EXPECT_EQ(m->BonusTotal(), 4 * tb);
    Climb(*m, TP::ItemSteps, 8); // step 11: 12 more
    // Landings add up: 4 for step 3 and 12 for step 11 make 16 total bets, or 1,200 credits.
    EXPECT_EQ(m->BonusTotal(), 16 * tb);
    // Moves the climber without paying a landing, so the round's total is still 16 total bets when
    // the fall comes.
    m->SetStep(17);
    Climb(*m, TP::ItemSteps, 5); // 22: past the platform
    EXPECT_EQ(m->GetFeatureState(), TP::TempleFalling);
    ASSERT_TRUE(Dismiss(driver, *m));
    ASSERT_TRUE(Settle(driver, *m));
    // The fall replaces what the landings had gathered and does not add to it: 150 credits are
    // paid, and the 1,200 are lost.
    EXPECT_EQ(m->GetCredits(), credits + 2 * tb) << "twice the total bet, not the steps' 16";
    // The lambda is called on the spot so that leaving the machine, and with it the end of the
    // session, comes before the record is read.
    const std::vector<uint8_t> record = [&] {
        driver.Leave();
        return ReadRecord(driver);
    }();
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), 2 * tb);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), 2 * tb) << "credits won";
    EXPECT_EQ(Get32(record, 0), 1u) << "one spin, cascades not counted";
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, AJackpotPaysTheStepsSoFarPlusTheJackpotAndIsCounted) {
    // A second store on the same profile folder as the driver's, so it sees the achievements
    // earned during play.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    TorrevalProbe* m = StartTemple(driver, Obsidian, credits);
    ASSERT_NE(m, nullptr);
    const int64_t tb = m->TotalBet();
    Climb(*m, TP::ItemSteps, 2); // 3 total bets
    // Read before the climb, because paying the jackpot sets the meter back. The meters stand
    // still on the bonus screen, so this is still the amount at the moment of the win.
    const int64_t jackpot = m->GetMeter(RealWorld, Obsidian).amount;
    // At least, not equal: the meter may have ticked up during the spin that led to the bonus.
    ASSERT_GE(jackpot, 15000);
    Climb(*m, TP::ItemClimbToTheTop, 6);
    EXPECT_EQ(m->GetFeatureState(), TP::TempleEntering);
    ASSERT_TRUE(Dismiss(driver, *m));
    EXPECT_TRUE(m->IsProgressiveWon());
    EXPECT_EQ(m->GetMeter(RealWorld, Obsidian).amount, 15000) << "back to its start once paid";
    ASSERT_TRUE(Settle(driver, *m));
    // Unlike a fall, reaching the temple keeps the landings: 3 * 75 = 225 credits come on top of
    // the jackpot.
    EXPECT_EQ(m->GetCredits(), credits + 3 * tb + jackpot);
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, 22));
    EXPECT_TRUE(achievements.IsEarned(driver.PlayerId(), VideoSlotTorrevalProgressive::GameId, 24))
        << "5,000 credits or more";
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(m->GetProgressMeter(RealWorld, kind).value, 0.0);
    driver.Leave();
    const std::vector<uint8_t> record = ReadRecord(driver);
    // The last 40 of the record's 128 bytes, counted from 88. Offsets 0, 8, 16 and 32 here are 88,
    // 96, 104 and 120 in the record. The rest stays zero, so the comparison also shows that no
    // other kind's hit was counted.
    std::vector<uint8_t> expected(40, 0);
    Put32(expected, 0, 1);
    // Only one round has been played, so the two 64-bit amounts at 96 and 104 hold the same sum.
    Put64(expected, 8, static_cast<uint64_t>(3 * tb + jackpot));
    Put64(expected, 16, static_cast<uint64_t>(3 * tb + jackpot));
    Put32(expected, 32, 1); // obsidian hits
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 88, record.end()), expected);
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, FromStepNineteenOnlyAOneOrTheTopReachesThePlatform) {
    struct Case {
        int from;
        int kind;
        int steps;
        int state;
    };
    // The platform is step 20 and has to be met exactly by a step item: 18 + 2 and 12 + 8 enter,
    // 18 + 1 lands on 19, and 19 + 2 is past it and falls. The climb to the top enters from any of
    // the listed steps, whatever its own number is.
    const Case cases[] = {
        {19, TP::ItemSteps, 1, TP::TempleEntering},        {19, TP::ItemSteps, 2, TP::TempleFalling},
        {19, TP::ItemSteps, 8, TP::TempleFalling},         {19, TP::ItemClimbToTheTop, 4, TP::TempleEntering},
        {18, TP::ItemSteps, 2, TP::TempleEntering},        {18, TP::ItemSteps, 1, TP::TempleLanded},
        {0, TP::ItemClimbToTheTop, 1, TP::TempleEntering}, {12, TP::ItemSteps, 8, TP::TempleEntering},
    };
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    TorrevalProbe* m = StartTemple(driver, Gold, credits);
    ASSERT_NE(m, nullptr);
    // All cases share one round. No award is dismissed between them; Climb returns the round to
    // picking even after a fall or an entry, and SetStep gives each case its own start.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.steps));
        m->SetStep(c.from);
        Climb(*m, c.kind, c.steps);
        EXPECT_EQ(m->GetFeatureState(), c.state);
    }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TheStepSoundsNeverDivideByZero) {
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    TorrevalProbe* m = StartTemple(driver, Salt, credits);
    ASSERT_NE(m, nullptr);
    struct Case {
        int from;
        int kind;
        int steps;
        int expected;
    };
    // Step items count only up to step 19: 15 + 8 gives 4, while 3 + 4 keeps all 4. The climb to
    // the top with a 1 counts the steps left to 19, so 14 from step 5 and 19 from step 0. On step
    // 19 none are left, yet the count is 1, so it can be divided by.
    const Case cases[] = {{5, TP::ItemClimbToTheTop, 1, 14}, {0, TP::ItemClimbToTheTop, 1, 19},
                          {5, TP::ItemClimbToTheTop, 6, 5},  {15, TP::ItemSteps, 8, 4},
                          {3, TP::ItemSteps, 4, 4},          {19, TP::ItemClimbToTheTop, 1, 1}};
    for (const Case& c : cases) {
        m->SetStep(c.from);
        // The item is dealt but not picked: the count is worked out from the current step and the
        // item alone.
        m->DealItem(0, c.kind, c.steps);
        EXPECT_EQ(m->ClimbStepCount(0), c.expected) << c.from << " " << c.steps;
    }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TheStepSoundsGoOnFromClimbToClimbAndStopAfterNineteen) {
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    TorrevalProbe* m = StartTemple(driver, Salt, credits);
    ASSERT_NE(m, nullptr);
    // Plays a climb frame by frame instead of using ClimbNow, because the sounds are counted while
    // the climb is running.
    auto walk = [&](int steps) {
        m->SkipToPicking();
        m->DealItem(1, TP::ItemSteps, steps);
        ASSERT_TRUE(m->PickItem(1));
        ASSERT_TRUE(FramesUntil(driver, [m] {
            return m->GetFeatureState() == TP::TempleLanded || m->GetFeatureState() == TP::TempleEntering;
        }));
    };
    walk(4);
    const int afterFirst = m->GetStepSoundsPlayed();
    // Four steps should give about four sounds. One more or less is allowed because the exact
    // number depends on how the frames fall.
    EXPECT_GE(afterFirst, 3);
    EXPECT_LE(afterFirst, 5);
    walk(8);
    // The counter goes on from the first climb and is not started again for the second.
    EXPECT_GT(m->GetStepSoundsPlayed(), afterFirst);
    // 4 + 8 + 7 ends on step 19, the last one before the platform, so a single round has walked
    // every step that can sound.
    walk(7);
    EXPECT_LE(m->GetStepSoundsPlayed(), 19);
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, LeavingMidClimbPaysThePickAndTheStepsOnce) {
    struct Case {
        const char* name;
        int lastKind;
        int lastSteps;
        bool climbed; // false: the item is only revealed when the player leaves
        int64_t owed; // in total bets, after a first landing on step 2 (3)
    };
    // The temple reached: the steps so far and the jackpot (added below), and the meter back at its start.
    const Case cases[] = {{"revealed 5 steps", TP::ItemSteps, 5, false, 3 + 8},
                          {"a fall", TP::ItemSteps, 8, true, 2},
                          {"the temple reached", TP::ItemClimbToTheTop, 3, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t credits = 0;
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        TorrevalProbe* m = StartTemple(driver, Salt, credits);
        ASSERT_NE(m, nullptr);
        const bool temple = c.lastKind == TP::ItemClimbToTheTop;
        // Worked out before the last climb, while the meter still shows the jackpot that is about
        // to be paid.
        const int64_t owed = c.owed * m->TotalBet() + (temple ? m->GetMeter(RealWorld, Salt).amount : 0);
        Climb(*m, TP::ItemSteps, 2);
        // From 15 the eight steps lead to 23, past the platform. The revealed case stays on step
        // 2, where the first climb really landed, since its pay depends on the step.
        m->SetStep(c.climbed ? 15 : 2);
        m->SkipToPicking();
        m->DealItem(4, c.lastKind, c.lastSteps);
        ASSERT_TRUE(m->PickItem(4));
        if (c.climbed) {
            m->ClimbNow();
            ASSERT_EQ(m->GetFeatureState(), temple ? TP::TempleEntering : TP::TempleFalling);
        }
        const int64_t cents = m->GetDenominationValue();
        // The roster balance is read while the session is still open, before the inserted $20 has
        // been settled against it.
        const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
        driver.Leave();
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(Get32(record, 88), 1u) << "the round once";
        EXPECT_EQ(Get32(record, 112), temple ? 1u : 0u) << "salt hits";
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), owed);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), owed);
        // Leaving takes the 2,000 cents that were inserted and gives back the credits left after
        // the bet plus the award, turned into cents. An award lost or paid twice would change this
        // sum.
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + owed) * cents);
    }
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TwoFullMetersStartSaltsBonusWhoseEndEmptiesAllFour) {
    int64_t credits = 0;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetProgress(Gold, 1.0);
    m->SetProgress(Salt, 1.0);
    m->SetProgress(Obsidian, 0.5);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    // Gold is full as well, but the lower kind is taken first.
    EXPECT_EQ(m->GetBonusKind(), Salt);
    driver.Leave();
    // Leaving ended the first machine's session. The driver starts a second machine here, and m is
    // not used again.
    TorrevalProbe* t = StartTemple(driver, Salt, credits);
    ASSERT_NE(t, nullptr);
    // Fills a second meter while Salt's round is already running. The round must stay Salt's, and
    // its end must empty Gold too.
    t->SetProgress(Gold, 1.0);
    EXPECT_EQ(t->GetBonusKind(), Salt);
    Climb(*t, TP::ItemSteps, 1);
    t->SkipToPicking();
    // Taking the win is possible now because one climb has been made; before the first climb it is
    // refused.
    ASSERT_TRUE(t->TakeWin());
    ASSERT_TRUE(Dismiss(driver, *t));
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(t->GetProgressMeter(RealWorld, kind).value, 0.0) << kind;
    // Reaching PhaseReady with only Salt's pay added shows that the full Gold meter did not lead
    // to a round of its own.
    ASSERT_TRUE(Settle(driver, *t));
    EXPECT_EQ(t->GetCredits(), credits + 2 * t->TotalBet()) << "step 1: twice the total bet";
}

// --- the shatter cascade -----------------------------------------------------------------------------------------

TEST(VideoSlotTorrevalProgressiveFeaturesTest, CascadesRaiseTheMultiplierToFourAndCountOneSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    m->ForceStopsForNextSpin(LosingStops(*m));
    const int64_t before = m->GetCredits();
    // Cleared, and fakeWins set, only after LosingStops, whose search runs evaluations of its own.
    m->seenMultipliers.clear();
    // Each of the next five evaluations wins one test credit. The spin and four cascades use them
    // up, and a sixth evaluation wins nothing and ends the chain.
    m->fakeWins = 5;
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    // The phase is still PhaseReady right after the keys, so the start of the spin is awaited
    // first; Settle would otherwise return at once.
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseSpinning; }));
    ASSERT_TRUE(Settle(driver, *m));
    // The multiplier rises by one for each cascade and stays at 4 from the third on. The last
    // entry belongs to the evaluation without a win.
    EXPECT_EQ(m->seenMultipliers, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    // The five test credits are paid as they are, without the multiplier, so only the bet and 5
    // credits change the balance.
    EXPECT_EQ(m->GetCredits(), before - m->TotalBet() + 5);
    ASSERT_NE(m->GetSessionStats(), nullptr);
    const SlotStatsRecord head = SlotStatsRecord::FromBytes(m->GetSessionStats());
    EXPECT_EQ(head.bets, 1);
    // Five evaluations won, but they belong to one bet and make one winning spin.
    EXPECT_EQ(head.winningSpins, 1);
    EXPECT_EQ(head.creditsWon, 5);
    // The next spin starts at 1 again (its stops given too, so that no feature it might draw
    // holds the evaluation back).
    m->fakeWins = 0;
    m->seenMultipliers.clear();
    m->ForceStopsForNextSpin(LosingStops(*m));
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return !m->seenMultipliers.empty(); }));
    EXPECT_EQ(m->seenMultipliers.front(), 1);
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, CascadesPostTheBetsVipPointsAndWagerStepOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 15);
    m->ForceStopsForNextSpin(LosingStops(*m));
    m->seenMultipliers.clear();
    m->fakeWins = 5; // the spin and four cascades win: six evaluations in all
    const int64_t cents = m->GetDenominationValue();
    // The counts are compared as differences, so events posted while loading or inserting money do
    // not matter.
    const int vipBefore = driver.Host().Count(GameEventAwardVIPPoints);
    const int64_t vipCentsBefore = driver.Host().SumA(GameEventAwardVIPPoints);
    const int wagerBefore = driver.Host().Count(GameEventAddToWagerMeter);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseSpinning; }));
    ASSERT_TRUE(Settle(driver, *m));
    // Makes sure the cascades really took place; without them the checks for a single posting
    // would prove nothing.
    ASSERT_EQ(m->seenMultipliers.size(), 6u);
    // One bet was placed, the maximum (B): 15 lines at the top bet a line. Its VIP points and its
    // wager step go out once, not once per cascade.
    const int64_t bet = 15 * m->GetMaxBetPerLine();
    EXPECT_EQ(m->TotalBet(), bet);
    EXPECT_EQ(driver.Host().Count(GameEventAwardVIPPoints) - vipBefore, 1);
    // The event carries the bet in cents: credits times the denomination value.
    EXPECT_EQ(driver.Host().SumA(GameEventAwardVIPPoints) - vipCentsBefore, bet * cents);
    EXPECT_EQ(driver.Host().Count(GameEventAddToWagerMeter) - wagerBefore, 1);
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, AScatterWinShattersEveryScatterAndTheStripRefillsUpward) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    m->SetWindow({{{Sc, Ja, Sc, Ki, Ma}, {Sc, Ki, Ne, Ja, Qu}, {Da, Ma, Ja, Qu, Ki}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u) << "the three scatters alone";
    // Three scatters pay twice the total bet: 15 lines at 1 credit make 15, so 30.
    EXPECT_EQ(m->GetWins()[0].amount, 30);
    m->EnterShatterNow();
    for (auto [reel, row] : {std::pair{0, 1}, {0, 2}, {2, 1}})
        EXPECT_EQ(m->GetReel(reel).cells[row].state, CellHidden);
    // This cell holds a King on a reel without scatters, so it took no part in the win and stays
    // visible.
    EXPECT_EQ(m->GetReel(1).cells[2].state, CellShown);
    m->UpdateExtraFeatureScreen(); // no movie plays here: the refill starts at once
    ASSERT_EQ(m->GetFeatureState(), TP::ShatterFalling);
    m->LandFallingSymbols();
    // Reel 1: the lower empty cell got strip[c], the one above strip[c - 1]; the stop is c - 2.
    const int s0 = m->GetReelStop(0);
    EXPECT_EQ(m->Cell(0, 1), m->GetReelStrip(0, (s0 + 1) % 64));
    EXPECT_EQ(m->Cell(0, 2), m->GetReelStrip(0, (s0 + 2) % 64));
    EXPECT_EQ(m->Cell(0, 3), Da);
    // Only the top cell was lost on this reel, so one symbol comes in and the two below it do not
    // move.
    const int s2 = m->GetReelStop(2);
    EXPECT_EQ(m->Cell(2, 1), m->GetReelStrip(2, (s2 + 1) % 64));
    EXPECT_EQ(m->Cell(2, 2), Ne);
    EXPECT_EQ(m->Cell(2, 3), Ja);
    for (int reel : {1, 3, 4})
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(m->GetFalling(reel, row).state, 1) << "untouched";
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, ALineWinDropsTheSymbolsAboveIntoItsCells) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    // With a single line only the middle row is played, so the three Da are the one possible line
    // win.
    m->SetBetAndLines(1, 1);
    m->SetWindow({{{Ki, Ma, Ne, Qu, Ja}, {Da, Da, Da, Ja, Ki}, {Qu, Ja, Ki, Ma, Ne}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 5);
    m->EnterShatterNow();
    m->UpdateExtraFeatureScreen();
    m->LandFallingSymbols();
    // The top row of the window. With the middle cell gone, each of these drops to row 2 and
    // leaves row 1 to be filled from the strip.
    const int top[3] = {Ki, Ma, Ne};
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(m->Cell(reel, 2), top[reel]) << "fell one row";
        EXPECT_EQ(m->Cell(reel, 1), m->GetReelStrip(reel, (m->GetReelStop(reel) + 1) % 64));
    }
    EXPECT_EQ(m->Cell(3, 2), Ja) << "past the run: untouched";
}

TEST(VideoSlotTorrevalProgressiveFeaturesTest, NoWinNoCascade) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    m->RunEvaluation();
    // Whatever window the machine started with may have won, so the wins are removed before the
    // trigger is asked.
    m->ClearWins();
    EXPECT_FALSE(m->CheckExtraFeatureTrigger());
    EXPECT_EQ(m->GetWinMultiplier(), 1);
}

// Leaving during the fall: the refill lands, the step is evaluated with its multiplier, and the
// cascade goes on at once while its refills win, each step paid once.
TEST(VideoSlotTorrevalProgressiveFeaturesTest, LeavingDuringTheFallPaysTheCascadeToItsEndOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(2, 15);
    m->SetWindow({{{Sc, Ja, Sc, Ki, Ma}, {Sc, Ki, Ne, Ja, Qu}, {Da, Ma, Ja, Qu, Ki}}});
    m->RunEvaluation();
    // The scatter win starts the cascade, so the step in progress when the player leaves is
    // evaluated at multiplier 2.
    m->EnterShatterNow();
    m->UpdateExtraFeatureScreen();
    ASSERT_EQ(m->GetFeatureState(), TP::ShatterFalling);
    // The refill brings Wilds: Wild Jack Wild King / Wild King Neck... Jack x3 on lines 2 and 12.
    m->SetFallingSymbol(0, 1, Wi);
    // Once landed, reel 0 shows Wild, Wild, Da and reel 2 shows Wild, Neck, Jack. With the Jack on
    // reel 1, the top row makes Wild Jack Wild.
    m->SetFallingSymbol(0, 2, Wi);
    m->SetFallingSymbol(2, 1, Wi);
    const int64_t credits = m->GetCredits();
    const int64_t cents = m->GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    m->seenMultipliers.clear();
    std::vector<int> multipliers;
    // The multipliers seen while leaving go to a list owned by the test, since they are read after
    // Leave. The list has to live until that call is over.
    m->multipliersAtLeaving = &multipliers;
    driver.Leave();
    // 2 lines * (3 credits * 2 a line) * multiplier 2 = 24 credits.
    const int64_t firstStep = 2 * (3 * 2) * 2; // two Jack x3 lines at 2 a line, multiplier 2
    // The Jack lines start the next step (x3), and the steps go on until a refill wins nothing.
    ASSERT_GE(multipliers.size(), 2u);
    EXPECT_EQ(multipliers[0], 2);
    EXPECT_EQ(multipliers[1], 3);
    const std::vector<uint8_t> record = ReadRecord(driver);
    const int64_t paid = static_cast<int64_t>(Get64(record, 72));
    // A lower bound only: the later refills come from the strips and may win more, by amounts this
    // test does not fix.
    EXPECT_GE(paid, firstStep);
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + paid) * cents);
    // The window was set by hand and no bet was made, so the cascade must not add a spin of its
    // own.
    EXPECT_EQ(Get32(record, 0), 0u) << "no spin counted for the cascade";
}

// Leaving at each point of a cascade step plays the cascade to its end: here every evaluation wins
// one test credit that shatters no cell, three times after the one that started the cascade, so the
// steps are evaluated at x2, x3 and x4, a fourth (x4) wins nothing and ends it: 3 credits.
TEST(VideoSlotTorrevalProgressiveFeaturesTest, LeavingAtAnyPointOfAStepPlaysEveryStepLeftOnce) {
    for (bool falling : {false, true}) {
        SCOPED_TRACE(falling ? "falling" : "breaking");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<TorrevalProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 15);
        // No line can start: reels 1 and 2 share no symbol, and no Scatter or Wild shows.
        m->SetWindow({{{Ki, Ne, Ki, Ne, Ki}, {Ma, Qu, Ma, Qu, Ma}, {Da, Ac, Da, Ac, Da}}});
        // The evaluation just below uses the first of the four, which leaves three for the steps
        // played while leaving.
        m->fakeWins = 4;
        m->RunEvaluation();
        ASSERT_EQ(m->GetWins().size(), 1u);
        m->EnterShatterNow();
        ASSERT_EQ(m->GetFeatureState(), TP::ShatterBreaking);
        if (falling) {
            // Without a movie to wait for, one update takes the step from breaking to falling.
            m->UpdateExtraFeatureScreen();
            ASSERT_EQ(m->GetFeatureState(), TP::ShatterFalling);
        }
        const int64_t credits = m->GetCredits();
        const int64_t cents = m->GetDenominationValue();
        const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
        std::vector<int> multipliers;
        m->multipliersAtLeaving = &multipliers;
        m->seenMultipliers.clear();
        driver.Leave();
        // The same list for both starting points: whether the step was breaking or falling, it is
        // evaluated once and not repeated.
        EXPECT_EQ(multipliers, (std::vector<int>{2, 3, 4, 4}));
        // Only the three steps played while leaving are added. The test credit that started the
        // cascade is not part of this sum.
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits + 3) * cents);
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), 3);
        EXPECT_EQ(Get32(record, 0), 0u) << "no spin counted for the cascade";
    }
}

// --- the denomination warning ------------------------------------------------------------------------------------

TEST(VideoSlotTorrevalProgressiveFeaturesTest, TheWarningGuardsTheMeters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<TorrevalProbe>();
    ASSERT_TRUE(driver.Load());
    const int first = m->GetDenominationIndex();
    // Picks an index that surely differs from the current one: 4, or 5 when the machine already
    // stands on 4.
    const int second = first == 4 ? 5 : 4;
    // The flag is clear before a session begins: no pop-up.
    ASSERT_FALSE(m->IsWarningArmed());
    m->SetRequestedDenomination(second);
    m->ChangeDenomination();
    EXPECT_EQ(m->GetDenominationIndex(), second);
    EXPECT_FALSE(m->IsWarningShown());

    ASSERT_TRUE(driver.Insert("5"));
    ASSERT_TRUE(m->IsWarningArmed());
    // Both values are away from their start, so the checks below can tell meters that were kept
    // (0.5 and 60,000) from meters that were reset (0 and 50,000).
    m->SetProgress(Salt, 0.5);
    m->MeterForTest(RealWorld, Gold).amount = 60000;
    // The same denomination: nothing.
    m->SetRequestedDenomination(second);
    m->ChangeDenomination();
    EXPECT_FALSE(m->IsWarningShown());
    m->SetRequestedDenomination(first);
    m->ChangeDenomination();
    ASSERT_TRUE(m->IsWarningShown());
    // The change waits for the player's answer; showing the pop-up alone does not switch the
    // denomination.
    EXPECT_EQ(m->GetDenominationIndex(), second);

    // Rectangles are x, y, width and height, so this points at the middle of the button. The event
    // itself is given only a code, so the mouse position has to be set before it is sent.
    auto click = [m](const float(&rect)[4], GUIEventCode code) {
        SetMousePosition(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
        GUIEvent event;
        event.eventCode = code;
        m->OnWarningEvent(event);
    };
    // Pressed on keep, released on change: nothing.
    click(TP::KeepRect, GUIEventLeftPressed);
    click(TP::ChangeRect, GUIEventLeftReleased);
    EXPECT_TRUE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), second);
    // Keep: the pop-up goes, the meters stay, and the reels play again.
    click(TP::KeepRect, GUIEventLeftPressed);
    click(TP::KeepRect, GUIEventLeftReleased);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), second);
    EXPECT_EQ(m->GetProgressMeter(RealWorld, Salt).value, 0.5);
    EXPECT_EQ(m->GetMeter(RealWorld, Gold).amount, 60000);
    m->SetBetAndLines(1, 1);
    EXPECT_EQ(m->GetPhase(), PhaseReady);
    // The pop-up no longer holds the machine back, so a spin can be started again.
    EXPECT_TRUE(m->CanPlay());
    // Change: the meters go back to their start and the denomination changes.
    m->SetRequestedDenomination(first);
    m->ChangeDenomination();
    // Keeping the meters did not disarm the warning: the same request brings the pop-up back.
    ASSERT_TRUE(m->IsWarningShown());
    click(TP::ChangeRect, GUIEventLeftPressed);
    click(TP::ChangeRect, GUIEventLeftReleased);
    EXPECT_FALSE(m->IsWarningShown());
    EXPECT_EQ(m->GetDenominationIndex(), first);
    EXPECT_EQ(m->GetProgressMeter(RealWorld, Salt).value, 0.0);
    // The exact start value can be expected because no frame is run after the click, so the meter
    // has had no chance to tick.
    EXPECT_EQ(m->GetMeter(RealWorld, Gold).amount, 50000);
    EXPECT_EQ(m->GetMeter(DreamWorld, Gold).amount, 50000);
    // With the meters at their start there is nothing left to lose, and the flag is clear again,
    // as it was before the session.
    EXPECT_FALSE(m->IsWarningArmed());
}
