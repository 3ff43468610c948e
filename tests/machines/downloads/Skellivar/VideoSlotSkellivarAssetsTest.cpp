// The Skellivar machine against its stand-in manifest and its loader: the loading makes the two
// panels, fonts, texts and movies; the panels pass their clicks to the pick and the round; every
// texture, movie, font and sound the machine asks for is listed, with the data file that counts it
// as installed.
#include "machines/downloads/Skellivar/VideoSlotSkellivar.h"

#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Skellivar/SkellivarProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace SkellivarTesting;

namespace {

// Checks what the machine creates on loading and whether the manifest lists what it asks for. Both
// tests start a SkellivarProbe under an undrawn HeadlessMachineDriver, and everything they check
// comes after Load succeeds. The first inspects the loaded machine, then drives the pick by hand
// with a press event. The second compares texture names and the missing paths in the driver's log
// with the manifest read through ManifestName.
const std::string ManifestName = "machines/downloads/Skellivar/VideoSlotSkellivar.assets";

} // namespace

TEST(VideoSlotSkellivarAssetsTest, LoadingMakesThePanelsFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* round = dynamic_cast<const VarnixUserInputHandler*>(m->RoundInput());
    const auto* pick = dynamic_cast<const VarnixUserInputHandler*>(m->PickInput());
    // A missing panel, or one of another type, gives null from the cast, so the test stops here
    // before the pointers are used.
    ASSERT_NE(round, nullptr);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(round->GetName(), "BonusRoundInputPanel");
    EXPECT_EQ(pick->GetName(), "OnReelsSpecialInputPanel");
    EXPECT_FALSE(round->IsInputEnabled());
    EXPECT_FALSE(pick->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasTexts());
    EXPECT_TRUE(m->HasMovies());
    // Symbol textures sit at consecutive indexes from TexSymbolFirst, so the symbol's number is
    // the offset.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + K::SymbolTractor),
              "Downloads10/Skellivar/Gfx/BaseGame/Symbols/Tractor.png");
    const std::vector<std::string> names = VideoSlotSkellivar::BonusTextureNames();
    // An assertion, because the indexes below reach 397, the last of 398 names. The 250 names in
    // places 0 to 249 run from CornStalk1.00 to SpecialGoldStalk.49, which fits five sets of 50
    // frames.
    ASSERT_EQ(names.size(), 398u);
    EXPECT_EQ(names[0], "Downloads10/Skellivar/Gfx/Bonus/Stalk1Anim/CornStalk1.00.png");
    EXPECT_EQ(names[249], "Downloads10/Skellivar/Gfx/Bonus/SpecialGoldStalkAnim/SpecialGoldStalk.49.png");
    EXPECT_EQ(names[250], "Downloads10/Skellivar/Gfx/Bonus/BonusMeter.png");
    EXPECT_EQ(names[274], "Downloads10/Skellivar/Gfx/Bonus/SkellivarBonusBKG.jpg");
    EXPECT_EQ(names[397], "Downloads10/Skellivar/Gfx/Bonus/MouseRainAnim/MouseRain.29.png");
    // The panels pass their events by name: the pick's press takes the kernel.
    m->SetBetAndLines(1, 20);
    m->SetWindow(ThreeScatters);
    m->OpenPick();
    // The press is sent only once the pick has reached PickWaiting, which takes some frames after
    // OpenPick.
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetFeatureState() == VideoSlotSkellivar::PickWaiting; }));
    // The event below sets no position, so the pointer must be on the kernel before the callback
    // runs.
    m->PointAtKernel();
    GUIEvent event;
    event.controlName = "OnReelsSpecialInputPanel";
    event.eventCode = GUIEventLeftPressed;
    VideoSlotSkellivar::InputCallback(m, event);
    EXPECT_EQ(m->GetFeatureState(), VideoSlotSkellivar::PickDragging);
}

TEST(VideoSlotSkellivarAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    // A set holds each path once, so every count below is 0 or 1 and a path listed twice goes
    // unnoticed.
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<SkellivarProbe>();
    ASSERT_TRUE(driver.Load());
    for (int s = 0; s < K::SymbolCount; ++s)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s)), 1u) << s;
    for (const char* name : {"Downloads10/Skellivar/Gfx/BaseGame/SkellivarReelPlate.jpg",
                             "Downloads10/Skellivar/Gfx/HelpScreens/Payglass3.jpg",
                             "Downloads10/Skellivar/Gfx/BaseGame/LineBetOverlayR.png",
                             "Downloads10/Skellivar/Gfx/BaseGame/ScatterCornKernel.png"})
        EXPECT_EQ(paths.count(name), 1u) << name;
    for (const std::string& name : VideoSlotSkellivar::BonusTextureNames()) {
        // Asks for more than zero attempts, since a texture may be requested more than once.
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        // rfind from position 0 can match only at the start, so this skips paths outside the
        // machine's folder.
        if (path.rfind("Slots/Downloads/Downloads10/Skellivar/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    // Without this minimum the loop above would pass even if the log named no file of this
    // machine.
    EXPECT_GE(reported, 20) << "the machine's sounds and movies were asked for";
    // These paths start at "Slots/Downloads/", while the texture names above start at
    // "Downloads10/"; the manifest is searched for each form as written.
    const std::string s = "Slots/Downloads/Downloads10/Skellivar/";
    for (const std::string& file : {s + "Gfx/SkellivarSlotObj.raw", s + "Sounds/SKVCounterLoop3.ogg",
                                    s + "Sounds/SKVLargeJackLoop.ogg", s + "Sounds/SKVCombine.ogg"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (int sample = 0; sample < VideoSlotSkellivar::OwnSampleCount; ++sample)
        EXPECT_EQ(paths.count(s + "Sounds/" + VideoSlotSkellivar::OwnSampleFile(sample)), 1u) << sample;
}
