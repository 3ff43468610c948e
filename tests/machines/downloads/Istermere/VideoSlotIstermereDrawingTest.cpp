// The Istermere machine drawn into the recording draw manager with an image for every picture and font
// of its manifest and scripted movies: the cauldron round's screen (the ingredients, the one under the
// pointer lit with its label, the counters, the pop-up), the gathering's pictures over the scatters,
// the skulls, and the reel screen's frames and meters outside and inside free spins.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "engine/VarnixTextArea.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace IstermereTesting;
namespace T = VideoSlotIstermereTables;
using S = VideoSlotIstermere;

// Serves both to pick the machine's pictures out of the manifest and to build the texture names
// that Count looks for.
const std::string IstermereGfx = "Downloads10/Istermere/Gfx/";

// The machine loaded with its manifest's pictures and fonts, 1 credit on 20 lines.
class IstermereDrawnMachine {
public:
    // Loads the machine ready to draw. Every image has to be registered with the draw manager
    // before Load, since Load is where the machine takes its pictures and fonts.
    IstermereDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<IstermereProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Istermere/VideoSlotIstermere.assets")) {
            // rfind with position 0 matches at the start of the name alone, so this is a prefix
            // test.
            if (name.rfind(IstermereGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
            // Fonts are registered under a path with "../../" in front, unlike the pictures, which
            // keep their manifest names.
            if (name.find("/Fonts/") != std::string::npos) driver_.Draw().AddImageFile("../../" + name, 330, 40);
        }
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // does not allow.
        EXPECT_TRUE(driver_.Load());
        m_->SetBetAndLines(1, 20);
    }
    IstermereProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    // Call this before each drawing pass, so that Count and TextQuads see the quads of that pass
    // and not those of an earlier one.
    void Begin() { driver_.Draw().BeginFrame(); }
    int Count(const std::string& image) const {
        return static_cast<int>(QuadsOfTexture(driver_.Draw().GetQuads(), IstermereGfx + image).size());
    }
    // An area that does not exist gives an empty list, the same as one that drew nothing, so a
    // test expecting no quads can't tell the two apart.
    std::vector<Varnix2DQuad> TextQuads(int area) const {
        const VarnixTextArea* text = m_->GetTextArea(area);
        return text ? QuadsOfTexture(driver_.Draw().GetQuads(), text->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }

private:
    // Declared ahead of the driver, so the scripted movies are in place before the driver is built
    // and are destroyed after it.
    IstermereScriptedMovies movies_;
    // Mutable so that the const counting methods can reach the driver's draw manager.
    mutable HeadlessMachineDriver driver_;
    IstermereProbe* m_ = nullptr;
};

// A quad centred on a point of the 1024 x 768 screen (a pixel either way).
::testing::AssertionResult CentredAt(const Varnix2DQuad& quad, float px, float py) {
    // The rectangle comes in fractions of the screen and is scaled to pixels, the unit in which
    // the tables give their positions.
    const QuadScreenRect r = ScreenRectOf(quad);
    const float x = r.CentreX() * 1024.0f, y = r.CentreY() * 768.0f;
    if (std::abs(x - px) <= 1.0f && std::abs(y - py) <= 1.0f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " centred at (" << x << ", " << y << "), not (" << px
                                         << ", " << py << ")";
}

// Goes through the screen in the player's order: pop-up, hover, choice, drop. Each step relies on
// the stage the one before it left, so the blocks can't be reordered.
TEST(VideoSlotIstermereDrawingTest, TheCauldronScreenLightsTheIngredientUnderThePointer) {
    IstermereDrawnMachine screen;
    IstermereProbe& m = screen.M();
    ASSERT_TRUE(m.HasFeatureFonts());
    // Setting the phase and opening the round directly skips the spin that would normally trigger
    // it.
    m.SetPhaseNow(PhaseBonusGameTriggered);
    m.OpenBonus();
    ASSERT_EQ(m.GetFeatureStage(), S::StageCauldronIntro);
    // Parks the pointer in the corner, away from the ingredients, so that the first pass shows
    // them all unlit.
    SetMousePosition(0.99f, 0.99f);
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count("Bonus/BonusBG.jpg"), 1);
    EXPECT_EQ(screen.Count("Bonus/BonusStartPopup.png"), 1) << "the start pop-up on top";
    for (int i = 0; i < T::IngredientKinds; ++i)
        EXPECT_EQ(screen.Count(std::string("Bonus/Ingredients/") + T::IngredientImages[i] + ".png"), 1) << i;
    // The counters: picks left 2, spins 3, multiplier "1:", each drawn once on its rectangle.
    const float* counters[3] = {T::PicksLeftRect, T::SpinsCounterRect, T::MultiplierCounterRect};
    const char* texts[3] = {"2", "3", "1:"};
    for (int c = 0; c < 3; ++c) {
        // Areas 1, 2 and 4 hold the counters. Area 3 is left out because it carries the number of
        // the dropped award, checked at the end of this test.
        const int area = c == 0 ? 1 : c == 1 ? 2 : 4;
        ASSERT_NE(m.GetTextArea(area), nullptr);
        EXPECT_EQ(m.GetTextArea(area)->GetText(), texts[c]);
        const std::vector<Varnix2DQuad> quads = screen.TextQuads(area);
        ASSERT_EQ(quads.size(), 1u) << texts[c];
        // The rectangles are x, y, width, height in pixels, so the centre is the corner plus half
        // the size.
        EXPECT_TRUE(CentredAt(quads[0], counters[c][0] + counters[c][2] / 2, counters[c][1] + counters[c][3] / 2));
    }
    // Past the pop-up, the pointer over the chicken feet lights them and shows their label.
    m.ClickAt(0.99f, 0.99f);
    const float* r = T::IngredientRects[1];
    // The table is in pixels but the pointer takes fractions of the screen, hence the division by
    // 1024 and 768.
    SetMousePosition((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    // The hovered ingredient is worked out in the update, so moving the pointer and drawing again
    // is not enough to light it.
    m.UpdateBonus();
    EXPECT_EQ(m.GetHoveredIngredient(), 1);
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count("Bonus/Ingredients/ChickenFeetMO.png"), 1);
    // The lit picture replaces the plain one; it is not drawn over it.
    EXPECT_EQ(screen.Count("Bonus/Ingredients/ChickenFeet.png"), 0);
    EXPECT_EQ(screen.Count("Bonus/Ingredients/BatWings.png"), 1);
    const std::vector<Varnix2DQuad> label =
        QuadsOfTexture(screen.Driver().Draw().GetQuads(), IstermereGfx + "Bonus/IngredientLabels/ChickenFeetLabel.png");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_TRUE(CentredAt(label[0], T::IngredientLabelPoints[1][0], T::IngredientLabelPoints[1][1]));
    // Chosen: the award's picture and number show once it is dropped in.
    m.ClickAt((r[0] + r[2] / 2) / 1024.0f, (r[1] + r[3] / 2) / 768.0f);
    // Choosing and dropping are two clicks: the first on the ingredient leads to this stage, the
    // second on the cauldron reveals the award.
    ASSERT_EQ(m.GetFeatureStage(), S::StageDropIngredient);
    m.ClickPixels(T::CauldronRect);
    screen.Driver().Frame(10);
    screen.Begin();
    m.DrawBonusGameScreen();
    // The award is a pair of kind and value, where kind 0 means spins and kind 1 the multiplier.
    const bool spins = m.GetLastAward()[0] == 0;
    EXPECT_EQ(screen.Count(spins ? "Bonus/CauldronFreeSpinsText.png" : "Bonus/CauldronMultiplierText.png"), 1);
    EXPECT_EQ(screen.TextQuads(3).size(), 1u) << "the award's number";
    const std::string value = std::to_string(m.GetLastAward()[1]);
    // The colon goes before a spin award and after a multiplier: 4 spins read ":4", a multiplier
    // of 2 reads "2:".
    EXPECT_EQ(m.GetTextArea(3)->GetText(), spins ? ":" + value : value + ":");
}

TEST(VideoSlotIstermereDrawingTest, TheGatheringShowsClosedIngredientsOverTheScatters) {
    IstermereDrawnMachine screen;
    IstermereProbe& m = screen.M();
    m.ShowStops({54, 54, 54, 10, 54});
    // Keeps the pointer off the scatters, so that none is lit when the sparkles are counted.
    SetMousePosition(0.99f, 0.99f);
    m.OpenInGameBonus(T::BonusKindIngredients);
    ASSERT_EQ(m.GetFeatureStage(), S::StageChooseScatter);
    screen.Begin();
    m.DrawInGameBonusScreen();
    EXPECT_EQ(QuadsOfTexture(screen.Driver().Draw().GetQuads(), "IMRBinkScatterPickMe").size(), 4u)
        << "the sparkle over each of the four scatters";
    // The pointer over the first scatter lights it alone.
    VarnixRect cell{};
    // The cell's rectangle is in fractions of the screen, so it can serve as a pointer position as
    // it is and is scaled only for the pixel check below.
    m.GetCellRect(cell, 0, 1);
    SetMousePosition(cell.x + cell.width / 2, cell.y + cell.height / 2);
    m.UpdateInGame();
    screen.Begin();
    m.DrawInGameBonusScreen();
    const std::vector<Varnix2DQuad> lit =
        QuadsOfTexture(screen.Driver().Draw().GetQuads(), IstermereGfx + "Scatter/PickMeScatterMOOverlay.png");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_TRUE(CentredAt(lit[0], (cell.x + cell.width / 2) * 1024.0f, (cell.y + cell.height / 2) * 768.0f));
    // Picked: its revealed picture; then the others show what they hid, closed.
    m.ClickCell(0, 1);
    screen.Driver().Frame(5);
    screen.Begin();
    m.DrawInGameBonusScreen();
    const int value = m.GetCellIngredients(0, 1);
    // The file name takes the picture's number, not the ingredient count: the pictures stop at 5,
    // so a scatter holding 6 shows the picture of 5.
    EXPECT_EQ(screen.Count("Scatter/+" + std::to_string(VideoSlotIstermere::IngredientPicture(value)) + "Added.png"),
              1);
    // Runs frames until the collecting stage, with a limit of 2000 so that a stage that never
    // arrives fails the test instead of hanging it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 2000 && m.GetFeatureStage() != S::StageCollectScatter; ++i)
            screen.Driver().Frame();
        return m.GetFeatureStage() == S::StageCollectScatter;
    }());
    screen.Driver().Frame(5);
    screen.Begin();
    m.DrawInGameBonusScreen();
    int closed = 0;
    // Which values are left depends on the scatter picked, so the closed pictures are added up
    // over all five numbers instead of being checked one by one.
    for (int v = 1; v <= 5; ++v)
        closed += screen.Count("Scatter/+" + std::to_string(v) + "AddedDesat.png");
    EXPECT_EQ(closed, 3) << "the three scatters not picked";
}

TEST(VideoSlotIstermereDrawingTest, TheSkullsFanOutOfTheLongevitySymbol) {
    IstermereDrawnMachine screen;
    IstermereProbe& m = screen.M();
    m.SetInFreeSpins(true);
    m.SetPotion(T::PotionLongevity);
    // The single longevity symbol stands on reel 3 in the top row. The window lists rows first,
    // then the reels within each row.
    m.SetWindow({std::array<int, 5>{0, 2, Longevity, 3, 4}, std::array<int, 5>{0, 2, 3, 4, 0},
                 std::array<int, 5>{2, 3, 4, 0, 2}});
    m.OpenInGameBonus(T::BonusKindLongevity);
    // The skulls take some frames to come out; the choice text and their final places can be
    // checked only after that.
    for (int i = 0; i < 2000 && m.GetFeatureStage() != S::StageChooseSkull; ++i)
        screen.Driver().Frame();
    screen.Begin();
    m.DrawInGameBonusScreen();
    EXPECT_EQ(screen.Count("LongevityPotion/ChooseSkullText.png"), 1);
    // Cell centres are indexed by reel from 0 and then row from 1, so [2][1] is the symbol placed
    // in the first row above.
    const VarnixPoint c = m.GetLayout().cellCentres[2][1];
    for (int i = 0; i < 3; ++i) {
        const std::vector<Varnix2DQuad> skull = QuadsOfTexture(
            screen.Driver().Draw().GetQuads(), IstermereGfx + "LongevityPotion/" + T::SkullNames[i] + ".png");
        ASSERT_EQ(skull.size(), 1u) << i;
        // The offset is a sideways distance in pixels, so it is added after the centre has been
        // scaled to pixels.
        EXPECT_TRUE(CentredAt(skull[0], c.x * 1024.0f + T::SkullOffsets[i], c.y * 768.0f)) << i;
        // Text areas 5, 6 and 7 belong to the three skulls from left to right.
        EXPECT_EQ(screen.TextQuads(5 + i).size(), 0u) << "skull " << i << "'s number hidden until a pick";
    }
    // The middle skull picked: its spins in colour, the others' in grey, every number shown.
    ASSERT_EQ(m.GetFeatureStage(), S::StageChooseSkull);
    m.ClickAt(c.x, c.y);
    ASSERT_EQ(m.GetFeatureStage(), S::StageRevealSkull);
    // A few frames let the reveal put its pictures and numbers on the screen before the pass is
    // drawn.
    screen.Driver().Frame(10);
    screen.Begin();
    m.DrawInGameBonusScreen();
    EXPECT_EQ(screen.Count("LongevityPotion/FreeSpinsText.png"), 1);
    EXPECT_EQ(screen.Count("LongevityPotion/FreeSpinsTextGray.png"), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(screen.TextQuads(5 + i).size(), 1u) << "skull " << i << "'s number";
        EXPECT_EQ(m.GetTextArea(5 + i)->GetText(), std::to_string(m.GetSkullSpins()[static_cast<size_t>(i)]));
    }
}

TEST(VideoSlotIstermereDrawingTest, TheReelFramesAndMetersInAndOutOfFreeSpins) {
    IstermereDrawnMachine screen;
    IstermereProbe& m = screen.M();
    // Nothing has been spun or set yet, so this pass shows the machine as it stands after loading.
    screen.Begin();
    m.DrawReelOverlay();
    m.DrawExtraAnimations();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(screen.Count("FreeSpins/Normal/Reel" + std::to_string(n) + ".png"), 1) << n;
    EXPECT_EQ(screen.Count("FreeSpins/Normal/MeterFrame.png"), 1);
    // A new machine starts with 2 ingredients, which is what the meter reads before any gathering.
    EXPECT_EQ(m.GetTextArea(0)->GetText(), "2") << "the ingredient meter";
    EXPECT_EQ(screen.TextQuads(0).size(), 1u);
    EXPECT_EQ(screen.TextQuads(8).size(), 0u) << "no free-spin meter outside free spins";
    // In free spins with the wealth potion: the free-spin meter, the sum and the question mark.
    m.SetInFreeSpins(true);
    m.SetPotion(T::PotionWealth);
    m.SetFreeSpinsLeft(7);
    // A cauldron multiplier of 3 and a wealth multiplier of 0, meaning none has arrived yet. The
    // question mark stands in its place, and areas 10 and 11 both read "3:" because 3 + 0 is 3.
    m.SetMultipliers(3, 0);
    m.SetPhaseNow(PhaseShowingWin);
    screen.Begin();
    m.DrawExtraAnimations();
    // The ingredient meter is not drawn during free spins; the free-spin meter in area 8 shows
    // instead.
    EXPECT_EQ(screen.TextQuads(0).size(), 0u);
    EXPECT_EQ(m.GetTextArea(8)->GetText(), "7");
    EXPECT_EQ(screen.TextQuads(8).size(), 1u);
    EXPECT_EQ(screen.Count("WealthPotion/PlusEqualsGraphic.png"), 1);
    EXPECT_EQ(screen.Count("WealthPotion/QuestionMark.png"), 1);
    EXPECT_EQ(m.GetTextArea(10)->GetText(), "3:");
    EXPECT_EQ(m.GetTextArea(11)->GetText(), "3:");
    EXPECT_EQ(screen.TextQuads(10).size(), 1u);
    EXPECT_EQ(screen.TextQuads(11).size(), 1u);
    // Another potion: the multiplier label and one multiplier.
    m.SetPotion(T::PotionNone);
    screen.Begin();
    m.DrawExtraAnimations();
    // The label's file lies in the longevity folder, yet it is also drawn when the round has no
    // potion.
    EXPECT_EQ(screen.Count("LongevityPotion/MultiplierText.png"), 1);
    EXPECT_EQ(m.GetTextArea(9)->GetText(), "3:");
    EXPECT_EQ(screen.TextQuads(9).size(), 1u);
    screen.Begin();
    m.DrawReelPlate();
    // The plate's name is asked of the machine, so the check follows whichever plate it uses in
    // free spins.
    EXPECT_EQ(QuadsOfTexture(screen.Driver().Draw().GetQuads(), m.GetFreeSpinReelPlateName()).size(), 1u);
}

} // namespace
