#pragma once
// The animation channels' driver on OGRE: the states are the body entity's own animation
// states, the body is hidden while its entity is not visible.
#include "avatar/CharacterAnimationDriver.h"

class OgreCharacterAnimationDriver : public CharacterAnimationDriver {
public:
    Ogre::AnimationState* GetState(Casino3DCharacter& character, const std::string& name) override;
    bool IsBodyHidden(const Casino3DCharacter& character) const override;
    void UpdateNameTag(Casino3DCharacter& character) override;
    void SetEnabled(Ogre::AnimationState* state, bool enabled) override;
    void SetLoop(Ogre::AnimationState* state, bool loop) override;
    float GetLength(const Ogre::AnimationState* state) const override;
    float GetTimePosition(const Ogre::AnimationState* state) const override;
    void SetTimePosition(Ogre::AnimationState* state, float seconds) override;
    void AddTime(Ogre::AnimationState* state, float seconds) override;

    // Installs the one driver of the program unless a driver is installed already.
    static void InstallIfNone();
};
