#pragma once
// The scene in which the win-celebration particles live: its own scene, camera and node, drawn
// through a second viewport over the whole window, in front of every 2D layer. The renderer
// registers a factory at start-up (the OGRE one in slots/video/ogre/); without one the
// celebrations run without particles, which is also how the logic is tested (with a fake).
#include "slots/video/AwardParticleSystem.h"

#include <functional>
#include <memory>
#include <string>

class AwardParticleScene {
public:
    using Factory = std::function<std::unique_ptr<AwardParticleScene>()>;

    AwardParticleScene() = default;
    // Destroys whatever systems are left, then the scene and its viewport.
    virtual ~AwardParticleScene() = default;
    AwardParticleScene(const AwardParticleScene&) = delete;
    AwardParticleScene& operator=(const AwardParticleScene&) = delete;

    // A particle system made from a template, not attached yet. Null (and logged) when the
    // template is unknown or the name is taken.
    virtual AwardParticleSystem* CreateSystem(const std::string& name, const std::string& templateName) = 0;
    // Destroys a system made here (detached first if need be); the pointer is dead afterwards.
    virtual void DestroySystem(AwardParticleSystem* system) = 0;
    // Hangs the system on the scene's particle node; a system already attached stays as it is.
    virtual void Attach(AwardParticleSystem* system) = 0;
    virtual void Detach(AwardParticleSystem* system) = 0;
    // Makes the node and everything attached to it visible, so new systems render at once.
    virtual void ShowNode() = 0;

    // The factory the renderer installs (an empty function removes it).
    static void SetFactory(Factory factory);
    // A new scene from the installed factory; null without one.
    static std::unique_ptr<AwardParticleScene> Create();
};
