#pragma once
// One animation waiting on a character's animation channel, played when the one before it ends.
#include <string>

struct QueuedAnimation {
    std::string Name;       // animation name in the body's skeleton
    bool Reverse = false;   // play from the end to the start
    bool HoldAtEnd = false; // keep the last frame when finished; never set for queued entries
};
