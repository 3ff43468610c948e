// The Brontavel bonus map: a new map, the door room and its fourth door, the dead end, and every
// room's result rule, with the room's pay checked against the spin that opened the bonus.
#include "machines/downloads/Brontavel/VideoSlotBrontavel.h"

#include "engine/VarnixRandom.h"
#include "machines/downloads/ConnectFour/ConnectFour.h"
#include "support/HeadlessMachineDriver.h"
#include "machines/downloads/Brontavel/BrontavelMapAt.h"
#include "machines/downloads/Brontavel/BrontavelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace T = VideoSlotBrontavelTables;
using Map = VideoSlotBrontavel::MapProgress;

namespace {

// The spin that opens the bonus in these tests: stops 3, 0, 3, 0, 3 show a Bonus on reels 1, 3
// and 5 and pay 196 credits at 1 per line on 25 lines (worked in VideoSlotBrontavelTest).
constexpr int64_t TriggerSpinWin = 196;
// The knight and collapse tests compare GetResultPicture with these whole paths. The dead end and
// final room tests look for just the tail of a path.
const std::string Win = "../../Slots/Downloads/Downloads09/Brontavel/Gfx/Bonus/BonusCompleteWin.png";
const std::string Lose = "../../Slots/Downloads/Downloads09/Brontavel/Gfx/Bonus/BonusCompleteLose.png";

// A loaded machine with the bonus open at a bet of `bet` on 25 lines, on the map given.
struct Bonus {
    // Leaves the machine standing in a room with its caption still up, so a test must first call
    // HideCaption or spend one click on it. Checks here are EXPECT because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    explicit Bonus(const Map& map, int bet = 1) : driver(Quiet()) {
        m = driver.Start<BrontavelProbe>();
        EXPECT_TRUE(driver.Load());
        m->SetBetAndLines(bet, 25);
        m->SetCredits(1000);
        // The map has to be in place before OpenBonus, since its step picks the room entered: step
        // 0 gives the doors, 1 the bridge, 2 the four gems and 3 the final room.
        m->SetMapProgress(map);
        m->ShowStops({3, 0, 3, 0, 3});
        opened = m->OpenBonus();
        EXPECT_TRUE(opened);
    }
    HeadlessMachineDriver driver;
    BrontavelProbe* m = nullptr;
    bool opened = false;
};

// The bonus record and the spin's wins once the room is collected.
int64_t BonusPaid(const BrontavelProbe& m) {
    // Returns the amount of the first win whose text starts with "Bonus Paid:". Searching
    // backwards from position 0 can match at the start of the text alone, which makes rfind a
    // prefix test.
    for (const WinRecord& win : m.GetWins())
        if (win.text.rfind("Bonus Paid:", 0) == 0) return win.amount;
    // A missing record gives -1, so it can be told apart from a room that was collected for 0
    // credits, which still writes its record.
    return -1;
}

TEST(BrontavelMapTest, ANewMapPutsTheBridgeOnlyBehindTheFourthDoor) {
    HeadlessMachineDriver driver(Quiet());
    auto* m = driver.Start<BrontavelProbe>();
    // The door contents are drawn at random, so the rules are checked over 200 fixed seeds. A
    // failure can be repeated with the same seed.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        m->StartNewMap();
        const Map& map = m->GetMap();
        EXPECT_EQ(1, map.inProgress);
        EXPECT_EQ(0, map.step);
        EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 7}), std::vector<int32_t>(map.rooms, map.rooms + 4));
        EXPECT_EQ(T::DoorBridge, map.doorContent[3]);
        // The four doors besides the fourth may hold their contents in any order. Sorting them
        // first means a draw such as 3, 1, 4, 2 passes, while a repeated or missing content fails.
        std::vector<int16_t> others{map.doorContent[0], map.doorContent[1], map.doorContent[2], map.doorContent[4]};
        std::sort(others.begin(), others.end());
        EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4}), others);
        for (int door = 0; door < 5; ++door)
            EXPECT_EQ(0, map.doorOpened[door]);
    }
}

// The opened flags are the state of the doors on entering the room, indexed from 0, so the fourth
// door is opened[3].
struct DoorCase {
    std::array<uint8_t, 5> opened;
    bool fourthOpens;
};

TEST(BrontavelMapTest, TheFourthDoorOpensOnlyWithDoorsOneTwoThreeAndFiveOpenAtEntry) {
    // The first case has what the fourth door needs. The next three each leave out one needed door
    // (the third, the first, the fifth), and the last has none open.
    for (const DoorCase& c :
         {DoorCase{{1, 1, 1, 0, 1}, true}, DoorCase{{1, 1, 0, 0, 1}, false}, DoorCase{{0, 1, 1, 0, 1}, false},
          DoorCase{{1, 1, 1, 0, 0}, false}, DoorCase{{0, 0, 0, 0, 0}, false}}) {
        Bonus b(MapAt(0, c.opened));
        ASSERT_EQ(T::RoomDoors, b.m->GetCurrentRoom());
        // The first click only removes the caption; the next one on the fourth door chooses it.
        const float* r = T::DoorRects[3];
        b.m->ClickRoom(r[0] + 5, r[1] + 5);
        EXPECT_FALSE(b.m->IsCaptionShown());
        b.m->ClickRoom(r[0] + 5, r[1] + 5);
        // A refused door leaves the room in RoomPlaying, so the player can go on and pick another
        // one.
        EXPECT_EQ(c.fourthOpens ? VideoSlotBrontavel::DoorChosen : VideoSlotBrontavel::RoomPlaying,
                  b.m->GetRoomState());
        if (!c.fourthOpens) continue;
        // 200 ms later the bridge is entered and the map is on step 1.
        b.driver.Frame(20);
        EXPECT_EQ(T::RoomBridge, b.m->GetCurrentRoom());
        EXPECT_EQ(1, b.m->GetMap().step);
        // Going through the fourth door also marks it open on the map, along with the move to step
        // 1.
        EXPECT_EQ(1, b.m->GetMap().doorOpened[3]);
    }
}

TEST(BrontavelMapTest, ADeadEndOfNineteenClosesItsDoorTwentyKeepsIt) {
    // The two values sit on either side of the limit: a jewel value of 19 closes the door again
    // and 20 keeps it open.
    for (int value : {19, 20}) {
        Bonus b(MapAt(0, {0, 1, 1, 0, 1}));
        b.m->HideCaption();
        ASSERT_TRUE(b.m->ChooseDoor(0));
        // Door 1 holds the dead end here.
        b.m->Map().doorContent[0] = T::DoorDeadEnd;
        // The contents are rewritten after ChooseDoor but before OpenChosenDoor, which is the call
        // that looks up what is behind the door.
        b.m->Map().doorContent[1] = T::DoorKnight;
        b.m->OpenChosenDoor();
        ASSERT_TRUE(b.m->IsDeadEndActive());
        // The found value and the finished state are set directly, so no pots need to be picked
        // and the click that follows goes straight to collecting the result.
        b.m->SetJewelValueFound(value);
        b.m->SetRoomState(VideoSlotBrontavel::DeadEndOver);
        b.m->ClickRoom(400, 300); // removes the dead end's instructions
        b.m->ClickRoom(400, 300);
        EXPECT_EQ(value >= 20 ? 1 : 0, b.m->GetMap().doorOpened[0]) << value;
        // Losing closes the chosen door alone. The second door, open since entry, stays open for
        // both values.
        EXPECT_EQ(1, b.m->GetMap().doorOpened[1]);
        EXPECT_EQ(T::RoomNone, b.m->GetCurrentRoom());
    }
}

TEST(BrontavelMapTest, DeadEndPotsAndTheEmptyPotFirst) {
    for (uint32_t seed : {3u, 17u, 99u}) {
        // The third argument lists what each door holds, in door order. The leading 2 puts the
        // dead end behind the first door.
        Bonus b(MapAt(0, {}, {2, 1, 4, 5, 3}));
        // Seeding comes after the machine is set up, so what the room draws from here on follows
        // from the seed.
        SeedRandom(seed);
        b.m->HideCaption();
        ASSERT_TRUE(b.m->ChooseDoor(0));
        b.m->OpenChosenDoor();
        ASSERT_TRUE(b.m->IsDeadEndActive());
        b.m->HideCaption();
        int jewels = 0;
        int value = 0;
        for (int p = 0; p < VideoSlotBrontavel::PotCount; ++p) {
            const auto& pot = b.m->GetPot(p);
            EXPECT_LE(pot.jewels.size(), 10u);
            // Exactly one pot may be without jewels, and it has to be the one GetEmptyPot names.
            EXPECT_EQ(p == b.m->GetEmptyPot(), pot.jewels.empty());
            for (const auto& jewel : pot.jewels) {
                EXPECT_EQ(jewel.kind + 1, jewel.value);
                // A jewel's amount is its value times the total bet of 25, so a jewel of value 3
                // is worth 75 credits.
                EXPECT_EQ(jewel.value * 25, jewel.amount);
                value += jewel.value;
            }
            jewels += static_cast<int>(pot.jewels.size());
        }
        EXPECT_EQ(24, jewels);
        // The sum is 12 + 16 + 12 = 40, so the 20 needed to keep the door open is half of
        // everything in the pots.
        EXPECT_EQ(12 * 1 + 8 * 2 + 4 * 3, value);
        // The empty pot first: the dead end is over at once with nothing found.
        ASSERT_TRUE(b.m->ChoosePot(b.m->GetEmptyPot()));
        b.driver.Frame(60);
        EXPECT_EQ(VideoSlotBrontavel::DeadEndOver, b.m->GetRoomState());
        EXPECT_EQ(0, b.m->GetJewelValueFound());
        EXPECT_EQ(0, b.m->GetRoomPoints());
        EXPECT_NE(std::string::npos, b.m->GetResultPicture().find("DeadEnd/TooBad.png"));
        // One click is enough to collect here because HideCaption has already removed the
        // instructions.
        b.m->ClickRoom(400, 300);
        EXPECT_EQ(0, b.m->GetMap().doorOpened[0]);
        // Finding nothing still writes a bonus record of 0, and the pending win stays at what the
        // spin itself paid.
        EXPECT_EQ(0, BonusPaid(*b.m));
        EXPECT_EQ(TriggerSpinWin, b.m->GetPendingWin());
    }
}

TEST(BrontavelMapTest, TheBridgePaysAtLeastTenTotalBetsAndMovesTheMapOn) {
    Bonus b(MapAt(1, {1, 1, 1, 1, 1}), 2); // total bet 50
    ASSERT_EQ(T::RoomBridge, b.m->GetCurrentRoom());
    // The bridge starts with 20 total bets on the meter, 20 x 50 = 1000, and the planks then
    // change that sum.
    EXPECT_EQ(1000, b.m->GetRoomPoints());
    for (int row = 0; row < T::BridgeRows; ++row) {
        std::vector<int32_t> kinds;
        for (int p = 0; p < 3; ++p) {
            kinds.push_back(b.m->GetPlankKind(row, p));
            const int32_t amount = b.m->GetPlankAmount(row, p);
            // Kind 0 is the breaking plank and costs one total bet. Kind 1 carries one to five
            // whole total bets, here 50 to 250. Kind 2 carries no amount.
            const bool fits = (kinds.back() == 0 && amount == 50) ||
                              (kinds.back() == 1 && amount % 50 == 0 && amount >= 50 && amount <= 250) ||
                              (kinds.back() == 2 && amount == 0);
            EXPECT_TRUE(fits) << "kind " << kinds.back() << " amount " << amount;
        }
        // The planks of a row come in any order. After sorting, 0, 1, 2 shows that each kind
        // occurs once, which also guarantees that the search for kind 0 further down ends.
        std::sort(kinds.begin(), kinds.end());
        EXPECT_EQ((std::vector<int32_t>{0, 1, 2}), kinds);
    }
    b.m->ClickRoom(400, 300); // the caption
    // Every row the breaking plank: 20 x 50 - 10 x 50 = 500 credits left.
    for (int row = 0; row < T::BridgeRows; ++row) {
        int breaking = 0;
        while (b.m->GetPlankKind(row, breaking) != 0)
            ++breaking;
        // The waiting loops in this test have a frame limit, so a room that gets stuck makes a
        // check fail instead of hanging the run.
        for (int i = 0; i < 300 && b.m->GetRoomState() != VideoSlotBrontavel::RoomPlaying; ++i)
            b.driver.Frame();
        // ChoosePlank returns false while the choice is not accepted, so it is tried again each
        // frame. The step is tested first, so no second plank is chosen once the row is done.
        for (int i = 0; i < 300 && b.m->GetBridgeStep() == row && !b.m->ChoosePlank(breaking); ++i)
            b.driver.Frame();
        for (int i = 0; i < 400 && b.m->GetBridgeStep() == row; ++i)
            b.driver.Frame();
    }
    EXPECT_TRUE(b.m->IsBridgeCrossed());
    b.m->ClickRoom(400, 300);
    EXPECT_EQ(500, BonusPaid(*b.m));
    // The spin's win doubles with the bet: 2 x 196 + 500 = 892 credits.
    EXPECT_EQ(2 * TriggerSpinWin + 500, b.m->GetPendingWin());
    EXPECT_EQ(2, b.m->GetMap().step);
}

TEST(BrontavelMapTest, KnightCornerStartTargetsPrizesAndResult) {
    Bonus b(MapAt(0, {}, {1, 2, 4, 5, 3}));
    b.m->HideCaption();
    ASSERT_TRUE(b.m->ChooseDoor(0));
    b.m->OpenChosenDoor();
    ASSERT_EQ(T::RoomKnight, b.m->GetCurrentRoom());
    b.m->HideCaption();
    b.m->SetKnight(0, 0);
    // From a corner, two knight moves stay on the board: (1, 2) and (2, 1). The diagonal moves
    // tried next must be refused.
    EXPECT_EQ(2, b.m->GetKnightTargetCount());
    EXPECT_FALSE(b.m->MoveKnight(1, 1));
    EXPECT_FALSE(b.m->MoveKnight(2, 2));
    // A click on square (1, 2): x 128 + 68 .. , y 27 + 136 ..
    b.m->ClickRoom(128 + 68 + 10, 27 + 136 + 10);
    // Squares are 68 pixels wide and high. The click at x 206, y 173 lies 78 and 146 pixels into
    // the board, which divides down to column 1, row 2.
    EXPECT_EQ(1, b.m->GetKnightX());
    EXPECT_EQ(2, b.m->GetKnightY());
    EXPECT_EQ(2, b.m->GetRoomPoints()) << "25 / 10";
    // The prize by squares visited after the move, at a total bet of 25 and of 5.
    EXPECT_EQ(2, VideoSlotBrontavel::KnightPrize(29, 25));
    // At a total bet of 25 the prize steps up from a tenth (2) to a fifth (5) at 30 squares. At 40
    // it is a half, rounded down to 12, and at 50 the whole bet.
    EXPECT_EQ(5, VideoSlotBrontavel::KnightPrize(30, 25));
    EXPECT_EQ(12, VideoSlotBrontavel::KnightPrize(40, 25));
    EXPECT_EQ(25, VideoSlotBrontavel::KnightPrize(50, 25));
    EXPECT_EQ(1, VideoSlotBrontavel::KnightPrize(2, 5)) << "5 / 10 is raised to 1";
}

TEST(BrontavelMapTest, FiftyFiveKnightSquaresWinFiftyFourLoseAndCloseTheDoor) {
    for (int visited : {55, 54}) {
        Bonus b(MapAt(0, {}, {1, 2, 4, 5, 3}));
        b.m->HideCaption();
        ASSERT_TRUE(b.m->ChooseDoor(0));
        b.m->OpenChosenDoor();
        b.m->HideCaption();
        b.m->SetVisitedCount(visited);
        b.m->ShowKnightResult();
        EXPECT_EQ(visited == 55 ? Win : Lose, b.m->GetResultPicture());
        // The door was closed on entry, so 1 here means the win opened it, and 54 squares leave it
        // shut for another try.
        EXPECT_EQ(visited == 55 ? 1 : 0, b.m->GetMap().doorOpened[0]);
    }
}

// Turns a room's points back into a number of total bets. The division drops a remainder, so the
// caller also checks that the points are a whole multiple of the bet.
int GemResultK(int64_t points, int64_t totalBet) {
    return static_cast<int>(points / totalBet);
}

TEST(BrontavelMapTest, FourGemsPaysEighteenTwelveOrThreeAndAWinMovesTheMapOn) {
    struct Case {
        std::string name;
        int low;
        int step;
    };
    // The low value is the smallest multiple of the total bet for that result, and up to 4 may be
    // added: 18 to 22, 12 to 16 or 3 to 7. A player win alone moves the map from step 2 to 3.
    for (const Case& c : {Case{"player", 18, 3}, Case{"full", 12, 2}, Case{"computer", 3, 2}}) {
        Bonus b(MapAt(2, {1, 1, 1, 1, 1}));
        ASSERT_EQ(T::RoomFourGems, b.m->GetCurrentRoom());
        if (c.name == "player") {
            // The c4 functions take no board argument. Gems played here land on the same board
            // that ShowFourGemsResult judges, so the Bonus has to be built first.
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(c4_play_column(0, 0, nullptr));
        } else if (c.name == "computer") {
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(c4_play_column(1, 5, nullptr));
        } else {
            // Columns alternate 001100 and 110011 from the bottom: a full wall without a line.
            for (int x = 0; x < 8; ++x)
                for (int y = 0; y < 6; ++y)
                    ASSERT_TRUE(c4_play_column((x % 2 == 0) == (y == 2 || y == 3) ? 1 : 0, x, nullptr));
            // Makes sure the pattern really is a full board without a line for either side.
            // Otherwise the case would test one of the other two results.
            ASSERT_TRUE(c4_board_filled());
            ASSERT_FALSE(c4_has_won(0) || c4_has_won(1));
        }
        b.m->ShowFourGemsResult();
        const int k = GemResultK(b.m->GetRoomPoints(), 25);
        EXPECT_GE(k, c.low) << c.name;
        EXPECT_LE(k, c.low + 4) << c.name;
        EXPECT_EQ(0, b.m->GetRoomPoints() % 25);
        EXPECT_EQ(c.step, b.m->GetMap().step) << c.name;
        // The points are read before the click, because the click collects the room.
        const int64_t points = b.m->GetRoomPoints();
        b.m->ClickRoom(400, 300);
        EXPECT_EQ(points, BonusPaid(*b.m));
        EXPECT_EQ(TriggerSpinWin + points, b.m->GetPendingWin());
    }
}

TEST(BrontavelMapTest, FromTheNinthMoveTheComputerPlaysARandomColumnFiftyOneTimesInAHundred) {
    Bonus b(MapAt(2, {1, 1, 1, 1, 1}));
    int randomMoves = 0;
    int searchedMoves = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The board is torn down and begun again for every seed, 8 columns by 6 rows with 4 in a
        // line, so gems from the last round cannot shift where the next one lands.
        c4_shutdown();
        c4_begin(8, 6, 4);
        // Column 3 full: a random draw of 3 must be drawn again.
        for (int i = 0; i < 6; ++i)
            ASSERT_TRUE(c4_play_column(i % 2, 3, nullptr));
        SeedRandom(seed);
        // The test makes the draws itself first, in the order it expects of the computer: a number
        // from 0 to 99, then a column from 0 to 7, repeated while it is the full column 3.
        const uint32_t chance = RandomUInt32() % 100;
        uint32_t column = RandomUInt32() & 7;
        while (column == 3)
            column = RandomUInt32() & 7;
        // Seeding again with the same number makes ComputerGemMove see the very draws predicted
        // above. An extra draw before or between them would break the match.
        SeedRandom(seed);
        // Eight moves are already counted, so the call below is the ninth, the first at which a
        // random column is possible.
        b.m->SetGemMoves(8);
        b.m->SetGemSide(1);
        b.m->ComputerGemMove();
        EXPECT_EQ(9, b.m->GetGemMoves());
        EXPECT_EQ(0, b.m->GetGemSideToMove());
        // Values 0 to 50 are 51 of the 100 possible ones, hence fifty-one times in a hundred.
        if (chance <= 50) {
            ++randomMoves;
            // Columns other than 3 are empty, so the gem lands in the bottom cell of the predicted
            // column.
            EXPECT_EQ(1, c4_cells()[column][0]) << "seed " << seed;
        } else {
            ++searchedMoves;
        }
    }
    // Both kinds of move must turn up within the 40 seeds, or one branch would pass without having
    // been tried.
    EXPECT_GT(randomMoves, 0);
    EXPECT_GT(searchedMoves, 0);
}

TEST(BrontavelMapTest, TicTacToeDrawClosesTheDoorAndALastCellLossPaysThreeToSeven) {
    // x = player (0), o = computer (1), . = empty.
    struct Case {
        std::string name;
        std::array<uint8_t, 9> cells;
        int low;
        bool doorOpen;
    };
    // Cells run row by row from the top left, with 2 for an empty one. The second board is full
    // but has the computer's diagonal 2, 4, 6, so it must count as a loss and not as a draw.
    for (const Case& c : {Case{"draw", {0, 1, 0, 0, 1, 1, 1, 0, 0}, 12, false},
                          Case{"computer line on the last cell", {0, 0, 1, 0, 1, 0, 1, 0, 0}, 3, false},
                          Case{"player line", {0, 0, 0, 1, 1, 2, 2, 2, 2}, 18, true}}) {
        Bonus b(MapAt(0, {}, {3, 2, 4, 5, 1}));
        b.m->HideCaption();
        ASSERT_TRUE(b.m->ChooseDoor(0));
        b.m->OpenChosenDoor();
        ASSERT_EQ(T::RoomTicTacToe, b.m->GetCurrentRoom());
        b.m->HideCaption();
        b.m->SetTicTacToe(c.cells, 0);
        b.m->ShowTicTacToeResult();
        const int k = static_cast<int>(b.m->GetRoomPoints() / 25);
        // The results span 12 to 16 total bets for the draw, 3 to 7 for the loss and 18 to 22 for
        // the win.
        EXPECT_GE(k, c.low) << c.name;
        EXPECT_LE(k, c.low + 4) << c.name;
        EXPECT_EQ(c.doorOpen ? 1 : 0, b.m->GetMap().doorOpened[0]) << c.name;
    }
}

TEST(BrontavelMapTest, TicTacToeMinimaxTakesTheWinThenTheBlock) {
    Bonus b(MapAt(0, {}, {3, 2, 4, 5, 1}));
    b.m->HideCaption();
    ASSERT_TRUE(b.m->ChooseDoor(0));
    b.m->OpenChosenDoor();
    // The computer (o) can win at cell 2; the player threatens cell 6.
    b.m->SetTicTacToe({1, 1, 2, 0, 2, 2, 2, 0, 0}, 1);
    // Cell 2 completes the computer's top row, and that has to come before blocking the player's
    // bottom row at cell 6.
    EXPECT_EQ(2, b.m->MinimaxCell());
    b.m->SetTicTacToe({0, 0, 2, 1, 2, 2, 2, 2, 2}, 1);
    // Here the computer has one mark and no line to finish, so it must stop the player's top row
    // at cell 2.
    EXPECT_EQ(2, b.m->MinimaxCell());
}

TEST(BrontavelMapTest, CollapsePrizesLoneBlocksAndResult) {
    EXPECT_EQ(2, VideoSlotBrontavel::CollapsePrize(1, 25));
    // The checks at 49 and 50 straddle a step: a tenth of the total bet up to 49 and a fifth from
    // 50.
    EXPECT_EQ(2, VideoSlotBrontavel::CollapsePrize(49, 25));
    EXPECT_EQ(5, VideoSlotBrontavel::CollapsePrize(50, 25));
    EXPECT_EQ(12, VideoSlotBrontavel::CollapsePrize(90, 25));
    EXPECT_EQ(25, VideoSlotBrontavel::CollapsePrize(110, 25));
    // Fifteen blocks left over is the most that still wins and opens the door, and sixteen loses.
    for (int left : {15, 16}) {
        Bonus b(MapAt(0, {}, {4, 2, 1, 5, 3}));
        b.m->HideCaption();
        ASSERT_TRUE(b.m->ChooseDoor(0));
        b.m->OpenChosenDoor();
        ASSERT_EQ(T::RoomCollapse, b.m->GetCurrentRoom());
        b.m->HideCaption();
        b.m->ClearBlocks();
        // A lone block cannot be removed.
        b.m->SetBlock(0, 9, 2);
        // The neighbour has another colour, so the two blocks form no group and each counts as
        // alone.
        b.m->SetBlock(1, 9, 3);
        EXPECT_FALSE(b.m->RemoveGroup(0, 9));
        b.m->SetBlocks(0, left);
        b.m->ShowCollapseResult();
        EXPECT_EQ(left == 15 ? Win : Lose, b.m->GetResultPicture());
        EXPECT_EQ(left == 15 ? 1 : 0, b.m->GetMap().doorOpened[0]);
    }
}

TEST(BrontavelMapTest, CollapseRemovesAGroupAndPaysPerBlock) {
    Bonus b(MapAt(0, {}, {4, 2, 1, 5, 3}));
    b.m->HideCaption();
    ASSERT_TRUE(b.m->ChooseDoor(0));
    b.m->OpenChosenDoor();
    b.m->HideCaption();
    b.m->ClearBlocks();
    // Three gold blocks in the bottom row and a lone red one on top of the first.
    b.m->SetBlock(0, 9, 1);
    b.m->SetBlock(1, 9, 1);
    b.m->SetBlock(2, 9, 1);
    b.m->SetBlock(0, 8, 4);
    // The group is picked by its middle block, so the search has to spread to both sides to take
    // all three.
    ASSERT_TRUE(b.m->RemoveGroup(1, 9));
    // The one red block left has nothing to pair with, so the wall is finished once the falling
    // has ended.
    for (int i = 0; i < 400 && b.m->GetRoomState() != VideoSlotBrontavel::WallDone; ++i)
        b.driver.Frame();
    EXPECT_EQ(VideoSlotBrontavel::WallDone, b.m->GetRoomState());
    // The share goes by the blocks removed so far, 120 minus those left: 117..119 here, a whole
    // total bet each.
    EXPECT_EQ(3 * 25, b.m->GetRoomPoints());
    EXPECT_EQ(4, b.m->GetBlock(0, 9)) << "the red block fell";
    // An empty cell reads -1. The blocks beside the first column are gone and nothing stood above
    // them to fall.
    EXPECT_EQ(-1, b.m->GetBlock(1, 9));
}

TEST(BrontavelMapTest, TheFinalRoomsFirstPositionAllowsFourJumpsIntoTheCentre) {
    Bonus b(MapAt(3, {1, 1, 1, 1, 1}));
    ASSERT_EQ(T::RoomFinal, b.m->GetCurrentRoom());
    b.m->HideCaption();
    int jumps = 0;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            // A peg can jump in at most four directions, which sets the size of the target list.
            float targets[4][2];
            const int n = b.m->ListJumps(r, c, targets, nullptr);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(3.0f, targets[i][0]);
                EXPECT_EQ(3.0f, targets[i][1]);
            }
            jumps += n;
        }
    EXPECT_EQ(4, jumps);
    // A press on (3, 1) and a release on the centre make the jump.
    b.m->PressRoom(T::FinalBoardX + 57 * 1 + 5, T::FinalBoardY + 62 * 3 + 5);
    // Board cells are 57 pixels apart across and 62 down. Both points are in row 3, going from
    // column 1 to column 3, and the extra 5 pixels keep them inside the cell.
    b.m->ClickRoom(T::FinalBoardX + 57 * 3 + 5, T::FinalBoardY + 62 * 3 + 5);
    EXPECT_EQ(1, b.m->GetJumps());
    EXPECT_TRUE(b.m->HasPeg(3, 3));
    // The jump empties two holes: the one the peg left and the one it passed over.
    EXPECT_FALSE(b.m->HasPeg(3, 2));
    EXPECT_FALSE(b.m->HasPeg(3, 1));
    EXPECT_EQ(2, b.m->GetRoomPoints());
    EXPECT_EQ(2, VideoSlotBrontavel::JumpPrize(9, 25));
    EXPECT_EQ(5, VideoSlotBrontavel::JumpPrize(10, 25));
    EXPECT_EQ(12, VideoSlotBrontavel::JumpPrize(15, 25));
    EXPECT_EQ(25, VideoSlotBrontavel::JumpPrize(21, 25));
    // The top prize is five times the total bet, 5 x 25 = 125, reached here at 26 jumps.
    EXPECT_EQ(125, VideoSlotBrontavel::JumpPrize(26, 25));
}

TEST(BrontavelMapTest, TwentyFourJumpsEndOnTheSecondPictureTwentyFivePlayTheMovieAndTheMapEnds) {
    for (int jumps : {24, 25}) {
        Bonus b(MapAt(3, {1, 1, 1, 1, 1}));
        b.m->HideCaption();
        b.m->ClearPegs();
        // A single peg has nothing to jump over, so the room finds by itself that no move is left
        // and goes to FinalStuck.
        b.m->SetPeg(3, 3, true);
        b.m->SetJumps(jumps);
        for (int i = 0; i < 200 && b.m->GetRoomState() == VideoSlotBrontavel::RoomPlaying; ++i)
            b.driver.Frame();
        EXPECT_EQ(VideoSlotBrontavel::FinalStuck, b.m->GetRoomState());
        b.driver.Frame(130);
        if (jumps == 24) {
            EXPECT_EQ(VideoSlotBrontavel::FinalOver, b.m->GetRoomState());
            EXPECT_NE(std::string::npos, b.m->GetResultPicture().find("finalGame/brontavelFinalScreen2.png"));
        } else {
            // Either state is accepted, because the movie may already have ended within these
            // frames. What matters is that no result picture is shown.
            EXPECT_TRUE(b.m->GetRoomState() == VideoSlotBrontavel::FinalMovie ||
                        b.m->GetRoomState() == VideoSlotBrontavel::FinalOver);
            EXPECT_TRUE(b.m->GetResultPicture().empty());
        }
        for (int i = 0; i < 200 && b.m->GetRoomState() != VideoSlotBrontavel::FinalOver; ++i)
            b.driver.Frame();
        b.m->ClickRoom(400, 300);
        // The map ends after the final room with 24 jumps as well as with 25, so the number of
        // jumps changes the ending but not the end of the map.
        EXPECT_EQ(0, b.m->GetMap().inProgress);
        EXPECT_EQ(T::RoomNone, b.m->GetCurrentRoom());
    }
}

TEST(BrontavelMapTest, InstaSpinPlaysTheRoomItselfAndPaysItOnce) {
    Bonus b(MapAt(3, {1, 1, 1, 1, 1}), 2); // total bet 50
    b.m->ClearPegs();
    // Two pegs side by side allow exactly one jump and leave a single peg, so the room's pay is
    // known in advance.
    b.m->SetPeg(3, 1, true);
    b.m->SetPeg(3, 2, true);
    b.m->SetDeveloperMode(true);
    b.m->SetInstaSpin(true);
    b.driver.Frame();
    // One jump at 50 / 10 = 5 credits, with the spin's 2 x 196.
    EXPECT_EQ(5, BonusPaid(*b.m));
    EXPECT_EQ(2 * TriggerSpinWin + 5, b.m->GetPendingWin());
    EXPECT_EQ(0, b.m->GetMap().inProgress);
    // More frames follow to show that the room is not paid a second time: the total stays at 5.
    b.driver.Frame(5);
    EXPECT_EQ(5, b.m->GetBonusGameTotal());
}

} // namespace

namespace {

TEST(BrontavelMapTest, AGemDropsOnlyOnARaisedSocketAndTheComputerWaitsForTheAnimation) {
    Bonus b(MapAt(2, {1, 1, 1, 1, 1}));
    ASSERT_EQ(T::RoomFourGems, b.m->GetCurrentRoom());
    // The 20 pixels move the point off the edge and into the first column and row, so the click
    // falls on a socket.
    const float x = T::GemColumnEdges[0] + 20.0f;
    const float y = T::GemRowEdges[0] + 20.0f;
    b.m->ClickRoom(x, y); // the caption
    b.m->ClickRoom(x, y); // the socket is not raised yet
    // A cell holding 2 is empty, so the click on the unraised socket dropped nothing. A player's
    // gem would read 0 and a computer's 1.
    EXPECT_EQ(2, c4_cells()[0][0]);
    b.driver.Frame(60);
    EXPECT_EQ(7, b.m->GetSocketFrame(0, 0));
    b.m->ClickRoom(x, y);
    EXPECT_EQ(0, c4_cells()[0][0]);
    // The turn passes to the computer as soon as the gem is down, well before it plays.
    EXPECT_EQ(1, b.m->GetGemSideToMove());
    // The socket above rises first; only then does the computer play.
    b.driver.Frame(6);
    EXPECT_EQ(1, b.m->GetGemSideToMove());
    // The player's gem did not raise this count. It goes to 1 with the computer's reply, so it
    // counts the computer's moves.
    EXPECT_EQ(0, b.m->GetGemMoves());
    for (int i = 0; i < 200 && b.m->GetGemMoves() == 0; ++i)
        b.driver.Frame();
    EXPECT_EQ(1, b.m->GetGemMoves());
    EXPECT_EQ(0, b.m->GetGemSideToMove());
}

} // namespace
