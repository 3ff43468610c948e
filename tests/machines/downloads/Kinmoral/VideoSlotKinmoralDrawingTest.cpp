// The Kinmoral bonus screens drawn with an image for every picture of the manifest: the jungle's
// layers with the pouch under the pointer lit, the end box's message by the tigers hit, and the hunt's
// covers, move boxes and end boxes on the reel grid.
#include "machines/downloads/Kinmoral/VideoSlotKinmoral.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixUtilities.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Kinmoral/KinmoralFlows.h"
#include "tests/machines/downloads/Kinmoral/KinmoralProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string KinmoralArt = "Downloads/Downloads09/Kinmoral/Gfx/";

void AddKinmoralImages(HeadlessMachineDriver& driver) {
    for (const std::string& name : ManifestPaths("machines/downloads/Kinmoral/VideoSlotKinmoral.assets")) {
        const bool image = name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
        if (image && name.rfind("Downloads/Downloads09/Kinmoral/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    }
}

int QuadsOf(HeadlessMachineDriver& driver, const std::string& texture) {
    int n = 0;
    for (const auto& quad : driver.Draw().GetQuads())
        n += quad.textureName == texture;
    return n;
}

} // namespace

TEST(VideoSlotKinmoralDrawingTest, TheJungleLightsThePouchUnderThePointerAndTheEndBoxNamesTheTigers) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<KinmoralProbe>();
    AddKinmoralImages(driver);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenShoot();
    const float* r = VideoSlotKinmoralTables::PouchRects[2];
    SetMousePosition((r[0] + r[2] / 2.0f) / 800.0f, (r[1] + r[3] / 2.0f) / 600.0f);
    driver.Frame();
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/JUNGLE/Background.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/JUNGLE/FrontFoliage4.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/PouchBox.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/Pouch3Select.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/Pouch1Select.png"), 0);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/MouseFire.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/Bullet.png"), 0);
    // Picked: its shots show as bullets.
    m->ClickPouch(2);
    driver.Frame();
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "BONUS/Bullet.png"), m->GetPouchValue(2));
    // The end box says how many tigers were hit.
    const std::string box = KinmoralArt + "BONUS/EndBoxStuff/";
    const struct {
        int tigers;
        const char* message;
    } ends[] = {{0, "Sorry.png"}, {1, "CongratsTiger.png"}, {2, "CongratsTigers.png"}};
    for (const auto& end : ends) {
        m->ShowShootEndBox(end.tigers);
        driver.Frame();
        EXPECT_EQ(QuadsOf(driver, box + "EndBox.png"), 1);
        for (const char* message : {"Sorry.png", "CongratsTiger.png", "CongratsTigers.png"})
            EXPECT_EQ(QuadsOf(driver, box + message), std::string(message) == end.message ? 1 : 0)
                << end.tigers << " " << message;
    }
}

TEST(VideoSlotKinmoralDrawingTest, TheHuntCoversTheCellsAndMarksTheMoves) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    auto* m = driver.Start<KinmoralProbe>();
    AddKinmoralImages(driver);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->OpenHunt();
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 0, 0, 1, 0, 0, 0);
    driver.Frame();
    const std::string hunt = KinmoralArt + "InGameBonus/";
    // Every cell but the hunter's and the tiger's is covered.
    EXPECT_EQ(QuadsOf(driver, hunt + "AloneGrass.00.png"), 13);
    // From the top-left only down is a move: right is the tiger's cell.
    EXPECT_EQ(QuadsOf(driver, hunt + "MoveBox.png") + QuadsOf(driver, hunt + "MoveBoxBlink.png"), 1);
    EXPECT_EQ(QuadsOf(driver, hunt + "YourTurn.png"), 1);
    EXPECT_EQ(QuadsOf(driver, hunt + "EXIT.png") + QuadsOf(driver, hunt + "EXITBLINK.png"), 1);
    EXPECT_EQ(QuadsOf(driver, KinmoralArt + "KinmoralSlotCaseInGame.jpg"), 1);
    // The hunter in the middle, the tiger away: four moves.
    m->SetHunt(VideoSlotKinmoral::HunterTurn, 2, 1, 4, 2, 0, 0);
    driver.Frame();
    EXPECT_EQ(QuadsOf(driver, hunt + "MoveBox.png") + QuadsOf(driver, hunt + "MoveBoxBlink.png"), 4);
    // The end box: sorry when caught, congratulations on the exit.
    m->SetHunt(VideoSlotKinmoral::HuntEndBox, 2, 1, 2, 1, 30, 5);
    driver.Frame();
    EXPECT_EQ(QuadsOf(driver, hunt + "SorryBox.png"), 1);
    EXPECT_EQ(QuadsOf(driver, hunt + "CongratsBox.png"), 0);
    m->SetHunt(VideoSlotKinmoral::HuntEndBox, 4, 2, 0, 0, 30, 5);
    driver.Frame();
    EXPECT_EQ(QuadsOf(driver, hunt + "CongratsBox.png"), 1);
    EXPECT_EQ(QuadsOf(driver, hunt + "MoveBox.png"), 0);
}
