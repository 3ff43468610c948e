// The Quenderlin Free Fall: the cells the windsocks blow a diver through (no gust, gusts, the reel
// edges), the second diver starting 1000 ms after the first, the fall run through the machine's own
// frames and the spin paid with its wind wilds (worked out here), a wind wild on a scatter, the bonus
// game taking precedence, a fading wind wild no longer counting (also in the same frame), the
// insta-spin and leaving in the middle paying what the shown fall pays.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "avatar/SeatRecord.h"
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TestCaseName.h"
#include "machines/edition/Quenderlin/QuenderlinPayRules.h"
#include "machines/edition/Quenderlin/QuenderlinProbe.h"

#include <gtest/gtest.h>

#include <OIS/OISKeyboard.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

using QuenderlinPayRules::Window;
using Cells = std::vector<std::pair<int, int>>;
using Q = VideoSlotQuenderlin;

using namespace QuenderlinTesting;

namespace {

Cells PlannedCells(const Q::FreeFallDiver& diver) {
    Cells cells;
    for (const Q::Waypoint& w : diver.waypoints)
        if (w.reel != -1) cells.push_back({w.reel, w.row});
    return cells;
}

// A window with nothing paying on its own and symbol 11 on the reels given (row 2).
Window QuietWindow(bool reel2, bool reel4) {
    Window w = {{{4, 7, 2}, {1, 2, 4}, {9, 4, 5}, {5, 1, 6}, {3, 9, 1}}};
    if (reel2) w[1][1] = 11;
    if (reel4) w[3][1] = 11;
    return w;
}

struct PlanCase {
    std::string name;
    bool reel2, reel4;
    std::array<std::array<int, 2>, 3> socks; // direction (0 right, 1 left), gust
    std::vector<Cells> cells;                // per diver
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    PrintCaseName(c.name.c_str(), os);
}

class QuenderlinFallPlanTest : public ::testing::TestWithParam<PlanCase> {};

} // namespace

TEST_P(QuenderlinFallPlanTest, TheWindsocksBlowTheDiverThroughTheseCells) {
    const PlanCase& c = GetParam();
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetWindow(QuietWindow(c.reel2, c.reel4));
    for (int k = 0; k < 3; ++k)
        m->SetWindsock(k, c.socks[static_cast<size_t>(k)][0], c.socks[static_cast<size_t>(k)][1]);
    m->PlanFreeFalls();
    ASSERT_EQ(m->GetFreeFallDivers().size(), c.cells.size());
    for (size_t d = 0; d < c.cells.size(); ++d) {
        EXPECT_EQ(PlannedCells(*m->GetFreeFallDivers()[d]), c.cells[d]) << "diver " << d;
        EXPECT_EQ(m->GetFreeFallDivers()[d]->waypoints.back().reel, -1) << "the last leg leaves the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, QuenderlinFallPlanTest,
    ::testing::Values(
        PlanCase{
            "reel 2, three right without gust", true, false, {{{0, 0}, {0, 0}, {0, 0}}}, {{{2, 1}, {3, 2}, {4, 3}}}},
        PlanCase{"reel 2, left then left gusts at reel 1 fall straight",
                 true,
                 false,
                 {{{1, 0}, {1, 1}, {1, 1}}},
                 {{{2, 1}, {1, 2}, {1, 3}}}},
        PlanCase{"reel 4, right then right gusts at reel 5 fall straight",
                 false,
                 true,
                 {{{0, 0}, {0, 1}, {0, 1}}},
                 {{{4, 1}, {5, 2}, {5, 3}}}},
        PlanCase{"reel 2, three right gusts",
                 true,
                 false,
                 {{{0, 1}, {0, 1}, {0, 1}}},
                 {{{2, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}, {5, 3}}}},
        PlanCase{"both reels follow the same windsocks",
                 true,
                 true,
                 {{{1, 0}, {0, 0}, {1, 1}}},
                 {{{2, 1}, {1, 2}, {2, 3}, {1, 3}}, {{4, 1}, {3, 2}, {4, 3}, {3, 3}}}}));

TEST(VideoSlotQuenderlinFreeFallTest, TheReelFourDiverStartsOneSecondAfterTheFirst) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetWindow(QuietWindow(true, true));
    m->StartInGameBonus();
    ASSERT_EQ(m->GetFreeFallDivers().size(), 2u);
    const Q::FreeFallDiver& first = *m->GetFreeFallDivers()[0];
    const Q::FreeFallDiver& second = *m->GetFreeFallDivers()[1];
    EXPECT_FALSE(first.waiting);
    EXPECT_TRUE(first.texture.IsMoving());
    EXPECT_TRUE(second.waiting);
    EXPECT_EQ(second.delay, 1000u);
    const float y = second.texture.y;
    for (int i = 0; i < 60; ++i) { // 960 ms
        m->UpdateFreeFallDivers();
        driver.Frame();
    }
    EXPECT_TRUE(second.waiting);
    EXPECT_EQ(second.texture.y, y);
    for (int i = 0; i < 4; ++i) {
        m->UpdateFreeFallDivers();
        driver.Frame();
    }
    EXPECT_FALSE(second.waiting);
}

TEST(VideoSlotQuenderlinFreeFallTest, AWindWildOnAScatterIsWildForLinesAndStillAScatter) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetBetAndLines(1, 20);
    // Middle row 9 9 10 9 1: no win alone; two more scatters elsewhere.
    const Window w = {{{4, 9, 10}, {7, 9, 2}, {1, 10, 4}, {5, 9, 3}, {10, 1, 2}}};
    m->SetWindow(w);
    const int64_t plain = m->RunEvaluation();
    EXPECT_EQ(plain, QuenderlinPayRules::WindowWin(w, 1, 20));
    m->AddWindWildCell(3, 2, 0);
    bool wild[5][3] = {};
    wild[2][1] = true;
    const int64_t withWild = m->RunEvaluation();
    EXPECT_EQ(withWild, QuenderlinPayRules::WindowWin(w, 1, 20, wild));
    // Four RedPlanes on line 1 (60), the three scatters still 3 x the total bet of 20.
    bool sawScatter = false;
    bool sawRedPlanes = false;
    for (const WinRecord& win : m->Wins()) {
        if (win.kind == WinKindScatterAnywhere) {
            sawScatter = true;
            EXPECT_EQ(win.count, 3);
            EXPECT_EQ(win.amount, 60);
        }
        if (win.kind == WinKindPayline && win.line == 0) {
            sawRedPlanes = true;
            EXPECT_EQ(win.symbols[0], 9);
            EXPECT_EQ(win.count, 4);
            EXPECT_EQ(win.amount, 60);
        }
    }
    EXPECT_TRUE(sawScatter);
    EXPECT_TRUE(sawRedPlanes);
}

TEST(VideoSlotQuenderlinFreeFallTest, AFadingWindWildNoLongerCountsEvenInTheSameFrame) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    m->SetBetAndLines(1, 20);
    const Window w = {{{4, 9, 2}, {7, 9, 2}, {1, 7, 4}, {5, 9, 3}, {2, 1, 2}}};
    m->SetWindow(w);
    m->AddWindWildCell(3, 2, 0);
    EXPECT_TRUE(m->IsWindWildCell(3, 2));
    bool wild[5][3] = {};
    wild[2][1] = true;
    EXPECT_EQ(m->RunEvaluation(), QuenderlinPayRules::WindowWin(w, 1, 20, wild));
    m->OnSpinStarted(); // the next spin: the cell fades out
    EXPECT_FALSE(m->IsWindWildCell(3, 2));
    EXPECT_EQ(m->GetWindWildCells().size(), 1u) << "still on screen, fading";
    EXPECT_EQ(m->RunEvaluation(), QuenderlinPayRules::WindowWin(w, 1, 20));
}

TEST(VideoSlotQuenderlinFreeFallTest, ThreeBonusSymbolsWithTheSpecialSymbolRunOnlyTheBonus) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetWindow({{{0, 4, 7}, {1, 0, 2}, {9, 4, 0}, {5, 11, 6}, {3, 9, 1}}});
    m->ReelsStopped();
    EXPECT_EQ(m->Phase(), PhaseBonusGameTriggered);
    EXPECT_TRUE(m->GetFreeFallDivers().empty());
    EXPECT_EQ(m->GetFeatureStage(), Q::StageIdle);
}

namespace {

struct FallRun {
    int64_t credits = 0;
    int64_t seat = 0;
    int64_t startCredits = 0;
    int64_t denomination = 0;
    Cells cells;
};

// Symbol 11 on reel 2 with three right windsocks: the spin is started by hand on a quiet window at
// one credit on 20 lines and its Free Fall run to the end (shown, insta-spin, or left at `leaveAt`
// frames into the fall; -2: left while the trigger shows).
FallRun RunFall(bool insta, int leaveAt) {
    FallRun run;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<QuenderlinProbe>();
    if (!driver.Load() || !driver.Insert("20")) return run;
    m->SetBetAndLines(1, 20);
    // Row 1 holds RedPlanes on reels 1, 3 and 4: the wind wild at (2,1) makes line 2 pay four.
    m->SetWindow({{{9, 4, 7}, {1, 11, 2}, {9, 1, 4}, {9, 1, 6}, {3, 2, 1}}});
    m->SetInsta(insta);
    run.startCredits = m->GetCredits();
    run.denomination = m->GetDenominationValue();
    m->ReelsStopped();
    if (m->Phase() != PhaseInGameBonusTriggered) return run;
    for (int k = 0; k < 3; ++k)
        m->SetWindsock(k, 0, 0);
    if (leaveAt != -1) {
        if (leaveAt >= 0) {
            FramesUntil(driver, [m] { return m->GetFeatureStage() == Q::StageFalling; });
            driver.Frame(leaveAt);
        }
        const SeatRecord* seat = m->GetSeatRecord();
        const int64_t before = seat->seatBalance;
        m->CashOut(true);
        run.seat = seat->seatBalance - before;
        for (const auto& cell : m->GetWindWildCells())
            run.cells.push_back({cell->reel, cell->row});
        driver.Leave();
        return run;
    }
    FramesUntil(driver, [m] { return m->Phase() == PhaseShowingWin || m->Phase() == PhaseReady; });
    m->SetInsta(false); // no further spin of the insta-spin
    for (const auto& cell : m->GetWindWildCells())
        run.cells.push_back({cell->reel, cell->row});
    driver.WaitForIdle();
    run.credits = m->GetCredits();
    const SeatRecord* seat = m->GetSeatRecord();
    const int64_t before = seat->seatBalance;
    m->CashOut(true);
    run.seat = seat->seatBalance - before;
    return run;
}

} // namespace

TEST(VideoSlotQuenderlinFreeFallTest, TheShownFallTheInstaSpinAndLeavingPayTheSameLedger) {
    // Cells (2,1), (3,2), (4,3) turn wild. Line 2 (row 1): 9 W 9 9 3, four RedPlanes, 60; line 6
    // (1,1,2,3,3): 9 W W W 1, 60; line 10 (1,1,2,1,1): 9 W W 9 3, 60; line 8 (2,1,2,3,2): 4 W W W 2,
    // four ConcentForms, 15; line 12 (2,1,1,1,2): 4 W 9, two ConcentForms, 2; the rest nothing: 197
    // credits on top of those inserted (no bet was taken: the spin was set by hand).
    const Window w = {{{9, 4, 7}, {1, 11, 2}, {9, 1, 4}, {9, 1, 6}, {3, 2, 1}}};
    bool wild[5][3] = {};
    wild[1][0] = wild[2][1] = wild[3][2] = true;
    const int64_t win = QuenderlinPayRules::WindowWin(w, 1, 20, wild);
    ASSERT_EQ(win, 197);
    const Cells cells = {{2, 1}, {3, 2}, {4, 3}};
    const FallRun shown = RunFall(false, -1);
    EXPECT_EQ(shown.cells, cells);
    const FallRun insta = RunFall(true, -1);
    EXPECT_EQ(insta.cells, cells);
    EXPECT_EQ(insta.seat, shown.seat);
    EXPECT_EQ(shown.credits, insta.credits);
    EXPECT_EQ(shown.seat, (shown.startCredits + win) * shown.denomination);
    for (int leaveAt : {-2, 0, 40, 200}) {
        SCOPED_TRACE(leaveAt);
        const FallRun left = RunFall(false, leaveAt);
        EXPECT_EQ(left.cells, cells);
        EXPECT_EQ(left.seat, shown.seat) << "the spin paid once, with every wind wild";
    }
    EXPECT_GT(shown.seat, 0);
}

namespace {

// The cells a diver falling down reel `start` reaches under these windsocks, walked by the rule:
// from row 1, each windsock in turn blows him one reel its way as he drops a row; a gust first
// carries him sideways on his row (not past reel 1 or 5) and then he drops; the last windsock,
// with no row left below, moves him only with a gust.
Cells WalkedCells(int start, const std::array<std::array<int, 2>, 3>& socks) {
    Cells cells = {{start, 1}};
    int reel = start;
    int row = 1;
    for (const auto& sock : socks) {
        const int step = sock[0] == 0 ? 1 : -1;
        const int side = std::min(std::max(reel + step, 1), 5);
        if (sock[1] == 0) {
            if (row == 3) continue;
            reel = side;
            cells.push_back({reel, ++row});
        } else {
            if (side != reel) cells.push_back({reel = side, row});
            if (row < 3) cells.push_back({reel, ++row});
        }
    }
    return cells;
}

} // namespace

TEST(VideoSlotQuenderlinFreeFallTest, LeavingWhileTheReelsSpinPaysTheSpinWithItsFreeFall) {
    // The developer's outcome 3 puts the special symbol on reel 2 or 4 (Dream World); the player
    // leaves before the reels stop. The spin is paid with the wind wilds its Free Fall lays.
    int wildsMattered = 0;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer().InWorld(DreamWorld));
        auto* m = driver.Start<QuenderlinProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("20"));
        SeedRandom(seed);
        const int64_t before = m->GetCredits();
        driver.ReleaseKey(OIS::KC_2);
        driver.ReleaseKey(OIS::KC_B);
        ASSERT_TRUE(FramesUntil(
            driver, [m] { return m->Phase() == PhaseSpinning; }, 200));
        const int64_t betPerLine = m->GetBetPerLine();
        const int lines = m->GetLinesPlayed();
        const SeatRecord* seat = m->GetSeatRecord();
        ASSERT_NE(seat, nullptr);
        const int64_t seatBefore = seat->seatBalance;
        m->CashOut(true);
        Window w{};
        for (int r = 0; r < 5; ++r)
            for (int row = 1; row <= 3; ++row)
                w[static_cast<size_t>(r)][static_cast<size_t>(row - 1)] = m->Cell(r, row);
        int bonusSymbols = 0;
        for (int r = 0; r < 3; ++r)
            for (int x : w[static_cast<size_t>(r)])
                bonusSymbols += x == 0 ? 1 : 0;
        if (bonusSymbols >= 3) continue; // the plane bonus goes first
        std::array<std::array<int, 2>, 3> socks{};
        for (int k = 0; k < 3; ++k)
            socks[static_cast<size_t>(k)] = {m->GetWindsock(k).direction, m->GetWindsock(k).gust};
        bool wild[5][3] = {};
        int divers = 0;
        for (int start : {2, 4}) {
            const auto& reel = w[static_cast<size_t>(start - 1)];
            if (std::find(reel.begin(), reel.end(), 11) == reel.end()) continue;
            ++divers;
            for (const auto& cell : WalkedCells(start, socks))
                wild[cell.first - 1][cell.second - 1] = true;
        }
        ASSERT_GT(divers, 0) << "outcome 3 lands the special symbol";
        const int64_t win = QuenderlinPayRules::WindowWin(w, betPerLine, lines, wild);
        if (win != QuenderlinPayRules::WindowWin(w, betPerLine, lines)) ++wildsMattered;
        EXPECT_EQ(seat->seatBalance - seatBefore, (before - betPerLine * lines + win) * m->GetDenominationValue());
        driver.Leave();
    }
    EXPECT_GT(wildsMattered, 0) << "some of these spins pay more with their wind wilds";
}
