#include "app/ogre/SinglePlayerUlmarchApplication.h"

#include "app/DisplayFlags.h"
#include "app/LocalPrefRecord.h"
#include "app/ogre/SinglePlayerUlmarchFrameListener.h"
#include "avatar/ogre/OgreSeatFrameScene.h"
#include "engine/ogre/CachedFileSystemArchiveFactory.h"
#include "engine/ogre/OgreDrawManager.h"
#include "slots/video/ogre/OgreAwardParticleScene.h"
#include "platform/CrashReport.h"
#include "platform/Log.h"
#include "platform/WindowCloseWatch.h"

#include <Ogre.h>
#include <OgreArchiveManager.h>
#include <OgreConfigFile.h>
#include <OgreOverlaySystem.h>
#include <OgreWindowEventUtilities.h>

#include <chrono>
#include <exception>

namespace {

// Ends the rendering loop once the window has been destroyed under the game (it cannot be drawn
// into again): the game ends as if the window had been closed, and leaving settles and saves.
// The window is asked for before the frame starts and again right before it is drawn, so a window
// destroyed meanwhile is not drawn into: the graphics driver reads the window's size from the
// X server at the first draw of a frame, and a failed read there can crash it.
class WindowLossListener : public Ogre::FrameListener, public Ogre::RenderTargetListener {
public:
    bool frameStarted(const Ogre::FrameEvent&) override {
        return Present();
    }
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent& event) override {
        if (Present()) return;
        // Nothing more of this frame reaches the window: neither its viewports nor the swap.
        Ogre::RenderTarget* target = event.source;
        for (unsigned short i = 0; i < target->getNumViewports(); ++i)
            target->getViewport(i)->setAutoUpdated(false);
        target->setAutoUpdated(false);
    }
    bool frameEnded(const Ogre::FrameEvent&) override {
        return Present(false);
    }

private:
    // `ask`: ask the X server now; otherwise go by the errors it has already sent.
    bool Present(bool ask = true) {
        if (ask ? Platform::ConfirmWindowPresent() : !Platform::WindowLost()) return true;
        if (!said_) Ogre::LogManager::getSingleton().logMessage("Window lost: ending the game");
        said_ = true;
        return false;
    }
    bool said_ = false;
};
WindowLossListener g_windowLossListener;

// The values a render system offers for one of its options (empty when it has no such option).
std::vector<std::string> OfferedValues(Ogre::RenderSystem* rs, const std::string& option) {
    const Ogre::ConfigOptionMap& options = rs->getConfigOptions();
    auto it = options.find(option);
    if (it == options.end())
        return {};
    return std::vector<std::string>(it->second.possibleValues.begin(), it->second.possibleValues.end());
}

LocalPrefRecord::OfferedOptions Offered(Ogre::RenderSystem* rs) {
    LocalPrefRecord::OfferedOptions offered;
    for (const auto& option : rs->getConfigOptions())
        offered[option.first] =
            std::vector<std::string>(option.second.possibleValues.begin(), option.second.possibleValues.end());
    return offered;
}

} // namespace

SinglePlayerUlmarchApplication::SinglePlayerUlmarchApplication() = default;

SinglePlayerUlmarchApplication::~SinglePlayerUlmarchApplication() {
    delete frameListener_; // releases every manager and the current screen
    frameListener_ = nullptr;
    if (window_)
        OgreBites::WindowEventUtilities::_removeRenderWindow(window_);
    if (sceneManager_)
        sceneManager_->clearScene();
    if (overlaySystem_) {
        if (sceneManager_)
            sceneManager_->removeRenderQueueListener(overlaySystem_);
        delete overlaySystem_;
    }
    Platform::SetLogSink(nullptr);
    delete root_;
}

SinglePlayerUlmarchApplication::RunResult SinglePlayerUlmarchApplication::run() {
    if (!setUp())
        return RunResult::NoRenderSystem;
    root_->startRendering();
    destroySceneContent();
    return RunResult::Finished;
}

bool SinglePlayerUlmarchApplication::setUp() {
    // Our own log first, so nothing is echoed to the terminal twice.
    auto* logs = new Ogre::LogManager();
    logs->createLog(resourcePath_ + "Ogre.log", true, false, false);
    Platform::SetLogSink([](const std::string& line) { Ogre::LogManager::getSingleton().logMessage(line); });
    Platform::InstallCrashReport(resourcePath_ + "Ogre.log");
    try {
        root_ = new Ogre::Root(resourcePath_ + "plugins.cfg", resourcePath_ + "ogre.cfg", resourcePath_ + "Ogre.log");
    } catch (const Ogre::Exception& e) {
        // A render system that cannot start (no X display to open, above all) throws while its
        // plugin loads, inside the root's construction. By the time the exception leaves the
        // root, the root has unloaded that plugin, and the exception's file and type names and
        // its destructor were in it: only its own strings (the description and the source) may
        // be read, and the exception must never be destroyed. A reference to it is kept for the
        // rest of the process, which ends soon after.
        setUpFailure_ = e.getDescription();
        if (!e.getSource().empty()) setUpFailure_ += " (in " + e.getSource() + ")";
        static std::exception_ptr* const keptFromItsUnloadedDestructor =
            new std::exception_ptr(std::current_exception());
        (void)keptFromItsUnloadedDestructor;
        root_ = nullptr;
        return false;
    }
    overlaySystem_ = new Ogre::OverlaySystem();
    folderLocations_ = std::make_unique<CachedFileSystemArchiveFactory>();
    Ogre::ArchiveManager::getSingleton().addArchiveFactory(folderLocations_.get());
    addResourceLocations();
    if (!configureDisplay())
        return false;
    createSceneManager();
    createPlayerCamera();
    createMainViewport();
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    createLoadingListener();
    initialiseResourceGroups();
    createDrawingNode();
    // The machines' win celebrations get their particle scene on this root.
    OgreAwardParticleScene::Install();
    OgreSeatFrameScene::Install();
    createMainFrameListener();
    return true;
}

void SinglePlayerUlmarchApplication::addResourceLocations() {
    Ogre::ConfigFile cf;
    cf.load(resourcePath_ + "resources.cfg", "\t:=", true);
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    // Locations are indexed with their sub-folders, so a texture named with its folder path
    // ("SinglePlayerUlmarch/QuessalySplashScreens/Splash1.jpg") is found as well as a bare name.
    // The game root is one "CachedFileSystem" location, read from disk once
    // (engine/ogre/CachedFileSystemArchive.h).
    const auto started = std::chrono::steady_clock::now();
    for (const auto& section : cf.getSettingsBySection()) {
        for (const auto& entry : section.second)
            groups.addResourceLocation(entry.second, entry.first, section.first, true);
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Ogre::LogManager::getSingleton().logMessage("Resource locations indexed in " + std::to_string(took.count()) +
                                                " ms (" + std::to_string(folderLocations_->Scans()) +
                                                " folder walk(s))");
}

bool SinglePlayerUlmarchApplication::configureDisplay() {
    LocalPrefRecord prefs;
    prefs.Load();
    ForcePowerOfTwoTextures = prefs.ForcePowerOfTwoTextures();
    AvatarCacheEnabled = prefs.AvatarCacheEnabled();
    AvatarSixteenBitMeshes = prefs.AvatarSixteenBitMeshes();

    const Ogre::RenderSystemList& systems = root_->getAvailableRenderers();
    const std::string wanted = prefs.WantedRenderSystem();
    Ogre::RenderSystem* chosen = nullptr;
    for (Ogre::RenderSystem* rs : systems) {
        if (rs->getName() == wanted) {
            chosen = rs;
            break;
        }
    }
    // Direct3D9 is not on this platform: a request for a render system that is not here uses
    // the fixed-function OpenGL one.
    if (!chosen) {
        for (Ogre::RenderSystem* rs : systems) {
            if (rs->getName() == LocalPrefRecord::kOpenGL) {
                chosen = rs;
                break;
            }
        }
        if (chosen)
            Ogre::LogManager::getSingleton().logMessage("Render system '" + wanted +
                                                        "' is not available; using OpenGL Rendering Subsystem");
    }
    if (!chosen)
        return false;

    const auto wantedOptions = prefs.RenderSystemOptions(chosen->getName(), OfferedValues(chosen, "Anti aliasing"));
    const auto options = LocalPrefRecord::KeepOffered(wantedOptions, Offered(chosen));
    for (const auto& option : options)
        chosen->setConfigOption(option.first, option.second);
    if (options.size() != wantedOptions.size())
        Ogre::LogManager::getSingleton().logMessage("Some display options are not offered by " + chosen->getName() +
                                                    " and were left as they are");
    root_->setRenderSystem(chosen);
    window_ = root_->initialise(true, "Tolvane Slots: Quessaly");
    // The window's events (closing it above all) reach the game through the message pump only
    // for windows it knows.
    OgreBites::WindowEventUtilities::_addRenderWindow(window_);
    root_->saveConfig();
    return true;
}

void SinglePlayerUlmarchApplication::createSceneManager() {
    sceneManager_ =
        root_->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "ExampleSMInstance");
    sceneManager_->addRenderQueueListener(overlaySystem_);
}

void SinglePlayerUlmarchApplication::createPlayerCamera() {
    camera_ = sceneManager_->createCamera("PlayerCam");
    // The camera sits at the origin on a node of its own (cameras are positioned through nodes).
    Ogre::SceneNode* cameraNode = sceneManager_->getRootSceneNode()->createChildSceneNode("PlayerCamNode");
    cameraNode->attachObject(camera_);
    cameraNode->setPosition(Ogre::Vector3::ZERO);
    camera_->setNearClipDistance(5);
    camera_->setFarClipDistance(5000);
}

void SinglePlayerUlmarchApplication::createMainViewport() {
    Ogre::Viewport* vp = window_->addViewport(camera_, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    vp->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    camera_->setAspectRatio(static_cast<Ogre::Real>(vp->getActualWidth()) /
                            static_cast<Ogre::Real>(vp->getActualHeight()));
}

void SinglePlayerUlmarchApplication::initialiseResourceGroups() {
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
}

void SinglePlayerUlmarchApplication::createDrawingNode() {
    Ogre::SceneNode* node = sceneManager_->getRootSceneNode()->createChildSceneNode("2DDrawingNode");
    new OgreDrawManager(sceneManager_, node); // registers itself; the frame listener deletes it
}

void SinglePlayerUlmarchApplication::createMainFrameListener() {
    frameListener_ = new SinglePlayerUlmarchFrameListener(sceneManager_, window_, camera_, true, true);
    root_->addFrameListener(frameListener_);
    root_->addFrameListener(&g_windowLossListener);
    window_->addListener(&g_windowLossListener);
}
