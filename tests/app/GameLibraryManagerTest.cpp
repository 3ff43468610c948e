/*
 * Builds a disk layout under a temporary game root, constructs a GameLibraryManager and compares
 * what it reports as owned, downloaded and listed in the store. The usual order is files first,
 * then the roster, then the manager, because the tests expect the disk to be looked at on
 * construction and no downloads to be found without a roster. Expected values come partly from the
 * DownloadGames table and partly from ids, counts and titles written out by hand, so a changed
 * table still meets fixed numbers. The parameterised suite runs one check over many layouts of
 * files and folders.
 */
#include "app/GameLibraryManager.h"

#include "app/GameLibraryTables.h"
#include "app/PlayerRoster.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using GameLibraryTables::DownloadGameRow;
using GameLibraryTables::DownloadGames;
using GameLibraryTables::EditionGames;

namespace {

// Where a download row's data file sits, relative to the game root.
std::string DataFileFromRoot(const DownloadGameRow& row) {
    const std::string folder = row.machineFolder;
    // Id 29 is the one row whose path leaves out packFolder, because its folder sits directly
    // under Slots. Any other row goes through its pack: 103 gives
    // Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw.
    if (row.gameId == 29) return "Slots/RizuzivivIvarezo/" + folder + "/Gfx/" + folder + "SlotObj.raw";
    return "Slots/Downloads/" + std::string(row.packFolder) + "/" + folder + "/Gfx/" + folder + "SlotObj.raw";
}

// Hands out a reference to the table's own row and throws for an id the table lacks, so a mistyped
// id fails with its number instead of testing the wrong machine.
const DownloadGameRow& RowOf(int gameId) {
    for (const auto& row : DownloadGames) {
        if (row.gameId == gameId) return row;
    }
    throw std::runtime_error("no download row for " + std::to_string(gameId));
}

std::vector<int> TableIds() {
    std::vector<int> ids;
    for (const auto& row : DownloadGames)
        ids.push_back(row.gameId);
    return ids;
}

// Goes through the count and the index accessor rather than the library list, so comparing the
// result checks both of them and the order as well.
std::vector<int> DownloadedIds(const GameLibraryManager& library) {
    std::vector<int> ids;
    for (int i = 0; i < library.GetDownloadedGameCount(); ++i)
        ids.push_back(library.GetDownloadedGameId(i));
    return ids;
}

// Keeps order and duplicates, so an equality check on the result also fails on a record listed
// twice or out of place.
std::vector<int> IdsOf(const std::vector<GameRecord>& records) {
    std::vector<int> ids;
    for (const GameRecord& record : records)
        ids.push_back(record.gameId);
    return ids;
}

// The order is part of the expectation: 289 comes between 279 and 280, and 273 is absent. These 26
// ids and the 7 video poker ids make the 33 fixed records that the tests count on.
const std::vector<int> EditionIds = {260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272,
                                     274, 275, 276, 277, 278, 279, 289, 280, 281, 282, 283, 284, 285};
const std::vector<int> VideoPokerIds = {88, 98, 99, 100, 101, 102, 299};

// The machines with a store page.
std::set<int> StorePageIds() {
    std::set<int> ids;
    auto addRange = [&](int from, int to) {
        for (int id = from; id <= to; ++id)
            ids.insert(id);
    };
    // Both ends of a range are included, so the groups add up as 7 + 18 + 3 + 17 + 5 + 2 = 52, the
    // number the full catalogue test asserts.
    addRange(32, 38);
    addRange(103, 120);
    ids.insert({122, 123, 126});
    addRange(128, 144);
    addRange(206, 210);
    ids.insert({245, 249});
    return ids;
}

// The downloadable machines the store lists even when they are not installed.
bool AlwaysListed(int id) {
    // Every id with a store page is covered here, but not the other way round: 121 is listed and
    // has no page, so its record is expected to carry an empty link.
    return id == 29 || (id >= 32 && id <= 38) || (id >= 103 && id <= 123) || id == 126 || (id >= 128 && id <= 145) ||
           (id >= 206 && id <= 234) || id == 245 || id == 249 || (id >= 251 && id <= 254) || (id >= 257 && id <= 259);
}

class GameLibraryManagerTest : public ::testing::Test {
protected:
    // A manager left by an earlier test would stay the registered instance, since a later one does
    // not take over, so each test first makes sure there is none.
    void SetUp() override { ASSERT_EQ(GameLibraryManager::GetInstance(), nullptr); }

    void TearDown() override { roster_.reset(); }

    // A roster whose current player is 1007, so downloaded records show whose they are.
    void CreateRoster() {
        roster_ = std::make_unique<PlayerRoster>();
        roster_->SetCurrentPlayer(CurrentPlayer);
        ASSERT_EQ(roster_->GetCurrentPlayerId(), CurrentPlayer);
    }

    // Differs from the -1 that the fixed records carry, so playerId alone tells a downloaded
    // record from a fixed one.
    static constexpr int CurrentPlayer = 1007;

    // Missing parent folders are made first because an ofstream does not create them. With the
    // default content the file has zero bytes, which the tests still expect to count as installed.
    void CreateFile(const std::string& fromRoot, const std::string& content = std::string()) {
        const fs::path path = root_.Path(fromRoot);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // Has to run before the manager is constructed; files added later are not expected to show up
    // in a running one.
    void InstallAll() {
        for (const auto& row : DownloadGames)
            CreateFile(DataFileFromRoot(row));
    }

    // Declared before roster_, so the folder outlives the roster even if TearDown has not released
    // it: members are destroyed in reverse order.
    TempGameRoot root_;
    std::unique_ptr<PlayerRoster> roster_;
};

TEST_F(GameLibraryManagerTest, NothingInstalledHoldsEditionAndVideoPokerOnly) {
    CreateRoster();
    GameLibraryManager library;

    std::vector<int> expected = EditionIds;
    expected.insert(expected.end(), VideoPokerIds.begin(), VideoPokerIds.end());
    EXPECT_EQ(IdsOf(library.GetLibraryList()), expected);
    // The literal 33 also holds the two id lists to their combined length of 26 + 7.
    EXPECT_EQ(library.GetLibraryList().size(), 33u);

    EXPECT_FALSE(library.HasDownloadedGames());
    EXPECT_EQ(library.GetDownloadedGameCount(), 0);
    // With a count of 0 even index 0 is out of range. Such an index must give -1 and the fallback
    // title rather than fail.
    for (int index : {0, -1, 1}) {
        EXPECT_EQ(library.GetDownloadedGameId(index), -1) << index;
        EXPECT_EQ(library.GetDownloadedGameTitle(index), "Unknown Game") << index;
    }
    EXPECT_FALSE(library.IsInLibrary(103));
    EXPECT_FALSE(library.IsInLibrary(29));
}

TEST_F(GameLibraryManagerTest, EditionAndVideoPokerRecordsCarryTheirPackageAndFolder) {
    GameLibraryManager library;
    const auto& list = library.GetLibraryList();
    ASSERT_EQ(list.size(), 33u);
    // Indexes 0 to 25 are the edition games and 26 to 32 the video poker games. No roster is
    // created here, so the fixed records must not depend on one.
    for (size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(list[i].playerId, -1);
        EXPECT_EQ(list[i].packageNumber, 165);
        EXPECT_EQ(list[i].folder, "Slots/Quessaly/");
        EXPECT_TRUE(list[i].storeLink.empty());
    }
    for (size_t i = 26; i < 33; ++i) {
        EXPECT_EQ(list[i].playerId, -1);
        // Only 88 has a package number among the seven; the other six carry 0.
        EXPECT_EQ(list[i].packageNumber, list[i].gameId == 88 ? 46 : 0) << list[i].gameId;
        EXPECT_EQ(list[i].folder, "TableGames/VideoPoker/");
        EXPECT_TRUE(list[i].storeLink.empty());
    }
}

TEST_F(GameLibraryManagerTest, EveryDownloadInstalledIsListedInTableOrder) {
    InstallAll();
    CreateRoster();
    GameLibraryManager library;

    const std::vector<int> ids = DownloadedIds(library);
    // Checks order as well as content. The table begins 29, 103, 104, 105, 34, so a list sorted by
    // id would fail.
    EXPECT_EQ(ids, TableIds());
    ASSERT_EQ(ids.size(), 94u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 5), (std::vector<int>{29, 103, 104, 105, 34}));
    // Gives the position of an id in the list; an absent one would give 94, one past the last
    // index.
    const auto at = [&](int id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(257), at(258));
    EXPECT_LT(at(258), at(259));
    EXPECT_LT(at(259), at(211));
    EXPECT_TRUE(library.HasDownloadedGames());
    EXPECT_EQ(library.GetDownloadedGameId(94), -1);
    EXPECT_EQ(library.GetDownloadedGameId(-1), -1);
    EXPECT_EQ(library.GetDownloadedGameTitle(94), "Unknown Game");

    // The library list ends with the same records, after the 33 fixed games.
    const auto& list = library.GetLibraryList();
    ASSERT_EQ(list.size(), 33u + 94u);
    const std::vector<int> listIds = IdsOf(list);
    EXPECT_EQ(std::vector<int>(listIds.begin() + 33, listIds.end()), TableIds());

    for (size_t i = 0; i < DownloadGames.size(); ++i) {
        const DownloadGameRow& row = DownloadGames[i];
        // The downloads follow the 33 fixed records, so row 0 of the table pairs with list[33] and
        // row 93 with list[126].
        const GameRecord& record = list[33 + i];
        EXPECT_EQ(record.playerId, CurrentPlayer);
        EXPECT_EQ(record.packageNumber, row.packageNumber) << row.gameId;
        EXPECT_EQ(record.folder, row.machineFolder) << row.gameId;
        // Links belong to the store catalogue only: 103 has a page there, yet its library record
        // must have no link.
        EXPECT_TRUE(record.storeLink.empty()) << row.gameId;
        EXPECT_TRUE(library.IsInLibrary(row.gameId)) << row.gameId;
        EXPECT_EQ(library.GetDownloadedGameTitle(static_cast<int>(i)), GameLibraryTables::DownloadTitle(row));
    }
    // Written out by hand because the loop takes its expected titles from DownloadTitle and so
    // could not notice a wrong name in the table itself.
    EXPECT_EQ(library.GetDownloadedGameTitle(47), "Caldrex 2");
}

// One disk layout and the ids it should yield. Paths start at the game root; the files are created
// empty, and the folders are created as directories even where the path ends like a data file.
struct PresenceCase {
    const char* name;
    std::vector<std::string> filesFromRoot;
    std::vector<std::string> foldersFromRoot;
    std::vector<int> expectedIds;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// PresenceCase. Failures then show the name instead of raw bytes.
void PrintTo(const PresenceCase& c, std::ostream* out) {
    *out << c.name;
}

class GameLibraryPresenceTest : public GameLibraryManagerTest, public ::testing::WithParamInterface<PresenceCase> {};

TEST_P(GameLibraryPresenceTest, FindsExactlyTheInstalledMachines) {
    const PresenceCase& c = GetParam();
    for (const std::string& file : c.filesFromRoot)
        CreateFile(file);
    for (const std::string& folder : c.foldersFromRoot)
        fs::create_directories(root_.Path(folder));
    CreateRoster();
    GameLibraryManager library;
    EXPECT_EQ(DownloadedIds(library), c.expectedIds);
}

// The near misses each break one part of a valid path: the file name, the folder level, the pack,
// or being a file at all. The letter case and table order cases also fix the order of the result:
// files made in packs 09, 10 and 07 must come back as 34, 257, 211. The lambda at the end turns
// the case name into the test name, so GoogleTest needs it unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameLibraryPresenceTest,
    ::testing::Values(
        PresenceCase{
            "EmptyDataFileCounts", {"Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw"}, {}, {103}},
        PresenceCase{"MachineFolderWithoutDataFile",
                     {"Slots/Downloads/Downloads07/Vessmark/Gfx/Vessmark.raw",
                      "Slots/Downloads/Downloads07/Vessmark/Gfx/SlotObj.raw",
                      "Slots/Downloads/Downloads07/Vessmark/VessmarkSlotObj.raw"},
                     {"Slots/Downloads/Downloads08/Pivarne/Gfx"},
                     {}},
        PresenceCase{
            "DataFileInTheWrongPack", {"Slots/Downloads/Downloads08/Vessmark/Gfx/VessmarkSlotObj.raw"}, {}, {}},
        PresenceCase{
            "FolderNamedLikeTheDataFile", {}, {"Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw"}, {}},
        PresenceCase{
            "StandaloneMachineInItsOwnFolder", {"Slots/RizuzivivIvarezo/Orthelm/Gfx/OrthelmSlotObj.raw"}, {}, {29}},
        PresenceCase{"StandaloneMachineNeverUnderDownloads",
                     {"Slots/Downloads/RizuzivivIvarezo/Orthelm/Gfx/OrthelmSlotObj.raw",
                      "Slots/Downloads/Downloads07/Orthelm/Gfx/OrthelmSlotObj.raw"},
                     {},
                     {}},
        PresenceCase{"LetterCaseOfTheDiskIsIgnored",
                     {"slots/DOWNLOADS/downloads10/ISTERMERE/gfx/istermereslotobj.RAW",
                      "slots/rizuzivivivarezo/orthelm/GFX/ORTHELMSLOTOBJ.raw"},
                     {},
                     {29, 254}},
        PresenceCase{"KeepsTableOrderNotDiskOrder",
                     {"Slots/Downloads/Downloads09/Ambroseth/Gfx/AmbrosethSlotObj.raw",
                      "Slots/Downloads/Downloads10/Ostavin/Gfx/OstavinSlotObj.raw",
                      "Slots/Downloads/Downloads07/Lantrove/Gfx/LantroveSlotObj.raw"},
                     {},
                     {34, 257, 211}}),
    [](const ::testing::TestParamInfo<PresenceCase>& param) { return std::string(param.param.name); });

TEST_F(GameLibraryManagerTest, NonEmptyDataFileCounts) {
    // The content is plain text on purpose: presence counts, not whether the data makes sense.
    CreateFile(DataFileFromRoot(RowOf(209)), "not really reel data");
    CreateRoster();
    GameLibraryManager library;
    EXPECT_EQ(DownloadedIds(library), std::vector<int>{209});
    EXPECT_EQ(library.GetDownloadedGameTitle(0), "Caldrex");
}

TEST_F(GameLibraryManagerTest, UnreadableDataFileIsNotInstalled) {
    // The data file is there, a regular file in folders that can be searched, but it cannot be
    // opened; a readable one beside it shows the library is looking.
    const std::string unreadable = DataFileFromRoot(RowOf(103));
    CreateFile(unreadable);
    CreateFile(DataFileFromRoot(RowOf(104)));
    // Taken away only after the file has been written, since the write itself needs the
    // permission.
    fs::permissions(root_.Path(unreadable), fs::perms::none);
    ASSERT_TRUE(fs::is_regular_file(root_.Path(unreadable)));
    // Root normally passes permission checks, so the file would still open and the test would show
    // nothing. The override has to stay alive until the manager has been constructed.
    NoFileAccessOverride obeyPermissions; // root as well
    ASSERT_TRUE(obeyPermissions.IsActive());
    ASSERT_FALSE(std::ifstream(root_.Path(unreadable)).is_open()) << "the data file can still be read";
    CreateRoster();
    GameLibraryManager library;
    EXPECT_EQ(DownloadedIds(library), std::vector<int>{104});
}

TEST_F(GameLibraryManagerTest, NoRosterMeansNoDownloads) {
    // With every data file on disk, the empty results below can only come from the missing roster.
    // Even machines that are otherwise listed without being installed must be absent from the
    // catalogue.
    InstallAll();
    ASSERT_EQ(GetPlayerRoster(), nullptr);
    GameLibraryManager library;
    EXPECT_FALSE(library.HasDownloadedGames());
    EXPECT_EQ(library.GetDownloadedGameCount(), 0);
    EXPECT_EQ(library.GetLibraryList().size(), 33u);
    EXPECT_TRUE(library.GetStoreCatalogue().empty());
    EXPECT_FALSE(library.IsInLibrary(103));
    // Titles do not depend on what is installed.
    EXPECT_EQ(library.GetGameTitle(103), "Vessmark");
}

TEST_F(GameLibraryManagerTest, TitlesOfEveryGameOfThisProgram) {
    GameLibraryManager library;
    // 88 is in the library but has no title, so membership does not imply a title.
    EXPECT_EQ(library.GetGameTitle(88), "Unknown Game");
    EXPECT_EQ(library.GetGameTitle(98), "Video Poker - Jacks or Better");
    EXPECT_EQ(library.GetGameTitle(99), "Video Poker - Double Premium");
    EXPECT_EQ(library.GetGameTitle(100), "Video Poker - Triple Premium");
    EXPECT_EQ(library.GetGameTitle(101), "Video Poker - Joker's Wild");
    EXPECT_EQ(library.GetGameTitle(102), "Video Poker - Deuces Wild");
    EXPECT_EQ(library.GetGameTitle(299), "Video Poker - Double Jokers Wild");
    EXPECT_EQ(library.GetGameTitle(121), "Caldrex 2");
    EXPECT_EQ(library.GetGameTitle(209), "Caldrex");
    EXPECT_EQ(library.GetGameTitle(29), "Orthelm");
    EXPECT_EQ(library.GetGameTitle(254), "Istermere");
    // Includes ids close to real ones, such as 273 inside the edition range and 286 just past 285,
    // to catch a lookup done by range.
    for (int id : {-1, 0, 1, 2, 4, 30, 273, 286, 300})
        EXPECT_EQ(library.GetGameTitle(id), "Unknown Game") << id;

    const std::vector<std::pair<int, const char*>> editions = {
        {260, "Trumbel"},   {261, "Oskarind"},  {262, "Crandle"},     {263, "Tessivar"},   {264, "Vandrix"},
        {265, "Brackwen"},  {266, "Trevasque"}, {267, "Scarvelle"},   {268, "Quarrowen"},  {269, "Nimbrecht"},
        {270, "Quilbray"},  {271, "Gorvessa"},  {272, "Didivizadev"}, {274, "Quenderlin"}, {275, "Pomfrett"},
        {276, "Gallivrin"}, {277, "Culvane"},   {278, "Torreval"},    {279, "Frellisk"},   {289, "Vantrelle"},
        {280, "Dravennik"}, {281, "Orvennes"},  {282, "Plimsover"},   {283, "Marrowfen"},  {284, "Sunderlaine"},
        {285, "Dunmorrow"}};
    // An edition added to the table fails here until its title is added to the list above.
    ASSERT_EQ(editions.size(), EditionGames.size());
    for (const auto& [id, title] : editions)
        EXPECT_EQ(library.GetGameTitle(id), title) << id;
    for (const auto& row : DownloadGames)
        EXPECT_EQ(library.GetGameTitle(row.gameId), GameLibraryTables::DownloadTitle(row)) << row.gameId;
}

TEST_F(GameLibraryManagerTest, DownloadTableHasUniqueIdsAndFolders) {
    std::set<int> ids;
    std::set<std::string> folders;
    for (const auto& row : DownloadGames) {
        // insert reports false for a value already present. Ids must be unique because RowOf
        // returns the first match.
        EXPECT_TRUE(ids.insert(row.gameId).second) << row.gameId;
        EXPECT_TRUE(folders.insert(row.machineFolder).second) << row.machineFolder;
    }
}

TEST_F(GameLibraryManagerTest, LibraryMembership) {
    CreateRoster();
    GameLibraryManager library;
    EXPECT_TRUE(library.IsInLibrary(88));
    EXPECT_TRUE(library.IsInLibrary(299));
    for (int id : {1, 2, 4, 273, 0, -1})
        EXPECT_FALSE(library.IsInLibrary(id)) << id;
    for (int id : EditionIds)
        EXPECT_TRUE(library.IsInLibrary(id)) << id;
}

TEST_F(GameLibraryManagerTest, InstallingWhileRunningChangesNothingUntilNextStart) {
    CreateRoster();
    {
        // The inner scope destroys this manager before the next one is made, as ending the program
        // would.
        GameLibraryManager library;
        InstallAll();
        EXPECT_EQ(library.GetDownloadedGameCount(), 0);
        EXPECT_FALSE(library.IsInLibrary(103));
        EXPECT_EQ(library.GetLibraryList().size(), 33u);
    }
    GameLibraryManager nextStart;
    EXPECT_EQ(nextStart.GetDownloadedGameCount(), 94);
}

TEST_F(GameLibraryManagerTest, StoreCatalogueListsAlwaysListedMachinesWhenNothingIsInstalled) {
    CreateRoster();
    GameLibraryManager library;

    std::vector<int> expected;
    for (const auto& row : DownloadGames) {
        // 29 is taken out by hand: its machine is not expected while its data file is missing, and
        // the next test expects it at the front once the file exists.
        if (row.gameId != 29 && AlwaysListed(row.gameId)) expected.push_back(row.gameId);
    }
    EXPECT_EQ(IdsOf(library.GetStoreCatalogue()), expected);

    const std::set<int> pages = StorePageIds();
    for (const GameRecord& record : library.GetStoreCatalogue()) {
        if (pages.count(record.gameId))
            EXPECT_EQ(record.storeLink.rfind("https://", 0), 0u) << record.gameId;
        else
            EXPECT_TRUE(record.storeLink.empty()) << record.gameId;
    }
}

TEST_F(GameLibraryManagerTest, StoreCatalogueAddsInstalledMachinesInTableOrder) {
    CreateFile(DataFileFromRoot(RowOf(29)));
    CreateFile(DataFileFromRoot(RowOf(235))); // not always listed: appears only when installed
    CreateRoster();
    GameLibraryManager library;
    const std::vector<int> ids = IdsOf(library.GetStoreCatalogue());
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 29);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 235), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 236), 0);
    // 234 is listed without being installed and 235 because of its file, so an installed machine
    // must slot into table order and not be appended.
    EXPECT_LT(std::find(ids.begin(), ids.end(), 234), std::find(ids.begin(), ids.end(), 235));
}

TEST_F(GameLibraryManagerTest, StoreCatalogueWithEverythingInstalledHoldsEveryMachineWithItsPage) {
    InstallAll();
    CreateRoster();
    GameLibraryManager library;
    const auto& catalogue = library.GetStoreCatalogue();
    EXPECT_EQ(IdsOf(catalogue), TableIds());

    const std::set<int> pages = StorePageIds();
    ASSERT_EQ(pages.size(), 52u);
    std::set<std::string> links;
    for (const GameRecord& record : catalogue) {
        EXPECT_EQ(record.playerId, CurrentPlayer);
        EXPECT_EQ(record.folder, RowOf(record.gameId).machineFolder);
        if (pages.count(record.gameId)) {
            EXPECT_EQ(record.storeLink.rfind("https://", 0), 0u) << record.gameId;
            // The insert fails if two machines share a page.
            EXPECT_TRUE(links.insert(record.storeLink).second) << record.storeLink;
        } else {
            EXPECT_TRUE(record.storeLink.empty()) << record.gameId;
        }
    }
    // Together with the checks in the loop, 52 distinct links mean that each id with a page really
    // occurred in the catalogue.
    EXPECT_EQ(links.size(), 52u);
}

TEST_F(GameLibraryManagerTest, AccessorCreatesOneInstanceAndDeletingClearsIt) {
    GameLibraryManager* library = GetGameLibraryManager();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(GameLibraryManager::GetInstance(), library);
    EXPECT_EQ(GetGameLibraryManager(), library);
    {
        // Its destruction at the end of the block must not clear the registered instance either,
        // which the check after the block covers.
        GameLibraryManager second; // a later instance does not take over
        EXPECT_EQ(GetGameLibraryManager(), library);
    }
    EXPECT_EQ(GetGameLibraryManager(), library);
    // The instance made by the accessor is not released by anything else here; left alive, it
    // would trip the check in the next SetUp.
    delete GetGameLibraryManager();
    EXPECT_EQ(GameLibraryManager::GetInstance(), nullptr);
}

} // namespace
