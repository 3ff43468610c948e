#pragma once
// A seat frame's own OGRE scene: a generic scene manager with white ambient light, the live
// avatar loaded into it, and the camera "TestCam" that films the avatar into the frame's render
// texture.
#include "avatar/SeatFrameScene.h"

#include <string>

namespace Ogre {
class SceneNode;
}

class OgreSeatFrameScene : public SeatFrameScene {
public:
    static constexpr unsigned TextureSize = 512;

    explicit OgreSeatFrameScene(const std::string& name);
    // Takes the camera's viewports off the texture it filmed into, destroys the camera and the
    // scene manager.
    ~OgreSeatFrameScene() override;

    Ogre::SceneManager* GetSceneManager() const override { return sceneManager_; }
    void LoadCharacter(Casino3DCharacter& character, bool nameTags) override;
    void UnloadCharacter(Casino3DCharacter& character) override;
    Ogre::RenderTarget* CreateRenderTexture(const std::string& name) override;
    Ogre::Camera* CreateCamera() override;
    void FilmInto(Ogre::RenderTarget* target, Ogre::Camera* camera) override;
    void KeepPicture(Ogre::RenderTarget* target) override;
    void DestroyCamera(Ogre::Camera* camera) override;

    // Installs the factory that makes these scenes, and the OGRE side of the animation channels,
    // unless the program has installed its own already. Needs a running Ogre::Root.
    static void Install();

private:
    void RemoveViewportsOf(Ogre::Camera* camera);

    Ogre::SceneManager* sceneManager_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneNode* cameraNode_ = nullptr;
    Ogre::RenderTarget* filmedTarget_ = nullptr;
};
