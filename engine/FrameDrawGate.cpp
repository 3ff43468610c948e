#include "engine/FrameDrawGate.h"

#include <cmath>

FrameDrawGate::Reason FrameDrawGate::Decide(const Frame& frame, uint32_t nowMs) {
    ++framesDecided_;
    Reason reason = Reason::None;
    if (!drawnOnce_)
        reason = Reason::FirstFrame;
    else if (invalidated_)
        reason = Reason::Invalidated;
    else if (frame.required)
        reason = Reason::Required;
    else if (frame.drawListDigest != lastDrawList_)
        reason = Reason::DrawList;
    else if (frame.texturesChanged)
        reason = Reason::Textures;
    else if (frame.sceneMoving)
        reason = Reason::SceneMoving;
    else if (frame.sceneDigest != lastScene_)
        reason = Reason::SceneChanged;
    else if (frame.pointerMoved)
        reason = Reason::PointerMoved;
    // Signed difference, so the comparison survives the clock's wrap.
    else if (static_cast<int32_t>(nowMs - lastDrawnMs_) >= static_cast<int32_t>(SafetyRefreshMs))
        reason = Reason::SafetyRefresh;
    if (reason == Reason::None) return reason;

    drawnOnce_ = true;
    invalidated_ = false;
    lastDrawList_ = frame.drawListDigest;
    lastScene_ = frame.sceneDigest;
    lastDrawnMs_ = nowMs;
    ++framesDrawn_;
    ++drawnFor_[static_cast<int>(reason)];
    return reason;
}

void FrameDrawGate::FrameEnded(uint32_t nowMs) {
    frameEndSeen_ = true;
    lastFrameEndMs_ = nowMs;
}

uint32_t FrameDrawGate::WaitAfterUndrawnFrame(uint32_t nowMs, double periodMs) const {
    if (!frameEndSeen_ || !(periodMs > 0.0)) return 0;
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
