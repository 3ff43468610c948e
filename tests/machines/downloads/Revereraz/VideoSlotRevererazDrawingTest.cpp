// The Revereraz haunted-house bonus drawn with an image for every texture of its manifest: the house
// with the lit window under the pointer while a window is chosen; the floor with its objects' stills,
// the pick marks over them while the teen waits to start, the teen, a skull for each pick left; the
// marks gone while the teen reacts to a pick; the final box over the floor and the teen.
#include "machines/downloads/Revereraz/VideoSlotRevereraz.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Revereraz/RevererazProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace RevererazTesting;

namespace {

const std::string RevererazGfx = VideoSlotRevereraz::ImageFolder;

// The machine loaded with every image of its manifest, the bonus opened at 1 credit on 20 lines.
RevererazProbe* OpenHouseWithImages(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<RevererazProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Revereraz/VideoSlotRevereraz.assets"))
        if (name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos)
            driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    EXPECT_TRUE(driver.Insert("50"));
    m->SetWindow(Quiet);
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    return m;
}

void DrawHouse(HeadlessMachineDriver& driver, RevererazProbe& m) {
    driver.Draw().BeginFrame();
    m.DrawBonusGameScreen();
}

// The first quad this frame whose image name starts with `prefix` (under the machine's folder): its
// place in the draw order, -1 when none.
int FirstOrder(HeadlessMachineDriver& driver, const std::string& prefix) {
    const auto& quads = driver.Draw().GetQuads();
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].textureName.rfind(RevererazGfx + prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

int LastOrder(HeadlessMachineDriver& driver, const std::string& prefix) {
    const auto& quads = driver.Draw().GetQuads();
    for (size_t i = quads.size(); i-- > 0;)
        if (quads[i].textureName.rfind(RevererazGfx + prefix, 0) == 0) return static_cast<int>(i);
    return -1;
}

int Count(HeadlessMachineDriver& driver, const std::string& name) {
    return driver.Draw().CountQuads(RevererazGfx + name);
}

std::string Still(int floor, int object) {
    return std::string("Bonus/Scares/") + T::FloorFolders[floor] + "/" + T::ObjectNames[floor][object] + "/" +
           T::ObjectStills[floor][object];
}

} // namespace

TEST(VideoSlotRevererazDrawingTest, TheHouseLightsTheWindowUnderThePointerAlone) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    RevererazProbe* m = OpenHouseWithImages(driver);
    ASSERT_EQ(m->GetFeatureState(), VideoSlotRevereraz::FeatureStateWindowChoice);
    for (int w = 0; w < T::WindowCount; ++w) {
        SCOPED_TRACE(w);
        m->PointAtWindow(w);
        DrawHouse(driver, *m);
        EXPECT_EQ(FirstOrder(driver, "Bonus/Intro.jpg"), 0);
        EXPECT_EQ(FirstOrder(driver, "Bonus/Window"), 1);
        EXPECT_EQ(LastOrder(driver, "Bonus/Window"), 1) << "one window lit";
        const std::string lit = "Bonus/Window" + std::string(w < 9 ? "0" : "") + std::to_string(w + 1) + ".jpg";
        EXPECT_EQ(Count(driver, lit), 1);
    }
    RevererazProbe::PointAtPixels(20, 20); // between the windows
    DrawHouse(driver, *m);
    EXPECT_EQ(FirstOrder(driver, "Bonus/Intro.jpg"), 0);
    EXPECT_EQ(FirstOrder(driver, "Bonus/Window"), -1);
}

TEST(VideoSlotRevererazDrawingTest, TheFloorShowsItsStillsTheMarksTheTeenAndASkullForEachPickLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    RevererazProbe* m = OpenHouseWithImages(driver);
    m->ClickWindow(4);
    RevererazProbe::PointAtPixels(5, 5);
    m->Release(); // past the numbers, straight to the floor
    ASSERT_EQ(m->GetFeatureState(), VideoSlotRevereraz::FeatureStateFloorPlay);
    const int floor = m->GetHouseFloor();
    const int objects = T::ObjectCounts[floor];
    const int picks = m->GetPicksLeft();
    ASSERT_GT(picks, 1);
    ASSERT_TRUE(m->IsTeenStartIdle());
    DrawHouse(driver, *m);
    EXPECT_EQ(FirstOrder(driver, T::FloorBackgrounds[floor]), 0);
    int lastStill = 0;
    for (int o = 0; o < objects; ++o) {
        SCOPED_TRACE(o);
        const int still = FirstOrder(driver, Still(floor, o));
        EXPECT_GT(still, lastStill) << "the stills in object order, over the floor";
        lastStill = still;
    }
    EXPECT_EQ(Count(driver, "Bonus/Select.png"), objects) << "a mark on every object";
    EXPECT_GT(FirstOrder(driver, "Bonus/Select.png"), lastStill);
    const int teen = FirstOrder(driver, "Bonus/Teen/Start/Start_");
    EXPECT_GT(teen, LastOrder(driver, "Bonus/Select.png"));
    EXPECT_EQ(Count(driver, "Bonus/Skull.png"), picks);
    EXPECT_GT(FirstOrder(driver, "Bonus/Skull.png"), teen);
    EXPECT_EQ(FirstOrder(driver, "Bonus/FinalBonus.png"), -1);

    // A pick: once the teen reacts the marks are gone and a skull fewer shows.
    m->ClickObject(1);
    ASSERT_EQ(m->GetCurrentPick(), 1);
    m->Age(1001);
    m->UpdateBonus();
    ASSERT_TRUE(m->IsReacting());
    DrawHouse(driver, *m);
    EXPECT_EQ(Count(driver, "Bonus/Select.png"), 0);
    EXPECT_EQ(FirstOrder(driver, "Bonus/Teen/Start/"), -1);
    EXPECT_GT(FirstOrder(driver, "Bonus/Teen/Scared" + std::to_string(m->GetReactionLevel() + 1) + "/"), lastStill);
    EXPECT_EQ(Count(driver, "Bonus/Skull.png"), picks - 1);
    EXPECT_GT(FirstOrder(driver, Still(floor, 1)), 0) << "the picked object's still, without its movie";
}

TEST(VideoSlotRevererazDrawingTest, TheFinalBoxLiesOverTheFloorAndTheTeenWithoutMarksOrSkulls) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    RevererazProbe* m = OpenHouseWithImages(driver);
    m->SetFloor(2);
    m->SetPicksLeft(3);
    m->SetFeatureState(VideoSlotRevereraz::FeatureStateFinal);
    DrawHouse(driver, *m);
    EXPECT_EQ(FirstOrder(driver, T::FloorBackgrounds[2]), 0);
    for (int o = 0; o < T::ObjectCounts[2]; ++o)
        EXPECT_GT(FirstOrder(driver, Still(2, o)), 0) << o;
    const int teen = FirstOrder(driver, "Bonus/Teen/");
    EXPECT_GT(teen, LastOrder(driver, "Bonus/Scares/"));
    EXPECT_GT(FirstOrder(driver, "Bonus/FinalBonus.png"), teen);
    EXPECT_EQ(Count(driver, "Bonus/Select.png"), 0);
    EXPECT_EQ(Count(driver, "Bonus/Skull.png"), 0);
}
