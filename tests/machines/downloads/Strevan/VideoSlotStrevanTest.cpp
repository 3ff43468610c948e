// VideoSlotStrevan without a window: its tables, the line rule with both wild kinds and the scatter
// against a ledger worked out by hand from the pay chart (StrevanHandLedger), fixed stops of both
// money worlds with their wins worked by hand, each spin's wild kinds, the free-spin trigger, the
// feature records, the developer outcomes, the spin message and the sounds.
#include "machines/downloads/Strevan/VideoSlotStrevan.h"

#include "StrevanHandLedger.h"
#include "StrevanProbe.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixUtilities.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string Sounds = "../../Slots/Downloads/Downloads09/Strevan/Sounds/";
constexpr int Bonus = 0;
constexpr int Scatter = 8;

TEST(VideoSlotStrevanTest, LayoutRolesAndTables) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    EXPECT_EQ(m->GetGameId(), 218);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotStrevan");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPaylines().size(), 20u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(GetStatsRecordSize(218), VideoSlotStrevan::StatsRecordSize);
    for (int s = 0; s < 13; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == 11 || s == 12);
        EXPECT_EQ(m->IsInGameBonusSymbol(s), s == 11 || s == 12);
        EXPECT_EQ(m->IsScatter(s), s == Scatter);
        EXPECT_EQ(m->IsFreeSpinSymbol(s), s == Bonus);
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        for (int count = 1; count <= 5; ++count)
            EXPECT_EQ(m->GetPay(s, count), StrevanHandLedger::Pays[s][count - 1]) << count;
    }
    EXPECT_EQ(m->GetWildSymbol(), 11);
    EXPECT_EQ(m->GetScatterSymbol(), Scatter);
    EXPECT_EQ(m->GetFreeSpinSymbol(), Bonus);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), 11);
    EXPECT_EQ(m->GetJackpotSymbol(), 11);
    // The feature starts fresh.
    EXPECT_EQ(m->GetFreeSpinMultiplier(), 1);
    EXPECT_EQ(m->GetHatsNeeded(), 2);
    EXPECT_EQ(m->GetHatsCollected(), 0);
    EXPECT_FALSE(m->IsExtraCreditsActive());
    EXPECT_EQ(m->GetPickState(), 0);
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
}

// The printed strips read back, and their shape: the bonus symbol on reels 1, 3 and 5 of the main
// strips only, the Dream World two wild stops more a reel, no bonus symbol on the free-spin strips.
TEST(VideoSlotStrevanTest, StripsOfBothWorldsAndOfTheFreeSpins) {
    struct Spot {
        int reel, stop, symbol;
    };
    // Wilds read as wilds of either kind (their kind is the spin's).
    const Spot real[] = {{0, 0, 5},  {0, 3, Bonus}, {0, 15, 11}, {0, 33, 11}, {1, 3, 11}, {1, 21, 11},
                         {2, 63, 2}, {3, 9, 11},    {3, 60, 8},  {4, 21, 8},  {4, 63, 2}};
    const Spot dream[] = {{0, 27, 11}, {0, 38, 11}, {1, 34, 11}, {1, 50, 11}, {2, 5, 11},
                          {2, 50, 11}, {3, 13, 11}, {3, 54, 11}, {4, 8, 11},  {4, 48, 11}};
    const Spot free[] = {{0, 8, 11}, {0, 30, 11}, {0, 50, 11}, {1, 39, 11}, {2, 28, 11}, {4, 41, 11}, {4, 3, 3}};
    auto read = [](StrevanProbe& m, int reel, int stop) {
        const int s = m.GetReelStrip(reel, stop);
        return s == 12 ? 11 : s;
    };
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<StrevanProbe>();
        for (const Spot& s : world == RealWorld ? std::vector<Spot>(std::begin(real), std::end(real))
                                                : std::vector<Spot>(std::begin(dream), std::end(dream)))
            EXPECT_EQ(read(*m, s.reel, s.stop), s.symbol) << s.reel << " " << s.stop;
        for (int reel = 0; reel < 5; ++reel) {
            int wilds = 0;
            int bonus = 0;
            for (int stop = 0; stop < 64; ++stop) {
                wilds += m->IsWild(m->GetReelStrip(reel, stop)) ? 1 : 0;
                bonus += m->GetReelStrip(reel, stop) == Bonus ? 1 : 0;
            }
            EXPECT_EQ(wilds, world == RealWorld ? 2 : 4) << reel;
            EXPECT_EQ(bonus > 0, reel % 2 == 0) << reel;
        }
        m->LoadFreeSpinReelStrips();
        for (const Spot& s : free)
            EXPECT_EQ(read(*m, s.reel, s.stop), s.symbol) << s.reel << " " << s.stop;
        for (int reel = 0; reel < 5; ++reel)
            for (int stop = 0; stop < 64; ++stop)
                EXPECT_NE(m->GetReelStrip(reel, stop), Bonus) << reel << " " << stop;
    }
}

struct LineCase {
    const char* name;
    std::array<int32_t, 5> symbols;
    int32_t symbol;    // the paying symbol
    int count;         // the paying run
    int64_t perCredit; // from the pay chart
};

std::string Name(const testing::TestParamInfo<LineCase>& info) {
    return info.param.name;
}

class StrevanLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(StrevanLineTest, PaysThePayChartAndTheMultiplierInFreeSpins) {
    const LineCase& c = GetParam();
    EXPECT_EQ(StrevanHandLedger::PayOfLine(c.symbols).perCredit, c.perCredit) << "the ledger";
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    const std::vector<int32_t> symbols(c.symbols.begin(), c.symbols.end());
    for (int multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier == 1 ? "base game" : "free spins at 3x");
        m->SetInFreeSpinsForTest(multiplier > 1, 4);
        m->SetMultiplier(multiplier);
        for (int bet : {1, 5}) {
            const int64_t expected = c.perCredit * bet * multiplier;
            EXPECT_EQ(m->EvaluateLineSymbols(symbols, 6, bet), expected) << "bet " << bet;
            m->SetBetAndLines(bet, 20);
            m->RunLine({c.symbols[0], c.symbols[1], c.symbols[2], c.symbols[3], c.symbols[4]}, 6);
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& w = m->GetWins()[0];
            EXPECT_EQ(w.kind, WinKindPayline);
            EXPECT_EQ(w.line, 6);
            EXPECT_EQ(w.count, c.count);
            EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
            EXPECT_EQ(w.amount, expected);
            EXPECT_EQ(w.text, "Line 7 Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, StrevanLineTest,
                         testing::Values(
                             // Five wilds led by the plain wild: the wild's five; any 2x wild doubles it once.
                             LineCase{"FiveWilds", {11, 11, 11, 11, 11}, 11, 5, 5000},
                             LineCase{"FiveWildsOneDouble", {11, 11, 12, 11, 11}, 11, 5, 10000},
                             LineCase{"FiveWildsLastDouble", {11, 11, 11, 11, 12}, 11, 5, 10000},
                             // Led by the 2x wild: the same amount, recorded under the 2x wild.
                             LineCase{"FiveWildsLedByTheDouble", {12, 11, 11, 12, 11}, 12, 5, 10000},
                             // Four Boots beat 10 for two wilds.
                             LineCase{"WildWildBootBootSkull", {11, 11, 1, 1, 10}, 1, 4, 60},
                             // Three Skulls pay 5: the two wilds' 10 is paid as a wild win.
                             LineCase{"WildWildSkullCactus", {11, 11, 10, 2, 4}, 11, 2, 10},
                             LineCase{"DoubleWildWildSkullCactus", {12, 11, 10, 2, 4}, 11, 2, 20},
                             // A 2x wild among other symbols doubles the pay once; two still double it once.
                             LineCase{"RodeoWithADouble", {7, 12, 7, 3, 3}, 7, 3, 30},
                             LineCase{"RodeoWithTwoDoubles", {7, 12, 12, 7, 3}, 7, 4, 200},
                             // A 2x wild after the run does not count.
                             LineCase{"DoubleAfterTheRun", {5, 5, 5, 2, 12}, 5, 3, 10},
                             // The scatter ends a run of wilds; a line led by it pays nothing.
                             LineCase{"WildsMeetTheScatter", {11, 11, 11, 8, 3}, 11, 3, 100},
                             LineCase{"ScatterFirst", {8, 11, 11, 11, 11}, 0, 0, 0},
                             LineCase{"ScatterEndsTheRun", {3, 3, 11, 8, 3}, 3, 3, 25},
                             // The bonus symbol pays nothing on a line, not even after wilds.
                             LineCase{"WildsThenBonus", {11, 11, 0, 0, 0}, 11, 2, 10},
                             LineCase{"StrevansFive", {3, 3, 3, 3, 3}, 3, 5, 500},
                             LineCase{"TwoHorsesNothing", {5, 5, 2, 1, 9}, 0, 0, 0},
                             LineCase{"Nothing", {1, 2, 3, 4, 5}, 0, 0, 0}),
                         Name);

TEST(VideoSlotStrevanTest, ScattersPayAnywhereTimesTheTotalBetSevenAsFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    for (int multiplier : {1, 2}) {
        for (int n = 0; n <= 7; ++n) {
            SCOPED_TRACE(std::to_string(n) + " scatters, multiplier " + std::to_string(multiplier));
            // No line pays: the columns alternate their symbols so no run reaches three.
            StrevanProbe::Window w = {{{1, 2, 1, 2, 1}, {3, 4, 3, 4, 3}, {5, 6, 5, 6, 5}}};
            for (int k = 0; k < n; ++k)
                w[static_cast<size_t>(k / 5)][static_cast<size_t>(k % 5)] = Scatter;
            m->SetWindow(w);
            m->SetInFreeSpinsForTest(multiplier > 1, 3);
            m->SetMultiplier(multiplier);
            m->SetBetAndLines(2, 20);
            m->ClearWinList();
            m->EvaluateScatters();
            const int64_t expected = StrevanHandLedger::ScatterTotalBets(n) * 40 * multiplier;
            if (expected == 0) {
                EXPECT_TRUE(m->GetWins().empty());
                continue;
            }
            ASSERT_EQ(m->GetWins().size(), 1u);
            const WinRecord& win = m->GetWins()[0];
            EXPECT_EQ(win.kind, WinKindScatterAnywhere);
            EXPECT_EQ(win.line, -1);
            EXPECT_EQ(win.count, n);
            EXPECT_EQ(win.symbols, std::vector<int32_t>{Scatter});
            EXPECT_EQ(win.amount, expected);
            EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(static_cast<int>(expected), MoneyFormatUnitsNoSymbol));
        }
    }
}

// Stops chosen on the printed strips with a wild kind fixed per reel; the window and its wins
// worked by hand (lines 1..20 of the three-row table):
//   Real World, stops 59, 20, 15, 58, 54, kinds 2x, 2x, plain, plain, plain:
//     row 1:  Rodeo    Sheep   Wild   Horse Scatter
//     row 2:  Scatter  Wild2x  Skull  Rodeo Cactus
//     row 3:  Strevan  Horseshoe Cactus Scatter Hat
//     line 5  (3,2,1,2,3): Strevan, Wild2x, Wild, Rodeo -> three Strevans, doubled: 50
//     line 20 (1,2,1,2,1): Rodeo, Wild2x, Wild, Rodeo  -> four Rodeos, doubled: 200
//     three scatters: 3 total bets = 60.  Total 310 a credit.
//   Dream World, stops 59, 48, 26, 59, 33, kinds plain, 2x, 2x, 2x, plain:
//     row 1:  Rodeo   Hat     Scatter Rodeo   Wild
//     row 2:  Scatter Horseshoe Strevan Scatter Bonus
//     row 3:  Strevan Wild2x  Cactus  Strevan Horseshoe
//     line 7  (3,3,2,1,1): Strevan, Wild2x, Strevan, Rodeo -> three Strevans, doubled: 50
//     line 11 (3,3,2,3,3): Strevan, Wild2x, Strevan, Strevan, Horseshoe -> four, doubled: 200
//     three scatters: 60; one bonus symbol starts nothing.  Total 310 a credit.
TEST(VideoSlotStrevanTest, FixedStopsOfBothWorldsPayAsWorkedByHand) {
    struct Fixed {
        int world;
        StrevanProbe::Stops stops;
        StrevanProbe::Kinds kinds;
        StrevanProbe::Window window;
        std::vector<std::array<int64_t, 4>> lines; // line number, symbol, count, credits at bet 1
    };
    const Fixed cases[] = {
        {RealWorld,
         {59, 20, 15, 58, 54},
         {2, 2, 1, 1, 1},
         {{{7, 9, 11, 5, 8}, {8, 12, 10, 7, 2}, {3, 6, 2, 8, 4}}},
         {{5, 3, 3, 50}, {20, 7, 4, 200}}},
        {DreamWorld,
         {59, 48, 26, 59, 33},
         {1, 2, 2, 2, 1},
         {{{7, 4, 8, 7, 11}, {8, 6, 3, 8, 0}, {3, 12, 2, 3, 6}}},
         {{7, 3, 3, 50}, {11, 3, 4, 200}}},
    };
    for (const Fixed& c : cases) {
        SCOPED_TRACE(c.world == RealWorld ? "Real World" : "Dream World");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<StrevanProbe>();
        m->ShowStopsWithKinds(c.stops, c.kinds);
        ASSERT_EQ(m->GetWindow(), c.window);
        for (int bet : {1, 2}) {
            m->SetBetAndLines(bet, 20);
            EXPECT_EQ(m->RunEvaluation(), 310 * bet);
            ASSERT_EQ(m->GetWins().size(), c.lines.size() + 1);
            for (size_t i = 0; i < c.lines.size(); ++i) {
                const WinRecord& w = m->GetWins()[i];
                EXPECT_EQ(w.line + 1, c.lines[i][0]);
                EXPECT_EQ(w.symbols, std::vector<int32_t>{static_cast<int32_t>(c.lines[i][1])});
                EXPECT_EQ(w.count, c.lines[i][2]);
                EXPECT_EQ(w.amount, c.lines[i][3] * bet);
            }
            EXPECT_EQ(m->GetWins().back().text, "Scatter Paid:" + std::to_string(60 * bet));
            // Through the engine's evaluation of given stops too (the kinds stay as fixed).
            const int stops[5] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
            EXPECT_EQ(m->EvaluateStops(stops, bet, 20), 310 * bet);
        }
        // The same stops with every reel plain: the doubling goes.
        m->ShowStopsWithKinds(c.stops, {1, 1, 1, 1, 1});
        m->SetBetAndLines(1, 20);
        EXPECT_EQ(m->RunEvaluation(), 25 + 100 + 60);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    }
}

// Seeded spins: each reel draws its kind as the spin starts (one draw a reel), and every wild the
// reel shows is of that kind; both kinds come up on every reel.
TEST(VideoSlotStrevanTest, AllWildsOfAReelShareTheKindDrawnForTheSpin) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
    options.seed = 2024;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<StrevanProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetFeaturesOff(true);
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(1, 20);
    std::set<std::pair<int, int>> kindsSeen;
    int wildsSeen = 0;
    for (int spin = 0; spin < 300; ++spin) {
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_TRUE(driver.InstaSpin()) << spin;
        for (int reel = 0; reel < 5; ++reel) {
            const int kind = m->GetReelWildKind(reel);
            ASSERT_TRUE(kind == 1 || kind == 2);
            kindsSeen.insert({reel, kind});
            for (int stop = 0; stop < 64; ++stop) {
                const int s = m->GetReelStrip(reel, stop);
                if (m->IsWild(s)) {
                    EXPECT_EQ(s, kind == 2 ? 12 : 11) << "reel " << reel << " stop " << stop;
                }
            }
            for (int row = 1; row <= 3; ++row) {
                const int s = m->GetReel(reel).cells[row].symbol;
                if (!m->IsWild(s)) continue;
                ++wildsSeen;
                EXPECT_EQ(s, kind == 2 ? 12 : 11) << "reel " << reel << " row " << row;
            }
        }
    }
    EXPECT_EQ(kindsSeen.size(), 10u) << "both kinds on every reel";
    EXPECT_GT(wildsSeen, 20);
    // One draw a reel, reel 1 first, odd for the 2x wild.
    SeedRandom(77);
    uint32_t draws[5];
    for (uint32_t& d : draws)
        d = RandomUInt32();
    SeedRandom(77);
    m->OnSpinStarted();
    for (int reel = 0; reel < 5; ++reel)
        EXPECT_EQ(m->GetReelWildKind(reel), static_cast<int>(draws[reel] & 1) + 1) << reel;
}

TEST(VideoSlotStrevanTest, ThreeBonusSymbolsAwardTenFreeSpinsOutsideFreeSpinsOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    const StrevanProbe::Window three = {{{0, 1, 2, 3, 4}, {5, 6, 0, 7, 9}, {1, 2, 3, 4, 0}}};
    const StrevanProbe::Window two = {{{0, 1, 2, 3, 4}, {5, 6, 0, 7, 9}, {1, 2, 3, 4, 5}}};
    m->SetWindow(two);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
    m->SetWindow(three);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
    m->SetInFreeSpinsForTest(true, 4);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 4);
}

TEST(VideoSlotStrevanTest, FeatureRecordsKeepTheLowBitsAndShowTheWholeTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    m->SetFreeSpinTotal(5000000123LL);
    const WinRecord free = m->MakeFeatureWin(Bonus);
    EXPECT_EQ(free.kind, WinKindScatterAnywhere);
    EXPECT_EQ(free.line, -1);
    EXPECT_EQ(free.count, 0);
    EXPECT_EQ(free.symbols, std::vector<int32_t>{0});
    EXPECT_EQ(free.amount, static_cast<int32_t>(static_cast<uint32_t>(5000000123ULL)));
    EXPECT_EQ(free.text, "Free Spins Paid:" + FormatMoney64(5000000123LL, MoneyFormatUnitsNoSymbol));
    for (int wild : {11, 12}) {
        const WinRecord pick = m->MakeFeatureWin(wild);
        EXPECT_EQ(pick.symbols, (std::vector<int32_t>{11, 12})) << "every wild of either kind is marked";
        EXPECT_EQ(pick.amount, 0);
        EXPECT_EQ(pick.text, "In Game Bonus Paid:0");
    }
    const WinRecord none = m->MakeFeatureWin(5);
    EXPECT_TRUE(none.symbols.empty());
    EXPECT_EQ(none.amount, 0);
}

// The developer outcomes (key k gives k + 1, B gives 2): the stops shown in row 1.
TEST(VideoSlotStrevanTest, DeveloperOutcomesStopWhereTheTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome)
        for (int reel = 0; reel < 5; ++reel) {
            m->SetForcedOutcome(outcome);
            const int expected = fixed[outcome - 2][reel];
            SeedRandom(5);
            const uint32_t draw = RandomUInt32();
            SeedRandom(5);
            EXPECT_EQ(m->GetForcedStop(reel), expected >= 0 ? expected : static_cast<int>(draw & 63))
                << outcome << " " << reel;
        }
    // Outcome 4 shows the bonus symbol on reels 1 and 3 (and reel 5 where it lands).
    m->ShowStops({3, 0, 3, 0, 3});
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
}

TEST(VideoSlotStrevanTest, TheSpinMessageIsGoodLuckFromOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    SeedRandom(9);
    RandomUInt32();
    const uint32_t next = RandomUInt32();
    SeedRandom(9);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), next);
}

TEST(VideoSlotStrevanTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "StrevanIntnro.ogg");
    std::set<std::string> levers;
    for (int i = 0; i < 60; ++i)
        levers.insert(m->GetSoundName(1));
    EXPECT_EQ(levers.size(), 5u);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(levers.count(Sounds + "StrevanLeverPull" + std::to_string(n) + ".ogg"), 1u) << n;
    EXPECT_EQ(m->GetSoundName(2), Sounds + "StrevanReelStop1.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "StrevanStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "StrevanWild1x.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), Sounds + "StrevanSpinMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Bonus), Sounds + "StrevanBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(11), "");
}

// The win sound is the largest sounded win's; a wild win sounds 2x when its counted cells hold a 12.
TEST(VideoSlotStrevanTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    m->SetBetAndLines(1, 20);
    // Line 2 (row 1): Wild2x, Wild, Skull, Cactus: a wild win of 20 with the 2x wild counted (the
    // other lines through the two wilds meet a scatter; two scatters pay nothing).
    m->SetWindow({{{12, 11, 10, 2, 4}, {1, 9, 8, 3, 7}, {6, 5, 8, 7, 3}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "StrevanWild2x.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetWindow({{{11, 11, 10, 2, 4}, {1, 9, 8, 3, 7}, {6, 5, 8, 7, 3}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "StrevanWild1x.ogg");
    // Three Boots (12) on line 1 beat three Horseshoes (3) on line 3; Cactus has no sound.
    m->SetWindow({{{2, 2, 2, 9, 4}, {1, 1, 1, 5, 3}, {6, 6, 6, 7, 9}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "StrevanBoot.ogg");
    m->SetWindow({{{2, 2, 2, 9, 4}, {1, 3, 5, 5, 3}, {6, 6, 6, 7, 9}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "") << "the Cactus win is the largest and has no sound";
    // None in free spins.
    m->SetWindow({{{2, 2, 2, 9, 4}, {1, 1, 1, 5, 3}, {6, 6, 6, 7, 9}}});
    m->RunEvaluation();
    m->SetInFreeSpinsForTest(true, 2);
    EXPECT_EQ(m->GetWinSoundName(), "");
}

TEST(VideoSlotStrevanTest, WinStingerTiersAndCounterLoopsNeverRepeated) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<StrevanProbe>();
    m->SetBetAndLines(1, 20);
    struct Tier {
        int64_t ratio;
        const char* end;
        const char* loop;
        double ms;
    };
    const Tier tiers[] = {{100, "StrevanLargeJackStinger.ogg", "StrevanLargeJackLoop.ogg", 483.0},
                          {25, "StrevanSmallJackStinger.ogg", "StrevanSmallJackLoop.ogg", 495.0},
                          {24, "StrevanStinger.ogg", nullptr, 500.0}};
    for (const Tier& t : tiers) {
        m->SetPendingWinForTest(t.ratio * 20 + 19);
        m->PlayWinStinger();
        const CreditCounterState& c = m->GetCreditCounter();
        EXPECT_EQ(c.endSoundName, Sounds + t.end);
        EXPECT_TRUE(c.playEndSound);
        EXPECT_DOUBLE_EQ(c.loopLength, t.ms);
        if (t.loop) {
            EXPECT_EQ(c.loopSoundName, Sounds + t.loop);
        }
    }
    std::string last;
    std::set<std::string> loops;
    for (int i = 0; i < 40; ++i) {
        m->SetPendingWinForTest(20);
        m->PlayWinStinger();
        const std::string loop = m->GetCreditCounter().loopSoundName;
        EXPECT_NE(loop, last) << i;
        loops.insert(loop);
        last = loop;
    }
    EXPECT_EQ(loops.size(), 3u);
    // No counter sound for a total bet of 0.
    m->SetBetAndLines(0, 20);
    m->ResetCreditCounter();
    m->SetPendingWinForTest(500);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().state, 0);
}

} // namespace
