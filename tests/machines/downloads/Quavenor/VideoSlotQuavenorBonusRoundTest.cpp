// The Quavenor bonus round: the coin toss (its result drawn at the call and independent of it, the
// winner attacking first), the moves' hits (2 to 5) and per-hit prizes by the trigger run, the player's
// attack paying every hit even past the knockout, the opponent's attack stopping at the cycle that floors
// the player, the total counting pop-ups as they arrive, the paying click counting those still on their
// way, and clicks that change nothing.
#include "machines/downloads/Quavenor/VideoSlotQuavenor.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Quavenor/QuavenorProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace QuavenorTesting;
using Q = VideoSlotQuavenor;

namespace {

// Bonus in row 2 of reels 1 to 3 (a run of 3 on line 1), of reels 1 to 4 (4) and of all five (5).
const FiveReelVideoProbe<VideoSlotQuavenor>::Stops RunOfThree{5, 5, 5, 0, 0};
const FiveReelVideoProbe<VideoSlotQuavenor>::Stops RunOfFour{5, 5, 5, 5, 2};
const FiveReelVideoProbe<VideoSlotQuavenor>::Stops RunOfFive{5, 5, 5, 5, 5};

QuavenorProbe* OpenRound(HeadlessMachineDriver& driver, int bet = 1) {
    auto* m = driver.Start<QuavenorProbe>();
    if (!driver.Load()) return nullptr;
    m->SetBetAndLines(bet, 1);
    m->ShowStops(RunOfThree);
    m->EnterBonusRound();
    return m;
}

// The round put straight at an attack: the cloud in place, the attacker's move, its hits and prize.
void StartAttackOf(QuavenorProbe& m, bool player, int move, int hits, int prize) {
    m.SetFeatureState(Q::BonusRoundCloud);
    m.SetFirstAttack(false);
    m.SetCloudX(200.0f);
    m.SetTurn(player ? 0 : 1);
    if (player)
        m.SetPlayerMove(move);
    else
        m.SetOpponentMove(move);
    m.SetHitCount(move, hits);
    m.SetPerHitPrize(move, prize);
}

} // namespace

TEST(VideoSlotQuavenorBonusRoundTest, TheRoundStartsAtTheCoinCallWithFreshFighters) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    QuavenorProbe* m = OpenRound(driver);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetFeatureState(), Q::BonusRoundCoinChoice);
    EXPECT_EQ(m->GetFeatureTotal(), 0);
    EXPECT_EQ(m->GetCoinCall(), -1);
    EXPECT_EQ(m->GetGoodCock().health, 100);
    EXPECT_EQ(m->GetBadCock().health, 100);
    EXPECT_EQ(m->GetActivePopups(), 0);
    EXPECT_EQ(m->GetLastAnnouncerLine(), 15);
    // A click beside both coins, or from the panel of the reels, changes nothing.
    m->ClickAway();
    m->ClickAt(300.0f, 530.0f, VideoSlotQuavenor::OnReelsInputName);
    EXPECT_EQ(m->GetFeatureState(), Q::BonusRoundCoinChoice);
    EXPECT_EQ(m->GetCoinCall(), -1);
}

// The coin is drawn at the call whatever was called: from the same seed heads and tails land alike. The
// caller who matches it picks the first move; otherwise the opponent chooses first.
TEST(VideoSlotQuavenorBonusRoundTest, TheCoinIsIndependentOfTheCallAndTheWinnerAttacksFirst) {
    std::set<int> results;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        for (int call : {0, 1}) {
            SCOPED_TRACE(std::to_string(seed) + " " + std::to_string(call));
            HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
            QuavenorProbe* m = OpenRound(driver);
            ASSERT_NE(m, nullptr);
            SeedRandom(seed);
            const int expected = static_cast<int>(RandomUInt32() & 1u);
            SeedRandom(seed);
            if (call == 1)
                m->ClickHeads();
            else
                m->ClickTails();
            ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundCoinFlip);
            EXPECT_EQ(m->GetCoinCall(), call);
            EXPECT_EQ(m->GetCoinResult(), expected);
            results.insert(expected);
            ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundPlayerChooses, Q::BonusRoundOpponentChooses}));
            EXPECT_EQ(m->GetFeatureState(),
                      call == expected ? Q::BonusRoundPlayerChooses : Q::BonusRoundOpponentChooses);
            EXPECT_EQ(m->GetTurn(), call == expected ? 0 : 1);
        }
    }
    EXPECT_EQ(results, (std::set<int>{0, 1}));
}

// With the toss lost the opponent attacks first, and the player still gets an attack: no cock falls to
// one attack of at most five hits.
TEST(VideoSlotQuavenorBonusRoundTest, ALostTossLetsTheOpponentAttackFirstAndThePlayerStillAttacks) {
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        QuavenorProbe* m = OpenRound(driver);
        ASSERT_NE(m, nullptr);
        SeedRandom(seed);
        const int result = static_cast<int>(RandomUInt32() & 1u);
        SeedRandom(seed);
        if (result == 1)
            m->ClickTails();
        else
            m->ClickHeads();
        std::vector<int> attacks;
        int32_t last = m->GetFeatureState();
        int move = 0;
        for (int i = 0; i < 60000 && m->GetFeatureState() != Q::BonusRoundContinue; ++i) {
            const int32_t state = m->GetFeatureState();
            if (state != last && (state == Q::BonusRoundPlayerAttacks || state == Q::BonusRoundOpponentAttacks))
                attacks.push_back(state);
            last = state;
            if (state == Q::BonusRoundPlayerChooses)
                m->ClickMove(move++ % T::MoveCount);
            else
                driver.Frame();
        }
        ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundContinue);
        ASSERT_GE(attacks.size(), 2u);
        EXPECT_EQ(attacks[0], Q::BonusRoundOpponentAttacks);
        EXPECT_NE(std::find(attacks.begin(), attacks.end(), Q::BonusRoundPlayerAttacks), attacks.end());
        // Turns alternate.
        for (size_t i = 1; i < attacks.size(); ++i)
            EXPECT_NE(attacks[i], attacks[i - 1]) << i;
        EXPECT_TRUE(m->GetGoodCock().health <= 0 || m->GetBadCock().health <= 0);
        EXPECT_FALSE(m->GetGoodCock().health <= 0 && m->GetBadCock().health <= 0);
    }
}

// The per-hit prizes, before the shuffle, by the trigger run: 3 gives 6, 12, 24, 33, 45 bets a line; 4 gives
// 9, 18, 20, 45, 75; 5 gives 15, 30, 45, 60, 90. Hits are 2 to 5, each value dealt.
TEST(VideoSlotQuavenorBonusRoundTest, ThePrizeTableFollowsTheTriggerRunAndHitsRunFromTwoToFive) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 1);
    const struct {
        FiveReelVideoProbe<VideoSlotQuavenor>::Stops stops;
        std::array<int, 5> perBet;
    } cases[] = {
        {RunOfThree, {6, 12, 24, 33, 45}}, {RunOfFour, {9, 18, 20, 45, 75}}, {RunOfFive, {15, 30, 45, 60, 90}}};
    std::set<int> hits;
    for (const auto& c : cases) {
        m->ShowStops(c.stops);
        std::set<std::array<int, 5>> orders;
        for (int deal = 0; deal < 200; ++deal) {
            m->DealMovePrizes();
            m->DealMoveHitCounts();
            std::array<int, 5> prizes{};
            for (int move = 0; move < 5; ++move) {
                prizes[static_cast<size_t>(move)] = m->GetPerHitPrize(move);
                hits.insert(m->GetHitCount(move));
            }
            orders.insert(prizes);
            std::sort(prizes.begin(), prizes.end());
            std::array<int, 5> expected = c.perBet;
            for (int& p : expected)
                p *= 3;
            ASSERT_EQ(prizes, expected);
        }
        EXPECT_GT(orders.size(), 20u) << "the prizes are shuffled over the moves";
    }
    EXPECT_EQ(hits, (std::set<int>{2, 3, 4, 5}));
}

// The player's attack of five hits on an opponent at 10 health delivers all five (health -40) and each
// pays its 7 credits; clicked as soon as the result shows, the round pays 35 though pop-ups may still be
// on their way.
TEST(VideoSlotQuavenorBonusRoundTest, ThePlayersLastAttackPaysEveryHitPastTheKnockout) {
    for (int move = 0; move < T::MoveCount; ++move) {
        SCOPED_TRACE(move);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        QuavenorProbe* m = OpenRound(driver);
        ASSERT_NE(m, nullptr);
        m->SetHealth(false, 10);
        StartAttackOf(*m, true, move, 5, 7);
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundFightOver}));
        EXPECT_EQ(m->GetBadCock().health, -40);
        EXPECT_EQ(m->GetGoodCock().health, 100);
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundContinue}));
        EXPECT_EQ(m->GetGoodCock().state, Q::FighterWinning);
        m->ClickAway();
        EXPECT_EQ(m->GetFeatureState(), Q::FeatureIdle);
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:35");
        EXPECT_EQ(m->GetWins()[0].amount, 35);
    }
}

// The opponent's five-hit attack on a player at 20 health stops at the end of the second hit's cycle.
TEST(VideoSlotQuavenorBonusRoundTest, TheOpponentStopsAfterTheCycleThatFloorsThePlayer) {
    for (int move = 0; move < T::MoveCount; ++move) {
        SCOPED_TRACE(move);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        QuavenorProbe* m = OpenRound(driver);
        ASSERT_NE(m, nullptr);
        m->SetHealth(true, 20);
        StartAttackOf(*m, false, move, 5, 7);
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundFightOver}));
        EXPECT_EQ(m->GetGoodCock().health, 0);
        EXPECT_EQ(m->GetBadCock().hitsLanded, 2);
        EXPECT_EQ(m->GetFeatureTotal(), 0) << "the opponent's hits win nothing";
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundContinue}));
        EXPECT_EQ(m->GetBadCock().state, Q::FighterWinning);
        m->ClickAway();
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:0");
    }
}

// A pop-up adds its prize when it reaches the total, not before; the turn passes only once none is left.
TEST(VideoSlotQuavenorBonusRoundTest, OnlyArrivedPopupsCountInTheTotal) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    QuavenorProbe* m = OpenRound(driver);
    ASSERT_NE(m, nullptr);
    m->SetFeatureState(Q::BonusRoundPlayerChooses);
    m->Spawn(30);
    m->Spawn(45);
    driver.Frame();
    EXPECT_EQ(m->GetFeatureTotal(), 0);
    EXPECT_EQ(m->GetActivePopups(), 2);
    std::vector<int32_t> totals{0};
    for (int i = 0; i < 2000 && m->GetActivePopups() > 0; ++i) {
        driver.Frame();
        if (m->GetFeatureTotal() != totals.back()) totals.push_back(m->GetFeatureTotal());
    }
    EXPECT_EQ(m->GetActivePopups(), 0);
    EXPECT_EQ(totals.back(), 75);
    EXPECT_LE(totals.size(), 3u);
}

// The paying click counts what is still on its way to the total (a knockout blow's last pop-ups), once:
// 50 arrived and 30 flying pay 80, and nothing arrives afterwards.
TEST(VideoSlotQuavenorBonusRoundTest, ThePayingClickCountsPopupsStillOnTheirWay) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    QuavenorProbe* m = OpenRound(driver);
    ASSERT_NE(m, nullptr);
    m->SetFeatureState(Q::BonusRoundContinue);
    m->SetFeatureTotal(50);
    m->Spawn(30);
    driver.Frame();
    ASSERT_EQ(m->GetFeatureTotal(), 50);
    m->ClickAway();
    EXPECT_EQ(m->GetFeatureState(), Q::FeatureIdle);
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:80");
    EXPECT_EQ(m->BonusTotal(), 80);
    EXPECT_EQ(m->GetActivePopups(), 0);
    driver.Frame(100);
    EXPECT_EQ(m->BonusTotal(), 80);
}

// A round played by clicks pays, on the best Bonus line, the hits of the player's moves times their prizes
// as dealt: at 2 credits on line 1, from the window of a run of 5.
TEST(VideoSlotQuavenorBonusRoundTest, ARoundPlayedByClicksPaysItsLedgerOnTheBonusLine) {
    for (uint32_t seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(2, 1);
        m->QueueStops(RunOfFive);
        const int64_t before = m->CreditMeter();
        SeedRandom(seed);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
        const int64_t ledger = PlayRoundByClicks(driver, *m);
        ASSERT_FALSE(m->GetWins().empty());
        const WinRecord& win = m->GetWins()[0];
        EXPECT_EQ(win.text, "Bonus Paid:" + FormatMoney(static_cast<int>(ledger), MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(win.line, 0);
        EXPECT_EQ(win.count, 5);
        EXPECT_EQ(win.symbols, std::vector<int32_t>{T::SymbolBonus});
        EXPECT_EQ(ledger % 2, 0) << "per-hit prizes are whole multiples of the bet per line";
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), before - 2 + ledger);
    }
}

// The developer's insta-spin fights a round at once from its coin call: the player's and the opponent's
// moves drawn, every attack dealt as the round deals it; the total is paid once with the spin and
// recorded once, and one cock ends at 0 or below.
TEST(VideoSlotQuavenorBonusRoundTest, TheDevelopersInstaSpinFightsTheRoundAtOnceAndPaysItOnce) {
    for (uint32_t seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<QuavenorProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 1);
        m->QueueStops(RunOfThree);
        const int64_t before = m->CreditMeter();
        SeedRandom(seed);
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundCoinChoice}));
        m->SetInstant(true);
        driver.Frame();
        m->SetInstant(false);
        EXPECT_FALSE(m->IsBonusRoundRunning());
        EXPECT_TRUE(m->GetGoodCock().health <= 0 || m->GetBadCock().health <= 0);
        EXPECT_FALSE(m->GetGoodCock().health <= 0 && m->GetBadCock().health <= 0);
        // Each hit of the player took 10 health: at least 10 hits took the opponent's 100 when the player
        // won, and each paid at least the lowest per-hit prize (6 a credit).
        const int64_t paid = m->BonusTotal();
        if (m->GetBadCock().health <= 0) {
            EXPECT_GE(paid, 10 * 6);
        }
        EXPECT_EQ(paid % 3, 0) << "every prize of a run of 3 is a multiple of 3";
        ASSERT_FALSE(m->GetWins().empty());
        EXPECT_EQ(m->GetWins()[0].text, "Bonus Paid:" + FormatMoney(static_cast<int>(paid), MoneyFormatUnitsNoSymbol));
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->CreditMeter(), before - 1 + paid);
        EXPECT_EQ(LittleEndian::Get32(m->SessionBytes(), 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(m->SessionBytes(), 104)), paid);
    }
}

// The crowd rises with the hits an attack has landed while it goes on (after the 3rd hit: level 2, after
// the 4th: level 3), so attacks of 2 or 3 hits leave it at 1; the player's knockout puts it at 4; each attack opens
// with a comment other than the last one; the opponent's attack that leaves the player at 20 or less switches the
// banner to the health warning.
TEST(VideoSlotQuavenorBonusRoundTest, TheCrowdCommentsAndWarningFollowTheAttack) {
    const struct {
        int hits;
        int crowd;
    } attacks[] = {{2, 1}, {3, 1}, {4, 2}, {5, 3}};
    for (const auto& a : attacks) {
        SCOPED_TRACE(a.hits);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        QuavenorProbe* m = OpenRound(driver);
        ASSERT_NE(m, nullptr);
        StartAttackOf(*m, true, T::ChickenChoker, a.hits, 6);
        driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundPlayerAttacks);
        const int32_t comment = m->GetLastComment();
        EXPECT_GE(comment, 0);
        EXPECT_LE(comment, 8);
        EXPECT_EQ(m->GetCrowdLevel(), 1);
        int highest = 1;
        for (int i = 0; i < 5000 && m->GetFeatureState() == Q::BonusRoundPlayerAttacks; ++i) {
            driver.Frame();
            if (m->GetFeatureState() == Q::BonusRoundPlayerAttacks) highest = std::max(highest, m->GetCrowdLevel());
        }
        EXPECT_EQ(highest, a.crowd);
        ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundOpponentChooses);
        // The next attack's comment is another one.
        m->SetHealth(true, 30);
        StartAttackOf(*m, false, T::HeadPeck, 2, 6);
        driver.Frame();
        ASSERT_EQ(m->GetFeatureState(), Q::BonusRoundOpponentAttacks);
        EXPECT_NE(m->GetLastComment(), comment);
        ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundPlayerChooses}));
        EXPECT_EQ(m->GetGoodCock().health, 10);
        EXPECT_EQ(m->GetLastComment(), 10) << "the health warning";
        EXPECT_EQ(m->GetLastAnnouncerLine(), 11) << "the player is asked for a move";
    }
    // The player's knockout: the crowd at 4.
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    QuavenorProbe* m = OpenRound(driver);
    ASSERT_NE(m, nullptr);
    m->SetHealth(false, 20);
    StartAttackOf(*m, true, T::FacePunch, 2, 6);
    ASSERT_TRUE(RunUntil(driver, *m, {Q::BonusRoundFightOver}));
    EXPECT_EQ(m->GetCrowdLevel(), 4);
}

// The count-up loops "QuavenorCounterLoop.ogg" in 370 ms passes and ends on "QuavenorStinger.ogg".
TEST(VideoSlotQuavenorBonusRoundTest, TheCountUpHasTheMachinesLoopAndStinger) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuavenorProbe>();
    ASSERT_TRUE(driver.Load());
    m->ResetCreditCounter();
    const CreditCounterState& counter = m->GetCreditCounter();
    EXPECT_EQ(counter.loopLength, 370.0);
    EXPECT_TRUE(counter.playEndSound);
    EXPECT_EQ(counter.loopSoundName, std::string(Q::SoundFolder) + "QuavenorCounterLoop.ogg");
    EXPECT_EQ(counter.endSoundName, std::string(Q::SoundFolder) + "QuavenorStinger.ogg");
}
