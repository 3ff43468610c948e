/*
 * Checks what a screen built on VarnixGameClass gets when it overrides nothing but its id: default
 * answers, a state block, a way to post events to the host, and clearing of the seat frames on
 * destruction. The last test covers the defaults and the profile folder of the event listener.
 */
#include "engine/VarnixGameClass.h"

#include "avatar/PlayerFrameManagerClass.h"
#include "avatar/SeatRecord.h"
#include "engine/GameStateVariableBlock.h"
#include "engine/VarnixGameEventListener.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Stores event codes as plain ints, so the tests compare them by number.
class RecordingHost : public VarnixGameEventListener {
public:
    void onGameEvent(GameEventCode event, int32_t a, int32_t b) override { events.emplace_back(event, a, b); }
    std::vector<std::tuple<int, int, int>> events;
};

class PlainScreen : public VarnixGameClass {
public:
    using VarnixGameClass::VarnixGameClass;
    int32_t GetGameId() override { return 261; }
};

} // namespace

TEST(VarnixGameClassTest, DefaultsLetAScreenRunFromItsFirstFrame) {
    RecordingHost host;
    PlainScreen screen(&host, nullptr, nullptr, nullptr);
    EXPECT_EQ(screen.GetLoadProgress(), 100);
    EXPECT_FALSE(screen.WantsToQuit());
    EXPECT_FALSE(screen.OnForwardedGameEvent(3));
    EXPECT_TRUE(screen.GetDebugText().empty());
    // The block is missing until Create makes it; the values read below then start at zero.
    EXPECT_EQ(screen.GetStateBlock(), nullptr);
    screen.Create();
    ASSERT_NE(screen.GetStateBlock(), nullptr);
    EXPECT_EQ(screen.GetStateBlock()->values[0], 0);
    EXPECT_EQ(screen.GetStateBlock()->values[2], 0);
}

TEST(VarnixGameClassTest, PostGameEventReachesTheHostUnchanged) {
    RecordingHost host;
    PlainScreen screen(&host, nullptr, nullptr, nullptr);
    screen.PostGameEvent(GameEventSwitchGame, 2, 0);
    screen.PostGameEvent(GameEventAwardVIPPoints, -5, 77);
    ASSERT_EQ(host.events.size(), 2u);
    // Pins the codes 1 and, below, 8, so renumbering the enum fails here.
    EXPECT_EQ(host.events[0], std::make_tuple(1, 2, 0));
    EXPECT_EQ(host.events[1], std::make_tuple(8, -5, 77));
}

TEST(VarnixGameClassTest, DeletingAScreenClearsTheSeatFrames) {
    SeatRecord record;
    GetPlayerFrameManager()->SetFrame(0, 0.1f, 0.2f, 1.0, true, &record);
    {
        // The screen dies at the end of this block, and its destructor must clear the seat frame
        // set above.
        PlainScreen screen(nullptr, nullptr, nullptr, nullptr);
        screen.PostGameEvent(GameEventQuit, 0, 0); // no host: nothing happens
    }
    EXPECT_EQ(GetPlayerFrameManager()->GetSeatRecord(0), nullptr);
    // Drops the shared manager so that no seat state reaches a later test.
    DestroyPlayerFrameManager();
}

TEST(VarnixGameEventListenerTest, ProfileFolderAndDefaults) {
    RecordingHost host;
    EXPECT_FALSE(host.IsMenuOpen());
    EXPECT_FALSE(host.IsSwitchPending());
    EXPECT_EQ(host.GetProfileFolder(), "");
    host.SetProfileFolder("Ulmarch");
    EXPECT_EQ(host.GetProfileFolder(), "Ulmarch");
}
