// The Ashmeric machine's loading and sounds: twenty stages, every asset it loads or names in its
// stand-in manifest; the reel-stop stings by the feature symbols of the reels stopped so far, the win
// sound of the largest sounded win, the counter stinger's tiers with a counter loop never drawn twice
// in a row, and the free spins counting with the engine's own counter sound opened again.
#include "machines/downloads/Ashmeric/VideoSlotAshmeric.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ashmeric/AshmericProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace T = VideoSlotAshmericTables;

using namespace AshmericTesting;

namespace {

const std::string AshmericManifest = "machines/downloads/Ashmeric/VideoSlotAshmeric.assets";
const std::string AshmericFiles = "Slots/Downloads/Downloads10/Ashmeric/";
const std::string AshmericSounds = "../../Slots/Downloads/Downloads10/Ashmeric/Sounds/";

std::string AshmericRootPath(const std::string& name) {
    return name.rfind("../../", 0) == 0 ? name.substr(6) : name;
}

} // namespace

TEST(VideoSlotAshmericLoadingTest, TwentyStagesLoadWhatTheManifestLists) {
    const std::set<std::string> paths = ManifestPaths(AshmericManifest);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    std::vector<int> progress;
    while (m->GetLoadProgress() < 100 && progress.size() < 40) {
        m->LoadStep();
        progress.push_back(m->GetLoadProgress());
    }
    ASSERT_EQ(progress.size(), 20u) << "5 engine stages and 15 of the machine's";
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 5 * static_cast<int>(i + 1));
    // The textures it keeps: the plate, the symbols, the pages, the line-bet overlays, its own.
    std::vector<std::string> kept = m->GetOwnTextureNames();
    EXPECT_EQ(kept.size(), 2u + 10u);
    kept.push_back(m->GetReelPlateName());
    for (int s = 0; s < T::SymbolCount; ++s)
        kept.push_back(m->GetTextureName(s));
    for (int i : {VideoSlotMachine::TexPayChartFirst, VideoSlotMachine::TexPayChartFirst + 1,
                  VideoSlotMachine::TexPayChartFirst + 2, VideoSlotMachine::TexOverlayFirst,
                  VideoSlotMachine::TexOverlayFirst + 1})
        kept.push_back(m->GetTextureName(i));
    for (const std::string& name : kept)
        EXPECT_EQ(paths.count(AshmericRootPath(name)), 1u) << "'" << name << "'";
    EXPECT_EQ(m->GetTextureName(2), "Downloads10/Ashmeric/Gfx/Symbols/Bonus2.png");
    EXPECT_EQ(m->GetReelPlateName(), "Downloads10/Ashmeric/Gfx/ReelPlateBG.jpg");
    // The movies, fonts and sounds it asked for and did not find are all in the manifest: 9 symbol
    // movies, 2 bonus movies, 4 creature and transition movies, 3 fonts, the bank's 19 samples.
    std::set<std::string> reported;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(AshmericFiles, 0) != 0) continue;
        reported.insert(path);
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported.size(), 9u + 2 + 4 + 3 + 19);
    EXPECT_EQ(paths.count(AshmericFiles + "Gfx/AshmericSlotObj.raw"), 1u);
    // Every sound name the machine gives is in the manifest.
    std::vector<std::string> names{m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                   m->GetFeatureSymbolSoundName(F), m->GetFeatureSymbolSoundName(E),
                                   m->GetSoundName(0), m->GetSoundName(2)};
    for (int i = 0; i < 30; ++i)
        names.push_back(m->GetSoundName(1));
    for (const std::string& name : names)
        EXPECT_EQ(paths.count(AshmericRootPath(name)), 1u) << name;
}

// Each reel's sting as it stops, by what the reels stopped so far show.
TEST(VideoSlotAshmericSoundsTest, TheReelStopStingsFollowTheFeatureSymbolsOfTheReelsBefore) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    struct Case {
        AshmericProbe::Window window;
        int reel;
        bool sting;
    };
    const AshmericProbe::Window none{std::array<int, 5>{4, 6, 9, 5, 10}, std::array<int, 5>{6, 9, 4, 10, 5},
                                     std::array<int, 5>{9, 4, 10, 6, 5}};
    auto with = [&none](std::initializer_list<std::array<int, 3>> cells) {
        AshmericProbe::Window w = none;
        for (const auto& c : cells)
            w[static_cast<size_t>(c[1])][static_cast<size_t>(c[0])] = c[2];
        return w;
    };
    const std::vector<Case> cases{
        {with({{0, 1, F}}), 0, true},
        {none, 0, false},
        {with({{0, 0, F}, {2, 2, F}}), 2, true},
        {with({{2, 2, F}}), 2, false}, // reel 1 shows none
        {with({{0, 0, F}, {2, 2, F}, {4, 1, F}}), 4, true},
        {with({{0, 0, F}, {4, 1, F}}), 4, false},
        {with({{1, 1, E}}), 1, true},
        {with({{1, 1, E}, {3, 0, E}}), 3, true},
        {with({{3, 0, E}}), 3, false}, // reel 2 shows none
        {with({{0, 0, F}, {1, 1, E}}), 3, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        m->SetWindow(cases[i].window);
        m->ClearLastSound();
        m->PlayReelStopSound(cases[i].reel);
        EXPECT_EQ(m->GetLastPlayedSound(),
                  cases[i].sting ? "HaspinBonusTrig" + std::to_string(cases[i].reel + 1) + ".ogg" : std::string())
            << i;
    }
}

// The win sound: the largest of the wins sounded (wild, 3, 5, 7, 9, 10 on lines; the scatter), the
// earlier on a tie; Acorn, Gnome and Leaf lines alone sound nothing; nothing in free spins.
TEST(VideoSlotAshmericSoundsTest, TheWinSoundIsTheLargestSoundedWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    auto line = [](int symbol, int64_t amount) {
        WinRecord w;
        w.kind = WinKindPayline;
        w.line = 0;
        w.symbols = {symbol};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    auto scatter = [](int64_t amount) {
        WinRecord w;
        w.kind = WinKindScatterAnywhere;
        w.line = -1;
        w.symbols = {S};
        w.amount = static_cast<int32_t>(amount);
        return w;
    };
    struct Case {
        std::vector<WinRecord> wins;
        std::string sound; // "" none
    };
    const std::vector<Case> cases{
        {{line(A, 500), line(4, 400), line(6, 300)}, ""},
        {{line(A, 500), line(3, 10)}, "HaspinButterfly.ogg"},
        {{line(5, 50), line(7, 50)}, "HaspinGoblin.ogg"}, // a tie: the earlier
        {{line(7, 50), scatter(60)}, "HaspinScatter.ogg"},
        {{line(9, 70), line(10, 80)}, "HaspinMagicWand.ogg"},
        {{line(W, 100), line(9, 70)}, "HaspinWild.ogg"},
        {{line(9, 150), line(W, 100)}, "HaspinToadstools.ogg"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        m->ClearWinList();
        for (const WinRecord& w : cases[i].wins)
            m->AddWin(w);
        EXPECT_EQ(m->GetWinSoundName(), cases[i].sound.empty() ? std::string() : AshmericSounds + cases[i].sound)
            << i;
    }
    m->SetInFreeSpins(true);
    EXPECT_EQ(m->GetWinSoundName(), std::string());
}

TEST(VideoSlotAshmericSoundsTest, TheCounterStingerTakesItsTierAndNeverTheSameCounterLoopTwice) {
    FiveReelVideoChecks::ExpectCounterLoopNeverRepeats<AshmericProbe>(
        20, {AshmericSounds + "Haspin", 3, 500.0, 681.0, 461.0});
}

// In free spins the count-up takes the engine's own counter sound: its default loop, no end sound.
TEST(VideoSlotAshmericSoundsTest, FreeSpinsCountWithTheEnginesOwnCounterSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<AshmericProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    m->SetPendingWin(20 * 120);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, AshmericSounds + "HaspinLargeJackLoop.ogg");
    m->SetInFreeSpins(true);
    m->SetPendingWin(60);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, "../../Slots/Shared/Sounds/CreditCounter.ogg");
    EXPECT_FALSE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().loopLength, 125.0);
    // The machine's own reset: loop 1 and the stinger.
    m->ResetCreditCounter();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, AshmericSounds + "HaspinCounterLoop1.ogg");
    EXPECT_EQ(m->GetCreditCounter().endSoundName, AshmericSounds + "HaspinStinger.ogg");
    EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    EXPECT_EQ(m->GetCreditCounter().loopLength, 500.0);
}
