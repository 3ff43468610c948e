// The Cambrisk machine drawn into the recording draw manager with an image for every picture of its
// manifest and scripted movies (24 frames of 16 x 16, each frame's pixels holding its number): the
// Bonus symbols' landing splashes on their cells, the closed purses on the pyramid showing their first
// picture (purse 0 on top), and the top-award screen with its movie from the first frame, the
// confetti and the award.
#include "machines/downloads/Cambrisk/VideoSlotCambrisk.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Cambrisk/CambriskProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace CambriskTesting;

namespace {

const std::string CambriskGfx = "Downloads10/Cambrisk/Gfx/";

struct CambriskScriptedMovies {
    CambriskScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~CambriskScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// The machine loaded with its manifest's pictures and scripted movies, at the maximum bet on a window
// that pays nothing, the pointer away from every control.
class CambriskDrawnMachine {
public:
    CambriskDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<CambriskProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Cambrisk/VideoSlotCambrisk.assets"))
            if (name.rfind(CambriskGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
        EXPECT_TRUE(driver_.Load());
        m_->SetBetAndLines(5, 20);
        m_->SetWindow(Quiet);
        m_->PointAway();
    }
    CambriskProbe& M() { return *m_; }
    void Begin() { driver_.Draw().BeginFrame(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Order(const std::string& texture) const { return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture); }
    int Pixel(const std::string& texture) const { return driver_.Draw().GetTexturePixel(texture, 0, 0).r; }

private:
    CambriskScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    CambriskProbe* m_ = nullptr;
};

void ExpectCentredOn(const Varnix2DQuad& quad, float x, float y) {
    const QuadScreenRect r = ScreenRectOf(quad);
    EXPECT_NEAR(r.CentreX() * 1024.0f, x, 1.0f);
    EXPECT_NEAR(r.CentreY() * 768.0f, y, 1.0f);
}

} // namespace

// At the maximum bet each reel's landing splash plays on the Bonus symbol's cell as reels 1, 3 and 5 stop,
// and the foreground draws it centred there while it plays; below the maximum bet nothing plays.
TEST(VideoSlotCambriskDrawingTest, TheLandingSplashesPlayOnTheBonusSymbolsCells) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    CambriskProbe::Window w = Quiet;
    w[0][0] = B; // reel 1, row 1
    w[1][2] = B; // reel 3, row 2
    w[2][4] = B; // reel 5, row 3
    m.SetWindow(w);
    m.SetBetAndLines(4, 20);
    m.StopAllReels();
    for (int reel : {0, 2, 4})
        for (int row = 0; row < 6; ++row)
            EXPECT_FALSE(m.Splash(reel, row)->IsPlaying()) << reel << " " << row;
    m.SetBetAndLines(5, 20);
    m.StopAllReels();
    const int rows[5] = {1, -1, 2, -1, 3};
    screen.Begin();
    m.DrawForeground();
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 6; ++row) {
            const bool expected = row == rows[reel];
            EXPECT_EQ(m.Splash(reel, row)->IsPlaying(), expected) << reel << " " << row;
            const std::vector<Varnix2DQuad> quads = screen.Quads("BonusLANDBINK" + std::to_string(reel * 6 + row));
            ASSERT_EQ(quads.size(), expected ? 1u : 0u) << reel << " " << row;
            if (expected) {
                const VarnixPoint c = m.GetLayout().cellCentres[reel][row];
                ExpectCentredOn(quads[0], c.x * 1024.0f, c.y * 768.0f);
            }
        }
}

// The CellPhone's and the NailClippers' win animations draw above the reels (the reel overlay), not with
// the other symbols' animations; the Compact's draws with the symbols.
TEST(VideoSlotCambriskDrawingTest, TheCellPhoneAndNailClippersAnimateAboveTheReels) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    CambriskProbe::Window w = Quiet;
    w[0][0] = Phone;
    w[1][1] = Clippers;
    w[2][2] = Compact;
    m.SetWindow(w);
    m.SetCellAnimated(0, 1);
    m.SetCellAnimated(1, 2);
    m.SetCellAnimated(2, 3);
    const std::string phone = "CAMBRISK_SYMBOL_CELLPHONE_Bink", clippers = "CAMBRISK_SYMBOL_NAILCLIPPERS_Bink",
                      compact = "CAMBRISK_SYMBOL_COMPACT_Bink";
    screen.Begin();
    m.DrawSymbolAnimation(Phone, 0, 1);
    m.DrawSymbolAnimation(Clippers, 1, 2);
    m.DrawSymbolAnimation(Compact, 2, 3);
    EXPECT_EQ(screen.Quads(phone).size(), 0u);
    EXPECT_EQ(screen.Quads(clippers).size(), 0u);
    ASSERT_EQ(screen.Quads(compact).size(), 1u);
    screen.Begin();
    m.DrawReelOverlay();
    EXPECT_EQ(screen.Quads(compact).size(), 0u);
    ASSERT_EQ(screen.Quads(phone).size(), 1u);
    ASSERT_EQ(screen.Quads(clippers).size(), 1u);
    const VarnixPoint c = m.GetLayout().cellCentres[1][2];
    ExpectCentredOn(screen.Quads(clippers)[0], c.x * 1024.0f, c.y * 768.0f);
}

// The closed purses stand on the pyramid showing their movies' first picture, 0.38 of their size on the
// purses' rectangles; purse 0 is drawn last (on top), the highlight of the purse under the pointer first.
TEST(VideoSlotCambriskDrawingTest, TheClosedPursesShowTheirFirstPictureOnThePyramid) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    m.EnterBonus();
    m.Release(); // past the intro
    m.PointAtPurse(11);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    int previous = 1 << 30;
    for (int purse = 0; purse < T::PurseCount; ++purse) {
        const std::string texture = "BinkPurse" + std::to_string(m.GetPurse(purse).movie + 1);
        EXPECT_EQ(screen.Pixel(texture), 1) << "the first frame, purse " << purse;
        const std::vector<Varnix2DQuad> quads = screen.Quads(texture);
        ASSERT_EQ(quads.size(), 1u) << purse;
        ExpectCentredOn(quads[0], T::PurseRects[purse][0] + 40.0f, T::PurseRects[purse][1] + 40.0f);
        const QuadScreenRect r = ScreenRectOf(quads[0]);
        EXPECT_NEAR(r.w * 1024.0f, 16.0f * 0.38f, 0.5f);
        const int order = screen.Order(texture);
        EXPECT_LT(order, previous) << "purse " << purse << " over purse " << purse + 1;
        previous = order;
    }
    const std::string highlight = CambriskGfx + "Bonus/MouseOvers/MO12.png";
    ASSERT_EQ(screen.Quads(highlight).size(), 1u);
    ExpectCentredOn(screen.Quads(highlight)[0], 296.5f, 427.5f);
    EXPECT_LT(screen.Order(highlight), screen.Order("BinkPurse" + std::to_string(m.GetPurse(25).movie + 1)));
}

// The clerk's light shows while the telephone rings and blinks; the offer's deck and buttons rise with the
// overlay's fade (134 pixels below at alpha 0), the button under the pointer shown in its mouse-over
// image, the offer and the next round's count on the overlay at its alpha; a refusal slides them away.
TEST(VideoSlotCambriskDrawingTest, TheOfferDeckRisesWithTheOverlayAndTheLightBlinksWhileThePhoneRings) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    m.EnterBonus();
    m.SetPrizes(InOrder());
    m.KeepPurse(25);
    m.OpenPurses({0, 1, 2, 3, 4, 5});
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusPhoneRinging);
    const std::string light = CambriskGfx + "Bonus/BlueLightBlink.png";
    screen.Begin();
    m.DrawBonusGameScreen();
    ASSERT_EQ(screen.Quads(light).size(), 1u);
    ExpectCentredOn(screen.Quads(light)[0], 599.0f, 384.0f);
    Platform::AdvanceTestClock(130);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Quads(light).size(), 0u) << "blinked off";
    m.AnswerPhone();
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusOffer);
    // The clerk's offer fully faded in, the pointer on the accept button.
    m.PointAtAccept();
    const std::string deck = CambriskGfx + "Bonus/ButtonDeck.png", acceptMO = CambriskGfx + "Bonus/AcceptOfferButtonMO.png",
                      noOffer = CambriskGfx + "Bonus/NoOfferButton.png";
    screen.Begin();
    m.DrawBonusGameScreen();
    ASSERT_EQ(screen.Quads(deck).size(), 1u);
    ExpectCentredOn(screen.Quads(deck)[0], 600.5f, 710.5f);
    ASSERT_EQ(screen.Quads(acceptMO).size(), 1u);
    ExpectCentredOn(screen.Quads(acceptMO)[0], 490.0f, 717.5f);
    ASSERT_EQ(screen.Quads(noOffer).size(), 1u);
    ExpectCentredOn(screen.Quads(noOffer)[0], 697.0f, 717.5f);
    EXPECT_EQ(m.Text(C::TextOfferOverlay)->GetText(), "1292");
    EXPECT_EQ(m.Text(C::TextPursesOverlay)->GetText(), "5");
    EXPECT_EQ(screen.Quads(m.Text(C::TextOfferOverlay)->GetTextureName()).size(), 1u);
    EXPECT_EQ(screen.Quads(m.Text(C::TextPursesOverlay)->GetTextureName()).size(), 1u);
    // Refused: the overlay fades out over 500 ms; halfway the deck is 67 pixels down, at alpha 0.5.
    m.Refuse();
    Platform::AdvanceTestClock(250);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusOpenPurses);
    ASSERT_EQ(screen.Quads(deck).size(), 1u);
    ExpectCentredOn(screen.Quads(deck)[0], 600.5f, 710.5f + 67.0f);
    const std::vector<Varnix2DQuad> offerText = screen.Quads(m.Text(C::TextOfferOverlay)->GetTextureName());
    ASSERT_EQ(offerText.size(), 1u);
    EXPECT_NEAR(offerText[0].alpha, 0.5f, 0.05f);
}

// An accepted offer: the award image cross-fades in over the clerk's, and the award text shows the offer
// at the overlay's alpha; no confetti, no top award.
TEST(VideoSlotCambriskDrawingTest, AnAcceptedOfferShowsTheAwardWithItsAmount) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    m.EnterBonus();
    m.SetPrizes(InOrder());
    m.KeepPurse(25);
    m.OpenPurses({0, 1, 2, 3, 4, 5});
    m.AnswerPhone();
    m.Accept();
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusAward);
    Platform::AdvanceTestClock(375);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    const std::vector<Varnix2DQuad> award = screen.Quads(CambriskGfx + "Bonus/AwardScreenPop.png");
    const std::vector<Varnix2DQuad> clerk = screen.Quads(CambriskGfx + "Bonus/ClerkOfferScreen.png");
    ASSERT_EQ(award.size(), 1u);
    ASSERT_EQ(clerk.size(), 1u);
    EXPECT_NEAR(award[0].alpha, 0.5f, 0.05f);
    EXPECT_NEAR(clerk[0].alpha, 0.5f, 0.05f);
    ExpectCentredOn(award[0], 599.0f, 316.0f);
    EXPECT_EQ(m.Text(C::TextAward)->GetText(), "1292");
    const std::vector<Varnix2DQuad> text = screen.Quads(m.Text(C::TextAward)->GetTextureName());
    ASSERT_EQ(text.size(), 1u);
    EXPECT_NEAR(text[0].alpha, 0.5f, 0.05f);
    EXPECT_EQ(screen.Quads(m.Text(C::TextTopAward)->GetTextureName()).size(), 0u);
    EXPECT_EQ(screen.Quads("Bink").size(), 0u);
}

// The own purse holding 50,000 with every offer refused: the top-award movie plays once from its first
// frame as the award screen opens, centred at (600.5, 376) under the overlay's fade; the award text and
// the confetti over it.
TEST(VideoSlotCambriskDrawingTest, TheTopAwardScreenPlaysItsMovieFromTheFirstFrameUnderTheConfetti) {
    CambriskDrawnMachine screen;
    CambriskProbe& m = screen.M();
    m.EnterBonus();
    m.SetPrizes(InOrder());
    m.KeepPurse(25);
    int next = 0;
    for (int count : {6, 5, 4, 3, 2, 1, 1, 1, 1}) {
        for (int k = 0; k < count; ++k) {
            m.PointAtPurse(next++);
            m.Release();
        }
        m.StepUntilStateChanges();
        if (m.GetBonusState() == C::CambriskBonusPhoneRinging) m.AnswerPhone();
        m.Refuse();
    }
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusRevealOwnPurse);
    m.StepUntilStateChanges();
    ASSERT_EQ(m.GetBonusState(), C::CambriskBonusAward);
    ASSERT_TRUE(m.IsTopAward());
    ASSERT_NE(m.TopAwardMovie(), nullptr);
    EXPECT_TRUE(m.TopAwardMovie()->IsPlaying());
    EXPECT_EQ(m.TopAwardMovie()->GetCurrentFrame(), 1);
    EXPECT_TRUE(m.ConfettiMovie()->IsPlaying());
    EXPECT_EQ(m.OverlayMovie(), m.TopAwardMovie());
    // Halfway through the fade.
    Platform::AdvanceTestClock(375);
    m.UpdateBonus();
    screen.Begin();
    m.DrawBonusGameScreen();
    const std::vector<Varnix2DQuad> movie = screen.Quads(VideoSlotCambrisk::TopAwardMovieTexture);
    ASSERT_EQ(movie.size(), 1u);
    ExpectCentredOn(movie[0], 600.5f, 376.0f);
    EXPECT_NEAR(movie[0].alpha, 0.5f, 0.05f);
    EXPECT_EQ(m.Text(C::TextTopAward)->GetText(), "50000");
    EXPECT_LT(screen.Order(VideoSlotCambrisk::TopAwardMovieTexture), screen.Order("Bink"));
    // The movie runs to its end once and stays on its last frame.
    for (int i = 0; i < 40; ++i) {
        Platform::AdvanceTestClock(100);
        m.UpdateBonus();
    }
    EXPECT_FALSE(m.TopAwardMovie()->IsPlaying());
    EXPECT_EQ(screen.Pixel(VideoSlotCambrisk::TopAwardMovieTexture), 24);
}
