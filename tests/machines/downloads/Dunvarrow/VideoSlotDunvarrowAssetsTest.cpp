// The Dunvarrow machine against its stand-in manifest and its loader: the loading runs one stage per
// frame from 25 to 100, picks one of three reel plates afresh at each load, names the five pay-chart
// pages and the low insignia's art of each reel, and makes the two input panels, the eight fonts,
// the award text and the Navy movies; every texture, movie, font and sound the machine asks for is
// listed once, with the data file that counts it as installed; after the shutdown nothing is left.
#include "machines/downloads/Dunvarrow/VideoSlotDunvarrow.h"

#include "engine/VarnixRandom.h"
#include "engine/VarnixUserInputHandler.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Dunvarrow/DunvarrowProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace DunvarrowTesting;

namespace {

const std::string ManifestName = "machines/downloads/Dunvarrow/VideoSlotDunvarrow.assets";
const std::string Gfx = "Downloads10/Dunvarrow/Gfx/";

} // namespace

TEST(VideoSlotDunvarrowAssetsTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<DunvarrowProbe>();
}

TEST(VideoSlotDunvarrowAssetsTest, LoadingMakesThePanelsFontsTextsAndMovies) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    const auto* bonus = dynamic_cast<const VarnixUserInputHandler*>(m->BonusInput());
    const auto* award = dynamic_cast<const VarnixUserInputHandler*>(m->AwardInput());
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(bonus->GetName(), "BonusRoundInputPanel");
    EXPECT_EQ(award->GetName(), "PostPayoutBonusInputPanel");
    EXPECT_FALSE(bonus->IsInputEnabled());
    EXPECT_FALSE(award->IsInputEnabled());
    EXPECT_TRUE(m->HasFonts());
    EXPECT_TRUE(m->HasNavyMovies());
    EXPECT_NE(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + W), Gfx + "Symbols/Wild.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexSymbolFirst + MaB), Gfx + "Symbols/MarineBonus.png");
    for (int page = 0; page < 5; ++page)
        EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + page),
                  Gfx + "Payglass/Payglass" + std::to_string(page + 1) + ".jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 5), "");
    EXPECT_EQ(m->GetInsigniaReelArt(0, 0), Gfx + "Symbols/AirForce1.png");
    EXPECT_EQ(m->GetInsigniaReelArt(3, 4), Gfx + "Symbols/Navy5.png");
    EXPECT_EQ(m->SymbolImageOnReel(Army1, 2), Gfx + "Symbols/Army3.png");
    EXPECT_EQ(m->SymbolImageOnReel(Army, 2), Gfx + "Symbols/Army.png");
    EXPECT_EQ(m->RimTexture(), Gfx + "ReelRim.png");
    EXPECT_EQ(m->FreeRimTexture(), Gfx + "Bonus/NavyFreeBonus/FreeReelRim.png");
    EXPECT_EQ(m->FreePlateTexture(), Gfx + "Bonus/NavyFreeBonus/FreeReelPlate.jpg");
    EXPECT_EQ(m->GetFreeSpinReelPlateName(), m->FreePlateTexture());
    EXPECT_EQ(m->AwardTexture(), Gfx + "Bonus/NavyFreeBonus/NavyAwardScreen.png");
    EXPECT_EQ(m->FullReelWildTexture(), Gfx + "Bonus/NavyFreeBonus/FullReelWild.png");
}

// Each load draws its reel plate: over many loads all three come up, each the one the draw names.
TEST(VideoSlotDunvarrowAssetsTest, EachLoadPicksOneOfThreeReelPlates) {
    std::set<std::string> plates;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
        options.seed = seed;
        HeadlessMachineDriver driver(options);
        auto* m = driver.Start<DunvarrowProbe>();
        ASSERT_TRUE(driver.Load());
        const std::string plate = m->GetReelPlateName();
        EXPECT_TRUE(plate == Gfx + "Reelplate.jpg" || plate == Gfx + "Reelplate2.jpg" ||
                    plate == Gfx + "Reelplate3.jpg")
            << plate;
        plates.insert(plate);
    }
    EXPECT_EQ(plates.size(), 3u);
}

TEST(VideoSlotDunvarrowAssetsTest, TheManifestListsEverythingTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(ManifestName);
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, T::SymbolCount, paths);
    for (const char* plate :
         {"Reelplate.jpg", "Reelplate2.jpg", "Reelplate3.jpg", "Payglass/Payglass4.jpg", "Payglass/Payglass5.jpg"})
        EXPECT_EQ(paths.count(Gfx + plate), 1u) << plate;
    std::vector<std::string> names = {m->RimTexture(), m->FreeRimTexture(), m->FreePlateTexture(), m->AwardTexture(),
                                      m->FullReelWildTexture()};
    for (int row = 0; row < 4; ++row)
        for (int reel = 0; reel < 5; ++reel)
            names.push_back(m->GetInsigniaReelArt(row, reel));
    for (const std::string& name : names) {
        EXPECT_GT(driver.Draw().GetLoadAttempts(name), 0) << name;
        EXPECT_EQ(paths.count(name), 1u) << name;
    }
    // Every sound, movie and font file the machine asked for and did not find is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind("Slots/Downloads/Downloads10/", 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 40) << "the machine's sounds, movies and fonts were asked for";
    const std::string s = "Slots/Downloads/Downloads10/Dunvarrow/";
    for (const std::string& file :
         {s + "Gfx/DunvarrowSlotObj.raw", s + "Gfx/Symbols/Wild.bik", s + "Gfx/LogoAnim.bik",
          s + "Gfx/Bonus/NavyFreeBonus/CannonBlast.bik", s + "Sounds/DunvarrowCounterLoop3.ogg",
          s + "Sounds/DunvarrowLargeJackStinger.ogg", s + "Sounds/DunvarrowWild.ogg", s + "Sounds/DunvarrowScatter.ogg",
          s + "Fonts/82X122JetAwardFont.png"})
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(paths.count(s + "Gfx/Symbols/AirForce1.bik"), 0u) << "the low insignia have no movie";
}

// After the shutdown the machine's movies, fonts and texts are gone.
TEST(VideoSlotDunvarrowAssetsTest, NothingIsLeftAfterTheShutdown) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<DunvarrowProbe>();
    ASSERT_TRUE(driver.Load());
    m->Shutdown();
    EXPECT_FALSE(m->HasFonts());
    EXPECT_FALSE(m->HasNavyMovies());
    EXPECT_EQ(m->GetAwardAmountText(), nullptr);
    EXPECT_EQ(m->BonusInput(), nullptr);
    EXPECT_EQ(m->AwardInput(), nullptr);
}
