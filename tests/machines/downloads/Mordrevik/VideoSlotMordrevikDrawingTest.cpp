// The Mordrevik machine drawn into the recording draw manager with an image for every picture of its
// manifest and scripted movies: the glowing weed on the sticky cells under the reel frames, the weed
// growing over every wild in view, the capsule over the reels, and the tripod bonus's street (the
// buildings back row first with the rubble between the rows, the tripod, its shield, the prizes, the
// running total and, once the game is over, the final total).
//   Images are 8 x 8, movies 24 frames of 16 x 16 (25 a second, about a second each).
#include "machines/downloads/Mordrevik/VideoSlotMordrevik.h"

#include "MordrevikProbe.h"
#include "engine/VarnixBinkVideo.h"
#include "engine/VarnixTextArea.h"
#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace MordrevikTesting;

namespace {

using B = VideoSlotMordrevik;
const std::string MordrevikGfx = "Downloads/Downloads09/Mordrevik/Gfx/";
const std::string MordrevikBonusGfx = MordrevikGfx + "Bonus/";

struct MordrevikScriptedMovies {
    MordrevikScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    ~MordrevikScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

class MordrevikDrawnProbe : public MordrevikProbe {
public:
    using MordrevikProbe::MordrevikProbe;
};

class MordrevikDrawnMachine {
public:
    MordrevikDrawnMachine() : driver_(HeadlessOptions::Undrawn()) {
        m_ = driver_.Start<MordrevikDrawnProbe>();
        for (const std::string& name : ManifestPaths("machines/downloads/Mordrevik/VideoSlotMordrevik.assets")) {
            if (name.rfind(MordrevikGfx, 0) == 0) driver_.Draw().AddImageFile(name, 8, 8);
            if (name.find("/Fonts/") != std::string::npos) driver_.Draw().AddImageFile("../../" + name, 320, 40);
        }
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->SetBetAndLines(1, 20);
    }
    MordrevikDrawnProbe& M() { return *m_; }
    void Begin() { driver_.Draw().BeginFrame(); }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    int Count(const std::string& texture) const { return static_cast<int>(Quads(texture).size()); }
    int Order(const std::string& texture) const { return DrawOrderOfTexture(driver_.Draw().GetQuads(), texture); }
    int TextCount(const VarnixTextArea* area) const { return area ? Count(area->GetTextureName()) : 0; }

private:
    MordrevikScriptedMovies movies_;
    mutable HeadlessMachineDriver driver_;
    MordrevikDrawnProbe* m_ = nullptr;
};

// Wilds on reel 2's top, reel 4's middle and reel 5's bottom.
const MordrevikProbe::Window ThreeWilds = {
    {{Woman, Wild, Eye, Eye, Woman}, {Eye, Woman, Woman, Wild, Eye}, {Woman, Eye, Eye, Woman, Wild}}};

} // namespace

// The sticky cells show the glowing weed (the movie that loops from loading on), under the reel
// frames; a cell that is not sticky shows none.
TEST(VideoSlotMordrevikDrawingTest, TheStickyWildsGlowUnderTheReelFrames) {
    MordrevikDrawnMachine screen;
    MordrevikDrawnProbe& m = screen.M();
    m.SetWindow(ThreeWilds);
    screen.Begin();
    m.DrawReelOverlay();
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_weedglowing"), 0);
    EXPECT_EQ(screen.Count(MordrevikGfx + "Reelframes.png"), 1);
    m.WeedGrows();
    EXPECT_TRUE(m.IsSticky(1, 1));
    EXPECT_TRUE(m.IsSticky(3, 2));
    EXPECT_TRUE(m.IsSticky(4, 3));
    EXPECT_EQ(m.GetWeedOverlay(1, 1).GetAlpha(), 1.0f);
    EXPECT_EQ(m.GetWeedOverlay(0, 1).GetAlpha(), 0.0f);
    screen.Begin();
    m.DrawReelOverlay();
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_weedglowing"), 3);
    EXPECT_LT(screen.Order("MORDREVIK_Bink_weedglowing"), screen.Order(MordrevikGfx + "Reelframes.png"));
    // Two spins later the weed is gone.
    m.SpinStarted();
    m.SpinStarted();
    screen.Begin();
    m.DrawReelOverlay();
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_weedglowing"), 0);
}

// While the weed grows its movie stands over every wild in view, over the symbols and under the reel
// frames; once it has stopped the wilds stick and the reels come back.
TEST(VideoSlotMordrevikDrawingTest, TheWeedGrowsOverEveryWildInView) {
    MordrevikDrawnMachine screen;
    MordrevikDrawnProbe& m = screen.M();
    MordrevikProbe::Window w = ThreeWilds;
    w[0][0] = Weed;
    m.SetWindow(w);
    m.StartInGameBonus();
    screen.Begin();
    m.DrawInGameBonusScreen();
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_weedgrow"), 3);
    EXPECT_GT(screen.Order("MORDREVIK_Bink_weedgrow"),
              screen.Order(m.GetTextureName(VideoSlotMachine::TexSymbolFirst + Wild)));
    EXPECT_LT(screen.Order("MORDREVIK_Bink_weedgrow"), screen.Order(MordrevikGfx + "Reelframes.png"));
    m.UpdateInGameBonusScreen();
    EXPECT_FALSE(m.IsSticky(1, 1)) << "the weed still grows";
    for (int i = 0; i < 200 && !m.IsSticky(1, 1); ++i) {
        Platform::AdvanceTestClock(16);
        m.UpdateInGameBonusScreen();
    }
    EXPECT_TRUE(m.IsSticky(1, 1));
    EXPECT_TRUE(m.IsSticky(4, 3));
}

// The capsule of the chosen reel flies over the reels (screen 4), over the meters; it lands when its
// movie stops and the chosen reel respins.
TEST(VideoSlotMordrevikDrawingTest, TheCapsuleFliesOverTheReels) {
    MordrevikDrawnMachine screen;
    MordrevikDrawnProbe& m = screen.M();
    m.SetWindow(ThreeWilds);
    m.CapsuleStep();
    ASSERT_EQ(m.GetBonusState(), B::CapsuleMoviePlaying);
    const std::string capsule = "MORDREVIK_Bink_SpecialOverlay" + std::to_string(m.GetCapsuleReel());
    screen.Begin();
    m.DrawExtraFeatureScreen();
    EXPECT_EQ(screen.Count(capsule), 1);
    EXPECT_EQ(screen.Count(MordrevikGfx + "Reelframes.png"), 1);
    EXPECT_GT(screen.Order(capsule), screen.Order(MordrevikGfx + "Reelframes.png"));
    m.CapsuleLands();
    EXPECT_EQ(m.GetBonusState(), B::CapsuleMoviePlaying) << "the capsule still flies";
    for (int i = 0; i < 200 && m.GetBonusState() == B::CapsuleMoviePlaying; ++i) {
        Platform::AdvanceTestClock(16);
        m.CapsuleLands();
    }
    EXPECT_EQ(m.GetBonusState(), 0);
    EXPECT_TRUE(m.IsCapsuleReel(m.GetCapsuleReel()));
    EXPECT_EQ(m.GetPhase(), PhaseSpinning);
}

// The street: the background first, every building, the back rubble after the last back-row
// building and before the first front-row one, the laser, the tripod's idle frame, the shield, the
// front rubble, the total's label, the prizes (hidden), the instructions; the running total drawn.
TEST(VideoSlotMordrevikDrawingTest, TheStreetStandsBackRowFirstWithTheRubbleBetweenTheRows) {
    MordrevikDrawnMachine screen;
    MordrevikDrawnProbe& m = screen.M();
    m.SetBonusSymbolCount(3);
    m.StartBonusGame();
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Order(MordrevikBonusGfx + "BonusBackground.jpg"), 0);
    EXPECT_EQ(screen.TextCount(m.GetRunningTotalText()), 1) << "the running total is drawn";
    EXPECT_EQ(m.GetRunningTotalText()->GetText(), "0");
    const auto& b = m.GetBuildings();
    ASSERT_EQ(b.size(), 12u);
    int buildings = 0;
    int lastBack = -1, firstFront = 1 << 30;
    for (int k = 1; k <= 10; ++k)
        for (const Varnix2DQuad& q : screen.Quads(MordrevikBonusGfx + "Bldg" + std::to_string(k) + ".png")) {
            ++buildings;
            const bool back = ScreenRectOf(q).CentreY() < 0.7f;
            if (back) lastBack = std::max(lastBack, static_cast<int>(q.drawNumber));
            if (!back) firstFront = std::min(firstFront, static_cast<int>(q.drawNumber));
        }
    EXPECT_EQ(buildings, 12);
    const std::vector<Varnix2DQuad> rubble = screen.Quads(MordrevikBonusGfx + "Rubble.png");
    ASSERT_EQ(rubble.size(), 2u);
    EXPECT_GT(static_cast<int>(rubble[0].drawNumber), lastBack);
    EXPECT_LT(static_cast<int>(rubble[0].drawNumber), firstFront);
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_Laser"), 0) << "the laser waits unseen";
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "TripodIdle00.png"), 1);
    EXPECT_GT(static_cast<int>(rubble[1].drawNumber), screen.Order(MordrevikBonusGfx + "TripodIdle00.png"));
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "Total.png"), 1);
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "Instructions.png"), 1);
    EXPECT_GT(screen.Order(MordrevikBonusGfx + "Instructions.png"), screen.Order(MordrevikBonusGfx + "Total.png"));
}

// A credit picked: the laser flies to the building, the building explodes and is gone, its amount
// (in the coloured numbers) flies to the total, which then shows it. After the fatal virus the tripod
// falls, every building left shows its prize in grey, and the congratulations come with the final
// total drawn.
TEST(VideoSlotMordrevikDrawingTest, APickIsShotRevealedAndCountedAndTheEndShowsTheFinalTotal) {
    MordrevikDrawnMachine screen;
    MordrevikDrawnProbe& m = screen.M();
    m.SetBonusSymbolCount(3);
    m.StartBonusGame();
    m.OnBonusClick(0.0f, 0.0f);
    int credit = -1, virus = -1;
    for (int i = 0; i < 12; ++i) {
        const auto& b = m.GetBuildings()[static_cast<size_t>(i)];
        if (credit < 0 && b.prize == B::PrizeCredits) credit = i;
        if (b.prize == B::PrizeVirus) virus = i;
    }
    const auto& building = m.GetBuildings()[static_cast<size_t>(credit)];
    const VarnixRect r = m.GetBuildingHitRect(credit);
    // A point only this building holds (front buildings lie over the back row's lower part).
    const float y = building.y < 0.7f ? r.y + 0.01f : r.y + r.height * 0.9f;
    ASSERT_EQ(m.FindBuildingAt(r.x + r.width / 2, y), credit);
    m.OnBonusClick(r.x + r.width / 2, y);
    ASSERT_EQ(m.GetBonusState(), B::TripodLaser);
    EXPECT_EQ(m.GetLaserBeam().GetAlpha(), 1.0f);
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count("MORDREVIK_Bink_Laser"), 1);
    ASSERT_TRUE(m.RunBonusScreenUntil([&] { return m.GetBonusState() == B::TripodReveal; }));
    screen.Begin();
    m.DrawBonusGameScreen();
    const std::string explosion = "MORDREVIK_Bink_BuildingExplode" + std::to_string(building.picture);
    EXPECT_EQ(screen.Count(explosion), 1) << "the building explodes";
    EXPECT_EQ(m.GetPrizeText(credit)->GetText(), std::to_string(building.amount));
    ASSERT_TRUE(m.RunBonusScreenUntil([&] { return m.GetBonusState() == B::TripodCreditFlight; }));
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count(explosion), 0) << "gone at its frame 24";
    EXPECT_EQ(screen.TextCount(m.GetPrizeText(credit)), 1) << "the amount flies";
    EXPECT_EQ(m.BonusTotal(), 0) << "counted as it lands";
    ASSERT_TRUE(m.PlayOutPick());
    EXPECT_EQ(m.BonusTotal(), building.amount);
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(m.GetRunningTotalText()->GetText(), std::to_string(building.amount));

    const auto& v = m.GetBuildings()[static_cast<size_t>(virus)];
    const VarnixRect vr = m.GetBuildingHitRect(virus);
    const float vy = v.y < 0.7f ? vr.y + 0.01f : vr.y + vr.height * 0.9f;
    ASSERT_EQ(m.FindBuildingAt(vr.x + vr.width / 2, vy), virus);
    m.OnBonusClick(vr.x + vr.width / 2, vy);
    ASSERT_TRUE(m.RunBonusScreenUntil([&] { return m.GetBonusState() == B::TripodDying; }));
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "TripodDeath00.png"), 1);
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "TripodIdle00.png"), 0);
    ASSERT_TRUE(m.RunUntilCongratulations());
    screen.Begin();
    m.DrawBonusGameScreen();
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "TripodDeath38.png"), 1) << "the fallen tripod's last frame";
    EXPECT_EQ(screen.Count(MordrevikBonusGfx + "Congrats.png"), 1);
    EXPECT_EQ(screen.TextCount(m.GetFinalTotalText()), 1) << "the final total is drawn";
    EXPECT_EQ(m.GetFinalTotalText()->GetText(), std::to_string(building.amount));
    // Every building left shows its prize: the grey amounts and pictures.
    int left = 0;
    for (const auto& b : m.GetBuildings())
        if (!b.revealed) {
            ++left;
            EXPECT_EQ(b.prizeTexture.GetAlpha(), 1.0f);
        }
    EXPECT_EQ(left, 10);
    EXPECT_GE(screen.Count(MordrevikBonusGfx + "VirusDetectedGrey.png") +
                  screen.Count(MordrevikBonusGfx + "VirusShieldGrey.png"),
              1);
}
