// The Vandrix wild frame's walk, seeded: which symbols hold it still, how far a King, a Pawn, a
// Bishop, a Knight and a Wild take it, and that a spin waits for the walk.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Vandrix/VandrixProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace T = VideoSlotVandrixTables;

namespace {

using Cell = VideoSlotVandrix::FrameCell;

bool Inside(const Cell& c) {
    return c.reel >= 0 && c.reel <= 4 && c.row >= 1 && c.row <= 3;
}

int Chebyshev(const Cell& a, const Cell& b) {
    return std::max(std::abs(a.reel - b.reel), std::abs(a.row - b.row));
}

// Every cell of the window and 40 seeds: the walk planned from the symbol in the frame's cell.
template <class Check> void ForEveryStart(VandrixProbe& m, int symbol, Check check) {
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                m.SetFrameCell(reel, row);
                m.SetCell(reel, row, symbol);
                SeedRandom(seed);
                m.PlanWildFrameWalk();
                check(Cell{reel, row}, m.GetWildFramePath());
            }
}

} // namespace

TEST(VideoSlotVandrixFrameTest, StillSymbolsKeepTheFrameWhereItIs) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    for (int symbol : {T::SymbolChessboard, T::SymbolGlasses, T::SymbolTimeStopper, T::SymbolScatter, T::SymbolBonus})
        ForEveryStart(*m, symbol, [symbol](const Cell&, const std::vector<Cell>& path) {
            EXPECT_TRUE(path.empty()) << "symbol " << symbol;
        });
}

TEST(VideoSlotVandrixFrameTest, AKingOrAPawnMovesItOneCellInsideTheWindow) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    for (int symbol : {T::SymbolKing, T::SymbolPawn})
        ForEveryStart(*m, symbol, [symbol](const Cell& start, const std::vector<Cell>& path) {
            ASSERT_EQ(path.size(), 1u) << "symbol " << symbol;
            EXPECT_TRUE(Inside(path[0]));
            EXPECT_EQ(Chebyshev(start, path[0]), 1);
        });
}

TEST(VideoSlotVandrixFrameTest, BishopsRooksQueensKnightsAndWildsWalkTheirWays) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // A Bishop walks diagonally, 1 to 3 cells (at most two from a corner: three rows).
    ForEveryStart(*m, T::SymbolBishop, [](const Cell& start, const std::vector<Cell>& path) {
        ASSERT_GE(path.size(), 1u);
        ASSERT_LE(path.size(), 3u);
        if (start.row != 2) {
            EXPECT_LE(path.size(), 2u);
        }
        Cell at = start;
        for (const Cell& c : path) {
            EXPECT_TRUE(Inside(c));
            EXPECT_EQ(std::abs(c.reel - at.reel), 1);
            EXPECT_EQ(std::abs(c.row - at.row), 1);
            at = c;
        }
    });
    // A Rook walks straight, 1 to 4 cells.
    ForEveryStart(*m, T::SymbolRook, [](const Cell& start, const std::vector<Cell>& path) {
        ASSERT_GE(path.size(), 1u);
        ASSERT_LE(path.size(), 4u);
        for (const Cell& c : path) {
            EXPECT_TRUE(Inside(c));
            EXPECT_TRUE(c.reel == start.reel || c.row == start.row);
        }
    });
    // A Knight: one leg straight, then a turn at a right angle; three cells in all when both fit.
    ForEveryStart(*m, T::SymbolKnight, [](const Cell& start, const std::vector<Cell>& path) {
        ASSERT_GE(path.size(), 2u);
        ASSERT_LE(path.size(), 3u);
        const Cell& end = path.back();
        EXPECT_TRUE(Inside(end));
        EXPECT_TRUE(end.reel != start.reel && end.row != start.row) << "the walk turns";
        // From the middle row with a vertical first leg: one vertical step, then two across.
        if (start.row == 2 && path[0].reel == start.reel && start.reel == 2) {
            EXPECT_EQ(path.size(), 3u);
        }
    });
    // A Wild makes 1 to 5 single steps, turning whenever the window ends.
    ForEveryStart(*m, T::SymbolWild, [](const Cell& start, const std::vector<Cell>& path) {
        ASSERT_GE(path.size(), 1u);
        ASSERT_LE(path.size(), 5u);
        Cell at = start;
        for (const Cell& c : path) {
            EXPECT_TRUE(Inside(c));
            EXPECT_EQ(Chebyshev(at, c), 1);
            at = c;
        }
    });
}

// The reels stop long before the frame has walked four cells at 0.25 screen units a second: the
// spin is paid only once the frame has arrived, at the walk's last cell.
TEST(VideoSlotVandrixFrameTest, TheSpinWaitsForTheWalk) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->SetFrameCell(0, 2);
    m->SetCell(0, 2, T::SymbolWild);
    SeedRandom(7);
    m->DoCommand(CommandMaxBet);
    ASSERT_EQ(m->GetPhase(), PhaseSpinning);
    const std::vector<Cell> path = m->GetWildFramePath();
    ASSERT_FALSE(path.empty());
    bool sawWaiting = false;
    for (int i = 0; i < 5000 && m->GetPhase() == PhaseSpinning; ++i) {
        driver.Frame();
        bool idle = true;
        for (int r = 0; r < 5; ++r)
            idle = idle && m->IsReelIdle(r);
        if (idle && m->GetPhase() == PhaseSpinning && !m->GetWildFramePath().empty()) sawWaiting = true;
    }
    EXPECT_NE(m->GetPhase(), PhaseSpinning);
    EXPECT_TRUE(m->GetWildFramePath().empty());
    EXPECT_EQ(m->GetWildFrameCell().reel, path.back().reel);
    EXPECT_EQ(m->GetWildFrameCell().row, path.back().row);
    if (path.size() >= 3) {
        EXPECT_TRUE(sawWaiting);
    }
}
