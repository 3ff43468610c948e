// The Quenderlin plane bonus: the letters and the trigger wait without a bonus movie, one bonus
// plane among five, the bonus plane's second pick and second meter, the divers a plane drops (N 5 to
// 25, the chute table, gold only on a Gold diver), the award pop-ups (credits into their plane's
// meter, gold +2 and silver +1 into the multiplier, the win counted after the multiplier), clicks
// that do nothing, and the round paid once with the spin that started it (ledgers worked out here
// from the divers dropped): shown, in the insta-spin, and when the player leaves in the middle.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "avatar/SeatRecord.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Quenderlin/QuenderlinPayRules.h"
#include "machines/edition/Quenderlin/QuenderlinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

namespace T = VideoSlotQuenderlinTables;
using Q = VideoSlotQuenderlin;

using namespace QuenderlinTesting;

namespace {

// The bonus win of the divers dropped, worked out from the rules: each parachutist with a plain
// chute pays the total bet (twice for the Double diver, type 2), gold adds 2 and silver 1 to a
// multiplier starting at 1, free fallers pay nothing; plane -1 counts both planes' credits.
struct Ledger {
    // Credits landed by divers of the first plane; `second` below takes those of the bonus round's
    // other plane. They are kept apart so that a test can compare them with the machine's two
    // meters.
    int64_t first = 0;
    int64_t second = 0;
    // Starts at 1, so a round without gold or silver pays its credits unchanged. It scales the sum
    // of both planes: credits of 40 and 0 with one gold chute give (40 + 0) * 3 = 120.
    int64_t multiplier = 1;
    int64_t Win() const { return (first + second) * multiplier; }
};

// Adds up the drop log in one pass. The order of the divers does not matter, because the
// multiplier is applied in Win() and not while the credits are summed. A gold or silver chute adds
// to the multiplier instead of paying credits, so a Double diver under silver gives +1 and no
// money.
Ledger LedgerOf(const std::vector<Q::DroppedDiver>& divers, int64_t totalBet) {
    Ledger l;
    for (const Q::DroppedDiver& d : divers) {
        if (d.freeFaller) continue;
        if (d.chute == 1) {
            l.multiplier += 2;
        } else if (d.chute == 5) {
            l.multiplier += 1;
        } else {
            (d.second ? l.second : l.first) += totalBet * (d.type == 2 ? 2 : 1);
        }
    }
    return l;
}

// The state in which a test takes over at the plane pick. `m` stays null unless each step of
// OpenBonus succeeded, so callers must check it before reading the amounts.
struct BonusStart {
    QuenderlinProbe* m = nullptr;
    int64_t creditsAfterBet = 0;
    int64_t spinWin = 0;
    int64_t totalBet = 0;
};

// Developer outcome 2 (three bonus symbols; the spin's own win is three GreenPlanes on line 1 and
// three DiversGauges on line 3, 27 credits a credit bet), up to the plane pick.
BonusStart OpenBonus(HeadlessMachineDriver& driver) {
    // A failed step returns early with a null `m`, because the fatal gtest assertions cannot be
    // used in a function that returns a value. The caller's ASSERT_NE turns the null into a test
    // failure.
    BonusStart start;
    auto* m = driver.Start<QuenderlinProbe>();
    if (!driver.Load() || !driver.Insert("50")) return start;
    // Read before the spin takes its bet, so that the balance after the bet can be worked out
    // rather than asked of the machine.
    const int64_t before = m->GetCredits();
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; })) return start;
    start.totalBet = int64_t{m->GetBetPerLine()} * m->GetLinesPlayed();
    start.creditsAfterBet = before - start.totalBet;
    start.spinWin = 27 * int64_t{m->GetBetPerLine()};
    if (!FramesUntil(driver, [m] { return m->GetFeatureStage() == Q::StagePick; })) return start;
    start.m = m;
    return start;
}

// Returns the lowest plane that is still unrevealed and of the wanted kind, or -1 if there is
// none. States 0 and 1 are the dark and lit looks of an unrevealed plane, so both count as open to
// a pick whatever the blink is doing.
int FirstPlane(const QuenderlinProbe& m, bool bonusPlane) {
    for (int i = 0; i < T::PlaneCount; ++i)
        if (m.GetPickPlane(i).state < 2 && (m.GetPickPlane(i).bonusPlane != 0) == bonusPlane) return i;
    return -1;
}

} // namespace

TEST(VideoSlotQuenderlinPlaneBonusTest, WithoutABonusMovieTheLettersFlyAndTheTriggerWaitStillEnds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    driver.Frame(2);
    EXPECT_EQ(m->GetLettersFlown(), 5);
    EXPECT_EQ(m->GetBonusLetterCount(), 15u) << "five letters out of each of the three bonus symbols";
    ASSERT_TRUE(FramesUntil(
        driver, [m] { return m->GetFeatureStage() == Q::StagePick; }, 400));
    EXPECT_EQ(m->GetPhase(), PhaseBonusGame);
    // Summing the flags over the planes shows that one plane carries the bonus: a round with none
    // would give 0, and one with two would give 2.
    int bonusPlanes = 0;
    for (int i = 0; i < T::PlaneCount; ++i)
        bonusPlanes += m->GetPickPlane(i).bonusPlane;
    EXPECT_EQ(bonusPlanes, 1);
}

TEST(VideoSlotQuenderlinPlaneBonusTest, ANormalPlaneFliesAloneAndTheRoundIsPaidWithItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuenderlinProbe& m = *start.m;
    ASSERT_TRUE(m.PickPlaneAt(FirstPlane(m, false)));
    // Normal planes are still left after the first pick, so the refused call gets a real plane
    // index and not -1. What is tested is the refusal during the reveal.
    EXPECT_FALSE(m.PickPlaneAt(FirstPlane(m, false))) << "a click during the reveal does nothing";
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetFeatureStage() == Q::StageAward; }));
    EXPECT_EQ(m.GetFlyingPlanes().size(), 1u);
    // The log is read once the award stage is reached, when the plane has finished dropping. The
    // meters must then have taken in each pop-up, or they would fall short of the ledger.
    const Ledger ledger = LedgerOf(m.GetDropLog(), start.totalBet);
    EXPECT_EQ(m.GetFirstPlaneMeter(), ledger.first);
    EXPECT_EQ(m.GetSecondPlaneMeter(), 0);
    EXPECT_EQ(m.GetMultiplier(), ledger.multiplier);
    EXPECT_FALSE(m.FinishBonus()) << "the award screen still fades in";
    // FinishBonus is itself the condition, so it is tried again frame by frame until the award
    // screen accepts it. The call that returns true has also ended the round, so it must not be
    // repeated afterwards.
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.FinishBonus(); }));
    ASSERT_TRUE(driver.WaitForIdle());
    // The balance is rebuilt from three parts that were worked out separately. At one credit on 20
    // lines, a round of 120 would leave the player 27 + 120 = 147 above the balance after the bet.
    EXPECT_EQ(m.GetCredits(), start.creditsAfterBet + start.spinWin + ledger.Win());
    EXPECT_EQ(m.BonusRounds(), 1);
}

TEST(VideoSlotQuenderlinPlaneBonusTest, TheBonusPlaneGivesASecondPickAndTwoMeters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuenderlinProbe& m = *start.m;
    ASSERT_TRUE(m.PickPlaneAt(FirstPlane(m, true)));
    // Picking the bonus plane leads back to the pick stage instead of to a take-off, so reaching
    // StagePick again means that the second pick is open.
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetFeatureStage() == Q::StagePick; }));
    ASSERT_TRUE(m.PickPlaneAt(FirstPlane(m, false)));
    ASSERT_EQ(m.GetFlyingPlanes().size(), 2u);
    // The flying planes are listed in the order they were picked. The `second` flag of a plane
    // decides which meter its divers pay into.
    EXPECT_EQ(m.GetFlyingPlanes()[0]->second, 0);
    EXPECT_EQ(m.GetFlyingPlanes()[1]->second, 1);
    ASSERT_TRUE(FramesUntil(
        driver, [&m] { return m.GetFeatureStage() == Q::StageSecondPlane; }, 40000));
    ASSERT_TRUE(FramesUntil(
        driver, [&m] { return m.GetFeatureStage() == Q::StageAward; }, 40000));
    const Ledger ledger = LedgerOf(m.GetDropLog(), start.totalBet);
    // Both sides must hold credits, otherwise the two meter comparisons below could pass as 0 == 0
    // and would not show that the planes are kept apart.
    EXPECT_GT(ledger.first, 0);
    EXPECT_GT(ledger.second, 0);
    EXPECT_EQ(m.GetFirstPlaneMeter(), ledger.first);
    EXPECT_EQ(m.GetSecondPlaneMeter(), ledger.second);
    EXPECT_EQ(m.GetMultiplier(), ledger.multiplier);
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.FinishBonus(); }));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m.GetCredits(), start.creditsAfterBet + start.spinWin + ledger.Win());
}

TEST(VideoSlotQuenderlinPlaneBonusTest, TheInstaSpinAndAutoPlayPlayTheRoundAtOnceAndPayTheSameRules) {
    for (bool insta : {true, false}) {
        SCOPED_TRACE(insta ? "insta-spin" : "auto play");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        BonusStart start = OpenBonus(driver);
        ASSERT_NE(start.m, nullptr);
        QuenderlinProbe& m = *start.m;
        // The mode is switched on while the machine waits for a pick, so the machine has to choose
        // the plane and play the round by itself within the single frame that follows.
        if (insta)
            m.SetInstaSpin(true);
        else
            m.SetAutoPlay(true);
        driver.Frame();
        EXPECT_NE(m.GetPhase(), PhaseBonusGame);
        EXPECT_TRUE(m.IsBonusSettled());
        const Ledger ledger = LedgerOf(m.GetDropLog(), start.totalBet);
        // Five is the fewest parachutists a plane drops. The machine may also have picked the
        // bonus plane and flown two, so the test sets a lower limit and no exact count.
        EXPECT_GE(m.GetDropLog().size(), 5u);
        // Both modes are turned off before waiting for idle, so that auto play does not go on to
        // another spin and change the credits compared below.
        m.SetInstaSpin(false);
        m.SetAutoPlay(false);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m.GetCredits(), start.creditsAfterBet + start.spinWin + ledger.Win());
        EXPECT_EQ(m.BonusRounds(), 1);
    }
}

TEST(VideoSlotQuenderlinPlaneBonusTest, LeavingInTheMiddlePaysTheRoundOnce) {
    // One moment at which the player leaves: the kind of plane picked first, the stage to wait for
    // and how far to run into that stage.
    struct Case {
        const char* name;
        int pick;   // -1: none; 0: a normal plane; 1: the bonus plane
        int stage;  // left once this stage is reached
        int frames; // and this many frames later
    };
    const std::vector<Case> cases = {
        {"before the pick", -1, Q::StagePick, 0},
        {"right after the pick", 0, Q::StagePlanePicked, 0},
        {"after the bonus plane, before the second pick", 1, Q::StagePick, 0},
        {"divers in the air", 0, Q::StageFirstPlane, 600},
        {"on the award screen", 0, Q::StageAward, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        BonusStart start = OpenBonus(driver);
        ASSERT_NE(start.m, nullptr);
        QuenderlinProbe& m = *start.m;
        if (c.pick >= 0) {
            ASSERT_TRUE(m.PickPlaneAt(FirstPlane(m, c.pick == 1)));
            // The wait below looks for StagePick, the stage in which the pick was just made.
            // Running two frames first makes sure it finds the second pick and not the first one.
            if (c.pick == 1) driver.Frame(2);
        }
        ASSERT_TRUE(FramesUntil(driver, [&m, &c] { return m.GetFeatureStage() == c.stage; }));
        driver.Frame(c.frames);
        ASSERT_EQ(m.GetPhase(), PhaseBonusGame);
        const SeatRecord* seat = m.GetSeatRecord();
        ASSERT_NE(seat, nullptr);
        // The seat balance is read while the credits are still on the machine, so the cash-out has
        // to add the whole credit balance to it and not just the bonus.
        const int64_t seatBefore = seat->seatBalance;
        m.CashOut(true);
        // The ledger is worked out after the cash-out because the divers not yet dropped are
        // dropped and logged during that call. Taken earlier, it would miss the rest of the round.
        const Ledger ledger = LedgerOf(m.GetDropLog(), start.totalBet);
        EXPECT_GE(m.GetDropLog().size(), 5u) << "the rest of the round was played";
        // The seat balance is in money and the ledger in credits, hence the factor of the
        // denomination value. The spin's own win is still owed as well and is paid together with
        // the round.
        EXPECT_EQ(seat->seatBalance,
                  seatBefore + (start.creditsAfterBet + start.spinWin + ledger.Win()) * m.GetDenominationValue());
        EXPECT_EQ(m.BonusRounds(), 1) << "the round is recorded once";
        const int64_t afterFirst = seat->seatBalance;
        m.CashOut(true);
        EXPECT_EQ(seat->seatBalance, afterFirst) << "nothing is paid twice";
        driver.Leave();
        std::vector<uint8_t> record(112, 0);
        // The record is read back from the store after leaving the machine. Byte 80 is the one
        // BonusRounds() is restored from, and byte 88 is the low byte of the round count shown on
        // the statistics page.
        ASSERT_EQ(driver.Stats().ReadStats(274, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(record[80], 1);
        EXPECT_EQ(record[88], 1);
    }
}

TEST(VideoSlotQuenderlinPlaneBonusTest, APlaneDropsFiveToTwentyFiveParachutistsAndGoldOnlyOnGoldDivers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetBetAndLines(1, 20);
    // One slot for each count from 0 to 25, indexed by the number of parachutists. The range
    // assertions in the loop come before the increment and keep the index inside the vector.
    std::vector<int> counts(26, 0);
    int maxFreeFallers = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SeedRandom(seed);
        // Each seed needs a new round: the loop reads the whole drop log and the first flying
        // plane as belonging to this seed, so leftovers from the round before would spoil the
        // counts.
        m->StartBonusGame();
        m->LaunchPlane(static_cast<int>(seed % 5));
        m->GenerateJumpers(*m->GetFlyingPlanes()[0]);
        int parachutists = 0;
        int freeFallers = 0;
        for (const Q::DroppedDiver& d : m->GetDropLog()) {
            if (d.freeFaller) {
                ++freeFallers;
                EXPECT_NE(d.chute, T::ChuteGold);
                EXPECT_NE(d.type, 1) << "no Clown falls free";
                EXPECT_NE(d.type, 3) << "no Gold diver falls free";
            } else {
                ++parachutists;
                // Comparing the two conditions checks both directions at once: a Gold diver
                // without a gold chute fails, and so does a gold chute on another diver.
                EXPECT_EQ(d.type == 3, d.chute == T::ChuteGold) << "gold chutes and Gold divers go together";
            }
        }
        ASSERT_GE(parachutists, 5);
        ASSERT_LE(parachutists, 25);
        ASSERT_LE(freeFallers, 15);
        ++counts[static_cast<size_t>(parachutists)];
        maxFreeFallers = std::max(maxFreeFallers, freeFallers);
    }
    EXPECT_GT(counts[5], counts[25]) << "five is the likeliest count";
    // The upper limit of 15 would also hold if hardly anyone fell free. This makes sure that the
    // 400 seeds reach the upper part of the range.
    EXPECT_GT(maxFreeFallers, 10);
}

TEST(VideoSlotQuenderlinPlaneBonusTest, TheChuteTableHoldsItsColoursInTheStatedNumbers) {
    int colours[7] = {};
    for (int i = 0; i < 100; ++i)
        ++colours[T::ChuteTableEntry(i)];
    // blue, gold, green, purple, red, silver, yellow
    const int expected[7] = {21, 1, 20, 20, 20, 1, 17};
    // The expected numbers add up to 100, so matching them accounts for the whole table. With a
    // single gold and a single silver entry, the two checks below also fix where each one sits.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(colours[c], expected[c]) << "chute " << c;
    EXPECT_EQ(T::ChuteTableEntry(0), T::ChuteGold);
    EXPECT_EQ(T::ChuteTableEntry(99), T::ChuteSilver);
}

TEST(VideoSlotQuenderlinPlaneBonusTest, AwardsReachTheirMetersAndTheWinCountsAfterTheMultiplier) {
    // One landed diver given by hand, using the same type and chute numbers as the ledger: type 2
    // is the Double diver, chute 1 is gold and chute 5 is silver.
    struct Award {
        int second, type, chute;
    };
    struct Case {
        const char* name;
        std::vector<Award> awards;
        int first, second, multiplier;
    };
    // One credit on 20 lines: a plain chute pays 20.
    const std::vector<Case> cases = {
        {"two 20-credit chutes and one gold give 120", {{0, 0, 0}, {0, 4, 2}, {0, 3, 1}}, 40, 0, 3},
        {"a Double diver with a plain chute pays twice", {{0, 2, 4}}, 40, 0, 1},
        {"a Double diver with a silver chute adds one to the multiplier", {{0, 2, 5}, {0, 7, 3}}, 20, 0, 2},
        {"the second plane's credits go to its own meter", {{1, 6, 6}, {0, 0, 0}}, 20, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<QuenderlinProbe>();
        m->SetBetAndLines(1, 20);
        m->StartBonusGame();
        for (const Award& a : c.awards)
            m->AwardPopUp(a.second, a.type, a.chute);
        // AwardPopUp does not fill the meters at once. The loop moves the pop-ups on frame by
        // frame, and the meters are read after they have arrived.
        for (int i = 0; i < 400; ++i) {
            m->UpdateJumperAwards();
            driver.Frame();
        }
        EXPECT_EQ(m->GetFirstPlaneMeter(), c.first);
        EXPECT_EQ(m->GetSecondPlaneMeter(), c.second);
        EXPECT_EQ(m->GetMultiplier(), c.multiplier);
        // The multiplier applies to the final sum whatever the order of the awards. In the silver
        // case the multiplier goes to 2 before the 20 credits land, and the win is still 20 * 2 =
        // 40.
        EXPECT_EQ(m->ComputeBonusWin(), int64_t{c.first + c.second} * c.multiplier);
    }
}

TEST(VideoSlotQuenderlinPlaneBonusTest, HoveringLightsAPlaneLeavingItRestartsTheBlinkAndAClickPicksIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuenderlinProbe& m = *start.m;
    // Mouse positions are matched to planes through the colour map. This driver does not draw, so
    // the test paints the map itself before moving the mouse.
    m.PaintColourMap();
    // The pick points are pixels of a 1024 by 768 screen, while the mouse calls take fractions of
    // it: pixel 512 across becomes 0.5.
    const float x = T::PlanePickPoints[2][0] / 1024.0f;
    const float y = T::PlanePickPoints[2][1] / 768.0f;
    m.MoveMouse(x, y);
    driver.Frame();
    EXPECT_EQ(m.GetHoveredPlane(), 2);
    EXPECT_EQ(m.GetPickPlane(2).state, 1);
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(m.GetPickPlane(i).state, 0) << "plane " << i;
    driver.Frame(60); // no blink while a plane is lit
    EXPECT_EQ(m.GetPickPlane(2).state, 1);
    // Kept so that the checks below can tell whether the blink has flipped since the mouse left
    // the plane, whichever phase it was in.
    const bool blink = m.IsBlinkOn();
    m.MoveMouse(0.01f, 0.01f); // black: between the planes
    driver.Frame();
    EXPECT_EQ(m.GetHoveredPlane(), -1);
    EXPECT_EQ(m.GetPickPlane(2).state, 0);
    // The blink of all unrevealed planes starts again 650 ms later.
    driver.Frame(30);
    EXPECT_EQ(m.IsBlinkOn(), blink);
    EXPECT_EQ(m.GetPickPlane(2).state, 0);
    // The blink has not flipped 30 frames after the mouse left and has flipped once after 45,
    // which places the restart at the 650 ms between them. A blink that had run on during the
    // hover would flip at another moment.
    driver.Frame(15);
    EXPECT_NE(m.IsBlinkOn(), blink);
    for (int i = 0; i < T::PlaneCount; ++i)
        EXPECT_EQ(m.GetPickPlane(i).state, m.IsBlinkOn() ? 1 : 0) << "plane " << i;
    // A click between the planes picks nothing; one on plane 4 picks it.
    m.ClickAt(0.01f, 0.01f);
    EXPECT_EQ(m.GetFeatureStage(), Q::StagePick);
    m.ClickAt(T::PlanePickPoints[4][0] / 1024.0f, T::PlanePickPoints[4][1] / 768.0f);
    EXPECT_EQ(m.GetFeatureStage(), Q::StagePlanePicked);
    EXPECT_TRUE(m.GetPickPlane(4).picked);
    ASSERT_EQ(m.GetFlyingPlanes().size(), 1u);
    // The plane in the air carries the index of the plane that was clicked, so the click reached
    // the right one.
    EXPECT_EQ(m.GetFlyingPlanes()[0]->colour, 4);
}

TEST(VideoSlotQuenderlinPlaneBonusTest, LeavingWhileTheTriggerShowsPlaysTheRoundAndPaysItOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const int64_t before = m->GetCredits();
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
    driver.Frame(5); // the letters fly
    // The cash-out must come before the pick opens. If the trigger were already over, this test
    // would repeat the case of leaving before the pick.
    ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
    const int64_t totalBet = int64_t{m->GetBetPerLine()} * m->GetLinesPlayed();
    // Developer outcome 2: three GreenPlanes on line 1 and three DiversGauges on line 3, 15 + 12.
    const int64_t spinWin = 27 * int64_t{m->GetBetPerLine()};
    const SeatRecord* seat = m->GetSeatRecord();
    ASSERT_NE(seat, nullptr);
    const int64_t seatBefore = seat->seatBalance;
    m->CashOut(true);
    const Ledger ledger = LedgerOf(m->GetDropLog(), totalBet);
    EXPECT_GE(m->GetDropLog().size(), 5u) << "the round was played";
    // A round worth nothing would make the balance check below pass even if the bonus had not been
    // paid.
    EXPECT_GT(ledger.Win(), 0);
    EXPECT_EQ(seat->seatBalance, seatBefore + (before - totalBet + spinWin + ledger.Win()) * m->GetDenominationValue());
    EXPECT_EQ(m->BonusRounds(), 1) << "the round is recorded once";
    const int64_t afterFirst = seat->seatBalance;
    m->CashOut(true);
    EXPECT_EQ(seat->seatBalance, afterFirst) << "nothing is paid twice";
    driver.Leave();
    std::vector<uint8_t> record(112, 0);
    ASSERT_EQ(driver.Stats().ReadStats(274, driver.PlayerId(), record.data(), 112, false), 112);
    EXPECT_EQ(record[80], 1);
    EXPECT_EQ(record[88], 1);
}
