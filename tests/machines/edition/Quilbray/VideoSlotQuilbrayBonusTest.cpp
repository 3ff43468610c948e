// The Quilbray find-the-king bonus: the deal (one King, two prizes of two picks, twelve credit
// prizes of 1 to 7 total bets), the King found first paying 10 total bets and found later
// multiplying what was collected by 5 (prizes after him unmultiplied), two more picks, the round
// paid with the spin that started it (ledgers worked out here), the developer's auto-spin paying 21
// total bets at once, no second bonus in the same paid spin, and leaving in the middle paying what
// was found once.
#include "machines/edition/Quilbray/VideoSlotQuilbray.h"

#include "avatar/SeatRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Quilbray/QuilbrayPayRules.h"
#include "machines/edition/Quilbray/QuilbrayProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <array>
#include <vector>

using namespace QuilbrayPayRules;

using namespace QuilbrayTesting;

namespace {

using Q = VideoSlotQuilbray;

struct BonusStart {
    QuilbrayProbe* m = nullptr;
    int64_t creditsAfterBet = 0;
    int64_t spinWin = 0;
    int64_t totalBet = 0; // the developer outcome spins at the maximum bet
};

// Developer outcome 2 (a maximum bet), up to the bonus's first pick.
BonusStart OpenBonus(HeadlessMachineDriver& driver) {
    BonusStart start;
    auto* m = driver.Start<QuilbrayProbe>();
    if (!driver.Load() || !driver.Insert("50")) return start;
    const int64_t before = m->GetCredits();
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    if (!FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; })) return start;
    start.totalBet = int64_t{m->GetBetPerLine()} * m->GetLinesPlayed();
    start.creditsAfterBet = before - start.totalBet;
    start.spinWin = WindowWin(EffectiveWindow(*m), m->GetBetPerLine(), m->GetLinesPlayed());
    if (!FramesUntil(driver, [m] { return m->GetFeatureStep() == Q::BonusChoosing; })) return start;
    start.m = m;
    return start;
}

// Picks soldiers in this order, each after the previous one's prize has been applied; then the
// round-complete click. False when a pick was refused.
bool PlayPicks(HeadlessMachineDriver& driver, QuilbrayProbe& m, const std::vector<int>& order) {
    for (int soldier : order) {
        if (!FramesUntil(driver, [&m] { return m.GetFeatureStep() == Q::BonusChoosing; })) {
            ADD_FAILURE() << "no pick offered before soldier " << soldier << ", step " << m.GetFeatureStep();
            return false;
        }
        if (!m.PickSoldier(soldier)) {
            ADD_FAILURE() << "soldier " << soldier << " refused";
            return false;
        }
    }
    if (!FramesUntil(driver, [&m] { return m.GetFeatureStep() == Q::BonusComplete; })) {
        ADD_FAILURE() << "the round did not complete, step " << m.GetFeatureStep() << ", picks " << m.GetPicksLeft();
        return false;
    }
    return FramesUntil(driver, [&m] { return m.FinishBonusRound(); });
}

// Deals by hand: soldier 1 the King, 2 and 3 two picks, the others 1..12 total bets (soldier n + 1
// holds n - 2 total bets).
void DealByHand(QuilbrayProbe& m, int totalBet) {
    m.SetSoldier(0, Q::SoldierPrizeKing, 5);
    m.SetSoldier(1, Q::SoldierPrizePicks, 2);
    m.SetSoldier(2, Q::SoldierPrizePicks, 2);
    for (int s = 3; s < 15; ++s)
        m.SetSoldier(s, Q::SoldierPrizeCredits, (s - 2) * totalBet);
}

} // namespace

TEST(VideoSlotQuilbrayBonusTest, TheDealHoldsOneKingTwoPickPrizesAndTwelveCreditPrizes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuilbrayProbe& m = *start.m;
    int kings = 0;
    int picks = 0;
    for (int s = 0; s < 15; ++s) {
        const Q::Soldier& soldier = m.GetSoldier(s);
        EXPECT_EQ(soldier.state, s == m.GetChosenSoldier() ? Q::SoldierHighlighted : Q::SoldierStanding);
        if (soldier.kind == Q::SoldierPrizeKing) {
            ++kings;
            EXPECT_EQ(soldier.value, 5);
        } else if (soldier.kind == Q::SoldierPrizePicks) {
            ++picks;
            EXPECT_EQ(soldier.value, 2);
        } else {
            EXPECT_EQ(soldier.value % start.totalBet, 0) << "a whole number of total bets";
            EXPECT_GE(soldier.value, start.totalBet);
            EXPECT_LE(soldier.value, 7 * start.totalBet);
        }
    }
    EXPECT_EQ(kings, 1);
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(m.GetPicksLeft(), 5);
    EXPECT_EQ(m.BonusTotal(), 0);
}

TEST(VideoSlotQuilbrayBonusTest, RoundsPayWhatTheLedgerSays) {
    struct Case {
        const char* name;
        std::vector<int> order;
        int64_t totalBets; // the bonus win in total bets
    };
    // Soldier n + 1 (n >= 3) holds n - 2 total bets; soldier 1 the King, 2 and 3 two picks.
    const std::vector<Case> cases = {
        {"the King first pays 10 total bets", {0, 3, 4, 5, 6}, 10 + 1 + 2 + 3 + 4},
        {"the King later multiplies what was collected", {3, 4, 0, 5, 6}, (1 + 2) * 5 + 3 + 4},
        {"two more picks: one pick more than before", {1, 3, 4, 5, 6, 7, 8}, 1 + 2 + 3 + 4 + 5 + 6},
        {"both pick prizes and the King last", {1, 2, 3, 4, 5, 6, 7, 8, 0}, (1 + 2 + 3 + 4 + 5 + 6) * 5},
        {"credits only", {14, 13, 12, 11, 10}, 12 + 11 + 10 + 9 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        BonusStart start = OpenBonus(driver);
        ASSERT_NE(start.m, nullptr);
        QuilbrayProbe& m = *start.m;
        DealByHand(m, static_cast<int>(start.totalBet));
        ASSERT_TRUE(PlayPicks(driver, m, c.order));
        EXPECT_EQ(m.GetPicksLeft(), 0);
        // Every soldier not picked shows his prize at the end, and nothing more is added.
        ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetPhase() != PhaseBonusGame; }));
        EXPECT_EQ(m.BonusTotal(), c.totalBets * start.totalBet);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m.GetCredits(), start.creditsAfterBet + start.spinWin + c.totalBets * start.totalBet);
        EXPECT_EQ(m.BonusRounds(), 1);
        EXPECT_TRUE(m.IsBonusSettled());
    }
}

TEST(VideoSlotQuilbrayBonusTest, StoneSoldiersAreNotPickedAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuilbrayProbe& m = *start.m;
    DealByHand(m, static_cast<int>(start.totalBet));
    ASSERT_TRUE(m.PickSoldier(5));
    EXPECT_FALSE(m.PickSoldier(6)) << "one pick at a time";
    ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetFeatureStep() == Q::BonusChoosing; }));
    EXPECT_EQ(m.GetSoldier(5).state, Q::SoldierStone);
    EXPECT_FALSE(m.PickSoldier(5));
    EXPECT_EQ(m.GetPicksLeft(), 4);
    EXPECT_EQ(m.BonusTotal(), 3 * start.totalBet);
}

TEST(VideoSlotQuilbrayBonusTest, TheDevelopersAutoSpinPaysTwentyOneTotalBetsAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuilbrayProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t before = m->GetCredits();
    m->SetAutoPlay(true);
    driver.ReleaseKey(OIS::KC_1);
    driver.ReleaseKey(OIS::KC_B);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin; }));
    m->SetAutoPlay(false);
    EXPECT_EQ(m->GetScreen(), ScreenReels);
    const int64_t totalBet = int64_t{m->GetBetPerLine()} * m->GetLinesPlayed();
    ASSERT_EQ(totalBet, 125) << "the developer outcome spins at the maximum bet";
    const int64_t spinWin = WindowWin(EffectiveWindow(*m), 5, 25);
    EXPECT_EQ(m->BonusTotal(), 21 * 125);
    bool record = false;
    for (const WinRecord& win : m->GetWins())
        if (win.text == "Bonus Paid:2,625") record = true;
    EXPECT_TRUE(record);
    ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0; }));
    EXPECT_EQ(m->GetCredits(), before - 125 + spinWin + 21 * 125);
    EXPECT_EQ(m->BonusRounds(), 1);
}

TEST(VideoSlotQuilbrayBonusTest, NoSecondBonusInTheSamePaidSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    BonusStart start = OpenBonus(driver);
    ASSERT_NE(start.m, nullptr);
    QuilbrayProbe& m = *start.m;
    DealByHand(m, static_cast<int>(start.totalBet));
    ASSERT_TRUE(PlayPicks(driver, m, {3, 4, 5, 6, 7}));
    ASSERT_TRUE(driver.WaitForIdle());
    // The Bonus symbols still on the reels (a re-spin under stones would leave them there) start
    // nothing more until the next paid spin.
    EXPECT_TRUE(m.IsBonusSettled());
    EXPECT_FALSE(m.CheckBonusGameTrigger());
    driver.Frame(200);
    ASSERT_TRUE(driver.Spin());
    EXPECT_FALSE(m.IsBonusSettled());
}

// Leaving in the middle of the bonus plays the rest at once as the insta-spin does: a pick on its
// way is revealed, then every pick left takes the first soldier still standing. With the hand-dealt
// soldiers (0 the King, 1 and 2 two more picks, soldier s of 3..14 s - 2 total bets) the ledger is:
//   before the first pick: 0 (the King first: 10), 1, 2 (picks 5 -> 6), 3..8: 10 + 21 = 31;
//   a pick on its way (4: 2): then 0 (x5: 10), 1, 2, 3, 5, 6, 7, 8: 10 + 1 + 3 + 4 + 5 + 6 = 29;
//   the King on his way after 3 and 4 (1 + 2, x5: 15): then 1, 2, 5, 6, 7, 8: 15 + 18 = 33;
//   after 3 and 14 (13): then 0 (x5: 65), 1, 2, 4, 5, 6, 7: 65 + 2 + 3 + 4 + 5 = 79.
TEST(VideoSlotQuilbrayBonusTest, LeavingInTheMiddlePlaysTheRestAtOnceAndPaysItOnce) {
    struct Case {
        const char* name;
        std::vector<int> picksBefore; // applied before leaving
        int lastPick;                 // picked just before leaving (-1: none)
        int64_t totalBets;
    };
    const std::vector<Case> cases = {
        {"before the first pick", {}, -1, 31},
        {"a pick on its way", {}, 4, 29},
        {"the King on his way after credits", {3, 4}, 0, 33},
        {"after two picks", {3, 14}, -1, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        BonusStart start = OpenBonus(driver);
        ASSERT_NE(start.m, nullptr);
        QuilbrayProbe& m = *start.m;
        DealByHand(m, static_cast<int>(start.totalBet));
        for (int soldier : c.picksBefore) {
            ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetFeatureStep() == Q::BonusChoosing; }));
            ASSERT_TRUE(m.PickSoldier(soldier));
        }
        ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetFeatureStep() == Q::BonusChoosing; }));
        if (c.lastPick >= 0) {
            ASSERT_TRUE(m.PickSoldier(c.lastPick));
            driver.Frame(3);
        }
        const SeatRecord* seat = m.GetSeatRecord();
        ASSERT_NE(seat, nullptr);
        const int64_t seatBefore = seat->seatBalance;
        m.CashOut(true);
        EXPECT_EQ(seat->seatBalance,
                  seatBefore + (start.creditsAfterBet + start.spinWin + c.totalBets * start.totalBet) *
                                   m.GetDenominationValue());
        EXPECT_EQ(m.BonusRounds(), 1) << "the round is recorded once";
        driver.Leave();
        std::vector<uint8_t> record(112, 0);
        ASSERT_EQ(driver.Stats().ReadStats(270, driver.PlayerId(), record.data(), 112, false), 112);
        EXPECT_EQ(record[80], 1);
        EXPECT_EQ(record[88], 1);
    }
}

TEST(VideoSlotQuilbrayBonusTest, LeavingAfterTheLastClickPaysTheRoundOnce) {
    // The five picks are made and the round-complete click given; the player leaves while the
    // transition plays out (the round not yet settled) or in the pause back on the reels (settled,
    // its record in the win list): the round is paid and recorded once.
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "in the pause on the reels" : "during the closing transition");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        BonusStart start = OpenBonus(driver);
        ASSERT_NE(start.m, nullptr);
        QuilbrayProbe& m = *start.m;
        DealByHand(m, static_cast<int>(start.totalBet));
        ASSERT_TRUE(PlayPicks(driver, m, {3, 4, 5, 6, 7}));
        const int64_t totalBets = 1 + 2 + 3 + 4 + 5;
        if (settled) {
            ASSERT_TRUE(FramesUntil(driver, [&m] { return m.GetPhase() == PhaseBonusGameEnded; }));
        } else {
            ASSERT_EQ(m.GetFeatureStep(), Q::BonusTransitionOut);
        }
        const SeatRecord* seat = m.GetSeatRecord();
        ASSERT_NE(seat, nullptr);
        const int64_t seatBefore = seat->seatBalance;
        m.CashOut(true);
        EXPECT_EQ(seat->seatBalance, seatBefore + (start.creditsAfterBet + start.spinWin + totalBets * start.totalBet) *
                                                      m.GetDenominationValue());
        EXPECT_EQ(m.BonusRounds(), 1);
    }
}
