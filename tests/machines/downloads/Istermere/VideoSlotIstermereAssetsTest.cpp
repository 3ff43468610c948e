// The Istermere machine against its stand-in manifest: every picture of its texture table, its reel
// plates and logo, every sound and movie the loaded machine opens (the files it reports missing in an
// empty game root), the counter sounds of every stinger tier and the landing cues.
#include "machines/downloads/Istermere/VideoSlotIstermere.h"

#include "IstermereProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string IstermereManifest = "machines/downloads/Istermere/VideoSlotIstermere.assets";

bool IsIstermeres(const std::string& path) {
    return path.rfind("Downloads10/Istermere/", 0) == 0 || path.rfind("Slots/Downloads/Downloads10/Istermere/", 0) == 0;
}

} // namespace

TEST(VideoSlotIstermereAssetsTest, TheManifestHoldsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(IstermereManifest);
    HeadlessMachineDriver::Options options;
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    int own = 0;
    for (int i = 0; i < VideoSlotMachine::TextureNameCount; ++i) {
        const std::string& name = m->GetTextureName(i);
        if (!IsIstermeres(name)) continue;
        ++own;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    EXPECT_EQ(own, 13 + 3 + 2) << "symbols, pay charts and line-bet overlays";
    for (const char* image : {"Reelplate.jpg", "ReelPlateFreeSpins.jpg", "Logo1.png"})
        EXPECT_EQ(paths.count(std::string("Downloads10/Istermere/Gfx/") + image), 1u) << image;
    EXPECT_EQ(paths.count(m->GetFreeSpinReelPlateName()), 1u);
    // Every stinger tier's sounds, the three reel-stop sounds, the landing cues.
    m->SetBetAndLines(1, 20);
    for (int64_t ratio : {0, 1, 2, 3, 25, 100}) {
        m->SetPendingWin(ratio * 20 + 1);
        m->PlayWinStinger();
    }
    std::set<std::string> reelStops;
    for (int i = 0; i < 30; ++i)
        reelStops.insert(m->GetSoundName(2).substr(std::string("../../").size()));
    EXPECT_EQ(reelStops.size(), 3u);
    for (const std::string& file : reelStops)
        EXPECT_EQ(paths.count(file), 1u) << file;
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (IsIstermeres(path)) missing.insert(path);
    }
    EXPECT_GE(missing.size(), 25u) << "every sound and movie is missing from the empty root";
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* name : {"IMRIntro", "IMRLeverPull", "IMRStoryboard", "IMRSpinMusic", "IMRWild", "IMR9ofSwords",
                             "IMRCauldron", "IMRDrums", "IMRScatter", "IMRSkullMan", "IMRTheFool", "IMRTheMoon",
                             "IMRTheTower", "IMRBonus", "IMRBonusTrig1", "IMRBonusTrig3", "Bonus/IMRHourglassTrig5"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads10/Istermere/Sounds/") + name + ".ogg"), 1u)
            << name;
    for (const char* movie : {"9ofSwords", "Bonus", "Cauldron", "Drums", "Scatter", "SkullMan", "TarotTheFool",
                              "TarotTheMoon", "TheTower", "Wild"})
        EXPECT_EQ(paths.count(std::string("Slots/Downloads/Downloads10/Istermere/Gfx/Symbols/") + movie + ".bik"), 1u)
            << movie;
}

// The sound names, the win sound and the landing cues of the bonus and longevity symbols.
TEST(VideoSlotIstermereAssetsTest, SoundsAndLandingCues) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    const std::string sounds = "../../Slots/Downloads/Downloads10/Istermere/Sounds/";
    EXPECT_EQ(m->GetSoundName(0), sounds + "IMRIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), sounds + "IMRLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), sounds + "IMRStoryboard.ogg");
    EXPECT_EQ(m->GetFreeSpinMusicName(), sounds + "IMRSpinMusic.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), sounds + "IMRWild.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(1), sounds + "IMRBonus.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(5), sounds + "IMRScatter.ogg");
    EXPECT_EQ(m->GetFeatureSymbolSoundName(7), "");
    // A Skull line of 500 and a Drums line of 100: the skull has no sound, the drums play.
    WinRecord skull;
    skull.kind = WinKindPayline;
    skull.symbols = {7};
    skull.amount = 500;
    WinRecord drums = skull;
    drums.symbols = {3};
    drums.amount = 100;
    m->ClearWinList();
    m->AddWin(skull);
    m->AddWin(drums);
    EXPECT_EQ(m->GetWinSoundName(), sounds + "IMRDrums.ogg");
    // In free spins no win sound.
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), "");
    m->SetInFreeSpins(false);

    // The bonus symbol's cues on reels 1, 3 and 5 while the round can still open.
    IstermereProbe::Window w{};
    for (auto& row : w)
        row = {3, 7, 3, 7, 9};
    w[0][0] = 1;
    w[1][2] = 1;
    w[2][4] = 1;
    m->SetWindow(w);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    w[1][2] = 3;
    m->SetWindow(w);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    // Longevity free spins: the hourglass cue by the longevity symbols so far (at most 5).
    m->SetInFreeSpins(true);
    m->SetPotion(VideoSlotIstermereTables::PotionLongevity);
    for (auto& row : w)
        row = {5, 3, 5, 7, 5};
    m->SetWindow(w);
    for (int reel = 0; reel < 5; ++reel)
        m->PlayReelStopSound(reel);
    EXPECT_EQ(m->GetLandingCuesPlayed(),
              (std::vector<std::string>{"IMRBonusTrig1", "IMRBonusTrig2", "IMRBonusTrig3", "IMRBonusTrig1",
                                        "IMRHourglassTrig3", "IMRHourglassTrig5", "IMRHourglassTrig5"}));
}

// Two ordinary wins in a row never play the same counter loop.
TEST(VideoSlotIstermereAssetsTest, CounterLoopsNeverRepeat) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    m->SetBetAndLines(1, 20);
    int last = -1;
    for (int i = 0; i < 40; ++i) {
        m->SetPendingWin(40);
        m->PlayWinStinger();
        const int loop = m->GetLastCounterLoop();
        EXPECT_NE(loop, last);
        EXPECT_GE(loop, 0);
        EXPECT_LE(loop, 2);
        last = loop;
    }
}

// Stages 45..97 load every feature picture once, make the six fonts and the twelve text areas; each
// picture, movie and sample the features use is in the manifest.
TEST(VideoSlotIstermereAssetsTest, TheFeatureAssetsLoadInTheirStagesAndAreInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(IstermereManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<IstermereProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLoadProgress(), 100);
    const std::vector<std::string> images = VideoSlotIstermere::FeatureTextureNames();
    EXPECT_EQ(images.size(), 58u);
    for (const std::string& name : images) {
        EXPECT_EQ(driver.Draw().GetLoadAttempts(name), 1) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    for (const std::string& movie : VideoSlotIstermere::FeatureMovieFiles())
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Istermere/Gfx/" + movie), 1u) << movie;
    const std::vector<std::string> samples = VideoSlotIstermere::FeatureSampleFiles();
    EXPECT_EQ(samples.size() + 8, 42u) << "with the eight landing cues, 42 samples";
    for (const std::string& sample : samples)
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Istermere/Sounds/" + sample), 1u) << sample;
    for (int i = 0; i < VideoSlotIstermere::TextAreaCount; ++i)
        EXPECT_NE(m->GetTextArea(i), nullptr) << i;
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads10/Istermere/Gfx/IstermereSlotObj.raw"), 1u) << "the data file";
}
