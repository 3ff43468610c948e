// The Ravolet machine's reel and status drawing: in free spins the cells of the free-spin cop and
// prisoner show the empty cell; the towers' announcement darkens every other cell over 2000 ms; the
// escaped prisoner's cell shows the marked-cell bonus; after the scatter pick every scatter shows its
// prize, the picked one in the award font and the others in grey; the free-spin status line hides
// the spins left.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ravolet/RavoletPresentationProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace T = VideoSlotRavoletTables;

namespace {

const std::string Symbols = "Downloads/Downloads08/Ravolet/Gfx/Symbols/";

// The quads of one texture drawn by `draw`, from a fresh frame.
template <class Draw> int QuadsOf(HeadlessMachineDriver& driver, const std::string& texture, Draw draw) {
    driver.Draw().BeginFrame();
    draw();
    return driver.Draw().CountQuads(texture);
}

// The machine loaded with an image for every texture of its manifest, so that each draw leaves a quad.
RavoletPresentationProbe* StartLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<RavoletPresentationProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Ravolet/VideoSlotRavolet.assets"))
        if (name.rfind("Downloads/Downloads08/Ravolet/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    EXPECT_TRUE(driver.Load());
    return m;
}

// The free-spin prisoner on reel 1 and two cops on reel 5.
const RavoletPresentationProbe::Window PrisonerAndTwoCops = {
    {{T::SymbolFreeSpinPrisoner, 1, 2, 3, 5}, {0, 1, 2, 3, T::SymbolFreeSpinCop}, {6, 8, 7, 4, T::SymbolFreeSpinCop}}};

} // namespace

TEST(VideoSlotRavoletDrawingTest, FreeSpinsShowTheEmptyCellWhereTheCopAndThePrisonerStood) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetWindow(PrisonerAndTwoCops);
    m->SetAllCellsShown();
    auto draw = [m] { m->DrawReelSymbols(); };
    EXPECT_EQ(QuadsOf(driver, m->EmptyCellImage(), draw), 0);
    EXPECT_EQ(QuadsOf(driver, Symbols + "FScop.png", draw), 2);
    EXPECT_EQ(QuadsOf(driver, Symbols + "FSprisoner.png", draw), 1);
    m->SetInFreeSpins(true);
    EXPECT_EQ(QuadsOf(driver, m->EmptyCellImage(), draw), 3);
    EXPECT_EQ(QuadsOf(driver, Symbols + "FScop.png", draw), 0);
    EXPECT_EQ(QuadsOf(driver, Symbols + "FSprisoner.png", draw), 0);
    EXPECT_EQ(QuadsOf(driver, Symbols + "Ace.png", draw), 1) << "the other symbols as ever";
    EXPECT_EQ(m->GetTextureName(T::SymbolFreeSpinCop), Symbols + "FScop.png") << "the symbol's own art is kept";
}

TEST(VideoSlotRavoletDrawingTest, TheTowersAnnouncementDarkensEveryOtherCellOverTwoSeconds) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetWindow({{{T::SymbolTowerA, 1, 2, 3, 5}, {0, 1, T::SymbolTowerB, 3, 4}, {6, 8, 7, 4, T::SymbolTowerC}}});
    m->SetFeatureKind(VideoSlotRavolet::RavoletTowerBonus);
    m->SetPhase(PhaseInGameBonusTriggered);
    auto draw = [m] { m->DrawReelOverlay(); };
    for (uint32_t ms : {0u, 500u, 1000u, 2000u, 5000u}) {
        SCOPED_TRACE(ms);
        m->SetTimeInState(ms);
        ASSERT_EQ(QuadsOf(driver, m->DarkenerImage(), draw), 12) << "all but the three towers";
        for (const Varnix2DQuad& q : driver.Draw().GetQuads())
            if (q.textureName == m->DarkenerImage()) {
                EXPECT_NEAR(q.alpha, std::min(1.0f, ms / 2000.0f), 1e-4f);
            }
    }
    // Another feature's announcement darkens nothing.
    m->SetFeatureKind(VideoSlotRavolet::RavoletScatterPick);
    EXPECT_EQ(QuadsOf(driver, m->DarkenerImage(), draw), 0);
}

TEST(VideoSlotRavoletDrawingTest, TheMarkedCellShowsItsBonusWhileThePrisonerIsOnTheReels) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    const VarnixTextArea* text = m->MarkedCellText();
    ASSERT_NE(text, nullptr);
    auto draw = [m] { m->DrawReelOverlay(); };
    m->SetInFreeSpins(true);
    m->SetMarkedCell(2, 3);
    m->SetMarkedCellBonus(4);
    EXPECT_EQ(QuadsOf(driver, text->GetTextureName(), draw), 1);
    EXPECT_EQ(text->GetText(), "4/");
    const VarnixPoint centre = text->GetCentre();
    EXPECT_NEAR(centre.x, m->GetLayout().cellCentres[2][3].x, 1e-3f);
    EXPECT_NEAR(centre.y, m->GetLayout().cellCentres[2][3].y, 1e-3f);
    // Off the reels, or outside free spins, nothing is drawn.
    m->SetMarkedCell(2, 3, false);
    EXPECT_EQ(QuadsOf(driver, text->GetTextureName(), draw), 0);
    m->SetMarkedCell(2, 3, true);
    m->SetInFreeSpins(false);
    EXPECT_EQ(QuadsOf(driver, text->GetTextureName(), draw), 0);
}

TEST(VideoSlotRavoletDrawingTest, AfterTheScatterPickEveryScatterShowsItsPrize) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetPickedScatter(1, {3, 12, 7, 1, 4});
    auto scatterOn = [m](int reel) { m->DrawSymbolAnimation(T::SymbolScatter, reel, 2); };
    // Before the pick is played the scatters stand still without tags.
    EXPECT_EQ(QuadsOf(driver, Symbols + "Scatter.png", [&] { scatterOn(1); }), 1);
    EXPECT_EQ(driver.Draw().CountQuads(m->PrizeTagImage()), 0);
    m->SetScatterCheckOff(true);
    EXPECT_EQ(QuadsOf(driver, m->PrizeTagImage(),
                      [&] {
                          scatterOn(1);
                          scatterOn(3);
                      }),
              2);
    EXPECT_EQ(m->PrizeText(1)->GetText(), "12/");
    EXPECT_EQ(m->PrizeText(1)->GetFont(), m->AwardFont()) << "the picked scatter's prize";
    EXPECT_EQ(m->PrizeText(3)->GetText(), "1/");
    EXPECT_EQ(m->PrizeText(3)->GetFont(), m->AwardFontGrey()) << "another scatter's prize";
    EXPECT_EQ(driver.Draw().CountQuads(m->PrizeText(1)->GetTextureName()), 1);
    EXPECT_NEAR(m->PrizeText(3)->GetCentre().x, m->GetLayout().cellCentres[3][2].x, 1e-3f);
    // Towers never animate on the reels: their still image.
    EXPECT_EQ(QuadsOf(driver, Symbols + "TowerB.png", [m] { m->DrawSymbolAnimation(T::SymbolTowerB, 2, 1); }), 1);
}

TEST(VideoSlotRavoletDrawingTest, FreeSpinsHideHowManySpinsAreLeft) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartLoaded(driver);
    m->SetBetAndLines(1, 15);
    m->SetInFreeSpins(true);
    m->SetFreeSpinsLeft(1);
    m->SetWins({});
    m->SetPhase(PhaseSpinning);
    m->DrawStatusTexts();
    EXPECT_EQ(m->StatusText()->GetText(), "Free Spins Remaining: ???");
    // Outside free spins the engine's line stands.
    m->SetInFreeSpins(false);
    m->DrawStatusTexts();
    EXPECT_EQ(m->StatusText()->GetText(), m->GetSpinMessageText());
}
