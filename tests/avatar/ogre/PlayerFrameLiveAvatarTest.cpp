// A seat frame in live mode, on a scene without a renderer and free-standing animation states:
// the avatar's set-up, idle, head turns, gestures, sitting, the two switches and giving it up.
#include "app/DisplayFlags.h"
#include "avatar/CharacterRegistry.h"
#include "avatar/PlayerFrameClass.h"
#include "avatar/ogre/FakeAnimationDriver.h"
#include "avatar/ogre/FakeSeatFrameScene.h"
#include "tests/avatar/SeatFrameFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A seat frame is built on a fake scene, driven by seat events, a test clock and Advance, and
// checked through the avatar's channels, the fake scene's call log, the sound queue and the quads
// drawn. Channel 0 carries the idle, the gestures and sitting, channel 1 the head turns. Each name
// the frame may ask for has to be listed here, because the fake driver throws for an unknown one;
// a gesture added to either table below belongs here too.
const char* const kAnimations[] = {
    "Table_IdleStill", "Table_Applaud",  "Table_Sitout",       "Table_Fan",   "Table_ForeheadSlap", "Table_HeadHang",
    "Table_Jump",      "Table_Kisses",   "Table_Shrug",        "Table_Sigh",  "Table_ThumbsUp",     "Table_Woot",
    "Table_YesPump",   "Table_Bringit",  "Table_Disappointed", "Table_HeyHo", "Table_Loser",        "Table_ShakeFist",
    "Table_Shoot",     "Head_Turn_90_L", "Head_Turn_90_R"};

// Gesture -> table-game sound (-1 none).
const std::map<std::string, int> kWonGestures = {
    {"Table_Applaud", 6}, {"Table_Fan", -1},     {"Table_Jump", -1},    {"Table_Kisses", 7}, {"Table_ThumbsUp", -1},
    {"Table_Woot", -1},   {"Table_YesPump", -1}, {"Table_Bringit", -1}, {"Table_HeyHo", -1}, {"Table_ShakeFist", -1}};
// Shares no name with the won table, so a gesture picked from the wrong one fails the lookup in
// the gesture test.
const std::map<std::string, int> kLostGestures = {
    {"Table_ForeheadSlap", 8},  {"Table_HeadHang", -1}, {"Table_Shrug", -1}, {"Table_Sigh", -1},
    {"Table_Disappointed", -1}, {"Table_Loser", -1},    {"Table_Shoot", -1}};

// Adds to the seat fixture what live mode needs: a character registry, a scene factory, animation
// states and both switches on. The frame is made by each test, since the switches, the factory and
// the cache flag have to be set before Build reads them.
class PlayerFrameLiveTest : public SeatFrameFixture {
protected:
    void SetUp() override {
        SeatFrameFixture::SetUp();
        // A global flag, saved so that TearDown can put it back for tests that run afterwards.
        oldCacheFlag_ = AvatarCacheEnabled;
        AvatarCacheEnabled = true;
        for (const char* name : kAnimations)
            driver_.AddAnimation(name, 2.0f);
        registry_ = std::make_unique<CharacterRegistry>();
        // The frame gets its scene from this factory. The scenes write to the fixture's log, which
        // can therefore still be read once a scene is gone.
        SeatFrameScene::SetFactory([this](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
            return std::make_unique<FakeSeatFrameScene>(name, &calls_);
        });
        SetSwitches(true, true);
        draw.AddImageFile("Frames/CFrameBack.png", 128, 64);
        draw.AddImageFile("Frames/CFrameFront.png", 128, 64);
        draw.AddImageFile("Frames/TablesPlayerFrame.png", 124, 47);
    }
    void TearDown() override {
        // The frame goes first: its destruction unloads the avatar through the scene and hands it
        // back to the registry, so both must still be there.
        frame_.reset();
        SeatFrameScene::SetFactory(nullptr);
        registry_.reset();
        AvatarCacheEnabled = oldCacheFlag_;
        SeatFrameFixture::TearDown();
    }

    static void SetSwitches(bool picture, bool animation) {
        // Option B is the picture switch and option A the animation switch; the two are easy to
        // swap.
        GetSettings()->seatFrameOptionB = picture;
        GetSettings()->seatFrameOptionA = animation;
    }

    // Builds in the framed layout. Portrait mode is the default and shows a still picture, so it
    // has to be turned off before Build. A frame from an earlier call is replaced.
    PlayerFrameClass* BuildLive(SeatRecord& seat) {
        frame_ = std::make_unique<PlayerFrameClass>(0.5f, 0.5f, 1.0, 1, &seat);
        frame_->SetPortraitMode(false);
        frame_->Build();
        return frame_.get();
    }
    // Null when the frame shows a picture or has given its avatar up.
    Casino3DCharacter* Avatar() const { return frame_->GetLiveAvatar(); }
    float Time(const std::string& name) const { return driver_.State(name)->getTimePosition(); }
    // The sound groups waiting in the queue, in order; an empty list means that the event made no
    // sound.
    std::vector<int> QueuedSounds() const {
        std::vector<int> groups;
        for (const auto& queued : GetSoundManager()->GetQueue())
            groups.push_back(queued.group);
        return groups;
    }
    // Lets the head-turn delay run out and advances one frame.
    void AdvancePastHeadTurnDelay() {
        // Only the clock moves; the frame is advanced by zero seconds. A turn that falls due is
        // therefore requested without any animation time passing, and tests can look at the
        // channel or its queue as the turn left it.
        Platform::SetTestClock(timeGetTime() + frame_->GetHeadTurnDelay());
        frame_->Advance(0.0f);
    }

    FakeAnimationDriver driver_;
    std::unique_ptr<CharacterRegistry> registry_;
    std::vector<std::string> calls_;
    std::unique_ptr<PlayerFrameClass> frame_;

private:
    bool oldCacheFlag_ = false;
};

TEST_F(PlayerFrameLiveTest, BuildingLoadsTheSeatsAvatarIdlesAndFilmsItIntoTheFramesTexture) {
    const int id = AddCurrentPlayer("Ann Lee", 0, false);
    // The last argument is the seat's number, which comes back in the scene and texture names as
    // "_3".
    SeatRecord seat = HumanSeat(id, "Ann Lee", 12345, 3);
    BuildLive(seat);
    ASSERT_NE(Avatar(), nullptr);
    EXPECT_EQ(registry_->GetCount(), 1u);
    EXPECT_EQ(Avatar()->IdentityName, "Ann Lee");
    EXPECT_EQ(Avatar()->CharacterId, id);
    EXPECT_FALSE(Avatar()->Male);
    EXPECT_EQ(seat.playerName, "Ann Lee");
    EXPECT_EQ(seat.playerId, id);
    EXPECT_EQ(frame_->GetPictureName(), "Ann Lee_3CasinoFrameTexture");
    // The order matters: the character is loaded into an existing scene, and filming needs both
    // the texture and the camera. The space in the player's name becomes "_20" in the scene's name
    // but stays as it is in the texture's name.
    const std::vector<std::string> expected = {"Scene Ann_20Lee_3CharacterSceneManager",
                                               "Load " + Avatar()->GetBaseName() + " tags",
                                               "Texture Ann Lee_3CasinoFrameTexture", "Camera", "Film"};
    EXPECT_EQ(calls_, expected);
    EXPECT_NE(frame_->GetRenderTarget(), nullptr);
    EXPECT_NE(frame_->GetCamera(), nullptr);
    EXPECT_TRUE(Avatar()->IsChannelPlaying(0));
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_IdleStill");
    EXPECT_TRUE(driver_.State("Table_IdleStill")->getLoop());

    // The framed layout shows the filmed picture (the first drawing loads the border's images).
    frame_->Draw();
    // Starts the count afresh, so that only the second drawing is counted.
    draw.BeginFrame();
    frame_->Draw();
    EXPECT_EQ(draw.CountQuads("Ann Lee_3CasinoFrameTexture"), 1);
    EXPECT_EQ(draw.CountQuads("Frames/CFrameBack.png"), 1);
}

TEST_F(PlayerFrameLiveTest, AComputerSeatIsFilmedAsADrawnNonPlayer) {
    AddCurrentPlayer("Ann", 0);
    AddNonPlayers(false);
    SeatRecord seat = ComputerSeat(5);
    BuildLive(seat);
    ASSERT_NE(Avatar(), nullptr);
    // The seat starts without a player of its own: Build draws one of the non-players, numbers 3
    // to 62, and writes its number and name back into the seat record.
    EXPECT_GE(seat.playerId, 3);
    EXPECT_LE(seat.playerId, 62);
    EXPECT_EQ(seat.playerName, "Npc" + std::to_string(seat.playerId));
    EXPECT_EQ(frame_->GetPictureName(), seat.playerName + "_5CasinoFrameTexture");
}

TEST_F(PlayerFrameLiveTest, WithoutARendererOrInPortraitModeTheFrameShowsAPicture) {
    const int id = AddCurrentPlayer("Ann", 4);
    SeatRecord seat = HumanSeat(id, "Ann");
    frame_ = std::make_unique<PlayerFrameClass>(0.5f, 0.5f, 1.0, 1, &seat);
    frame_->Build(); // portrait mode
    // Kept for comparison: without a renderer the same seat must fall back to this very picture.
    const std::string picture = frame_->GetPictureName();
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.find("CasinoFrameTexture"), std::string::npos);
    frame_.reset();
    calls_.clear();

    SeatFrameScene::SetFactory(nullptr);
    BuildLive(seat);
    EXPECT_EQ(Avatar(), nullptr);
    EXPECT_EQ(frame_->GetPictureName(), picture);

    // The factory is put back so that the cache flag alone is what prevents a live avatar in the
    // last case.
    SeatFrameScene::SetFactory([this](const std::string& name) -> std::unique_ptr<SeatFrameScene> {
        return std::make_unique<FakeSeatFrameScene>(name, &calls_);
    });
    AvatarCacheEnabled = false;
    BuildLive(seat);
    EXPECT_EQ(Avatar(), nullptr);
    EXPECT_EQ(registry_->GetCount(), 0u);
}

TEST_F(PlayerFrameLiveTest, WithTheAnimationSwitchOffThePictureIsFilmedOnceAndNothingMoves) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    SetSwitches(true, false);
    BuildLive(seat);
    // The scene, load and texture calls come first as usual. With animation off the single filmed
    // picture is kept and the camera destroyed straight away.
    const std::vector<std::string> tail(calls_.end() - 4, calls_.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Camera", "Film", "KeepPicture", "DestroyCamera"}));
    EXPECT_EQ(frame_->GetCamera(), nullptr);

    const float idleTime = Time("Table_IdleStill");
    frame_->Advance(0.5f);
    EXPECT_FLOAT_EQ(Time("Table_IdleStill"), idleTime); // not updated
    EXPECT_EQ(frame_->GetCamera(), nullptr);            // not filmed again

    GetSoundManager()->ResetSoundGroups();
    frame_->OnEvent(PlayerFrameClass::SeatEventWon);
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_IdleStill"); // no gesture
    EXPECT_TRUE(QueuedSounds().empty());

    // The head logic goes on running with the switch off: the turn is chosen and placed on its
    // channel, but no animation time reaches it.
    frame_->OnEvent(PlayerFrameClass::SeatEventLookLeft);
    AdvancePastHeadTurnDelay(); // the turn is started on channel 1 but does not advance
    EXPECT_TRUE(Avatar()->IsChannelPlaying(1));
    EXPECT_EQ(Avatar()->ChannelAnimationNames[1], "Head_Turn_90_L");
    frame_->Advance(1.0f);
    EXPECT_FLOAT_EQ(Time("Head_Turn_90_L"), 0.0f);

    // Once the switch is on again the camera comes back and the avatar moves.
    SetSwitches(true, true);
    // Cleared so that the log shows just the return to live filming: a new camera and a film call,
    // with no second texture.
    calls_.clear();
    frame_->Advance(0.5f);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Camera", "Film"}));
    EXPECT_NE(frame_->GetCamera(), nullptr);
    EXPECT_GT(Time("Head_Turn_90_L"), 0.0f);
}

TEST_F(PlayerFrameLiveTest, WithThePictureSwitchOffTheAvatarIsNeitherDrawnNorUpdated) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    // Switched off after the build, so the avatar exists and is loaded; the frame has to check the
    // switch again on each Advance and Draw.
    SetSwitches(false, true);
    const float idleTime = Time("Table_IdleStill");
    frame_->Advance(0.5f);
    EXPECT_FLOAT_EQ(Time("Table_IdleStill"), idleTime);
    frame_->Draw();
    EXPECT_EQ(draw.CountQuads(frame_->GetPictureName()), 0);
}

TEST_F(PlayerFrameLiveTest, IdleStartsAgainWhenChannelZeroRunsOutUnlessThePlayerSitsOut) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    // An empty channel 0 is the signal for the idle to start again, whether an animation ran out
    // or was stopped.
    Avatar()->StopChannel(0);
    frame_->Advance(0.1f);
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_IdleStill");

    // Replaces the running idle at once instead of waiting behind the loop.
    frame_->OnEvent(PlayerFrameClass::SeatEventSitOut);
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_Sitout");
    EXPECT_FALSE(Avatar()->ChannelReverse[0]);
    frame_->Draw(); // sat out, but the sit-down still plays: drawn
    EXPECT_EQ(draw.CountQuads(frame_->GetPictureName()), 1);
    // 2.5 seconds are more than the sit-down's 2, so the channel becomes free. With the player sat
    // out and nothing playing, the avatar is no longer drawn.
    frame_->Advance(2.5f); // the sit-down ends; no idle while sat out
    EXPECT_FALSE(Avatar()->IsChannelPlaying(0));
    draw.BeginFrame();
    frame_->Draw();
    EXPECT_EQ(draw.CountQuads(frame_->GetPictureName()), 0);

    frame_->OnEvent(PlayerFrameClass::SeatEventSitIn); // stands up: the sit-down backwards
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_Sitout");
    EXPECT_TRUE(Avatar()->ChannelReverse[0]);
    // Played backwards, it starts at its full length and runs down to 0.
    EXPECT_FLOAT_EQ(Time("Table_Sitout"), 2.0f);
    frame_->Advance(2.5f); // stood up: the idle comes back in the same frame
    EXPECT_EQ(Avatar()->ChannelAnimationNames[0], "Table_IdleStill");
}

TEST_F(PlayerFrameLiveTest, GesturesComeFromTheirTablesWithTheirSoundsAndResetTheHead) {
    // Registered as not male, because the table expects sound 7 for the kisses and a male player
    // makes none.
    const int id = AddCurrentPlayer("Ann", 0, false);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    std::set<std::string> seenWon, seenLost;
    // Won and lost take turns, 100 events each, so that the random choice has room to reach every
    // entry of both tables.
    for (int i = 0; i < 200; ++i) {
        const bool won = i % 2 == 0;
        // The head is turned first so that channel 1 is busy; otherwise the check that a gesture
        // resets the head would pass without proving anything.
        frame_->OnEvent(PlayerFrameClass::SeatEventLookRight);
        AdvancePastHeadTurnDelay();
        ASSERT_TRUE(Avatar()->IsChannelPlaying(1));
        // Empties the queue, so what is read below comes from this gesture alone.
        GetSoundManager()->ResetSoundGroups();
        const uint32_t delayBefore = frame_->GetHeadTurnDelay();
        frame_->OnEvent(won ? PlayerFrameClass::SeatEventWon : PlayerFrameClass::SeatEventLost);

        const std::string gesture = Avatar()->ChannelAnimationNames[0];
        const auto& table = won ? kWonGestures : kLostGestures;
        ASSERT_EQ(table.count(gesture), 1u) << gesture;
        (won ? seenWon : seenLost).insert(gesture);
        const int expectedSound = table.at(gesture);
        // An entry of -1 in the table means that the queue must stay empty, not that a group -1 is
        // queued.
        EXPECT_EQ(QueuedSounds(), expectedSound < 0 ? std::vector<int>{} : std::vector<int>{expectedSound}) << gesture;
        EXPECT_FALSE(driver_.State(gesture)->getLoop());
        EXPECT_FALSE(Avatar()->IsChannelPlaying(1));
        EXPECT_EQ(frame_->GetHeadTarget(), 1);
        EXPECT_EQ(frame_->GetHeadPosition(), 1);
        // A gesture adds 5000 milliseconds to the delay already running, so the head does not turn
        // again right after it.
        EXPECT_EQ(frame_->GetHeadTurnDelay(), delayBefore + 5000u);
        // Longer than the 2 seconds of any gesture, so each round begins from the idle.
        frame_->Advance(3.0f); // the gesture ends, the idle comes back
        ASSERT_EQ(Avatar()->ChannelAnimationNames[0], "Table_IdleStill");
    }
    EXPECT_EQ(seenWon.size(), kWonGestures.size());
    EXPECT_EQ(seenLost.size(), kLostGestures.size());
}

TEST_F(PlayerFrameLiveTest, BlowingKissesSoundsOnlyForAPlayerWhoIsNotMale) {
    for (const bool male : {true, false}) {
        const int id = AddCurrentPlayer(male ? "Bob" : "Ann", 0, male);
        SeatRecord seat = HumanSeat(id, male ? "Bob" : "Ann");
        BuildLive(seat);
        int kisses = 0;
        for (int i = 0; i < 100; ++i) {
            GetSoundManager()->ResetSoundGroups();
            frame_->OnEvent(PlayerFrameClass::SeatEventWon);
            // Other won gestures are passed over; the count after the loop makes sure that the
            // kisses came up at all.
            if (Avatar()->ChannelAnimationNames[0] != "Table_Kisses") continue;
            ++kisses;
            EXPECT_EQ(QueuedSounds(), male ? std::vector<int>{} : std::vector<int>{7});
        }
        EXPECT_GT(kisses, 0);
        // The frame was given a pointer to this round's seat record, so it is destroyed before the
        // record goes out of scope.
        frame_.reset();
    }
}

// One step of the head: 0 is left, 1 ahead and 2 right, for positions and targets alike. The
// reverse flag marks a turn back, which plays the same animation backwards.
struct HeadCase {
    int position; // where the head is turned
    int target;   // where it should look
    const char* turn;
    bool reverse;
    int newPosition;
};

// A turned head never swings straight to the other side. In the last step it stands at 2 with
// target 0: the right turn is played backwards and the head ends at 1, ahead, with left still as
// its target.
TEST_F(PlayerFrameLiveTest, TheHeadTurnsTowardsItsTarget) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    // Ahead -> left -> ahead -> right -> ahead, one turn per elapsed delay, each held until the next.
    const HeadCase steps[] = {{1, 0, "Head_Turn_90_L", false, 0},
                              {0, 1, "Head_Turn_90_L", true, 1},
                              {1, 2, "Head_Turn_90_R", false, 2},
                              {2, 0, "Head_Turn_90_R", true, 1}};
    const int events[] = {PlayerFrameClass::SeatEventLookLeft, PlayerFrameClass::SeatEventLookAhead,
                          PlayerFrameClass::SeatEventLookRight, PlayerFrameClass::SeatEventLookLeft};
    for (size_t i = 0; i < 4; ++i) {
        const HeadCase& step = steps[i];
        ASSERT_EQ(frame_->GetHeadPosition(), step.position);
        frame_->OnEvent(events[i]);
        // An event for the head draws a short delay, under 3 seconds, so that the avatar reacts
        // soon; after the turn the long delay of 5 to 15 seconds applies.
        EXPECT_LT(frame_->GetHeadTurnDelay(), 3000u);
        EXPECT_EQ(frame_->GetHeadTarget(), step.target);
        AdvancePastHeadTurnDelay();
        EXPECT_EQ(frame_->GetHeadPosition(), step.newPosition);
        EXPECT_GE(frame_->GetHeadTurnDelay(), 5000u); // the delay was drawn again
        EXPECT_LT(frame_->GetHeadTurnDelay(), 15000u);
        EXPECT_EQ(frame_->GetLastHeadTurn(), timeGetTime());
        // The turn is on channel 1: a turn away starts at once and holds its end; the turn back
        // queues behind the held one, plays backwards and leaves the channel free.
        if (step.reverse) {
            // Still waiting, although the frame was advanced once by zero seconds: the turn back
            // is only queued by that Advance, and the next one starts it.
            ASSERT_EQ(Avatar()->ChannelQueues[1].size(), 1u) << i;
            EXPECT_EQ(Avatar()->ChannelQueues[1].front().Name, step.turn) << i;
            EXPECT_TRUE(Avatar()->ChannelQueues[1].front().Reverse) << i;
        }
        // A turn away plays to its end here and is held. For a turn back this step only lets the
        // queued entry take over at position 2; the second step of 2.5 seconds plays it down to 0
        // and frees the channel.
        frame_->Advance(2.5f);
        EXPECT_EQ(Avatar()->ChannelAnimationNames[1], step.turn) << i;
        EXPECT_EQ(Avatar()->ChannelReverse[1], step.reverse) << i;
        frame_->Advance(2.5f);
        EXPECT_EQ(Avatar()->IsChannelPlaying(1), !step.reverse) << i;
        if (!step.reverse) {
            EXPECT_TRUE(Avatar()->ChannelHoldAtEnd[1]);
            EXPECT_FLOAT_EQ(Time(step.turn), 2.0f) << i;
        }
    }
}

TEST_F(PlayerFrameLiveTest, LookingRoundByItselfComesBackSoonerAndOnlyEveryThirdTimeOnAverage) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    int turns = 0;
    const int kTries = 600;
    for (int i = 0; i < kTries; ++i) {
        const int before = frame_->GetHeadPosition();
        // Makes the target ahead. If the head is ahead already, position and target agree, and
        // that is the state in which the head may look round by itself.
        frame_->OnEvent(PlayerFrameClass::SeatEventLookAhead);
        if (before != 1) { // turn back ahead first
            AdvancePastHeadTurnDelay();
            frame_->Advance(3.0f);
        }
        ASSERT_EQ(frame_->GetHeadPosition(), 1);
        // The target equals the position: with chance 1/3 the head looks round.
        Platform::SetTestClock(timeGetTime() + 20000);
        frame_->Advance(0.0f);
        // Looking round sets a short delay of 1 to 3 seconds so that the head soon comes back;
        // when it stays ahead the next try is at least 5 seconds away.
        if (frame_->GetHeadPosition() != 1) {
            ++turns;
            EXPECT_GE(frame_->GetHeadTurnDelay(), 1000u);
            EXPECT_LT(frame_->GetHeadTurnDelay(), 3000u);
        } else {
            EXPECT_GE(frame_->GetHeadTurnDelay(), 5000u);
        }
        frame_->Advance(3.0f);
    }
    // About 200 turns are expected from 600 tries at chance 1/3. The standard deviation is about
    // 11.5, so a margin of 60 is more than five of them and leaves the result practically
    // independent of the random sequence.
    EXPECT_GT(turns, kTries / 3 - 60);
    EXPECT_LT(turns, kTries / 3 + 60);
}

TEST_F(PlayerFrameLiveTest, AHighlightMakesTheAvatarLookAheadAtOnce) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    frame_->OnEvent(PlayerFrameClass::SeatEventLookLeft);
    AdvancePastHeadTurnDelay();
    ASSERT_EQ(frame_->GetHeadPosition(), 0);
    // The clock is not moved after this event, so only a delay of zero lets the Advance below turn
    // the head.
    frame_->OnEvent(PlayerFrameClass::SeatEventHighlight);
    frame_->Advance(0.0f); // delay 0: turns back at once
    EXPECT_EQ(frame_->GetHeadPosition(), 1);
}

TEST_F(PlayerFrameLiveTest, GivingUpTheAvatarUnloadsItKeepsTheTextureAndTheFrameGoesOn) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    Casino3DCharacter* avatar = Avatar();
    // The call is matched against the avatar's character number; with any other number the frame
    // keeps its avatar.
    frame_->DetachCharacter(id + 1); // another player's: kept
    EXPECT_EQ(Avatar(), avatar);
    calls_.clear();
    frame_->DetachCharacter(id);
    EXPECT_EQ(Avatar(), nullptr);
    // The avatar pointer may still be used here because giving up only unloads the character; the
    // registry goes on holding it.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Unload " + avatar->GetBaseName()}));
    EXPECT_FALSE(avatar->Loaded);
    EXPECT_EQ(registry_->GetCount(), 1u); // not deleted
    // Without an avatar each of these event numbers, followed by a due head turn, an Advance and a
    // Draw, has to pass without touching the scene.
    for (int type = 0; type <= 13; ++type)
        frame_->OnEvent(type);
    AdvancePastHeadTurnDelay();
    frame_->Advance(1.0f);
    frame_->Draw();
    EXPECT_EQ(draw.CountQuads(frame_->GetPictureName()), 1); // the texture stays
    EXPECT_EQ(calls_.size(), 1u);                            // nothing else reached the scene
}

TEST_F(PlayerFrameLiveTest, UnloadingAndLoadingTheAvatarBehindTheFramesBackInAnyOrderIsHarmless) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    SeatFrameScene* scene = frame_->GetScene();
    Casino3DCharacter* avatar = Avatar();
    // 0 unloads and 1 loads. Starting from a loaded avatar, this covers a repeated unload, a
    // repeated load and both changes between them, and ends unloaded, so the frame's own unload
    // also meets an avatar that is not loaded.
    const int sequence[] = {0, 0, 1, 1, 0, 1, 0};
    for (int step : sequence) {
        if (step == 0)
            scene->UnloadCharacter(*avatar);
        else
            scene->LoadCharacter(*avatar, true);
        for (int type : {4, 5, 6, 7, 8, 9, 10, 11, 12})
            frame_->OnEvent(type);
        frame_->Advance(0.7f);
        AdvancePastHeadTurnDelay();
        frame_->Draw();
        // A loaded avatar must be playing on channel 0 again after one round, since Advance
        // restarts the idle; on an unloaded one the same calls must have no effect.
        EXPECT_EQ(avatar->IsChannelPlaying(0), step == 1) << "an unloaded avatar plays nothing";
    }
    frame_.reset(); // unloads (it is not loaded) and hands the avatar back to the registry
    EXPECT_EQ(registry_->GetCount(), 0u);
}

TEST_F(PlayerFrameLiveTest, DestroyingTheFrameUnloadsAndDeletesTheAvatarBeforeTheSceneGoes) {
    const int id = AddCurrentPlayer("Ann", 0);
    SeatRecord seat = HumanSeat(id, "Ann");
    BuildLive(seat);
    // Copied now, because the avatar is deleted together with the frame and its name is needed
    // afterwards.
    const std::string base = Avatar()->GetBaseName();
    calls_.clear();
    frame_.reset();
    // The unload goes through the scene, so it has to come before the scene's destruction.
    EXPECT_EQ(calls_, (std::vector<std::string>{"Unload " + base, "DestroyScene Ann_0CharacterSceneManager"}));
    EXPECT_EQ(registry_->GetCount(), 0u);
    // Unlike giving up the avatar, which leaves the last picture in place, destroying the frame
    // also removes its texture from the draw manager.
    EXPECT_FALSE(draw.TextureExists("Ann_0CasinoFrameTexture"));
}

} // namespace
