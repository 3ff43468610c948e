// The Ploderin machine against its stand-in manifest: the manifest reads without errors and lists
// every texture, font and sound the machine asks for while it loads, and the file that makes the
// game library count the machine as installed.
#include "machines/downloads/Ploderin/VideoSlotPloderin.h"

#include "machines/downloads/Ploderin/PloderinProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tools/StandInAssets/StandInFonts.h"
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string ManifestName = "machines/downloads/Ploderin/VideoSlotPloderin.assets";

} // namespace

TEST(VideoSlotPloderinAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<PloderinProbe>();
    ASSERT_TRUE(driver.Load());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, VideoSlotMachine::TexPayChartFirst,
                  VideoSlotMachine::TexPayChartFirst + 1, VideoSlotMachine::TexPayChartFirst + 2,
                  VideoSlotMachine::TexOverlayFirst, VideoSlotMachine::TexOverlayFirst + 1})
        EXPECT_EQ(paths.count(m->GetTextureName(i)), 1u) << m->GetTextureName(i);
    // The frames, the garage and the bonus art: asked of the draw manager and listed.
    namespace T = VideoSlotPloderinTables;
    const std::string gfx = "Downloads/Downloads08/Ploderin/Gfx/";
    std::vector<std::string> names = {gfx + "BaseGame/ReelPlateBackground.jpg",
                                      gfx + "BaseGame/ReelRim.png",
                                      gfx + "BaseGame/GarageLeftSide.png",
                                      gfx + "BaseGame/GarageTop.png",
                                      gfx + "BaseGame/GarageRightSide.png",
                                      gfx + "BaseGame/FullGarageDoor.png",
                                      gfx + "BaseGame/DoorSeperations.png",
                                      gfx + "BaseGame/LogoAnim/Logo.19.png",
                                      gfx + "BaseGame/Teaser3.png",
                                      gfx + "Bonus/ItemsMeter.png",
                                      gfx + "Bonus/BonusTagMeters.png",
                                      gfx + "Bonus/PawnShopStuff/CommentBubblePart.png",
                                      gfx + "Bonus/PawnShopStuff/PawnShopBackground.jpg"};
    for (int s = 0; s < T::SymbolCount; ++s) {
        const T::SymbolAnimation& a = T::SymbolAnimations[s];
        for (int f = a.firstFrame; f < a.firstFrame + a.frames; ++f) {
            char number[16];
            std::snprintf(number, sizeof number, "%02d", f);
            names.push_back(gfx + "BaseGame/Symbols/" + T::SymbolNames[s] + "Anim/" + T::SymbolNames[s] + "." + number +
                            ".png");
        }
    }
    for (const T::Item& item : T::Items) {
        names.push_back(gfx + "Bonus/SaleItems/" + item.assetName + ".png");
        names.push_back(gfx + "Bonus/MouseOvers/" + item.assetName + "MO.png");
        names.push_back(gfx + "Bonus/PurchasedItems/" + item.assetName + "Purchase.png");
    }
    for (const std::string& name : names) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads08/Ploderin/", 0) != 0 && path != "Gfx/Fonts/ArialNarrow15pt.ini")
            continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GT(reported, 20) << "the machine's sounds were asked for";
    for (const char* file :
         {"Slots/Downloads/Downloads08/Ploderin/Gfx/PloderinSlotObj.raw",
          "Slots/Downloads/Downloads08/Ploderin/Gfx/Bonus/23X40TagNumber.png", "Gfx/Fonts/ArialNarrow15pt.ini",
          "Slots/Downloads/Downloads08/Ploderin/Sounds/Bonus/digicnt.wav",
          "Slots/Downloads/Downloads08/Ploderin/Sounds/PloderinScatter3.ogg",
          "Slots/Downloads/Downloads08/Ploderin/Sounds/PloderinBonusTrig5.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
}

// The dealer's lines hold the byte 0x92 (the right single quotation mark): the stand-in speech font
// has a glyph for it.
TEST(VideoSlotPloderinAssetsTest, TheSpeechFontStandInHasAGlyphFor0x92) {
    StandInTextRenderer text;
    if (!text.IsOpen()) GTEST_SKIP() << text.Error();
    StandInFonts::FontFiles font;
    std::string error;
    ASSERT_TRUE(StandInFonts::MakeFont("Gfx/Fonts/ArialNarrow15pt.ini", 20, 24, 20, text, font, error)) << error;
    ASSERT_EQ(font.widths.size(), 256u);
    EXPECT_GT(font.widths[0x92], 0);
    EXPECT_NE(font.fontText.find("\n146=" + std::to_string(font.widths[0x92]) + "\n"), std::string::npos);
}
