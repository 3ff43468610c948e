// The Lantrove bonus round drawn with an image for every picture of its manifest: the choice with the
// option under the pointer lit, Memory Match's cards by their state (at rest face down, the turned card's
// frame, the hover highlight) under its meters, Pick-A-Pair's deal fading in under the round's start
// picture, and the completion screen.
#include "machines/downloads/LantroveRemastered/VideoSlotLantroveRemastered.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tests/machines/downloads/LantroveRemastered/LantroveRemasteredProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace LantroveRemasteredTesting;
using L = VideoSlotLantroveRemastered;

namespace {

const std::string BonusArt = "Downloads07/Lantrove/Gfx/Bonus/";
const std::string BonusFiles = "../../Slots/Downloads/Downloads07/Lantrove/Gfx/Bonus/";

// The first quad of a texture in the frame drawn last: its alpha, -1 when not drawn.
float AlphaOf(HeadlessMachineDriver& driver, const std::string& texture) {
    for (const auto& quad : driver.Draw().GetQuads())
        if (quad.textureName == texture) return quad.alpha;
    return -1.0f;
}

} // namespace

TEST(VideoSlotLantroveRemasteredDrawingTest, TheChoiceLightsTheOptionUnderThePointer) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    SetMousePosition(613.0f / 1024.0f, 429.0f / 768.0f);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredIndex(), 1);
    EXPECT_GT(AlphaOf(driver, BonusArt + "Selector.png"), 0.0f);
    EXPECT_GT(AlphaOf(driver, BonusArt + "PickAPairMo.jpg"), 0.0f);
    EXPECT_LT(AlphaOf(driver, BonusArt + "MemoryMatchMo.jpg"), 0.0f);
    EXPECT_EQ(m->GetLastPlayedSound(), "../../Slots/Downloads/Downloads07/Lantrove/Sounds/Bonus/WixomMouseover.ogg");
    // Off the options nothing is lit and nothing sounds.
    const int sounds = m->GetPlayedSoundCount();
    SetMousePosition(0.5f, 0.05f);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredIndex(), -1);
    EXPECT_LT(AlphaOf(driver, BonusArt + "PickAPairMo.jpg"), 0.0f);
    EXPECT_EQ(m->GetPlayedSoundCount(), sounds);
}

TEST(VideoSlotLantroveRemasteredDrawingTest, MemoryMatchDrawsItsCardsByTheirState) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    m->ClickOption(0);
    Wait(501);
    driver.Frame();
    m->SetFaces(Couples);
    driver.Frame();
    EXPECT_GT(AlphaOf(driver, BonusFiles + "MemoryWelcome.png"), 0.0f);
    EXPECT_GT(AlphaOf(driver, BonusFiles + "MeterOverlay.png"), 0.0f);
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(1, 0)), 15) << "every card face down";
    StartMemoryMatch(driver, m);
    EXPECT_LT(AlphaOf(driver, BonusFiles + "MemoryWelcome.png"), 0.0f);
    m->ClickCard(4);
    Wait(33 * 20 - 16);
    driver.Frame(); // step 20: the face's flip frame 20
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(3, 20)), 1);
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(1, 0)), 14);
    SettleCards(driver, m);
    SetMousePosition(227.5f / 1024.0f, 226.5f / 768.0f);
    driver.Frame();
    EXPECT_EQ(m->GetHoveredIndex(), 0);
    EXPECT_EQ(CountQuads(driver, BonusFiles + "CardMo.png"), 1);
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(3, 24)), 1) << "the open card face up";
}

// From the click on, every frame draws the clicked card at its place: the wind-up and the face's flip
// frame of the step its clock has reached (a step a 33 ms), then the face up once the turn is over.
TEST(VideoSlotLantroveRemasteredDrawingTest, AClickedCardShowsOnEveryFrameOfItsTurn) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().FrameMs(10));
    auto* m = driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    m->ClickOption(0);
    Wait(501);
    driver.Frame();
    m->SetFaces(Couples);
    StartMemoryMatch(driver, m);
    m->ClickCard(4); // face 3
    ASSERT_EQ(m->GetBonusState(), L::BonusCardFlip);
    for (uint32_t elapsed = 10; elapsed <= 1300; elapsed += 10) {
        driver.Frame();
        const int step = std::min(35, static_cast<int>(elapsed / 33));
        const std::string shown = L::FlipFrame(3, step < 35 ? step : 24);
        SCOPED_TRACE(std::to_string(elapsed) + " ms after the click, step " + std::to_string(step));
        EXPECT_EQ(CountQuads(driver, shown), step == 0 ? 15 : 1) << shown;
        EXPECT_EQ(CountQuads(driver, L::FlipFrame(1, 0)), step == 0 ? 15 : 14) << "the cards face down";
        bool atItsPlace = false;
        for (const auto& quad : driver.Draw().GetQuads())
            if (quad.textureName == shown) {
                const QuadScreenRect r = ScreenRectOf(quad);
                atItsPlace = atItsPlace || (std::abs(r.CentreX() * 1024.0f - T::CardCentreX(4)) < 1.0f &&
                                            std::abs(r.CentreY() * 768.0f - T::CardCentreY(4)) < 1.0f);
            }
        EXPECT_TRUE(atItsPlace);
    }
    EXPECT_EQ(m->GetBonusState(), L::BonusAwaitPick) << "the first card open, waiting for its partner";
}

TEST(VideoSlotLantroveRemasteredDrawingTest, PickAPairDealsItsCardsFadingInUnderTheRoundsPicture) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<LantroveRemasteredProbe>();
    AddManifestImages(driver);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    m->SetBetAndLines(1, 20);
    m->SetWindow(Quiet);
    m->EnterBonusGameNow();
    m->ClickOption(1);
    Wait(501);
    driver.Frame();
    EXPECT_GT(AlphaOf(driver, BonusArt + "Welcome.png"), 0.0f);
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(1, 0)), 0) << "no card on the welcome";
    m->ClickNowhere();
    Wait(510 - 16);
    driver.Frame(); // 510 ms of the deal: alpha 102 / 255
    EXPECT_NEAR(AlphaOf(driver, L::FlipFrame(1, 0)), 102.0f / 255.0f, 1e-4);
    EXPECT_EQ(CountQuads(driver, L::FlipFrame(1, 0)), 15);
    EXPECT_GT(AlphaOf(driver, BonusArt + "Round1Start.png"), 0.0f);
    EXPECT_GT(AlphaOf(driver, BonusArt + "Round1Icon.png"), 0.0f);
    // The completion screen over the board.
    m->SetBonusState(L::BonusComplete);
    driver.Frame();
    EXPECT_GT(AlphaOf(driver, BonusFiles + "BonusComplete.png"), 0.0f);
}
