// Records saved together: none of them changes on disk before the batch ends, all of them change
// at its end, and a record that cannot be written keeps the others as they were. A game stopped
// inside a batch leaves every record old.
#include "platform/SavedRecordBatch.h"

#include "platform/Files.h"
#include "platform/InterruptedSaves.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Both constants name records under the test root, one with forward slashes and one with
// backslashes. The tests pass only if WriteSavedRecord resolves them to the same two files that
// SetUp creates through root.Path.
constexpr const char* Board = "../../Stats/Ulmarch/000003E8-00000004.sav";
constexpr const char* Player = "..\\..\\SavedData\\Ulmarch\\00000001000003e8.dat";

// Starts every test with two old records on disk and a captured log. The old contents (1,1,1 and
// 2,2) differ from every value the tests write, so a comparison shows whether a record is old or
// new.
class SavedRecordBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::StartSavedRecordSession();
        // The sink captures `this`, so TearDown has to put the old one back before the fixture and
        // its log are destroyed.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        WriteFileBytes(root.Path("Stats/Ulmarch/000003E8-00000004.sav"), {1, 1, 1});
        WriteFileBytes(root.Path("SavedData/Ulmarch/00000001000003e8.dat"), {2, 2});
    }
    void TearDown() override {
        Platform::SetLogSink(oldSink_);
        Platform::TakeShownMessageBoxes();
        // A second session start, so that what this test did to the session is not carried into
        // the next test.
        Platform::StartSavedRecordSession();
    }

    Bytes BoardOnDisk() const { return ReadFileBytes(root.Path("Stats/Ulmarch/000003E8-00000004.sav")); }
    Bytes PlayerOnDisk() const { return ReadFileBytes(root.Path("SavedData/Ulmarch/00000001000003e8.dat")); }

    // The names in the two save folders that are not the two records.
    std::vector<std::string> OtherFiles() const {
        // A record waiting in a batch lies beside its target under another name, so this list
        // shows how many are waiting or were left behind.
        std::vector<std::string> names;
        for (const char* folder : {"Stats/Ulmarch", "SavedData/Ulmarch"})
            for (const auto& entry : fs::directory_iterator(root.Path(folder))) {
                const std::string name = entry.path().filename().string();
                if (name != "000003E8-00000004.sav" && name != "00000001000003e8.dat") names.push_back(name);
            }
        return names;
    }

    TempGameRoot root;
    std::vector<std::string> log;

private:
    // The sink that was in place before SetUp, held until TearDown restores it.
    Platform::LogSink oldSink_;
};

} // namespace

TEST_F(SavedRecordBatchTest, RecordsChangeOnlyWhenTheBatchEndsAndThenAllOfThem) {
    {
        // The inner scope is the point of the test: the batch ends in its destructor at the
        // closing brace, with no call to Commit.
        Platform::SavedRecordBatch together("Test");
        ASSERT_EQ(Platform::SavedRecordBatch::Current(), &together);
        ASSERT_TRUE(Platform::WriteSavedRecord("Test", Board, Bytes{9, 9, 9}));
        ASSERT_TRUE(Platform::WriteSavedRecord("Test", Player, Bytes{8, 8}));
        // Written and synced beside the records, not yet over them.
        EXPECT_EQ(BoardOnDisk(), (Bytes{1, 1, 1}));
        EXPECT_EQ(PlayerOnDisk(), (Bytes{2, 2}));
        // One waiting file for each of the two records.
        EXPECT_EQ(OtherFiles().size(), 2u);
    }
    EXPECT_EQ(BoardOnDisk(), (Bytes{9, 9, 9}));
    EXPECT_EQ(PlayerOnDisk(), (Bytes{8, 8}));
    EXPECT_TRUE(OtherFiles().empty());
    EXPECT_EQ(Platform::SavedRecordBatch::Current(), nullptr);
    // Outside a batch a record is saved at once again.
    ASSERT_TRUE(Platform::WriteSavedRecord("Test", Player, Bytes{7, 7}));
    EXPECT_EQ(PlayerOnDisk(), (Bytes{7, 7}));
}

TEST_F(SavedRecordBatchTest, ARecordThatCannotBeWrittenKeepsTheOthersOfTheBatchUnchanged) {
    // A folder where the player's record would go: its save fails.
    fs::remove(root.Path("SavedData/Ulmarch/00000001000003e8.dat"));
    // WriteSavedRecord already returns false for this target, before the batch is committed.
    fs::create_directories(root.Path("SavedData/Ulmarch/00000001000003e8.dat"));
    // Starts as true so that the check below can pass only on the value Commit returned.
    bool committed = true;
    {
        Platform::SavedRecordBatch together("Test");
        // The board is written first and succeeds, so the batch holds a good record that it must
        // give up when the next one fails.
        EXPECT_TRUE(Platform::WriteSavedRecord("Test", Board, Bytes{9, 9, 9}));
        EXPECT_FALSE(Platform::WriteSavedRecord("Test", Player, Bytes{8, 8}));
        committed = together.Commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(BoardOnDisk(), (Bytes{1, 1, 1}));
    EXPECT_TRUE(OtherFiles().empty()) << "the board's temporary file is removed";
    bool told = false;
    // Both names must stand on one line: the record that was held back and the one that caused it.
    for (const std::string& line : log)
        told = told || (line.find("Stats/Ulmarch/000003E8-00000004.sav not saved") != std::string::npos &&
                        line.find("00000001000003e8.dat") != std::string::npos);
    EXPECT_TRUE(told) << "the log says which record was not saved and why";
}

TEST_F(SavedRecordBatchTest, ABatchInsideAnotherJoinsIt) {
    {
        Platform::SavedRecordBatch outer("Test");
        {
            Platform::SavedRecordBatch inner("Test");
            // The inner batch does not become the current one, so the board written here is held
            // until `outer` ends.
            EXPECT_EQ(Platform::SavedRecordBatch::Current(), &outer);
            ASSERT_TRUE(Platform::WriteSavedRecord("Test", Board, Bytes{9, 9, 9}));
        }
        EXPECT_EQ(BoardOnDisk(), (Bytes{1, 1, 1})) << "the inner batch's end commits nothing";
        ASSERT_TRUE(Platform::WriteSavedRecord("Test", Player, Bytes{8, 8}));
    }
    EXPECT_EQ(BoardOnDisk(), (Bytes{9, 9, 9}));
    EXPECT_EQ(PlayerOnDisk(), (Bytes{8, 8}));
}

TEST_F(SavedRecordBatchTest, AGameStoppedInsideABatchLeavesEveryRecordOldAndTheStartRemovesWhatItLeft) {
    // The child works on the same folders as the parent, so the parent can look at what a stopped
    // process left on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game dies between the two writes' syncs and the renames.
        Platform::SavedRecordBatch together("Test");
        Platform::WriteSavedRecord("Test", Board, Bytes{9, 9, 9});
        Platform::WriteSavedRecord("Test", Player, Bytes{8, 8});
        // _exit runs no destructors, so `together` neither commits nor cleans up in the child.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(BoardOnDisk(), (Bytes{1, 1, 1}));
    EXPECT_EQ(PlayerOnDisk(), (Bytes{2, 2}));
    // Exactly two leftovers are required here, because the removal below is expected to count one
    // per folder, 1 + 1 = 2.
    ASSERT_EQ(OtherFiles().size(), 2u);

    // The first folder is given in lower case although it is Stats/Ulmarch on disk, so the lookup
    // has to ignore case.
    EXPECT_EQ(Platform::RemoveInterruptedSaves({"../../stats/ulmarch", {"*.sav"}}) +
                  Platform::RemoveInterruptedSaves({"../../SavedData/Ulmarch", {"*.dat"}}),
              2);
    EXPECT_TRUE(OtherFiles().empty());
    // The patterns *.sav and *.dat also fit the names of the records themselves, which must
    // survive the removal.
    EXPECT_EQ(BoardOnDisk(), (Bytes{1, 1, 1}));
    EXPECT_EQ(PlayerOnDisk(), (Bytes{2, 2}));
}
