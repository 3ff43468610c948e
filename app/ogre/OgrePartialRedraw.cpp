#include "app/ogre/OgrePartialRedraw.h"

#include <GL/gl.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

OgrePartialRedraw::OgrePartialRedraw(Ogre::SceneManager* sceneManager) : sceneManager_(sceneManager) {
    sceneManager_->addRenderQueueListener(this);
}

OgrePartialRedraw::~OgrePartialRedraw() {
    Disarm();
    sceneManager_->removeRenderQueueListener(this);
}

bool OgrePartialRedraw::KeepsBackBuffer(const std::string& rendererName) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (rendererName.find(name) != std::string::npos) return true;
    return false;
}

void OgrePartialRedraw::Arm(Ogre::Viewport* viewport, const Ogre::Rect& pixels) {
    Disarm();
    viewport_ = viewport;
    pixels_ = pixels;
    clearedEveryFrame_ = viewport->getClearEveryFrame();
    clearBuffers_ = viewport->getClearBuffers();
    viewport->setClearEveryFrame(false);
}

void OgrePartialRedraw::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {
    if (!viewport_ || cutting_ || sceneManager_->getCurrentViewport() != viewport_) return;
    cutting_ = true;
    Ogre::RenderSystem* rs = Ogre::Root::getSingleton().getRenderSystem();
    rs->setScissorTest(true, pixels_);
    if (!clearedEveryFrame_ || clearBuffers_ == 0) return;
    // The render system's own clear always covers the whole viewport, whatever the scissor says,
    // so the rectangle is cleared here, with the viewport's colour and depth, and the clear's
    // state is handed back as it was.
    GLfloat colour[4];
    GLfloat depth = 1.0f;
    GLboolean colourMask[4];
    GLboolean depthMask = GL_TRUE;
    GLint stencilMask = 0;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    GLbitfield bits = 0;
    if (clearBuffers_ & Ogre::FBT_COLOUR) {
        const Ogre::ColourValue& background = viewport_->getBackgroundColour();
        glClearColor(background.r, background.g, background.b, background.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (clearBuffers_ & Ogre::FBT_DEPTH) {
        glClearDepth(viewport_->getDepthClear());
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (clearBuffers_ & Ogre::FBT_STENCIL) {
        glClearStencil(0);
        glStencilMask(0xFFFFFFFFu);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    glClearColor(colour[0], colour[1], colour[2], colour[3]);
    glClearDepth(depth);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glDepthMask(depthMask);
    glStencilMask(static_cast<GLuint>(stencilMask));
}

void OgrePartialRedraw::Disarm() {
    if (!viewport_) return;
    if (cutting_) Ogre::Root::getSingleton().getRenderSystem()->setScissorTest(false);
    viewport_->setClearEveryFrame(clearedEveryFrame_, clearBuffers_);
    viewport_ = nullptr;
    cutting_ = false;
}
