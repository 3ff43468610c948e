// The Yarrowin feature screens as drawn: the climb's intro (its pop-up, the tray and five closed
// backpacks; no climber below the first point), a backpack lit under the pointer, the climber and the
// camps it has stood on, an event pop-up fading in; the geode feature's rocks (the one under the
// pointer lit), a cracked prize, and the collect stones not picked shown grey at the end.
#include "machines/downloads/Yarrowin/VideoSlotYarrowin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Yarrowin/YarrowinProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

namespace T = VideoSlotYarrowinTables;
using V = VideoSlotYarrowin;
const std::string Gfx = "Downloads/Downloads09/Yarrowin/Gfx/";

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a quad.
YarrowinProbe* StartLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<YarrowinProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Yarrowin/VideoSlotYarrowin.assets"))
        if (name.rfind("Downloads/Downloads09/Yarrowin/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("5"));
    m->SetBetAndLines(1, 20);
    return m;
}

int Quads(HeadlessMachineDriver& driver, YarrowinProbe& m, const std::string& texture, bool climb) {
    driver.Draw().BeginFrame();
    if (climb)
        m.DrawBonusGameScreen();
    else
        m.DrawInGameBonusScreen();
    return driver.Draw().CountQuads(Gfx + texture);
}

float AlphaOf(HeadlessMachineDriver& driver, YarrowinProbe& m, const std::string& texture) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
    for (const Varnix2DQuad& q : driver.Draw().GetQuads())
        if (q.textureName == Gfx + texture) return q.alpha;
    return -1.0f;
}

} // namespace

TEST(VideoSlotYarrowinDrawingTest, TheClimbShowsItsPopupsBackpacksCampsAndClimber) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetWindow(
        {std::array<int, 5>{Bn, 3, Bn, 3, Bn}, std::array<int, 5>{2, 4, 2, 4, 2}, std::array<int, 5>{6, 7, 6, 7, 6}});
    m->PointAway();
    m->EnterClimb();
    EXPECT_EQ(Quads(driver, *m, "Bonus/BonusPlate.jpg", true), 1);
    EXPECT_EQ(Quads(driver, *m, "Bonus/Popup_Intro.png", true), 1);
    EXPECT_EQ(Quads(driver, *m, "Bonus/Popup_Backpacks.png", true), 1);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Quads(driver, *m, "Bonus/Backpack0" + std::to_string(i) + ".jpg", true), 1) << i;
        EXPECT_EQ(Quads(driver, *m, "Bonus/Backpack0" + std::to_string(i) + "MO.jpg", true), 0) << i;
    }
    EXPECT_EQ(Quads(driver, *m, "Bonus/Marker.png", true), 0) << "the climber is below the first point";
    m->PointAtBackpack(2);
    driver.Frame();
    EXPECT_EQ(Quads(driver, *m, "Bonus/Backpack03MO.jpg", true), 1);
    EXPECT_EQ(Quads(driver, *m, "Bonus/Backpack03.jpg", true), 0);

    // On the path past camp 0: the climber and the first camp, no backpacks.
    m->SetStage(V::ClimbWalk);
    m->SetClimber(8, 3, true);
    m->PointAway();
    for (int i = 0; i < 200 && m->GetClimberPosition() < 9; ++i)
        driver.Frame();
    EXPECT_EQ(Quads(driver, *m, "Bonus/Marker.png", true), 1);
    EXPECT_EQ(Quads(driver, *m, "Bonus/BaseCamp01.jpg", true), 1);
    EXPECT_EQ(Quads(driver, *m, "Bonus/BaseCamp02.jpg", true), 0);
    EXPECT_EQ(Quads(driver, *m, "Bonus/Backpack01.jpg", true), 0);

    // An event's pop-up fades in over 500 ms.
    m->SetStage(V::ClimbWalk);
    m->SetClimber(13, 0, true);
    for (int i = 0; i < 200 && m->GetFeatureStage() == V::ClimbWalk; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetFeatureStage(), V::ClimbEventPopup);
    const std::string popup = T::PopupFiles[T::EventPopup(m->GetClimbEvent())];
    const float early = AlphaOf(driver, *m, "Bonus/" + popup);
    EXPECT_GE(early, 0.0f);
    EXPECT_LT(early, 0.2f);
    driver.Frame(40);
    EXPECT_FLOAT_EQ(AlphaOf(driver, *m, "Bonus/" + popup), 1.0f);
}

TEST(VideoSlotYarrowinDrawingTest, TheGeodeFeatureShowsRocksPrizesAndGreyCollectStones) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetWindow(
        {std::array<int, 5>{3, Gd, Gd, Gd, 3}, std::array<int, 5>{2, 4, 2, 4, 2}, std::array<int, 5>{6, 7, 6, 7, 6}});
    m->PointAway();
    m->EnterGeode();
    driver.Frame();
    ASSERT_EQ(m->GetFeatureStage(), V::GeodePick);
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/Pickem.jpg", false), 15);
    int prize = 0;
    while (m->GetGeodeKind(prize) != T::GeodePrize)
        ++prize;
    m->PointAtCell(prize / 6, prize % 6);
    driver.Frame();
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/Pickem.jpg", false), 14);
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/PickemMO.jpg", false), 1);
    m->ReleaseGeode();
    for (int i = 0; i < 500 && m->GetFeatureStage() != V::GeodePick; ++i)
        driver.Frame();
    m->PointAway();
    driver.Frame();
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/Plain.jpg", false), 1);
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/Pickem.jpg", false), 14);
    // A collect stone ends it: the other four show grey as everything is shown.
    m->SetStage(V::GeodeShowAll);
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/CollectGray.jpg", false), 5);
    EXPECT_EQ(Quads(driver, *m, "Symbols/Geode/Plain.jpg", false), 10);
}
