// The machines' log of the sounds they played: the latest entries in the order played, bounded however
// long the session runs, and a count of every entry recorded.
#include "machines/shared/PlayedSoundLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct HeldCase {
    size_t capacity;
    int recorded;
    size_t held;    // entries the log holds after `recorded` entries 0, 1, 2, ...
    int firstHeld;  // the oldest of them
};

// Worked by hand: the log fills to twice its capacity less one; the entry that would make it twice
// its capacity drops the oldest `capacity` entries, so from then on it holds between `capacity` and
// 2 x `capacity` - 1 entries.
const HeldCase HeldCases[] = {
    {4, 0, 0, -1},  {4, 3, 3, 0},  {4, 7, 7, 0},  {4, 8, 4, 4},  {4, 9, 5, 4},  {4, 12, 4, 8},
    {4, 13, 5, 8},  {4, 100, 4, 96}, {1, 1, 1, 0}, {1, 2, 1, 1}, {1, 3, 1, 2}, {3, 20, 5, 15},
};

class PlayedSoundLogHeldTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(PlayedSoundLogHeldTest, HoldsTheLatestEntriesInOrderAndCountsThemAll) {
    const HeldCase& c = GetParam();
    PlayedSoundLog<int> log(c.capacity);
    for (int i = 0; i < c.recorded; ++i)
        log.Record(i);
    EXPECT_EQ(log.TotalRecorded(), static_cast<uint64_t>(c.recorded));
    ASSERT_EQ(log.Entries().size(), c.held);
    for (size_t i = 0; i < c.held; ++i)
        EXPECT_EQ(log.Entries()[i], c.firstHeld + static_cast<int>(i)) << i;
    if (c.held > 0) {
        EXPECT_EQ(log.Entries().back(), c.recorded - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayedSoundLogHeldTest, ::testing::ValuesIn(HeldCases));

// A session of a million sounds never holds twice the capacity, and its latest entries are there.
TEST(PlayedSoundLogTest, ALongSessionStaysBounded) {
    PlayedSoundLog<std::string> log;
    ASSERT_EQ(log.Capacity(), PlayedSoundLog<std::string>::DefaultCapacity);
    size_t largest = 0;
    for (int i = 0; i < 1000000; ++i) {
        log.Record("Sound" + std::to_string(i % 7) + ".ogg");
        largest = std::max(largest, log.Entries().size());
    }
    EXPECT_EQ(largest, 2 * log.Capacity() - 1);
    EXPECT_GE(log.Entries().size(), log.Capacity());
    EXPECT_EQ(log.TotalRecorded(), 1000000u);
    EXPECT_EQ(log.Entries().back(), "Sound" + std::to_string(999999 % 7) + ".ogg");
}

// The entries after a mark of the total: those recorded since, as long as the log still holds them.
TEST(PlayedSoundLogTest, SinceAMarkGivesTheEntriesRecordedAfterIt) {
    struct Case {
        int before;   // entries recorded before the mark
        int after;    // entries recorded after it
        std::vector<int> since;
    };
    // Capacity 3: at most 5 held.
    const Case cases[] = {
        {0, 0, {}},        {0, 2, {0, 1}},     {2, 2, {2, 3}},     {4, 2, {4, 5}},
        {5, 1, {5}},       {6, 4, {6, 7, 8, 9}}, {1, 9, {6, 7, 8, 9}}, {10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.before << " then " << c.after);
        PlayedSoundLog<int> log(3);
        for (int i = 0; i < c.before; ++i)
            log.Record(i);
        const uint64_t mark = log.TotalRecorded();
        for (int i = 0; i < c.after; ++i)
            log.Record(c.before + i);
        EXPECT_EQ(log.Since(mark), c.since);
    }
}

TEST(PlayedSoundLogTest, ClearingStartsTheCountAgain) {
    PlayedSoundLog<int> log(2);
    for (int i = 0; i < 7; ++i)
        log.Record(i);
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(log.TotalRecorded(), 0u);
    log.Record(42);
    EXPECT_EQ(log.Entries(), std::vector<int>{42});
    EXPECT_EQ(log.Since(0), std::vector<int>{42});
}

} // namespace
