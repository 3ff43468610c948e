// The Fennimar machine's loading: twenty loading calls (the engine's five stages and the machine's
// fifteen), and every texture and sound it names listed in its stand-in manifest (and every texture
// listed asked for).
#include "machines/downloads/Fennimar/VideoSlotFennimar.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Fennimar/FennimarProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace FennimarTesting;

// Checks the loading from two sides: a shared helper follows the stage-by-stage progress, then the
// second test sets the names the machine reports against the manifest's paths and the draw
// manager's load attempts. Those attempts exist only after Load, so it runs first.
TEST(VideoSlotFennimarLoadingTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<FennimarProbe>();
}

TEST(VideoSlotFennimarLoadingTest, EverythingLoadedIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Fennimar/VideoSlotFennimar.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<FennimarProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 11, paths);
    EXPECT_EQ(m->GetTextureName(8), Folder + "Symbols/BonusSequence/BonusWTextFrame1.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), Folder + "Payglass/Page3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), Folder + "LineBetOverlaysLeft.png");
    EXPECT_EQ(paths.count(Folder + "NormalReelPlate.jpg"), 1u);
    const std::vector<std::string> own = VideoSlotFennimar::OwnTextureNames();
    // 22 names in all; a texture added to the machine must be added to this sum too.
    EXPECT_EQ(own.size(), 2u + 10 + 3 + 3 + 3 + 1);
    for (const std::string& name : own) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        // At least one attempt, so a texture asked for twice still passes.
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    int listed = 0;
    // Only names that begin with Folder count, which leaves out the entries under "Slots/", such
    // as the .raw file below.
    for (const std::string& name : paths)
        if (name.rfind(Folder, 0) == 0) ++listed;
    // 22 + 1 + 11 + 3 + 2 = 39. The exact match makes a listed but unaccounted texture fail here,
    // which the lookups above would miss.
    EXPECT_EQ(listed, static_cast<int>(own.size()) + 1 + 11 + 3 + 2) << "the plate, the symbols, pages, overlays";
    const std::string files = "Slots/Downloads/Downloads09/Fennimar/";
    EXPECT_EQ(paths.count(files + "Gfx/FennimarSlotObj.raw"), 1u);
    // substr(6) drops the leading "../../", so "../../Slots/Downloads/..." becomes the manifest's
    // "Slots/Downloads/...". A name shorter than six characters would throw.
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                    m->GetFeatureSymbolSoundName(B)})
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
}
