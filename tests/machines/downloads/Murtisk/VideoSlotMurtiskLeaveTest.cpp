// Leaving the machine at the later steps of both bonus games: in a beer's middle movie, on the
// Speed Pour finished screen, in the middle of the Foo Foo assembly and on its finished screen. Each
// round is paid once with the spin that started it and recorded once, against ledgers worked out by
// hand (developer outcome 3 pays no line, outcome 2 three Wine on line 1 = 20 a credit a line).
#include "machines/downloads/Murtisk/VideoSlotMurtisk.h"

#include "platform/Clock.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Murtisk/MurtiskProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <vector>

using namespace LittleEndian;
namespace T = VideoSlotMurtiskTables;

namespace {

constexpr int LeaveWaitFrames = 20000; // frames a wait may take in these tests

// Inserts $20 and spins developer outcome `key` + 1 until its bonus is on screen.
bool SpinIntoBonus(HeadlessMachineDriver& driver, MurtiskProbe& m, OIS::KeyCode key) {
    if (!driver.Insert("20") || !driver.ReleaseKey(key) || !driver.ReleaseKey(OIS::KC_B)) return false;
    for (int i = 0; i < 3000 && m.GetPhase() != PhaseBonusGame; ++i)
        driver.Frame();
    return m.GetPhase() == PhaseBonusGame;
}

std::vector<uint8_t> StoredRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(136, 0);
    driver.Stats().ReadStats(VideoSlotMurtisk::GameId, driver.PlayerId(), record.data(), 136, false);
    return record;
}

// Foo Foo at bet b: bottles 0, 1, 2 of 3b, 4b and 20b, fruit 1 of 6b (not the lucky one), decoration
// 0 of 5b and effect 0 of 5b: 43 b, planned at level 3, so (3 + 4 + 20 + 6 + 5 + 5) x 4 = 172 b.
void PlayFooFooPicks(HeadlessMachineDriver& driver, MurtiskProbe& m, int bet) {
    m.SetLuckyFruit(5);
    m.SetBottlePrize(0, 3 * bet);
    m.SetBottlePrize(1, 4 * bet);
    m.SetBottlePrize(2, 20 * bet);
    m.SetFruitPrize(1, 6 * bet);
    m.SetDecorationPrize(0, 5 * bet);
    m.SetEffectPrize(0, 5 * bet);
    for (int k = 0; k < 3; ++k)
        m.ClickAt(MurtiskProbe::CentreOf(T::BottleRects[k]));
    WaitForState(driver, m, VideoSlotMurtisk::FooFruit, LeaveWaitFrames);
    m.ClickAt(MurtiskProbe::CentreOf(T::FruitRects[1]));
    WaitForState(driver, m, VideoSlotMurtisk::FooDecoration, LeaveWaitFrames);
    m.ClickAt(MurtiskProbe::CentreOf(T::DecorationRects[0]));
    WaitForState(driver, m, VideoSlotMurtisk::FooEffect, LeaveWaitFrames);
    m.ClickAt(MurtiskProbe::CentreOf(T::EffectRects[0]));
    WaitForState(driver, m, VideoSlotMurtisk::FooPour, LeaveWaitFrames);
    m.PlanLevel(3);
}

} // namespace

// Two beers poured (1 + 1 total bets), the third in its middle movie when the player leaves: the
// time left is poured at once from there, and without movies a pour takes no time, so the third and
// every beer after it are poured: twenty beers, 93 total bets.
TEST(VideoSlotMurtiskLeaveTest, LeavingInABeersMiddleMoviePoursTheTimeLeftAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(SpinIntoBonus(driver, *m, OIS::KC_2));
    ASSERT_EQ(m->GetBonusKind(), VideoSlotMurtisk::BonusSpeedPour);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    PourBeer(driver, *m, 0);
    PourBeer(driver, *m, 1);
    m->holdMovies = true;
    m->ClickTap(2);
    while (m->GetBonusState() != VideoSlotMurtisk::PourMiddle) {
        m->holdMovies = false;
        driver.Frame();
        m->holdMovies = true;
    }
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 93 * totalBet) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 96), static_cast<uint64_t>(93 * totalBet));
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(93 * totalBet));
    EXPECT_EQ(Get32(record, 112), 0u);
}

// The time runs out after two beers; the player leaves on the finished screen: 2 total bets, once.
TEST(VideoSlotMurtiskLeaveTest, LeavingOnTheSpeedPourFinishedScreenPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(SpinIntoBonus(driver, *m, OIS::KC_2));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int64_t totalBet = static_cast<int64_t>(m->GetBetPerLine()) * m->GetLinesPlayed();
    PourBeer(driver, *m, 0);
    PourBeer(driver, *m, 3);
    Platform::AdvanceTestClock(31000);
    driver.Frame(3);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 2 * totalBet) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 88), 1u);
    EXPECT_EQ(Get64(record, 104), static_cast<uint64_t>(2 * totalBet));
}

// Leaving while the fruit is placed in the assembly: the meter's planned level still multiplies
// the picks: 20 b for the spin's Wine plus 172 b for the round.
TEST(VideoSlotMurtiskLeaveTest, LeavingInTheAssemblyPaysThePicksTimesThePlannedLevel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(SpinIntoBonus(driver, *m, OIS::KC_1));
    ASSERT_EQ(m->GetBonusKind(), VideoSlotMurtisk::BonusFooFoo);
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int bet = m->GetBetPerLine();
    const int64_t totalBet = static_cast<int64_t>(bet) * m->GetLinesPlayed();
    PlayFooFooPicks(driver, *m, bet);
    WaitForState(driver, *m, VideoSlotMurtisk::FooPlaceFruit, LeaveWaitFrames);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::FooPlaceFruit);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 20 * bet + 172 * bet) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 120), static_cast<uint64_t>(172 * bet));
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(172 * bet));
    EXPECT_EQ(Get32(record, 88), 0u);
}

// Leaving on the Foo Foo finished screen pays the same round once.
TEST(VideoSlotMurtiskLeaveTest, LeavingOnTheFooFooFinishedScreenPaysOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<MurtiskProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(SpinIntoBonus(driver, *m, OIS::KC_1));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    const int bet = m->GetBetPerLine();
    const int64_t totalBet = static_cast<int64_t>(bet) * m->GetLinesPlayed();
    PlayFooFooPicks(driver, *m, bet);
    WaitForState(driver, *m, VideoSlotMurtisk::BonusFinished, LeaveWaitFrames);
    ASSERT_EQ(m->GetBonusState(), VideoSlotMurtisk::BonusFinished);
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-totalBet + 20 * bet + 172 * bet) * cents);
    const std::vector<uint8_t> record = StoredRecord(driver);
    EXPECT_EQ(Get32(record, 112), 1u);
    EXPECT_EQ(Get64(record, 128), static_cast<uint64_t>(172 * bet));
}
