// The Nimbrecht machine against its stand-in manifest: every picture of its texture table, every
// sound and movie the loaded machine opens (the files it reports missing in an empty game root) and
// the counter sounds of each win size are ones the stand-in tool makes; the reveal movie is long
// enough for the frame the final reveal waits for.
#include "machines/edition/Nimbrecht/VideoSlotNimbrecht.h"

#include "machines/edition/Nimbrecht/NimbrechtProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

std::map<std::string, StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    const std::string name = "machines/edition/Nimbrecht/VideoSlotNimbrecht.assets";
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    for (const StandInManifestError& error : manifest.Errors())
        ADD_FAILURE() << error.Text();
    std::map<std::string, StandInAssetEntry> entries;
    for (const StandInAssetEntry& entry : manifest.Entries())
        entries[entry.path] = entry;
    return entries;
}

bool IsNimbrechts(const std::string& path) {
    return path.rfind("Nimbrecht/", 0) == 0 || path.rfind("Slots/Quessaly/Nimbrecht/", 0) == 0;
}

// The paths (from the game root) of the files the log reports missing.
std::set<std::string> MissingFiles(const std::vector<std::string>& log) {
    std::set<std::string> files;
    const std::string root = "../../";
    for (const std::string& line : log) {
        size_t at = line.find(root);
        if (at == std::string::npos) continue;
        std::string path = line.substr(at + root.size());
        const size_t end = path.find_first_of("' ");
        if (end != std::string::npos) path = path.substr(0, end);
        if (IsNimbrechts(path)) files.insert(path);
    }
    return files;
}

} // namespace

TEST(VideoSlotNimbrechtAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::map<std::string, StandInAssetEntry> entries = ManifestEntries();
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<NimbrechtProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (IsNimbrechts(name)) {
            EXPECT_EQ(entries.count(name), 1u) << name;
        }
    }
    for (int k = 0; k < VideoSlotNimbrecht::LockMovieCount; ++k)
        EXPECT_EQ(entries.count(m->GetLockImageName(k)), 1u) << k;
    EXPECT_EQ(entries.count(m->GetFreeSpinReelPlateName()), 1u);
    // The counter sounds of a small, a small-jackpot and a large-jackpot win.
    m->SetBetAndLines(1, 40);
    for (int64_t win : {int64_t{40}, int64_t{40 * 25}, int64_t{40 * 100}, int64_t{40}, int64_t{40}}) {
        m->SetPendingWinForTest(win);
        m->PlayWinStinger();
    }
    const std::set<std::string> opened = MissingFiles(driver.LogLines());
    EXPECT_GE(opened.size(), 30u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : opened)
        EXPECT_EQ(entries.count(file), 1u) << file;
    for (const char* name : {"NimbrechtWild", "NimbrechtBlonde", "NimbrechtBlue", "NimbrechtGold", "NimbrechtAngry",
                             "NimbrechtVenetian", "NimbrechtSpinMusic", "NimbrechtBonus", "NimbrechtIntro"})
        EXPECT_EQ(entries.count(std::string("Slots/Quessaly/Nimbrecht/Sounds/") + name + ".ogg"), 1u) << name;
    // The reveal movie runs past frame 45, which the final reveal waits for.
    const auto reveal = entries.find("Slots/Quessaly/Nimbrecht/Gfx/Bonus/Reveal.bik");
    ASSERT_NE(reveal, entries.end());
    EXPECT_GE(reveal->second.frames, 46);
    EXPECT_TRUE(reveal->second.alpha);
    // The landing movie the machine shares with another machine of the edition.
    EXPECT_EQ(entries.count("Slots/Quessaly/Nimbrecht/Gfx/Symbols/LandAnim.bik"), 1u);
}
