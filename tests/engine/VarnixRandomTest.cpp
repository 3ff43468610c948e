/*
 * Checks the shared random generator against known Mersenne Twister outputs and the standard
 * library's std::mt19937, then its conversion to fractions and the saving of its state. The
 * generator is one global state, so each test that draws first seeds it, sets a state or primes
 * the next output, and does not depend on the order of the tests.
 */
#include "engine/VarnixRandom.h"

#include "support/RandomPriming.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using RandomPriming::PrimeNextOutput;

namespace {

RandomState NeverSeededState() {
    RandomState state = GetRandomState();
    // One past the number of state words is the classic Mersenne Twister mark for a generator
    // without a seed. The first draw then has to seed itself with 5489.
    state.position = RandomStateWords + 1;
    return state;
}

} // namespace

TEST(VarnixRandomTest, UnseededGeneratorGivesTheReferenceSequenceForSeed5489) {
    SetRandomState(NeverSeededState());
    EXPECT_EQ(RandomUInt32(), 3499211612u);
    EXPECT_EQ(RandomUInt32(), 581869302u);
    EXPECT_EQ(RandomUInt32(), 3890346734u);
    // The published check value: the 10,000th output of the default seed.
    for (int i = 3; i < 9999; ++i)
        RandomUInt32();
    // Three draws were checked above and the loop discards 9996 more, so this is draw number
    // 10,000.
    EXPECT_EQ(RandomUInt32(), 4123659995u);
}

TEST(VarnixRandomTest, Seed5489MatchesTheUnseededSequence) {
    SetRandomState(NeverSeededState());
    // The twister rebuilds its 624 words in one go, so 2000 draws cover several rebuilds and not
    // just the first block.
    std::vector<uint32_t> unseeded(2000);
    for (auto& v : unseeded)
        v = RandomUInt32();
    SeedRandom(5489);
    for (size_t i = 0; i < unseeded.size(); ++i)
        ASSERT_EQ(RandomUInt32(), unseeded[i]) << "draw " << i;
}

TEST(VarnixRandomTest, MatchesTheStandardMersenneTwisterAcrossSeveralRegenerations) {
    for (uint32_t seed : {0u, 1u, 42u, 0x12345678u, 0xFFFFFFFFu}) {
        SeedRandom(seed);
        std::mt19937 reference(seed);
        // 624 * 3 + 5 = 1877 draws reach five outputs into the fourth block, so a mistake at a
        // block boundary shows up.
        for (int i = 0; i < 624 * 3 + 5; ++i)
            ASSERT_EQ(RandomUInt32(), reference()) << "seed " << seed << " draw " << i;
    }
}

TEST(VarnixRandomTest, ReseedingRestartsTheSequence) {
    SeedRandom(777);
    const uint32_t a = RandomUInt32();
    const uint32_t b = RandomUInt32();
    SeedRandom(777);
    EXPECT_EQ(RandomUInt32(), a);
    EXPECT_EQ(RandomUInt32(), b);
}

TEST(VarnixRandomTest, FractionCoversBothEnds) {
    EXPECT_EQ(RandomFractionFromUInt32(0), 0.0);
    EXPECT_EQ(RandomFractionFromUInt32(4294967295u), 1.0);
    // The divisor is 2^32 - 1 and not 2^32, so the middle value lies slightly above one half and
    // 1.0 itself can occur. Callers that scale a fraction to an index must allow for that.
    EXPECT_DOUBLE_EQ(RandomFractionFromUInt32(2147483648u), 2147483648.0 / 4294967295.0);
    EXPECT_LT(RandomFractionFromUInt32(4294967294u), 1.0);

    PrimeNextOutput(0xFFFFFFFFu);
    EXPECT_EQ(RandomFraction(), 1.0);
    PrimeNextOutput(0u);
    EXPECT_EQ(RandomFraction(), 0.0);
}

TEST(VarnixRandomTest, FractionUsesTheNextDraw) {
    SeedRandom(99);
    std::mt19937 reference(99);
    for (int i = 0; i < 100; ++i) {
        const double f = RandomFraction();
        // The comparison is exact, so the reference multiplies by the reciprocal too. A plain
        // division could differ in the last bit.
        ASSERT_EQ(f, reference() * (1.0 / 4294967295.0));
        ASSERT_GE(f, 0.0);
        ASSERT_LE(f, 1.0);
    }
}

TEST(VarnixRandomTest, SavedStateReplaysTheSameDraws) {
    SeedRandom(31337);
    for (int i = 0; i < 700; ++i) // past one regeneration
        RandomUInt32();
    // The copy holds the position as well as the words. It is taken 76 draws into the second
    // block, so a replay from the block's start would fail.
    const RandomState saved = GetRandomState();
    std::vector<uint32_t> first(1000);
    for (auto& v : first)
        v = RandomUInt32();
    SetRandomState(saved);
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(RandomUInt32(), first[i]);
}

TEST(VarnixRandomTest, OutOfRangePositionCountsAsNeverSeeded) {
    for (int position : {-1, 626, 100000}) {
        // Seeding with 3 first makes the words valid but different. Only a fresh start from 5489
        // gives the expected number, so the odd position cannot have been used as an index.
        SeedRandom(3);
        RandomState state = GetRandomState();
        state.position = position;
        SetRandomState(state);
        EXPECT_EQ(RandomUInt32(), 3499211612u) << position;
    }
}
