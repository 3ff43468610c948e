#pragma once
// Decides, frame by frame, whether the window is drawn at all. A screen where nothing changes is
// the same picture sixty times a second: drawing it again costs a software renderer most of a
// core and shows nothing new. The screens still run every frame (input, timers, sound); only the
// drawing is left out while the picture would come out as the last one drawn.
//
// A frame is drawn when any of these holds:
//   - it is the first frame, or the window was resized, exposed or otherwise invalidated;
//   - the caller must have it drawn (the developers' control check reads every frame);
//   - its 2D draw list (every quad: texture, corners, texture coordinates, blending, alpha,
//     render-queue group, in order) differs from the last drawn frame's;
//   - the pixels of some texture changed since the last drawn frame;
//   - something in 3D moves (an animation, live particles) or the 3D scene's digest (nodes,
//     captions, viewports) differs from the last drawn frame's;
//   - the pointer moved;
//   - the last drawn frame is SafetyRefreshMs old or older (a redraw at least once a second,
//     whatever this class cannot see).
// Every reason that holds is kept: a frame whose only reasons are 2D changes may be drawn in part
// (where its 2D draws changed), any other reason besides draws it whole.
// Undrawn frames still take their place in time: WaitAfterUndrawnFrame says how long to sleep so
// the loop keeps to the refresh period rather than spinning.
#include <cstdint>
#include <string>

class FrameDrawGate {
public:
    static constexpr uint32_t SafetyRefreshMs = 1000;

    // Why a frame is drawn (None: it is not).
    enum class Reason {
        None,
        FirstFrame,
        Invalidated,
        Required,
        DrawList,
        Textures,
        SceneMoving,
        SceneChanged,
        PointerMoved,
        SafetyRefresh,
    };
    static constexpr int ReasonCount = static_cast<int>(Reason::SafetyRefresh) + 1;
    static constexpr uint32_t Bit(Reason reason) { return 1u << static_cast<int>(reason); }

    // What the gate decided for a frame: every reason that held (none: the frame is not drawn).
    struct Decision {
        uint32_t reasons = 0; // Bit(reason) for each reason that held
        bool Drawn() const { return reasons != 0; }
        bool Has(Reason reason) const { return (reasons & Bit(reason)) != 0; }
        // Nothing but the 2D draws changed (their list or the pixels of their textures): where
        // they changed can be placed, so the frame may be drawn in part. 3D that moves or changed,
        // the pointer, the window, the first frame, a frame the caller needs and the safety
        // refresh all draw it whole.
        bool OnlyTwoDChanged() const {
            return Drawn() && (reasons & ~(Bit(Reason::DrawList) | Bit(Reason::Textures))) == 0;
        }
        // The first reason that held, in the order of Reason (None when not drawn).
        Reason First() const;
    };

    // What the frame would show, gathered once its screens have run.
    struct Frame {
        uint64_t drawListDigest = 0;  // Varnix2DDrawManager::GetDrawListDigest
        bool texturesChanged = false; // since the last drawn frame
        bool sceneMoving = false;     // an animation plays or particles live in 3D
        uint64_t sceneDigest = 0;     // the still parts of the 3D scene
        bool pointerMoved = false;    // since the last frame
        bool required = false;        // the caller needs this frame drawn
    };

    // Decides this frame (now: the game's millisecond clock). A frame decided to be drawn becomes
    // the one later frames are compared with.
    Decision Decide(const Frame& frame, uint32_t nowMs);

    // The frame decided last was not drawn after all (its drawing was put off): the frame drawn
    // before it stays the one later frames are compared with, and the frame counts for nothing.
    void Withdraw();

    // The window was resized or exposed: the next frame is drawn whatever it shows.
    void Invalidate() { invalidated_ = true; }

    // Notes the end of a frame (drawn or not; after any wait), for WaitAfterUndrawnFrame.
    void FrameEnded(uint32_t nowMs);
    // After an undrawn frame: the milliseconds left of the refresh period since the last frame
    // ended (0 when it is over), so an idle loop keeps the display's pace without drawing.
    uint32_t WaitAfterUndrawnFrame(uint32_t nowMs, double periodMs) const;

    uint64_t GetFramesDecided() const { return framesDecided_; }
    uint64_t GetFramesDrawn() const { return framesDrawn_; }
    // Frames drawn for each reason since the start (a frame counts for every reason it had).
    uint64_t GetFramesDrawnFor(Reason reason) const { return drawnFor_[static_cast<int>(reason)]; }
    // "first frame 1, 2D draws changed 30, ..." for the reasons that drew any frame.
    std::string DescribeReasons() const;

    static const char* ReasonName(Reason reason);

private:
    // What Withdraw hands back.
    struct Compared {
        bool drawnOnce, invalidated;
        uint64_t drawList, scene;
        uint32_t drawnMs;
    };
    Compared beforeLast_{};
    uint32_t lastReasons_ = 0; // of the frame decided last, when it was drawn
    bool drawnOnce_ = false;
    bool invalidated_ = false;
    uint64_t lastDrawList_ = 0;
    uint64_t lastScene_ = 0;
    uint32_t lastDrawnMs_ = 0;
    bool frameEndSeen_ = false;
    uint32_t lastFrameEndMs_ = 0;
    uint64_t framesDecided_ = 0;
    uint64_t framesDrawn_ = 0;
    uint64_t drawnFor_[ReasonCount] = {};
};
