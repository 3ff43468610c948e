// VideoSlotHasketh's respins and full-reel wild played through the engine on chosen stops, against
// the ledger of HaskethProbe.h: the held reels keep their symbols, only scatters pay in respins, the
// series is paid once with the spin that started it, five scatters end it, no reel stays held after
// it, the wild after a series keeps the series' record, and leaving in the middle pays it all once.
#include "machines/downloads/Hasketh/VideoSlotHasketh.h"

#include "HaskethProbe.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace HaskethTesting;
using Stops = HaskethProbe::Stops;

// Scatters in row 1 of reels 1, 2 and 4; reels 3 and 5 show Oogas (stop 0).
const Stops ThreeScatters = {13, 13, 0, 13, 0};
const HaskethProbe::Window ThreeScattersWindow = {{{10, 10, 4, 10, 4}, {5, 6, 1, 6, 1}, {2, 7, 7, 7, 7}}};
// The same with a wild in row 1 of reel 4 instead of its scatter (stop 16).
const Stops ScattersAndWild = {13, 13, 0, 16, 0};
const HaskethProbe::Window ScattersAndWildWindow = {{{10, 10, 4, 9, 4}, {5, 6, 1, 6, 1}, {2, 7, 7, 7, 7}}};
const Stops NoScatter = {0, 0, 0, 0, 0};
const Stops AllScatters = {13, 13, 13, 13, 13};

struct Played {
    int64_t won = 0; // credits after minus credits before plus the bet
    std::vector<HaskethProbe::Landing> landings;
};

// One max-bet spin (5 a line on 25 lines) on `first`, then `after` for every later spin, played to
// the end of everything it starts.
Played PlayFrom(HeadlessMachineDriver& driver, HaskethProbe* m, const std::vector<Stops>& stops) {
    for (const Stops& s : stops)
        m->QueueStops(s);
    m->landings.clear();
    const int64_t before = m->GetCredits();
    EXPECT_TRUE(driver.MaxBet());
    EXPECT_TRUE(driver.WaitForIdle());
    Played p;
    p.won = m->GetCredits() - before + 125;
    p.landings = m->landings;
    return p;
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotHasketh::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotHasketh::GameId, driver.PlayerId(), record.data(),
                             VideoSlotHasketh::StatsRecordSize, false);
    return record;
}

// Scatters on reels 1, 2 and 4: three respins with those reels held; the respins land reels 3 and 5
// on stop 0 (no scatter), so each respin pays the three scatters (5 total bets) and nothing else.
TEST(VideoSlotHaskethFeaturesTest, ThreeRespinsWithTheScatterReelsHeldPaidOnce) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Played p = PlayFrom(driver, m, {ThreeScatters, NoScatter, NoScatter, NoScatter});
    ASSERT_EQ(p.landings.size(), 4u);
    EXPECT_EQ(p.landings[0].window, ThreeScattersWindow);
    EXPECT_FALSE(p.landings[0].respin);
    int64_t ledger = m->LedgerPay(ThreeScattersWindow, 5, 25);
    for (size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(p.landings[i].respin);
        // Held reels keep their symbols; the others landed on stop 0.
        EXPECT_EQ(p.landings[i].window, ThreeScattersWindow);
        EXPECT_EQ(p.landings[i].held, (std::array<bool, 5>{true, true, false, true, false}));
        ledger += 5 * 125; // three scatters, lines not paid
    }
    EXPECT_EQ(p.won, ledger);
    // The series is over: nothing held, and it is in the session record once with its total.
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsHeld(r)) << r;
    EXPECT_FALSE(m->IsInFreeSpins());
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), 3 * 5 * 125);
}

// New scatters in a respin are held too; five in view end the series after that respin.
TEST(VideoSlotHaskethFeaturesTest, FiveScattersInARespinEndTheSeries) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Played p = PlayFrom(driver, m, {ThreeScatters, AllScatters, NoScatter, NoScatter});
    ASSERT_EQ(p.landings.size(), 2u);
    EXPECT_TRUE(p.landings[1].respin);
    EXPECT_EQ(p.landings[1].window[0], (std::array<int, 5>{10, 10, 10, 10, 10}));
    EXPECT_EQ(p.won, m->LedgerPay(ThreeScattersWindow, 5, 25) + 50 * 125);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsHeld(r)) << r;
}

// Five scatters on the spin itself pay 50 total bets (and their lines) and start nothing.
TEST(VideoSlotHaskethFeaturesTest, FiveScattersOnTheSpinStartNoRespins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Played p = PlayFrom(driver, m, {AllScatters, NoScatter});
    ASSERT_EQ(p.landings.size(), 1u);
    const HaskethProbe::Window w = {{{10, 10, 10, 10, 10}, {5, 6, 5, 6, 5}, {2, 7, 2, 7, 2}}};
    EXPECT_EQ(p.landings[0].window, w);
    EXPECT_EQ(p.won, m->LedgerPay(w, 5, 25));
    EXPECT_GE(p.won, 50 * 125);
}

// The held reels of one series are not held in the base spin after it, nor in the next series
// (whose own scatters are on reels 1 and 2 only).
TEST(VideoSlotHaskethFeaturesTest, NoReelStaysHeldAfterASeries) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("200"));
    PlayFrom(driver, m, {ThreeScatters, NoScatter, NoScatter, NoScatter});
    // A base spin: every reel turns and lands where it is told.
    const Played base = PlayFrom(driver, m, {NoScatter});
    ASSERT_EQ(base.landings.size(), 1u);
    EXPECT_EQ(base.landings[0].window[0], (std::array<int, 5>{4, 4, 4, 4, 4}));
    EXPECT_EQ(base.landings[0].held, (std::array<bool, 5>{}));
    // The next series holds reels 1 and 2 only: reel 4 turns in its respins.
    const Stops twoScatters = {13, 13, 0, 0, 0};
    const Played next = PlayFrom(driver, m, {twoScatters, {0, 0, 20, 20, 20}, NoScatter, NoScatter});
    ASSERT_EQ(next.landings.size(), 4u);
    EXPECT_EQ(next.landings[1].held, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(next.landings[1].window[0], (std::array<int, 5>{10, 10, 5, 5, 5}));
}

// A wild on reel 2: the wild drops, reel 2 reads as wild for every line, and the spin is paid that
// way; the next spin starts with no wild reel. A wild on reel 3 only starts nothing.
TEST(VideoSlotHaskethFeaturesTest, AWildOnReelTwoTurnsTheReelWild) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Played p = PlayFrom(driver, m, {{0, 16, 0, 0, 0}});
    const HaskethProbe::Window w = {{{4, 9, 4, 4, 4}, {1, 6, 1, 1, 1}, {7, 7, 7, 8, 7}}};
    ASSERT_EQ(p.landings.size(), 1u);
    EXPECT_EQ(p.landings[0].window, w);
    EXPECT_TRUE(m->IsFullWild(1));
    EXPECT_FALSE(m->IsFullWild(3));
    EXPECT_EQ(m->GetWildFeatureState(), VideoSlotHasketh::WildIdle);
    EXPECT_EQ(p.won, m->LedgerPay(w, 5, 25, {false, true, false, false, false}));
    EXPECT_GT(p.won, m->LedgerPay(w, 5, 25));

    const Played third = PlayFrom(driver, m, {{0, 0, 8, 0, 0}});
    const HaskethProbe::Window w3 = {{{4, 4, 9, 4, 4}, {1, 1, 4, 1, 1}, {7, 8, 3, 8, 7}}};
    EXPECT_EQ(third.landings[0].window, w3);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(m->IsFullWild(r)) << r;
    EXPECT_EQ(third.won, m->LedgerPay(w3, 5, 25));
}

// Scatters on reels 1 and 2 and a wild on reel 4: the respins first (reels 1 and 2 held; the wild
// reel turns and does not start the wild), then on the restored reels the wild drops onto reel 4
// and the spin pays its lines with reel 4 wild, and the respins' record once.
TEST(VideoSlotHaskethFeaturesTest, TheWildAfterTheRespinsKeepsTheirRecord) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    // The respins land a wild on reel 4 (stop 16) with no new scatter: lines are not paid.
    const Played p = PlayFrom(driver, m, {ScattersAndWild, {0, 0, 0, 16, 0}, NoScatter, NoScatter});
    ASSERT_EQ(p.landings.size(), 4u);
    EXPECT_EQ(p.landings[0].window, ScattersAndWildWindow);
    EXPECT_EQ(p.landings[1].window[0], (std::array<int, 5>{10, 10, 4, 9, 4}));
    const int64_t respins = 3 * 2 * 125; // two scatters each respin
    const int64_t trigger = m->LedgerPay(ScattersAndWildWindow, 5, 25, {false, false, false, true, false});
    EXPECT_EQ(p.won, trigger + respins);
    EXPECT_TRUE(m->IsFullWild(3));
    EXPECT_FALSE(m->HasPendingRespinWin());
    int feature = 0;
    for (const WinRecord& w : m->GetWins())
        feature += w.text.rfind("Free Spins Paid:", 0) == 0 ? 1 : 0;
    EXPECT_EQ(feature, 1);
}

// Leaving in the middle of a series plays the respins left at once on the held reels and pays the
// series and the spin that started it, once.
TEST(VideoSlotHaskethFeaturesTest, LeavingMidSeriesPaysItOnce) {
    for (int framesIn : {1, 40, 400}) {
        SCOPED_TRACE(framesIn);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<HaskethProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        for (const Stops& s : {ThreeScatters, NoScatter, NoScatter, NoScatter})
            m->QueueStops(s);
        ASSERT_TRUE(driver.MaxBet());
        bool respinning = false;
        for (int i = 0; i < 200000 && !respinning; ++i) {
            driver.Frame();
            respinning = m->IsInFreeSpins();
        }
        ASSERT_TRUE(respinning);
        driver.Frame(framesIn);
        const int64_t ledger = m->LedgerPay(ThreeScattersWindow, 5, 25) + 3 * 5 * 125;
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - 125) * cents) << "the series paid once";
        const std::vector<uint8_t> record = ReadRecord(driver);
        EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
        EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), 3 * 5 * 125);
    }
}

// Leaving before the wild has dropped pays the spin with its wild reel, once: while the reels still
// turn, and in the middle of respins whose trigger shows a wild on reel 4 (the series, its two
// scatters a respin, and the trigger with reel 4 wild).
TEST(VideoSlotHaskethFeaturesTest, LeavingBeforeTheWildDropsPaysTheWildReel) {
    struct Case {
        const char* name;
        std::vector<Stops> stops;
        bool untilRespins; // leave once respinning, else on the first frame
        HaskethProbe::Window window;
        std::array<bool, 5> wildReels;
        int64_t series;
    };
    const Case cases[] = {
        {"reels turning", {{0, 16, 0, 0, 0}}, false, {{{4, 9, 4, 4, 4}, {1, 6, 1, 1, 1}, {7, 7, 7, 8, 7}}},
         {false, true, false, false, false}, 0},
        {"mid-series", {ScattersAndWild, NoScatter, NoScatter, NoScatter}, true, ScattersAndWildWindow,
         {false, false, false, true, false}, 3 * 2 * 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<HaskethProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        for (const Stops& s : c.stops)
            m->QueueStops(s);
        ASSERT_TRUE(driver.MaxBet());
        driver.Frame();
        for (int i = 0; i < 200000 && c.untilRespins && !m->IsInFreeSpins(); ++i)
            driver.Frame();
        ASSERT_EQ(m->IsInFreeSpins(), c.untilRespins);
        const int64_t ledger = m->LedgerPay(c.window, 5, 25, c.wildReels) + c.series;
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - 125) * cents) << "paid once, with the wild reel";
    }
}

// Leaving while the wild drops onto reel 2 pays the spin with reel 2 wild, once.
TEST(VideoSlotHaskethFeaturesTest, LeavingWhileTheWildDropsPaysTheWildReel) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<HaskethProbe>();
    ASSERT_TRUE(driver.Load());
    const int64_t balance = driver.RealBalanceOnDisk();
    ASSERT_TRUE(driver.Insert("100"));
    const int64_t cents = DenominationValues[m->GetDenominationIndex()];
    m->QueueStops({0, 16, 0, 0, 0});
    ASSERT_TRUE(driver.MaxBet());
    bool dropping = false;
    for (int i = 0; i < 200000 && !dropping; ++i) {
        driver.Frame();
        dropping = m->GetWildFeatureState() != VideoSlotHasketh::WildIdle;
    }
    ASSERT_TRUE(dropping);
    const HaskethProbe::Window w = {{{4, 9, 4, 4, 4}, {1, 6, 1, 1, 1}, {7, 7, 7, 8, 7}}};
    ASSERT_EQ(m->GetWindow(), w);
    const int64_t ledger = m->LedgerPay(w, 5, 25, {false, true, false, false, false});
    driver.Leave();
    EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - 125) * cents) << "the spin paid once, reel 2 wild";
}

} // namespace
