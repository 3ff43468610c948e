// The Narrowick machine's loading and presentation: one stage a frame to 100, every texture, font
// and sound it names listed in its stand-in manifest, the sound names of the reel game, the win
// sound, and the cabinet's light show with its four buttons.
#include "machines/downloads/Narrowick/VideoSlotNarrowick.h"

#include "engine/VarnixButton.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Narrowick/NarrowickProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace NarrowickTesting;

namespace {

using NW = VideoSlotNarrowick;
const std::string SlotsFolder = "Slots/Downloads/Downloads09/Narrowick/";

std::string SoundPath(const std::string& full) {
    // "../../Slots/..." as the game opens it, the manifest's path without "../../".
    return full.substr(std::string("../../").size());
}

} // namespace

TEST(VideoSlotNarrowickLoadingTest, LoadingTakesOneStageAFrameToOneHundred) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<NarrowickProbe>();
}

TEST(VideoSlotNarrowickLoadingTest, EveryAssetTheMachineNamesIsInItsManifest) {
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Narrowick/VideoSlotNarrowick.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    EXPECT_EQ(paths.count(m->ReelPlate()), 1u);
    EXPECT_EQ(m->GetTextureName(T::SymbolDoll), "Downloads09/Narrowick/Gfx/Symbols/Doll.jpg");
    for (const std::string& name : NW::FeatureTextureNames())
        EXPECT_EQ(paths.count(name), 1u) << name;
    for (const std::string& file : NW::OwnSoundFiles())
        EXPECT_EQ(paths.count(SlotsFolder + "Sounds/" + file), 1u) << file;
    for (int type : {0, 1, 2})
        EXPECT_EQ(paths.count(SoundPath(m->GetSoundName(type))), 1u) << type;
    EXPECT_TRUE(m->GetSoundName(3).empty());
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFreeSpinMusicName(),
                                    m->GetFeatureSymbolSoundName(T::SymbolBonus),
                                    m->GetFeatureSymbolSoundName(T::SymbolFreeSpin),
                                    m->GetFeatureSymbolSoundName(T::SymbolScatter)})
        EXPECT_EQ(paths.count(SoundPath(name)), 1u) << name;
    for (const T::SymbolMovie& movie : T::SymbolMovies) {
        if (movie.file) {
            EXPECT_EQ(paths.count(SlotsFolder + "Gfx/Symbols/" + movie.file), 1u) << movie.file;
        }
    }
    EXPECT_EQ(paths.count(SlotsFolder + "Gfx/BonusOverlay.bik"), 1u) << "the landing overlay";
    for (const std::string& font : NW::FontFiles())
        EXPECT_EQ(paths.count(SlotsFolder + font), 1u) << font;
    ASSERT_FALSE(NW::FeatureMovieFiles().empty());
    for (const std::string& movie : NW::FeatureMovieFiles())
        EXPECT_EQ(paths.count(SlotsFolder + movie), 1u) << movie;
    EXPECT_EQ(paths.count(SlotsFolder + "Gfx/NarrowickSlotObj.raw"), 1u) << "the library's data file";
}

// Outside free spins the largest line win of the wild, Doll, Hammer, Logo or Paint sounds (the
// wild's clears the wild-win flag); other symbols and free spins have none.
TEST(VideoSlotNarrowickLoadingTest, TheWinSoundIsTheLargestSoundedLineWin) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<NarrowickProbe>();
    const std::string sounds = NW::SoundFolder;
    constexpr int W = T::SymbolWild, Do = T::SymbolDoll, Ha = T::SymbolHammer, Te = T::SymbolTeddybear,
                  Ki = T::SymbolKing, Pa = T::SymbolPaint, Lo = T::SymbolLogo, Qu = T::SymbolQueen,
                  Sl = T::SymbolSleigh;
    const struct {
        NarrowickProbe::Window window;
        std::string sound;
    } cases[] = {
        // Teddy bears x5 (400) pay the most but have no sound: Hammer x3 on line 2 sounds.
        {{{{Ha, Ha, Ha, Ki, Do}, {Te, Te, Te, Te, Te}, {Ki, Do, Ki, Do, Ki}}}, "NarrowickHammer.ogg"},
        {{{{Do, Do, Do, Do, Ki}, {Ha, Ha, Ha, Ki, Ki}, {Ki, Pa, Ki, Pa, Ki}}}, "NarrowickDoll.ogg"},
        {{{{Lo, Lo, Lo, Ki, Ki}, {Pa, Pa, Pa, Pa, Ki}, {Ki, Do, Ki, Do, Ki}}}, "NarrowickPaint.ogg"},
        {{{{Lo, Lo, Lo, Lo, Ki}, {Ki, Do, Ki, Do, Ki}, {Do, Ki, Do, Ki, Do}}}, "NarrowickLogo.ogg"},
        // Queens and Sleighs pay as much as the wilds' 100 on other lines, but have no sound.
        {{{{W, W, W, Qu, Do}, {Sl, Qu, Sl, Qu, Sl}, {Qu, Sl, Qu, Sl, Qu}}}, "NarrowickWild.ogg"},
        {{{{Te, Te, Te, Ki, Do}, {Ki, Do, Ki, Do, Ki}, {Do, Ki, Do, Ki, Do}}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        m->SetWindow(c.window);
        m->SetBetAndLines(1, 20);
        m->RunEvaluation();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? std::string() : sounds + c.sound);
        if (c.sound == "NarrowickWild.ogg") {
            EXPECT_FALSE(m->WildWinFlag());
        }
    }
    m->SetWindow(cases[0].window);
    m->RunEvaluation();
    m->SetInFreeSpins(true);
    EXPECT_TRUE(m->GetWinSoundName().empty());
}

// The light show starts with every light pulsing; the chase lights 1, 4, 3, 2 in turn, a step after
// more than 250 ms; "off" shows the stop indicator. The buttons take clicks only while the main
// controls do, and a click on the mode already chosen changes nothing.
TEST(VideoSlotNarrowickLoadingTest, TheLightButtonsChooseTheLightShowWhileTheMainControlsTakeInput) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<NarrowickProbe>();
    ASSERT_TRUE(driver.Load());
    EXPECT_EQ(m->GetLightMode(), NW::LightsPulse);
    EXPECT_TRUE(m->GetLight(0).IsAlphaPulsing());
    EXPECT_EQ(m->GetLightIndicator().GetTextureName(), "Downloads09/Narrowick/Gfx/Lights/ButtonOn.png");
    m->ClickLightButton(1);
    ASSERT_EQ(m->GetLightMode(), NW::LightsChase);
    EXPECT_FALSE(m->GetLight(0).IsAlphaPulsing());
    const int order[] = {1, 4, 3, 2, 1};
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        for (int light = 0; light < 5; ++light)
            EXPECT_EQ(m->GetLight(light).GetAlpha(), light == order[step] ? 1.0f : 0.0f) << light;
        m->AgeLights(251);
        m->UpdateLights();
    }
    m->ClickLightButton(2);
    EXPECT_EQ(m->GetLightMode(), NW::LightsAlternate);
    for (int light : {1, 2, 3, 4})
        EXPECT_TRUE(m->GetLight(light).IsAlphaPulsing()) << light;
    m->ClickLightButton(3);
    EXPECT_EQ(m->GetLightMode(), NW::LightsOff);
    EXPECT_EQ(m->GetLightIndicator().GetTextureName(), "Downloads09/Narrowick/Gfx/Lights/StopOn.png");
    for (int light = 0; light < 5; ++light)
        EXPECT_FALSE(m->GetLight(light).IsAlphaPulsing()) << light;

    ASSERT_TRUE(driver.Insert("5"));
    driver.Frame();
    for (int b = 0; b < 4; ++b) {
        ASSERT_NE(m->GetLightButton(b), nullptr);
        EXPECT_TRUE(m->GetLightButton(b)->IsActive()) << b;
    }
    // A factory on the screen: the main controls are off, and so are the light buttons.
    m->SetWindow({{{T::SymbolBonus, 4, T::SymbolBonus, 9, T::SymbolBonus}, {11, 3, 10, 6, 5}, {6, 11, 4, 3, 10}}});
    m->SetBetAndLines(1, 20);
    m->OpenBonus();
    m->UpdateBillInsertForTest();
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(m->GetLightButton(b)->IsActive()) << b;
}
