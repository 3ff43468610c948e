// The mechanical machines' list with a cursor: where the cursor stands after every operation,
// checked against the positions worked out by hand, and the walk by At mixed with removals.
#include "machines/edition/mechanical/CursorList.h"

#include "slots/video/WinRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using IntList = CursorList<int32_t>;

// Appends in the given order and stops at the first value that cannot be added. Appending to an
// empty list sets no cursor, so tests that need one place it with At, First or Last.
void Fill(IntList& list, std::initializer_list<int32_t> values) {
    for (int32_t v : values)
        ASSERT_NE(list.PushBack(v), nullptr);
}

// The values head to tail, read without moving the cursor.
std::vector<int32_t> Values(const IntList& list) {
    // At moves the cursor, so the walk is done on a copy. Tests rely on this when they call Values
    // first and check the cursor of the original afterwards.
    IntList copy;
    list.CopyTo(copy);
    std::vector<int32_t> out;
    for (int32_t i = 0; i < copy.Count(); ++i)
        out.push_back(copy.At(i));
    return out;
}

TEST(CursorListTest, AscendingAtVisitsInOrderAndLeavesTheCursorOnTheLastVisited) {
    IntList list;
    Fill(list, {10, 20, 30, 40, 50});
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 3; ++i)
        seen.push_back(list.At(i));
    EXPECT_EQ(seen, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_TRUE(list.HasCursor());
    EXPECT_EQ(list.CursorIndex(), 2);
    EXPECT_EQ(list.Current(), 30);
    // Next from there is the fourth value; a jump back to 0 and a jump to the tail land exactly.
    EXPECT_EQ(list.Next(), 40);
    // Next had left the cursor at index 3, so these calls go backwards, then over several nodes,
    // then backwards again. The index must match the requested one each time.
    EXPECT_EQ(list.At(0), 10);
    EXPECT_EQ(list.At(4), 50);
    EXPECT_EQ(list.CursorIndex(), 4);
    EXPECT_EQ(list.At(2), 30); // a walk from the head
    EXPECT_EQ(list.CursorIndex(), 2);
}

TEST(CursorListTest, RemoveOfAValueHeldByTheCursorAndAnEarlierNodeRemovesTheCursorNode) {
    IntList list;
    Fill(list, {7, 1, 7, 2});
    ASSERT_EQ(list.At(2), 7); // cursor on the second 7
    list.Remove(7);
    // Taking the first 7 from the head would have left 1, 7, 2. The result 7, 1, 2 shows that the
    // cursor's own node is preferred when it holds the value.
    EXPECT_EQ(Values(list), (std::vector<int32_t>{7, 1, 2}));
    // The cursor moved to the node before the removed one.
    EXPECT_EQ(list.CursorIndex(), 1);
    EXPECT_EQ(list.Current(), 1);
}

// Removing the cursor's node moves the cursor to the node before it. The head has none, so the
// step wraps to the tail: 1, 2, 3 becomes 2, 3 with the cursor at index 1.
TEST(CursorListTest, RemoveCurrentOnTheHeadOfThreeGoesToTheNewTail) {
    IntList list;
    Fill(list, {1, 2, 3});
    ASSERT_EQ(list.First(), 1);
    list.RemoveCurrent();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Values(list), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(list.CursorIndex(), 1);
    EXPECT_EQ(list.Current(), 3);
}

TEST(CursorListTest, PushFrontKeepsTheCursorOnItsNodeOnePositionFurther) {
    IntList list;
    Fill(list, {1, 2, 3, 4});
    ASSERT_EQ(list.At(2), 3);
    // The cursor follows its node, not its number: 3 was at index 2 and is at index 3 once 0
    // stands in front.
    ASSERT_TRUE(list.PushFront(0));
    EXPECT_EQ(list.CursorIndex(), 3);
    EXPECT_EQ(list.Current(), 3);
    // The index and the position agree: At(3) is the cursor itself.
    EXPECT_EQ(list.At(3), 3);
    EXPECT_EQ(list.Previous(), 2);
    EXPECT_EQ(list.CursorIndex(), 2);
}

TEST(CursorListTest, RemoveAtCountChangesNothing) {
    IntList list;
    Fill(list, {5, 6, 7});
    ASSERT_EQ(list.At(1), 6);
    // Valid positions run from 0 to Count() - 1, so 3 and -1 are both ignored here and neither the
    // values nor the cursor change.
    list.RemoveAt(list.Count());
    list.RemoveAt(-1);
    EXPECT_EQ(Values(list), (std::vector<int32_t>{5, 6, 7}));
    EXPECT_EQ(list.CursorIndex(), 1);
    EXPECT_EQ(list.Current(), 6);
}

TEST(CursorListTest, FindOfAMissingValueIsFalseAndLeavesThePositionAndCursor) {
    IntList list;
    Fill(list, {5, 6, 7, 6});
    ASSERT_EQ(list.At(2), 7);
    // 42 is a marker: it survives the failed search because the position is written only when the
    // value is found.
    int32_t position = 42;
    EXPECT_FALSE(list.Find(9, &position));
    EXPECT_EQ(position, 42);
    // 6 stands at indices 1 and 3, and the search reports 1 although the cursor is nearer to the
    // other. Unlike At, Find does not move the cursor.
    EXPECT_TRUE(list.Find(6, &position));
    EXPECT_EQ(position, 1); // the first from the head
    EXPECT_EQ(list.CursorIndex(), 2);
    EXPECT_EQ(list.Current(), 7);
}

// Each removal, from a cursor at index 2 of 10, 20, 30, 40, 50: the values left and where the
// cursor stands.
TEST(CursorListTest, EveryRemovalKeepsTheCursorIndexOnItsNode) {
    // The lambdas capture nothing, so they convert to the plain function pointer held here.
    struct Case {
        const char* name;
        void (*remove)(IntList&);
        std::vector<int32_t> left;
        int32_t cursorIndex;
        int32_t cursorValue;
    };
    // Removing before the cursor lowers its index by one, and removing after it changes nothing.
    // Removing its own node steps back to the one before. PopBack is the exception: the cursor
    // ends on the new tail, 40 at index 3, although it stood on 30 and 50 was removed.
    const Case cases[] = {
        {"RemoveAt before the cursor", [](IntList& l) { l.RemoveAt(0); }, {20, 30, 40, 50}, 1, 30},
        {"RemoveAt after the cursor", [](IntList& l) { l.RemoveAt(4); }, {10, 20, 30, 40}, 2, 30},
        {"RemoveAt of the cursor", [](IntList& l) { l.RemoveAt(2); }, {10, 20, 40, 50}, 1, 20},
        {"Remove of an earlier value", [](IntList& l) { l.Remove(10); }, {20, 30, 40, 50}, 1, 30},
        {"Remove of a later value", [](IntList& l) { l.Remove(40); }, {10, 20, 30, 50}, 2, 30},
        {"Remove of a missing value", [](IntList& l) { l.Remove(99); }, {10, 20, 30, 40, 50}, 2, 30},
        {"RemoveCurrent", [](IntList& l) { l.RemoveCurrent(); }, {10, 20, 40, 50}, 1, 20},
        {"PopBack", [](IntList& l) { l.PopBack(); }, {10, 20, 30, 40}, 3, 40},
    };
    // A new list per case keeps one removal from affecting the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IntList list;
        Fill(list, {10, 20, 30, 40, 50});
        ASSERT_EQ(list.At(2), 30);
        c.remove(list);
        EXPECT_EQ(Values(list), c.left);
        EXPECT_EQ(list.Count(), static_cast<int32_t>(c.left.size()));
        EXPECT_EQ(list.CursorIndex(), c.cursorIndex);
        EXPECT_EQ(list.Current(), c.cursorValue);
    }
}

TEST(CursorListTest, RemovingTheHeadCursorByIndexGoesToTheTail) {
    IntList list;
    Fill(list, {1, 2, 3});
    ASSERT_EQ(list.First(), 1);
    // Removal by index follows the same rule as RemoveCurrent when it hits the cursor's node,
    // including the wrap from the head to the tail.
    list.RemoveAt(0);
    EXPECT_EQ(list.CursorIndex(), 1);
    EXPECT_EQ(list.Current(), 3);
}

TEST(CursorListTest, EmptiedListHasNoCursor) {
    IntList list;
    Fill(list, {4});
    ASSERT_EQ(list.First(), 4);
    list.RemoveCurrent();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.HasCursor());
    // Index 0 is also what a cursor on the head reports, so HasCursor is needed to tell the two
    // apart.
    EXPECT_EQ(list.CursorIndex(), 0);
    // Removals on an empty list do nothing.
    list.PopBack();
    list.RemoveCurrent();
    list.Remove(4);
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 0);

    // Here the list is emptied by value instead: the cursor starts on 9, steps back to 8 when 9
    // goes, and is lost with the last node.
    Fill(list, {8, 9});
    list.At(1);
    list.Remove(9);
    list.Remove(8);
    EXPECT_FALSE(list.HasCursor());
    EXPECT_EQ(list.CursorIndex(), 0);
    // Without a cursor RemoveCurrent takes the tail.
    Fill(list, {1, 2});
    list.RemoveCurrent();
    EXPECT_EQ(Values(list), (std::vector<int32_t>{1}));
}

TEST(CursorListTest, NextAndPreviousWrapAround) {
    IntList list;
    Fill(list, {1, 2, 3});
    EXPECT_EQ(list.Last(), 3);
    // The list acts as a ring for stepping: the index goes from 2 to 0 on Next at the tail, and
    // back to 2 on Previous at the head.
    EXPECT_EQ(list.Next(), 1);
    EXPECT_EQ(list.CursorIndex(), 0);
    EXPECT_EQ(list.Previous(), 3);
    EXPECT_EQ(list.CursorIndex(), 2);
}

TEST(CursorListTest, WalkingWithAtWhileRemovingVisitsEveryKeptValueOnce) {
    // The pick bonus's pattern: walk by index, drop the picked values as they are met.
    IntList list;
    Fill(list, {1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<int32_t> kept;
    // Count() is read again on each pass because the list shrinks, and i advances only past a kept
    // value. After a removal the following value has moved down to the same i.
    for (int32_t i = 0; i < list.Count();) {
        const int32_t v = list.At(i);
        if (v % 3 == 0) {
            // RemoveCurrent is right here because At has just put the cursor on the value. When 3
            // goes at i = 2, the cursor steps back to 2 at index 1, and the next At(2) finds 4.
            list.RemoveCurrent();
        } else {
            kept.push_back(v);
            ++i;
        }
    }
    EXPECT_EQ(kept, (std::vector<int32_t>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(Values(list), kept);
}

TEST(CursorListTest, CopyToReplacesTheOtherListsValues) {
    IntList a;
    IntList b;
    Fill(a, {1, 2, 3});
    Fill(b, {9, 9});
    // Gives b a cursor, so that its absence after the copy is the work of CopyTo. The old values
    // 9, 9 are replaced, not appended to.
    b.At(1);
    a.CopyTo(b);
    EXPECT_EQ(Values(b), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(b.HasCursor());
    a.CopyTo(a); // onto itself: unchanged
    EXPECT_EQ(Values(a), (std::vector<int32_t>{1, 2, 3}));
}

TEST(CursorListTest, ByteAndWinRecordInstantiations) {
    CursorList<uint8_t> picks;
    for (uint8_t p = 0; p < 12; ++p)
        picks.PushBack(p);
    picks.Remove(uint8_t{5});
    picks.Remove(uint8_t{0});
    EXPECT_EQ(picks.Count(), 10);
    // With 0 and 5 gone the list runs 1, 2, 3, 4, 6, so index 4 holds 6.
    EXPECT_EQ(picks.At(4), 6);

    CursorList<WinRecord> wins;
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = 2;
    win.amount = 150;
    win.text = "Line 3 Paid: 150";
    wins.PushBack(win);
    // The same record is changed and added again. The first entry still reads 150 below, so
    // PushBack stores a copy.
    win.amount = 20;
    wins.PushBack(win);
    // Last puts the cursor on the second record. PopBack then removes that node and leaves the
    // cursor on the first, which Current reads.
    EXPECT_EQ(wins.Last().amount, 20);
    wins.PopBack();
    EXPECT_EQ(wins.Count(), 1);
    EXPECT_EQ(wins.Current().amount, 150);
    EXPECT_EQ(wins.Current().text, "Line 3 Paid: 150");
    wins.Clear();
    EXPECT_TRUE(wins.IsEmpty());
    EXPECT_FALSE(wins.HasCursor());
}

TEST(CursorListTest, ReadsOnAnEmptyListLeaveItEmpty) {
    IntList list;
    // On an empty list these reads return 0 and create no node or cursor. A stored 0 looks the
    // same, so a caller that must know asks IsEmpty.
    EXPECT_EQ(list.First(), 0);
    EXPECT_EQ(list.Current(), 0);
    EXPECT_EQ(list.At(3), 0);
    EXPECT_EQ(list.Next(), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.HasCursor());
}

} // namespace
