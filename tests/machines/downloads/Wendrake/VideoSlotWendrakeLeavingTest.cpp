// Leaving the Wendrake machine in the middle of a table game: what the game has decided is paid
// with the spin, once, and the round is recorded in its block. The ledger, worked out here apart
// from the code: $20 inserted (2000 cents), the triggering spin costs 25 credits and pays nothing on
// its lines, so the balance ends at balance - 2000 + (credits - 25 + owed) x cents per credit,
// where `owed` is
//   - blackjack and war: the chips in hand, with the stakes of a hand not yet decided given back;
//     a hand whose decisions are all made (the dealer's turn) or a war gone to is played out;
//   - keno: the prize of all 20 balls against the picks, the picks not made going to the lowest
//     free numbers.
#include "machines/downloads/Wendrake/VideoSlotWendrake.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "machines/downloads/Wendrake/WendrakeProbe.h"
#include "machines/downloads/Wendrake/WendrakeTableDriving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace WendrakeTable;
using namespace LittleEndian;

namespace {

// A diamond of `rank`.
WendrakeProbe::Card D(int rank) {
    return {rank, 3};
}

struct LeaveCase {
    const char* name;
    int game;
    // Plays up to the moment of leaving; returns the credits owed by hand (-1: failed to get there).
    std::function<int64_t(HeadlessMachineDriver&, WendrakeProbe&)> playTo;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

bool Until(HeadlessMachineDriver& d, WendrakeProbe& m, int state) {
    return FramesUntil(d, [&m, state] { return m.GetBonusState() == state; });
}

bool UntilFaded(HeadlessMachineDriver& d, WendrakeProbe& m, int state) {
    return FramesUntil(d, [&m, state] { return m.GetBonusState() == state && m.FadeFinished(); });
}

const LeaveCase Cases[] = {
    {"blackjack welcome page: the stake", 0, [](HeadlessMachineDriver&, WendrakeProbe& m) { return m.Stake(); }},
    {"blackjack betting with 200 chips", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         m.SetPlayerChips(200);
         return 200;
     }},
    {"blackjack deal under way: the stake back", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Ten), D(Six), D(Nine), D(Ten)});
         d.Frame(20);
         return m.GetBonusState() == W::BlackjackDeal ? 200 : -1;
     }},
    {"blackjack player's turn: the stake back", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Ten), D(Six), D(Nine), D(Ten)}, true);
         return UntilFaded(d, m, W::BlackjackDecide) && m.GetCurrentSeat() == 0 ? 200 : -1;
     }},
    {"blackjack doubled, its card on the way: both stakes back", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Six), D(Ten), D(Five), D(Seven), D(Ten)}, true);
         if (!UntilFaded(d, m, W::BlackjackDecide)) return -1;
         m.Click(W::ButtonDoubleDown);
         d.Frame();
         return m.GetBonusState() == W::BlackjackHit ? 200 : -1;
     }},
    {"blackjack dealer's turn: played out, 19 beats 17 (100 + 2 x 100)", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         // Dealer ace (down) and 6 hits soft 17: a 10, hard 17, stands.
         Bet(d, m, 200, {D(Ten), D(Ace), D(Nine), D(Six), D(Ten)}, true);
         if (!UntilFaded(d, m, W::BlackjackDecide)) return -1;
         m.Click(W::ButtonStand);
         return FramesUntil(d, [&m] { return m.GetCurrentSeat() == 1; }) ? 300 : -1;
     }},
    {"blackjack result shown: the settled chips", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Ace), D(Two), D(King), D(Three)});
         return Until(d, m, W::BlackjackResult) ? 500 : -1;
     }},
    {"blackjack award taken", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         m.SetPlayerChips(88);
         m.Click(W::ButtonTakeAward);
         return m.GetBonusState() == W::BlackjackOver ? 88 : -1;
     }},
    {"blackjack out of chips: nothing", 0,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 100, {D(Ten), D(Ace), D(Nine), D(King)});
         if (!Until(d, m, W::BlackjackResult)) return -1;
         m.ClickAnywhere();
         return Until(d, m, W::BlackjackOver) ? 0 : -1;
     }},
    {"war tie not yet decided: the bet back", 2,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Seven), D(Seven)}, true);
         return UntilFaded(d, m, W::WarDecide) ? 200 : -1;
     }},
    {"war gone to: played out, a nine against a nine wins (0 + 100 + 200)", 2,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Seven), D(Seven), D(Two), D(Two), D(Two), D(Nine), D(Nine)}, true);
         if (!UntilFaded(d, m, W::WarDecide)) return -1;
         m.Click(W::ButtonWar);
         return FramesUntil(d, [&m] { return m.GetBonusState() == W::WarDealerWarCards; }) ? 300 : -1;
     }},
    {"war surrender chosen: half the bet back (100 + 50)", 2,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Queen), D(Queen)}, true);
         if (!UntilFaded(d, m, W::WarDecide)) return -1;
         m.Click(W::ButtonSurrender);
         return 150;
     }},
    {"war cards dealt, the round decided: queen over ten (100 + 200)", 2,
     [](HeadlessMachineDriver& d, WendrakeProbe& m) -> int64_t {
         if (!PassWelcome(d, m)) return -1;
         Bet(d, m, 200, {D(Queen), D(Ten)}, true);
         return FramesUntil(d, [&m] { return m.GetBonusState() == W::WarDecide; }) ? 300 : -1;
     }},
};

// The keno prize of all 20 balls for these picks, in credits at a total bet of 25.
int64_t KenoPrize(const std::vector<int32_t>& draws, const std::vector<int32_t>& picks) {
    const int64_t pay[21] = {1000, 50,    30,    15,     5,      10,     15,     30,     50,     75,    150,
                             400,  3100,  10000, 25000,  50000,  100000, 150000, 200000, 300000, 500000};
    int matches = 0;
    for (int32_t n : draws)
        matches += std::find(picks.begin(), picks.end(), n) != picks.end() ? 1 : 0;
    return pay[matches] * 25;
}

class WendrakeLeavingTest : public ::testing::TestWithParam<LeaveCase> {};

void LeaveAndCheck(HeadlessMachineDriver& driver, WendrakeProbe& m, int game, int64_t credits, int64_t owed) {
    const int64_t cents = m.GetDenominationValue();
    const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
    driver.Leave();
    EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits - 25 + owed) * cents);
    std::vector<uint8_t> record(160, 0);
    driver.Stats().ReadStats(143, driver.PlayerId(), record.data(), 160, false);
    const size_t block = 88 + 24 * static_cast<size_t>(game);
    EXPECT_EQ(Get32(record, block), 1u) << "the round recorded once";
    EXPECT_EQ(static_cast<int64_t>(Get64(record, block + 16)), owed);
    EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), owed) << "credits won";
}

} // namespace

TEST_P(WendrakeLeavingTest, LeavingPaysWhatTheGameHasDecidedOnce) {
    const LeaveCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    int64_t credits = 0;
    WendrakeProbe* m = StartGame(driver, c.game, credits);
    ASSERT_NE(m, nullptr);
    const int64_t owed = c.playTo(driver, *m);
    ASSERT_GE(owed, 0) << "the game did not reach the moment of leaving";
    LeaveAndCheck(driver, *m, c.game, credits, owed);
}

INSTANTIATE_TEST_SUITE_P(Moments, WendrakeLeavingTest, ::testing::ValuesIn(Cases));

TEST(WendrakeKenoLeavingTest, PicksNotMadeGoToTheLowestFreeNumbersAndEveryBallIsDrawn) {
    for (int marked : {0, 7, 20}) {
        SCOPED_TRACE(marked);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        int64_t credits = 0;
        WendrakeProbe* m = StartGame(driver, 1, credits);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(PassWelcome(driver, *m));
        // The player marks from 79 down; the rest would be 0, 1, 2 ...
        std::vector<int32_t> picks;
        for (int n = 79; n > 79 - marked; --n) {
            m->ClickKeno(n);
            picks.push_back(n);
        }
        for (int n = 0; static_cast<int>(picks.size()) < 20; ++n)
            picks.push_back(n);
        if (marked == 20) {
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetKenoRevealed() == 3; }));
        }
        LeaveAndCheck(driver, *m, 1, credits, KenoPrize(m->GetKenoDraws(), picks));
    }
}

// Leaving while the trigger shows opens the game and plays it out as the insta-spin does: blackjack
// and war pay the stake drawn at the start (7 to 15 total bets of 25, an odd one raised to the next
// even number), keno the draw played with the lowest numbers picked (at least 5 total bets); the
// round is recorded once in its game's block and paid with the spin.
TEST(WendrakeTriggerLeavingTest, LeavingWhileTheTriggerShowsPlaysTheGameOut) {
    std::vector<int64_t> stakes;
    for (int k = 7; k <= 15; ++k)
        stakes.push_back(k * 25 + (k % 2));
    for (int game : {0, 1, 2}) {
        SCOPED_TRACE(game);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
        auto* m = driver.Start<WendrakeProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        ASSERT_TRUE(OneCreditOnAllLines(*m));
        const int64_t credits = m->GetCredits();
        m->LandNextSpinsOn(TriggerStops(game));
        ASSERT_TRUE(driver.Spin());
        ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
        const int64_t cents = m->GetDenominationValue();
        const int64_t balanceBefore = driver.Roster().GetCurrentRealWorldBalance();
        driver.Leave();
        std::vector<uint8_t> record(160, 0);
        driver.Stats().ReadStats(143, driver.PlayerId(), record.data(), 160, false);
        const size_t block = 88 + 24 * static_cast<size_t>(game);
        EXPECT_EQ(Get32(record, block), 1u) << "the game is played once";
        const int64_t paid = static_cast<int64_t>(Get64(record, block + 16));
        if (game == 1)
            EXPECT_GE(paid, 5 * 25);
        else
            EXPECT_NE(std::find(stakes.begin(), stakes.end(), paid), stakes.end()) << paid;
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 72)), paid) << "credits won";
        EXPECT_EQ(driver.Roster().GetCurrentRealWorldBalance(), balanceBefore - 2000 + (credits - 25 + paid) * cents);
    }
}

// The developer's insta-spin takes the award at once (blackjack and war: the stake; keno: the draw
// played with the lowest numbers picked), switched on before the game or in its middle.
TEST(WendrakeInstaSpinTest, TheInstaSpinSettlesTheGameAtOnce) {
    for (int game : {0, 1, 2}) {
        for (bool midGame : {false, true}) {
            SCOPED_TRACE(std::to_string(game) + (midGame ? " switched on in the game" : " switched on before"));
            HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
            auto* m = driver.Start<WendrakeProbe>();
            ASSERT_TRUE(driver.Load());
            ASSERT_TRUE(driver.Insert("20"));
            ASSERT_TRUE(OneCreditOnAllLines(*m));
            const int64_t credits = m->GetCredits();
            m->LandNextSpinsOn(TriggerStops(game));
            ASSERT_TRUE(driver.Spin());
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGameTriggered; }));
            int64_t owed = -1;
            if (midGame) {
                ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() == PhaseBonusGame; }));
                ASSERT_TRUE(PassWelcome(driver, *m));
                if (game == 1) {
                    m->ClickKeno(70);
                    std::vector<int32_t> picks = {70};
                    for (int n = 0; picks.size() < 20; ++n)
                        picks.push_back(n);
                    owed = KenoPrize(m->GetKenoDraws(), picks);
                } else {
                    m->SetPlayerChips(444);
                    owed = 444;
                }
            }
            m->SetInstant(true);
            if (!midGame) {
                ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPhase() != PhaseBonusGameTriggered; }));
                if (game == 1) {
                    std::vector<int32_t> picks;
                    for (int n = 0; n < 20; ++n)
                        picks.push_back(n);
                    owed = KenoPrize(m->GetKenoDraws(), picks);
                } else {
                    owed = m->Stake();
                }
            }
            ASSERT_TRUE(
                FramesUntil(driver, [m] { return m->GetPhase() == PhaseShowingWin || m->GetPhase() == PhaseReady; }));
            m->SetInstant(false);
            EXPECT_EQ(m->GetBonusState(), W::BonusIdle);
            m->DoCommand(CommandCollect);
            ASSERT_TRUE(FramesUntil(driver, [m] { return m->GetPendingWin() == 0; }));
            EXPECT_EQ(m->GetCredits(), credits - 25 + owed);
        }
    }
}
