/*
 * Forwards the animation channels' operations to OGRE: GetState finds a state on the character's
 * body entity, and the timing and switching calls then act straight on that pointer. The driver
 * holds no data, so one instance serves every character. The states belong to the entity, so a
 * pointer must not be used once the body is destroyed.
 */
#include "avatar/ogre/OgreCharacterAnimationDriver.h"

#include "avatar/Casino3DCharacter.h"

#include <Ogre.h>

Ogre::AnimationState* OgreCharacterAnimationDriver::GetState(Casino3DCharacter& character, const std::string& name) {
    // A missing body raises an exception, not a null state; OGRE itself throws for an unknown
    // animation name.
    if (!character.BodyEntity)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "The character " + character.GetBaseName() + " has no body",
                    "OgreCharacterAnimationDriver::GetState");
    return character.BodyEntity->getAnimationState(name);
}

bool OgreCharacterAnimationDriver::IsBodyHidden(const Casino3DCharacter& character) const {
    return !character.BodyEntity || !character.BodyEntity->getVisible();
}

void OgreCharacterAnimationDriver::UpdateNameTag(Casino3DCharacter& character) {
    character.UpdateNameTag();
}

void OgreCharacterAnimationDriver::SetEnabled(Ogre::AnimationState* state, bool enabled) {
    state->setEnabled(enabled);
}

void OgreCharacterAnimationDriver::SetLoop(Ogre::AnimationState* state, bool loop) {
    state->setLoop(loop);
}

float OgreCharacterAnimationDriver::GetLength(const Ogre::AnimationState* state) const {
    return state->getLength();
}

float OgreCharacterAnimationDriver::GetTimePosition(const Ogre::AnimationState* state) const {
    return state->getTimePosition();
}

void OgreCharacterAnimationDriver::SetTimePosition(Ogre::AnimationState* state, float seconds) {
    state->setTimePosition(seconds);
}

// OGRE wraps the new time for a looping state and clamps it to the ends otherwise.
void OgreCharacterAnimationDriver::AddTime(Ogre::AnimationState* state, float seconds) {
    state->addTime(seconds);
}

void OgreCharacterAnimationDriver::InstallIfNone() {
    static OgreCharacterAnimationDriver driver;
    if (!CharacterAnimationDriver::Get()) CharacterAnimationDriver::Install(&driver);
}
