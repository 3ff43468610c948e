/*
 * Keeps one process-wide driver pointer without owning it; each install replaces the last.
 */
#include "avatar/CharacterAnimationDriver.h"

namespace {
CharacterAnimationDriver* g_driver = nullptr;
}

CharacterAnimationDriver* CharacterAnimationDriver::Get() {
    return g_driver;
}

void CharacterAnimationDriver::Install(CharacterAnimationDriver* driver) {
    g_driver = driver;
}
