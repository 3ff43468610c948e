/*
 * Runs one OGRE instance for the whole test process. The first Get registers the GoogleTest
 * teardown and then calls Start, which builds the work folder, log, root, window and scene; later
 * calls return the same object. Tests write files and call RescanResources, or draw with
 * RenderAndRead and then look at the stored frame through Pixel. Log messages gather in a shared,
 * mutex-guarded list that TakeLog empties.
 */
#include "e2e/OgreTestEnvironment.h"

#include "engine/ogre/CachedFileSystemArchiveFactory.h"

#include <Ogre.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <unistd.h>

#ifndef VARNIX_OGRE_PLUGIN_DIR
#define VARNIX_OGRE_PLUGIN_DIR "/usr/lib/x86_64-linux-gnu/OGRE"
#endif

namespace {

class CapturingLog : public Ogre::LogListener {
public:
    // Leaves skipThisMessage alone, so a captured message still reaches the log file. The lock is
    // the one TakeLog holds while it takes the list.
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel lml, bool maskDebug,
                       const Ogre::String& logName, bool& skipThisMessage) override {
        std::lock_guard<std::mutex> lock(mutex);
        lines.push_back(message);
    }
    std::mutex mutex;
    std::vector<std::string> lines;
};

CapturingLog g_log;
Ogre::LogManager* g_logManager = nullptr;
// Outlives the root, which destroys its locations through it.
CachedFileSystemArchiveFactory g_gameRootLocations;

class TearDownEnvironment : public ::testing::Environment {
public:
    void TearDown() override { OgreTestEnvironment::Get().Shutdown(); }
};

// g_started is never set back, so OGRE starts at most once: a Get after Shutdown returns the
// object with its OGRE pointers null.
bool g_started = false;
bool g_shutDown = false;

} // namespace

OgreTestEnvironment& OgreTestEnvironment::Get() {
    static OgreTestEnvironment* environment = nullptr;
    if (!environment) {
        environment = new OgreTestEnvironment();
        ::testing::AddGlobalTestEnvironment(new TearDownEnvironment());
    }
    if (!g_started && !g_shutDown) {
        g_started = true;
        environment->Start();
    }
    return *environment;
}

void OgreTestEnvironment::Start() {
    char pattern[] = "/tmp/varnix-e2e-XXXXXX";
    // mkdtemp writes the final name over the X characters, so the pattern must be a writable local
    // array; the result points into it and is copied into workFolder_.
    const char* folder = mkdtemp(pattern);
    if (!folder) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::abort();
    }
    workFolder_ = folder;
    mediaFolder_ = workFolder_ + "/media";
    std::filesystem::create_directories(mediaFolder_);

    const std::string plugins = workFolder_ + "/plugins.cfg";
    {
        // The inner scope closes the stream, so the plugin list is fully on disk before Root reads
        // it.
        std::ofstream out(plugins);
        out << "PluginFolder=" << VARNIX_OGRE_PLUGIN_DIR << "\n"
            << "Plugin=RenderSystem_GL\n"
            << "Plugin=Codec_STBI\n";
    }
    // Our own log manager first, so the log goes to a file and to the tests, not to stdout.
    g_logManager = new Ogre::LogManager();
    Ogre::Log* log = g_logManager->createLog(workFolder_ + "/Ogre.log", true, false, false);
    log->addListener(&g_log);

    try {
        root_ = new Ogre::Root(plugins, workFolder_ + "/ogre.cfg", "");
        // The game root's kind of location, as the game registers it.
        Ogre::ArchiveManager::getSingleton().addArchiveFactory(&g_gameRootLocations);
        Ogre::RenderSystem* rs = root_->getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!rs) throw std::runtime_error("no OpenGL render system");
        // The options must be set before initialise, which creates the window from them.
        rs->setConfigOption("Full Screen", "No");
        rs->setConfigOption("Video Mode", "1024 x 768");
        rs->setConfigOption("VSync", "No");
        root_->setRenderSystem(rs);
        window_ = root_->initialise(true, "Varnix e2e");
        sceneManager_ = root_->createSceneManager();
        Ogre::Camera* camera = sceneManager_->createCamera("E2ECamera");
        Ogre::SceneNode* cameraNode = sceneManager_->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(camera);
        cameraNode->setPosition(0, 0, 10);
        camera->setNearClipDistance(1);
        Ogre::Viewport* viewport = window_->addViewport(camera);
        viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0));
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(mediaFolder_, "FileSystem", "General");
        Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "OGRE did not start (run the tests under xvfb-run): %s\n", e.what());
        std::abort();
    }
}

void OgreTestEnvironment::RescanResources() {
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // OGRE lists a location's files when it is added, so removing and adding it again makes newly
    // written files known.
    groups.removeResourceLocation(mediaFolder_, "General");
    groups.addResourceLocation(mediaFolder_, "FileSystem", "General");
}

Ogre::SceneNode* OgreTestEnvironment::MakeNode() {
    // The counter only goes up, so a name is not reused even after its node is destroyed.
    return sceneManager_->getRootSceneNode()->createChildSceneNode("2DDrawingNode" + std::to_string(nodeCounter_++));
}

void OgreTestEnvironment::RenderAndRead() {
    // Render into the back buffer and read it there, before the swap: what the front buffer
    // holds right after a swap is not settled on every GL driver.
    root_->_fireFrameStarted();
    // False means no swap, which leaves the new image in the back buffer for the copy below.
    window_->update(false);
    const int w = static_cast<int>(window_->getWidth());
    const int h = static_cast<int>(window_->getHeight());
    frame_.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    Ogre::PixelBox box(static_cast<Ogre::uint32>(w), static_cast<Ogre::uint32>(h), 1, Ogre::PF_BYTE_RGBA,
                       frame_.data());
    window_->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    window_->swapBuffers();
    root_->_fireFrameEnded();
}

OgreTestEnvironment::Rgb OgreTestEnvironment::Pixel(int x, int y) const {
    const int w = static_cast<int>(window_->getWidth());
    // Four bytes a pixel, row by row from the top: at width 1024, x 10 and y 2 give (2 * 1024 +
    // 10) * 4 = 8232. Before the first read the frame is empty and every channel comes back as -1.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    if (i + 3 >= frame_.size()) return Rgb{-1, -1, -1};
    return Rgb{frame_[i], frame_[i + 1], frame_[i + 2]};
}

std::vector<std::string> OgreTestEnvironment::TakeLog() {
    std::lock_guard<std::mutex> lock(g_log.mutex);
    std::vector<std::string> lines;
    // Swapping with an empty list hands over the lines and clears the shared list in one step.
    lines.swap(g_log.lines);
    return lines;
}

// A second call returns at once. The root goes first, taking the window and scene manager with it,
// while the log manager it logs through still exists. The folder goes last, after the log is
// closed; the error code keeps a failed removal from throwing.
void OgreTestEnvironment::Shutdown() {
    if (!root_) return;
    g_shutDown = true;
    delete root_;
    root_ = nullptr;
    window_ = nullptr;
    sceneManager_ = nullptr;
    delete g_logManager;
    g_logManager = nullptr;
    std::error_code error;
    std::filesystem::remove_all(workFolder_, error);
}
