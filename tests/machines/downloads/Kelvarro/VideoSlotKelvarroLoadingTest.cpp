// The Kelvarro machine's loading against its stand-in manifest: twenty loading calls (the engine's five
// stages and the machine's fifteen) reach 100; every image of the machine's folders in the manifest
// was asked for (the gray star only when first shown) and every texture the machine keeps is in the
// manifest; each movie, font and sound it asked for (and, without a game root of stand-ins, reported
// missing) is listed; the data file is there; the input panels are made and pass releases on; the release
// leaves nothing of the machine's own.
#include "machines/downloads/Kelvarro/VideoSlotKelvarro.h"

#include "KelvarroProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace KelvarroTesting;

namespace {

const std::string KelvarroManifest = "machines/downloads/Kelvarro/VideoSlotKelvarro.assets";
const std::string KelvarroTextures = "Downloads/Downloads09/Kelvarro/";
const std::string KelvarroFiles = "Slots/Downloads/Downloads09/Kelvarro/";

std::string KelvarroRootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

bool IsKelvarroImage(const std::string& path) {
    const std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    return ext == ".png" || ext == ".jpg";
}

} // namespace

TEST(VideoSlotKelvarroLoadingTest, TwentyCallsLoadEverythingTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(KelvarroManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // Every image of the machine's folders in the manifest was asked for while loading, but the gray
    // star (loaded when the stars first turn gray); the fonts are read as sheets.
    int images = 0;
    for (const std::string& path : paths) {
        const bool own = path.rfind(KelvarroTextures, 0) == 0 || path.rfind(KelvarroFiles + "Gfx/", 0) == 0;
        if (!own || !IsKelvarroImage(path) || path.find("GrayStar") != std::string::npos) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path) + driver.Draw().GetLoadAttempts("../../" + path), 0) << path;
    }
    // Plates 2, pay glasses 3, overlays 2, symbols 11, clock faces 30, teasers 2, the clock, the prompt,
    // the notice, the options 2 and buttons 4, the bonus background and award, fireworks 180.
    EXPECT_EQ(images, 2 + 3 + 2 + 11 + 30 + 2 + 1 + 1 + 1 + 2 + 4 + 2 + 180);
    // Every texture the machine keeps is in the manifest.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    kept.push_back(m->ReelPlateName());
    for (int s = 0; s < 13; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(KelvarroRootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(paths.count(KelvarroTextures + "Gfx/Bonus/GrayStar.png"), 1u);
    EXPECT_EQ(m->GetTextureName(S), KelvarroTextures + "Gfx/Symbols/ScatterClockAnim/ScatterClock.00.png");
    EXPECT_EQ(m->GetTextureName(W), m->GetTextureName(Hat)) << "the wild has no art of its own";

    // The movies, fonts and sounds it asked for and did not find are all in the manifest.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(KelvarroFiles, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // 9 symbol movies and the logo, the doubling, countdown and two streamer movies, ten star movies,
    // six fonts.
    EXPECT_GE(reported.size(), 10u + 4 + 10 + 6);
    EXPECT_EQ(paths.count(KelvarroFiles + "Gfx/KelvarroSlotObj.raw"), 1u);
}

TEST(VideoSlotKelvarroLoadingTest, EverySoundTheMachineNamesIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(KelvarroManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(KelvarroRootPath(m->GetSoundName(type))), 1u) << type;
    std::vector<std::string> names = {m->GetReelSpinLoopName(), m->GetFreeSpinMusicName(),
                                      m->GetFeatureSymbolSoundName(S)};
    m->ResetCreditCounter();
    names.push_back(m->GetCreditCounter().loopSoundName);
    names.push_back(m->GetCreditCounter().endSoundName);
    m->SetBetAndLines(1, Lines);
    for (int64_t win : {20, 40, 60, 80, 500, 2000}) {
        m->SetPendingWin(win);
        m->PlayWinStinger();
        names.push_back(m->GetCreditCounter().loopSoundName);
        names.push_back(m->GetCreditCounter().endSoundName);
    }
    for (const std::string& name : names)
        EXPECT_EQ(paths.count(KelvarroRootPath(name)), 1u) << name;
    // The sounds of its own it plays (below the sound folder).
    const std::string own = KelvarroFiles + "Sounds/";
    for (const char* file : {"KobbetScatterTrig5.ogg", "Bonus/KobbetBonusCountDown.ogg", "KobbetClockTickLoop.ogg",
                             "Bonus/KobbetMouseOver.ogg", "Bonus/KobbetPickemMusic.ogg",
                             "Bonus/KobbetStarCredits5.ogg", "Bonus/Kobbet10.ogg", "KobbetBonusCrowdLoop.ogg",
                             "Bonus/KobbetFireworks9.ogg", "KobbetHappyNewYear.ogg", "Bonus/KobbetDroppinBall.ogg"})
        EXPECT_EQ(paths.count(own + file), 1u) << file;
}

TEST(VideoSlotKelvarroLoadingTest, TheInputPanelsAreMadeAndPassReleasesOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    ASSERT_NE(m->GetFreeSpinsTriggeredInput(), nullptr);
    // The stars: a press does nothing, a release on a star opens it.
    m->SetBetAndLines(1, Lines);
    m->OpenStars(1);
    SetMousePosition(0.19f, 0.18f); // star 0
    GUIEvent event;
    event.controlName = VideoSlotKelvarro::BonusInputName;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotKelvarro::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StagePicking) << "only a release acts";
    event.eventCode = GUIEventLeftReleased;
    VideoSlotKelvarro::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotKelvarro::StageRevealing);
    EXPECT_EQ(m->GetStarIndex(), 0);
    EXPECT_TRUE(m->GetStar(0).picked);
    EXPECT_EQ(m->GetStarText(0)->GetFont(), m->GetOpenedPrizeFont()) << "its prize in the bright font";
    EXPECT_EQ(m->GetStarText(1)->GetFont(), m->GetGrayPrizeFont());
}

TEST(VideoSlotKelvarroLoadingTest, UnloadingReleasesEveryTextureOfTheMachinesOwn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<KelvarroProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(m->GetOwnTextureNames().empty());
    m->UnloadTextures();
    EXPECT_TRUE(m->GetOwnTextureNames().empty());
}
