// The Cravennel machine's loading: the engine's five stages and the machine's fifteen, one a frame, and
// every texture, movie and sound it names listed in its stand-in manifest.
#include "tests/machines/downloads/Cravennel/CravennelProbe.h"

#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace CravennelTesting;

// The stage counting itself lives in a shared five-reel check; the probe type is what ties it to
// this machine.
TEST(VideoSlotCravennelLoadingTest, LoadingTakesOneStageAFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<CravennelProbe>();
}

TEST(VideoSlotCravennelLoadingTest, EverythingLoadedIsInTheManifest) {
    // A set holds each path once, so every count below is 0 or 1 and comparing with 1u is a plain
    // membership test.
    const std::set<std::string> paths = ManifestPaths("machines/downloads/Cravennel/VideoSlotCravennel.assets");
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    // An ASSERT ends the test here on failure, since the names and load counts read below depend
    // on a finished load.
    ASSERT_TRUE(driver.Load());
    const std::string folder = VideoSlotCravennel::ImageFolder;
    // These two exact names pin the index to the file, which the membership loops below cannot do:
    // two swapped symbols would still both be listed. Page index 2 gives Payglass3.jpg, as the
    // files count from 1.
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + Plus3), folder + "BubbleBonus/Plus3Spins.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), folder + "Payglasses/Payglass3.jpg");
    for (int s = 0; s < 13; ++s)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + s)), 1u) << s;
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(paths.count(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page)), 1u) << page;
    EXPECT_EQ(paths.count(folder + "Reelplate.jpg"), 1u);
    for (const std::string& name : VideoSlotCravennel::BonusTextureNames()) {
        EXPECT_EQ(paths.count(name), 1u) << name;
        // Being listed is not enough: the load must also have asked for the texture, and repeated
        // attempts still pass.
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << name;
    }
    const std::string files = "Slots/Downloads/Downloads09/Cravennel/";
    EXPECT_EQ(paths.count(files + "Gfx/CravennelSlotObj.raw"), 1u);
    EXPECT_EQ(paths.count(files + "Fonts/BubbleBonusFont.png"), 1u);
    EXPECT_TRUE(m->HasBonusFont());
    for (const std::string& movie : VideoSlotCravennel::OwnMovieFiles())
        EXPECT_EQ(paths.count(files + movie), 1u) << movie;
    // The first six characters of a sound name are dropped before the lookup; substr throws if the
    // name is shorter than that.
    for (int type = 0; type < 5; ++type)
        EXPECT_EQ(paths.count(m->GetSoundName(type).substr(6)), 1u) << type;
    for (const std::string& name : {m->GetReelSpinLoopName(), m->GetWildWinSoundName(), m->GetFeatureSymbolSoundName(B1),
                                    m->GetFeatureSymbolSoundName(B2)})
        EXPECT_EQ(paths.count(name.substr(6)), 1u) << name;
    for (int s = 0; s < VideoSlotCravennel::OwnSampleCount; ++s)
        EXPECT_EQ(paths.count(files + "Sounds/" + VideoSlotCravennel::OwnSampleFile(s)), 1u) << s;
}

// The two teasers (animations 41 and 42) are drawn beside the title, centred on (169.5, 24.5) and
// (873, 24.5) of the 1024 x 768 screen.
TEST(VideoSlotCravennelLoadingTest, TheTeasersAreDrawnBesideTheTitle) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CravennelProbe>();
    const std::string teasers = "Slots/Downloads/Downloads09/Cravennel/Gfx/Teasers/";
    for (const char* side : {"L", "R"})
        for (int frame = 1; frame <= 2; ++frame) {
            // Two sides and two frames make four names, from TeaserL1.jpg to TeaserR2.jpg.
            const std::string name = teasers + "Teaser" + side + std::to_string(frame) + ".jpg";
            driver.Draw().AddImageFile(name, 120, 60);
            // The same picture is registered under a second spelling, so its size is known
            // whichever form of the path is asked for.
            driver.Draw().AddImageFile("../../" + name, 120, 60);
        }
    ASSERT_TRUE(driver.Load());
    driver.Draw().BeginFrame();
    m->DrawExtraAnimations();
    struct Expected {
        const char* prefix;
        float x, y;
    };
    for (const Expected& e : {Expected{"TeaserL", 169.5f, 24.5f}, Expected{"TeaserR", 873.0f, 24.5f}}) {
        SCOPED_TRACE(e.prefix);
        int found = 0;
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads()) {
            // The search matches anywhere in the name and leaves out the frame number, so either
            // path spelling and either frame counts.
            if (quad.textureName.find(teasers + e.prefix) == std::string::npos) continue;
            ++found;
            const QuadScreenRect r = ScreenRectOf(quad);
            // The rectangle is in fractions of the screen: a centre of 169.5 pixels is about
            // 0.1655 of 1024.
            EXPECT_NEAR(r.CentreX() * 1024.0f, e.x, 0.5f);
            EXPECT_NEAR(r.CentreY() * 768.0f, e.y, 0.5f);
            EXPECT_NEAR(r.w * 1024.0f, 120.0f, 0.5f);
        }
        // Without this count a teaser that was never drawn would pass, because the position checks
        // run only on a match.
        EXPECT_EQ(found, 1);
    }
}
