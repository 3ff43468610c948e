// The Harrowel machine's bonus game: the round drawn (never the last one unless the developer chose it),
// the hidden ranks and their prizes, the long drive played by clicks (the backed golfer last, its prize
// won), Hole in One and Putt for Dough with the ball pick (collect, double, once more with the replay's
// lower prizes and no second pick), the putt's resting spots (rank 0 in the cup, with its sound once),
// the prize classes' sounds, the end paid with the spin and recorded, and leaving at each step against
// a ledger worked from the prizes the test sets.
#include "machines/downloads/Harrowel/VideoSlotHarrowel.h"

#include "HarrowelProbe.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace HarrowelTesting;

namespace {

// A window with no line or scatter win, no green run and no golfer trigger of its own:
//   Jodd   Morvey  Dassel  Ball   Shoes
//   Irons  Shoes   Driver  Cart   Ball
//   Driver Ball    Shoes   Irons  Cart
const HarrowelProbe::Window QuietWindow{
    {{Jodd, Morvey, Dassel, Ball, Shoes}, {Irons, Shoes, Driver, Cart, Ball}, {Driver, Ball, Shoes, Irons, Cart}}};

// Counts of the samples in the list from `from` on.
int CountSound(const std::vector<std::string>& played, const std::string& name, size_t from = 0) {
    return static_cast<int>(std::count(played.begin() + static_cast<long>(from), played.end(), name));
}

// The rank of each choice as its prize's range tells it (first play or replay), -1 when none fits.
int RankOf(int64_t prize, int64_t totalBet, bool replay, bool longDrive) {
    const int ranges[3][4][2] = {
        {{30, 50}, {12, 18}, {4, 10}, {1, 3}}, {{17, 23}, {9, 15}, {3, 7}, {1, 2}}, {{10, 14}, {6, 9}, {3, 5}, {1, 2}}};
    const int table = longDrive ? 0 : replay ? 2 : 1;
    for (int rank = 0; rank < 4; ++rank)
        if (prize % totalBet == 0 && prize / totalBet >= ranges[table][rank][0] &&
            prize / totalBet <= ranges[table][rank][1])
            return rank;
    return -1;
}

} // namespace

TEST(VideoSlotHarrowelBonusTest, NoRoundTwiceInARowUnlessTheDeveloperChoosesIt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    std::map<int, int> seen;
    SeedRandom(56u);
    int previous = T::BonusKindNone;
    for (int game = 0; game < 300; ++game) {
        m->SetPreviousKind(previous);
        m->SetForcedKind(T::BonusKindNone);
        m->StartBonusGame();
        ASSERT_NE(m->GetBonusKind(), previous) << game;
        ASSERT_GE(m->GetBonusKind(), 0);
        ASSERT_LE(m->GetBonusKind(), 2);
        EXPECT_EQ(m->GetPreviousBonusKind(), m->GetBonusKind());
        EXPECT_EQ(m->GetBonusStage(), 1);
        EXPECT_EQ(m->GetBonusWin(), 0);
        ++seen[m->GetBonusKind()];
        previous = m->GetBonusKind();
    }
    EXPECT_EQ(seen.size(), 3u);
    // A round the developer chooses is played even straight after itself.
    for (int kind = 0; kind < 3; ++kind) {
        m->SetPreviousKind(kind);
        m->SetForcedKind(kind);
        m->StartBonusGame();
        EXPECT_EQ(m->GetBonusKind(), kind);
    }
}

TEST(VideoSlotHarrowelBonusTest, BallsAlwaysHideOneOfEachOutcome) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    SeedRandom(3u);
    std::set<std::vector<int>> orders;
    for (int game = 0; game < 200; ++game) {
        m->StartBonusGame();
        std::vector<int> order{m->GetBallOutcome(0), m->GetBallOutcome(1), m->GetBallOutcome(2)};
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{T::BallCollect, T::BallOnceMore, T::BallDouble}));
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6u) << "every order of the three outcomes comes up";
}

// At 1 credit on 25 lines: rank 0 30..50 total bets (750..1250), rank 1 12..18, rank 2 4..10, rank 3 1..3;
// every golfer holds one rank with a prize of its range, and over many games every bound is reached.
TEST(VideoSlotHarrowelBonusTest, LongDrivePrizesByRank) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    SeedRandom(1137u);
    int low[4] = {1 << 30, 1 << 30, 1 << 30, 1 << 30}, high[4] = {};
    std::set<std::vector<int>> rankOrders;
    for (int game = 0; game < 3000; ++game) {
        m->PrepareRoundAgain(T::BonusKindHarrowel, false);
        std::vector<int> ranks;
        for (int g = 0; g < 4; ++g) {
            const int rank = m->GetGolferRank(g);
            ranks.push_back(rank);
            ASSERT_EQ(RankOf(m->GetGolferPrize(g), 25, false, true), rank) << m->GetGolferPrize(g);
            low[rank] = std::min(low[rank], m->GetGolferPrize(g));
            high[rank] = std::max(high[rank], m->GetGolferPrize(g));
        }
        rankOrders.insert(ranks);
        std::sort(ranks.begin(), ranks.end());
        ASSERT_EQ(ranks, (std::vector<int>{0, 1, 2, 3}));
    }
    EXPECT_EQ(low[0], 750);
    EXPECT_EQ(high[0], 1250);
    EXPECT_EQ(low[1], 300);
    EXPECT_EQ(high[1], 450);
    EXPECT_EQ(low[2], 100);
    EXPECT_EQ(high[2], 250);
    EXPECT_EQ(low[3], 25);
    EXPECT_EQ(high[3], 75);
    EXPECT_EQ(rankOrders.size(), 24u);
}

// Hole in One and Putt for Dough: first play 17..23, 9..15, 3..7, 1..2 total bets by rank; the replay
// 10..14, 6..9, 3..5, 1..2. At a total bet of 1 rank 3 pays 1 or 2 credits in both plays.
TEST(VideoSlotHarrowelBonusTest, IronAndPuttPrizesByRankInBothPlays) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    SeedRandom(2137u);
    for (int lines : {25, 1}) {
        m->SetBetAndLines(1, lines);
        for (bool replay : {false, true}) {
            for (int kind : {T::BonusKindHoleInOne, T::BonusKindPuttForDough}) {
                std::set<int> rankThree;
                for (int game = 0; game < 1000; ++game) {
                    m->PrepareRoundAgain(kind, replay);
                    for (int k = 0; k < 4; ++k) {
                        const int prize = kind == T::BonusKindHoleInOne ? m->GetIronPrize(k) : m->GetPuttPrize(k);
                        const int rank = kind == T::BonusKindHoleInOne ? m->GetIronRank(k) : m->GetPuttRank(k);
                        ASSERT_EQ(RankOf(prize, lines, replay, false), rank) << prize << " " << replay;
                        if (rank == 3) rankThree.insert(prize);
                    }
                }
                EXPECT_EQ(rankThree, (std::set<int>{lines, 2 * lines}));
            }
        }
    }
}

// The long drive by clicks: the backed golfer drives last after the other three, its rank-0 ball lands at
// 384 pixels, its prize is the win with the good applause, and the end click pays "Harrowel Paid:" with
// the spin and records the round.
TEST(VideoSlotHarrowelBonusTest, LongDriveBackedGolferDrivesLastAndWinsItsPrize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(QuietWindow);
    SeedRandom(9u);
    m->EnterBonusOfKind(T::BonusKindHarrowel);
    ASSERT_EQ(m->GetBonusStage(), 1);
    int backed = 0;
    for (int g = 0; g < 4; ++g)
        if (m->GetGolferRank(g) == 0) backed = g;
    const int64_t prize = m->GetGolferPrize(backed);
    // Clicks beside the golfers do nothing.
    m->PointAt(10, 700);
    m->Release();
    EXPECT_EQ(m->GetBonusStage(), 1);
    m->PointInto(T::GolferRects[backed]);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredChoice(), backed);
    m->Release();
    ASSERT_EQ(m->GetBonusStage(), 12);
    EXPECT_EQ(m->GetTeeOrder(3), backed);
    std::vector<int> order{m->GetTeeOrder(0), m->GetTeeOrder(1), m->GetTeeOrder(2), m->GetTeeOrder(3)};
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    const size_t soundsBefore = m->GetOwnSoundsPlayed().size();
    ASSERT_TRUE(RunToStage(driver, *m, 16));
    EXPECT_EQ(m->GetShotIndex(), 4);
    EXPECT_FLOAT_EQ(m->GetBallRestY(backed), 384.0f / 768.0f);
    EXPECT_EQ(m->GetBonusWin(), prize);
    const auto& played = m->GetOwnSoundsPlayed();
    EXPECT_EQ(CountSound(played, "Bonus/HarrowelCredits3.ogg", soundsBefore), 1);
    EXPECT_EQ(CountSound(played, "Bonus/HarrowelApplauseGood.ogg", soundsBefore), 1);
    int tees = 0;
    for (size_t i = soundsBefore; i < played.size(); ++i)
        tees += played[i].rfind("Bonus/Harrowel/HarrowelTee", 0) == 0 ? 1 : 0;
    EXPECT_EQ(tees, 4);
    const int64_t credits = m->CreditMeter();
    m->Release();
    EXPECT_EQ(m->GetBonusStage(), 0);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().front().text, "Harrowel Paid:" + FormatMoney(prize, MoneyFormatUnitsNoSymbol));
    EXPECT_EQ(m->GetWins().front().symbols, (std::vector<int32_t>{Jodd, Morvey, Dassel, Tobrin}));
    EXPECT_TRUE(m->HasBonusJustEnded());
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + prize);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(m->SessionBytes(), 104)), prize);
    const auto& log = driver.LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Dev Mode: Harrowel bonus game paid " + std::to_string(prize) + " in the long drive"),
              log.end());
}

// Hole in One and Putt for Dough with each ball: collect pays the prize, double twice the prize, once
// more replays the round with the replay's prizes and pays both without a second pick.
struct BallPickCase {
    const char* name;
    int kind;
    int outcome;
};

class HarrowelBallPickTest : public ::testing::TestWithParam<BallPickCase> {};

TEST_P(HarrowelBallPickTest, TheBallPickCollectsDoublesOrReplays) {
    const BallPickCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(QuietWindow);
    SeedRandom(4u);
    m->EnterBonusOfKind(c.kind);
    const bool hole = c.kind == T::BonusKindHoleInOne;
    const float(*rects)[4] = hole ? T::IronRects : T::PuttRects;
    if (hole)
        m->SetIronPrizes(400, 250, 100, 25);
    else
        m->SetPuttPrizes(400, 250, 100, 25);
    m->ClickInto(rects[1]);
    ASSERT_EQ(m->GetBonusStage(), hole ? 6 : 2);
    ASSERT_TRUE(RunToStage(driver, *m, 18));
    EXPECT_EQ(m->GetBonusWin(), 250);
    EXPECT_EQ(hole ? m->GetIronFirstWin() : m->GetPuttFirstWin(), 250);
    // The pick's balls hide the outcome the case looks at under ball 2.
    const int others[2] = {(c.outcome + 1) % 3, (c.outcome + 2) % 3};
    m->SetBallOutcomes(others[0], others[1], c.outcome);
    m->ClickInto(T::BallRects[2]);
    ASSERT_EQ(m->GetPickedBall(), 2);
    int64_t expected = c.outcome == T::BallDouble ? 500 : 250;
    if (c.outcome == T::BallOnceMore) {
        ASSERT_TRUE(RunToStage(driver, *m, 1));
        EXPECT_TRUE(m->WasRoundReplayed());
        EXPECT_FALSE(m->IsBallPickActive());
        for (int k = 0; k < 4; ++k) {
            const int prize = hole ? m->GetIronPrize(k) : m->GetPuttPrize(k);
            EXPECT_EQ(RankOf(prize, 25, true, false), hole ? m->GetIronRank(k) : m->GetPuttRank(k));
        }
        const int second = hole ? m->GetIronPrize(3) : m->GetPuttPrize(3);
        m->ClickInto(rects[3]);
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusStage() == 26 || m->GetBonusStage() == 18; }));
        EXPECT_EQ(m->GetBonusStage(), 26) << "no second pick after a replay";
        expected = 250 + second;
        EXPECT_EQ(hole ? m->GetIronSecondWin() : m->GetPuttSecondWin(), second);
    }
    ASSERT_TRUE(RunToStage(driver, *m, 24));
    EXPECT_EQ(m->GetBonusWin(), expected);
    const int64_t credits = m->CreditMeter();
    m->PointAt(5, 5);
    m->Release();
    EXPECT_EQ(m->GetBonusStage(), 0);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins().front().text,
              std::string(hole ? "Hole in One Paid:" : "Putt for Dough Paid:") + std::to_string(expected));
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->CreditMeter(), credits + expected);
    const size_t block = VideoSlotHarrowel::RoundBlockOffset(c.kind);
    EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), block), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(m->SessionBytes(), block + 16)), expected);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HarrowelBallPickTest,
                         ::testing::Values(BallPickCase{"HoleInOneCollect", T::BonusKindHoleInOne, T::BallCollect},
                                           BallPickCase{"HoleInOneDouble", T::BonusKindHoleInOne, T::BallDouble},
                                           BallPickCase{"HoleInOneOnceMore", T::BonusKindHoleInOne, T::BallOnceMore},
                                           BallPickCase{"PuttCollect", T::BonusKindPuttForDough, T::BallCollect},
                                           BallPickCase{"PuttDouble", T::BonusKindPuttForDough, T::BallDouble},
                                           BallPickCase{"PuttOnceMore", T::BonusKindPuttForDough, T::BallOnceMore}),
                         [](const ::testing::TestParamInfo<BallPickCase>& param) {
                             return std::string(param.param.name);
                         });

// Every putt's resting spot lies in its rank's ring about the cup (15..75, 75..150, 150..250 pixels);
// rank 0 rests in the cup itself.
TEST(VideoSlotHarrowelBonusTest, PuttSpotsLieInTheRingOfTheirRank) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(1, 25);
    SeedRandom(77u);
    const float rings[4][2] = {{0, 0}, {15, 75}, {75, 150}, {150, 250}};
    for (int game = 0; game < 300; ++game) {
        m->PrepareRoundAgain(T::BonusKindPuttForDough, game % 2 == 1);
        for (int k = 0; k < 4; ++k) {
            const VarnixPoint spot = m->GetPuttSpot(k);
            const double dx = (spot.x * 1024.0) - 607.0, dy = (spot.y * 768.0) - 527.0;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const int rank = m->GetPuttRank(k);
            if (rank == 0) {
                EXPECT_NEAR(distance, 0.0, 1e-3);
            } else {
                EXPECT_GT(distance, rings[rank][0] - 1e-3);
                EXPECT_LE(distance, rings[rank][1] + 1e-3);
            }
        }
    }
}

// The rank-0 putt comes to rest in the cup and plays the cup sound once; another rank's never does.
TEST(VideoSlotHarrowelBonusTest, OnlyTheRankZeroPuttDropsInTheCup) {
    for (int wantedRank : {0, 2}) {
        SCOPED_TRACE(wantedRank);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HarrowelProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(QuietWindow);
        SeedRandom(12u);
        m->EnterBonusOfKind(T::BonusKindPuttForDough);
        int putt = 0;
        for (int k = 0; k < 4; ++k)
            if (m->GetPuttRank(k) == wantedRank) putt = k;
        const size_t before = m->GetOwnSoundsPlayed().size();
        m->ClickInto(T::PuttRects[putt]);
        ASSERT_TRUE(RunToStage(driver, *m, 4));
        const VarnixPoint ball = m->GetPuttBall();
        const bool inCup = ball.x == 607.0f / 1024.0f && ball.y == 527.0f / 768.0f;
        EXPECT_EQ(inCup, wantedRank == 0);
        EXPECT_EQ(CountSound(m->GetOwnSoundsPlayed(), "Bonus/PuttForDough/HarrowelBallInCup.ogg", before),
                  wantedRank == 0 ? 1 : 0);
        ASSERT_TRUE(RunToStage(driver, *m, 18));
        EXPECT_EQ(CountSound(m->GetOwnSoundsPlayed(), "Bonus/PuttForDough/HarrowelBallInCup.ogg", before),
                  wantedRank == 0 ? 1 : 0);
    }
}

// A prize of 10 total bets or more plays the high sounds, of 6 or more the middle ones, else the low.
TEST(VideoSlotHarrowelBonusTest, PrizeClassesChooseTheCreditsAndApplause) {
    const struct {
        int prize;
        const char* credits;
        const char* applause;
    } cases[] = {{250, "Bonus/HarrowelCredits3.ogg", "Bonus/HarrowelApplauseGood.ogg"},
                 {249, "Bonus/HarrowelCredits2.ogg", "Bonus/HarrowelApplauseMed.ogg"},
                 {150, "Bonus/HarrowelCredits2.ogg", "Bonus/HarrowelApplauseMed.ogg"},
                 {149, "Bonus/HarrowelCredits1.ogg", "Bonus/HarrowelApplauseBad.ogg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prize);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HarrowelProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 25);
        m->EnterBonusOfKind(T::BonusKindHoleInOne);
        m->SetIronPrizes(c.prize, c.prize, c.prize, c.prize);
        m->ClickInto(T::IronRects[0]);
        const size_t before = m->GetOwnSoundsPlayed().size();
        ASSERT_TRUE(RunToStage(driver, *m, 10));
        const auto& played = m->GetOwnSoundsPlayed();
        ASSERT_GE(played.size(), before + 2);
        EXPECT_EQ(played[played.size() - 2], c.credits);
        EXPECT_EQ(played.back(), c.applause);
    }
}

// --- leaving ---------------------------------------------------------------------------------------------

// Leaving at a step of a round pays what the game holds, once: a choice not made yet is made at random
// (every choice's prize is the test's own, so the ledger is that prize), a ball not picked yet is picked
// at random (every ball hides the case's outcome), an outcome shown takes effect. The balance on disk
// and the record agree with the ledger.
struct HarrowelLeavingCase {
    const char* name;
    int kind;
    int stage;      // leave once the game stands at this stage (0: at once)
    int outcome;    // every ball's outcome
    int64_t ledger; // what the game pays at 1 credit on 25 lines
};

class HarrowelLeavingTest : public ::testing::TestWithParam<HarrowelLeavingCase> {};

TEST_P(HarrowelLeavingTest, LeavingPaysWhatTheGameHoldsOnce) {
    const HarrowelLeavingCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(QuietWindow);
    SeedRandom(5u);
    m->EnterBonusOfKind(c.kind);
    // Every choice pays the same, every ball hides the same outcome; the replay pays its own 30.
    m->SetGolferPrizes(700, 700, 700, 700);
    m->SetIronPrizes(300, 300, 300, 300);
    m->SetPuttPrizes(300, 300, 300, 300);
    m->SetBallOutcomes(c.outcome, c.outcome, c.outcome);
    if (c.stage > 1) {
        const float(*rects)[4] = c.kind == T::BonusKindHarrowel    ? T::GolferRects
                                 : c.kind == T::BonusKindHoleInOne ? T::IronRects
                                                                   : T::PuttRects;
        m->ClickInto(rects[2]);
        ASSERT_TRUE(RunToStage(driver, *m, std::min(c.stage, 18)));
        if (c.stage > 18) {
            m->ClickInto(T::BallRects[0]);
            ASSERT_TRUE(RunToStage(driver, *m, c.stage));
        }
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + c.ledger);
    std::vector<uint8_t> record(160, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotHarrowel::GameId, driver.PlayerId(), record.data(), 160, false), 160);
    const size_t block = VideoSlotHarrowel::RoundBlockOffset(c.kind);
    EXPECT_EQ(LittleEndian::Get32(record, block), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, block + 16)), c.ledger);
}

// The replay's prizes are drawn when it starts (10..14 total bets for rank 0 down to 1..2): a game
// that replays pays 300 and a replay prize, so those cases set no ledger of their own but check the
// range through the record (see below).
INSTANTIATE_TEST_SUITE_P(
    Steps, HarrowelLeavingTest,
    ::testing::Values(HarrowelLeavingCase{"DriveBeforeTheChoice", T::BonusKindHarrowel, 0, T::BallCollect, 700},
                      HarrowelLeavingCase{"DriveTeeShots", T::BonusKindHarrowel, 14, T::BallCollect, 700},
                      HarrowelLeavingCase{"DriveBallFlying", T::BonusKindHarrowel, 15, T::BallCollect, 700},
                      HarrowelLeavingCase{"DriveResult", T::BonusKindHarrowel, 16, T::BallCollect, 700},
                      HarrowelLeavingCase{"HoleBeforeTheChoice", T::BonusKindHoleInOne, 0, T::BallCollect, 300},
                      HarrowelLeavingCase{"HoleSwing", T::BonusKindHoleInOne, 8, T::BallDouble, 600},
                      HarrowelLeavingCase{"HolePrizeBoard", T::BonusKindHoleInOne, 10, T::BallCollect, 300},
                      HarrowelLeavingCase{"HoleWinCounted", T::BonusKindHoleInOne, 11, T::BallDouble, 600},
                      HarrowelLeavingCase{"HoleChooseABall", T::BonusKindHoleInOne, 18, T::BallDouble, 600},
                      HarrowelLeavingCase{"HoleBallFlying", T::BonusKindHoleInOne, 21, T::BallCollect, 300},
                      HarrowelLeavingCase{"HoleOutcomeHeld", T::BonusKindHoleInOne, 23, T::BallDouble, 600},
                      HarrowelLeavingCase{"HoleEndPanel", T::BonusKindHoleInOne, 24, T::BallDouble, 600},
                      HarrowelLeavingCase{"PuttBeforeTheChoice", T::BonusKindPuttForDough, 0, T::BallDouble, 600},
                      HarrowelLeavingCase{"PuttRolling", T::BonusKindPuttForDough, 3, T::BallCollect, 300},
                      HarrowelLeavingCase{"PuttPrizeShown", T::BonusKindPuttForDough, 4, T::BallDouble, 600},
                      HarrowelLeavingCase{"PuttWinCounted", T::BonusKindPuttForDough, 5, T::BallCollect, 300},
                      HarrowelLeavingCase{"PuttChooseABall", T::BonusKindPuttForDough, 18, T::BallCollect, 300},
                      HarrowelLeavingCase{"PuttEndPanel", T::BonusKindPuttForDough, 24, T::BallCollect, 300}),
    [](const ::testing::TestParamInfo<HarrowelLeavingCase>& param) { return std::string(param.param.name); });

// Leaving with the once-more outcome under way: the replay is played at once and its prize (one of the
// replay's, 10..14, 6..9, 3..5 or 1..2 total bets) is added to the first play's 300, once.
TEST(VideoSlotHarrowelBonusTest, LeavingDuringAReplayPaysBothPlaysOnce) {
    for (int stage : {18, 23}) {
        SCOPED_TRACE(stage);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<HarrowelProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(QuietWindow);
        SeedRandom(6u);
        m->EnterBonusOfKind(T::BonusKindHoleInOne);
        m->SetIronPrizes(300, 300, 300, 300);
        m->SetBallOutcomes(T::BallOnceMore, T::BallOnceMore, T::BallOnceMore);
        m->ClickInto(T::IronRects[0]);
        ASSERT_TRUE(RunToStage(driver, *m, 18));
        if (stage == 23) {
            m->ClickInto(T::BallRects[1]);
            ASSERT_TRUE(RunToStage(driver, *m, 23));
        }
        driver.Leave();
        const int64_t second = driver.RealBalanceOnDisk() - balance - 300;
        EXPECT_GE(RankOf(second, 25, true, false), 0) << second;
        std::vector<uint8_t> record(160, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotHarrowel::GameId, driver.PlayerId(), record.data(), 160, false),
                  160);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 128)), 300 + second);
    }
}

// The developer's insta-spin plays a waiting game out at once (choices and the ball at random) and ends
// it, with the round's log lines.
TEST(VideoSlotHarrowelBonusTest, InstaSpinPlaysTheGameItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HarrowelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow(QuietWindow);
    for (int kind = 0; kind < 3; ++kind) {
        m->EnterBonusOfKind(kind);
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        EXPECT_EQ(m->GetBonusStage(), 0) << kind;
        EXPECT_GT(m->GetBonusWin(), 0) << kind;
        ASSERT_TRUE(driver.WaitForIdle());
    }
    const auto& log = driver.LogLines();
    for (const char* round : {"long drive", "Hole in One", "Putt for Dough"}) {
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& line) {
                                    return line == std::string("Dev Mode: Harrowel bonus game triggered: ") + round;
                                }),
                  1)
            << round;
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& line) {
                                    return line.rfind("Dev Mode: Harrowel bonus game paid ", 0) == 0 &&
                                           line.size() > std::string(round).size() &&
                                           line.compare(line.size() - std::string(round).size(), std::string::npos,
                                                        round) == 0;
                                }),
                  1)
            << round;
    }
}

// The draws of a new game, in order, from the seeded generator: the balls' 75 swaps (two positions each,
// % 3), the round (% 3, again while it is the last game's), the round's four prizes in rank order and
// its 75 swaps of two choices (& 3 each). The ledger is worked here from the generator's own sequence.
TEST(VideoSlotHarrowelBonusTest, ANewGameDrawsInItsOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<HarrowelProbe>();
    m->SetBetAndLines(2, 25); // a total bet of 50
    for (uint32_t seed : {21u, 22u, 23u, 24u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        std::vector<uint32_t> draws;
        for (int i = 0; i < 400; ++i)
            draws.push_back(RandomUInt32());
        size_t next = 0;
        int balls[3] = {0, 1, 2};
        for (int swap = 0; swap < 75; ++swap) {
            const uint32_t a = draws[next++] % 3u, b = draws[next++] % 3u;
            std::swap(balls[a], balls[b]);
        }
        const int previous = static_cast<int>(seed % 3u);
        int kind = static_cast<int>(draws[next++] % 3u);
        while (kind == previous)
            kind = static_cast<int>(draws[next++] % 3u);
        const int firsts[2][4] = {{30, 12, 4, 1}, {17, 9, 3, 1}};
        const uint32_t spans[2][4] = {{21, 7, 7, 3}, {7, 7, 5, 2}};
        const int table = kind == T::BonusKindHarrowel ? 0 : 1;
        int ranks[4] = {0, 1, 2, 3}, prizes[4];
        for (int k = 0; k < 4; ++k)
            prizes[k] = (firsts[table][k] + static_cast<int>(draws[next++] % spans[table][k])) * 50;
        for (int swap = 0; swap < 75; ++swap) {
            const uint32_t a = draws[next++] & 3u, b = draws[next++] & 3u;
            std::swap(ranks[a], ranks[b]);
            std::swap(prizes[a], prizes[b]);
        }
        SeedRandom(seed);
        m->SetPreviousKind(previous);
        m->SetForcedKind(T::BonusKindNone);
        m->StartBonusGame();
        ASSERT_EQ(m->GetBonusKind(), kind);
        for (int ball = 0; ball < 3; ++ball)
            EXPECT_EQ(m->GetBallOutcome(ball), balls[ball]);
        for (int k = 0; k < 4; ++k) {
            const int rank = kind == T::BonusKindHarrowel    ? m->GetGolferRank(k)
                             : kind == T::BonusKindHoleInOne ? m->GetIronRank(k)
                                                             : m->GetPuttRank(k);
            const int prize = kind == T::BonusKindHarrowel    ? m->GetGolferPrize(k)
                              : kind == T::BonusKindHoleInOne ? m->GetIronPrize(k)
                                                              : m->GetPuttPrize(k);
            EXPECT_EQ(rank, ranks[k]) << k;
            EXPECT_EQ(prize, prizes[k]) << k;
        }
    }
}
