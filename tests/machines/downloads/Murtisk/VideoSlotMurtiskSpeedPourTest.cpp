// The Speed Pour bonus on the test clock: the 30 seconds start with the first tap, a beer counts when
// the time runs out in its end movie but not in its start or middle movie, the twentieth beer ends
// the bonus and stops the clock, the finished screen waits 1.5 seconds, the tap speeds are shuffled
// before every beer, and the round is paid once with the spin that started it (also when the player
// leaves in the middle), against ledgers worked out by hand.
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "platform/Clock.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LittleEndian;

TEST(VideoSlotMurtiskSpeedPourTest, TheThirtySecondsStartWithTheFirstTap) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourChooseTap);
    Platform::AdvanceTestClock(60000);
    driver.Frame(3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourChooseTap) << "no time runs before the first tap";
    EXPECT_FALSE(m->IsTimerRunning());
    EXPECT_EQ(m->GetSecondsLeft(), 30u);
    m->ClickAway();
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourChooseTap) << "a release beside the taps";
    m->holdMovies = true;
    m->ClickTap(2);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourStart);
    EXPECT_TRUE(m->IsTimerRunning());
    Platform::AdvanceTestClock(29000);
    driver.Frame(2);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourStart);
    EXPECT_EQ(m->GetSecondsLeft(), 0u);
    Platform::AdvanceTestClock(1000);
    driver.Frame(3);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
}

// The time runs out while a beer's start, middle or end movie plays: only the end movie's beer is
// poured in time (beer 1 pays 1 total bet: 20 credits at 1 a line).
TEST(VideoSlotMurtiskSpeedPourTest, OnlyABeerInItsEndMovieBeatsTheClock) {
    const struct {
        int state;
        int64_t paid;
        int beers;
    } cases[] = {
        {VideoSlotMurtisk::PourStart, 0, 0}, {VideoSlotMurtisk::PourMiddle, 0, 0}, {VideoSlotMurtisk::PourEnd, 20, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<MurtiskProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, 20);
        m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
        m->holdMovies = true;
        m->ClickTap(0);
        // Each frame with the movies let go moves the pour on by one movie.
        while (m->GetBonusState() != c.state) {
            m->holdMovies = false;
            driver.Frame();
            m->holdMovies = true;
        }
        Platform::AdvanceTestClock(31000);
        driver.Frame(3);
        EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
        EXPECT_EQ(m->BonusTotal(), c.paid);
        EXPECT_EQ(m->GetBeersPoured(), c.beers);
    }
}

// 5 beers at 2 a line on 20 lines: (1 + 1 + 2 + 2 + 3) x 40 = 360; the finished screen ignores
// releases for 1.5 seconds; the bonus is then paid by one "Speed Pour Paid:" record.
TEST(VideoSlotMurtiskSpeedPourTest, FiveBeersAtTwoALineOnTwentyLinesPay360) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    for (int beer = 0; beer < 5; ++beer)
        PourBeer(driver, *m, beer % 4);
    EXPECT_EQ(m->GetBeersPoured(), 5);
    EXPECT_EQ(m->BonusTotal(), 360);
    Platform::AdvanceTestClock(30000);
    driver.Frame(3);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
    EXPECT_EQ(m->BonusTotal(), 360);
    Platform::AdvanceTestClock(1400);
    m->ClickAway();
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished) << "the first 1.5 seconds";
    Platform::AdvanceTestClock(200);
    m->ClickAway();
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusIdle);
    const WinRecord* paid = FindRecord(*m, "Speed Pour Paid: ");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, 360);
    EXPECT_EQ(paid->text, "Speed Pour Paid: 360");
    EXPECT_FALSE(m->IsBonusOwed());
}

// Twenty beers end the bonus at once with the clock stopped: 93 total bets, and no more time runs.
TEST(VideoSlotMurtiskSpeedPourTest, TheTwentiethBeerEndsTheBonusAndStopsTheClock) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    for (int beer = 0; beer < 20; ++beer) {
        ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::PourChooseTap) << beer;
        PourBeer(driver, *m, 3);
    }
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
    EXPECT_EQ(m->GetBeersPoured(), 20);
    EXPECT_EQ(m->BonusTotal(), 93 * 20);
    const uint32_t left = m->GetSecondsLeft();
    Platform::AdvanceTestClock(60000);
    driver.Frame(3);
    EXPECT_EQ(m->GetSecondsLeft(), left);
    EXPECT_EQ(m->BonusTotal(), 93 * 20);
    m->ClickTap(1);
    EXPECT_EQ(m->GetBeersPoured(), 20);
}

// Before every beer the four taps get the four speeds, each once.
TEST(VideoSlotMurtiskSpeedPourTest, TheTapsGetTheFourSpeedsAgainBeforeEveryBeer) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    int changed = 0;
    std::vector<int> last;
    for (int beer = 0; beer < 8; ++beer) {
        std::vector<int> speeds;
        for (int tap = 0; tap < 4; ++tap)
            speeds.push_back(m->GetTapSpeed(tap));
        if (!last.empty() && speeds != last) ++changed;
        last = speeds;
        std::sort(speeds.begin(), speeds.end());
        EXPECT_EQ(speeds, (std::vector<int>{8, 15, 30, 50}));
        PourBeer(driver, *m, 0);
    }
    EXPECT_GT(changed, 0);
}

// Developer outcome 3 (key 2) triggers Speed Pour; two beers are poured, the time runs out, the
// round is paid once with its spin and written into the block at 88. Ledger at 1 credit on 20
// lines: the spin pays no line (worked out from the strips), the beers 1 + 1 total bets.
TEST(VideoSlotMurtiskSpeedPourTest, ARoundIsPaidOnceWithItsSpinAndRecorded) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t credits = m->GetCredits();
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    ASSERT_EQ(m->GetBonusKind(), VideoSlotMurtisk::BonusSpeedPour);
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    PourBeer(driver, *m, 0);
    PourBeer(driver, *m, 1);
    Platform::AdvanceTestClock(31000);
    driver.Frame(3);
    Platform::AdvanceTestClock(1600);
    m->ClickAway();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits(), credits - totalBet + 2 * totalBet);
    int paidRecords = 0;
    for (const std::string& line : driver.LogLines())
        if (line.find("Dev Mode: Murtisk Speed Pour paid " + std::to_string(2 * totalBet)) != std::string::npos)
            ++paidRecords;
    EXPECT_EQ(paidRecords, 1);
    driver.Frame(200);
    EXPECT_EQ(m->GetCredits(), credits + totalBet) << "paid once";
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + totalBet * cents);
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(2 * totalBet));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(2 * totalBet));
    EXPECT_EQ(Get32(record, 112), 0u);
}

// Leaving while the third beer's end movie plays pours the time left at once: without movies a pour
// takes no time, so all twenty beers are poured (93 total bets), paid once, and the round is
// recorded once.
TEST(VideoSlotMurtiskSpeedPourTest, LeavingInTheMiddlePoursTheTimeLeftAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("20"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_2));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    for (int i = 0; i < 3000 && m->GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    PourBeer(driver, *m, 0);
    PourBeer(driver, *m, 1);
    m->holdMovies = true;
    m->ClickTap(2);
    while (m->GetBonusState() != VideoSlotMurtisk::PourEnd) {
        m->holdMovies = false;
        driver.Frame();
        m->holdMovies = true;
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 93 * totalBet) * cents);
    std::vector<uint8_t> record(136, 0);
    ASSERT_EQ(driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false), 136);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(93 * totalBet));
}

// The developer's insta-spin pulls random taps and closes the finished screen by itself; without
// movies every pour takes a frame, so twenty beers are poured: 93 total bets, paid once.
TEST(VideoSlotMurtiskSpeedPourTest, TheInstaSpinPlaysTheRoundByItself) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 20);
    m->SetInstant(true);
    m->EnterBonus(VideoSlotMurtisk::BonusSpeedPour);
    for (int i = 0; i < 500 && m->GetBonusState() != VideoSlotMurtisk::BonusIdle; ++i)
        driver.Frame();
    m->SetInstant(false);
    EXPECT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusIdle);
    const WinRecord* paid = FindRecord(*m, "Speed Pour Paid: ");
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->amount, 93 * 20);
}
