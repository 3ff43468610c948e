// The Pivarne machine's loading against its stand-in manifest: twenty loading calls (the engine's five
// stages and the machine's fifteen) reach 100; every image of the machine's folders in the manifest
// was asked for and the machine's reel art is in it; each movie, font and sound it asked for (and,
// without a game root of stand-ins, reported missing) is listed; the data file is there.
#include "machines/downloads/Pivarne/VideoSlotPivarne.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Pivarne/PivarneProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotPivarneTables;

namespace {

const std::string ManifestName = "machines/downloads/Pivarne/VideoSlotPivarne.assets";
const std::string FileRoot = "Slots/Downloads/Downloads08/Pivarne/";

std::string InRoot(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

bool IsImage(const std::string& path) {
    return path.size() > 4 && path.substr(path.size() - 4) == ".png";
}

} // namespace

TEST(VideoSlotPivarneLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // Every image of the manifest but the fonts' sheets was asked for while loading.
    int images = 0;
    for (const std::string& path : paths) {
        if (!IsImage(path) || path.find("/Fonts/") != std::string::npos) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path), 0) << path;
    }
    // Plates 2, pay pages 3, overlays 2, symbols 12, the pick's 3, the memory game's 17.
    EXPECT_EQ(images, 2 + 3 + 2 + 12 + 3 + 17);
    EXPECT_EQ(m->GetTextureName(T::SymbolBonus), "Downloads/Downloads08/Pivarne/Gfx/Symbols/BonusTrigger.png");
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);

    // The movies, fonts and sounds it asked for and did not find are all in the manifest.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 11 symbol movies, the mallet and the pick's 3 movies, 2 fonts, and the sample bank's streams.
    EXPECT_GE(reported.size(), 11u + 4 + 2 + 20);
    EXPECT_EQ(paths.count(FileRoot + "Gfx/PivarneSlotObj.raw"), 1u);
}

TEST(VideoSlotPivarneLoadingTest, EverySoundNameAndNoteIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PivarneProbe>();
    ASSERT_TRUE(driver.Load());
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(InRoot(m->GetSoundName(type))), 1u) << type;
    for (const std::string& name :
         {m->GetReelSpinLoopName(), m->GetFreeSpinMusicName(), m->GetFeatureSymbolSoundName(T::SymbolBonus)})
        EXPECT_EQ(paths.count(InRoot(name)), 1u) << name;
    for (int bar = 1; bar <= T::BarCount; ++bar)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Bonus/ZelkNote" + std::to_string(bar) + ".ogg"), 1u) << bar;
}
