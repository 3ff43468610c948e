#pragma once
// The statistics record of every game: its size, which file holds it, how a session is merged
// into it and which page prints it; and the fixed order of the statistics screen's game list.
//
// Shared merges and pages are named by the table. Where a game prints with a machine's own page
// (or a page a machine shares with others, or the video poker page of one variant), the screen that
// owns the page registers that function at start-up with RegisterStatsFunctions; until then the
// game has no page. Merges of a machine's own layout are described here field by field, so a game
// always has a merge; a machine may register its own merge function in its place.
#include "progress/StatsMergeFunctions.h"
#include "progress/StatsPageBuilders.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

enum class StatsMergeKind {
    None,            // not merged (the lobby and prize-vault records)
    BaseOnly,        // MergeBaseOnlyStats
    OneFeature,      // MergeOneFeatureStats
    TwoFeature,      // MergeTwoFeatureStats
    ThreeFeature,    // MergeThreeFeatureStats
    MechanicalBonus, // MergeMechanicalBonusStats
    MachineOwn,      // the machine's own layout (field rules in the table)
    VideoPoker,      // VideoPoker2010GameClass::MergeStats (field rules in the table)
};

enum class StatsPageKind {
    None,            // no statistics page (lobby, prize vault)
    Plain,           // BuildPlainStatsPage
    Bonus,           // BuildBonusStatsPage
    FreeSpin,        // BuildFreeSpinStatsPage
    MechanicalBonus, // BuildMechanicalBonusStatsPage
    Kelvarro,        // VideoSlotKelvarro::BuildStatsPage, shared by several machines
    Ambroseth,       // VideoSlotAmbroseth::BuildStatsPage, shared by several machines
    MachineOwn,      // the machine's own page
    VideoPoker,      // VideoPoker2010GameClass::BuildStatsPage of one variant, registered per variant id
};

struct StatsGameLayout {
    int gameId;
    int recordSize;     // bytes
    int fileGameId;     // the game id the file is named by (88 for the video poker variants)
    bool hasDreamWorld; // false: only the Real World file exists
    StatsMergeKind mergeKind;
    StatsPageKind pageKind;
    const char* mergeName; // the function the kind stands for
    const char* pageName;
    const StatsMergeOp* mergeOps; // the field rules of the merge; null for None
    size_t mergeOpCount;
};

// Every game with a statistics record, in ascending game id. The lobby (4 bytes), the prize vault
// (272 bytes) and the shared video poker file (88, 240 bytes) are included.
const std::vector<StatsGameLayout>& GetStatsGameLayouts();
// Null for a game without a record.
const StatsGameLayout* FindStatsGameLayout(int gameId);
// 0 for a game without a record.
int GetStatsRecordSize(int gameId);

// The merge that applies to a game: a registered machine function, else the shared function of
// its kind; null for the machine-own kinds without a registered function (use MergeStatsForGame,
// which applies the table's field rules then) and for games without a merge.
MergeStatsFunction GetStatsMergeFunction(int gameId);
// Merges a session record of the game into a stored one (both recordSize bytes). False when the
// game has no merge.
bool MergeStatsForGame(int gameId, void* stored, const void* session);
// The page builder: the shared function of the game's kind, or the registered machine function
// (for a video poker variant id, the page of that variant's block of the 240-byte record); null
// when there is none (the statistics windows then show an empty list).
BuildStatsPageFunction GetStatsPageFunction(int gameId);

// Lets a machine supply the functions its table entry names (its own page, a page it shares with
// other machines, its own merge). A registered merge replaces the table's; a page replaces nothing
// for the shared page kinds. A null argument leaves that function as it is. False for the lobby,
// the prize vault and ids outside the table.
bool RegisterStatsFunctions(int gameId, MergeStatsFunction merge, BuildStatsPageFunction page);
// Forgets every registered function (for tests and shut-down).
void ClearRegisteredStatsFunctions();

// The video poker variants of the statistics screen: the ids 98..102 and 299, whose pages show
// blocks 0..5 of the one record kept under the video poker id.
constexpr int StatsVideoPokerVariantCount = 6;
// The block 0..5 of a video poker variant id; -1 for any other id.
int VideoPokerVariantOfGame(int gameId);
bool IsVideoPokerVariantGame(int gameId);
// The variant id of block 0..5; -1 for any other block.
int VideoPokerGameOfVariant(int variant);

// The statistics screen's game list, in its fixed order.
enum class StatsListCondition {
    Always,
    InLibrary, // only when the game library holds the game (downloadable machines)
    Unlocked,  // only when the prize vault unlocked it (unlockByte of the prize-vault record)
};

struct StatsGameListEntry {
    int gameId;
    StatsListCondition condition;
    int unlockByte; // 18..21 for Unlocked, else -1
};

const std::vector<StatsGameListEntry>& GetStatsGameListOrder();

// Picks the listed games: `isInLibrary` answers for the InLibrary entries, `unlockFlags` are the
// prize-vault record's bytes 18..21 (not zero = unlocked).
std::vector<int> SelectStatsGameList(const std::function<bool(int)>& isInLibrary, const uint8_t unlockFlags[4]);
