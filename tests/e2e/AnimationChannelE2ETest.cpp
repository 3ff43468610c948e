// The avatar's animation channels on real skinned meshes (GL under Xvfb): the OGRE driver moves
// the skeleton's bones as the channel rules say. Every test runs on the game's stand-in body from
// the staged game root and on the small test figure.
#include "avatar/Casino3DCharacter.h"
#include "avatar/ogre/OgreCharacterAnimationDriver.h"
#include "e2e/OgreTestEnvironment.h"
#include "e2e/RunningGame.h"
#include "e2e/TestAvatarBody.h"
#include "engine/VarnixRandom.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace AnimationChannelE2ETest {

// Plays animations on a character's numbered channels, steps time by hand with Update, and
// compares the resulting bone poses with the channel state the character reports. Each test runs
// once per mesh: SetUp loads the body, the tests start animations through Play, and the measuring
// helpers pose the skeleton from the entity's enabled animations before reading any bone. Step
// lengths are fractions of an animation's own length, so the tests hold for both bodies whatever
// their clips' durations. The helpers dereference the body entity, so they need a loaded body.
class AnimationChannelE2ETest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        OgreTestEnvironment& env = OgreTestEnvironment::Get();
        mesh_ = GetParam();
        if (mesh_ != TestAvatarBody::MeshName) {
            ASSERT_TRUE(TestAvatarBody::UseGameRoot(RunningGame::SharedRoot()))
                << "staging failed; see the build folder's " << RunningGame::SharedRoot() << "-stage.log";
        }
        // Seeded before the character is made, so every test starts from the same random sequence.
        SeedRandom(5);
        OgreCharacterAnimationDriver::InstallIfNone();
        character_ = std::make_unique<Casino3DCharacter>("Chan", 9, env.GetSceneManager(), false, true, false);
        TestAvatarBody::Load(*character_, env.GetSceneManager(), mesh_);
        // A fatal failure here makes GoogleTest skip the test body, which is why the helpers use
        // BodyEntity unchecked.
        ASSERT_NE(character_->BodyEntity, nullptr);
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, and a failed staging leaves no character to
        // unload.
        if (character_) TestAvatarBody::Unload(*character_);
        character_.reset();
    }

    Ogre::AnimationState* State(const char* name) const { return character_->BodyEntity->getAnimationState(name); }
    float Length(const char* name) const { return State(name)->getLength(); }
    // The skeleton posed from the entity's enabled animations, as a frame's render does.
    Ogre::SkeletonInstance* Posed() {
        Ogre::Entity* entity = character_->BodyEntity;
        Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
        // Resets the bones and applies the enabled states. Without it the bones would keep the
        // pose of the last call, since no frame is rendered between an Update and a measurement.
        skeleton->setAnimationState(*entity->getAllAnimationStates());
        return skeleton;
    }
    // Degrees the head is turned about the vertical axis from its rest (left positive).
    float HeadYawDegrees() {
        Ogre::Bone* head = Posed()->getBone("Head");
        // Multiplying by the inverse of the rest orientation leaves only the turn away from rest,
        // so a head at rest reads 0 and a full right turn -90.
        return (head->getOrientation() * head->getInitialOrientation().Inverse()).getYaw().valueDegrees();
    }
    // How far the body's other bones are from their rest: moved units plus turned degrees.
    float BodyOffset() {
        Ogre::SkeletonInstance* skeleton = Posed();
        float offset = 0.0f;
        for (unsigned short i = 0; i < skeleton->getNumBones(); ++i) {
            Ogre::Bone* bone = skeleton->getBone(i);
            // The head is left out so that a head turn on one channel cannot change the measure of
            // a body animation on another.
            if (bone->getName() == "Head") continue;
            offset += (bone->getPosition() - bone->getInitialPosition()).length();
            Ogre::Radian angle;
            Ogre::Vector3 axis;
            (bone->getOrientation() * bone->getInitialOrientation().Inverse()).ToAngleAxis(angle, axis);
            // The angle can come out anywhere from 0 to 360, so it is folded to the shorter way
            // round: 350 degrees counts as 10.
            offset += std::abs(angle.valueDegrees() > 180.0f ? 360.0f - angle.valueDegrees() : angle.valueDegrees());
        }
        return offset;
    }
    int EnabledStates() const {
        return static_cast<int>(character_->BodyEntity->getAllAnimationStates()->getEnabledAnimationStates().size());
    }
    void Play(const char* name, bool loop, bool interrupt, bool queue, bool reverse, uint32_t channel, bool hold) {
        character_->PlayAnimation(name, loop, interrupt, queue, reverse, channel, hold, 0.0f);
    }

    std::string mesh_;
    std::unique_ptr<Casino3DCharacter> character_;
};

TEST_P(AnimationChannelE2ETest, AHeldHeadTurnKeepsTheHeadTurnedUntilTheQueuedTurnBackBringsItAhead) {
    // Although queued, this turn starts at once and keeps its hold, because the channel is idle.
    const float length = Length("Head_Turn_90_L");
    Play("Head_Turn_90_L", false, false, true, false, 1, true);
    character_->Update(0.5f * length);
    const float halfway = HeadYawDegrees();
    EXPECT_GT(halfway, 10.0f);
    EXPECT_LT(halfway, 80.0f);
    // 0.5 + 0.75 = 1.25 lengths: past the end, so the head must stop at the last frame.
    character_->Update(0.75f * length);
    EXPECT_NEAR(HeadYawDegrees(), 90.0f, 1.0f);
    character_->Update(5.0f);
    EXPECT_TRUE(character_->IsChannelPlaying(1));
    EXPECT_NEAR(HeadYawDegrees(), 90.0f, 1.0f); // held on its last frame

    Play("Head_Turn_90_L", false, false, true, true, 1, true); // turn back
    // A step of no time is enough to replace the held turn with the queued one, and it shows the
    // reverse's first pose before it moves.
    character_->Update(0.0f);
    EXPECT_TRUE(character_->ChannelReverse[1]);
    EXPECT_NEAR(HeadYawDegrees(), 90.0f, 1.0f); // the reverse starts at the end
    character_->Update(0.5f * length);
    EXPECT_NEAR(HeadYawDegrees(), halfway, 1.0f);
    // Backwards from 0.5 lengths, 0.75 more passes the start, so the turn ends and its state is
    // disabled.
    character_->Update(0.75f * length);
    EXPECT_FALSE(character_->IsChannelPlaying(1)); // queued entries never hold
    EXPECT_NEAR(HeadYawDegrees(), 0.0f, 1.0f);
    EXPECT_EQ(EnabledStates(), 0);
}

TEST_P(AnimationChannelE2ETest, ChannelsAddUpAndChannelSevenIsChannelTwo) {
    Play("Table_Sitout", false, false, false, false, 0, true);
    Play("Head_Turn_90_R", false, false, false, false, 7, true);
    EXPECT_TRUE(character_->IsChannelPlaying(2));
    EXPECT_EQ(character_->ChannelAnimationNames[2], "Head_Turn_90_R");
    // The sum of both lengths takes each animation past its end, whichever is longer.
    character_->Update(Length("Table_Sitout") + Length("Head_Turn_90_R"));
    EXPECT_EQ(EnabledStates(), 2);
    const float seated = BodyOffset();
    EXPECT_GT(seated, 10.0f);                    // sat down
    EXPECT_NEAR(HeadYawDegrees(), -90.0f, 1.0f); // and looking right at once
    character_->StopChannel(7);
    EXPECT_FALSE(character_->IsChannelPlaying(2));
    EXPECT_FALSE(State("Head_Turn_90_R")->getEnabled());
    EXPECT_NEAR(HeadYawDegrees(), 0.0f, 1.0f);
    EXPECT_NEAR(BodyOffset(), seated, 0.01f); // still seated: channel 0 holds
}

TEST_P(AnimationChannelE2ETest, AQueuedAnimationFollowsTheLoopingIdleOnceItPassesItsEnd) {
    // At speed 1 the idle advances by exactly the time given to Update, which the positions below
    // count on.
    character_->IdleTableSpeed = 1.0f;
    const float idle = Length("Table_IdleStill");
    const float sit = Length("Table_Sitout");
    Play("Table_IdleStill", true, false, false, false, 0, false);
    character_->Update(1.5f * idle); // loops round
    EXPECT_TRUE(character_->IsChannelPlaying(0));
    EXPECT_NEAR(State("Table_IdleStill")->getTimePosition(), 0.5f * idle, 1e-3f);
    Play("Table_Sitout", true, false, true, false, 0, false); // queued: never loops
    // Queuing behind a looping animation turns its loop off, otherwise it would never end and the
    // queue would never move.
    EXPECT_FALSE(State("Table_IdleStill")->getLoop());
    character_->Update(0.25f * idle);
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_IdleStill");
    // 0.5 + 0.25 + 0.3 = 1.05 lengths. The 0.05 left over is not passed on to the sit-down.
    character_->Update(0.3f * idle); // the idle reaches its end: the sit-down starts at 0
    EXPECT_EQ(character_->ChannelAnimationNames[0], "Table_Sitout");
    EXPECT_FALSE(State("Table_IdleStill")->getEnabled());
    EXPECT_TRUE(State("Table_Sitout")->getEnabled());
    EXPECT_FALSE(State("Table_Sitout")->getLoop());
    EXPECT_FLOAT_EQ(State("Table_Sitout")->getTimePosition(), 0.0f);
    EXPECT_NEAR(BodyOffset(), 0.0f, 0.5f);
    character_->Update(0.5f * sit);
    EXPECT_GT(BodyOffset(), 1.0f);
    character_->Update(0.6f * sit); // ends, no hold: the body stands again
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    EXPECT_NEAR(BodyOffset(), 0.0f, 0.5f);
}

TEST_P(AnimationChannelE2ETest, AHiddenBodyDoesNotAnimateAndAnUnknownNameThrows) {
    const float length = Length("Head_Turn_90_L");
    Play("Head_Turn_90_L", false, false, false, false, 1, true);
    character_->BodyEntity->setVisible(false); // waiting for its skin
    character_->Update(0.5f * length);
    EXPECT_FLOAT_EQ(State("Head_Turn_90_L")->getTimePosition(), 0.0f);
    EXPECT_NEAR(HeadYawDegrees(), 0.0f, 1.0f);
    character_->BodyEntity->setVisible(true);
    // Two lengths would finish the turn wherever it stood; the check that hidden time was not
    // counted is the zero position above.
    character_->Update(2.0f * length);
    EXPECT_NEAR(HeadYawDegrees(), 90.0f, 1.0f);
    EXPECT_THROW(Play("No_Such_Animation", false, false, false, false, 0, false), Ogre::ItemIdentityException);
    // The failed start must not leave the channel marked as playing.
    EXPECT_FALSE(character_->IsChannelPlaying(0));
}

TEST_P(AnimationChannelE2ETest, UnloadingStopsEveryChannelAndPlayingOnAnUnloadedCharacterDoesNothing) {
    Play("Table_IdleStill", true, false, false, false, 0, false);
    Play("Head_Turn_90_L", false, false, true, false, 1, true);
    // Waits behind the left turn, so the unload has both a playing and a queued entry to clear.
    Play("Head_Turn_90_R", false, false, true, false, 1, true);
    TestAvatarBody::Unload(*character_);
    for (int c = 0; c < Casino3DCharacter::ChannelCount; ++c) {
        EXPECT_FALSE(character_->IsChannelPlaying(static_cast<uint32_t>(c)));
        EXPECT_TRUE(character_->ChannelQueues[c].empty());
    }
    Play("Table_IdleStill", true, false, false, false, 0, false);
    character_->Update(1.0f);
    EXPECT_FALSE(character_->IsChannelPlaying(0));
    // The same character gets a body again, to show that the unload left its channels usable.
    TestAvatarBody::Load(*character_, OgreTestEnvironment::Get().GetSceneManager(), mesh_);
    Play("Table_IdleStill", true, false, false, false, 0, false);
    character_->Update(1.0f);
    EXPECT_TRUE(character_->IsChannelPlaying(0));
}

INSTANTIATE_TEST_SUITE_P(Bodies, AnimationChannelE2ETest,
                         ::testing::Values(TestAvatarBody::StandInMeshName, TestAvatarBody::MeshName),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // suffixes, and each must be unique.
                             return std::string(param.param) == TestAvatarBody::MeshName ? "TestFigure" : "StandInBody";
                         });

} // namespace AnimationChannelE2ETest
