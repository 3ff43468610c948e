#pragma once
// The frame listener on OGRE: it owns the input devices, pumps the window's events, captures
// input once per frame and hands everything else to the shell it derives from. At the end of each
// frame (after it was shown) the frame pacer holds the loop to the display's refresh rate where
// the display cannot wait for vertical sync itself (platform/FramePacer.h).
//
// The screens run every frame, but the window is drawn only when the picture would differ from
// the last one drawn, and only the part of it that changed where that can be told
// (app/ogre/OgreFrameDrawing.h): a still screen costs a software renderer almost nothing. A frame
// left undrawn is neither rendered nor shown, render textures included; the loop still keeps the
// display's pace, sleeping out the frame's period.
#include "app/GameShell.h"
#include "engine/ControlProbe.h"
#include "platform/FramePacer.h"

#include <OgreFrameListener.h>
#include <OgreRenderTargetListener.h>
#include <OgreWindowEventUtilities.h>
#include <OISKeyboard.h>
#include <OISMouse.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Ogre {
class Camera;
class Overlay;
class RenderTarget;
class RenderWindow;
class SceneManager;
} // namespace Ogre
namespace OIS {
class InputManager;
}

class DeveloperControlCheck;
class OgreDrawCheck;
class OgreFrameDrawing;

class SinglePlayerUlmarchFrameListener : public Ogre::FrameListener,
                                         public Ogre::RenderTargetListener,
                                         public OgreBites::WindowEventListener,
                                         public OIS::MouseListener,
                                         public OIS::KeyListener,
                                         public GameShell {
public:
    // Logged once, when the first frame has been shown.
    static constexpr const char* FirstFrameLogLine = "First frame shown";
    // With the developer's draw rate, logged every DrawnFramesLogEvery frames: "<line> D of F" (D
    // frames drawn into the window of the F run since the start).
    static constexpr const char* DrawnFramesLogLine = "Dev Mode: frames drawn:";
    static constexpr unsigned DrawnFramesLogEvery = 150;
    // Logged every FramesDrawnLogEvery frames otherwise: "<line> D of F at T ms (reasons)" (D frames
    // drawn of the F run since the start, T the real-time clock, then how many frames each reason
    // drew).
    static constexpr const char* FramesDrawnLogLine = "Frames drawn:";
    static constexpr unsigned FramesDrawnLogEvery = 300;
    // Logged once the window, part of it uncovered, was drawn whole again: "<line> N (uncovered in
    // frame F, drawn whole in frame G)", for the first ExposuresLogged times (G is F: the frame that
    // sees the uncovering draws whole).
    static constexpr const char* ExposedLogLine = "Window uncovered, drawn whole:";
    static constexpr unsigned ExposuresLogged = 20;

    SinglePlayerUlmarchFrameListener(Ogre::SceneManager* sceneManager, Ogre::RenderWindow* window,
                                     Ogre::Camera* camera, bool bufferedKeys, bool bufferedMouse);
    ~SinglePlayerUlmarchFrameListener() override;

    bool frameStarted(const Ogre::FrameEvent& evt) override;
    // The frame is rendered and not yet shown: the developers' control check reads it here.
    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;
    // The window was drawn (counted for the developer's draw rate).
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent& evt) override;
    // A viewport of the window was drawn: a partial redraw of it ends there.
    void postViewportUpdate(const Ogre::RenderTargetViewportEvent& evt) override;
    void windowResized(Ogre::RenderWindow* window) override;
    void windowMoved(Ogre::RenderWindow* window) override;
    void windowFocusChange(Ogre::RenderWindow* window) override;
    void windowClosed(Ogre::RenderWindow* window) override;

    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;

protected:
    void ResetScene() override;
    Ogre::RenderWindow* GetRenderWindowForScreens() override { return window_; }
    bool PointerPositionOf(const OIS::MouseEvent& e, float& normalisedX, float& normalisedY) override;

private:
    void CreateInput(bool bufferedKeys, bool bufferedMouse);
    void RefreshDebugOverlay();
    // The pacer for the display the preferences asked for and the render system set up.
    void CreateFramePacer();
    // The frame just rendered, read from the back buffer (the developers' control check).
    bool CaptureFrame(ControlProbe::Image& image);
    // Whether this frame is drawn: with the developer's draw rate the rate decides, otherwise
    // what changed (OgreFrameDrawing).
    bool DecideDraw();
    // An undrawn frame updates no render texture either; they are handed back at the frame's end.
    void PauseRenderTextures();
    void ResumeRenderTextures();

    Ogre::Camera* camera_;
    Ogre::RenderWindow* window_;
    Ogre::Overlay* debugOverlay_ = nullptr;
    OIS::InputManager* inputManager_ = nullptr;
    OIS::Mouse* oisMouse_ = nullptr;
    OIS::Keyboard* oisKeyboard_ = nullptr;
    bool continueRendering_ = true;
    unsigned frameCount_ = 0;
    unsigned framesDrawn_ = 0; // frames drawn into the window, counted with a draw rate only
    uint32_t drawEvery_ = 1; // the developer's draw rate: one frame in this many is drawn
    bool drawingFrame_ = true; // the frame under way is drawn
    bool pointerMoved_ = false; // since the last frame's decision
    std::vector<Ogre::RenderTarget*> pausedTargets_;
    std::unique_ptr<FramePacer> framePacer_;
    std::unique_ptr<DeveloperControlCheck> controlCheck_; // with the developer tools only
    std::unique_ptr<OgreFrameDrawing> frameDrawing_;
    std::unique_ptr<OgreDrawCheck> drawCheck_; // the developers' check of frames not drawn whole
    bool checkingDrawing_ = false;             // the check draws the window meanwhile
    unsigned exposures_ = 0;                   // times part of the window was uncovered
    bool exposedPending_ = false;              // uncovered, not yet drawn whole since
    unsigned exposedInFrame_ = 0;              // the frame that saw it uncovered
};
