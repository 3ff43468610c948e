// The Vozovera pop-up and patch drawn with an image for every texture of the manifest: the pop-up's
// pumpkins (the one under the pointer in its lit picture) and prompt while a pumpkin is chosen, the
// chosen pumpkin lit and fading out under its prize fading in; the patch's pumpkins in their state's
// frames with the prompt while a pick is awaited.
#include "machines/downloads/Vozovera/VideoSlotVozovera.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vozovera/VozoveraProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace VozoveraTesting;

namespace {

const std::string Gfx = "Downloads08/Vozovera/Gfx/";

VozoveraProbe* StartWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<VozoveraProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Vozovera/VideoSlotVozovera.assets"))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    return m;
}

// The alpha of the first quad of an image this frame (-1 when it is not drawn).
float AlphaOf(HeadlessMachineDriver& driver, const std::string& name) {
    for (const auto& quad : driver.Draw().GetQuads())
        if (quad.textureName == Gfx + name) return quad.alpha;
    return -1.0f;
}

} // namespace

TEST(VideoSlotVozoveraDrawingTest, ThePopUpLightsThePumpkinUnderThePointerThenFadesThePrizeIn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartWithImages(driver);
    ASSERT_TRUE(m->CheckInGameBonusTrigger());
    m->EnterInGameBonusNow();
    for (int i = 0; i < 2000 && m->GetFeatureStep() != V::StepChoosePumpkin; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetScreen(), ScreenInGameBonus);
    m->SetPrizes(V::PrizePumpkinPatch, V::PrizeFreeSpins);
    m->PointAtPixel(640.0f, 257.0f);
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    EXPECT_EQ(AlphaOf(driver, "PopUp/PopUp.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinLeft.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinLeftMO.png"), -1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinRightMO.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinRight.png"), -1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/ChooseAPumpkin.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/10FreeSpins.png"), -1.0f);
    m->ReleaseOnPopUp();
    // Once the 600 ms reveal is over: the chosen pumpkin lit and gone, the other plain, its prize shown.
    driver.Frame(60);
    ASSERT_EQ(m->GetFeatureStep(), V::StepChoiceShown);
    m->PointAtPixel(394.5f, 255.5f);
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinRightMO.png"), 0.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinLeft.png"), 0.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinLeftMO.png"), -1.0f) << "only the chosen pumpkin is lit";
    EXPECT_EQ(AlphaOf(driver, "PopUp/10FreeSpins.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "PopUp/PumpkinPatchBonus.png"), -1.0f);
}

TEST(VideoSlotVozoveraDrawingTest, ThePatchDrawsItsPumpkinsInTheirStatesFramesAndThePrompt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartWithImages(driver);
    m->OpenBonus();
    m->HoverPumpkin(4);
    driver.Draw().BeginFrame();
    m->DrawBonusGameScreen();
    const auto& p = m->GetPumpkin(4);
    const std::string hovered = VideoSlotVozovera::HoverFrameName(p.look, p.frame);
    bool found = false;
    for (const auto& quad : driver.Draw().GetQuads())
        found = found || quad.textureName == hovered;
    EXPECT_TRUE(found) << hovered;
    const char* prompts[3] = {"ChooseAPumpkin.png", "PickAPumpkin.png", "SelectAPumpkin.png"};
    EXPECT_EQ(AlphaOf(driver, std::string("BonusRound/") + prompts[m->GetPromptVariant()]), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "BonusRound/Background.png"), 1.0f);
    EXPECT_EQ(AlphaOf(driver, "BonusRound/Congrats.png"), -1.0f);
}
