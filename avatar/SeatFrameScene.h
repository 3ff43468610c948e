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
class SceneManager;
}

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

    // The factory the renderer installs (an empty function removes it).
    static void SetFactory(Factory factory);
    // A new scene from the installed factory; null without one.
    static std::unique_ptr<SeatFrameScene> Create(const std::string& name);
};
