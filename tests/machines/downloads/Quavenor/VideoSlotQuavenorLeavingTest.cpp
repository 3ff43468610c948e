// Leaving Quavenor's features at each of their steps, against a ledger worked apart from the code. The
// in-game bonus's outcomes are drawn when it starts, so the fights left are fought at once: the prizes of
// the beaten bad cocks are paid once with the spin and the round is recorded once. The bonus round is
// played out at once from where it stands: the hits of a move chosen (arrived, flying or still to land
// alike), then the rest of the fight from the health and turn reached; paid and recorded once.
// A trigger on show has won its feature: leaving plays it at once (both: the round, then the in-game
// bonus), paid with the spin's lines once and recorded once.
//   Real World, 5 credits on line 1 (total bet 5); the trigger windows' line pays nothing.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/TestCaseName.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace QuavenorTesting;
using namespace LittleEndian;
using Q = VideoSlotQuavenor;

namespace {

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(Q::StatsRecordSize, 0);
    EXPECT_EQ(driver.Stats().ReadStats(Q::GameId, driver.PlayerId(), record.data(), Q::StatsRecordSize, false),
              Q::StatsRecordSize);
    return record;
}

struct InGameLeaveCase {
    const char* name;
    int32_t state;
    // Further into the state before leaving (ms of its own clock); -1: at its first frame.
    int32_t intoResultMs;
};

void PrintTo(const InGameLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorInGameLeavingTest : public ::testing::TestWithParam<InGameLeaveCase> {};

// Every bad cock beaten: BadCockOne 20 three times and BadCockTwo 40 at a total bet of 5: 100 in all.
TEST_P(QuavenorInGameLeavingTest, FightsTheRestAtOncePaysOnceAndRecordsTheRound) {
    const InGameLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(5, 1);
    m->QueueStops(FourBadCockStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameIntro}));
    m->SetAllOutcomes(0);
    ASSERT_TRUE(RunUntil(driver, *m, {c.state}));
    if (c.intoResultMs >= 0) {
        while (m->GetTimeInState() < static_cast<uint32_t>(c.intoResultMs) && m->GetFeatureState() == c.state)
            driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), c.state);
    }
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (100 - 5) * cents) << "the fights paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), 100);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), 100);
    EXPECT_EQ(Get32(record, 88), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, QuavenorInGameLeavingTest,
                         ::testing::Values(InGameLeaveCase{"Intro", Q::InGameIntro, -1},
                                           InGameLeaveCase{"WalkIn", Q::InGameWalkIn, -1},
                                           InGameLeaveCase{"Fight", Q::InGameFight, -1},
                                           InGameLeaveCase{"ResultBeforeTheTotalGrows", Q::InGameResult, 100},
                                           InGameLeaveCase{"ResultAfterTheTotalGrew", Q::InGameResult, 900},
                                           InGameLeaveCase{"WalkOut", Q::InGameWalkOut, -1}));

// Leaving the bonus round at each of its steps plays the rest of it at once from where it stands: an attack
// whose move is named or under way lands the hits it has left, the prizes on their way count once, and the
// fight goes on from the health and turn reached as the developer's insta-spin fights it. The round is paid
// once ("Bonus Paid:") with its spin and recorded once.
// The round of a run of 3 at 5 a line (per-hit prizes 30, 60, 120, 165, 225 before the shuffle), heads
// called. The generator is seeded before each click and as the player leaves; the ledgers follow each
// seed's draws, worked by hand from the tables (not by the machine):
//  - the coin click draws the toss (draw & 1; 1 is heads): seed 1 draws heads (the player first), seed 2
//    tails (the opponent first);
//  - a move click deals the hits (five draws, (draw & 3) + 2, then 100 swaps of two places draw % 5) and the
//    prizes (100 swaps likewise): seed 2 before the first click deals ChickenChoker 5 hits at 60 (300,
//    the bad cock at 50); seed 1 before the second click deals FacePunch 5 hits at 225 (1125, the bad cock
//    down), so the opponent's one attack between (2 to 5 hits) cannot floor the player;
//  - leaving at the coin choice draws the call and the toss (draw & 1 each), then each attack deals the
//    hits and prizes as a click does and draws its move (draw % 5); every hit of the player's cock pays,
//    and the opponent stops once the player's cock is down.
struct RoundLeaveCase {
    const char* name;
    uint32_t coinSeed;
    // Plays on from the coin call until this returns true (asked every frame).
    std::function<bool(QuavenorProbe&)> stopAt;
    uint32_t leaveSeed;
    int64_t ledger;
};

void PrintTo(const RoundLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorRoundLeavingTest : public ::testing::TestWithParam<RoundLeaveCase> {};

TEST_P(QuavenorRoundLeavingTest, PlaysTheRestAtOncePaysOnceAndRecordsTheRound) {
    const RoundLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(5, 1);
    m->QueueStops({5, 5, 5, 0, 0});
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
    // The seeds before the clicks and what they deal (move, hits, per-hit prize).
    struct Click {
        uint32_t seed;
        int move;
        int32_t hits;
        int32_t prize;
    };
    const Click clicks[] = {{2, T::ChickenChoker, 5, 60}, {1, T::FacePunch, 5, 225}};
    size_t clicked = 0;
    bool stopped = false;
    for (int i = 0; i < 60000 && m->IsBonusRoundRunning(); ++i) {
        if (c.stopAt(*m)) {
            stopped = true;
            break;
        }
        switch (m->GetFeatureState()) {
        case Q::BonusRoundCoinChoice:
            SeedRandom(c.coinSeed);
            m->ClickHeads();
            break;
        case Q::BonusRoundPlayerChooses: {
            ASSERT_LT(clicked, 2u) << "the bad cock is down after two moves of 5 hits";
            const Click& click = clicks[clicked++];
            SeedRandom(click.seed);
            m->ClickMove(click.move);
            ASSERT_EQ(m->GetPlayerMove(), click.move);
            ASSERT_EQ(m->GetHitCount(click.move), click.hits) << "the deal of seed " << click.seed;
            ASSERT_EQ(m->GetPerHitPrize(click.move), click.prize) << "the deal of seed " << click.seed;
            break;
        }
        default:
            driver.Frame();
            break;
        }
    }
    ASSERT_TRUE(stopped) << "the step was not reached";
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const size_t logFrom = driver.LogLines().size();
    SeedRandom(c.leaveSeed);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (c.ledger - 5) * cents) << "the round paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), c.ledger);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), c.ledger);
    EXPECT_EQ(Get32(record, 112), 0u);
    std::vector<std::string> paid;
    for (size_t i = logFrom; i < driver.LogLines().size(); ++i)
        if (driver.LogLines()[i].find("Quavenor bonus round paid") != std::string::npos)
            paid.push_back(driver.LogLines()[i].substr(driver.LogLines()[i].find("Quavenor")));
    EXPECT_EQ(paid, std::vector<std::string>{"Quavenor bonus round paid " + std::to_string(c.ledger)});
}

bool StateIs(QuavenorProbe& m, int32_t state) {
    return m.GetFeatureState() == state;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, QuavenorRoundLeavingTest,
    ::testing::Values(
        // Seed 1: heads called and thrown. Player RoosterWhirl 2 x 165 = 330 (bad cock 80); opponent
        // RoosterWhirl 4 (player 60); player FlyingChicken 3 x 60 = 180 (50); opponent ChickenChoker 3 (30);
        // player HeadPeck 3 x 60 = 180 (20); opponent RoosterWhirl 4, stopped after 3 (player 0): 690.
        RoundLeaveCase{"CoinChoice", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundCoinChoice); }, 1, 690},
        // Heads thrown, the player first. Seed 2: player FacePunch 3 x 30 = 90 (bad cock 70); opponent
        // FlyingChicken 4 (player 60); player FacePunch 3 x 225 = 675 (40); opponent FacePunch 2 (40); player
        // ChickenChoker 3 x 120 = 360 (10); opponent FacePunch 4 (player 0): 1125.
        RoundLeaveCase{"CoinFlip", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundCoinFlip); }, 2, 1125},
        // The player's first move to choose. Seed 5: player FlyingChicken 3 x 225 = 675 (bad cock 70);
        // opponent ChickenChoker 4 (player 60); player RoosterWhirl 5 x 165 = 825 (20); opponent FacePunch 5
        // (10); player FlyingChicken 5 x 120 = 600 (-30): 2100.
        RoundLeaveCase{"FirstMoveToChoose", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundPlayerChooses); },
                       5, 2100},
        // Tails thrown: the opponent chooses first. Seed 3: opponent ChickenChoker 2 (player 80); player
        // FlyingChicken 3 x 30 = 90 (bad cock 70); opponent ChickenChoker 2 (60); player ChickenChoker
        // 5 x 120 = 600 (20); opponent FacePunch 3 (30); player FlyingChicken 3 x 165 = 495 (-10): 1185.
        RoundLeaveCase{"OpponentChoosesFirst", 2,
                       [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundOpponentChooses); }, 3, 1185},
        // The first move named: its 5 hits land (300, bad cock 50), the opponent's turn. Seed 6: opponent
        // FacePunch 4 (player 60); player HeadPeck 3 x 30 = 90 (20); opponent FacePunch 3 (30); player
        // ChickenChoker 5 x 120 = 600 (-30): 300 + 90 + 600 = 990.
        RoundLeaveCase{"PlayersMoveNamed", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundPlayerMoveShown); },
                       6, 990},
        // As above from the walk-in. Seed 7: opponent ChickenChoker 5 (player 50); player HeadPeck 4 x 60 =
        // 240 (bad cock 10); opponent RoosterWhirl 5 (player 0): 300 + 240 = 540.
        RoundLeaveCase{"WalkIn", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundWalkIn); }, 7, 540},
        // A hit landed (its pop-up arrived or on its way), the other four land: 300, bad cock 50. Seed 8:
        // opponent FlyingChicken 2 (player 80); player ChickenChoker 2 x 165 = 330 (30); opponent RoosterWhirl
        // 4 (40); player RoosterWhirl 4 x 60 = 240 (-10): 300 + 330 + 240 = 870.
        RoundLeaveCase{
            "PlayersAttackAfterItsFirstHit", 1,
            [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundPlayerAttacks) && m.GetGoodCock().hitsLanded >= 1; },
            8, 870},
        // The opponent's attack begun after the first move (300, bad cock 50): its 2 to 5 hits land (player
        // 80 to 50), then the player's turn. Seed 5: player FlyingChicken 3 x 225 = 675 (bad cock 20);
        // opponent ChickenChoker 4 (player 40 to 10, never down); player RoosterWhirl 5 x 165 = 825 (-30):
        // 300 + 675 + 825 = 1800, whatever the opponent's first attack dealt.
        RoundLeaveCase{"OpponentAttacks", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundOpponentAttacks); },
                       5, 1800},
        // The two moves clicked: 300 + 1125 = 1425, the knockout blow's pop-ups on their way counted once;
        // nothing is left to fight (the leave's seed draws nothing).
        RoundLeaveCase{"FightOver", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundFightOver); }, 9, 1425},
        RoundLeaveCase{"ResultShown", 1, [](QuavenorProbe& m) { return StateIs(m, Q::BonusRoundContinue); }, 10,
                       1425}));

// A spin that starts both features, left while the round waits for the player's first move: the round is
// fought on at once, then the in-game bonus follows as it does after a round, and the round, the fights and
// the lines (20 and 40) are paid together once. 1 credit on 3 lines (per-hit prizes 6, 12, 24, 33, 45; a
// beaten BadCockOne pays 12). Seed 1 before the coin click: heads thrown, the player first. Seed 8 as the
// player leaves: player FlyingChicken 2 x 45 = 90 (bad cock 80); opponent ChickenChoker 2 (player 80);
// player RoosterWhirl 4 x 24 = 96 (40); opponent RoosterWhirl 4 (40); player RoosterWhirl 3 x 12 = 36 (10);
// opponent RoosterWhirl 3 (10); player RoosterWhirl 4 x 33 = 132 (-30): 354. The in-game bonus's start then
// draws its 30 outcomes (reel by reel, cells 0 to 5; the bad cock wins below 50 of 100): reel 1 row 1 draws
// 72 (beaten, 12), reel 2 row 1 39, reel 3 row 1 13 and reel 4 row 2 10 (the bad cock wins, 0): 12.
TEST(VideoSlotQuavenorLeavingTest, ARoundLeftUnderWayIsFollowedByTheInGameBonusOfItsSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 3);
    m->QueueStops(BothFeatureStops);
    ASSERT_TRUE(driver.Spin());
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
    SeedRandom(1);
    m->ClickHeads();
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundPlayerChooses, Q::BonusRoundOpponentChooses}));
    ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundPlayerChooses) << "heads thrown";
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const size_t logFrom = driver.LogLines().size();
    SeedRandom(8);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (354 + 12 + 60 - 3) * cents) << "paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), 354);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), 12);
    std::vector<std::string> paid;
    for (size_t i = logFrom; i < driver.LogLines().size(); ++i)
        if (driver.LogLines()[i].find("Quavenor bonus round paid") != std::string::npos ||
            driver.LogLines()[i].find("Quavenor in-game bonus paid") != std::string::npos)
            paid.push_back(driver.LogLines()[i].substr(driver.LogLines()[i].find("Quavenor")));
    EXPECT_EQ(paid, (std::vector<std::string>{"Quavenor bonus round paid 354", "Quavenor in-game bonus paid 12"}));
}

// Leaving while a trigger shows: the feature is won, so it is played at once, paid with the spin's lines in
// one payment and recorded once; with both triggers the bonus round comes first, then the in-game bonus.
// The generator is seeded as the player leaves; the ledgers follow the draws of that seed as each
// feature's start and play make them (worked by hand from the tables, not by the machine):
//  - the in-game bonus draws one outcome per cell, reel by reel and cells 0 to 5 (the bad cock wins
//    below 50 of 100); a beaten BadCockOne pays 4 and a BadCockTwo 8 times the total bet;
//  - the bonus round (run of 3: per-hit prizes 6, 12, 24, 33, 45 a line bet, shuffled) is fought as the
//    developer's insta-spin fights it: the coin call and toss, then for each attack the hits (2 to 5)
//    and prizes dealt and the move drawn; every hit of the player's cock pays, and the opponent stops
//    once the player's cock is down.
struct TriggerLeaveCase {
    const char* name;
    FiveReelVideoProbe<VideoSlotQuavenor>::Stops stops;
    int bet;
    int lines;
    int32_t phase; // the trigger on show when leaving (PhaseSpinning: left while the reels still turn)
    uint32_t seed;
    int64_t round;    // the bonus round's win (0: none played)
    int64_t fights;   // the in-game bonus's win (-1: none played)
    int64_t linePays; // the spin's line and scatter pays
};

void PrintTo(const TriggerLeaveCase& c, std::ostream* os) {
    PrintCaseName(c.name, os);
}

class QuavenorTriggerLeavingTest : public ::testing::TestWithParam<TriggerLeaveCase> {};

TEST_P(QuavenorTriggerLeavingTest, PlaysTheFeaturesAtOncePaysOnceAndRecordsThem) {
    const TriggerLeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    const int64_t balance = driver.RealBalanceOnDisk();
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(c.bet, c.lines);
    m->QueueStops(c.stops);
    ASSERT_TRUE(driver.Spin());
    if (c.phase == PhaseSpinning) driver.Frame(5);
    for (int i = 0; i < 20000 && m->Phase() != c.phase; ++i)
        driver.Frame();
    ASSERT_EQ(m->Phase(), c.phase);
    ASSERT_EQ(m->GetFeatureState(), Q::FeatureIdle) << "only the trigger shows";
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const size_t logFrom = driver.LogLines().size();
    SeedRandom(c.seed);
    driver.Leave();
    const int64_t bet = static_cast<int64_t>(c.bet) * c.lines;
    const int64_t won = c.round + std::max<int64_t>(c.fights, 0) + c.linePays;
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (won - bet) * cents) << "paid once";
    const std::vector<uint8_t> record = StoredRecord(driver);
    const bool roundPlayed = c.round > 0;
    EXPECT_EQ(Get32(record, 88), roundPlayed ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 96)), c.round);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), c.round);
    EXPECT_EQ(Get32(record, 112), c.fights >= 0 ? 1u : 0u);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 120)), std::max<int64_t>(c.fights, 0));
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), std::max<int64_t>(c.fights, 0));
    // Each feature paid once, the round before the in-game bonus.
    std::vector<std::string> paid;
    for (size_t i = logFrom; i < driver.LogLines().size(); ++i)
        if (driver.LogLines()[i].find("Quavenor bonus round paid") != std::string::npos ||
            driver.LogLines()[i].find("Quavenor in-game bonus paid") != std::string::npos)
            paid.push_back(driver.LogLines()[i].substr(driver.LogLines()[i].find("Quavenor")));
    std::vector<std::string> expected;
    if (roundPlayed) expected.push_back("Quavenor bonus round paid " + std::to_string(c.round));
    if (c.fights >= 0) expected.push_back("Quavenor in-game bonus paid " + std::to_string(c.fights));
    EXPECT_EQ(paid, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, QuavenorTriggerLeavingTest,
    ::testing::Values(
        // Four bad cocks and the InGameTrigger, 5 on line 1 (total bet 5; the line pays nothing). Seed 4:
        // reel 1 row 1 draws 94 (beaten, 20), reel 2 row 1 76 (beaten BadCockTwo, 40), reel 3 row 1 13
        // (wins, 0), reel 4 row 2 78 (beaten, 20): 80.
        TriggerLeaveCase{"InGameTriggerAlone", FourBadCockStops, 5, 1, PhaseInGameBonusTriggered, 4, 0, 80, 0},
        // Bonus on line 1 from reel 1 to 3, 5 on line 1: per-hit prizes 30, 60, 120, 165, 225. Seed 2:
        // heads called and thrown, the player first. Player: FacePunch 5 hits x 225 = 1125 (bad cock 50);
        // opponent RoosterWhirl 3 (70); player FlyingChicken 4 x 225 = 900 (10); opponent HeadPeck 2 (50);
        // player RoosterWhirl 3 x 120 = 360 (-20): 2385.
        TriggerLeaveCase{
            "BonusTriggerAloneThePlayerWins", {5, 5, 5, 0, 0}, 5, 1, PhaseBonusGameTriggered, 2, 2385, -1, 0},
        // Seed 3: tails called, heads thrown, the opponent first. Opponent FacePunch 3 hits (player 70);
        // player HeadPeck 2 x 120 = 240 (bad cock 80); opponent FacePunch 3 (40); player FacePunch
        // 4 x 165 = 660 (40); opponent FlyingChicken 4 (0): 900.
        TriggerLeaveCase{
            "BonusTriggerAloneThePlayerLoses", {5, 5, 5, 0, 0}, 5, 1, PhaseBonusGameTriggered, 3, 900, -1, 0},
        // Both triggers, 1 on 3 lines (per-hit prizes 6, 12, 24, 33, 45; a beaten BadCockOne 12; lines 2
        // and 3 pay 20 and 40). Seed 2: the round as above at a fifth of the prizes, 5 x 45 + 4 x 45 +
        // 3 x 24 = 477; then the fights draw 64, 61, 95, 57 for the four BadCockOnes: all beaten, 48.
        TriggerLeaveCase{"BothTriggersThePlayerWins", BothFeatureStops, 1, 3, PhaseBonusGameTriggered, 2, 477, 48, 60},
        // Seed 3: the round 2 x 24 + 4 x 33 = 180, the player down; the fights draw 65, 65, 24, 99 for
        // reels 1 to 4: 12 + 12 + 0 + 12 = 36.
        TriggerLeaveCase{"BothTriggersThePlayerLoses", BothFeatureStops, 1, 3, PhaseBonusGameTriggered, 3, 180, 36, 60},
        // The same spin left while its reels still turn: they land, and both features are played as above.
        TriggerLeaveCase{"BothTriggersLeftWhileTheReelsTurn", BothFeatureStops, 1, 3, PhaseSpinning, 2, 477, 48, 60}));

// A spin that starts both features, left after the round was paid: while the in-game bonus's trigger
// shows (the three bad cocks have won it: it is fought at once) and in its second fight. 1 credit on 3
// lines: the round's ledger (hits times per-hit prizes of the moves chosen) is held back and paid once
// with lines 2 and 3 (20 and 40). A beaten BadCockOne pays 12 at a total bet of 3: in the fights every
// one is beaten (48); at the trigger seed 4 draws the 30 outcomes (reel by reel, cells 0 to 5; the bad
// cock wins below 50 of 100): draws 1, 7, 13 and 20 (reel 1 row 1, reel 2 row 1, reel 3 row 1, reel 4
// row 2) are 94 (beaten), 76 (beaten), 13 (wins) and 78 (beaten) of 100: 12 + 12 + 0 + 12 = 36.
TEST(VideoSlotQuavenorLeavingTest, TheHeldBackRoundIsPaidOnceWithTheSpin) {
    for (bool inFights : {false, true}) {
        SCOPED_TRACE(inFights ? "in the fights" : "at the trigger");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        const int64_t balance = driver.RealBalanceOnDisk();
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 3);
        m->QueueStops(BothFeatureStops);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
        const int64_t round = PlayRoundByClicks(driver, *m);
        ASSERT_TRUE(m->HeldBackPending());
        int64_t fights = 0;
        if (inFights) {
            ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameIntro}));
            m->SetAllOutcomes(0);
            ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameResult}));
            ASSERT_TRUE(RunUntil(driver, *m, {Q::InGameWalkIn}));
            fights = 4 * 12;
        } else {
            ASSERT_EQ(m->Phase(), PhaseInGameBonusTriggered);
            // The trigger shows: the bonus is won and fought at once with the outcomes its start draws.
            SeedRandom(4);
            fights = 36;
        }
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (round + fights + 60 - 3) * cents) << "paid once";
        const std::vector<uint8_t> record = StoredRecord(driver);
        EXPECT_EQ(Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 104)), round);
        EXPECT_EQ(Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), fights);
    }
}

} // namespace
