/*
 * Checks that a folder's identity depends on the folder reached, not on the spelling of the path,
 * and that the lookup fails for anything that is not an existing folder. Each test builds its own
 * tree on disk.
 */
#include "platform/FolderIdentity.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(FolderIdentityTest, EveryWayIntoAFolderGivesTheSameIdentity) {
    TempGameRoot root;
    fs::create_directories(root.Path("Music/Sub"));
    // The link sits inside the folder it points to, so Music/Sub/Up leads back up to Music.
    fs::create_directory_symlink(root.Path("Music"), root.Path("Music/Sub/Up"));
    Platform::FolderIdentity direct, viaLink, viaCase, viaDots, sub;
    ASSERT_TRUE(Platform::GetFolderIdentity(root.Path("Music"), direct));
    ASSERT_TRUE(Platform::GetFolderIdentity(root.Path("Music/Sub/Up"), viaLink));
    ASSERT_TRUE(Platform::GetFolderIdentity("..\\..\\music", viaCase)); // the game's path rules
    ASSERT_TRUE(Platform::GetFolderIdentity(root.Path("Music/Sub/.."), viaDots));
    ASSERT_TRUE(Platform::GetFolderIdentity(root.Path("Music/Sub"), sub));
    EXPECT_EQ(direct, viaLink);
    EXPECT_EQ(direct, viaCase);
    EXPECT_EQ(direct, viaDots);
    EXPECT_FALSE(direct == sub);
    // Two different folders must also be ordered one way or the other, or an ordered container
    // would treat them as one key.
    EXPECT_TRUE(direct < sub || sub < direct);
}

TEST(FolderIdentityTest, AFileOrAMissingPathIsNoFolder) {
    TempGameRoot root;
    std::ofstream(root.Path("song.mp3")) << "x";
    fs::create_symlink(root.Path("gone"), root.Path("dangling"));
    Platform::FolderIdentity id;
    EXPECT_FALSE(Platform::GetFolderIdentity(root.Path("song.mp3"), id));
    EXPECT_FALSE(Platform::GetFolderIdentity(root.Path("missing"), id));
    EXPECT_FALSE(Platform::GetFolderIdentity(root.Path("dangling"), id));
}
