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
    EXPECT_EQ(gate.Decide(Still(), Start).reasons, FrameDrawGate::Bit(Reason::FirstFrame));
    return gate;
}

// The reason a frame was drawn for, when it had one alone (None when it had none or several).
Reason Only(const FrameDrawGate::Decision& decision) {
    const Reason first = decision.First();
    return decision.reasons == FrameDrawGate::Bit(first) ? first : Reason::None;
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
        const FrameDrawGate::Decision decision = gate.Decide(frame, Start + c.afterMs);
        EXPECT_EQ(Only(decision), c.expected);
        EXPECT_EQ(decision.Drawn(), c.expected != Reason::None);
        EXPECT_EQ(decision.OnlyTwoDChanged(), c.expected == Reason::DrawList || c.expected == Reason::Textures);
    }
}

// A frame keeps every reason it has: 2D changes beside anything else (3D moving or changed, the
// pointer, a refresh) draw the frame whole, and only 2D changes together may be drawn in part.
TEST(FrameDrawGateTest, AFrameKeepsEveryReasonAndOnlyTwoDChangesAloneMayBeDrawnInPart) {
    struct Mixed {
        const char* what;
        uint32_t afterMs;
        void (*change)(FrameDrawGate::Frame&);
        uint32_t reasons;
        bool inPart;
    };
    using G = FrameDrawGate;
    const std::vector<Mixed> cases = {
        {"a quad moved while particles fly in 3D", 16,
         [](G::Frame& f) {
             f.drawListDigest = 112;
             f.sceneMoving = true;
         },
         G::Bit(Reason::DrawList) | G::Bit(Reason::SceneMoving), false},
        {"a movie frame while a particle system was made", 16,
         [](G::Frame& f) {
             f.texturesChanged = true;
             f.sceneDigest = 223;
         },
         G::Bit(Reason::Textures) | G::Bit(Reason::SceneChanged), false},
        {"a quad moved and a texture's pixels changed", 16,
         [](G::Frame& f) {
             f.drawListDigest = 112;
             f.texturesChanged = true;
         },
         G::Bit(Reason::DrawList) | G::Bit(Reason::Textures), true},
        {"a texture's pixels changed and the pointer moved", 16,
         [](G::Frame& f) {
             f.texturesChanged = true;
             f.pointerMoved = true;
         },
         G::Bit(Reason::Textures) | G::Bit(Reason::PointerMoved), false},
        {"a quad moved a second after the last drawn frame", FrameDrawGate::SafetyRefreshMs,
         [](G::Frame& f) { f.drawListDigest = 112; }, G::Bit(Reason::DrawList) | G::Bit(Reason::SafetyRefresh), false},
        {"a quad moved in a frame the caller needs", 16,
         [](G::Frame& f) {
             f.drawListDigest = 112;
             f.required = true;
         },
         G::Bit(Reason::DrawList) | G::Bit(Reason::Required), false},
    };
    for (const Mixed& c : cases) {
        SCOPED_TRACE(c.what);
        FrameDrawGate gate = Primed();
        FrameDrawGate::Frame frame = Still();
        c.change(frame);
        const FrameDrawGate::Decision decision = gate.Decide(frame, Start + c.afterMs);
        EXPECT_EQ(decision.reasons, c.reasons);
        EXPECT_EQ(decision.OnlyTwoDChanged(), c.inPart);
        // The frame counts for each of its reasons.
        for (int i = 1; i < FrameDrawGate::ReasonCount; ++i)
            EXPECT_EQ(gate.GetFramesDrawnFor(static_cast<Reason>(i)),
                      (c.reasons & (1u << i)) != 0 ? 1u : (i == static_cast<int>(Reason::FirstFrame) ? 1u : 0u))
                << FrameDrawGate::ReasonName(static_cast<Reason>(i));
    }
    // The window made invalid draws the next frame whole, whatever else it shows.
    FrameDrawGate gate = Primed();
    gate.Invalidate();
    FrameDrawGate::Frame moved = Still();
    moved.drawListDigest = 112;
    const FrameDrawGate::Decision decision = gate.Decide(moved, Start + 16);
    EXPECT_TRUE(decision.Has(Reason::Invalidated));
    EXPECT_TRUE(decision.Has(Reason::DrawList));
    EXPECT_FALSE(decision.OnlyTwoDChanged());
}

TEST(FrameDrawGateTest, ComparesWithTheLastDrawnFrameNotTheLastFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.drawListDigest = 999;
    EXPECT_EQ(Only(gate.Decide(moved, Start + 16)), Reason::DrawList);
    // The same picture again: nothing new to show.
    EXPECT_FALSE(gate.Decide(moved, Start + 33).Drawn());
    // Back to the first picture: it differs from the one on screen now.
    EXPECT_EQ(Only(gate.Decide(Still(), Start + 50)), Reason::DrawList);
    EXPECT_FALSE(gate.Decide(Still(), Start + 66).Drawn());
}

TEST(FrameDrawGateTest, TheSafetyRefreshCountsFromTheLastDrawnFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.pointerMoved = true;
    EXPECT_EQ(Only(gate.Decide(moved, Start + 600)), Reason::PointerMoved);
    EXPECT_FALSE(gate.Decide(Still(), Start + 1000).Drawn());
    EXPECT_FALSE(gate.Decide(Still(), Start + 1599).Drawn());
    EXPECT_EQ(Only(gate.Decide(Still(), Start + 1600)), Reason::SafetyRefresh);
    EXPECT_FALSE(gate.Decide(Still(), Start + 1616).Drawn());
}

TEST(FrameDrawGateTest, TheSafetyRefreshSurvivesTheClockWrapping) {
    FrameDrawGate gate;
    const uint32_t nearWrap = 0xFFFFFF00u;
    EXPECT_EQ(Only(gate.Decide(Still(), nearWrap)), Reason::FirstFrame);
    EXPECT_FALSE(gate.Decide(Still(), nearWrap + 500).Drawn()); // wrapped past zero
    EXPECT_EQ(Only(gate.Decide(Still(), nearWrap + 1000)), Reason::SafetyRefresh);
}

TEST(FrameDrawGateTest, AnInvalidatedWindowIsDrawnOnce) {
    FrameDrawGate gate = Primed();
    gate.Invalidate();
    EXPECT_EQ(Only(gate.Decide(Still(), Start + 16)), Reason::Invalidated);
    EXPECT_FALSE(gate.Decide(Still(), Start + 33).Drawn());
}

TEST(FrameDrawGateTest, MovingThingsDrawEveryFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame frame = Still();
    frame.sceneMoving = true;
    for (int i = 1; i <= 60; ++i)
        EXPECT_TRUE(gate.Decide(frame, Start + static_cast<uint32_t>(i) * 16).Drawn()) << i;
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

// A frame whose drawing was put off is not the one later frames are compared with: the next frame,
// showing the same change, is drawn for it, and the counts hold only frames drawn.
TEST(FrameDrawGateTest, AWithdrawnFrameLeavesItsChangeForTheNextFrame) {
    FrameDrawGate gate = Primed();
    FrameDrawGate::Frame moved = Still();
    moved.drawListDigest = 112;
    moved.texturesChanged = true;
    ASSERT_TRUE(gate.Decide(moved, Start + 16).Drawn());
    gate.Withdraw();
    EXPECT_EQ(gate.GetFramesDrawn(), 1u);
    EXPECT_EQ(gate.GetFramesDrawnFor(Reason::DrawList), 0u);
    EXPECT_EQ(gate.GetFramesDrawnFor(Reason::Textures), 0u);
    // The change is still there to draw, and the safety refresh still counts from Start.
    const FrameDrawGate::Decision again = gate.Decide(moved, Start + 33);
    EXPECT_EQ(again.reasons, FrameDrawGate::Bit(Reason::DrawList) | FrameDrawGate::Bit(Reason::Textures));
    EXPECT_EQ(gate.GetFramesDrawn(), 2u);
    // Withdrawn twice, or after an undrawn frame: nothing more is handed back.
    FrameDrawGate other = Primed();
    EXPECT_FALSE(other.Decide(Still(), Start + 16).Drawn());
    other.Withdraw();
    EXPECT_EQ(other.GetFramesDrawn(), 1u);
    EXPECT_EQ(other.GetFramesDrawnFor(Reason::FirstFrame), 1u);
    // The first frame withdrawn: the next is the first frame again.
    FrameDrawGate fresh;
    ASSERT_TRUE(fresh.Decide(Still(), Start).Drawn());
    fresh.Withdraw();
    fresh.Withdraw();
    EXPECT_EQ(fresh.GetFramesDrawn(), 0u);
    EXPECT_EQ(fresh.Decide(Still(), Start + 16).reasons, FrameDrawGate::Bit(Reason::FirstFrame));
    // After a second withdrawn, the safety refresh counts from the frame drawn before.
    FrameDrawGate late = Primed();
    ASSERT_TRUE(late.Decide(moved, Start + 900).Drawn());
    late.Withdraw();
    FrameDrawGate::Frame back = Still();
    EXPECT_EQ(late.Decide(back, Start + 1000).reasons, FrameDrawGate::Bit(Reason::SafetyRefresh));
}
