/*
 * Runs the achievement store against real files in a temporary game folder and compares what it
 * answers with the bytes on disk. A player's file is a table of 360 games with 30 one-byte flags,
 * 10,800 bytes in all, where the flag of a game lies at game * 30 + index. An award passes the
 * range and page checks, sets the flag in memory, saves the table and then tells the pop-up host.
 * The store holds one player at a time, so a question about another player reloads the flags, and
 * the order of calls matters.
 */
#include "progress/AchievementStore.h"

#include "engine/GameIds.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "progress/AchievementPopupHost.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class RecordingViewer : public AchievementPopupHost {
public:
    // Games outside 260 to 285 have no page here, so their awards are dropped, the Prize Vault
    // excepted.
    bool HasPage(int gameId) const override { return gameId >= 260 && gameId <= 285; }
    void ShowUnlockedPopup(int gameId, int index, bool slotPage) override {
        shown.emplace_back(gameId, index, slotPage);
    }
    std::vector<std::tuple<int, int, bool>> shown;
};

class AchievementStoreTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the folder is still there when the store goes.
    TempGameRoot root;
    AchievementStore store;
    RecordingViewer viewer;

    void SetUp() override {
        // Without a folder the store works in memory alone, so this has to come before any test
        // touches a file.
        store.SetProfileFolder("Ulmarch");
        store.SetPopupHost(&viewer);
    }
    std::string FileOf(int player) const {
        char name[32];
        // The name is built here independently of MakeAchievementFileName(), so a change of naming
        // in the store makes the tests fail. Player 1000 gives ACH00000001000003e8.dat.
        std::snprintf(name, sizeof(name), "ACH00000001%08x.dat", static_cast<unsigned>(player));
        return root.Path(std::string("SavedData/Ulmarch/") + name);
    }
};

TEST(AchievementFileName, OwnerAndPlayerInLowerCaseHex) {
    EXPECT_EQ(AchievementStore::MakeAchievementFileName("Ulmarch", 1000),
              "..\\..\\SavedData\\Ulmarch\\ACH00000001000003e8.dat");
    EXPECT_EQ(AchievementStore::MakeAchievementFileName("Ulmarch", -1),
              "..\\..\\SavedData\\Ulmarch\\ACH00000001ffffffff.dat");
}

TEST_F(AchievementStoreTest, NewPlayerHasNothingAndFirstAwardWritesTheWholeFile) {
    EXPECT_EQ(store.CountEarned(1000), 0);
    EXPECT_FALSE(store.IsEarned(1000, 262, 3));
    EXPECT_FALSE(fs::exists(FileOf(1000)));

    store.Award(1000, 262, 3);
    const Bytes file = ReadFileBytes(FileOf(1000));
    ASSERT_EQ(file.size(), 10800u);
    Bytes expected(10800, 0);
    // Byte 7863. Comparing the whole file also proves that no other flag was touched.
    expected[262 * 30 + 3] = 1;
    EXPECT_EQ(file, expected);
    EXPECT_TRUE(store.IsEarned(1000, 262, 3));
    EXPECT_EQ(store.CountEarned(1000), 1);
    EXPECT_EQ(store.CountEarnedInGame(1000, 262), 1);
    EXPECT_EQ(store.CountEarnedInGame(1000, 261), 0);
    ASSERT_EQ(viewer.shown.size(), 1u);
    EXPECT_EQ(viewer.shown[0], std::make_tuple(262, 3, true));
}

TEST_F(AchievementStoreTest, SecondAwardWritesNothingAndShowsNothing) {
    store.Award(1000, 270, 0);
    // The deleted file serves as a marker: if the second award saved anything, it would be back.
    fs::remove(FileOf(1000));
    store.Award(1000, 270, 0);
    EXPECT_FALSE(fs::exists(FileOf(1000)));
    EXPECT_EQ(viewer.shown.size(), 1u);
}

TEST_F(AchievementStoreTest, GamesWithoutAViewerPageAreDroppedWithoutATrace) {
    store.Award(1000, 144, 2); // a downloadable machine
    store.Award(1000, 1, 0);
    EXPECT_FALSE(fs::exists(FileOf(1000)));
    EXPECT_FALSE(store.IsEarned(1000, 144, 2));
    EXPECT_TRUE(viewer.shown.empty());
}

TEST_F(AchievementStoreTest, PrizeVaultAwardsAreSavedSilently) {
    store.Award(1000, GameIdPrizeVault, 5);
    EXPECT_TRUE(viewer.shown.empty());
    const Bytes file = ReadFileBytes(FileOf(1000));
    ASSERT_EQ(file.size(), 10800u);
    // Byte 125. The Prize Vault is game 4 and has no viewer page, yet its awards are kept; it just
    // gets no pop-up.
    EXPECT_EQ(file[4 * 30 + 5], 1);
    EXPECT_EQ(store.CountEarned(1000), 1);
}

TEST_F(AchievementStoreTest, SlotPageFlagFollowsTheGameId) {
    struct AllPages : RecordingViewer {
        bool HasPage(int) const override { return true; }
    } all;
    store.SetPopupHost(&all);
    // 260 and 297 are the ends of the slot range and 259 and 298 their neighbours outside it. The
    // viewer accepts every game, so the flag alone is tested.
    for (int id : {259, 260, 297, 298, 88, 0})
        store.Award(1000, id, 1);
    ASSERT_EQ(all.shown.size(), 6u);
    const bool expected[] = {false, true, true, false, false, false};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(std::get<2>(all.shown[i]), expected[i]) << std::get<0>(all.shown[i]);
}

TEST_F(AchievementStoreTest, OutOfRangeAwardsAreDroppedAndTheHighIndexesAreKept) {
    // Indexes 25..29 lie inside the 30 flags of a row: kept like any other.
    for (int index = 25; index < 30; ++index)
        store.Award(1000, 270, index);
    EXPECT_EQ(store.CountEarnedInGame(1000, 270), 5);
    EXPECT_EQ(viewer.shown.size(), 5u);
    const Bytes before = ReadFileBytes(FileOf(1000));

    struct AllPages : RecordingViewer {
        bool HasPage(int) const override { return true; }
    } all;
    // A viewer with a page for every game leaves the range check as the sole reason to drop an
    // award.
    store.SetPopupHost(&all);
    // Some of these would hit another game's flag if just the offset were computed: 270/30 gives
    // 8130, the first flag of game 271, and 270/-1 gives 8099, the last flag of game 269. Game and
    // index must therefore be checked separately.
    const std::pair<int, int> bad[] = {{400, 0},  {360, 0},  {-1, 0},    {-260, 3},
                                       {270, 30}, {270, -1}, {270, 255}, {4, 30}};
    for (const auto& [game, index] : bad) {
        store.Award(1000, game, index);
        EXPECT_FALSE(store.IsEarned(1000, game, index)) << game << "/" << index;
    }
    EXPECT_TRUE(all.shown.empty());
    EXPECT_EQ(ReadFileBytes(FileOf(1000)), before);
    EXPECT_EQ(store.CountEarned(1000), 5);
    EXPECT_EQ(store.CountEarnedInGame(1000, 400), 0);
    EXPECT_EQ(store.CountEarnedInGame(1000, -1), 0);
}

TEST_F(AchievementStoreTest, SwitchingPlayersReloadsTheirOwnFlags) {
    store.Award(1000, 265, 1);
    store.Award(1001, 266, 2);
    EXPECT_EQ(store.GetLoadedPlayerId(), 1001);
    EXPECT_TRUE(store.IsEarned(1000, 265, 1));
    EXPECT_EQ(store.GetLoadedPlayerId(), 1000);
    EXPECT_FALSE(store.IsEarned(1000, 266, 2));
    EXPECT_TRUE(store.IsEarned(1001, 266, 2));
    EXPECT_EQ(store.CountEarned(1001), 1);
    EXPECT_EQ(store.CountEarned(1000), 1);

    // A file changed behind the store's back is seen after a switch.
    Bytes changed(10800, 0);
    // Byte 10799 is the last flag of the last game, 359 * 30 + 29, so the count covers the table
    // to its end.
    changed[0] = changed[1] = changed[10799] = 1;
    WriteFileBytes(FileOf(1001), changed);
    EXPECT_EQ(store.CountEarned(1000), 1);
    // Player 1000 was loaded until now, so this question has to read the changed file.
    EXPECT_EQ(store.CountEarned(1001), 3);
}

TEST_F(AchievementStoreTest, FilesOfWrongLengthOrContent) {
    // Short: only its flags count; values other than 1 are not earned.
    Bytes shortFile(100, 0);
    shortFile[5] = 1;
    // A flag counts as earned when it is exactly 1, not when it is merely non-zero.
    shortFile[6] = 2;
    shortFile[7] = 0xFF;
    WriteFileBytes(FileOf(1002), shortFile);
    EXPECT_EQ(store.CountEarned(1002), 1);
    EXPECT_TRUE(store.IsEarned(1002, 0, 5));
    EXPECT_FALSE(store.IsEarned(1002, 0, 6));

    // Long: bytes after the 10,800 flags are ignored; the next save writes 10,800 bytes.
    Bytes longFile(20000, 1);
    WriteFileBytes(FileOf(1003), longFile);
    EXPECT_EQ(store.CountEarned(1003), 10800);
    store.SetPopupHost(nullptr);
    store.Award(1003, GameIdPrizeVault, 0); // already earned: nothing written
    EXPECT_EQ(ReadFileBytes(FileOf(1003)).size(), 20000u);

    // Random bytes: counts stay within the table.
    Bytes noise(10800);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 37 + 11);
    WriteFileBytes(FileOf(1004), noise);
    const int count = store.CountEarned(1004);
    EXPECT_GE(count, 0);
    EXPECT_LE(count, 10800);
    int inGames = 0;
    for (int game = 0; game < 360; ++game)
        inGames += store.CountEarnedInGame(1004, game);
    EXPECT_EQ(inGames, count);
}

TEST_F(AchievementStoreTest, AnEmptyFileHoldsNothingAndTheNextAwardWritesItWhole) {
    // An empty file can be read and so may be replaced by the next save, unlike one that refuses
    // to open.
    WriteFileBytes(FileOf(1005), Bytes());
    EXPECT_EQ(store.CountEarned(1005), 0);
    EXPECT_FALSE(store.IsEarned(1005, 0, 0));
    store.Award(1005, 262, 4);
    const Bytes file = ReadFileBytes(FileOf(1005));
    ASSERT_EQ(file.size(), 10800u);
    EXPECT_EQ(file[262 * 30 + 4], 1);
}

TEST_F(AchievementStoreTest, AFileThatCannotBeReadIsKeptAndThePlayerTold) {
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    std::vector<std::string> log;
    // The sink refers to the local log, so the old one must be put back before the test ends.
    const Platform::LogSink oldSink = Platform::SetLogSink([&](const std::string& line) { log.push_back(line); });
    Bytes earned(10800, 0);
    // Forty flags fill game 260 and the first ten of game 261, so a file overwritten by the nearly
    // empty table in memory would be noticed.
    for (int i = 0; i < 40; ++i)
        earned[static_cast<size_t>(260 * 30 + i)] = 1;
    WriteFileBytes(FileOf(1000), earned);
    chmod(FileOf(1000).c_str(), 0);
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        // The count is 0 because nothing could be read, but the store must not take this for a new
        // player whose file it may write.
        EXPECT_EQ(store.CountEarned(1000), 0);
        store.Award(1000, 262, 3); // earned in memory, but the file is not replaced
        EXPECT_TRUE(store.IsEarned(1000, 262, 3));
        EXPECT_FALSE(store.Save());
        store.Award(1001, 262, 3); // another player's file is written as ever
    }
    Platform::SetLogSink(oldSink);
    chmod(FileOf(1000).c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(FileOf(1000)), earned);
    EXPECT_EQ(ReadFileBytes(FileOf(1001)).size(), 10800u);
    bool named = false;
    for (const std::string& line : log)
        named = named || (line.find("ACH00000001000003e8.dat") != std::string::npos &&
                          line.find("Permission denied") != std::string::npos);
    EXPECT_TRUE(named);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SavedRecordUnreadableCaption ? 1 : 0;
    // Reading, awarding and saving all met the same unreadable file, yet the player is told once.
    EXPECT_EQ(told, 1u);
    Platform::StartSavedRecordSession();
}

TEST_F(AchievementStoreTest, CountIsCachedUntilAnAward) {
    EXPECT_EQ(store.CountEarned(1000), 0);
    // A file written behind the store's back is not seen while the same player stays loaded.
    Bytes file(10800, 0);
    file[0] = 1;
    WriteFileBytes(FileOf(1000), file);
    EXPECT_EQ(store.CountEarned(1000), 0);
    // The save replaces the file with the table in memory, so the flag written behind the store's
    // back is lost.
    store.Award(1000, 261, 0); // the award makes the total stale and the save keeps memory's view
    EXPECT_EQ(store.CountEarned(1000), 1);
    store.Load(1000);
    // Load() reads from disk again; a count of 1 and not 2 confirms that the outside flag is gone
    // from the file.
    EXPECT_EQ(store.CountEarned(1000), 1);
}

TEST_F(AchievementStoreTest, WithoutAFolderNothingIsReadOrWritten) {
    AchievementStore bare;
    // The file is full of earned flags, so a store that read it would count 10,800 and not 0.
    WriteFileBytes(FileOf(1000), Bytes(10800, 1));
    EXPECT_EQ(bare.CountEarned(1000), 0);
    bare.Award(1000, 262, 1);
    EXPECT_TRUE(bare.IsEarned(1000, 262, 1));
    EXPECT_FALSE(bare.Save());
    EXPECT_EQ(ReadFileBytes(FileOf(1000)), Bytes(10800, 1));
}

TEST_F(AchievementStoreTest, BuiltInPageRuleWithoutAViewer) {
    store.SetPopupHost(nullptr);
    // With no host the store uses its own rule: 260 to 285 with both ends, and 289 by itself. The
    // second list tries the neighbours of these.
    for (int id : {260, 285, 289, 270})
        store.Award(1000, id, 0);
    for (int id : {259, 286, 288, 290, 144})
        store.Award(1000, id, 0);
    EXPECT_EQ(store.CountEarned(1000), 4);
    EXPECT_TRUE(store.IsEarned(1000, 289, 0));
    EXPECT_FALSE(store.IsEarned(1000, 286, 0));
}

// The viewer may ask about another player from inside the pop-up; the award is on disk already.
TEST_F(AchievementStoreTest, PopupThatSwitchesPlayersLosesNothing) {
    struct SwitchingViewer : AchievementPopupHost {
        AchievementStore* store = nullptr;
        bool HasPage(int) const override { return true; }
        // Calls back into the store during the award and makes it load player 2000, which replaces
        // the flags in memory. The award must be saved before this call and must not rely on the
        // loaded flags after it.
        void ShowUnlockedPopup(int, int, bool) override { store->CountEarned(2000); }
    } switching;
    switching.store = &store;
    store.SetPopupHost(&switching);
    store.Award(1000, 263, 4);
    // Loads player 1000 again from disk, so the flag can only come from the saved file.
    EXPECT_TRUE(store.IsEarned(1000, 263, 4));
    EXPECT_EQ(ReadFileBytes(FileOf(1000)).at(263 * 30 + 4), 1);
}

// A plain TEST, because the fixture's own store would already be registered as the global one. The
// second store does not take the place of the first.
TEST(AchievementStoreSingleton, FirstStoreRegistersAndDestructorClears) {
    EXPECT_EQ(GetAchievementStore(), nullptr);
    {
        AchievementStore a;
        AchievementStore b;
        EXPECT_EQ(GetAchievementStore(), &a);
    }
    EXPECT_EQ(GetAchievementStore(), nullptr);
}

} // namespace
