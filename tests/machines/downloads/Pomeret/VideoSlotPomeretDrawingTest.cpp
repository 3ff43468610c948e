// The Pomeret machine's drawing with an image for every texture of its manifest: the door pick's
// doors (the one under the pointer lit), directions and pick count; the escape's doors, prompt and
// girl; the bat button in its four looks; the wild reel over reel 5 until the next spin.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <string>

using P = VideoSlotPomeret;

namespace {

// The machine's textures come under two roots: the wild reel's are asked for under Gfx, while both
// bonus games and the bat button are asked for under BonusGfx. A texture counted under the wrong
// root gives 0.
const std::string Gfx = "Downloads/Downloads07/Pomeret/Gfx/";
const std::string BonusGfx = "../../Slots/Downloads/Downloads07/Pomeret/Gfx/";

// Each call opens a new frame and runs the draw once, so the result belongs to that draw alone and
// an expected 1 means drawn exactly once. No game time passes here: states and animations stay
// where the test left them.
template <class Draw> int QuadsOf(HeadlessMachineDriver& driver, const std::string& texture, Draw draw) {
    driver.Draw().BeginFrame();
    draw();
    return driver.Draw().CountQuads(texture);
}

// The images are registered before Load. A failed load is reported with EXPECT_TRUE because
// ASSERT_TRUE needs a function that returns void.
PomeretProbe* StartLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<PomeretProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Pomeret/VideoSlotPomeret.assets")) {
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        if (name.rfind("Downloads/Downloads07/Pomeret/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
        // Names under Slots/ are registered with ../../ in front, which makes them begin exactly
        // as BonusGfx does; without it the counts under BonusGfx would find no image.
        if (name.rfind("Slots/Downloads/Downloads07/Pomeret/Gfx/", 0) == 0 && name.find(".png") != std::string::npos)
            driver.Draw().AddImageFile("../../" + name, 8, 8);
    }
    EXPECT_TRUE(driver.Load());
    return m;
}

} // namespace

TEST(VideoSlotPomeretDrawingTest, TheDoorPickShowsItsDoorsTheLitOneDirectionsAndPicksLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetBetAndLines(1, 25);
    // The stops must be set before the bonus opens, since the count of trigger symbols becomes the
    // number of picks: three here, hence PickNumbers/3.png below.
    m->ShowStops({7, 7, 7, 1, 40});
    m->EnterBonusOfKind(P::BonusDoorPick);
    auto draw = [m] { m->DrawBonusGameScreen(); };
    m->PointAtDoor(1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Background.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Doors/DoorMO.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Doors/Door.01.png", draw), 0) << "the lit door in its place";
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Doors/Door.00.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Directions.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/PickNumbers/3.png", draw), 1);
    // The pointer is still on door 1, so this click picks it: the picks left go from 3 to 2 and
    // the directions disappear.
    m->Release();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/PickNumbers/2.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "Bonus1/Directions.png", draw), 0);
    // The deal is not seeded, so the expected texture is worked out from what lies behind door 1.
    // It is frame 00 because no game frame has run since the click.
    const std::string opening =
        m->GetDoorContent(1) == VideoSlotPomeretTables::DoorExit
            ? "Bonus1/Doors/ExitDoorOpen/ExitDoorOpen.00.png"
            : "Bonus1/Doors/" + std::string(VideoSlotPomeretTables::MonsterNames[m->GetDoorContent(1)]) + "DoorOpen/" +
                  std::string(VideoSlotPomeretTables::MonsterNames[m->GetDoorContent(1)]) + "DoorOpen.00.png";
    EXPECT_EQ(QuadsOf(driver, BonusGfx + opening, draw), 1) << opening;
}

TEST(VideoSlotPomeretDrawingTest, TheEscapeShowsItsDoorsThePromptAndTheGirl) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetBetAndLines(1, 25);
    m->ShowStops({7, 7, 7, 1, 40});
    m->EnterBonusOfKind(P::BonusEscape);
    auto draw = [m] { m->DrawBonusGameScreen(); };
    m->PointAway();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BONUS2/Background.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BONUS2/Directions.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BONUS2/Girl/GirlLeft.00.png", draw), 1);
    // The first click only dismisses the directions, wherever the pointer is.
    m->Release();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BONUS2/SelectADoor.png", draw), 1);
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BONUS2/Directions.png", draw), 0);
    // With the pointer off the doors each one shows a plain texture, so the three styles together
    // must add up to all 15. Styles run from 0 to 2 and their files from 1 to 3.
    int doors = 0;
    for (int s = 1; s <= 3; ++s)
        doors += QuadsOf(driver, BonusGfx + "BONUS2/Door" + std::to_string(s) + ".png", draw);
    EXPECT_EQ(doors, 15);
    m->PointAtEscapeDoor(7);
    const std::string lit = BonusGfx + "BONUS2/Door" + std::to_string(m->GetEscapeDoor(7).style + 1) + "MO.png";
    EXPECT_EQ(QuadsOf(driver, lit, draw), 1);
}

TEST(VideoSlotPomeretDrawingTest, TheBatButtonShowsItsFourLooks) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    auto draw = [m] { m->DrawForeground(); };
    m->PointAway();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BatButton/BatsButtonOn.png", draw), 1);
    m->PointAtBatButton();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BatButton/BatsButtonOnSelect.png", draw), 1);
    EXPECT_TRUE(m->IsBatButtonHovered());
    // The collect key switches the button from on to off while the pointer stays on it, so the
    // looks are visited as on, on lit, off lit, off.
    ASSERT_TRUE(m->HandleCollectKey());
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BatButton/BatsButtonOffSelect.png", draw), 1);
    m->PointAway();
    EXPECT_EQ(QuadsOf(driver, BonusGfx + "BatButton/BatsButtonOff.png", draw), 1);
    EXPECT_FALSE(m->IsBatButtonHovered());
}

TEST(VideoSlotPomeretDrawingTest, TheWildReelShowsOverReelFiveUntilTheNextSpin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    // The frames of the wild reel drawn in one frame of the game.
    auto framesDrawn = [&driver, m] {
        driver.Draw().BeginFrame();
        m->DrawReelOverlay();
        // Any frame of the animation may be showing, so all of them are added up: 1 means a single
        // frame is drawn, whichever it is.
        int n = 0;
        for (int f = 0; f < VideoSlotPomeretTables::WildReelFrames; ++f)
            n += driver.Draw().CountQuads(Gfx + "WildReel/WildReel." + FormatTwoDigits(f) + ".png");
        return n;
    };
    EXPECT_EQ(framesDrawn(), 0);
    // Reels count from 0, so 4 is reel 5. Three wild cells still give one quad, not one for each
    // cell.
    for (int cell = 1; cell <= 3; ++cell)
        m->SetWildCell(4, cell, true);
    EXPECT_EQ(framesDrawn(), 1);
    driver.Frame(10);
    EXPECT_EQ(framesDrawn(), 1) << "one frame at a time, through the win display";
    // Called directly, so the wild reel must go at the start of the spin itself, with no reel
    // having turned.
    m->OnSpinStarted();
    EXPECT_EQ(framesDrawn(), 0);
}
