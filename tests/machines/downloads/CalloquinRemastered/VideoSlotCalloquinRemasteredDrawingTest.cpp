// The Calloquin reel screen drawn into the recording draw manager with the manifest's pictures: the spy
// marks over reel 5's window at rest, the bonus plate fading in while the trigger shows with the marked
// cells framed, the spies drawn on the in-game bonus screen (only the bonus plate under them) and no
// symbol animation under a spy, and the plate fading back after the run.
#include "machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.h"

#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/CalloquinRemastered/CalloquinProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace CalloquinTesting;

namespace {

const std::string Gfx = "Downloads08/Calloquin/Gfx/";

class CalloquinDrawn {
public:
    CalloquinDrawn() : driver_(HeadlessOptions::Undrawn().Developer().FrameMs(20)) {
        m_ = driver_.Start<CalloquinProbe>();
        for (const std::string& name :
             ManifestPaths("machines/downloads/CalloquinRemastered/VideoSlotCalloquinRemastered.assets"))
            if (name.rfind(Gfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->MarkOnly({43});
        for (int r = 0; r < 5; ++r)
            m_->SetSwitchingStop(r, W);
        m_->KeepSwitchingStops();
        m_->SetBetAndLines(1, 20);
        m_->QueueStops(RunStops);
    }
    CalloquinProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    void DrawFrame() {
        driver_.Draw().BeginFrame();
        m_->Draw();
    }
    int Count(const std::string& texture) {
        return static_cast<int>(QuadsOfTexture(driver_.Draw().GetQuads(), texture).size());
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 20000) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            driver_.Frame();
        return done();
    }

private:
    HeadlessMachineDriver driver_;
    CalloquinProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotCalloquinRemasteredDrawingTest, TheMarksThePlateAndTheSpiesAreDrawnInTheirPhases) {
    CalloquinDrawn s;
    auto& m = s.M();
    ASSERT_TRUE(s.Driver().Spin());
    ASSERT_TRUE(s.FramesUntil([&] { return m.Phase() != PhaseSpinning; }));
    ASSERT_EQ(m.Phase(), PhaseInGameBonusTriggered);

    // The trigger: the reel plate, the bonus plate over it, the mark over row 2 of reel 5 and its frame.
    s.Driver().Frame(20);
    s.DrawFrame();
    EXPECT_EQ(s.Count(Gfx + "Reelplate.jpg"), 1);
    EXPECT_EQ(s.Count(Gfx + "ReelplateBonus.jpg"), 1);
    EXPECT_EQ(s.Count(Gfx + "Symbols/SpyOverlay.png"), 1) << "position 43 in row 2";

    // The first move: only the bonus plate, and the spy on its way.
    ASSERT_TRUE(s.FramesUntil([&] { return m.Phase() == PhaseInGameBonus; }));
    s.Driver().Frame(5);
    s.DrawFrame();
    EXPECT_EQ(s.Count(Gfx + "Reelplate.jpg"), 0);
    EXPECT_EQ(s.Count(Gfx + "ReelplateBonus.jpg"), 1);
    const int spy = m.GetSpyRunner(0).animation;
    ASSERT_TRUE(spy == T::SymbolSpyGuy || spy == T::SymbolSpyGirl);
    const std::string name = spy == T::SymbolSpyGuy ? "SpyGuy" : "SpyGirl";
    int spies = 0;
    for (const Varnix2DQuad& quad : s.Driver().Draw().GetQuads())
        if (quad.textureName.rfind(Gfx + "Symbols/" + name, 0) == 0) ++spies;
    EXPECT_EQ(spies, 1);

    // After the run the plate fades back over the reel plate.
    ASSERT_TRUE(m.RunToEnd(s.Driver()));
    s.DrawFrame();
    EXPECT_TRUE(m.IsPlateFadingBack());
    EXPECT_EQ(s.Count(Gfx + "Reelplate.jpg"), 1);
    EXPECT_EQ(s.Count(Gfx + "ReelplateBonus.jpg"), 1);
    Platform::AdvanceTestClock(5001);
    s.DrawFrame();
    EXPECT_FALSE(m.IsPlateFadingBack());
    s.DrawFrame();
    EXPECT_EQ(s.Count(Gfx + "ReelplateBonus.jpg"), 0);
}
