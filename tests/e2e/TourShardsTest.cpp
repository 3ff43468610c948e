// How the machines' tour is dealt into shards (no game runs here).
#include "e2e/TourShards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace TourShardsTest {

// Visits the table knows, long and short, and some it does not.
const std::vector<std::string> Visits{"Ashmeric", "Fobrinet", "Unlisted1", "Grisembre", "Crandle", "Unlisted2",
                                      "Ombrathe", "Bastrel", "Unlisted3", "Pomeret", "Tiberoth", "Kinmoral"};

// Deals the same list to one to five shards and puts the parts together again, as separate runs
// would, checking that nothing is lost, doubled or reordered.
TEST(TourShardsTest, EveryVisitIsInExactlyOneShardInItsOwnOrderAndTheShardsEndClose) {
    for (int shards = 1; shards <= 5; ++shards) {
        std::map<std::string, int> seen;
        double longest = 0.0, least = 1e9, most = 0.0;
        // The bound for the spread checked below. The fullest shard was the least loaded when it
        // took its last visit, so it leads any other by no more than that visit's time. With two
        // shards the loads come to 126 and 119, well within Fobrinet's 42.
        for (const std::string& visit : Visits) longest = std::max(longest, TourShards::VisitSeconds(visit));
        for (int shard = 0; shard < shards; ++shard) {
            const std::vector<std::string> mine = TourShards::Deal(Visits, shard, shards);
            double load = 0.0;
            size_t last = 0;
            for (const std::string& visit : mine) {
                ++seen[visit];
                load += TourShards::VisitSeconds(visit);
                // The names in Visits are all different, so find gives each visit's one position,
                // and positions that never fall prove the order was kept.
                const size_t at = static_cast<size_t>(std::find(Visits.begin(), Visits.end(), visit) - Visits.begin());
                EXPECT_GE(at, last) << visit << " out of the list's order";
                last = at;
            }
            least = std::min(least, load);
            most = std::max(most, load);
        }
        // Catches a visit no shard took; the loop after it catches one taken twice.
        EXPECT_EQ(seen.size(), Visits.size()) << shards << " shards";
        for (const auto& [visit, times] : seen) EXPECT_EQ(times, 1) << visit << " in " << shards << " shards";
        // Dealt longest first to the least loaded, no shard ends a whole visit after another.
        EXPECT_LE(most - least, longest) << shards << " shards";
    }
}

TEST(TourShardsTest, UnlistedVisitsCountAsTypicalAndExtraShardsRunNothing) {
    EXPECT_EQ(TourShards::VisitSeconds("NoSuchMachine"), TourShards::TypicalSeconds);
    // Shows that the table is really consulted: a lookup that always gave the typical time would
    // pass the line above.
    EXPECT_NE(TourShards::VisitSeconds("Fobrinet"), TourShards::TypicalSeconds);
    const std::vector<std::string> two{"Fobrinet", "NoSuchMachine"};
    // Fobrinet (42) is dealt first, to shard 0; the unlisted visit (15) then goes to shard 1, the
    // first one still at 0.
    EXPECT_EQ(TourShards::Deal(two, 0, 3), std::vector<std::string>{"Fobrinet"});
    EXPECT_EQ(TourShards::Deal(two, 1, 3), std::vector<std::string>{"NoSuchMachine"});
    // Shard 2 is valid but has nothing left to run, while 3 and -1 lie outside the range; all
    // three give an empty list.
    EXPECT_TRUE(TourShards::Deal(two, 2, 3).empty());
    EXPECT_TRUE(TourShards::Deal(two, 3, 3).empty());
    EXPECT_TRUE(TourShards::Deal(two, -1, 3).empty());
}

TEST(TourShardsTest, TheShardIsReadAsOneOfSomeCountingFromOne) {
    struct Case {
        const char* text;
        bool ok;
        int shard, shards;
    };
    // The refused texts each break a rule: a shard of 0 or above the count, a count of 0, a sign,
    // a letter, an empty side, no slash, or too many digits.
    const Case cases[] = {{"1/4", true, 0, 4},   {"4/4", true, 3, 4},  {"12/12", true, 11, 12}, {"1/1", true, 0, 1},
                          {"0/4", false, 0, 0},  {"5/4", false, 0, 0}, {"1/0", false, 0, 0},    {"-1/4", false, 0, 0},
                          {"a/4", false, 0, 0},  {"1/", false, 0, 0},  {"/4", false, 0, 0},     {"", false, 0, 0},
                          {"1/4x", false, 0, 0}, {"1 4", false, 0, 0}, {"99999/99999", false, 0, 0}};
    for (const Case& c : cases) {
        // No accepted text can give -7, so finding it afterwards proves that nothing was written.
        int shard = -7, shards = -7;
        EXPECT_EQ(TourShards::ParseShard(c.text, shard, shards), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(shard, c.shard) << c.text;
            EXPECT_EQ(shards, c.shards) << c.text;
        } else {
            EXPECT_EQ(shard, -7) << "left as it was: " << c.text;
        }
    }
}

} // namespace TourShardsTest
