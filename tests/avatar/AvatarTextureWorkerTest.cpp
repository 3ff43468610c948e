#include "avatar/AvatarTextureWorker.h"

#include "FakeSkinImageSource.h"
#include "PlainLookFiles.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/ClothingCatalogue.h"
#include "avatar/FileSkinImageSource.h"
#include "avatar/SkinCache.h"
#include "avatar/SkinPreparation.h"
#include "engine/VarnixRandom.h"
#include "platform/Log.h"
#include "platform/Threads.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

Ogre::SceneManager* Scene() {
    static char place;
    return reinterpret_cast<Ogre::SceneManager*>(&place);
}

// Waits (without a time limit of its own: ctest's timeout ends a test that hangs) until the
// condition holds.
template <typename Condition> void WaitUntil(Condition condition) {
    while (!condition())
        Platform::SleepMs(1);
}

class AvatarTextureWorkerTest : public ::testing::Test {
protected:
    AvatarTextureWorkerTest() {
        oldSink = Platform::SetLogSink([](const std::string&) {});
        SkinPreparation::SetSceneHook(
            [this](Casino3DCharacter& c, bool ready) { readiness[c.CharacterId].push_back(ready); });
        worker.SetImageSource(&images);
    }
    ~AvatarTextureWorkerTest() override {
        images.Open(); // a held load would keep the worker from stopping
        worker.Stop();
        SkinPreparation::SetSceneHook({});
        Platform::SetLogSink(oldSink);
    }

    Casino3DCharacter* Character(int32_t id, int32_t version = 0) {
        Casino3DCharacter* c = registry.FindOrCreate("P" + std::to_string(id), id, Scene(), false, false, false, false);
        c->SkinVersion = version;
        return c;
    }
    // Starts the worker and lets it take a first request, which it then holds at the gate.
    void StartHoldingOneJob(bool writeCache = false) {
        images.Close();
        worker.Start(writeCache);
        worker.Enqueue(Character(900));
        images.WaitForHeldLoad();
        ASSERT_EQ(worker.GetQueuedRequestCount(), 0);
    }

    TempGameRoot root; // the working folder for cache files; goes last
    FakeSkinImageSource images;
    ClothingCatalogue wardrobe;
    CharacterRegistry registry;
    AvatarTextureWorker worker; // goes first: stopped before anything it reads
    std::map<int32_t, std::vector<bool>> readiness;
    Platform::LogSink oldSink;
};

TEST_F(AvatarTextureWorkerTest, IsTheOneWorkerWhileItLives) {
    EXPECT_EQ(GetAvatarTextureWorker(), &worker);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_TRUE(worker.IsCacheWriting());
    worker.Start(false);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.IsCacheWriting());
    worker.Stop();
    EXPECT_FALSE(worker.IsRunning());
    worker.Stop(); // twice is fine
}

TEST_F(AvatarTextureWorkerTest, EnqueueBeforeStartOrAfterStopDoesNothingAtAll) {
    Casino3DCharacter* c = Character(1);
    c->SkinReady = true;
    worker.Enqueue(c);
    EXPECT_EQ(worker.GetRequestWriteIndex(), 0);
    EXPECT_TRUE(c->SkinReady);
    worker.Start(false);
    worker.Stop();
    worker.Enqueue(c);
    EXPECT_EQ(worker.GetRequestWriteIndex(), 0);
    EXPECT_TRUE(c->SkinReady);
    EXPECT_TRUE(readiness.empty());
}

TEST_F(AvatarTextureWorkerTest, ASecondRequestForAQueuedIdAndVersionIsNotAddedButBothMarkNotReady) {
    StartHoldingOneJob();
    Casino3DCharacter* c = Character(1);
    c->SkinReady = true;
    worker.Enqueue(c);
    c->SkinReady = true;
    worker.Enqueue(c);
    EXPECT_FALSE(c->SkinReady);
    EXPECT_EQ(readiness[1], (std::vector<bool>{false, false}));
    EXPECT_EQ(worker.GetQueuedRequestCount(), 1);
    EXPECT_EQ(worker.GetRequestWriteIndex(), 2);

    // A new version of the same character queues while the old one waits.
    c->SkinVersion = 1;
    worker.Enqueue(c);
    EXPECT_EQ(worker.GetQueuedRequestCount(), 2);
}

TEST_F(AvatarTextureWorkerTest, ARequestTheWorkerHasAlreadyTakenIsQueuedAgain) {
    StartHoldingOneJob();
    worker.Enqueue(Character(900)); // 900 is in the worker's hands, not in the ring
    EXPECT_EQ(worker.GetQueuedRequestCount(), 1);
}

TEST_F(AvatarTextureWorkerTest, AFullRingDropsTheRequestAndBothRingsWrapAround) {
    StartHoldingOneJob(); // read index 1
    for (int32_t id = 0; id < 255; ++id)
        worker.Enqueue(Character(id));
    EXPECT_EQ(worker.GetQueuedRequestCount(), 255);
    EXPECT_EQ(worker.GetRequestWriteIndex(), 0); // 255 -> 0
    EXPECT_EQ(worker.GetRequestReadIndex(), 1);

    Casino3DCharacter* late = Character(500);
    late->SkinReady = true;
    worker.Enqueue(late);
    EXPECT_EQ(worker.GetRequestWriteIndex(), 0);
    EXPECT_EQ(worker.GetQueuedRequestCount(), 255);
    EXPECT_TRUE(late->SkinReady); // a dropped request does not touch the character
    EXPECT_EQ(readiness.count(500), 0u);

    // 256 jobs go through: the result ring holds 255, so the worker waits for room for the
    // last one rather than lose the others.
    images.Open();
    WaitUntil([&] { return worker.GetFinishedJobCount() == 255; });
    EXPECT_EQ(worker.GetWaitingResultCount(), 255);
    EXPECT_TRUE(worker.DrainResults());
    WaitUntil([&] { return worker.GetFinishedJobCount() == 256; });
    int applied = 1;
    while (worker.DrainResults())
        ++applied;
    EXPECT_EQ(applied, 256);
    EXPECT_EQ(worker.GetResultWriteIndex(), 0);
    EXPECT_EQ(worker.GetResultReadIndex(), 0);
    EXPECT_EQ(worker.GetDroppedResultCount(), 0u);
}

TEST_F(AvatarTextureWorkerTest, DrainResultsAppliesOneFinishedJobACall) {
    images.PutDefault(FakeSkinImageSource::Solid(2, 2, VarnixPixelFormat::BGR8, 1, 2, 3));
    EXPECT_FALSE(worker.DrainResults()); // nothing waiting: nothing changes
    EXPECT_EQ(worker.GetResultReadIndex(), 0);

    worker.Start(true);
    for (int32_t id = 1; id <= 3; ++id)
        worker.Enqueue(Character(id));
    WaitUntil([&] { return worker.GetWaitingResultCount() == 3; });
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(worker.DrainResults());
        EXPECT_EQ(worker.GetWaitingResultCount(), left);
    }
    EXPECT_FALSE(worker.DrainResults());
    // Each applied job found its cache file: the character is ready with the file as texture.
    for (int32_t id = 1; id <= 3; ++id) {
        Casino3DCharacter* c = Character(id);
        EXPECT_TRUE(c->SkinReady) << id;
        EXPECT_EQ(c->SkinTextureName, SkinCache::GetPath(id, 0));
        EXPECT_EQ(readiness[id], (std::vector<bool>{false, true}));
    }
    EXPECT_EQ(std::filesystem::file_size(root.Path("Cache/Ulmarch/2Cached.0.dds")), 131200u);
}

TEST_F(AvatarTextureWorkerTest, WithoutCacheWritingEveryJobIsComposedAndPostedButNoFileIsWritten) {
    images.PutDefault(FakeSkinImageSource::Solid(2, 2, VarnixPixelFormat::BGR8, 1, 2, 3));
    worker.Start(false);
    worker.Enqueue(Character(1));
    WaitUntil([&] { return worker.GetWaitingResultCount() == 1; });
    EXPECT_TRUE(worker.DrainResults());
    EXPECT_FALSE(Character(1)->SkinReady);
    EXPECT_FALSE(std::filesystem::exists(root.Path("Cache")));
    EXPECT_FALSE(images.Requested().empty());
}

// A look composed from the game root's files through the worker: while one of its images cannot be
// used the job writes no cache file and the character stays hidden; once the file is right, the
// next request composes the skin and caches it, with the files' colours.
TEST_F(AvatarTextureWorkerTest, ALayerThatCannotBeLoadedIsNotCachedAndTheNextRequestComposesIt) {
    std::mutex logMutex;
    std::vector<std::string> lines;
    Platform::SetLogSink([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(logMutex);
        lines.push_back(line);
    });
    const auto logged = [&](const std::string& part) {
        std::lock_guard<std::mutex> lock(logMutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    const std::string brows = "M_BrowColor01S.png";
    std::vector<uint8_t> cut = PlainLook::FileFor(brows);
    cut.resize(cut.size() / 2);
    struct Case {
        const char* what;
        bool present;
        std::vector<uint8_t> bytes;
        std::string logged;
    } cases[] = {
        {"missing", false, {}, "no image file '" + brows + "'"},
        {"not a PNG", true, {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "Face/" + brows + "' is not a PNG image"},
        {"cut short", true, cut, "cannot decode '../../Avatar/Face/" + brows + "'"},
    };
    for (const std::string& name : PlainLook::ImageNames())
        if (name != brows) WriteFileBytes(root.Path("Avatar/Face/" + name), PlainLook::FileFor(name));

    FileSkinImageSource files;
    // However the test ends, the worker stops before the source and the log go.
    struct StopFirst {
        AvatarTextureWorker& worker;
        ~StopFirst() {
            worker.Stop();
            Platform::SetLogSink([](const std::string&) {});
        }
    } stopFirst{worker};
    worker.SetImageSource(&files);
    worker.Start(true);
    int32_t id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        std::filesystem::remove(root.Path("Avatar/Face/" + brows));
        if (c.present) WriteFileBytes(root.Path("Avatar/Face/" + brows), c.bytes);
        Casino3DCharacter* character = Character(id);
        PlainLook::Dress(*character);
        const std::string cacheFile = root.Path("Cache/Ulmarch/" + SkinCache::GetFileName(id, 0));

        const uint64_t incomplete = worker.GetIncompleteJobCount();
        ASSERT_FALSE(SkinPreparation::PrepareFromCache(*character)); // no cache file: queued
        WaitUntil([&] { return worker.GetWaitingResultCount() == 1; });
        EXPECT_EQ(worker.GetIncompleteJobCount(), incomplete + 1);
        EXPECT_TRUE(logged(c.logged));
        EXPECT_TRUE(logged("1 layer(s) of P" + std::to_string(id) + " could not be loaded"));
        EXPECT_FALSE(std::filesystem::exists(cacheFile));
        EXPECT_TRUE(worker.DrainResults());
        EXPECT_FALSE(character->SkinReady);

        // The file put right: the character's next preparation finds no cache file, so its skin is
        // composed again, whole this time, and cached.
        WriteFileBytes(root.Path("Avatar/Face/" + brows), PlainLook::FileFor(brows));
        ASSERT_FALSE(SkinPreparation::PrepareFromCache(*character));
        WaitUntil([&] { return worker.GetWaitingResultCount() == 1; });
        EXPECT_EQ(worker.GetIncompleteJobCount(), incomplete + 1);
        EXPECT_TRUE(worker.DrainResults());
        EXPECT_TRUE(character->SkinReady);
        const std::vector<uint8_t> cached = ReadFileBytes(cacheFile);
        ASSERT_EQ(cached.size(), SkinCache::FileBytes);
        for (const PlainLook::CachePoint& p : PlainLook::CachePoints())
            EXPECT_EQ(TestPng::CachedPixel(cached, p.x, p.y), p.rgb) << p.x << "," << p.y;
    }
}

TEST_F(AvatarTextureWorkerTest, AJobWhoseCharacterHasGoneIsDiscarded) {
    images.PutDefault(FakeSkinImageSource::Solid(2, 2, VarnixPixelFormat::BGR8, 1, 2, 3));
    worker.Start(true);
    worker.Enqueue(Character(1));
    registry.Remove(Character(1));
    WaitUntil([&] { return worker.GetWaitingResultCount() == 1; });
    EXPECT_TRUE(worker.DrainResults());
    EXPECT_EQ(registry.GetCount(), 0u); // the look-up made no character
    EXPECT_EQ(readiness[1], (std::vector<bool>{false}));
    // The file is there for the character's next load.
    EXPECT_NE(SkinCache::FindFile(1, 0), "");
}

TEST_F(AvatarTextureWorkerTest, StopFinishesAndPostsTheJobInHandAndLeavesQueuedOnes) {
    StartHoldingOneJob();
    worker.Enqueue(Character(1));
    std::thread stopper([this] { worker.Stop(); });
    WaitUntil([&] { return !worker.IsRunning(); });
    images.Open();
    stopper.join();
    EXPECT_EQ(worker.GetFinishedJobCount(), 1u);
    EXPECT_EQ(worker.GetWaitingResultCount(), 1);
    EXPECT_EQ(worker.GetQueuedRequestCount(), 1);
    EXPECT_TRUE(worker.DrainResults()); // results can still be applied after the stop

    // Started again, the worker goes on with what was left.
    worker.Start(false);
    WaitUntil([&] { return worker.GetWaitingResultCount() == 1; });
    EXPECT_EQ(worker.GetQueuedRequestCount(), 0);
}

TEST_F(AvatarTextureWorkerTest, TheWorkerBuildsTheWardrobeBeforeItStarts) {
    ClothingCatalogue* catalogue = GetClothingCatalogue();
    ASSERT_EQ(catalogue, &wardrobe);
    EXPECT_EQ(wardrobe.GetItemCount(), 0);
    worker.Start(false);
    EXPECT_EQ(wardrobe.GetItemCount(), ClothingCatalogue::ItemCount);
}

// Requests, drains and stops at random points, while the worker composes into the canvases and
// hands them back: every accepted request is composed exactly once or still waits, every finished
// job is applied, still waits or was dropped at a stop, and (under the sanitizers) no canvas is
// leaked or touched by both threads at once.
TEST_F(AvatarTextureWorkerTest, ThreadStressOfRequestsDrainsAndStops) {
    images.PutDefault(FakeSkinImageSource::Solid(16, 16, VarnixPixelFormat::BGRA8, 9, 8, 7, 200));
    SeedRandom(20261213);
    uint64_t accepted = 0;
    uint64_t applied = 0;
    for (int round = 0; round < 6; ++round) {
        worker.Start(round == 0); // the cache files in one round only: encoding is slow under the sanitizers
        const uint32_t steps = 100 + RandomUInt32() % 400;
        for (uint32_t step = 0; step < steps; ++step) {
            const uint32_t roll = RandomUInt32() % 100;
            if (roll < 55) {
                Casino3DCharacter* c = Character(static_cast<int32_t>(RandomUInt32() % 40));
                c->SkinVersion = static_cast<int32_t>(RandomUInt32() % 3);
                const int before = worker.GetRequestWriteIndex();
                worker.Enqueue(c);
                if (worker.GetRequestWriteIndex() != before) ++accepted;
            } else if (roll < 95) {
                if (worker.DrainResults()) ++applied;
            } else if (roll < 97) {
                registry.Remove(Character(static_cast<int32_t>(RandomUInt32() % 40)));
            } else {
                Platform::SleepMs(RandomUInt32() % 3);
            }
        }
        worker.Stop();
        const uint64_t finished = worker.GetFinishedJobCount();
        EXPECT_EQ(accepted, finished + static_cast<uint64_t>(worker.GetQueuedRequestCount())) << round;
        EXPECT_EQ(finished,
                  applied + static_cast<uint64_t>(worker.GetWaitingResultCount()) + worker.GetDroppedResultCount())
            << round;
    }
}

} // namespace
