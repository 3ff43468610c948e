/*
 * Exercises the shared SoundManager instance: how it is created and cleared, which file names and
 * sample slots its groups hold, and how its queue stamps, caps and drops entries. The fixture
 * deletes the instance around each test, so GetSoundManager builds a new one with an empty queue.
 * It also fixes the clock, which lets due times be compared as exact numbers.
 */
#include "engine/SoundManager.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::SetTestClock(1000);
        // GetInstance may give null here, and deleting null does nothing.
        delete SoundManager::GetInstance();
    }
    void TearDown() override {
        delete SoundManager::GetInstance();
        Platform::ClearTestClock();
    }
};

const std::string Folder = "..\\..\\TableGames\\Shared\\Sounds\\";

} // namespace

TEST_F(SoundManagerTest, CreatedOnFirstUseAndClearedWhenDeleted) {
    ASSERT_EQ(SoundManager::GetInstance(), nullptr);
    SoundManager* manager = GetSoundManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(GetSoundManager(), manager);
    EXPECT_EQ(SoundManager::GetInstance(), manager);
    // Deleting must also clear the pointer behind GetInstance: TearDown deletes whatever that
    // returns and would otherwise free the manager twice.
    delete manager;
    EXPECT_EQ(SoundManager::GetInstance(), nullptr);
}

TEST_F(SoundManagerTest, GroupsHoldTheirFileNamesWithEmptySlots) {
    const struct {
        int group;
        std::vector<std::string> names;
    } groups[] = {
        {0,
         {"ChipClick1", "ChipClick2", "ChipClick3", "ChipClick4", "ChipClick5", "ChipClick6", "ChipClick7",
          "ChipClick8", "ChipClick9", "ChipClick10"}},
        {1, {"FirstChip"}},
        {2, {"ChipRake1"}},
        {3, {"CardClear"}},
        {4, {"CardSlide1"}},
        {5, {"CardFlip1", "CardFlip2", "CardFlip3", "CardFlip4", "CardFlip5"}},
        {6, {"ClapHands"}},
        {7, {"BlowKisses"}},
        {8, {"SlapForehead"}},
        {9, {"SitIn"}},
        {10, {"SitOut"}},
        {11, {"PopUp1"}},
        {12, {"PopUp2"}},
        {13, {"PopUp3"}},
        {14, {"PopUp4"}},
        {15, {"PopUp5"}},
    };
    SoundManager* manager = GetSoundManager();
    for (const auto& g : groups) {
        const auto& names = manager->GetFileNames(g.group);
        ASSERT_EQ(names.size(), g.names.size()) << "group " << g.group;
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(names[i], Folder + g.names[i] + ".ogg");
        // Samples run parallel to the file names, one slot for each, and stay null while no sound
        // has been loaded.
        const auto& samples = manager->GetSamples(g.group);
        ASSERT_EQ(samples.size(), names.size());
        for (const VarnixSample* sample : samples)
            EXPECT_EQ(sample, nullptr);
    }
    EXPECT_EQ(manager->GetFileNames(3)[0], "..\\..\\TableGames\\Shared\\Sounds\\CardClear.ogg");
    // Groups run from 0 to 15; the numbers on either side give an empty list.
    EXPECT_TRUE(manager->GetFileNames(-1).empty());
    EXPECT_TRUE(manager->GetFileNames(16).empty());
    EXPECT_TRUE(manager->GetSamples(16).empty());
}

TEST_F(SoundManagerTest, QueueKeepsAnyGroupWithItsDueTime) {
    SoundManager* manager = GetSoundManager();
    manager->QueueSound(6, 0);
    // Queueing does not check the group: 99 and -3 name no group, yet both are stored.
    manager->QueueSound(99, 250);
    manager->QueueSound(-3, 0);
    const auto& queue = manager->GetQueue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].group, 6);
    EXPECT_EQ(queue[0].dueMs, 1000u);
    EXPECT_EQ(queue[1].group, 99);
    EXPECT_EQ(queue[1].dueMs, 1250u);
    EXPECT_EQ(queue[2].group, -3);
}

TEST_F(SoundManagerTest, DueTimeWrapsWithTheClock) {
    // The sum is kept in 32 bits: 0xFFFFFFF0 + 0x20 passes the top and leaves 0x10.
    Platform::SetTestClock(0xFFFFFFF0u);
    SoundManager* manager = GetSoundManager();
    manager->QueueSound(7, 0x20);
    EXPECT_EQ(manager->GetQueue().back().dueMs, 0x10u);
}

TEST_F(SoundManagerTest, QueueIsCappedDroppingTheOldest) {
    SoundManager* manager = GetSoundManager();
    for (int i = 0; i < 100; ++i)
        manager->QueueSound(i, 0);
    const auto& queue = manager->GetQueue();
    ASSERT_EQ(queue.size(), SoundManager::MaxQueuedSounds);
    // Groups were queued in the order 0 to 99, so the oldest survivor is 100 less the cap.
    EXPECT_EQ(queue.front().group, 100 - static_cast<int>(SoundManager::MaxQueuedSounds));
    EXPECT_EQ(queue.back().group, 99);
}

TEST_F(SoundManagerTest, ResetEmptiesTheQueueAndRebuildsTheGroups) {
    SoundManager* manager = GetSoundManager();
    manager->QueueSound(9, 0);
    manager->QueueSound(10, 0);
    manager->ResetSoundGroups();
    // A second reset shows that groups are replaced: appending would give group 0 more than 10
    // names.
    manager->ResetSoundGroups();
    EXPECT_TRUE(manager->GetQueue().empty());
    EXPECT_EQ(manager->GetFileNames(0).size(), 10u);
    EXPECT_EQ(manager->GetSamples(0).size(), 10u);
    EXPECT_EQ(manager->GetFileNames(15).size(), 1u);
}
