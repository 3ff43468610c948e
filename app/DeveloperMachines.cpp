/*
 * Reads a marker file and, when it is there, adds the test machines to the game factory and
 * remembers which game id the lobby's key opens. RegisterDeveloperMachines() leads: it gets the id
 * from ReadMarker(), switches the developer entries on, registers the machines' builders and
 * lastly makes a player if one is needed. g_lobbyShortcut is the shared state, with -1 for off;
 * EnsureDeveloperPlayer() goes by it and so does nothing before registration.
 */
#include "app/DeveloperMachines.h"

#include "app/GameFactory.h"
#include "app/GameFactoryTable.h"
#include "app/PlayerRoster.h"
#include "machines/test/TestHexagonSlotMachine.h"
#include "machines/test/TestMechanicalSlotMachine.h"
#include "machines/test/TestVideoSlotMachine.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cctype>
#include <memory>
#include <vector>

namespace DeveloperMachines {

namespace {

int32_t g_lobbyShortcut = -1;

// The leading decimal number of the text (blanks before it allowed), or -1.
int32_t ParseGameId(const std::vector<uint8_t>& bytes) {
    size_t i = 0;
    while (i < bytes.size() && std::isspace(bytes[i]))
        ++i;
    // -1 means that no digit was seen, which keeps an empty text apart from 0. For 290 the value
    // goes from -1 to 2, 29 and 290. Whatever follows the digits is ignored, so 290abc gives 290
    // too.
    int64_t value = -1;
    for (; i < bytes.size() && std::isdigit(bytes[i]); ++i) {
        value = (value < 0 ? 0 : value) * 10 + (bytes[i] - '0');
        // Checked after each digit, the value never passes 10000009, so neither the sum nor the
        // cast below can overflow.
        if (value > 1000000) return -1;
    }
    return static_cast<int32_t>(value);
}

} // namespace

int32_t ReadMarker() {
    std::vector<uint8_t> bytes;
    if (!Platform::FileExists(MarkerFile) || !Platform::ReadFile(MarkerFile, bytes)) return -1;
    const int32_t named = ParseGameId(bytes);
    // RegisterDeveloperMachines() calls this before it switches the developer entries on, so their
    // table is searched here directly.
    bool developerMachine = false;
    for (size_t i = 0; i < kDeveloperGameFactoryTableSize; ++i)
        developerMachine = developerMachine || kDeveloperGameFactoryTable[i].gameId == named;
    // An unknown id must not give -1, which would read as a missing marker and leave the machines
    // off.
    return named >= 0 && (developerMachine || FindGameFactoryEntry(named)) ? named
                                                                           : TestVideoSlotMachine::GameIdTestVideoSlot;
}

int32_t RegisterDeveloperMachines() {
    g_lobbyShortcut = ReadMarker();
    // Called with false as well, so that a repeated call after the marker has gone turns the
    // entries off.
    SetDeveloperGameFactoryEntriesOn(g_lobbyShortcut >= 0);
    if (g_lobbyShortcut < 0) return -1;
    GameFactory::Register(TestVideoSlotMachine::GameIdTestVideoSlot,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<TestVideoSlotMachine>(host, 3, sceneManager, keyboard, mouse);
                          });
    GameFactory::Register(TestHexagonSlotMachine::GameIdTestHexagonSlot,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<TestHexagonSlotMachine>(host, 25, sceneManager, keyboard, mouse);
                          });
    // One class serves both mechanical ids; the reel count, 3 here and 4 below, sets them apart.
    GameFactory::Register(TestMechanicalSlotMachine::GameIdTestMechanicalThreeReel,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<TestMechanicalSlotMachine>(host, 3, sceneManager, keyboard,
                                                                                 mouse);
                          });
    GameFactory::Register(TestMechanicalSlotMachine::GameIdTestMechanicalFourReel,
                          [](VarnixGameEventListener* host, Ogre::SceneManager* sceneManager, OIS::Keyboard* keyboard,
                             OIS::Mouse* mouse) -> std::unique_ptr<VarnixGameClass> {
                              return std::make_unique<TestMechanicalSlotMachine>(host, 4, sceneManager, keyboard,
                                                                                 mouse);
                          });
    Platform::LogLine("Developer machines on: the lobby opens game id " + std::to_string(g_lobbyShortcut) +
                      " with F9.");
    EnsureDeveloperPlayer();
    return g_lobbyShortcut;
}

int32_t EnsureDeveloperPlayer() {
    PlayerRoster* roster = GetPlayerRoster();
    // A current player, or one this owner already has, stops the creation, so a second call does
    // not add another.
    if (!roster || g_lobbyShortcut < 0 || roster->GetCurrentPlayerId() != -1 ||
        roster->CountPlayersOfOwner(roster->GetOwnerId()) > 0)
        return -1;
    const int32_t id = roster->CreatePlayer(DeveloperPlayerName, roster->GetOwnerId(), nullptr);
    if (id < 0) return -1;
    // The balance setters and the save work on the current player, so the new one has to be made
    // current first, and the save comes last to include both balances.
    roster->SetCurrentPlayer(id);
    roster->SetCurrentRealWorldBalance(DeveloperPlayerCents);
    roster->SetCurrentDreamWorldBalance(DeveloperPlayerCents);
    roster->SaveCurrentPlayer();
    Platform::LogLine("Developer machines: made the player \"" + std::string(DeveloperPlayerName) + "\" (id " +
                      std::to_string(id) + ")");
    return id;
}

int32_t GetLobbyShortcut() {
    return g_lobbyShortcut;
}

void UnregisterDeveloperMachines() {
    GameFactory::Unregister(TestVideoSlotMachine::GameIdTestVideoSlot);
    GameFactory::Unregister(TestHexagonSlotMachine::GameIdTestHexagonSlot);
    GameFactory::Unregister(TestMechanicalSlotMachine::GameIdTestMechanicalThreeReel);
    GameFactory::Unregister(TestMechanicalSlotMachine::GameIdTestMechanicalFourReel);
    // This undoes the registration but not the player, who stays in the roster.
    SetDeveloperGameFactoryEntriesOn(false);
    g_lobbyShortcut = -1;
}

} // namespace DeveloperMachines
