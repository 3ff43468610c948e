// The Dunvarrow machine drawn into the recording draw manager with an image for every reel-screen
// picture of its manifest and scripted movies: the low insignia with the art of their reel, the rims
// of the base game and of the free spins cross-fading as the round begins, the cannon's blast drawn
// while its movie plays and the reel wild only once both movies have ended, the full-reel wild's
// still on the reel afterwards, and the award screen over the reels.
//   Images are 8 x 8, movies 24 frames of 16 x 16 (25 a second, about a second each).
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace DunvarrowTesting;

namespace {

const std::string DunvarrowGfx = "Downloads10/Dunvarrow/Gfx/";
const std::string CannonMovieTexture = "DUNVARROW_CannonBlast_Bink";

struct DunvarrowScriptedMovies {
    DunvarrowScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~DunvarrowScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

class DunvarrowDrawnMachine {
public:
    DunvarrowDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<DunvarrowProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Dunvarrow/VideoSlotDunvarrow.assets"))
            if (name.rfind(DunvarrowGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->SetBetAndLines(1, 20);
        m_->SetWindow(Quiet);
    }
    DunvarrowProbe& M() { return *m_; }
    void Begin() { driver_.Draw().BeginFrame(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Count(const std::string& texture) const { return static_cast<int>(Quads(texture).size()); }
    int Gfx(const std::string& image) const { return Count(DunvarrowGfx + image); }
    int Order(const std::string& texture) const { return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture); }
    // The clock on by `ms` in steps of 10 ms, the cannon's screen updated after each.
    void RunCannon(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            Platform::AdvanceTestClock(10);
            m_->StepCannon();
        }
    }

private:
    DunvarrowScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    DunvarrowProbe* m_ = nullptr;
};

} // namespace

// An Army1 on every reel: each shows its reel's art (Army1.png .. Army5.png), never the table image.
TEST(VideoSlotDunvarrowDrawingTest, TheLowInsigniaShowTheArtOfTheirReel) {
    DunvarrowDrawnMachine screen;
    DunvarrowProbe& m = screen.M();
    DunvarrowProbe::Window w = Quiet;
    for (int r = 0; r < 5; ++r)
        w[1][static_cast<size_t>(r)] = Army1;
    w[0][2] = Navy1;
    m.SetWindow(w);
    screen.Begin();
    m.DrawReelSymbols();
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(screen.Gfx("Symbols/Army" + std::to_string(r) + ".png"), 1) << r;
    EXPECT_EQ(screen.Gfx("Symbols/Navy3.png"), 1);
    EXPECT_EQ(screen.Gfx("Symbols/Army1.png"), 1) << "reel 1's own art only";
    EXPECT_EQ(screen.Gfx("Symbols/Army.png"), 1) << "the high insignia keep their table image";
}

// The base game's rims on each reel; the free spins' in free spins; both as the round begins, the
// free spins' rising (half way after a second) and the base game's falling.
TEST(VideoSlotDunvarrowDrawingTest, TheRimsCrossFadeAsTheFreeSpinsBegin) {
    DunvarrowDrawnMachine screen;
    DunvarrowProbe& m = screen.M();
    screen.Begin();
    m.DrawReelSymbols();
    EXPECT_EQ(screen.Gfx("ReelRim.png"), 5);
    EXPECT_EQ(screen.Gfx("Bonus/NavyFreeBonus/FreeReelRim.png"), 0);
    m.SetInFreeSpins(true);
    screen.Begin();
    m.DrawReelSymbols();
    EXPECT_EQ(screen.Gfx("ReelRim.png"), 0);
    EXPECT_EQ(screen.Gfx("Bonus/NavyFreeBonus/FreeReelRim.png"), 5);
    m.SetPhase(PhaseFreeSpinsTriggered);
    Platform::AdvanceTestClock(1000);
    screen.Begin();
    m.DrawReelSymbols();
    const std::vector<Varnix2DQuad> plain = screen.Quads(DunvarrowGfx + "ReelRim.png");
    const std::vector<Varnix2DQuad> navy = screen.Quads(DunvarrowGfx + "Bonus/NavyFreeBonus/FreeReelRim.png");
    ASSERT_EQ(plain.size(), 5u);
    ASSERT_EQ(navy.size(), 5u);
    EXPECT_NEAR(plain[0].alpha, 0.5f, 0.02f);
    EXPECT_NEAR(navy[0].alpha, 0.5f, 0.02f);
    Platform::AdvanceTestClock(1500);
    screen.Begin();
    m.DrawReelSymbols();
    EXPECT_NEAR(screen.Quads(DunvarrowGfx + "Bonus/NavyFreeBonus/FreeReelRim.png")[0].alpha, 1.0f, 0.001f);
}

// The blast shows while its movie plays and the reel turns wild only once both movies have ended; the
// reel then shows the full-reel wild's still until the next spin.
TEST(VideoSlotDunvarrowDrawingTest, TheCannonsBlastPlaysBeforeItsReelTurnsWild) {
    DunvarrowDrawnMachine screen;
    DunvarrowProbe& m = screen.M();
    m.SetInFreeSpins(true);
    m.SetFreeSpinsLeft(2);
    DunvarrowProbe::Window w = Quiet;
    w[2][1] = BS;
    m.SetWindow(w);
    m.OpenCannon();
    EXPECT_EQ(m.GetCannonBlastReel(), 1);
    screen.RunCannon(300);
    EXPECT_FALSE(m.IsReelWild(1)) << "the movies still play";
    screen.Begin();
    m.DrawForeground();
    EXPECT_EQ(screen.Count(CannonMovieTexture), 1);
    for (int i = 0; i < 300 && !m.IsReelWild(1); ++i)
        screen.RunCannon(10);
    ASSERT_TRUE(m.IsReelWild(1));
    EXPECT_EQ(m.GetBonusState(), D::NavyIdle);
    EXPECT_EQ(m.GetScreen(), ScreenReels);
    screen.Begin();
    m.DrawForeground();
    EXPECT_EQ(screen.Count(CannonMovieTexture), 0);
    m.DrawReelSymbols();
    EXPECT_EQ(screen.Gfx("Bonus/NavyFreeBonus/FullReelWild.png"), 1);
    m.OnSpinStarted();
    EXPECT_FALSE(m.IsReelWild(1));
}

// The award screen lies over the reel screen, its total written on it.
TEST(VideoSlotDunvarrowDrawingTest, TheAwardScreenIsDrawnOverTheReels) {
    DunvarrowDrawnMachine screen;
    DunvarrowProbe& m = screen.M();
    m.SetInFreeSpins(true);
    m.SetFreeSpinsLeft(0);
    m.SetFreeSpinTotal(4321);
    m.OpenAward();
    m.FinishAwardFade();
    screen.Begin();
    m.DrawExtraFeatureScreen();
    EXPECT_EQ(screen.Gfx("Bonus/NavyFreeBonus/NavyAwardScreen.png"), 1);
    EXPECT_GT(screen.Order(DunvarrowGfx + "Bonus/NavyFreeBonus/NavyAwardScreen.png"),
              screen.Order(DunvarrowGfx + "Bonus/NavyFreeBonus/FreeReelRim.png"));
    ASSERT_NE(m.GetAwardAmountText(), nullptr);
    EXPECT_EQ(m.GetAwardAmountText()->GetText(), "4321");
    // The total is drawn, on the award screen.
    const std::string total = m.GetAwardAmountText()->GetTextureName();
    EXPECT_EQ(screen.Count(total), 1);
    EXPECT_GT(screen.Order(total), screen.Order(DunvarrowGfx + "Bonus/NavyFreeBonus/NavyAwardScreen.png"));
}
