// The Pomeret machine's loading against its stand-in manifest: twenty loading calls (the engine's
// five stages and the machine's fifteen) reach 100; every texture of the machine's folders in the
// manifest was asked for and every texture the machine keeps is in the manifest; each font and sound
// it asked for (and, without a game root of stand-ins, reported missing) is listed; the data file
// is there; the symbol animations have the frame counts the game relies on; the input panel is made
// and named; the release leaves nothing loaded of the machine's own.
#include "machines/downloads/Pomeret/VideoSlotPomeret.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Pomeret/PomeretProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotPomeretTables;

namespace {

const std::string ManifestName = "machines/downloads/Pomeret/VideoSlotPomeret.assets";
const std::string TextureRoot = "Downloads/Downloads07/Pomeret/";
const std::string FileRoot = "Slots/Downloads/Downloads07/Pomeret/";

std::string RootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

} // namespace

TEST(VideoSlotPomeretLoadingTest, TwentyCallsLoadEverythingTheManifestListsAndNothingElse) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100);

    // Every image of the machine's folders in the manifest was asked for while loading.
    int images = 0;
    for (const std::string& path : paths) {
        const bool own = path.rfind(TextureRoot, 0) == 0 || path.rfind(FileRoot + "Gfx/", 0) == 0;
        // The fonts are read as sheets, not textures: the log check below covers them.
        if (!own || path.find(".raw") != std::string::npos || path.find("/BONUS1/") != std::string::npos) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path) + driver.Draw().GetLoadAttempts("../../" + path), 0) << path;
    }
    EXPECT_GT(images, 500);
    // Every texture the machine keeps is in the manifest.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    kept.push_back(m->GetReelPlateName());
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    EXPECT_EQ(kept.size(), 334u);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Gfx/Symbols/BlackCat.00.png");

    // The fonts and sounds it asked for and did not find are all in the manifest.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 4 + 30) << "the four fonts and the sample bank";
    EXPECT_EQ(paths.count(FileRoot + "Gfx/PomeretSlotObj.raw"), 1u);

    // The symbol animations have the frame counts the features rely on.
    const int frames[T::SymbolCount] = {15, 15, 15, 20, 15, 15, 15, 15, 15, 26, 30, 30, 45};
    for (int s = 0; s < T::SymbolCount; ++s)
        EXPECT_EQ(m->AnimationFrames(s), frames[s]) << s;
}

TEST(VideoSlotPomeretLoadingTest, TheBonusInputPanelIsNamedAndPassesClicksOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ShowStops({7, 7, 7, 1, 40});
    m->EnterBonusOfKind(VideoSlotPomeret::BonusEscape);
    ASSERT_EQ(m->GetBonusState(), VideoSlotPomeret::EscapeDirections);
    // Another control's click does nothing; the panel's goes on.
    m->Release("SomeOtherPanel");
    EXPECT_EQ(m->GetBonusState(), VideoSlotPomeret::EscapeDirections);
    GUIEvent event;
    event.controlName = VideoSlotPomeret::BonusInputName;
    event.eventCode = GUIEventLeftReleased;
    VideoSlotPomeret::BonusRoundInputCallback(m, event);
    EXPECT_EQ(m->GetBonusState(), VideoSlotPomeret::EscapeWaitingForPick);
}

TEST(VideoSlotPomeretLoadingTest, UnloadingReleasesEveryTextureOfTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PomeretProbe>();
    ASSERT_TRUE(driver.Load());
    const std::vector<std::string> own = m->GetOwnTextureNames();
    ASSERT_FALSE(own.empty());
    m->UnloadTextures();
    EXPECT_TRUE(m->GetOwnTextureNames().empty());
    for (const std::string& name : own)
        EXPECT_FALSE(driver.Draw().TextureExists(name)) << name;
}
