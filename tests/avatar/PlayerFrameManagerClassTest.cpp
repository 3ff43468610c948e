/*
 * Drives the manager that owns up to eight seat frames and checks how it places, replaces and
 * removes them, passes seat events on, and updates and draws them. Most tests call Clear first,
 * which empties the seats, deletes the big win holder and refills the identity bag, so that they
 * start from a known state. SetFrame then builds a frame around a record owned by the test, and
 * OnSeatEvent, Update and DrawFrames act on the frames that exist.
 */
#include "avatar/PlayerFrameManagerClass.h"

#include "avatar/BigWinManager.h"
#include "avatar/PickingBag.h"
#include "engine/VarnixTextArea.h"
#include "tests/avatar/SeatFrameFixture.h"

#include <set>

namespace {

class PlayerFrameManagerTest : public SeatFrameFixture {
protected:
    // Looks the manager up at each call, so no reference is kept here when a test destroys the
    // manager.
    PlayerFrameManagerClass& Frames() { return *GetPlayerFrameManager(); }
};

} // namespace

TEST_F(PlayerFrameManagerTest, SetFrameBuildsAFrameAsAChildAndAnIndexOfEightOrMoreChangesNothing) {
    const int ann = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(ann, "Ann");
    Frames().Clear();
    Frames().SetFrame(0, 0.2f, 0.3f, 1.0, 1, &seat);
    PlayerFrameClass* frame = Frames().GetFrame(0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetX(), 0.2f);
    EXPECT_EQ(frame->GetY(), 0.3f);
    EXPECT_EQ(frame->GetSideFlag(), 1);
    EXPECT_EQ(Frames().GetSeatRecord(0), &seat);
    ASSERT_EQ(Frames().GetChildren().size(), 1u);
    EXPECT_EQ(Frames().GetChildren()[0], frame);

    SeatRecord other = HumanSeat(ann, "Ann", 1, 8);
    // Valid indices run from 0 to 7, so 8 is the first one refused and 200 lies far outside. A
    // refused call must not disturb seat 0 or add a child.
    Frames().SetFrame(8, 0.5f, 0.5f, 1.0, 0, &other);
    Frames().SetFrame(200, 0.5f, 0.5f, 1.0, 0, &other);
    EXPECT_EQ(Frames().GetChildren().size(), 1u);
    EXPECT_EQ(Frames().GetFrame(0), frame);
    for (int i = 1; i < PlayerFrameManagerClass::SeatCount; ++i)
        EXPECT_EQ(Frames().GetFrame(i), nullptr);
}

TEST_F(PlayerFrameManagerTest, SetFrameReplacesTheSeatsFrameAndANullRecordLeavesTheSeatEmpty) {
    const int ann = AddCurrentPlayer("Ann", 0);
    SeatRecord first = HumanSeat(ann, "Ann");
    SeatRecord second = HumanSeat(ann, "Ann", 99);
    Frames().Clear();
    Frames().SetFrame(3, 0.1f, 0.1f, 1.0, 0, &first);
    Frames().SetFrame(3, 0.7f, 0.1f, 1.0, 0, &second);
    ASSERT_NE(Frames().GetFrame(3), nullptr);
    EXPECT_EQ(Frames().GetSeatRecord(3), &second);
    EXPECT_EQ(Frames().GetChildren().size(), 1u) << "the replaced frame left the child list";

    // A null record still removes the frame that was there, and builds no new one.
    Frames().SetFrame(3, 0.7f, 0.1f, 1.0, 0, nullptr);
    EXPECT_EQ(Frames().GetFrame(3), nullptr);
    EXPECT_TRUE(Frames().GetChildren().empty());
}

// With the look-at switch set, a highlight turns the others' heads towards the highlighted seat.
TEST_F(PlayerFrameManagerTest, AHighlightFansOutLookEventsToTheOtherSeatsFirst) {
    SeatRecord seats[3] = {ComputerSeat(0), ComputerSeat(2), ComputerSeat(5)};
    Frames().Clear();
    ASSERT_TRUE(Frames().IsLookAtOn());
    Frames().SetFrame(0, 0.1f, 0.2f, 1.0, 0, &seats[0]);
    Frames().SetFrame(2, 0.3f, 0.2f, 1.0, 0, &seats[1]);
    Frames().SetFrame(5, 0.6f, 0.2f, 1.0, 0, &seats[2]);

    Frames().OnSeatEvent(2, PlayerFrameClass::SeatEventHighlight);
    // Head targets are 0 for left, 1 for ahead and 2 for right. Seats 0 and 5 lie on either side
    // of seat 2, so they turn in opposite directions, and the highlighted seat itself keeps
    // looking ahead.
    EXPECT_EQ(Frames().GetFrame(0)->GetHeadTarget(), 0) << "seat 0 looks left";
    EXPECT_EQ(Frames().GetFrame(5)->GetHeadTarget(), 2) << "seat 5 looks right";
    EXPECT_EQ(Frames().GetFrame(2)->GetHeadTarget(), 1);
    EXPECT_EQ(Frames().GetFrame(2)->GetHeadTurnDelay(), 0u) << "the highlight came last";
    EXPECT_TRUE(Frames().GetFrame(2)->IsHighlighted());
    EXPECT_FALSE(Frames().GetFrame(0)->IsHighlighted());
    EXPECT_FALSE(Frames().GetFrame(5)->IsHighlighted());
    EXPECT_EQ(Frames().GetLastSeatEvent(2), PlayerFrameClass::SeatEventHighlight);
}

TEST_F(PlayerFrameManagerTest, EventsForEmptySeatsAndSeatMinusOneOtherThanThirteenDoNothing) {
    SeatRecord seat = ComputerSeat(1);
    Frames().Clear();
    Frames().SetFrame(1, 0.1f, 0.2f, 1.0, 0, &seat);
    // Kept for comparison, because a look event could set a new delay and still leave the head
    // target at 1.
    const uint32_t delay = Frames().GetFrame(1)->GetHeadTurnDelay();
    Frames().OnSeatEvent(4, PlayerFrameClass::SeatEventHighlight); // no frame at 4
    Frames().OnSeatEvent(-1, PlayerFrameClass::SeatEventHighlight);
    Frames().OnSeatEvent(-1, PlayerFrameClass::SeatEventLookLeft);
    Frames().OnSeatEvent(9, PlayerFrameClass::SeatEventLookLeft);
    EXPECT_FALSE(Frames().GetFrame(1)->IsHighlighted());
    EXPECT_EQ(Frames().GetFrame(1)->GetHeadTarget(), 1);
    EXPECT_EQ(Frames().GetFrame(1)->GetHeadTurnDelay(), delay);
    EXPECT_EQ(Frames().GetLastSeatEvent(1), 0);

    // Seat -1 is accepted with this event type, and the frame at seat 1 records it although it was
    // not addressed by its own number.
    Frames().OnSeatEvent(-1, PlayerFrameClass::SeatEventCheckLevel);
    EXPECT_EQ(Frames().GetLastSeatEvent(1), PlayerFrameClass::SeatEventCheckLevel);
}

TEST_F(PlayerFrameManagerTest, TheMoneyWorldColoursStayUntilTheNextColourChange) {
    const int ann = AddCurrentPlayer("Ann", 1);
    SeatRecord seat = HumanSeat(ann, "Ann", 2500);
    Frames().Clear();
    Frames().SetFrame(0, 0.5f, 0.5f, 1.0, 1, &seat);
    VarnixTextArea* balance = Frames().GetFrame(0)->GetBalanceText();
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->GetTextColour(), VarnixColour::White());

    Frames().ShowDreamWorldAmount(0);
    EXPECT_EQ(balance->GetTextColour(), VarnixColour(0.0f, 120.0f / 255.0f, 232.0f / 255.0f, 1.0f));
    seat.seatBalance = 1000;
    // A balance change writes the new text, 1000 cents as $10.00, but leaves the colour alone, so
    // the colour set by ShowDreamWorldAmount is still there.
    Frames().OnSeatEvent(0, PlayerFrameClass::SeatEventBalanceChanged);
    EXPECT_EQ(balance->GetText(), "$10.00");
    EXPECT_EQ(balance->GetTextColour(), VarnixColour(0.0f, 120.0f / 255.0f, 232.0f / 255.0f, 1.0f));

    Frames().ShowRealWorldAmount(0);
    EXPECT_EQ(balance->GetTextColour(), VarnixColour(247.0f / 255.0f, 0.0f, 0.0f, 1.0f));
    Frames().ShowRealWorldAmount(6); // an empty seat
    // Indices -1 and 8 lie just outside the seats on either side. Both calls ask for the other
    // colour, so a change to seat 0 would show in the check below.
    Frames().ShowDreamWorldAmount(-1);
    Frames().ShowDreamWorldAmount(8);
    EXPECT_EQ(balance->GetTextColour(), VarnixColour(247.0f / 255.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(PlayerFrameManagerTest, TheBigWinHolderIsMadeByTheFirstDrawAfterAClearAndDeletedByClear) {
    Frames().Clear();
    EXPECT_EQ(BigWinManager::GetInstance(), nullptr) << "Clear without a holder makes none";
    Frames().Clear();
    EXPECT_EQ(BigWinManager::GetInstance(), nullptr);

    // The holder is made while drawing, whichever value the argument has: false here and true
    // further down.
    Frames().DrawFrames(false);
    BigWinManager* first = BigWinManager::GetInstance();
    ASSERT_NE(first, nullptr);
    Frames().DrawFrames(false);
    EXPECT_EQ(BigWinManager::GetInstance(), first) << "later draws keep it";

    Frames().Clear();
    EXPECT_EQ(BigWinManager::GetInstance(), nullptr);
    Frames().DrawFrames(true);
    EXPECT_NE(BigWinManager::GetInstance(), nullptr);
    DestroyPlayerFrameManager(); // the manager's end clears them too
    EXPECT_EQ(BigWinManager::GetInstance(), nullptr);
}

TEST_F(PlayerFrameManagerTest, SixtyComputerSeatsGetSixtyDifferentIdsAndTheSixtyFirstRefillsTheBag) {
    AddCurrentPlayer("Ann", -1);
    AddNonPlayers(true);
    // The bag has to be full before the loop. If it were partly used, it would refill on the way
    // and could give an identity twice.
    Frames().Clear();
    std::set<int> ids;
    SeatRecord seat = ComputerSeat(1);
    for (int i = 0; i < 60; ++i) {
        // Clears the id of the round before, so the value inserted below must come from this
        // build.
        seat.playerId = 0;
        Frames().SetFrame(1, 0.5f, 0.5f, 1.0, 0, &seat);
        ids.insert(seat.playerId);
    }
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_EQ(*ids.begin(), 3);
    EXPECT_EQ(*ids.rbegin(), 62);
    EXPECT_EQ(GetNpcIdBag().GetRemaining(), 0);

    Frames().SetFrame(1, 0.5f, 0.5f, 1.0, 0, &seat);
    EXPECT_GE(seat.playerId, 3);
    EXPECT_LE(seat.playerId, 62);
    // The bag was at 0, so it goes to 60 and the draw for this frame leaves 59.
    EXPECT_EQ(GetNpcIdBag().GetRemaining(), 59) << "refilled, then drawn from";

    Frames().Clear();
    EXPECT_EQ(GetNpcIdBag().GetRemaining(), 60) << "Clear refills the identities";
}

TEST_F(PlayerFrameManagerTest, UpdateAdvancesEveryFrameAndDrawDrawsThemInSeatOrder) {
    SeatRecord a = ComputerSeat(1);
    SeatRecord b = ComputerSeat(4);
    Frames().Clear();
    // Seat 4 is set before seat 1, so drawing in the order of creation would fail the check at the
    // end. Its base scale of 2.0 makes the first advance visible as 2.0 x 0.8 = 1.6.
    Frames().SetFrame(4, 0.8f, 0.2f, 2.0, 0, &b);
    Frames().SetFrame(1, 0.2f, 0.2f, 1.0, 0, &a);
    EXPECT_EQ(Frames().GetFrame(4)->GetCurrentScale(), 0.8) << "0.8 before the first advance";
    Frames().Update(0.016f);
    EXPECT_DOUBLE_EQ(Frames().GetFrame(4)->GetCurrentScale(), 1.6);
    EXPECT_DOUBLE_EQ(Frames().GetFrame(1)->GetCurrentScale(), 0.8);

    draw.AddImageFile("Frames/CFrameBack.png", 128, 64);
    draw.AddImageFile("Frames/CFrameFront.png", 128, 64);
    draw.AddImageFile("Frames/TablesPlayerFrame.png", 124, 47);
    Frames().DrawFrames(false); // loads what is missing
    draw.BeginFrame();
    Frames().DrawFrames(false);
    // Holds the x of the first corner of each back image, in the order drawn. Both frames use the
    // same image, so their position tells them apart: seat 1 is at 0.2 and seat 4 at 0.8.
    std::vector<float> backs;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == "Frames/CFrameBack.png") backs.push_back(quad.positions[0][0]);
    ASSERT_EQ(backs.size(), 2u);
    EXPECT_LT(backs[0], backs[1]) << "seat 1 (left) before seat 4 (right)";
}
