// What the Pestrova machine plays and draws: the trigger chimes rising one step a reel while a
// Strike (else Spare) line builds from reel 1, the win sound of the largest line win, and the bonus
// screen's pictures in each step of the bowling game.
#include "machines/downloads/Pestrova/VideoSlotPestrova.h"

#include "machines/downloads/Pestrova/PestrovaProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string Bonus = "Downloads08/Pestrova/Gfx/BonusRound/";

// The chimes played after each reel stops (the count of the spin's chimes after reels 1 to 5).
std::vector<int> ChimesAfterEachReel(PestrovaProbe& m, const PestrovaProbe::Window& window) {
    m.SetBetAndLines(1, 25);
    m.SetWindow(window);
    m.ClearFeatureStopSounds();
    std::vector<int> counts;
    for (int r = 0; r < 5; ++r) {
        m.SetReelDueToStop(r);
        m.PlayReelStopSound(r);
        counts.push_back(m.GetFeatureStopSoundCount());
    }
    return counts;
}

WinRecord LineWin(int symbol, int amount) {
    WinRecord w;
    w.kind = WinKindPayline;
    w.symbols = {symbol};
    w.amount = amount;
    return w;
}

} // namespace

TEST(VideoSlotPestrovaPresentationTest, TriggerChimesRiseWhileALineBuildsFromReelOne) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    ASSERT_TRUE(driver.Load());
    // Strike on reels 1 to 3 of line 1 and none on reel 4: chimes 1, 2 and 3, then nothing.
    EXPECT_EQ(ChimesAfterEachReel(*m, {{{Ball, Beer, Fries, Seven, Beer},
                                        {Strike, Strike, Strike, Ball, Strike},
                                        {Fries, Seven, Ball, Beer, Fries}}}),
              (std::vector<int>{1, 2, 3, 3, 3}));
    // Strike on reel 1 only and Spare on reels 1 and 2 of another line: the second chime is the Spare's.
    EXPECT_EQ(ChimesAfterEachReel(*m, {{{Strike, Beer, Fries, Seven, Beer},
                                        {Spare, Spare, Ball, Ball, Spare},
                                        {Fries, Seven, Ball, Beer, Fries}}}),
              (std::vector<int>{1, 2, 2, 2, 2}));
    // A wild builds no line.
    EXPECT_EQ(ChimesAfterEachReel(*m, {{{W, Beer, Fries, Seven, Beer},
                                        {Ball, Strike, Strike, Strike, Strike},
                                        {Fries, Seven, Ball, Beer, Fries}}}),
              (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(VideoSlotPestrovaPresentationTest, TheLargestLineWinChoosesTheSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    m->ClearWinList();
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->AddWinRecord(LineWin(Cherries, 10));
    m->AddWinRecord(LineWin(Fries, 40));
    m->AddWinRecord(LineWin(Seven, 40));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "PestrovaFries.ogg") << "the first of equal wins";
    // Five wilds: the wild's sound once, the wild-win flag cleared.
    m->SetWildWinFlag();
    m->AddWinRecord(LineWin(W, 4000));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "PestrovaWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
    m->ClearWinList();
    m->SetWildWinFlag();
    m->AddWinRecord(LineWin(Strike, 100));
    EXPECT_EQ(m->GetWinSoundName(), Sounds + "PestrovaStrike.ogg");
    EXPECT_TRUE(m->WildWinFlag()) << "a Strike win a wild never helped keeps whatever flag it has";
}

TEST(VideoSlotPestrovaPresentationTest, TheBonusScreenDrawsEachStep) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PestrovaProbe>();
    // An image for every texture of the manifest, so that each draw leaves a quad.
    for (const std::string& name : ManifestPaths("machines/downloads/Pestrova/VideoSlotPestrova.assets"))
        if (name.rfind("Downloads08/Pestrova/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->SetWindow(
        {{{Spare, Spare, Spare, Spare, Spare}, {Ball, Beer, Fries, Seven, Beer}, {Fries, Seven, Ball, Beer, Fries}}});
    ASSERT_TRUE(m->CheckBonusGameTrigger());
    m->EnterBonus();
    auto drawn = [&](const std::string& name) {
        driver.Draw().BeginFrame();
        m->DrawBonusGameScreen();
        return driver.Draw().CountQuads(Bonus + name);
    };
    // Before the first roll: the alley and ball at rest, the roll button, three rolls to come.
    m->PointAt(10, 10);
    EXPECT_EQ(drawn("Background.jpg"), 1);
    EXPECT_EQ(drawn("PestrovaBonus1024/alleyAnims/alleyStart.jpg"), 1);
    EXPECT_EQ(drawn("PestrovaBonus1024/ballAnims/bowlBallStart.png"), 1);
    EXPECT_EQ(drawn("3Rolls.png"), 1);
    EXPECT_EQ(drawn("RollButton.png") + drawn("RollButtonBlink.png"), 1);
    EXPECT_EQ(drawn("MultiplierBall.png"), 0);
    EXPECT_EQ(drawn("EndBox.png"), 0);
    m->PointAt(519, 648);
    EXPECT_EQ(drawn("RollButtonBlink.png"), 1) << "lit under the pointer";
    // 0 pins falling draw the 0-pin set; 6 pins in pattern 2 their own set; the last frame holds.
    m->SetBonusState(VideoSlotPestrova::PestrovaBonusPinsFalling);
    m->SetPins(0);
    EXPECT_EQ(drawn("PestrovaBonus1024/pinHitAnims/pins0.01.jpg"), 1);
    m->SetPins(6, 1);
    EXPECT_EQ(drawn("PestrovaBonus1024/pinHitAnims/pins062.01.jpg"), 1);
    m->SetBonusState(VideoSlotPestrova::PestrovaBonusStarHit);
    EXPECT_EQ(drawn("PestrovaBonus1024/pinHitAnims/pins062.07.jpg"), 1);
    // Aiming a multiplier roll with one to come: its badge and the multiplier ball.
    m->SetBonusState(VideoSlotPestrova::PestrovaBonusAiming);
    m->SetFramesLeft(0);
    m->SetBonusRollsLeft(1);
    EXPECT_EQ(drawn("1Roll.png"), 1);
    EXPECT_EQ(drawn("3Rolls.png"), 0);
    EXPECT_EQ(drawn("PestrovaBonus1024/ballAnims/bowlBallStart.png"), 1);
    EXPECT_EQ(drawn("MultiplierBall.png"), 1);
    // The end: no badge, the end box with its prompt over the last roll's first pin frame.
    m->SetBonusRollsLeft(0);
    m->SetPins(8, 0);
    m->SetBonusState(VideoSlotPestrova::PestrovaBonusFinished);
    EXPECT_EQ(drawn("1Roll.png"), 0);
    EXPECT_EQ(drawn("EndBox.png"), 1);
    EXPECT_EQ(drawn("ClickToContinue.png"), 1);
    EXPECT_EQ(drawn("PestrovaBonus1024/pinHitAnims/pins081.01.jpg"), 1);
    EXPECT_EQ(drawn("RollButton.png"), 1) << "not lit once the game is over";
    // The reels: the grid over them.
    driver.Draw().BeginFrame();
    m->DrawReelOverlay();
    EXPECT_EQ(driver.Draw().CountQuads("Downloads08/Pestrova/Gfx/Grid.png"), 1);
}
