#pragma once
// The machines' tour runs in shards, each a game of its own (tests/CMakeLists.txt, scripts/test.sh).
// GoogleTest's own sharding deals the visits out in turn, which left one shard nearly twice as long
// as another; these shards are dealt by the time each visit takes instead, longest first, each to
// the shard with the least time so far, so they end close together whatever order the visits
// were linked in. A visit the table does not know counts as a typical one.
#include <string>
#include <vector>

namespace TourShards {

// Seconds the visit took on the two-core test run (its tour shard's own output gives them:
// "[       OK ] MachineTour.<Name> (<ms> ms)"); TypicalSeconds for one not listed.
double VisitSeconds(const std::string& visit);
constexpr double TypicalSeconds = 15.0;

// The visits of `visits` (names after "MachineTour.") that shard `shard` of `shards` (from 0) runs.
// Every visit is in exactly one shard; the result keeps the order of `visits`.
std::vector<std::string> Deal(const std::vector<std::string>& visits, int shard, int shards);

// "VARNIX_TOUR_SHARD" holds "<shard>/<shards>", shards from 1: the shard, from 0, and the count,
// or false when the text is not one.
bool ParseShard(const std::string& text, int& shard, int& shards);

} // namespace TourShards
