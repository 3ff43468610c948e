// The Ravolet machine's feature screens: the scatter pick's frames and prize tags, the tower
// walk-out's darkened cells and escape tag, the prisoner's move, the prison-break board by window
// state with its meters and pop-ups, and the cop chase with the busted pop-up and the free spins'
// total. Every screen draws only textures the loader made.
#include "machines/downloads/Ravolet/VideoSlotRavolet.h"

#include "platform/MovieDecoder.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "support/ScriptedMovieDecoder.h"
#include "support/StandInManifestPaths.h"
#include "tests/machines/downloads/Ravolet/RavoletPresentationProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace T = VideoSlotRavoletTables;

namespace {

// Texture names start at Downloads, as in the manifest entries that StartScreensLoaded registers,
// so the quads can be matched by plain string comparison.
const std::string Gfx = "Downloads/Downloads08/Ravolet/Gfx/";

// Writes the machine's feature state directly, so a test can draw a screen at a chosen step
// without playing the game up to it. The setters store values and do nothing else: no transition
// runs, and the test has to keep related fields consistent itself.
class ScreensProbe : public RavoletPresentationProbe {
public:
    using RavoletPresentationProbe::RavoletPresentationProbe;
    void SetBonusStep(int32_t step) { bonusStep_ = step; }
    // The meaning depends on the screen: the scatter pick reads it as a zero-based reel, the board
    // as the index of a window.
    void SetSelection(int32_t selection) { selection_ = selection; }
    // The row counts from 1, like the second index of cellCentres, and has to agree with the row
    // where SetWindow put tower A.
    void SetTowerState(int32_t towerARow, int32_t escapesDone) {
        towerARow_ = towerARow;
        escapesDone_ = escapesDone;
    }
    // Returns the window itself, so a test can overwrite the whole record, its position included.
    RavoletWindow& BoardWindow(int i) { return board_[i]; }
    void SetScroll(float s) { scroll_ = s; }
    // The total is stored as given, not worked out from the other two, so the caller passes a
    // matching one: 45 credits with a multiplier of 2 go with 90.
    void SetMeters(int32_t credits, int32_t multiplier, int32_t total) {
        creditsFound_ = credits;
        multiplier_ = multiplier;
        boardTotal_ = total;
    }
    std::vector<RavoletCopRunner>& Cops() { return cops_; }
    RavoletCopRunner& Prisoner() { return prisoner_; }
    RavoletPoliceCar& Car() { return car_; }
    void SetFreeSpinTotal(int64_t total) { freeSpinTotal_ = total; }
    const VarnixTextArea* EscapeCounter() const { return escapeCounterText_.get(); }
    const VarnixTextArea* WindowText(int i) const { return windowTexts_[i].get(); }
    const VarnixTextArea* AwardTotal() const { return awardTotalText_.get(); }
    const VarnixTextArea* FreeSpinTotalText() const { return freeSpinTotalText_.get(); }
    // This and the next two getters hand out the texture names the machine holds, so a test can
    // find their quads without repeating file paths.
    const std::string& Label(int kind) const { return labelImages_[kind]; }
    const std::string& Bars(int n) const { return barsImages_[n]; }
    const std::string& WindowImage(int building) const { return windowImages_[building]; }
};

// Starts the machine and loads it with its image files present. The files are added between Start
// and Load because the load stages are what turn them into textures.
ScreensProbe* StartScreensLoaded(HeadlessMachineDriver& driver) {
    auto* m = driver.Start<ScreensProbe>();
    for (const std::string& name : ManifestPaths("machines/downloads/Ravolet/VideoSlotRavolet.assets"))
        if (name.rfind("Downloads/Downloads08/Ravolet/", 0) == 0) driver.Draw().AddImageFile(name, 8, 8);
    // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in functions that
    // return void.
    EXPECT_TRUE(driver.Load());
    return m;
}

// Every movie the machine opens plays 24 scripted frames while the guard lives.
struct ScriptedMovies {
    // The factory has to be in place before the machine loads, since that is when its movies are
    // made.
    ScriptedMovies() {
        Platform::SetMovieDecoderFactory([]() -> std::unique_ptr<Platform::MovieDecoder> {
            return std::make_unique<ScriptedMovieDecoder>(24, 16, 16);
        });
    }
    // Removes the factory, so that later tests in the same process do not get scripted movies.
    ~ScriptedMovies() { Platform::SetMovieDecoderFactory(nullptr); }
};

// Draws one screen into a fresh frame. BeginFrame drops the quads of the previous draw, so the
// counts that follow belong to this screen alone.
template <class Draw> void Frame(HeadlessMachineDriver& driver, Draw draw) {
    driver.Draw().BeginFrame();
    draw();
}

// The centres of the quads of one texture, in draw order.
std::vector<VarnixPoint> CentresOf(HeadlessMachineDriver& driver, const std::string& texture) {
    // Stays empty when the texture was not drawn, which lets the tests check for absence by size.
    std::vector<VarnixPoint> centres;
    for (const Varnix2DQuad& q : driver.Draw().GetQuads())
        if (q.textureName == texture) {
            const QuadScreenRect r = ScreenRectOf(q);
            centres.push_back({r.CentreX(), r.CentreY()});
        }
    return centres;
}

// Positions are fractions of the screen. The tolerance of 0.002 is about 2 pixels across 1024 and
// 1.5 pixels down 768.
bool Near(const VarnixPoint& a, const VarnixPoint& b) {
    return std::abs(a.x - b.x) < 2e-3f && std::abs(a.y - b.y) < 2e-3f;
}

// Every quad of the frame names a texture, and every feature texture the screens use was loaded.
void ExpectNoNullTexture(HeadlessMachineDriver& driver, const ScreensProbe* m) {
    for (const Varnix2DQuad& q : driver.Draw().GetQuads())
        EXPECT_FALSE(q.textureName.empty());
    // This looks at the names the machine holds, whatever the frame drew, so it also covers images
    // that belong to other steps.
    for (const std::string& name : m->FeatureTextures())
        EXPECT_FALSE(name.empty());
}

// Three scatters on a diagonal: reel 1 row 1, reel 3 row 2, reel 5 row 3.
const RavoletPresentationProbe::Window DiagonalScatters = {
    {{T::SymbolScatter, 1, 2, 3, 5}, {0, 1, T::SymbolScatter, 3, 4}, {6, 8, 7, 4, T::SymbolScatter}}};

} // namespace

TEST(VideoSlotRavoletScreensTest, TheScatterPickFramesEveryScatterThenShowsThePrizeTags) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartScreensLoaded(driver);
    m->SetBetAndLines(5, 15);
    m->SetWindow(DiagonalScatters);
    m->SetFeatureKind(VideoSlotRavolet::RavoletScatterPick);
    // The prizes go by reel. With scatters on reels 1, 3 and 5, the values 3, 7 and 4 can appear,
    // while 12 and 1 belong to reels without a scatter.
    m->SetPickedScatter(-1, {3, 12, 7, 1, 4});
    m->SetBonusStep(2);
    Frame(driver, [m] { m->DrawInGameBonusScreen(); });
    const std::string pick = Gfx + "Symbols/sPickOne.png";
    EXPECT_EQ(CentresOf(driver, pick).size(), 3u) << "a pick frame on each scatter";
    EXPECT_TRUE(Near(CentresOf(driver, pick)[0], m->GetLayout().cellCentres[0][1]));
    EXPECT_EQ(m->StatusText()->GetText(), "CLICK A SCATTER SYMBOL");
    ExpectNoNullTexture(driver, m);
    // Step 6: every scatter shows its own reel's prize on its tag, the picked one in the award font.
    m->SetSelection(2);
    m->SetBonusStep(6);
    Frame(driver, [m] { m->DrawInGameBonusScreen(); });
    const std::vector<VarnixPoint> tags = CentresOf(driver, m->PrizeTagImage());
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_TRUE(Near(tags[0], m->GetLayout().cellCentres[0][1]));
    EXPECT_TRUE(Near(tags[2], m->GetLayout().cellCentres[4][3]));
    // The pick frames give way to the tags once the prizes are shown.
    EXPECT_EQ(CentresOf(driver, pick).size(), 0u);
    EXPECT_EQ(m->PrizeText(2)->GetText(), "7/");
    EXPECT_EQ(m->PrizeText(2)->GetFont(), m->AwardFont());
    EXPECT_EQ(m->PrizeText(4)->GetText(), "4/");
    EXPECT_EQ(m->PrizeText(4)->GetFont(), m->AwardFontGrey());
    EXPECT_NEAR(m->PrizeText(4)->GetCentre().x, m->GetLayout().cellCentres[4][3].x, 1e-3f);
    // The prize of 7 times the bet of 5 on 15 lines: 7 x 5 x 15 = 525.
    EXPECT_EQ(m->StatusText()->GetText(), "SCATTER WIN: 525");
    ExpectNoNullTexture(driver, m);
}

TEST(VideoSlotRavoletScreensTest, TheTowerWalkOutDarkensAllButTheTowersAndCountsTheEscapes) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartScreensLoaded(driver);
    // The window is written row by row: tower A is on reel 1 row 2, tower B on reel 3 row 2 and
    // tower C on reel 5 row 3.
    m->SetWindow({{{0, 1, 2, 3, 5}, {T::SymbolTowerA, 1, T::SymbolTowerB, 3, 4}, {6, 8, 7, 4, T::SymbolTowerC}}});
    m->SetFeatureKind(VideoSlotRavolet::RavoletTowerBonus);
    m->SetTowerState(2, 4);
    m->SetBonusStep(7);
    Frame(driver, [m] { m->DrawInGameBonusScreen(); });
    // 15 cells less the 3 that hold towers.
    EXPECT_EQ(CentresOf(driver, m->DarkenerImage()).size(), 12u);
    const std::vector<VarnixPoint> tag = CentresOf(driver, Gfx + "Symbols/EscapedTag.png");
    ASSERT_EQ(tag.size(), 1u);
    // Reel index 1 is reel 2, one to the right of tower A and on the same row.
    const VarnixPoint cell = m->GetLayout().cellCentres[1][2];
    EXPECT_TRUE(Near(tag[0], cell)) << "beside tower A, on reel 2";
    EXPECT_EQ(m->EscapeCounter()->GetText(), "4");
    // The counter sits off the tag's centre: 0.0654297 of 1024 is 67 pixels to the left, and
    // 0.0104167 of 768 is 8 pixels up.
    EXPECT_NEAR(m->EscapeCounter()->GetCentre().x, cell.x - 0.0654297f, 1e-3f);
    EXPECT_NEAR(m->EscapeCounter()->GetCentre().y, cell.y - 0.0104167f, 1e-3f);
    ExpectNoNullTexture(driver, m);
}

TEST(VideoSlotRavoletScreensTest, TheBoardShowsEachWindowByItsState) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartScreensLoaded(driver);
    m->SetBetAndLines(1, 15);
    // Gives the windows their places, so it comes before the records below that replace two of
    // them. Window 5 keeps the place it gets here, and the hover check reads it back.
    m->PlaceBoard();
    // A window is drawn at its board height less the scroll: 5/6 becomes 1/3 and is visible, while
    // 1/6 becomes -1/3 and 11/6 becomes 4/3, both outside the screen's 0 to 1.
    m->SetScroll(0.5f);
    for (int i = 0; i < T::WindowCount; ++i)
        m->BoardWindow(i).opened = false;
    // Window 3 opened on credits, window 10 opened on a prisoner.
    m->BoardWindow(3) = {true, 0, 2, 1, VideoSlotRavolet::RavoletPrizeCredits, 45, 0.5f, 5.0f / 6.0f};
    m->BoardWindow(10) = {true, 0, 1, 4, VideoSlotRavolet::RavoletPrizePrisoner, 1, 0.5f, 11.0f / 6.0f};
    m->SetMeters(45, 2, 90);
    m->SetBonusStep(14);
    m->SetSelection(5);
    Frame(driver, [m] { m->DrawBonusGameScreen(); });
    int windows = 0;
    for (int b = 0; b < 3; ++b)
        windows += static_cast<int>(CentresOf(driver, m->WindowImage(b)).size());
    EXPECT_EQ(windows, T::WindowCount - 14) << "the rows at 1/6 and 11/6 lie off screen half way down";
    const std::vector<VarnixPoint> credits = CentresOf(driver, m->Label(VideoSlotRavolet::RavoletPrizeCredits));
    ASSERT_EQ(credits.size(), 2u) << "under and over the bars";
    EXPECT_TRUE(Near(credits[0], {0.5f, 5.0f / 6.0f - 0.5f}));
    EXPECT_EQ(CentresOf(driver, m->Label(VideoSlotRavolet::RavoletPrizeKeepSearching)).size(), 0u)
        << "closed windows hide their labels";
    EXPECT_EQ(m->WindowText(3)->GetText(), "45");
    // The text is centred 0.09765625 of 768, or 75 pixels, above the window's centre, after the
    // same scroll.
    EXPECT_NEAR(m->WindowText(3)->GetCentre().y, 5.0f / 6.0f - 0.5f - 0.09765625f, 1e-3f);
    // Window 10 is scrolled off the screen at 11/6, yet its text is filled in all the same.
    EXPECT_EQ(m->WindowText(10)->GetText(), "1/");
    const std::vector<VarnixPoint> hover = CentresOf(driver, Gfx + "Bonus/MO.png");
    ASSERT_EQ(hover.size(), 1u);
    EXPECT_TRUE(Near(hover[0], {m->BoardWindow(5).x, m->BoardWindow(5).y - 0.5f}));
    EXPECT_EQ(m->LeftMeterText()->GetText(), "45");
    EXPECT_EQ(m->RightMeterText()->GetText(), "2/");
    EXPECT_EQ(CentresOf(driver, Gfx + "Bonus/SpotLightL.png").size(), 1u);
    EXPECT_GT(CentresOf(driver, Gfx + "Bonus/SpotShadow.png").size(), 10u);
    EXPECT_EQ(CentresOf(driver, Gfx + "Bonus/PopInstructions.png").size(), 0u);
    ExpectNoNullTexture(driver, m);
    // The instructions before the first pick, the award pop-up with the total at the collect.
    m->SetBonusStep(13);
    Frame(driver, [m] { m->DrawBonusGameScreen(); });
    EXPECT_EQ(CentresOf(driver, Gfx + "Bonus/PopInstructions.png").size(), 1u);
    m->SetBonusStep(26);
    Frame(driver, [m] { m->DrawBonusGameScreen(); });
    const std::vector<VarnixPoint> award = CentresOf(driver, Gfx + "Bonus/PopAward.png");
    ASSERT_EQ(award.size(), 1u);
    EXPECT_TRUE(Near(award[0], {0.5f, 385.0f / 768.0f}));
    // The total given to SetMeters above, still in place at this step.
    EXPECT_EQ(m->AwardTotal()->GetText(), "90");
    ExpectNoNullTexture(driver, m);
}

TEST(VideoSlotRavoletScreensTest, TheCopChaseDrawsTheCopsAndTheBustedTotal) {
    // Declared before the driver, so it is destroyed after it: the factory outlives the machine
    // whose movies it makes.
    ScriptedMovies movies;
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn());
    auto* m = StartScreensLoaded(driver);
    m->SetInFreeSpins(true);
    m->SetFeatureKind(VideoSlotRavolet::RavoletChase);
    const auto& cells = m->GetLayout().cellCentres;
    VideoSlotRavolet::RavoletCopRunner cop;
    // A cop counts as arrived when its place equals its end point, and that selects the turn movie
    // over a run movie.
    cop.x = cop.xEnd = cells[3][2].x;
    cop.y = cop.yEnd = cells[3][2].y;
    m->Cops() = {cop, cop};
    m->Cops()[1].x = m->Cops()[1].xEnd = cells[0][1].x;
    m->Cops()[1].y = m->Cops()[1].yEnd = cells[0][1].y;
    m->Prisoner().x = cells[3][2].x;
    m->Prisoner().y = cells[3][2].y;
    m->SetMarkedCell(3, 2, false);
    m->SetBonusStep(22);
    Frame(driver, [m] { m->DrawExtraFeatureScreen(); });
    const std::string copTurn = m->Movies()[4]->GetTextureName();
    std::vector<VarnixPoint> cops = CentresOf(driver, copTurn);
    ASSERT_EQ(cops.size(), 2u) << "both cops have arrived";
    EXPECT_TRUE(Near(cops[0], cells[3][2]));
    EXPECT_TRUE(Near(cops[1], cells[0][1]));
    // A cop still running shows its own run movie at its place.
    m->Cops()[1].xEnd = cells[4][1].x;
    Frame(driver, [m] { m->DrawExtraFeatureScreen(); });
    EXPECT_EQ(CentresOf(driver, copTurn).size(), 1u);
    // All the left copies share one texture name, so this proves the direction and the place, not
    // which copy was drawn.
    const std::vector<VarnixPoint> running = CentresOf(driver, m->CopRunLeft(1)->GetTextureName());
    ASSERT_EQ(running.size(), 1u);
    EXPECT_TRUE(Near(running[0], cells[0][1]));
    ExpectNoNullTexture(driver, m);
    // Caught: the busted prisoner, then the pop-up with the free spins' total.
    m->SetFreeSpinTotal(1234);
    m->SetBonusStep(24);
    // Far enough into the step for the pop-up to be showing; the busted prisoner is still drawn in
    // the same frame.
    m->SetTimeInState(5000);
    Frame(driver, [m] { m->DrawExtraFeatureScreen(); });
    const std::vector<VarnixPoint> busted = CentresOf(driver, Gfx + "Symbols/FreeSpinBusted.png");
    ASSERT_EQ(busted.size(), 1u);
    EXPECT_TRUE(Near(busted[0], cells[3][2]));
    const std::vector<VarnixPoint> pop = CentresOf(driver, Gfx + "Symbols/FreeSpinPop.png");
    ASSERT_EQ(pop.size(), 1u);
    EXPECT_TRUE(Near(pop[0], {0.5f, 248.0f / 768.0f}));
    EXPECT_EQ(m->FreeSpinTotalText()->GetText(), "1234");
    // The text area has a texture of its own, so one quad shows that the total was drawn and not
    // merely set.
    EXPECT_EQ(driver.Draw().CountQuads(m->FreeSpinTotalText()->GetTextureName()), 1);
    ExpectNoNullTexture(driver, m);
    // Another feature kind draws nothing on this screen.
    m->SetFeatureKind(VideoSlotRavolet::RavoletScatterPick);
    Frame(driver, [m] { m->DrawExtraFeatureScreen(); });
    EXPECT_TRUE(driver.Draw().GetQuads().empty());
}
