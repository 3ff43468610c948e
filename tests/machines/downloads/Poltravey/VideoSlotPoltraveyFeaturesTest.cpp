// VideoSlotPoltravey played through the engine on chosen stops (the machine's own: row r shows stop
// s + r), against the ledger of PoltraveyProbe.h: the trains in the order they draw, landing every
// row on the strips (mirrored rows 2 and 4 in free spins), the diamond drop's cells, the free spins
// paid once with the spin that started them and its drop after them, and leaving at each step.
#include "machines/downloads/Poltravey/VideoSlotPoltravey.h"

#include "PoltraveyProbe.h"
#include "engine/VarnixRandom.h"
#include "slots/video/VideoSlotDenominations.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace PoltraveyTesting;
using Stops = PoltraveyProbe::Stops;
namespace T = VideoSlotPoltraveyTables;

constexpr int64_t MaxBet = 5 * 40;

// Wilds in row 2 of reels 3 and 4 (Real World): their cells below turn wild.
const Stops TwoDrops = {12, 12, 8, 12, 12};
const Window TwoDropsWindow = {{{4, 4, 4, 4, 4}, {3, 3, 11, 11, 3}, {8, 8, 0, 8, 4}, {6, 6, 7, 6, 6}}};
// A wild in row 4 of reel 1 only: no drop.
const Stops RowFourWild = {8, 40, 40, 40, 40};
const Window RowFourWildWindow = {{{8, 10, 10, 10, 10}, {3, 0, 0, 0, 4}, {0, 10, 10, 10, 10}, {11, 5, 5, 5, 5}}};
// Three Bonus symbols (reels 1..3, row 3) and wilds in rows 1 and 3 of reel 4: ten free spins, then
// the drop on the restored reels.
const Stops BonusAndWild = {0, 0, 0, 11, 40};
const Window BonusAndWildWindow = {{{2, 2, 2, 11, 10}, {5, 5, 5, 4, 4}, {1, 1, 1, 11, 10}, {0, 0, 0, 8, 5}}};
// Free-spin stops without a wild in rows 1..3.
const Stops PlainFreeSpin = {40, 40, 40, 40, 40};

// The free-spin window of these stops as the trains land it: rows 2 and 4 mirrored.
Window FreeSpinLanding(const Stops& stops) {
    Window w{};
    for (int row = 0; row < 4; ++row)
        for (int r = 0; r < 5; ++r) {
            const int from = (row == 1 || row == 3) ? 4 - r : r;
            w[static_cast<size_t>(row)][static_cast<size_t>(r)] =
                T::FreeSpinStrips[from][(stops[static_cast<size_t>(from)] + row + 1) % 64];
        }
    return w;
}

bool ShowsDrop(const Window& w) {
    for (int row = 0; row < 3; ++row)
        for (int r = 0; r < 5; ++r)
            if (w[static_cast<size_t>(row)][static_cast<size_t>(r)] == Wild) return true;
    return false;
}

struct Played {
    int64_t won = 0; // credits after minus credits before plus the bet
    std::vector<PoltraveyProbe::Landing> landings;
};

// One max-bet spin on the first stops, every later spin on the next, played to the end of all it starts.
Played PlayFrom(HeadlessMachineDriver& driver, PoltraveyProbe* m, const std::vector<Stops>& stops) {
    for (const Stops& s : stops)
        m->QueueStops(s);
    m->landings.clear();
    const int64_t before = m->GetCredits();
    EXPECT_TRUE(driver.MaxBet());
    EXPECT_TRUE(driver.WaitForIdle());
    Played p;
    p.won = m->GetCredits() - before + MaxBet;
    p.landings = m->landings;
    return p;
}

std::vector<uint8_t> ReadRecord(HeadlessMachineDriver& driver) {
    std::vector<uint8_t> record(VideoSlotPoltravey::StatsRecordSize, 0);
    driver.Stats().ReadStats(VideoSlotPoltravey::GameId, driver.PlayerId(), record.data(),
                             VideoSlotPoltravey::StatsRecordSize, false);
    return record;
}

// The trigger spin, ten free spins (the first with a drop on reel 4, the rest plain), the ledger's
// total of the free spins.
std::vector<Stops> FreeSpinRound() {
    std::vector<Stops> stops = {BonusAndWild, BonusAndWild};
    for (int i = 0; i < 9; ++i)
        stops.push_back(PlainFreeSpin);
    return stops;
}

int64_t FreeSpinRoundTotal(const PoltraveyProbe& m) {
    int64_t total = 0;
    const std::vector<Stops> round = FreeSpinRound();
    for (size_t i = 1; i < round.size(); ++i) {
        const Window w = FreeSpinLanding(round[i]);
        total += m.LedgerPay(w, 5, 40, true, ShowsDrop(w));
    }
    return total;
}

// --- the train reels -------------------------------------------------------------------------------------

// A spin's draws in order: each reel's stop, then row by row the row's new cars (8..14 more than the
// row above) and their fillers (0..13), then the spin-start sound's chance of a horn or bell. The
// trains carry the row's cells, the fillers and the outcome (reel 5 first); every row lands on the
// strips, from the top down.
TEST(VideoSlotPoltraveyFeaturesTest, TrainsDrawInOrderAndLandTheStrips) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Window before = m->GetWindow();
    SeedRandom(4242);
    const RandomState state = GetRandomState();
    ASSERT_TRUE(driver.MaxBet());
    // The same draws again, by hand.
    SetRandomState(state);
    Stops stops{};
    for (int& s : stops)
        s = static_cast<int>(RandomUInt32() % 64);
    uint32_t added = 0;
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        added += 8 + RandomUInt32() % 7;
        const auto& train = m->GetTrain(row);
        ASSERT_EQ(train.cars.size(), 5 + added);
        EXPECT_FLOAT_EQ(train.target, static_cast<float>(added) * T::CarPitch);
        EXPECT_EQ(train.state, VideoSlotPoltravey::TrainMoving);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(train.cars[static_cast<size_t>(k)].symbol,
                      before[static_cast<size_t>(row)][static_cast<size_t>(4 - k)]);
        for (uint32_t k = 0; k + 5 < added; ++k)
            EXPECT_EQ(train.cars[5 + k].symbol, static_cast<int>(RandomUInt32() % 14)) << k;
        for (int k = 0; k < 5; ++k) {
            const int reel = 4 - k;
            EXPECT_EQ(train.cars[added + static_cast<size_t>(k)].symbol,
                      m->GetReelStrip(reel, (stops[static_cast<size_t>(reel)] + row + 1) % 64));
        }
    }
    ASSERT_TRUE(driver.WaitForIdle());
    ASSERT_EQ(m->landings.size(), 1u);
    EXPECT_EQ(m->landings[0].window, m->StripWindow(stops));
    EXPECT_EQ(m->landings[0].rowsStopped, (std::vector<int>{0, 1, 2, 3}));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(m->GetReel(r).stop, stops[static_cast<size_t>(r)]);
}

// A frame far longer than the run stops every train exactly at its stop, on the chosen stops.
TEST(VideoSlotPoltraveyFeaturesTest, ALongFrameStopsTheTrainsAtTheirStops) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().FrameMs(60000));
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->QueueStops(RowFourWild);
    ASSERT_TRUE(driver.MaxBet());
    driver.Frame();
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(m->GetTrain(row).state, VideoSlotPoltravey::TrainIdle);
        EXPECT_EQ(m->GetTrain(row).position, m->GetTrain(row).target);
    }
    // The spin ends at the next frame.
    driver.Frame();
    ASSERT_EQ(m->landings.size(), 1u);
    EXPECT_EQ(m->landings[0].window, RowFourWildWindow);
}

// The developer's insta-spin writes the window at once: no train runs and no row reports a stop.
TEST(VideoSlotPoltraveyFeaturesTest, InstaSpinRunsNoTrain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(5, 40);
    SeedRandom(99);
    const RandomState state = GetRandomState();
    ASSERT_TRUE(driver.InstaSpin());
    SetRandomState(state);
    Stops stops{};
    for (int& s : stops)
        s = static_cast<int>(RandomUInt32() % 64);
    ASSERT_GE(m->landings.size(), 1u);
    EXPECT_EQ(m->landings[0].window, m->StripWindow(stops));
    EXPECT_TRUE(m->landings[0].rowsStopped.empty());
}

// Developer outcome 2 (key 1, then B): the trains stop on the table's stops read in the machine's own
// window, five Bonus symbols, and fifteen free spins start.
TEST(VideoSlotPoltraveyFeaturesTest, DeveloperOutcomeTwoByItsKeysStartsFifteenFreeSpins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_1));
    ASSERT_TRUE(driver.ReleaseKey(OIS::KC_B));
    bool triggered = false;
    for (int i = 0; i < 20000 && !triggered; ++i) {
        driver.Frame();
        triggered = m->GetPhase() == PhaseFreeSpinsTriggered;
    }
    ASSERT_TRUE(triggered);
    ASSERT_EQ(m->landings.size(), 1u);
    const Window expected = {{{1, 1, 5, 2, 5}, {0, 0, 1, 5, 1}, {5, 5, 0, 1, 0}, {4, 4, 5, 0, 5}}};
    EXPECT_EQ(m->landings[0].window, expected);
    EXPECT_EQ(m->GetFreeSpinsLeft(), 15);
}

// --- the diamond drop --------------------------------------------------------------------------------------

// The drop's cells from a window: the top wild of rows 1..3 per reel, the wilds below it doubling,
// the rest below it wild except the scatter and the Bonus symbol; a wild in row 4 alone starts nothing.
TEST(VideoSlotPoltraveyFeaturesTest, TheDropsCells) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PoltraveyProbe>();
    // Reel 1: wilds in rows 1 and 3. Reel 2: a wild in row 3, the scatter in row 4. Reel 3: a wild in
    // row 4 only. Reel 4: a wild in row 2 with the Bonus symbol below it. Reel 5: none.
    const Window w = {{{Wild, Ace, Ace, Jack, King},
                       {Queen, Jack, Ten, Wild, King},
                       {Wild, Wild, Nine, Bonus, Ten},
                       {Ace, Scatter, Wild, Ruby, King}}};
    m->SetWindow(w);
    SlotMachineBase& engine = *m;
    EXPECT_TRUE(engine.CheckInGameBonusTrigger());
    m->ComputeDiamondCells();
    const bool diamond[5][5] = {{false, true, false, false, false},
                                {false, false, false, true, false},
                                {false, false, false, false, false},
                                {false, false, true, false, false},
                                {false, false, false, false, false}}; // [reel][row 0..4]
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(m->IsDiamondCell(r, row), diamond[r][row]) << r << "," << row;
    // Reel 1: row 3 doubles, rows 2 and 4 turn wild.
    EXPECT_TRUE(m->IsDroppedWildCell(0, 2));
    EXPECT_TRUE(m->IsDoubleWildCell(0, 3));
    EXPECT_TRUE(m->IsDroppedWildCell(0, 4));
    // Reel 2: the scatter under the wild stays a scatter.
    EXPECT_FALSE(m->IsDroppedWildCell(1, 4));
    EXPECT_FALSE(m->IsDoubleWildCell(1, 4));
    // Reel 3: nothing. Reel 4: the Bonus symbol stays, Ruby turns.
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(m->IsDroppedWildCell(2, row) || m->IsDoubleWildCell(2, row) || m->IsDiamondCell(2, row));
    EXPECT_FALSE(m->IsDroppedWildCell(3, 3));
    EXPECT_TRUE(m->IsDroppedWildCell(3, 4));
    // Nothing shows until the drop ends; then the lines read the turned cells and the scatters count
    // as they landed.
    m->SetBetAndLines(1, 40);
    EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(w, 1, 40, false, false));
    m->ShowDroppedCells();
    EXPECT_EQ(m->RunEvaluation(), m->LedgerPay(w, 1, 40, false, true));
    // A wild in row 4 alone starts no drop.
    m->ClearDiamondCells();
    m->SetWindow({{{Ace, Ace, Jack, Jack, King},
                   {Queen, Jack, Ten, Ten, King},
                   {Nine, Nine, Nine, Ten, Ten},
                   {Wild, Scatter, Wild, Ruby, Wild}}});
    EXPECT_FALSE(engine.CheckInGameBonusTrigger());
}

// A base spin with wilds in row 2 of reels 3 and 4: the drop plays (movie, overlays fading in from
// frame 33), then the spin is paid once with the turned cells, which stay shown until the next spin.
TEST(VideoSlotPoltraveyFeaturesTest, ABaseSpinsDropPaysTheTurnedCells) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    m->QueueStops(TwoDrops);
    ASSERT_TRUE(driver.MaxBet());
    bool dropping = false;
    for (int i = 0; i < 200000 && !dropping; ++i) {
        driver.Frame();
        dropping = m->IsDiamondDropRunning();
    }
    ASSERT_TRUE(dropping);
    EXPECT_EQ(m->Screen(), ScreenInGameBonus);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), "wild");
    EXPECT_TRUE(m->IsDiamondCell(2, 2));
    EXPECT_TRUE(m->IsDroppedWildCell(2, 3));
    EXPECT_FALSE(m->IsShownWildCell(2, 3));
    const int64_t before = m->GetCredits();
    ASSERT_TRUE(driver.WaitForIdle());
    EXPECT_EQ(m->GetCredits() - before, m->LedgerPay(TwoDropsWindow, 5, 40, false, true));
    EXPECT_EQ(m->LedgerPay(TwoDropsWindow, 1, 40, false, true), 947);
    EXPECT_TRUE(m->IsShownWildCell(2, 3));
    EXPECT_TRUE(m->IsShownWildCell(3, 4));
    EXPECT_EQ(m->Screen(), ScreenReels);
    // A wild in row 4 alone: the spin is paid as it landed and nothing is turned.
    const Played p = PlayFrom(driver, m, {RowFourWild});
    EXPECT_EQ(p.landings[0].window, RowFourWildWindow);
    EXPECT_EQ(p.won, m->LedgerPay(RowFourWildWindow, 5, 40, false, false));
    for (int r = 0; r < 5; ++r)
        for (int row = 1; row <= 4; ++row)
            EXPECT_FALSE(m->IsShownWildCell(r, row) || m->IsShownDoubleWildCell(r, row));
}

// --- free spins -----------------------------------------------------------------------------------------------

// Three Bonus symbols with wilds on reel 4: ten free spins, rows 2 and 4 mirrored, every win doubled
// (the first free spin's drop too); then the drop on the restored reels, "Free Spins Paid:" shown
// again and the spin paid once with the round.
TEST(VideoSlotPoltraveyFeaturesTest, FreeSpinsMirrorDoubleAndTheDropAfterThemShowsTheirRecordAgain) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("100"));
    const Played p = PlayFrom(driver, m, FreeSpinRound());
    ASSERT_EQ(p.landings.size(), 11u);
    EXPECT_EQ(p.landings[0].window, BonusAndWildWindow);
    EXPECT_FALSE(p.landings[0].freeSpin);
    for (size_t i = 1; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(p.landings[i].freeSpin);
        EXPECT_EQ(p.landings[i].window, FreeSpinLanding(FreeSpinRound()[i]));
    }
    // Row 2 of the first free spin: the strips' 5, 5, 5, 4, 0 land as 0, 4, 5, 5, 5.
    EXPECT_EQ(p.landings[1].window[1], (std::array<int, 5>{0, 4, 5, 5, 5}));
    EXPECT_EQ(p.landings[1].window[3], (std::array<int, 5>{5, 8, 0, 0, 0}));
    const int64_t round = FreeSpinRoundTotal(*m);
    EXPECT_EQ(p.won, m->LedgerPay(BonusAndWildWindow, 5, 40, false, true) + round);
    // The restored spin's drop: reel 4's row 3 wild doubles, rows 2 and 4 turn wild.
    EXPECT_TRUE(m->IsShownWildCell(3, 2));
    EXPECT_TRUE(m->IsShownDoubleWildCell(3, 3));
    EXPECT_TRUE(m->IsShownWildCell(3, 4));
    int records = 0;
    for (const WinRecord& win : m->GetWins())
        if (win.text.rfind("Free Spins Paid:", 0) == 0) {
            ++records;
            EXPECT_EQ(win.amount, round);
        }
    EXPECT_EQ(records, 1);
    const std::vector<uint8_t> session = m->SessionBytes();
    ASSERT_EQ(session.size(), 112u);
    EXPECT_EQ(LittleEndian::Get32(session, 88), 1u);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 96)), round);
    EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(session, 104)), round);
}

// A free spin's stops are priced on the window the trains land there: rows 2 and 4 mirrored, then the
// drop of a wild in rows 1..3, every win doubled; the round's first free spin (a drop on reel 4) and a
// plain one, at the bets of the test above.
TEST(VideoSlotPoltraveyFeaturesTest, AFreeSpinsStopsArePricedOnTheWindowTheTrainsLand) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<PoltraveyProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetInFreeSpins(true);
    m->LoadFreeSpinReelStrips();
    for (const Stops& stops : {BonusAndWild, PlainFreeSpin, TwoDrops}) {
        SCOPED_TRACE(stops[0]);
        const Window w = FreeSpinLanding(stops);
        const int shown[5] = {stops[0] + 1, stops[1] + 1, stops[2] + 1, stops[3] + 1, stops[4] + 1};
        EXPECT_EQ(m->EvaluateStops(shown, 5, 40), m->LedgerPay(w, 5, 40, true, ShowsDrop(w)));
        EXPECT_EQ(m->GetWindow(), w);
    }
}

// --- leaving -----------------------------------------------------------------------------------------------------

// Leaving at each step pays the ledger once: while the trains of a drop's spin run, during the drop,
// during the free spins, and during the drop on the restored reels after them.
TEST(VideoSlotPoltraveyFeaturesTest, LeavingAtEachStepPaysOnce) {
    struct Step {
        const char* name;
        std::vector<Stops> stops;
        std::function<bool(PoltraveyProbe&, int& seen)> reached;
        bool freeSpins;
    };
    const std::vector<Step> steps = {
        {"trains running", {TwoDrops}, [](PoltraveyProbe& m, int& frames) { return ++frames > 30; }, false},
        {"drop under way", {TwoDrops}, [](PoltraveyProbe& m, int&) { return m.IsDiamondDropRunning(); }, false},
        {"third free spin", FreeSpinRound(),
         [](PoltraveyProbe& m, int&) { return m.IsInFreeSpins() && m.GetFreeSpinsPlayed() >= 3; }, true},
        {"first free spin's drop", FreeSpinRound(),
         [](PoltraveyProbe& m, int&) { return m.IsInFreeSpins() && m.IsDiamondDropRunning(); }, true},
        {"drop after the free spins", FreeSpinRound(),
         [](PoltraveyProbe& m, int&) { return !m.IsInFreeSpins() && m.IsDiamondDropRunning(); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
        auto* m = driver.Start<PoltraveyProbe>();
        ASSERT_TRUE(driver.Load());
        const int64_t balance = driver.RealBalanceOnDisk();
        ASSERT_TRUE(driver.Insert("100"));
        const int64_t cents = DenominationValues[m->GetDenominationIndex()];
        for (const Stops& s : step.stops)
            m->QueueStops(s);
        ASSERT_TRUE(driver.MaxBet());
        bool reached = false;
        int seen = 0;
        for (int i = 0; i < 200000 && !reached; ++i) {
            driver.Frame();
            reached = step.reached(*m, seen);
        }
        ASSERT_TRUE(reached);
        const int64_t round = FreeSpinRoundTotal(*m);
        const int64_t ledger = step.freeSpins ? m->LedgerPay(BonusAndWildWindow, 5, 40, false, true) + round
                                              : m->LedgerPay(TwoDropsWindow, 5, 40, false, true);
        driver.Leave();
        EXPECT_EQ(driver.RealBalanceOnDisk(), balance + (ledger - MaxBet) * cents) << "paid once";
        if (step.freeSpins) {
            const std::vector<uint8_t> record = ReadRecord(driver);
            EXPECT_EQ(LittleEndian::Get32(record, 88), 1u);
            EXPECT_EQ(static_cast<int64_t>(LittleEndian::Get64(record, 104)), round);
        }
    }
}

} // namespace
