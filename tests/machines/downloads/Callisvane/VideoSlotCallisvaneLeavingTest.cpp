// Leaving Callisvane in the middle of a feature pays what it holds once, before the cash-out, and
// records the bonus game as its end would: worked as a ledger of the player's balance on disk
// (the $1,000.00 the driver starts with, less the bets, plus the wins at the denomination).
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace CallisvaneTesting;
using namespace LittleEndian;

namespace {

constexpr int64_t StartCents = 100000;
// The Raven's prize chart for three Bonus symbols as its picture prints it, by windows matched.
const int64_t RavenRowOne[10] = {0, 0, 0, 10, 20, 40, 100, 250, 600, 1000};

struct Left {
    int64_t cents = 0;
    std::vector<uint8_t> record;
};

// Loads the machine with $20 at one credit a line on 25 lines, lets `setUp` put it in a feature,
// leaves and reads back the balance and the stored record.
Left LeaveDuring(const std::function<void(HeadlessMachineDriver&, CallisvaneProbe&)>& setUp,
                 int64_t* denomination = nullptr) {
    Left left;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<CallisvaneProbe>();
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    if (denomination) *denomination = m->GetDenominationValue();
    setUp(driver, *m);
    driver.Leave();
    left.cents = driver.RealBalanceOnDisk();
    left.record.assign(136, 0);
    driver.Stats().ReadStats(GameId, driver.PlayerId(), left.record.data(), 136, false);
    return left;
}

} // namespace

TEST(VideoSlotCallisvaneLeavingTest, LeavingAtTheRavensEndPopUpPaysItsWinOnceAndRecordsIt) {
    int64_t cents = 0;
    const Left left = LeaveDuring(
        [](HeadlessMachineDriver&, CallisvaneProbe& m) {
            m.ShowStops(QuietStops);
            m.EnterBonus(VideoSlotCallisvane::BonusRaven, 0);
            m.SetBonusState(VideoSlotCallisvane::RavenEnd);
            m.SetBonusTotal(640);
        },
        &cents);
    EXPECT_EQ(left.cents, StartCents + 640 * cents);
    EXPECT_EQ(Get32(left.record, 88), 1u);
    EXPECT_EQ(Get64(left.record, 104), 640u);
    EXPECT_EQ(Get32(left.record, 112), 0u);
}

TEST(VideoSlotCallisvaneLeavingTest, LeavingDuringThePitsCountUpPaysTheRestAndEndsWithTheLastSwing) {
    int64_t cents = 0;
    const Left left = LeaveDuring(
        [](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
            m.ShowStops(QuietStops);
            m.EnterBonus(VideoSlotCallisvane::BonusPit, 0);
            // The last swing's kept offer of Wild, Callisvane and Scatter (235), 35 counted so far
            // after two swings that paid 100.
            m.SetSwingsLeft(1);
            m.SetPitLeftCells({23, 24, 0, 38, 1, 2, 3});
            m.SetBonusState(VideoSlotCallisvane::PitOffer);
            m.SetBonusTotal(100);
            m.KeepPitOffer();
            driver.Frame(30);
            ASSERT_EQ(m.GetBonusState(), VideoSlotCallisvane::PitPay);
            ASSERT_GT(m.BonusTotal(), 100);
            ASSERT_LT(m.BonusTotal(), 335);
        },
        &cents);
    EXPECT_EQ(left.cents, StartCents + 335 * cents);
    EXPECT_EQ(Get32(left.record, 112), 1u);
    EXPECT_EQ(Get64(left.record, 128), 335u);
    EXPECT_EQ(Get32(left.record, 88), 0u);
}

TEST(VideoSlotCallisvaneLeavingTest, LeavingAtThePitsOfferKeepsItForTheLastSwing) {
    int64_t cents = 0;
    const Left left = LeaveDuring(
        [](HeadlessMachineDriver&, CallisvaneProbe& m) {
            m.ShowStops(QuietStops);
            m.EnterBonus(VideoSlotCallisvane::BonusPit, 1);
            m.SetSwingsLeft(1);
            // Four Bonus symbols' row: Wild 175 + Callisvane 70 + Scatter 100.
            m.SetPitLeftCells({23, 24, 0, 38, 1, 2, 3});
            m.SetBonusState(VideoSlotCallisvane::PitOffer);
            m.SetBonusTotal(60);
        },
        &cents);
    EXPECT_EQ(left.cents, StartCents + (60 + 345) * cents);
    EXPECT_EQ(Get32(left.record, 112), 1u);
    EXPECT_EQ(Get64(left.record, 128), 405u);
}

// Leaving with picks still to make plays the Raven out at once (the picks at random): what it paid
// is exactly the round it recorded, and at least a pass's least prize for each of three passes.
TEST(VideoSlotCallisvaneLeavingTest, LeavingDuringTheRavenPicksPlaysItOutAndPaysWhatItRecords) {
    for (int picks = 0; picks <= 2; ++picks) {
        SCOPED_TRACE(picks);
        int64_t cents = 0;
        const Left left = LeaveDuring(
            [picks](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
                m.ShowStops(QuietStops);
                m.EnterBonus(VideoSlotCallisvane::BonusRaven, 2);
                m.PointAt(RavenContinueX, RavenContinueY);
                m.Release();
                for (int i = 0; i < picks; ++i) {
                    m.PointAtWindow(i * 4);
                    m.Release();
                    for (int f = 0; f < 100 && m.GetBonusState() == VideoSlotCallisvane::RavenOpenPick; ++f)
                        driver.Frame();
                }
            },
            &cents);
        ASSERT_EQ(Get32(left.record, 88), 1u);
        const int64_t won = static_cast<int64_t>(Get64(left.record, 104));
        EXPECT_GE(won, 3 * 20);
        EXPECT_EQ(left.cents, StartCents + won * cents);
    }
}

// The bonus game and the heart on one spin (stops 16 46 7 44 15: no line pays as it stands). Leaving
// while the heart turns its cells turns the rest at once and pays the bonus and the lines through
// the heart's wilds once; leaving while the heart's trigger shows pays the bonus and the spin as
// it stands.
TEST(VideoSlotCallisvaneLeavingTest, LeavingDuringTheHeartPaysTheHeldBackBonusOnceWithTheSpin) {
    const std::map<int, int64_t> heartLines{{0, 15}, {1, 15}, {2, 0}, {3, 0}, {4, 25}, {5, 0}, {6, 0}, {7, 0}};
    for (bool running : {true, false}) {
        SCOPED_TRACE(running);
        int64_t cents = 0;
        int symbol = -1;
        const Left left = LeaveDuring(
            [&](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
                m.LandNextSpinsOn({16, 46, 7, 44, 15});
                ASSERT_TRUE(driver.Spin());
                for (int i = 0; i < 2000 && m.GetPhase() != PhaseBonusGame; ++i)
                    driver.Frame();
                ASSERT_EQ(m.GetPhase(), PhaseBonusGame);
                m.SetBonusTotal(300);
                m.SetBonusState(m.GetBonusKind() == VideoSlotCallisvane::BonusPit ? VideoSlotCallisvane::PitEnd
                                                                                  : VideoSlotCallisvane::RavenEnd);
                m.Release();
                ASSERT_EQ(m.GetPhase(), PhaseInGameBonusTriggered);
                if (!running) return;
                for (int i = 0; i < 2000 && !m.IsHeartRunning(); ++i)
                    driver.Frame();
                ASSERT_TRUE(m.IsHeartRunning());
                symbol = m.GetWindow()[static_cast<size_t>(m.GetHeartFirstRow() - 1)]
                                      [static_cast<size_t>(m.GetHeartFirstReel())];
            },
            &cents);
        const int64_t lines = running ? heartLines.at(symbol) : 0;
        EXPECT_EQ(left.cents, StartCents + (300 + lines - 25) * cents);
        const uint32_t rounds = Get32(left.record, 88) + Get32(left.record, 112);
        EXPECT_EQ(rounds, 1u);
    }
}

// A spin that triggers the bonus game (stops 16 46 7 44 15: a run of three Bonus symbols, the heart
// on reel 5, no line paying as it stands), left while its reels turn or while the trigger shows:
// the game is won, played out at once and paid once with the spin. Its least win is a pass's
// least prize for each of three Raven passes (3 x 10) or three Pit swings of three cells (3 x 3 x 2).
TEST(VideoSlotCallisvaneLeavingTest, LeavingBeforeTheBonusGameOpensPlaysItOutAndPaysIt) {
    for (bool spinning : {true, false}) {
        SCOPED_TRACE(spinning);
        int64_t cents = 0;
        const Left left = LeaveDuring(
            [spinning](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
                m.LandNextSpinsOn({16, 46, 7, 44, 15});
                ASSERT_TRUE(driver.Spin());
                if (spinning) {
                    ASSERT_EQ(m.GetPhase(), PhaseSpinning);
                    return;
                }
                for (int i = 0; i < 2000 && m.GetPhase() != PhaseBonusGameTriggered; ++i)
                    driver.Frame();
                ASSERT_EQ(m.GetPhase(), PhaseBonusGameTriggered);
            },
            &cents);
        const uint32_t ravens = Get32(left.record, 88), pits = Get32(left.record, 112);
        ASSERT_EQ(ravens + pits, 1u);
        const int64_t won = static_cast<int64_t>(Get64(left.record, ravens ? 104 : 128));
        EXPECT_GE(won, ravens ? 3 * 10 : 3 * 3 * 2);
        EXPECT_EQ(left.cents, StartCents + (won - 25) * cents);
    }
}

// The raven heading for a picked window has chosen it by frame 6 of its flight: leaving then ends
// the game there (Nevermore) and pays the passes made, summed from the chart by hand; no further
// pass is played.
TEST(VideoSlotCallisvaneLeavingTest, LeavingAsTheRavenFliesToAPickedWindowKeepsItAndEndsTheGame) {
    const std::array<int, 3> picks{2, 6, 7};
    for (uint32_t seed : {31u, 32u, 33u, 34u}) {
        SCOPED_TRACE(seed);
        int64_t cents = 0;
        int64_t ledger = 0;
        const Left left = LeaveDuring(
            [&](HeadlessMachineDriver& driver, CallisvaneProbe& m) {
                SeedRandom(seed);
                m.ShowStops(QuietStops);
                m.EnterBonus(VideoSlotCallisvane::BonusRaven, 0);
                m.PointAt(RavenContinueX, RavenContinueY);
                m.Release();
                for (int k : picks) {
                    m.PointAtWindow(k);
                    m.Release();
                    for (int f = 0; f < 100 && m.GetBonusState() == VideoSlotCallisvane::RavenOpenPick; ++f)
                        driver.Frame();
                }
                auto picked = [&] { return std::find(picks.begin(), picks.end(), m.GetRavenWindow()) != picks.end(); };
                auto flyingToPick = [&] {
                    return m.GetBonusState() == VideoSlotCallisvane::RavenFlies &&
                           m.GetRavenAnimState() == VideoSlotCallisvane::RavenAnimFlyToWindow &&
                           m.GetRavenAnimFrame() >= 6 && m.GetRavenAnimFrame() < 30 && picked();
                };
                int32_t state = m.GetBonusState();
                for (int frame = 0; frame < 200000 && !flyingToPick(); ++frame) {
                    ASSERT_NE(state, VideoSlotCallisvane::RavenNevermore);
                    driver.Frame();
                    const int32_t now = m.GetBonusState();
                    if (now == VideoSlotCallisvane::RavenPay && state != now) {
                        for (int t = 0; t < 3; ++t) {
                            int n = 0;
                            for (int k = 0; k < 9; ++k)
                                n += m.GetWindowSymbol(k) == m.GetTargetSymbol(t) ? 1 : 0;
                            ledger += RavenRowOne[n];
                        }
                    }
                    state = now;
                }
                ASSERT_TRUE(flyingToPick());
                ASSERT_EQ(m.BonusTotal(), ledger);
            },
            &cents);
        ASSERT_GT(ledger, 0);
        EXPECT_EQ(Get32(left.record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(left.record, 104)), ledger);
        EXPECT_EQ(left.cents, StartCents + ledger * cents);
    }
}
