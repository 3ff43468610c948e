/*
 * Weighs each frame against the last drawn one and gathers the outcome as a bit mask, which also
 * drives the counters per reason. Decide saves the comparison state before replacing it, so
 * Withdraw can put it back, one frame deep. FrameEnded and WaitAfterUndrawnFrame share only the
 * time of the last frame end, apart from the drawing decision.
 */
#include "engine/FrameDrawGate.h"

#include <cmath>

FrameDrawGate::Reason FrameDrawGate::Decision::First() const {
    // The lowest set bit wins: a mask of 0x30 (DrawList and Textures) gives DrawList.
    for (int i = 1; i < ReasonCount; ++i)
        if (reasons & (1u << i)) return static_cast<Reason>(i);
    return Reason::None;
}

FrameDrawGate::Decision FrameDrawGate::Decide(const Frame& frame, uint32_t nowMs) {
    ++framesDecided_;
    Decision decision;
    auto hold = [&decision](bool holds, Reason reason) {
        if (holds) decision.reasons |= Bit(reason);
    };
    hold(!drawnOnce_, Reason::FirstFrame);
    // Comparisons with the last drawn frame need drawnOnce_, since before the first drawing the
    // stored values mean nothing.
    hold(drawnOnce_ && invalidated_, Reason::Invalidated);
    hold(frame.required, Reason::Required);
    hold(drawnOnce_ && frame.drawListDigest != lastDrawList_, Reason::DrawList);
    hold(frame.texturesChanged, Reason::Textures);
    hold(frame.sceneMoving, Reason::SceneMoving);
    hold(drawnOnce_ && frame.sceneDigest != lastScene_, Reason::SceneChanged);
    hold(frame.pointerMoved, Reason::PointerMoved);
    // Signed difference, so the comparison survives the clock's wrap.
    hold(drawnOnce_ && static_cast<int32_t>(nowMs - lastDrawnMs_) >= static_cast<int32_t>(SafetyRefreshMs),
         Reason::SafetyRefresh);
    lastReasons_ = decision.reasons;
    // An undrawn frame leaves the stored digests alone, so later frames are still compared with
    // the picture last drawn.
    if (!decision.Drawn()) return decision;

    // Must be copied before the assignments below overwrite it.
    beforeLast_ = Compared{drawnOnce_, invalidated_, lastDrawList_, lastScene_, lastDrawnMs_};
    drawnOnce_ = true;
    invalidated_ = false;
    lastDrawList_ = frame.drawListDigest;
    lastScene_ = frame.sceneDigest;
    lastDrawnMs_ = nowMs;
    ++framesDrawn_;
    for (int i = 1; i < ReasonCount; ++i)
        if (decision.reasons & (1u << i)) ++drawnFor_[i];
    return decision;
}

void FrameDrawGate::Withdraw() {
    // Zero after an undrawn frame or an earlier Withdraw, so the counters cannot be taken back
    // twice.
    if (lastReasons_ == 0) return;
    drawnOnce_ = beforeLast_.drawnOnce;
    invalidated_ = beforeLast_.invalidated;
    lastDrawList_ = beforeLast_.drawList;
    lastScene_ = beforeLast_.scene;
    lastDrawnMs_ = beforeLast_.drawnMs;
    --framesDrawn_;
    for (int i = 1; i < ReasonCount; ++i)
        if (lastReasons_ & (1u << i)) --drawnFor_[i];
    lastReasons_ = 0;
}

void FrameDrawGate::FrameEnded(uint32_t nowMs) {
    frameEndSeen_ = true;
    lastFrameEndMs_ = nowMs;
}

uint32_t FrameDrawGate::WaitAfterUndrawnFrame(uint32_t nowMs, double periodMs) const {
    // The negated comparison also turns away a NaN period.
    if (!frameEndSeen_ || !(periodMs > 0.0)) return 0;
    // With a period of 16.7, a frame end at 1000 and now at 1005, 11.7 is left and the wait rounds
    // to 12.
    const double left = periodMs - static_cast<double>(static_cast<int32_t>(nowMs - lastFrameEndMs_));
    if (!(left > 0.0)) return 0;
    return static_cast<uint32_t>(std::lround(left));
}

std::string FrameDrawGate::DescribeReasons() const {
    std::string text;
    for (int i = 1; i < ReasonCount; ++i) {
        if (drawnFor_[i] == 0) continue;
        if (!text.empty()) text += ", ";
        text += ReasonName(static_cast<Reason>(i));
        text += " ";
        text += std::to_string(drawnFor_[i]);
    }
    return text;
}

const char* FrameDrawGate::ReasonName(Reason reason) {
    switch (reason) {
    case Reason::None:
        return "none";
    case Reason::FirstFrame:
        return "first frame";
    case Reason::Invalidated:
        return "window invalidated";
    case Reason::Required:
        return "required";
    case Reason::DrawList:
        return "2D draws changed";
    case Reason::Textures:
        return "texture pixels changed";
    case Reason::SceneMoving:
        return "3D moving";
    case Reason::SceneChanged:
        return "3D scene changed";
    case Reason::PointerMoved:
        return "pointer moved";
    case Reason::SafetyRefresh:
        return "safety refresh";
    }
    return "?";
}
