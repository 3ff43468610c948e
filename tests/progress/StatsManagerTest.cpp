/*
 * Checks how per-player, per-game statistics records are named, written, read back and deleted
 * under a game root. Most tests send a generated byte pattern through the manager and compare the
 * return value and the raw file, so a wrong path and a wrong byte both show. The success codes
 * differ: a write returns 1, a read returns the number of bytes copied, and both return 0 on
 * failure. The two tests of failure reporting also capture log lines and message boxes, which live
 * outside the fixture and have to be reset around each test.
 */
#include "progress/StatsManager.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes step by 7 and wrap at 256, so Pattern(3, 250) gives 250, 1, 8. Two patterns with different
// seeds differ at every index, and a longer pattern begins with the shorter one of the same seed;
// the comparisons of prefixes and of mixed-up files rely on both.
Bytes Pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(seed + i * 7);
    return b;
}

class StatsManagerTest : public ::testing::Test {
protected:
    // Declared before the manager, so it is constructed first and destroyed last.
    TempGameRoot root;
    StatsManager stats{nullptr, "Ulmarch"};

    std::string StatsPath(const std::string& name) const { return root.Path("Stats/Ulmarch/" + name); }
};

// Player comes before game here, as in the file name, while the manager's functions take game
// first. Swapping the two compiles without complaint because both are int.
struct NameCase {
    int player;
    int game;
    bool dreamWorld;
    const char* expected;
};

// Player 1000 is 0x3E8 and game 260 is 0x104, which gives 000003E8-00000104. A negative player
// prints as its 32-bit two's complement, so -1 becomes FFFFFFFF.
TEST(StatsFileName, NumbersAreEightUpperCaseHexDigits) {
    const NameCase cases[] = {
        {1000, 260, false, "../../Stats/Ulmarch/000003E8-00000104.sav"},
        {1000, 260, true, "../../Stats/Ulmarch/000003E8-00000104DW.sav"},
        {-1, 260, false, "../../Stats/Ulmarch/FFFFFFFF-00000104.sav"},
        {-1, 4, true, "../../Stats/Ulmarch/FFFFFFFF-00000004DW.sav"},
        {0x7FFFABCD, 30816, false, "../../Stats/Ulmarch/7FFFABCD-00007860.sav"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(StatsManager::MakeStatsFileName("Ulmarch", c.game, c.player, c.dreamWorld), c.expected)
            << c.player << " " << c.game;
    }
    StatsManager stats(nullptr, "Other");
    EXPECT_EQ(stats.GetStatsFileName(1, 1001, false), "../../Stats/Other/000003E9-00000001.sav");
}

// Only the string is compared and no file is made, since 300 characters exceed the 255-byte name
// limit of common file systems.
TEST(StatsFileName, LongProfileNameIsNotCut) {
    const std::string profile(300, 'p');
    const std::string name = StatsManager::MakeStatsFileName(profile, 260, 1000, true);
    EXPECT_EQ(name, "../../Stats/" + profile + "/000003E8-00000104DW.sav");
}

TEST_F(StatsManagerTest, WriteCreatesTheMissingFolderAndStoresTheBytesAsGiven) {
    ASSERT_FALSE(fs::exists(root.Path("Stats")));
    const Bytes record = Pattern(112, 3);
    EXPECT_EQ(stats.WriteStats(260, 1000, record.data(), 112, false), 1);
    EXPECT_EQ(ReadFileBytes(StatsPath("000003E8-00000104.sav")), record);
    EXPECT_FALSE(fs::exists(StatsPath("000003E8-00000104DW.sav")));

    // A second write replaces the file whole, also with a shorter record.
    const Bytes shorter = Pattern(88, 9);
    // Going from 112 to 88 bytes would leave 24 stale bytes at the end if the old file were
    // overwritten in place without being truncated.
    EXPECT_EQ(stats.WriteStats(260, 1000, shorter.data(), 88, false), 1);
    EXPECT_EQ(ReadFileBytes(StatsPath("000003E8-00000104.sav")), shorter);
}

TEST_F(StatsManagerTest, MissingFileLeavesTheBufferUntouched) {
    Bytes buffer(112, 0xAB);
    EXPECT_EQ(stats.ReadStats(260, 1000, buffer.data(), 112, false), 0);
    EXPECT_EQ(buffer, Bytes(112, 0xAB));
}

// The count returned is the smaller of file size and requested length: 40 for a 40-byte file and a
// request of 112, then 88 for a 500-byte file and a request of 88.
TEST_F(StatsManagerTest, ShortFileFillsOnlyItsPrefixAndLongFileIsCut) {
    WriteFileBytes(StatsPath("000003E8-00000104.sav"), Pattern(40, 1));
    Bytes buffer(112, 0);
    EXPECT_EQ(stats.ReadStats(260, 1000, buffer.data(), 112, false), 40);
    Bytes expected = Pattern(40, 1);
    expected.resize(112, 0);
    EXPECT_EQ(buffer, expected);

    WriteFileBytes(StatsPath("000003E8-00000104.sav"), Pattern(500, 2));
    Bytes small(88, 0xEE);
    // Grows the vector from 88 to 100 bytes, so a copy that ignored the requested length would
    // change the last 12.
    small.resize(100, 0xEE); // guard bytes after the requested length
    EXPECT_EQ(stats.ReadStats(260, 1000, small.data(), 88, false), 88);
    Bytes head = Pattern(88, 2);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), small.begin()));
    EXPECT_EQ(Bytes(small.begin() + 88, small.end()), Bytes(12, 0xEE));
}

TEST_F(StatsManagerTest, DreamWorldAndRealWorldFilesNeverMix) {
    const Bytes real = Pattern(88, 10);
    const Bytes dream = Pattern(88, 90);
    stats.WriteStats(38, 1000, real.data(), 88, false);
    stats.WriteStats(38, 1000, dream.data(), 88, true);
    EXPECT_TRUE(fs::exists(StatsPath("000003E8-00000026DW.sav")));

    Bytes r(88, 0), d(88, 0);
    stats.ReadStats(38, 1000, r.data(), 88, false);
    stats.ReadStats(38, 1000, d.data(), 88, true);
    EXPECT_EQ(r, real);
    EXPECT_EQ(d, dream);

    // Both files exist at this point, so the two checks below prove that the flag picks which one
    // is removed.
    stats.DeleteStats(38, 1000, true);
    EXPECT_FALSE(fs::exists(StatsPath("000003E8-00000026DW.sav")));
    EXPECT_TRUE(fs::exists(StatsPath("000003E8-00000026.sav")));
    // Deleting a missing file is no error.
    stats.DeleteStats(38, 1000, true);
    stats.DeleteStats(39, 5, false);
}

TEST_F(StatsManagerTest, PlayersAndGamesHaveTheirOwnFiles) {
    const Bytes a = Pattern(88, 1), b = Pattern(88, 2);
    stats.WriteStats(38, 1000, a.data(), 88, false);
    stats.WriteStats(38, 1001, b.data(), 88, false);
    Bytes out(88, 0);
    // Player 1000 has a record for game 38 but none for 39, so a lookup that ignored the game
    // number would return 88 here.
    EXPECT_EQ(stats.ReadStats(39, 1000, out.data(), 88, false), 0);
    stats.ReadStats(38, 1001, out.data(), 88, false);
    EXPECT_EQ(out, b);
}

TEST_F(StatsManagerTest, BadArgumentsWriteAndReadNothing) {
    const Bytes record = Pattern(16, 1);
    EXPECT_EQ(stats.WriteStats(38, 1000, record.data(), -1, false), 0);
    EXPECT_EQ(stats.WriteStats(38, 1000, nullptr, 16, false), 0);
    EXPECT_FALSE(fs::exists(StatsPath("000003E8-00000026.sav")));

    // A valid record is stored first, so the zeros below come from the bad arguments and not from
    // a missing file.
    stats.WriteStats(38, 1000, record.data(), 16, false);
    Bytes buffer(16, 0x55);
    EXPECT_EQ(stats.ReadStats(38, 1000, buffer.data(), 0, false), 0);
    EXPECT_EQ(stats.ReadStats(38, 1000, buffer.data(), -5, false), 0);
    EXPECT_EQ(stats.ReadStats(38, 1000, nullptr, 16, false), 0);
    EXPECT_EQ(buffer, Bytes(16, 0x55));
}

TEST_F(StatsManagerTest, UnwritableFolderReportsZeroAndKeepsGoing) {
    // A file where the profile's statistics folder should be.
    WriteFileBytes(root.Path("Stats/Ulmarch"), Bytes{1, 2, 3});
    const Bytes record = Pattern(88, 1);
    EXPECT_EQ(stats.WriteStats(38, 1000, record.data(), 88, false), 0);
    Bytes buffer(88, 0x11);
    EXPECT_EQ(stats.ReadStats(38, 1000, buffer.data(), 88, false), 0);
    EXPECT_EQ(buffer, Bytes(88, 0x11));
}

TEST_F(StatsManagerTest, FolderNamesAreMatchedWithoutCase) {
    // A tree copied from a case-insensitive disk.
    WriteFileBytes(root.Path("stats/ULMARCH/000003E8-00000026.sav"), Pattern(88, 4));
    Bytes buffer(88, 0);
    EXPECT_EQ(stats.ReadStats(38, 1000, buffer.data(), 88, false), 88);
    EXPECT_EQ(buffer, Pattern(88, 4));
}

// The merged history of a game must not be lost to a file that could not be read: it is kept as it
// is, and the player hears of it once.
TEST_F(StatsManagerTest, AFileThatCannotBeReadIsNeverWrittenOverOrDeleted) {
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the old sink has to be put back before this
    // test returns.
    const Platform::LogSink oldSink = Platform::SetLogSink([&](const std::string& line) { log.push_back(line); });
    const Bytes history = Pattern(112, 110);
    const std::string file = StatsPath("000003E8-00000104.sav");
    WriteFileBytes(file, history);
    // Mode 0 blocks opening the file, but on POSIX removing or renaming over it depends on the
    // folder's permissions. The file therefore survives only if the manager itself declines to
    // replace or delete it.
    chmod(file.c_str(), 0);
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        // A machine's session ends: read, merge into what was read, write.
        Bytes stored(112, 0);
        EXPECT_EQ(stats.ReadStats(260, 1000, stored.data(), 112, false), 0);
        EXPECT_EQ(stored, Bytes(112, 0));
        const Bytes session = Pattern(112, 10);
        EXPECT_EQ(stats.WriteStats(260, 1000, session.data(), 112, false), 0);
        stats.DeleteStats(260, 1000, false); // the statistics screen's reset
        // The next session of the same game is not saved either; other files are.
        EXPECT_EQ(stats.ReadStats(260, 1000, stored.data(), 112, false), 0);
        EXPECT_EQ(stats.WriteStats(260, 1000, session.data(), 112, false), 0);
        // The dream world record is a separate file, so the refusal must apply to the one
        // unreadable path and not to the whole game.
        EXPECT_EQ(stats.WriteStats(260, 1000, session.data(), 112, true), 1);
    }
    Platform::SetLogSink(oldSink);
    // Access has to be restored before the comparison, because ReadFileBytes could not open a mode
    // 0 file as an ordinary user.
    chmod(file.c_str(), 0644);
    EXPECT_EQ(ReadFileBytes(file), history);
    bool named = false;
    for (const std::string& line : log)
        named = named || (line.find("000003E8-00000104.sav") != std::string::npos &&
                          line.find("Permission denied") != std::string::npos);
    EXPECT_TRUE(named);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SavedRecordUnreadableCaption ? 1 : 0;
    // Two reads, two writes and a delete met the unreadable file, yet a single box is expected.
    EXPECT_EQ(told, 1u);
    Platform::StartSavedRecordSession();
}

TEST_F(StatsManagerTest, AFailedWriteNamesTheFileAndTheReasonAndThePlayerIsToldOnce) {
    Platform::StartSavedRecordSession();
    Platform::TakeShownMessageBoxes();
    std::vector<std::string> log;
    const Platform::LogSink oldSink = Platform::SetLogSink([&](const std::string& line) { log.push_back(line); });
    WriteFileBytes(root.Path("Stats/Ulmarch"), Bytes{1, 2, 3}); // a file where the folder belongs
    const Bytes record = Pattern(88, 1);
    EXPECT_EQ(stats.WriteStats(38, 1000, record.data(), 88, false), 0);
    EXPECT_EQ(stats.WriteStats(39, 1000, record.data(), 88, false), 0);
    Platform::SetLogSink(oldSink);
    size_t named = 0;
    // The searched prefix stops before the last hex digit, so it matches both game 38 (00000026)
    // and game 39 (00000027). Each failed write must log its own line, hence 2, while the player
    // sees one box for both.
    for (const std::string& line : log)
        named += line.find("Stats/Ulmarch/000003E8-0000002") != std::string::npos &&
                         line.find("not a folder") != std::string::npos
                     ? 1
                     : 0;
    EXPECT_EQ(named, 2u);
    size_t told = 0;
    for (const Platform::ShownMessageBox& box : Platform::TakeShownMessageBoxes())
        told += box.caption == Platform::SaveFailedCaption ? 1 : 0;
    EXPECT_EQ(told, 1u);
    Platform::StartSavedRecordSession();
}

// Uses no fixture, because the fixture's own manager would already be registered and the first
// check would fail. Constructing a second manager must not displace the first, and after both are
// destroyed the global pointer must be null again.
TEST(StatsManagerSingleton, FirstManagerRegistersAndDestructorClears) {
    EXPECT_EQ(GetStatsManager(), nullptr);
    {
        StatsManager first(nullptr, "Ulmarch");
        StatsManager second(nullptr, "Ulmarch");
        EXPECT_EQ(GetStatsManager(), &first);
        EXPECT_EQ(first.GetProfileFolder(), "Ulmarch");
    }
    EXPECT_EQ(GetStatsManager(), nullptr);
}

} // namespace
