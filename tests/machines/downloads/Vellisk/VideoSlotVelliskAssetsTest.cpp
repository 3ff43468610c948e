// The Vellisk machine against its stand-in manifest: every image, font and sound of the machine's
// folders that the loaded machine asks for (its voice lines too) is one the stand-in tool makes, the
// data file the game library looks for is made, and the loading runs one stage a frame to 100.
#include "machines/downloads/Vellisk/VideoSlotVellisk.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Vellisk/VelliskProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace VelliskTesting;

namespace {

const char* const ManifestName = "machines/downloads/Vellisk/VideoSlotVellisk.assets";

bool IsVellisks(const std::string& path) {
    return path.rfind("Downloads/Downloads08/Vellisk/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads08/Vellisk/", 0) == 0;
}

} // namespace

TEST(VideoSlotVelliskAssetsTest, TheLoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<VelliskProbe>();
}

TEST(VideoSlotVelliskAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    for (int i = 0; i < T::SymbolCount; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + i)), 1u) << i;
    for (int i : {VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    EXPECT_EQ(paths.count(m->ReelPlate()), 1u) << m->ReelPlate();
    EXPECT_GT(m->GetOwnTextureNames().size(), 250u) << "the feature screens' textures are loaded";
    for (const std::string& name : m->GetOwnTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    // Every file the machine found missing (its fonts and sounds) is in the manifest.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (!IsVellisks(path)) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 30) << "the machine's fonts and sounds were asked for";
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Vellisk/Gfx/VelliskSlotObj.raw"), 1u);
}

// Every voice line a bonus can open: the numbered lines, the item names and the sold-to lines.
TEST(VideoSlotVelliskAssetsTest, EveryVoiceLineIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<VelliskProbe>();
    m->SetBetAndLines(1, 25);
    m->SetWindow(BonusRow(T::SymbolAuctioneer));
    ASSERT_TRUE(m->BonusTriggers());
    m->EnterBonus();
    for (int round = 0; round < 40; ++round)
        for (int voice : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12})
            m->PlayAuctioneerVoice(voice);
    for (const std::string& file : m->GetVoicesOpened())
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads08/Vellisk/Sounds/Bonus/Auctioneer/" + file), 1u) << file;
    std::set<std::string> distinct(m->GetVoicesOpened().begin(), m->GetVoicesOpened().end());
    EXPECT_EQ(distinct.size(), 6u + 10u + 2u + 8u) << "6 bid lines, 10 idle lines, 2 pick-three lines and 8 others";
}
