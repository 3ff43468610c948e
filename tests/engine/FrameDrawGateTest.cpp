#include "engine/FrameDrawGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Reason = FrameDrawGate::Reason;

constexpr uint32_t Start = 50000;

// A still frame: the same digests as the one drawn first.
FrameDrawGate::Frame Still() {
    FrameDrawGate::Frame frame;
    frame.drawListDigest = 111;
    frame.sceneDigest = 222;
    return frame;
}

// A gate that has drawn one still frame at Start.
FrameDrawGate Primed() {
    FrameDrawGate gate;
    EXPECT_EQ(gate.Decide(Still(), Start), Reason::FirstFrame);
    return gate;
}

struct Case {
    const char* what;
    uint32_t afterMs; // since the drawn frame
    void (*change)(FrameDrawGate::Frame&);
    Reason expected;
};

} // namespace

TEST(FrameDrawGateTest, DrawsOnlyWhatChangedOrMoves) {
    const std::vector<Case> cases = {
        {"nothing changed", 16, [](FrameDrawGate::Frame&) {}, Reason::None},
        {"nothing changed just before the safety refresh", FrameDrawGate::SafetyRefreshMs - 1,
         [](FrameDrawGate::Frame&) {}, Reason::None},
        {"nothing changed for a second", FrameDrawGate::SafetyRefreshMs, [](FrameDrawGate::Frame&) {},
         Reason::SafetyRefresh},
        {"a quad moved, was added or another texture drawn", 16,
         [](FrameDrawGate::Frame& f) { f.drawListDigest = 112; }, Reason::DrawList},
        {"a texture's pixels changed", 16, [](FrameDrawGate::Frame& f) { f.texturesChanged = true; },
         Reason::Textures},
        {"an animation plays in 3D", 16, [](FrameDrawGate::Frame& f) { f.sceneMoving = true; }, Reason::SceneMoving},
        {"a 3D node moved or a caption changed", 16, [](FrameDrawGate::Frame& f) { f.sceneDigest = 223; },
         Reason::SceneChanged},
        {"the pointer moved", 16, [](FrameDrawGate::Frame& f) { f.pointerMoved = true; }, Reason::PointerMoved},
        {"the caller needs the frame", 16, [](FrameDrawGate::Frame& f) { f.required = true; }, Reason::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDrawGate gate = Primed();
        FrameDrawGate::Frame frame = Still();
        c.change(frame);
        EXPECT_EQ(gate.Decide(frame, Start + c.afterMs), c.expected);
    }
}

TEST(FrameDrawGateTest, ComparesWithTheLastDrawnFrameNotTheLastFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.drawListDigest = 999;
    EXPECT_EQ(gate.Decide(moved, Start + 16), Reason::DrawList);
    // The same picture again: nothing new to show.
    EXPECT_EQ(gate.Decide(moved, Start + 33), Reason::None);
    // Back to the first picture: it differs from the one on screen now.
    EXPECT_EQ(gate.Decide(Still(), Start + 50), Reason::DrawList);
    EXPECT_EQ(gate.Decide(Still(), Start + 66), Reason::None);
}

TEST(FrameDrawGateTest, TheSafetyRefreshCountsFromTheLastDrawnFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.pointerMoved = true;
    EXPECT_EQ(gate.Decide(moved, Start + 600), Reason::PointerMoved);
    EXPECT_EQ(gate.Decide(Still(), Start + 1000), Reason::None);
    EXPECT_EQ(gate.Decide(Still(), Start + 1599), Reason::None);
    EXPECT_EQ(gate.Decide(Still(), Start + 1600), Reason::SafetyRefresh);
    EXPECT_EQ(gate.Decide(Still(), Start + 1616), Reason::None);
}

TEST(FrameDrawGateTest, TheSafetyRefreshSurvivesTheClockWrapping) {
    FrameDrawGate gate;
    const uint32_t nearWrap = 0xFFFFFF00u;
    EXPECT_EQ(gate.Decide(Still(), nearWrap), Reason::FirstFrame);
    EXPECT_EQ(gate.Decide(Still(), nearWrap + 500), Reason::None); // wrapped past zero
    EXPECT_EQ(gate.Decide(Still(), nearWrap + 1000), Reason::SafetyRefresh);
}

TEST(FrameDrawGateTest, AnInvalidatedWindowIsDrawnOnce) {
    FrameDrawGate gate = Primed();
    gate.Invalidate();
    EXPECT_EQ(gate.Decide(Still(), Start + 16), Reason::Invalidated);
    EXPECT_EQ(gate.Decide(Still(), Start + 33), Reason::None);
}

TEST(FrameDrawGateTest, MovingThingsDrawEveryFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame frame = Still();
    frame.sceneMoving = true;
    for (int i = 1; i <= 60; ++i)
        EXPECT_NE(gate.Decide(frame, Start + static_cast<uint32_t>(i) * 16), Reason::None) << i;
    EXPECT_EQ(gate.GetFramesDrawn(), 61u);
    EXPECT_EQ(gate.GetFramesDecided(), 61u);
}

TEST(FrameDrawGateTest, AnUndrawnFrameWaitsOutTheRestOfTheRefreshPeriod) {
    FrameDrawGate gate;
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1000, 16.667), 0u); // no frame ended yet
    gate.FrameEnded(1000);
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1000, 16.667), 17u);
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1004, 16.667), 13u);
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1017, 16.667), 0u);
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1100, 16.667), 0u); // a slow frame waits no more
    EXPECT_EQ(gate.WaitAfterUndrawnFrame(1004, 0.0), 0u);
}

TEST(FrameDrawGateTest, CountsTheFramesEachReasonDrew) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.pointerMoved = true;
    gate.Decide(moved, Start + 16);
    gate.Decide(moved, Start + 33);
    gate.Decide(Still(), Start + 50);
    EXPECT_EQ(gate.GetFramesDrawnFor(Reason::PointerMoved), 2u);
    EXPECT_EQ(gate.GetFramesDrawnFor(Reason::None), 0u);
    EXPECT_EQ(gate.DescribeReasons(), "first frame 1, pointer moved 2");
}
