// The Crostell machine's reel game: its line rule and pays worked by hand from the pay table, the
// scatters, fixed stops in both worlds, the developer outcomes, the beanstalk meter and its trigger.
#include "machines/downloads/Crostell/CrostellProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/LinePayCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Window = CrostellProbe::Window;
// Symbols 5 and 6 have no short name here and appear as bare digits in the windows below. The
// values must match the machine's own numbering, because those windows are compared digit by
// digit: {9, 9, 10, 10, 10} is two wilds and three scatters.
constexpr int W = 9, Sc = 10, Bo = 1, Castle = 2, Cow = 3, Giant = 4, House = 7, Harp = 8, Grow = 0;

// Each case gives a name, the five symbols of the line, the pay for one credit, and the symbol and
// length of the winning run. A line with no win is written as pay 0, symbol -1, count 0.
// WildWildCastleCow expects 40 because three castles pay 20 and the wilds double it once, not once
// per wild.
class CrostellLinePays : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(CrostellLinePays, PaysThePayTableByHand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ExpectLinePays(*m, GetParam(), {1, 3, 5}, 20);
}

// Credits per credit bet, from the pay table: a wild in the run doubles it; leading wilds pay on
// their own only when strictly more.
INSTANTIATE_TEST_SUITE_P(
    Crostell, CrostellLinePays,
    ::testing::Values(LinePayCase{"WildWildCastleCow", {W, W, Castle, Cow, Giant}, 40, Castle, 3},
                      LinePayCase{"WildWildWildScatter", {W, W, W, Sc, Castle}, 25, W, 3},
                      LinePayCase{"WildWildScatter", {W, W, Sc, Cow, Cow}, 2, W, 2},
                      LinePayCase{"WildWildBonus", {W, W, Bo, Castle, Castle}, 2, W, 2},
                      LinePayCase{"PlainThreeNotDoubled", {Castle, Castle, Castle, Cow, Giant}, 20, Castle, 3},
                      LinePayCase{"WildInsideRunDoubles", {Castle, W, Castle, Castle, House}, 150, Castle, 4},
                      LinePayCase{"CastleWildPaysTwoDoubled", {Castle, W, House, Cow, Cow}, 4, Castle, 2},
                      LinePayCase{"CowsWithTrailingWilds", {Cow, Cow, Cow, W, W}, 200, Cow, 5},
                      LinePayCase{"FiveWilds", {W, W, W, W, W}, 2500, W, 5},
                      LinePayCase{"FourWildsThenHarp", {W, W, W, W, Harp}, 250, W, 4},
                      LinePayCase{"LeadingWildDoublesTheRun", {W, Grow, Grow, Grow, Cow}, 40, Grow, 4},
                      LinePayCase{"TwoCowsPayNothing", {Cow, Cow, Castle, Cow, Cow}, 0, -1, 0},
                      LinePayCase{"ScatterLinePaysNothing", {Sc, Sc, Sc, Sc, Sc}, 0, -1, 0},
                      LinePayCase{"BonusStopsTheWild", {Bo, W, W, W, W}, 0, -1, 0},
                      LinePayCase{"SingleWildPaysNothing", {W, Bo, Castle, Castle, Castle}, 0, -1, 0}));

TEST(VideoSlotCrostellTest, FreeSpinsDoubleLinesAndScatters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    // The flag has to be set before a line is run, since the doubling is part of the amount stored
    // in the win.
    m->SetInFreeSpins(true);
    m->SetBetAndLines(2, 20);
    m->RunLine({W, W, Castle, Cow, Giant});
    // An assertion, not an expectation: the next lines index the first win and must not run on an
    // empty list.
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 160); // 40 x 2 credits x 2
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:160");
    // Three scatters anywhere, nothing on a line: 2 x 40 total bet, doubled.
    m->SetWindow({{{Sc, Harp, House, Sc, Giant}, {Harp, Cow, Giant, House, Castle}, {Cow, Giant, Sc, Castle, House}}});
    // The line win above also came to 160, so the amount alone could not tell a stale result from
    // a new one. The single record and its scatter text show that the evaluation replaced the old
    // list.
    EXPECT_EQ(m->RunEvaluation(), 160);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:160");
}

TEST(VideoSlotCrostellTest, ScattersPayTwoTwentyFiftyTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    m->SetBetAndLines(3, 20); // total bet 60
    struct Case {
        Window window;
        int64_t pay;
    };
    // Rows run top to bottom and the columns are reels. The windows hold two, three, four and five
    // scatters and no line win, so the whole result is the scatter pay: 0, 2 x 60 = 120, 20 x 60 =
    // 1200 and 50 x 60 = 3000.
    const std::vector<Case> cases = {
        {{{{Sc, Harp, House, Giant, Giant}, {Harp, Cow, Giant, House, Castle}, {Cow, Giant, Sc, Castle, House}}}, 0},
        {{{{Sc, Harp, House, Sc, Giant}, {Harp, Cow, Giant, House, Castle}, {Cow, Giant, Sc, Castle, House}}}, 120},
        {{{{Sc, Harp, Cow, Sc, Giant}, {Harp, Sc, Giant, House, Castle}, {Cow, Giant, Sc, Castle, House}}}, 1200},
        {{{{Sc, Harp, Cow, Sc, Giant}, {Harp, Sc, Giant, House, Sc}, {Cow, Giant, Sc, Castle, House}}}, 3000},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        EXPECT_EQ(m->RunEvaluation(), c.pay);
    }
}

// Worked by hand from the strips (rows 1..3 are stops s, s + 1, s + 2) and the 20 lines.
TEST(VideoSlotCrostellTest, FixedStopsPayTheirHandWorkedWins) {
    using Case = FiveReelVideoChecks::FixedStopsCase<Window>;
    const std::vector<Case> cases = {
        // Outcome 2's stops: Giant x3 on line 1, Goose x3 on line 2, Cow x3 on line 3.
        {RealWorld, {0, 0, 0, 4, 0}, {{{6, 6, 6, 8, 6}, {4, 4, 4, 3, 4}, {3, 3, 3, 0, 3}}},
         {{0, Giant, 3, 10}, {1, 6, 3, 10}, {2, Cow, 3, 10}}, 0, 30},
        {DreamWorld, {0, 0, 0, 4, 0}, {{{6, 6, 6, 8, 6}, {4, 4, 4, 3, 4}, {3, 3, 3, 0, 3}}},
         {{0, Giant, 3, 10}, {1, 6, 3, 10}, {2, Cow, 3, 10}}, 0, 30},
        // Outcome 4's stops with reel 5 at 20: Cow x4 on line 3.
        {RealWorld, {3, 0, 3, 0, 20}, {{{0, 6, 0, 6, 3}, {8, 4, 8, 4, 4}, {3, 3, 3, 3, 5}}}, {{2, Cow, 4, 20}}, 0, 20},
        // Reel 1 stop 27 differs: Real World 0, Dream World the wild. Line 7 (3,3,2,1,1) reads
        // Grow/Wild, Wild, Grow, Grow, Grow: five Grow doubled 160; line 11 (3,3,2,3,3) three doubled
        // 16; three scatters 2 x 20. In the Dream World line 3 adds wild, wild, scatter: 2.
        {RealWorld, {25, 13, 15, 36, 36}, {{{4, 8, 2, 0, 0}, {5, 3, 0, 3, 3}, {0, 9, 10, 10, 10}}},
         {{6, Grow, 5, 160}, {10, Grow, 3, 16}}, 40, 216},
        {DreamWorld, {25, 13, 15, 36, 36}, {{{4, 8, 2, 0, 0}, {5, 3, 0, 3, 3}, {9, 9, 10, 10, 10}}},
         {{2, W, 2, 2}, {6, Grow, 5, 160}, {10, Grow, 3, 16}}, 40, 218},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // The world is an option given when the driver is made, so each case needs a machine of
        // its own.
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<CrostellProbe>();
        // The second bet shows that every pay grows in step with the credits: a total of 216 at
        // one credit must be 864 at four.
        for (int bet : {1, 4}) {
            m->ShowStops(c.stops);
            // Checked before any pay, so that a changed strip shows up as a wrong window and not
            // as a puzzling amount.
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(bet, 20);
            m->RunEvaluation();
            // Line wins come first, in line order, and the scatter win, if there is one, is a
            // single record at the end. The indexing below and the use of back() rely on this
            // order.
            const size_t expected = c.lines.size() + (c.scatter > 0 ? 1 : 0);
            ASSERT_EQ(m->GetWins().size(), expected);
            int64_t total = 0;
            for (size_t k = 0; k < c.lines.size(); ++k) {
                const WinRecord& win = m->GetWins()[k];
                EXPECT_EQ(win.line, c.lines[k].line);
                EXPECT_EQ(win.symbols[0], c.lines[k].symbol);
                EXPECT_EQ(win.count, c.lines[k].count);
                EXPECT_EQ(win.amount, c.lines[k].amount * bet);
                total += win.amount;
            }
            if (c.scatter > 0) {
                EXPECT_EQ(m->GetWins().back().amount, c.scatter * bet);
                total += m->GetWins().back().amount;
            }
            EXPECT_EQ(total, c.total * bet);
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            // The same stops are evaluated a second way, straight from the stop numbers, and must
            // give the same total as the window did.
            EXPECT_EQ(m->EvaluateStops(stops, bet, 20), c.total * bet);
        }
    }
}

TEST(VideoSlotCrostellTest, DeveloperOutcomesFollowTheStopTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CrostellProbe>();
    // Rows are outcomes 2, 3 and 4, hence the index outcome - 2. A -1 marks a reel the outcome
    // leaves open, where any stop from 0 to 63 is accepted.
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int want = fixed[outcome - 2][reel];
            const int got = m->TableStop(reel);
            if (want >= 0)
                EXPECT_EQ(got, want) << outcome << " reel " << reel;
            else
                EXPECT_TRUE(got >= 0 && got < 64);
        }
    }
}

TEST(VideoSlotCrostellTest, TheStalkGrowsOnlyAtMaximumBetOneStepPerReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    ASSERT_TRUE(driver.Load());
    // Bonus symbols on reels 2 (twice) and 4.
    m->SetWindow({{{Cow, Bo, Cow, Bo, Giant}, {Harp, Bo, Giant, House, Castle}, {Cow, Giant, Harp, Castle, House}}});
    m->SetBetAndLines(4, 20);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    EXPECT_EQ(m->Story().stalkCounter, 0) << "below the maximum bet";
    // The sounds do not depend on the bet. Reel 2 shows two bonus symbols but sounds once, and the
    // file names count reels from 1 while the loop counts from 0.
    EXPECT_EQ(m->GetOwnSoundsPlayed(),
              (std::vector<std::string>{"VizezBonusTrig2.ogg", "VizezBonusTrig4.ogg"}));
    EXPECT_TRUE(m->Story().fresh);
    // The highest credit bet is not enough by itself; all 20 lines must be played too.
    m->SetBetAndLines(5, 19);
    m->StopReel(1);
    EXPECT_EQ(m->Story().stalkCounter, 0) << "19 lines";
    m->SetBetAndLines(5, 20);
    for (int reel = 0; reel < 5; ++reel)
        m->StopReel(reel);
    // One step from reel 2, despite its two bonus symbols, and one from reel 4.
    EXPECT_EQ(m->Story().stalkCounter, 2);
    EXPECT_FALSE(m->Story().fresh) << "a story is under way from its first step";
    m->ClearWinList();
    // Below ten steps the call returns false but still adds a win record that pays nothing and
    // only carries the growth message. The 3 in its text is not the counter, which stands at 2.
    EXPECT_FALSE(m->Triggers());
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Stalk Growth:3");
    EXPECT_EQ(m->GetWins()[0].amount, 0);
    // Up to ten, which triggers; never past it.
    m->SetStalk(9);
    m->StopReel(1);
    // Reel 2 has just taken the counter from 9 to 10; reel 4 also shows a bonus symbol and would
    // make it 11, but the counter stays at 10.
    m->StopReel(3);
    EXPECT_EQ(m->Story().stalkCounter, 10);
    EXPECT_TRUE(m->Triggers());
    EXPECT_EQ(m->GetRoomIndex(), VideoSlotCrostellTables::RoomIntro);
    // The counter is still at ten, so the free spins flag alone turns the answer to false.
    m->SetInFreeSpins(true);
    EXPECT_FALSE(m->Triggers()) << "never in free spins";
}

TEST(VideoSlotCrostellTest, TheStalkStandsAtItsStepHeight) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    for (int steps : {0, 3, 10}) {
        m->SetStalk(steps);
        // The value falls as the stalk grows: 1.5 at no steps, 1.2 at three and 0.5 at ten. The
        // comparison allows for float rounding, as 0.1 has no exact binary form.
        EXPECT_FLOAT_EQ(m->GetStalkY(), 1.5f - 0.1f * static_cast<float>(steps));
    }
}

TEST(VideoSlotCrostellTest, SpinMessagesAndSounds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CrostellProbe>();
    const std::string folder = VideoSlotCrostell::SoundFolder;
    EXPECT_EQ(m->GetSoundName(0), folder + "VizezIntro.ogg");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "VizezStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "Bonus/VizezSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bo), folder + "VizezBonus.ogg");
    // A symbol without a feature sound gives an empty name, not the folder alone.
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Cow), "");
    m->SetBetAndLines(1, 20);
    m->RunLine({Cow, Cow, Cow, Giant, Giant});
    EXPECT_EQ(m->GetWinSoundName(), folder + "VizezCow.ogg");
    m->RunLine({W, W, W, W, W});
    EXPECT_EQ(m->GetWinSoundName(), folder + "VizezWild.ogg");
    // Three Giants do win, as the fixed stops above show with a pay of 10, so the empty name means
    // a win without a sound of its own. It also shows that the wild's name from the line before is
    // not kept.
    m->RunLine({Giant, Giant, Giant, Cow, Cow});
    EXPECT_EQ(m->GetWinSoundName(), "");
}

} // namespace

namespace {

TEST(VideoSlotCrostellTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<CrostellProbe>(2, 20);
}

} // namespace
