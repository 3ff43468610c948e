// Long sessions of the Crandle machine in the developer's insta-spin, bombing bonuses and bomb
// factories included, left at the end or in the middle of a factory: every cent the player's
// balance gained or lost is a bet or a win of the stored statistics, and the session played
// what it was meant to.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "app/PlayerRecord.h"
#include "progress/SlotStatsRecord.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Crandle/CrandleProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int64_t StartCents = 100000000; // $1,000,000.00

size_t CountLines(const HeadlessMachineDriver& driver, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : driver.LogLines())
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace

TEST(VideoSlotCrandleSessionTest, BonusesInInstaSpinGainOrLoseOnlyWhatTheStatisticsRecord) {
    struct Case {
        uint32_t seed;
        bool leaveMidFactory;
    };
    for (const Case& c : std::vector<Case>{{101, false}, {202, true}}) {
        SCOPED_TRACE(c.seed);
        // The waits of the bonuses pass within a frame or two.
        HeadlessMachineDriver::Options o = HeadlessOptions::Drawn().Developer().FrameMs(2500);
        o.realWorldCents = StartCents;
        o.seed = c.seed;
        HeadlessMachineDriver driver(o);
        auto* m = driver.Start<CrandleProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetInstaSpin(true);
        ASSERT_TRUE(driver.Insert("5000"));
        m->DoCommand(CommandMaxBet);
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        bool leftMidFactory = false;
        for (int i = 0; i < 40000; ++i) {
            driver.Frame();
            if (c.leaveMidFactory && m->GetScreen() == ScreenBonusGame && m->GetFactoryTotal() > 0) {
                leftMidFactory = true;
                break;
            }
            if (!c.leaveMidFactory && CountLines(driver, "Dev Mode: Crandle bomb factory paid") >= 2) break;
        }
        if (c.leaveMidFactory) {
            EXPECT_TRUE(leftMidFactory);
        } else {
            EXPECT_GE(CountLines(driver, "Dev Mode: Crandle bomb factory paid"), 2u);
            m->SetInstaSpin(false);
            ASSERT_TRUE(driver.WaitForIdle());
        }
        EXPECT_GE(CountLines(driver, "Dev Mode: Crandle bombing bonus paid"), 1u);
        driver.Leave();

        PlayerRecord player;
        ASSERT_TRUE(driver.ReadPlayerRecordFromDisk(player));
        std::vector<uint8_t> record(VideoSlotCrandle::StatsRecordSize, 0);
        ASSERT_EQ(driver.Stats().ReadStats(VideoSlotCrandle::GameId, driver.PlayerId(), record.data(),
                                           VideoSlotCrandle::StatsRecordSize, false),
                  VideoSlotCrandle::StatsRecordSize);
        const SlotStatsRecord stats = SlotStatsRecord::FromBytes(record.data());
        EXPECT_GT(stats.bets, 0);
        EXPECT_EQ(player.realWorldBalance - StartCents, stats.moneyWon - stats.moneyBet);
        // Every spin bet the same: a spin counted twice would show as a bet without its money.
        EXPECT_EQ(stats.moneyBet, static_cast<int64_t>(stats.bets) * 125 * cents);
    }
}
