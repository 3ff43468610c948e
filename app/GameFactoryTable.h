#pragma once
// Every game id the game factory can build a screen for, with the screen's class name.
#include <cstddef>

struct GameFactoryEntry {
    int gameId;
    const char* className;
};

extern const GameFactoryEntry kGameFactoryTable[];
extern const size_t kGameFactoryTableSize;

// The entry for a game id, or null when the factory cannot build that id.
const GameFactoryEntry* FindGameFactoryEntry(int gameId);
