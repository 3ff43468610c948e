#pragma once
// The program's OGRE application: it creates the root from OGRE's configuration files, the
// render window from the display preferences, the scene, the camera, the viewport, the node
// that carries all 2D drawing and the frame listener, then hands control to OGRE's rendering
// loop.
#include <memory>
#include <string>

namespace Ogre {
class Camera;
class OverlaySystem;
class RenderWindow;
class Root;
class SceneManager;
} // namespace Ogre

class CachedFileSystemArchiveFactory;
class SinglePlayerUlmarchFrameListener;

class SinglePlayerUlmarchApplication {
public:
    enum class RunResult { Finished, NoRenderSystem };

    SinglePlayerUlmarchApplication();
    virtual ~SinglePlayerUlmarchApplication();
    SinglePlayerUlmarchApplication(const SinglePlayerUlmarchApplication&) = delete;
    SinglePlayerUlmarchApplication& operator=(const SinglePlayerUlmarchApplication&) = delete;

    virtual RunResult run();
    // Why no render system could be set up, for the player ("" when run() did not say
    // NoRenderSystem for a reason of its own: none was listed or none was offered).
    const std::string& GetSetUpFailure() const { return setUpFailure_; }

protected:
    virtual bool setUp();
    virtual bool configureDisplay();
    virtual void createSceneManager();
    virtual void createPlayerCamera();
    virtual void createMainFrameListener();
    virtual void createDrawingNode();
    virtual void destroySceneContent() {}
    virtual void createMainViewport();
    virtual void addResourceLocations();
    virtual void createLoadingListener() {}
    virtual void initialiseResourceGroups();

private:
    // Declared first so that it goes last: the root destroys its resource locations through it.
    std::unique_ptr<CachedFileSystemArchiveFactory> folderLocations_;
    Ogre::Root* root_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneManager* sceneManager_ = nullptr;
    SinglePlayerUlmarchFrameListener* frameListener_ = nullptr;
    Ogre::RenderWindow* window_ = nullptr;
    Ogre::OverlaySystem* overlaySystem_ = nullptr;
    std::string resourcePath_;
    std::string setUpFailure_;
};
