#pragma once
// The avatars shared between screens: one Casino3DCharacter per player, found again by player id
// (or, for characters without one, by identity name), so that a character is composed and loaded
// once and reused. The registry owns its characters. They sit in insertion order, except that
// removing one moves the last into its place; the array starts with 128 slots and doubles
// whenever an addition would fill it.
//
// A character that is loaded into a scene must be unloaded and loaded again when it moves to
// another scene manager, and its animation channels stopped before it goes; the character's 3D
// side registers those operations (SetSceneHooks). Without them a character has no scene to move
// and nothing to stop. Render thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class SceneManager;
}

class Casino3DCharacter;

class CharacterRegistry {
public:
    static constexpr uint32_t InitialCapacity = 128;

    struct SceneHooks {
        std::function<void(Casino3DCharacter&)> unload;
        std::function<void(Casino3DCharacter&, bool nameTags)> load;
        std::function<void(Casino3DCharacter&)> stopAllChannels;
    };

    CharacterRegistry();  // becomes the registry GetCharacterRegistry returns; 128 slots, empty
    ~CharacterRegistry(); // Clear, then the registration is cleared
    CharacterRegistry(const CharacterRegistry&) = delete;
    CharacterRegistry& operator=(const CharacterRegistry&) = delete;

    // Finds the first character whose CharacterId is characterId (with characterId -1: whose
    // IdentityName is name; otherwise the name is not looked at). Found: with a scene manager
    // that differs from the character's, the character moves to it (reloaded with nameTags when
    // it is loaded). Not found: null when sceneManager is null (a pure look-up), otherwise a new
    // character made from the arguments is appended and returned, not loaded.
    Casino3DCharacter* FindOrCreate(std::string name, int32_t characterId, Ogre::SceneManager* sceneManager,
                                    bool highDetail, bool forceLoad, bool whiteNameTag, bool nameTags);
    // A registered character is detached from the roster and the seat frames, its channels are
    // stopped, the last character takes its slot and it is deleted. Anything else is left alone.
    void Remove(Casino3DCharacter* character);
    // Detaches and deletes every character in array order.
    void Clear();

    uint32_t GetCount() const { return static_cast<uint32_t>(characters_.size()); }
    uint32_t GetCapacity() const { return capacity_; }
    // The character in slot i, null outside 0 .. count - 1.
    Casino3DCharacter* GetCharacter(uint32_t i) const;

    static void SetSceneHooks(SceneHooks hooks);

private:
    // The roster and the seat frames let go of the character's player.
    static void Detach(const Casino3DCharacter& character);

    std::vector<std::unique_ptr<Casino3DCharacter>> characters_;
    uint32_t capacity_ = InitialCapacity;
};

// The registry, or null before its construction and after its destruction.
CharacterRegistry* GetCharacterRegistry();
