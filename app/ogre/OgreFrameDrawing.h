#pragma once
// How much of the window each frame draws: nothing, a part or all of it.
//
// Each frame, once its screens have run, the 2D draws, the textures' pixels and the 3D scenes the
// window and the render textures show are compared with the last frame drawn (engine/FrameDrawGate.h):
// a frame that would show the same picture is not drawn. A frame whose only changes are 2D draws
// in a small part of the window is drawn into that part alone (app/ogre/OgrePartialRedraw.h), where
// the window's back buffer keeps the last frame after a swap; that is looked at on the window
// itself before the first frame and again whenever its size changes. Every other frame is drawn
// whole: one where anything in 3D moved or changed (whatever else changed beside it), the pointer
// moved, the window was resized or uncovered, an effect lies over the viewport, the change covers
// half the window or more, and at least one frame every WholeRefreshWhileInPartMs.
#include "engine/FrameDrawGate.h"
#include "engine/RedrawArea.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ogre {
class RenderWindow;
class Viewport;
} // namespace Ogre

class OgrePartialRedraw;
class Varnix2DDrawManager;

class OgreFrameDrawing {
public:
    // A frame that would be drawn in part comes no sooner than this after the last frame shown:
    // a small change (a logo's movie, a lamp's glow) is shown at most 30 times a second (every
    // other refresh at 60 Hz), a frame of it put off shows with the next. Large changes, 3D, the
    // pointer and the window keep the display's rate.
    static constexpr uint32_t PartIntervalMs = 30;
    // While small changes keep being drawn in part, the whole window is drawn again once this long
    // after it was last drawn whole (a frame of only 2D changes then is drawn whole). A whole frame
    // costs a software renderer as much as a score of parts, so a logo that never stops would
    // spend about an eighth of its time on it once a second; a still screen is drawn whole every
    // second all the same (FrameDrawGate::SafetyRefreshMs).
    static constexpr uint32_t WholeRefreshWhileInPartMs = 5000;

    // Logged once the back buffer was looked at (the rest of the line tells what it held).
    static constexpr const char* BackBufferLogLine = "Back buffer after a swap:";

    explicit OgreFrameDrawing(Ogre::RenderWindow* window);
    ~OgreFrameDrawing();
    OgreFrameDrawing(const OgreFrameDrawing&) = delete;
    OgreFrameDrawing& operator=(const OgreFrameDrawing&) = delete;

    // The window's size changed: its back buffer is looked at again before the next frame, which
    // is drawn whole.
    void WindowResized();
    // The window was moved, uncovered or came back to the front: the next frame is drawn whole.
    void Invalidate() { gate_.Invalidate(); }

    // Decides this frame (now: the real-time clock) and, for a frame drawn in part, cuts the
    // drawing of the window's viewports to its parts. `required`: the caller needs the frame
    // drawn; `alsoMoving`: something this class does not look at changes every frame (the debug
    // overlay). True when the frame is drawn.
    bool Decide(bool required, bool pointerMoved, bool alsoMoving, uint32_t nowMs, Varnix2DDrawManager* draw);
    // What the last decided frame was: drawn in part, or a small change put off to a later frame
    // (not drawn: the window shows the frame before).
    bool DrewInPart() const { return drewInPart_; }
    bool PutOff() const { return putOff_; }
    // The parts of the window the last frame drawn in part was drawn into.
    const std::vector<RedrawArea::Pixels>& LastParts() const { return lastParts_; }
    bool DrawsInPart() const { return keepsLastFrame_; }

    // A viewport of the window was drawn: its drawing is whole again.
    void ViewportDrawn(Ogre::Viewport* viewport);
    // The frame ended (drawn or not): every viewport's drawing is whole again.
    void FrameDone();

    FrameDrawGate& Gate() { return gate_; }
    // "<reasons>; N in part" for the drawn-frame log line, with why frames were drawn whole when
    // their reasons alone would have allowed a part.
    std::string Describe() const;

private:
    void CheckBackBuffer();
    // Looks over the 3D scenes the window and the render textures show: true when something moves
    // in them (an enabled animation, live particles); `digest` gets what else they show (nodes,
    // captions, cameras, viewports, effects).
    bool ScanScenes(uint64_t& digest);
    enum class Plan { Whole, InPart, NothingShows, PutOff };
    // For a frame the gate draws: how it is drawn, the partial redraw armed for a frame drawn in
    // part.
    Plan PlanDrawing(const FrameDrawGate::Decision& decision, uint32_t nowMs, Varnix2DDrawManager* draw);

    Ogre::RenderWindow* window_;
    std::unique_ptr<OgrePartialRedraw> partialRedraw_;
    FrameDrawGate gate_;
    bool checkPending_ = true;     // the back buffer is looked at before the next frame
    bool keepsLastFrame_ = false;  // it keeps the last frame after a swap
    bool compositorsOn_ = false;   // an effect is laid over one of the window's viewports
    uint32_t lastWholeDrawMs_ = 0; // when the whole window was last drawn
    uint32_t lastShownMs_ = 0;     // when a frame was last drawn, whole or in part
    bool drewInPart_ = false;
    bool putOff_ = false;
    std::vector<RedrawArea::Pixels> lastParts_;
    uint64_t framesDrawnInPart_ = 0;
    uint64_t partsDrawn_ = 0;             // the parts those frames were drawn in
    uint64_t framesNotDrawnAfterAll_ = 0; // the 2D change was a texture no quad draws
    uint64_t framesPutOff_ = 0;           // small changes shown with a later frame
    // Frames drawn whole although they had only 2D changes, by why.
    uint64_t wholeUnplaced_ = 0;   // the change could not be placed
    uint64_t wholeTooLarge_ = 0;   // it covered half the window or more
    uint64_t wholeRefresh_ = 0;    // a second since the last whole frame
    uint64_t wholeEffect_ = 0;     // an effect laid over the picture (a compositor)
    uint64_t wholeBackBuffer_ = 0; // the back buffer does not keep the last frame
};
