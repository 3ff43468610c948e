// The achievements introduction and viewer in the real program, with the stand-in art. A player who
// has earned nothing opens Tessivar from the lobby: the introduction shows over the machine, and
// Escape closes it; the machine's achievements tab then opens the viewer on Tessivar's page, whose
// sort key areas each show their own caption. No machine's tag or icon sheet is read at start-up
// (the game's log names every texture it loads): the viewer reads them when it first draws them.
// The introduction shows once a run, so its Close is clicked in a second run of the game.
// Screenshots go to test-artifacts.
#include "app/SinglePlayerUlmarchMenu.h"
#include "e2e/MachineVisit.h"
#include "e2e/GameRootTest.h"
#include "e2e/RunningGame.h"
#include "e2e/ScreenImage.h"
#include "progress/AchievementsViewer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(VARNIX_MARQUELL_PATH)

namespace AchievementsStandInE2ETest {

using Viewer = AchievementsViewer;

// Tessivar's place in the lobby's centre view, and its page's tag.
constexpr float TessivarX = 87.0f + 74.0f / 2;
constexpr float TessivarY = 197.0f + 194.0f / 2;
constexpr int TessivarId = 263;
constexpr const char* DeveloperMarker = "KMZ470.bin";

// What OGRE logs for every texture it loads: "Texture '<name>': Loading ...".
std::string TextureLine(const std::string& name) {
    return "Texture '" + name + "'";
}
// The start of the line of any machine's tag or icon sheet.
const std::string MachineTagLine = "Texture 'Gfx/Achievements/GameTags/Ulmarch/";
const std::string MachineSheetLine = "Texture 'Gfx/Achievements/Ulmarch/";

VarnixPoint Centre(const VarnixRect& r) {
    return VarnixPoint{r.x + r.width / 2, r.y + r.height / 2};
}

// Where in a rectangle of a screenshot its words lie: the mean x of the pixels that stand out from
// the rectangle's most common colour (its plate or background), and how many there are.
struct Ink {
    int pixels = 0;
    float meanX = 0.0f;
};

Ink InkIn(const ScreenImage& image, const ScreenImage::Area& area) {
    const ScreenImage::Rgb ground = image.MostCommonColour(area);
    Ink ink;
    double sumX = 0.0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            if (ScreenImage::Near(image.Pixel(x, y), ground, 60)) continue;
            ++ink.pixels;
            sumX += x;
        }
    if (ink.pixels > 0) ink.meanX = static_cast<float>(sumX / ink.pixels);
    return ink;
}

// A rectangle of the layout less `inset` pixels all round: inside a stand-in's frame and rims.
ScreenImage::Area AreaOf(const VarnixRect& r, int inset = 0) {
    return ScreenImage::Area{static_cast<int>(r.x) + inset, static_cast<int>(r.y) + inset,
                             static_cast<int>(r.width) - 2 * inset, static_cast<int>(r.height) - 2 * inset};
}

class AchievementsStandInE2ETest : public GameRootTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadyToPlay());
        game_.ClearPlayState();
        ASSERT_GE(game_.MakePlayer("Ada"), 0); // no achievement earned
        // Developer mode: the machine says when the money is in (its menu tab takes clicks then).
        std::ofstream(game_.RootFolder() / "Bin" / DeveloperMarker) << "dev";
    }
    void TearDown() override {
        if (game_.Process().IsRunning()) game_.Process().Kill();
        std::filesystem::remove(game_.RootFolder() / "Bin" / DeveloperMarker);
    }

    std::string Log() const { return game_.Log(); }
    bool WaitForLog(const std::string& text, int timeoutMs = 30000) { return game_.WaitForLog(text, timeoutMs); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(game_.Screenshot(name)) << name; }

    // From the lobby into Tessivar, until its introduction takes clicks.
    void OpenTessivarToItsIntroduction() {
        visit_.Click(TessivarX, TessivarY);
        ASSERT_TRUE(WaitForLog("Lobby: switching to game id " + std::to_string(TessivarId))) << Log();
        ASSERT_TRUE(WaitForLog(Viewer::IntroShownLogLine, 60000)) << Log();
    }

    MachineVisit visit_{game_};
};

TEST_F(AchievementsStandInE2ETest, EscapeClosesTheIntroductionAndTheViewerLoadsAMachinesArtOnlyToShowIt) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    // Start-up (the viewer is built then) read no machine's tag or icon sheet.
    EXPECT_EQ(Log().find(MachineTagLine), std::string::npos) << Log();
    EXPECT_EQ(Log().find(MachineSheetLine), std::string::npos) << Log();

    OpenTessivarToItsIntroduction();
    Screenshot("achievements-introduction-over-tessivar.png");
    visit_.Keys("Escape");
    ASSERT_TRUE(WaitForLog(Viewer::IntroClosedLogLine, 5000)) << "Escape did not close it\n" << Log();
    MachineVisit::Pause(200);
    Screenshot("achievements-tessivar-after-introduction.png");
    // The introduction needed nothing of any machine either.
    EXPECT_EQ(Log().find(MachineTagLine), std::string::npos);
    EXPECT_EQ(Log().find(MachineSheetLine), std::string::npos);

    // With money in, the machine's achievements tab opens the viewer on Tessivar's page.
    visit_.InsertMoney("5");
    const VarnixPoint tab = Centre(SinglePlayerUlmarchMenu::AchievementsButtonHitRect);
    ASSERT_TRUE(visit_.ClickUntilLogged(tab.x, tab.y, "Achievements: viewer open on page ", 4)) << Log();
    ASSERT_TRUE(WaitForLog(Viewer::ViewerShownLogLine, 5000)) << Log();
    MachineVisit::Pause(100);
    Screenshot("achievements-viewer-tessivar.png");
    // Now it has read Tessivar's grey sheet (nothing is earned) and the tags of the rows it shows;
    // not the earned sheet, and not the tag of the last row, far below the list.
    const std::string log = Log();
    EXPECT_NE(log.find(TextureLine("Gfx/Achievements/Ulmarch/TessivarAchIconsGray.png")), std::string::npos);
    EXPECT_NE(log.find(TextureLine("Gfx/Achievements/GameTags/Ulmarch/TessivarTag.png")), std::string::npos);
    EXPECT_EQ(log.find(TextureLine("Gfx/Achievements/Ulmarch/TessivarAchIcons.png")), std::string::npos);
    EXPECT_EQ(log.find(TextureLine("Gfx/Achievements/GameTags/Ulmarch/FrelliskTag.png")), std::string::npos);

    ScreenImage machine;
    ScreenImage viewer;
    ASSERT_TRUE(machine.Load(RunningGame::Artifact("achievements-tessivar-after-introduction.png")));
    ASSERT_TRUE(viewer.Load(RunningGame::Artifact("achievements-viewer-tessivar.png")));
    // The icons show: the grid is drawn over the panel, not the panel's own colour.
    const ScreenImage::Area icons{424, 152, 475, 475};
    const ScreenImage::Area panelBelowIcons{430, 632, 280, 18};
    EXPECT_FALSE(ScreenImage::Near(viewer.MostCommonColour(icons), viewer.MostCommonColour(panelBelowIcons), 8));
    EXPECT_FALSE(ScreenImage::Near(viewer.MostCommonColour(icons), machine.MostCommonColour(icons), 8));
    // Tessivar's tag in its row (the fourth) is drawn over the list.
    const ScreenImage::Area tessivarRow{180, 176 + 46 * 3 - 15, 180, 30};
    EXPECT_FALSE(ScreenImage::Near(viewer.MostCommonColour(tessivarRow), viewer.MostCommonColour(panelBelowIcons), 8));

    // Each sort key area shows its own caption: words in each, centred in it, and not the same.
    const VarnixRect nameFree{Viewer::SortByNameRect.x, Viewer::SortByNameRect.y,
                              Viewer::SortOrderRect.x - Viewer::SortByNameRect.x, Viewer::SortByNameRect.height};
    // (Looked at inside the edges, where a stand-in's frame or a plate's rim runs.)
    constexpr int Inset = 3;
    for (const VarnixRect& area : {Viewer::SortByCountRect, nameFree}) {
        SCOPED_TRACE(area.x);
        const Ink ink = InkIn(viewer, AreaOf(area, Inset));
        EXPECT_GT(ink.pixels, 20) << "no words";
        EXPECT_GT(ink.meanX, area.x + area.width / 4) << "the words lie at the area's left edge";
        EXPECT_LT(ink.meanX, area.x + area.width * 3 / 4) << "the words lie at the area's right edge";
    }
    EXPECT_NE(InkIn(viewer, AreaOf(Viewer::SortByCountRect, Inset)).pixels,
              InkIn(viewer, AreaOf(nameFree, Inset)).pixels);

    const VarnixPoint close = Centre(Viewer::CloseButtonRect);
    ASSERT_TRUE(visit_.ClickUntilLogged(close.x, close.y, Viewer::ViewerClosedLogLine, 4)) << Log();
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();
}

TEST_F(AchievementsStandInE2ETest, AClickOnItsCloseClosesTheIntroduction) {
    ASSERT_TRUE(visit_.StartInLobby()) << Log();
    OpenTessivarToItsIntroduction();
    const VarnixPoint close = Centre(Viewer::IntroCloseRect);
    visit_.Click(close.x, close.y);
    ASSERT_TRUE(WaitForLog(Viewer::IntroClosedLogLine, 5000)) << "the click did not close it\n" << Log();
    EXPECT_EQ(visit_.CloseWindow(), 0) << Log();
}

} // namespace AchievementsStandInE2ETest

#endif
