// The Kelfisk outfit bonus screen, drawn into the recording draw manager with a texture for every
// bonus name: the screen before the first spin, a complete outfit's panel and prize, the shoes over
// outfit 3's pants, the spins left after the award, and the calculator showing the last "Compute"
// image for a flicker value above 3 (there are four).
#include "machines/downloads/Kelfisk/VideoSlotKelfisk.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Kelfisk/KelfiskProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace T = VideoSlotKelfiskTables;
using K = VideoSlotKelfisk;

namespace {

const std::string Bonus = "Downloads/Downloads08/Kelfisk/Gfx/Bonus/";

class KelfiskScreen {
public:
    KelfiskScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<KelfiskProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VideoSlotKelfisk::BonusTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetBetAndLines(1, 20);
        m_->EnterBonus();
        m_->PointAway();
    }
    KelfiskProbe& M() { return *m_; }
    // One frame of the bonus screen; how often each image was drawn is read after it.
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(Bonus + name); }
    // The draw order of the first quad of an image (-1 when not drawn).
    int Order(const std::string& name) {
        const auto& quads = driver_.Draw().GetQuads();
        for (size_t i = 0; i < quads.size(); ++i)
            if (quads[i].textureName == Bonus + name) return static_cast<int>(i);
        return -1;
    }

private:
    HeadlessMachineDriver driver_;
    KelfiskProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotKelfiskDrawingTest, BeforeTheFirstSpinTheScreensIdleTheCharacterIsBareAndNoCollectShows) {
    KelfiskScreen screen;
    for (int32_t step : {K::BonusIntro, K::BonusChoose}) {
        screen.M().SetStep(step);
        screen.Frame();
        EXPECT_EQ(screen.Count("Screen_Idle/Screen_Idle01.png"), 4) << step;
        EXPECT_EQ(screen.Count("Outfits/BottomBare.png"), 1);
        EXPECT_EQ(screen.Count("Collect_Off.png") + screen.Count("Collect_On.png"), 0);
        EXPECT_EQ(screen.Count("SpinsRemaining.png"), 0);
        EXPECT_EQ(screen.Count("SpinAll_Off.png"), 1);
        EXPECT_EQ(screen.Count("Machine.png"), 1);
        for (int o = 1; o <= 4; ++o)
            EXPECT_EQ(screen.Count("Prize" + std::to_string(o) + "_Off.jpg"), 1);
    }
    EXPECT_EQ(screen.Count("TalkBubble1.png"), 0) << "the first bubble belongs to the intro";
}

TEST(VideoSlotKelfiskDrawingTest, ACompleteOutfitLightsItsPanelWithItsPrize) {
    KelfiskScreen screen;
    screen.M().SetOutfits(1, 1, 1, 1);
    screen.M().Recompute();
    screen.M().SetFirstRound(false);
    screen.M().SetSpinsLeft(3);
    screen.M().SetStep(K::BonusChoose);
    screen.Frame();
    EXPECT_EQ(screen.Count("Prize2_On.jpg"), 1);
    EXPECT_EQ(screen.Count("Prize2_Off.jpg"), 0);
    EXPECT_EQ(screen.Count("Prize1_Off.jpg"), 1);
    EXPECT_EQ(screen.M().Text(1)->GetText(), "500") << "25 total bets of 20";
    // The spins left over their label, Collect at rest.
    EXPECT_EQ(screen.Count("SpinsRemaining.png"), 1);
    EXPECT_EQ(screen.Count("FreeSpins3.png"), 1);
    EXPECT_EQ(screen.Count("Collect_Off.png"), 1);
    for (const char* kind : T::ItemKinds)
        EXPECT_EQ(screen.Count(std::string("ItemsFlip/") + kind + "2_Select.jpg"), 1) << kind;
}

TEST(VideoSlotKelfiskDrawingTest, ShoesGoOverOutfitThreesPantsAndUnderTheOthers) {
    KelfiskScreen screen;
    screen.M().SetStep(K::BonusChoose);
    screen.M().SetOutfits(0, 3, 0, 0);
    screen.Frame();
    EXPECT_GT(screen.Order("Outfits/Dress1_Shoes.png"), screen.Order("Outfits/Dress4_Pants.png"));
    screen.M().SetOutfits(0, 2, 0, 0);
    screen.Frame();
    EXPECT_LT(screen.Order("Outfits/Dress1_Shoes.png"), screen.Order("Outfits/Dress3_Pants.png"));
    EXPECT_EQ(screen.Count("Outfits/BottomBare.png"), 0);
}

TEST(VideoSlotKelfiskDrawingTest, TheCalculatorShowsItsLastComputeImageForAFlickerAboveThree) {
    KelfiskScreen screen;
    screen.M().SetOutfits(0, 1, 2, 3);
    screen.M().SetStep(K::BonusCalcutronCompute);
    screen.M().SetSpinsAwarded(false);
    screen.M().AgeStep(1200); // past the award time, the award not yet made
    for (int flicker = 0; flicker < 6; ++flicker) {
        screen.M().SetComputeFrame(flicker);
        screen.Frame();
        const int shown = flicker > 3 ? 4 : flicker + 1;
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(screen.Count("Calcutron/Compute" + std::to_string(n) + ".png"), n == shown ? 1 : 0)
                << "flicker " << flicker << " image " << n;
    }
    screen.M().SetSpinsAwarded(true);
    screen.M().SetSpinsLeft(2);
    screen.Frame();
    EXPECT_EQ(screen.Count("Calcutron/SpinsAward2.png"), 1);
    EXPECT_EQ(screen.Count("SpinAll_Off.png"), 0) << "not drawn while the calculator computes";
}
