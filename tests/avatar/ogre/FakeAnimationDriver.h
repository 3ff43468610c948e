#pragma once
// A channel driver over free-standing OGRE animation states (no scene, no window): the states
// wrap and stop exactly as a body entity's do. Installed while it lives. The body-hidden flag
// and the name-tag count stand for the scene.
#include "avatar/Casino3DCharacter.h"
#include "avatar/CharacterAnimationDriver.h"

#include <OgreAnimationState.h>

#include <string>

class FakeAnimationDriver : public CharacterAnimationDriver {
public:
    FakeAnimationDriver() { Install(this); }
    ~FakeAnimationDriver() override {
        if (Get() == this) Install(nullptr);
    }

    // A state of that length, disabled, at time 0 (looping, as the engine makes them).
    Ogre::AnimationState* AddAnimation(const std::string& name, float length) {
        return states_.createAnimationState(name, 0.0f, length);
    }
    Ogre::AnimationState* State(const std::string& name) const { return states_.getAnimationState(name); }
    // How many states are enabled.
    int EnabledCount() const {
        int n = 0;
        for (const auto& entry : states_.getAnimationStates())
            n += entry.second->getEnabled() ? 1 : 0;
        return n;
    }

    bool bodyHidden = false;
    int nameTagUpdates = 0;

    Ogre::AnimationState* GetState(Casino3DCharacter&, const std::string& name) override {
        return states_.getAnimationState(name); // throws for a name the "skeleton" lacks
    }
    bool IsBodyHidden(const Casino3DCharacter&) const override { return bodyHidden; }
    void UpdateNameTag(Casino3DCharacter&) override { ++nameTagUpdates; }
    void SetEnabled(Ogre::AnimationState* state, bool enabled) override { state->setEnabled(enabled); }
    void SetLoop(Ogre::AnimationState* state, bool loop) override { state->setLoop(loop); }
    float GetLength(const Ogre::AnimationState* state) const override { return state->getLength(); }
    float GetTimePosition(const Ogre::AnimationState* state) const override { return state->getTimePosition(); }
    void SetTimePosition(Ogre::AnimationState* state, float seconds) override { state->setTimePosition(seconds); }
    void AddTime(Ogre::AnimationState* state, float seconds) override { state->addTime(seconds); }

    // The channel code only asks whether a character has a scene node; these stand-ins are never
    // dereferenced. Clear them before the character goes.
    static void MarkLoaded(Casino3DCharacter& character) {
        static char node;
        character.SceneNode = reinterpret_cast<Ogre::SceneNode*>(&node);
        character.Loaded = true;
    }
    static void MarkUnloaded(Casino3DCharacter& character) {
        character.SceneNode = nullptr;
        character.Loaded = false;
    }

private:
    Ogre::AnimationStateSet states_;
};
