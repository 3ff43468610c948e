#pragma once
// Draws a frame into a rectangle of the window only, leaving the rest of the back buffer as the
// last frame left it. Where a picture changes in a small part of the screen (the lobby's looping
// movies, a machine's logo), a software renderer then fills that part instead of the whole window
// each frame.
//
// This holds only where the back buffer keeps the last frame after a swap, which depends on the
// window system's path (a copy to the window keeps it; a flip hands back an older buffer):
// BackBufferKeepsLastFrame looks on the running window. Elsewhere every frame is drawn whole.
//
// Armed for the window's viewports and a rectangle, the next drawing of each viewport (the first
// render-queue group it renders) clears the rectangle itself, as the viewport's own clear would
// have cleared the whole viewport (the buffers that viewport clears: colour and depth for the
// game's picture, depth alone for a scene laid over it), and cuts everything drawn after it to the
// rectangle (the scissor test). The viewports' own clears are off meanwhile; once a viewport is
// drawn (ViewportDrawn) its clear is handed back and the cut ends, and Disarm hands back whatever
// is left. Several rectangles are drawn as several passes: for each rectangle after the first,
// each viewport is copied for the frame, under the window's own viewports (drawn before them, so
// the last viewport drawn is still the window's own), and cut to that rectangle.
#include <OgreCommon.h>
#include <OgreRenderQueueListener.h>

#include <string>
#include <vector>

namespace Ogre {
class RenderWindow;
class SceneManager;
class Viewport;
} // namespace Ogre

class OgrePartialRedraw : public Ogre::RenderQueueListener {
public:
    OgrePartialRedraw() = default;
    ~OgrePartialRedraw() override;
    OgrePartialRedraw(const OgrePartialRedraw&) = delete;
    OgrePartialRedraw& operator=(const OgrePartialRedraw&) = delete;

    // Whether the window's back buffer holds the last frame after a swap: two known pictures
    // (engine/BackBufferProbe.h) are drawn into the whole window, each shown with a swap, and the
    // back buffer is read back. `detail` tells what it held. Call it between frames; the GL state
    // is handed back as it was.
    static bool BackBufferKeepsLastFrame(Ogre::RenderWindow* window, std::string& detail);

    // The next drawing of `viewports` (the window's, from the lowest) covers `parts` only (window
    // pixels, from the top left).
    void Arm(const std::vector<Ogre::Viewport*>& viewports, const std::vector<Ogre::Rect>& parts);
    void Arm(Ogre::Viewport* viewport, const Ogre::Rect& pixels) {
        Arm(std::vector<Ogre::Viewport*>{viewport}, std::vector<Ogre::Rect>{pixels});
    }
    // The viewport was drawn: its own clear again, no cut after it.
    void ViewportDrawn(Ogre::Viewport* viewport);
    // Every viewport still armed (drawn or not): its own clear again, no cut.
    void Disarm();

    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                            bool& skipThisInvocation) override;

private:
    struct Armed {
        Ogre::Viewport* viewport;
        Ogre::SceneManager* sceneManager; // the scene it shows, whose queues tell when it is drawn
        Ogre::Rect pixels;
        bool clearedEveryFrame;
        unsigned clearBuffers;
        bool copy;    // made for this frame, removed at Disarm
        bool cutting; // its drawing has begun: the cut is on
    };
    void Add(Ogre::Viewport* viewport, const Ogre::Rect& pixels, bool copy, bool clearedEveryFrame,
             unsigned clearBuffers);
    // Ends the cut of one armed viewport and hands its clear back.
    void Release(const Armed& armed);
    // The rectangle cleared with the viewport's colour and depth, for the buffers it clears.
    void ClearPixels(const Armed& armed) const;

    std::vector<Armed> armed_;
    std::vector<Armed> drawnCopies_; // copies drawn this frame, removed at Disarm
    std::vector<Ogre::SceneManager*> listening_;
};
