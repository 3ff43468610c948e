/*
 * Checks how a session's statistics record is folded into the stored one, byte range by byte
 * range. The expected behaviour is written as tables of fields, each with an offset, a width and a
 * rule. ExpectAll walks the head table plus a list for the bytes behind it, and ExpectRule runs a
 * new merge on new buffers for each field, so one field's result cannot hide another's. Tests
 * outside these tables cover the typed head merge, ties and zeros, block serialisation, rules that
 * overrun a record, the video poker blocks and game ids that refuse to merge.
 */
#include "progress/StatsMergeFunctions.h"

#include "progress/FeatureStatsRecord.h"
#include "progress/StatsRecordLayouts.h"
#include "support/LittleEndianBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

using LittleEndian::Get32;
using LittleEndian::Get64;
using LittleEndian::Put32;
using LittleEndian::Put64;

using Bytes = std::vector<uint8_t>;

// The same seed gives the same bytes on each run, so a failure can be repeated. Callers pass
// different seeds for the stored and the session record.
Bytes Random(size_t n, uint32_t seed) {
    std::mt19937 gen(seed);
    Bytes b(n);
    for (uint8_t& x : b)
        x = static_cast<uint8_t>(gen());
    return b;
}

using MergeFn = std::function<void(void*, const void*)>;

// What a merge does to one field.
enum class Rule { Add32, Add64, MaxSigned32, MaxSigned64, MaxUnsigned64, Copy, Keep };

// Width and rule have to agree: the 32-bit rules need width 4 and the 64-bit ones width 8, because
// ExpectRule plants its chosen values by width. Other widths keep their random bytes and suit only
// Copy and Keep.
struct Field {
    size_t offset;
    size_t width; // bytes
    Rule rule;
};

// Checks one field of merge(stored, session) against its rule, with values chosen so that each
// rule gives a different answer: stored > session as signed but not as unsigned, and so on.
void ExpectRule(const MergeFn& merge, size_t size, const Field& f, const char* what) {
    // The expectations below are shared by all layouts, so the trace is what tells which merge and
    // offset failed.
    SCOPED_TRACE(::testing::Message() << what << " offset " << f.offset);
    Bytes stored = Random(size, 11), session = Random(size, 12);
    if (f.width == 4) {
        Put32(stored, f.offset, 0xFFFFFFF0u); // -16 signed, huge unsigned
        Put32(session, f.offset, 100u);
    } else if (f.width == 8) {
        Put64(stored, f.offset, 0xFFFFFFFFFFFFFFF0ull);
        Put64(session, f.offset, 100u);
    }
    // The merge writes into stored, so the Keep rule needs this snapshot to compare with.
    const Bytes before = stored;
    merge(stored.data(), session.data());
    switch (f.rule) {
    case Rule::Add32:
        // The sum wraps to 84, which is also -16 + 100, so the check holds whether the merge adds
        // signed or unsigned.
        EXPECT_EQ(Get32(stored, f.offset), 0xFFFFFFF0u + 100u);
        break;
    case Rule::Add64:
        EXPECT_EQ(Get64(stored, f.offset), 0xFFFFFFFFFFFFFFF0ull + 100u);
        break;
    case Rule::MaxSigned32:
        // Read as signed, -16 is below 100 and the session value wins. An unsigned comparison
        // would leave 0xFFFFFFF0 in place.
        EXPECT_EQ(Get32(stored, f.offset), 100u);
        break;
    case Rule::MaxSigned64:
        EXPECT_EQ(Get64(stored, f.offset), 100u);
        break;
    case Rule::MaxUnsigned64:
        // The same bits read as unsigned are far above 100, so the stored value must stay. A
        // signed comparison would replace it with 100.
        EXPECT_EQ(Get64(stored, f.offset), 0xFFFFFFFFFFFFFFF0ull);
        break;
    case Rule::Copy:
        EXPECT_TRUE(
            std::equal(stored.begin() + f.offset, stored.begin() + f.offset + f.width, session.begin() + f.offset));
        break;
    case Rule::Keep:
        EXPECT_TRUE(
            std::equal(stored.begin() + f.offset, stored.begin() + f.offset + f.width, before.begin() + f.offset));
        break;
    }
}

// The head, field by field, including the reserved bytes.
const Field HeadFields[] = {
    {0, 4, Rule::Add32},        // bets
    {4, 4, Rule::Keep},         // reserved
    {8, 8, Rule::MaxSigned64},  // largest single spin win
    {16, 8, Rule::Add64},       // money bet
    {24, 8, Rule::Add64},       // money won
    {32, 4, Rule::Add32},       // winning spins
    {36, 4, Rule::Add32},       // losing spins
    {40, 4, Rule::MaxSigned32}, // longest win streak
    {44, 4, Rule::MaxSigned32}, // longest loss streak
    {48, 4, Rule::Add32},       // low wins
    {52, 4, Rule::Add32},       // high wins
    {56, 4, Rule::Add32},       // jackpot wins
    {60, 4, Rule::Add32},       // seconds played
    {64, 4, Rule::Copy},        // denomination index
    {68, 4, Rule::Keep},        // reserved
    {72, 8, Rule::Add64},       // credits won
    {80, 4, Rule::Copy},        // progress counter
    {84, 1, Rule::Copy},        // progress flag
    {85, 3, Rule::Keep},        // reserved
};

// A block takes 24 bytes: a 32-bit counter, four reserved bytes, a signed maximum and a sum. One
// placed at 88 ends at 112, where the next can start.
std::vector<Field> VideoBlock(size_t at) {
    return {{at, 4, Rule::Add32}, {at + 4, 4, Rule::Keep}, {at + 8, 8, Rule::MaxSigned64}, {at + 16, 8, Rule::Add64}};
}
// As long as a video block, but the sum comes before the maximum and the maximum compares
// unsigned. Using the wrong block kind would therefore add a maximum and maximise a sum.
std::vector<Field> MechanicalBlock(size_t at) {
    return {{at, 4, Rule::Add32}, {at + 4, 4, Rule::Keep}, {at + 8, 8, Rule::Add64}, {at + 16, 8, Rule::MaxUnsigned64}};
}
// Covers the half-open range from..to with one-byte fields, so a gap of any length fits and a
// failure names the exact byte. Keep(116, 120) yields offsets 116 to 119.
std::vector<Field> Keep(size_t from, size_t to) {
    std::vector<Field> v;
    for (size_t at = from; at < to; ++at)
        v.push_back({at, 1, Rule::Keep});
    return v;
}

// The head is checked again for every layout, since each merge has to treat the first 88 bytes by
// the same rules whatever follows them. The size must reach the end of the last field, because it
// sets the length of both buffers.
void ExpectAll(const MergeFn& merge, size_t size, const std::vector<Field>& fields, const char* what) {
    for (const Field& f : HeadFields)
        ExpectRule(merge, size, f, what);
    for (const Field& f : fields)
        ExpectRule(merge, size, f, what);
}

// With no extra fields the record is just the head, whose last field, 85 plus 3 bytes, ends at 88.
TEST(StatsMerge, HeadFieldRules) {
    ExpectAll(MergeBaseOnlyStats, 88, {}, "MergeBaseOnlyStats");
    ExpectAll(MergeSlotStatsBytes, 88, {}, "MergeSlotStatsBytes");
}

TEST(StatsMerge, SharedMergesFieldByField) {
    // Takes the first list by value so that it can append to its own copy and return it.
    auto cat = [](std::vector<Field> a, const std::vector<Field>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The sizes follow from the 88-byte head and 24 bytes a block: 112, 136 and 160 for one, two
    // and three.
    ExpectAll(MergeOneFeatureStats, 112, VideoBlock(88), "one");
    ExpectAll(MergeTwoFeatureStats, 136, cat(VideoBlock(88), VideoBlock(112)), "two");
    ExpectAll(MergeThreeFeatureStats, 160, cat(cat(VideoBlock(88), VideoBlock(112)), VideoBlock(136)), "three");
    ExpectAll(MergeMechanicalBonusStats, 112, MechanicalBlock(88), "mechanical");
}

// Records with more bytes than a shared merge covers keep the rest as stored (136's second block).
TEST(StatsMerge, BytesBeyondTheMergeStayAsStored) {
    struct Case {
        int gameId;
        size_t coveredEnd;
    } cases[] = {{136, 112}};
    for (const Case& c : cases) {
        const size_t size = static_cast<size_t>(GetStatsRecordSize(c.gameId));
        Bytes stored = Random(size, 1), session = Random(size, 2);
        const Bytes before = stored;
        ASSERT_TRUE(MergeStatsForGame(c.gameId, stored.data(), session.data()));
        // The whole tail is compared at once, from the end of the covered bytes to the size the
        // layout table gives for this game.
        EXPECT_EQ(Bytes(stored.begin() + static_cast<long>(c.coveredEnd), stored.end()),
                  Bytes(before.begin() + static_cast<long>(c.coveredEnd), before.end()))
            << c.gameId;
    }
}

// The head merge exists in a typed and a byte form, and both must agree on arbitrary bits. The
// seeds run over 0 to 19 and 100 to 119, so the two records of a round do not share one.
TEST(StatsMerge, TypedHeadMergeMatchesTheByteRule) {
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Bytes a = Random(88, seed), b = Random(88, seed + 100);
        SlotStatsRecord x = SlotStatsRecord::FromBytes(a.data());
        const SlotStatsRecord y = SlotStatsRecord::FromBytes(b.data());
        MergeSlotStatsRecord(&x, &y);
        Bytes bytes = a;
        MergeSlotStatsBytes(bytes.data(), b.data());
        // The typed form writes the reserved bytes as zero; compare the fields.
        const SlotStatsRecord z = SlotStatsRecord::FromBytes(bytes.data());
        EXPECT_EQ(x.ToBytes(), z.ToBytes()) << seed;
    }
}

// Here the stored value is the larger one, which separates a maximum from a copy: a streak of 7
// against 4 stays 7, while a denomination index of 3 against 0 becomes 0.
TEST(StatsMerge, EdgeValues) {
    SlotStatsRecord stored, session;
    stored.largestWin = 500;
    session.largestWin = 500; // equal: stays
    stored.denominationIndex = 3;
    session.denominationIndex = 0; // copied even when 0
    stored.progressCounter = 9;
    session.progressCounter = 0;
    stored.progressFlag = 1;
    session.progressFlag = 0;
    stored.longestWinStreak = 7;
    session.longestWinStreak = 4;
    stored.bets = 10;
    session.bets = 5;
    stored.secondsPlayed = 100;
    session.secondsPlayed = 20;
    MergeSlotStatsRecord(&stored, &session);
    EXPECT_EQ(stored.largestWin, 500);
    EXPECT_EQ(stored.denominationIndex, 0);
    EXPECT_EQ(stored.progressCounter, 0);
    EXPECT_EQ(stored.progressFlag, 0);
    EXPECT_EQ(stored.longestWinStreak, 7);
    EXPECT_EQ(stored.bets, 15);
    EXPECT_EQ(stored.secondsPlayed, 120u);
}

// The two layouts swap the 64-bit values at offsets 8 and 16. The values differ in every byte, so
// a swapped or truncated write shows up.
TEST(StatsMerge, BlockLayoutsRoundTripAndDiffer) {
    FeatureStatsRecord f;
    f.rounds = 7;
    f.largestWin = 0x0102030405060708;
    f.totalWon = 0x1112131415161718;
    // Filled with a non-zero pattern, so the zero expected at offset 4 proves that ToBytes writes
    // the reserved bytes and does not skip them.
    Bytes video(24, 0xCC), mech(24, 0xCC);
    f.ToBytes(video.data(), FeatureBlockLayout::Video);
    f.ToBytes(mech.data(), FeatureBlockLayout::Mechanical);
    EXPECT_EQ(Get32(video, 0), 7u);
    EXPECT_EQ(Get32(video, 4), 0u);
    EXPECT_EQ(Get64(video, 8), 0x0102030405060708ull);
    EXPECT_EQ(Get64(video, 16), 0x1112131415161718ull);
    EXPECT_EQ(Get64(mech, 8), 0x1112131415161718ull);
    EXPECT_EQ(Get64(mech, 16), 0x0102030405060708ull);
    const FeatureStatsRecord back = FeatureStatsRecord::FromBytes(mech.data(), FeatureBlockLayout::Mechanical);
    EXPECT_EQ(back.largestWin, f.largestWin);
    EXPECT_EQ(back.totalWon, f.totalWon);
}

// The record limit is 16 bytes. The 64-bit add at 12 would need bytes 12 to 19, so it must be
// skipped whole and not applied in part.
TEST(StatsMerge, RulesReachingPastTheRecordAreSkipped) {
    const StatsMergeOp ops[] = {{StatsMergeOpKind::AddI32, 0, 1},
                                {StatsMergeOpKind::Copy, 10, 20},   // past 16
                                {StatsMergeOpKind::AddI64, 12, 1}}; // past 16
    Bytes stored(16, 1), session(16, 2);
    Put32(stored, 0, 5);
    Put32(session, 0, 6);
    // False reports that some rule was skipped, yet the rule that fits has still run: 5 + 6 gives
    // 11. A caller cannot read false as "nothing changed".
    EXPECT_FALSE(ApplyStatsMergeOps(ops, 3, stored.data(), session.data(), 16));
    EXPECT_EQ(Get32(stored, 0), 11u);
    EXPECT_EQ(Bytes(stored.begin() + 4, stored.end()), Bytes(12, 1));
    // The single rule passed here fits the record, so the false comes from the null stored
    // pointer.
    EXPECT_FALSE(ApplyStatsMergeOps(ops, 1, nullptr, session.data(), 16));
}

// The machines' own layouts: every byte of the record follows one rule.
struct OwnLayoutCase {
    int gameId;
    std::vector<Field> fields; // beyond the head; bytes not named keep their stored value
};

// Lays n counters end to end, four bytes apart: Adds32(112, 4) covers bytes 112 to 127.
std::vector<Field> Adds32(size_t at, int n) {
    std::vector<Field> v;
    for (int i = 0; i < n; ++i)
        v.push_back({at + 4u * static_cast<size_t>(i), 4, Rule::Add32});
    return v;
}
std::vector<Field> Cat(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}
// One field for the whole range, compared in one go. This keeps the 30704 copied bytes of game 213
// to a single merge run, where one-byte fields would need a run each.
std::vector<Field> Copy(size_t at, size_t width) {
    return {{at, width, Rule::Copy}};
}

// When a machine's record layout changes, its row here must change with it: the row has to cover
// the record size in the layout table exactly.
TEST(StatsMerge, EveryMachineLayoutByField) {
    const OwnLayoutCase cases[] = {
        {278, Cat({VideoBlock(88), Adds32(112, 4)})},
        {134, Cat({VideoBlock(88), Adds32(112, 1), Keep(116, 120)})},
        {283, Cat({MechanicalBlock(88), Adds32(112, 3), Keep(124, 128)})},
        {223, Cat({VideoBlock(88), Copy(112, 4), Keep(116, 120), Copy(120, 8)})},
        {106, Cat({VideoBlock(88), VideoBlock(112)})},
        {260, Cat({VideoBlock(88), Copy(112, 32)})},
        {227, Cat({VideoBlock(88), Copy(112, 1), Keep(113, 116), Copy(116, 4), Copy(120, 7), Keep(127, 128),
                   Copy(128, 20), Keep(148, 152)})},
        {262, Cat({VideoBlock(88), VideoBlock(112), Adds32(136, 5), Keep(156, 160)})},
        {144, Cat({VideoBlock(88), Copy(112, 1), Keep(113, 116), Copy(116, 36), Copy(152, 5), Keep(157, 158),
                   Copy(158, 10)})},
        {226, Cat({VideoBlock(88), VideoBlock(112), VideoBlock(136), Copy(160, 4), Keep(164, 168)})},
        {221, Cat({VideoBlock(88), VideoBlock(112), VideoBlock(136), VideoBlock(160)})},
        {222, Cat({VideoBlock(88), VideoBlock(112), VideoBlock(136), VideoBlock(160), VideoBlock(184), Copy(208, 4),
                   Keep(212, 216)})},
        {212, Cat({VideoBlock(88), Copy(112, 200)})},
        {214, Cat({VideoBlock(88), Copy(112, 199), Keep(311, 312)})},
        {213, Cat({VideoBlock(88), Copy(112, 30816 - 112)})},
    };
    for (const OwnLayoutCase& c : cases) {
        const StatsGameLayout* layout = FindStatsGameLayout(c.gameId);
        // Stops the test at once, because the layout is dereferenced on the next line.
        ASSERT_NE(layout, nullptr) << c.gameId;
        const size_t size = static_cast<size_t>(layout->recordSize);
        // Every byte after the head is named exactly once.
        std::vector<int> named(size, 0);
        // The bounds-checked at() throws if a row names a byte past the record, so a row that is
        // too long fails instead of writing outside the counter vector.
        for (const Field& f : c.fields)
            for (size_t i = 0; i < f.width; ++i)
                ++named.at(f.offset + i);
        // A count of 0 means a byte the row forgot, 2 means overlapping fields. The head is left
        // out because it has its own table.
        for (size_t i = 88; i < size; ++i)
            ASSERT_EQ(named[i], 1) << c.gameId << " byte " << i;

        const int id = c.gameId;
        // The lambda turns the boolean result into an expectation, since MergeFn returns nothing
        // and a refused merge would otherwise go unnoticed for Keep fields.
        ExpectAll([id](void* s, const void* p) { EXPECT_TRUE(MergeStatsForGame(id, s, p)); }, size, c.fields,
                  layout->mergeName);
    }
}

// This record has no common head: it is six blocks of 40 bytes, 240 in all. For block 2 the base
// is 80, with 32-bit sums at 80, 84, 88 and 112, 64-bit sums at 96 and 104, and untouched words at
// 92 and 116. Random inputs may wrap, and the unsigned comparison wraps the same way.
TEST(StatsMerge, VideoPokerAddsSixVariantBlocks) {
    Bytes stored = Random(240, 5), session = Random(240, 6);
    const Bytes before = stored;
    ASSERT_TRUE(MergeStatsForGame(100, stored.data(), session.data()));
    for (size_t block = 0; block < 6; ++block) {
        const size_t b = 40 * block;
        for (size_t at : {b, b + 4, b + 8, b + 32})
            EXPECT_EQ(Get32(stored, at), Get32(before, at) + Get32(session, at)) << at;
        for (size_t at : {b + 16, b + 24})
            EXPECT_EQ(Get64(stored, at), Get64(before, at) + Get64(session, at)) << at;
        for (size_t at : {b + 12, b + 36})
            EXPECT_EQ(Get32(stored, at), Get32(before, at)) << "reserved " << at;
    }
}

// The buffers hold different fill bytes and are shared by the three calls, so the final comparison
// catches a write by any of them.
TEST(StatsMerge, LobbyAndPrizeVaultRecordsAreNeverMerged) {
    Bytes stored(272, 1), session(272, 2);
    EXPECT_FALSE(MergeStatsForGame(1, stored.data(), session.data()));
    EXPECT_FALSE(MergeStatsForGame(4, stored.data(), session.data()));
    EXPECT_FALSE(MergeStatsForGame(999, stored.data(), session.data()));
    EXPECT_EQ(stored, Bytes(272, 1));
}

} // namespace
