// The Caldrex machine's presentation: its loading against the stand-in manifest (one stage a frame to
// 100; every texture, movie, font and sound it asks for is listed and every texture the manifest lists
// is asked for), the free-spin plate and multiplier over the reels by phase, the BonusLogo landing
// sounds, the win sound and the counter stinger's tiers.
#include "machines/downloads/Caldrex/VideoSlotCaldrex.h"

#include "CaldrexProbe.h"
#include "engine/SpriteAnimation.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace CaldrexTesting;

namespace {

const std::string Manifest = "machines/downloads/Caldrex/VideoSlotCaldrex.assets";
const std::string TextureRoot = "Downloads/Downloads09/Caldrex/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Caldrex/";
const std::string SoundRoot = "../../Slots/Downloads/Downloads09/Caldrex/Sounds/";

// The alpha of the last draw of a texture in the frame; -1 when it was not drawn.
float AlphaOf(HeadlessMachineDriver& driver, const std::string& name) {
    float alpha = -1.0f;
    for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
        if (quad.textureName == name) alpha = quad.alpha;
    return alpha;
}

} // namespace

TEST(VideoSlotCaldrexPresentationTest, LoadingTakesOneStagePerFrameTo100) {
    FiveReelVideoChecks::ExpectLoadingTakesOneStagePerFrameTo100<CaldrexProbe>();
}

TEST(VideoSlotCaldrexPresentationTest, EverythingLoadedIsInTheManifest) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<CaldrexProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, 10, paths);

    // Every texture under the machine's folder is asked for, and each named is listed.
    std::set<std::string> asked;
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) {
            EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << "listed and never loaded: " << name;
            asked.insert(name);
        }
    EXPECT_EQ(m->ReelPlateName(), TextureRoot + "BaseGame/Reelplate.jpg");
    EXPECT_EQ(m->GetFreeReelPlateImage(), TextureRoot + "FreeGame/FreeReelPlate.jpg");
    EXPECT_EQ(m->GetTextureName(3), TextureRoot + "BaseGame/Symbols/TotemPole.png");
    EXPECT_EQ(m->GetTextureName(9), TextureRoot + "BaseGame/Symbols/WildChief.png");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 2), TextureRoot + "HelpScreens/Payglass3.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexOverlayFirst + 1), TextureRoot + "BaseGame/LineBetOverlayR.png");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m->Animation(41).GetFrameName(i - 1), TextureRoot + "BaseGame/Teaser" + std::to_string(i) + ".png");
    EXPECT_EQ(m->Animation(41).GetFrameCount(), 3);
    EXPECT_TRUE(m->HasMultiplierFont());
    EXPECT_TRUE(m->HasMultiplierText());

    // Movies, the font and the sounds the machine opened (reported missing without a game root) are
    // listed, the TotemPole's movie as "Totem.bik"; so is the data file the library looks for.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    EXPECT_EQ(missing.count(FileRoot + "Gfx/BaseGame/Symbols/Totem.bik"), 1u);
    EXPECT_EQ(missing.count(FileRoot + "Gfx/BaseGame/LogoAnim.bik"), 1u);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(missing.count(FileRoot + "Sounds/CaldrexBonusSymbol" + std::to_string(n) + ".ogg"), 1u) << n;
    EXPECT_EQ(paths.count(FileRoot + "Fonts/43X45MultiplierFont.png"), 1u);
    for (const char* name : {"Intro", "LeverPull", "ReelStop", "SmallJack", "LargeJack", "Storyboard", "WildChief",
                             "SpinMusic", "Bonus", "Teepee", "Eagle", "Totem", "Canoe", "Scatter", "LargeJackStinger",
                             "LargeJackLoop", "SmallJackStinger", "Stinger", "CounterLoop"})
        EXPECT_EQ(paths.count(FileRoot + "Sounds/Caldrex" + name + ".ogg"), 1u) << name;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/CaldrexSlotObj.raw"), 1u);

    // Release: the font and the text go; the plate's name stays for a later load.
    m->UnloadTextures();
    m->ReleaseSounds();
    EXPECT_FALSE(m->HasMultiplierFont());
    EXPECT_FALSE(m->HasMultiplierText());
}

// The free-spin plate and the multiplier: fading in over the main plate while the trigger shows, on
// their own during the round, fading out at its end; the base game shows the main plate only.
TEST(VideoSlotCaldrexPresentationTest, TheFreeSpinPlateAndMultiplierFollowThePhase) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    for (const char* name : {"BaseGame/Reelplate.jpg", "FreeGame/FreeReelPlate.jpg"})
        driver.Draw().AddImageFile(TextureRoot + name, 8, 8);
    ASSERT_TRUE(driver.Load());
    const std::string plate = m->ReelPlateName();
    const std::string free = m->GetFreeReelPlateImage();
    struct Case {
        const char* name;
        bool inFreeSpins;
        int phase;
        uint32_t ms;
        float mainAlpha; // -1: not drawn
        float freeAlpha;
        int multiplier;
        std::string text; // the multiplier as drawn ("" before any)
    };
    const Case cases[] = {
        {"base game", false, PhaseReady, 0, 1.0f, -1.0f, 7, ""},
        {"trigger at 1 s", false, PhaseFreeSpinsTriggered, 1000, 1.0f, 0.5f, 2, "2:"},
        {"trigger at 3 s", false, PhaseFreeSpinsTriggered, 3000, 1.0f, 1.0f, 2, "2:"},
        {"free spin", true, PhaseSpinning, 0, -1.0f, 1.0f, 7, "7:"},
        {"round ended at 0.5 s", false, PhaseFreeSpinsEnded, 500, 1.0f, 0.75f, 7, "7:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->SetInFreeSpins(c.inFreeSpins);
        m->SetMultiplier(c.multiplier);
        m->EnterPhaseAgo(c.phase, c.ms);
        driver.Draw().BeginFrame();
        m->DrawPlate();
        EXPECT_FLOAT_EQ(AlphaOf(driver, plate), c.mainAlpha);
        EXPECT_NEAR(AlphaOf(driver, free), c.freeAlpha, 0.01f);
        EXPECT_EQ(m->GetMultiplierText(), c.text);
    }
    // The end of the round fades the multiplier of the round's last spin out, whatever it is set to.
    m->SetMultiplier(2);
    m->EnterPhaseAgo(PhaseFreeSpinsEnded, 100);
    m->DrawPlate();
    EXPECT_EQ(m->GetMultiplierText(), "7:");
}

// The n-th landing sound on reel n while a played line shows BonusLogos on every reel so far:
// BonusLogos on reels 1, 2 and 4 of line 1 sound the first two only.
TEST(VideoSlotCaldrexPresentationTest, BonusLogoLandingSoundsFollowTheRun) {
    struct Case {
        const char* name;
        CaldrexProbe::Window window;
        int lines;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"reels 1, 2 and 4",
         {{{1, 2, 3, 4, 5}, {Logo, Logo, 4, Logo, 6}, {0, 1, 2, 3, 4}}},
         20,
         {"CaldrexBonusSymbol1.ogg", "CaldrexBonusSymbol2.ogg"}},
        {"five on line 4",
         {{{Logo, 2, 3, 2, Logo}, {2, Logo, 4, Logo, 6}, {0, 1, Logo, 3, 4}}},
         20,
         {"CaldrexBonusSymbol1.ogg", "CaldrexBonusSymbol2.ogg", "CaldrexBonusSymbol3.ogg", "CaldrexBonusSymbol4.ogg",
          "CaldrexBonusSymbol5.ogg"}},
        {"line 4 not played",
         {{{Logo, 2, 3, 2, Logo}, {2, Logo, 4, Logo, 6}, {0, 1, Logo, 3, 4}}},
         3,
         {"CaldrexBonusSymbol1.ogg"}},
        {"from reel 2", {{{1, 2, 3, 4, 5}, {2, Logo, Logo, 4, 6}, {0, 1, 2, 3, 4}}}, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessMachineDriver one(HeadlessOptions::Undrawn());
        auto* p = one.Start<CaldrexProbe>();
        p->SetBetAndLines(1, c.lines);
        p->SetWindow(c.window);
        p->StartSpinSounds();
        for (int reel = 0; reel < 5; ++reel) {
            p->SetReelDueToStopForTest(reel);
            p->StopReel(reel);
        }
        EXPECT_EQ(p->GetOwnSoundsPlayed(), c.sounds);
        EXPECT_EQ(p->FeatureStopSounds(), static_cast<int>(c.sounds.size()));
    }
}

// The win sound: the largest sounded win (the first of equal ones); a top chief win clears the
// wild-win flag; Warrior, CatcherSkull and Tomahawk have no sound.
TEST(VideoSlotCaldrexPresentationTest, TheWinSoundIsTheLargestSoundedWins) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    auto win = [](int kind, int symbol, int amount) {
        WinRecord w;
        w.kind = kind;
        w.symbols = {symbol};
        w.amount = amount;
        return w;
    };
    struct Case {
        const char* name;
        std::vector<WinRecord> wins;
        std::string sound; // "" for none
        bool flagAfter;
    };
    const Case cases[] = {
        {"none", {}, "", true},
        {"Teepee", {win(WinKindPayline, Teepee, 20)}, "CaldrexTeepee.ogg", true},
        {"Warrior has none", {win(WinKindPayline, Warrior, 500), win(WinKindPayline, Eagle, 15)}, "", true},
        {"Skull over Canoe", {win(WinKindPayline, Canoe, 3), win(WinKindPayline, Skull, 10)}, "", true},
        {"tie keeps the first",
         {win(WinKindPayline, Totem, 15), win(WinKindPayline, Eagle, 15)},
         "CaldrexTotem.ogg",
         true},
        {"chief", {win(WinKindPayline, Canoe, 3), win(WinKindPayline, Chief, 5)}, "CaldrexWildChief.ogg", false},
        {"scatter",
         {win(WinKindPayline, Canoe, 3), win(WinKindScatterAnywhere, Scatter, 60)},
         "CaldrexScatter.ogg",
         true},
        {"feature records ignored",
         {win(WinKindPayline, Canoe, 3), win(WinKindPayline, Logo, 900), win(WinKindScatterAnywhere, Logo, 0)},
         "CaldrexCanoe.ogg",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m->ClearWinList();
        for (const WinRecord& w : c.wins)
            m->AddWinForTest(w);
        m->SetWildWinFlag();
        EXPECT_EQ(m->GetWinSoundName(), c.sound.empty() ? std::string() : SoundRoot + c.sound);
        EXPECT_EQ(m->WildWinFlag(), c.flagAfter);
    }
}

// The counter's sounds by the win in total bets (20 credits): 24 the plain row, 25 the small jackpot,
// 100 the large; in free spins the engine's counter.
TEST(VideoSlotCaldrexPresentationTest, TheCounterStingerTakesItsTier) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = driver.Start<CaldrexProbe>();
    ASSERT_TRUE(driver.Load());
    m->SetBetAndLines(1, 20);
    struct Case {
        int64_t win;
        double ms;
        const char* loop;
        const char* end;
    };
    const Case cases[] = {
        {24 * 20, 458.0, "CaldrexCounterLoop.ogg", "CaldrexStinger.ogg"},
        {25 * 20, 652.0, "CaldrexSmallJack.ogg", "CaldrexSmallJackStinger.ogg"},
        {99 * 20 + 19, 652.0, "CaldrexSmallJack.ogg", "CaldrexSmallJackStinger.ogg"},
        {100 * 20, 476.0, "CaldrexLargeJackLoop.ogg", "CaldrexLargeJackStinger.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        m->StingerFor(c.win);
        EXPECT_EQ(m->GetCreditCounter().loopLength, c.ms);
        EXPECT_EQ(m->GetCreditCounter().loopSoundName, SoundRoot + c.loop);
        EXPECT_EQ(m->GetCreditCounter().endSoundName, SoundRoot + c.end);
        EXPECT_TRUE(m->GetCreditCounter().playEndSound);
    }
    m->SetInFreeSpinsForTest(true, 3, 2);
    m->StingerFor(100 * 20);
    EXPECT_FALSE(m->GetCreditCounter().playEndSound) << "the engine's counter, no end sound";
    EXPECT_EQ(m->GetCreditCounter().loopSoundName, CreditCounterState().loopSoundName);
}
