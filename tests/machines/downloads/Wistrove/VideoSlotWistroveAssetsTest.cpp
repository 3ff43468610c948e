// The Wistrove machine's loading and its stand-in manifest: one stage a frame to 100, the names each
// stage sets, the manifest read without errors listing every texture, movie, font sheet and sound of
// the machine's own folders that it asks for while it loads and plays, the data file that makes the
// lobby list it as installed, and the release of what the loading made.
#include "machines/downloads/Wistrove/VideoSlotWistrove.h"

#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixBitmapFont.h"
#include "machines/downloads/Wistrove/WistroveProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace WistroveTesting;

namespace {

// The path is given without a drive or absolute root, and the manifest test below passes it to
// ManifestPaths as it stands.
const std::string ManifestName = "machines/downloads/Wistrove/VideoSlotWistrove.assets";

} // namespace

TEST(VideoSlotWistroveAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<WistroveProbe>();
}

// Loading and release are checked on one machine because the order matters: the movies, font and
// label must be seen non-null after loading, or finding them null after DestroyControls would
// prove nothing.
TEST(VideoSlotWistroveAssetsTest, TheStagesNameTheMachinesArt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WistroveProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetTextureName(0), Gfx("Symbols/Hobrick.png"));
    EXPECT_EQ(m->GetTextureName(9), Gfx("Symbols/Bonus.png"));
    EXPECT_EQ(m->GetTextureName(10), Gfx("Symbols/Wild.png"));
    // Slots count from 0 and the pay chart files from 1, so offset 2 holds Payglass3.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), Gfx("Payglass/Payglass3.jpg"));
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), Gfx("Reelplate/LineBetOverlayLeft.png"));
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), Gfx("Reelplate/LineBetOverlayRight.png"));
    EXPECT_EQ(m->GetFreeSpinPlateTexture(), Gfx("Reelplate/ReelplateBonus.jpg"));
    EXPECT_EQ(m->GetFreeSpinsBannerTexture(), Gfx("Reelplate/15FreeSpins.png"));
    EXPECT_EQ(m->GetFreeSpinsRemainingTexture(), Gfx("Reelplate/FreeSpinsRemaining.png"));
    // ASSERT stops the test here on a null movie, since the next line calls through the pointer.
    ASSERT_NE(m->GetTransitionMovie(), nullptr);
    EXPECT_EQ(m->GetTransitionMovie()->GetTextureName(), "TransitionBink");
    ASSERT_NE(m->GetTornadoMovie(), nullptr);
    EXPECT_EQ(m->GetTornadoMovie()->GetTextureName(), "TornadoBink");
    EXPECT_NE(m->GetNumberFont(), nullptr);
    EXPECT_NE(m->GetFreeSpinsLeftText(), nullptr);
    // The release frees what the loading made.
    m->DestroyControls();
    // A null getter shows that the pointer was reset as well, so a pointer left set after the
    // release fails here.
    EXPECT_EQ(m->GetTransitionMovie(), nullptr);
    EXPECT_EQ(m->GetTornadoMovie(), nullptr);
    EXPECT_EQ(m->GetNumberFont(), nullptr);
    EXPECT_EQ(m->GetFreeSpinsLeftText(), nullptr);
}

// The check runs one way, from what the machine names or asks for to the manifest. A manifest
// entry that nothing uses does not fail it.
TEST(VideoSlotWistroveAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    // In a set a path counts 0 or 1, so each count of 1 below means "listed", and an entry
    // repeated in the manifest goes unnoticed.
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<WistroveProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 11, paths);
    for (const std::string& name :
         {Gfx("Reelplate/ReelplateMain.jpg"), m->GetFreeSpinPlateTexture(), m->GetFreeSpinsBannerTexture(),
          m->GetFreeSpinsRemainingTexture(), Gfx("Reelplate/WistroveLogo1.png"), Gfx("Reelplate/WistroveLogo2.png"),
          Gfx("Reelplate/BonusInfo1.png"), Gfx("Reelplate/ScatterInfo1.png")})
        EXPECT_EQ(paths.count(name), 1u) << name;
    // Play a spin so that the sounds of the spin are asked for too.
    ASSERT_TRUE(driver.Insert("20"));
    ASSERT_TRUE(driver.MaxBet());
    // The log is read only once the spin has finished, so that it holds the requests of the whole
    // spin as well as those of loading.
    ASSERT_TRUE(driver.WaitForIdle());
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // rfind with position 0 matches only at the start of the path. A line is skipped when its
        // path starts with neither folder, which leaves out files from outside the machine's own
        // folders.
        if (path.rfind("Slots/Downloads/Downloads08/Wistrove/", 0) != 0 &&
            path.rfind("Downloads/Downloads08/Wistrove/", 0) != 0)
            continue;
        // This counts log lines, so a file reported twice adds two.
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this floor the loop above would pass on a log with no matching lines, having
    // compared nothing. At least 11 are needed.
    EXPECT_GT(reported, 10) << "the machine's movies, font and sounds were asked for";
    const std::string s = "Slots/Downloads/Downloads08/Wistrove/";
    // These files are named outright because a single spin need not reach them all: the free-spin
    // music, for one, has no cause to play unless the spin wins free spins.
    for (const std::string& file :
         {s + "Gfx/WistroveSlotObj.raw", s + "Fonts/NumberFont.png", s + "Gfx/Reelplate/BonusTransitionBG.bik",
          s + "Gfx/Reelplate/TornadoOverlay.bik", s + "Sounds/WistroveBonusTrig1.ogg",
          s + "Sounds/WistroveBonusTrig3.ogg", s + "Sounds/WistroveBonusTransition.ogg",
          s + "Sounds/WistroveLargeJackStinger.ogg", s + "Sounds/WistroveSmallJackStinger.ogg",
          s + "Sounds/WistroveStinger.ogg", s + "Sounds/WistroveCounterLoop.ogg", s + "Sounds/WistroveHobrick.ogg",
          s + "Sounds/WistroveDog.ogg", s + "Sounds/WistroveWoman.ogg", s + "Sounds/WistroveScatter.ogg",
          s + "Sounds/WistroveWild.ogg", s + "Sounds/WistroveFreeSpinMusic.ogg", s + "Sounds/WistroveBonus.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}
