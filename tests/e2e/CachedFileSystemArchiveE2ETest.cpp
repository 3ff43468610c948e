// The game root as one "CachedFileSystem" location, on the real OGRE: it finds every name the
// game used to find through a FileSystem location for the root and one for each asset folder
// (the same file for each name), reads the root from disk once however many locations lie in it,
// and has each script parsed once.
#include "e2e/OgreTestEnvironment.h"
#include "engine/ogre/CachedFileSystemArchive.h"
#include "engine/ogre/CachedFileSystemArchiveFactory.h"

#include <Ogre.h>
#include <OgreArchiveManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace CachedFileSystemArchiveE2ETest {

// Each file holds its own path, so a read tells which file a name reached.
const std::vector<std::string> RootFiles = {
    "Cursor.png",
    "Gfx/Logo.png",
    "Gfx/Reels/Symbol01.png",
    "Gfx/Reels/Shared.png",
    "Slots/Alpha/Gfx/Shared.png", // "Shared.png" in three folders: "Gfx/Reels" comes first
    "Slots/Beta/Shared.png",
    "Slots/Beta/Reels/Symbol01.png", // "Reels/Symbol01.png" below Gfx comes first
    "Slots/Beta/Only.png",
    "Quessaly/Splashes/Splash1.jpg",
    "Scripts/Deep/Test.material",
};

std::string ReadAll(const Ogre::DataStreamPtr& stream) { return stream ? stream->getAsString() : std::string("<none>"); }

class CachedFileSystemArchiveE2ETest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OgreTestEnvironment::Get(); }

    void SetUp() override {
        // OGRE keeps a location's archive by its name for the rest of the run: each test has a
        // root of its own.
        static int made = 0;
        root_ = fs::temp_directory_path() /
                ("cached-root-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        fs::remove_all(root_);
        for (const std::string& file : RootFiles) {
            fs::create_directories((root_ / file).parent_path());
            std::ofstream(root_ / file) << (file.size() > 9 && file.substr(file.size() - 9) == ".material"
                                                ? "material CachedRootTestMaterial { technique { pass { } } }\n"
                                                : file);
        }
    }

    void TearDown() override {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        for (const char* group : {"CachedRootNew", "CachedRootOld"})
            if (groups.resourceGroupExists(group)) groups.destroyResourceGroup(group);
        fs::remove_all(root_);
    }

    // The game's old layout: the root, then each folder holding files, in sorted order.
    void AddOldLocations(const std::string& group) {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup(group, false);
        groups.addResourceLocation(root_.string(), "FileSystem", group, true);
        std::vector<std::string> folders;
        for (const std::string& file : RootFiles) {
            const std::string folder = fs::path(file).parent_path().generic_string();
            if (!folder.empty()) folders.push_back(folder);
        }
        std::sort(folders.begin(), folders.end());
        folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
        for (const std::string& folder : folders)
            groups.addResourceLocation((root_ / folder).string(), "FileSystem", group, true);
    }

    fs::path root_;
};

TEST_F(CachedFileSystemArchiveE2ETest, FindsWhatTheRootAndItsFoldersFoundOneByOne) {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    AddOldLocations("CachedRootOld");
    groups.createResourceGroup("CachedRootNew", false);
    // Another spelling of the root: OGRE would hand back the FileSystem archive of that name.
    groups.addResourceLocation(root_.string() + "/", CachedFileSystemArchiveFactory::TypeName, "CachedRootNew", true);
    ASSERT_EQ(groups.getResourceLocationList("CachedRootNew").front().archive->getType(),
              CachedFileSystemArchiveFactory::TypeName);

    const std::vector<std::string> names = {
        "Cursor.png", "Gfx/Logo.png", "Logo.png", "Symbol01.png", "Shared.png",
        "Only.png", "Splash1.jpg", "Quessaly/Splashes/Splash1.jpg", "Slots/Beta/Reels/Symbol01.png",
        "Missing.png", "Splashes/Missing.jpg", "Test.material"};
    for (const std::string& name : names) {
        const bool oldFinds = groups.resourceExists("CachedRootOld", name);
        EXPECT_EQ(groups.resourceExists("CachedRootNew", name), oldFinds) << name;
        if (!oldFinds) continue;
        EXPECT_EQ(ReadAll(groups.openResource(name, "CachedRootNew")), ReadAll(groups.openResource(name, "CachedRootOld")))
            << name;
    }
    // The expected files, spelled out for the names whose folder decides.
    EXPECT_EQ(ReadAll(groups.openResource("Shared.png", "CachedRootNew")), "Gfx/Reels/Shared.png");
    EXPECT_EQ(ReadAll(groups.openResource("Symbol01.png", "CachedRootNew")), "Gfx/Reels/Symbol01.png");
    // A path below a folder other than the root is not in OGRE's index (that would index every
    // file once for each folder above it); the game's draw manager takes it to its path from the
    // root through the listing, and OGRE opens that.
    const auto* location = dynamic_cast<const CachedFileSystemArchive*>(
        groups.getResourceLocationList("CachedRootNew").front().archive);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Listing().ResolveIgnoringCase("reels/symbol01.PNG"), "Gfx/Reels/Symbol01.png");
    EXPECT_EQ(location->Listing().ResolveIgnoringCase("Reels/Symbol01.png"), "Gfx/Reels/Symbol01.png");
    EXPECT_EQ(ReadAll(groups.openResource("Reels/Symbol01.png", "CachedRootOld")), "Gfx/Reels/Symbol01.png");
    EXPECT_EQ(location->Listing().ResolveIgnoringCase("Beta/Reels/Symbol01.png"), "Slots/Beta/Reels/Symbol01.png");
    // Below any folder, also one that holds no file of its own (the old layout listed only
    // folders with files).
    EXPECT_EQ(location->Listing().ResolveIgnoringCase("Beta/Only.png"), "Slots/Beta/Only.png");
}

TEST_F(CachedFileSystemArchiveE2ETest, ReadsTheRootOnceAndAFolderInsideItTakesItsPart) {
    CachedFileSystemArchiveFactory factory;
    Ogre::Archive* root = factory.createInstance(root_.string(), true);
    Ogre::Archive* beta = factory.createInstance((root_ / "Slots" / "Beta").string() + "/", true);
    Ogre::Archive* elsewhere = factory.createInstance((root_ / ".." / root_.filename() / "Gfx").string(), true);
    EXPECT_EQ(factory.Scans(), 1u);
    EXPECT_EQ(*beta->find("*.png", true), (Ogre::StringVector{"Only.png", "Reels/Symbol01.png", "Shared.png"}));
    EXPECT_EQ(*elsewhere->find("*", false), (Ogre::StringVector{"Logo.png"}));
    const Ogre::FileInfoListPtr infos = root->findFileInfo("Symbol01.png", true);
    ASSERT_EQ(infos->size(), 2u);
    EXPECT_EQ((*infos)[0].filename, "Gfx/Reels/Symbol01.png");
    EXPECT_EQ((*infos)[0].path, "Gfx/Reels/");
    EXPECT_EQ((*infos)[0].basename, "Symbol01.png");
    EXPECT_EQ((*infos)[0].uncompressedSize, std::string("Gfx/Reels/Symbol01.png").size());
    EXPECT_EQ((*infos)[0].archive, root);
    factory.destroyInstance(elsewhere);
    factory.destroyInstance(beta);
    factory.destroyInstance(root);
}

TEST_F(CachedFileSystemArchiveE2ETest, EachScriptIsParsedOnce) {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.createResourceGroup("CachedRootNew", false);
    groups.addResourceLocation(root_.string(), CachedFileSystemArchiveFactory::TypeName, "CachedRootNew", true);
    OgreTestEnvironment::Get().TakeLog();
    // A second definition of the material would stop the group's start.
    EXPECT_NO_THROW(groups.initialiseResourceGroup("CachedRootNew"));
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists("CachedRootTestMaterial", "CachedRootNew"));
    size_t parsed = 0;
    for (const std::string& line : OgreTestEnvironment::Get().TakeLog())
        parsed += line.find("Parsing script Scripts/Deep/Test.material") != std::string::npos ? 1 : 0;
    EXPECT_EQ(parsed, 1u);
}

} // namespace CachedFileSystemArchiveE2ETest
