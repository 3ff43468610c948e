// The wall-breaking bonus screen drawn into the recording draw manager with a texture for every bonus
// name: the yard, the paddle and the ball, the standing blocks by their images (the cracked one once
// hit), the panels, and the clock never below 0.
#include "machines/downloads/Vadavudo/VideoSlotVadavudo.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Vadavudo/VadavudoProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace VadavudoTesting;

namespace {

const std::string BonusArt = "Downloads10/Vadavudo/Gfx/Bonus/";

class VadavudoScreen {
public:
    VadavudoScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<VadavudoProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VideoSlotVadavudo::BonusTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetWindow(BonusOnLineOne);
        m_->SetBetAndLines(1, 25);
        m_->EnterBonus();
    }
    VadavudoProbe& M() { return *m_; }
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(BonusArt + name); }

private:
    HeadlessMachineDriver driver_;
    VadavudoProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotVadavudoDrawingTest, TheYardShowsTheWallByRowsThePaddleTheBallAndTheRules) {
    VadavudoScreen screen;
    screen.Frame();
    EXPECT_EQ(screen.Count("Background.jpg"), 1);
    EXPECT_EQ(screen.Count("Paddle.png"), 1);
    EXPECT_EQ(screen.Count("Ball.png"), 1);
    for (const char* block : {"RedBlock.jpg", "GreenBlock.jpg", "YellowBlock.jpg", "PurpleBlock.jpg", "OrangeBlock.jpg",
                              "BlueBlock.jpg"})
        EXPECT_EQ(screen.Count(block), 19) << block;
    EXPECT_EQ(screen.Count("RedBlockCracked.jpg"), 0);
    EXPECT_EQ(screen.Count("Rules.png"), 1);
    // A broken block and a cracked one.
    screen.M().SetHits(40, 0);
    screen.M().KeepRows({0, 2, 3, 4, 5});
    screen.M().Release();
    screen.M().PutBall(500, 282, 0.0f, -0.4f);
    screen.M().SetLastStepTime(1);
    screen.M().StepBall(2);
    screen.Frame();
    EXPECT_EQ(screen.Count("GreenBlock.jpg"), 0);
    EXPECT_EQ(screen.Count("RedBlock.jpg"), 18);
    EXPECT_EQ(screen.Count("RedBlockCracked.jpg"), 1);
    EXPECT_EQ(screen.Count("YellowBlock.jpg"), 18) << "block 40 broken";
}

TEST(VideoSlotVadavudoDrawingTest, TheClockIsNeverDrawnBelowZero) {
    VadavudoScreen screen;
    screen.M().SetTimeLeft(-4000);
    screen.Frame();
    EXPECT_EQ(screen.M().GetTimeLeftMs(), 0);
}
