#pragma once
// Every game id the game factory can build a screen for, with the screen's class name. The
// developers' machines are factory ids only while they are switched on (DeveloperMachines does
// that when the developer marker is in the game root); on every other machine a request for
// their ids is refused like any unknown id.
#include <cstddef>

struct GameFactoryEntry {
    int gameId;
    const char* className;
};

extern const GameFactoryEntry kGameFactoryTable[];
extern const size_t kGameFactoryTableSize;

// The developers' machines, apart from the table above.
extern const GameFactoryEntry kDeveloperGameFactoryTable[];
extern const size_t kDeveloperGameFactoryTableSize;

// Off until switched on.
void SetDeveloperGameFactoryEntriesOn(bool on);
bool AreDeveloperGameFactoryEntriesOn();

// The entry for a game id, or null when the factory cannot build that id.
const GameFactoryEntry* FindGameFactoryEntry(int gameId);
