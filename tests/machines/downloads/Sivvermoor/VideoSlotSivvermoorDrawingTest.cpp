// The Sivvermoor machine drawn into the recording draw manager with a picture of its stand-in size for
// every image of its manifest (and a tone for every sound): the gavel's multiplier on the Scatter cells,
// the courtroom's places, the verdict buttons' blink, the nervous man's shaking and thumbs up, and the
// defendants' lines. The places and times are the courtroom's own, worked out here by hand.
#include "machines/downloads/Sivvermoor/VideoSlotSivvermoor.h"

#include "engine/VarnixSample.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "platform/Clock.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/QuadGeometry.h"
#include "tests/machines/downloads/Sivvermoor/SivvermoorProbe.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace SivvermoorTesting;

namespace {

const std::string CourtGfx = "Downloads/Downloads10/Sivvermoor/Gfx/BonusRound/";

// The manifest's images (their stand-in sizes) and sounds, as the staged game root holds them.
std::vector<StandInAssetEntry> ManifestEntries() {
    StandInManifest manifest;
    const std::string name = "machines/downloads/Sivvermoor/VideoSlotSivvermoor.assets";
    EXPECT_TRUE(manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name));
    return manifest.Entries();
}

HeadlessMachineDriver::Options WithManifestSounds() {
    HeadlessMachineDriver::Options options = HeadlessOptions::Undrawn();
    for (const StandInAssetEntry& entry : ManifestEntries())
        if (entry.kind == StandInAssetKind::Sound) options.soundFiles.push_back(entry.path);
    return options;
}

// The machine loaded with its manifest's pictures, 1 credit on 25 lines, the pointer away from every
// control (bottom left of the courtroom).
class DrawnSivvermoor {
public:
    DrawnSivvermoor() : driver_(WithManifestSounds()) {
        m_ = driver_.Start<SivvermoorProbe>();
        for (const StandInAssetEntry& entry : ManifestEntries())
            if (entry.kind == StandInAssetKind::Image && entry.path.rfind("Downloads/", 0) == 0)
                driver_.Draw().AddImageFile(entry.path, entry.width, entry.height);
        EXPECT_TRUE(driver_.Load());
        EXPECT_TRUE(driver_.Insert("50"));
        m_->SetBetAndLines(1, 25);
        PointAt(3, 597);
    }
    SivvermoorProbe& M() { return *m_; }
    HeadlessMachineDriver& Driver() { return driver_; }

    // The pointer at (x, y) of the courtroom's 800 x 600 pixels.
    void PointAt(int x, int y) { SetMousePosition(static_cast<float>(x) / 800.0f, static_cast<float>(y) / 600.0f); }
    void OpenJury() {
        m_->SetWindow(BonusInView());
        m_->OpenBonus();
    }
    void DrawCourtroom() {
        driver_.Draw().BeginFrame();
        m_->DrawBonusGameScreen();
    }
    void DrawGavel() {
        driver_.Draw().BeginFrame();
        m_->DrawInGameBonusScreen();
    }
    std::vector<Varnix2DQuad> Quads(const std::string& texture) const {
        return QuadsOfTexture(driver_.Draw().GetQuads(), texture);
    }
    std::vector<Varnix2DQuad> Pictures(const std::string& image) const { return Quads(CourtGfx + image); }
    int Count(const std::string& image) const { return static_cast<int>(Pictures(image).size()); }
    std::vector<Varnix2DQuad> TextQuads(const VarnixTextArea* area) const {
        return area ? Quads(area->GetTextureName()) : std::vector<Varnix2DQuad>{};
    }
    // The draw order of the first quad of a courtroom image; -1 when not drawn.
    int Order(const std::string& image) const {
        return DrawOrderOfTexture(driver_.Draw().GetQuads(), CourtGfx + image);
    }

private:
    mutable HeadlessMachineDriver driver_;
    SivvermoorProbe* m_ = nullptr;
};

// A courtroom picture's top-left corner at (x, y) of the 800 x 600 basis (half a pixel either way).
::testing::AssertionResult TopLeftAt(const Varnix2DQuad& quad, int x, int y) {
    const QuadScreenRect r = ScreenRectOf(quad);
    const float px = r.x * 800.0f, py = r.y * 600.0f;
    if (std::abs(px - static_cast<float>(x)) <= 0.5f && std::abs(py - static_cast<float>(y)) <= 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << quad.textureName << " at (" << px << ", " << py << "), not (" << x << ", "
                                         << y << ")";
}

struct Placed {
    const char* image;
    int x, y;
};

// Each image drawn once, at its place.
void ExpectPlaced(const DrawnSivvermoor& screen, const std::vector<Placed>& places) {
    for (const Placed& p : places) {
        const std::vector<Varnix2DQuad> quads = screen.Pictures(p.image);
        ASSERT_EQ(quads.size(), 1u) << p.image;
        EXPECT_TRUE(TopLeftAt(quads[0], p.x, p.y));
    }
}

// A text area's one quad covering the rectangle (normalised x, y, w, h).
void ExpectTextOver(const DrawnSivvermoor& screen, const VarnixTextArea* area, float x, float y, float w, float h) {
    ASSERT_NE(area, nullptr);
    const std::vector<Varnix2DQuad> quads = screen.TextQuads(area);
    ASSERT_EQ(quads.size(), 1u) << area->GetText();
    const QuadScreenRect r = ScreenRectOf(quads[0]);
    EXPECT_NEAR(r.x, x, 1e-4f) << area->GetText();
    EXPECT_NEAR(r.y, y, 1e-4f) << area->GetText();
    EXPECT_NEAR(r.w, w, 1e-4f) << area->GetText();
    EXPECT_NEAR(r.h, h, 1e-4f) << area->GetText();
}

// The defendant lines (under "Bonus/") the machine has played so far.
std::vector<std::string> DefendantLines(const SivvermoorProbe& m) {
    std::vector<std::string> lines;
    for (const std::string& sound : m.GetSoundsPlayed())
        for (const char* who : {"YarbelFatDefendant", "YarbelOldGuy", "YarbelDefendant1", "YarbelDefendant2"})
            if (sound.rfind(std::string("Bonus/") + who, 0) == 0) lines.push_back(sound);
    return lines;
}

} // namespace

// --- the gavel multiplier bonus -----------------------------------------------------------------------------

// The strike frame of the moment is drawn on each Scatter cell, centred on it; the multiplier ("2:" of
// three Scatters) is drawn over the Scatter cells' rectangles on frames 11, 12 and 13 only, never on the
// other cells; the other cells show their symbols.
TEST(VideoSlotSivvermoorDrawingTest, TheMultiplierShowsOnTheScatterCellsOnlyOnFramesElevenToThirteen) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    m.SetWindow(ScattersInView(3)); // row 1 of reels 1 to 3
    m.OpenGavel();
    m.SetGavelTarget(4); // two bounces before it can pay: frames 0..13, 12, 11, 10, 11, 12, 13, ...
    uint32_t now = m.GavelStepTime();
    std::set<int> framesWithText, framesWithout;
    std::vector<int> frames;
    for (int step = 0; step < 80 && m.IsGavelRunning(); ++step) {
        const int frame = m.GetGavelFrame();
        if (frames.empty() || frames.back() != frame) frames.push_back(frame);
        screen.DrawGavel();
        const std::vector<Varnix2DQuad> strikes = screen.Quads(VideoSlotSivvermoor::StrikeFrameName(frame));
        ASSERT_EQ(strikes.size(), 3u) << "frame " << frame;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 1; row <= 3; ++row) {
                VarnixRect cell{};
                m.GetCellRect(cell, reel, row);
                const std::vector<Varnix2DQuad> text = screen.TextQuads(m.CellArea(reel, row));
                const bool scatter = row == 1 && reel < 3;
                if (!scatter || frame < 11) {
                    EXPECT_TRUE(text.empty()) << "frame " << frame << " reel " << reel << " row " << row;
                    continue;
                }
                ASSERT_EQ(text.size(), 1u) << "frame " << frame << " reel " << reel;
                EXPECT_EQ(m.CellArea(reel, row)->GetText(), std::to_string(m.GetShownMultiplier()) + ":");
                const QuadScreenRect r = ScreenRectOf(text[0]);
                EXPECT_NEAR(r.x, cell.x, 1e-4f);
                EXPECT_NEAR(r.y, cell.y, 1e-4f);
                EXPECT_NEAR(r.w, cell.width, 1e-4f);
                EXPECT_NEAR(r.h, cell.height, 1e-4f);
            }
        }
        for (int reel = 0; reel < 3; ++reel) {
            VarnixRect cell{};
            m.GetCellRect(cell, reel, 1);
            const bool centred = std::any_of(strikes.begin(), strikes.end(), [&](const Varnix2DQuad& q) {
                const QuadScreenRect r = ScreenRectOf(q);
                return std::abs(r.CentreX() - (cell.x + cell.width / 2)) < 1e-3f &&
                       std::abs(r.CentreY() - (cell.y + cell.height / 2)) < 1e-3f;
            });
            EXPECT_TRUE(centred) << "frame " << frame << " reel " << reel;
        }
        (frame >= 11 ? framesWithText : framesWithout).insert(frame);
        now = StepGavel(m, now);
    }
    EXPECT_EQ(framesWithText, (std::set<int>{11, 12, 13}));
    EXPECT_EQ(framesWithout, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_GE(frames.size(), 18u);
    const std::vector<int> swing{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 11, 10, 11};
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 18), swing);
}

// --- the courtroom's places -----------------------------------------------------------------------------------

// The room, the six jurors, the judge and the furniture at their places, drawn back to front; the
// defendant of each case at his; the court-in-session signs once the click sign has faded in.
TEST(VideoSlotSivvermoorDrawingTest, TheCourtroomStandsWhereItBelongs) {
    const std::vector<Placed> room{
        {"BackgroundUSE.jpg", 0, 0},
        {"Jurors/Juror4/Juror4Head1.png", 26, 100},  {"Jurors/Juror4/Juror4Body.png", 14, 186},
        {"Jurors/Juror5/Juror5Body.png", 102, 179},  {"Jurors/Juror5/Juror5Arm1.png", 152, 177},
        {"Jurors/Juror5/Juror5Head1.png", 121, 119}, {"Jurors/Juror6/Juror6Head1.png", 204, 128},
        {"Jurors/Juror6/Juror6Body.png", 208, 198},  {"Courtroom/Chair.png", 424, 184},
        {"Judge/Arm1.png", 316, 102},                {"Judge/JudgeBody.png", 412, 153},
        {"Judge/JudgeNormalHead.png", 441, 107},     {"Courtroom/JudgeBox.png", 275, 199},
        {"Jurors/Juror1/Juror1Body.png", 24, 259},   {"Jurors/Juror1/Juror1Head1.png", 7, 203},
        {"Jurors/Juror1/Juror1Arm1.png", 58, 239},   {"Jurors/Juror2/Juror2Arm1.png", 128, 284},
        {"Jurors/Juror2/Juror2Body.png", 123, 265},  {"Jurors/Juror2/Juror2Head1.png", 117, 215},
        {"Jurors/Juror3/Juror3Body.png", 205, 261},  {"Jurors/Juror3/Juror3Head1.png", 212, 245},
        {"Jurors/Juror3/Juror3Hands.png", 202, 319}, {"Courtroom/WitnessStand.png", 556, 326},
        {"Courtroom/FrontBanister.png", 0, 478},     {"Courtroom/BottomInfo.png", 7, 563},
        {"DirectionBox.png", 45, 291},               {"ClickToContinue.png", 192, 513},
    };
    struct CaseLook {
        int c;
        std::vector<Placed> defendant;
    };
    const std::vector<CaseLook> cases{
        {0, {{"Defendants/Fatty/FattyBody.png", 597, 274}, {"Defendants/Fatty/FattyHead1.png", 620, 212}}},
        {1,
         {{"Defendants/Geezer/GeezerBody.png", 598, 223},
          {"Defendants/Geezer/GeezerHead.png", 605, 226},
          {"Defendants/Geezer/GeezerHand.png", 600, 318}}},
        {2, {{"Defendants/Inmate/InmateBody.png", 603, 180}, {"Defendants/Inmate/InmateHead1.png", 661, 180}}},
        {3, {{"Defendants/Man/Body1.png", 618, 252}, {"Defendants/Man/Head1.png", 637, 212}}},
    };
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    // 1.44 s: the gavel's three opening pounds are over, the click sign has faded in, nobody blinks yet.
    screen.Driver().Frame(90);
    ASSERT_EQ(m.GetJuryState(), VS::JuryCourtInSession);
    ASSERT_FALSE(m.IsPounding());
    for (const CaseLook& look : cases) {
        SCOPED_TRACE(look.c);
        m.SetCase(look.c);
        screen.DrawCourtroom();
        ExpectPlaced(screen, room);
        ExpectPlaced(screen, look.defendant);
        const std::vector<Varnix2DQuad> juryBoxes = screen.Pictures("Courtroom/JuryBox.png");
        ASSERT_EQ(juryBoxes.size(), 2u);
        EXPECT_TRUE(TopLeftAt(juryBoxes[0], 7, 267));
        EXPECT_TRUE(TopLeftAt(juryBoxes[1], 0, 325));
        EXPECT_EQ(screen.Count("Defendants/Geezer/GeezerHand.png"), look.c == 1 ? 1 : 0);
        // Back to front: the back row, its box, the judge behind his bench, the front row and its box,
        // the defendant behind the stand, the banister, then the signs and the meters.
        const std::string& body = look.defendant[0].image;
        const std::vector<std::string> order{"BackgroundUSE.jpg", "Jurors/Juror4/Juror4Head1.png",
                                             "Jurors/Juror6/Juror6Body.png", "Courtroom/JuryBox.png",
                                             "Judge/Arm1.png", "Judge/JudgeNormalHead.png", "Courtroom/JudgeBox.png",
                                             "Jurors/Juror1/Juror1Body.png", "Jurors/Juror3/Juror3Head1.png",
                                             "Jurors/Juror3/Juror3Hands.png", body, "Courtroom/WitnessStand.png",
                                             "Courtroom/FrontBanister.png", "DirectionBox.png",
                                             "Courtroom/BottomInfo.png"};
        for (size_t i = 1; i < order.size(); ++i)
            EXPECT_LT(screen.Order(order[i - 1]), screen.Order(order[i])) << order[i - 1] << " before " << order[i];
    }
    // The four meters under the bottom line (credits, bet per line, total bet, bonus win).
    const float bottomX[4] = {0.11875f, 0.36875f, 0.63375f, 0.85875f};
    const std::vector<std::string> values{std::to_string(m.CreditMeter()), "1", "25", "0"};
    for (int k = 0; k < 4; ++k) {
        ExpectTextOver(screen, m.BottomArea(k), bottomX[k], 0.94833f, 0.1025f, 0.04167f);
        EXPECT_EQ(m.BottomArea(k)->GetText(), values[static_cast<size_t>(k)]);
    }
}

// The verdict: the two buttons and the question at their places, lit when the pointer is over one; then
// the folder with the chosen verdict; the juror buttons at their rectangles (the one under the pointer lit
// at its highlight's place) and the banner of the juror to choose; the checkmarks of the votes.
TEST(VideoSlotSivvermoorDrawingTest, TheButtonsAndSignsOfTheVerdictStandWhereTheyBelong) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    uint32_t now = ToTheVerdict(m, 0);
    ASSERT_EQ(m.GetJuryState(), VS::JuryAwaitVerdict);
    m.UpdateJuryAt(now + 1, 300, 300); // the pointer in the buttons' rectangle: no blink
    ASSERT_FALSE(m.IsBlinkOn());
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"Guilty.png", 297, 261}, {"NotGuilty.png", 451, 247}, {"WhatIsYourVerdict.png", 301, 340}});
    EXPECT_EQ(screen.Count("GuiltyBlink.png") + screen.Count("NotGuiltyGuiltyBlink.png"), 0);
    screen.PointAt(300, 264); // over "Guilty.png" (297, 261, 150 x 70) only
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"GuiltyBlink.png", 291, 255}});
    EXPECT_EQ(screen.Count("NotGuiltyGuiltyBlink.png"), 0);
    screen.PointAt(598, 250); // over "NotGuilty.png" (451, 247, 150 x 70) only
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"NotGuiltyGuiltyBlink.png", 445, 241}});
    EXPECT_EQ(screen.Count("GuiltyBlink.png"), 0);
    screen.PointAt(3, 597);

    m.OnJuryClick(300, 264, now + 2);
    ASSERT_EQ(m.GetJuryState(), VS::JuryVerdictChosen);
    now = UpdateWhile(m, now + 2, VS::JuryVerdictChosen, 100);
    now = UpdateWhile(m, now, VS::JuryShowJurors, 100);
    ASSERT_EQ(m.GetJuryState(), VS::JuryChooseJuror);
    screen.PointAt(230, 60); // over juror 2's button (224, 52, 50 x 51)
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"Juror4Button.png", 30, 52},
                          {"Juror5Button.png", 129, 52},
                          {"Juror6ButtonHighlite.png", 227, 55},
                          {"Juror1Button.png", 30, 348},
                          {"Juror2Button.png", 124, 348},
                          {"Juror3Button.png", 221, 348},
                          {"ChooseFirstJuror.png", 303, 269},
                          {"HopeWillAgree.png", 305, 299},
                          {"GuiltyNotGuiltyFolder.png", 575, 6},
                          {"SelectedGuilty.png", 620, 152}});
    EXPECT_EQ(screen.Count("Juror6Button.png"), 0);
    EXPECT_EQ(screen.Count("Checkmark.png"), 0);
    EXPECT_EQ(screen.Count("Guilty.png") + screen.Count("NotGuilty.png"), 0);

    // Juror 5 (button 6) then juror 4 (button 5) polled: the second banner, then the final one; a
    // checkmark per vote, guilty ones on the top row, not-guilty ones under it.
    m.SetJurorVerdicts({0, 0, 0, 0, 0, 1});
    m.OnJuryClick(V::JurorButtonRects[5][0] + 1, V::JurorButtonRects[5][1] + 1, now);
    now = UpdateWhile(m, now, VS::JuryPollJuror);
    screen.PointAt(3, 597);
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"ChooseSecondJuror.png", 294, 269}, {"Checkmark.png", 662, 99}});
    EXPECT_EQ(screen.Count("Juror3Button.png") + screen.Count("Juror3ButtonHighlite.png"), 0) << "chosen";
    EXPECT_EQ(screen.Count("Juror6Button.png"), 1);
    m.OnJuryClick(V::JurorButtonRects[4][0] + 1, V::JurorButtonRects[4][1] + 1, now);
    now = UpdateWhile(m, now, VS::JuryPollJuror);
    screen.DrawCourtroom();
    ExpectPlaced(screen, {{"ChooseFinalJuror.png", 307, 270}});
    const std::vector<Varnix2DQuad> checks = screen.Pictures("Checkmark.png");
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_TRUE(TopLeftAt(checks[0], 662, 40));
    EXPECT_TRUE(TopLeftAt(checks[1], 662, 99));
    m.OnJuryClick(V::JurorButtonRects[0][0] + 1, V::JurorButtonRects[0][1] + 1, now);
    screen.DrawCourtroom();
    EXPECT_EQ(screen.Count("ChooseFirstJuror.png") + screen.Count("ChooseSecondJuror.png") +
                  screen.Count("ChooseFinalJuror.png"),
              0)
        << "no banner once the final juror is chosen";
}

// A juror's payout ("%d" of twice the case multiplier times the total bet when he agrees: 2 x 1 x 25 = 50)
// shows in his payout area only during his paying phase, fading in by a quarter of the milliseconds
// since that phase began (complete after 1020 ms).
TEST(VideoSlotSivvermoorDrawingTest, AJurorsPayoutFadesInDuringHisPayingPhaseOnly) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    HeadlessMachineDriver& driver = screen.Driver();
    screen.OpenJury();
    auto framesWhile = [&](int32_t state) {
        for (int i = 0; i < 2000 && m.GetJuryState() == state; ++i)
            driver.Frame();
    };
    driver.Frame(90);
    m.OnJuryClick(0, 0, timeGetTime());
    framesWhile(VS::JuryReadCharges);
    ASSERT_EQ(m.GetJuryState(), VS::JuryAwaitVerdict);
    m.OnJuryClick(V::GuiltyButton[0] + 1, V::GuiltyButton[1] + 1, timeGetTime());
    framesWhile(VS::JuryVerdictChosen);
    framesWhile(VS::JuryShowJurors);
    ASSERT_EQ(m.GetJuryState(), VS::JuryChooseJuror);
    m.SetJurorVerdicts({0, 1, 1, 1, 1, 1});
    m.OnJuryClick(V::JurorButtonRects[0][0] + 1, V::JurorButtonRects[0][1] + 1, timeGetTime());
    int payingFrames = 0, otherFrames = 0;
    for (int i = 0; i < 1000 && m.GetJuryState() == VS::JuryPollJuror; ++i) {
        screen.DrawCourtroom();
        for (int j = 1; j < 6; ++j)
            EXPECT_TRUE(screen.TextQuads(m.PayoutArea(j)).empty()) << j;
        const std::vector<Varnix2DQuad> payout = screen.TextQuads(m.PayoutArea(0));
        if (!m.IsPaying()) {
            EXPECT_TRUE(payout.empty());
            ++otherFrames;
        } else {
            ExpectTextOver(screen, m.PayoutArea(0), 0.00875f, 0.06833f, 0.17125f, 0.10833f);
            EXPECT_EQ(m.PayoutArea(0)->GetText(), "50");
            const uint32_t since = timeGetTime() - m.PhaseStart();
            ASSERT_EQ(payout.size(), 1u);
            EXPECT_NEAR(payout[0].alpha, std::min<uint32_t>(255u, since / 4u) / 255.0f, 1e-4f) << since;
            ++payingFrames;
        }
        driver.Frame();
    }
    EXPECT_EQ(m.GetJuryState(), VS::JuryChooseJuror);
    // Paid once more than 2000 ms have passed: 126 frames of 16 ms; the juror's thinking and verdict before.
    EXPECT_EQ(payingFrames, 126);
    EXPECT_GT(otherFrames, 60);
    EXPECT_EQ(m.BonusTotal(), 50);
}

// --- the verdict buttons' blink ---------------------------------------------------------------------------------

// With the pointer outside the buttons' rectangle (299, 252, 262 x 114) the buttons light 1000 ms after
// it left, for 500 ms, then every 1500 ms (updates every 10 ms: on from +1010 to +1520, from +2530 to
// +3040, from +4050 to +4560); both highlights are drawn while lit, none while dark. With the pointer in
// the rectangle nothing blinks.
TEST(VideoSlotSivvermoorDrawingTest, TheVerdictButtonsBlinkFiveHundredMillisecondsInFifteenHundred) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    uint32_t now = ToTheVerdict(m, 0);
    ASSERT_EQ(m.GetJuryState(), VS::JuryAwaitVerdict);
    // In the rectangle for three seconds: dark throughout.
    for (int k = 1; k <= 300; ++k) {
        m.UpdateJuryAt(now + 10u * static_cast<uint32_t>(k), 560, 365);
        ASSERT_FALSE(m.IsBlinkOn()) << k;
    }
    const uint32_t left = now + 3000; // the last update with the pointer in the rectangle
    auto lit = [](uint32_t since) {
        return (since >= 1010 && since < 1520) || (since >= 2530 && since < 3040) || (since >= 4050 && since < 4560);
    };
    for (uint32_t since = 10; since <= 5000; since += 10) {
        m.UpdateJuryAt(left + since, 0, 0);
        ASSERT_EQ(m.IsBlinkOn(), lit(since)) << since << " ms after the pointer left";
        if (since % 250 == 0 || since == 1010 || since == 1510 || since == 1520) {
            screen.DrawCourtroom();
            const int expected = lit(since) ? 1 : 0;
            EXPECT_EQ(screen.Count("GuiltyBlink.png"), expected) << since;
            EXPECT_EQ(screen.Count("NotGuiltyGuiltyBlink.png"), expected) << since;
            if (expected) ExpectPlaced(screen, {{"GuiltyBlink.png", 291, 255}, {"NotGuiltyGuiltyBlink.png", 445, 241}});
        }
    }
}

// --- the nervous man --------------------------------------------------------------------------------------------

// A guilty verdict with the second draw 0: his first stressed face, then every step of more than 100 ms
// his body goes 0, 1, 2, 3, 4 and back 3, 2, 1, 0 (a step from 3 on the way up shows his second stressed
// face, a step from 2 on the way down the first again), and a step below 0 puts him at rest. Frames 0 to
// 3 draw "Body1.png" to "Body4.png", frame 4 "Body4.png".
TEST(VideoSlotSivvermoorDrawingTest, TheNervousManShakesThroughHisBodyFrames) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    m.SetCase(V::NervousMan);
    const uint32_t t = m.FadeStart() + 10;
    m.UpdateJuryAt(t, 0, 0);
    PrimeDraws({1, 0}); // "YarbelDefendant2Guilty2.ogg", then shaking
    m.ReactTo(0, 0, t);
    ASSERT_TRUE(m.GetDefendantLook().shaking);
    struct Look {
        int body;
        const char* bodyImage;
        const char* headImage;
    };
    const std::vector<Look> steps{{0, "Body1.png", "StressedHead1.png"}, {1, "Body2.png", "StressedHead1.png"},
                                  {2, "Body3.png", "StressedHead1.png"}, {3, "Body4.png", "StressedHead1.png"},
                                  {4, "Body4.png", "StressedHead2.png"}, {3, "Body4.png", "StressedHead2.png"},
                                  {2, "Body3.png", "StressedHead2.png"}, {1, "Body2.png", "StressedHead1.png"},
                                  {0, "Body1.png", "StressedHead1.png"}, {0, "Body1.png", "Head1.png"}};
    uint32_t now = t;
    for (size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            // Updates every 10 ms: the step comes at the first one more than 100 ms after the last.
            for (int k = 1; k <= 10; ++k) {
                m.UpdateJuryAt(now + 10u * static_cast<uint32_t>(k), 0, 0);
                ASSERT_EQ(m.GetDefendantLook().body, steps[step - 1].body) << "too early, at +" << 10 * k;
            }
            now += 110;
            m.UpdateJuryAt(now, 0, 0);
        }
        EXPECT_EQ(m.GetDefendantLook().body, steps[step].body);
        EXPECT_EQ(m.GetDefendantLook().shaking != 0, step + 1 < steps.size());
        screen.DrawCourtroom();
        ExpectPlaced(screen, {{(std::string("Defendants/Man/") + steps[step].bodyImage).c_str(), 618, 252},
                              {(std::string("Defendants/Man/") + steps[step].headImage).c_str(), 637, 212}});
        EXPECT_EQ(screen.Count("Defendants/Man/ThumbsUp1.png") + screen.Count("Defendants/Man/ThumbsUp2.png") +
                      screen.Count("Defendants/Man/ThumbsUp3.png"),
                  0);
    }
}

// A not-guilty verdict with a draw of 0 modulo 3: he laughs, shows his not-guilty face and gives his
// thumbs up: every step of more than 100 ms the thumb frame goes 0, 1, 2, 3, 4, turns at 2 and comes
// down 1, 0; a step below 0 ends it. Frames 0 to 2 draw "ThumbsUp1.png" to "ThumbsUp3.png", higher ones
// "ThumbsUp3.png"; his body stays still.
TEST(VideoSlotSivvermoorDrawingTest, TheNervousManGivesHisThumbsUp) {
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    m.SetCase(V::NervousMan);
    const uint32_t t = m.FadeStart() + 10;
    m.UpdateJuryAt(t, 0, 0);
    PrimeDraws({6});
    m.ReactTo(0, 1, t);
    ASSERT_TRUE(m.GetDefendantLook().thumbsUp);
    const std::vector<int> frames{0, 1, 2, 3, 4, 2, 1, 0};
    uint32_t now = t;
    for (size_t step = 0; step <= frames.size(); ++step) {
        SCOPED_TRACE(step);
        if (step > 0) {
            now += 110;
            m.UpdateJuryAt(now, 0, 0);
        }
        screen.DrawCourtroom();
        EXPECT_EQ(m.GetDefendantLook().body, 0);
        ExpectPlaced(screen, {{"Defendants/Man/Body1.png", 618, 252}});
        if (step == frames.size()) {
            EXPECT_FALSE(m.GetDefendantLook().thumbsUp);
            ExpectPlaced(screen, {{"Defendants/Man/Head1.png", 637, 212}});
            EXPECT_EQ(screen.Count("Defendants/Man/ThumbsUp1.png") + screen.Count("Defendants/Man/ThumbsUp2.png") +
                          screen.Count("Defendants/Man/ThumbsUp3.png"),
                      0);
            break;
        }
        EXPECT_EQ(m.GetDefendantLook().thumb, frames[step]);
        const std::string thumb = "Defendants/Man/ThumbsUp" + std::to_string(std::min(frames[step], 2) + 1) + ".png";
        ExpectPlaced(screen, {{thumb.c_str(), 614, 285}, {"Defendants/Man/HeadNotGuilty.png", 637, 212}});
    }
}

// --- the defendants' lines ----------------------------------------------------------------------------------------

// Each defendant's line and face for each verdict, by the draws the reaction takes (and no others): one
// line, spoken once, by the defendant's voice.
TEST(VideoSlotSivvermoorDrawingTest, EachDefendantSaysTheLineHisDrawsChoose) {
    struct Reaction {
        int c;
        int verdict; // the juror's: 0 guilty, 1 not guilty
        std::vector<uint32_t> draws;
        const char* line;
        const char* head;
        bool shaking, thumbsUp;
    };
    const std::vector<Reaction> reactions{
        {0, 0, {1}, "YarbelFatDefendantGuilty.ogg", "Fatty/FattyGuiltyHead.png", false, false},
        {0, 0, {0}, "YarbelFatDefendantGuilty2.ogg", "Fatty/FattyGuiltyHead.png", false, false},
        {0, 1, {1}, "YarbelFatDefendantNotGuilty.ogg", "Fatty/FattyRelievedHead.png", false, false},
        {0, 1, {0}, "YarbelFatDefendantNotGuilty2.ogg", "Fatty/FattyNotGuiltyHead.png", false, false},
        {1, 0, {0}, "YarbelOldGuyGuilty1.ogg", "Geezer/GeezerGuiltyHead.png", false, false},
        {1, 0, {6}, "YarbelOldGuyGuilty3.ogg", "Geezer/GeezerGuiltyHead.png", false, false},
        {1, 1, {7}, "YarbelOldGuyNotGuilty4.ogg", "Geezer/GeezerNotGuiltyHead.png", false, false},
        {1, 1, {5}, "YarbelOldGuyNotGuilty2.ogg", "Geezer/GeezerNotGuiltyHead.png", false, false},
        {2, 0, {1}, "YarbelDefendant1Guilty2.ogg", "Inmate/InmateGuiltyHead.png", false, false},
        {2, 0, {2}, "YarbelDefendant1Guilty.ogg", "Inmate/InmateGuiltyHead.png", false, false},
        {2, 1, {3}, "YarbelDefendant1NotGuilty2.ogg", "Inmate/InmateNotGuiltyHead.png", false, false},
        {2, 1, {0}, "YarbelDefendant1NotGuilty.ogg", "Inmate/InmateNotGuiltyHead.png", false, false},
        {3, 0, {1, 1}, "YarbelDefendant2Guilty2.ogg", "Man/StressedHead1.png", false, false},
        {3, 0, {0, 2}, "YarbelDefendant2Guilty.ogg", "Man/StressedHead1.png", true, false},
        {3, 1, {4}, "YarbelDefendant2NotGuilty.ogg", "Man/HeadNotGuilty.png", false, false},
        {3, 1, {5}, "YarbelDefendant2NotGuilty2.ogg", "Man/HeadNotGuilty.png", false, false},
        {3, 1, {9}, "YarbelDefendant2Laugh.ogg", "Man/HeadNotGuilty.png", false, true},
    };
    DrawnSivvermoor screen;
    SivvermoorProbe& m = screen.M();
    screen.OpenJury();
    const uint32_t t = m.FadeStart() + 10;
    for (const Reaction& r : reactions) {
        SCOPED_TRACE(r.line);
        m.SetCase(r.c);
        m.UpdateJuryAt(t, 0, 0);
        m.ClearSounds();
        std::vector<uint32_t> draws = r.draws;
        draws.push_back(0x5EC0DEu); // the next draw, untouched by the reaction
        PrimeDraws(draws);
        m.ReactTo(0, r.verdict, t);
        EXPECT_EQ(RandomUInt32(), 0x5EC0DEu) << "the reaction takes " << r.draws.size() << " draws";
        EXPECT_EQ(m.GetSoundsPlayed(), std::vector<std::string>{std::string("Bonus/") + r.line});
        ASSERT_NE(m.DefendantVoice(), nullptr);
        EXPECT_TRUE(m.DefendantVoice()->IsPlaying());
        EXPECT_EQ(m.GetDefendantLook().shaking != 0, r.shaking);
        EXPECT_EQ(m.GetDefendantLook().thumbsUp != 0, r.thumbsUp);
        screen.DrawCourtroom();
        EXPECT_EQ(screen.Count(std::string("Defendants/") + r.head), 1);
    }
}

// Through a whole case of clicks: each polled juror's verdict is followed by exactly one line of the
// defendant, a second after it, and the line is not said again while the payout shows.
TEST(VideoSlotSivvermoorDrawingTest, TheDefendantAnswersEachVerdictOnce) {
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        DrawnSivvermoor screen;
        SivvermoorProbe& m = screen.M();
        screen.OpenJury();
        m.SetCase(c);
        uint32_t now = ToTheVerdict(m, 0);
        m.OnJuryClick(V::GuiltyButton[0], V::GuiltyButton[1], now);
        now = UpdateWhile(m, now, VS::JuryVerdictChosen, 100);
        now = UpdateWhile(m, now, VS::JuryShowJurors, 100);
        for (int j : {0, 4, 5}) {
            ASSERT_EQ(m.GetJuryState(), VS::JuryChooseJuror);
            m.ClearSounds();
            m.OnJuryClick(V::JurorButtonRects[j][0] + 1, V::JurorButtonRects[j][1] + 1, now);
            uint32_t verdictAt = 0, reactionAt = 0;
            for (int i = 0; i < 2000 && m.GetJuryState() == VS::JuryPollJuror; ++i) {
                now += 10;
                m.UpdateJuryAt(now, 0, 0);
                if (!verdictAt && m.IsVerdictShown()) verdictAt = now;
                if (!reactionAt && !DefendantLines(m).empty()) reactionAt = now;
            }
            EXPECT_EQ(DefendantLines(m).size(), 1u) << "juror " << j;
            ASSERT_GT(verdictAt, 0u);
            EXPECT_EQ(reactionAt - verdictAt, 1010u) << "juror " << j;
        }
    }
}
