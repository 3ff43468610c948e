// The Ferrowick bonus screen drawn with an image for every picture of its manifest: the field of each
// round with its background, key and prompt, the can under the pointer lit and sounded, the Hot Dog key's
// highlight on the row of the hot dogs found with the diamond's picture, and the end box fading in.
#include "machines/downloads/Ferrowick/VideoSlotFerrowick.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Ferrowick/FerrowickProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace FerrowickTesting;

namespace {

// The first quad of a texture in the frame drawn last: its alpha, -1 when not drawn.
float FerrowickAlphaOf(HeadlessMachineDriver& driver, const std::string& texture) {
    for (const auto& quad : driver.Draw().GetQuads())
        if (quad.textureName == texture) return quad.alpha;
    return -1.0f;
}

std::string Art(const std::string& name) {
    return VideoSlotFerrowick::BonusImage(name);
}

} // namespace

TEST(VideoSlotFerrowickDrawingTest, TheTrashCanFieldLightsTheCanUnderThePointer) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<FerrowickProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(TrashTrigger);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonusGameNow();
    driver.Frame();
    EXPECT_GT(FerrowickAlphaOf(driver, Art("TrashBonus/Background.jpg")), 0.0f);
    EXPECT_GT(FerrowickAlphaOf(driver, Art("TrashBonus/TrashKey.png")), 0.0f);
    EXPECT_GT(FerrowickAlphaOf(driver, Art("TrashBonus/TrashInstructions.png")), 0.0f);
    EXPECT_LT(FerrowickAlphaOf(driver, Art("HotDogBonus/Background.jpg")), 0.0f);
    m->ClickNowhere();
    const std::string look = "TrashCans/Can" + std::to_string(m->GetCan(5).look + 1);
    SetMousePosition(T::CanPositions[5].x / 1024.0f, T::CanPositions[5].y / 768.0f);
    const size_t sounds = m->GetOwnSoundsPlayed().size();
    driver.Frame();
    EXPECT_EQ(m->GetSelectedCan(), 5);
    EXPECT_GT(FerrowickAlphaOf(driver, Art(look + "MO.png")), 0.0f);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), sounds + 1);
    EXPECT_EQ(m->GetOwnSoundsPlayed().back(), F_::SampleMouseOver);
    EXPECT_GT(FerrowickAlphaOf(driver, Art(m->GetPromptChoice() == 0 ? "ChooseATrashCan.png" : "PickATrashCan.png")),
              0.0f);
    // Staying on it sounds nothing more.
    driver.Frame();
    EXPECT_EQ(m->GetOwnSoundsPlayed().size(), sounds + 1);
}

TEST(VideoSlotFerrowickDrawingTest, TheHotDogKeyLightsTheRowOfTheHotDogsFoundAndTheEndBoxFadesIn) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<FerrowickProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("100"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(HotDogTrigger);
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonusGameNow();
    FillHotDogs(m, {{Skunk}, {Diamond}, {Dog, Dog, Dog}, {}, {Dog, Dog, Dog, Dog, Dog, Dog, Dog}});
    EXPECT_GE(m->GetPopupTextCount(), 7u);
    PickCans(driver, m, {2, 1});
    bool lit = false;
    for (int i = 0; i < 200 && !lit; ++i) {
        driver.Frame();
        lit = FerrowickAlphaOf(driver, Art("HotDogBonus/3HotDogsBlink.png")) > 0.0f;
    }
    EXPECT_TRUE(lit);
    EXPECT_GT(FerrowickAlphaOf(driver, Art("HotDogBonus/DiamondFound.png")), 0.0f);
    PickCans(driver, m, {0});
    ASSERT_EQ(m->GetBonusState(), F_::HotDogEndBox);
    driver.Frame();
    const float faded = FerrowickAlphaOf(driver, Art("EndBox.png"));
    EXPECT_FLOAT_EQ(faded, 1.0f);
    EXPECT_EQ(m->BonusTotal(), 120);
}
