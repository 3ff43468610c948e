/*
 * Limits a frame's drawing to given rectangles by driving OGRE's viewports, its render-queue
 * callbacks and raw GL clears. Arm records what each viewport clears and listens on its scene; the
 * first queue callback of a viewport then sets the scissor and clears, and ViewportDrawn undoes
 * both for that viewport. Entries move from armed_ to drawnCopies_ when they belong to temporary
 * viewports, which Disarm destroys. Disarm therefore has to run after each armed frame, while the
 * viewports and scenes it recorded still exist.
 */
#include "app/ogre/OgrePartialRedraw.h"

#include "engine/BackBufferProbe.h"

#include <GL/gl.h>
#include <OgreException.h>
#include <OgreRenderSystem.h>
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <vector>

OgrePartialRedraw::~OgrePartialRedraw() {
    // The scenes hold a raw pointer to this listener, so it has to be taken off them before the
    // object goes.
    Disarm();
}

bool OgrePartialRedraw::BackBufferKeepsLastFrame(Ogre::RenderWindow* window, std::string& detail) {
    const int width = static_cast<int>(window->getWidth());
    const int height = static_cast<int>(window->getHeight());
    // A zero size would leave nothing to draw or read back, so the answer is no and the caller
    // draws whole frames.
    if (width <= 0 || height <= 0) {
        detail = "the window has no size";
        return false;
    }
    // The state the clears touch, handed back as it was (OGRE keeps its own copy of it).
    const GLboolean scissorWasOn = glIsEnabled(GL_SCISSOR_TEST);
    const GLboolean ditherWasOn = glIsEnabled(GL_DITHER);
    GLint scissorBox[4] = {};
    GLfloat clearColour[4] = {};
    GLboolean colourMask[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    // glClear obeys the colour mask, so a channel left switched off would keep its old values and
    // spoil the pictures.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Dithering could shift the cleared colours away from the ones the read-back is judged
    // against.
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    for (int index = 0; index < BackBufferProbe::Pictures; ++index) {
        // Each cell is a scissored clear, so no geometry, texture or shader is involved. In a
        // window 600 high, a cell at top 100 and 50 high has its lower edge at GL row 450.
        for (const BackBufferProbe::Cell& cell : BackBufferProbe::Picture(index, width, height)) {
            // GL counts rows from the bottom.
            glScissor(cell.left, height - cell.top - cell.height, cell.width, cell.height);
            glClearColor(cell.r / 255.0f, cell.g / 255.0f, cell.b / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        window->swapBuffers();
    }
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (!scissorWasOn) glDisable(GL_SCISSOR_TEST);
    if (ditherWasOn) glEnable(GL_DITHER);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);

    // Four bytes a pixel, widened before multiplying so that a large window cannot overflow int:
    // 1920 by 1080 takes 8,294,400 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    try {
        const Ogre::PixelBox box(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 1, Ogre::PF_BYTE_RGBA,
                                 rgba.data());
        // Nothing is drawn between the last swap and this read, so the pixels are those the swap
        // itself left behind.
        window->copyContentsToMemory(box, box, Ogre::RenderTarget::FB_BACK);
    } catch (const Ogre::Exception& e) {
        detail = "the back buffer could not be read (" + e.getDescription() + ")";
        return false;
    }
    // The last picture shown has index Pictures - 1; finding an earlier one means the swap handed
    // back an older buffer, which counts as a no.
    const BackBufferProbe::Holds holds = BackBufferProbe::Judge(rgba, width, height, BackBufferProbe::Pictures - 1);
    detail = BackBufferProbe::Describe(holds);
    return holds == BackBufferProbe::Holds::LastPicture;
}

void OgrePartialRedraw::Arm(const std::vector<Ogre::Viewport*>& viewports, const std::vector<Ogre::Rect>& parts) {
    // Whatever an earlier call armed is undone first, so its saved clears are back in place before
    // they are read again below. With an empty list the call amounts to a Disarm.
    Disarm();
    if (viewports.empty() || parts.empty()) return;
    Ogre::RenderTarget* target = viewports.front()->getTarget();
    int lowest = 0;
    for (unsigned short i = 0; i < target->getNumViewports(); ++i)
        lowest = std::min(lowest, target->getViewport(i)->getZOrder());
    // Z orders are unique within a target, so a free run is reserved below the lowest one. With
    // lowest 0, three parts and two viewports this starts at 0 - 4 - 1 = -5, and the four copies
    // take -5 to -2.
    int zOrder = lowest - static_cast<int>((parts.size() - 1) * viewports.size()) - 1;
    // The copies are made before the window's own viewports are armed: Add switches a viewport's
    // clear off, and a copy made afterwards would inherit that instead of the real setting.
    for (size_t part = 1; part < parts.size(); ++part)
        for (Ogre::Viewport* from : viewports) {
            Ogre::Camera* camera = from->getCamera();
            if (!camera) continue;
            Ogre::Viewport* copy = target->addViewport(camera, zOrder++, from->getLeft(), from->getTop(),
                                                       from->getWidth(), from->getHeight());
            copy->setBackgroundColour(from->getBackgroundColour());
            copy->setDepthClear(from->getDepthClear());
            copy->setMaterialScheme(from->getMaterialScheme());
            copy->setOverlaysEnabled(from->getOverlaysEnabled());
            copy->setSkiesEnabled(from->getSkiesEnabled());
            copy->setShadowsEnabled(from->getShadowsEnabled());
            copy->setVisibilityMask(from->getVisibilityMask());
            Add(copy, parts[part], true, from->getClearEveryFrame(), from->getClearBuffers());
        }
    for (Ogre::Viewport* viewport : viewports)
        Add(viewport, parts.front(), false, viewport->getClearEveryFrame(), viewport->getClearBuffers());
}

void OgrePartialRedraw::Add(Ogre::Viewport* viewport, const Ogre::Rect& pixels, bool copy, bool clearedEveryFrame,
                            unsigned clearBuffers) {
    Ogre::Camera* camera = viewport ? viewport->getCamera() : nullptr;
    if (!camera) return;
    Ogre::SceneManager* scene = camera->getSceneManager();
    armed_.push_back(Armed{viewport, scene, pixels, clearedEveryFrame, clearBuffers, copy, false});
    // OGRE's own clear would wipe the whole viewport, including the part to be kept. The call also
    // resets the buffer mask to its default, which is why both values were saved in the entry
    // above.
    viewport->setClearEveryFrame(false);
    // Several viewports can show one scene; a single registration serves them all and is matched
    // by a single removal in Disarm.
    if (std::find(listening_.begin(), listening_.end(), scene) == listening_.end()) {
        scene->addRenderQueueListener(this);
        listening_.push_back(scene);
    }
}

void OgrePartialRedraw::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {
    // The viewport being drawn is the render system's: a scene manager's own "current viewport"
    // is the last it drew, which for another scene than the one drawing now is a viewport of an
    // earlier frame.
    const Ogre::Viewport* drawing = Ogre::Root::getSingleton().getRenderSystem()->_getViewport();
    for (Armed& armed : armed_) {
        // The callback comes for every queue group, so an entry already cutting is passed over;
        // clearing again would erase what the earlier groups drew.
        if (armed.cutting || armed.viewport != drawing) continue;
        armed.cutting = true;
        // The scissor has to be set before ClearPixels, since glClear is bounded by it.
        Ogre::Root::getSingleton().getRenderSystem()->setScissorTest(true, armed.pixels);
        if (armed.clearedEveryFrame && armed.clearBuffers != 0) ClearPixels(armed);
        return;
    }
}

void OgrePartialRedraw::ClearPixels(const Armed& armed) const {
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
    if (armed.clearBuffers & Ogre::FBT_COLOUR) {
        const Ogre::ColourValue& background = armed.viewport->getBackgroundColour();
        glClearColor(background.r, background.g, background.b, background.a);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    // A viewport that clears depth alone ends up with only the depth bit, so the colours of the
    // viewport beneath it survive. Depth writes are forced on because glClear skips a masked
    // buffer.
    if (armed.clearBuffers & Ogre::FBT_DEPTH) {
        glClearDepth(armed.viewport->getDepthClear());
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (armed.clearBuffers & Ogre::FBT_STENCIL) {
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

void OgrePartialRedraw::Release(const Armed& armed) {
    // An entry whose drawing never began has set no scissor, so there is none to end.
    if (armed.cutting) Ogre::Root::getSingleton().getRenderSystem()->setScissorTest(false);
    if (armed.copy)
        drawnCopies_.push_back(armed);
    else
        armed.viewport->setClearEveryFrame(armed.clearedEveryFrame, armed.clearBuffers);
}

void OgrePartialRedraw::ViewportDrawn(Ogre::Viewport* viewport) {
    for (auto it = armed_.begin(); it != armed_.end(); ++it) {
        if (it->viewport != viewport) continue;
        Release(*it);
        armed_.erase(it);
        // The erase invalidates the iterator, so the loop must not go on.
        return;
    }
}

void OgrePartialRedraw::Disarm() {
    // Release only appends to drawnCopies_, leaving armed_ unchanged during this walk; copies that
    // were never drawn thus join the drawn ones for removal below.
    for (const Armed& armed : armed_)
        Release(armed);
    armed_.clear();
    // The copies go once the frame is over: removing a viewport while its target draws would
    // pull it from under the drawing.
    for (const Armed& copy : drawnCopies_)
        copy.viewport->getTarget()->removeViewport(copy.viewport->getZOrder());
    drawnCopies_.clear();
    for (Ogre::SceneManager* scene : listening_)
        scene->removeRenderQueueListener(this);
    listening_.clear();
}
