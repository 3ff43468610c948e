// The Gorvessa machine's base game: the committed strips (stops typed here from the machine's
// strip tables), the Dream World sets' changed stops, line and scatter pays worked by hand, the
// developer's outcomes on their stops, the win and counter sounds.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "progress/AchievementStore.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "machines/edition/Gorvessa/GorvessaProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace T = VideoSlotGorvessaTables;

using namespace GorvessaTesting;

namespace {

int64_t LineWin(GorvessaProbe& m, const std::array<int, 5>& line) {
    m.ClearWinList();
    m.EvaluateLine(std::vector<int32_t>(line.begin(), line.end()), 0);
    return m.GetWins().empty() ? 0 : m.GetWins()[0].amount;
}

// Base game, Real World, as the machine is described (reel 1 first).
const int BaseReal[5][64] = {
    {0, 2, 5, 11, 4, 5, 7,  6, 5, 1, 3, 8, 7,  4, 5, 1, 7, 0, 3, 7, 5, 11, 6,  3, 7, 2, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 10, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 0, 3, 1, 10, 0, 2, 4},
    {0, 2, 5, 11, 4, 5, 7,  6, 5, 1, 3, 6, 7,  4, 5, 1, 7, 2, 3, 7, 5, 11, 6,  3, 4, 2, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 10, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 0, 3, 1, 10, 0, 2, 4},
    {0, 2, 5, 11, 4, 5, 7,  6, 5, 1, 3, 2, 7,  4, 5, 1, 1, 0, 3, 7, 5, 11, 6,  3, 7, 2, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 10, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 0, 3, 1, 10, 0, 2, 4},
    {0, 2, 5, 11, 4, 5, 7, 1, 5, 1, 3, 8, 7,  4, 9, 1, 7, 0, 3, 0, 5, 2, 6,  3, 7, 2, 6, 8, 4,  6, 8, 5,
     7, 8, 2, 6,  1, 5, 3, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8, 10, 6, 8, 0, 3, 1, 10, 0, 2, 4},
    {0, 2, 5, 11, 4, 5, 7, 6, 5, 1, 3, 0, 7, 4, 5, 1, 7, 0, 3, 7, 5, 11, 6,  3, 7, 2, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 2, 5, 3, 2, 8, 7, 1, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 0, 3, 1, 10, 0, 2, 4},
};
// Free spins, Real World.
const int FreeReal[5][64] = {
    {4, 2, 5, 11, 4, 5, 7,  6, 5, 1, 3, 8, 7,  4, 11, 5, 7, 0, 3, 7, 5, 11, 8,  3, 7, 8, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 10, 5, 3, 2, 8, 7, 11, 8, 6,  3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 7, 3, 6, 10, 0, 2, 4},
    {3, 2, 5, 11, 4, 5, 7,  6, 5, 1, 3, 6, 7,  4, 5, 5, 7, 2, 3, 7, 5, 11, 6,  3, 4, 3, 6, 8, 10, 6, 8, 5,
     7, 9, 8, 11, 1, 5, 10, 5, 3, 6, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 0, 3, 4, 10, 0, 2, 4},
    {0, 2, 5, 11, 4, 5, 7, 6, 5, 1, 3, 8, 7,  4, 5, 7, 6, 4, 3, 7, 5, 11, 6,  3, 7, 8, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 0, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4, 6, 4, 7, 4, 8,  10, 6, 8, 5, 3, 1, 10, 7, 2, 4},
    {0, 2, 5, 11, 4, 5, 7, 6, 5, 1, 3, 8, 7,  4, 2, 7, 10, 4, 3, 7, 5, 11, 6,  3, 7, 8, 6, 8, 4,  6, 8, 5,
     7, 9, 8, 6,  1, 5, 0, 5, 3, 2, 8, 7, 11, 8, 6, 3, 4,  6, 4, 7, 4, 8,  10, 6, 8, 5, 3, 1, 10, 7, 2, 4},
    {0,  2, 5, 11, 4, 5,  7, 12, 5, 3,  12, 6, 7,  8, 12, 1, 7, 12, 3, 7, 5, 11, 6,  3, 7, 2,  6, 12, 4,  6, 8, 5,
     10, 9, 8, 6,  1, 12, 2, 5,  3, 12, 8,  7, 12, 8, 6,  3, 4, 12, 4, 7, 4, 8,  10, 6, 8, 12, 3, 1,  10, 0, 2, 4},
};

struct Change {
    int reel; // 1-based
    int stop;
    int symbol;
};
const std::vector<Change> BaseDreamChanges = {{1, 14, W},  {1, 26, W}, {2, 11, W}, {2, 26, W}, {3, 14, W}, {3, 26, W},
                                              {4, 18, Py}, {4, 26, W}, {4, 33, W}, {5, 14, W}, {5, 26, W}};
const std::vector<Change> FreeDreamChanges = {{1, 11, Ph}, {1, 27, Pr}, {2, 11, Pr}, {2, 15, Ph},
                                              {3, 14, Ph}, {4, 32, Ph}, {5, 11, Ph}};

} // namespace

TEST(VideoSlotGorvessaTest, TheRecordSizeIsTheLayoutTablesAndTheMachineIsAFifteenLineThreeRowMachine) {
    EXPECT_EQ(GetStatsRecordSize(VideoSlotGorvessa::GameId), VideoSlotGorvessa::StatsRecordSize);
    EXPECT_EQ(VideoSlotGorvessa::StatsRecordSize, 112);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetGameId(), 271);
    EXPECT_EQ(m->GetMachineName(), "VideoSlotGorvessa");
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(m->GetMaxLines(), 15);
    ASSERT_EQ(m->GetPaylines().size(), 15u);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
}

// Each set against the stops typed above: the Dream World sets differ from the Real World ones
// exactly at their listed stops.
TEST(VideoSlotGorvessaTest, TheFourStripSetsHoldTheDescribedStops) {
    struct SetCase {
        const char* name;
        const int32_t (*strips)[T::StripLength];
        const int (*real)[64];
        const std::vector<Change>* changes;
    };
    const std::vector<SetCase> sets = {{"base Real", T::MainStrips[0], BaseReal, nullptr},
                                       {"base Dream", T::MainStrips[1], BaseReal, &BaseDreamChanges},
                                       {"free Real", T::FreeSpinStrips[0], FreeReal, nullptr},
                                       {"free Dream", T::FreeSpinStrips[1], FreeReal, &FreeDreamChanges}};
    for (const SetCase& set : sets) {
        for (int r = 0; r < 5; ++r) {
            for (int i = 0; i < 64; ++i) {
                int expected = set.real[r][i];
                if (set.changes)
                    for (const Change& c : *set.changes)
                        if (c.reel == r + 1 && c.stop == i) expected = c.symbol;
                EXPECT_EQ(set.strips[r][i], expected) << set.name << " reel " << r + 1 << " stop " << i;
            }
        }
    }
    // The Dream base strips carry three Wilds a reel; the Special stands only on the free-spin reel 5.
    for (int r = 0; r < 5; ++r) {
        int wilds = 0;
        for (int i = 0; i < 64; ++i) {
            wilds += T::MainStrips[1][r][i] == W;
            for (int world = 0; world < 2; ++world) {
                EXPECT_NE(T::MainStrips[world][r][i], Sp);
                if (r < 4) {
                    EXPECT_NE(T::FreeSpinStrips[world][r][i], Sp);
                }
            }
        }
        EXPECT_EQ(wilds, 3) << "reel " << r + 1;
    }
}

TEST(VideoSlotGorvessaTest, TheMoneyWorldPicksTheStripsOfBothSets) {
    for (int world : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(world);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(world));
        auto* m = driver.Start<GorvessaProbe>();
        ASSERT_TRUE(driver.Load());
        const int w = world == DreamWorld ? 1 : 0;
        EXPECT_EQ(m->GetReelStrip(0, 14), T::MainStrips[w][0][14]);
        EXPECT_EQ(m->GetReelStrip(0, 14), world == DreamWorld ? W : Sn);
        m->LoadFreeSpinReelStrips();
        EXPECT_EQ(m->GetReelStrip(4, 11), world == DreamWorld ? Ph : Py);
        EXPECT_EQ(m->GetReelStrip(4, 7), Sp);
    }
}

struct GorvessaLineCase {
    const char* name;
    std::array<int, 5> line;
    int64_t perCredit;
};

void PrintTo(const GorvessaLineCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class GorvessaLineTest : public ::testing::TestWithParam<GorvessaLineCase> {};

// Credits per credit bet on a line, worked out from the pay table by hand.
TEST_P(GorvessaLineTest, PaysTheBestOfTheRunAndTheLeadingWilds) {
    const GorvessaLineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    for (int bet : {1, 5}) {
        m->SetBetAndLines(bet, 15);
        EXPECT_EQ(LineWin(*m, c.line), c.perCredit * bet) << "bet " << bet;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GorvessaLineTest,
    ::testing::Values(GorvessaLineCase{"Pharoah Pharoah Cat Snake Title", {Ph, Ph, Ca, Sn, Ti}, 10},
                      GorvessaLineCase{"Wild Wild Camel Snake Title", {W, W, Cm, Sn, Ti}, 20},
                      GorvessaLineCase{"Wild Wild Wild Camel Snake", {W, W, W, Cm, Sn}, 80},
                      GorvessaLineCase{"five Wilds", {W, W, W, W, W}, 2000},
                      GorvessaLineCase{"Wild then four Pharoahs", {W, Ph, Ph, Ph, Ph}, 800},
                      GorvessaLineCase{"two Mummies pay nothing", {Mu, Mu, Ca, Sn, Ti}, 0},
                      GorvessaLineCase{"Princess Wild Princess", {Pr, W, Pr, Sn, Ti}, 30},
                      GorvessaLineCase{"two Titles", {Ti, Ti, Ca, Sn, Pa}, 2},
                      GorvessaLineCase{"Painting four", {Pa, Pa, W, Pa, Sn}, 30},
                      GorvessaLineCase{"Scatters on a line pay nothing there", {Sc, Sc, Sc, Sc, Sc}, 0},
                      GorvessaLineCase{"Bonus symbols pay nothing", {Bo, Bo, Bo, Bo, Bo}, 0},
                      GorvessaLineCase{"Wild Wild Scatter keeps the wilds", {W, W, Sc, Sn, Ti}, 15}),
    [](const ::testing::TestParamInfo<GorvessaLineCase>& p) {
        std::ostringstream os;
        PrintCaseName(p.param.name, &os);
        return os.str();
    });

TEST(VideoSlotGorvessaTest, FourAndFiveOfAKindAwardTheirAchievementsOnlyOutsideFreeSpins) {
    AchievementStore achievements;
    achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 15);
    m->SetInFreeSpins(true);
    LineWin(*m, {Cm, Cm, Cm, Cm, Ti});
    EXPECT_FALSE(Earned(driver, 5));
    m->SetInFreeSpins(false);
    LineWin(*m, {Cm, Cm, Cm, Cm, Ti}); // Camel four: 5
    LineWin(*m, {W, W, W, W, W});      // Wild five: 0 + 8
    LineWin(*m, {Ti, Ti, Ti, Ti, Ti}); // Title has none
    EXPECT_TRUE(Earned(driver, 5));
    EXPECT_TRUE(Earned(driver, 8));
    EXPECT_FALSE(Earned(driver, 13));
    EXPECT_FALSE(Earned(driver, 0));
}

// Three Scatters anywhere pay 3 x the total bet, four 20 x, five 100 x, even off the played lines;
// exactly four award 20 and exactly five 21, outside free spins.
TEST(VideoSlotGorvessaTest, ScattersPayTimesTheTotalBetWhereverTheyStand) {
    struct Case {
        int scatters;
        int64_t timesBet;
        bool twenty, twentyOne;
    };
    for (const Case& c :
         {Case{2, 0, false, false}, Case{3, 3, false, false}, Case{4, 20, true, false}, Case{5, 100, false, true}}) {
        SCOPED_TRACE(c.scatters);
        AchievementStore achievements;
        achievements.SetProfileFolder(HeadlessMachineDriver::ProfileFolder);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<GorvessaProbe>();
        ASSERT_TRUE(driver.Load());
        // One line played (the middle row); the Scatters stand on row 3, which it does not cross.
        std::array<std::array<int, 5>, 3> window = {{{Ti, Pa, Ti, Pa, Ti}, {Pa, Ti, Pa, Ti, Pa}, {Py, Py, Py, Py, Py}}};
        for (int k = 0; k < c.scatters; ++k)
            window[2][static_cast<size_t>(k)] = Sc;
        m->SetWindow(window);
        m->SetBetAndLines(2, 1);
        m->SetInFreeSpins(true);
        m->RunEvaluation();
        EXPECT_FALSE(Earned(driver, 20));
        m->SetInFreeSpins(false);
        m->RunEvaluation();
        if (c.timesBet == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.kind, WinKindScatterAnywhere);
        EXPECT_EQ(win.line, -1);
        EXPECT_EQ(win.count, c.scatters);
        EXPECT_EQ(win.amount, c.timesBet * 2);
        EXPECT_EQ(win.text, "Scatter Paid:" + std::to_string(c.timesBet * 2));
        EXPECT_EQ(Earned(driver, 20), c.twenty);
        EXPECT_EQ(Earned(driver, 21), c.twentyOne);
        // At 5 credits on 15 lines, five Scatters pay 7,500.
        m->SetBetAndLines(5, 15);
        m->ClearWinList();
        m->EvaluateScatters();
        EXPECT_EQ(m->GetWins()[0].amount, c.timesBet * 75);
    }
}

// The developer's outcomes 2 to 4 on their stops; the reels they leave free are put on stops
// chosen here, and the window, wins and trigger are worked from the strips by hand.
TEST(VideoSlotGorvessaTest, DeveloperOutcomesLandOnTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetForcedOutcome(2);
    for (int r : {0, 1, 2, 4})
        EXPECT_EQ(m->GetForcedStop(r), 3);
    m->SetForcedOutcome(3);
    EXPECT_EQ(m->GetForcedStop(4), 27);
    m->SetForcedOutcome(4);
    EXPECT_EQ(m->GetForcedStop(0), 3);
    EXPECT_EQ(m->GetForcedStop(1), 0);
    EXPECT_EQ(m->GetForcedStop(2), 3);
    EXPECT_EQ(m->GetForcedStop(3), 0);
    std::set<int> free;
    for (int i = 0; i < 200; ++i) {
        m->SetForcedOutcome(2);
        const int s = m->GetForcedStop(3);
        EXPECT_GE(s, 0);
        EXPECT_LT(s, 64);
        free.insert(s);
    }
    EXPECT_GT(free.size(), 20u) << "reel 4 of outcome 2 is random";

    // Outcome 2, reel 4 on stop 10: B B B Cat B / Camel Camel Camel Title Camel / Snake Snake
    // Snake Painting Snake: Camel x 3 (20) on line 1 and Snake x 3 (20) on line 3, four Bonus
    // symbols: 15 free spins.
    m->SetBetAndLines(1, 15);
    m->ShowStops({3, 3, 3, 10, 3});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 2u);
    EXPECT_EQ(m->GetWins()[0].line, 0);
    EXPECT_EQ(m->GetWins()[0].amount, 20);
    EXPECT_EQ(m->GetWins()[0].symbols[0], Cm);
    EXPECT_EQ(m->GetWins()[1].line, 2);
    EXPECT_EQ(m->GetWins()[1].amount, 20);
    EXPECT_EQ(m->GetWins()[1].symbols[0], Sn);
    EXPECT_TRUE(m->CheckFreeSpinsTrigger());
    EXPECT_EQ(m->GetFreeSpinsLeft(), 15);

    // Outcome 3 in free spins: reel 5 on stop 27 shows the Special in row 1 and starts the gems.
    m->LoadFreeSpinReelStrips();
    m->ShowStops({0, 0, 0, 0, 27});
    EXPECT_TRUE(m->IsSymbolAt(4, 1, Sp));
    m->SetInFreeSpins(true);
    EXPECT_TRUE(m->CheckInGameBonusTrigger());
    m->SetInFreeSpins(false);
    EXPECT_FALSE(m->CheckInGameBonusTrigger());
    m->LoadReelStrips();

    // Outcome 4, reel 5 on stop 0: B Ph B Ph Ph / Camel Mummy Camel Mummy Mummy / five Snakes on
    // line 3: 200 at one credit, no trigger (two Bonus symbols).
    m->ShowStops({3, 0, 3, 0, 0});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].line, 2);
    EXPECT_EQ(m->GetWins()[0].count, 5);
    EXPECT_EQ(m->GetWins()[0].amount, 200);
    EXPECT_FALSE(m->CheckFreeSpinsTrigger());
}

// The stinger number never repeats at once; small wins count with its loop, large ones with the
// jackpot sounds; free spins use the engine's counter.
TEST(VideoSlotGorvessaTest, WinSoundsAndCounterStingers) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotGorvessa::SoundFolder;
    m->SetBetAndLines(1, 15);
    m->SetWindow({{{Ti, Pa, Ti, Pa, Ti}, {Mu, Mu, Mu, Ti, Pa}, {Pa, Ti, Pa, Ti, Pa}}});
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    int last = m->GetLastStingerNumber();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(m->GetWinSoundName(), folder + "GorvessaMummy.ogg");
        EXPECT_NE(m->GetLastStingerNumber(), last);
        last = m->GetLastStingerNumber();
        EXPECT_GE(last, 0);
        EXPECT_LE(last, 2);
    }
    // Small win: stinger and loop k = number + 1, 428 ms.
    m->SetPendingWin(25 * 15 - 1);
    m->PlayWinStinger();
    const std::string k = std::to_string(m->GetLastStingerNumber() + 1);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "GorvessaStinger" + k + ".ogg");
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + "GorvessaCounterLoop" + k + ".ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 428.0);
    m->SetPendingWin(25 * 15);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "GorvessaSmallJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 750.0);
    m->SetPendingWin(100 * 15);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + "GorvessaLargeJackStinger.ogg");
    EXPECT_DOUBLE_EQ(m->GetCreditCounter().loopLength, 566.0);
    // Scatter sound numbered by the stinger; the Wild's clears the wild-win flag.
    m->SetWindow({{{Sc, Pa, Sc, Pa, Sc}, {Ti, Py, Ti, Py, Ti}, {Pa, Ti, Pa, Ti, Pa}}});
    m->RunEvaluation();
    const std::string scatter = m->GetWinSoundName();
    EXPECT_EQ(scatter, folder + "GorvessaScatter" + std::to_string(m->GetLastStingerNumber() + 1) + ".ogg");
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
}
