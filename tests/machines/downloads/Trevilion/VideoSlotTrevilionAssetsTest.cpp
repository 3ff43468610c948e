// The Trevilion machine's loading against its stand-in manifest: twenty-six loading calls (the
// engine's five stages and the machine's twenty-one, 25 to 97) reach 100; every texture listed under
// the machine's textures is loaded, and every texture the machine loads or draws (the reel art, the
// 182 drop frames, the three bonus screens' pictures, drawn through each bonus to its end) is
// listed; every sound, movie and font it opens (reported missing in an empty game root) and every
// sound it names to the engine is listed; the data file the game library looks for is listed.
#include "machines/downloads/Trevilion/VideoSlotTrevilion.h"

#include "TrevilionProbe.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

using namespace TrevilionTesting;
using M = VideoSlotTrevilion;

namespace {

const std::string Manifest = "machines/downloads/Trevilion/VideoSlotTrevilion.assets";
const std::string TextureRoot = "Downloads/Downloads09/Trevilion/Gfx/";
const std::string FileRoot = "Slots/Downloads/Downloads09/Trevilion/";

TEST(VideoSlotTrevilionAssetsTest, TwentySixCallsLoadEverythingAndTheManifestHoldsIt) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Drawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    // The listed pictures exist (small), so what is drawn of them is recorded.
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    auto* m = driver.Start<TrevilionProbe>();
    const int stages[] = {5,  10, 15, 20, 25, 30, 35, 40, 45, 47, 50, 55, 57,
                          60, 65, 67, 70, 75, 77, 80, 85, 87, 90, 95, 97, 100};
    for (int next : stages) {
        m->LoadStep();
        EXPECT_EQ(m->GetLoadProgress(), next);
    }
    m->LoadStep();
    EXPECT_EQ(m->GetLoadProgress(), 100) << "loaded stays loaded";

    EXPECT_EQ(m->GetTextureName(12), TextureRoot + "Symbols/SoccerGoal.jpg");
    EXPECT_EQ(m->GetTextureName(VideoSlotMachine::TexPayChartFirst + 3), TextureRoot + "Payglass/Payglass4.jpg");
    EXPECT_EQ(m->GetDropFrameName(0, 13), TextureRoot + "Symbols/BaseballDrop/BaseballDrop.13.png");
    for (int frame = 7; frame < 14; ++frame)
        EXPECT_EQ(m->GetDropFrameName(T::SymbolBowlingBall, frame), m->GetDropFrameName(T::SymbolBowlingBall, 6));

    // Every bonus drawn to its end, the player's choices the first free ones.
    std::set<std::string> drawn;
    auto collect = [&] {
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads())
            if (quad.textureName.rfind(TextureRoot, 0) == 0) drawn.insert(quad.textureName);
    };
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    for (int kind : {T::BBallBonus, T::SoccerBonus, T::HockeyBonus}) {
        m->OpenOwnBonus(kind);
        for (int frame = 0; frame < 20000 && m->GetScreen() == ScreenInGameBonus; ++frame) {
            m->MakeChoice();
            driver.Frame();
            collect();
        }
        EXPECT_EQ(m->GetScreen(), ScreenReels) << kind;
        ASSERT_TRUE(PlayToIdle(driver, *m));
    }
    // A spin's drops drawn as they fall.
    ASSERT_TRUE(driver.Spin());
    for (int frame = 0; frame < 200 && m->GetPhase() == PhaseSpinning; ++frame) {
        driver.Frame();
        collect();
    }

    std::set<std::string> listed;
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) listed.insert(name);
    for (const std::string& name : listed)
        EXPECT_GE(driver.Draw().GetLoadAttempts(name), 1) << "listed and never loaded: " << name;
    for (const std::string& name : drawn)
        EXPECT_EQ(listed.count(name), 1u) << "drawn and not listed: " << name;
    for (int s = 0; s < T::SymbolTotal; ++s)
        for (int frame = 0; frame < 14; ++frame)
            EXPECT_EQ(listed.count(m->GetDropFrameName(s, frame)), 1u) << s << " " << frame;
    EXPECT_GT(drawn.size(), 60u);

    // Sounds, movies and fonts: reported missing in the empty root, every one listed.
    std::set<std::string> missing;
    for (const std::string& line : driver.LogLines()) {
        const std::string path = MissingPath(line);
        if (path.rfind(FileRoot, 0) == 0) missing.insert(path);
    }
    for (const std::string& file : missing)
        EXPECT_EQ(paths.count(file), 1u) << file;
    for (const char* file : {"Fonts/HockeyFinalFont.png", "Gfx/BonusHockey/Puck5Miss2.bik", "Gfx/Symbols/Wild.bik",
                             "Sounds/Bonus/SoccerBonus/TrevilionMiss3.ogg", "Sounds/TrevilionWildLoop.ogg"})
        EXPECT_EQ(missing.count(FileRoot + file), 1u) << file;
    std::set<std::string> named = {m->GetSoundName(0), m->GetSoundName(1), m->GetReelSpinLoopName(),
                                   m->GetFeatureSymbolSoundName(10), m->GetFeatureSymbolSoundName(11)};
    for (const char* file :
         {"TrevilionLargeJackStinger.ogg", "TrevilionLargeJackLoop.ogg", "TrevilionSmallJackStinger.ogg",
          "TrevilionSmallJackLoop.ogg", "TrevilionStinger.ogg", "TrevilionCounterLoop.ogg"})
        named.insert("../../" + FileRoot + "Sounds/" + file);
    EXPECT_TRUE(m->GetSoundName(2).empty()) << "no reel-stop sound";
    for (const std::string& file : named)
        EXPECT_EQ(paths.count(file.substr(6)), 1u) << file;
    EXPECT_EQ(paths.count(FileRoot + "Gfx/TrevilionSlotObj.raw"), 1u);
}

// The Soccer screen's kick counter: one small goal per kick left, centred at (190, 153), (238, 153)
// and (285, 153) of the 1024 x 768 layout.
TEST(VideoSlotTrevilionAssetsTest, SoccerKickCounterDrawsItsGoalsAtTheirThreePlaces) {
    HeadlessMachineDriver::Options options = HeadlessOptions::Drawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    const std::string counter = TextureRoot + "BonusSoccer/Target2.png";
    driver.Draw().AddImageFile(counter, 8, 8);
    auto* m = driver.Start<TrevilionProbe>();
    while (m->GetLoadProgress() < 100)
        m->LoadStep();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    m->OpenOwnBonus(T::SoccerBonus);
    ASSERT_EQ(m->GetSoccerKicksLeft(), 3);
    std::vector<std::pair<float, float>> centres;
    for (int frame = 0; frame < 200 && centres.size() != 3; ++frame) {
        driver.Frame();
        centres.clear();
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads()) {
            if (quad.textureName != counter) continue;
            float x = 0.0f, y = 0.0f;
            for (const auto& corner : quad.positions) {
                x += corner[0] / 4.0f;
                y += corner[1] / 4.0f;
            }
            const float px = (x + 1.0f) * 512.0f, py = (1.0f - y) * 384.0f;
            if (px < 400.0f) centres.emplace_back(px, py); // the goal itself lies at x 521
        }
    }
    ASSERT_EQ(centres.size(), 3u);
    std::sort(centres.begin(), centres.end());
    const float expectedX[3] = {190.0f, 238.0f, 285.0f};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(centres[k].first, expectedX[k], 0.05f) << k;
        EXPECT_NEAR(centres[k].second, 153.0f, 0.05f) << k;
    }
}


// The B-Ball bonus's fades, layer by layer. Coming in (state 1, 750 ms) every symbol of the window
// fades out but a hoop on row 1 and a ball on row 3, which stay whole; then, over all of them, each
// reel's added hoop and ball and its shoot button come in. Going out (state 6, 500 ms, after balls 1
// and 3 made and ball 2 missed) the symbols come back with the hoops on row 1 whole; then the added
// hoops, the added balls of the reels not shot and the last make's total-bet badge go.
TEST(VideoSlotTrevilionAssetsTest, TheBBallBonusFadesInAndOutLayerByLayer) {
    const std::set<std::string> paths = ManifestPaths(Manifest);
    HeadlessMachineDriver::Options options = HeadlessOptions::Drawn();
    options.soundFiles.clear();
    HeadlessMachineDriver driver(options);
    for (const std::string& name : paths)
        if (name.rfind(TextureRoot, 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    auto* m = driver.Start<TrevilionProbe>();
    while (m->GetLoadProgress() < 100)
        m->LoadStep();
    ASSERT_TRUE(driver.Insert("20"));
    m->SetBetAndLines(1, 25);
    const int Hoop = T::SymbolBasketballHoop, Ball = T::SymbolBasketball;
    // Reel 1: hoop and ball; reel 2: a hoop alone; reel 3: a ball alone; reels 4 and 5: neither.
    const TrevilionProbe::Window window = {{{Hoop, Hoop, 2, 3, 4}, {5, 6, 7, 2, 3}, {Ball, 2, Ball, 5, 6}}};
    m->SetWindow(window);
    m->OpenOwnBonus(T::BBallBonus);
    m->SetBBallOutcomes({0, 2, 1, 0, 0});
    // The alpha of each texture drawn centred on a cell, and the draw numbers of those quads.
    struct Seen {
        float alpha;
        uint32_t drawNumber;
    };
    auto onCell = [&](int reel, int row) {
        std::vector<std::pair<std::string, Seen>> seen;
        const VarnixPoint c = m->GetLayout().cellCentres[reel][row];
        for (const Varnix2DQuad& quad : driver.Draw().GetQuads()) {
            const QuadScreenRect r = ScreenRectOf(quad);
            if (std::abs(r.CentreX() - c.x) * 1024.0f > 0.5f || std::abs(r.CentreY() - c.y) * 768.0f > 0.5f) continue;
            seen.push_back({quad.textureName, Seen{quad.alpha, quad.drawNumber}});
        }
        return seen;
    };
    auto drawnAt = [&](int reel, int row, const std::string& texture) {
        std::vector<Seen> found;
        for (const auto& s : onCell(reel, row))
            if (s.first == texture) found.push_back(s.second);
        return found;
    };
    const std::string hoop = m->GetTextureName(Hoop), ball = m->GetTextureName(Ball);
    const std::string button = TextureRoot + "BonusBasketball/ClickToShoot.png";
    const std::string badge = TextureRoot + "BonusBasketball/TotalBet.png";

    // Coming in, halfway or so.
    Platform::AdvanceTestClock(375);
    m->UpdateInGameBonusScreen();
    ASSERT_EQ(m->GetBonusState(), M::BBallFadeIn);
    float p = m->BBallFadeProgress();
    ASSERT_GT(p, 0.2f);
    ASSERT_LT(p, 0.8f);
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    uint32_t lastSymbol = 0, firstAdded = UINT32_MAX;
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        for (int row = 1; row <= 3; ++row) {
            const int symbol = window[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)];
            const bool kept = (row == 1 && symbol == Hoop) || (row == 3 && symbol == Ball);
            const std::vector<Seen> own = drawnAt(reel, row, m->GetTextureName(symbol));
            ASSERT_GE(own.size(), 1u) << row;
            EXPECT_NEAR(own.front().alpha, kept ? 1.0f : 1.0f - p, 0.01f) << row;
            lastSymbol = std::max(lastSymbol, own.front().drawNumber);
        }
        const std::vector<Seen> addedHoop = drawnAt(reel, 1, hoop), addedBall = drawnAt(reel, 3, ball);
        if (window[0][static_cast<size_t>(reel)] != Hoop) {
            ASSERT_EQ(addedHoop.size(), 1u);
            EXPECT_NEAR(addedHoop.front().alpha, p, 0.01f);
            firstAdded = std::min(firstAdded, addedHoop.front().drawNumber);
        } else {
            EXPECT_EQ(addedHoop.size(), 1u) << "the reel's own hoop only";
        }
        if (window[2][static_cast<size_t>(reel)] != Ball) {
            ASSERT_EQ(addedBall.size(), 1u);
            EXPECT_NEAR(addedBall.front().alpha, p, 0.01f);
            firstAdded = std::min(firstAdded, addedBall.front().drawNumber);
        } else {
            EXPECT_EQ(addedBall.size(), 1u) << "the reel's own ball only";
        }
        const std::vector<Seen> shoot = drawnAt(reel, 2, button);
        ASSERT_EQ(shoot.size(), 1u);
        EXPECT_NEAR(shoot.front().alpha, p, 0.01f);
        firstAdded = std::min(firstAdded, shoot.front().drawNumber);
    }
    EXPECT_LT(lastSymbol, firstAdded) << "the reels' symbols lie under everything the bonus adds";

    // Balls 1 and 3 made, ball 2 missed: the pause, then going out, halfway or so.
    for (int shotBall : {0, 2, 1}) {
        ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::BBallAim; }, 5000));
        ASSERT_TRUE(m->BBallShoot(shotBall));
    }
    ASSERT_TRUE(FramesUntil(driver, [&] { return m->GetBonusState() == M::BBallFadeOut; }, 5000));
    Platform::AdvanceTestClock(250);
    m->UpdateInGameBonusScreen();
    ASSERT_EQ(m->GetBonusState(), M::BBallFadeOut);
    p = m->BBallFadeProgress();
    ASSERT_GT(p, 0.2f);
    ASSERT_LT(p, 0.8f);
    driver.Draw().BeginFrame();
    m->DrawInGameBonusScreen();
    lastSymbol = 0;
    firstAdded = UINT32_MAX;
    const bool shot[5] = {true, true, true, false, false};
    for (int reel = 0; reel < 5; ++reel) {
        SCOPED_TRACE(reel);
        for (int row = 1; row <= 3; ++row) {
            const int symbol = window[static_cast<size_t>(row - 1)][static_cast<size_t>(reel)];
            const bool kept = (row == 1 && symbol == Hoop) || (row == 3 && symbol == Ball && !shot[reel]);
            const std::vector<Seen> own = drawnAt(reel, row, m->GetTextureName(symbol));
            ASSERT_GE(own.size(), 1u) << row;
            EXPECT_NEAR(own.front().alpha, kept ? 1.0f : p, 0.01f) << row;
            lastSymbol = std::max(lastSymbol, own.front().drawNumber);
        }
        const std::vector<Seen> addedHoop = drawnAt(reel, 1, hoop), addedBall = drawnAt(reel, 3, ball);
        if (window[0][static_cast<size_t>(reel)] != Hoop) {
            ASSERT_EQ(addedHoop.size(), 1u);
            EXPECT_NEAR(addedHoop.front().alpha, 1.0f - p, 0.01f);
            firstAdded = std::min(firstAdded, addedHoop.front().drawNumber);
        }
        const bool ownBall = window[2][static_cast<size_t>(reel)] == Ball;
        EXPECT_EQ(addedBall.size(), (ownBall ? 1u : 0u) + (!ownBall && !shot[reel] ? 1u : 0u));
        if (!ownBall && !shot[reel]) {
            EXPECT_NEAR(addedBall.front().alpha, 1.0f - p, 0.01f);
            firstAdded = std::min(firstAdded, addedBall.front().drawNumber);
        }
        EXPECT_TRUE(drawnAt(reel, 2, button).empty()) << "no shoot button going out";
    }
    // The last make (ball 3) keeps its badge, fading with the rest.
    int badges = 0;
    for (const Varnix2DQuad& quad : driver.Draw().GetQuads()) {
        if (quad.textureName != badge) continue;
        ++badges;
        const QuadScreenRect r = ScreenRectOf(quad);
        EXPECT_NEAR(r.CentreX() * 1024.0f, 512.0f, 0.5f);
        EXPECT_NEAR(r.CentreY() * 768.0f, 412.5f, 0.5f);
        EXPECT_NEAR(quad.alpha, 1.0f - p, 0.01f);
        firstAdded = std::min(firstAdded, quad.drawNumber);
    }
    EXPECT_EQ(badges, 1);
    EXPECT_LT(lastSymbol, firstAdded) << "the reels' symbols lie under everything the bonus took away";
}

} // namespace
