#include "engine/FolderListing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A small game root:
//   Cursor.png  notes.txt  .standin-stamps
//   Gfx/Logo.PNG  Gfx/Reels/Symbol01.png  Gfx/Reels/symbol01.png  Gfx/Reels/Reel.material
//   Slots/Shared/Fonts/Font.png  Slots/Shared/Fonts/Font.fontdef  Slots/Empty/
//   .hidden/Secret.png  Gfx/.cache/Skin.png
//   Linked -> Gfx (a link to a folder)  Loop -> . (a link back up)  Broken -> nowhere
class FolderListingTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("folder-listing-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const char* file :
             {"Cursor.png", "notes.txt", ".standin-stamps", "Gfx/Logo.PNG", "Gfx/Reels/Symbol01.png",
              "Gfx/Reels/symbol01.png", "Gfx/Reels/Reel.material", "Slots/Shared/Fonts/Font.png",
              "Slots/Shared/Fonts/Font.fontdef", ".hidden/Secret.png", "Gfx/.cache/Skin.png"}) {
            fs::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << file;
        }
        fs::create_directories(root_ / "Slots/Empty");
        fs::create_directory_symlink(root_ / "Gfx", root_ / "Linked");
        fs::create_directory_symlink(root_, root_ / "Loop");
        fs::create_symlink(root_ / "nowhere.png", root_ / "Broken");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

using Names = std::vector<std::string>;

TEST_F(FolderListingTest, ListsEveryFileOnceSortedWithoutHiddenNamesFollowingLinksButNotLoops) {
    const FolderListing listing = FolderListing::Scan(root_.string());
    // Loop (a link to the root itself) is not walked again; Linked (a link to Gfx) is walked as a
    // folder of its own; the broken link is no file.
    const Names files = listing.Files();
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
    EXPECT_EQ(std::count(files.begin(), files.end(), "Cursor.png"), 1);
    EXPECT_EQ(std::count(files.begin(), files.end(), "Slots/Shared/Fonts/Font.png"), 1);
    for (const std::string& name : files) {
        EXPECT_EQ(name.find("/."), std::string::npos) << name;
        EXPECT_NE(name[0], '.') << name;
        EXPECT_EQ(name.find("Loop/"), std::string::npos) << name;
        EXPECT_EQ(name.find("Linked/Linked"), std::string::npos) << name;
        EXPECT_NE(name, "Broken");
    }
    const size_t reels = static_cast<size_t>(std::count_if(files.begin(), files.end(), [](const std::string& name) {
        return name.find("Reels/Symbol01.png") != std::string::npos;
    }));
    EXPECT_EQ(reels, 2u) << "Gfx/Reels and Linked/Reels";
    EXPECT_TRUE(listing.HasFile("Linked/Reels/Symbol01.png"));
    EXPECT_TRUE(listing.HasFolder("Slots/Empty"));
    EXPECT_FALSE(listing.HasFolder(".hidden"));
}

TEST_F(FolderListingTest, FindsAsAFileSystemSearchDoes) {
    const FolderListing listing = FolderListing::Scan(root_.string());
    struct Case {
        const char* pattern;
        bool recursive;
        bool folders;
        Names expected;
    };
    const std::vector<Case> cases = {
        // Only the root's own entries without `recursive`.
        {"*.png", false, false, {"Cursor.png"}},
        // Letter for letter: "Logo.PNG" is not a "*.png".
        {"*.png", true, false,
         {"Cursor.png", "Gfx/Reels/Symbol01.png", "Gfx/Reels/symbol01.png", "Slots/Shared/Fonts/Font.png"}},
        {"*.material", true, false, {"Gfx/Reels/Reel.material"}},
        // The pattern's folder part names the folder searched.
        {"Gfx/*", false, false, {"Gfx/Logo.PNG"}},
        {"Gfx/*", true, false, {"Gfx/Logo.PNG", "Gfx/Reels/Reel.material", "Gfx/Reels/Symbol01.png",
                                "Gfx/Reels/symbol01.png"}},
        {"Slots/*", false, true, {"Slots/Empty", "Slots/Shared"}},
        {"S?ots", false, true, {"Slots"}},
        {"Font.[fp]*", true, false, {"Slots/Shared/Fonts/Font.fontdef", "Slots/Shared/Fonts/Font.png"}},
        {"Missing/*", true, false, {}},
        // An exact name is a pattern that matches only itself.
        {"notes.txt", true, false, {"notes.txt"}},
    };
    for (const Case& c : cases) {
        Names found = c.folders ? listing.Below("").Find(c.pattern, c.recursive, true)
                                : listing.Find(c.pattern, c.recursive, false);
        // Links add their own copies below "Linked/" or "Gfx/"; compare without the link's.
        found.erase(std::remove_if(found.begin(), found.end(),
                                   [](const std::string& name) { return name.compare(0, 7, "Linked/") == 0; }),
                    found.end());
        EXPECT_EQ(found, c.expected) << c.pattern << (c.recursive ? " recursive" : "") << (c.folders ? " folders" : "");
    }
}

TEST_F(FolderListingTest, AFolderBelowAnswersRelativeToItselfFromTheSameWalk) {
    const FolderListing listing = FolderListing::Scan(root_.string());
    const FolderListing fonts = listing.Below("Slots/Shared/Fonts");
    EXPECT_EQ(fonts.Files(), (Names{"Font.fontdef", "Font.png"}));
    EXPECT_EQ(fonts.Find("*.fontdef", true, false), (Names{"Font.fontdef"}));
    EXPECT_TRUE(fonts.HasFile("Font.png"));
    EXPECT_FALSE(fonts.HasFile("Slots/Shared/Fonts/Font.png"));
    const FolderListing slots = listing.Below("Slots");
    EXPECT_EQ(slots.Find("*", false, true), (Names{"Empty", "Shared"}));
    EXPECT_EQ(slots.Below("Shared").Below("Fonts").Files(), fonts.Files());
    // "Slot" is a prefix of "Slots" but no folder: nothing, not Slots' files.
    EXPECT_EQ(listing.Below("Slot").FileCount(), 0u);
    EXPECT_EQ(listing.Below("Gfx/Reels/Reel.material").FileCount(), 0u);
    EXPECT_EQ(listing.Below("Slots/Empty").FileCount(), 0u);
}

TEST_F(FolderListingTest, MatchesNamesIgnoringCaseExactFirstAndOnlyInsideItsFolder) {
    const FolderListing listing = FolderListing::Scan(root_.string());
    EXPECT_EQ(listing.FileIgnoringCase("gfx/logo.png"), "Gfx/Logo.PNG");
    EXPECT_EQ(listing.FileIgnoringCase("CURSOR.PNG"), "Cursor.png");
    // Two files differ only in case: the exact one wins, else the first in sorted order.
    EXPECT_EQ(listing.FileIgnoringCase("Gfx/Reels/symbol01.png"), "Gfx/Reels/symbol01.png");
    EXPECT_EQ(listing.FileIgnoringCase("Gfx/Reels/Symbol01.png"), "Gfx/Reels/Symbol01.png");
    EXPECT_EQ(listing.FileIgnoringCase("gfx/reels/SYMBOL01.png"), "Gfx/Reels/Symbol01.png");
    EXPECT_EQ(listing.FileIgnoringCase("Gfx/Missing.png"), "");
    EXPECT_EQ(listing.FileIgnoringCase(""), "");
    const FolderListing gfx = listing.Below("Gfx");
    EXPECT_EQ(gfx.FileIgnoringCase("LOGO.png"), "Logo.PNG");
    EXPECT_EQ(gfx.FileIgnoringCase("cursor.png"), "") << "a file outside the folder";
}

TEST(FolderListingScanTest, AFolderThatCannotBeReadIsEmpty) {
    const FolderListing listing = FolderListing::Scan("/no/such/folder/anywhere");
    EXPECT_EQ(listing.FileCount(), 0u);
    EXPECT_EQ(listing.FolderCount(), 0u);
    EXPECT_TRUE(listing.Find("*", true, false).empty());
    EXPECT_EQ(FolderListing().FileCount(), 0u);
}

} // namespace
