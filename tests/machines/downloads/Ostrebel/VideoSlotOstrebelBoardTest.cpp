// The house search's board: the stand-in map's two pictures of each section alike and its doors where
// the rooms need them, the squares read from the colour maps, a new case's deal (weapons, credits,
// hidden cards, the player card, the culprit and the start), a case carried on, the moves the board
// allows, the trail of footprints and the way out of a searched room.
#include "engine/VarnixRandom.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ostrebel/OstrebelProbe.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInCanvas.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace T = VideoSlotOstrebelTables;

namespace {

// Each test builds its own fixture, so no board, trail or case carries over from one test or seed
// to the next. The constructor leaves the board unbuilt: a test seeds the generator if the deal
// matters and then calls BuildBoard itself.
struct BoardFixture {
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    OstrebelProbe* m = nullptr;
    BoardFixture() {
        m = driver.Start<OstrebelProbe>();
        // The house has to be painted before BuildBoard runs, because the squares are read from
        // these colour maps. Without them each square reads as a wall, as the last test below
        // shows.
        m->PaintHouse();
        // 2 credits on 25 lines make a total bet of 50, the unit the room objects' prizes are
        // checked against.
        m->SetBetAndLines(2, 25);
    }
};

} // namespace

TEST(VideoSlotOstrebelBoardTest, EachMapSectionsPictureCaptionsTheSquaresItsColourMapPaints) {
    // The manifest's errors are added as non-fatal failures, so one run lists them all and still
    // goes on to compare the sections.
    for (const StandInManifestError& error : OstrebelTesting::HouseManifest().Errors())
        ADD_FAILURE() << error.Text();
    for (int r = 0; r < T::SectionRows; ++r) {
        for (int c = 0; c < T::SectionColumns; ++c) {
            SCOPED_TRACE("section " + OstrebelTesting::SectionName(r, c));
            const StandInAssetEntry* picture = OstrebelTesting::SectionPicture(r, c);
            const StandInAssetEntry* colourMap = OstrebelTesting::SectionColourMap(r, c);
            // Both entries are null when the manifest does not list them, so the test stops here
            // before reading through them.
            ASSERT_NE(picture, nullptr);
            ASSERT_NE(colourMap, nullptr);
            EXPECT_EQ(picture->width, 512);
            EXPECT_EQ(picture->height, 512);
            EXPECT_EQ(colourMap->width, 512);
            EXPECT_EQ(colourMap->height, 512);
            ASSERT_EQ(picture->cellColumns, 8);
            ASSERT_EQ(picture->cellRows, 8);
            // Together with the 8 x 8 check this keeps the index 8 * y + x below, at most 63,
            // inside the captions.
            ASSERT_EQ(picture->cellCaptions.size(), 64u);
            const StandInCanvas colours = StandInAssetGenerator::DrawKeymap(*colourMap);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    // Board coordinates are used just for the failure messages: square (3, 4) of
                    // the section in row 1, column 2 is board square (19, 12).
                    const int boardX = 8 * c + x, boardY = 8 * r + y;
                    // The caption sits on the square's 64 x 64 pixels, and names what the colour map
                    // paints at the square's centre (where the board reads it).
                    const StandInBox cell = StandInAssetGenerator::CellBox(*picture, x, y);
                    EXPECT_TRUE(cell == (StandInBox{64 * x, 64 * y, 64, 64}))
                        << boardX << "," << boardY << ": cell " << cell.x << "," << cell.y << " " << cell.width << "x"
                        << cell.height;
                    const StandInRgba colour = colours.Get(64 * x + 32, 64 * y + 32);
                    std::string painted = "?";
                    if (colour.r == 0 && colour.g == 255 && colour.b == 0) painted = ".";
                    if (colour.r == 0 && colour.g == 0 && colour.b == 255) painted = "Door";
                    if (colour.r == 0 && colour.g == 0 && colour.b == 0) painted = "#";
                    EXPECT_EQ(picture->cellCaptions[static_cast<size_t>(8 * y + x)], painted)
                        << boardX << "," << boardY << ": colour " << int(colour.r) << "," << int(colour.g) << ","
                        << int(colour.b);
                }
            }
        }
    }
}

// Checks the door list in both directions: each listed door is painted on the map and opens onto
// floor, and the map paints no door that the list lacks. The other tests place the piece by this
// list, so a change to the manifest's house shows up here first.
TEST(VideoSlotOstrebelBoardTest, EveryRoomsDoorIsWhereTheMapHasIt) {
    const std::vector<std::string>& house = OstrebelTesting::House();
    ASSERT_EQ(house.size(), 32u);
    std::set<std::pair<int, int>> listed;
    std::set<int> rooms;
    for (const OstrebelTesting::HouseDoor& door : OstrebelTesting::HouseDoors) {
        SCOPED_TRACE(std::to_string(door.x) + "," + std::to_string(door.y) + " room " + std::to_string(door.room));
        listed.insert({door.x, door.y});
        rooms.insert(door.room);
        EXPECT_EQ(house[static_cast<size_t>(door.y)][static_cast<size_t>(door.x)], 'D');
        // In the section whose blue squares the board gives that room.
        EXPECT_EQ(door.x / 8, T::RoomSections[door.room][0]);
        // RoomSections holds the section's column first, then its row. The guest bedroom's door
        // (11, 14) gives section (1, 1) and the sitting room's (11, 17) gives (1, 2), so doors in
        // the same column can still belong to different rooms.
        EXPECT_EQ(door.y / 8, T::RoomSections[door.room][1]);
        // The room's way out leads onto floor: where a searched-out room puts the piece, and where the
        // tests walk in from.
        const int outX = door.x + T::RoomExitSteps[door.room][0];
        const int outY = door.y + T::RoomExitSteps[door.room][1];
        // The bounds are asserted first because a negative coordinate cast to size_t would index
        // far outside the house.
        ASSERT_TRUE(outX >= 0 && outX < 40 && outY >= 0 && outY < 32) << outX << "," << outY;
        EXPECT_EQ(house[static_cast<size_t>(outY)][static_cast<size_t>(outX)], '.') << outX << "," << outY;
    }
    // The sun room's two doors collapse into one entry of the set, so seven doors give six rooms.
    EXPECT_EQ(rooms, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every room has a door";
    std::set<std::pair<int, int>> painted;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x)
            if (house[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'D') painted.insert({x, y});
    // Comparing whole sets catches an extra painted door as well as a listed one that is not
    // painted.
    EXPECT_EQ(painted, listed) << "the map's doors are the listed ones";
}

TEST(VideoSlotOstrebelBoardTest, TheMapsColoursGiveFloorWallsAndTheRoomsDoors) {
    BoardFixture f;
    f.m->BuildBoard();
    EXPECT_EQ(f.m->Square(1, 1).type, T::SquareFloor);
    EXPECT_EQ(f.m->Square(0, 0).type, T::SquareBlocked);
    EXPECT_EQ(f.m->Square(10, 10).type, T::SquareBlocked);
    // Dining room 0, guest bedroom 1, kitchen 2, master bedroom 3, sitting room 4, sun room 5 (two doors).
    const OstrebelTesting::HouseDoor doors[7] = {OstrebelTesting::DiningRoomDoor,  OstrebelTesting::GuestBedroomDoor,
                                                 OstrebelTesting::KitchenDoor,     OstrebelTesting::MasterBedroomDoor,
                                                 OstrebelTesting::SittingRoomDoor, OstrebelTesting::SunRoomLeftDoor,
                                                 OstrebelTesting::SunRoomRightDoor};
    // The sun room appears twice, since both of its doors have to lead to the same room number.
    const int expectedRooms[7] = {0, 1, 2, 3, 4, 5, 5};
    for (int i = 0; i < 7; ++i) {
        const OstrebelTesting::HouseDoor& door = doors[i];
        EXPECT_EQ(f.m->Square(door.x, door.y).type, T::SquareRoom) << door.x << "," << door.y;
        EXPECT_EQ(f.m->Square(door.x, door.y).room, expectedRooms[i]) << door.x << "," << door.y;
    }
    // Every other square is floor or wall, as the house has it.
    int floor = 0;
    for (int x = 0; x < 40; ++x) {
        for (int y = 0; y < 32; ++y) {
            const char square = OstrebelTesting::House()[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // Doors were checked above against their rooms; what remains must belong to no room.
            if (square == 'D') continue;
            EXPECT_EQ(f.m->Square(x, y).type, square == '.' ? T::SquareFloor : T::SquareBlocked) << x << "," << y;
            EXPECT_EQ(f.m->Square(x, y).room, T::NoRoom) << x << "," << y;
            floor += square == '.';
        }
    }
    EXPECT_EQ(floor, OstrebelTesting::HouseFloorSquares());
    EXPECT_EQ(f.m->Square(1, 1).room, T::NoRoom);
}

TEST(VideoSlotOstrebelBoardTest, ANewCaseDealsSixWeaponsAndAThirdOfTheFloorAsCredits) {
    const int floor = OstrebelTesting::HouseFloorSquares();
    for (uint32_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE(seed);
        BoardFixture f;
        // Seeding right before BuildBoard keeps the deal independent of random numbers drawn while
        // the machine started.
        SeedRandom(seed);
        f.m->BuildBoard();
        std::multiset<int> weapons;
        int credits = 0;
        for (int x = 0; x < 40; ++x) {
            for (int y = 0; y < 32; ++y) {
                const OstrebelSquare& s = f.m->Square(x, y);
                // A square's content is 0 for nothing, 1 to 6 for a weapon and 7 for credits. One
                // value holds it, so a weapon and credits cannot share a square.
                if (s.content == 0) continue;
                EXPECT_EQ(s.type, T::SquareFloor) << x << "," << y;
                if (s.content == 7) {
                    ++credits;
                } else {
                    weapons.insert(s.content);
                }
            }
        }
        // A multiset keeps duplicates, so a weapon dealt twice fails here where a plain set would
        // hide it.
        EXPECT_EQ(weapons, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
        // The third is rounded down: 200 floor squares would give 66 credit squares.
        EXPECT_EQ(credits, floor / 3);
    }
}

TEST(VideoSlotOstrebelBoardTest, TheFourHiddenCardsAreTheSuspectsThatAreNeitherThePlayerCardNorTheCulprit) {
    for (uint32_t seed : {3u, 42u, 999u, 31337u}) {
        SCOPED_TRACE(seed);
        BoardFixture f;
        SeedRandom(seed);
        f.m->BuildBoard();
        f.m->StartNewCase();
        f.m->SetUpRoomObjects();
        const int player = f.m->GetPlayerCard();
        const int culprit = f.m->GetCulprit();
        EXPECT_NE(player, culprit);
        // The player card and the culprit both count as cleared from the start, which leaves 6 - 2
        // = 4 suspects to find. The culprit's flag therefore does not mean that the suspect is
        // innocent.
        EXPECT_TRUE(f.m->IsSuspectCleared(player));
        EXPECT_TRUE(f.m->IsSuspectCleared(culprit));
        EXPECT_EQ(f.m->CountUnclearedSuspects(), 4);
        std::set<int> hidden;
        for (int o = 0; o < T::ObjectCount; ++o) {
            const OstrebelObject& object = f.m->GetObject(o);
            EXPECT_EQ(object.searched, 0);
            // Prizes are 1..6 total bets (50 credits here).
            EXPECT_TRUE(object.prize == 50 || object.prize == 100 || object.prize == 150 || object.prize == 200 ||
                        object.prize == 250 || object.prize == 300)
                << object.prize;
            // A suspect number means something just where the object hides a card; the other
            // objects have to carry NoSuspect.
            if (object.hidesCard) {
                hidden.insert(object.suspect);
            } else {
                EXPECT_EQ(object.suspect, T::NoSuspect);
            }
        }
        // With player card 0 and culprit 5, for example, the hidden cards have to be suspects 1,
        // 2, 3 and 4.
        std::set<int> expected;
        for (int s = 0; s < 6; ++s)
            if (s != player && s != culprit) expected.insert(s);
        EXPECT_EQ(hidden, expected);
        // The piece starts on a floor square, which is not revealed.
        const OstrebelSquare& start = f.m->Square(f.m->GetPieceX(), f.m->GetPieceY());
        EXPECT_EQ(start.type, T::SquareFloor);
        EXPECT_EQ(start.revealed, 0);
    }
}

TEST(VideoSlotOstrebelBoardTest, ACaseInProgressKeepsItsBoardAndOnlyTheObjectsPrizesAreDealtAgain) {
    BoardFixture f;
    SeedRandom(11);
    f.m->BuildBoard();
    f.m->StartNewCase();
    f.m->SetUpRoomObjects();
    // This flag marks the case as one to carry on. The second BuildBoard below then has to keep
    // the contents and the marks set here instead of dealing a new board.
    f.m->SetSearchInProgress(true);
    f.m->Square(5, 5).revealed = 1;
    f.m->Object(4).searched = 1;
    // Contents are gathered column by column, in the same order before and after, so comparing the
    // vectors compares square with square.
    std::vector<int> contents;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 32; ++y)
            contents.push_back(f.m->Square(x, y).content);
    std::vector<int> suspects;
    for (int o = 0; o < T::ObjectCount; ++o)
        suspects.push_back(f.m->GetObject(o).suspect);
    // A later bonus game at a higher bet.
    f.m->SetBetAndLines(5, 25);
    // StartNewCase is not called again, because a carried-on case keeps its cards;
    // SetUpRoomObjects does run again, to deal prizes for the new bet.
    f.m->BuildBoard();
    f.m->SetUpRoomObjects();
    std::vector<int> after;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 32; ++y)
            after.push_back(f.m->Square(x, y).content);
    EXPECT_EQ(after, contents);
    EXPECT_EQ(f.m->Square(5, 5).revealed, 1);
    EXPECT_EQ(f.m->GetObject(4).searched, 1);
    for (int o = 0; o < T::ObjectCount; ++o) {
        EXPECT_EQ(f.m->GetObject(o).suspect, suspects[static_cast<size_t>(o)]);
        // The total bet is now 5 * 25 = 125, and prizes are whole multiples of it. A prize of 150
        // left over from the bet of 50 would give a remainder of 25.
        EXPECT_EQ(f.m->GetObject(o).prize % 125, 0) << "the prizes follow the new bet";
    }
}

TEST(VideoSlotOstrebelBoardTest, TheEdgesWallsAndSearchedRoomsStopThePiece) {
    BoardFixture f;
    f.m->BuildBoard();
    struct Case {
        int x, y;
        bool up, down, left, right;
    };
    // The flags run up, down, left, right on a board of 40 x 32 squares. The first four cases each
    // meet one edge. At (1, 0) the top edge and the wall at (0, 0) both stop the piece, and at (8,
    // 12) the square to the right does, well away from any edge.
    for (const Case& c : {Case{39, 5, true, true, true, false}, Case{5, 31, true, false, true, true},
                          Case{5, 0, false, true, true, true}, Case{0, 5, true, true, false, true},
                          Case{1, 0, false, true, false, true}, Case{8, 12, true, true, true, false}}) {
        f.m->SetPiece(c.x, c.y);
        EXPECT_EQ(f.m->CanMove(T::DirectionUp), c.up) << c.x << "," << c.y;
        EXPECT_EQ(f.m->CanMove(T::DirectionDown), c.down) << c.x << "," << c.y;
        EXPECT_EQ(f.m->CanMove(T::DirectionLeft), c.left) << c.x << "," << c.y;
        EXPECT_EQ(f.m->CanMove(T::DirectionRight), c.right) << c.x << "," << c.y;
    }
    // Below the guest bedroom's door: it can be entered while an object there is unsearched.
    const OstrebelTesting::HouseDoor& guest = OstrebelTesting::GuestBedroomDoor;
    f.m->SetPiece(guest.x, guest.y + 1);
    EXPECT_TRUE(f.m->CanMove(T::DirectionUp));
    // Each room owns five consecutive objects starting at 5 * room, so the guest bedroom, room 1,
    // has objects 5 to 9. Once all five are searched its door acts like a wall.
    for (int s = 0; s < 5; ++s)
        f.m->Object(5 + s).searched = 1;
    EXPECT_FALSE(f.m->CanMove(T::DirectionUp));
    EXPECT_EQ(f.m->CountUnsearchedObjects(1), 0);
    // Rooms end at 5, so a number past the last one has to count no objects.
    EXPECT_EQ(f.m->CountUnsearchedObjects(6), 0);
}

TEST(VideoSlotOstrebelBoardTest, ATurnLeavesADiagonalPrintAndTheTrailKeepsTwoThousand) {
    BoardFixture f;
    f.m->BuildBoard();
    f.m->SetPiece(4, 4);
    // Right, right, up, left: plain, plain, up-right on the corner, up-left on the next corner.
    const int moves[4] = {T::DirectionRight, T::DirectionRight, T::DirectionUp, T::DirectionLeft};
    for (int d : moves) {
        // Each print lies on the square the piece leaves, not the one it reaches: four steps from
        // (4, 4) leave prints at (4, 4), (5, 4), (6, 4) and (6, 3), and the piece ends on (5, 3).
        f.m->StartStep(d);
        f.m->Step(d);
    }
    ASSERT_EQ(f.m->GetFootprints().size(), 4u);
    // Code 3 is a plain step right. The piece enters (6, 4) going right and leaves it going up,
    // which gives 4; it enters (6, 3) going up and leaves it going left, which gives 7.
    const int codes[4] = {3, 3, 4, 7};
    const int at[4][2] = {{4, 4}, {5, 4}, {6, 4}, {6, 3}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.m->GetFootprints()[static_cast<size_t>(i)].code, codes[i]) << i;
        EXPECT_EQ(f.m->GetFootprints()[static_cast<size_t>(i)].x, at[i][0]) << i;
        EXPECT_EQ(f.m->GetFootprints()[static_cast<size_t>(i)].y, at[i][1]) << i;
    }
    EXPECT_EQ(f.m->GetPieceX(), 5);
    EXPECT_EQ(f.m->GetPieceY(), 3);
    EXPECT_EQ(f.m->Square(5, 3).revealed, 1);
    // Back and forth until the trail is full; every further step drops the oldest print.
    for (int i = 0; f.m->GetFootprints().size() < 2000u; ++i)
        f.m->AddFootprint(i % 2 ? 5 : 6, 3, i % 2 ? T::DirectionRight : T::DirectionLeft);
    // The trail is at its limit of 2000, so this print has to push out the oldest one.
    f.m->AddFootprint(9, 9, T::DirectionDown);
    ASSERT_EQ(f.m->GetFootprints().size(), 2000u);
    // The dropped print lay at (4, 4), so the second one, at (5, 4) with code 3, is now in front.
    EXPECT_EQ(f.m->GetFootprints().front().x, 5) << "the first print is gone";
    EXPECT_EQ(f.m->GetFootprints().front().code, 3);
    EXPECT_EQ(f.m->GetFootprints().back().x, 9);
    EXPECT_EQ(f.m->GetFootprints().back().code, T::DirectionDown);
}

TEST(VideoSlotOstrebelBoardTest, LeavingASearchedOutRoomPushesThePieceThroughItsDoor) {
    BoardFixture f;
    f.m->BuildBoard();
    // The kitchen's door leads left; with an object unsearched the piece stays on it.
    const OstrebelTesting::HouseDoor& kitchen = OstrebelTesting::KitchenDoor;
    f.m->SetPiece(kitchen.x, kitchen.y);
    f.m->LeaveRoom(0);
    EXPECT_EQ(f.m->GetPieceX(), kitchen.x);
    // The kitchen is room 2, so its objects are 10 to 14.
    for (int s = 0; s < 5; ++s)
        f.m->Object(10 + s).searched = 1;
    f.m->LeaveRoom(0);
    EXPECT_EQ(f.m->GetPieceX(), kitchen.x - 1);
    EXPECT_EQ(f.m->GetPieceY(), kitchen.y);
    // The drawn position has to move along with the square. Squares are 64 pixels wide and the
    // piece stands at their centre, so column 32 gives 64 * 32 + 32 = 2080.
    EXPECT_EQ(f.m->PieceTweenX(), 64.0f * static_cast<float>(kitchen.x - 1) + 32.0f);
    // The sun room's doors lead down.
    const OstrebelTesting::HouseDoor& sun = OstrebelTesting::SunRoomRightDoor;
    f.m->SetPiece(sun.x, sun.y);
    for (int s = 0; s < 5; ++s)
        f.m->Object(25 + s).searched = 1;
    f.m->LeaveRoom(0);
    // The column is that of the right-hand door, so the way out starts from the door the piece
    // stands on and not from the room's other one.
    EXPECT_EQ(f.m->GetPieceX(), sun.x);
    EXPECT_EQ(f.m->GetPieceY(), sun.y + 1);
}

TEST(VideoSlotOstrebelBoardTest, AMapWithoutFloorDealsNothingAndLeavesThePieceInTheCorner) {
    // BoardFixture is not used here because it would paint the house.
    HeadlessMachineDriver driver{HeadlessOptions::Undrawn()};
    auto* m = driver.Start<OstrebelProbe>();
    // No colour maps (their files missing): every square reads as a wall.
    m->BuildBoard();
    // With no floor square to start on, the new case still has to return, with the piece left at
    // (0, 0).
    m->StartNewCase();
    EXPECT_EQ(m->GetPieceX(), 0);
    EXPECT_EQ(m->GetPieceY(), 0);
    EXPECT_FALSE(m->CanMove(T::DirectionRight));
}
