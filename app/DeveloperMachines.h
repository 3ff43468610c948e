#pragma once
// Machines for developers only: the test video machine (game id 290), the test honeycomb machine
// (291) and the test mechanical machines of three and four reels (292, 293), each built under a
// game id of its own that no real machine uses. They exist only when the marker file
// "../../DevTestMachine.bin" lies in the game root; without it their ids are no game ids at all. The marker's text may
// name the game id that the lobby opens on F9 (the test machine's when it names none).
#include <cstdint>
#include <string>

namespace DeveloperMachines {

constexpr const char* MarkerFile = "../../DevTestMachine.bin";

// Reads the marker: -1 without it, the game id it names, or the test machine's id when its text
// is empty or not a game id of the factory.
int32_t ReadMarker();

// With the marker: makes the developer machines game ids of the factory, registers them with it
// and remembers the game id the lobby opens; returns that id. Without it: their ids are no game
// ids, and -1 is returned.
int32_t RegisterDeveloperMachines();

// The game id the lobby opens with its developer key, -1 when there is none.
int32_t GetLobbyShortcut();

// With the marker on and no player in the profile yet, makes a player "Developer" with
// $1,000.00 in each money world and makes it current, so the machines can be played before the
// cashier exists. Returns the player's id, or -1 when nothing was made.
constexpr const char* DeveloperPlayerName = "Developer";
constexpr int64_t DeveloperPlayerCents = 100000;
int32_t EnsureDeveloperPlayer();

// Forgets the registrations, the developer game ids and the shortcut (tests).
void UnregisterDeveloperMachines();

} // namespace DeveloperMachines
