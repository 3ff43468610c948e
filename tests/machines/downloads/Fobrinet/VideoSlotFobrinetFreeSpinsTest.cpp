// A Fobrinet free-spin round through the engine against a ledger worked out by hand: the spin that
// starts it is paid once with the round's total, the wild reel of a bonus symbol covers its reel for
// that spin only, reels 1, 3 and 5 turn upwards, the round is recorded once; leaving while the
// trigger shows, after a free spin or in the summary plays the spins left at once and pays all once.
#include "machines/downloads/Fobrinet/VideoSlotFobrinet.h"

#include "FobrinetProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// The starting spin (Trigger) pays 25 a credit.
constexpr int64_t TriggerPays = 25;
// Free-spin strips, stops 62, 40, 20, 40, 9: the bonus symbol on reel 3 (row 3) makes reel 3 wild;
// line 16 then reads Reer, Reer, Wild, Reer, Bust: four reers with a wild, 50 x 2 = 100 a credit.
const FobrinetProbe::Stops WildReelSpin = {62, 40, 20, 40, 9};
constexpr int64_t WildReelSpinPays = 100;

std::deque<FobrinetProbe::Stops> RoundScript() {
    std::deque<FobrinetProbe::Stops> script = {Trigger, WildReelSpin};
    for (int i = 0; i < 8; ++i)
        script.push_back(NoWin);
    return script;
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotFobrinet::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotFobrinet::GameId, driver.PlayerId(), record.data(),
                             VideoSlotFobrinet::StatsRecordSize, false);
    return record;
}

} // namespace

TEST(VideoSlotFobrinetFreeSpinsTest, ARoundPaysItsLedgerOnceShownOrByInstaSpin) {
    for (bool insta : {false, true}) {
        SCOPED_TRACE(insta ? "insta-spin" : "shown");
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer(insta));
        auto* m = driver.Start<FobrinetProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t credits = m->GetCredits();
        m->script = RoundScript();
        if (insta) {
            m->SetInstaSpin(true);
            m->DoCommand(CommandMaxBet);
            bool seen = false;
            for (int i = 0; i < 200000; ++i) {
                driver.Frame();
                seen = seen || m->IsInFreeSpins();
                if (seen && !m->IsInFreeSpins()) break;
            }
            m->SetInstaSpin(false);
        } else {
            ASSERT_TRUE(driver.MaxBet());
        }
        ASSERT_TRUE(driver.WaitForIdle());
        ASSERT_EQ(m->landings.size(), 10u) << "the starting spin and nine free spins";
        EXPECT_FALSE(m->landings[0].inFreeSpins);
        for (size_t i = 1; i < m->landings.size(); ++i)
            EXPECT_TRUE(m->landings[i].inFreeSpins) << i;
        const int64_t bet = m->GetBetPerLine();
        ASSERT_EQ(bet, 5);
        EXPECT_EQ(m->GetCredits(), credits - 20 * bet + (TriggerPays + WildReelSpinPays) * bet);
        EXPECT_FALSE(m->IsInFreeSpins());
        for (int r = 0; r < 5; ++r)
            EXPECT_FALSE(m->IsWildReel(r)) << "the wild reels have flown away";
        driver.Leave();
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 96)), WildReelSpinPays * bet);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), WildReelSpinPays * bet);
    }
}

// The wild reel of the first free spin covers reel 3 for that spin only: the next spin's start
// sends it away (up above the screen) and the next spin is paid as its symbols stand.
TEST(VideoSlotFobrinetFreeSpinsTest, AWildReelCoversItsReelForOneSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->script = RoundScript();
    ASSERT_TRUE(driver.MaxBet());
    for (int i = 0; i < 20000 && m->landings.size() < 2; ++i)
        driver.Frame();
    ASSERT_EQ(m->landings.size(), 2u);
    ASSERT_TRUE(m->IsInFreeSpins());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->IsWildReel(r), r == 2) << r;
    EXPECT_EQ(m->GetWildReelImage(2).GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(m->GetWildReelImage(2).GetTargetY(), 437.0f / 768.0f) << "flying to its place";
    EXPECT_EQ(m->PendingWin(), WildReelSpinPays * 5);
    const std::vector<std::string>& sounds = m->GetOwnSoundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "FobrinetReelWildFlyUp.ogg"), sounds.end());
    for (int i = 0; i < 20000 && m->landings.size() < 3; ++i)
        driver.Frame();
    ASSERT_EQ(m->landings.size(), 3u);
    EXPECT_FALSE(m->IsWildReel(2));
    EXPECT_FLOAT_EQ(m->GetWildReelImage(2).GetTargetY(), -400.0f / 768.0f) << "flying away";
    EXPECT_EQ(m->PendingWin(), 0);
}

// In free spins reels 1, 3 and 5 start in the engine's reverse motion (upwards); outside them every
// reel turns as the engine turns it.
TEST(VideoSlotFobrinetFreeSpinsTest, ReelsOneThreeAndFiveSpinUpwardsInFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FobrinetProbe>();
    ASSERT_TRUE(driver.Load());
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free spins" : "base game");
        m->SetInFreeSpins(free);
        for (int reel = 0; reel < 5; ++reel) {
            m->SpinReel(reel, 3.75f, 0);
            const bool up = free && reel % 2 == 0;
            EXPECT_EQ(m->LiveReel(reel).reverse != 0, up) << reel;
            EXPECT_EQ(m->LiveReel(reel).motion, up ? ReelPullBackReverse : ReelPullBack) << reel;
        }
    }
    m->SetInFreeSpins(false);
}

// Leaving while the trigger shows (no free spin played), after the first free spin, and in the
// round's summary: the spins left are played at once on the scripted stops, the round and the
// starting spin are paid once and the round is recorded once.
TEST(VideoSlotFobrinetFreeSpinsTest, LeavingInTheMiddlePaysWhatIsOwedOnce) {
    constexpr int InSummary = -1;
    for (int freeSpinsPlayed : {0, 1, InSummary}) {
        SCOPED_TRACE(freeSpinsPlayed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
        auto* m = driver.Start<FobrinetProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("20"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        std::vector<FobrinetProbe::Landing> landed;
        m->keptLandings = &landed;
        m->script = RoundScript();
        ASSERT_TRUE(driver.MaxBet());
        if (freeSpinsPlayed == InSummary) {
            for (int i = 0; i < 200000 && m->GetPhase() != PhaseFreeSpinsEnded; ++i)
                driver.Frame();
            ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsEnded);
        } else {
            const size_t landings = static_cast<size_t>(freeSpinsPlayed) + 1;
            for (int i = 0; i < 20000 && m->landings.size() < landings; ++i)
                driver.Frame();
            ASSERT_EQ(m->landings.size(), landings);
            if (freeSpinsPlayed == 0) {
                for (int i = 0; i < 100 && m->GetPhase() != PhaseFreeSpinsTriggered; ++i)
                    driver.Frame();
                ASSERT_EQ(m->GetPhase(), PhaseFreeSpinsTriggered);
            }
        }
        driver.Leave();
        EXPECT_EQ(landed.size(), 10u) << "every free spin of the round is played";
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (-100 + (TriggerPays + WildReelSpinPays) * 5) * cents);
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), WildReelSpinPays * 5);
    }
}
