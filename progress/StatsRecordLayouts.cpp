/*
 * Answers, for a game id, how large its statistics record is, how a session is merged into it and
 * which page prints it. MakeGroups states these facts per group of alike games, MakeLayouts
 * flattens them into a table sorted by id, and FindStatsGameLayout searches it for the size,
 * merge, page and registration calls. Functions supplied by machines live in two arrays beside
 * that constant table. A merge without a function falls back to field rules; a machine's page has
 * no fallback and must be registered before it is asked for. The last part orders and filters the
 * game list.
 */
#include "progress/StatsRecordLayouts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using K = StatsMergeOpKind;

// --- field rules of the merges ------------------------------------------------------------------

constexpr StatsMergeOp BaseOnlyOps[] = {{K::SlotHead, 0, 1}};
// Bonus blocks lie 24 bytes apart and start right after the 88-byte head, so one block ends at 88
// + 24 = 112, the record size of the machines in the OneFeature groups except 136.
constexpr StatsMergeOp OneFeatureOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}};
constexpr StatsMergeOp TwoFeatureOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1}};
// The third block ends at 136 + 24 = 160, the size of the ThreeFeature records. A rule for a
// further block needs a larger size in the table as well, because MergeStatsForGame passes that
// size along with the rules.
constexpr StatsMergeOp ThreeFeatureOps[] = {
    {K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1}, {K::VideoBlock, 136, 1}};
// This block has the offset and length of a video block but a merge kind of its own. Both records
// are 112 bytes, so the size alone does not reveal a machine placed in the wrong group.
constexpr StatsMergeOp MechanicalBonusOps[] = {{K::SlotHead, 0, 1}, {K::MechanicalBlock, 88, 1}};

// 278: four progressive-hit counters after the temple bonus block.
constexpr StatsMergeOp TorrevalOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::AddI32, 112, 4}};
// 283: mechanical bonus block, then three progressive-hit counters; 124..127 stay as stored.
constexpr StatsMergeOp MarrowfenOps[] = {{K::SlotHead, 0, 1}, {K::MechanicalBlock, 88, 1}, {K::AddI32, 112, 3}};
// 223: the jackpot denomination (112) and jackpot (120, 124) are the latest session's; 116 reserved.
constexpr StatsMergeOp KestrevanOps[] = {
    {K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 4}, {K::Copy, 120, 8}};
// 134: the bingo bonus block, then the blackouts; 116..119 stay as stored.
constexpr StatsMergeOp HesterwickOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::AddI32, 112, 1}};
// 106: two bonus blocks.
constexpr StatsMergeOp WrenmoorOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1}};
// 260: the four army counts (112..143) are the latest session's, not sums.
constexpr StatsMergeOp TrumbelOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 32}};
// 227: the story fields are the latest session's.
constexpr StatsMergeOp CrostellOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 1},
                                        {K::Copy, 116, 4},   {K::Copy, 120, 7},      {K::Copy, 128, 20}};
// 262: five level counters added; two bonus blocks.
constexpr StatsMergeOp CrandleOps[] = {
    {K::SlotHead, 0, 1}, {K::AddI32, 136, 5}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1}};
// 144: the bonus-map progress is the latest session's (byte 112, 116..151, door bytes, door contents).
constexpr StatsMergeOp BrontavelOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 1},
                                         {K::Copy, 116, 36},  {K::Copy, 152, 5},      {K::Copy, 158, 10}};
// 226: the fan total is the latest session's; three bonus blocks.
constexpr StatsMergeOp BastrelOps[] = {
    {K::SlotHead, 0, 1}, {K::Copy, 160, 4}, {K::VideoBlock, 88, 1}, {K::VideoBlock, 112, 1}, {K::VideoBlock, 136, 1}};
// 221: four bonus blocks.
constexpr StatsMergeOp DunvarrowOps[] = {{K::SlotHead, 0, 1},
                                         {K::VideoBlock, 88, 1},
                                         {K::VideoBlock, 112, 1},
                                         {K::VideoBlock, 136, 1},
                                         {K::VideoBlock, 160, 1}};
// 222: the int32 at 208 is the latest session's; five bonus blocks.
constexpr StatsMergeOp FarrowindOps[] = {{K::SlotHead, 0, 1},     {K::Copy, 208, 4},       {K::VideoBlock, 88, 1},
                                         {K::VideoBlock, 112, 1}, {K::VideoBlock, 136, 1}, {K::VideoBlock, 160, 1},
                                         {K::VideoBlock, 184, 1}};
// 212: the 200-byte used-puzzle table is the latest session's.
constexpr StatsMergeOp TorvikOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 200}};
// 214: the 199-byte used-question table is the latest session's; byte 311 stays as stored.
constexpr StatsMergeOp DulgarthOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 199}};
// 213: the whole saved bonus board (112 to the end) is the latest session's.
constexpr StatsMergeOp OstrebelOps[] = {{K::SlotHead, 0, 1}, {K::VideoBlock, 88, 1}, {K::Copy, 112, 30816 - 112}};
// 88: six 40-byte variant blocks: hands played, winning, losing hands; bet and won or lost; seconds.
// The reserved words (12 and 36 of each block) stay as stored.
constexpr StatsMergeOp VideoPokerOps[] = {
    {K::AddI32, 0, 3},   {K::AddI64, 16, 2},  {K::AddI32, 32, 1},  {K::AddI32, 40, 3},  {K::AddI64, 56, 2},
    {K::AddI32, 72, 1},  {K::AddI32, 80, 3},  {K::AddI64, 96, 2},  {K::AddI32, 112, 1}, {K::AddI32, 120, 3},
    {K::AddI64, 136, 2}, {K::AddI32, 152, 1}, {K::AddI32, 160, 3}, {K::AddI64, 176, 2}, {K::AddI32, 192, 1},
    {K::AddI32, 200, 3}, {K::AddI64, 216, 2}, {K::AddI32, 232, 1}};

// --- the table ----------------------------------------------------------------------------------

struct Group {
    // Record size in bytes. The offsets and counts in ops have to stay inside it: four int32
    // counters at 112 end at 112 + 4 * 4 = 128, the size given for 278.
    int size;
    // Decides whether GetStatsMergeFunction has a shared function to return. MachineOwn and
    // VideoPoker have none, so without a registration their merge rests on ops.
    StatsMergeKind merge;
    StatsPageKind page;
    const char* mergeName; // null: the name of the merge kind
    // Points at one of the constant arrays above. The layouts copy the pointer and not the rules,
    // so the array must live as long as the program; null for the groups that are not merged.
    const StatsMergeOp* ops;
    size_t opCount;
    // An id belongs in one group only. MakeLayouts does not look for duplicates, and a second
    // entry would make it uncertain which of the two a lookup returns.
    std::vector<int> ids;
};

// Expands to two initialisers, the array and its length, which fill ops and opCount. Those two
// fields must therefore stay next to each other and in this order. std::size takes the count from
// the array type, so adding a rule needs no change in the table.
#define OPS(a) a, std::size(a)

// Supplies mergeName for groups that leave it null. The MachineOwn groups each name their function
// in the table, so the general text for that kind appears only if a new group omits the name.
const char* MergeKindName(StatsMergeKind kind) {
    switch (kind) {
    case StatsMergeKind::BaseOnly:
        return "MergeBaseOnlyStats";
    case StatsMergeKind::OneFeature:
        return "MergeOneFeatureStats";
    case StatsMergeKind::TwoFeature:
        return "MergeTwoFeatureStats";
    case StatsMergeKind::ThreeFeature:
        return "MergeThreeFeatureStats";
    case StatsMergeKind::MechanicalBonus:
        return "MergeMechanicalBonusStats";
    case StatsMergeKind::VideoPoker:
        return "VideoPoker2010GameClass::MergeStats";
    case StatsMergeKind::MachineOwn:
        return "the machine's MergeStats";
    case StatsMergeKind::None:
        break;
    }
    return "";
}

// Groups have no column for a page name, so the name depends on the kind alone: all machines with
// a page of their own get the same general text, whichever function they register.
const char* PageKindName(StatsPageKind kind) {
    switch (kind) {
    case StatsPageKind::Plain:
        return "BuildPlainStatsPage";
    case StatsPageKind::Bonus:
        return "BuildBonusStatsPage";
    case StatsPageKind::FreeSpin:
        return "BuildFreeSpinStatsPage";
    case StatsPageKind::MechanicalBonus:
        return "BuildMechanicalBonusStatsPage";
    case StatsPageKind::Kelvarro:
        return "VideoSlotKelvarro::BuildStatsPage";
    case StatsPageKind::Ambroseth:
        return "VideoSlotAmbroseth::BuildStatsPage";
    case StatsPageKind::MachineOwn:
        return "the machine's BuildStatsPage";
    case StatsPageKind::VideoPoker:
        return "VideoPoker2010GameClass::BuildStatsPage";
    case StatsPageKind::None:
        break;
    }
    return "";
}

// Lists the games by shared size, merge and page; a difference in any one of these needs a
// separate group. That is why the 112-byte OneFeature machines fill several groups, and why 136
// stands apart from the other 136-byte records: its rules stop after the first block.
std::vector<Group> MakeGroups() {
    using M = StatsMergeKind;
    using P = StatsPageKind;
    // The order of the groups does not matter, as MakeLayouts sorts the result. The kind matters
    // even where rules look alike: 106 has the same rules as the TwoFeature machines, but as
    // MachineOwn it gets no shared function and is merged by its rules until it registers one.
    return {
        {4, M::None, P::None, nullptr, nullptr, 0, {1}},   // the lobby's flags
        {272, M::None, P::None, nullptr, nullptr, 0, {4}}, // the prize vault's progress
        {88, M::BaseOnly, P::Plain, nullptr, OPS(BaseOnlyOps), {38, 235, 236, 237, 238, 239, 240, 241, 242, 284}},
        {112, M::OneFeature, P::Bonus, nullptr, OPS(OneFeatureOps), {35,  36,  108, 109, 114, 117, 119, 126, 138,
                                                                     139, 140, 206, 215, 220, 224, 225, 228, 231,
                                                                     233, 245, 249, 251, 252, 254, 258, 259, 264,
                                                                     265, 266, 267, 270, 274, 289}},
        {112,
         M::OneFeature,
         P::FreeSpin,
         nullptr,
         OPS(OneFeatureOps),
         {103, 107, 111, 113, 121, 123, 128, 130, 132, 135, 142, 207, 209, 229, 269}},
        {112, M::OneFeature, P::Kelvarro, nullptr, OPS(OneFeatureOps), {145, 217, 234, 261, 271, 272}},
        {112, M::OneFeature, P::Ambroseth, nullptr, OPS(OneFeatureOps), {211, 218, 263}},
        {112, M::OneFeature, P::MachineOwn, nullptr, OPS(OneFeatureOps), {29, 230, 277}},
        {112, M::MechanicalBonus, P::MechanicalBonus, nullptr, OPS(MechanicalBonusOps), {280, 281, 282, 285}},
        {120, M::MachineOwn, P::MachineOwn, "VideoSlotHesterwick::MergeStats", OPS(HesterwickOps), {134}},
        {128, M::MachineOwn, P::MachineOwn, "VideoSlotTorrevalProgressive::MergeStats", OPS(TorrevalOps), {278}},
        {128, M::MachineOwn, P::MachineOwn, "MechanicalSlotMarrowfen::MergeStats", OPS(MarrowfenOps), {283}},
        {128, M::MachineOwn, P::Ambroseth, "VideoSlotKestrevan::MergeStats", OPS(KestrevanOps), {223}},
        {136, M::TwoFeature, P::MachineOwn, nullptr, OPS(TwoFeatureOps), {33,  34,  37,  104, 105, 110, 112, 116,
                                                                          118, 120, 122, 129, 131, 133, 208, 210,
                                                                          219, 232, 253, 257, 268, 275, 276, 279}},
        // The second block of 136 stays as stored.
        {136, M::OneFeature, P::Bonus, nullptr, OPS(OneFeatureOps), {136}},
        {136, M::MachineOwn, P::MachineOwn, "VideoSlotWrenmoor::MergeStats", OPS(WrenmoorOps), {106}},
        {144, M::MachineOwn, P::Bonus, "VideoSlotTrumbel::MergeStats", OPS(TrumbelOps), {260}},
        {152, M::MachineOwn, P::Bonus, "VideoSlotCrostell::MergeStats", OPS(CrostellOps), {227}},
        {160, M::ThreeFeature, P::MachineOwn, nullptr, OPS(ThreeFeatureOps), {32, 115, 137, 141, 143, 216}},
        {160, M::MachineOwn, P::MachineOwn, "VideoSlotCrandle::MergeStats", OPS(CrandleOps), {262}},
        {168, M::MachineOwn, P::Bonus, "VideoSlotBrontavel::MergeStats", OPS(BrontavelOps), {144}},
        {168, M::MachineOwn, P::MachineOwn, "VideoSlotBastrel::MergeStats", OPS(BastrelOps), {226}},
        {184, M::MachineOwn, P::MachineOwn, "VideoSlotDunvarrow::MergeStats", OPS(DunvarrowOps), {221}},
        {216, M::MachineOwn, P::MachineOwn, "VideoSlotFarrowind::MergeStats", OPS(FarrowindOps), {222}},
        // One file under the video poker id holds the six variants.
        {240, M::VideoPoker, P::VideoPoker, nullptr, OPS(VideoPokerOps), {88, 98, 99, 100, 101, 102, 299}},
        {312, M::MachineOwn, P::Ambroseth, "VideoSlotTorvik::MergeStats", OPS(TorvikOps), {212}},
        {312, M::MachineOwn, P::Bonus, "VideoSlotDulgarth::MergeStats", OPS(DulgarthOps), {214}},
        {30816, M::MachineOwn, P::Bonus, "VideoSlotOstrebel::MergeStats", OPS(OstrebelOps), {213}},
    };
}

#undef OPS

// The position in this array is the block number in the shared record, so the order must follow
// the blocks. With 40-byte blocks, 299 at position 5 belongs to the block at byte 5 * 40 = 200.
constexpr int VideoPokerVariantIds[StatsVideoPokerVariantCount] = {98, 99, 100, 101, 102, 299};

// Covers the id that names the file as well as the six variants. 88 itself is not a variant, so
// IsVideoPokerVariantGame alone would miss it.
bool IsVideoPokerId(int gameId) {
    return gameId == 88 || IsVideoPokerVariantGame(gameId);
}

// Turns each id of each group into an entry of its own. For 299 this gives recordSize 240,
// fileGameId 88 and no Dream World file; for 35 it gives recordSize 112 and fileGameId 35.
std::vector<StatsGameLayout> MakeLayouts() {
    std::vector<StatsGameLayout> layouts;
    for (const Group& g : MakeGroups()) {
        for (int id : g.ids) {
            StatsGameLayout l{};
            l.gameId = id;
            l.recordSize = g.size;
            // The variants keep their own gameId but share one file. Code that opens a record by
            // gameId instead of fileGameId would look for a file named 98 rather than 88.
            l.fileGameId = IsVideoPokerId(id) ? 88 : id;
            // The lobby, the prize vault and video poker keep a Real World file only.
            l.hasDreamWorld = id != 1 && id != 4 && !IsVideoPokerId(id);
            l.mergeKind = g.merge;
            l.pageKind = g.page;
            // A name written in the group wins over the name of the kind: 134 keeps its own, while
            // 35 has null there and gets MergeOneFeatureStats.
            l.mergeName = g.mergeName ? g.mergeName : MergeKindName(g.merge);
            l.pageName = PageKindName(g.page);
            l.mergeOps = g.ops;
            l.mergeOpCount = g.opCount;
            layouts.push_back(l);
        }
    }
    // FindStatsGameLayout does a binary search and relies on this order. The groups do not supply
    // it: 38 and 235 come from an earlier group than 35.
    std::sort(layouts.begin(), layouts.end(),
              [](const StatsGameLayout& a, const StatsGameLayout& b) { return a.gameId < b.gameId; });
    return layouts;
}

// Machine functions registered at start-up, by game id (every id of the table is below this).
constexpr int RegistrySize = 300;
// Null marks an id without a registered function. Both arrays are constant-initialised, so a
// registration made by a static initialiser in another source file is not wiped later.
std::array<MergeStatsFunction, RegistrySize> registeredMerges{};
std::array<BuildStatsPageFunction, RegistrySize> registeredPages{};

// Must be asked before an id is cast to size_t, since a negative id would turn into a huge index.
// An id of 300 or more in the table would be found there but could not register anything until
// RegistrySize grows.
bool InRegistry(int gameId) {
    return gameId >= 0 && gameId < RegistrySize;
}

} // namespace

// Built on the first call, so it can be used during start-up whatever the order of static
// initialisation. The vector does not change afterwards, which keeps the pointers from
// FindStatsGameLayout valid while the program runs.
const std::vector<StatsGameLayout>& GetStatsGameLayouts() {
    static const std::vector<StatsGameLayout> layouts = MakeLayouts();
    return layouts;
}

const StatsGameLayout* FindStatsGameLayout(int gameId) {
    const std::vector<StatsGameLayout>& layouts = GetStatsGameLayouts();
    // lower_bound gives the first entry whose id is not below gameId, which may be a different
    // game. For 30 it stops at 32, so the equality test below is what turns an unknown id into
    // null.
    const auto it = std::lower_bound(layouts.begin(), layouts.end(), gameId,
                                     [](const StatsGameLayout& l, int id) { return l.gameId < id; });
    return (it != layouts.end() && it->gameId == gameId) ? &*it : nullptr;
}

int GetStatsRecordSize(int gameId) {
    const StatsGameLayout* l = FindStatsGameLayout(gameId);
    return l ? l->recordSize : 0;
}

// Looks for a registered function first, even for the shared kinds: registering a merge for 35
// replaces MergeOneFeatureStats for that id and leaves the other OneFeature machines alone. The
// lookup uses the id as passed, so a merge registered under 88 is not found for 98.
MergeStatsFunction GetStatsMergeFunction(int gameId) {
    const StatsGameLayout* l = FindStatsGameLayout(gameId);
    if (!l) return nullptr;
    if (InRegistry(gameId) && registeredMerges[static_cast<size_t>(gameId)])
        return registeredMerges[static_cast<size_t>(gameId)];
    switch (l->mergeKind) {
    case StatsMergeKind::BaseOnly:
        return MergeBaseOnlyStats;
    case StatsMergeKind::OneFeature:
        return MergeOneFeatureStats;
    case StatsMergeKind::TwoFeature:
        return MergeTwoFeatureStats;
    case StatsMergeKind::ThreeFeature:
        return MergeThreeFeatureStats;
    case StatsMergeKind::MechanicalBonus:
        return MergeMechanicalBonusStats;
    // Null has two meanings here: None has no merge at all, while the other two kinds are merged
    // by their field rules. A caller that must tell them apart has to check mergeKind, as
    // MergeStatsForGame does.
    case StatsMergeKind::None:
    case StatsMergeKind::MachineOwn:
    case StatsMergeKind::VideoPoker:
        break;
    }
    return nullptr;
}

// Merges in place: stored is changed, session is only read. A missing layout, a null record or
// kind None returns false before anything is touched. Unregistered, 278 gets no function, so its
// three rules run over 128 bytes: the head, the block at 88 and four int32 sums at 112.
bool MergeStatsForGame(int gameId, void* stored, const void* session) {
    const StatsGameLayout* l = FindStatsGameLayout(gameId);
    if (!l || !stored || !session || l->mergeKind == StatsMergeKind::None) return false;
    // The function receives no size, so both buffers must already hold the full record. The shared
    // kinds always end here, which means that editing OneFeatureOps does not change what this call
    // does for 35; the shared function has to be changed with it.
    if (const MergeStatsFunction fn = GetStatsMergeFunction(gameId)) {
        fn(stored, session);
        return true;
    }
    // Reached only by MachineOwn and VideoPoker ids without a registered merge. The result is that
    // of the rule run, so unlike the branch above it can report a failure.
    return ApplyStatsMergeOps(l->mergeOps, l->mergeOpCount, stored, session, static_cast<size_t>(l->recordSize));
}

// Shared page kinds are resolved from the table alone. The remaining kinds depend on a
// registration, so the same id can give null early in start-up and a function later; callers have
// to handle null.
BuildStatsPageFunction GetStatsPageFunction(int gameId) {
    const StatsGameLayout* l = FindStatsGameLayout(gameId);
    if (!l) return nullptr;
    switch (l->pageKind) {
    case StatsPageKind::Plain:
        return BuildPlainStatsPage;
    case StatsPageKind::Bonus:
        return BuildBonusStatsPage;
    case StatsPageKind::FreeSpin:
        return BuildFreeSpinStatsPage;
    case StatsPageKind::MechanicalBonus:
        return BuildMechanicalBonusStatsPage;
    // Machines that share one of these pages still register it id by id: 145 and 217 both have
    // kind Kelvarro, but a page registered for 145 leaves 217 without one. The video poker
    // variants need separate functions, because a page function is handed the whole record and no
    // variant number.
    case StatsPageKind::Kelvarro:
    case StatsPageKind::Ambroseth:
    case StatsPageKind::MachineOwn:
    case StatsPageKind::VideoPoker:
        return InRegistry(gameId) ? registeredPages[static_cast<size_t>(gameId)] : nullptr;
    case StatsPageKind::None:
        break;
    }
    return nullptr;
}

// Checks the id completely before storing, so a false result leaves both arrays unchanged. True
// means that the id accepts registrations, even when both arguments are null.
bool RegisterStatsFunctions(int gameId, MergeStatsFunction merge, BuildStatsPageFunction page) {
    const StatsGameLayout* l = FindStatsGameLayout(gameId);
    if (!l || !InRegistry(gameId) || l->mergeKind == StatsMergeKind::None) return false;
    // A later registration overwrites an earlier one. Null is skipped so that merge and page can
    // be supplied in separate calls, which also means that null cannot be used to remove a
    // function.
    if (merge) registeredMerges[static_cast<size_t>(gameId)] = merge;
    if (page) registeredPages[static_cast<size_t>(gameId)] = page;
    return true;
}

// Afterwards shared kinds use their shared merge again, and machine-own kinds and video poker use
// their field rules. Pages that came from a registration return null until registered again. The
// layout table is not affected.
void ClearRegisteredStatsFunctions() {
    registeredMerges.fill(nullptr);
    registeredPages.fill(nullptr);
}

// Finds the block by position: 101 gives 3 and 299 gives 5. The shared file id 88 gives -1,
// because it stands for all six blocks and not for one.
int VideoPokerVariantOfGame(int gameId) {
    for (int i = 0; i < StatsVideoPokerVariantCount; ++i)
        if (VideoPokerVariantIds[i] == gameId) return i;
    return -1;
}

bool IsVideoPokerVariantGame(int gameId) {
    return VideoPokerVariantOfGame(gameId) >= 0;
}

// The reverse of VideoPokerVariantOfGame: 3 gives 101. The range is tested before the array is
// read, so -1 from a failed lookup can be passed in and comes back as -1.
int VideoPokerGameOfVariant(int variant) {
    return variant >= 0 && variant < StatsVideoPokerVariantCount ? VideoPokerVariantIds[variant] : -1;
}

// The sequence of entries is itself the data and follows no id order, so it must not be sorted. A
// game added to the layout table is not listed until it has an entry here too. The video poker
// variants appear under their own ids; 88, the lobby and the prize vault are absent.
const std::vector<StatsGameListEntry>& GetStatsGameListOrder() {
    static const std::vector<StatsGameListEntry> order = {
        {144, StatsListCondition::InLibrary, -1}, {132, StatsListCondition::InLibrary, -1},
        {261, StatsListCondition::Unlocked, 18},  {260, StatsListCondition::Always, -1},
        {235, StatsListCondition::InLibrary, -1}, {103, StatsListCondition::InLibrary, -1},
        {206, StatsListCondition::InLibrary, -1}, {114, StatsListCondition::InLibrary, -1},
        {116, StatsListCondition::InLibrary, -1}, {110, StatsListCondition::InLibrary, -1},
        {212, StatsListCondition::InLibrary, -1}, {249, StatsListCondition::InLibrary, -1},
        {115, StatsListCondition::InLibrary, -1}, {134, StatsListCondition::InLibrary, -1},
        {262, StatsListCondition::Always, -1},    {108, StatsListCondition::InLibrary, -1},
        {117, StatsListCondition::InLibrary, -1}, {214, StatsListCondition::InLibrary, -1},
        {239, StatsListCondition::InLibrary, -1}, {129, StatsListCondition::InLibrary, -1},
        {263, StatsListCondition::Always, -1},    {143, StatsListCondition::InLibrary, -1},
        {145, StatsListCondition::InLibrary, -1}, {139, StatsListCondition::InLibrary, -1},
        {264, StatsListCondition::Always, -1},    {242, StatsListCondition::InLibrary, -1},
        {218, StatsListCondition::InLibrary, -1}, {241, StatsListCondition::InLibrary, -1},
        {104, StatsListCondition::InLibrary, -1}, {107, StatsListCondition::InLibrary, -1},
        {32, StatsListCondition::InLibrary, -1},  {257, StatsListCondition::InLibrary, -1},
        {219, StatsListCondition::InLibrary, -1}, {109, StatsListCondition::InLibrary, -1},
        {216, StatsListCondition::InLibrary, -1}, {133, StatsListCondition::InLibrary, -1},
        {225, StatsListCondition::InLibrary, -1}, {258, StatsListCondition::InLibrary, -1},
        {33, StatsListCondition::InLibrary, -1},  {277, StatsListCondition::Always, -1},
        {111, StatsListCondition::InLibrary, -1}, {265, StatsListCondition::Always, -1},
        {207, StatsListCondition::InLibrary, -1}, {237, StatsListCondition::InLibrary, -1},
        {113, StatsListCondition::InLibrary, -1}, {112, StatsListCondition::InLibrary, -1},
        {236, StatsListCondition::InLibrary, -1}, {266, StatsListCondition::Unlocked, 19},
        {118, StatsListCondition::InLibrary, -1}, {252, StatsListCondition::InLibrary, -1},
        {209, StatsListCondition::InLibrary, -1}, {121, StatsListCondition::InLibrary, -1},
        {281, StatsListCondition::Unlocked, 20},  {231, StatsListCondition::InLibrary, -1},
        {240, StatsListCondition::InLibrary, -1}, {267, StatsListCondition::Always, -1},
        {128, StatsListCondition::InLibrary, -1}, {268, StatsListCondition::Always, -1},
        {280, StatsListCondition::Always, -1},    {126, StatsListCondition::InLibrary, -1},
        {137, StatsListCondition::InLibrary, -1}, {122, StatsListCondition::InLibrary, -1},
        {227, StatsListCondition::InLibrary, -1}, {234, StatsListCondition::InLibrary, -1},
        {232, StatsListCondition::InLibrary, -1}, {269, StatsListCondition::Always, -1},
        {278, StatsListCondition::Always, -1},    {270, StatsListCondition::Always, -1},
        {222, StatsListCondition::InLibrary, -1}, {213, StatsListCondition::InLibrary, -1},
        {217, StatsListCondition::InLibrary, -1}, {245, StatsListCondition::InLibrary, -1},
        {259, StatsListCondition::InLibrary, -1}, {34, StatsListCondition::InLibrary, -1},
        {224, StatsListCondition::InLibrary, -1}, {271, StatsListCondition::Always, -1},
        {272, StatsListCondition::Always, -1},    {35, StatsListCondition::InLibrary, -1},
        {210, StatsListCondition::InLibrary, -1}, {105, StatsListCondition::InLibrary, -1},
        {138, StatsListCondition::InLibrary, -1}, {220, StatsListCondition::InLibrary, -1},
        {131, StatsListCondition::InLibrary, -1}, {229, StatsListCondition::InLibrary, -1},
        {140, StatsListCondition::InLibrary, -1}, {230, StatsListCondition::InLibrary, -1},
        {289, StatsListCondition::Always, -1},    {226, StatsListCondition::InLibrary, -1},
        {253, StatsListCondition::InLibrary, -1}, {123, StatsListCondition::InLibrary, -1},
        {275, StatsListCondition::Always, -1},    {274, StatsListCondition::Always, -1},
        {283, StatsListCondition::Always, -1},    {120, StatsListCondition::InLibrary, -1},
        {36, StatsListCondition::InLibrary, -1},  {221, StatsListCondition::InLibrary, -1},
        {228, StatsListCondition::InLibrary, -1}, {282, StatsListCondition::Unlocked, 21},
        {37, StatsListCondition::InLibrary, -1},  {233, StatsListCondition::InLibrary, -1},
        {38, StatsListCondition::InLibrary, -1},  {276, StatsListCondition::Always, -1},
        {142, StatsListCondition::InLibrary, -1}, {106, StatsListCondition::InLibrary, -1},
        {130, StatsListCondition::InLibrary, -1}, {284, StatsListCondition::Always, -1},
        {135, StatsListCondition::InLibrary, -1}, {29, StatsListCondition::InLibrary, -1},
        {215, StatsListCondition::InLibrary, -1}, {208, StatsListCondition::InLibrary, -1},
        {254, StatsListCondition::InLibrary, -1}, {136, StatsListCondition::InLibrary, -1},
        {238, StatsListCondition::InLibrary, -1}, {119, StatsListCondition::InLibrary, -1},
        {223, StatsListCondition::InLibrary, -1}, {285, StatsListCondition::Always, -1},
        {279, StatsListCondition::Always, -1},    {211, StatsListCondition::InLibrary, -1},
        {141, StatsListCondition::InLibrary, -1}, {251, StatsListCondition::InLibrary, -1},
        {98, StatsListCondition::Always, -1},     {99, StatsListCondition::Always, -1},
        {100, StatsListCondition::Always, -1},    {101, StatsListCondition::Always, -1},
        {102, StatsListCondition::Always, -1},    {299, StatsListCondition::Always, -1},
    };
    return order;
}

// Keeps the order of the fixed list and drops entries whose condition fails. With an empty
// isInLibrary and null unlockFlags the Always entries still come through, so missing data shortens
// the list and does not fail.
std::vector<int> SelectStatsGameList(const std::function<bool(int)>& isInLibrary, const uint8_t unlockFlags[4]) {
    std::vector<int> games;
    for (const StatsGameListEntry& e : GetStatsGameListOrder()) {
        bool listed = true;
        // The callback is tested before it is called, because calling an empty std::function
        // throws. For Unlocked, unlockFlags must point at byte 18 of the prize-vault record and
        // not at its start: unlockByte 20 of game 281 reads unlockFlags[2]. The range test keeps
        // that index within 0..3, which the array parameter does not enforce, being a plain
        // pointer.
        if (e.condition == StatsListCondition::InLibrary)
            listed = isInLibrary && isInLibrary(e.gameId);
        else if (e.condition == StatsListCondition::Unlocked)
            listed = unlockFlags && e.unlockByte >= 18 && e.unlockByte <= 21 && unlockFlags[e.unlockByte - 18] != 0;
        if (listed) games.push_back(e.gameId);
    }
    return games;
}
