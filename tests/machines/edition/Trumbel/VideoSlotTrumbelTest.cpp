// The Trumbel machine's base game: pays, Bonus symbols, forced stops, texts and sounds, checked
// against wins worked out here from its strips, lines and pay table.
#include "machines/edition/Trumbel/VideoSlotTrumbel.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/edition/Trumbel/TrumbelPayRules.h"
#include "machines/edition/Trumbel/TrumbelProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace T = VideoSlotTrumbelTables;

using namespace TrumbelTesting;

namespace {

using namespace TrumbelPayRules;

// Turns the machine's win records into the tuples the pay rules produce: zero-based line, symbol
// count, first symbol and amount. The order is kept, so comparing two lists also compares the
// order of the wins, and a record without symbols gives -1 instead of reading past an empty list.
std::vector<Win> WinsOf(const VideoSlotMachine& m) {
    std::vector<Win> wins;
    for (const WinRecord& w : m.GetWins())
        wins.emplace_back(w.line, w.count, w.symbols.empty() ? -1 : w.symbols[0], w.amount);
    return wins;
}

// Developer mode is on in both worlds because the tests that force outcomes by key depend on it.
// The real world is the default.
HeadlessMachineDriver::Options Options(int world = RealWorld) {
    HeadlessMachineDriver::Options o;
    o.developerMode = true;
    o.moneyWorld = world;
    return o;
}

} // namespace

TEST(VideoSlotTrumbelTest, IdentityLayoutAndSymbolRoles) {
    // The size in the shared record table and the machine's own constant are separate values that
    // must agree, or the record would be read and written at the wrong length.
    EXPECT_EQ(GetStatsRecordSize(VideoSlotTrumbel::GameId), VideoSlotTrumbel::StatsRecordSize);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 260);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotTrumbel");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetPayChartPages(), 4);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_TRUE(m->IsWild(10));
    EXPECT_EQ(m->GetJackpotSymbol(), 10);
    EXPECT_TRUE(m->IsScatter(7));
    EXPECT_EQ(m->GetFreeSpinSymbol(), 2);
    EXPECT_TRUE(m->IsFreeSpinSymbol(2));
    EXPECT_FALSE(m->IsBonusGameSymbol(2));
    // A role the machine does not use is reported as -1. Symbol 2 starts free spins only, so the
    // bonus game, in-game bonus and extra feature have no symbol.
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureSymbol(), -1);
    EXPECT_EQ(m->GetExtraFeatureActivatedText(), "Preparing for Battle!");
    // Pays has no column for zero symbols, so a run of c symbols is found at c - 1: five of a kind
    // is column 4.
    for (int s = 0; s < 11; ++s)
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(m->GetPay(s, c), Pays[s][c - 1]) << s << " x" << c;
    // The first 20 lines of the engine's three-row table.
    ASSERT_EQ(m->GetPaylines().size(), 20u);
    // Each line is written as digit characters, one row per reel, so subtracting '0' turns '2'
    // into row 2.
    for (int line = 0; line < 20; ++line)
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(m->GetPaylines()[static_cast<size_t>(line)].rows[r], Lines[line][r] - '0');
}

// Reels are counted from zero here, so indexes 1 and 3 are the second and fourth reels. With no
// symbol 2 on the free-spin strips, a free spin cannot show the Bonus symbols that start a new
// round.
TEST(VideoSlotTrumbelTest, BonusSymbolsLieOnlyOnReelsOneThreeAndFiveOfTheBaseStrips) {
    for (int world : {RealWorld, DreamWorld}) {
        const auto& base = world == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
        const auto& free = world == DreamWorld ? T::FreeSpinStripsDreamWorld : T::FreeSpinStripsRealWorld;
        for (int r = 0; r < 5; ++r) {
            int bonus = 0;
            for (int i = 0; i < 64; ++i) {
                bonus += base[r][i] == 2 ? 1 : 0;
                EXPECT_NE(free[r][i], 2) << "free-spin reel " << r;
            }
            if (r == 1 || r == 3)
                EXPECT_EQ(bonus, 0) << world << " reel " << r;
            else
                EXPECT_GT(bonus, 0) << world << " reel " << r;
        }
    }
    // The fifth reel has one Wild in the real world and five in the dream world, so strips swapped
    // between the worlds would fail here.
    int wilds[2] = {};
    for (int i = 0; i < 64; ++i) {
        wilds[0] += T::BaseStripsRealWorld[4][i] == 10 ? 1 : 0;
        wilds[1] += T::BaseStripsDreamWorld[4][i] == 10 ? 1 : 0;
    }
    EXPECT_EQ(wilds[0], 1);
    EXPECT_EQ(wilds[1], 5);
}

// The fixed stops (3, 0, 3, 0, 0): Mummies on the bottom line, Bonus symbols in the top row.
TEST(VideoSlotTrumbelTest, FixedStopsPayMummiesOnLineThreeInEitherWorld) {
    // The store sits outside both blocks, so it outlives each driver and is there when the first
    // evaluation earns its achievement.
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    {
        HeadlessMachineDriver driver(Options(RealWorld));
        auto* m = driver.Start<TrumbelProbe>();
        ASSERT_TRUE(driver.Load());
        const int stops[5] = {3, 0, 3, 0, 0};
        // The evaluation leaves these stops on the reels, and the symbol count and trigger check
        // below read them from there. The bet is 2 a line, so 400 means that five Mummies pay 200
        // for each credit.
        EXPECT_EQ(m->EvaluateStops(stops, 2, 20), 400);
        EXPECT_EQ(WinsOf(*m), (std::vector<Win>{{2, 5, 5, 400}}));
        EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:400");
        EXPECT_EQ(m->CountSymbolOnReels(2, false), 2);
        EXPECT_TRUE(Earned(driver, 14)) << "five Mummies";
        // Two Bonus symbols start nothing, army or not.
        m->AddUnits(T::UnitMummy, 10, true);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    }
    {
        HeadlessMachineDriver driver(Options(DreamWorld));
        auto* m = driver.Start<TrumbelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_EQ(m->GetMoneyWorld(), DreamWorld);
        const int stops[5] = {3, 0, 3, 0, 0};
        // The same stops meet different strips in this world, so the run is four Mummies at a bet
        // of 1 and pays 50, while a third Bonus symbol appears.
        EXPECT_EQ(m->EvaluateStops(stops, 1, 20), 50);
        EXPECT_EQ(WinsOf(*m), (std::vector<Win>{{2, 4, 5, 50}}));
        EXPECT_EQ(m->CountSymbolOnReels(2, false), 3);
        // Three Bonus symbols: nothing without an army, ten free spins with one.
        ASSERT_EQ(m->GetArmySize(), 0);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 0);
        // One unit of any size of army is enough: the reels have not changed since the refusal
        // above, so the single Skeleton makes the difference.
        m->AddUnits(T::UnitSkeleton, 1, true);
        EXPECT_TRUE(m->CheckFreeSpinsTrigger());
        EXPECT_EQ(m->GetFreeSpinsLeft(), 10);
        EXPECT_EQ(m->GetBattleScore(), 0);
        // Never while free spins run.
        m->SetInFreeSpins(true);
        EXPECT_FALSE(m->CheckFreeSpinsTrigger());
    }
}

TEST(VideoSlotTrumbelTest, EvaluationAgreesWithThePayRulesOnRandomReels) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(Options(world));
        auto* m = driver.Start<TrumbelProbe>();
        ASSERT_TRUE(driver.Load());
        const auto& strips = world == DreamWorld ? T::BaseStripsDreamWorld : T::BaseStripsRealWorld;
        // A fixed seed for each world makes a failing set of stops come back on the next run, and
        // the two worlds draw different sequences.
        std::mt19937 pick(world == DreamWorld ? 7u : 3u);
        for (int i = 0; i < 400; ++i) {
            std::array<int, 5> stops{};
            for (int& s : stops)
                s = static_cast<int>(pick() % 64);
            // The remainders are shifted by one to give bets of 1 to 5 and 1 to 20 lines, never
            // zero. Fewer lines than 20 also check that wins on unplayed lines are left out.
            const int bet = 1 + static_cast<int>(pick() % 5);
            const int lines = 1 + static_cast<int>(pick() % 20);
            const int raw[5] = {stops[0], stops[1], stops[2], stops[3], stops[4]};
            const std::vector<Win> expected = ExpectedWins(strips, stops, bet, lines);
            // The evaluation has to come before the list is compared, since the win records
            // describe the latest evaluation.
            EXPECT_EQ(m->EvaluateStops(raw, bet, lines), Sum(expected));
            EXPECT_EQ(WinsOf(*m), expected)
                << stops[0] << " " << stops[1] << " " << stops[2] << " " << stops[3] << " " << stops[4];
        }
    }
}

TEST(VideoSlotTrumbelTest, LineEdgeCases) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        std::vector<int32_t> symbols;
        int64_t pay; // at 3 credits a line
    };
    const Case cases[] = {
        {{10, 10, 7, 1, 1}, 5 * 3},       // two wilds before a scatter pay as two wilds
        {{10, 10, 6, 6, 10}, 500 * 3},    // a run of five Velmoth beats two wilds
        {{10, 10, 10, 10, 10}, 4000 * 3}, // five wilds
        {{7, 10, 10, 10, 10}, 0},         // a scatter first pays nothing on a line
        {{6, 6, 1, 1, 1}, 2 * 3},         // Velmoth pays two of a kind
        {{10, 6, 3, 3, 3}, 2 * 3},        // one wild pays nothing alone; with a Velmoth it is two Velmoth
        {{2, 2, 2, 2, 2}, 0},             // Bonus pays nothing
    };
    // The symbols go straight to the line evaluator, so combinations can be tried without finding
    // stops that show them. Each pay is the table's value times 3: two Velmoth pay 2 * 3 = 6.
    for (const Case& c : cases)
        EXPECT_EQ(m->EvaluateLineSymbols(c.symbols, 0, 3), c.pay) << ::testing::PrintToString(c.symbols);
}

TEST(VideoSlotTrumbelTest, DeveloperOutcomesFixTheirReels) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    // The rows belong to outcomes 2 to 5, so outcome 2 reads row 0. A -1 marks a reel the outcome
    // leaves free, which only has to land within the strip.
    const int fixed[4][5] = {{3, -1, 3, -1, 0}, {1, 1, 1, 1, -1}, {9, 9, 9, 9, -1}, {13, 13, 13, 13, -1}};
    for (int outcome = 2; outcome <= 5; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            if (fixed[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, fixed[outcome - 2][r]) << outcome << " reel " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64);
        }
    }
    // Outcomes outside 2 to 5 fix nothing. Fifty even draws from 64 stops give about 35 different
    // ones, so asking for more than 10 leaves wide room for chance.
    for (int outcome : {0, 1, 6, 7}) {
        m->SetForcedOutcome(outcome);
        std::set<int> seen;
        for (int i = 0; i < 50; ++i)
            seen.insert(m->GetForcedStop(0));
        EXPECT_GT(seen.size(), 10u) << "outcome " << outcome << " is random";
    }
}

// Key 1 (developer outcome 2), then B (armed, the maximum bet spins): reels 1, 3 and 5 on 3, 3
// and 0, the others wherever the generator puts them; the credits move by the bet and the wins
// worked out here.
TEST(VideoSlotTrumbelTest, AForcedSpinPaysTheWinsOfItsStops) {
    HeadlessMachineDriver driver(Options());
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    // Taken after the money goes in and before the spin, so the later difference holds just the
    // bet and the wins.
    const int64_t credits = m->GetCredits();
    ASSERT_EQ(m->GetDenominationValue(), DenominationValueAt(m->GetDenominationIndex()));
    // The command changes the number of lines step by step. The limit of 30 lets a machine that
    // never reaches 20 fail at the check below instead of looping forever.
    for (int i = 0; i < 30 && m->GetLinesPlayed() != 20; ++i)
        m->DoCommand(CommandSelectLines);
    ASSERT_EQ(m->GetLinesPlayed(), 20);
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    ASSERT_TRUE(driver.WaitForIdle());
    // The bet is read after the spin because the B key raises it to the maximum.
    const int bet = m->GetBetPerLine();
    ASSERT_GE(bet, 1);
    std::array<int, 5> stops{};
    // The reel's resting stop is one less than the index the pay rules use, and the remainder
    // handles the wrap: a reel at 63 gives 64 % 64 = 0, as expected of the fifth reel.
    for (int r = 0; r < 5; ++r)
        stops[static_cast<size_t>(r)] = (m->GetReel(r).stop + 1) % 64;
    EXPECT_EQ(stops[0], 3);
    EXPECT_EQ(stops[2], 3);
    EXPECT_EQ(stops[4], 0);
    const int64_t won = Sum(ExpectedWins(T::BaseStripsRealWorld, stops, bet, 20));
    EXPECT_EQ(m->CountSymbolOnReels(2, false), 2) << "the Bonus symbols on top of reels 1 and 3";
    // Collecting first makes sure that a win still waiting is in the credits before they are
    // compared.
    m->DoCommand(CommandCollect);
    // The bet is per line, so 20 lines cost 20 credits for each credit bet.
    EXPECT_EQ(m->GetCredits(), credits - 20 * bet + won);
}

TEST(VideoSlotTrumbelTest, SpinMessagesAndSoundNames) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<TrumbelProbe>();
    ASSERT_TRUE(driver.Load());
    std::set<std::string> seen;
    // The set drops repeats, so a message that never comes up and an unexpected fourth one both
    // fail the comparison.
    for (int i = 0; i < 500; ++i)
        seen.insert(m->GetSpinMessage());
    EXPECT_EQ(seen, (std::set<std::string>{"Good Luck", "Build Your Army", "Prepare for Battle!"}));
    const std::string folder = "../../Slots/Quessaly/Trumbel/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), folder + "TrumbelIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), folder + "TrumbelLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), folder + "TrumbelReelStop.ogg");
    // An empty name means that there is no sound for this number; the same holds for a symbol
    // without a feature sound.
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), folder + "TrumbelStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), folder + "TrumbelBonusMusic.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(2), folder + "TrumbelBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(7), "");
    // The best win chooses the sound; a line of wilds takes the Wild's own and silences the extra one.
    const int velmoth[5] = {15, 60, 12, 26, 15}; // Velmoth x4 on line 2 and x5 on line 16
    m->EvaluateStops(velmoth, 1, 20);
    EXPECT_EQ(m->GetWinSoundName(), folder + "TrumbelVelmoth.ogg");
    const int none[5] = {57, 34, 29, 13, 40};
    // Evaluating stops without a win sound right after the Velmoth win also shows that the earlier
    // name does not linger.
    m->EvaluateStops(none, 1, 20);
    EXPECT_EQ(m->GetWinSoundName(), "");
    // Two successive ordinary wins never take the same counter loop.
    m->SetBetAndLines(1, 20);
    // Starting at -1, outside the valid 0 to 6, lets the first pick be any loop. With seven loops,
    // a free choice would repeat about once in seven times, so 40 rounds would very likely show
    // it.
    int last = -1;
    for (int i = 0; i < 40; ++i) {
        m->PlayWinStinger();
        EXPECT_NE(m->GetWinStingerIndex(), last);
        EXPECT_GE(m->GetWinStingerIndex(), 0);
        EXPECT_LE(m->GetWinStingerIndex(), 6);
        last = m->GetWinStingerIndex();
    }
}
