#pragma once
// Minimal stand-in for the registry of 3D characters until the avatars are built: it keeps the
// characters registered with it (capacity 128) and nothing else.
#include <cstddef>
#include <vector>

class Casino3DCharacter;

class CharacterRegistry {
public:
    static constexpr size_t kCapacity = 128;

    CharacterRegistry();
    ~CharacterRegistry();

    bool Add(Casino3DCharacter* character);
    void Clear() { characters_.clear(); }
    size_t GetCount() const { return characters_.size(); }

private:
    std::vector<Casino3DCharacter*> characters_;
};

CharacterRegistry* GetCharacterRegistry();
