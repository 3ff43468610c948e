// The Murtisk machine's rules on the reels: its layout and name, line wins with the wild (a table at
// bet 1 worked out by hand from the pay table), the scatter pay, the two bonus triggers and their
// order, the developer outcomes' windows, wins and triggers, the strips of each money world, and the
// bonus records' texts.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotMurtiskTables;

namespace {

using Window = std::array<std::array<int, 5>, 3>;

// Rows 1 and 3 of the line tests: nothing on them pays on line 1, and no scatter or bonus symbol.
constexpr std::array<int, 5> TopFiller = {0, 2, 0, 2, 0};
constexpr std::array<int, 5> BottomFiller = {2, 0, 2, 0, 2};

struct LineCase {
    std::string name;
    std::array<int, 5> middle;
    int symbol; // the record's symbol
    int count;
    int amount; // at bet 1
    bool wildUsed;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    PrintCaseName(c.name.c_str(), os);
}

class MurtiskLineTest : public ::testing::TestWithParam<LineCase> {};

} // namespace

TEST(VideoSlotMurtiskTest, LayoutNameAndRoles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    EXPECT_EQ(m->GetGameId(), 116);
    EXPECT_EQ(m->GetMachineName(), "Murtisk");
    EXPECT_EQ(m->GetMaxLines(), 20);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetWildSymbol(), 11);
    EXPECT_EQ(m->GetJackpotSymbol(), 11);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    for (int s = 0; s < 12; ++s) {
        EXPECT_FALSE(m->IsBonusGameSymbol(s));
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
    }
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusIdle);
    EXPECT_EQ(m->GetPay(11, 1), 2);
    EXPECT_EQ(m->GetPay(6, 5), 500);
    EXPECT_EQ(m->GetPay(9, 5), 0);
    EXPECT_EQ(m->GetPay(10, 3), 0);
}

TEST_P(MurtiskLineTest, PaysAtBetOneOnLineOne) {
    const LineCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    m->SetBetAndLines(1, 1);
    m->SetWindow({TopFiller, c.middle, BottomFiller});
    m->RunEvaluation();
    if (c.amount == 0) {
        EXPECT_TRUE(m->GetWins().empty());
        return;
    }
    ASSERT_EQ(m->GetWins().size(), 1u);
    const WinRecord& w = m->GetWins()[0];
    EXPECT_EQ(w.kind, WinKindPayline);
    EXPECT_EQ(w.line, 0);
    EXPECT_EQ(w.symbols, std::vector<int32_t>{c.symbol});
    EXPECT_EQ(w.count, c.count);
    EXPECT_EQ(w.amount, c.amount);
    EXPECT_EQ(w.text, "Line 1 Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(m->WildWinFlag(), c.wildUsed);
}

INSTANTIATE_TEST_SUITE_P(BetOne, MurtiskLineTest,
                         ::testing::Values(LineCase{"FiveWilds", {11, 11, 11, 11, 11}, 11, 5, 2500, false},
                                           LineCase{"TwoWildsAndThreeStouts", {11, 11, 6, 6, 6}, 6, 5, 500, true},
                                           LineCase{"WildAndTwoFooFoo", {11, 10, 10, 0, 2}, 11, 1, 2, false},
                                           LineCase{"WildThenScatter", {11, 8, 6, 6, 6}, 11, 1, 2, false},
                                           LineCase{"ThreeWine", {7, 7, 7, 0, 2}, 7, 3, 20, false},
                                           LineCase{"TwoDarkWithAWild", {1, 11, 0, 2, 0}, 1, 2, 2, true},
                                           LineCase{"TwoKegsPayNothing", {2, 2, 0, 3, 4}, 0, 0, 0, false}),
                         [](const ::testing::TestParamInfo<LineCase>& p) { return p.param.name; });

TEST(VideoSlotMurtiskTest, WildAndTwoFooFooPayTheWildAndDoNotTrigger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({TopFiller, {11, 10, 10, 0, 2}, BottomFiller});
    EXPECT_FALSE(m->CheckBonusGameTrigger());
}

// Three scatters anywhere pay 3 total bets, four 25 and five 100 (20 lines at 1 credit). Reel 1
// and reel 2 share no symbol in these windows, so no line pays.
TEST(VideoSlotMurtiskTest, ScattersPayOnTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    m->SetBetAndLines(1, 20);
    const struct {
        Window window;
        int count;
        int amount;
    } cases[] = {
        {{{{8, 2, 0, 2, 0}, {0, 4, 8, 4, 3}, {3, 2, 0, 3, 8}}}, 3, 60},
        {{{{8, 2, 0, 8, 0}, {0, 4, 8, 4, 3}, {3, 2, 0, 3, 8}}}, 4, 500},
        {{{{8, 2, 0, 8, 0}, {0, 8, 8, 4, 3}, {3, 2, 0, 3, 8}}}, 5, 2000},
        {{{{8, 2, 0, 2, 0}, {0, 4, 1, 4, 3}, {3, 2, 0, 3, 8}}}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        m->SetWindow(c.window);
        m->RunEvaluation();
        if (c.amount == 0) {
            EXPECT_TRUE(m->GetWins().empty());
            continue;
        }
        ASSERT_EQ(m->GetWins().size(), 1u);
        const WinRecord& w = m->GetWins()[0];
        EXPECT_EQ(w.kind, WinKindScatterAnywhere);
        EXPECT_EQ(w.line, -1);
        EXPECT_EQ(w.count, c.count);
        EXPECT_EQ(w.amount, c.amount);
        EXPECT_EQ(w.text, "Scatter Paid:" + FormatMoney(c.amount, MoneyFormatUnitsNoSymbol));
    }
    // At 5 credits on 20 lines three scatters pay 3 x 100.
    m->SetBetAndLines(5, 20);
    m->SetWindow(cases[0].window);
    m->RunEvaluation();
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 300);
}

// Foo Foo needs its three in a row on a played line; Speed Pour three anywhere; Foo Foo goes first.
TEST(VideoSlotMurtiskTest, TheTriggersAndTheirOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    const Window fooOnTop = {{{10, 10, 10, 0, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}}};
    const Window pour = {{{0, 2, 9, 2, 0}, {2, 0, 0, 9, 2}, {0, 2, 2, 0, 9}}};
    const Window both = {{{10, 10, 10, 9, 0}, {2, 0, 9, 2, 9}, {0, 2, 0, 0, 2}}};
    const Window fooBroken = {{{10, 10, 0, 10, 2}, {0, 2, 7, 2, 0}, {2, 0, 2, 0, 2}}};
    const Window twoPour = {{{0, 2, 9, 2, 0}, {2, 0, 0, 9, 2}, {0, 2, 2, 0, 0}}};
    const struct {
        const char* name;
        Window window;
        int lines;
        bool triggers;
        int kind;
    } cases[] = {
        {"Foo Foo on line 2 with one line played", fooOnTop, 1, false, 0},
        {"Foo Foo on line 2 with two lines played", fooOnTop, 2, true, VideoSlotMurtisk::BonusFooFoo},
        {"three Speed Pour anywhere", pour, 1, true, VideoSlotMurtisk::BonusSpeedPour},
        {"both: Foo Foo first", both, 20, true, VideoSlotMurtisk::BonusFooFoo},
        {"Foo Foo not in a row", fooBroken, 20, false, 0},
        {"two Speed Pour", twoPour, 20, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetBetAndLines(1, c.lines);
        m->SetWindow(c.window);
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
        if (c.triggers) {
            EXPECT_EQ(m->GetBonusKind(), c.kind);
        }
    }
}

// The developer outcomes, worked out by hand from the strips (both worlds show the same windows):
// outcome 2 shows three Foo Foo on line 2 and three Wine on line 1 (20 a credit), outcome 3 three
// Speed Pour on reels 3 to 5 and no line win, outcome 4 Foo Foo on reels 1 and 3 only and no win.
TEST(VideoSlotMurtiskTest, TheDeveloperOutcomesWindowsWinsAndTriggers) {
    const struct {
        int outcome;
        std::array<int, 5> stops; // reel 5 of outcome 4 is random: the test shows stop 0
        Window window;            // reels 1 to 4 (and 5 where fixed)
        int64_t linePay;          // at bet 1 on 20 lines
        bool triggers;
        int kind;
    } cases[] = {
        {2,
         {3, 3, 3, 4, 0},
         {{{10, 10, 10, 7, 6}, {7, 7, 7, 1, 3}, {3, 1, 1, 5, 2}}},
         20,
         true,
         VideoSlotMurtisk::BonusFooFoo},
        {3,
         {12, 3, 12, 3, 3},
         {{{10, 10, 9, 9, 9}, {3, 7, 3, 7, 7}, {4, 1, 2, 1, 1}}},
         0,
         true,
         VideoSlotMurtisk::BonusSpeedPour},
        {4, {3, 0, 3, 0, 0}, {{{10, 6, 10, 6, 6}, {7, 3, 7, 3, 3}, {3, 2, 1, 2, 2}}}, 0, false, 0},
    };
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(world));
        auto* m = driver.Start<MurtiskProbe>();
        for (const auto& c : cases) {
            SCOPED_TRACE("outcome " + std::to_string(c.outcome) + " world " + std::to_string(world));
            m->SetForcedOutcome(c.outcome);
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(m->GetForcedStop(r), c.stops[static_cast<size_t>(r)]) << r;
            if (c.outcome != 4) {
                EXPECT_EQ(m->GetForcedStop(4), c.stops[4]);
            }
            m->ShowStops(c.stops);
            EXPECT_EQ(m->GetWindow(), c.window);
            m->SetBetAndLines(1, 20);
            m->RunEvaluation();
            int64_t total = 0;
            for (const WinRecord& w : m->GetWins())
                total += w.amount;
            EXPECT_EQ(total, c.linePay);
            if (c.outcome == 2) {
                ASSERT_EQ(m->GetWins().size(), 1u);
                EXPECT_EQ(m->GetWins()[0].line, 0);
                EXPECT_EQ(m->GetWins()[0].symbols[0], 7);
                EXPECT_EQ(m->GetWins()[0].count, 3);
            }
            EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
            if (c.triggers) {
                EXPECT_EQ(m->GetBonusKind(), c.kind);
            }
        }
        // Outcome 4's reel 5 is random: no stop of it makes a win or a trigger.
        m->SetForcedOutcome(4);
        for (int stop = 0; stop < 64; ++stop) {
            m->ShowStops({3, 0, 3, 0, stop});
            m->RunEvaluation();
            EXPECT_TRUE(m->GetWins().empty()) << stop;
            EXPECT_FALSE(m->CheckBonusGameTrigger()) << stop;
        }
    }
}

// Each world has its own strips: they differ where the Dream World holds more wilds.
TEST(VideoSlotMurtiskTest, EachWorldLoadsItsOwnStrips) {
    const struct {
        int world;
        int reel;
        int stop;
        int symbol;
    } cases[] = {{RealWorld, 0, 34, 3}, {DreamWorld, 0, 34, 11}, {RealWorld, 1, 24, 7}, {DreamWorld, 1, 24, 11},
                 {RealWorld, 3, 27, 3}, {DreamWorld, 3, 27, 11}, {RealWorld, 4, 18, 0}, {DreamWorld, 4, 18, 11},
                 {RealWorld, 2, 15, 3}, {DreamWorld, 2, 15, 11}};
    for (const auto& c : cases) {
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<MurtiskProbe>();
        EXPECT_EQ(m->GetReelStrip(c.reel, c.stop), c.symbol) << c.world << " " << c.reel << " " << c.stop;
    }
    // Foo Foo stands only on reels 1 to 3 and Speed Pour only on reels 3 to 5.
    for (int world = 0; world < 2; ++world)
        for (int r = 0; r < 5; ++r)
            for (int stop = 0; stop < 64; ++stop) {
                const int s = T::Strips[world][r][stop];
                if (r > 2) {
                    EXPECT_NE(s, 10);
                }
                if (r < 2) {
                    EXPECT_NE(s, 9);
                }
            }
}

// The bonus records: Foo Foo on the line of its trigger, Speed Pour anywhere; grouped amounts.
TEST(VideoSlotMurtiskTest, TheBonusRecordsNameTheirBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{10, 10, 10, 9, 0}, {2, 0, 9, 2, 9}, {0, 2, 0, 0, 2}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    WinRecord foo = m->MakeFeatureWin(-1);
    EXPECT_EQ(foo.kind, WinKindPayline);
    EXPECT_EQ(foo.line, 1);
    EXPECT_EQ(foo.count, 3);
    EXPECT_EQ(foo.symbols, std::vector<int32_t>{10});
    EXPECT_EQ(foo.text, "Foo Foo Paid: 0");
    m->SetWindow({{{0, 2, 9, 2, 0}, {2, 0, 0, 9, 2}, {0, 2, 2, 0, 9}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    WinRecord pour = m->MakeFeatureWin(7);
    EXPECT_EQ(pour.kind, WinKindScatterAnywhere);
    EXPECT_EQ(pour.line, -1);
    EXPECT_EQ(pour.count, 3);
    EXPECT_EQ(pour.symbols, std::vector<int32_t>{9});
    EXPECT_EQ(pour.text, "Speed Pour Paid: 0");
}

// The win sound follows the best win, and the engine's extra wild-win sound never follows it.
TEST(VideoSlotMurtiskTest, TheWinSoundIsTheBestWinsAndClearsTheWildFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    m->SetBetAndLines(1, 20);
    m->SetWindow({{{8, 0, 2, 0, 8}, {11, 11, 6, 6, 6}, {2, 0, 8, 0, 2}}});
    m->RunEvaluation();
    EXPECT_TRUE(m->WildWinFlag());
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotMurtisk::SoundFolder) + "MurtiskExtraStout.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->SetWindow({{{8, 0, 2, 0, 8}, {2, 0, 2, 0, 2}, {0, 2, 8, 2, 0}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotMurtisk::SoundFolder) + "MurtiskScatter.ogg");
    m->SetWindow({{{0, 2, 0, 2, 0}, {2, 2, 2, 0, 2}, {0, 2, 0, 2, 0}}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), "") << "the Keg has no win sound";
}
