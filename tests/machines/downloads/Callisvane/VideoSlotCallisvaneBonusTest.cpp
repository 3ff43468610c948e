// The Callisvane bonus games, seeded and on the test clock. Raven: the window shuffle in the draw
// order, three picks giving three targets, a pass whose nine refills hit one target paying the
// chart's last column, the count-up and a click paying its rest, and a whole game played with the
// pointer whose win is the sum of its passes as worked from the chart. Pit: the columns' cells, an
// offer of Wild, Callisvane and Scatter, the columns' wrap, and a whole game of three swings (kept,
// tried again, kept) whose win is worked from the prize table.
#include "machines/downloads/Callisvane/VideoSlotCallisvane.h"

#include "engine/VarnixRandom.h"
#include "platform/Clock.h"
#include "progress/FeatureStatsRecord.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Callisvane/CallisvaneProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace CallisvaneTesting;
using namespace LittleEndian;

namespace {

// The prize chart as the bonus's pictures print it, by row and windows matched.
const int64_t Chart[3][10] = {{0, 0, 0, 10, 20, 40, 100, 250, 600, 1000},
                              {0, 0, 0, 15, 30, 60, 125, 300, 800, 2500},
                              {0, 0, 0, 20, 40, 80, 150, 500, 1000, 5000}};
// The Pit's prize table, row 0 (three Bonus symbols), by symbol.
const int64_t PitRow0[12] = {4, 60, 50, 20, 35, 8, 12, 2, 75, 2, 0, 100};

// The Raven pass's prize worked from the windows and targets.
int64_t PassPrize(const CallisvaneProbe& m, int row, int bet) {
    // Each target is counted on its own and the prizes are added, so one pass can pay for up to
    // three symbols. With row 1, a bet of 2 and counts of 4, 3 and 2, the result is (30 + 15) * 2
    // = 90. The targets must differ from one another, or the same windows would be counted twice.
    int64_t prize = 0;
    for (int t = 0; t < 3; ++t) {
        int n = 0;
        for (int k = 0; k < 9; ++k)
            n += m.GetWindowSymbol(k) == m.GetTargetSymbol(t) ? 1 : 0;
        // The chart holds zeros below three matches, so the guard agrees with it. With nine
        // windows n cannot pass 9, the last column.
        if (n >= 3) prize += Chart[row][n] * bet;
    }
    return prize;
}

// The stop is looked up on the first reel's strip, which serves both columns, and the symbol found
// there picks the value. Stop 24 is a Wild, so at a bet of 2 it gives 100 * 2 = 200. The table
// covers prize row 0 only, so callers must have opened the Pit with that row.
int64_t PitValue(int32_t stop, int bet) {
    return PitRow0[T::Strips[0][0][stop]] * bet;
}

// The condition is tested before each frame, so one that already holds costs no frame and the
// state is seen on the first frame that reaches it. It is evaluated once more at the end, which
// tells success from running out of frames, so it must have no side effects.
template <typename Done> bool RunUntil(HeadlessMachineDriver& driver, Done done, int frames = 20000) {
    for (int i = 0; i < frames && !done(); ++i)
        driver.Frame();
    return done();
}

} // namespace

// --- Raven -----------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneBonusTest, TheRavenWindowsAreShuffledByHundredSwapsAfterTheRefillDelayDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    // The same seed is used twice: first to work out the shuffle here, then to let the machine do
    // it. One draw more or less before the swaps would shift every index pair and change the
    // expected order.
    SeedRandom(777u);
    RandomUInt32(); // the refill delay
    // Nine different symbols go in, and swapping keeps them different. That is why three different
    // windows must later give three different targets.
    std::array<int32_t, 9> expected{0, 1, 2, 3, 4, 5, 6, 7, 11};
    for (int i = 0; i < 100; ++i) {
        // The two draws are separate statements because their order within one expression would
        // not be fixed. When both give the same index the swap changes nothing, but it still uses
        // up two draws.
        const uint32_t a = RandomUInt32() % 9;
        const uint32_t b = RandomUInt32() % 9;
        std::swap(expected[a], expected[b]);
    }
    // Reseeding comes right before the opening, so that the opening's first draw is the one thrown
    // away above.
    SeedRandom(777u);
    m->EnterBonus(VideoSlotCallisvane::BonusRaven, 1);
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenInstructions);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(m->GetWindowSymbol(k), expected[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(m->BonusTotal(), 0);
    EXPECT_EQ(m->GetRavenAnimState(), VideoSlotCallisvane::RavenAnimHidden);
}

TEST(VideoSlotCallisvaneBonusTest, ThreePicksGiveThreeTargetsAndClosedWindowsOnly) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterBonus(VideoSlotCallisvane::BonusRaven, 0);
    // A click beside the Continue button does nothing.
    m->PointAway();
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenInstructions);
    m->PointAt(RavenContinueX, RavenContinueY);
    m->Release();
    ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenPick);
    EXPECT_EQ(m->GetRavenAnimState(), VideoSlotCallisvane::RavenAnimIntro);
    // The centre and two opposite corners, which take in all three columns and all three rows of
    // the window grid.
    const int picks[3] = {4, 0, 8};
    for (int i = 0; i < 3; ++i) {
        m->PointAtWindow(picks[i]);
        m->Release();
        ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenOpenPick);
        // The target is taken at the click itself, before the shutter has moved, so it can be
        // checked without running a frame.
        EXPECT_EQ(m->GetTargetSymbol(i), m->GetWindowSymbol(picks[i]));
        EXPECT_EQ(m->GetPickedWindow(i), picks[i]);
        // Clicks while the shutter opens do nothing; an open window cannot be picked again.
        m->Release();
        // The wait is for leaving the state, not for reaching a given one, because the way on
        // differs: after the first two picks another window can be chosen, after the third the
        // remaining shutters open.
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() != VideoSlotCallisvane::RavenOpenPick; }));
        EXPECT_EQ(m->GetShutterFrame(picks[i]), 6);
        EXPECT_EQ(m->GetPicksMade(), i + 1);
    }
    // A set drops duplicates, so a size of three proves that no two targets are equal.
    std::set<int32_t> targets{m->GetTargetSymbol(0), m->GetTargetSymbol(1), m->GetTargetSymbol(2)};
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenOpenAll);
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::RavenShow; }));
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(m->GetShutterFrame(k), 6);
    // The windows are refilled between the show and the pay state, so the check that they hold
    // only targets is valid from here on and not before.
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::RavenPay; }));
    // Every window now holds one of the three targets.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(targets.count(m->GetWindowSymbol(k)), 1u) << k;
    EXPECT_EQ(m->GetRavenPrizePending(), PassPrize(*m, 0, 1));
    // Nine windows shared among three targets leave at least one target with three or more, so a
    // refilled pass cannot pay nothing. Three of each, for instance, pays 10 + 10 + 10 = 30 in row
    // 0 at a bet of 1.
    EXPECT_GT(m->GetRavenPrizePending(), 0);
}

TEST(VideoSlotCallisvaneBonusTest, APassOfNineWindowsOfOneTargetPaysTheChartsLastColumn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Opening the bonus sets the prize row and shuffles the windows, so the targets and
        // windows have to be set after it and before EnterRavenPay, which counts them.
        m->EnterBonus(VideoSlotCallisvane::BonusRaven, row);
        m->SetTargets(3, 5, 11);
        m->SetWindowSymbols({5, 5, 5, 5, 5, 5, 5, 5, 5});
        m->EnterRavenPay();
        // For row 2 this is 5000 * 2 = 10000.
        EXPECT_EQ(m->GetRavenPrizePending(), Chart[row][9] * 2);
        EXPECT_EQ(m->GetMatchCount(0), 0);
        EXPECT_EQ(m->GetMatchCount(1), 9);
        EXPECT_EQ(m->GetMatchCount(2), 0);
        // Four and five of two targets: both pay.
        m->SetWindowSymbols({3, 3, 3, 3, 11, 11, 11, 11, 11});
        m->EnterRavenPay();
        // In row 0 this is (20 + 40) * 2 = 120. The pending prize of the call before was never
        // counted up, so the exact match also shows that EnterRavenPay replaces the amount instead
        // of adding to it.
        EXPECT_EQ(m->GetRavenPrizePending(), (Chart[row][4] + Chart[row][5]) * 2);
    }
}

TEST(VideoSlotCallisvaneBonusTest, TheCountUpStepsByTheRestAndAClickPaysItAtOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->EnterBonus(VideoSlotCallisvane::BonusRaven, 0);
    m->SetTargets(0, 1, 2);
    m->SetPicks(0, 1, 2);
    // Seven windows match target 0, which pays 250 in row 0. The single matches of targets 1 and 2
    // are below three and add nothing.
    m->SetWindowSymbols({0, 0, 0, 0, 0, 0, 0, 1, 2});
    m->EnterRavenPay();
    ASSERT_EQ(m->GetRavenPrizePending(), 250);
    // 250: steps of 10 down to 40, then 5 down to 15, then 1.
    std::vector<int64_t> totals;
    // The limit of 100 entries ends the loop if the steps turn out far smaller than expected. It
    // does not bound the frames, as only frames that change the pending prize add an entry.
    while (m->GetRavenPrizePending() > 0 && totals.size() < 100) {
        const int32_t before = m->GetRavenPrizePending();
        driver.Frame();
        if (m->GetRavenPrizePending() != before) totals.push_back(m->BonusTotal());
    }
    // This has to be an ASSERT, since the lines below read the first and last entries and need the
    // list not to be empty.
    ASSERT_GE(totals.size(), 3u);
    EXPECT_EQ(totals[0], 10);
    EXPECT_EQ(totals.back(), 250);
    // 21 steps of 10 bring 250 down to 40, 5 steps of 5 bring it to 15 and 15 steps of 1 finish
    // it: 210 + 25 + 15 = 250 in 41 steps.
    EXPECT_EQ(static_cast<int64_t>(totals.size()), 21 + 5 + 15);
    // A new pass whose prize is paid by a click: the pause of 3500 ms runs from the click.
    m->SetBonusTotal(0);
    m->EnterRavenPay();
    // Eight frames let the count-up pay a part but not the whole, so the click has a rest to pay.
    // If it paid the full prize again, the total would end above 250.
    driver.Frame(8);
    const int64_t paidSoFar = m->BonusTotal();
    m->Release();
    EXPECT_EQ(m->BonusTotal(), 250);
    EXPECT_GT(paidSoFar, 0);
    EXPECT_EQ(m->GetRavenPrizePending(), 0);
    const uint32_t click = timeGetTime();
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() != VideoSlotCallisvane::RavenPay; }));
    // The pause must be exceeded, not just reached, and the 16 ms on top allow for the frame on
    // which the change is seen.
    EXPECT_GT(timeGetTime() - click, 3500u);
    EXPECT_LE(timeGetTime() - click, 3500u + 16u);
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::RavenCloseAll);
    EXPECT_EQ(m->GetRefillPasses(), 1);
}

TEST(VideoSlotCallisvaneBonusTest, AWholeRavenGamePaysTheSumOfItsPassesAndRecordsTheRavenBlock) {
    for (uint32_t seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(2, 25);
        // These stops pay nothing by themselves, so the change in credits at the end comes from
        // the bonus alone.
        m->ShowStops(QuietStops);
        m->EnterBonus(VideoSlotCallisvane::BonusRaven, 1);
        m->PointAt(RavenContinueX, RavenContinueY);
        m->Release();
        for (int k : {2, 6, 7}) {
            m->PointAtWindow(k);
            m->Release();
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() != VideoSlotCallisvane::RavenOpenPick; }));
        }
        int64_t ledger = 0;
        int passes = 0;
        int ravenLandings = 0;
        int32_t state = m->GetBonusState();
        // The last frame's state is kept beside the new one, so that each change is handled once.
        // The frame limit ends a game that never finishes, and the ASSERT after the loop then
        // reports it.
        for (int frame = 0; frame < 200000 && state != VideoSlotCallisvane::RavenEnd; ++frame) {
            driver.Frame();
            const int32_t now = m->GetBonusState();
            // The prize is worked out on the frame that enters the pay state, while the windows
            // still hold the symbols being paid. Without the comparison with the previous state it
            // would be added again on every frame of the count-up.
            if (now == VideoSlotCallisvane::RavenPay && state != now) {
                ledger += PassPrize(*m, 1, 2);
                ++passes;
            }
            // Leaving the flying state means that the raven has landed, and its window can then be
            // compared with the three picked above.
            if (state == VideoSlotCallisvane::RavenFlies && now != state) {
                ++ravenLandings;
                const bool picked = m->GetRavenWindow() == 2 || m->GetRavenWindow() == 6 || m->GetRavenWindow() == 7;
                // Comparing the two truth values checks both directions: a picked window must lead
                // to Nevermore, and any other window must not.
                EXPECT_EQ(now == VideoSlotCallisvane::RavenNevermore, picked);
            }
            state = now;
        }
        ASSERT_EQ(state, VideoSlotCallisvane::RavenEnd);
        EXPECT_GE(passes, 3);
        // Two passes go by without a flight: a game of three passes has one landing, a game of
        // five has three.
        EXPECT_EQ(ravenLandings, passes - 2);
        EXPECT_EQ(m->BonusTotal(), ledger);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(m->GetShutterFrame(k), 0);
        // The credits are read before the click that closes the bonus, because the win reaches
        // them only after it.
        const int64_t credits = m->GetCredits();
        m->Release();
        EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::BonusIdle);
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), credits + ledger);
        const std::vector<uint8_t> session = m->SessionBytes();
        ASSERT_EQ(session.size(), 136u);
        // Offset 88 counts the Raven games. After a single game the amounts at 96 and 104 both
        // equal its win. Offset 112 is the Pit's count, which must stay zero here.
        EXPECT_EQ(Get32(session, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 96)), ledger);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 104)), ledger);
        EXPECT_EQ(Get32(session, 112), 0u);
    }
}

// --- Pit -------------------------------------------------------------------------------------------------

TEST(VideoSlotCallisvaneBonusTest, ANewColumnRunsOnModulo63FromADrawnStart) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    for (uint32_t seed = 1; seed < 400; ++seed) {
        SeedRandom(seed);
        // The opening draws the right swing's delay first, then the left start, then the right
        // start. Swapping the two lines below would exchange the expected columns.
        RandomUInt32(); // the right swing's delay
        const int32_t left = static_cast<int32_t>(RandomUInt32() & 63);
        const int32_t right = static_cast<int32_t>(RandomUInt32() & 63);
        SeedRandom(seed);
        m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
        ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitDropIn);
        // Cell 0 is the start itself; below it the stops run modulo 63, so stop 63 is skipped
        // (a start of 62 goes on with 0, a start of 63 with 1).
        EXPECT_EQ(m->GetPitLeftCell(0), left);
        EXPECT_EQ(m->GetPitRightCell(0), right);
        // A start of 60 gives 60, 61, 62, 0, 1, 2, 3: the fourth cell is (60 + 3) % 63 = 0. The
        // start is drawn with a mask of 63 and can therefore be 63 itself, which is why cell 0 is
        // checked apart from the others.
        for (int k = 1; k < 7; ++k) {
            ASSERT_EQ(m->GetPitLeftCell(k), (left + k) % 63);
            ASSERT_EQ(m->GetPitRightCell(k), (right + k) % 63);
        }
    }
}

TEST(VideoSlotCallisvaneBonusTest, AnOfferOfWildCallisvaneAndScatterIs235TimesTheBet) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(3, 25);
    m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
    // Reel-1 stops 24 (Wild), 0 (Callisvane) and 38 (Scatter) in left cells 1 to 3.
    m->SetPitLeftCells({23, 24, 0, 38, 1, 2, 3});
    // Only cells 1 to 3 make up the offer. The stops in cell 0 and in cells 4 to 6 are there to
    // show that they are left out.
    EXPECT_EQ(m->PitLeftOffer(), (100 + 60 + 75) * 3);
    // Setting the state directly skips the drop-in and the swing, which could otherwise move the
    // cells just set.
    m->SetBonusState(VideoSlotCallisvane::PitOffer);
    m->PointAt(KeepAmountX, KeepAmountY);
    m->Release();
    EXPECT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitPay);
    EXPECT_EQ(m->GetPitPrizePending(), 705);
    // Four and five Bonus symbols: the other rows (Wild 175 and 250).
    m->EnterBonus(VideoSlotCallisvane::BonusPit, 2);
    // Each Wild counts 250 in row 2, so three give 750 before the bet and 2250 with it. The cells
    // are set after the opening because that draws new columns.
    m->SetPitLeftCells({23, 24, 24, 24, 1, 2, 3});
    EXPECT_EQ(m->PitLeftOffer(), 750 * 3);
}

TEST(VideoSlotCallisvaneBonusTest, AWholePitGameOfThreeSwingsPaysTheKeptOffersAndTheRightCells) {
    for (uint32_t seed : {31u, 32u}) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        m->SetBetAndLines(2, 25);
        m->ShowStops(QuietStops);
        m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
        // Unlike the Raven, the Pit does not open on its instructions: the columns drop in first,
        // and the Continue button has to wait for that.
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitInstructions; }));
        m->PointAt(PitContinueX, PitContinueY);
        m->Release();
        ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitLabels);
        int64_t ledger = 0;
        // Swing 1 kept, swing 2 tried again (the right cells paid), swing 3 kept.
        for (int swing = 0; swing < 3; ++swing) {
            SCOPED_TRACE(swing);
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitReady; }));
            EXPECT_EQ(m->GetPendulumFrame(), 0);
            // The pointer still rests on the button clicked last, be it Continue, Keep Amount or
            // Try Again, so this click shows that a swing starts from any of those places.
            m->Release();
            ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitSwingLeft);
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitOffer; }));
            // The pendulum waits at frame 32 while the offer stands. After Try Again it goes on,
            // and the right cells are paid at frame 40.
            EXPECT_EQ(m->GetPendulumFrame(), 32);
            if (swing == 1) {
                m->PointAt(TryAgainX, TryAgainY);
                m->Release();
                ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitOfferDropped);
                ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitPay; }));
                EXPECT_EQ(m->GetPendulumFrame(), 40);
                int64_t right = 0;
                // The right column pays cells 0 to 2, one cell higher than the left column's 1 to
                // 3. The dropped offer does not enter the ledger.
                for (int k = 0; k < 3; ++k)
                    right += PitValue(m->GetPitRightCell(k), 2);
                EXPECT_EQ(m->GetPitPrizePending(), right);
                ledger += right;
            } else {
                // The offer is added up before the click, while the left column still holds the
                // cells the swing cut.
                int64_t offer = 0;
                for (int k = 1; k <= 3; ++k)
                    offer += PitValue(m->GetPitLeftCell(k), 2);
                m->PointAt(KeepAmountX, KeepAmountY);
                m->Release();
                ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitPay);
                EXPECT_EQ(m->GetPitPrizePending(), offer);
                ledger += offer;
            }
            ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() != VideoSlotCallisvane::PitPay; }));
            // The bonus total runs on over the swings, so it is compared with the whole ledger and
            // not with the last prize.
            EXPECT_EQ(m->BonusTotal(), ledger);
            EXPECT_EQ(m->GetSwingsLeft(), 2 - swing);
        }
        ASSERT_EQ(m->GetBonusState(), VideoSlotCallisvane::PitEnd);
        const int64_t credits = m->GetCredits();
        m->Release();
        ASSERT_TRUE(driver.WaitForIdle());
        EXPECT_EQ(m->GetCredits(), credits + ledger);
        const std::vector<uint8_t> session = m->SessionBytes();
        ASSERT_EQ(session.size(), 136u);
        // The mirror of the Raven test: the Raven's count at 88 stays zero, and the Pit's own
        // count and its two amounts follow from 112 on.
        EXPECT_EQ(Get32(session, 88), 0u);
        EXPECT_EQ(Get32(session, 112), 1u);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 120)), ledger);
        EXPECT_EQ(static_cast<int64_t>(Get64(session, 128)), ledger);
    }
}

// After a swing the left column is made new, and the right one too after Try Again; while their
// values fade in, every cell of both columns shows with its label (only the old columns' cut cells
// and a dropped offer were gone).
TEST(VideoSlotCallisvaneBonusTest, TheNewColumnsShowEveryCellAndLabelWhileTheirValuesFadeIn) {
    for (bool tryAgain : {false, true}) {
        SCOPED_TRACE(tryAgain);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn());
        // The pictures are registered before the machine starts, so they exist when it loads them.
        // Searching backwards from position 0 can match only at the start of the name, which makes
        // this a prefix test for the machine's image folder.
        for (const std::string& name : ManifestPaths("machines/downloads/Callisvane/VideoSlotCallisvane.assets"))
            if (name.rfind(VideoSlotCallisvane::ImageFolder, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
        auto* m = driver.Start<CallisvaneProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        m->SetBetAndLines(1, 25);
        m->ShowStops(QuietStops);
        m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitInstructions; }));
        m->PointAt(PitContinueX, PitContinueY);
        m->Release();
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitReady; }));
        m->Release();
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitOffer; }));
        if (tryAgain)
            m->PointAt(TryAgainX, TryAgainY);
        else
            m->PointAt(KeepAmountX, KeepAmountY);
        m->Release();
        // Keep Amount renews the left column alone, Try Again renews both, and each case has its
        // own fading state.
        const int32_t fading = tryAgain ? VideoSlotCallisvane::PitNewLabelsBoth : VideoSlotCallisvane::PitNewLabelsLeft;
        ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == fading; }));
        // Twenty frames lead into the middle of the fade, where the labels are neither fully clear
        // nor fully solid. The ASSERT below makes sure that the fade has not ended by then.
        driver.Frame(20);
        ASSERT_EQ(m->GetBonusState(), fading);
        const std::vector<Varnix2DQuad>& quads = driver.Draw().GetQuads();
        for (int column = 0; column < 2; ++column) {
            SCOPED_TRACE(column);
            // The column's cells by their symbols' pictures, as held and as drawn at its place.
            std::vector<std::string> held, drawn;
            for (int k = 0; k < T::ColumnCells; ++k) {
                const int32_t stop = column == 0 ? m->GetPitLeftCell(k) : m->GetPitRightCell(k);
                // The mask keeps the index within 0 to 63, and stop 63 remains a valid cell.
                held.push_back(m->BonusSymbolTexture(T::Strips[0][0][stop & 63]));
                // The cell is already in the held list at this point, so a kept right column must
                // still be drawn in full. Only the fade of its labels goes unchecked, as they are
                // not new.
                if (column == 1 && !tryAgain) continue; // the right column kept from the swing
                const std::vector<Varnix2DQuad> label = QuadsOfTexture(quads, m->PitLabelTexture(column, k));
                // Exactly one quad is wanted, so a label drawn twice fails just as a missing one
                // does.
                ASSERT_EQ(label.size(), 1u) << k;
                EXPECT_GT(label[0].alpha, 0.0f) << k;
                EXPECT_LT(label[0].alpha, 1.0f) << k;
            }
            const float x = column == 0 ? T::PitLeftX : T::PitRightX;
            for (const Varnix2DQuad& quad : quads) {
                // The same symbol picture can appear in the other column, so a quad counts only if
                // its left edge and width also fit this column.
                const QuadScreenRect r = ScreenRectOf(quad);
                if (std::find(held.begin(), held.end(), quad.textureName) != held.end() &&
                    std::fabs(r.x - x) < 0.002f && std::fabs(r.w - T::PitCellW) < 0.002f)
                    drawn.push_back(quad.textureName);
            }
            // Drawing need not follow the order of the cells, so both lists are sorted. Duplicates
            // stay in, so two cells with the same symbol need two quads.
            std::sort(held.begin(), held.end());
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(drawn, held);
        }
    }
}

TEST(VideoSlotCallisvaneBonusTest, ScrollingColumnsStepOneCellEvery520MsAndWrapAtTheStripsEnd) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CallisvaneProbe>();
    ASSERT_TRUE(driver.Load());
    m->EnterBonus(VideoSlotCallisvane::BonusPit, 0);
    // The columns are placed so that the first step takes both over the strip's end: the left one
    // moves to lower stops and begins at 0, the right one moves to higher stops and ends at 63.
    m->SetPitLeftCells({0, 1, 2, 3, 4, 5, 6});
    m->SetPitRightCells({57, 58, 59, 60, 61, 62, 63});
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitInstructions; }));
    m->PointAt(PitContinueX, PitContinueY);
    m->Release();
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetBonusState() == VideoSlotCallisvane::PitReady; }));
    // The clock is read on the first frame of the ready state, from which the first step is timed.
    const uint32_t start = timeGetTime();
    ASSERT_TRUE(RunUntil(driver, [&] { return m->GetPitLeftCell(0) != 0; }));
    EXPECT_GE(timeGetTime() - start, 520u);
    EXPECT_LT(timeGetTime() - start, 520u + 16u);
    // Scrolling wraps over all 64 stops: 0 goes back to 63 on the left and 63 goes on to 0 on the
    // right. This differs from a newly drawn column, which runs modulo 63.
    EXPECT_EQ(m->GetPitLeftCell(0), 63);
    EXPECT_EQ(m->GetPitLeftCell(1), 0);
    EXPECT_EQ(m->GetPitRightCell(6), 0);
    EXPECT_EQ(m->GetPitRightCell(0), 58);
}
