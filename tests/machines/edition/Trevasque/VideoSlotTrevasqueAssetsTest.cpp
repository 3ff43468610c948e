// The Trevasque machine's stand-in manifest against what the machine loads: every image, font
// sheet, movie and sound that loading asks for (in a game root without them) has a stand-in.
#include "machines/edition/Trevasque/VideoSlotTrevasque.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "machines/edition/Trevasque/TrevasqueProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The game-root path of an asset the machine names: its own paths begin "../../".
std::string GamePath(std::string path) {
    if (path.rfind("../../", 0) == 0) path = path.substr(6);
    return path;
}

} // namespace

TEST(VideoSlotTrevasqueAssetsTest, EveryAssetTheMachineLoadsHasAStandIn) {
    StandInManifest manifest;
    const std::string name = "machines/edition/Trevasque/VideoSlotTrevasque.assets";
    ASSERT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    ASSERT_TRUE(manifest.Errors().empty()) << manifest.Errors()[0].Text();
    std::set<std::string> listed;
    for (const StandInAssetEntry& entry : manifest.Entries())
        listed.insert(entry.path);

    HeadlessMachineDriver::Options o = HeadlessOptions::Undrawn();
    o.soundFiles.clear();
    HeadlessMachineDriver driver(o);
    driver.Start<TrevasqueProbe>();
    ASSERT_TRUE(driver.Load());

    // Nothing is in the root: every image, font sheet, movie and sound is reported missing by its path.
    std::set<std::string> asked;
    auto collect = [&asked](const std::string& line) {
        for (size_t at = line.find("Trevasque/"); at != std::string::npos; at = line.find("Trevasque/", at + 1)) {
            size_t begin = at;
            while (begin > 0 && line[begin - 1] != '\'' && line[begin - 1] != ' ')
                --begin;
            size_t end = at;
            while (end < line.size() && line[end] != '\'' && line[end] != ' ')
                ++end;
            asked.insert(GamePath(line.substr(begin, end - begin)));
            at = end;
        }
    };
    for (const std::string& line : driver.LogLines())
        collect(line);
    for (const std::string& line : driver.Draw().GetLogLines())
        collect(line);
    EXPECT_GE(asked.size(), 11u + 4u + 47u + 6u + 11u + 30u) << "images, pay charts, bonus images, fonts, movies";
    for (const std::string& path : asked)
        EXPECT_EQ(listed.count(path), 1u) << path;
    for (const char* sound : {"Slots/Quessaly/Trevasque/Sounds/TVQBonusTrig5.ogg",
                              "Slots/Quessaly/Trevasque/Sounds/Bonus/TVQScarabMove7.ogg",
                              "Slots/Quessaly/Trevasque/Sounds/TVQFireRingLandR.ogg"})
        EXPECT_TRUE(asked.count(sound)) << sound << " is asked for when the machine loads";
}
