#pragma once
// Machines for developers only: the test video machine, built under a game id of its own that no
// real machine uses. They exist only when the marker file "../../DevTestMachine.bin" lies in the
// game root; its text may name the game id that the lobby opens on F9 (the test machine's when it
// names none).
#include <cstdint>
#include <string>

namespace DeveloperMachines {

constexpr const char* MarkerFile = "../../DevTestMachine.bin";

// Reads the marker: -1 without it, the game id it names, or the test machine's id when its text
// is empty or not a game id of the factory.
int32_t ReadMarker();

// Registers the developer machines with the game factory when the marker is there and remembers
// the game id the lobby opens; returns that id (-1 without the marker).
int32_t RegisterDeveloperMachines();

// The game id the lobby opens with its developer key, -1 when there is none.
int32_t GetLobbyShortcut();

// Forgets the registrations and the shortcut (tests).
void UnregisterDeveloperMachines();

} // namespace DeveloperMachines
