// The saved records' file rules: a record that is there but cannot be read is kept for the rest of
// the session, a save that fails names the file and the reason, and the player hears of each kind
// of trouble once a session.
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Drives the saved-record calls of Platform against real files under a temporary root and checks
// their return values, log lines, message boxes and the bytes left on disk. Kept records and the
// told-once state live in Platform, not in the fixture, so SetUp and TearDown both start a new
// session to keep tests apart. Log lines arrive through a sink that fills a vector, while message
// boxes are fetched, and thereby used up, on request. Trouble is staged with file modes while a
// NoFileAccessOverride is in scope, and the modes are put back before the contents are compared.
class FilesSavedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::StartSavedRecordSession();
        // Taking the boxes empties the list, so what an earlier test left behind is not counted
        // here.
        Platform::TakeShownMessageBoxes();
        // The sink captures this fixture, so it must not stay installed after the test ends.
        oldSink_ = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // Put back first: a line logged after the fixture is gone would otherwise be appended to a
        // destroyed vector.
        Platform::SetLogSink(oldSink_);
        Platform::TakeShownMessageBoxes();
        Platform::StartSavedRecordSession();
    }

    // The log lines that mention every one of the texts.
    size_t LinesMentioning(const std::vector<std::string>& texts) const {
        size_t count = 0;
        for (const std::string& line : log) {
            // The texts must all occur in one line; a name in one line and its reason in the next
            // count as no match.
            bool all = true;
            for (const std::string& t : texts)
                all = all && line.find(t) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }

    // Boxes with other captions are taken and dropped too, so a later call sees only what was
    // shown since this one.
    static std::vector<Platform::ShownMessageBox> BoxesCaptioned(const std::string& caption) {
        std::vector<Platform::ShownMessageBox> out;
        for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
            if (box.caption == caption) out.push_back(box);
        return out;
    }

    // The game's "../../X" paths lead to the same files as root.Path("X"), which is how the checks
    // reach them directly.
    TempGameRoot root;
    std::vector<std::string> log;

private:
    Platform::LogSink oldSink_;
};

TEST_F(FilesSavedRecordsTest, ARecordThatCannotBeReadIsKeptAndThePlayerToldOnce) {
    // Differs from the bytes offered to WriteSavedRecord below, so a replaced file would show in
    // the final comparison.
    const Bytes old{1, 1, 0, 110};
    WriteFileBytes(root.Path("SavedData/Ulmarch/first.sav"), old);
    WriteFileBytes(root.Path("SavedData/Ulmarch/second.sav"), old);
    // With mode 0 the file still exists but cannot be opened, which gives Unreadable rather than
    // Missing.
    chmod(root.Path("SavedData/Ulmarch/first.sav").c_str(), 0);
    chmod(root.Path("SavedData/Ulmarch/second.sav").c_str(), 0);
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        for (const char* name : {"first.sav", "second.sav"}) {
            const std::string path = std::string("..\\..\\SavedData\\Ulmarch\\") + name;
            // Starts with a byte in it, so finding it empty proves that a failed read clears the
            // buffer.
            Bytes bytes{5};
            EXPECT_EQ(Platform::ReadSavedRecord("Test", path, bytes), Platform::ReadOutcome::Unreadable);
            EXPECT_TRUE(bytes.empty());
            EXPECT_TRUE(Platform::IsSavedRecordKept(path));
            EXPECT_EQ(LinesMentioning({"Test", std::string("SavedData/Ulmarch/") + name, "Permission denied"}), 1u)
                << name;
            // What the game holds for it is not what is on disk: it must not replace the file.
            EXPECT_FALSE(Platform::WriteSavedRecord("Test", path, Bytes{0, 0, 0, 10}));
            // The log is not cleared between the calls, so the count covers the read and the
            // refused save together: two lines for this name.
            EXPECT_EQ(LinesMentioning({"Test", std::string("SavedData/Ulmarch/") + name, "not saved"}), 2u) << name;
        }
    }
    const auto boxes = BoxesCaptioned(Platform::SavedRecordUnreadableCaption);
    ASSERT_EQ(boxes.size(), 1u) << "told once a session";
    // The one box names the record that failed first; second.sav is reported in the log alone.
    EXPECT_NE(boxes[0].text.find("first.sav"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("Permission denied"), std::string::npos) << boxes[0].text;
    EXPECT_TRUE(BoxesCaptioned(Platform::SaveFailedCaption).empty()) << "nothing failed to be written";

    chmod(root.Path("SavedData/Ulmarch/first.sav").c_str(), 0644);
    chmod(root.Path("SavedData/Ulmarch/second.sav").c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(root.Path("SavedData/Ulmarch/first.sav")), old);
    EXPECT_EQ(ReadFileBytes(root.Path("SavedData/Ulmarch/second.sav")), old);

    // Other records are saved as ever.
    EXPECT_TRUE(Platform::WriteSavedRecord("Test", "../../SavedData/Ulmarch/third.sav", Bytes{3}));
    EXPECT_EQ(ReadFileBytes(root.Path("SavedData/Ulmarch/third.sav")), Bytes{3});
}

TEST_F(FilesSavedRecordsTest, AMissingRecordIsNoTrouble) {
    Bytes bytes{5};
    EXPECT_EQ(Platform::ReadSavedRecord("Test", "../../SavedData/Ulmarch/none.sav", bytes),
              Platform::ReadOutcome::Missing);
    EXPECT_TRUE(bytes.empty());
    // A missing record must not count as kept, or the first save of a new record would be refused.
    EXPECT_FALSE(Platform::IsSavedRecordKept("../../SavedData/Ulmarch/none.sav"));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    EXPECT_TRUE(Platform::WriteSavedRecord("Test", "../../SavedData/Ulmarch/none.sav", Bytes{7, 8}));
    EXPECT_EQ(ReadFileBytes(root.Path("SavedData/Ulmarch/none.sav")), (Bytes{7, 8}));
}

TEST_F(FilesSavedRecordsTest, FailedSavesNameTheFileAndTheReasonAndThePlayerIsToldOnce) {
    WriteFileBytes(root.Path("SavedData/Ulmarch/player.dat"), Bytes{1, 2, 3});
    // Only the folder is locked. player.dat keeps its own mode, yet saving it fails, because a
    // save puts a new file in the folder instead of writing over the old one.
    chmod(root.Path("SavedData/Ulmarch").c_str(), 0555); // a read-only save folder
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        EXPECT_FALSE(Platform::WriteSavedRecord("Roster", "../../SavedData/Ulmarch/player.dat", Bytes{9}));
        EXPECT_FALSE(Platform::WriteSavedRecord("Settings", "../../SavedData/Ulmarch/settings.sav", Bytes{9}));
        EXPECT_FALSE(Platform::WriteSavedRecord("Roster", "../../SavedData/Ulmarch/player.dat", Bytes{9}));
    }
    chmod(root.Path("SavedData/Ulmarch").c_str(), 0755);
    // Every failed save logs its own line, repeats included: two for player.dat and one for
    // settings.sav, against a single box for all three.
    EXPECT_EQ(LinesMentioning({"Roster", "SavedData/Ulmarch/player.dat", "Permission denied"}), 2u);
    EXPECT_EQ(LinesMentioning({"Settings", "SavedData/Ulmarch/settings.sav", "Permission denied"}), 1u);
    const auto boxes = BoxesCaptioned(Platform::SaveFailedCaption);
    ASSERT_EQ(boxes.size(), 1u) << "told once a session, however many saves fail";
    EXPECT_NE(boxes[0].text.find("player.dat"), std::string::npos) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("Permission denied"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(ReadFileBytes(root.Path("SavedData/Ulmarch/player.dat")), (Bytes{1, 2, 3}));
    EXPECT_FALSE(fs::exists(root.Path("SavedData/Ulmarch/settings.sav")));

    // The next session tells again.
    Platform::StartSavedRecordSession();
    // This failure does not depend on permissions, so it needs no override even when run as root.
    fs::create_directories(root.Path("SavedData/Ulmarch/blocked.sav")); // a folder where the file belongs
    EXPECT_FALSE(Platform::WriteSavedRecord("Roster", "../../SavedData/Ulmarch/blocked.sav", Bytes{9}));
    // The first session's box was already taken above, so this one can only come from the new
    // session.
    EXPECT_EQ(BoxesCaptioned(Platform::SaveFailedCaption).size(), 1u);
    EXPECT_EQ(LinesMentioning({"Roster", "SavedData/Ulmarch/blocked.sav", "folder"}), 1u);
}

TEST_F(FilesSavedRecordsTest, ARecordReadLaterInTheSessionIsSavedAgain) {
    WriteFileBytes(root.Path("Stats/Ulmarch/stats.sav"), Bytes{4, 4});
    chmod(root.Path("Stats/Ulmarch/stats.sav").c_str(), 0);
    Bytes bytes;
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        EXPECT_EQ(Platform::ReadSavedRecord("Stats", "../../Stats/Ulmarch/stats.sav", bytes),
                  Platform::ReadOutcome::Unreadable);
    }
    chmod(root.Path("Stats/Ulmarch/stats.sav").c_str(), 0644);
    // The file is readable and writable again by now, so the refusal comes from the kept mark
    // alone; a change of mode does not lift it.
    EXPECT_FALSE(Platform::WriteSavedRecord("Stats", "../../STATS/ulmarch/stats.sav", Bytes{1}))
        << "the same file, whatever the letter case it is named with";
    // A successful read lifts the mark: the caller now holds what is on disk, so saving can no
    // longer lose unseen contents.
    EXPECT_EQ(Platform::ReadSavedRecord("Stats", "../../Stats/Ulmarch/stats.sav", bytes), Platform::ReadOutcome::Read);
    EXPECT_EQ(bytes, (Bytes{4, 4}));
    EXPECT_FALSE(Platform::IsSavedRecordKept("../../Stats/Ulmarch/stats.sav"));
    EXPECT_TRUE(Platform::WriteSavedRecord("Stats", "../../Stats/Ulmarch/stats.sav", Bytes{5, 5}));
    EXPECT_EQ(ReadFileBytes(root.Path("Stats/Ulmarch/stats.sav")), (Bytes{5, 5}));
}

TEST_F(FilesSavedRecordsTest, ANewSessionForgetsTheKeptRecords) {
    WriteFileBytes(root.Path("SavedData/Ulmarch/a.sav"), Bytes{1});
    chmod(root.Path("SavedData/Ulmarch/a.sav").c_str(), 0);
    Bytes bytes;
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        EXPECT_EQ(Platform::ReadSavedRecord("Test", "../../SavedData/Ulmarch/a.sav", bytes),
                  Platform::ReadOutcome::Unreadable);
    }
    chmod(root.Path("SavedData/Ulmarch/a.sav").c_str(), 0644);
    // Unlike in the test before, no successful read comes in between; the new session by itself
    // clears the mark and lets the save through.
    Platform::StartSavedRecordSession();
    EXPECT_FALSE(Platform::IsSavedRecordKept("../../SavedData/Ulmarch/a.sav"));
    EXPECT_TRUE(Platform::WriteSavedRecord("Test", "../../SavedData/Ulmarch/a.sav", Bytes{2}));
}

} // namespace
