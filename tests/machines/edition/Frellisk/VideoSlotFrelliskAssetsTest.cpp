// The Frellisk machine against its stand-in manifest: the manifest reads without errors and lists
// every image, movie and sound of the machine's own folders that the machine asks for while it
// loads and while its features run.
#include "machines/edition/Frellisk/VideoSlotFrellisk.h"

#include "machines/edition/Frellisk/FrelliskProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Gathers the manifest's paths into a set and holds two kinds of request against it: the texture
// names the machine's getters return, and the paths the driver's log gives for files that were
// asked for. The log shows only what has already been requested, so the feature calls have to run
// before it is read.
const std::string ManifestName = "machines/edition/Frellisk/VideoSlotFrellisk.assets";

// An ASSERT cannot be used in a function that returns a value, so parse errors are recorded as
// failures and the test goes on with whatever entries were read.
std::set<std::string> ManifestPaths() {
    StandInManifest manifest;
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + ManifestName, ManifestName));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    std::set<std::string> paths;
    for (const StandInAssetEntry& entry : manifest.Entries())
        paths.insert(entry.path);
    return paths;
}

} // namespace

TEST(VideoSlotFrelliskAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths();
    HeadlessMachineDriver::Options options;
    options.draw = false;
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<FrelliskProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + i)), 1u) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + i)), 1u) << i;
    for (int i : {0, 1})
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + i)), 1u);
    for (int i = 0; i < VideoSlotFrellisk::FeatureTextureCount; ++i)
        EXPECT_EQ(paths.count(m->GetFeatureTextureName(i)), 1u) << i << " " << m->GetFeatureTextureName(i);
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    // The features' movies: a note flight, hearts in both directions, the duet's matches.
    m->SetBetAndLines(1, 40);
    m->SetWindow({{{10, 1, 2, 3, 12}, {10, 2, 3, 1, 12}, {4, 4, 4, 0, 0}, {10, 1, 2, 3, 12}}});
    m->CheckBonusGameTrigger();
    m->StartInGameBonus();
    // The hearts are started a second time with the free-spin flag set, and the flag is cleared
    // again before the bonus game opens.
    m->SetInFreeSpins(true);
    m->StartInGameBonus();
    m->SetInFreeSpins(false);
    m->EnterBonus();
    // Both songs get row 0 in all 16 columns, so every note revealed below is a match.
    std::array<int, 16> rows{};
    m->SetSongs(rows, rows);
    m->GenerateFemaleSong();
    for (int c = 0; c < 16; ++c)
        m->RevealFemaleNote(c);
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // Searching back from position 0 can match only at the start, so paths outside the
        // machine's own folder are neither counted nor checked.
        if (path.rfind("Slots/Quessaly/Frellisk/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this the loop would pass on an empty log. Lines are counted, not distinct paths, and
    // at least 61 are needed.
    EXPECT_GT(reported, 60) << "the machine's movies and sounds were asked for";
    for (const char* file :
         {"Slots/Quessaly/Frellisk/Fonts/BonusCreditsFont.png", "Slots/Quessaly/Frellisk/Gfx/Bonus/HeartMove3.bik",
          "Slots/Quessaly/Frellisk/Gfx/Bonus/HeartCount12.bik",
          "Slots/Quessaly/Frellisk/Sounds/FrelliskReelSlowDown.ogg",
          "Slots/Quessaly/Frellisk/Sounds/Bonus/FrelliskNoteMatch16.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
