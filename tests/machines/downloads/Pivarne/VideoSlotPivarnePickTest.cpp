// The scatter pick: the prizes dealt per Scatter from the total bet, the click that picks one, the
// count-up that never shows more than the prize, the payment with the spin's lines (never multiplied
// in free spins), the prizes left on the reels until the next spin, and leaving mid-pick.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

using namespace PivarneTesting;
using namespace LittleEndian;

namespace {

class PivarnePickTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = driver_.Start<PivarneProbe>();
        ASSERT_TRUE(driver_.Load());
        ASSERT_TRUE(driver_.Insert("20"));
    }
    void OpenPick(int bet, const PivarneProbe::Window& window) {
        m_->SetBetAndLines(bet, 25);
        m_->SetWindow(window);
        m_->EnterPick();
    }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i)
            driver_.Frame();
        return done();
    }

    HeadlessMachineDriver driver_{HeadlessOptions::Undrawn().FrameMs(40)};
    PivarneProbe* m_ = nullptr;
};

} // namespace

// Three Scatters at 25 lines x 2 credits: every prize is 1..5 total bets (50..250), drawn per Scatter.
TEST_F(PivarnePickTest, ThreeScattersHidePrizesOfOneToFiveTotalBetsEach) {
    std::set<int32_t> seen;
    for (int round = 0; round < 40; ++round) {
        OpenPick(2, ThreeScatterWindow());
        ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickChoose);
        for (auto [reel, row] : {std::pair{0, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
            const int32_t prize = m_->GetCellPrize(reel, row);
            EXPECT_EQ(prize % 50, 0) << prize;
            EXPECT_GE(prize, 50);
            EXPECT_LE(prize, 250);
            seen.insert(prize);
            EXPECT_EQ(m_->GetPickText(reel), std::to_string(prize));
        }
        EXPECT_EQ(m_->GetCellPrize(1, 1), 0);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{50, 100, 150, 200, 250}));
}

TEST_F(PivarnePickTest, FourAndFiveScattersHideTenToThirtyAndFiftyToAHundredAndFiftyTotalBets) {
    PivarneProbe::Window four = ThreeScatterWindow();
    four[0][1] = S;
    PivarneProbe::Window five = four;
    five[1][3] = S;
    for (int round = 0; round < 20; ++round) {
        OpenPick(1, four);
        for (auto [reel, row] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{4, 3}}) {
            EXPECT_GE(m_->GetCellPrize(reel, row), 10 * 25);
            EXPECT_LE(m_->GetCellPrize(reel, row), 30 * 25);
        }
        OpenPick(1, five);
        for (auto [reel, row] :
             {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 2}, std::pair{4, 3}}) {
            EXPECT_GE(m_->GetCellPrize(reel, row), 50 * 25);
            EXPECT_LE(m_->GetCellPrize(reel, row), 150 * 25);
        }
    }
}

// The picked prize counts up from 0 to the prize, never above it, and is paid with the spin's lines
// as "In Game Bonus Paid:"; the credits rise by that prize alone (the window pays no line). The
// round goes into the block at 112 of the session record.
TEST_F(PivarnePickTest, ThePickedPrizeCountsUpAndIsPaidOnceWithTheSpin) {
    OpenPick(2, ThreeScatterWindow());
    const int64_t credits = m_->CreditMeter();
    m_->ClickCell(1, 1); // no Scatter there: nothing
    EXPECT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickChoose);
    m_->ClickCell(2, 2);
    ASSERT_EQ(m_->GetBonusStage(), VideoSlotPivarne::StagePickReveal);
    const int32_t prize = m_->GetCellPrize(2, 2);
    ASSERT_TRUE(RunUntil([&] { return m_->GetBonusStage() == VideoSlotPivarne::StagePickCountUp; }));
    while (m_->GetBonusStage() == VideoSlotPivarne::StagePickCountUp) {
        EXPECT_LE(std::stoll(m_->GetPickText(2)), prize);
        driver_.Frame();
    }
    EXPECT_EQ(m_->GetPickText(2), std::to_string(prize));
    ASSERT_TRUE(RunUntil([&] { return m_->GetScreen() == ScreenReels; }));
    EXPECT_TRUE(m_->IsPrizeOverlayOn());
    ASSERT_FALSE(m_->GetWins().empty());
    EXPECT_EQ(m_->GetWins()[0].text, "In Game Bonus Paid:" + std::to_string(prize));
    ASSERT_TRUE(driver_.WaitForIdle());
    EXPECT_EQ(m_->CreditMeter(), credits + prize);
    const std::vector<uint8_t> session = m_->SessionBytes();
    EXPECT_EQ(Get32(session, 112), 1u);
    EXPECT_EQ(Get64(session, 120), static_cast<uint64_t>(prize));
    EXPECT_EQ(Get64(session, 128), static_cast<uint64_t>(prize));
    // The next spin takes the prizes off the reels.
    m_->OnSpinStarted();
    EXPECT_FALSE(m_->IsPrizeOverlayOn());
}

// In free spins at multiplier 3 the prize is paid as drawn.
TEST_F(PivarnePickTest, APickInFreeSpinsIsNotMultiplied) {
    m_->SetInFreeSpins(true);
    m_->SetMultiplier(3);
    OpenPick(1, ThreeScatterWindow());
    m_->ClickCell(0, 1);
    const int32_t prize = m_->GetCellPrize(0, 1);
    ASSERT_TRUE(RunUntil([&] { return m_->GetScreen() == ScreenReels; }));
    EXPECT_EQ(m_->GetInGameBonusTotal(), prize);
    ASSERT_FALSE(m_->GetWins().empty());
    EXPECT_EQ(m_->GetWins()[0].amount, prize);
}

// Leaving at each step of the pick pays the picked prize once (a pick not made is made at random among
// the prizes dealt) and records one round.
TEST(VideoSlotPivarnePickTest, LeavingAtEachStepPaysThePrizeOnce) {
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().FrameMs(40));
        auto* m = driver.Start<PivarneProbe>();
        ASSERT_TRUE(driver.Load());
        // No spin is bet: leaving gives back the money put in and what the pick pays.
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        m->SetWindow(ThreeScatterWindow());
        m->EnterPick();
        const std::set<int64_t> prizes{m->GetCellPrize(0, 1), m->GetCellPrize(2, 2), m->GetCellPrize(4, 3)};
        const int64_t picked = m->GetCellPrize(4, 3);
        if (step >= 1) m->ClickCell(4, 3);
        for (int i = 0; i < 600 && step >= 2 && m->GetBonusStage() < (step == 2 ? 11 : 12); ++i)
            driver.Frame();
        const int64_t cents = m->GetDenominationValue();
        driver.Leave();
        const int64_t paid = (driver.RealBalanceOnDisk() - balance) / cents;
        if (step >= 1)
            EXPECT_EQ(paid, picked);
        else
            EXPECT_TRUE(prizes.count(paid)) << paid;
        std::vector<uint8_t> record(VideoSlotPivarne::StatsRecordSize, 0);
        driver.Stats().ReadStats(VideoSlotPivarne::GameId, driver.PlayerId(), record.data(),
                                 VideoSlotPivarne::StatsRecordSize, false);
        EXPECT_EQ(Get32(record, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(record, 128)), paid);
    }
}
