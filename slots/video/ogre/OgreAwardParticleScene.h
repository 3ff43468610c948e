#pragma once
// The celebration particles on OGRE: a scene manager "SlotParticleSceneManager" with the camera
// "SlotParticleCamera" at (0, 0, 925) and the node "SlotParticleSystemNode", rendered by a
// viewport of z-order 1 over the whole auto-created window that clears only the depth buffer, so
// the game picture stays beneath. With the default 45 degree field of view one world unit at
// z = 0 is about one pixel of the 1024 x 768 basis, origin at the screen centre, y up; the
// particle templates are laid out in those units.
//
// Install() registers the factory through which the game logic makes the scene.
#include "slots/video/AwardParticleScene.h"

#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class ParticleSystem;
class RenderWindow;
class SceneManager;
class SceneNode;
class Viewport;
} // namespace Ogre

class OgreAwardParticleScene : public AwardParticleScene {
public:
    static constexpr const char* SceneManagerName = "SlotParticleSceneManager";
    static constexpr const char* CameraName = "SlotParticleCamera";
    static constexpr const char* NodeName = "SlotParticleSystemNode";
    static constexpr int ViewportZOrder = 1;

    // Makes the scene on the running Root's auto-created window. When that cannot be done (no
    // window, or another celebration scene still holds the names or the z-order) it is logged
    // and the scene makes no systems.
    OgreAwardParticleScene();
    ~OgreAwardParticleScene() override;

    AwardParticleSystem* CreateSystem(const std::string& name, const std::string& templateName) override;
    void DestroySystem(AwardParticleSystem* system) override;
    void Attach(AwardParticleSystem* system) override;
    void Detach(AwardParticleSystem* system) override;
    void ShowNode() override;

    bool IsReady() const { return sceneManager_ != nullptr; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager_; }
    Ogre::Viewport* GetViewport() const { return viewport_; }
    Ogre::SceneNode* GetNode() const { return node_; }

    // Registers this scene as the one AwardParticleScene::Create makes.
    static void Install();

private:
    class System;
    System* Find(AwardParticleSystem* system) const;

    Ogre::SceneManager* sceneManager_ = nullptr;
    Ogre::SceneNode* node_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::RenderWindow* window_ = nullptr;
    Ogre::Viewport* viewport_ = nullptr;
    std::vector<std::unique_ptr<System>> systems_;
};
