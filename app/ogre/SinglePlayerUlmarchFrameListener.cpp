#include "app/ogre/SinglePlayerUlmarchFrameListener.h"

#include "app/ogre/OgreDrawCheck.h"
#include "app/ogre/OgreFrameDrawing.h"

#include "app/DeveloperClockSpeed.h"
#include "app/DeveloperControlCheck.h"
#include "app/DeveloperDrawRate.h"
#include "app/DeveloperFrameRate.h"
#include "app/DisplayFlags.h"
#include "app/LocalPrefRecord.h"
#include "app/OpeningMovieGameClass.h"
#include "app/RefreshRateSetting.h"
#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "engine/ogre/MovableText.h"
#include "platform/CRandom.h"
#include "platform/Clock.h"
#include "platform/Clipboard.h"
#include "platform/Cursor.h"
#include "platform/Log.h"
#include "platform/Threads.h"
#include "platform/WindowCloseWatch.h"

#include <Ogre.h>
#include <OgreOverlay.h>
#include <OgreOverlayElement.h>
#include <OgreOverlayManager.h>
#include <OISInputManager.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <unordered_set>

namespace {

// OIS 1.3 on X11 does not read the pointer's place in the window: it adds up the pointer's moves
// from a place it takes to be (6, 6) to start with, with the pointer at (0, 0) of its own count.
// Without a grab the moves are neither clamped nor warped, so its count stays 6 pixels short of
// the pointer on both axes all the while; everything drawn under the pointer and every click is
// judged at the pointer only with those 6 pixels added back. Later versions give the window's own
// coordinates.
#if defined(__linux__) && OIS_VERSION < ((1 << 16) | (4 << 8))
constexpr int PointerStartOffset = 6;
#else
constexpr int PointerStartOffset = 0;
#endif

// The refresh rate in the render system's "Display Frequency" option ("60 Hz", "59 MHz"; "N/A"
// or nothing on a display that does not tell): its leading number, 0 when there is none.
double DisplayFrequency(Ogre::RenderSystem* rs) {
    const Ogre::ConfigOptionMap& options = rs->getConfigOptions();
    auto it = options.find("Display Frequency");
    if (it == options.end()) return 0.0;
    const std::string& value = it->second.currentValue;
    const size_t start = value.find_first_of("0123456789");
    if (start == std::string::npos) return 0.0;
    return std::atof(value.c_str() + start);
}

} // namespace

SinglePlayerUlmarchFrameListener::SinglePlayerUlmarchFrameListener(Ogre::SceneManager* sceneManager,
                                                                   Ogre::RenderWindow* window, Ogre::Camera* camera,
                                                                   bool bufferedKeys, bool bufferedMouse)
    : GameShell(sceneManager, nullptr, nullptr), camera_(camera), window_(window),
      frameDrawing_(std::make_unique<OgreFrameDrawing>(window)) {
    if (Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr())
        debugOverlay_ = overlays->getByName("Core/DebugOverlay");

    // The developer's clock speed goes first: every timed thing after it runs at that speed.
    std::string speedLine;
    Platform::SetClockSpeed(DeveloperClockSpeed::Read(speedLine));
    if (!speedLine.empty()) Ogre::LogManager::getSingleton().logMessage(speedLine);
    std::string drawLine;
    drawEvery_ = DeveloperDrawRate::Read(drawLine);
    if (!drawLine.empty()) Ogre::LogManager::getSingleton().logMessage(drawLine);

    Ogre::LogManager::getSingleton().logMessage("*** Initializing OIS ***");
    StartAudio();
    const uint32_t now = static_cast<uint32_t>(Platform::WallClockSeconds());
    Platform::SeedCRandom(now);
    SeedRandom(now);
    CreateInput(bufferedKeys, bufferedMouse);
    keyboard_ = oisKeyboard_;
    mouse_ = oisMouse_;
    windowResized(window_);
    if (debugOverlay_)
        debugOverlay_->hide();
    OgreBites::WindowEventUtilities::addWindowEventListener(window_, this);
    window_->addListener(this);
    oisMouse_->setEventCallback(this);
    oisKeyboard_->setEventCallback(this);

    Ogre::Viewport* viewport = window_->getViewport(0);
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->SetForcePowerOfTwo(ForcePowerOfTwoTextures);
    Ogre::LogManager::getSingleton().logMessage(ForcePowerOfTwoTextures ? "Forcing Power of 2 Textures"
                                                                        : "Using Non-Power of 2 Textures");
    if (Ogre::Root::getSingleton().getRenderSystem()->getName() == "Direct3D9 Rendering Subsystem") {
        Ogre::LogManager::getSingleton().logMessage("Using Direct3D9");
    } else {
        Ogre::LogManager::getSingleton().logMessage("Using OpenGL");
        viewport->setMaterialScheme("fixed_function");
    }
    // The glow effect is defined by a compositor script when the game ships one; without it the
    // call adds nothing.
    if (Ogre::CompositorManager::getSingleton().addCompositor(viewport, "Glow"))
        Ogre::CompositorManager::getSingleton().setCompositorEnabled(viewport, "Glow", false);

    size_t xWindow = 0;
    window_->getCustomAttribute("WINDOW", &xWindow);
    Ogre::LogManager::getSingleton().logMessage("Game window: " + std::to_string(xWindow));
    Platform::SetCursorWindow(static_cast<unsigned long>(xWindow));
    void* display = nullptr;
    window_->getCustomAttribute("XDISPLAY", &display);
    Platform::SetClipboardWindow(static_cast<unsigned long>(xWindow), display);
    Platform::WatchWindowClose(display, static_cast<unsigned long>(xWindow));
    SetFullScreen(window_->isFullScreen());
    CreateFramePacer();
    if (OgreDrawCheck::Wanted()) {
        drawCheck_ = std::make_unique<OgreDrawCheck>(window_);
        Ogre::LogManager::getSingleton().logMessage(
            "Dev Mode: every frame not drawn whole is compared with the same frame drawn whole");
    }
    if (DeveloperControlCheck::IsAvailable())
        controlCheck_ = std::make_unique<DeveloperControlCheck>(
            *this, [this](ControlProbe::Image& image) { return CaptureFrame(image); });

    // The movie is made inside the start-up, once the cursor and the menus it hides exist.
    StartUp([this] { return std::make_unique<OpeningMovieGameClass>(this, sceneManager_, keyboard_, nullptr); });
    Ogre::LogManager::getSingleton().logMessage("Game started: opening movie");
}

SinglePlayerUlmarchFrameListener::~SinglePlayerUlmarchFrameListener() {
    if (drawCheck_) Ogre::LogManager::getSingleton().logMessage(drawCheck_->Counts());
    drawCheck_.reset();
    frameDrawing_.reset();
    controlCheck_.reset();
    ResumeRenderTextures();
    window_->removeListener(this);
    OgreBites::WindowEventUtilities::removeWindowEventListener(window_, this);
    windowClosed(window_);
    ShutDown();
    Platform::SetCursorWindow(0);
    Platform::SetClipboardWindow(0, nullptr);
    Platform::StopWatchingWindowClose();
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager()) {
        draw->Shutdown();
        delete draw;
    }
    StopAudio();
}

void SinglePlayerUlmarchFrameListener::CreateFramePacer() {
    // The preferences say whether sync is wanted; the render system's "VSync" option reads "Yes"
    // only when it offers sync and was asked for it.
    LocalPrefRecord prefs;
    prefs.Load();
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    const Ogre::ConfigOptionMap& options = rs->getConfigOptions();
    auto vsync = options.find("VSync");
    const bool syncOffered = vsync != options.end() && vsync->second.currentValue == "Yes";
    double refreshHz = DisplayFrequency(rs);
    if (!(refreshHz >= FramePacer::LowestRefreshHz && refreshHz <= FramePacer::HighestRefreshHz)) {
        // The display does not tell its rate: the developer's frame rate file may set one, else
        // the player's setting.
        std::string line;
        const double developerHz = DeveloperFrameRate::Read(line);
        if (!line.empty()) Ogre::LogManager::getSingleton().logMessage(line);
        if (developerHz > 0.0) {
            refreshHz = developerHz;
        } else {
            const double settingHz = RefreshRateSetting::Read(line);
            if (!line.empty()) Ogre::LogManager::getSingleton().logMessage(line);
            if (settingHz > 0.0) refreshHz = settingHz;
        }
    }
    framePacer_ = std::make_unique<FramePacer>(
        !prefs.VSyncOff(), syncOffered, refreshHz, Platform::SleepMs,
        [](const std::string& line) { Ogre::LogManager::getSingleton().logMessage(line); });
}

void SinglePlayerUlmarchFrameListener::CreateInput(bool bufferedKeys, bool bufferedMouse) {
    OIS::ParamList params;
    size_t handle = 0;
    window_->getCustomAttribute("WINDOW", &handle);
    params.insert({"WINDOW", std::to_string(handle)});
    // The window shares the keyboard and mouse with the desktop: nothing is grabbed and the
    // system pointer is handled by the game itself.
    params.insert({"x11_keyboard_grab", "false"});
    params.insert({"x11_mouse_grab", "false"});
    params.insert({"x11_mouse_hide", "false"});
    params.insert({"XAutoRepeatOn", "true"});
    inputManager_ = OIS::InputManager::createInputSystem(params);
    oisKeyboard_ = static_cast<OIS::Keyboard*>(inputManager_->createInputObject(OIS::OISKeyboard, bufferedKeys));
    oisMouse_ = static_cast<OIS::Mouse*>(inputManager_->createInputObject(OIS::OISMouse, bufferedMouse));
    oisKeyboard_->setBuffered(bufferedKeys);
    oisMouse_->setBuffered(bufferedMouse);
}

void SinglePlayerUlmarchFrameListener::windowResized(Ogre::RenderWindow* window) {
    if (!oisMouse_)
        return;
    unsigned int width, height, depth;
    int left, top;
    window->getMetrics(width, height, depth, left, top);
    const OIS::MouseState& state = oisMouse_->getMouseState();
    state.width = static_cast<int>(width);
    state.height = static_cast<int>(height);
    if (frameDrawing_) frameDrawing_->WindowResized();
}

void SinglePlayerUlmarchFrameListener::windowMoved(Ogre::RenderWindow*) {
    frameDrawing_->Invalidate();
}

void SinglePlayerUlmarchFrameListener::windowFocusChange(Ogre::RenderWindow*) {
    // Coming back to the front, the window may have been covered meanwhile.
    frameDrawing_->Invalidate();
}

void SinglePlayerUlmarchFrameListener::windowClosed(Ogre::RenderWindow* window) {
    if (window != window_ || !inputManager_)
        return;
    inputManager_->destroyInputObject(oisMouse_);
    inputManager_->destroyInputObject(oisKeyboard_);
    OIS::InputManager::destroyInputSystem(inputManager_);
    inputManager_ = nullptr;
    oisMouse_ = nullptr;
    oisKeyboard_ = nullptr;
    Ogre::LogManager::getSingleton().logMessage("Window closed");
}

bool SinglePlayerUlmarchFrameListener::frameStarted(const Ogre::FrameEvent& evt) {
    // A close request from the desktop ends the game the same way as a closed window.
    if (Platform::WindowCloseRequested() && inputManager_) {
        Ogre::LogManager::getSingleton().logMessage("Close requested by the desktop");
        windowClosed(window_);
    }
    OgreBites::WindowEventUtilities::messagePump();
    // Uncovered without a focus change: what lay over the window took its pixels with it.
    if (Platform::WindowExposed()) {
        frameDrawing_->Invalidate();
        if (!exposedPending_) exposedInFrame_ = frameCount_;
        exposedPending_ = true;
    }
    if (window_->isClosed() || !inputManager_)
        return false;
    Platform::PumpClipboardEvents();
    oisKeyboard_->capture();
    oisMouse_->capture();
    if (!FrameStarted(Platform::IsClockHeld() ? 0.0f
                                              : evt.timeSinceLastFrame * static_cast<float>(Platform::ClockSpeed())))
        return false;
    // A frame left undrawn has run its screen all the same; only the window is neither drawn nor
    // shown.
    drawingFrame_ = DecideDraw();
    window_->setAutoUpdated(drawingFrame_);
    if (!drawingFrame_) PauseRenderTextures();
    return continueRendering_;
}

bool SinglePlayerUlmarchFrameListener::DecideDraw() {
    // A control check under way reads every frame, so all are drawn then.
    const bool checking = controlCheck_ && controlCheck_->IsRunning();
    const bool pointerMoved = pointerMoved_;
    pointerMoved_ = false;
    if (drawEvery_ > 1) return checking || DeveloperDrawRate::Drawn(frameCount_, drawEvery_);
    // The debug overlay's figures change every frame.
    const bool overlayShown = debugOverlay_ && debugOverlay_->isVisible();
    return frameDrawing_->Decide(checking, pointerMoved, overlayShown, Platform::RealTimeMs(),
                                 GetVarnix2DDrawManager());
}

void SinglePlayerUlmarchFrameListener::postViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) {
    frameDrawing_->ViewportDrawn(evt.source);
}

void SinglePlayerUlmarchFrameListener::PauseRenderTextures() {
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    for (auto targets = rs->getRenderTargetIterator(); targets.hasMoreElements();) {
        Ogre::RenderTarget* target = targets.getNext();
        if (target == window_ || !target->isAutoUpdated()) continue;
        target->setAutoUpdated(false);
        pausedTargets_.push_back(target);
    }
}

void SinglePlayerUlmarchFrameListener::ResumeRenderTextures() {
    if (pausedTargets_.empty()) return;
    // A target destroyed during the frame is no longer among the render system's.
    std::unordered_set<Ogre::RenderTarget*> alive;
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    for (auto targets = rs->getRenderTargetIterator(); targets.hasMoreElements();)
        alive.insert(targets.getNext());
    for (Ogre::RenderTarget* target : pausedTargets_)
        if (alive.count(target)) target->setAutoUpdated(true);
    pausedTargets_.clear();
}

void SinglePlayerUlmarchFrameListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {
    if (!checkingDrawing_) ++framesDrawn_;
}

bool SinglePlayerUlmarchFrameListener::frameRenderingQueued(const Ogre::FrameEvent&) {
    if (controlCheck_) controlCheck_->FrameRendered();
    return true;
}

bool SinglePlayerUlmarchFrameListener::CaptureFrame(ControlProbe::Image& image) {
    try {
        const unsigned width = window_->getWidth();
        const unsigned height = window_->getHeight();
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.rgba.resize(static_cast<size_t>(width) * height * 4);
        const Ogre::PixelBox box(width, height, 1, Ogre::PF_BYTE_RGBA, image.rgba.data());
        window_->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
        return true;
    } catch (const Ogre::Exception& e) {
        Ogre::LogManager::getSingleton().logMessage("Control check: the frame could not be read: " +
                                                    e.getDescription());
        return false;
    }
}

bool SinglePlayerUlmarchFrameListener::frameEnded(const Ogre::FrameEvent&) {
    try {
        RefreshDebugOverlay();
    } catch (...) {
    }
    // A frame armed for a part of the window and not drawn after all.
    frameDrawing_->FrameDone();
    // The developers' check of a frame not drawn whole, before anything of it changes.
    // (A frame whose small change was put off shows the frame before, as it should.)
    const bool drawnWhole = drawingFrame_ && !frameDrawing_->DrewInPart();
    if (exposedPending_ && drawnWhole) {
        exposedPending_ = false;
        if (++exposures_ <= ExposuresLogged)
            Ogre::LogManager::getSingleton().logMessage(std::string(ExposedLogLine) + " " + std::to_string(exposures_) +
                                                        " (uncovered in frame " + std::to_string(exposedInFrame_) +
                                                        ", drawn whole in frame " + std::to_string(frameCount_) + ")");
    }
    if (drawCheck_ && drawEvery_ <= 1 && !drawnWhole && !frameDrawing_->PutOff()) {
        checkingDrawing_ = true; // its drawing of the window is not one of the game's
        drawCheck_->Check(frameCount_, drawingFrame_, frameDrawing_->LastParts());
        checkingDrawing_ = false;
    }
    ResumeRenderTextures();
    ++frameCount_;
    // Start-up is measured to this line (bench/ogre/StartUpBench.cpp).
    if (frameCount_ == 1) Ogre::LogManager::getSingleton().logMessage(FirstFrameLogLine);
    if (drawEvery_ > 1 && frameCount_ % DrawnFramesLogEvery == 0)
        Ogre::LogManager::getSingleton().logMessage(std::string(DrawnFramesLogLine) + " " + std::to_string(framesDrawn_) +
                                                    " of " + std::to_string(frameCount_));
    if (drawEvery_ <= 1 && frameCount_ % FramesDrawnLogEvery == 0)
        Ogre::LogManager::getSingleton().logMessage(std::string(FramesDrawnLogLine) + " " + std::to_string(framesDrawn_) +
                                                    " of " + std::to_string(frameCount_) + " at " +
                                                    std::to_string(Platform::RealTimeMs()) + " ms (" +
                                                    frameDrawing_->Describe() + ")");
    if (drawCheck_ && frameCount_ % OgreDrawCheck::CountsLogEvery == 0)
        Ogre::LogManager::getSingleton().logMessage(drawCheck_->Counts());
    const bool goOn = FrameEnded();
    if (goOn && framePacer_) {
        if (drawingFrame_ || drawEvery_ > 1) {
            // The frame has been shown (OGRE swaps the buffers before frameEnded). Frames the
            // developer's draw rate leaves undrawn are paced as shown ones, as they always were.
            framePacer_->FrameShown();
        } else {
            // Nothing was shown: the pacer is not told (a display that syncs did not wait for
            // this frame), but the loop still keeps the display's pace, vertical sync or not.
            const uint32_t wait =
                frameDrawing_->Gate().WaitAfterUndrawnFrame(Platform::RealTimeMs(), framePacer_->GetPeriodMs());
            if (wait > 0) Platform::SleepMs(wait);
        }
    }
    frameDrawing_->Gate().FrameEnded(Platform::RealTimeMs());
    return goOn;
}

void SinglePlayerUlmarchFrameListener::RefreshDebugOverlay() {
    if (!debugOverlay_)
        return;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const Ogre::RenderTarget::FrameStats& stats = window_->getStatistics();
    auto caption = [&](const char* element, const std::string& text) {
        if (Ogre::OverlayElement* e = overlays.getOverlayElement(element))
            e->setCaption(text);
    };
    caption("Core/AverageFps", "Average FPS: " + Ogre::StringConverter::toString(stats.avgFPS));
    caption("Core/CurrFps", "Current FPS: " + Ogre::StringConverter::toString(stats.lastFPS));
    caption("Core/BestFps", "Best FPS: " + Ogre::StringConverter::toString(stats.bestFPS) + " " +
                                Ogre::StringConverter::toString(stats.bestFrameTime) + " ms");
    caption("Core/WorstFps", "Worst FPS: " + Ogre::StringConverter::toString(stats.worstFPS) + " " +
                                 Ogre::StringConverter::toString(stats.worstFrameTime) + " ms");
    caption("Core/NumTris", "Triangle Count: " + Ogre::StringConverter::toString(stats.triangleCount));
    caption("Core/NumBatches", "Batch Count: " + Ogre::StringConverter::toString(stats.batchCount));
    if (Ogre::OverlayElement* e = overlays.getOverlayElement("Core/DebugText")) {
        e->setColour(Ogre::ColourValue::White);
        e->setCaption(GetCurrentScreen() ? GetCurrentScreen()->GetDebugText() : std::string());
    }
}

void SinglePlayerUlmarchFrameListener::ResetScene() {
    sceneManager_->clearScene();
    Ogre::SceneNode* node = sceneManager_->getRootSceneNode()->createChildSceneNode("2DDrawingNode");
    if (Varnix2DDrawManager* draw = GetVarnix2DDrawManager())
        draw->SetRootNode(node);
}

bool SinglePlayerUlmarchFrameListener::PointerPositionOf(const OIS::MouseEvent& e, float& normalisedX,
                                                         float& normalisedY) {
    Ogre::Viewport* vp = sceneManager_->getCurrentViewport();
    if (!vp || vp->getActualWidth() <= 0 || vp->getActualHeight() <= 0) return false;
    normalisedX = static_cast<float>(e.state.X.abs + PointerStartOffset) / static_cast<float>(vp->getActualWidth());
    normalisedY = static_cast<float>(e.state.Y.abs + PointerStartOffset) / static_cast<float>(vp->getActualHeight());
    return true;
}

bool SinglePlayerUlmarchFrameListener::mouseMoved(const OIS::MouseEvent& e) {
    float x = 0.0f, y = 0.0f;
    if (!PointerPositionOf(e, x, y)) {
        const VarnixPoint old = GetMousePosition();
        x = old.x;
        y = old.y;
    }
    OnMouseMoved(e, x, y);
    pointerMoved_ = true;
    return true;
}

bool SinglePlayerUlmarchFrameListener::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    Ogre::LogManager::getSingleton().logMessage("Input: mouse button " + std::to_string(id) + " pressed");
    OnMousePressed(e, id);
    return true;
}

bool SinglePlayerUlmarchFrameListener::mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) {
    OnMouseReleased(e, id);
    return true;
}

bool SinglePlayerUlmarchFrameListener::keyPressed(const OIS::KeyEvent& e) {
    Ogre::LogManager::getSingleton().logMessage("Input: key " + std::to_string(e.key) + " pressed");
    // The developers' check key goes to no screen.
    if (controlCheck_ &&
        controlCheck_->KeyPressed(e, oisKeyboard_ && oisKeyboard_->isModifierDown(OIS::Keyboard::Shift)))
        return true;
    OnKeyPressed(e);
    return true;
}

bool SinglePlayerUlmarchFrameListener::keyReleased(const OIS::KeyEvent& e) {
    if (controlCheck_ && controlCheck_->KeyReleased(e)) return true;
    OnKeyReleased(e);
    return true;
}
