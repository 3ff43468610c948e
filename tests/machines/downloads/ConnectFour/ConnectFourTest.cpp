#include "machines/downloads/ConnectFour/ConnectFour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

int g_fixedDraw = 0;
int g_drawCount = 0;
int FixedDraw() {
    ++g_drawCount;
    return g_fixedDraw;
}

class ConnectFourTest : public ::testing::Test {
protected:
    void SetUp() override {
        c4_shutdown();
        g_drawCount = 0;
        g_fixedDraw = 0;
        c4_set_rand(FixedDraw);
    }
    void TearDown() override {
        c4_shutdown();
        c4_set_rand(nullptr);
    }
    static void Drop(int side, std::vector<int> columns) {
        for (int x : columns)
            ASSERT_TRUE(c4_play_column(side, x, nullptr)) << "column " << x;
    }
    static int LineCountOf(int x, int y) {
        int count = 0;
        for (const int32_t* l = c4_cell_lines(x, y); *l != -1; ++l)
            ++count;
        return count;
    }
};

TEST_F(ConnectFourTest, LineCountsOfTheBoards) {
    EXPECT_EQ(84, c4_count_lines(8, 6, 4));
    EXPECT_EQ(69, c4_count_lines(7, 6, 4));
    EXPECT_EQ(0, c4_count_lines(3, 3, 4));
    EXPECT_EQ(3 * (6 - 4 + 1), c4_count_lines(3, 6, 4)); // only vertical lines
    EXPECT_EQ(3 * (5 - 4 + 1), c4_count_lines(5, 3, 4)); // only horizontal lines
    c4_begin(8, 6, 4);
    EXPECT_EQ(84, c4_line_count());
    EXPECT_EQ(84, c4_total(0));
    EXPECT_EQ(84, c4_total(1));
}

TEST_F(ConnectFourTest, CellIndexHoldsEveryLineThroughACell) {
    c4_begin(8, 6, 4);
    EXPECT_EQ(3, LineCountOf(0, 0));
    EXPECT_EQ(3, LineCountOf(7, 5));
    EXPECT_EQ(13, LineCountOf(3, 2));
    // Horizontal lines are numbered first: row 0 holds lines 0..4; cell (0, 0) is only in line 0 of them.
    EXPECT_EQ(0, c4_cell_lines(0, 0)[0]);
    // Every line has exactly four cells.
    std::vector<int> cellsPerLine(84, 0);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            for (const int32_t* l = c4_cell_lines(x, y); *l != -1; ++l)
                ++cellsPerLine[*l];
    for (int line = 0; line < 84; ++line)
        EXPECT_EQ(4, cellsPerLine[line]) << "line " << line;
}

TEST_F(ConnectFourTest, ColumnOrderStartsInTheCentreRightFirst) {
    c4_begin(8, 6, 4);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 2, 5, 1, 6, 0, 7}),
              std::vector<int32_t>(c4_column_order(), c4_column_order() + 8));
    c4_shutdown();
    c4_begin(7, 6, 4);
    EXPECT_EQ((std::vector<int32_t>{3, 4, 2, 5, 1, 6, 0}),
              std::vector<int32_t>(c4_column_order(), c4_column_order() + 7));
}

TEST_F(ConnectFourTest, PiecesFallAndFullOrOutsideColumnsAreRefused) {
    c4_begin(8, 6, 4);
    int32_t row = -5;
    ASSERT_TRUE(c4_play_column(0, 2, &row));
    EXPECT_EQ(0, row);
    ASSERT_TRUE(c4_play_column(1, 2, &row));
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, c4_cells()[2][0]);
    EXPECT_EQ(1, c4_cells()[2][1]);
    EXPECT_EQ(2, c4_cells()[2][2]);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(c4_play_column(i & 1, 2, nullptr));
    row = -5;
    EXPECT_FALSE(c4_play_column(0, 2, &row));
    EXPECT_EQ(-5, row);
    EXPECT_FALSE(c4_play_column(0, -1, nullptr));
    EXPECT_FALSE(c4_play_column(0, 8, nullptr));
}

TEST_F(ConnectFourTest, LineValuesDoubleAndBlockTheOtherSide) {
    c4_begin(8, 6, 4);
    // The corner cell lies in three lines: side 0 gains 3 (each line 1 -> 2), side 1 loses 3.
    Drop(0, {0});
    EXPECT_EQ(84 + 3, c4_total(0));
    EXPECT_EQ(84 - 3, c4_total(1));
}

TEST_F(ConnectFourTest, SideTwoPlaysAsSideZeroAndThreeAsOne) {
    c4_begin(8, 6, 4);
    ASSERT_TRUE(c4_play_column(2, 0, nullptr));
    ASSERT_TRUE(c4_play_column(3, 1, nullptr));
    EXPECT_EQ(0, c4_cells()[0][0]);
    EXPECT_EQ(1, c4_cells()[1][0]);
    Drop(2, {0, 0, 0});
    EXPECT_TRUE(c4_has_won(2));
    EXPECT_TRUE(c4_has_won(0));
    EXPECT_FALSE(c4_has_won(3));
}

TEST_F(ConnectFourTest, LineEndsOfHorizontalVerticalAndDiagonalWins) {
    struct Case {
        std::vector<std::pair<int, int>> moves; // (side, column)
        int x1, y1, x2, y2;
    };
    const std::vector<Case> cases = {
        {{{0, 2}, {0, 3}, {0, 4}, {0, 5}}, 5, 0, 2, 0},
        {{{1, 6}, {1, 6}, {1, 6}, {1, 6}}, 6, 0, 6, 3},
        // Rising diagonal (1,0) (2,1) (3,2) (4,3).
        {{{0, 1}, {1, 2}, {0, 2}, {1, 3}, {1, 3}, {0, 3}, {1, 4}, {1, 4}, {1, 4}, {0, 4}}, 1, 0, 4, 3},
        // Falling diagonal (6,0) (5,1) (4,2) (3,3).
        {{{0, 6}, {1, 5}, {0, 5}, {1, 4}, {1, 4}, {0, 4}, {1, 3}, {1, 3}, {1, 3}, {0, 3}}, 6, 0, 3, 3},
    };
    for (const Case& c : cases) {
        c4_shutdown();
        c4_begin(8, 6, 4);
        for (auto [side, column] : c.moves)
            ASSERT_TRUE(c4_play_column(side, column, nullptr));
        int32_t x1, y1, x2, y2;
        c4_line_ends(&x1, &y1, &x2, &y2);
        EXPECT_EQ(c.x1, x1);
        EXPECT_EQ(c.y1, y1);
        EXPECT_EQ(c.x2, x2);
        EXPECT_EQ(c.y2, y2);
    }
}

TEST_F(ConnectFourTest, AMoveCompletingTwoLinesReportsTheHorizontalOne) {
    c4_begin(8, 6, 4);
    // Side 1 fills rows 0..2 of columns 0..2; side 0 holds rows 0..2 of column 3 and row 3 of
    // columns 0..2. The piece at (3, 3) completes row 3 and column 3 at once.
    Drop(1, {0, 0, 0, 1, 1, 1, 2, 2, 2});
    Drop(0, {3, 3, 3, 0, 1, 2});
    EXPECT_FALSE(c4_has_won(0));
    EXPECT_FALSE(c4_has_won(1));
    Drop(0, {3});
    EXPECT_TRUE(c4_has_won(0));
    int32_t x1, y1, x2, y2;
    c4_line_ends(&x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int32_t>({3, 3, 0, 3}), std::vector<int32_t>({x1, y1, x2, y2}));
}

TEST_F(ConnectFourTest, AnImmediateWinIsPlayedWithoutSearch) {
    c4_begin(8, 6, 4);
    // Side 1 can win in column 3, the first column tried: the move is played at once, so no
    // other column is searched (on this board columns 4 and 2 would tie and draw the tie-break).
    Drop(1, {3, 3, 3});
    int32_t column = -1, row = -1;
    ASSERT_TRUE(c4_choose_and_play(1, 4, &column, &row));
    EXPECT_EQ(3, column);
    EXPECT_EQ(3, row);
    EXPECT_TRUE(c4_has_won(1));
    EXPECT_EQ(0, g_drawCount);
    EXPECT_EQ(0, c4_depth());
}

TEST_F(ConnectFourTest, NearerWinsScoreHigherSoTheLossIsPutOff) {
    // Side 0 threatens column 7 at once (three in column 7) and also has a pair on row 0 that it
    // can turn into an open three: every move of side 1 loses, but blocking column 7 loses only at
    // the fourth ply, any other move at the second.
    c4_begin(8, 6, 4);
    Drop(0, {7, 7, 7, 2, 3});
    int32_t column = -1;
    ASSERT_TRUE(c4_choose_and_play(1, 4, &column, nullptr));
    EXPECT_EQ(7, column);
    EXPECT_EQ(0, c4_depth());
}

TEST_F(ConnectFourTest, SecondOfTwoTiedMovesIsTakenBelowFiveThousand) {
    struct Case {
        int draw;
        int expectedColumn;
    };
    for (const Case& c : {Case{4999, 4}, Case{5000, 3}, Case{14999, 4}, Case{0, 4}, Case{9999, 3}}) {
        c4_shutdown();
        c4_begin(8, 6, 4);
        g_fixedDraw = c.draw;
        g_drawCount = 0;
        int32_t column = -1;
        // Depth 1 on the open board: columns 3 and 4 are mirror images and tie for the best value.
        ASSERT_TRUE(c4_choose_and_play(1, 1, &column, nullptr));
        EXPECT_EQ(c.expectedColumn, column) << "draw " << c.draw;
        EXPECT_EQ(1, g_drawCount);
    }
}

TEST_F(ConnectFourTest, DepthOutsideOneToTwentyIsClamped) {
    for (int depth : {0, -7}) {
        c4_shutdown();
        c4_begin(8, 6, 4);
        g_fixedDraw = 0;
        int32_t column = -1;
        ASSERT_TRUE(c4_choose_and_play(1, depth, &column, nullptr));
        EXPECT_EQ(4, column); // as depth 1: the tie of columns 3 and 4, the second taken
    }
    // A deep request on a small board finishes and leaves the real position current.
    c4_shutdown();
    c4_begin(4, 4, 4);
    Drop(0, {0, 1, 2, 3, 0, 1, 2, 3});
    int32_t column = -1;
    ASSERT_TRUE(c4_choose_and_play(1, 99, &column, nullptr));
    EXPECT_EQ(0, c4_depth());
    int pieces = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            pieces += c4_cells()[x][y] != 2;
    EXPECT_EQ(9, pieces);
}

TEST_F(ConnectFourTest, OpeningRuleOnlyOnTheSevenBySixBoard) {
    c4_begin(7, 6, 4);
    int32_t column = -1, row = -1;
    ASSERT_TRUE(c4_choose_and_play(1, 4, &column, &row));
    EXPECT_EQ(3, column);
    EXPECT_EQ(0, row);
    ASSERT_TRUE(c4_choose_and_play(0, 4, &column, &row));
    EXPECT_EQ(3, column);
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, g_drawCount);
}

TEST_F(ConnectFourTest, NoOpenColumnRefusesTheMove) {
    c4_begin(2, 2, 4);
    Drop(0, {0, 0, 1, 1});
    EXPECT_TRUE(c4_board_filled());
    int32_t column = -9;
    EXPECT_FALSE(c4_choose_and_play(1, 3, &column, nullptr));
    EXPECT_EQ(-9, column);
}

TEST_F(ConnectFourTest, ShutdownIsHarmlessTwiceAndQueriesAnswerNothing) {
    c4_shutdown();
    c4_shutdown();
    EXPECT_EQ(nullptr, c4_cells());
    EXPECT_FALSE(c4_play_column(0, 0, nullptr));
    EXPECT_FALSE(c4_choose_and_play(0, 1, nullptr, nullptr));
    EXPECT_FALSE(c4_has_won(0));
}

TEST_F(ConnectFourTest, TheCLibraryGeneratorBreaksTiesWhenNoneIsInjected) {
    c4_set_rand(nullptr);
    c4_begin(8, 6, 4);
    std::srand(12345u);
    const int draw = std::rand() % 10000;
    std::srand(12345u);
    int32_t column = -1;
    ASSERT_TRUE(c4_choose_and_play(1, 1, &column, nullptr));
    EXPECT_EQ(draw < 5000 ? 4 : 3, column);
}

} // namespace
