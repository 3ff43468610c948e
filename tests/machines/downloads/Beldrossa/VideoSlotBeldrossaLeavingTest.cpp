// Leaving the Beldrossa machine in the middle of its features plays them out at once and pays them once
// with the spin: checked on the player's balance on disk against a ledger worked apart from the code (the
// window's lines from BeldrossaProbe.h, the prizes of the turkeys shot, the turkeys' multipliers), and
// on the rounds recorded. A shoot played out at once takes at least three shots, each paying at least
// 15 x the line bet, and keeps every prize already won.
#include "machines/downloads/Beldrossa/VideoSlotBeldrossa.h"

#include "BeldrossaFlows.h"
#include "BeldrossaProbe.h"
#include "progress/StatsManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BeldrossaTesting;
using B = VideoSlotBeldrossa;

namespace {

constexpr int64_t StartCents = 100000;
// Three shots at the least prize, 15 x the line bet of 1.
constexpr int64_t LeastShoot = 3 * 15;

// The machine with the turkeys of its shoot read as it cashes out on leaving: which are shot.
class ShootLeaving : public BeldrossaProbe {
public:
    using BeldrossaProbe::BeldrossaProbe;
    std::vector<bool>* shotAtCashOut = nullptr;
    void CashOut(bool leaving) override {
        BeldrossaProbe::CashOut(leaving);
        if (!leaving || !shotAtCashOut) return;
        shotAtCashOut->clear();
        for (const BeldrossaTurkey& t : GetTurkeys())
            shotAtCashOut->push_back(t.state != 0);
    }
};

struct Visit {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn().Developer()};
    ShootLeaving* m = nullptr;
    std::vector<bool> shot; // the turkeys of the shoot shot once the machine cashed out
    Visit() {
        m = driver.Start<ShootLeaving>();
        m->shotAtCashOut = &shot;
        EXPECT_TRUE(driver.Load());
        EXPECT_TRUE(driver.Insert("20"));
    }
    // Leaves and returns what the visit won: the balance on disk against the start and the bet.
    int64_t LeaveAndWon() {
        driver.Leave();
        return driver.RealBalanceOnDisk() - StartCents + 20;
    }
    // The rounds of the shoot in the stored record, and their total.
    std::pair<uint32_t, int64_t> StoredRounds() {
        std::vector<uint8_t> record(112, 0);
        driver.Stats().ReadStats(215, driver.PlayerId(), record.data(), 112, false);
        return {LittleEndian::Get32(record, 88), static_cast<int64_t>(LittleEndian::Get64(record, 104))};
    }
};

} // namespace

// Leaving at each step of a shoot: on the directions (nothing shot), after two shots with the second
// turkey still running, and on the end box. The shoot is played out at once from where it stands: it
// keeps the prizes of the turkeys shot and shoots on by its rules (at least three shots in all), the
// spin pays its lines, each once; one round is recorded with the shoot's total, which the balance
// holds. The shoot's ledger is the prizes drawn for the turkeys shot by the end (each at least 15 x
// the line bet), read from the field when the shoot opened, plus 1000 x the line bet when all twenty
// fell.
TEST(VideoSlotBeldrossaLeavingTest, LeavingTheShootPlaysItOutAtOnceAndPaysItOnce) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Visit v;
        auto& m = *v.m;
        ASSERT_TRUE(SpinOn(v.driver, m, ShootStops));
        ASSERT_TRUE(RunUntil(v.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
        const int64_t spin = BeldrossaProbe::LedgerPay(m.GetWindow(), 1, 20);
        const std::vector<int64_t> prizes = ArrangeFourShotShoot(m);
        int64_t shoot = 0;
        if (step == 1) {
            m.ClickAt(0.5f, 0.5f);
            ASSERT_TRUE(ShootAndSettle(v.driver, m, 0));
            ASSERT_TRUE(RunUntil(v.driver, [&] { return m.GetBonusStage() == B::ShootAiming; }));
            m.ClickTurkey(5);
            ASSERT_EQ(m.GetBonusStage(), B::ShootShot);
            shoot = prizes[0] + prizes[5];
        } else if (step == 2) {
            m.ClickAt(0.5f, 0.5f);
            for (int shot = 0; shot < 4; ++shot)
                ASSERT_TRUE(ShootAndSettle(v.driver, m, shot));
            ASSERT_EQ(m.GetBonusStage(), B::ShootEndBox);
            shoot = prizes[0] + prizes[1] + prizes[2] + prizes[3];
        }
        const int64_t won = v.LeaveAndWon();
        const auto stored = v.StoredRounds();
        ASSERT_EQ(v.shot.size(), prizes.size());
        int shots = 0;
        int64_t ledger = 0;
        for (size_t i = 0; i < prizes.size(); ++i) {
            if (!v.shot[i]) continue;
            ++shots;
            ledger += prizes[i];
        }
        if (shots == 20) ledger += 1000;
        EXPECT_EQ(stored.first, 1u);
        EXPECT_EQ(won, spin + ledger);
        EXPECT_EQ(stored.second, ledger);
        if (step == 2) {
            EXPECT_EQ(shots, 4) << "the shoot was over";
            EXPECT_EQ(ledger, shoot);
        } else {
            EXPECT_GE(shots, 3) << "a shoot takes at least three shots";
            if (step == 1) {
                EXPECT_TRUE(v.shot[0] && v.shot[5]) << "the turkeys shot are kept";
                EXPECT_GT(shots, 2) << "the turkeys not yet shot are shot";
                EXPECT_GE(ledger, shoot + 15) << "at least one more turkey, at 15 x the line bet or more";
            }
            EXPECT_GE(ledger, LeastShoot);
        }
    }
}

// Leaving in the middle of a hunt: every marked turkey falls at once with the shots it drew, and the
// spin is paid with their multipliers.
TEST(VideoSlotBeldrossaLeavingTest, LeavingTheHuntFellsTheTurkeysAtOnce) {
    for (int frames : {0, 20, 60}) {
        SCOPED_TRACE(frames);
        Visit v;
        auto& m = *v.m;
        ASSERT_TRUE(SpinOn(v.driver, m, TwoWildStops));
        ASSERT_TRUE(RunUntil(v.driver, [&] { return m.GetPhase() == PhaseInGameBonus; }));
        v.driver.Frame(frames);
        ASSERT_EQ(m.GetPhase(), PhaseInGameBonus);
        const BeldrossaProbe::FallenCells marked = m.Marked();
        ASSERT_EQ(marked.size(), 2u);
        const BeldrossaProbe::Window window = m.GetWindow();
        EXPECT_EQ(v.LeaveAndWon(), BeldrossaProbe::LedgerPay(window, 1, 20, marked));
        EXPECT_EQ(v.StoredRounds().first, 0u);
    }
}

// A spin starting both: leaving while the shoot's trigger shows (the shoot is opened and played out at
// once, then the hunt's turkeys fall at once), in the shoot (played out from where it stands, then the
// hunt is settled), and in the hunt after the shoot (the held record is paid once with the multiplied
// lines).
TEST(VideoSlotBeldrossaLeavingTest, LeavingASpinWithBothFeatures) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Visit v;
        auto& m = *v.m;
        ASSERT_TRUE(SpinOn(v.driver, m, BothStops));
        int64_t shoot = 0;
        if (step == 0) {
            ASSERT_TRUE(RunUntil(v.driver, [&] { return m.GetPhase() == PhaseBonusGameTriggered; }));
        } else {
            ASSERT_TRUE(RunUntil(v.driver, [&] { return m.GetBonusStage() == B::ShootDirections; }));
        }
        const BeldrossaProbe::Window window = m.GetWindow();
        if (step > 0) {
            const std::vector<int64_t> prizes = ArrangeFourShotShoot(m);
            m.ClickAt(0.5f, 0.5f);
            ASSERT_TRUE(ShootAndSettle(v.driver, m, 0));
            shoot = prizes[0];
            if (step == 2) {
                for (int shot = 1; shot < 4; ++shot)
                    ASSERT_TRUE(ShootAndSettle(v.driver, m, shot));
                shoot = prizes[0] + prizes[1] + prizes[2] + prizes[3];
                ASSERT_TRUE(RunUntil(v.driver, [&] {
                    m.ClickAt(0.5f, 0.5f);
                    return m.GetPhase() == PhaseInGameBonus;
                }));
                ASSERT_TRUE(m.IsBonusWinHeldBack());
                v.driver.Frame(10);
            }
        }
        // The spin's one marked turkey: the wild on reel 1, row 1.
        BeldrossaProbe::FallenCells fallen;
        m.fallenAtCashOut = &fallen;
        const int64_t won = v.LeaveAndWon();
        ASSERT_EQ(fallen.size(), 1u);
        ASSERT_EQ(fallen.count({0, 1}), 1u);
        const auto stored = v.StoredRounds();
        EXPECT_EQ(stored.first, 1u);
        EXPECT_EQ(won, stored.second + BeldrossaProbe::LedgerPay(window, 1, 20, fallen));
        if (step == 2) {
            EXPECT_EQ(stored.second, shoot);
        } else {
            EXPECT_GE(stored.second, shoot);
            EXPECT_GE(stored.second, LeastShoot);
        }
    }
}
