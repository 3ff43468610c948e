/*
 * Checks the statistics layout lookup against a hand-written size table, so a wrong record size,
 * merge kind or page kind for a listed game fails here. The table is compared in both directions
 * with the game list, and further tests cover the ids outside it, the byte ranges of the merge
 * rules, the video poker variant mapping and the filtered game list. Merge and page functions come
 * either from a shared kind or from registration at run time. Registrations are state shared
 * between tests, so the fixture clears them before and after each one.
 */
#include "progress/StatsRecordLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using M = StatsMergeKind;
using P = StatsPageKind;

// The size table of the statistics store, row by row as the game's documentation lists it.
struct Row {
    int size;
    M merge;
    P page;
    std::vector<int> ids;
};

// Built once on the first call and kept for the whole run, so pointers to its rows stay valid
// after a loop over it ends. A game must stand in exactly one row, or the count check in the first
// test fails.
const std::vector<Row>& ExpectedRows() {
    // Size, merge and page vary independently, which is why each row is keyed by all three.
    // OneFeature records are 112 bytes, except game 136, whose record has 136 bytes, and 136-byte
    // records occur with three different merge kinds.
    static const std::vector<Row> rows = {
        {88, M::BaseOnly, P::Plain, {38, 235, 236, 237, 238, 239, 240, 241, 242, 284}},
        {112, M::OneFeature, P::Bonus, {35,  36,  108, 109, 114, 117, 119, 126, 138, 139, 140,
                                        206, 215, 220, 224, 225, 228, 231, 233, 245, 249, 251,
                                        252, 254, 258, 259, 264, 265, 266, 267, 270, 274, 289}},
        {112, M::OneFeature, P::FreeSpin, {103, 107, 111, 113, 121, 123, 128, 130, 132, 135, 142, 207, 209, 229, 269}},
        {112, M::OneFeature, P::Kelvarro, {145, 217, 234, 261, 271, 272}},
        {112, M::OneFeature, P::Ambroseth, {211, 218, 263}},
        {112, M::OneFeature, P::MachineOwn, {29, 230, 277}},
        {112, M::MechanicalBonus, P::MechanicalBonus, {280, 281, 282, 285}},
        {120, M::MachineOwn, P::MachineOwn, {134}},
        {128, M::MachineOwn, P::MachineOwn, {278, 283}},
        {128, M::MachineOwn, P::Ambroseth, {223}},
        {136, M::TwoFeature, P::MachineOwn, {33,  34,  37,  104, 105, 110, 112, 116, 118, 120, 122, 129,
                                             131, 133, 208, 210, 219, 232, 253, 257, 268, 275, 276, 279}},
        {136, M::OneFeature, P::Bonus, {136}},
        {136, M::MachineOwn, P::MachineOwn, {106}},
        {144, M::MachineOwn, P::Bonus, {260}},
        {152, M::MachineOwn, P::Bonus, {227}},
        {160, M::ThreeFeature, P::MachineOwn, {32, 115, 137, 141, 143, 216}},
        {160, M::MachineOwn, P::MachineOwn, {262}},
        {168, M::MachineOwn, P::Bonus, {144}},
        {168, M::MachineOwn, P::MachineOwn, {226}},
        {184, M::MachineOwn, P::MachineOwn, {221}},
        {216, M::MachineOwn, P::MachineOwn, {222}},
        {240, M::VideoPoker, P::VideoPoker, {98, 99, 100, 101, 102, 299}},
        {312, M::MachineOwn, P::Ambroseth, {212}},
        {312, M::MachineOwn, P::Bonus, {214}},
        {30816, M::MachineOwn, P::Bonus, {213}},
    };
    return rows;
}

class StatsRecordLayoutsTest : public ::testing::Test {
protected:
    // The first test expects no page for machine-specific kinds, so a registration left over from
    // another test would break it.
    void SetUp() override { ClearRegisteredStatsFunctions(); }
    void TearDown() override { ClearRegisteredStatsFunctions(); }
};

TEST_F(StatsRecordLayoutsTest, EveryListedGameHasExactlyOneSizeMergeAndPage) {
    std::map<int, int> seen; // id -> rows naming it
    for (const Row& row : ExpectedRows())
        for (int id : row.ids)
            ++seen[id];

    const std::vector<StatsGameListEntry>& list = GetStatsGameListOrder();
    std::set<int> listed;
    for (const StatsGameListEntry& e : list) {
        SCOPED_TRACE(e.gameId);
        EXPECT_TRUE(listed.insert(e.gameId).second) << "listed twice";
        // Indexing the map adds a zero entry for an id the table lacks. The failure is therefore
        // reported here, since the closing loop and size comparison would then count that id as
        // known.
        EXPECT_EQ(seen[e.gameId], 1) << "in the size table once";

        const auto rows = std::count_if(GetStatsGameLayouts().begin(), GetStatsGameLayouts().end(),
                                        [&](const StatsGameLayout& l) { return l.gameId == e.gameId; });
        // Stops the test at a missing or doubled layout, because the checks below dereference the
        // one that is found.
        ASSERT_EQ(rows, 1);
        const StatsGameLayout* layout = FindStatsGameLayout(e.gameId);
        ASSERT_NE(layout, nullptr);

        const Row* expected = nullptr;
        for (const Row& row : ExpectedRows())
            if (std::find(row.ids.begin(), row.ids.end(), e.gameId) != row.ids.end()) expected = &row;
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(layout->recordSize, expected->size);
        EXPECT_EQ(GetStatsRecordSize(e.gameId), expected->size);
        EXPECT_EQ(layout->mergeKind, expected->merge);
        EXPECT_EQ(layout->pageKind, expected->page);
        EXPECT_NE(layout->mergeOps, nullptr);
        EXPECT_STRNE(layout->mergeName, "");
        EXPECT_STRNE(layout->pageName, "");

        // The shared pages are there now; the machines' pages come when the machines register.
        const bool sharedPage = expected->page == P::Plain || expected->page == P::Bonus ||
                                expected->page == P::FreeSpin || expected->page == P::MechanicalBonus;
        EXPECT_EQ(GetStatsPageFunction(e.gameId) != nullptr, sharedPage);
        // Merge and page availability are separate questions. Game 145 has its shared OneFeature
        // merge from the start, while its Kelvarro page stays null until it is registered.
        const bool sharedMerge = expected->merge != M::MachineOwn && expected->merge != M::VideoPoker;
        EXPECT_EQ(GetStatsMergeFunction(e.gameId) != nullptr, sharedMerge);
    }
    // And every game of the size table is on the list.
    for (const auto& [id, count] : seen)
        EXPECT_TRUE(listed.count(id)) << id;
    // The loop above shows that no table id is missing from the list; equal sizes then rule out
    // extra or repeated list entries.
    EXPECT_EQ(list.size(), seen.size());
}

TEST_F(StatsRecordLayoutsTest, SharedFunctionsByKind) {
    EXPECT_EQ(GetStatsPageFunction(38), &BuildPlainStatsPage);
    EXPECT_EQ(GetStatsPageFunction(35), &BuildBonusStatsPage);
    EXPECT_EQ(GetStatsPageFunction(103), &BuildFreeSpinStatsPage);
    EXPECT_EQ(GetStatsPageFunction(280), &BuildMechanicalBonusStatsPage);
    EXPECT_EQ(GetStatsMergeFunction(38), &MergeBaseOnlyStats);
    EXPECT_EQ(GetStatsMergeFunction(35), &MergeOneFeatureStats);
    // Games 35 and 136 share one merge function although their records are 112 and 136 bytes long.
    EXPECT_EQ(GetStatsMergeFunction(136), &MergeOneFeatureStats);
    EXPECT_EQ(GetStatsMergeFunction(33), &MergeTwoFeatureStats);
    EXPECT_EQ(GetStatsMergeFunction(32), &MergeThreeFeatureStats);
    EXPECT_EQ(GetStatsMergeFunction(285), &MergeMechanicalBonusStats);
}

TEST_F(StatsRecordLayoutsTest, RecordsOutsideTheSlotMachines) {
    // Ids 1, 4 and 88 have layouts without being in the size table. The file column shows which
    // game's file holds the record: 98 and 299 both point to 88, while 260 and 213 point to
    // themselves.
    const struct {
        int id;
        int size;
        int file;
        bool dreamWorld;
    } cases[] = {{1, 4, 1, false},      {4, 272, 4, false},    {88, 240, 88, false},   {98, 240, 88, false},
                 {299, 240, 88, false}, {260, 144, 260, true}, {213, 30816, 213, true}};
    for (const auto& c : cases) {
        const StatsGameLayout* l = FindStatsGameLayout(c.id);
        ASSERT_NE(l, nullptr) << c.id;
        EXPECT_EQ(l->recordSize, c.size) << c.id;
        EXPECT_EQ(l->fileGameId, c.file) << c.id;
        EXPECT_EQ(l->hasDreamWorld, c.dreamWorld) << c.id;
    }
    EXPECT_EQ(FindStatsGameLayout(1)->pageKind, P::None);
    EXPECT_EQ(FindStatsGameLayout(4)->mergeKind, M::None);
    // Includes the neighbours of known ids, such as 5 after 4, 87 before 88 and 300 after 299, so
    // a lookup that accepts whole ranges would fail.
    for (int unknown : {-1, 0, 2, 3, 5, 87, 300, 400, 100000})
        EXPECT_EQ(FindStatsGameLayout(unknown), nullptr) << unknown;
    // An unknown id yields size 0 and a null page, so callers can ask without looking up the
    // layout first.
    EXPECT_EQ(GetStatsRecordSize(400), 0);
    EXPECT_EQ(GetStatsPageFunction(400), nullptr);
}

TEST_F(StatsRecordLayoutsTest, EverySizeOfTheGameIsPresent) {
    std::set<int> sizes;
    for (const StatsGameLayout& l : GetStatsGameLayouts())
        sizes.insert(l.recordSize);
    // Comparing whole sets catches an unexpected size as well as a lost one. Sizes 4 and 272 come
    // from games 1 and 4, which the size table does not list.
    EXPECT_EQ(sizes, (std::set<int>{4, 88, 112, 120, 128, 136, 144, 152, 160, 168, 184, 216, 240, 272, 312, 30816}));
}

TEST_F(StatsRecordLayoutsTest, MergeRulesStayInsideTheRecordAndNeverOverlap) {
    for (const StatsGameLayout& l : GetStatsGameLayouts()) {
        SCOPED_TRACE(l.gameId);
        // One counter per byte of the record; a byte claimed by two rules reaches 2 and fails.
        // Bytes that no rule touches are allowed.
        std::vector<int> touched(static_cast<size_t>(l.recordSize), 0);
        for (size_t i = 0; i < l.mergeOpCount; ++i) {
            const StatsMergeOp& op = l.mergeOps[i];
            // Must come before the loop, which indexes the counters up to this end. The end is
            // exclusive: in an 88-byte record a rule may end at 88, its last byte being 87.
            ASSERT_LE(StatsMergeOpEnd(op), static_cast<size_t>(l.recordSize));
            for (size_t at = op.offset; at < StatsMergeOpEnd(op); ++at)
                EXPECT_EQ(++touched[at], 1) << "byte " << at;
        }
        // Every slot record starts with the head rule.
        if (l.mergeKind != M::None && l.mergeKind != M::VideoPoker) {
            // Guards the access to the first rule below. Machines with their own merge function
            // are held to this too; only the None and VideoPoker kinds are exempt.
            ASSERT_GT(l.mergeOpCount, 0u);
            EXPECT_EQ(l.mergeOps[0].kind, StatsMergeOpKind::SlotHead);
        }
    }
}

void FakePage(const void*, StatsPageLines* lines, float, float, float, float) {
    lines->Add("fake", {});
}
// Leaves a mark in the first stored byte, which starts as zero, so the test can tell that the
// merge ran and which buffer it was given.
void FakeMerge(void* stored, const void*) {
    static_cast<uint8_t*>(stored)[0] = 0x7F;
}

TEST_F(StatsRecordLayoutsTest, MachinesRegisterTheirFunctions) {
    EXPECT_EQ(GetStatsPageFunction(262), nullptr);
    ASSERT_TRUE(RegisterStatsFunctions(262, FakeMerge, FakePage));
    EXPECT_EQ(GetStatsPageFunction(262), &FakePage);
    EXPECT_EQ(GetStatsMergeFunction(262), &FakeMerge);
    // Both buffers have the 160 bytes that the size table gives for game 262.
    uint8_t stored[160] = {}, session[160] = {};
    EXPECT_TRUE(MergeStatsForGame(262, stored, session));
    EXPECT_EQ(stored[0], 0x7F);

    // Shared machine pages are registered per game id.
    ASSERT_TRUE(RegisterStatsFunctions(145, nullptr, FakePage));
    EXPECT_EQ(GetStatsPageFunction(145), &FakePage);
    // Registering with a null merge leaves the shared merge of the game's kind in place.
    EXPECT_EQ(GetStatsMergeFunction(145), &MergeOneFeatureStats);

    // A page of a shared kind stays the shared one.
    ASSERT_TRUE(RegisterStatsFunctions(38, nullptr, FakePage));
    // The registration is accepted, yet the lookup still returns the shared page, so a true result
    // does not mean that the page is in use.
    EXPECT_EQ(GetStatsPageFunction(38), &BuildPlainStatsPage);

    // Video poker registers one page per variant id; the others stay without one.
    ASSERT_TRUE(RegisterStatsFunctions(100, nullptr, FakePage));
    EXPECT_EQ(GetStatsPageFunction(100), &FakePage);
    for (int other : {88, 98, 99, 101, 102, 299})
        EXPECT_EQ(GetStatsPageFunction(other), nullptr) << other;

    // Games 1 and 4 are refused although they have layouts; 400 and -3 have none at all.
    EXPECT_FALSE(RegisterStatsFunctions(1, FakeMerge, FakePage));
    EXPECT_FALSE(RegisterStatsFunctions(4, FakeMerge, FakePage));
    EXPECT_FALSE(RegisterStatsFunctions(400, FakeMerge, FakePage));
    EXPECT_FALSE(RegisterStatsFunctions(-3, FakeMerge, FakePage));

    ClearRegisteredStatsFunctions();
    EXPECT_EQ(GetStatsPageFunction(262), nullptr);
}

TEST_F(StatsRecordLayoutsTest, VideoPokerVariantIdsAndTheirBlocks) {
    // The position in this array is the variant number. It cannot be computed as id minus 98: that
    // works up to 102, which is variant 4, but 299 is variant 5.
    const int ids[] = {98, 99, 100, 101, 102, 299};
    for (int k = 0; k < StatsVideoPokerVariantCount; ++k) {
        EXPECT_EQ(VideoPokerVariantOfGame(ids[k]), k);
        EXPECT_TRUE(IsVideoPokerVariantGame(ids[k]));
        EXPECT_EQ(VideoPokerGameOfVariant(k), ids[k]);
        // Every variant is kept in the one video poker file.
        ASSERT_NE(FindStatsGameLayout(ids[k]), nullptr);
        EXPECT_EQ(FindStatsGameLayout(ids[k])->fileGameId, 88);
    }
    // Game 88 names the file shared by the variants but is not a variant itself. The ids 97, 103,
    // 298 and 300 border the valid ones.
    for (int other : {-1, 0, 1, 4, 88, 97, 103, 298, 300, 100000}) {
        EXPECT_EQ(VideoPokerVariantOfGame(other), -1) << other;
        EXPECT_FALSE(IsVideoPokerVariantGame(other)) << other;
    }
    // Valid blocks run from 0 to 5, so -1 and 6 are the nearest misses; 98 is a game id passed
    // where a block is expected.
    for (int block : {-1, 6, 98, -100000})
        EXPECT_EQ(VideoPokerGameOfVariant(block), -1) << block;
}

TEST_F(StatsRecordLayoutsTest, GameListFollowsLibraryAndUnlockFlags) {
    // One flag for each lockable machine: 261, 266, 281 and 282.
    const uint8_t none[4] = {0, 0, 0, 0};
    const auto all = [](int) { return true; };
    const auto nothing = [](int) { return false; };

    const std::vector<int> edition = SelectStatsGameList(nothing, none);
    // Only the always-listed games: the edition machines not locked, then the video poker variants.
    EXPECT_EQ(edition.front(), 260);
    EXPECT_EQ(std::vector<int>(edition.end() - 6, edition.end()), (std::vector<int>{98, 99, 100, 101, 102, 299}));
    for (int locked : {261, 266, 281, 282})
        EXPECT_EQ(std::count(edition.begin(), edition.end(), locked), 0) << locked;
    EXPECT_EQ(std::count(edition.begin(), edition.end(), 144), 0);

    // The 7 shows that a flag counts as set when it is nonzero, not only when it is 1.
    const uint8_t some[4] = {0, 7, 0, 1}; // 266 and 282
    const std::vector<int> unlocked = SelectStatsGameList(nothing, some);
    EXPECT_EQ(unlocked.size(), edition.size() + 2);
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), 266), 1);
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), 282), 1);
    EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), 261), 0);

    const uint8_t every[4] = {1, 1, 1, 1};
    const std::vector<int> full = SelectStatsGameList(all, every);
    EXPECT_EQ(full.size(), GetStatsGameListOrder().size());
    // The list keeps its own order rather than sorting by id. With 144, 132 and 261 left out, 260
    // moves up to the front, as checked for the first selection.
    EXPECT_EQ((std::vector<int>(full.begin(), full.begin() + 4)), (std::vector<int>{144, 132, 261, 260}));

    // No predicate: downloadable machines are left out, nothing breaks.
    EXPECT_EQ(SelectStatsGameList(nullptr, none), edition);
}

} // namespace
