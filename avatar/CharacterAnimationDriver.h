#pragma once
// How a character's animation channels reach the engine's animation states of its body. The
// channel rules (Casino3DCharacterAnimation.cpp) only decide what plays, when it starts, turns
// round, ends or holds; the driver does the engine's part. The renderer installs the OGRE driver
// at start-up; tests install one over free-standing animation states. Without a driver the
// channels stay empty. Render thread only.
#include <string>

namespace Ogre {
class AnimationState;
}

class Casino3DCharacter;

class CharacterAnimationDriver {
public:
    CharacterAnimationDriver() = default;
    virtual ~CharacterAnimationDriver() = default;
    CharacterAnimationDriver(const CharacterAnimationDriver&) = delete;
    CharacterAnimationDriver& operator=(const CharacterAnimationDriver&) = delete;

    // The body's animation state of that name; the engine's exception when the skeleton has none.
    virtual Ogre::AnimationState* GetState(Casino3DCharacter& character, const std::string& name) = 0;
    // The body is not shown (its skin texture is not ready yet).
    virtual bool IsBodyHidden(const Casino3DCharacter& character) const = 0;
    // The name tag follows the player's level and presence.
    virtual void UpdateNameTag(Casino3DCharacter& character) = 0;

    virtual void SetEnabled(Ogre::AnimationState* state, bool enabled) = 0;
    virtual void SetLoop(Ogre::AnimationState* state, bool loop) = 0;
    virtual float GetLength(const Ogre::AnimationState* state) const = 0;
    virtual float GetTimePosition(const Ogre::AnimationState* state) const = 0;
    // Looping states wrap round, the others stop at 0 and at the length.
    virtual void SetTimePosition(Ogre::AnimationState* state, float seconds) = 0;
    virtual void AddTime(Ogre::AnimationState* state, float seconds) = 0;

    // The installed driver (not owned), or null.
    static CharacterAnimationDriver* Get();
    static void Install(CharacterAnimationDriver* driver);
};
