#pragma once
// The one OGRE Root of the end-to-end test program: GL render system (fixed function), a
// 1024 x 768 window on the Xvfb screen, one scene manager with a camera and a black viewport,
// and a fresh resource folder ("General") that tests fill with their own images. Created on
// first use and torn down after the last test. Every line OGRE logs is kept for the tests.
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class Root;
class RenderWindow;
class SceneManager;
class SceneNode;
} // namespace Ogre

class OgreTestEnvironment {
public:
    // Starts OGRE on first use. Never null; a failure to start aborts the test program.
    static OgreTestEnvironment& Get();

    Ogre::Root* GetRoot() const { return root_; }
    Ogre::RenderWindow* GetWindow() const { return window_; }
    Ogre::SceneManager* GetSceneManager() const { return sceneManager_; }
    // Folder of resource group "General"; files written here are found after RescanResources.
    const std::string& GetMediaFolder() const { return mediaFolder_; }
    void RescanResources();

    // A new child of the scene root, named uniquely (the tests' "2DDrawingNode").
    Ogre::SceneNode* MakeNode();

    // Renders one frame and reads the whole window back as red, green, blue, alpha bytes.
    void RenderAndRead();
    struct Rgb {
        int r, g, b;
    };
    // A pixel of the last read (x right, y down, window pixels).
    Rgb Pixel(int x, int y) const;

    // Log lines since the last TakeLog.
    std::vector<std::string> TakeLog();

    void Shutdown();

private:
    OgreTestEnvironment() = default;
    void Start();

    Ogre::Root* root_ = nullptr;
    Ogre::RenderWindow* window_ = nullptr;
    Ogre::SceneManager* sceneManager_ = nullptr;
    std::string workFolder_;
    std::string mediaFolder_;
    std::vector<uint8_t> frame_;
    int nodeCounter_ = 0;
};
