// The bingo bonus game's card on a seeded generator: numbers of each column, the doublers, the lines
// and their calls, the multiplier, the prize ladder, and the balls' hidden values.
#include "machines/downloads/Hesterwick/HesterwickBingoCard.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace T = VideoSlotHesterwickTables;

namespace {

void DaubAll(HesterwickBingoCard& card, const std::vector<int>& cells) {
    for (int cell : cells)
        card.Daub(cell);
}

std::vector<int> AllButCentre() {
    std::vector<int> cells;
    for (int i = 0; i < 25; ++i)
        if (i != 12) cells.push_back(i);
    return cells;
}

} // namespace

TEST(HesterwickBingoCardTest, EachCellHoldsADistinctNumberOfItsColumnAndASeedGivesTheSameCard) {
    for (uint32_t seed : {1u, 7u, 134u, 99991u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        HesterwickBingoCard card;
        card.Build();
        std::set<int32_t> numbers;
        for (int i = 0; i < 25; ++i) {
            const int32_t n = card.GetCell(i).number;
            EXPECT_GE(n, 15 * (i / 5) + 1) << i;
            EXPECT_LE(n, 15 * (i / 5) + 15) << i;
            numbers.insert(n);
            EXPECT_FALSE(card.GetCell(i).doubler || card.GetCell(i).daubed);
        }
        EXPECT_EQ(numbers.size(), 25u) << "the centre's number differs from its column's too";
        // The centre's hidden number is never found.
        EXPECT_EQ(card.FindCell(card.GetCell(12).number), -1);
        EXPECT_EQ(card.FindCell(card.GetCell(7).number), 7);
        EXPECT_EQ(card.GetLinesCompleted(), 0);
        EXPECT_EQ(card.GetMultiplier(), 1);
        SeedRandom(seed);
        HesterwickBingoCard again;
        again.Build();
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(again.GetCell(i).number, card.GetCell(i).number);
    }
}

// A blackout: twelve lines, each with its call, 15 total bets times the multiplier.
TEST(HesterwickBingoCardTest, ABlackoutCompletesTwelveLinesAndPaysFifteenTotalBets) {
    SeedRandom(134);
    HesterwickBingoCard card;
    card.Build();
    card.PlaceDoublers(2);
    DaubAll(card, AllButCentre());
    const std::vector<HesterwickBingoCard::CompletedLine> done = card.CheckLines();
    ASSERT_EQ(done.size(), 12u);
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].line, static_cast<int>(i));
        EXPECT_GE(done[i].call, 0);
        EXPECT_LE(done[i].call, 2);
    }
    EXPECT_TRUE(card.IsBlackout());
    EXPECT_EQ(card.GetLinesCompleted(), 12);
    EXPECT_EQ(card.GetMultiplier(), 4) << "two doublers";
    EXPECT_EQ(card.Prize(20), 15 * 20 * 4);
    EXPECT_TRUE(card.CheckLines().empty()) << "a line completes once";
}

// The prize ladder by lines completed: c c c 2c 2c 3c 3c 4c 5c 8c 10c 12c 15c.
TEST(HesterwickBingoCardTest, ThePrizeLadderClimbsWithTheLines) {
    SeedRandom(5);
    HesterwickBingoCard card;
    card.Build();
    EXPECT_EQ(card.Prize(10), 10) << "no line yet";
    // Columns first (lines 0..4), then the rest of the daubs complete the rows and diagonals.
    const int expected[13] = {1, 1, 1, 2, 2, 3, 3, 4, 5, 8, 10, 12, 15};
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 5; ++row)
            if (column != 2) card.Daub(column * 5 + row);
        if (column == 2) {
            card.Daub(10);
            card.Daub(11);
            card.Daub(13);
            card.Daub(14);
        }
        ASSERT_EQ(card.CheckLines().size(), column < 4 ? 1u : 8u) << column;
        const int lines = card.GetLinesCompleted();
        EXPECT_EQ(card.Prize(10), expected[lines] * 10) << lines;
    }
}

// One ball closing a column and a row counts two lines and draws two calls.
TEST(HesterwickBingoCardTest, OneDaubClosingTwoLinesCountsTwoWithTwoCalls) {
    SeedRandom(11);
    HesterwickBingoCard card;
    card.Build();
    DaubAll(card, {0, 1, 2, 3, 9, 14, 19, 24});
    EXPECT_TRUE(card.CheckLines().empty());
    card.Daub(4);
    const std::vector<HesterwickBingoCard::CompletedLine> done = card.CheckLines();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].line, 0); // column B
    EXPECT_EQ(done[1].line, 9); // row 5
    EXPECT_GE(done[0].call, 0);
    EXPECT_GE(done[1].call, 0);
    EXPECT_EQ(card.GetLinesCompleted(), 2);
}

// Five doublers all inside completed lines make x10; a doubler counts once though it lies in two
// lines, and only once a completed line holds it.
TEST(HesterwickBingoCardTest, DoublersRaiseTheMultiplierOnlyInsideCompletedLines) {
    SeedRandom(77);
    HesterwickBingoCard card;
    card.Build();
    card.PlaceDoublers(5);
    std::vector<int> doublers;
    for (int i = 0; i < 25; ++i)
        if (card.GetCell(i).doubler) doublers.push_back(i);
    ASSERT_EQ(doublers.size(), 5u);
    EXPECT_EQ(std::count(doublers.begin(), doublers.end(), 12), 0) << "never the centre";
    // A daubed doubler outside any completed line leaves the multiplier at 1.
    card.Daub(doublers[0]);
    EXPECT_TRUE(card.CheckLines().empty());
    EXPECT_EQ(card.GetMultiplier(), 1);
    EXPECT_FALSE(card.GetCell(doublers[0]).counted);
    DaubAll(card, AllButCentre());
    card.CheckLines();
    EXPECT_EQ(card.GetMultiplier(), 10);
    for (int cell : doublers)
        EXPECT_TRUE(card.GetCell(cell).counted);
}

TEST(HesterwickBingoCardTest, BallValuesComeFromOneToFive) {
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        for (int32_t v : HesterwickBingoCard::DealBallValues()) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 5);
            seen.insert(v);
        }
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5}));
}
