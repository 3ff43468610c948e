// The Bastrel machine against its stand-in manifest: every texture, movie, font and sound the machine
// asks for (in an empty game root each is reported missing) is listed, and every picture listed is
// asked for; the two bonus movies are opened under their texture names; the crowd count's texts on
// screen 4 read the gig's total, the fans counted and the milestone's credits where the popups show them.
#include "machines/downloads/Bastrel/BastrelProbe.h"
#include "support/FiveReelVideoChecks.h"
#include "support/HeadlessMachineDriver.h"
#include "support/StandInManifestPaths.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace BastrelTesting;

namespace {

const std::string Manifest = "machines/downloads/Bastrel/VideoSlotBastrel.assets";
const std::string FileRoot = "Slots/Downloads/Downloads10/Bastrel/";
const std::string TextureRoot = "Downloads10/Bastrel/";

// A file name the machine gives the engine ("../../Slots/…") as the manifest lists it.
std::string Listed(const std::string& file) {
    const std::string from = "../../";
    return file.rfind(from, 0) == 0 ? file.substr(from.size()) : file;
}

// The texture a "Cannot load texture '<name>'" line names, or "".
std::string TextureNamed(const std::string& line) {
    const std::string from = "Cannot load texture '";
    const size_t at = line.find(from);
    if (at == std::string::npos) return std::string();
    const size_t start = at + from.size();
    const size_t end = line.find('\'', start);
    return end == std::string::npos ? std::string() : line.substr(start, end - start);
}

TEST(VideoSlotBastrelAssetsTest, TheManifestHoldsEveryTextureMovieFontAndSoundTheMachineLoads) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    auto* m = driver.Start<BastrelProbe>();
    ASSERT_TRUE(driver.Load());
    FiveReelVideoChecks::ExpectReelArtListed(*m, K::SymbolCount, paths);

    // The movies of the gig map, under their texture names.
    ASSERT_NE(m->GetTransitionMovie(), nullptr);
    ASSERT_NE(m->GetMapBackgroundMovie(), nullptr);
    EXPECT_EQ(m->GetTransitionMovie()->GetTextureName(), "BASTREL_BinkTransition");
    EXPECT_EQ(m->GetMapBackgroundMovie()->GetTextureName(), "BASTREL_BinkMapBackground");
    EXPECT_EQ(paths.count(Listed(VideoSlotBastrel::TransitionMoviePath())), 1u);
    EXPECT_EQ(paths.count(Listed(VideoSlotBastrel::MapBackgroundMoviePath())), 1u);

    // Every sound the machine names: the engine's, the reel stops, each symbol's win sound and its
    // variants, the win loops, and the stinger's tiers.
    std::set<std::string> named;
    const auto add = [&named](const std::string& file) {
        if (!file.empty()) named.insert(Listed(file));
    };
    for (int i = 0; i < 40; ++i)
        for (int type = 0; type < 3; ++type)
            add(m->GetSoundName(type));
    add(m->GetReelSpinLoopName());
    add(m->GetFreeSpinMusicName());
    add(m->GetWildWinSoundName());
    add(m->GetTriggerSoundName());
    add(m->GetFeatureSymbolSoundName(Bo));
    m->SetBetAndLines(1, Lines);
    for (int s : {Ace, Amp, Drums, Jack, King, Logo, Nine, Queen, Ten, W}) {
        for (int i = 0; i < 20; ++i) {
            m->RunLine({s, s, s, s, s});
            add(m->GetWinSoundName());
            if (m->IsWinLoopActive()) add(VideoSlotBastrel::Sound(m->GetWinLoop().file));
        }
    }
    m->SetWindow({{{Sc, Ace, Sc, Jack, Sc}, {Jack, Queen, King, Ace, Queen}, {Ten, Ten, Drums, Logo, Amp}}});
    m->RunEvaluation();
    m->GetWinSoundName();
    ASSERT_TRUE(m->IsWinLoopActive());
    add(VideoSlotBastrel::Sound(m->GetWinLoop().file));
    const WinStingerSounds& stingers = m->StingerSounds();
    for (const std::string& file : {stingers.largeLoop, stingers.largeEnd, stingers.smallLoop, stingers.smallEnd})
        add(file);
    for (const std::string& file : stingers.counterLoops)
        add(file);
    for (const std::string& file : stingers.counterEnds)
        add(file);
    // Intro, lever, three reel stops, spin loop, gig music, wild, slow-down, Bonus (10); the win sounds
    // of Ace, Jack, King, Logo, Nine, Queen and Ten and three Amp loops (10); three Drums loops and the
    // Scatter's (4); the jackpot tiers' loops and stingers (4); five counter loops and their stinger (6).
    EXPECT_EQ(named.size(), 34u);
    for (const std::string& file : named)
        EXPECT_EQ(paths.count(file), 1u) << "named and not listed: " << file;
    for (const char* file :
         {"Sounds/BastrelAmpLoop3.ogg", "Sounds/BastrelDrumLoop2.ogg", "Sounds/BastrelScatterLoop.ogg",
          "Sounds/BastrelReelStop3.ogg", "Sounds/BastrelCounterLoop5.ogg", "Sounds/BastrelLargeJackLoop.ogg"})
        EXPECT_EQ(named.count(FileRoot + file), 1u) << file;

    // Every file opened and not found (the machine's own samples, fonts and movies) is listed.
    int reported = 0;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) != 0) continue;
        ++reported;
        EXPECT_EQ(paths.count(path), 1u) << line;
    }
    EXPECT_GE(reported, 30) << "the machine's samples, fonts and movies were asked for";
    for (const std::string& file : {FileRoot + "Gfx/CoinInAndTransitionMovie.bik",
                                    FileRoot + "Gfx/BonusRound/MapStuff/LoopingMapBackground.bik"}) {
        bool asked = false;
        for (const std::string& line : driver.LogLines())
            asked = asked || MissingPath(line) == file;
        EXPECT_TRUE(asked) << file;
    }

    // Every texture of the machine's asked for is listed, and every picture listed is asked for.
    int textures = 0;
    for (const std::string& line : driver.Draw().GetLogLines()) {
        const std::string name = TextureNamed(line);
        if (name.rfind(TextureRoot, 0) != 0) continue;
        ++textures;
        EXPECT_EQ(paths.count(name), 1u) << "loaded and not listed: " << name;
    }
    EXPECT_GE(textures, 150) << "the reel screen's, the bonus screens' and the 150 name tags";
    for (const std::string& name : paths) {
        if (name.rfind(TextureRoot, 0) == 0) {
            EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << "listed and never loaded: " << name;
        }
    }
    EXPECT_EQ(paths.count(FileRoot + "Gfx/BastrelSlotObj.raw"), 1u);
}

// The crowd count's texts as screen 4 draws them, against amounts worked by hand: a benefit gig of
// 1,000 credits earns 2,000 fans, counted in 50s from none to level 1 (1,750), where a milestone of 5 to
// 14 total bets shows; then the rest. A sell-out gig of 40 credits earns 10 fans, counted one by one
// from 5 below level 2: the milestone shows at the second text point.
TEST(VideoSlotBastrelAssetsTest, TheCrowdCountsTextsReadTheTotalTheFansAndTheMilestone) {
    const struct {
        int kind;
        int32_t fans;
        int64_t total;
        const char* fansAtMilestone;
        const char* fansAtEnd;
        int point;
    } cases[] = {{K::GigKindBenefit, 0, 1000, "1,750", "2,000", 7},
                 {K::GigKindSellOut, K::FanLevelThresholds[2] - 5, 40, "5", "10", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        HeadlessMachineDriver driver(HeadlessOptions::Drawn());
        auto* m = driver.Start<BastrelProbe>();
        ASSERT_TRUE(driver.Load());
        m->SetBetAndLines(1, Lines);
        m->SetFans(c.fans);
        m->SetGig(c.kind, K::VenueBar);
        m->SetInFreeSpins(true);
        m->SetFreeSpinsLeft(0);
        m->SetFreeSpinTotal(c.total);
        m->EnterCrowdCount();
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::MilestoneShown; }));
        driver.Frame(40);
        ASSERT_EQ(m->GetBonusState(), VideoSlotBastrel::MilestoneShown);
        const int32_t credits = m->GetMilestoneCredits();
        EXPECT_EQ(credits % 25, 0);
        EXPECT_GE(credits, 5 * 25);
        EXPECT_LE(credits, 14 * 25);
        EXPECT_EQ(m->AwardText()->GetText(), FormatMoney(static_cast<int>(c.total), MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(m->FansCountedText()->GetText(), c.fansAtMilestone);
        EXPECT_EQ(m->MilestoneText()->GetText(), FormatMoney(credits, MoneyFormatUnitsNoSymbol));
        EXPECT_NEAR(m->AwardText()->GetCentre().x, K::BonusTextPoints[4][0], 1e-4);
        EXPECT_NEAR(m->AwardText()->GetCentre().y, K::BonusTextPoints[4][1], 1e-4);
        EXPECT_NEAR(m->FansCountedText()->GetCentre().x, K::BonusTextPoints[5][0], 1e-4);
        EXPECT_NEAR(m->FansCountedText()->GetCentre().y, K::BonusTextPoints[5][1], 1e-4);
        EXPECT_NEAR(m->MilestoneText()->GetCentre().x, K::BonusTextPoints[c.point][0], 1e-4);
        EXPECT_NEAR(m->MilestoneText()->GetCentre().y, K::BonusTextPoints[c.point][1], 1e-4);
        m->Click(0.5f, 0.5f);
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == VideoSlotBastrel::CrowdWaitingClick; }));
        driver.Frame();
        // The milestone's credits join the gig's total.
        EXPECT_EQ(m->AwardText()->GetText(),
                  FormatMoney(static_cast<int>(c.total) + credits, MoneyFormatUnitsNoSymbol));
        EXPECT_EQ(m->FansCountedText()->GetText(), c.fansAtEnd);
        EXPECT_FLOAT_EQ(m->AwardText()->GetAlpha(), m->FansCountedText()->GetAlpha());
    }
}

} // namespace
