#include "platform/Files.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

void Touch(const std::string& path, const std::string& content = "") {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(FilesTest, NormalisePathTurnsBackslashesAndCollapsesRuns) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"..\\..\\SavedData\\Ulmarch\\ServerVars.dat", "../../SavedData/Ulmarch/ServerVars.dat"},
        {"../..//Slots//Downloads/", "../../Slots/Downloads/"},
        {"a\\\\b\\/c", "a/b/c"},
        {"", ""},
        {"plain.txt", "plain.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::NormalisePath(c.in), c.out) << c.in;
}

TEST(FilesTest, ResolvePathFindsEntriesWhateverTheirLetterCase) {
    TempGameRoot root;
    Touch(root.Path("Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw"));
    const std::string asked = "..\\..\\slots\\DOWNLOADS\\downloads07\\vessmark\\gfx\\vessmarkslotobj.RAW";
    EXPECT_EQ(Platform::ResolvePath(asked), "../../Slots/Downloads/Downloads07/Vessmark/Gfx/VessmarkSlotObj.raw");
    EXPECT_TRUE(Platform::FileExists(asked));
    EXPECT_FALSE(Platform::FolderExists(asked));
    EXPECT_TRUE(Platform::FolderExists("../../SLOTS/downloads"));
}

TEST(FilesTest, ResolvePathPrefersAnExactMatchAndKeepsMissingParts) {
    TempGameRoot root;
    Touch(root.Path("Data/file.txt"), "lower");
    Touch(root.Path("Data/FILE.txt"), "upper");
    EXPECT_EQ(Platform::ResolvePath("../../data/FILE.txt"), "../../Data/FILE.txt");
    EXPECT_EQ(Platform::ResolvePath("../../data/Missing/Deeper.bin"), "../../Data/Missing/Deeper.bin");
}

TEST(FilesTest, WriteFileAtomicCreatesFoldersAndReplacesWholeFile) {
    TempGameRoot root;
    const std::string path = "..\\..\\SavedData\\Ulmarch\\record.dat";
    ASSERT_TRUE(Platform::WriteFileAtomic(path, std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Slurp(root.Path("SavedData/Ulmarch/record.dat")), std::string("\x01\x02\x03\x04\x05", 5));
    ASSERT_TRUE(Platform::WriteFileAtomic(path, std::vector<uint8_t>{9}));
    EXPECT_EQ(Slurp(root.Path("SavedData/Ulmarch/record.dat")), "\x09");
    // No temporary file is left beside the record.
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(root.Path("SavedData/Ulmarch"))) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

TEST(FilesTest, WriteFileAtomicWritesIntoAnExistingFolderOfOtherCase) {
    TempGameRoot root;
    fs::create_directories(root.Path("SavedData/Ulmarch"));
    ASSERT_TRUE(Platform::WriteFileAtomic("../../saveddata/ULMARCH/x.sav", std::vector<uint8_t>{7}));
    EXPECT_TRUE(fs::exists(root.Path("SavedData/Ulmarch/x.sav")));
    EXPECT_FALSE(fs::exists(root.Path("saveddata")));
}

TEST(FilesTest, FailedWriteLeavesTheOldFileAlone) {
    TempGameRoot root;
    Touch(root.Path("Saved/keep.dat"), "old contents");
    chmod(root.Path("Saved").c_str(), 0555);
    const bool canWriteAnyway = access(root.Path("Saved").c_str(), W_OK) == 0; // root ignores modes
    const bool ok = Platform::WriteFileAtomic("../../Saved/keep.dat", std::vector<uint8_t>{1});
    chmod(root.Path("Saved").c_str(), 0755);
    if (!canWriteAnyway) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(Slurp(root.Path("Saved/keep.dat")), "old contents");
    }
    // A folder standing where the file should go is never replaced.
    fs::create_directories(root.Path("Saved/dir.dat"));
    EXPECT_FALSE(Platform::WriteFileAtomic("../../Saved/dir.dat", std::vector<uint8_t>{1}));
    EXPECT_TRUE(fs::is_directory(root.Path("Saved/dir.dat")));
}

TEST(FilesTest, ReadFileReportsMissingFiles) {
    TempGameRoot root;
    std::vector<uint8_t> bytes{1, 2};
    EXPECT_FALSE(Platform::ReadFile("../../nothing.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    Touch(root.Path("empty.bin"));
    EXPECT_TRUE(Platform::ReadFile("../../EMPTY.bin", bytes));
    EXPECT_TRUE(bytes.empty());
}

TEST(FilesTest, OpenFileForWritingCreatesFolders) {
    TempGameRoot root;
    FILE* f = Platform::OpenFile("..\\..\\Stats\\Ulmarch\\a.sav", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(Slurp(root.Path("Stats/Ulmarch/a.sav")), "x");
    EXPECT_EQ(Platform::OpenFile("../../Stats/none/b.sav", "rb"), nullptr);
    EXPECT_FALSE(fs::exists(root.Path("Stats/none")));
}

TEST(FilesTest, DeleteFileRemovesOnlyThatFile) {
    TempGameRoot root;
    Touch(root.Path("a/b.dat"));
    EXPECT_TRUE(Platform::DeleteFile("../../A/B.DAT"));
    EXPECT_FALSE(fs::exists(root.Path("a/b.dat")));
    EXPECT_FALSE(Platform::DeleteFile("../../a/b.dat"));
}

TEST(FilesTest, WildcardMatchIgnoresCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"00000001*.dat", "00000001000003e8.dat", true}, {"00000001*.dat", "00000001000003E8.DAT", true},
        {"00000001*.dat", "00000002000003e8.dat", false}, {"*.mp3", ".mp3", true},
        {"*.mp3", "song.mp3.txt", false},                 {"a?c", "abc", true},
        {"a?c", "ac", false},                             {"*", "", true},
        {"*a*b*", "xxaxxbxx", true},                      {"*a*b", "xxaxxbxxc", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Platform::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FilesTest, ListFolderIsSortedFilteredAndMarksFolders) {
    TempGameRoot root;
    Touch(root.Path("SavedData/Ulmarch/00000001000003e9.dat"), "123");
    Touch(root.Path("SavedData/Ulmarch/00000001000003e8.dat"));
    Touch(root.Path("SavedData/Ulmarch/00000002000003e8.dat"));
    Touch(root.Path("SavedData/Ulmarch/ServerVars.dat"));
    fs::create_directories(root.Path("SavedData/Ulmarch/00000001ffffffff.dat"));
    const auto entries = Platform::ListFolder("..\\..\\SavedData\\ulmarch\\00000001*.dat");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "00000001000003e8.dat");
    EXPECT_EQ(entries[1].name, "00000001000003e9.dat");
    EXPECT_EQ(entries[1].size, 3u);
    EXPECT_FALSE(entries[1].isFolder);
    EXPECT_EQ(entries[2].name, "00000001ffffffff.dat");
    EXPECT_TRUE(entries[2].isFolder);
    EXPECT_TRUE(Platform::ListFolder("../../NoSuchFolder/*").empty());
}
