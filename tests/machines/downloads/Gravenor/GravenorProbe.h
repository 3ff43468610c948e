#pragma once
// The Gravenor machine with the hands a test needs: the reels' stops set directly or given to the
// next spin, the bet and lines, the bonus opened as the engine opens it, the dart pressed and
// released at a balloon, and the money it holds.
#include "engine/GUIEvent.h"
#include "engine/VarnixUtilities.h"
#include "machines/downloads/Gravenor/VideoSlotGravenor.h"
#include "support/FiveReelVideoProbe.h"

#include <array>
#include <cstdint>
#include <vector>

class GravenorProbe : public FiveReelVideoProbe<VideoSlotGravenor> {
public:
    using FiveReelVideoProbe::FiveReelVideoProbe;

    // The dart: pressed at one balloon's middle and released at another's (or the same).
    void PressAt(int balloon) { Mouse(balloon, GUIEventLeftPressed); }
    void ReleaseAt(int balloon) { Mouse(balloon, GUIEventLeftReleased); }
    void Pop(int balloon) {
        PressAt(balloon);
        ReleaseAt(balloon);
    }
    // Any click (the collecting one).
    void ReleaseAnywhere() {
        SetMousePosition(0.5f, 0.97f);
        GUIEvent e;
        e.eventCode = GUIEventLeftReleased;
        OnBonusInput(e);
    }
    static VarnixPoint BalloonMiddle(const VarnixPoint& place) {
        return VarnixPoint{place.x + 0.043125f + 0.0625f, place.y + 0.0575f + 0.046875f};
    }
    int FirstBalloon(bool collect) const {
        for (int i = 0; i < BalloonCount; ++i)
            if ((balloons_[i].collect != 0) == collect && balloons_[i].state == BalloonFloating) return i;
        return -1;
    }
    // One finished round of `total` credits into the session record.
    void RecordRound(int64_t total) {
        bonusGameTotal_ = total;
        roundRecorded_ = 0;
        RecordBonusRound();
        bonusGameTotal_ = 0;
    }

private:
    void Mouse(int balloon, int code) {
        const VarnixPoint p = BalloonMiddle(balloonPlaces_[balloon]);
        SetMousePosition(p.x, p.y);
        GUIEvent e;
        e.eventCode = code;
        OnBonusInput(e);
    }
};
