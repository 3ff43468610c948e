// The Tumbrelle machine's loading against its stand-in manifest and its sound choices: twenty loading
// calls reach 100, every image of its folders in the manifest is asked for and every texture, movie,
// font and sound it names is listed, the bonus input handler is made and passes releases on, and the
// release leaves nothing; the reel stops' trigger sounds, the win's symbol sound and the counter's
// tiers.
#include "machines/downloads/Tumbrelle/VideoSlotTumbrelle.h"

#include "engine/GUIEvent.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Tumbrelle/TumbrelleProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace TumbrelleTesting;

namespace {

const std::string ManifestName = "machines/downloads/Tumbrelle/VideoSlotTumbrelle.assets";
const std::string TextureRoot = "Downloads/Downloads09/Tumbrelle/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Tumbrelle/";

std::string RootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

bool IsImage(const std::string& path) {
    const std::string ext = path.size() > 4 ? path.substr(path.size() - 4) : std::string();
    return (ext == ".png" || ext == ".jpg") && path.find("Font") == std::string::npos;
}

} // namespace

TEST(VideoSlotTumbrelleAssetsTest, TwentyCallsLoadEverythingTheManifestListsAndNothingElse) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));

    // Every image of the machine's folders in the manifest was asked for (the fonts are read as
    // sheets; the log check below covers them).
    int images = 0;
    for (const std::string& path : paths) {
        const bool own = path.rfind(TextureRoot, 0) == 0 || path.rfind(FileRoot + "Gfx/", 0) == 0;
        if (!own || !IsImage(path)) continue;
        ++images;
        EXPECT_GT(driver.Draw().GetLoadAttempts(path) + driver.Draw().GetLoadAttempts("../../" + path), 0) << path;
    }
    // Plate, 3 pay charts, 2 overlays, 13 symbols, 4 teasers; the empty devil, 3 pick pictures, 6 prizes
    // and 2 torch pictures.
    EXPECT_EQ(images, 23 + 12);
    std::vector<std::string> kept = m->GetOwnTextureNames();
    EXPECT_EQ(kept.size(), 12u);
    kept.push_back(m->GetTextureName(VideoSlotMachine::TexPayChartFirst));
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(T::SymbolWild), TextureRoot + "Gfx/Symbols/WildLogo.png");

    // The movies, fonts and sounds it asked for and did not find are all in the manifest: 9 symbol
    // movies, the logo, 8 devil movies, the transition, 3 pick movies, the pay box, 10 flames, 4 fonts
    // and 29 sound files.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported.size(), 9u + 1 + 4 + 1 + 3 + 1 + 2 + 4);
    EXPECT_EQ(paths.count(FileRoot + "Gfx/TumbrelleSlotObj.raw"), 1u);

    m->UnloadTextures();
    m->DestroyControls();
}

TEST(VideoSlotTumbrelleAssetsTest, EverySoundNameAndSampleIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    for (int type = 0; type < 3; ++type)
        EXPECT_EQ(paths.count(RootPath(m->GetSoundName(type))), 1u) << type;
    EXPECT_TRUE(m->GetSoundName(3).empty());
    EXPECT_TRUE(m->GetSoundName(4).empty());
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                    m->GetFeatureSymbolSoundName(F)})
        EXPECT_EQ(paths.count(RootPath(name)), 1u) << name;
    EXPECT_TRUE(m->GetFeatureSymbolSoundName(D).empty());
    for (const char* file : T::OwnSampleFiles)
        EXPECT_EQ(paths.count(FileRoot + "Sounds/" + file), 1u) << file;
}

TEST(VideoSlotTumbrelleAssetsTest, TheBonusInputHandlerIsNamedAndPassesReleasesOn) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 25);
    m->ShowStops(TriggerStops);
    m->EnterPick();
    ASSERT_EQ(m->GetFeatureStage(), VideoSlotTumbrelle::StagePickIntro);
    GUIEvent event;
    event.controlName = VideoSlotTumbrelle::BonusInputName;
    event.eventCode = GUIEventLeftPressed;
    VideoSlotTumbrelle::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotTumbrelle::StagePickIntro) << "only a release acts";
    event.eventCode = GUIEventLeftReleased;
    VideoSlotTumbrelle::BonusInputCallback(m, event);
    EXPECT_EQ(m->GetFeatureStage(), VideoSlotTumbrelle::StagePickDropping);
}

// The devil's trigger on reel 1, 3 or 5 sounds alone; the fireballs rise from reel 2 as long as they
// run on: reel 3 only after reel 2, reel 4 only after reels 2 and 3.
TEST(VideoSlotTumbrelleAssetsTest, ReelStopsSoundTheDevilOrTheRisingFireballs) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells; // (row, reel) set to the symbol
        int symbol;
        int reel;
        int sample; // -1 none
    };
    const Case cases[] = {
        {"devil on reel 1", {{0, 0}}, D, 0, T::SampleDevilTrigFirst},
        {"devil on reel 5", {{2, 4}}, D, 4, T::SampleDevilTrigFirst + 2},
        {"devil on reel 2 sounds nothing", {{1, 1}}, D, 1, -1},
        {"fireball on reel 2", {{1, 1}}, F, 1, T::SampleBonusTrigFirst},
        {"fireball on reel 3 without reel 2", {{1, 2}}, F, 2, -1},
        {"fireballs on reels 2 and 3", {{1, 1}, {0, 2}}, F, 2, T::SampleBonusTrigFirst + 1},
        {"fireballs on reels 2 to 4", {{1, 1}, {0, 2}, {2, 3}}, F, 3, T::SampleBonusTrigFirst + 2},
        {"fireball on reel 4 without reel 3", {{1, 1}, {2, 3}}, F, 3, -1},
    };
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TumbrelleProbe::Window w = QuietWindow();
        for (auto [row, reel] : c.cells)
            w[static_cast<size_t>(row)][static_cast<size_t>(reel)] = c.symbol;
        m->SetWindow(w);
        m->ClearPlayedSamples();
        m->PlayReelStopSound(c.reel);
        if (c.sample < 0)
            EXPECT_TRUE(m->GetPlayedSamples().empty());
        else
            EXPECT_EQ(m->GetPlayedSamples(), std::vector<int>{c.sample});
    }
    // A reel 3 that shows both the devil and a fireball sounds only the devil.
    TumbrelleProbe::Window w = QuietWindow();
    w[1][1] = F;
    w[0][2] = F;
    w[2][2] = D;
    m->SetWindow(w);
    m->ClearPlayedSamples();
    m->PlayReelStopSound(2);
    EXPECT_EQ(m->GetPlayedSamples(), std::vector<int>{T::SampleDevilTrigFirst + 1});
}

// The largest sounded win picks the sound; an equal scatter win later in the list keeps the line's.
TEST(VideoSlotTumbrelleAssetsTest, TheLargestWinChoosesTheSymbolSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    m->SetBetAndLines(1, 25);
    // Three Kings on line 1 (5) and three scatters (75): the scatter sounds.
    m->SetWindow({std::array<int, 5>{S, 6, S, 7, 8}, std::array<int, 5>{K, K, K, 3, 2},
                  std::array<int, 5>{7, 5, 1, 5, S}});
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotTumbrelle::SoundFolder) + "TumbrelleScatter.ogg");
    // Four Gas cans (75 a credit) on line 1 and three scatters (75): the line came first and stays.
    m->SetWindow({std::array<int, 5>{S, 6, S, 7, 8}, std::array<int, 5>{0, 0, 0, 0, 2},
                  std::array<int, 5>{7, 5, 1, 5, S}});
    m->SetBetAndLines(1, 25);
    m->RunEvaluation();
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotTumbrelle::SoundFolder) + "TumbrelleGasCan.ogg");
    // Five wilds: the wild's sound, and the wild-win flag is cleared so it does not play twice.
    m->RunLine({W, W, W, W, W});
    ASSERT_FALSE(m->GetWins().empty());
    EXPECT_EQ(m->GetWinSoundName(), std::string(VideoSlotTumbrelle::SoundFolder) + "TumbrelleWild.ogg");
    EXPECT_FALSE(m->WildWinFlag());
}

// The counter's tier by the win in total bets: below 25 the counter loop and stinger, exactly 25 the
// small jackpot's, exactly 100 the large one's; the stinger always plays.
TEST(VideoSlotTumbrelleAssetsTest, TheCounterTierFollowsTheWinInTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<TumbrelleProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(2, 25);
    const std::string folder = VideoSlotTumbrelle::SoundFolder;
    struct Tier {
        int64_t win;
        const char* loop;
        const char* end;
        double ms;
    };
    for (const Tier& t : {Tier{24 * 50 + 49, "TumbrelleCounterLoop.ogg", "TumbrelleStinger.ogg", 652.0},
                          Tier{25 * 50, "TumbrelleSmallJackLoop.ogg", "TumbrelleSmallJackStinger.ogg", 461.0},
                          Tier{100 * 50 - 1, "TumbrelleSmallJackLoop.ogg", "TumbrelleSmallJackStinger.ogg", 461.0},
                          Tier{100 * 50, "TumbrelleLargeJackLoop.ogg", "TumbrelleLargeJackStinger.ogg", 566.0}}) {
        SCOPED_TRACE(t.win);
        m->SetPendingWin(t.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, folder + t.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, folder + t.end);
        EXPECT_EQ(m->GetCreditCounter().loopLength, t.ms);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    m->SetPendingWin(0);
}
