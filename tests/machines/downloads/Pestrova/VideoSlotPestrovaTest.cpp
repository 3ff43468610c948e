// VideoSlotPestrova without a window: its roles, strips and names, line pays against the pay table
// worked by hand, one window of stops per money world with every line's win worked by hand, the
// bonus trigger (a Strike run, else a Spare run, from reel 1 on a played line; wilds never count)
// and the developer outcomes 2, 3 and 4 as stops.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "machines/downloads/Pestrova/PestrovaProbe.h"
#include "progress/StatsRecordLayouts.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LinePayCase.h"
#include "support/TestCaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

TEST(VideoSlotPestrovaTest, LayoutRolesAndName) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    EXPECT_EQ(m->GetGameId(), 117);
    EXPECT_EQ(m->GetMachineName(), "Pestrova");
    EXPECT_EQ(m->GetMaxLines(), 25);
    EXPECT_EQ(m->GetMaxBetPerLine(), 5);
    EXPECT_EQ(m->GetPayChartPages(), 3);
    EXPECT_EQ(m->GetStripLength(), 64);
    EXPECT_EQ(m->GetRows(), 3);
    EXPECT_EQ(GetStatsRecordSize(117), VideoSlotPestrova::StatsRecordSize);
    EXPECT_EQ(VideoSlotPestrova::StatsRecordSize, 112);
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(m->IsWild(s), s == W);
        EXPECT_FALSE(m->IsScatter(s));
        EXPECT_EQ(m->IsBonusGameSymbol(s), s == Spare || s == Strike);
        EXPECT_FALSE(m->IsFreeSpinSymbol(s));
        EXPECT_FALSE(m->IsInGameBonusSymbol(s));
    }
    EXPECT_EQ(m->GetWildSymbol(), W);
    EXPECT_EQ(m->GetJackpotSymbol(), W);
    EXPECT_EQ(m->GetScatterSymbol(), -1);
    EXPECT_EQ(m->GetFreeSpinSymbol(), -1);
    EXPECT_EQ(m->GetInGameBonusSymbol(), -1);
    EXPECT_EQ(m->GetBonusGameSymbol(), Strike) << "Strike after a reset";
    EXPECT_EQ(m->GetBonusState(), VideoSlotPestrova::PestrovaBonusIdle);
}

TEST(VideoSlotPestrovaTest, SoundNames) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "PestrovaIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "PestrovaLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "PestrovaReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), Sounds + "PestrovaSmallJack.ogg");
    EXPECT_EQ(m->GetSoundName(4), Sounds + "PestrovaLargeJack.ogg");
    EXPECT_EQ(m->GetSoundName(5), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "PestrovaStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "PestrovaWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Strike), Sounds + "PestrovaBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(Spare), Sounds + "PestrovaBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(W), "");
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "PestrovaCounterLoop.ogg");
    EXPECT_EQ(m->GetCreditCounter().loopLength, 566.0);
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + "PestrovaStinger.ogg");
}

// The count of each symbol on each reel, typed from the machine's strip sheet, and the eight stops
// where the Dream World strips differ.
TEST(VideoSlotPestrovaTest, TheStripsOfBothWorlds) {
    const int counts[2][5][8] = {
        {{10, 11, 13, 11, 12, 3, 3, 1},
         {8, 8, 13, 12, 12, 5, 5, 1},
         {9, 10, 10, 11, 12, 6, 5, 1},
         {7, 12, 13, 10, 12, 5, 4, 1},
         {8, 11, 12, 12, 11, 5, 4, 1}},
        {{9, 11, 11, 11, 12, 4, 4, 2},
         {8, 8, 12, 12, 12, 5, 5, 2},
         {9, 10, 10, 10, 11, 6, 5, 3},
         {7, 12, 12, 10, 12, 5, 4, 2},
         {8, 11, 12, 11, 11, 5, 4, 2}},
    };
    // reel, stop, Dream World symbol, Real World symbol
    const std::array<int, 4> differences[8] = {{0, 28, Spare, Ball}, {0, 40, Strike, Cherries}, {0, 43, W, Cherries},
                                               {1, 27, W, Cherries}, {2, 13, W, Seven},         {2, 30, W, Fries},
                                               {3, 27, W, Cherries}, {4, 4, W, Fries}};
    HeadlessMachineDriver realDriver(HeadlessOptions::Undrawn().InWorld(RealWorld));
    auto* real = realDriver.Start<PestrovaProbe>();
    HeadlessMachineDriver dreamDriver(HeadlessOptions::Undrawn().InWorld(DreamWorld));
    auto* dream = dreamDriver.Start<PestrovaProbe>();
    const PestrovaProbe* machines[2] = {real, dream};
    for (int world = 0; world < 2; ++world) {
        for (int r = 0; r < 5; ++r) {
            int seen[8] = {};
            for (int i = 0; i < 64; ++i)
                ++seen[machines[world]->GetReelStrip(r, i)];
            for (int s = 0; s < 8; ++s)
                EXPECT_EQ(seen[s], counts[world][r][s]) << "world " << world << " reel " << r << " symbol " << s;
        }
    }
    int differing = 0;
    for (int r = 0; r < 5; ++r)
        for (int i = 0; i < 64; ++i)
            differing += real->GetReelStrip(r, i) != dream->GetReelStrip(r, i);
    EXPECT_EQ(differing, 8);
    for (const auto& d : differences) {
        EXPECT_EQ(dream->GetReelStrip(d[0], d[1]), d[2]) << d[0] << " " << d[1];
        EXPECT_EQ(real->GetReelStrip(d[0], d[1]), d[3]) << d[0] << " " << d[1];
    }
    // The strips are chosen again when the money world changes.
    real->SetMoneyWorldFlag(DreamWorld);
    real->LoadReelStrips();
    EXPECT_EQ(real->GetReelStrip(0, 43), W);
    real->SetMoneyWorldFlag(RealWorld);
    real->LoadReelStrips();
    EXPECT_EQ(real->GetReelStrip(0, 43), Cherries);
}

class PestrovaLineTest : public ::testing::TestWithParam<LinePayCase> {};

TEST_P(PestrovaLineTest, PaysAsThePayTableSays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    ExpectLinePays(*driver.Start<PestrovaProbe>(), GetParam(), {1, 2, 5}, 25);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PestrovaLineTest,
    ::testing::Values(LinePayCase{"BallBallWildBallBeer", {Ball, Ball, W, Ball, Beer}, 20, Ball, 4},
                      // Two wilds pay nothing of their own: the Beer run of four they lead pays.
                      LinePayCase{"WildWildBeerBeerSeven", {W, W, Beer, Beer, Seven}, 20, Beer, 4},
                      LinePayCase{"FiveWilds", {W, W, W, W, W}, 4000, W, 5},
                      LinePayCase{"FourWildsThenBall", {W, W, W, W, Ball}, 500, Ball, 5},
                      // A wild never turns into Strike or Spare, nor lengthens their runs.
                      LinePayCase{"FourWildsThenStrike", {W, W, W, W, Strike}, 0, -1, 0},
                      LinePayCase{"WildStrikeStrikeStrikeBall", {W, Strike, Strike, Strike, Ball}, 0, -1, 0},
                      LinePayCase{"StrikeWildStrike", {Strike, W, Strike, Strike, Strike}, 0, -1, 0},
                      LinePayCase{"FiveStrikes", {Strike, Strike, Strike, Strike, Strike}, 4000, Strike, 5},
                      LinePayCase{"FourSpares", {Spare, Spare, Spare, Spare, Ball}, 100, Spare, 4},
                      LinePayCase{"TwoStrikes", {Strike, Strike, Ball, Ball, Ball}, 5, Strike, 2},
                      LinePayCase{"FiveCherries", {Cherries, Cherries, Cherries, Cherries, Cherries}, 25, Cherries, 5},
                      LinePayCase{"ThreeFries", {Fries, Fries, Fries, Ball, Ball}, 5, Fries, 3},
                      LinePayCase{"OneSevenPaysNothing", {Seven, Ball, Ball, Ball, Ball}, 0, -1, 0},
                      LinePayCase{"WildSevenSevenSevenSeven", {W, Seven, Seven, Seven, Seven}, 50, Seven, 5}),
    CaseNameOf<LinePayCase>);

// Ball, Ball, Wild, Ball, Beer at 2 a line: the Ball run of four with a wild's help pays 20 x 2 and
// raises the wild-win flag; five wilds pay as the wild without it.
TEST(VideoSlotPestrovaTest, AWildsHelpRaisesTheWildWinFlag) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    m->SetBetAndLines(2, 25);
    m->ClearWildWinFlag();
    m->RunLine({Ball, Ball, W, Ball, Beer});
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 40);
    EXPECT_EQ(m->GetWins()[0].text, "Line 1 Paid:40");
    EXPECT_TRUE(m->WildWinFlag());
    m->ClearWildWinFlag();
    m->RunLine({Ball, Ball, Ball, Ball, Beer});
    EXPECT_FALSE(m->WildWinFlag()) << "no wild in the run";
    m->RunLine({W, W, W, W, W}, 2);
    ASSERT_EQ(m->GetWins().size(), 1u);
    EXPECT_EQ(m->GetWins()[0].amount, 8000);
    EXPECT_EQ(m->GetWins()[0].text, "Line 3 Paid:8,000");
    EXPECT_FALSE(m->WildWinFlag()) << "the wild's own win sounds as the wild";
}

namespace {

struct FixedStops {
    const char* name;
    int world;
    PestrovaProbe::Stops stops;
    PestrovaProbe::Window window;
    std::map<int, std::array<int, 3>> wins; // line (1-based): symbol, count, credits a credit
};

} // namespace

// One window a world, every line's win worked by hand from the strips and the pay table (bet 1
// and 3 a line on 25 lines).
TEST(VideoSlotPestrovaTest, FixedStopsPayEveryLineWorkedByHand) {
    const FixedStops cases[] = {
        // Rows: Strikes, Balls, Sevens. A line pays the run of equal rows from reel 1.
        {"Real World 0 0 0 0 0",
         RealWorld,
         {0, 0, 0, 0, 0},
         {{{Strike, Strike, Strike, Strike, Strike},
           {Ball, Ball, Ball, Ball, Ball},
           {Seven, Seven, Seven, Seven, Seven}}},
         {{1, {Ball, 5, 500}},
          {2, {Strike, 5, 4000}},
          {3, {Seven, 5, 50}},
          {6, {Strike, 2, 5}},
          {7, {Seven, 2, 2}},
          {10, {Strike, 2, 5}},
          {11, {Seven, 2, 2}},
          {18, {Ball, 2, 2}},
          {19, {Ball, 2, 2}},
          {24, {Ball, 3, 5}},
          {25, {Ball, 3, 5}}}},
        // The Dream World's wilds of reels 1 to 5 (stops 43, 27, 30, 27, 4) in row 2.
        {"Dream World 42 26 29 26 3",
         DreamWorld,
         {42, 26, 29, 26, 3},
         {{{Seven, Seven, Spare, Seven, Ball}, {W, W, W, W, W}, {Seven, Ball, Seven, Ball, Seven}}},
         {{1, {W, 5, 4000}},     // five wilds
          {2, {Seven, 2, 2}},    // Seven Seven Spare
          {4, {Seven, 4, 10}},   // Seven W Seven W Ball
          {5, {Seven, 2, 2}},    // Seven W Spare
          {6, {Seven, 3, 5}},    // Seven Seven W Ball
          {8, {Seven, 3, 5}},    // W Seven W Ball
          {9, {Ball, 3, 5}},     // W Ball W Seven
          {10, {Seven, 4, 10}},  // Seven Seven W Seven Ball
          {12, {Seven, 2, 2}},   // W Seven Spare
          {13, {Ball, 2, 2}},    // W Ball Seven
          {14, {Seven, 4, 10}},  // Seven W W W Ball
          {15, {Seven, 5, 50}},  // Seven W W W Seven
          {17, {Seven, 5, 50}},  // five Sevens
          {19, {Seven, 5, 50}},  // W W Seven W W
          {20, {Seven, 2, 2}},   // Seven W Spare
          {21, {Seven, 5, 50}},  // Seven W Seven W Seven
          {23, {Seven, 2, 2}},   // Seven Seven Spare
          {24, {Seven, 4, 10}},  // W W W Seven Ball
          {25, {Ball, 4, 20}}}}, // W W W Ball Seven
    };
    for (const FixedStops& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().InWorld(c.world));
        auto* m = driver.Start<PestrovaProbe>();
        m->ShowStops(c.stops);
        EXPECT_EQ(m->GetWindow(), c.window);
        for (int bet : {1, 3}) {
            SCOPED_TRACE("bet " + std::to_string(bet));
            m->SetBetAndLines(bet, 25);
            int64_t expectedTotal = 0;
            for (const auto& entry : c.wins)
                expectedTotal += static_cast<int64_t>(entry.second[2]) * bet;
            EXPECT_EQ(m->RunEvaluation(), expectedTotal);
            ASSERT_EQ(m->GetWins().size(), c.wins.size());
            for (const WinRecord& win : m->GetWins()) {
                const auto it = c.wins.find(win.line + 1);
                ASSERT_NE(it, c.wins.end()) << "line " << win.line + 1 << " should pay nothing";
                EXPECT_EQ(win.kind, WinKindPayline);
                ASSERT_EQ(win.symbols.size(), 1u);
                EXPECT_EQ(win.symbols[0], it->second[0]) << "line " << win.line + 1;
                EXPECT_EQ(win.count, it->second[1]) << "line " << win.line + 1;
                EXPECT_EQ(win.amount, it->second[2] * bet) << "line " << win.line + 1;
            }
        }
    }
}

namespace {

struct TriggerCase {
    const char* name;
    PestrovaProbe::Window window;
    int lines;
    bool triggers;
    int bonusSymbol; // after the check (Strike after a reset when nothing triggers)
};

class PestrovaTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

} // namespace

TEST_P(PestrovaTriggerTest, TheTriggerReadsARunFromReelOne) {
    const TriggerCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    m->SetBetAndLines(1, c.lines);
    m->SetWindow(c.window);
    EXPECT_EQ(m->CheckBonusGameTrigger(), c.triggers);
    EXPECT_EQ(m->GetBonusGameSymbol(), c.bonusSymbol);
}

// Line 1 is row 2, line 2 row 1, line 3 row 3.
INSTANTIATE_TEST_SUITE_P(
    Triggers, PestrovaTriggerTest,
    ::testing::Values(
        // A wild ahead of three Strikes: nothing pays and the Strike run from reel 1 is 0.
        TriggerCase{
            "WildThenThreeStrikes",
            {{{Ball, Beer, Fries, Seven, Beer}, {W, Strike, Strike, Strike, Ball}, {Fries, Seven, Ball, Beer, Fries}}},
            25,
            false,
            Strike},
        // Strike on reels 1 to 3 of line 1 and Spare on reels 1 to 4 of line 2: Strike is tested first.
        TriggerCase{"ThreeStrikesAndFourSpares",
                    {{{Spare, Spare, Spare, Spare, Beer},
                      {Strike, Strike, Strike, Ball, Beer},
                      {Fries, Seven, Ball, Beer, Fries}}},
                    25,
                    true,
                    Strike},
        TriggerCase{
            "ThreeSpares",
            {{{Spare, Spare, Spare, Ball, Beer}, {Ball, Beer, Fries, Ball, Beer}, {Fries, Seven, Ball, Beer, Fries}}},
            25,
            true,
            Spare},
        // Three Strikes on line 3 (row 3) with only two lines played.
        TriggerCase{
            "ThreeStrikesOnALineNotPlayed",
            {{{Ball, Beer, Fries, Ball, Beer}, {Beer, Ball, Fries, Ball, Beer}, {Strike, Strike, Strike, Beer, Fries}}},
            2,
            false,
            Strike},
        TriggerCase{
            "TwoStrikesAndAWild",
            {{{Ball, Beer, Fries, Ball, Beer}, {Strike, Strike, W, Ball, Beer}, {Fries, Seven, Ball, Beer, Fries}}},
            25,
            false,
            Strike},
        // Strikes in a V: line 4 (rows 1, 2, 3, 2, 1).
        TriggerCase{"ThreeStrikesOnLineFour",
                    {{{Strike, Beer, Fries, Ball, Beer},
                      {Ball, Strike, Fries, Ball, Beer},
                      {Fries, Seven, Strike, Beer, Fries}}},
                    25,
                    true,
                    Strike}),
    CaseNameOf<TriggerCase>);

// The trigger sets the bonus symbol; the feature record names its line and run and the win.
TEST(VideoSlotPestrovaTest, TheFeatureRecordNamesTheTriggerLine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {{{Spare, Spare, Spare, Spare, Beer}, {Ball, Beer, Fries, Ball, Beer}, {Fries, Seven, Ball, Beer, Fries}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->GetBonusGameSymbol(), Spare);
    m->SetBonusTotal(3000000000LL);
    const WinRecord record = m->MakeFeatureWin(Spare);
    EXPECT_EQ(record.kind, WinKindPayline);
    EXPECT_EQ(record.line, 1);
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.symbols, std::vector<int32_t>{Spare});
    EXPECT_EQ(record.amount, static_cast<int32_t>(static_cast<uint32_t>(3000000000LL)));
    EXPECT_EQ(record.text, "Bonus Paid:3,000,000,000");
    const WinRecord other = m->MakeFeatureWin(Ball);
    EXPECT_TRUE(other.symbols.empty());
    EXPECT_EQ(other.line, 0);
    EXPECT_EQ(other.count, 0);
}

// The developer outcomes: key k gives k + 1, B gives 2; row 1 shows these strip indexes.
TEST(VideoSlotPestrovaTest, DeveloperOutcomesStopTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    const int fixed[3][5] = {{0, 0, 0, 4, 0}, {4, 2, 4, -1, 4}, {3, 0, 3, 0, -1}};
    for (int outcome = 2; outcome <= 4; ++outcome) {
        m->SetForcedOutcome(outcome);
        for (int r = 0; r < 5; ++r) {
            const int stop = m->GetForcedStop(r);
            if (fixed[outcome - 2][r] >= 0)
                EXPECT_EQ(stop, fixed[outcome - 2][r]) << outcome << " " << r;
            else
                EXPECT_TRUE(stop >= 0 && stop < 64) << outcome << " " << r;
        }
    }
    // Outcome 2 shows five Strikes on line 2 (row 1): the bonus with three multiplier rolls.
    m->SetBetAndLines(1, 25);
    m->ShowStops({0, 0, 0, 4, 0});
    EXPECT_EQ(m->GetWindow()[0], (std::array<int, 5>{Strike, Strike, Strike, Strike, Strike}));
    EXPECT_TRUE(m->CheckBonusGameTrigger());
    EXPECT_EQ(m->RunOnBestLine(Strike), 5);
}
