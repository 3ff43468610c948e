/*
 * Keeps the shared avatars in a vector of owning pointers and finds them by a linear scan.
 * Additions go to the end and a removal fills its gap from the end, so a slot number holds only
 * until the next removal, while a character's address holds until it is deleted. Moves between
 * scenes go through one static hook set, and both ways of deleting first detach the character from
 * the roster and seat frames.
 */
#include "avatar/CharacterRegistry.h"

#include "app/PlayerRoster.h"
#include "avatar/Casino3DCharacter.h"
#include "avatar/PlayerFrameManagerClass.h"

#include <utility>

namespace {
CharacterRegistry* g_registry = nullptr;
CharacterRegistry::SceneHooks g_hooks;
} // namespace

CharacterRegistry::CharacterRegistry() {
    characters_.reserve(capacity_);
    g_registry = this;
}

CharacterRegistry::~CharacterRegistry() {
    Clear();
    // A registry constructed later has taken over the pointer, and then it must stay.
    if (g_registry == this) g_registry = nullptr;
}

Casino3DCharacter* CharacterRegistry::FindOrCreate(std::string name, int32_t characterId,
                                                   Ogre::SceneManager* sceneManager, bool highDetail, bool forceLoad,
                                                   bool whiteNameTag, bool nameTags) {
    for (const auto& entry : characters_) {
        Casino3DCharacter& character = *entry;
        const bool match = characterId == -1 ? character.IdentityName == name : character.CharacterId == characterId;
        if (!match) continue;
        if (sceneManager && sceneManager != character.SceneManager) {
            // Read before the unload, which destroys the node tested here; the unload also needs
            // the old SceneManager still in place.
            const bool loaded = character.SceneNode != nullptr;
            if (loaded && g_hooks.unload) g_hooks.unload(character);
            character.SceneManager = sceneManager;
            if (loaded && g_hooks.load) g_hooks.load(character, nameTags);
        }
        return &character;
    }
    if (!sceneManager) return nullptr;

    // With 127 characters held, 127 + 1 reaches 128, so the capacity becomes 256 before the
    // append.
    if (GetCount() + 1 >= capacity_) {
        capacity_ *= 2;
        characters_.reserve(capacity_);
    }
    characters_.push_back(std::make_unique<Casino3DCharacter>(std::move(name), characterId, sceneManager, highDetail,
                                                              forceLoad, whiteNameTag));
    return characters_.back().get();
}

void CharacterRegistry::Remove(Casino3DCharacter* character) {
    for (size_t i = 0; i < characters_.size(); ++i) {
        if (characters_[i].get() != character) continue;
        Detach(*character);
        if (g_hooks.stopAllChannels) g_hooks.stopAllChannels(*character);
        // The local keeps the character alive until the array has no gap. Removing A from A, B, C
        // leaves C, B; a last entry is just popped.
        std::unique_ptr<Casino3DCharacter> removed = std::move(characters_[i]);
        if (i + 1 != characters_.size()) characters_[i] = std::move(characters_.back());
        characters_.pop_back();
        return; // `removed` deletes the character here
    }
}

void CharacterRegistry::Clear() {
    for (auto& entry : characters_) {
        Detach(*entry);
        entry.reset();
    }
    characters_.clear();
}

Casino3DCharacter* CharacterRegistry::GetCharacter(uint32_t i) const {
    return i < characters_.size() ? characters_[i].get() : nullptr;
}

void CharacterRegistry::SetSceneHooks(SceneHooks hooks) {
    g_hooks = std::move(hooks);
}

void CharacterRegistry::Detach(const Casino3DCharacter& character) {
    if (PlayerRoster* roster = GetPlayerRoster()) roster->DetachCharacter(character.CharacterId);
    // Only frames that exist: the registry goes after the seat frames at shut-down, and a look-up
    // through the accessor would make them again.
    if (PlayerFrameManagerClass* frames = PlayerFrameManagerClass::GetInstance())
        frames->DetachPlayerCharacter(character.CharacterId);
}

CharacterRegistry* GetCharacterRegistry() {
    return g_registry;
}
