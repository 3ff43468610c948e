// The Ombrathe machine against its stand-in manifest: every picture of its texture table, the
// tunnels, every sound and movie the loaded machine opens (the files it reports missing in an
// empty game root), the counter sounds of every stinger tier, and the data file that makes the
// lobby count the machine as installed.
#include "machines/downloads/Ombrathe/VideoSlotOmbrathe.h"

#include "engine/VarnixTextArea.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ombrathe/OmbratheProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace OmbratheTesting;

namespace {

const std::string OmbratheManifest = "machines/downloads/Ombrathe/VideoSlotOmbrathe.assets";

bool IsOmbrathes(const std::string& path) {
    return path.rfind("Downloads/Downloads10/Ombrathe/", 0) == 0 ||
           path.rfind("Slots/Downloads/Downloads10/Ombrathe/", 0) == 0;
}

TEST(VideoSlotOmbratheAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(OmbratheManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<OmbratheProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsOmbrathes(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 13 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    for (const char* image : {"ReelPlate.jpg", "TunnelOverlayL.png", "TunnelOverlayR.png", "PickOne.png"})
        EXPECT_EQ(paths.count(std::string("Downloads/Downloads10/Ombrathe/Gfx/") + image), 1u) << image;
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    // The train game's screen: its background, prompts, cars and engines.
    const std::string bonus = "Downloads/Downloads10/Ombrathe/Gfx/Bonus/";
    int bonusImages = 0;
    for (const std::string& path : paths)
        if (path.rfind(bonus, 0) == 0) ++bonusImages;
    EXPECT_EQ(bonusImages, 4 + 9 + 12 + 1 + 1 + 22)
        << "screens, engines, cars, the free-spin plate, the total's frame and the departure's digits";
    for (const char* image : {"TotalFrame.jpg", "BonusFont/BonusFont0Big.png", "BonusFont/BonusFont9Small.png",
                              "BonusFont/BonusFontXBig.png", "BonusFont/BonusFontXSmall.png"})
        EXPECT_EQ(paths.count(bonus + image), 1u) << image;
    for (const char* image : {"BonusBack.jpg", "SelectCars.jpg", "SelectEngine.jpg", "ClickToContinue.jpg",
                              "BonusEngine2SmallMO.png", "CarBigRed.png", "CarSmallGoldMO.png"})
        EXPECT_EQ(paths.count(bonus + image), 1u) << image;
    // Every stinger tier's sounds, the three small-win loops among them.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 1, 2, 3, 4, 5, 6, 25, 100}) {
        m->SetPendingWinCredits(ratio * 20);
        m->PlayWinStinger();
    }
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsOmbrathes(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 15u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    const std::string sounds = "Slots/Downloads/Downloads10/Ombrathe/Sounds/";
    for (const char* name : {"OmbratheCoach", "OmbratheCoal", "OmbratheCows", "OmbratheEngine1", "OmbratheEngine2",
                             "OmbratheEngine3", "OmbratheFirstClass", "OmbratheBonus", "OmbratheActivateScatter",
                             "Bonus/OmbratheSpinsMusic", "OmbratheReelStop1", "OmbratheReelStop5"})
        EXPECT_EQ(paths.count(sounds + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Ombrathe/Gfx/OmbratheSlotObj.raw"), 1u);
}

// Outside free spins the tier follows the win's total bets (25 and 100 the thresholds); small wins
// never use the same counter loop twice in a row.
TEST(VideoSlotOmbratheAssetsTest, StingerTiersAndLoopsThatNeverRepeat) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<OmbratheProbe>();
    EXPECT_EQ(m->GetLastCounterLoop(), -1);
    m->SetBetAndLines(2, 20);
    int previous = -1;
    std::set<int> loops;
    for (int k = 0; k < 60; ++k) {
        m->SetPendingWinCredits(24 * 40);
        m->PlayWinStinger();
        const int loop = m->GetLastCounterLoop();
        ASSERT_GE(loop, 0);
        ASSERT_LE(loop, 2);
        EXPECT_NE(loop, previous);
        loops.insert(loop);
        previous = loop;
    }
    EXPECT_EQ(loops.size(), 3u);
    // The jackpot tiers leave the last loop as it was.
    m->SetPendingWinCredits(25 * 40);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetLastCounterLoop(), previous);
}

// The free-spin counters on the plate: the spins left and the multiplier followed by ':', set as they
// are drawn during free spins only; the font's file is in the manifest.
TEST(VideoSlotOmbratheAssetsTest, FreeSpinCountersShowTheSpinsLeftAndTheMultiplier) {
    EXPECT_EQ(ManifestPaths(OmbratheManifest).count("Slots/Downloads/Downloads10/Ombrathe/Fonts/FreeSpinFont.png"), 1u);
    HeadlessMachineDriver driver;
    auto* m = driver.Start<OmbratheProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_NE(m->GetSpinsLeftText(), nullptr);
    ASSERT_NE(m->GetMultiplierText(), nullptr);
    m->Plate();
    EXPECT_EQ(m->GetSpinsLeftText()->GetText(), "");
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(17);
    m->SetMultiplier(4);
    m->Plate();
    EXPECT_EQ(m->GetSpinsLeftText()->GetText(), "17");
    EXPECT_EQ(m->GetMultiplierText()->GetText(), "4:");
    m->SetInFreeSpins(false);
    m->SetFreeSpinsLeft(0);
}

} // namespace
