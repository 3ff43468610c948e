// The host's still picture drawn as the machine draws it, every frame of its bob and pulse: the part of
// the stand-in picture that shows (its figure, with the host's name across it) stays left of the
// Achievements tab the game menu draws along the screen's right edge, so both read.
#include "machines/edition/Dravennik/HostCharacter.h"
#include "machines/edition/Dravennik/MechanicalSlotDravennik.h"

#include "app/SinglePlayerUlmarchMenu.h"
#include "engine/RecordingDrawManager.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(DravennikHostPictureTest, TheFigureAndItsNameStayLeftOfTheAchievementsTab) {
    StandInManifest manifest;
    const std::string manifestName = "machines/edition/Dravennik/MechanicalSlotDravennik.assets";
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + manifestName, manifestName));
    const StandInAssetEntry* still = nullptr;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == HostCharacter::StillImage) still = &entry;
    ASSERT_NE(still, nullptr);
    ASSERT_TRUE(still->hasArea) << "the picture shows only its figure";
    const StandInText* name = nullptr;
    for (const StandInText& text : still->texts)
        if (text.words == "Dravennik") name = &text;
    ASSERT_NE(name, nullptr) << "the host's name is written on the figure";
    const StandInBox& figure = still->area;
    EXPECT_GE(name->box.x, figure.x);
    EXPECT_LE(name->box.x + name->box.width, figure.x + figure.width);
    EXPECT_GE(name->box.y, figure.y);
    EXPECT_LE(name->box.y + name->box.height, figure.y + figure.height);

    // The tab's picture and its click area: the count on top, the button below it.
    const VarnixRect hit = SinglePlayerUlmarchMenu::AchievementsButtonHitRect;
    const VarnixRect button = SinglePlayerUlmarchMenu::AchievementsButtonDrawRect;
    const float tabLeft = std::min(hit.x, button.x);
    const float tabTop = std::min({hit.y, button.y, SinglePlayerUlmarchMenu::AchievementsTabImageCentre.y - 28.0f});
    const float tabBottom = std::max(hit.y + hit.height, button.y + button.height);

    HeadlessMachineDriver driver(HeadlessOptions::Drawn().FrameMs(50));
    driver.Draw().AddImageFile(HostCharacter::StillImage, still->width, still->height);
    driver.Start<MechanicalSlotDravennik>();
    ASSERT_TRUE(driver.Load());
    float widest = 0.0f, narrowest = 1e9f;
    int drawn = 0;
    // 16 s: several bobs (2 s) and more than two pulses (6.7 s) each way.
    for (int frame = 0; frame < 320; ++frame) {
        driver.Frame();
        for (const Varnix2DQuad& quad : QuadsOfTexture(driver.Draw().GetQuads(), HostCharacter::StillImage)) {
            ++drawn;
            const QuadScreenRect r = ScreenRectOf(quad);
            const float perPixelX = r.w * 1024.0f / static_cast<float>(still->width);
            const float perPixelY = r.h * 768.0f / static_cast<float>(still->height);
            widest = std::max(widest, r.w * 1024.0f);
            narrowest = std::min(narrowest, r.w * 1024.0f);
            const float figureRight = r.x * 1024.0f + perPixelX * static_cast<float>(figure.x + figure.width);
            const float figureTop = r.y * 768.0f + perPixelY * static_cast<float>(figure.y);
            const float figureBottom = r.y * 768.0f + perPixelY * static_cast<float>(figure.y + figure.height);
            const bool besideTab = figureBottom > tabTop && figureTop < tabBottom;
            ASSERT_TRUE(besideTab) << "the figure lies level with the tab, so it must keep left of it";
            EXPECT_LE(figureRight, tabLeft) << "frame " << frame << ", picture " << r.w * 1024.0f << " wide";
        }
    }
    EXPECT_GT(drawn, 300);
    // Its whole pulse was drawn: from 0.7 to 0.9 of its size.
    EXPECT_GE(widest, 0.89f * static_cast<float>(still->width));
    EXPECT_LE(narrowest, 0.71f * static_cast<float>(still->width));
}
