// VideoSlotMarloch without a window: its roles and names, the strips of each world, line and scatter
// pays against the pay table worked by hand, windows of fixed stops per money world, the full-reel
// wild's reels and lines, the triggers and their order, the developer outcomes, the spin message, the
// sounds of the reels and of the wins, the stinger, the loading stages and the exact payback.
#include "machines/downloads/Marloch/VideoSlotMarloch.h"

#include "engine/VarnixRandom.h"
#include "progress/StatsRecordLayouts.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Marloch/MarlochProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace MarlochTesting;

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads10/Marloch/Sounds/";

} // namespace

TEST(VideoSlotMarlochTest, LayoutRolesAndNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    EXPECT_EQ(m->GetGameId(), 258);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotMarloch");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(258), VideoSlotMarloch::StatsRecordSize);
    EXPECT_EQ(VideoSlotMarloch::StatsRecordSize, 112);
    for (int s = 0; s < 13; ++s) {
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == L);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_EQ(m->IsScatter(s), s == S);
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == B);
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), Captain);
    EXPECT_EQ(m->GetScatterSymbol(), S);
    EXPECT_EQ(m->GetBonusGameSymbol(), B);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), L);
    EXPECT_EQ(m->GetInGameBonusTriggerTime(), 0);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMarloch::MarlochBonusIdle);
    EXPECT_EQ(m->GetFullReelWildRow(0), -1);
    EXPECT_EQ(m->GetFullReelWildRow(1), -1);
    EXPECT_FALSE(m->IsFullReelWildOn());
    // Every fish record starts idle.
    for (int kind = 0; kind < 3; ++kind)
        for (int j = 0; j < 150; ++j)
            EXPECT_EQ(m->GetFish(kind, j).state, VideoSlotMarloch::FishIdle);
    EXPECT_EQ(m->GetSoundName(0), Sounds + "MarlochIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "MarlochLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "MarlochReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "MarlochStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "MarlochWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(B), Sounds + "MarlochBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(L), Sounds + "MarlochWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(S), "");
}

// A few stops of each world typed from the strip tables; a switch loads the other world's.
TEST(VideoSlotMarlochTest, EachWorldLoadsItsOwnStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<MarlochProbe>();
    EXPECT_EQ(m->GetReelStrip(0, 6), B);
    EXPECT_EQ(m->GetReelStrip(1, 20), L);
    EXPECT_EQ(m->GetReelStrip(3, 38), B);
    EXPECT_EQ(m->GetReelStrip(4, 26), Sailfish);
    EXPECT_EQ(m->GetReelStrip(2, 63), Pelican);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<MarlochProbe>();
    EXPECT_EQ(d->GetReelStrip(0, 1), Sextant);
    EXPECT_EQ(d->GetReelStrip(3, 58), L);
    EXPECT_EQ(d->GetReelStrip(4, 11), Captain);
    EXPECT_EQ(d->GetReelStrip(2, 38), Captain);
    // No wild on any strip; the Bonus symbol only on reels 1, 3 and 4, the lobster only on 2 and 4.
    for (auto* machine : {static_cast<MarlochProbe*>(m), d})
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop) {
                const int s = machine->GetReelStrip(r, stop);
                EXPECT_NE(s, W);
                if (s == B) {
                    EXPECT_TRUE(r == 0 || r == 2 || r == 3) << r;
                }
                if (s == L) {
                    EXPECT_TRUE(r == 1 || r == 3) << r;
                }
            }
}

class MarlochLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(MarlochLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<MarlochProbe>(), GetParam(), {1, 3, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, MarlochLineTest,
    ::testing::Values(LinePayCase{"TwoCaptains", {Captain, Captain, Tuna, Whale, Pelican}, 10, Captain, 2},
                      LinePayCase{"FiveCaptains", {Captain, Captain, Captain, Captain, Captain}, 5000, Captain, 5},
                      LinePayCase{"TwoGroupers", {Grouper, Grouper, Tuna, Tuna, Tuna}, 2, Grouper, 2},
                      LinePayCase{"TwoPelicansPayNothing", {Pelican, Pelican, Tuna, Tuna, Tuna}, 0, -1, 0},
                      LinePayCase{"FourPreservers", {Preserver, Preserver, Preserver, Preserver, Tuna}, 50, Preserver, 4},
                      LinePayCase{"ThreeSeagulls", {Seagull, Seagull, Seagull, Tuna, Seagull}, 25, Seagull, 3},
                      LinePayCase{"TwoSextants", {Sextant, Sextant, Tuna, Tuna, Tuna}, 5, Sextant, 2},
                      LinePayCase{"FiveTunas", {Tuna, Tuna, Tuna, Tuna, Tuna}, 1500, Tuna, 5},
                      LinePayCase{"FourWhales", {Whale, Whale, Whale, Whale, Tuna}, 40, Whale, 4},
                      LinePayCase{"FiveSailfish", {Sailfish, Sailfish, Sailfish, Sailfish, Sailfish}, 150, Sailfish, 5},
                      LinePayCase{"FivePelicans", {Pelican, Pelican, Pelican, Pelican, Pelican}, 1000, Pelican, 5},
                      // The wild reel: Captain, (wild), Captain, Captain, Sextant is four Captains.
                      LinePayCase{"CaptainWildCaptainCaptainSextant", {Captain, W, Captain, Captain, Sextant}, 1000, Captain, 4},
                      LinePayCase{"TwoWildReels", {Whale, W, Whale, W, Seagull}, 40, Whale, 4},
                      // The wild stands in for neither the Bonus symbol nor the Scatter.
                      LinePayCase{"BonusWildBonusBonusBonus", {B, W, B, B, B}, 0, -1, 0},
                      LinePayCase{"ScatterWildScatter", {S, W, S, S, S}, 0, -1, 0},
                      LinePayCase{"FiveScatters", {S, S, S, S, S}, 0, -1, 0},
                      LinePayCase{"LobstersPayNothing", {L, L, L, L, L}, 0, -1, 0}),
    CaseNameOf<LinePayCase>);

TEST(VideoSlotMarlochTest, TheWinTextNamesTheLine) {
    FiveReelVideoChecks::ExpectWinTextNamesTheLine<MarlochProbe>(5, 25, {Tuna, Tuna, Tuna, Tuna, Pelican},
                                                                 "Line 7 Paid:1,000");
}

// Scatters anywhere: three pay 3 total bets (also with two on one reel), four 10, five 75, six as five.
TEST(VideoSlotMarlochTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    FiveReelVideoChecks::ExpectScattersPay<MarlochProbe>(
        *m, S,
        {
            {2, {{{S, Seagull, Tuna, Whale, S}, Quiet[1], Quiet[2]}}, 0},
            {3, {{{S, Seagull, Tuna, Whale, S}, {Tuna, Whale, Sailfish, Pelican, S}, Quiet[2]}}, 150},
            {3, {{{S, Seagull, Tuna, Whale, Sailfish}, {S, Whale, Sailfish, Pelican, Seagull}, {Sailfish, Pelican, S, Tuna, Whale}}}, 150},
            {4, {{{S, Seagull, S, Whale, S}, {Tuna, Whale, Sailfish, Pelican, S}, Quiet[2]}}, 500},
            {5, {{{S, Seagull, S, Whale, S}, {Tuna, S, Sailfish, Pelican, S}, Quiet[2]}}, 3750},
            {6, {{{S, Seagull, S, Whale, S}, {S, S, Sailfish, Pelican, S}, Quiet[2]}}, 3750},
        });
}

// Stops chosen on each world's strips (the strip index in row 1), the window they show and its wins
// worked out by hand from the tables at 25 lines and 1 credit a line.
//   Real World, stops 29, 50, 8, 24, 29:
//     row 1: Sextant   Preserver Whale     Pelican Sextant
//     row 2: Preserver Sextant   Preserver Sextant Preserver
//     row 3: Scatter   Sailfish  Sextant   Scatter Scatter
//     line 4 (1,2,3,2,1) five Sextants 100; line 8 (2,1,2,3,2) three Preservers 20; lines 14 (1,2,2,2,1)
//     and 20 (1,2,1,2,1) two Sextants 5 each; three scatters 3 x 25 = 75. Together 205.
//   Dream World, stops 13, 56, 15, 15, 21:
//     row 1: Scatter Tuna    Tuna    Tuna  Whale
//     row 2: Captain Captain Preserver Preserver Preserver
//     row 3: Tuna    Sextant Scatter Bonus Scatter
//     line 1 (row 2), 18 (2,2,1,2,2), 19 (2,2,3,2,2), 24 (2,2,2,1,1) and 25 (2,2,2,3,3) two Captains 10
//     each; line 23 (3,1,1,1,3) four Tunas 200; three scatters 75. Together 325; one Bonus symbol.
TEST(VideoSlotMarlochTest, FixedStopsPayWhatTheTablesSay) {
    FiveReelVideoChecks::ExpectFixedStopsPay<MarlochProbe>(
        25,
        {
            {RealWorld,
             {29, 50, 8, 24, 29},
             {{{Sextant, Preserver, Whale, Pelican, Sextant},
               {Preserver, Sextant, Preserver, Sextant, Preserver},
               {S, Sailfish, Sextant, S, S}}},
             {{3, Sextant, 5, 100}, {7, Preserver, 3, 20}, {13, Sextant, 2, 5}, {19, Sextant, 2, 5}},
             75,
             205},
            {DreamWorld,
             {13, 56, 15, 15, 21},
             {{{S, Tuna, Tuna, Tuna, Whale}, {Captain, Captain, Preserver, Preserver, Preserver}, {Tuna, Sextant, S, B, S}}},
             {{0, Captain, 2, 10}, {17, Captain, 2, 10}, {18, Captain, 2, 10}, {22, Tuna, 4, 200}, {23, Captain, 2, 10},
              {24, Captain, 2, 10}},
             75,
             325},
        },
        true);
}

namespace {

struct WildReelCase {
    const char* name;
    MarlochProbe::Window window;
    int lines;                                 // lines played (1 credit each, then 3)
    std::array<int, 2> rows;                   // the wild rows of reels 2 and 4 (-1: not wild)
    std::vector<FiveReelVideoChecks::ExpectedLineWin> wins; // at 1 credit a line
};

void PrintTo(const WildReelCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

} // namespace

class MarlochWildReelTest : public ::testing::TestWithParam<WildReelCase> {};

// The lobster in view turns its reel wild for every line once the full-reel wild has started.
TEST_P(MarlochWildReelTest, TheLobstersReelReadsAsTheWild) {
    const WildReelCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    m->SetWindow(c.window);
    EXPECT_TRUE(m->WildTriggers());
    for (int bet : {1, 3}) {
        m->SetBetAndLines(bet, c.lines);
        m->StartSpinHook();
        m->StartWild();
        EXPECT_TRUE(m->IsFullReelWildOn());
        EXPECT_EQ(m->GetFullReelWildRow(0), c.rows[0]);
        EXPECT_EQ(m->GetFullReelWildRow(1), c.rows[1]);
        m->RunEvaluation();
        ASSERT_EQ(m->GetWins().size(), c.wins.size());
        for (size_t k = 0; k < c.wins.size(); ++k) {
            const WinRecord& win = m->GetWins()[k];
            EXPECT_EQ(win.line, c.wins[k].line);
            EXPECT_EQ(win.symbols.front(), c.wins[k].symbol);
            EXPECT_EQ(win.count, c.wins[k].count);
            EXPECT_EQ(win.amount, c.wins[k].amount * bet);
        }
    }
    // The next spin clears the wild reels.
    m->StartSpinHook();
    EXPECT_FALSE(m->IsFullReelWildOn());
    EXPECT_EQ(m->GetFullReelWildRow(0), -1);
    EXPECT_EQ(m->GetFullReelWildRow(1), -1);
}

INSTANTIATE_TEST_SUITE_P(
    WildReels, MarlochWildReelTest,
    ::testing::Values(
        // Lobster on reel 2 row 3; line 2 (row 1) Captain, (wild), Captain, Captain, Sextant: four
        // Captains 1000; line 1 (row 2) Pelican, (wild), Whale: two Pelicans pay nothing.
        WildReelCase{"Reel2Row3FourCaptains",
                     {{{Captain, Tuna, Captain, Captain, Sextant}, {Pelican, Seagull, Whale, Sailfish, Pelican},
                       {Seagull, L, Tuna, Whale, Sailfish}}},
                     2,
                     {3, -1},
                     {{1, Captain, 4, 1000}}},
        // Lobster on reel 4 only: reel 2's Tuna counts, so line 2 is one Captain; line 1 Tuna, Tuna,
        // Tuna, (wild), Pelican is four Tunas 200.
        WildReelCase{"Reel4OnlyReel2Counts",
                     {{{Captain, Tuna, Captain, L, Captain}, {Tuna, Tuna, Tuna, Sailfish, Pelican},
                       {Seagull, Pelican, Tuna, Whale, Sailfish}}},
                     2,
                     {-1, 1},
                     {{0, Tuna, 4, 200}}},
        // Lobsters on reel 2 in rows 1 and 3 (the bottom one counts) and on reel 4 row 2: line 2 Whale,
        // (wild), Whale, (wild), Seagull is four Whales 40.
        WildReelCase{"BothReelsBottomLobsterCounts",
                     {{{Whale, L, Whale, Pelican, Seagull}, {Pelican, Seagull, Tuna, L, Tuna},
                       {Seagull, L, Sailfish, Whale, Sailfish}}},
                     2,
                     {3, 2},
                     {{1, Whale, 4, 40}}},
        // Scatter, (wild), Scatter on line 1: the wild does not extend a scatter; two scatters pay nothing.
        WildReelCase{"ScatterRunNotExtended",
                     {{{Tuna, Whale, Pelican, Seagull, Sailfish}, {S, Seagull, S, Pelican, Pelican},
                       {Seagull, L, Sailfish, Whale, Tuna}}},
                     2,
                     {3, -1},
                     {}},
        // Bonus, (wild), Bonus, Bonus, Bonus on line 1: the wild does not stand in for the Bonus symbol.
        WildReelCase{"BonusRunNotExtended",
                     {{{Tuna, Whale, Pelican, Seagull, Sailfish}, {B, Seagull, B, B, B},
                       {Seagull, L, Sailfish, Whale, Tuna}}},
                     2,
                     {3, -1},
                     {}}),
    CaseNameOf<WildReelCase>);

// Spins through the engine, Real World, 1 credit on 25 lines.
//   Stops 0, 4, 0, 0, 0: a lobster on reel 2 row 3 and nothing else: the full-reel wild holds two
//   seconds, then the spin pays with reel 2 wild: 3228 (five Seagulls on rows 1 and 3 and on lines
//   16, 17, 22 and 23 at 500 each, five Groupers on row 2 100, the rest threes and twos), where the same
//   reels without the wild pay 100.
//   Stops 4, 4, 4, 4, 0: the Bonus symbol on reels 1, 3 and 4 and a lobster on reel 2: the bonus opens,
//   no wild reel; after it the lines pay as the reels show them: four Seagulls on line 1 (70), four
//   Preservers on line 2 (50) and three Seagulls on lines 24 and 25 (25 each): 170, plus the bonus.
TEST(VideoSlotMarlochTest, TheWildReelHoldsTwoSecondsAndTheBonusGoesFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    m->LandNextSpinsOn({0, 4, 0, 0, 0});
    driver.Spin();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() == m->GetFeaturePhases().inGameBonus; }));
    EXPECT_TRUE(m->IsFullReelWildOn());
    EXPECT_EQ(m->GetFullReelWildRow(0), 3);
    EXPECT_EQ(m->GetFullReelWildRow(1), -1);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), VideoSlotMarloch::SampleWild);
    driver.Frame(1900 / 16); // still under two seconds
    EXPECT_EQ(m->Phase(), m->GetFeaturePhases().inGameBonus);
    ASSERT_TRUE(driver.WaitForIdle());
    int64_t lines = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.kind == WinKindPayline) lines += win.amount;
    EXPECT_EQ(lines, 3228);

    m->LandNextSpinsOn({4, 4, 4, 4, 0});
    driver.Spin();
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() != VideoSlotMarloch::MarlochBonusIdle; }));
    EXPECT_FALSE(m->IsFullReelWildOn()) << "no wild reel with the bonus";
    ASSERT_TRUE(PlayBonusByClicks(driver, *m));
    const int64_t bonus = m->BonusTotal();
    EXPECT_GT(bonus, 0);
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_FALSE(m->IsFullReelWildOn());
    int64_t paid = 0, bonusRecords = 0;
    for (const WinRecord& win : m->GetWins()) {
        if (win.kind == WinKindPayline) paid += win.amount;
        if (win.text.rfind("Bonus Paid:", 0) == 0) {
            ++bonusRecords;
            EXPECT_EQ(win.amount, bonus);
        }
    }
    EXPECT_EQ(paid, 170);
    EXPECT_EQ(bonusRecords, 1);
}

struct MarlochTriggerCase {
    const char* name;
    std::array<bool, 5> bonusOnReel;
    bool bonus;
};

void PrintTo(const MarlochTriggerCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class MarlochTriggerTest : public ::testing::TestWithParam<MarlochTriggerCase> {};

// Any row counts; the Bonus symbol must show on reels 1, 3 and 4.
TEST_P(MarlochTriggerTest, TheBonusNeedsReels1And3And4) {
    const MarlochTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    MarlochProbe::Window window = Quiet;
    for (int r = 0; r < 5; ++r)
        if (c.bonusOnReel[static_cast<size_t>(r)]) window[static_cast<size_t>(r % 3)][static_cast<size_t>(r)] = B;
    m->SetWindow(window);
    EXPECT_EQ(m->BonusTriggers(), c.bonus);
    EXPECT_FALSE(m->WildTriggers());
}

INSTANTIATE_TEST_SUITE_P(Triggers, MarlochTriggerTest,
                         ::testing::Values(MarlochTriggerCase{"Reels134", {true, false, true, true, false}, true},
                                           MarlochTriggerCase{"AllFive", {true, true, true, true, true}, true},
                                           MarlochTriggerCase{"Reels13", {true, false, true, false, false}, false},
                                           MarlochTriggerCase{"Reels345", {false, false, true, true, true}, false},
                                           MarlochTriggerCase{"Reels1245", {true, true, false, true, true}, false}),
                         CaseNameOf<MarlochTriggerCase>);

// The developer outcomes: the shared table's stops, a random stop (the low six bits of one draw) elsewhere.
TEST(VideoSlotMarlochTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    const int table[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 0; outcome <= 6; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int reel = 0; reel < 5; ++reel) {
            const int fixed = outcome >= 2 && outcome <= 4 ? table[outcome - 2][reel] : -1;
            SeedRandom(77);
            const int expected = fixed >= 0 ? fixed : static_cast<int>(RandomUInt32() & 63u);
            SeedRandom(77);
            EXPECT_EQ(m->TableStop(reel), expected) << "outcome " << outcome << " reel " << reel;
        }
    }
}

// One draw a spin picks one of thirteen messages, all "Good Luck".
TEST(VideoSlotMarlochTest, TheSpinMessageIsGoodLuckWithOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    SeedRandom(31);
    RandomUInt32();
    const uint32_t second = RandomUInt32();
    SeedRandom(31);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), second) << "one draw";
}

// The anticipation: reel 1 with the Bonus symbol, reels 1 and 3, reels 1, 3 and 4.
TEST(VideoSlotMarlochTest, BonusAnticipationSoundsAsTheReelsStop) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    auto land = [m](const std::array<bool, 5>& holds) {
        MarlochProbe::Window window = Quiet;
        for (int r = 0; r < 5; ++r)
            if (holds[static_cast<size_t>(r)]) window[1][static_cast<size_t>(r)] = B;
        m->SetWindow(window);
        m->ClearOwnSounds();
        for (int r = 0; r < 5; ++r)
            m->StopReel(r);
        return m->GetOwnSoundsPlayed();
    };
    using Played = std::vector<int>;
    EXPECT_EQ(land({true, false, true, true, false}), (Played{0, 1, 2}));
    EXPECT_EQ(land({true, false, true, false, false}), (Played{0, 1}));
    EXPECT_EQ(land({false, false, true, true, false}), Played{});
    EXPECT_EQ(land({true, false, false, true, false}), (Played{0}));
}

// The win sound: the largest sounded win; Grouper and Sextant have none, so a smaller Pelican win sounds.
TEST(VideoSlotMarlochTest, TheWinSoundIsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    m->SetBetAndLines(1, 25);
    auto soundOf = [m](const MarlochProbe::Window& window) {
        m->SetWindow(window);
        m->RunEvaluation();
        return m->GetWinSoundName();
    };
    // Five Groupers on line 1 (100, no sound) and three Pelicans on line 2 (30).
    EXPECT_EQ(soundOf({{{Pelican, Pelican, Pelican, Whale, Sailfish}, {Grouper, Grouper, Grouper, Grouper, Grouper},
                        {Sailfish, Seagull, Tuna, Tuna, Whale}}}),
              Sounds + "MarlochPelican.ogg");
    // Three scatters (75) beat the three Pelicans.
    EXPECT_EQ(soundOf({{{Pelican, Pelican, Pelican, Whale, S}, {S, Tuna, Sailfish, Whale, Seagull},
                        {Sailfish, Seagull, Tuna, S, Whale}}}),
              Sounds + "MarlochScatter.ogg");
    EXPECT_EQ(soundOf(Quiet), "");
    // The Captain's take is drawn at every call.
    SeedRandom(9);
    const uint32_t draw = RandomUInt32();
    m->SetWindow({{{Captain, Captain, Tuna, Whale, Sailfish}, Quiet[1], Quiet[2]}});
    m->RunEvaluation();
    SeedRandom(9);
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "MarlochCaptain" + std::to_string(1 + draw % 3) + ".ogg");
}

TEST(VideoSlotMarlochTest, TheStingerTiersAndCounterLoops) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<MarlochProbe>(25, {Sounds + "Marloch", 3, 818.0, 350.0, 350.0});
}

TEST(VideoSlotMarlochTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<MarlochProbe>();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_TRUE(m->HasBonusAssets());
    ASSERT_NE(m->BonusInput(), nullptr);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + 12),
              "Downloads/Downloads10/Marloch/Gfx/BaseGame/Symbols/Special.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2),
              "Downloads/Downloads10/Marloch/Gfx/HelpScreens/Payglass3.jpg");
    EXPECT_EQ(VideoSlotMarloch::BonusImage(M::PicNet + 7), "Downloads/Downloads10/Marloch/Gfx/Bonus/Net07.png");
    EXPECT_EQ(VideoSlotMarloch::BonusImage(M::PicFish), "Downloads/Downloads10/Marloch/Gfx/Bonus/Fish9.png");
    EXPECT_EQ(VideoSlotMarloch::BonusImage(M::PicFish + 8 + 3), "Downloads/Downloads10/Marloch/Gfx/Bonus/Fish4.png");
}

// The exact payback cut to the first eight stops of every reel (reel 2's lobster and the Bonus symbol of
// reels 1, 3 and 4 at stop 6 among them, so the lobster lands beside an opening bonus game too) agrees
// to the credit with the walk of those combinations, the wild reels as the stops fix them.
TEST(VideoSlotMarlochTest, ExactPaybackAgreesWithAPartialWalk) {
    FiveReelVideoChecks::ExpectExactFigureAgreesWithAPartialWalk<MarlochProbe>(
        1, 25, [](MarlochProbe& m, int stops) { return VideoSlotMarloch::ExactBaseGame(m, 1, 25, stops); });
}

// The stops price a spin as play pays it, Real World, 1 credit on 25 lines.
//   Stops 0, 4, 0, 0, 0 (a lobster on reel 2 row 3): reel 2 wild, 3228 in lines (as play pays it above).
//   Stops 4, 4, 4, 4, 0 and 6, 5, 6, 6, 6 (the Bonus symbol on reels 1, 3 and 4 beside a lobster on
//   reel 2): the bonus game comes first and no reel turns wild: 170 (as play pays it above) and 110 in
//   lines. 6, 5, 6, 6, 6 shows row 1 Bonus, Seagull, Bonus, Bonus, Pelican; row 2 Captain, lobster,
//   Captain, Captain, Captain; row 3 Whale, Captain, Whale, Whale, Whale: without the wild only the
//   eleven lines through the Captains of reel 1's row 2 and reel 2's row 3 pay, two Captains at 10
//   each; with reel 2 wild the Captains and Whales would run on and pay 5,660.
// The developer's features-off spins pay the same.
TEST(VideoSlotMarlochTest, TheStopsPriceTheBonusGameFirstAndNoWildReelBesideIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MarlochProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 25);
    auto linesOf = [](const std::vector<WinRecord>& wins) {
        int64_t lines = 0;
        for (const WinRecord& win : wins)
            if (win.kind == WinKindPayline) lines += win.amount;
        return lines;
    };
    const struct {
        std::array<int, 5> stops;
        int64_t lines;
    } cases[] = {{{0, 4, 0, 0, 0}, 3228}, {{4, 4, 4, 4, 0}, 170}, {{6, 5, 6, 6, 6}, 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stops[0]);
        const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
        m->EvaluateStops(stops, 1, 25);
        EXPECT_EQ(linesOf(m->GetWins()), c.lines);
        m->SetFeaturesOff(true);
        m->LandNextSpinsOn({c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]});
        driver.Spin();
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->Phase() != PhaseSpinning; }));
        EXPECT_EQ(linesOf(m->GetWins()), c.lines);
        m->DoCommand(CommandCollect);
        m->SetFeaturesOff(false);
    }
}
