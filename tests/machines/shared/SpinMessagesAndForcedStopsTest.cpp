// The spin messages that draw from the generator and the shared developer forced-stop tables.
#include "engine/VarnixRandom.h"
#include "machines/shared/ForcedStops.h"
#include "machines/shared/SpinMessages.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The generator as a fresh program finds it: never seeded, so the first draw seeds it with 5489.
void Unseed() {
    RandomState state = GetRandomState();
    // A position one past the state's word count marks the generator as unseeded. Only the
    // position changes; the old words stay until the next draw seeds over them.
    state.position = RandomStateWords + 1;
    SetRandomState(state);
}

// The generator's state is shared by the whole program, so each test saves it before and restores
// it after. A test may then seed or unseed freely without changing what a later test draws.
class SharedRandomTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = GetRandomState(); }
    void TearDown() override { SetRandomState(saved_); }

private:
    RandomState saved_{};
};

using GoodLuckSpinMessageTest = SharedRandomTest;

// The text alone cannot show whether a draw was made, so the next output is checked. Had the call
// drawn nothing, the first output, 3499211612, would come here instead of the second.
TEST_F(GoodLuckSpinMessageTest, UnseededItUsesTheFirstDrawAndLeavesTheSecond) {
    Unseed();
    EXPECT_EQ(GoodLuckSpinMessage(), "Good Luck");
    EXPECT_EQ(RandomUInt32(), 581869302u); // MT19937(5489)'s second output
}

// Five messages and five plain draws start from the same seed, so the sixth outputs agree only if
// the messages used five draws in total.
TEST_F(GoodLuckSpinMessageTest, EveryCallUsesOneDraw) {
    SeedRandom(77);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(GoodLuckSpinMessage(), "Good Luck");
    const uint32_t afterMessages = RandomUInt32();
    SeedRandom(77);
    for (int i = 0; i < 5; ++i)
        RandomUInt32();
    EXPECT_EQ(afterMessages, RandomUInt32());
}

TEST_F(GoodLuckSpinMessageTest, PickSpinMessageTakesTheDrawModuloThirteen) {
    static const char* const Texts[SpinMessageCount] = {"a", "b", "c", "d", "e", "f", "g",
                                                        "h", "i", "j", "k", "l", "m"};
    SeedRandom(2024);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(RandomUInt32());
    // Seeding again with the same value replays the recorded draws, so each pick can be checked
    // against its own draw. A draw of 27, for example, must pick index 27 % 13 = 1, the text "b".
    SeedRandom(2024);
    for (uint32_t draw : draws)
        EXPECT_EQ(PickSpinMessage(Texts), Texts[draw % 13]);
}

using ForcedStopsTest = SharedRandomTest;

// It cannot be mistaken for a fixed stop, since the stops in these tables run from 0 to 63.
constexpr int R = -1; // a random stop: the low six bits of the next draw

struct OutcomeRow {
    int32_t outcome;
    int expected[5];
};

// Caldrex's table (the placeholder machines') and Zephrin's differ in outcome 2 only.
TEST_F(ForcedStopsTest, CaldrexAndZephrinTablesByDeveloperOutcome) {
    struct Table {
        const char* name;
        int32_t (*stop)(int32_t outcome, int reel);
        int outcomeTwo[5];
    };
    const Table tables[] = {{"Caldrex", CaldrexForcedStop, {0, 0, 0, 4, 0}},
                            {"Zephrin", ZephrinForcedStop, {3, 3, 3, R, R}}};
    for (const Table& table : tables) {
        SCOPED_TRACE(table.name);
        const OutcomeRow rows[] = {
            {2, {table.outcomeTwo[0], table.outcomeTwo[1], table.outcomeTwo[2], table.outcomeTwo[3], table.outcomeTwo[4]}},
            {3, {4, 2, 4, R, 4}},
            {4, {3, 0, 3, 0, R}},
            {5, {R, R, R, R, R}},
            {6, {R, R, R, R, R}},
            {7, {R, R, R, R, R}},
            {0, {R, R, R, R, R}},
            {1, {R, R, R, R, R}},
        };
        for (const OutcomeRow& row : rows) {
            SCOPED_TRACE(row.outcome);
            SeedRandom(900 + static_cast<uint32_t>(row.outcome));
            std::vector<int32_t> expected;
            {
                // The draws the random reels take, in reel order.
                const RandomState before = GetRandomState();
                for (int reel = 0; reel < 5; ++reel)
                    expected.push_back(row.expected[reel] == R ? static_cast<int32_t>(RandomUInt32() & 63u)
                                                               : row.expected[reel]);
                // Rewinding lets the table's calls below meet the same draws that were just
                // foretold. For outcome 3 only reel index 3 is random, so it must get the first
                // draw after the seed.
                SetRandomState(before);
            }
            // The reels are asked in ascending order because the expected draws were taken in that
            // order. A fixed reel that drew, or a random one that drew twice, would shift the
            // values of the random reels after it.
            for (int reel = 0; reel < 5; ++reel)
                EXPECT_EQ(table.stop(row.outcome, reel), expected[static_cast<size_t>(reel)]) << "reel " << reel;
        }
    }
}

// The first unseeded output is 3499211612, whose low six bits are 28. The second, 581869302, would
// give 54, so the last check also shows that the fixed stop before it left the generator alone.
TEST_F(ForcedStopsTest, FirstUnseededRandomStopIs28) {
    Unseed();
    EXPECT_EQ(CaldrexForcedStop(5, 0), 28);
    Unseed();
    EXPECT_EQ(CaldrexForcedStop(3, 3), 28);
    Unseed();
    EXPECT_EQ(CaldrexForcedStop(2, 0), 0); // a fixed stop draws nothing
    EXPECT_EQ(RandomStopOf64(), 28);
}

TEST_F(ForcedStopsTest, RandomStopsCoverTheWholeSixtyFourStopStrip) {
    SeedRandom(5);
    std::set<int32_t> seen;
    // With 5000 draws over 64 stops each stop is expected about 78 times, so a missing one points
    // to a narrowed range and not to chance. The fixed seed makes every run the same.
    for (int i = 0; i < 5000; ++i) {
        const int32_t stop = CaldrexForcedStop(7, i % 5);
        ASSERT_GE(stop, 0);
        ASSERT_LT(stop, 64);
        seen.insert(stop);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST_F(ForcedStopsTest, GallivrinTable) {
    const int length = 40;
    SeedRandom(31);
    std::vector<uint32_t> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(RandomUInt32());
    SeedRandom(31);
    size_t next = 0;
    // Each call takes the next recorded draw and reduces it by the strip length, so a draw of 83
    // gives 83 % 40 = 3. It must be called once for each random reel, in the order of the checks;
    // a fixed reel must not call it, or the later expectations slip by one.
    auto random = [&]() { return static_cast<int32_t>(draws[next++] % static_cast<uint32_t>(length)); };
    // Outcome 2: reels 1, 3 and 5 at 3; the others draw.
    EXPECT_EQ(GallivrinForcedStop(2, 0, length), 3);
    EXPECT_EQ(GallivrinForcedStop(2, 1, length), random());
    EXPECT_EQ(GallivrinForcedStop(2, 2, length), 3);
    EXPECT_EQ(GallivrinForcedStop(2, 3, length), random());
    EXPECT_EQ(GallivrinForcedStop(2, 4, length), 3);
    // Outcome 3: reel 5 at 27.
    EXPECT_EQ(GallivrinForcedStop(3, 0, length), random());
    EXPECT_EQ(GallivrinForcedStop(3, 4, length), 27);
    // Any other outcome: random on every reel.
    EXPECT_EQ(GallivrinForcedStop(4, 4, length), random());
    EXPECT_EQ(GallivrinForcedStop(0, 2, length), random());
}

TEST_F(ForcedStopsTest, NorrevaleTable) {
    SeedRandom(8);
    const RandomState before = GetRandomState();
    const int32_t first = static_cast<int32_t>(RandomUInt32() & 63u);
    SetRandomState(before);
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_EQ(NorrevaleForcedStop(2, reel), 3);
    // The fourth reel gets the very first draw after the seed, which holds only if the three fixed
    // reels before it drew nothing.
    EXPECT_EQ(NorrevaleForcedStop(2, 3), first);
}

} // namespace
