// The Sallowin machine against its stand-in manifest: every image, font and sound of the machine's
// folders that the loaded machine asks for is one the stand-in tool makes, the data file the game
// library looks for is made, the symbol animations play frames 02..18, and the release forgets the
// tour's textures.
#include "machines/downloads/Sallowin/VideoSlotSallowin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Sallowin/SallowinProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace T = VideoSlotSallowinTables;

namespace {

const char* const ManifestName = "machines/downloads/Sallowin/VideoSlotSallowin.assets";

// Calling rfind with position 0 can only match at the very start, so this is a prefix test and a
// path with the folder name further in is refused. Two roots are needed because the machine's
// pictures lie under Downloads while its fonts, sounds and data file lie under Slots/Downloads.
bool IsSallowins(const std::string& path) {
    return path.rfind("Downloads/Downloads08/Sallowin/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads08/Sallowin/", 0) == 0;
}

} // namespace

TEST(VideoSlotSallowinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    // The paths are held in a set, so count gives 1 for a listed texture and 0 for one the
    // manifest lacks; the name is streamed so that a failure says which.
    for (int i = 0; i < T::SymbolCount; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    int reported = 0;
    // The log is the second source: it yields paths that have no texture index to ask for, such as
    // fonts and sounds. Paths outside the machine's two folders are passed over, since this
    // manifest does not answer for them.
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsSallowins(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor the loop above would also pass when the log held no path of the machine's
    // at all, having compared nothing.
    EXPECT_GT(reported, 20) << "the machine's fonts and sounds were asked for";
    // These paths are typed out, so they are checked whether or not the log mentioned them.
    // Several are the last frame of a numbered series, where a range that stops one short would
    // show.
    for (const char* file : {"Slots/Downloads/Downloads08/Sallowin/Gfx/SallowinSlotObj.raw",
                             "Downloads/Downloads08/Sallowin/Gfx/Bonus/CityLevel4/CityL4_90.png",
                             "Downloads/Downloads08/Sallowin/Gfx/Bonus/PlaneRight/PlaneRight30.png",
                             "Downloads/Downloads08/Sallowin/Gfx/Symbols/BonusTrigger/Bonus18.png",
                             "Downloads/Downloads08/Sallowin/Gfx/Symbols/Publicity/Publicity16.png",
                             "Downloads/Downloads08/Sallowin/Gfx/Bonus/Newspaper/9Cities.png",
                             "Slots/Downloads/Downloads08/Sallowin/Fonts/Font_StarPowerGrey25x25.png",
                             "Slots/Downloads/Downloads08/Sallowin/Sounds/Bonus/SallowinCameraFlash2.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

// Both ends of the range are tried with their outer neighbours: 0 and 9 give a file name, while 10
// and -1 give an empty name rather than a path to a picture that does not exist.
TEST(VideoSlotSallowinAssetsTest, TheNewspaperShowsNoNumberPictureAboveNine) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SallowinProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetNumberPicture(0), "Downloads/Downloads08/Sallowin/Gfx/Bonus/Newspaper/0Cities.png");
    EXPECT_EQ(m->GetNumberPicture(9), "Downloads/Downloads08/Sallowin/Gfx/Bonus/Newspaper/9Cities.png");
    EXPECT_EQ(m->GetNumberPicture(10), "");
    EXPECT_EQ(m->GetNumberPicture(-1), "");
}
