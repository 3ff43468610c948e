#pragma once
// The scene of its own that every seat frame makes when it is built: it hosts the frame's
// temporary character and, for a frame that shows its player live, the 3D avatar and the camera
// that films it into the frame's picture. The renderer registers a factory at start-up; without
// one (the tests, and a game whose frames show pictures only) a frame has no scene, which a frame
// showing a picture never needs.
#include <functional>
#include <memory>
#include <string>

namespace Ogre {
class Camera;
class RenderTarget;
class SceneManager;
} // namespace Ogre

class Casino3DCharacter;

class SeatFrameScene {
public:
    // Makes the scene under the given name, with white ambient light.
    using Factory = std::function<std::unique_ptr<SeatFrameScene>(const std::string& name)>;

    SeatFrameScene() = default;
    // Destroys the scene's camera, if any, and the scene.
    virtual ~SeatFrameScene() = default;
    SeatFrameScene(const SeatFrameScene&) = delete;
    SeatFrameScene& operator=(const SeatFrameScene&) = delete;

    virtual Ogre::SceneManager* GetSceneManager() const = 0;

    // --- filming the live avatar ----------------------------------------------------------------
    // Loads the character into this scene (with name tags) / takes it out again.
    virtual void LoadCharacter(Casino3DCharacter& character, bool nameTags) = 0;
    virtual void UnloadCharacter(Casino3DCharacter& character) = 0;
    // A 512 x 512 texture of that name in the default resource group (32-bit blue, green, red,
    // alpha; no mipmaps) that is rendered into; its render target. An older texture of the name
    // is replaced.
    virtual Ogre::RenderTarget* CreateRenderTexture(const std::string& name) = 0;
    // The camera "TestCam" that films the avatar: at (0, 97, 71.7), tilted 18 degrees down, a
    // vertical field of view of 29.86 degrees, aspect 1.333, clip distances 0.01 and 1000.
    virtual Ogre::Camera* CreateCamera() = 0;
    // A viewport of the camera over the whole target, cleared every frame to (0, 0, 0, 0), no
    // overlays; the target is rendered once at once. Afterwards it renders with every frame.
    virtual void FilmInto(Ogre::RenderTarget* target, Ogre::Camera* camera) = 0;
    // The target keeps the picture it has: its viewports stop clearing and are removed.
    virtual void KeepPicture(Ogre::RenderTarget* target) = 0;
    virtual void DestroyCamera(Ogre::Camera* camera) = 0;

    // The factory the renderer installs (an empty function removes it).
    static void SetFactory(Factory factory);
    static bool IsFactoryInstalled();
    // A new scene from the installed factory; null without one.
    static std::unique_ptr<SeatFrameScene> Create(const std::string& name);
};
