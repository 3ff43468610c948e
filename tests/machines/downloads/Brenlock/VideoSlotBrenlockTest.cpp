// VideoSlotBrenlock without a window: its roles and names, line and scatter pays against the pay table
// worked by hand, windows of fixed stops per money world, the line trigger of the bonus with its count,
// the developer outcomes, the exact payback, the landing and win sounds and the stinger's tiers.
#include "machines/downloads/Brenlock/VideoSlotBrenlock.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Brenlock/BrenlockProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace BrenlockTesting;

namespace BrenlockTesting {

constexpr int Bar = 0, Cash = 1, Gas = 2, Rig = 3, Der = 4, Pmp = 5, Spot = 6, Trk = 7, B = 8, S = 9, W = 10;
const std::string Sounds = "../../Slots/Downloads/Downloads09/Brenlock/Sounds/";

} // namespace BrenlockTesting

// The machine's shape, and each symbol role with the one symbol that holds it (-1: none holds it).
TEST(VideoSlotBrenlockTest, NineLinesOfThreeRowsAndTheSymbolOfEachRole) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    EXPECT_EQ(m->GetMachineName(), "VideoSlotBrenlock");
    // Game id, lines, rows, pay-chart pages, stops a strip, the record's size as the statistics table
    // and the machine know it; the bonus idle and no counter loop drawn yet.
    EXPECT_EQ((std::vector<int>{m->GetGameId(), m->GetMaxLines(), m->GetRows(), m->GetPayChartPages(),
                                m->GetStripLength(), GetStatsRecordSize(245), VideoSlotBrenlock::StatsRecordSize,
                                m->GetBonusState(), m->GetLastCounterLoop()}),
              (std::vector<int>{245, 9, 3, 3, 64, 112, 112, VideoSlotBrenlock::DrillIdle, -1}));
    struct Role {
        const char* name;
        bool (VideoSlotBrenlock::*holds)(int); // null: the role has no test of its own
        int (VideoSlotBrenlock::*symbol)();
        int held; // -1: no symbol
    };
    const Role roles[] = {
        {"wild", &VideoSlotBrenlock::IsWild, &VideoSlotBrenlock::GetWildSymbol, W},
        {"jackpot", nullptr, &VideoSlotBrenlock::GetJackpotSymbol, W},
        {"scatter", &VideoSlotBrenlock::IsScatter, &VideoSlotBrenlock::GetScatterSymbol, S},
        {"bonus game", &VideoSlotBrenlock::IsBonusGameSymbol, &VideoSlotBrenlock::GetBonusGameSymbol, B},
        {"free spins", &VideoSlotBrenlock::IsFreeSpinSymbol, &VideoSlotBrenlock::GetFreeSpinSymbol, -1},
        {"in-game bonus", &VideoSlotBrenlock::IsInGameBonusSymbol, &VideoSlotBrenlock::GetInGameBonusSymbol, -1},
    };
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        EXPECT_EQ((m->*role.symbol)(), role.held);
        if (!role.holds) continue;
        for (int s = 0; s < 11; ++s)
            EXPECT_EQ((m->*role.holds)(s), s == role.held) << "symbol " << s;
    }
    // No pays past the 11 symbols.
    for (int s = 11; s < 40; ++s)
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(m->GetPay(s, n), 0);
}

// The sounds named by the machine, below its sound folder ("" for none); the credit counter is the
// engine's own.
TEST(VideoSlotBrenlockTest, ItsSoundsAndTheEnginesCreditCounter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    struct Named {
        const char* what;
        std::string name;
        const char* file; // below the sound folder; "": no sound
    };
    for (const Named& n : {Named{"sound 0", m->GetSoundName(0), "RasbekIntro.ogg"},
                           Named{"sound 1", m->GetSoundName(1), "RasbekLeverPull.ogg"},
                           Named{"sound 3", m->GetSoundName(3), "RasbekSmallJackLoop.ogg"},
                           Named{"sound 4", m->GetSoundName(4), "RasbekLargeJackLoop.ogg"},
                           Named{"sound 5", m->GetSoundName(5), ""},
                           Named{"reels spinning", m->GetReelSpinLoopName(), "RasbekStoryboard.ogg"},
                           Named{"wild win", m->GetWildWinSoundName(), "RasbekWild.ogg"},
                           Named{"Bonus landing", m->GetFeatureSymbolSoundName(B), "RasbekBonus.ogg"},
                           Named{"Scatter landing", m->GetFeatureSymbolSoundName(S), ""}})
        EXPECT_EQ(n.name, *n.file ? Sounds + n.file : std::string()) << n.what;
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, "../../Slots/Shared/Sounds/CreditCounter.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, "");
    EXPECT_FALSE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().loopLength, 125.0);
}

// A reel stop's sound draws its number (1..5) at every call, one draw each; the spin message draws once.
TEST(VideoSlotBrenlockTest, TheReelStopSoundAndTheSpinMessageDrawOnceEach) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    HandDraws draws(77);
    SeedRandom(77);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(m->GetSoundName(2), Sounds + "RasbekReelStop" + std::to_string(draws.Next() % 5 + 1) + ".ogg");
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    draws.Next();
    EXPECT_EQ(RandomUInt32(), draws.Next()) << "one draw for the message";
}

// Stops typed from the strip tables; no window of three rows shows two Bonus, two Scatter or two Wild
// symbols on one reel.
TEST(VideoSlotBrenlockTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<BrenlockProbe>();
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<BrenlockProbe>();
    struct Stop {
        int reel, stop, real, dream;
    };
    for (const Stop& s : {Stop{0, 1, Trk, Pmp}, Stop{0, 33, Bar, W}, Stop{1, 9, Trk, Rig}, Stop{1, 12, Gas, W},
                          Stop{2, 16, Bar, Trk}, Stop{2, 35, Gas, S}, Stop{3, 16, Bar, B}, Stop{3, 38, B, W},
                          Stop{4, 0, Bar, W}, Stop{4, 16, Bar, S}, Stop{4, 63, Pmp, Pmp}}) {
        EXPECT_EQ(m->GetReelStrip(s.reel, s.stop), s.real) << "reel " << s.reel << " stop " << s.stop;
        EXPECT_EQ(d->GetReelStrip(s.reel, s.stop), s.dream) << "reel " << s.reel << " stop " << s.stop;
    }
    for (BrenlockProbe* p : {m, d})
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                for (int symbol : {B, S, W}) {
                    int n = 0;
                    for (int k = 0; k < 3; ++k)
                        n += p->GetReelStrip(reel, (stop + k) % 64) == symbol;
                    EXPECT_LE(n, 1) << "reel " << reel << " stop " << stop << " symbol " << symbol;
                }
}

class BrenlockLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(BrenlockLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<BrenlockProbe>(), GetParam(), {1, 3, 5}, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BrenlockLineTest,
    ::testing::Values(LinePayCase{"FiveWilds", {W, W, W, W, W}, 2000, W, 5},
                      // A single Wild pays 2: Cash x2 pays nothing, so the Wild's own win is larger.
                      LinePayCase{"WildCashThenOther", {W, Cash, Gas, Rig, Pmp}, 2, W, 1},
                      LinePayCase{"WildThenScatter", {W, S, Cash, Gas, Rig}, 2, W, 1},
                      LinePayCase{"WildThenBonus", {W, B, B, Gas, Rig}, 2, W, 1},
                      // Two Wilds (10) against Barrels x3 through them (5): the Wilds pay.
                      LinePayCase{"TwoWildsAndBarrels", {W, W, Bar, Cash, Gas}, 10, W, 2},
                      // Five OilRigs through two Wilds (400) beat the two Wilds (10).
                      LinePayCase{"WildsAndOilRigs", {W, W, Rig, Rig, Rig}, 400, Rig, 5},
                      // Three Wilds (75) beat four Cash through them (20).
                      LinePayCase{"ThreeWildsAndACash", {W, W, W, Cash, Gas}, 75, W, 3},
                      // Four Wilds (400) beat five Truckers through them (200).
                      LinePayCase{"FourWildsAndATrucker", {W, W, W, W, Trk}, 400, W, 4},
                      // Five OilDericks through four Wilds (500) beat the four Wilds (400).
                      LinePayCase{"FourWildsAndAnOilDerick", {W, W, W, W, Der}, 500, Der, 5},
                      LinePayCase{"TwoBarrels", {Bar, Bar, Cash, Gas, Rig}, 2, Bar, 2},
                      LinePayCase{"TwoOilDericks", {Der, Der, Cash, Gas, Rig}, 5, Der, 2},
                      LinePayCase{"TwoCashPayNothing", {Cash, Cash, Gas, Rig, Pmp}, 0, -1, 0},
                      LinePayCase{"ThreeGasPumpsThroughAWild", {Gas, W, Gas, Cash, Rig}, 15, Gas, 3},
                      LinePayCase{"FourSpotOilers", {Spot, Spot, Spot, Spot, Cash}, 80, Spot, 4},
                      LinePayCase{"FiveOilPumps", {Pmp, Pmp, Pmp, Pmp, Pmp}, 300, Pmp, 5},
                      LinePayCase{"FiveTruckers", {Trk, Trk, Trk, Trk, Trk}, 200, Trk, 5},
                      LinePayCase{"FiveCash", {Cash, Cash, Cash, Cash, Cash}, 100, Cash, 5},
                      LinePayCase{"FiveBarrels", {Bar, Bar, Bar, Bar, Bar}, 100, Bar, 5},
                      // The Wild does not join a Scatter or a Bonus: their runs pay nothing on a line.
                      LinePayCase{"ScatterThenWild", {S, W, S, Cash, Gas}, 0, -1, 0},
                      LinePayCase{"FiveBonusSymbols", {B, B, B, B, B}, 0, -1, 0},
                      LinePayCase{"BonusWildBonus", {B, W, B, Cash, Gas}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotBrenlockTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<BrenlockProbe>(5, 9, {W, W, W, W, W}, "Line 7 Paid:10,000");
}

// Scatters anywhere: 2, 3, 4 and 5 pay 2, 8, 25 and 200 times the total bet; one pays nothing.
TEST(VideoSlotBrenlockTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    m->SetBetAndLines(2, 9); // total bet 18
    FiveReelVideoChecks::ExpectScattersPay<BrenlockProbe>(
        *m, S,
        {
            {1, {{{S, Pmp, Gas, Trk, Rig}, Quiet[1], Quiet[2]}}, 0},
            {2, {{{S, Pmp, Gas, Trk, S}, Quiet[1], Quiet[2]}}, 36},
            {3, {{{S, Pmp, Gas, Trk, S}, {Gas, Spot, S, Cash, Pmp}, Quiet[2]}}, 144},
            {4, {{{S, S, Gas, Trk, S}, {Gas, Spot, S, Cash, Pmp}, Quiet[2]}}, 450},
            {5, {{{S, S, Gas, S, S}, {Gas, Spot, S, Cash, Pmp}, Quiet[2]}}, 3600},
        });
}

// Windows of stops typed from the strips, each line's win and the scatters worked by hand (lines 1..9
// read rows 2, 1, 3, 1-2-3-2-1, 3-2-1-2-3, 1-1-2-3-3, 3-3-2-1-1, 2-1-2-3-2 and 2-3-2-1-2).
TEST(VideoSlotBrenlockTest, FixedStopsPayAsWorkedByHand) {
    FiveReelVideoChecks::ExpectFixedStopsPay<BrenlockProbe>(
        9,
        {
            // Real World 11, 12, 19, 20, 0:
            //   Bar  Gas  W    Spot Bar
            //   Gas  S    Gas  S    Pmp
            //   S    Spot S    Bar  Spot
            // Line 8 (2-1-2-3-2) reads Gas Gas Gas Bar: three GasPumps, 15. Four scatters: 25 x 9.
            {RealWorld,
             {11, 12, 19, 20, 0},
             {{{Bar, Gas, W, Spot, Bar}, {Gas, S, Gas, S, Pmp}, {S, Spot, S, Bar, Spot}}},
             {{7, Gas, 3, 15}},
             225,
             240},
            // Dream World 11, 12, 19, 20, 0:
            //   Bar  W    Gas  Spot W
            //   Gas  S    Spot S    Pmp
            //   S    Spot S    Bar  Spot
            // Line 2 (row 1) Bar W Gas: two Barrels, 2; line 6 (1-1-2-3-3) Bar W Spot: 2; line 8 reads
            // Gas W Spot, two GasPumps, nothing. Four scatters: 225.
            {DreamWorld,
             {11, 12, 19, 20, 0},
             {{{Bar, W, Gas, Spot, W}, {Gas, S, Spot, S, Pmp}, {S, Spot, S, Bar, Spot}}},
             {{1, Bar, 2, 2}, {5, Bar, 2, 2}},
             225,
             229},
        },
        true);
}

// The trigger: a run of three or more Bonus symbols from reel 1 on a played line, wilds not counted;
// the run is the Bonus count.
TEST(VideoSlotBrenlockTest, ARunOfThreeBonusSymbolsOnAPlayedLineTriggersWithItsCount) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    struct TriggerCase {
        const char* name;
        BrenlockProbe::Window window;
        int lines;
        int count; // 0: no trigger
    };
    BrenlockProbe::Window oneTwoFour = Quiet;
    oneTwoFour[1] = {B, B, Gas, B, Pmp};
    BrenlockProbe::Window twoToFour = Quiet;
    twoToFour[1] = {Gas, B, B, B, Pmp};
    BrenlockProbe::Window throughWild = Quiet;
    throughWild[1] = {B, B, W, Cash, Pmp};
    BrenlockProbe::Window wildBetween = Quiet;
    wildBetween[1] = {B, W, B, Cash, Pmp};
    BrenlockProbe::Window topRow = Quiet;
    topRow[0] = {B, B, B, B, Rig}; // line 2
    BrenlockProbe::Window vShape = Quiet;
    vShape[0][0] = B; // line 4 reads rows 1, 2, 3
    vShape[1][1] = B;
    vShape[2][2] = B;
    for (const TriggerCase& c :
         {TriggerCase{"three", BonusRunOnLineOne(3), 9, 3}, TriggerCase{"four", BonusRunOnLineOne(4), 9, 4},
          TriggerCase{"five on one line played", BonusRunOnLineOne(5), 1, 5},
          TriggerCase{"two", BonusRunOnLineOne(2), 9, 0}, TriggerCase{"reels 1, 2 and 4", oneTwoFour, 9, 0},
          TriggerCase{"reels 2 to 4", twoToFour, 9, 0}, TriggerCase{"Bonus Bonus Wild", throughWild, 9, 0},
          TriggerCase{"a Wild between", wildBetween, 9, 0}, TriggerCase{"four on line 2 played", topRow, 2, 4},
          TriggerCase{"four on line 2 unplayed", topRow, 1, 0}, TriggerCase{"line 4", vShape, 9, 3},
          TriggerCase{"line 4 unplayed", vShape, 3, 0}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, c.lines);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.count > 0);
        if (c.count > 0) {
            EXPECT_EQ(m->GetBonusCount(), c.count);
            const WinRecord record = m->MakeFeatureWin(B);
            EXPECT_EQ(record.kind, WinKindPayline);
            EXPECT_EQ(record.count, c.count);
            EXPECT_EQ(record.text, "Bonus Paid:0");
        }
    }
    EXPECT_EQ(m->MakeFeatureWin(S).text, "");
}

// Developer outcomes 2, 3 and 4 stop the reels on the table's stops; any other outcome, and the
// table's blanks, a stop drawn as & 63. Outcome 2 shows five Bonus symbols on line 2, four Truckers on
// line 1 (50), five Barrels on line 3 (100) and two on line 7 (2).
TEST(VideoSlotBrenlockTest, DeveloperOutcomesStopOnTheirTable) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<BrenlockProbe>();
    // Rows for outcomes 2, 3 and 4, then one for 5 to 7 (-1: the next draw & 63); the fixed stops take
    // no draw, so the drawn ones follow the reference generator in step.
    const int table[4][5] = {{3, 3, 3, 3, 3}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}, {-1, -1, -1, -1, -1}};
    for (int outcome = 2; outcome <= 7; ++outcome) {
        m->SetForcedOutcome(outcome);
        const uint32_t seed = 90u + static_cast<uint32_t>(outcome);
        SeedRandom(seed);
        HandDraws draws(seed);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = table[std::min(outcome - 2, 3)][reel];
            const int expected = fixed >= 0 ? fixed : static_cast<int>(draws.Next() & 63u);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
    m->ShowStops({3, 3, 3, 3, 3});
    EXPECT_EQ(m->GetWindow(),
              (BrenlockProbe::Window{{{B, B, B, B, B}, {Trk, Trk, Trk, Trk, Pmp}, {Bar, Bar, Bar, Bar, Bar}}}));
    m->SetBetAndLines(2, 9);
    EXPECT_EQ(m->RunEvaluation(), 2 * (50 + 100 + 2));
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetBonusCount(), 5);
}

TEST(VideoSlotBrenlockTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactPaybackAgreesWithAPartialWalk<BrenlockProbe>(2, 9);
}

// The Bonus symbol's landing sounds: one per reel while a played line shows it from reel 1 on; a Bonus on
// reel 2 of another line than reel 1's plays nothing.
TEST(VideoSlotBrenlockTest, BonusLandingSoundsFollowARunOnAPlayedLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    struct LandingCase {
        const char* name;
        BrenlockProbe::Window window;
        int lines;
        std::vector<int> sounds;
    };
    BrenlockProbe::Window apart = Quiet;
    apart[1][0] = B; // reel 1 row 2
    apart[0][1] = B; // reel 2 row 1: only line 8 (2-1-2-3-2) reads both
    BrenlockProbe::Window skip = BonusRunOnLineOne(2);
    skip[1][3] = B; // reels 1, 2 and 4
    for (const LandingCase& c : {LandingCase{"run of four", BonusRunOnLineOne(4), 9, {0, 1, 2, 3}},
                                 LandingCase{"run of five", BonusRunOnLineOne(5), 9, {0, 1, 2, 3, 4}},
                                 LandingCase{"reels 1, 2 and 4", skip, 9, {0, 1}},
                                 LandingCase{"rows 2 then 1 on line 8", apart, 9, {0, 1}},
                                 LandingCase{"rows 2 then 1, line 8 unplayed", apart, 7, {0}},
                                 LandingCase{"quiet", Quiet, 9, {}}}) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, c.lines);
        m->SetWindow(c.window);
        m->ClearOwnSounds();
        m->ResetLandingCount();
        for (int reel = 0; reel < 5; ++reel)
            m->StopReel(reel);
        EXPECT_EQ(m->GetOwnSoundsPlayed(), c.sounds);
    }
}

// The win sound: the largest sounded win (the first of equal ones), a Wild's clearing the wild-win flag.
TEST(VideoSlotBrenlockTest, TheWinSoundFollowsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BrenlockProbe>();
    m->SetBetAndLines(1, 9);
    struct SoundCase {
        const char* name;
        BrenlockProbe::Window window;
        std::string sound;
        bool flagAfter;
    };
    BrenlockProbe::Window rigs = Quiet;
    rigs[1] = {Rig, W, Rig, Cash, Gas}; // three OilRigs: 50
    BrenlockProbe::Window wilds = Quiet;
    wilds[1] = {W, W, W, Cash, Pmp}; // three Wilds: 75
    BrenlockProbe::Window barrels = Quiet;
    barrels[1] = {Bar, Bar, Bar, Cash, Pmp}; // 5, against two scatters (2 x 9 = 18)
    barrels[0][0] = S;
    barrels[2][4] = S;
    BrenlockProbe::Window derick = Quiet;
    derick[1] = {Der, Der, Der, Cash, Pmp};
    for (const SoundCase& c : {SoundCase{"OilRig", rigs, Sounds + "RasbekOilRig.ogg", true},
                               SoundCase{"Wilds", wilds, Sounds + "RasbekWild.ogg", false},
                               SoundCase{"scatters beat barrels", barrels, Sounds + "RasbekScatter.ogg", true},
                               SoundCase{"OilDerick", derick, Sounds + "RasbekOilDerrick.ogg", true},
                               SoundCase{"nothing", Quiet, "", true}}) {
        SCOPED_TRACE(c.name);
        m->SetWindow(c.window);
        m->RunEvaluation();
        m->SetWildWinFlagForTest();
        EXPECT_EQ(m->GetWinSoundName(), c.sound);
        EXPECT_EQ(m->WildWinFlag(), c.flagAfter);
    }
}

// The counter: one of three numbered loops below 25 total bets, never the last one again, with the
// plain stinger; the small tier from 25, the large from 100.
TEST(VideoSlotBrenlockTest, TheStingerFollowsTheWinInTotalBets) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<BrenlockProbe>(9, {Sounds + "Rasbek", 3, 545.0, 370.0, 336.0});
}
