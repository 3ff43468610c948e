/*
 * Checks how a character's skin is taken from the on-disk cache or queued for composing, and when
 * the character counts as ready. Each test gets a fresh game root, a running worker whose image
 * source is closed, and one character with id 1000. Tests write cache files, call the preparation
 * functions, then compare the character's fields, the files left, the request index, the log lines
 * and the ready values passed to the scene hook.
 */
#include "avatar/SkinPreparation.h"

#include "FakeSkinImageSource.h"
#include "avatar/AvatarTextureJob.h"
#include "avatar/AvatarTextureWorker.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/SkinCache.h"
#include "platform/Log.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace {

class SkinPreparationWithWorkerTest : public ::testing::Test {
protected:
    // The id 1000 must match the one given to WriteCacheFile, as it forms the cache file name. The
    // hooks capture this, so they are set in the body, once the vectors they fill exist.
    SkinPreparationWithWorkerTest() : character("Ann", 1000, nullptr, false, false, false) {
        oldSink = Platform::SetLogSink([this](const std::string& line) { logged.push_back(line); });
        SkinPreparation::SetSceneHook([this](Casino3DCharacter&, bool ready) { hookCalls.push_back(ready); });
        worker.SetImageSource(&images);
        images.Close(); // the worker holds whatever it takes: the rings stay as the test left them
        worker.Start(false);
    }
    ~SkinPreparationWithWorkerTest() override {
        // Opening comes before stopping, so that a job held at the closed source can go on. Both
        // hooks are then taken out before the members they write to are destroyed.
        images.Open();
        worker.Stop();
        SkinPreparation::SetSceneHook({});
        Platform::SetLogSink(oldSink);
    }

    void WriteCacheFile(int32_t id, int32_t version) {
        const std::vector<uint8_t> canvas(AvatarTextureJob::CanvasBytes, 128);
        // A failed assertion here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(SkinCache::Write(canvas.data(), id, version));
    }
    int Requests() const { return worker.GetRequestWriteIndex(); }
    // Matches a whole log line, not a part of one.
    bool Logged(const std::string& text) const { return std::find(logged.begin(), logged.end(), text) != logged.end(); }

    // Declared first, so it is built before the other members and destroyed after them.
    TempGameRoot root;
    FakeSkinImageSource images;
    ClothingCatalogue wardrobe;
    AvatarTextureWorker worker;
    Casino3DCharacter character;
    std::vector<std::string> logged;
    std::vector<bool> hookCalls;
    Platform::LogSink oldSink;
};

TEST_F(SkinPreparationWithWorkerTest, ACachedFileIsUsedAtOnceAndNoJobIsQueued) {
    character.SkinVersion = 3;
    WriteCacheFile(1000, 3);
    EXPECT_TRUE(SkinPreparation::PrepareFromCache(character));
    EXPECT_EQ(character.SkinTextureName, "..\\..\\Cache\\Ulmarch\\1000Cached.3.dds");
    EXPECT_TRUE(character.SkinReady);
    EXPECT_TRUE(Logged("Using cached texture for Ann"));
    EXPECT_EQ(Requests(), 0);
    EXPECT_EQ(hookCalls, std::vector<bool>{true});
}

TEST_F(SkinPreparationWithWorkerTest, WithoutAFileOlderVersionsGoAndTheCharacterIsQueuedHidden) {
    // The stale name and ready flag are set so that the checks below prove both get reset.
    character.SkinVersion = 2;
    character.SkinTextureName = "old";
    character.SkinReady = true;
    WriteCacheFile(1000, 0);
    WriteCacheFile(1000, 1);
    EXPECT_FALSE(SkinPreparation::PrepareFromCache(character));
    EXPECT_FALSE(std::filesystem::exists(root.Path("Cache/Ulmarch/1000Cached.0.dds")));
    EXPECT_FALSE(std::filesystem::exists(root.Path("Cache/Ulmarch/1000Cached.1.dds")));
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(character.SkinTextureName, "");
    EXPECT_FALSE(character.SkinReady);
    EXPECT_FALSE(Logged("Using cached texture for Ann"));
}

TEST_F(SkinPreparationWithWorkerTest, ADamagedCacheFileIsComposedAgainAndKeptUntilReplaced) {
    WriteCacheFile(1000, 0);
    const std::string file = root.Path("Cache/Ulmarch/1000Cached.0.dds");
    std::vector<uint8_t> bytes = ReadFileBytes(file);
    bytes.resize(1000);
    WriteFileBytes(file, bytes);

    EXPECT_FALSE(SkinPreparation::PrepareFromCache(character));
    EXPECT_EQ(Requests(), 1);
    EXPECT_FALSE(character.SkinReady);
    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& l) {
        // 131200 is the 128-byte header plus 512 * 512 / 2 = 131072 bytes of DXT1 data.
        return l.find("1000Cached.0.dds' is damaged (1000 bytes instead of 131200)") != std::string::npos;
    }));
    // Applying a finished job with the file still damaged leaves the character hidden.
    SkinPreparation::SetSkinReady(character, true);
    EXPECT_FALSE(character.SkinReady);
}

TEST_F(SkinPreparationWithWorkerTest, AHugeSkinVersionFromARecordIsQueuedWithoutCountingUpToIt) {
    // Trying each number below 2147483647 would stall the test, yet the old version 5 must still
    // be removed.
    character.SkinVersion = std::numeric_limits<int32_t>::max();
    WriteCacheFile(1000, 5);
    EXPECT_FALSE(SkinPreparation::PrepareFromCache(character));
    EXPECT_FALSE(std::filesystem::exists(root.Path("Cache/Ulmarch/1000Cached.5.dds")));
    EXPECT_EQ(Requests(), 1);
}

TEST_F(SkinPreparationWithWorkerTest, ReadinessFollowsTheCacheFileExceptForHighDetailCharacters) {
    SkinPreparation::SetSkinReady(character, true);
    EXPECT_FALSE(character.SkinReady);
    WriteCacheFile(1000, 0);
    SkinPreparation::SetSkinReady(character, true);
    EXPECT_TRUE(character.SkinReady);
    EXPECT_EQ(character.SkinTextureName, SkinCache::GetPath(1000, 0));
    SkinPreparation::SetSkinReady(character, false);
    EXPECT_FALSE(character.SkinReady);

    Casino3DCharacter detailed("Bob", 5, nullptr, true, false, false);
    SkinPreparation::SetSkinReady(detailed, true);
    EXPECT_TRUE(detailed.SkinReady);
    EXPECT_EQ(detailed.SkinTextureName, "");
    // The hook gets the resulting state, not the requested one: the first call asked for true
    // without a file and reported false. The last entry is Bob's, ready with no file.
    EXPECT_EQ(hookCalls, (std::vector<bool>{false, true, false, true}));
}

TEST_F(SkinPreparationWithWorkerTest, WithoutAWorkerTheCharacterStaysHidden) {
    // The fixture's destructor calls Stop again, so a second stop has to be harmless.
    worker.Stop();
    EXPECT_FALSE(SkinPreparation::PrepareFromCache(character));
    EXPECT_FALSE(character.SkinReady);
    EXPECT_EQ(Requests(), 0);
}

} // namespace
