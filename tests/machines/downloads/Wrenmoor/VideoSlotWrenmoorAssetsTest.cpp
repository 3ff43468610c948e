// The Wrenmoor machine against its stand-in manifest: every picture of its texture table and of its own
// images, every sound and movie the loaded machine opens (the files it reports missing in an empty game
// root), the singers' lines, and the data file that makes the lobby count the machine as installed.
#include "machines/downloads/Wrenmoor/VideoSlotWrenmoor.h"

#include "WrenmoorProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string WrenmoorManifest = "machines/downloads/Wrenmoor/VideoSlotWrenmoor.assets";

// A match at position 0 makes this a starts-with test. Both roots are needed because picture names
// begin at "Downloads/" while sound paths carry "Slots/" in front.
bool IsWrenmoors(const std::string& path) {
    return path.rfind("Downloads/Downloads08/Wrenmoor/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads08/Wrenmoor/", 0) == 0;
}

} // namespace

TEST(VideoSlotWrenmoorAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    namespace T = VideoSlotWrenmoorTables;
    const std::set<std::string> paths = ManifestPaths(WrenmoorManifest);
    HeadlessMachineDriver::Options options;
    // With no sound files supplied, the machine's sounds turn up in the log as missing, which the
    // check of the missing files below depends on.
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<WrenmoorProbe>();
    // Loading has to succeed before the texture names and the log are read, so a failure here ends
    // the test.
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        // Names outside the machine's two folders are neither counted nor looked up in this
        // manifest.
        if (!IsWrenmoors(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // The exact count of 18 keeps the loop above from passing when it matched too few names or
    // none.
    EXPECT_EQ(own, 13 + 3 + 2) << "symbols, pay charts and overlays";
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    EXPECT_EQ(paths.count("Downloads/Downloads08/Wrenmoor/Gfx/WrenmoorReelPlate.png"), 1u);
    // Image files are numbered from 1, so sign 1 needs MOs/1.png, Greyouts/1.png and
    // SignEndFrames/Sign1.png.
    for (int n = 1; n <= T::SignCount; ++n)
        for (const std::string& image :
             {"BonusRound/MOs/" + std::to_string(n) + ".png", "BonusRound/Greyouts/" + std::to_string(n) + ".png",
              "BonusRound/SignEndFrames/Sign" + std::to_string(n) + ".png"})
            EXPECT_EQ(paths.count("Downloads/Downloads08/Wrenmoor/Gfx/" + image), 1u) << image;
    // Every voice of the singers' lines.
    for (int kind = 0; kind < T::DialogueKindCount; ++kind)
        for (int line = 0; line < T::DialogueLineCounts[kind]; ++line)
            for (int part = 0; part < T::DialogueLines[kind][line].partCount; ++part) {
                // The table holds file names relative to the Voices folder, so the folder is put
                // in front before the lookup.
                const std::string file = std::string("Slots/Downloads/Downloads08/Wrenmoor/Sounds/Voices/") +
                                         T::DialogueLines[kind][line].parts[part].file;
                EXPECT_EQ(paths.count(file), 1u) << file;
            }
    // A set, so a file reported several times counts once towards the minimum below.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsWrenmoors(path)) missing.insert(path);
    }
    // Without this minimum the next loop would pass on an empty set, for instance if no log line
    // yielded a path.
    EXPECT_GE(missing.size(), 40u) << "every sound, font and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    // Four stems with five numbers each make twenty files, from WRMFemale1.ogg to
    // WRMBonusTrig5.ogg, looked up whether or not loading reported them.
    for (int n = 1; n <= 5; ++n)
        for (const char* stem : {"WRMFemale", "WRMMale", "WRMDoduze2X", "WRMBonusTrig"})
            EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Wrenmoor/Sounds/" + std::string(stem) +
                                  std::to_string(n) + ".ogg"),
                      1u)
                << stem << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Wrenmoor/Sounds/WRMWrenmoor" + std::to_string(n) + ".ogg"),
                  1u);
    for (const char* name : {"WRMCounterLoop", "WRMStinger", "WRMWild", "WRMSpinMusic", "WRMStoryboard", "WRMBonus"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads08/Wrenmoor/Sounds/") + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Wrenmoor/Gfx/WrenmoorSlotObj.raw"), 1u);
}
