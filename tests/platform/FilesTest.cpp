#include "platform/Files.h"

#include "support/NoFileAccessOverride.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A search keeps what folders it listed for the searches after it; a folder changed since (a file
// made, removed or renamed, a folder put in another's place) is listed again, whenever the change
// comes: in the same clock tick as the listing or long after.
TEST(FilesTest, ResolvePathSeesWhatChangedInAFolderItListedBefore) {
    TempGameRoot root;
    Touch(root.Path("Gfx/Other.png"));
    const std::string asked = "../../gfx/picture.png";
    for (int pause : {0, 30}) {
        SCOPED_TRACE(testing::Message() << pause << " ms between the changes and the searches");
        const auto settle = [pause] {
            if (pause) usleep(static_cast<useconds_t>(pause) * 1000);
        };
        settle();
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/picture.png") << "nothing there yet";
        settle();
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/picture.png");
        Touch(root.Path("Gfx/Picture.PNG"));
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/Picture.PNG") << "made after the folder was listed";
        settle();
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/Picture.PNG");
        fs::rename(root.Path("Gfx/Picture.PNG"), root.Path("Gfx/PICTURE.png"));
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/PICTURE.png") << "renamed";
        settle();
        fs::remove(root.Path("Gfx/PICTURE.png"));
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/picture.png") << "removed";
        // Another folder under the same name, in the old one's place.
        settle();
        fs::rename(root.Path("Gfx"), root.Path("Gone"));
        Touch(root.Path("Gfx/PiCtUrE.png"));
        EXPECT_EQ(Platform::ResolvePath(asked), "../../Gfx/PiCtUrE.png") << "a new folder of the same name";
        fs::remove_all(root.Path("Gfx"));
        fs::rename(root.Path("Gone"), root.Path("Gfx"));
    }
}

TEST(FilesTest, ResolvePathPrefersAnExactMatchAndKeepsMissingParts) {
    TempGameRoot root;
    Touch(root.Path("Data/file.txt"), "lower");
    Touch(root.Path("Data/FILE.txt"), "upper");
    EXPECT_EQ(Platform::ResolvePath("../../data/FILE.txt"), "../../Data/FILE.txt");
    EXPECT_EQ(Platform::ResolvePath("../../data/Missing/Deeper.bin"), "../../Data/Missing/Deeper.bin");
}

TEST(FilesTest, WriteFileAtomicCreatesFoldersAndReplacesWholeFile) {
    // Synced to the disk as the game writes, and unsynced as the other unit tests write.
    for (const bool synced : {true, false}) {
        SCOPED_TRACE(synced ? "synced" : "unsynced");
        Platform::SetWritesSynced(synced);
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
    Platform::SetWritesSynced(false);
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
        {"00000001*.dat", "00000001000003e8.dat", true},
        {"00000001*.dat", "00000001000003E8.DAT", true},
        {"00000001*.dat", "00000002000003e8.dat", false},
        {"*.mp3", ".mp3", true},
        {"*.mp3", "song.mp3.txt", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*", "", true},
        {"*a*b*", "xxaxxbxx", true},
        {"*a*b", "xxaxxbxxc", false},
        // A "*" or "?" in a name is a plain character there; in the pattern it stays a wildcard.
        {"*", "*A", true},
        {"*.mp3", "*A.mp3", true},
        {"*.mp3", "**.mp3", true},
        {"?A", "*A", true},
        {"*b", "*a", false},
        {"a*", "a*", true},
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

TEST(FilesTest, ListFolderKeepsNamesThatStartWithAStar) {
    TempGameRoot root;
    Touch(root.Path("Music/*Anthem.mp3"));
    Touch(root.Path("Music/Ballad.mp3"));
    Touch(root.Path("Music/cover.jpg"));
    const auto entries = Platform::ListFolder("../../Music/*.mp3");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "*Anthem.mp3");
    EXPECT_EQ(entries[1].name, "Ballad.mp3");
}

namespace {

// Runs `body` on a thread with a small stack: code that recursed once per path part would run
// out of it long before it ran out of the main thread's.
template <typename Body> void OnSmallStack(Body body) {
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        (*static_cast<Body*>(arg))();
        return nullptr;
    };
    if (pthread_create(&thread, &attr, run, &body) == 0) pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

std::string Repeat(const std::string& part, size_t times) {
    std::string out;
    out.reserve(part.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

} // namespace

TEST(FilesTest, ResolvePathWalksAPathOfThousandsOfPartsWithoutDeepCalls) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempGameRoot root;
    Touch(root.Path("Data/File.txt"), "x");
    // 2,000 "." parts and the real ones: just under the system's limit for a path.
    const std::string dots = Repeat("./", 2000);
    ASSERT_LT(dots.size() + 20, static_cast<size_t>(PATH_MAX));
    EXPECT_EXIT(
        {
            std::string resolved;
            OnSmallStack([&] { resolved = Platform::ResolvePath(dots + "../../DATA/file.TXT"); });
            std::exit(resolved == dots + "../../Data/File.txt" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(Platform::FileExists(dots + "../../data/FILE.txt"));
}

TEST(FilesTest, APathLongerThanTheSystemAllowsIsRefused) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempGameRoot root;
    Touch(root.Path("Data/File.txt"), "x");
    const std::string tooLong = Repeat("./", 9000) + "../../Data/File.txt";
    ASSERT_GT(tooLong.size(), static_cast<size_t>(PATH_MAX));
    EXPECT_EXIT(
        {
            std::string resolved;
            OnSmallStack([&] { resolved = Platform::ResolvePath(tooLong); });
            std::exit(resolved == tooLong ? 0 : 1); // left as it is: nothing on disk is searched for it
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(Platform::FileExists(tooLong));
    std::vector<uint8_t> bytes;
    std::string reason;
    EXPECT_EQ(Platform::ReadFileOutcome(tooLong, bytes, &reason), Platform::ReadOutcome::Unreadable);
    EXPECT_NE(reason.find("too long"), std::string::npos) << reason;
    EXPECT_FALSE(Platform::WriteFileAtomic(tooLong, std::vector<uint8_t>{1}, &reason));
    EXPECT_NE(reason.find("too long"), std::string::npos) << reason;
    EXPECT_FALSE(Platform::CreateFolders(Repeat("./", 9000) + "../../NewFolder"));
    EXPECT_FALSE(fs::exists(root.Path("NewFolder")));
}

TEST(FilesTest, ReadFileOutcomeTellsAMissingFileFromOneThatCannotBeRead) {
    TempGameRoot root;
    Touch(root.Path("Saved/ok.dat"), "abc");
    Touch(root.Path("Saved/locked.dat"), "secret");
    chmod(root.Path("Saved/locked.dat").c_str(), 0);
    fs::create_directories(root.Path("Saved/folder.dat"));

    NoFileAccessOverride obeyPermissions; // root as well
    ASSERT_TRUE(obeyPermissions.IsActive());
    struct Case {
        const char* path;
        Platform::ReadOutcome outcome;
        const char* reason; // part of the reason given, "" when none is
        const char* bytes;
    } cases[] = {
        {"../../saved/OK.dat", Platform::ReadOutcome::Read, "", "abc"},
        {"../../Saved/none.dat", Platform::ReadOutcome::Missing, "", ""},
        {"../../NoFolder/none.dat", Platform::ReadOutcome::Missing, "", ""},
        {"../../Saved/ok.dat/below.dat", Platform::ReadOutcome::Missing, "", ""},
        {"../../Saved/locked.dat", Platform::ReadOutcome::Unreadable, "Permission denied", ""},
        {"../../Saved/folder.dat", Platform::ReadOutcome::Unreadable, "folder", ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes{9};
        std::string reason;
        EXPECT_EQ(Platform::ReadFileOutcome(c.path, bytes, &reason), c.outcome) << c.path;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.path;
    }
    chmod(root.Path("Saved/locked.dat").c_str(), 0644);
}

TEST(FilesTest, AFailedWriteSaysWhy) {
    TempGameRoot root;
    Touch(root.Path("Saved/keep.dat"), "old contents");
    chmod(root.Path("Saved").c_str(), 0555);
    std::string reason;
    bool ok = true;
    {
        NoFileAccessOverride obeyPermissions; // root as well
        ASSERT_TRUE(obeyPermissions.IsActive());
        ok = Platform::WriteFileAtomic("../../Saved/keep.dat", std::vector<uint8_t>{1}, &reason);
    }
    chmod(root.Path("Saved").c_str(), 0755);
    EXPECT_FALSE(ok);
    EXPECT_NE(reason.find("Permission denied"), std::string::npos) << reason;
    EXPECT_EQ(Slurp(root.Path("Saved/keep.dat")), "old contents");
    EXPECT_EQ(fs::directory_iterator(root.Path("Saved"))->path().filename(), "keep.dat") << "no temporary file left";
}

namespace {

// Folders whose names differ only in case, for the searches below: "d" and "D" in the root, and
// "tt", "TT", "Tt", "tT", each holding "d" and "D", which hold "d" and "D" again; "Data/File.txt";
// and "x.txt" in "tT" alone (the last twin of "tt" in name order).
void MakeTwinFolders(const TempGameRoot& root) {
    for (const char* outer : {"d", "D", "tt", "TT", "Tt", "tT"})
        for (const char* inner : {"d/d", "d/D", "D/d", "D/D"})
            fs::create_directories(root.Path(std::string(outer) + "/" + inner));
    Touch(root.Path("Data/File.txt"), "x");
    Touch(root.Path("tT/x.txt"), "x");
}

} // namespace

// Each "d" part below matches a folder exactly and has a case twin besides, so a search that
// tried every combination of the two would take 2^40 steps or more before giving up; these finish
// at once, with the results a full search gives.
TEST(FilesTest, ResolvePathOverCaseTwinFoldersIsQuickAndGivesTheFullSearchsResult) {
    TempGameRoot root;
    MakeTwinFolders(root);
    const std::string up = "../../";
    struct Case {
        std::string path;
        std::string resolved;
    } cases[] = {
        // Nothing there at the end: the path is kept as given.
        {up + Repeat("d/../", 40) + "missing", up + Repeat("d/../", 40) + "missing"},
        {up + Repeat("D/../", 60) + "missing/", up + Repeat("D/../", 60) + "missing/"},
        // "." and empty parts between the twins are passed through.
        {up + Repeat("d/./../", 20) + Repeat(".\\D\\\\..\\", 20) + "//missing",
         up + Repeat("d/./../", 20) + Repeat("./D/../", 20) + "missing"},
        // Twins nested two deep.
        {up + Repeat("D/d/../../", 40) + "missing", up + Repeat("D/d/../../", 40) + "missing"},
        // A part found in another case on the first way down is kept in that case, the rest as given.
        {up + Repeat("d/../", 40) + "DATA/missing.txt", up + Repeat("d/../", 40) + "Data/missing.txt"},
        // Every part there, in some case.
        {up + Repeat("d/../", 40) + "DATA/file.TXT", up + Repeat("d/../", 40) + "Data/File.txt"},
        {up + Repeat("D/d/../../", 40) + "data", up + Repeat("D/d/../../", 40) + "Data"},
        // Only the last twin of the first part holds the file, behind 40 twin pairs that all fail
        // below the others.
        {up + "tt/" + Repeat("d/../", 40) + "X.TXT", up + "tT/" + Repeat("d/../", 40) + "x.txt"},
        {up + "TT/" + Repeat("D/d/../../", 30) + "x.txt", up + "tT/" + Repeat("D/d/../../", 30) + "x.txt"},
        // As long as a path may be.
        {up + Repeat("d/../", 800) + "missing", up + Repeat("d/../", 800) + "missing"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.path.size(), static_cast<size_t>(PATH_MAX));
        EXPECT_EQ(Platform::ResolvePath(c.path), c.resolved) << c.path;
    }
    EXPECT_TRUE(Platform::FileExists(up + "TT/" + Repeat("d/../", 40) + "x.txt"));
    EXPECT_FALSE(Platform::FileExists(up + Repeat("d/../", 40) + "x.txt"));
}

// Every twin is tried, however deep the part is: only the second twin of "kk" leads on.
TEST(FilesTest, ResolvePathTriesEveryCaseTwinAtAnyDepth) {
    TempGameRoot root;
    const std::string deep = "a/b/c/d/e/f/g/h/i/j/";
    for (const char* twin : {"kk", "KK", "Kk", "kK"})
        fs::create_directories(root.Path(deep + twin));
    Touch(root.Path(deep + "Kk/file.txt"), "x");
    EXPECT_EQ(Platform::ResolvePath("../../" + deep + "kk/FILE.TXT"), "../../" + deep + "Kk/file.txt");
    EXPECT_TRUE(Platform::FileExists("../../A/B/C/D/E/F/G/H/I/J/kK/file.txt"));
}

// The search is bounded by the length of the path: a tree where every folder holds four case
// twins of the next one (1,364 folders, five deep) is not walked through to its last corner for
// a path of a few parts. A file found early in the search still is.
TEST(FilesTest, ResolvePathGivesUpPastAFixedNumberOfLookUpsPerPart) {
    TempGameRoot root;
    const char* const twins[] = {"ab", "AB", "Ab", "aB"}; // in the order they are tried
    std::vector<std::string> level{""};
    for (int depth = 0; depth < 5; ++depth) {
        std::vector<std::string> next;
        for (const std::string& folder : level)
            for (const char* twin : twins)
                next.push_back(folder + twin + "/");
        level = next;
    }
    for (const std::string& folder : level)
        fs::create_directories(root.Path(folder));
    Touch(root.Path("ab/ab/ab/ab/AB/early.txt"), "x");
    Touch(root.Path("aB/aB/aB/aB/aB/last.txt"), "x");
    EXPECT_EQ(Platform::ResolvePath("../../ab/ab/ab/ab/ab/EARLY.TXT"), "../../ab/ab/ab/ab/AB/early.txt");
    EXPECT_EQ(Platform::ResolvePath("../../ab/ab/ab/ab/ab/last.txt"), "../../ab/ab/ab/ab/ab/last.txt");
    // Named as it is, it is there.
    EXPECT_TRUE(Platform::FileExists("../../aB/aB/aB/aB/aB/last.txt"));
}
