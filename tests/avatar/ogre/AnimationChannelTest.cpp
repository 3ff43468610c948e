// The avatar's three animation channels on free-standing engine animation states.
#include "avatar/Casino3DCharacter.h"
#include "avatar/ogre/FakeAnimationDriver.h"
#include "engine/VarnixRandom.h"

#include <OgreException.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Requests go through PlayAnimation, time passes only through Update, and the results are read
// from the character's channel fields and from the engine states the fake driver holds. With the
// rate from GetAnimationSpeed, a state's position after a forward step is the old position plus
// seconds times rate, wrapped or stopped at this length. Each state added in SetUp is this long,
// so the expected times below are worked out against 2 seconds.
constexpr float kLength = 2.0f;

class AnimationChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the character is built, because its constructor draws the idle rate; a
        // fixed seed gives the same rates on every run.
        SeedRandom(77);
        character_ = std::make_unique<Casino3DCharacter>("Ann", 3, nullptr, false, false, false);
        for (const char* name : {"Table_IdleStill", "Table_Applaud", "Walk_Cycle", "Head_Turn_90_L", "Head_Turn_90_R",
                                 "Table_Sitout", "Table_Shrug", "Wave_Excited"})
            driver_.AddAnimation(name, kLength);
        FakeAnimationDriver::MarkLoaded(*character_);
    }
    void TearDown() override {
        character_->StopAllChannels();
        FakeAnimationDriver::MarkUnloaded(*character_);
    }

    // loop, interrupt, queue, reverse, channel, hold, start
    void Play(const std::string& name, bool loop, bool interrupt, bool queue, bool reverse, uint32_t channel,
              bool hold = false, float start = 0.0f) {
        character_->PlayAnimation(name, loop, interrupt, queue, reverse, channel, hold, start);
    }
    float Time(const std::string& name) const { return driver_.State(name)->getTimePosition(); }
    bool Enabled(const std::string& name) const { return driver_.State(name)->getEnabled(); }

    // Declared before the character, so it is destroyed after it and the driver stays installed
    // for the character's whole life.
    FakeAnimationDriver driver_;
    std::unique_ptr<Casino3DCharacter> character_;
};

TEST_F(AnimationChannelTest, RatesFollowTheTableAndTheIdleRateIsTheCharactersOwn) {
    Casino3DCharacter& c = *character_;
    EXPECT_GE(c.IdleTableSpeed, 1.0f);
    EXPECT_LE(c.IdleTableSpeed, 1.5f);
    const struct {
        const char* name;
        float rate;
    } cases[] = {{"Walk_Cycle", 1.5f},
                 {"Table_Applaud", 1.75f},
                 {"Table_IdleStill", c.IdleTableSpeed},
                 {"Pirouette", 1.0f},
                 {"Head_Turn_90_L", 1.0f},
                 {"walk_cycle", 1.0f},
                 {"", 1.0f}};
    // The lookup is exact: "walk_cycle" differs from "Walk_Cycle" only in case and gets the
    // default rate of 1, as do an unknown name and an empty one.
    for (const auto& row : cases)
        EXPECT_FLOAT_EQ(c.GetAnimationSpeed(row.name), row.rate) << row.name;
    // Characters draw their own idle rate.
    Casino3DCharacter other("Bob", 4, nullptr, false, false, false);
    EXPECT_NE(other.IdleTableSpeed, c.IdleTableSpeed);
}

TEST_F(AnimationChannelTest, LoopingIdlePlaysAtTheCharactersRateAndNeverEnds) {
    character_->IdleTableSpeed = 1.25f;
    Play("Table_IdleStill", true, false, false, false, 0);
    ASSERT_TRUE(character_->IsChannelPlaying(0));
    EXPECT_TRUE(Enabled("Table_IdleStill"));
    // 0.4 seconds at rate 1.25 move the animation by 0.5.
    character_->Update(0.4f);
    EXPECT_NEAR(Time("Table_IdleStill"), 0.5f, 1e-5f);
    for (int i = 0; i < 100; ++i)
        character_->Update(0.1f); // 12.5 more seconds of animation: wraps round six times
    EXPECT_TRUE(character_->IsChannelPlaying(0));
    EXPECT_TRUE(Enabled("Table_IdleStill"));
    EXPECT_NEAR(Time("Table_IdleStill"), 1.0f, 1e-3f); // (0.5 + 12.5) mod 2
}

TEST_F(AnimationChannelTest, QueueingBehindALoopEndsItAtItsNextPassOfTheEndThenPlaysOnceFromZero) {
    Play("Table_IdleStill", true, false, false, false, 0);
    // The times below need a rate of exactly 1. At the drawn rate, which may be up to 1.5, the
    // first step of 1.5 seconds could already pass the end at 2.
    character_->IdleTableSpeed = 1.0f;
    character_->Update(1.5f);
    Play("Table_Shrug", true, false, true, false, 0); // loop asked for, but a queued entry never loops
    ASSERT_EQ(character_->ChannelQueues[0].size(), 1u);
    EXPECT_FALSE(character_->ChannelQueues[0].front().HoldAtEnd);
    // Queueing takes the loop flag off the running state, so it stops at its end instead of
    // wrapping; otherwise the queued entry would never get its turn.
    EXPECT_FALSE(driver_.State("Table_IdleStill")->getLoop());
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_IdleStill");

    character_->Update(0.4f); // 1.9: not yet at the end
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_IdleStill");
    // 1.9 + 0.4 would be 2.3, but the 0.3 left over is not handed on: the queued animation starts
    // at exactly 0.
    character_->Update(0.4f); // reaches the end: the queued animation starts at 0
    EXPECT_FALSE(Enabled("Table_IdleStill"));
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_Shrug");
    EXPECT_TRUE(Enabled("Table_Shrug"));
    EXPECT_FLOAT_EQ(Time("Table_Shrug"), 0.0f);
    EXPECT_FALSE(driver_.State("Table_Shrug")->getLoop());
    EXPECT_TRUE(character_->ChannelQueues[0].empty());

    character_->Update(1.0f);
    EXPECT_TRUE(character_->IsChannelPlaying(0));
    // The position lands exactly on 2.0, and reaching the length already counts as the end.
    character_->Update(1.0f); // ends, nothing queued, no hold
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    EXPECT_FALSE(Enabled("Table_Shrug"));
    EXPECT_EQ(driver_.EnabledCount(), 0);
}

TEST_F(AnimationChannelTest, ReversedHeldAnimationStartsAtItsLengthAndStaysOnItsFirstFrame) {
    // The channel is free, so the queue flag has nothing to wait for: the animation starts at once
    // and keeps its hold flag, which a waiting entry would lose.
    Play("Head_Turn_90_L", false, false, true, true, 1, true);
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), kLength);
    EXPECT_TRUE(character_->ChannelReverse[1]);
    character_->Update(1.5f);
    EXPECT_NEAR(Time("Head_Turn_90_L"), 0.5f, 1e-5f);
    // 0.5 - 1.0 stops at 0 instead of going negative or wrapping to the far end.
    character_->Update(1.0f); // reaches 0
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), 0.0f);
    for (int i = 0; i < 5; ++i)
        character_->Update(1.0f);
    EXPECT_TRUE(character_->IsChannelPlaying(1));
    EXPECT_TRUE(Enabled("Head_Turn_90_L"));
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), 0.0f);
    EXPECT_TRUE(character_->ChannelReverse[1]);
}

TEST_F(AnimationChannelTest, AHeldAnimationGivesWayToTheNextQueuedOne) {
    // The head turns left and holds; turning back queues the reverse behind it.
    Play("Head_Turn_90_L", false, false, true, false, 1, true);
    // Three seconds stop at the length of 2. The held animation still occupies the channel, which
    // is why the next request goes into the queue.
    character_->Update(3.0f);
    ASSERT_TRUE(character_->IsChannelPlaying(1));
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), kLength);
    // Both entries use the same engine state, so the takeover has to leave it enabled and set back
    // to its length, not switched off along with the finished turn.
    Play("Head_Turn_90_L", false, false, true, true, 1, true);
    EXPECT_EQ(character_->ChannelQueues[1].size(), 1u);
    character_->Update(0.0f); // the held one is finished already: the queued reverse takes over
    EXPECT_TRUE(character_->IsChannelPlaying(1));
    EXPECT_TRUE(character_->ChannelReverse[1]);
    EXPECT_FALSE(character_->ChannelHoldAtEnd[1]); // queued entries never hold
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), kLength);
    character_->Update(2.5f);
    EXPECT_FALSE(character_->IsChannelPlaying(1));
    EXPECT_FALSE(character_->ChannelReverse[1]);
}

TEST_F(AnimationChannelTest, StartFractionPlacesTheStartForwardsAndBackwards) {
    // The fraction is measured from the end where playing begins: forwards 0.25 * 2 = 0.5,
    // backwards 2 - 0.25 * 2 = 1.5.
    Play("Walk_Cycle", false, false, false, false, 0, false, 0.25f);
    EXPECT_FLOAT_EQ(Time("Walk_Cycle"), 0.5f);
    Play("Table_Shrug", false, false, false, true, 1, false, 0.25f);
    EXPECT_FLOAT_EQ(Time("Table_Shrug"), 1.5f);
    // Forwards 0.5 + 0.5 * 1.5 = 1.25; backwards 1.5 - 0.5 * 1 = 1.0.
    character_->Update(0.5f); // Walk_Cycle at rate 1.5, the reversed shrug at 1
    EXPECT_NEAR(Time("Walk_Cycle"), 1.25f, 1e-5f);
    EXPECT_NEAR(Time("Table_Shrug"), 1.0f, 1e-5f);
}

TEST_F(AnimationChannelTest, BusyChannelDropsPlainRequestsAndInterruptReplacesTheAnimation) {
    Play("Table_IdleStill", true, false, false, false, 0);
    Play("Table_Shrug", false, false, false, false, 0); // neither interrupt nor queue
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_IdleStill");
    EXPECT_TRUE(character_->ChannelQueues[0].empty());
    EXPECT_FALSE(Enabled("Table_Shrug"));

    Play("Table_Applaud", false, true, false, false, 0);
    EXPECT_FALSE(Enabled("Table_IdleStill"));
    EXPECT_TRUE(Enabled("Table_Applaud"));
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_Applaud");
    character_->Update(1.0f); // rate 1.75
    EXPECT_NEAR(Time("Table_Applaud"), 1.75f, 1e-5f);
    // A second step of 1.75 would reach 3.5, past the end, so the channel becomes free.
    character_->Update(1.0f);
    EXPECT_FALSE(character_->IsChannelPlaying(0));
}

TEST_F(AnimationChannelTest, ChannelsAdvanceIndependently) {
    Play("Table_IdleStill", true, false, false, false, 0);
    Play("Head_Turn_90_R", false, false, true, false, 1, true);
    Play("Wave_Excited", false, false, false, false, 2);
    character_->IdleTableSpeed = 1.0f;
    // 2.5 seconds pass the end of all three: the loop wraps, the held turn stays at its end with
    // its state enabled, and the plain wave ends and is disabled. That leaves two enabled states.
    character_->Update(2.5f);
    EXPECT_TRUE(character_->IsChannelPlaying(0));
    EXPECT_TRUE(character_->IsChannelPlaying(1)); // held
    EXPECT_FALSE(character_->IsChannelPlaying(2));
    EXPECT_EQ(driver_.EnabledCount(), 2);
}

// Channel numbers from 3 up are channel 2, in every operation.
class HighChannelTest : public AnimationChannelTest, public ::testing::WithParamInterface<uint32_t> {};

// Acts through the parameter but reads the arrays at index 2, so a channel number that was not
// brought down to 2 in any one of play, queue, query or stop would show up here.
TEST_P(HighChannelTest, ActsOnChannelTwo) {
    const uint32_t channel = GetParam();
    Play("Wave_Excited", false, false, false, false, channel);
    EXPECT_TRUE(character_->IsChannelPlaying(2));
    EXPECT_TRUE(character_->IsChannelPlaying(channel));
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    EXPECT_FALSE(character_->IsChannelPlaying(1));
    EXPECT_EQ(character_->ChannelAnimationNames[2], "Wave_Excited");

    Play("Table_Shrug", false, false, true, true, channel);
    ASSERT_EQ(character_->ChannelQueues[2].size(), 1u);
    EXPECT_TRUE(character_->ChannelQueues[2].front().Reverse);
    // The wave runs at rate 1 and ends exactly at 2.0, which lets the reversed entry in.
    character_->Update(2.0f);
    EXPECT_EQ(character_->ChannelAnimationNames[2], "Table_Shrug");

    character_->StopChannel(channel);
    EXPECT_FALSE(character_->IsChannelPlaying(2));
    EXPECT_FALSE(Enabled("Table_Shrug"));
    EXPECT_EQ(character_->ChannelAnimationNames[2], "");
}

// 2 is the channel itself, 3 the first number above it, and the last value the largest a uint32_t
// can hold, where adding one would wrap to 0.
INSTANTIATE_TEST_SUITE_P(Channels, HighChannelTest, ::testing::Values(2u, 3u, 7u, 0xFFFFFFFFu),
                         [](const ::testing::TestParamInfo<uint32_t>& param) {
                             // Test name suffixes must be unique and made of letters, digits or
                             // underscores; this gives for example "Channel7".
                             return "Channel" + std::to_string(param.param);
                         });

TEST_F(AnimationChannelTest, StopChannelEmptiesTheQueueAndClearsTheFlags) {
    Play("Head_Turn_90_L", false, false, true, true, 1, true);
    // The first request is already playing, so only this one and the next wait in the queue.
    Play("Head_Turn_90_R", false, false, true, false, 1);
    Play("Head_Turn_90_L", false, false, true, false, 1);
    ASSERT_EQ(character_->ChannelQueues[1].size(), 2u);
    character_->StopChannel(1);
    EXPECT_FALSE(character_->IsChannelPlaying(1));
    EXPECT_TRUE(character_->ChannelQueues[1].empty());
    EXPECT_FALSE(character_->ChannelReverse[1]);
    EXPECT_FALSE(character_->ChannelHoldAtEnd[1]);
    EXPECT_EQ(character_->ChannelAnimationNames[1], "");
    EXPECT_EQ(driver_.EnabledCount(), 0);
    // Had an entry survived the stop, this update would start it.
    character_->Update(5.0f); // nothing left to start
    EXPECT_FALSE(character_->IsChannelPlaying(1));
}

TEST_F(AnimationChannelTest, NothingAdvancesWhileTheBodyIsHiddenOrOnlyAnIconOrNotLoaded) {
    Play("Walk_Cycle", false, false, false, false, 0);
    // Only has to be non-null, so that the character asks the driver to update a tag; the fake
    // driver just counts the calls. It is reset at the end of the test, before the character is
    // destroyed.
    character_->NameTag = reinterpret_cast<Ogre::MovableText*>(&driver_); // stands for a tag; never used
    driver_.bodyHidden = true;
    character_->Update(1.0f);
    EXPECT_FLOAT_EQ(Time("Walk_Cycle"), 0.0f);
    EXPECT_EQ(driver_.nameTagUpdates, 0);
    driver_.bodyHidden = false;

    character_->ShowIconOnly = true; // a picture only, not loaded on purpose
    character_->Update(1.0f);
    EXPECT_FLOAT_EQ(Time("Walk_Cycle"), 0.0f);
    character_->ShowIconOnly = false;

    FakeAnimationDriver::MarkUnloaded(*character_);
    character_->Update(1.0f);
    EXPECT_FLOAT_EQ(Time("Walk_Cycle"), 0.0f);
    FakeAnimationDriver::MarkLoaded(*character_);

    // Only this step counts: 0.5 * 1.5 = 0.75, although three seconds were passed in while the
    // character was held back.
    character_->Update(0.5f); // the skin is ready: the seconds held back are not made up
    EXPECT_NEAR(Time("Walk_Cycle"), 0.75f, 1e-5f);
    EXPECT_EQ(driver_.nameTagUpdates, 1);
    character_->NameTag = nullptr;
}

TEST_F(AnimationChannelTest, APictureCharacterLoadedOnPurposeStillMoves) {
    // A player who chose an avatar picture still has a moving live avatar in a seat frame.
    Casino3DCharacter forced("Live", 5, nullptr, false, true, false);
    forced.ShowIconOnly = true;
    FakeAnimationDriver::MarkLoaded(forced);
    forced.PlayAnimation("Wave_Excited", false, false, false, false, 0, false, 0.0f);
    forced.Update(0.5f);
    EXPECT_NEAR(Time("Wave_Excited"), 0.5f, 1e-5f);
    forced.StopAllChannels();
    FakeAnimationDriver::MarkUnloaded(forced);
}

TEST_F(AnimationChannelTest, AnUnloadedCharacterIgnoresPlayRequests) {
    FakeAnimationDriver::MarkUnloaded(*character_);
    // Loop, interrupt and queue are all set, and none of them gets a request past the loaded
    // check.
    Play("Walk_Cycle", true, true, true, false, 0);
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    EXPECT_FALSE(Enabled("Walk_Cycle"));
}

TEST_F(AnimationChannelTest, AnUnknownAnimationRaisesTheEnginesExceptionAndLeavesTheChannelEmpty) {
    // The exception comes from the state lookup in the driver and passes through PlayAnimation;
    // the channel must not be marked as playing by then.
    EXPECT_THROW(Play("No_Such_Animation", false, false, false, false, 0), Ogre::ItemIdentityException);
    EXPECT_FALSE(character_->IsChannelPlaying(0));
}

TEST_F(AnimationChannelTest, WithoutADriverNothingPlaysAndStoppingStillClearsTheChannel) {
    Play("Table_Shrug", false, false, false, false, 0);
    // Takes the driver away while an animation is playing, so the channel has to be cleared with
    // nothing there to disable its state.
    CharacterAnimationDriver::Install(nullptr);
    character_->StopAllChannels();
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    Play("Walk_Cycle", false, false, false, false, 0);
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    // Put back for TearDown, which stops the channels through the installed driver.
    CharacterAnimationDriver::Install(&driver_);
}

} // namespace
