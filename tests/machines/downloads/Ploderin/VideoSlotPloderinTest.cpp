// VideoSlotPloderin without a window: its roles, strips and names, line and scatter pays against
// the pay table worked by hand, the bonus trigger (a run from reel 1, wilds never count), and the
// developer outcomes 2, 3 and 4 as stops, windows, wins and triggers worked out by hand.
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"
#include "machines/downloads/Ploderin/PloderinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(VideoSlotPloderinTest, LayoutRolesAndName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    EXPECT_EQ(m->GetGameId(), 114);
    EXPECT_EQ(m->GetMachineName(), "Ploderin");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(GetStatsRecordSize(114), 112);
    EXPECT_EQ(VideoSlotPloderin::StatsRecordSize, 112);
    EXPECT_TRUE(m->IsWild(10));
    EXPECT_FALSE(m->IsWild(9));
    EXPECT_TRUE(m->IsScatter(8));
    EXPECT_TRUE(m->IsBonusGameSymbol(9));
    EXPECT_FALSE(m->IsFreeSpinSymbol(9));
    EXPECT_FALSE(m->IsInGameBonusSymbol(9));
    EXPECT_EQ(m->GetWildSymbol(), 10);
    EXPECT_EQ(m->GetJackpotSymbol(), 10);
    EXPECT_EQ(m->GetScatterSymbol(), 8);
    EXPECT_EQ(m->GetBonusGameSymbol(), 9);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    const std::string sounds = "../../Slots/Downloads/Downloads08/Ploderin/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), sounds + "PloderinIntro.ogg");
    EXPECT_EQ(m->GetSoundName(4), sounds + "PloderinLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), sounds + "PloderinStoryboard.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(9), sounds + "PloderinBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(8), "");
}

// Every strip holds the wild at stop 12 and bonus symbols at 3 and 16; the Dream World strips a
// second wild (reel 1 at 20, reel 2 at 31, reel 3 at 22, reel 4 at 18, reel 5 at 21).
TEST(VideoSlotPloderinTest, TheStripsOfBothWorlds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* m = driver.Start<PloderinProbe>();
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(m->GetReelStrip(r, 12), W) << r;
        EXPECT_EQ(m->GetReelStrip(r, 3), B) << r;
        EXPECT_EQ(m->GetReelStrip(r, 16), B) << r;
        int wilds = 0;
        for (int i = 0; i < 64; ++i)
            wilds += m->GetReelStrip(r, i) == W;
        EXPECT_EQ(wilds, 1) << r;
    }
    EXPECT_EQ(m->GetReelStrip(2, 14), Trophy);
    EXPECT_EQ(m->GetReelStrip(4, 63), Phone);
    HeadlessMachineDriver dream(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* d = dream.Start<PloderinProbe>();
    const int second[5] = {20, 31, 22, 18, 21};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(d->GetReelStrip(r, 12), W) << r;
        EXPECT_EQ(d->GetReelStrip(r, second[r]), W) << r;
        int wilds = 0;
        for (int i = 0; i < 64; ++i)
            wilds += d->GetReelStrip(r, i) == W;
        EXPECT_EQ(wilds, 2) << r;
    }
    EXPECT_EQ(d->GetReelStrip(0, 22), Watch);
    EXPECT_EQ(d->GetReelStrip(4, 29), Watch);
}

class PloderinLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(PloderinLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<PloderinProbe>(), GetParam(), {1, 2, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(Lines, PloderinLineTest,
                         ::testing::Values(
                             // The Watch five of a kind (5000) ties the two wilds' 0 and wins: ties go to the symbol.
                             LinePayCase{"WildWildWatchWatchWatch", {W, W, Watch, Watch, Watch}, 5000, Watch, 5},
                             LinePayCase{"FiveWilds", {W, W, W, W, W}, 5000, W, 5},
                             LinePayCase{"FourWildsThenBook", {W, W, W, W, Book}, 250, Book, 5},
                             LinePayCase{"WildBook", {W, Book, Cat, Cat, Cat}, 2, Book, 2},
                             LinePayCase{"BookWildBookHat", {Book, W, Book, Hat, Hat}, 25, Book, 3},
                             LinePayCase{"TwoWatches", {Watch, Watch, Book, Book, Book}, 5, Watch, 2},
                             LinePayCase{"TwoCatsPayNothing", {Cat, Cat, Book, Book, Book}, 0, -1, 0},
                             LinePayCase{"FourPhones", {Phone, Phone, W, Phone, Hat}, 150, Phone, 4},
                             // A wild never stands in for the bonus or the scatter.
                             LinePayCase{"FiveBonusesPayNoLine", {B, B, B, B, B}, 0, -1, 0},
                             LinePayCase{"WildThenBonus", {W, B, B, B, B}, 0, -1, 0},
                             LinePayCase{"ScatterFirst", {S, W, W, W, W}, 0, -1, 0},
                             LinePayCase{"WildsThenScatter", {W, W, W, S, Watch}, 0, -1, 0},
                             LinePayCase{"ThreeTrophiesAfterAWild", {W, Trophy, Trophy, Cat, Cat}, 50, Trophy, 3}),
                         CaseNameOf<LinePayCase>);

TEST(VideoSlotPloderinTest, TheWinTextNamesTheLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    m->SetBetAndLines(1, 25);
    m->RunLine({W, W, Watch, Watch, Watch});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:5,000");
}

// Scatters anywhere: 3, 4, 5 pay 2, 10, 50 times the total bet; 2 pay nothing.
TEST(VideoSlotPloderinTest, ScattersPayTimesTheTotalBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    m->SetBetAndLines(2, 25); // total bet 50
    struct Case {
        PloderinProbe::Window window;
        int64_t pay;
    } cases[] = {
        {{{{S, Hat, Cat, Hat, S}, {Cat, Book, Hat, Book, Cat}, {Hat, Cat, Book, Cat, Hat}}}, 0},
        {{{{S, Hat, Cat, Hat, S}, {Cat, Book, S, Book, Cat}, {Hat, Cat, Book, Cat, Hat}}}, 100},
        {{{{S, Hat, Cat, S, S}, {Cat, Book, S, Book, Cat}, {Hat, Cat, Book, Cat, Hat}}}, 500},
        {{{{S, S, Cat, S, S}, {Cat, Book, S, Book, Cat}, {Hat, Cat, Book, Cat, Hat}}}, 2500},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->RunEvaluation();
        int64_t scatter = 0;
        for (const WinRecord& win : m->GetWins())
            if (win.kind == WinKindScatterAnywhere) {
                scatter += win.amount;
                EXPECT_EQ(win.text, "Scatter Paid:" + FormatMoney(win.amount, MoneyFormatUnitsNoSymbol));
            }
        EXPECT_EQ(scatter, c.pay);
    }
}

struct PloderinTriggerCase {
    const char* name;
    PloderinProbe::Window window;
    bool triggers;
    int run;
};

class PloderinTriggerTest : public ::testing::TestWithParam<PloderinTriggerCase> {};

TEST_P(PloderinTriggerTest, ARunOfThreeFromReelOneStartsTheBonus) {
    const PloderinTriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
    EXPECT_EQ(m->BonusRunLength(), c.run);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, PloderinTriggerTest,
    ::testing::Values(
        PloderinTriggerCase{"ReelsOneToThreeMiddleRow",
                            {{{Hat, Cat, Book, Hat, Cat}, {B, B, B, Cat, Hat}, {Cat, Hat, Cat, Book, Book}}},
                            true,
                            3},
        PloderinTriggerCase{"ReelsTwoToFourDoNot",
                            {{{Hat, Cat, Book, Hat, Cat}, {Cat, B, B, B, Hat}, {Cat, Hat, Cat, Book, Book}}},
                            false,
                            0},
        PloderinTriggerCase{"AWildNeverCompletesTheRun",
                            {{{Hat, Cat, Book, Hat, Cat}, {B, W, B, Cat, Hat}, {Cat, Hat, Cat, Book, Book}}},
                            false,
                            1},
        PloderinTriggerCase{"AWildOnReelThreeNeither",
                            {{{Hat, Cat, Book, Hat, Cat}, {B, B, W, B, Hat}, {Cat, Hat, Cat, Book, Book}}},
                            false,
                            2},
        PloderinTriggerCase{
            "FiveOnTheTopRow", {{{B, B, B, B, B}, {Cat, Hat, Cat, Hat, Cat}, {Cat, Hat, Cat, Book, Book}}}, true, 5},
        PloderinTriggerCase{"FourAlongLineFour",
                            {{{B, Cat, Book, Hat, Cat}, {Cat, B, Hat, B, Hat}, {Cat, Hat, B, Book, Book}}},
                            true,
                            4}),
    CaseNameOf<PloderinTriggerCase>);

// The developer outcomes, worked by hand from the Real World strips (the table's stop s is the cell
// above the window: the reel lands with s + 1 in row 1, and rows 1..3 show s + 1..s + 3):
//   outcome 2, stops 1 1 1 1 1: rows 6 6 6 6 6 / 9 9 9 9 9 / 0 0 0 0 0. Lines: 2 Trophy x5 = 500,
//     3 Book x5 = 250, 6 and 10 Trophy x2 = 2 each, 7 and 11 Book x2 = 2 each: 758 per credit; five
//     bonus symbols on line 1 (budget 650 x bet).
//   outcome 3, stops 1 1 1 (0) 4 with reel 4 at 0: rows 6 6 6 3 1 / 9 9 9 6 5 / 0 0 0 9 4. Lines:
//     2 Trophy x3 = 50, 3 Book x3 = 25, 6 and 10 Trophy x2, 7 and 11 Book x2: 83 per credit; the
//     longest bonus run is four on line 25 (rows 2 2 2 3 3; budget 450 x bet).
//   outcome 4, stops 3 0 3 0 (0): rows 0 3 0 3 3 / 1 6 1 6 6 / 5 9 0 9 9: nothing pays, and the
//     bonus symbols on reels 2 and 4 start nothing.
struct PloderinOutcomeCase {
    const char* name;
    int outcome;
    std::array<int, 5> stops; // as GetForcedStop answers: the strip index shown in row 1
    PloderinProbe::Window window;
    int64_t perCredit;
    bool triggers;
    int run;
    int line; // the trigger's line (0-based)
};

class PloderinOutcomeTest : public ::testing::TestWithParam<PloderinOutcomeCase> {};

TEST_P(PloderinOutcomeTest, StopsWindowWinsAndTrigger) {
    const PloderinOutcomeCase& c = GetParam();
    for (int world : {RealWorld, DreamWorld}) {
        HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn().InWorld(world);
        o.developerMode = true;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<PloderinProbe>();
        ASSERT_TRUE(driver.Load());
        m->fixedRandomStop = 1; // the cell above the window at 0
        m->SetForcedOutcome(c.outcome);
        std::array<int, 5> stops{};
        for (int r = 0; r < 5; ++r)
            stops[static_cast<size_t>(r)] = m->GetForcedStop(r);
        EXPECT_EQ(stops, c.stops);
        m->ShowStops(stops);
        EXPECT_EQ(m->GetWindow(), c.window) << "world " << world;
        m->SetBetAndLines(3, 25);
        m->RunEvaluation();
        int64_t total = 0;
        for (const WinRecord& win : m->GetWins())
            total += win.amount;
        EXPECT_EQ(total, c.perCredit * 3) << "world " << world;
        EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
        EXPECT_EQ(m->BonusRunLength(), c.run);
        if (c.triggers) {
            const WinRecord record = m->MakeFeatureWin(9);
            EXPECT_EQ(record.kind, WinKindPayline);
            EXPECT_EQ(record.line, c.line);
            EXPECT_EQ(record.count, c.run);
            EXPECT_EQ(record.text, "Bonus Paid:0");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, PloderinOutcomeTest,
    ::testing::Values(
        PloderinOutcomeCase{
            "Two", 2, {2, 2, 2, 2, 2}, {{{6, 6, 6, 6, 6}, {9, 9, 9, 9, 9}, {0, 0, 0, 0, 0}}}, 758, true, 5, 0},
        PloderinOutcomeCase{
            "Three", 3, {2, 2, 2, 1, 5}, {{{6, 6, 6, 3, 1}, {9, 9, 9, 6, 5}, {0, 0, 0, 9, 4}}}, 83, true, 4, 24},
        PloderinOutcomeCase{
            "Four", 4, {4, 1, 4, 1, 1}, {{{0, 3, 0, 3, 3}, {1, 6, 1, 6, 6}, {5, 9, 0, 9, 9}}}, 0, false, 0, -1}),
    CaseNameOf<PloderinOutcomeCase>);

TEST(VideoSlotPloderinTest, OtherOutcomesStopAtRandom) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    m->SetForcedOutcome(7);
    bool varied = false;
    const int first = m->GetForcedStop(0);
    for (int i = 0; i < 20; ++i) {
        const int stop = m->GetForcedStop(0);
        EXPECT_GE(stop, 0);
        EXPECT_LT(stop, 64);
        varied = varied || stop != first;
    }
    EXPECT_TRUE(varied);
}
