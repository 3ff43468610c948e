// What the Fennimar scoop stack shows, drawn into the recording draw manager with the manifest's
// images (8 x 8) and scripted movies (24 frames at 25 a second): the cone sliding in and out, a scoop
// dropping onto its slot with the count label on it, the morph layers of the morph screen, a full
// cone's credit texts fading in and out, and the scoop-spins label pulsing once at the grant.
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace FennimarTesting;

namespace {

struct FennimarDrawingMovies {
    FennimarDrawingMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~FennimarDrawingMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// No line pays, no scatter, no Bonus symbol.
FennimarProbe::Window DrawingQuietWindow() {
    return {{{Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop},
             {Banana, Straw, Scoop, Scoop, Scoop},
             {Twin, Syrup, Scoop, Scoop, Scoop}}};
}

class FennimarDrawnMachine {
public:
    FennimarDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<FennimarProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Fennimar/VideoSlotFennimar.assets"))
            if (name.rfind("Slots/", 0) != 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        m_->SetBetAndLines(1, Lines);
        m_->SetInFreeSpinsForTest(true, 5);
        m_->OnFreeSpinsTriggered();
    }
    FennimarProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    // One frame drawn; how many quads of `texture` it drew.
    int DrawnCount(const std::string& texture) {
        driver_.Draw().BeginFrame();
        m_->Draw();
        return static_cast<int>(QuadsOfTexture(driver_.Draw().GetQuads(), texture).size());
    }

private:
    FennimarDrawingMovies movies_;
    HeadlessMachineDriver driver_;
    FennimarProbe* m_ = nullptr;
};

float Px(float pixels) {
    return pixels / PixelBasisWidth;
}

float Py(float pixels) {
    return pixels / PixelBasisHeight;
}

} // namespace

// The cone slides in over 1500 ms; a Bonus symbol's scoop drops onto slot 1, splats and settles on its
// flavour's last frame with the "1x" label on it; the cell shows its morph on the morph screen; when
// the series ends the cone and the scoop slide out to the right over 2000 ms.
TEST(VideoSlotFennimarDrawingTest, TheConeSlidesInTakesAScoopAndSlidesOut) {
    FennimarDrawnMachine screen;
    FennimarProbe& m = screen.M();
    EXPECT_NEAR(m.GetCone().x, Px(T::ConeStart[0]), 1e-4);
    screen.Driver().Frame(100);
    EXPECT_NEAR(m.GetCone().x, Px(T::ConeRest[0]), 1e-4);
    EXPECT_NEAR(m.GetCone().y, Py(T::ConeRest[1]), 1e-4);
    EXPECT_EQ(screen.DrawnCount(Folder + "FreeSpins/BonusCone.png"), 1);
    EXPECT_EQ(screen.DrawnCount(Folder + "FreeSpins/FreeSpins1x.png"), 0);
    EXPECT_EQ(m.GetScoopSprite(0).GetAlpha(), 0.0f);

    FennimarProbe::Window w = DrawingQuietWindow();
    w[1][2] = B;
    m.SetWindow(w);
    m.ReelsStoppedOnWindow();
    ASSERT_EQ(m.Screen(), ScreenInGameBonus);
    const int flavour = m.GetCellFlavour(2, 2);
    screen.Driver().Frame(10);
    ASSERT_EQ(m.GetScoopState(), VideoSlotFennimar::ScoopMorphing);
    EXPECT_EQ(screen.DrawnCount(m.GetMorphMovie(flavour)->GetTextureName()), 1) << "the morph plays on its cell";
    for (int i = 0; i < 400 && m.GetScoopCount() == 0; ++i)
        screen.Driver().Frame();
    ASSERT_EQ(m.GetScoopCount(), 1);
    EXPECT_EQ(m.GetScoopSprite(0).GetTextureName(), Folder + T::ScoopLastFrames[flavour]);
    EXPECT_EQ(m.GetScoopSprite(0).GetAlpha(), 1.0f);
    EXPECT_NEAR(m.GetScoopSprite(0).y, Py(T::ScoopSlotY[0]), 1e-4);
    EXPECT_EQ(screen.DrawnCount(Folder + "FreeSpins/FreeSpins1x.png"), 1);
    EXPECT_EQ(screen.DrawnCount(Folder + T::ScoopLastFrames[flavour]), 1);

    m.OnFreeSpinsFinishing();
    screen.Driver().Frame(130);
    EXPECT_NEAR(m.GetCone().x, Px(T::ConeStart[0]), 1e-4);
    EXPECT_NEAR(m.GetScoopSprite(0).x, T::ScoopLeaveX, 1e-4);
}

// With ten scoops each Bonus cell shows the total bet (40 at 1 credit on 40 lines), fading in over
// 500 ms; the next spin fades the texts out over 1000 ms.
TEST(VideoSlotFennimarDrawingTest, AFullConeShowsItsCreditTextsUntilTheNextSpin) {
    FennimarDrawnMachine screen;
    FennimarProbe& m = screen.M();
    m.SetScoops(10);
    FennimarProbe::Window w = DrawingQuietWindow();
    w[0][3] = B;
    w[3][4] = B;
    m.SetWindow(w);
    EXPECT_FALSE(m.InGameTriggers());
    EXPECT_EQ(m.GetCreditText(3, 1)->GetText(), "40");
    EXPECT_EQ(m.GetCreditText(4, 4)->GetText(), "40");
    screen.Driver().Frame(40);
    EXPECT_EQ(m.GetCreditSprite(3, 1).GetAlpha(), 1.0f);
    EXPECT_EQ(m.GetCreditSprite(4, 4).GetAlpha(), 1.0f);
    EXPECT_EQ(m.GetCreditSprite(0, 1).GetAlpha(), 0.0f);
    EXPECT_EQ(screen.DrawnCount(m.GetCreditText(3, 1)->GetTextureName()), 1);
    m.OnSpinStarted();
    screen.Driver().Frame(70);
    EXPECT_EQ(m.GetCreditSprite(3, 1).GetAlpha(), 0.0f);
    EXPECT_EQ(screen.DrawnCount(m.GetCreditText(3, 1)->GetTextureName()), 0);
}

// The grant pulses the scoop-spins label once: in over 500 ms, held, out over 500 ms.
TEST(VideoSlotFennimarDrawingTest, TheGrantPulsesTheScoopSpinsLabelOnce) {
    FennimarDrawnMachine screen;
    FennimarProbe& m = screen.M();
    m.SetScoops(4);
    m.GrantScoopSpins();
    EXPECT_TRUE(m.GetScoopSpinsLabel().IsAlphaPulsing());
    screen.Driver().Frame(50);
    EXPECT_GT(m.GetScoopSpinsLabel().GetAlpha(), 0.99f);
    EXPECT_EQ(screen.DrawnCount(Folder + "FreeSpins/ScoopSpinsText.png"), 1);
    screen.Driver().Frame(200);
    EXPECT_LT(m.GetScoopSpinsLabel().GetAlpha(), 0.01f);
    EXPECT_FALSE(m.GetScoopSpinsLabel().IsAlphaPulsing());
}
