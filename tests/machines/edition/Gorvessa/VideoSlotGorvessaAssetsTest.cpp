// The Gorvessa machine against its stand-in manifest: the manifest reads without errors and lists
// every image, movie and sound of the machine's own folder that the machine asks for while it loads
// and plays (in a game root without them, each one it asks for is reported missing by its loader).
// The landing movie is another machine's and is not listed here.
#include "machines/edition/Gorvessa/VideoSlotGorvessa.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "machines/edition/Gorvessa/GorvessaProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(VideoSlotGorvessaAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths("machines/edition/Gorvessa/VideoSlotGorvessa.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<GorvessaProbe>();
    ASSERT_TRUE(driver.Load());
    // Symbols, pay charts and line-bet overlays by their texture names.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    for (const char* image :
         {"Gorvessa/Gfx/Reelplate.jpg", VideoSlotGorvessa::InterfaceImage, VideoSlotGorvessa::IconGlowImage,
          VideoSlotGorvessa::GemImage, VideoSlotGorvessa::WildOverlayImage})
        EXPECT_EQ(paths.count(image), 1u) << image;
    // The sounds named at run time: the win sounds, the stingers and counter loops.
    for (const std::string& sound :
         {m->GetTriggerSoundName(), m->GetFreeSpinMusicName(), m->GetReelSpinLoopName(), m->GetWildWinSoundName(),
          m->GetFeatureSymbolSoundName(VideoSlotGorvessaTables::SymbolBonus)})
        EXPECT_EQ(paths.count(sound.substr(6)), 1u) << sound;
    const std::string folder = "Slots/Quessaly/Gorvessa/Sounds/";
    for (const char* name : {"GorvessaPharoah1.ogg",
                             "GorvessaPharoah2.ogg",
                             "GorvessaPrincess.ogg",
                             "GorvessaMummy.ogg",
                             "GorvessaCat.ogg",
                             "GorvessaCamel.ogg",
                             "GorvessaSnake.ogg",
                             "GorvessaScatter1.ogg",
                             "GorvessaScatter2.ogg",
                             "GorvessaScatter3.ogg",
                             "GorvessaStinger1.ogg",
                             "GorvessaStinger2.ogg",
                             "GorvessaStinger3.ogg",
                             "GorvessaCounterLoop1.ogg",
                             "GorvessaCounterLoop2.ogg",
                             "GorvessaCounterLoop3.ogg",
                             "GorvessaSmallJackStinger.ogg",
                             "GorvessaSmallJackLoop.ogg",
                             "GorvessaLargeJackStinger.ogg",
                             "GorvessaLargeJackLoop.ogg"})
        EXPECT_EQ(paths.count(folder + name), 1u) << name;
    EXPECT_EQ(paths.count("Slots/Quessaly/Nimbrecht/Gfx/Symbols/LandAnim.bik"), 0u);
    // Movies and sounds of the machine's folder that the loaders could not find.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Quessaly/Gorvessa/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 20) << "the machine's movies and sounds were asked for";
}
