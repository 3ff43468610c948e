// The Hesterwick machine's drawing with its stand-in images: nothing on the reels before a card is
// dealt, the picker over the reels while the lucky numbers are picked, the lucky balls, check marks
// and lamps on the plate, the letters' ball numbers, and the bonus screen's ball choice, card, tube
// and congratulations panel.
#include "machines/downloads/Hesterwick/VideoSlotHesterwick.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Hesterwick/HesterwickProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using V = VideoSlotHesterwick;
const std::string Gfx = "Downloads/Downloads09/Hesterwick/Gfx/";

void AddImages(HeadlessMachineDriver& driver) {
    for (const std::string& name : ManifestPaths("machines/downloads/Hesterwick/VideoSlotHesterwick.assets"))
        if (name.rfind("Downloads/Downloads09/Hesterwick/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
}

void DrawOnce(HeadlessMachineDriver& driver, HesterwickProbe& m) {
    driver.Draw().BeginFrame();
    m.Draw();
}

int Quads(HeadlessMachineDriver& driver, const std::string& image) {
    return driver.Draw().CountQuads(Gfx + image);
}

} // namespace

TEST(VideoSlotHesterwickDrawingTest, TheReelScreenShowsTheCardsState) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn());
    AddImages(driver);
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    // No card yet: empty reels, no lucky balls.
    DrawOnce(driver, *m);
    EXPECT_EQ(Quads(driver, "Symbols/Cherries.png") + Quads(driver, "Symbols/dabbers.png") +
                  Quads(driver, "Symbols/card.png"),
              0);
    EXPECT_EQ(Quads(driver, "Symbols/Ball_B.png"), 0);
    EXPECT_EQ(Quads(driver, "TubesOverlay.png"), 1);

    // The picker: its heading, the five balls on it and on the plate, ten arrows, Play, Randomize.
    ASSERT_TRUE(driver.Insert("20"));
    DrawOnce(driver, *m);
    EXPECT_EQ(Quads(driver, "LuckyNumberPickScreen/PickYourNumbers.png"), 1);
    EXPECT_EQ(Quads(driver, "Symbols/Ball_O.png"), 2);
    EXPECT_EQ(Quads(driver, "LuckyNumberPickScreen/ArrowHigher.png"), 5);
    EXPECT_EQ(Quads(driver, "LuckyNumberPickScreen/ArrowLower.png"), 5);
    EXPECT_EQ(Quads(driver, "LuckyNumberPickScreen/Play.png"), 1);
    EXPECT_EQ(Quads(driver, "LuckyNumberPickScreen/Random.png"), 1);
    EXPECT_EQ(Quads(driver, "Symbols/Cherries.png"), 0) << "the reels wait under the picker";

    // Confirmed: the reels, the lucky balls with a check on the called one, a lamp per number.
    m->ConfirmLuckyNumbersNow();
    m->SetLuckyNumbers({5, 16, 31, 46, 61});
    m->SetCalledNumbers({5, 75, 40});
    m->ShowStops({4, 9, 4, 0, 4}); // B, N and O in view
    m->SetBallNumbers({7, 20, 38, 50, 72});
    DrawOnce(driver, *m);
    EXPECT_EQ(Quads(driver, "PickYourNumbers.png"), 0);
    EXPECT_EQ(Quads(driver, "Check.png"), 1);
    for (const char* lamp :
         {"SelectedNumbers/Selected.05.jpg", "SelectedNumbers/Selected.75.jpg", "SelectedNumbers/Selected.40.jpg"})
        EXPECT_EQ(Quads(driver, lamp), 1) << lamp;
    EXPECT_EQ(Quads(driver, "SelectedNumbers/Selected.41.jpg"), 0);
    // B's lucky 05 on the plate (tens "0", units "5"); the B ball on reel 1 shows 07, N shows 38.
    EXPECT_GE(Quads(driver, "LargeBingoBallNumbers/BallsFontRight.7.png"), 1);
    EXPECT_GE(Quads(driver, "LargeBingoBallNumbers/BallsFontLeft.3.png"), 2) << "31 on the plate, 38 on reel 3";
    EXPECT_GE(Quads(driver, "LargeBingoBallNumbers/BallsFontRight.8.png"), 1);
    EXPECT_EQ(Quads(driver, "Symbols/Ball_B.png"), 2) << "the plate's ball and reel 1's";
    // The lamp of 75 sits in the third column of row 24.
    const VarnixPoint lamp = V::LampPoint(75);
    EXPECT_NEAR(lamp.x * 1024.0f, 980.5f + 32.0f, 0.1f);
    EXPECT_NEAR(lamp.y * 768.0f, 16.5f + 12.0f * 24.0f + 9.0f * 4.0f, 0.1f);
}

TEST(VideoSlotHesterwickDrawingTest, TheBonusScreenDrawsEachStep) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().FrameMs(40));
    AddImages(driver);
    auto* m = driver.Start<HesterwickProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("20"));
    m->ConfirmLuckyNumbersNow();
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    std::vector<int32_t> called;
    for (int cell : {0, 1, 2, 3, 4})
        called.push_back(m->GetCard().GetCell(cell).number);
    m->SetCalledNumbers(called);
    DrawOnce(driver, *m);
    EXPECT_EQ(Quads(driver, "Bonus/BonusBack.jpg"), 1);
    EXPECT_EQ(Quads(driver, "Bonus/SelectBallBack.jpg"), 1);
    EXPECT_EQ(Quads(driver, "Bonus/TubeOverlay.png"), 1);
    EXPECT_EQ(Quads(driver, "Bonus/CongratsBack.jpg"), 0);
    m->ChooseBall(2);
    for (int i = 0; i < 20000 && m->GetBingoState() != V::BingoCongratulations; ++i)
        driver.Frame();
    ASSERT_EQ(m->GetBingoState(), V::BingoCongratulations);
    driver.Frame(30);
    DrawOnce(driver, *m);
    EXPECT_EQ(Quads(driver, "Bonus/SelectBallBack.jpg"), 0);
    EXPECT_EQ(Quads(driver, "Bonus/CongratsBack.jpg"), 1);
    EXPECT_EQ(Quads(driver, "Bonus/bingo01.jpg"), 1) << "column B complete: the ladder's first step lit";
    // The five daubed cells of column B, and four of the five balls in the tube: with the fifth ball
    // in the window the first stands 0.156 above the screen's top and is not drawn.
    EXPECT_EQ(Quads(driver, "Symbols/Ball_B.png"), 5 + 4);
}
