// The Bindlemar machine's presentation without a window: the loading stages and the on-reels handler,
// the stand-in manifest against everything the machine loads, the sound names, the win sound and the
// stinger's tiers, the spin message's one draw, the walk case over the reel plate (fading in with the
// trigger, alone during the walk, fading back after it), the marks on reel 5's cells, the walker not
// drawn twice, the monkey's swing a minute after loading and the stampede that starts with the walk
// (ended with its shake and sound when the machine is left).
#include "machines/downloads/Bindlemar/VideoSlotBindlemar.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixSample.h"
#include "platform/Clock.h"
#include "platform/TestSoundDevice.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Bindlemar/BindlemarProbe.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

using namespace BindlemarTesting;

namespace BindlemarPresentationTesting {

const std::string ManifestName = "machines/downloads/Bindlemar/VideoSlotBindlemar.assets";
const std::string Gfx = "Downloads/Downloads09/Bindlemar/Gfx/";

float QuadAlpha(HeadlessMachineDriver& driver, const std::string& texture) {
    for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
        if (quad.textureName == texture) return quad.alpha;
    return -1.0f;
}

} // namespace BindlemarPresentationTesting

using namespace BindlemarPresentationTesting;

TEST(VideoSlotBindlemarPresentationTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<BindlemarProbe>();
}

TEST(VideoSlotBindlemarPresentationTest, LoadingMakesTheOnReelsHandlerAndNamesTheArt) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_FALSE(m->IsOnReelsInputEnabled());
    EXPECT_EQ(m->GetTextureName(A), Gfx + "Symbols/Ace.00.png");
    EXPECT_EQ(m->GetTextureName(W), Gfx + "Symbols/Wild.00.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), Gfx + "Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), Gfx + "LineBetOverlayLEFT.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), Gfx + "LineBetOverlayRIGHT.png");
    EXPECT_EQ(m->GetMarkTextureName(), Gfx + "Symbols/CornerBindlemar.00.png");
    EXPECT_EQ(m->GetWalkCaseTextureName(), Gfx + "BindlemarSlotCaseFree.jpg");
    EXPECT_FALSE(m->IsStampedeActive());
    EXPECT_FALSE(m->IsMonkeySwinging());
}

TEST(VideoSlotBindlemarPresentationTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    for (const std::string& name : VideoSlotBindlemar::OwnTextureNames()) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    const int frames[9] = {20, 20, 20, 20, 20, 20, 20, 47, 27};
    for (int s = 0; s < 9; ++s)
        for (int i = 0; i < frames[s]; ++i) {
            const std::string frame =
                Gfx + "Symbols/" + T::SymbolNames[s] + "." + (i < 10 ? "0" : "") + std::to_string(i) + ".png";
            EXPECT_EQ(paths.count(frame), 1u) << frame;
        }
    for (const std::string& file : VideoSlotBindlemar::OwnSoundFiles())
        EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Bindlemar/Sounds/" + file), 1u) << file;
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads09/Bindlemar/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 15) << "the walk's samples and both movies were asked for";
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Bindlemar/Gfx/BindlemarSlotObj.raw"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Bindlemar/gfx/MonkeyLtoR.bik"), 1u);
    EXPECT_EQ(paths.count("Slots/Downloads/Downloads09/Bindlemar/gfx/Wildebeests/Dust.bik"), 1u);
    m->ReleaseSounds();
    m->ReleaseSounds();
}

TEST(VideoSlotBindlemarPresentationTest, TheSoundNamesAreTheMachinesFiles) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    EXPECT_EQ(m->GetSoundName(0), Sounds + "BindlemarIntro.ogg");
    EXPECT_EQ(m->GetSoundName(1), Sounds + "BindlemarLeverPull.ogg");
    EXPECT_EQ(m->GetSoundName(2), Sounds + "BindlemarReelStop.ogg");
    EXPECT_EQ(m->GetSoundName(3), "");
    EXPECT_EQ(m->GetReelSpinLoopName(), Sounds + "BindlemarStoryboard.ogg");
    EXPECT_EQ(m->GetWildWinSoundName(), Sounds + "BindlemarWild1.ogg");
}

// The largest win's symbol names the win sound; a Scatter-only win the Scatter's; five Wilds the Wild's.
TEST(VideoSlotBindlemarPresentationTest, TheLargestWinsSymbolNamesTheWinSound) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    m->SetBetAndLines(1, 20);
    struct Case {
        BindlemarProbe::Window window;
        std::string sound;
    };
    const std::vector<Case> cases = {
        {{{{S, J, Q, J, Q}, {A, S, A, J, A}, {Q, J, S, A, Q}}}, "BindleScatter.ogg"},
        {{{{R, R, R, J, Q}, {A, S, A, J, A}, {Q, J, S, A, Q}}}, "BindlemarRhino.ogg"},
        {{{{K, K, J, A, Q}, {W, W, W, W, W}, {Q, J, Ko, A, Q}}}, "BindlemarWild1.ogg"},
        {{{{Ko, Ko, Ko, J, Q}, {A, J, A, J, A}, {Q, J, Q, A, Q}}}, "BindlemarKoala.ogg"},
        {{{{J, A, K, J, Q}, {A, J, Q, J, A}, {Q, Ko, Q, A, Q}}}, ""},
    };
    for (const Case& c : cases) {
        m->SetWindow(c.window);
        m->RunEvaluation();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? "" : Sounds + c.sound) << c.sound;
    }
}

// The stinger by the win in total bets: below 25 the counter loop, exactly 25 the small jackpot pair,
// exactly 100 the large one; nothing during the walk.
TEST(VideoSlotBindlemarPresentationTest, TheStingersTiersAtTwentyFiveAndOneHundredTotalBets) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    struct Case {
        int64_t win;
        double loopMs;
        std::string loop;
        std::string end;
    };
    for (const Case& c : {Case{499, 442.0, "BindlemarCounterLoop.ogg", "BindlemarStinger.ogg"},
                          Case{500, 250.0, "BindlemarSmallJackLoop.ogg", "BindlemarSmallJackStinger.ogg"},
                          Case{1999, 250.0, "BindlemarSmallJackLoop.ogg", "BindlemarSmallJackStinger.ogg"},
                          Case{2000, 495.0, "BindlemarLargeJackLoop.ogg", "BindlemarLargeJackStinger.ogg"}}) {
        m->SetPendingWin(c.win);
        m->PlayWinStinger();
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + c.loop) << c.win;
        EXPECT_EQ(m->GetCreditCounter().endSoundName, Sounds + c.end) << c.win;
        EXPECT_EQ(m->GetCreditCounter().loopLength, c.loopMs) << c.win;
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    m->StandWalkerAt(2);
    m->SetPendingWin(40);
    m->PlayWinStinger();
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, Sounds + "BindlemarLargeJackLoop.ogg") << "untouched in the walk";
    m->RemoveWalker();
    m->SetPendingWin(0);
}

// "Good Luck", drawn once a spin as the spin messages are.
TEST(VideoSlotBindlemarPresentationTest, TheSpinMessageIsGoodLuckWithOneDraw) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    SeedRandom(40);
    std::mt19937 gen(40);
    EXPECT_EQ(m->GetSpinMessage(), "Good Luck");
    gen();
    EXPECT_EQ(RandomUInt32(), gen());
}

// The walk case fades in over the trigger's 2000 ms, replaces the reel plate during the walk and fades
// back out over 2000 ms after it; the marks sit on reel 5's marked cells; the walker's cell draws no
// symbol animation of its own.
TEST(VideoSlotBindlemarPresentationTest, TheWalkCaseAndTheMarksAreDrawnOverTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().Developer().FrameMs(50));
    auto* m = driver.Start<BindlemarProbe>();
    for (const std::string& name : ManifestPaths(ManifestName))
        if (name.rfind(Gfx, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    ASSERT_TRUE(driver.Load());
    ASSERT_TRUE(driver.Insert("50"));
    const std::string plate = Gfx + "BindlemarSlotCaseNormal.jpg";
    const std::string walkCase = Gfx + "BindlemarSlotCaseFree.jpg";
    const std::string mark = Gfx + "Symbols/CornerBindlemar.00.png";
    m->MarkOnly({ScatterWalkMark});
    m->SetBetAndLines(1, 20);
    m->QueueStops(ScatterWalkStops);
    ASSERT_TRUE(driver.Spin());
    m->LandSpin(driver);
    ASSERT_EQ(m->GetPhase(), PhaseInGameBonusTriggered);
    driver.Frame(20); // 1000 ms of the trigger
    EXPECT_EQ(driver.Draw().CountQuads(plate), 1);
    EXPECT_NEAR(QuadAlpha(driver, walkCase), 0.5f, 0.06f);
    EXPECT_EQ(driver.Draw().CountQuads(mark), 1) << "the one marked cell in view";
    for (int i = 0; i < 200 && !m->IsWildWalkActive(); ++i)
        driver.Frame();
    driver.Frame();
    EXPECT_EQ(driver.Draw().CountQuads(plate), 0) << "the case alone during the walk";
    EXPECT_EQ(QuadAlpha(driver, walkCase), 1.0f);
    EXPECT_TRUE(m->IsStampedeActive());
    ASSERT_TRUE(m->RunToEnd(driver));
    EXPECT_TRUE(m->IsCaseFadingBack());
    driver.Frame(20);
    EXPECT_EQ(driver.Draw().CountQuads(plate), 1);
    EXPECT_NEAR(QuadAlpha(driver, walkCase), 0.5f, 0.06f);
    driver.Frame(100);
    EXPECT_FALSE(m->IsCaseFadingBack()) << "cleared 5000 ms after the walk";
    EXPECT_FALSE(m->IsStampedeActive()) << "the stampede ended long before";
}

// Leaving in the middle of the stampede ends it: the screen (the program's one draw manager) stops
// shaking at once instead of for the rest of its 100 s, and the herd's sound stops.
TEST(VideoSlotBindlemarPresentationTest, LeavingDuringTheStampedeStopsTheShakeAndItsSound) {
    for (const bool throughShutdown : {false, true}) {
        SCOPED_TRACE(throughShutdown ? "the machine shut down" : "cashed out on leaving");
        HeadlessMachineDriver::Options options = HeadlessOptions::Drawn().Developer().FrameMs(50);
        for (const std::string& path : ManifestPaths(ManifestName))
            if (path.rfind("Slots/Downloads/Downloads09/Bindlemar/Sounds/", 0) == 0) options.soundFiles.push_back(path);
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<BindlemarProbe>();
        ASSERT_TRUE(driver.Load());
        ASSERT_TRUE(driver.Insert("50"));
        m->MarkOnly({ScatterWalkMark});
        m->SetBetAndLines(1, 20);
        m->QueueStops(ScatterWalkStops);
        ASSERT_TRUE(driver.Spin());
        m->LandSpin(driver);
        for (int i = 0; i < 400 && !(m->IsStampedeShaking() && driver.Draw().IsShaking()); ++i)
            driver.Frame();
        ASSERT_TRUE(driver.Draw().IsShaking());
        ASSERT_NE(m->StampedeSample(), nullptr);
        const Platform::TestSoundDevice::Voice* voice = driver.Sound()->FindVoice(m->StampedeSample()->GetStream());
        ASSERT_NE(voice, nullptr);
        ASSERT_EQ(voice->state, Platform::VoiceState::Playing);
        if (throughShutdown) {
            driver.Leave();
        } else {
            m->CashOut(true);
            EXPECT_FALSE(m->IsStampedeActive());
            EXPECT_NE(voice->state, Platform::VoiceState::Playing);
        }
        EXPECT_FALSE(driver.Draw().IsShaking());
    }
}

// The first swing of the monkey starts 60 s after loading on the reel screen and crosses in 2060 ms.
TEST(VideoSlotBindlemarPresentationTest, TheMonkeySwingsAMinuteAfterLoading) {
    HeadlessMachineDriver driver(HeadlessOptions::Drawn().FrameMs(100));
    auto* m = driver.Start<BindlemarProbe>();
    ASSERT_TRUE(driver.Load());
    const uint32_t loaded = timeGetTime();
    while (!m->IsMonkeySwinging() && timeGetTime() - loaded < 70000)
        driver.Frame();
    ASSERT_TRUE(m->IsMonkeySwinging());
    EXPECT_GT(timeGetTime() - loaded, 60000u);
    EXPECT_LE(timeGetTime() - loaded, 60200u);
    const uint32_t start = timeGetTime();
    while (m->IsMonkeySwinging() && timeGetTime() - start < 5000)
        driver.Frame();
    EXPECT_GE(timeGetTime() - start, 2060u);
    EXPECT_LE(timeGetTime() - start, 2200u);
    ASSERT_EQ(m->GetOwnSoundsPlayed().size(), 1u);
    EXPECT_EQ(m->GetOwnSoundsPlayed()[0].rfind("BindlemarMonkeySwing", 0), 0u);
}

// The herd's layout: animal 0 at the origin, the groups at their x bases, the tail at 2000, 2250 and
// 2550 (1/800 units), and the drawing order with larger y first.
TEST(VideoSlotBindlemarPresentationTest, TheHerdIsLaidOutInItsGroupsAndDrawnBackToFront) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    m->LayOutHerd();
    EXPECT_EQ(m->GetHerdX(0), 0.0f);
    EXPECT_EQ(m->GetHerdY(0), 0.0f);
    const int bases[] = {200, 200, 200, 200, 500, 500, 500, 500, 500, 750};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GE(m->GetHerdX(i), bases[i - 1] * 0.00125f - 1e-6f) << i;
        EXPECT_LE(m->GetHerdX(i), (bases[i - 1] + 200) * 0.00125f + 1e-6f) << i;
    }
    for (int i = 37; i < 40; ++i)
        EXPECT_EQ(m->GetHerdY(i), 0.0f);
    EXPECT_GE(m->GetHerdX(39), 2550 * 0.00125f - 1e-6f);
    for (int k = 1; k < 40; ++k)
        EXPECT_GE(m->GetHerdY(m->GetHerdDrawOrder(k - 1)), m->GetHerdY(m->GetHerdDrawOrder(k))) << k;
    for (int i = 0; i < 40; ++i) {
        EXPECT_GE(m->GetHerdKind(i), 0);
        EXPECT_LT(m->GetHerdKind(i), 3);
        EXPECT_LT(m->GetHerdFrame(i), 16);
    }
}

// The herd's draws in order: each animal's kind (% 3) and frame (& 15), then animals 1..36 their x
// (% 201 over the group's base) and y (% the group's range), then animals 37..39 their x (% 50).
TEST(VideoSlotBindlemarPresentationTest, TheHerdTakesItsDrawsInOrder) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<BindlemarProbe>();
    SeedRandom(251);
    m->LayOutHerd();
    std::mt19937 gen(251);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(m->GetHerdKind(i), static_cast<int>(gen() % 3)) << i;
        EXPECT_EQ(m->GetHerdFrame(i), static_cast<int>(gen() & 15)) << i;
    }
    struct Group {
        int last;
        int base;
        uint32_t range;
    };
    const Group groups[] = {{4, 200, 11},   {9, 500, 31},   {14, 750, 31}, {19, 1000, 31},
                            {24, 1250, 10}, {29, 1500, 10}, {36, 1750, 10}};
    int animal = 1;
    for (const Group& g : groups)
        for (; animal <= g.last; ++animal) {
            const float x = static_cast<float>(g.base + static_cast<int>(gen() % 201)) * 0.00125f;
            const float y = static_cast<float>(gen() % g.range) * (1.0f / 600.0f);
            EXPECT_FLOAT_EQ(m->GetHerdX(animal), x) << animal;
            EXPECT_FLOAT_EQ(m->GetHerdY(animal), y) << animal;
        }
    const int tail[3] = {2000, 2250, 2550};
    for (int i = 37; i < 40; ++i)
        EXPECT_FLOAT_EQ(m->GetHerdX(i), static_cast<float>(tail[i - 37] + static_cast<int>(gen() % 50)) * 0.00125f);
    EXPECT_EQ(RandomUInt32(), gen()) << "no other draw";
}
