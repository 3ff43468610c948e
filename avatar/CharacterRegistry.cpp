#include "avatar/CharacterRegistry.h"

namespace {
CharacterRegistry* g_registry = nullptr;
}

CharacterRegistry::CharacterRegistry() {
    characters_.reserve(kCapacity);
    if (!g_registry)
        g_registry = this;
}

CharacterRegistry::~CharacterRegistry() {
    Clear();
    if (g_registry == this)
        g_registry = nullptr;
}

bool CharacterRegistry::Add(Casino3DCharacter* character) {
    if (!character || characters_.size() >= kCapacity)
        return false;
    characters_.push_back(character);
    return true;
}

CharacterRegistry* GetCharacterRegistry() { return g_registry; }
