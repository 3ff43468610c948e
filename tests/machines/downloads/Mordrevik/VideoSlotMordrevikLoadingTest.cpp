// The Mordrevik machine's loading: the engine's five stages and the machine's fifteen, one a frame;
// every texture, movie, font and sound it names listed in its stand-in manifest with its data file;
// the bonus screen's input panel made disabled under its name; the movies, fonts and text areas
// deleted with the controls.
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace MordrevikTesting;

namespace {

// Opens protected parts of the machine to the tests below by deriving from the shared probe. The
// inherited constructors let the driver start it the same way as MordrevikProbe.
class MordrevikLoadingProbe : public MordrevikProbe {
public:
    using MordrevikProbe::MordrevikProbe;
    // Gives null both when no panel is held and when the held object is of another type, so one
    // null check covers both. The machine keeps ownership: the pointer must not be used after the
    // controls are destroyed.
    const VarnixUserInputHandler* BonusPanel() const {
        return dynamic_cast<const VarnixUserInputHandler*>(bonusGameInput_.get());
    }
    // True only when all five sampled movies exist; the two arrays are each sampled at a single
    // index.
    bool HasMovies() const {
        return laserMovie_ && weedGrowMovie_ && weedGlowMovie_ && capsuleMovies_[4] && explosionMovies_[9];
    }
    using VideoSlotMordrevik::DestroyControls;
};

} // namespace

TEST(VideoSlotMordrevikLoadingTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<MordrevikProbe>();
}

// Asks the loaded machine for its names and looks each one up in the manifest. The lookups use
// EXPECT, so one run reports every missing name instead of stopping at the first.
TEST(VideoSlotMordrevikLoadingTest, EverythingLoadedIsInTheManifest) {
    // In a set, count() is 0 or 1, so a count of 1 below simply means the path is listed.
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Mordrevik/VideoSlotMordrevik.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikLoadingProbe>();
    ASSERT_TRUE(driver.Load());
    const std::string gfx = "Downloads/Downloads09/Mordrevik/Gfx/";
    // Pins both ends of the symbol range, index 0 and index 12, so a shifted table fails here even
    // if all its files are listed.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + 0), gfx + "Symbols/Alien.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + 12), gfx + "Symbols/Woman.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), gfx + "Payglass/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst), gfx + "LineBetOverlayLeft.png");
    for (int s = 0; s < 13; ++s)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s)), 1u) << s;
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page)), 1u) << page;
    for (int o = 0; o < 2; ++o)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + o)), 1u) << o;
    for (const std::string& name : {gfx + "Reelplate.png", gfx + "Logo1.png"}) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        // Being listed does not show that the machine uses the file; at least one load attempt
        // does, and repeated attempts are allowed.
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // The sum is 125. The loop below checks only the names it is given, so a dropped name would go
    // unnoticed without this count.
    EXPECT_EQ(VideoSlotMordrevik::BonusTextureNames().size(), 1u + 20u + 4u + 39u + 30u + 26u + 5u);
    for (const std::string& name : VideoSlotMordrevik::BonusTextureNames()) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    // These paths start at "Slots/", while the texture names above start at "Downloads/"; each is
    // looked up in its own form.
    const std::string files = "Slots/Downloads/Downloads09/Mordrevik/";
    EXPECT_EQ(paths.count(files + "Gfx/MordrevikSlotObj.raw"), 1u);
    for (const char* font : {"Fonts/NumberFontGrey.png", "Fonts/NumberFont.png"})
        EXPECT_EQ(paths.count(files + font), 1u) << font;
    EXPECT_TRUE(m->HasNumberFonts());
    // 27 movies in all, counted for the same reason as the bonus textures.
    EXPECT_EQ(VideoSlotMordrevik::OwnMovieFiles().size(), 9u + 1u + 5u + 2u + 10u);
    for (const std::string& movie : VideoSlotMordrevik::OwnMovieFiles())
        EXPECT_EQ(paths.count(files + "Gfx/" + movie), 1u) << movie;
    // The sounds the engine asks for, the win sounds and stingers, and the machine's own.
    std::vector<std::string> sounds = {m->GetReelSpinLoopName(), m->GetWildWinSoundName(),
                                       m->GetFeatureSymbolSoundName(Bonus), m->GetFeatureSymbolSoundName(Mars),
                                       m->GetFeatureSymbolSoundName(Weed)};
    for (int type = 0; type < 3; ++type)
        sounds.push_back(m->GetSoundName(type));
    for (const char* name :
         {"MordrevikAlien.ogg", "MordrevikHeatRay.ogg", "MordrevikScatter.ogg", "MordrevikSkeleton.ogg",
          "MordrevikThessick1.ogg", "MordrevikThessick2.ogg", "MordrevikThessick3.ogg", "MordrevikStinger.ogg",
          "MordrevikCounterLoop1.ogg", "MordrevikCounterLoop2.ogg", "MordrevikCounterLoop3.ogg",
          "MordrevikSmallJackStinger.ogg", "MordrevikSmallJackLoop.ogg", "MordrevikLargeJackStinger.ogg",
          "MordrevikLargeJackLoop.ogg"})
        sounds.push_back("../../" + files + "Sounds/" + name);
    for (int s = 0; s < VideoSlotMordrevik::OwnSoundCount; ++s)
        sounds.push_back("../../" + files + "Sounds/" + VideoSlotMordrevik::OwnSoundFile(s));
    // Sound names carry a "../../" prefix that the manifest paths lack: "../../Slots/a.ogg" is
    // looked up as "Slots/a.ogg".
    for (const std::string& name : sounds) {
        // rfind from position 0 can match only at the start, which makes it a prefix test. It must
        // stop the test on failure, because substr(6) would cut into a name without the prefix and
        // throw on one shorter than six characters.
        ASSERT_EQ(name.rfind("../../", 0), 0u) << name;
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    }
}

TEST(VideoSlotMordrevikLoadingTest, TheBonusPanelIsMadeDisabledAndTheControlsGoWithTheirMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<MordrevikLoadingProbe>();
    ASSERT_TRUE(driver.Load());
    const VarnixUserInputHandler* panel = m->BonusPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), "BonusRoundInputPanel");
    EXPECT_FALSE(panel->IsInputEnabled());
    EXPECT_TRUE(m->HasMovies());
    // The controls must be present first, or the null checks after the teardown would prove
    // nothing.
    ASSERT_NE(m->GetRunningTotalText(), nullptr);
    ASSERT_NE(m->GetFinalTotalText(), nullptr);
    for (int i = 0; i < VideoSlotMordrevik::BoardSize; ++i)
        EXPECT_NE(m->GetPrizeText(i), nullptr) << i;
    // Called directly, so the machine itself is still alive and can be asked what it holds
    // afterwards.
    m->DestroyControls();
    EXPECT_FALSE(m->HasMovies());
    EXPECT_FALSE(m->HasNumberFonts());
    EXPECT_EQ(m->GetRunningTotalText(), nullptr);
    EXPECT_EQ(m->GetPrizeText(0), nullptr);
}
