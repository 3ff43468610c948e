/*
 * Draws from picking bags and checks that a bag gives out each value of its range once before it
 * refills, that a fixed seed makes its draws predictable, and that the shared identity and icon
 * bags cover 3 to 62, 0 to 9 and 10 to 19.
 */
#include "avatar/PickingBag.h"

#include "engine/VarnixRandom.h"

#include <gtest/gtest.h>

#include <set>

TEST(PickingBagTest, DrawsEveryValueOnceThenRefills) {
    SeedRandom(5);
    PickingBag bag(10, 10);
    std::set<int32_t> drawn;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(drawn.insert(bag.Draw()).second);
    EXPECT_EQ(drawn, (std::set<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(bag.GetRemaining(), 0);
    // The bag is empty at this point, so the draw first refills it with ten values and then takes
    // one, which leaves nine.
    const int32_t next = bag.Draw();
    EXPECT_GE(next, 10);
    EXPECT_LE(next, 19);
    EXPECT_EQ(bag.GetRemaining(), 9);
}

// A draw takes RandomUInt32 modulo the remaining count as its position and moves the last
// remaining entry there.
TEST(PickingBagTest, ADrawTakesTheRandomPositionAndMovesTheLastEntryThere) {
    SeedRandom(77);
    const uint32_t first = RandomUInt32();
    const uint32_t second = RandomUInt32();
    // The same seed replays the same sequence, so the bag's two draws use the numbers already read
    // into first and second.
    SeedRandom(77);
    PickingBag bag(0, 5);
    const int32_t a = bag.Draw();
    EXPECT_EQ(a, static_cast<int32_t>(first % 5));
    // Entries now: 0..4 with the last (4) moved into a's place, four remaining.
    int32_t entries[5] = {0, 1, 2, 3, 4};
    entries[a] = 4;
    EXPECT_EQ(bag.Draw(), entries[second % 4]);
}

TEST(PickingBagTest, TheSeatFramesBagsHoldTheirValues) {
    PickingBag& npc = GetNpcIdBag();
    npc.Refill();
    std::set<int32_t> ids;
    for (int i = 0; i < 60; ++i)
        ids.insert(npc.Draw());
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_EQ(*ids.begin(), 3);
    EXPECT_EQ(*ids.rbegin(), 62);
    npc.Refill();

    GetMaleIconBag().Refill();
    GetFemaleIconBag().Refill();
    for (int i = 0; i < 10; ++i) {
        const int32_t male = GetMaleIconBag().Draw();
        const int32_t female = GetFemaleIconBag().Draw();
        EXPECT_TRUE(male >= 0 && male <= 9) << male;
        EXPECT_TRUE(female >= 10 && female <= 19) << female;
    }
}
