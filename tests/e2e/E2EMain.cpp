// The end-to-end tests' main: GoogleTest's, but for the machines' tour run as one shard of
// several (VARNIX_TOUR_SHARD="<shard>/<shards>"), whose visits it picks by their length
// (e2e/TourShards.h) before the tests run.
#include "e2e/TourShards.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The filter that runs the visits of this shard, or "" when no shard is asked for.
std::string TourShardFilter() {
    const char* asked = std::getenv("VARNIX_TOUR_SHARD");
    if (!asked) return "";
    int shard = 0, shards = 0;
    if (!TourShards::ParseShard(asked, shard, shards)) {
        std::fprintf(stderr, "VARNIX_TOUR_SHARD=\"%s\" is not <shard>/<shards> (1 <= shard <= shards)\n", asked);
        std::exit(2);
    }
    std::vector<std::string> visits;
    const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
        if (std::string(suite.name()) != "MachineTour") continue;
        for (int t = 0; t < suite.total_test_count(); ++t) visits.emplace_back(suite.GetTestInfo(t)->name());
    }
    std::string filter;
    for (const std::string& visit : TourShards::Deal(visits, shard, shards))
        filter += (filter.empty() ? "" : ":") + std::string("MachineTour.") + visit;
    // A shard left without a visit runs nothing rather than everything.
    return filter.empty() ? "MachineTour.NoVisitInThisShard" : filter;
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::string filter = TourShardFilter();
    if (!filter.empty()) GTEST_FLAG_SET(filter, filter);
    return RUN_ALL_TESTS();
}
