// The Quarrowen logo around the free spins, read back from the recording draw manager: it fades out
// over 2000 ms while the free spins are triggered, is away while they run, fades back in over 2000 ms
// when they have ended and stands at full strength in the base game.
#include "machines/edition/Quarrowen/VideoSlotQuarrowen.h"

#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "machines/edition/Quarrowen/QuarrowenProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Walks the machine through a table of phases and elapsed times, draws one frame for each and
// reads the logo's quad back from the recorded quads. The recording manager is given a 300 by 90
// texture under the logo's name before the first frame. One machine serves the whole table, so a
// case sets its own flag and phase, moves the test clock and starts a new frame before drawing.
// Opacity is checked first, then the place and width of a logo that should be visible.
TEST(VideoSlotQuarrowenLogoTest, TheLogoFadesOutForTheFreeSpinsAndBackInAfterThem) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuarrowenProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string logo = "Quarrowen/Gfx/Logo1.png";
    draw.AddTexture(logo, 300, 90);
    const VarnixPoint at = m->GetLayout().extraAnimationPoints[0];
    struct Case {
        const char* name;
        int phase;
        bool inFreeSpins;
        uint32_t msInPhase;
        float alpha; // 0: not drawn
    };
    // The free-spin flag changes in the middle of both fades, so the phase must decide the fade.
    // In PhaseShowingWin the flag decides instead: full strength without it, gone with it.
    const std::vector<Case> cases = {
        {"base game", PhaseReady, false, 0, 1.0f},
        {"base game, long after", PhaseShowingWin, false, 9000, 1.0f},
        {"triggered, at once", PhaseFreeSpinsTriggered, false, 0, 1.0f},
        {"triggered, a quarter", PhaseFreeSpinsTriggered, false, 500, 0.75f},
        {"triggered, half way", PhaseFreeSpinsTriggered, true, 1000, 0.5f},
        {"triggered, nearly out", PhaseFreeSpinsTriggered, true, 1900, 0.05f},
        {"triggered, out", PhaseFreeSpinsTriggered, true, 2000, 0.0f},
        {"triggered, long after", PhaseFreeSpinsTriggered, true, 5000, 0.0f},
        {"a free spin", PhaseSpinning, true, 300, 0.0f},
        {"a free spin's win", PhaseShowingWin, true, 3000, 0.0f},
        {"ended, at once", PhaseFreeSpinsEnded, true, 0, 0.0f},
        {"ended, a quarter", PhaseFreeSpinsEnded, true, 500, 0.25f},
        {"ended, half way", PhaseFreeSpinsEnded, false, 1000, 0.5f},
        {"ended, in", PhaseFreeSpinsEnded, false, 2000, 1.0f},
        {"ended, long after", PhaseFreeSpinsEnded, false, 6000, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetPhase(c.phase);
        // The time counts from SetPhase, even when the phase stays the same: 500 ms gives 1 -
        // 500/2000 = 0.75, and the next case's 1000 ms gives 0.5, not the 0.25 of a running total.
        Platform::AdvanceTestClock(c.msInPhase);
        draw.BeginFrame();
        m->DrawExtraAnimations();
        std::vector<const Varnix2DQuad*> drawn;
        for (const Varnix2DQuad& quad : draw.GetQuads())
            if (quad.textureName == logo) drawn.push_back(&quad);
        if (c.alpha == 0.0f) {
            // A faded logo may be left out of the frame or drawn with zero alpha; both pass.
            EXPECT_TRUE(drawn.empty() || drawn.front()->alpha == 0.0f);
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn.front()->alpha, c.alpha, 0.001f);
        const QuadScreenRect r = ScreenRectOf(*drawn.front());
        EXPECT_NEAR(r.CentreX(), at.x, 0.001f);
        EXPECT_NEAR(r.CentreY(), at.y, 0.001f);
        // The rectangle's width is a fraction of a 1024-unit screen, so the texture must appear at
        // its own 300 units.
        EXPECT_NEAR(r.w * 1024.0f, 300.0f, 0.5f);
    }
}
