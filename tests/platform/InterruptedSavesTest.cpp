// The start-up's sweep of the temporary files that interrupted saves left: only in the places it is
// given (and their sub-folders when they say so), only files named after the records saved there.
#include "platform/InterruptedSaves.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class InterruptedSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override { Platform::SetLogSink(oldSink_); }

    TempGameRoot root;
    std::vector<std::string> log_;

private:
    Platform::LogSink oldSink_;
};

struct Leftover {
    const char* path; // from the game root
    bool removed;
};

TEST_F(InterruptedSavesTest, RemovesTheRecordsTemporaryFilesInTheFolderAndBelowItOnly) {
    const std::string own = std::to_string(static_cast<long>(getpid()));
    const Leftover files[] = {
        {"Saves/00000001000003e8.dat.tmp4242", true},       // a record's, in the folder
        {"Saves/NPCs/0000000100000007.dat.tmp17", true},    // in a sub-folder
        {"Saves/Deep/Er/settings-000003E8.SAV.tmp3", true}, // deeper, letter case of the record ignored
        {"Saves/00000001000003e8.dat", false},              // the record itself
        {"Saves/notes.txt.tmp4242", false},                 // not a record saved there
        {"Saves/00000001000003e8.dat.tmp", false},          // no process number
        {"Saves/00000001000003e8.dat.tmp12x", false},       // not a process number
        {"Saves/.tmp55", false},                            // no record's name
        {"Elsewhere/00000001000003e8.dat.tmp4242", false},  // beside the folder, not in it
        {"0000000100000002.dat.tmp4242", false},            // in the root above it
    };
    for (const Leftover& f : files)
        WriteFileBytes(root.Path(f.path), {1});
    // This process's own: a save under way on another thread.
    WriteFileBytes(root.Path("Saves/NPCs/ServerVars.dat.tmp" + own), {1});
    // A folder is never removed, whatever its name.
    fs::create_directories(root.Path("Saves/old.dat.tmp77"));

    EXPECT_EQ(Platform::RemoveInterruptedSaves({"../../saves", {"*.dat", "*.sav"}, true}), 3);
    for (const Leftover& f : files)
        EXPECT_EQ(fs::exists(root.Path(f.path)), !f.removed) << f.path;
    EXPECT_TRUE(fs::exists(root.Path("Saves/NPCs/ServerVars.dat.tmp" + own)));
    EXPECT_TRUE(fs::is_directory(root.Path("Saves/old.dat.tmp77")));
    size_t told = 0;
    for (const std::string& line : log_)
        told += line.find("removed") != std::string::npos && line.find(".tmp") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 3u);
}

TEST_F(InterruptedSavesTest, AFolderWithoutItsSubFoldersKeepsWhatLiesBelowIt) {
    WriteFileBytes(root.Path("UlmarchMP3Directory.txt.tmp99"), {1});
    WriteFileBytes(root.Path("Stats/Ulmarch/FFFFFFFF-00000104.sav.tmp99"), {1});
    WriteFileBytes(root.Path("SomeoneElses.txt.tmp99"), {1});
    EXPECT_EQ(Platform::RemoveInterruptedSaves({"../..", {"*MP3Directory.txt"}, false}), 1);
    EXPECT_FALSE(fs::exists(root.Path("UlmarchMP3Directory.txt.tmp99")));
    EXPECT_TRUE(fs::exists(root.Path("Stats/Ulmarch/FFFFFFFF-00000104.sav.tmp99")));
    EXPECT_TRUE(fs::exists(root.Path("SomeoneElses.txt.tmp99")));
    // A folder that is not there has nothing to remove.
    EXPECT_EQ(Platform::RemoveInterruptedSaves({"../../Nowhere", {"*"}, true}), 0);
}

} // namespace
