// The telescope bonus screen drawn into the recording draw manager with a texture for every bonus
// name: the wrapped sky (nine copies of each layer), the plate, the lit arrows while aiming, the
// review's pop-up, photo and Next button, and the final pop-up.
#include "machines/downloads/Zephrin/VideoSlotZephrin.h"

#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "tests/machines/downloads/Zephrin/ZephrinProbe.h"

#include <gtest/gtest.h>

#include <string>

using namespace ZephrinTesting;

namespace {

// Count puts this in front of the short name, so the two together must spell a texture's full
// name. A misspelt name simply counts 0, which would let the checks for 0 pass unnoticed.
const std::string BonusArt = "Downloads10/Zephrin/Gfx/Bonus/";

// Holds a loaded machine at 1 credit on 25 lines, its bonus open with three photos to take and the
// pointer away from the controls, so the first frame has no lit arrow.
class ZephrinScreen {
public:
    ZephrinScreen() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<ZephrinProbe>();
        EXPECT_TRUE(driver_.Load());
        for (const std::string& name : VideoSlotZephrin::BonusTextureNames())
            driver_.Draw().CreateTexture(name, "General", 4, 4, VarnixTextureUsageDefault, true);
        m_->SetBetAndLines(1, 25);
        m_->EnterBonus(3);
        m_->PointAway();
    }
    ZephrinProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }
    // Draws one frame without moving time or the bonus on. BeginFrame drops the quads of the frame
    // before, so a count of 1 stays 1 when the same picture is drawn again.
    void Frame() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    int Count(const std::string& name) { return driver_.Draw().CountQuads(BonusArt + name); }

private:
    HeadlessMachineDriver driver_;
    ZephrinProbe* m_ = nullptr;
};

} // namespace

TEST(VideoSlotZephrinDrawingTest, AimingShowsTheWrappedSkyThePlateAndTheLitArrow) {
    ZephrinScreen screen;
    screen.Frame();
    EXPECT_EQ(screen.Count("Map_Back.jpg"), 9);
    EXPECT_EQ(screen.Count("Map_Foreground.png"), 9);
    EXPECT_EQ(screen.Count("BonusPlate.png"), 1);
    EXPECT_EQ(screen.Count("CameraUp.png"), 0);
    EXPECT_EQ(screen.Count("Photo_Popup.png"), 0) << "no review yet";
    // The hovered arrow is worked out in UpdateBonus, so that must run between moving the pointer
    // and drawing.
    screen.M().PointAtArrow(Z::ArrowUp);
    screen.M().UpdateBonus();
    screen.Frame();
    EXPECT_EQ(screen.Count("CameraUp.png"), 1);
    EXPECT_EQ(screen.Count("Active.png"), 0);
    screen.M().Press();
    // With the pointer gone only the press keeps the arrow lit, which tells held from hovered.
    screen.M().PointAway();
    screen.M().UpdateBonus();
    screen.Frame();
    EXPECT_EQ(screen.Count("CameraUp.png"), 1) << "held";
    EXPECT_EQ(screen.Count("Active.png"), 1);
    // No UpdateBonus here: the camera's lit picture follows the pointer at drawing time.
    screen.M().PointAtCamera();
    screen.Frame();
    EXPECT_EQ(screen.Count("TakePhotoMO.jpg"), 1);
}

TEST(VideoSlotZephrinDrawingTest, TheReviewShowsThePhotoAndNextThenTheFinalPopUp) {
    ZephrinScreen screen;
    TakeAllPhotos(screen.Driver(), screen.M());
    // Set once all three are taken, since taking a photo draws its scores at random.
    screen.M().SetPhotos({Photo(3, 5, 5, 5, 16), Photo(2, 1, 1, 1, 0), Photo(1, 3, 1, 1, 4)});
    ASSERT_TRUE(FramesUntil(screen.Driver(), [&] {
        screen.M().Release();
        return screen.M().GetBonusState() == VideoSlotZephrin::BonusTally;
    }));
    screen.Driver().Frame(100);
    screen.Frame();
    // Both numbers in the name count from 1: location 16 gives 17 and kind 3 gives 4.
    EXPECT_EQ(screen.Count("Photos/Photo17_4.jpg"), 1);
    EXPECT_EQ(screen.Count("Photo_Popup.png"), 1);
    EXPECT_EQ(screen.Count("NextButton.png"), 1);
    EXPECT_EQ(screen.Count("FullScreenKnockDown.png"), 1);
    // The first pass starts in the tally already open, the other two at their photo's prompt.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ReviewPhoto(screen.Driver(), screen.M())) << i;
    ASSERT_EQ(screen.M().GetBonusState(), VideoSlotZephrin::BonusFinalTotal);
    screen.Driver().Frame(60);
    screen.Frame();
    EXPECT_EQ(screen.Count("Final_Popup.png"), 1);
    EXPECT_EQ(screen.Count("NextButton.png"), 0) << "no photo left to review";
}
