// The Quenderlin machine against its stand-in manifest: the manifest reads without errors, lists
// every texture the machine loads and every movie, sound and font of its own folder it asks for, the
// bonus symbol's stand-in movie runs past frame 60 (where the last letter flies), and the pick's
// colour map paints each plane's key colour where the pick shows that plane.
#include "machines/edition/Quenderlin/VideoSlotQuenderlin.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Quenderlin/QuenderlinProbe.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInCanvas.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotQuenderlinTables;

namespace {

const char* const ManifestName = "machines/edition/Quenderlin/VideoSlotQuenderlin.assets";

std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    return manifest.Entries();
}

} // namespace

TEST(VideoSlotQuenderlinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    std::set<std::string> paths;
    const std::vector<StandInAssetEntry> entries = ManifestEntries();
    for (const StandInAssetEntry& entry : entries)
        paths.insert(entry.path);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    // Every image of the machine's texture folders in the manifest was asked for.
    int textures = 0;
    for (const StandInAssetEntry& entry : entries) {
        if (entry.kind != StandInAssetKind::Image) continue;
        if (entry.path.rfind("Quenderlin/", 0) != 0 && entry.path.rfind("Quessaly/Quenderlin/", 0) != 0) continue;
        ++textures;
        EXPECT_GT(driver.Draw().GetLoadAttempts(entry.path), 0) << entry.path;
    }
    EXPECT_GT(textures, 400);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Quenderlin/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 30) << "the machine's movies, sounds and fonts were asked for";
}

TEST(VideoSlotQuenderlinAssetsTest, TheBonusSymbolMovieRunsPastTheLastLetter) {
    std::map<std::string, int> frames;
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.kind == StandInAssetKind::Movie) frames[entry.path] = entry.frames;
    EXPECT_GE(frames["Slots/Quessaly/Quenderlin/Gfx/Symbols/Bonus.bik"], 61);
}

TEST(VideoSlotQuenderlinAssetsTest, TheColourMapPaintsEachPlanesKeyColourWhereThePickShowsIt) {
    const StandInAssetEntry* map = nullptr;
    const std::vector<StandInAssetEntry> entries = ManifestEntries();
    for (const StandInAssetEntry& entry : entries)
        if (entry.kind == StandInAssetKind::Keymap && entry.path == "Quenderlin/Gfx/BonusPickEm/PickEmColorMap.png")
            map = &entry;
    ASSERT_NE(map, nullptr);
    const StandInCanvas canvas = StandInAssetGenerator::DrawKeymap(*map);
    ASSERT_EQ(canvas.Width(), 1024);
    ASSERT_EQ(canvas.Height(), 768);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<QuenderlinProbe>();
    for (int i = 0; i < T::PlaneCount; ++i) {
        SCOPED_TRACE(T::PlaneColourNames[i]);
        // Where the plane's picture stands, and a little off its centre.
        const float x = m->GetPickPlane(i).plane.x * 1024.0f;
        const float y = m->GetPickPlane(i).plane.y * 768.0f;
        for (int dx : {0, -40, 40})
            for (int dy : {0, -40, 40}) {
                const StandInRgba c = canvas.Get(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                EXPECT_EQ(c.r, T::PlaneKeyColours[i][0]);
                EXPECT_EQ(c.g, T::PlaneKeyColours[i][1]);
                EXPECT_EQ(c.b, T::PlaneKeyColours[i][2]);
            }
    }
    const StandInRgba outside = canvas.Get(5, 5);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0) << "black between the planes";
}
