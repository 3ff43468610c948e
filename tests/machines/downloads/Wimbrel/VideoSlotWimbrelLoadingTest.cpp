// The Wimbrel machine's loading against its stand-in manifest: twenty loading calls (the engine's five
// stages and the machine's fifteen) reach 100; every image of the machine's folders in the manifest
// was asked for and every texture the machine keeps is in the manifest; each movie, font and sound it
// asked for (and, without a game root of stand-ins, reported missing) is listed; the data file is
// there; the bonus input panel is made and named; the release leaves nothing of the machine's own.
#include "machines/downloads/Wimbrel/VideoSlotWimbrel.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Wimbrel/WimbrelProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotWimbrelTables;

namespace {

const std::string ManifestName = "machines/downloads/Wimbrel/VideoSlotWimbrel.assets";
const std::string TextureRoot = "Downloads09/Wimbrel/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Wimbrel/";

std::string RootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

bool IsImage(const std::string& path) {
    const std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    return ext == ".png" || ext == ".jpg";
}

} // namespace

TEST(VideoSlotWimbrelLoadingTest, TwentyCallsLoadEverythingTheManifestListsAndNothingElse) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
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

    // Every image of the machine's folders in the manifest was asked for while loading (the fonts
    // are read as sheets, not textures: the log check below covers them).
    int images = 0;
    for (const std::string& path : paths) {
        const bool own = path.rfind(TextureRoot, 0) == 0 || path.rfind(FileRoot + "Gfx/", 0) == 0;
        if (!own || !IsImage(path)) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path) + driver.Draw().GetLoadAttempts("../../" + path), 0) << path;
    }
    EXPECT_EQ(images, 18 + 23);
    // Every texture the machine keeps is in the manifest.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    kept.push_back(m->GetReelPlateName());
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    EXPECT_EQ(kept.size(), 23u + 1 + 12 + 5);
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(0), TextureRoot + "Gfx/Symbols/Ambulance.00.png");

    // The movies, fonts and sounds it asked for and did not find are all in the manifest.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 10 symbol movies, the logo and the two free-spin movies, 6 virus movies and the 2X, the four
    // fonts, and the sample bank's 5 + 5 + 1 + 5 + 5 + 2 streams.
    EXPECT_GE(reported.size(), 10u + 3 + 7 + 4 + 23);
    EXPECT_EQ(paths.count(FileRoot + "Gfx/WimbrelSlotObj.raw"), 1u);
}

// The doctor's clips and voices, the pops and every sound name the machine gives are in the manifest.
TEST(VideoSlotWimbrelLoadingTest, EveryClipVoiceAndSoundNameIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string clips = FileRoot + "Gfx/Bonus/WimbrelNoSound/";
    const std::string voices = FileRoot + "Sounds/Bonus/DoctorVoice/";
    for (int kind : {0, 1, 4, 5, 6, 7, 8})
        for (int draw = 0; draw < 60; ++draw) {
            m->PlayDoctorClip(kind);
            const std::string clip = m->GetDoctorClip();
            EXPECT_EQ(paths.count(clips + clip + ".bik"), 1u) << clip;
            std::string voice = clip;
            voice.replace(0, 3, "DR");
            EXPECT_EQ(paths.count(voices + voice + ".ogg"), 1u) << voice;
        }
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(RootPath(m->GetSoundName(type))), 1u) << type;
    for (const std::string& name :
         {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
          m->GetFeatureSymbolSoundName(T::SymbolBonus), m->GetFeatureSymbolSoundName(T::SymbolVirus)})
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << name;
}

TEST(VideoSlotWimbrelLoadingTest, TheBonusInputPanelIsNamedAndPassesClicksOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ShowStops({3, 3, 3, 4, 0});
    m->EnterPick();
    m->SetPickState(VideoSlotWimbrel::PickFinished);
    GUIEvent event;
    event.controlName = VideoSlotWimbrel::BonusInputName;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotWimbrel::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetPickState(), VideoSlotWimbrel::PickFinished) << "only a release acts";
    event.eventCode = GUIEventLeftReleased;
    VideoSlotWimbrel::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetPickState(), VideoSlotWimbrel::PickIdle);
}

TEST(VideoSlotWimbrelLoadingTest, UnloadingReleasesEveryTextureOfTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<WimbrelProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_EQ(m->GetOwnTextureNames().size(), 23u);
    m->UnloadTextures();
    EXPECT_TRUE(m->GetOwnTextureNames().empty());
}
