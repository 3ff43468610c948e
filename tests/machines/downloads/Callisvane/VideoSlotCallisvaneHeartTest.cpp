// The Callisvane heart feature, seeded and on the test clock: the drawn cell is always a regular
// symbol; its symbol's cells turn wild 1275 ms apart, the drawn cell first and then from reel 5
// towards reel 1; the spin is then paid with the turned cells as wilds; and a spin that wins the
// bonus game and shows the heart pays the bonus once, with its lines read through the heart's wilds.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

using CallisvaneTesting::CallisvaneProbe;
namespace T = VideoSlotCallisvaneTables;

namespace {

using Row = std::array<int, 5>;

int CountFlags(const CallisvaneProbe& m) {
    int n = 0;
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            n += m.IsHeartWild(reel, row) ? 1 : 0;
    return n;
}

} // namespace

TEST(VideoSlotCallisvaneHeartTest, CellsTurnWild1275MsApartTheDrawnOneFirstThenFromReelFiveTowardsReelOne) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        // The only regular symbol in view is the Pumpkin, on reels 1, 3 and 5.
        m->SetWindow({Row{7, 9, 8, 11, 10}, Row{9, 8, 7, 9, 9}, Row{8, 11, 9, 8, 7}});
        const uint32_t start = timeGetTime();
        m->EnterHeart();
        ASSERT_TRUE(m->IsHeartRunning());
        const int firstReel = m->GetHeartFirstReel();
        const int firstRow = m->GetHeartFirstRow();
        const std::map<int, int> pumpkins{{0, 1}, {2, 2}, {4, 3}};
        ASSERT_EQ(pumpkins.count(firstReel), 1u);
        EXPECT_EQ(pumpkins.at(firstReel), firstRow);
        // The order: the drawn cell, then the others by falling reel.
        std::vector<int> order{firstReel};
        for (int reel : {4, 2, 0})
            if (reel != firstReel) order.push_back(reel);
        uint32_t last = start;
        for (size_t i = 0; i < order.size(); ++i) {
            int frames = 0;
            while (CountFlags(*m) <= static_cast<int>(i) && frames++ < 500)
                driver.Frame();
            ASSERT_EQ(CountFlags(*m), static_cast<int>(i) + 1);
            EXPECT_TRUE(m->IsHeartWild(order[i], pumpkins.at(order[i]))) << i;
            const uint32_t now = timeGetTime();
            EXPECT_GE(now - last, 1275u) << i;
            EXPECT_LT(now - last, 1275u + 16u) << i;
            last = now;
        }
        // The last turn ended the feature and paid the spin: the Pumpkins read as wilds, so
        // lines 16 and 22 (Pumpkin Wild, 2 each before) pay nothing; four scatters 20 x 25 = 500.
        EXPECT_FALSE(m->IsHeartRunning());
        EXPECT_EQ(m->GetScreen(), ScreenReels);
        ASSERT_EQ(m->GetWins().size(), 1u);
        EXPECT_EQ(m->GetWins()[0].text, "Scatter Paid:500");
    }
}

TEST(VideoSlotCallisvaneHeartTest, OneCellOfItsSymbolTurnsAloneAndEndsAfter1275Ms) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->SetWindow({Row{7, 9, 8, 11, 10}, Row{9, 8, 11, 9, 9}, Row{8, 11, 9, 8, 11}});
    const uint32_t start = timeGetTime();
    m->EnterHeart();
    EXPECT_EQ(m->GetHeartFirstReel(), 0);
    EXPECT_EQ(m->GetHeartFirstRow(), 1);
    while (m->IsHeartRunning() && timeGetTime() - start < 5000)
        driver.Frame();
    EXPECT_FALSE(m->IsHeartRunning());
    EXPECT_GE(timeGetTime() - start, 1275u);
    EXPECT_LT(timeGetTime() - start, 1275u + 16u);
    EXPECT_EQ(CountFlags(*m), 1);
    EXPECT_TRUE(m->IsHeartWild(0, 1));
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::BonusIdle);
    // The turned cells stay wild until the next spin starts.
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_TRUE(m->IsHeartWild(0, 1));
    ASSERT_TRUE(driver.Spin());
    EXPECT_EQ(CountFlags(*m), 0);
}

TEST(VideoSlotCallisvaneHeartTest, TheDrawnSymbolIsNeverAScatterBonusHeartOrWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    // Scatters, Bonus symbols, the heart and a wild fill most of the window.
    m->SetWindow({Row{8, 9, 11, 9, 10}, Row{9, 8, 4, 8, 9}, Row{11, 9, 8, 2, 8}});
    for (int i = 0; i < 200; ++i) {
        m->EnterHeart();
        const int reel = m->GetHeartFirstReel();
        const int row = m->GetHeartFirstRow();
        const int symbol = m->GetWindow()[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)];
        ASSERT_TRUE(symbol == T::SymbolFallOfUsher || symbol == T::SymbolRaven) << symbol;
        m->FinishHeartAtOnce();
    }
}

// Stops 16 46 7 44 15 of the Real World strips show
//   FallOfUsher BlackCat    FallOfUsher Lenore   TellTaleHeart
//   PitPendulum Callisvane  Bonus       Cask     Pumpkin
//   Bonus       Bonus       Raven       BlackCat PitPendulum
// Line 7 (3 3 2 1 1) runs Bonus x3: the bonus game, then the heart. No line pays as it stands. By the
// drawn symbol, the lines that pay with its cells wild (worked out from the pay table):
//   BlackCat (reel 2 row 1, reel 4 row 3): line 2 FallOfUsher Wild FallOfUsher = 15;
//   Callisvane (reel 2 row 2): line 20 (1 2 1 2 1) FallOfUsher Wild FallOfUsher = 15;
//   FallOfUsher (reels 1 and 3, row 1): line 2 Wild BlackCat Wild = 5, line 20 Wild Callisvane Wild = 20;
//   the others: nothing.
TEST(VideoSlotCallisvaneHeartTest, ABonusGameAndTheHeartOnOneSpinPayTheBonusOnceWithLinesThroughTheHeartsWilds) {
    const std::map<int, int64_t> heartLines{{0, 15}, {1, 15}, {2, 0}, {3, 0}, {4, 25}, {5, 0}, {6, 0}, {7, 0}};
    for (uint32_t seed : {11u, 12u, 13u, 14u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        const int64_t before = m->GetCredits();
        m->LandNextSpinsOn({16, 46, 7, 44, 15});
        ASSERT_TRUE(driver.Spin());
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseBonusGame; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGame);
        EXPECT_EQ(m->GetRavenPrizeRow(), 0);
        // The bonus game's win as it grew; its end pop-up closed.
        m->SetBonusTotal(300);
        m->SetBonusState(m->GetBonusKind() == VideoSlotCallisvane::BonusPit ? VideoSlotCallisvane::PitEnd
                                                                            : VideoSlotCallisvane::RavenEnd);
        m->Release();
        EXPECT_EQ(m->HeldBack(), 1);
        EXPECT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
        for (int i = 0; i < 2000 && !m->IsHeartRunning(); ++i)
            driver.Frame();
        ASSERT_TRUE(m->IsHeartRunning());
        const int symbol =
            m->GetWindow()[static_cast<size_t>(m->GetHeartFirstRow() - 1)][static_cast<size_t>(m->GetHeartFirstReel())];
        for (int i = 0; i < 2000 && m->IsHeartRunning(); ++i)
            driver.Frame();
        ASSERT_FALSE(m->IsHeartRunning());
        int bonusRecords = 0;
        int64_t lines = 0;
        for (const WinRecord& win : m->GetWins()) {
            if (win.text.rfind("Bonus Paid:", 0) == 0) {
                ++bonusRecords;
                EXPECT_EQ(win.text, "Bonus Paid:300");
                EXPECT_EQ(win.count, 3);
                EXPECT_EQ(win.line, 6);
            } else {
                lines += win.amount;
            }
        }
        EXPECT_EQ(bonusRecords, 1);
        EXPECT_EQ(lines, heartLines.at(symbol)) << symbol;
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), before - 25 + 300 + heartLines.at(symbol));
    }
}

// The same spin under the developer's insta-spin: the bonus game is played at once (its picks made
// for the player), the heart turns every cell of its symbol at once, and the spin pays the bonus's
// recorded win once with the lines through the heart's wilds.
TEST(VideoSlotCallisvaneHeartTest, TheDevelopersInstaSpinPlaysTheBonusGameAndTheHeartAtOnce) {
    const std::map<int, int64_t> heartLines{{0, 15}, {1, 15}, {2, 0}, {3, 0}, {4, 25}, {5, 0}, {6, 0}, {7, 0}};
    for (uint32_t seed : {41u, 42u, 43u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn().Developer();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        const int64_t before = m->GetCredits();
        m->LandNextSpinsOn({16, 46, 7, 44, 15});
        ASSERT_TRUE(driver.Spin());
        auto rounds = [&] {
            const std::vector<uint8_t> session = m->SessionBytes();
            return session.size() < 136 ? 0u : LittleEndian::Get32(session, 88) + LittleEndian::Get32(session, 112);
        };
        // The insta-spin takes over once the trigger shows (it draws its own stops, so it does not
        // start the spin).
        for (int i = 0; i < 2000 && m->GetPhase() != PhaseBonusGameTriggered; ++i)
            driver.Frame();
        ASSERT_EQ(m->GetPhase(), PhaseBonusGameTriggered);
        m->SetInstant(true);
        for (int i = 0; i < 5000 && (rounds() == 0 || m->IsHeartRunning() || m->GetPhase() != PhaseShowingWin); ++i)
            driver.Frame();
        m->SetInstant(false);
        ASSERT_EQ(rounds(), 1u);
        ASSERT_FALSE(m->IsHeartRunning());
        const std::vector<uint8_t> session = m->SessionBytes();
        const int64_t bonus =
            static_cast<int64_t>(LittleEndian::Get64(session, 104) + LittleEndian::Get64(session, 128));
        EXPECT_GT(bonus, 0);
        const int symbol =
            m->GetWindow()[static_cast<size_t>(m->GetHeartFirstRow() - 1)][static_cast<size_t>(m->GetHeartFirstReel())];
        int bonusRecords = 0;
        for (const WinRecord& win : m->GetWins())
            if (win.text == "Bonus Paid:" + FormatMoney(static_cast<int>(bonus), MoneyFormatUnitsNoSymbol))
                ++bonusRecords;
        EXPECT_EQ(bonusRecords, 1);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), before - 25 + bonus + heartLines.at(symbol)) << symbol;
    }
}
