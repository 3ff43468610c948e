// The developers' machines: the marker file in the game root switches them on and names the game
// the lobby opens with F9; without it their id is no game id of the factory.
#include "app/DeveloperMachines.h"

#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/PlaceholderScreen.h"
#include "app/PlayerRoster.h"
#include "engine/GameIds.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/MessageBox.h"
#include "support/RecordingGameHost.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// Gives each test an empty game root of its own, so the marker is absent until WriteMarker puts it
// there.
class DeveloperMachinesTest : public ::testing::Test {
protected:
    // The registration is static state and not part of the fixture, so it would stay on for later
    // tests that expect the developers' ids to be unknown.
    void TearDown() override {
        DeveloperMachines::UnregisterDeveloperMachines();
        Platform::TakeShownMessageBoxes();
    }
    // Binary mode writes the text byte for byte, so "290\n" reaches the disk with no change to its
    // line end. A second call replaces the earlier marker.
    void WriteMarker(const std::string& text) {
        std::ofstream(root.Path("DevTestMachine.bin"), std::ios::binary) << text;
    }
    // The recording host stands in as the event listener, and the scene manager, keyboard and
    // mouse are null, so the screens must be buildable without graphics or input.
    std::unique_ptr<VarnixGameClass> Build(int32_t id) {
        return GameFactory::CreateGame(id, &host, nullptr, nullptr, nullptr);
    }

    TempGameRoot root;
    RecordingGameHost host;
};

TEST_F(DeveloperMachinesTest, WithoutTheMarkerTheirIdIsNoGameId) {
    // The answer -1 means no marker, which differs from an empty marker: that one switches the
    // machines on.
    EXPECT_EQ(DeveloperMachines::ReadMarker(), -1);
    EXPECT_EQ(DeveloperMachines::RegisterDeveloperMachines(), -1);
    EXPECT_EQ(DeveloperMachines::GetLobbyShortcut(), -1);
    EXPECT_EQ(FindGameFactoryEntry(TestVideoSlotMachine::GameIdTestVideoSlot), nullptr);
    EXPECT_EQ(Build(TestVideoSlotMachine::GameIdTestVideoSlot), nullptr); // not even a placeholder
    // Without the marker the id is not in the factory's table, and a builder for such an id is
    // turned down.
    EXPECT_FALSE(GameFactory::Register(TestVideoSlotMachine::GameIdTestVideoSlot,
                                       [](VarnixGameEventListener*, Ogre::SceneManager*, OIS::Keyboard*, OIS::Mouse*) {
                                           return std::unique_ptr<VarnixGameClass>();
                                       }));
}

TEST_F(DeveloperMachinesTest, TheMarkerNamesTheGameTheLobbyOpens) {
    // A leading number is taken after blanks, and text behind it is ignored, as in "270 the
    // machine under test". When there is no number, the number is too large or it is no game of
    // the factory, the shortcut falls back to the test video slot.
    const struct {
        const char* text;
        int32_t shortcut;
    } cases[] = {
        {"", TestVideoSlotMachine::GameIdTestVideoSlot},
        {"290\n", 290},
        {"  88", GameIdVideoPoker},
        {"270 the machine under test", 270},
        {"205", TestVideoSlotMachine::GameIdTestVideoSlot}, // not a game of the factory
        {"abc", TestVideoSlotMachine::GameIdTestVideoSlot},
        {"99999999999999999999", TestVideoSlotMachine::GameIdTestVideoSlot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        WriteMarker(c.text);
        EXPECT_EQ(DeveloperMachines::RegisterDeveloperMachines(), c.shortcut);
        EXPECT_EQ(DeveloperMachines::GetLobbyShortcut(), c.shortcut);
        // Switches the machines off again so that each marker is read from the same starting
        // state.
        DeveloperMachines::UnregisterDeveloperMachines();
    }
}

TEST_F(DeveloperMachinesTest, WithTheMarkerTheFactoryBuildsTheTestMachine) {
    WriteMarker("");
    ASSERT_EQ(DeveloperMachines::RegisterDeveloperMachines(), TestVideoSlotMachine::GameIdTestVideoSlot);
    auto screen = Build(TestVideoSlotMachine::GameIdTestVideoSlot);
    auto* machine = dynamic_cast<TestVideoSlotMachine*>(screen.get());
    // An ASSERT, since the lines below use the pointer. The cast fails for any other screen, a
    // placeholder included.
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->GetGameId(), 290);
    EXPECT_EQ(machine->GetRows(), 3);
    screen.reset();
    DeveloperMachines::UnregisterDeveloperMachines();
    // Once unregistered, the id is unknown again and gives no screen, just as without the marker.
    EXPECT_EQ(Build(290), nullptr);
}

TEST_F(DeveloperMachinesTest, TheMechanicalTestMachinesAreBuiltWithThreeAndFourReels) {
    // Both ids are built as the same class, and the id settles the number of reels: 292 has three
    // and 293 has four.
    const struct {
        const char* marker;
        int32_t id;
        int reels;
    } cases[] = {{"292", 292, 3}, {"293", 293, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        WriteMarker(c.marker);
        ASSERT_EQ(DeveloperMachines::RegisterDeveloperMachines(), c.id);
        auto screen = Build(c.id);
        auto* machine = dynamic_cast<TestMechanicalSlotMachine*>(screen.get());
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(machine->GetGameId(), c.id);
        EXPECT_EQ(machine->GetReelCount(), c.reels);
        screen.reset();
        DeveloperMachines::UnregisterDeveloperMachines();
        EXPECT_EQ(Build(c.id), nullptr);
    }
}

TEST_F(DeveloperMachinesTest, F9InThePlaceholderLobbyOpensTheNamedGame) {
    // The event carries no device and no character, just the key code.
    const OIS::KeyEvent f9(nullptr, OIS::KC_F9, 0);
    {
        // Off: F9 is any key, and the lobby goes back to the lobby.
        PlaceholderScreen lobby(GameIdLobby, "SinglePlayerUlmarchLobby", &host, nullptr, nullptr, nullptr);
        EXPECT_TRUE(lobby.KeyReleased(f9));
        EXPECT_EQ(host.GetPendingGameId(), GameIdLobby);
    }
    // The host keeps its last request. Left in place, the lobby id from the first block would
    // still be pending when the next key is released.
    host.ClearSwitchRequest();
    WriteMarker("290");
    DeveloperMachines::RegisterDeveloperMachines();
    {
        PlaceholderScreen lobby(GameIdLobby, "SinglePlayerUlmarchLobby", &host, nullptr, nullptr, nullptr);
        EXPECT_TRUE(lobby.KeyReleased(f9));
        EXPECT_TRUE(host.IsSwitchPending());
        EXPECT_EQ(host.GetPendingGameId(), 290);
    }
    host.ClearSwitchRequest();
    {
        // Only the lobby has the key; other placeholders go back to the lobby.
        PlaceholderScreen cashier(GameIdCashier, "SinglePlayer10Cashier", &host, nullptr, nullptr, nullptr);
        // The machines are still switched on here, so it is the screen's own id that keeps F9 from
        // opening 290.
        cashier.KeyReleased(f9);
        EXPECT_EQ(host.GetPendingGameId(), GameIdLobby);
    }
}

} // namespace

// The profile is loaded before the machines are registered, because registering looks at the
// players already there. The call is given no roster, yet the new player appears as current in
// this one.
TEST_F(DeveloperMachinesTest, AnEmptyProfileGetsADeveloperPlayerOnlyWithTheMarker) {
    PlayerRoster roster;
    roster.LoadProfile("Ulmarch");
    DeveloperMachines::RegisterDeveloperMachines(); // no marker: nothing is made
    EXPECT_EQ(roster.GetCurrentPlayerId(), -1);

    WriteMarker("");
    DeveloperMachines::RegisterDeveloperMachines();
    const int id = roster.GetCurrentPlayerId();
    // Later lines look the player up by this id, so the test stops here when none was made.
    ASSERT_NE(id, -1);
    EXPECT_EQ(roster.GetPlayerName(id), DeveloperMachines::DeveloperPlayerName);
    EXPECT_EQ(roster.GetCurrentDreamWorldBalance(), DeveloperMachines::DeveloperPlayerCents);
    EXPECT_EQ(roster.GetCurrentRealWorldBalance(), DeveloperMachines::DeveloperPlayerCents);

    // On disk, and never a second one: a profile with players keeps them as they are.
    PlayerRoster reloaded;
    // A second roster loads the same profile from disk, which shows that the player was saved and
    // not just held in memory.
    reloaded.LoadProfile("Ulmarch");
    EXPECT_EQ(reloaded.CountPlayersOfOwner(reloaded.GetOwnerId()), 1);
    EXPECT_EQ(reloaded.GetCurrentDreamWorldBalance(), DeveloperMachines::DeveloperPlayerCents);
    // With a player already in the profile there is nothing to make, and -1 says so.
    EXPECT_EQ(DeveloperMachines::EnsureDeveloperPlayer(), -1);
}
