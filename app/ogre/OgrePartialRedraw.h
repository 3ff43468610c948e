#pragma once
// Draws a frame into a rectangle of the window only, leaving the rest of the back buffer as the
// last frame left it. Where a picture changes in a small part of the screen (the lobby's looping
// movies), a software renderer then fills that part instead of the whole window each frame.
//
// This holds only where the back buffer keeps the last frame after a swap: Mesa's software
// rasterizers copy the back buffer to the window and keep it (KeepsBackBuffer). Elsewhere (a
// graphics card's driver may flip buffers) every frame is drawn whole.
//
// Armed for a viewport, the next drawing of that viewport (the first render-queue group it
// renders) clears the rectangle itself, as the viewport's own clear would have cleared the
// whole viewport, and cuts everything drawn after it to the rectangle (the scissor test). The
// viewport's clear is off meanwhile; Disarm, once the viewport is drawn, hands it back and ends
// the cut.
#include <OgreRenderQueueListener.h>
#include <OgreCommon.h>

#include <string>

namespace Ogre {
class SceneManager;
class Viewport;
} // namespace Ogre

class OgrePartialRedraw : public Ogre::RenderQueueListener {
public:
    explicit OgrePartialRedraw(Ogre::SceneManager* sceneManager);
    ~OgrePartialRedraw() override;
    OgrePartialRedraw(const OgrePartialRedraw&) = delete;
    OgrePartialRedraw& operator=(const OgrePartialRedraw&) = delete;

    // True for a renderer (its GL_RENDERER name) whose back buffer keeps the last frame after a
    // swap.
    static bool KeepsBackBuffer(const std::string& rendererName);

    // The next drawing of `viewport` covers `pixels` only (window pixels, from the top left).
    void Arm(Ogre::Viewport* viewport, const Ogre::Rect& pixels);
    // After the viewport was drawn (or when it was not): its own clear again, no cut.
    void Disarm();

    void renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String& invocation,
                            bool& skipThisInvocation) override;

private:
    Ogre::SceneManager* sceneManager_;
    Ogre::Viewport* viewport_ = nullptr;
    Ogre::Rect pixels_;
    bool cutting_ = false;
    bool clearedEveryFrame_ = true;
    unsigned clearBuffers_ = 0;
};
