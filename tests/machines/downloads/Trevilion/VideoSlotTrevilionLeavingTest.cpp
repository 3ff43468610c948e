// Leaving the Trevilion machine at each step of each bonus pays the spin and what the bonus holds or
// has decided once, the choices left made on the first balls, targets or pucks still free, and
// records the bonus once. The ledger: the spin's lines worked by hand from the strips (one credit on
// 25 lines), the bonus from its draws by the rules, the balance on disk.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "TrevilionProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace TrevilionTesting;
using M = VideoSlotTrevilion;

namespace {

constexpr int TotalBet = 25;
constexpr int Multipliers[5] = {2, 3, 5, 10, 20};

// B-Ball: the balls shot in this order (the rest of 0..4 in order after them) until the first miss.
int64_t BBallWin(const BonusDraws& d, std::vector<int> shots) {
    for (int k = 0; k < 5; ++k)
        if (std::find(shots.begin(), shots.end(), k) == shots.end()) shots.push_back(k);
    int makes = 0;
    for (int ball : shots) {
        if (d.bballOutcomes[static_cast<size_t>(ball)] == 2) break;
        ++makes;
    }
    return makes == 0 ? TotalBet : static_cast<int64_t>(TotalBet) * Multipliers[makes - 1];
}

// Soccer: three kicks, these first and then the first targets not kicked; twice the prize on a hit.
int64_t SoccerWin(const BonusDraws& d, std::vector<int> kicks) {
    for (int k = 0; k < 5 && kicks.size() < 3; ++k)
        if (std::find(kicks.begin(), kicks.end(), k) == kicks.end()) kicks.push_back(k);
    int64_t won = 0;
    for (int t : kicks)
        won += static_cast<int64_t>(d.soccerPrizes[static_cast<size_t>(t)]) *
               (d.soccerHits[static_cast<size_t>(t)] ? 2 : 1);
    return won;
}

// Hockey: these pucks first, then the first pucks not shot, until a save or the fifth goal.
int64_t HockeyWin(const BonusDraws& d, std::vector<int> shots) {
    for (int k = 0; k < 5; ++k)
        if (std::find(shots.begin(), shots.end(), k) == shots.end()) shots.push_back(k);
    int64_t sum = 0;
    for (size_t i = 0; i < shots.size(); ++i) {
        const size_t puck = static_cast<size_t>(shots[i]);
        if (d.hockeySaved[puck]) return sum == 0 ? TotalBet : sum;
        if (i == 4) return 2 * sum;
        sum += d.hockeyPrizes[puck];
    }
    return sum;
}

struct Trip {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    TrevilionProbe* m = nullptr;
    int64_t balance = 0;
    int64_t creditsAfterBet = 0;
    int64_t cents = 1;
    std::vector<BonusDraws> draws;

    // $20 in, one credit on 25 lines, a spin on these stops of the machine's own, frames until it lands.
    bool SpinOn(const TrevilionProbe::Stops& stops) {
        m = driver.Start<TrevilionProbe>();
        m->keptDraws = &draws;
        if (!driver.Load()) return false;
        balance = driver.RealBalanceOnDisk();
        if (!driver.Insert("20")) return false;
        cents = DenominationValues[m->GetDenominationIndex()];
        m->SetBetAndLines(1, 25);
        m->LandNextSpinsOn(stops);
        if (!driver.Spin()) return false;
        creditsAfterBet = m->GetCredits();
        return FramesUntil(
            driver, [&] { return m->GetPhase() != PhaseSpinning; }, 2000);
    }
    bool ToState(int state) {
        return FramesUntil(
            driver, [&] { return m->GetBonusState() == state; }, 5000);
    }
    std::vector<uint8_t> LeaveAndRead() {
        driver.Leave();
        std::vector<uint8_t> record(M::StatsRecordSize, 0);
        EXPECT_EQ(driver.Stats().ReadStats(M::GameId, driver.PlayerId(), record.data(), M::StatsRecordSize, false),
                  M::StatsRecordSize);
        return record;
    }
    void ExpectPaid(int64_t owed) {
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance - 2000 + (creditsAfterBet + owed) * cents);
    }
};

void ExpectOneRound(const std::vector<uint8_t>& record, int kind, int64_t won) {
    for (int k = 0; k < 3; ++k) {
        const size_t at = M::BonusBlockOffset(k);
        EXPECT_EQ(LittleEndian::Get32(record, at), k == kind ? 1u : 0u) << k;
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, at + 16)), k == kind ? won : 0) << k;
    }
}

// Reel 1 shows the hoop over a basketball; the lines pay TennisBall x2 on line 9 (2) and TennisBall
// x4 on line 13 (50).
const TrevilionProbe::Stops BBallStops = {58, 50, 19, 29, 19};
constexpr int64_t BBallLines = 52;

TEST(VideoSlotTrevilionLeavingTest, LeavingTheBBallBonusPaysItOnce) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        Trip trip;
        ASSERT_TRUE(trip.SpinOn(BBallStops));
        ASSERT_EQ(trip.m->GetPhase(), PhaseInGameBonusTriggered);
        std::vector<int> shots;
        if (step >= 1) {
            ASSERT_TRUE(trip.ToState(M::BBallFadeIn));
            trip.m->SetBBallOutcomes({0, 2, 1, 0, 0});
        }
        if (step >= 2) {
            ASSERT_TRUE(trip.ToState(M::BBallAim));
            ASSERT_TRUE(trip.m->BBallShoot(3));
            shots.push_back(3);
            if (step == 2) {
                ASSERT_TRUE(trip.ToState(M::BBallMakeShown));
            }
        }
        if (step == 4) {
            ASSERT_TRUE(trip.ToState(M::BBallAim));
            ASSERT_TRUE(trip.m->BBallShoot(1));
            shots.push_back(1);
            ASSERT_TRUE(trip.ToState(M::BBallPause));
        }
        ASSERT_EQ(trip.draws.size(), step == 0 ? 0u : 1u);
        const std::vector<uint8_t> record = trip.LeaveAndRead();
        ASSERT_EQ(trip.draws.size(), 1u);
        const int64_t bonus = BBallWin(trip.draws[0], shots);
        ExpectOneRound(record, T::BBallBonus, bonus);
        trip.ExpectPaid(BBallLines + bonus);
    }
}

// SoccerGoals on the bottom row of reels 1..3; the lines pay GolfBall on lines 1, 18, 19, 24, 25 (13).
const TrevilionProbe::Stops SoccerStops = {5, 5, 5, 32, 45};
constexpr int64_t SoccerLines = 13;

TEST(VideoSlotTrevilionLeavingTest, LeavingTheSoccerBonusPaysItOnce) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        Trip trip;
        ASSERT_TRUE(trip.SpinOn(SoccerStops));
        ASSERT_EQ(trip.m->GetPhase(), PhaseInGameBonusTriggered);
        std::vector<int> kicks;
        if (step >= 1) {
            ASSERT_TRUE(trip.ToState(M::SoccerPick));
            trip.m->SetSoccerTargets({0, 1, 0, 0, 0}, {25, 50, 75, 100, 125});
        }
        if (step == 2) {
            ASSERT_TRUE(trip.m->KickTarget(4));
            kicks.push_back(4);
            ASSERT_TRUE(trip.ToState(M::SoccerPick));
        }
        if (step == 3) {
            ASSERT_TRUE(trip.m->KickTarget(1));
            kicks.push_back(1);
            ASSERT_TRUE(trip.ToState(M::SoccerDoubling));
        }
        if (step == 4) {
            for (int t : {2, 1, 0}) {
                ASSERT_TRUE(trip.ToState(M::SoccerPick));
                ASSERT_TRUE(trip.m->KickTarget(t));
                kicks.push_back(t);
            }
            ASSERT_TRUE(trip.ToState(M::SoccerReveal));
        }
        const std::vector<uint8_t> record = trip.LeaveAndRead();
        ASSERT_EQ(trip.draws.size(), 1u);
        const int64_t bonus = SoccerWin(trip.draws[0], kicks);
        ExpectOneRound(record, T::SoccerBonus, bonus);
        trip.ExpectPaid(SoccerLines + bonus);
    }
}

// HockeyGoals on the bottom row of reels 3..5; the lines pay TennisBall x2 on lines 2, 6, 10 (6).
const TrevilionProbe::Stops HockeyStops = {62, 39, 31, 5, 5};
constexpr int64_t HockeyLines = 6;

TEST(VideoSlotTrevilionLeavingTest, LeavingTheHockeyBonusPaysItOnce) {
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        Trip trip;
        ASSERT_TRUE(trip.SpinOn(HockeyStops));
        ASSERT_EQ(trip.m->GetPhase(), PhaseInGameBonusTriggered);
        std::vector<int> shots;
        if (step >= 1) {
            ASSERT_TRUE(trip.ToState(M::HockeyPick));
            trip.m->SetHockeyPucks({0, 0, 1, 0, 0}, {25, 50, 75, 100, 125});
        }
        if (step == 2 || step == 3) {
            ASSERT_TRUE(trip.m->ShootPuck(3));
            shots.push_back(3);
            ASSERT_TRUE(trip.ToState(step == 2 ? M::HockeyPick : M::HockeyGoal));
        }
        if (step == 4) {
            ASSERT_TRUE(trip.m->ShootPuck(2));
            shots.push_back(2);
            ASSERT_TRUE(trip.ToState(M::HockeySaved));
        }
        const std::vector<uint8_t> record = trip.LeaveAndRead();
        ASSERT_EQ(trip.draws.size(), 1u);
        const int64_t bonus = HockeyWin(trip.draws[0], shots);
        ExpectOneRound(record, T::HockeyBonus, bonus);
        trip.ExpectPaid(HockeyLines + bonus);
    }
}

// B-Ball then Hockey on one spin (the hoop over a basketball on reel 1, HockeyGoals on row 1 of reels
// 3..5; the lines pay Basketball x2 on lines 5 and 15 and x3 on line 21: 50). Leaving during the B-Ball
// bonus plays it, then the Hockey bonus, at once; both are paid and recorded once.
TEST(VideoSlotTrevilionLeavingTest, LeavingBeforeAChainedHockeyBonusPlaysBothOnce) {
    // 0: during the B-Ball trigger; 1: aiming; 2: the B-Ball bonus played (balls 0 and 1 made, ball 2
    // missed: 3 total bets) and the Hockey trigger on show, the B-Ball record held.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Trip trip;
        ASSERT_TRUE(trip.SpinOn({58, 32, 33, 33, 33}));
        ASSERT_EQ(trip.m->GetActiveBonus(), T::BBallBonus);
        if (step >= 1) {
            ASSERT_TRUE(trip.ToState(M::BBallAim));
            trip.m->SetBBallOutcomes({0, 0, 2, 0, 0});
        }
        if (step == 2) {
            for (int ball = 0; ball < 3; ++ball) {
                ASSERT_TRUE(trip.ToState(M::BBallAim));
                ASSERT_TRUE(trip.m->BBallShoot(ball));
            }
            ASSERT_TRUE(FramesUntil(
                trip.driver, [&] { return trip.m->GetActiveBonus() == T::HockeyBonus; }, 5000));
            ASSERT_EQ(trip.m->GetPhase(), PhaseInGameBonusTriggered);
            ASSERT_TRUE(trip.m->HasSavedBBallWin());
            EXPECT_EQ(trip.m->GetSavedBBallWin().amount, 3 * TotalBet);
        }
        const std::vector<uint8_t> record = trip.LeaveAndRead();
        ASSERT_EQ(trip.draws.size(), 2u);
        EXPECT_EQ(trip.draws[0].kind, T::BBallBonus);
        EXPECT_EQ(trip.draws[1].kind, T::HockeyBonus);
        const int64_t bball = BBallWin(trip.draws[0], {});
        const int64_t hockey = HockeyWin(trip.draws[1], {});
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), bball);
        EXPECT_EQ(LittleEndian::Get32(record, 112), 0u);
        EXPECT_EQ(LittleEndian::Get32(record, 136), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 152)), hockey);
        trip.ExpectPaid(50 + bball + hockey);
    }
}

// Leaving while the symbols still drop lands them and plays the bonus they start.
TEST(VideoSlotTrevilionLeavingTest, LeavingWhileSymbolsDropLandsThemAndPlaysTheBonus) {
    Trip trip;
    trip.m = trip.driver.Start<TrevilionProbe>();
    trip.m->keptDraws = &trip.draws;
    ASSERT_TRUE(trip.driver.Load());
    trip.balance = trip.driver.RealBalanceOnDisk();
    ASSERT_TRUE(trip.driver.Insert("20"));
    trip.cents = DenominationValues[trip.m->GetDenominationIndex()];
    trip.m->SetBetAndLines(1, 25);
    trip.m->LandNextSpinsOn(SoccerStops);
    ASSERT_TRUE(trip.driver.Spin());
    trip.creditsAfterBet = trip.m->GetCredits();
    trip.driver.Frame(10);
    ASSERT_EQ(trip.m->GetPhase(), PhaseSpinning);
    const std::vector<uint8_t> record = trip.LeaveAndRead();
    ASSERT_EQ(trip.draws.size(), 1u);
    const int64_t bonus = SoccerWin(trip.draws[0], {});
    ExpectOneRound(record, T::SoccerBonus, bonus);
    trip.ExpectPaid(SoccerLines + bonus);
}

} // namespace
