// What a video machine draws, read back from the recording draw manager: the layer order of the
// reel screen, the pay-chart screen, the played lines, the pay boxes and line pieces of a win and
// their colours, the hollow pay-box frame, the symbols cut to the reel window, and the meters,
// status texts and insert-money panel.
#include "slots/video/CaseScreenProbe.h"

#include "slots/video/VideoSlotPaylineOverlay.h"
#include "slots/video/VideoSlotPaylineTables.h"
#include "support/QuadGeometry.h"
#include "support/TextureProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace EngineTest;

constexpr float Tolerance = 0.02f; // pixels, after the way through device space and back

// Quad rectangles are fractions of the screen. The four helpers scale them to a 1024 x 768 layout,
// so that the tests can state positions and sizes in pixels.
float PxX(const QuadScreenRect& r) {
    return r.x * 1024.0f;
}
float PxY(const QuadScreenRect& r) {
    return r.y * 768.0f;
}
float PxW(const QuadScreenRect& r) {
    return r.w * 1024.0f;
}
float PxH(const QuadScreenRect& r) {
    return r.h * 768.0f;
}

// Returns pointers into the recorded list, in drawing order, and not copies. Use them before the
// next frame is recorded.
std::vector<const Varnix2DQuad*> QuadsOf(const RecordingDrawManager& draw, const std::string& name) {
    std::vector<const Varnix2DQuad*> found;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == name) found.push_back(&quad);
    return found;
}

// Compares layers by position: a lower index was drawn earlier and so lies underneath. The result
// is -1 when no quad carries the name.
int FirstIndexOf(const RecordingDrawManager& draw, const std::string& name) {
    const auto& quads = draw.GetQuads();
    for (size_t i = 0; i < quads.size(); ++i)
        if (quads[i].textureName == name) return static_cast<int>(i);
    return -1;
}

WinRecord PaylineWin(int line, int count, int symbol = Seven, int amount = 50) {
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = count;
    win.symbols = {symbol};
    win.amount = amount;
    win.text = "Line " + std::to_string(line + 1) + " Paid:" + std::to_string(amount);
    return win;
}

// Such a win belongs to no payline, hence the line of -1. Its boxes are found through the symbol
// and the state of the cells.
WinRecord AnywhereWin(int symbol, int amount = 10) {
    WinRecord win;
    win.kind = WinKindScatterAnywhere;
    win.line = -1;
    win.symbols = {symbol};
    win.amount = amount;
    win.text = "Scatter Paid:" + std::to_string(amount);
    return win;
}

class VideoSlotDrawingTest : public CaseScreenFixture {
protected:
    // A loaded machine whose textures all exist, in the phase of a settled spin with credits.
    std::unique_ptr<CaseScreenProbe> DrawableMachine(int rows = 3) {
        // The machine has to exist before its textures can be added, because the symbol and case
        // texture names are read from it. The reel plate is named here and given a matching
        // full-screen texture.
        auto machine = MakeProbe(rows);
        machine->reelPlate_ = "Plate.png";
        draw.AddTexture("Plate.png", 1024, 768);
        NameSymbols(*machine);
        AddCaseTextures(*machine);
        return machine;
    }
    // Starting a new frame drops the quads recorded before, so the counts that follow belong to
    // this one drawing.
    void Frame(VideoSlotMachine& machine) {
        draw.BeginFrame();
        machine.Draw();
    }
    // Draws the line and box layer by itself, which lets a test expect an exact number of quads
    // without the plate, symbols or meters among them.
    void Paylines(VideoSlotMachine& machine) {
        draw.BeginFrame();
        machine.DrawPaylines();
    }
    const std::string& PayBox(const CaseScreenProbe& machine) const {
        return machine.textureNames_[VideoSlotMachine::TexPayBox];
    }
    // Three-row and four-row machines keep separate runs of line images in the name table. The
    // zero-based line is added to the start of the run that fits the machine's rows.
    const std::string& LineImage(const CaseScreenProbe& machine, int line) const {
        return machine.textureNames_[(machine.GetRows() == 4 ? VideoSlotMachine::TexPaylineFourRowFirst
                                                             : VideoSlotMachine::TexPaylineThreeRowFirst) +
                                     line];
    }
};

// --- layer order ------------------------------------------------------------------------------------------

class DrawOrderProbe : public CaseScreenProbe {
public:
    using CaseScreenProbe::CaseScreenProbe;
    // Filled in call order by the overrides below. A test clears it between two calls of Draw.
    std::vector<std::string> calls;

// Each override records its own name and draws nothing. Draw itself is not replaced, so the list
// shows exactly which layers it calls and in which order, without any textures.
#define VARNIX_RECORD_DRAW(name)                                                                                       \
    void name() override {                                                                                             \
        calls.push_back(#name);                                                                                        \
    }
    VARNIX_RECORD_DRAW(DrawReelPlate)
    VARNIX_RECORD_DRAW(DrawCaseBackground)
    VARNIX_RECORD_DRAW(DrawExtraAnimations)
    VARNIX_RECORD_DRAW(DrawCaseButtons)
    VARNIX_RECORD_DRAW(DrawUnderReelsHook)
    VARNIX_RECORD_DRAW(DrawReels)
    VARNIX_RECORD_DRAW(DrawSavedReels)
    VARNIX_RECORD_DRAW(DrawReelOverlay)
    VARNIX_RECORD_DRAW(DrawPaylines)
    VARNIX_RECORD_DRAW(DrawAfterPaylinesHook)
    VARNIX_RECORD_DRAW(DrawMeters)
    VARNIX_RECORD_DRAW(DrawStatusTexts)
    VARNIX_RECORD_DRAW(DrawOverlayImages)
    VARNIX_RECORD_DRAW(DrawInsertMoneyPanel)
    VARNIX_RECORD_DRAW(DrawPlayerFrames)
    VARNIX_RECORD_DRAW(DrawForeground)
    VARNIX_RECORD_DRAW(DrawJackpotVideo)
    VARNIX_RECORD_DRAW(DrawHandPay)
    VARNIX_RECORD_DRAW(DrawDevPanel)
    VARNIX_RECORD_DRAW(DrawPayChartScreen)
    VARNIX_RECORD_DRAW(DrawInGameBonusScreen)
    VARNIX_RECORD_DRAW(DrawBonusGameScreen)
    VARNIX_RECORD_DRAW(DrawExtraFeatureScreen)
#undef VARNIX_RECORD_DRAW
};

TEST_F(VideoSlotDrawingTest, TheReelScreenDrawsItsLayersInOrderAndTheOtherScreensOnlyTheirOwn) {
    // The marker is there from the start of the test, so the first check shows that its presence
    // alone does not bring up the developer panel. The slider flag set further down does.
    CreateDeveloperMarker();
    DrawOrderProbe machine(&host, 3);
    machine.ForceLoaded();
    const std::vector<std::string> reelScreen = {
        "DrawReelPlate",  "DrawCaseBackground", "DrawExtraAnimations", "DrawCaseButtons",      "DrawUnderReelsHook",
        "DrawReels",      "DrawSavedReels",     "DrawReelOverlay",     "DrawPaylines",         "DrawAfterPaylinesHook",
        "DrawMeters",     "DrawStatusTexts",    "DrawOverlayImages",   "DrawInsertMoneyPanel", "DrawPlayerFrames",
        "DrawForeground", "DrawJackpotVideo",   "DrawHandPay"};
    machine.Draw();
    EXPECT_EQ(machine.calls, reelScreen) << "the developer panel only while it is shown";

    machine.calls.clear();
    machine.reelStopSlidersOn_ = 1;
    machine.Draw();
    // The panel joins at the end, which puts it above the hand pay and everything else on the reel
    // screen.
    std::vector<std::string> withPanel = reelScreen;
    withPanel.push_back("DrawDevPanel");
    EXPECT_EQ(machine.calls, withPanel);

    const struct {
        int screen;
        std::vector<std::string> calls;
    } others[] = {{ScreenPayCharts, {"DrawPayChartScreen"}},
                  {ScreenInGameBonus, {"DrawInGameBonusScreen"}},
                  {ScreenBonusGame, {"DrawBonusGameScreen"}},
                  {ScreenExtraFeature, {"DrawExtraFeatureScreen"}},
                  {7, {}}};
    // The same machine steps through the screens with the slider flag still set, so the expected
    // lists also show that the developer panel belongs to the reel screen. Screen 7 matches no
    // known screen and draws nothing.
    for (const auto& other : others) {
        machine.calls.clear();
        machine.screen_ = other.screen;
        machine.Draw();
        EXPECT_EQ(machine.calls, other.calls) << other.screen;
    }
}

TEST_F(VideoSlotDrawingTest, OnTheRecordingFakeThePlateComesFirstAndThePanelOverTheTexts) {
    auto machine = DrawableMachine();
    ASSERT_EQ(machine->GetPhase(), PhaseInsertMoney);
    // The six buttons: max bet, cash out, pay charts, select lines, bet one, play.
    const std::vector<std::string> buttons = {
        "SlotCaseButtons/BetMaxButton.png",     "SlotCaseButtons/CashOutButton.png",
        "SlotCaseButtons/PayTablesButton.png",  "SlotCaseButtons/SelectLinesButton.png",
        "SlotCaseButtons/BetPerLineButton.png", "SlotCaseButtons/PlayButton.png"};
    for (const std::string& button : buttons)
        draw.AddTexture(button, 100, 40);
    Frame(*machine);
    const auto& quads = draw.GetQuads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads[0].textureName, "Plate.png");
    EXPECT_EQ(quads[1].textureName, "CaseDenom/CaseDenom.000001.png") << "the case background of the denomination";
    // The plate and the case background take indexes 0 and 1, so the six buttons fill 2 to 7 in
    // the order of this list.
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(quads[2 + i].textureName, buttons[i]);
    const int firstSymbol = FirstIndexOf(draw, "Sym9.png");
    const int credit = FirstIndexOf(draw, machine->creditMeterText_->GetTextureName());
    const int status = FirstIndexOf(draw, machine->statusText_->GetTextureName());
    const int popup = FirstIndexOf(draw, "InsertMoneyPopUp/InsertMoneyPopUp.jpg");
    const int balance = FirstIndexOf(draw, machine->balanceText_->GetTextureName());
    // The last button has index 7, so the first symbol must come later than that. This check also
    // fails if the symbol was not drawn at all, as its index would then be -1.
    EXPECT_GT(firstSymbol, 7);
    EXPECT_GT(credit, firstSymbol);
    EXPECT_GT(status, credit);
    // The chain of comparisons fixes the stacking: symbols, credit meter, status text, pop-up, and
    // the balance on top of the pop-up. Swapping the last two would hide the balance behind the
    // panel.
    EXPECT_GT(popup, status);
    EXPECT_GT(balance, popup);
    EXPECT_EQ(draw.CountQuads("HandPayCheck.png"), 0) << "no cheque outside the hand pay";

    // The pay-chart screen draws its page and its four meters, nothing of the reel screen.
    machine->textureNames_[VideoSlotMachine::TexPayChartFirst + 1] = "Chart2.png";
    draw.AddTexture("Chart2.png", 1024, 768);
    machine->screen_ = ScreenPayCharts;
    // Pages count from zero, so page 1 takes the name stored at TexPayChartFirst + 1.
    machine->payChartPage_ = 1;
    Frame(*machine);
    std::vector<std::string> names;
    for (const Varnix2DQuad& q : draw.GetQuads())
        names.push_back(q.textureName);
    // Comparing the whole list of names, and not single entries, is what shows that no other quad
    // slipped in.
    EXPECT_EQ(names, (std::vector<std::string>{"Chart2.png", machine->payChartCreditsText_->GetTextureName(),
                                               machine->payChartBetText_->GetTextureName(),
                                               machine->payChartTotalBetText_->GetTextureName(),
                                               machine->payChartPaidText_->GetTextureName()}));
}

// --- paylines and pay boxes -------------------------------------------------------------------------------

TEST_F(VideoSlotDrawingTest, ThePlayedLinesShowWholeInTheReadyPhaseOnly) {
    auto machine = DrawableMachine();
    Insert(*machine, "100");
    // Seven presses of the select command after the money went in lead to seven lines, as the
    // assertion below confirms before anything is drawn.
    for (int i = 0; i < 7; ++i)
        machine->DoCommand(CommandSelectLines);
    ASSERT_EQ(machine->GetLinesPlayed(), 7);
    machine->wins_ = {PaylineWin(0, 3)}; // a win still in the list does not matter
    Paylines(*machine);
    const auto& quads = draw.GetQuads();
    // Seven quads means one image per played line and no pay boxes, although a win record is in
    // the list.
    ASSERT_EQ(quads.size(), 7u);
    for (int line = 0; line < 7; ++line) {
        EXPECT_EQ(quads[line].textureName, LineImage(*machine, line));
        const QuadScreenRect r = ScreenRectOf(quads[line]);
        const VarnixPoint point = machine->GetLayout().paylinePointsThreeRow[line];
        EXPECT_NEAR(r.CentreX(), point.x, 1e-5f);
        EXPECT_NEAR(r.CentreY(), point.y, 1e-5f);
        // 752 pixels is the full width of a three-row line image. A narrower quad would be a piece
        // cut for the win view.
        EXPECT_NEAR(PxW(r), 752.0f, Tolerance);
    }

    // Outside the ready phase the flag does nothing: the win view.
    machine->ShowWins({PaylineWin(0, 3)});
    // 300 ms is past the 200 ms in which the boxes grow, so the win view is complete.
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    EXPECT_EQ(draw.CountQuads(PayBox(*machine)), 3);
    // Index 3 is the fourth line, which is among the seven being played but has no win. It must
    // not show any more.
    EXPECT_EQ(draw.CountQuads(LineImage(*machine, 3)), 0);
}

TEST_F(VideoSlotDrawingTest, PayBoxesGrowForTwoHundredMillisecondsBeforeTheLineShows) {
    auto machine = DrawableMachine();
    machine->ShowWins({PaylineWin(0, 5)});
    const std::string& line = LineImage(*machine, 0);
    // The three times sample the start, the middle and the last millisecond of the growth. The
    // clock is moved at the end of each pass, so the first pass draws at the very moment the win
    // appears.
    for (uint32_t ms : {0u, 100u, 199u}) {
        Paylines(*machine);
        EXPECT_EQ(draw.CountQuads(line), 0) << ms << " ms: only the boxes";
        const auto boxes = QuadsOf(draw, PayBox(*machine));
        // Five boxes are recorded even at 0 ms, when their width is still zero.
        ASSERT_EQ(boxes.size(), 5u) << ms;
        // The scale grows by 0.005 per millisecond and reaches 1 at 200 ms. At 100 ms it is 0.5, a
        // box of 65 pixels; at 199 ms it is 0.995, a box of 129.35 pixels.
        const float g = static_cast<float>(ms) * 0.005f;
        for (const Varnix2DQuad* box : boxes)
            EXPECT_NEAR(PxW(ScreenRectOf(*box)), 130.0f * g, Tolerance) << ms;
        // Boxes grow about the centre of the line's cells.
        EXPECT_NEAR(ScreenRectOf(*boxes[2]).CentreX(), 512.0f / 1024.0f, 1e-5f);
        // boxes[2] is the third reel: 212 + 2 * 150 = 512 across. The middle of the three
        // 130-pixel rows, which begin at 60, lies at 60 + 195 = 255 down.
        EXPECT_NEAR(ScreenRectOf(*boxes[2]).CentreY(), 255.0f / 768.0f, 1e-5f);
        EXPECT_EQ(draw.CountQuads(machine->textureNames_[VideoSlotMachine::TexPayBoxOverlay]), 5);
        // Steps of 100, 99 and 1 ms take the clock from 0 to 100, to 199 and finally to 200, so
        // the drawing after the loop falls exactly on the end of the growth.
        Platform::AdvanceTestClock(ms == 0 ? 100 : ms == 100 ? 99 : 1);
    }
    Paylines(*machine);
    // The first line has a piece in the left margin and one in each of the four gaps between five
    // boxes, five together.
    EXPECT_EQ(draw.CountQuads(line), 5) << "full size: the line pieces between the boxes";
    for (const Varnix2DQuad* box : QuadsOf(draw, PayBox(*machine)))
        EXPECT_NEAR(PxW(ScreenRectOf(*box)), 130.0f, Tolerance);
    EXPECT_LT(FirstIndexOf(draw, line), FirstIndexOf(draw, PayBox(*machine))) << "the boxes lie over the line";
}

TEST_F(VideoSlotDrawingTest, LinePiecesLieOnlyOutsideTheBoxes) {
    // x is measured on the screen and u inside the line image. Their difference is the image's
    // left edge, the same for each piece of a line: 277 - 152 = 125 for the first line.
    struct Piece {
        float x, width, u; // screen x and width in px, texture x in px
    };
    struct Case {
        int line, count;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        // Line 1 starts at the left margin: gap pieces 0..4, no tail after five boxes.
        {0, 5, {{125, 22, 0}, {277, 20, 152}, {427, 20, 302}, {577, 20, 452}, {727, 20, 602}}},
        // Two boxes: the margin, one gap and the tail from the second box on.
        {0, 2, {{125, 22, 0}, {277, 20, 152}, {427, 752 - 302, 302}}},
        // Line 10 starts at the first box: gaps 1..4 and the tail right of the fifth box.
        {9, 5, {{277, 20, 130}, {427, 20, 280}, {577, 20, 430}, {727, 20, 580}, {877, 752 - 730, 730}}},
        {9, 3, {{277, 20, 130}, {427, 20, 280}, {577, 752 - 430, 430}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.count);
        auto machine = DrawableMachine();
        machine->ShowWins({PaylineWin(c.line, c.count)});
        // At 250 ms the growth is over, and before that no line piece is drawn at all.
        Platform::AdvanceTestClock(250);
        Paylines(*machine);
        const auto pieces = QuadsOf(draw, LineImage(*machine, c.line));
        ASSERT_EQ(pieces.size(), c.pieces.size());
        // The layout stores the centre of the line image, so half of its 274-pixel height is taken
        // off to get the top edge.
        const float top = machine->GetLayout().paylinePointsThreeRow[c.line].y * 768.0f - 274.0f / 2.0f;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const QuadScreenRect r = ScreenRectOf(*pieces[i]);
            const QuadUv uv = UvOf(*pieces[i]);
            EXPECT_NEAR(PxX(r), c.pieces[i].x, Tolerance) << i;
            EXPECT_NEAR(PxW(r), c.pieces[i].width, Tolerance) << i;
            // Texture coordinates run from 0 to 1, so they are scaled by the image width to
            // compare them with the table. Equal widths on screen and in the image mean that a
            // piece is cut and not squeezed.
            EXPECT_NEAR(uv.uLeft * 752.0f, c.pieces[i].u, 1e-3f) << i;
            EXPECT_NEAR((uv.uRight - uv.uLeft) * 752.0f, c.pieces[i].width, 1e-3f) << i;
            EXPECT_NEAR(PxY(r), top, Tolerance) << "pieces cover the whole image height";
            EXPECT_NEAR(PxH(r), 274.0f, Tolerance);
            // No piece reaches into a box of the win.
            for (int k = 0; k < c.count; ++k) {
                // Box centres lie at 212 + 150k, and 65 is half of a 130-pixel box. For k = 1 that
                // gives 297 to 427, and a piece may touch these edges but not cross them.
                const float boxLeft = 212.0f + 150.0f * k - 65.0f;
                const float boxRight = boxLeft + 130.0f;
                // Either the piece ends at or before the box's left edge or it begins at or after
                // its right edge.
                EXPECT_TRUE(PxX(r) + PxW(r) <= boxLeft + Tolerance || PxX(r) >= boxRight - Tolerance)
                    << "piece " << i << " box " << k;
            }
        }
    }
}

TEST_F(VideoSlotDrawingTest, CrossingLinesShowTheirPartUnderTheCellsBetweenTheBoxes) {
    {
        // Three rows, line 16 (1 3 1 3 1): the middle-row cell of every winning reel.
        auto machine = DrawableMachine();
        machine->ShowWins({PaylineWin(15, 3)});
        Platform::AdvanceTestClock(250);
        Paylines(*machine);
        std::vector<const Varnix2DQuad*> squares;
        // The crossing parts are as wide as a whole cell, 130 pixels. The width tells them from
        // the 20-pixel gap pieces and from the tail, which all use the same image.
        for (const Varnix2DQuad* q : QuadsOf(draw, LineImage(*machine, 15)))
            if (std::abs(PxW(ScreenRectOf(*q)) - 130.0f) < 0.1f) squares.push_back(q);
        ASSERT_EQ(squares.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const QuadScreenRect r = ScreenRectOf(*squares[k]);
            EXPECT_NEAR(r.CentreX(), machine->GetLayout().cellCentres[k][2].x, 1e-5f);
            EXPECT_NEAR(r.CentreY(), machine->GetLayout().cellCentres[k][2].y, 1e-5f);
            // The image starts at the left edge of the first box, so the square under reel k
            // begins 150k pixels into it: 0, 150 and 300.
            EXPECT_NEAR(UvOf(*squares[k]).uLeft * 752.0f, 150.0f * k, 1e-3f);
            // The middle row's cells begin at 255 - 65 = 190 on the screen, and the square is cut
            // 72 pixels below the top of the image so that the line continues without a jump.
            EXPECT_NEAR(UvOf(*squares[k]).vTop * 274.0f, 72.0f, 1e-3f);
        }
    }
    {
        // Four rows, line 19: two passes, (reel 2, row 3) (reel 4, row 3), then rows 2, 3, 2.
        auto machine = DrawableMachine(4);
        machine->ShowWins({PaylineWin(18, 5)});
        Platform::AdvanceTestClock(250);
        Paylines(*machine);
        std::vector<const Varnix2DQuad*> squares;
        // Cells are 110 pixels wide on a four-row machine, so the filter looks for that width
        // here.
        for (const Varnix2DQuad* q : QuadsOf(draw, LineImage(*machine, 18)))
            if (std::abs(PxW(ScreenRectOf(*q)) - 110.0f) < 0.1f) squares.push_back(q);
        // Each pair is a zero-based reel and a row, where row 1 is the top visible one. The order
        // matters, because the first two squares come from the first pass and the other three from
        // the second.
        const int expected[][2] = {{1, 3}, {3, 3}, {1, 2}, {2, 3}, {3, 2}};
        ASSERT_EQ(squares.size(), 5u);
        const float imageTop = machine->GetLayout().paylinePointsFourRow[18].y * 768.0f - 240.0f / 2.0f;
        // Indexed by row. Entry 0 only fills the place of the cell above the window; the others
        // follow 10 + 110 * (row - 1), so row 3 begins at 230.
        const float rowTops[5] = {0, 10, 120, 230, 340};
        for (int i = 0; i < 5; ++i) {
            const int reel = expected[i][0], row = expected[i][1];
            const QuadScreenRect r = ScreenRectOf(*squares[i]);
            EXPECT_NEAR(r.CentreX(), machine->GetLayout().cellCentres[reel][row].x, 1e-5f) << i;
            EXPECT_NEAR(r.CentreY(), machine->GetLayout().cellCentres[reel][row].y, 1e-5f) << i;
            // Reel r begins 25 + 129r pixels into the 652-pixel image: 154 for reel 1, 283 for
            // reel 2 and 412 for reel 3.
            EXPECT_NEAR(UvOf(*squares[i]).uLeft * 652.0f, 25.0f + 129.0f * reel, 1e-2f) << i;
            // Screen position minus the image's top edge gives the row inside the image, so the
            // square shows what would lie at that spot if the image were drawn whole.
            EXPECT_NEAR(UvOf(*squares[i]).vTop * 240.0f, rowTops[row] - imageTop, 1e-2f) << i;
        }
    }
}

TEST_F(VideoSlotDrawingTest, TheBoxColourFollowsTheKindOfTheDisplayedWinAndIsPaintedOncePerChange) {
    // The row count is part of the case because the line colours are looked up for the machine
    // that draws them. The last three cases have no line and take their colour from the symbol,
    // where Bonus and Blank share one.
    struct Case {
        WinRecord win;
        int rows;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {PaylineWin(0, 3), 3, 255, 0, 0},      {PaylineWin(2, 3), 3, 255, 3, 138},
        {PaylineWin(24, 3), 3, 255, 53, 253},  {PaylineWin(20, 3), 4, 233, 230, 151}, // four-row line 21
        {PaylineWin(39, 3), 4, 170, 171, 127}, {AnywhereWin(Scatter), 3, 250, 0, 123},
        {AnywhereWin(Bonus), 3, 253, 140, 0}, // a feature's record
        {AnywhereWin(Blank), 4, 253, 140, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win.text);
        auto machine = DrawableMachine(c.rows);
        machine->ShowWins({c.win});
        Paylines(*machine);
        // Pixel (2, 50) lies in the left border, which is eight pixels wide. A pixel nearer the
        // middle would be see-through.
        const VarnixColour8 edge = draw.GetTexturePixel(PayBox(*machine), 2, 50);
        EXPECT_EQ(edge.r, c.r);
        EXPECT_EQ(edge.g, c.g);
        EXPECT_EQ(edge.b, c.b);
        EXPECT_EQ(edge.a, 255);
        // Drawing clears the flag once the frame is painted, which is why the following frames do
        // not paint it again.
        EXPECT_EQ(machine->winDisplayChanged_, 0);
        // Later frames leave the texture alone.
        VarnixPixelBox pixels;
        ASSERT_TRUE(draw.LockTexture(PayBox(*machine), pixels));
        // Puts a mark into the border by hand. This is the first byte of pixel 2 in row 50, read
        // back below as its blue value, and none of the expected colours has a blue of 7.
        pixels.Row(50)[2 * 4] = 7;
        draw.UnlockTexture(PayBox(*machine));
        Platform::AdvanceTestClock(500);
        Paylines(*machine);
        // The mark survives a frame drawn 500 ms later. Repainting would have brought back the
        // blue of the case.
        EXPECT_EQ(draw.GetTexturePixel(PayBox(*machine), 2, 50).b, 7);
    }
}

TEST_F(VideoSlotDrawingTest, ScatterBoxesGoOnlyAroundMarkedCellsOfTheWinsSymbols) {
    auto machine = DrawableMachine();
    // Each inner list is one reel with its three visible rows from top to bottom. They are cells 1
    // to 3 of the reel, as cell 0 lies above the window.
    machine->SetCells({{Scatter, Blank, Blank},
                       {Blank, Scatter, Blank},
                       {Blank, Blank, Scatter},
                       {Scatter, Blank, Blank},
                       {Blank, Blank, Blank}});
    machine->SetAllCellStates(CellShown);
    // Highlighted and animated both count as marked. The scatter on the fourth reel stays merely
    // shown, so it tests the state, while the blank marked on the fifth reel tests the symbol.
    machine->SetCellState(0, 1, CellHighlighted);
    machine->SetCellState(1, 2, CellAnimated);
    machine->SetCellState(2, 3, CellHighlighted);
    machine->SetCellState(4, 1, CellHighlighted); // marked, but not a scatter
    machine->ShowWins({AnywhereWin(Scatter)});
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    const auto boxes = QuadsOf(draw, PayBox(*machine));
    ASSERT_EQ(boxes.size(), 3u) << "reel 4's scatter is not marked";
    // Reel and row of the three expected boxes, in the order of the reels.
    const int cells[3][2] = {{0, 1}, {1, 2}, {2, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(ScreenRectOf(*boxes[i]).CentreX(), machine->GetLayout().cellCentres[cells[i][0]][cells[i][1]].x,
                    1e-5f);
        EXPECT_NEAR(ScreenRectOf(*boxes[i]).CentreY(), machine->GetLayout().cellCentres[cells[i][0]][cells[i][1]].y,
                    1e-5f);
    }

    // A cell list draws its cells whatever they show; a reel list only its reels' marked cells.
    WinRecord list = AnywhereWin(Bonus);
    list.kind = WinKindCellList;
    // The first two cells exist and get a box. Reel 7 and row 9 do not exist, so these entries
    // must be passed over without reading beyond the reels. Cell (4, 3) is neither marked nor a
    // Bonus and is boxed all the same.
    list.cells = {{4, 3}, {0, 1}, {7, 1}, {2, 9}};
    machine->ShowWins({list});
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    EXPECT_EQ(draw.CountQuads(PayBox(*machine)), 2) << "cells outside the reels are skipped";
    WinRecord reels = AnywhereWin(Scatter);
    reels.kind = WinKindReelList;
    // Reel 2 has a marked scatter in row 3. Reel 3 has a scatter that is not marked, and reel 11
    // does not exist, so one box remains.
    reels.reels = {2, 3, 11};
    machine->ShowWins({reels});
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    EXPECT_EQ(draw.CountQuads(PayBox(*machine)), 1);
}

TEST_F(VideoSlotDrawingTest, ADisplayedWinIndexOutsideTheListDrawsNothing) {
    auto machine = DrawableMachine();
    // The list holds one win, so a displayed index of 5 points past its end. The clock is then
    // moved beyond the growth, so an empty frame is not just one caught too early.
    machine->ShowWins({PaylineWin(0, 3)}, 5);
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    EXPECT_TRUE(draw.GetQuads().empty());
    // Here the index into the wins is valid but the line number is not, so neither boxes nor line
    // pieces can be looked up.
    machine->ShowWins({PaylineWin(77, 3)});
    Platform::AdvanceTestClock(300);
    Paylines(*machine);
    EXPECT_TRUE(draw.GetQuads().empty()) << "a line outside the table";
}

// --- the hollow frame ---------------------------------------------------------------------------------------

TEST_F(VideoSlotDrawingTest, PayBoxFrameIsOpaqueAtTheBorderAndSeeThroughInside) {
    // The texture may differ in size from the image it was made from, and the border is measured
    // in image pixels. The expected width is therefore given in texels.
    struct Case {
        const char* what;
        int texture; // texels a side
        float image; // recorded image size
        VarnixPixelFormat format;
        size_t padding;
        int border; // expected
    };
    // The border is 8 image pixels scaled by texture / image and rounded down: 8 * 128 / 130 =
    // 7.88 gives 7, and 8 * 256 / 128 gives 16. An image size of 0 cannot be divided by, so the
    // border stays at 8.
    const Case cases[] = {
        {"plain", 130, 130.0f, VarnixPixelFormat::BGRA8, 0, 8},
        {"other byte order", 110, 110.0f, VarnixPixelFormat::RGBA8, 0, 8},
        {"padded rows", 130, 130.0f, VarnixPixelFormat::BGRA8, 12, 8},
        {"power of two", 128, 130.0f, VarnixPixelFormat::BGRA8, 0, 7},
        {"twice the image", 256, 128.0f, VarnixPixelFormat::RGBA8, 20, 16},
        {"unknown image size", 64, 0.0f, VarnixPixelFormat::BGRA8, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDrawManager local;
        local.SetRowPaddingBytes(c.padding);
        local.AddTexture("Box.png", c.texture, c.texture, c.format);
        local.SetTextureSize("Box.png", c.image, c.image);
        ASSERT_TRUE(VideoSlotPaylineOverlay::PaintFrame(local, "Box.png", 10, 200, 30));
        const int w = c.texture, b = c.border;
        // These positions straddle both borders: the last texel of one zone and the first of the
        // next, with the outermost texels and the middle added.
        for (int y : {0, b - 1, b, w / 2, w - b, w - b + 1, w - 1}) {
            for (int x : {0, b - 1, b, w / 2, w - b, w - b + 1, w - 1}) {
                const VarnixColour8 p = local.GetTexturePixel("Box.png", x, y);
                // The comparison is strict on the far side, so texel w - b is still see-through.
                // With 130 texels and a border of 8, columns 0 to 7 and 123 to 129 are opaque and
                // 8 to 122 are hollow.
                const bool edge = x < b || x > w - b || y < b || y > w - b;
                EXPECT_EQ(p.a, edge ? 255 : 0) << x << "," << y;
                // The colour goes into the see-through texels as well; only the alpha differs
                // between the border and the inside.
                EXPECT_EQ(p.r, 10);
                EXPECT_EQ(p.g, 200);
                EXPECT_EQ(p.b, 30);
            }
        }
        // With padded rows, a painter that took the row length to be width times pixel size would
        // write into the padding and shift each following row.
        ExpectNothingWrittenOutsidePixels(local, "Box.png");
        EXPECT_FALSE(local.IsLocked("Box.png"));
    }
}

TEST_F(VideoSlotDrawingTest, PayBoxFrameCopesWithTexturesItCannotMakeHollow) {
    {
        // Through the machine: the texture of entry 105.
        auto machine = DrawableMachine();
        // On the 130-pixel box, (0, 0) belongs to the border and shows the new blue, while (65,
        // 65) is the centre and must be see-through.
        machine->PaintPayBoxFrame(1, 2, 3);
        EXPECT_EQ(draw.GetTexturePixel(PayBox(*machine), 0, 0).b, 3);
        EXPECT_EQ(draw.GetTexturePixel(PayBox(*machine), 65, 65).a, 0);
    }
    RecordingDrawManager local;
    // A name without a texture, or no name at all, makes the painter report false instead of
    // failing.
    EXPECT_FALSE(VideoSlotPaylineOverlay::PaintFrame(local, "Missing.png", 1, 2, 3));
    EXPECT_FALSE(VideoSlotPaylineOverlay::PaintFrame(local, "", 1, 2, 3));
    // BGR8 has no alpha channel, so nothing can be made hollow. The colour is still painted, even
    // at the centre, and the call reports success.
    local.AddTexture("Flat.png", 16, 16, VarnixPixelFormat::BGR8);
    // Values outside 0 to 255 are clamped and do not wrap: 300 becomes 255 and -5 becomes 0.
    // Wrapping would have given 44 and 251.
    EXPECT_TRUE(VideoSlotPaylineOverlay::PaintFrame(local, "Flat.png", 300, -5, 40)) << "colours only";
    const VarnixColour8 p = local.GetTexturePixel("Flat.png", 8, 8);
    EXPECT_EQ(p.r, 255) << "held within a byte";
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 40);
    ExpectNothingWrittenOutsidePixels(local, "Flat.png");
    // DXT5 stores compressed blocks of pixels, so there are no single texels to write. The painter
    // refuses, and it must not leave the texture locked when it does.
    local.AddTexture("Packed.dds", 16, 16, VarnixPixelFormat::DXT5);
    EXPECT_FALSE(VideoSlotPaylineOverlay::PaintFrame(local, "Packed.dds", 1, 2, 3));
    EXPECT_FALSE(local.IsLocked("Packed.dds"));
}

// --- reels and symbols ----------------------------------------------------------------------------------------

TEST_F(VideoSlotDrawingTest, SymbolsAreCutToTheReelWindowWhileTheReelsMove) {
    for (int rows : {3, 4}) {
        SCOPED_TRACE(rows);
        auto machine = DrawableMachine(rows);
        // Both windows end at 450. Three rows of 130 begin at 450 - 390 = 60, and four rows of 110
        // at 450 - 440 = 10.
        const float top = rows == 3 ? 60.0f : 10.0f;
        const float bottom = 450.0f;
        const float cell = rows == 3 ? 130.0f : 110.0f;
        // The offsets move the reel both ways, so cells are cut at the top and at the bottom of
        // the window. 129 is just under a whole three-row cell and more than a four-row one.
        for (float offsetPx : {-70.0f, -12.0f, 0.0f, 40.0f, 129.0f}) {
            SCOPED_TRACE(offsetPx);
            for (int r = 0; r < 5; ++r)
                machine->liveReels_[r].scrollOffset = offsetPx / 768.0f;
            draw.BeginFrame();
            machine->DrawReelSymbols();
            int drawn = 0;
            for (const Varnix2DQuad& q : draw.GetQuads()) {
                const QuadScreenRect r = ScreenRectOf(q);
                // The edges of each quad are checked, not its centre, so a symbol that sticks out
                // by a few pixels fails.
                EXPECT_GE(PxY(r), top - Tolerance) << q.textureName;
                EXPECT_LE(PxY(r) + PxH(r), bottom + Tolerance) << q.textureName;
                // The texture rows match the part of the cell that shows.
                const QuadUv uv = UvOf(q);
                // The visible share of the texture times the cell height must equal the drawn
                // height. If the quad alone were cut, the symbol would be squashed.
                EXPECT_NEAR((uv.vBottom - uv.vTop) * cell, PxH(r), 0.05f);
                ++drawn;
            }
            // Without this check, a frame with no symbols at all would pass the loop above.
            EXPECT_GT(drawn, 0);
        }
        // With the reel half a cell down, the top cell shows its lower part from the window's top.
        machine->liveReels_[0].scrollOffset = (cell / 2.0f) / 768.0f;
        // Every cell but the one above the window on the first reel is hidden, so the single quad
        // left must be that cell.
        for (int r = 1; r < 5; ++r)
            machine->SetCellState(r, 0, CellHidden);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 6; ++c)
                machine->SetCellState(r, c, CellHidden);
        for (int c = 1; c < 6; ++c)
            machine->SetCellState(0, c, CellHidden);
        draw.BeginFrame();
        machine->DrawReelSymbols();
        ASSERT_EQ(draw.GetQuads().size(), 1u);
        const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
        const float offset = cell / 2.0f;
        // With three rows the cell's centre is at -5 and the offset is 65, so its top is -5 + 65 -
        // 65 = -5. Then f = (60 + 5) / 130 = 0.5, and the lower half shows.
        const float cellTop = machine->GetLayout().cellCentres[0][0].y * 768.0f + offset - cell / 2.0f;
        const float f = (top - cellTop) / cell;
        EXPECT_NEAR(f, 0.5f, 1e-4f);
        EXPECT_NEAR(PxY(r), top, Tolerance);
        EXPECT_NEAR(PxH(r), (1.0f - f) * cell, Tolerance);
        // The texture starts at the share that was cut away, so the symbol seems to slide out from
        // behind the window's edge.
        EXPECT_NEAR(UvOf(draw.GetQuads()[0]).vTop, f, 1e-4f);
    }
}

TEST_F(VideoSlotDrawingTest, FadingCellsAreNotCutAndCarryTheirAlpha) {
    auto machine = DrawableMachine();
    // Hiding all cells first leaves the two fading ones as the only source of quads.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            machine->SetCellState(r, c, CellHidden);
    // After 250 of 1000 ms this fade has reached an alpha of 0.25.
    machine->FadeInCell(0, 0, 1000); // the cell above the window
    // With a length of 0 there is nothing to divide the elapsed time by, so the fade must count as
    // finished. The cell is still drawn, with an alpha of 0, which is why two quads are expected.
    machine->FadeOutCell(1, 1, 0);   // a fade of no length has run its course
    Platform::AdvanceTestClock(250);
    draw.BeginFrame();
    machine->DrawReelSymbols();
    ASSERT_EQ(draw.GetQuads().size(), 2u);
    const QuadScreenRect above = ScreenRectOf(draw.GetQuads()[0]);
    // The cell's centre is at -5 and half its height is 65, so it begins at -70. A cut cell could
    // not begin above 60.
    EXPECT_NEAR(PxY(above), -5.0f - 65.0f, Tolerance) << "drawn whole, above the window";
    EXPECT_NEAR(draw.GetQuads()[0].alpha, 0.25f, 1e-3f);
    EXPECT_NEAR(draw.GetQuads()[1].alpha, 0.0f, 1e-6f);
}

TEST_F(VideoSlotDrawingTest, AnimatedCellsDrawTheirAnimationAndOthersSkipHiddenOrUnknownSymbols) {
    auto machine = DrawableMachine();
    machine->SetAnimationFrames(Seven);
    draw.AddTexture("Anim1.01.png", 140, 140);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            machine->SetCellState(r, c, CellHidden);
    // The three cells cover one case each: a symbol with animation frames, a number without a
    // symbol, and an animated state whose symbol has no frames. Only the first may leave a quad.
    machine->liveReels_[2].cells[2].symbol = Seven;
    machine->SetCellState(2, 2, CellAnimated);
    machine->liveReels_[3].cells[2].symbol = 55; // no such symbol
    machine->SetCellState(3, 2, CellShown);
    machine->liveReels_[4].cells[2].symbol = Bar; // animated state, but its symbol has no frames
    machine->SetCellState(4, 2, CellAnimated);
    // The reel is moved by a fifth of the screen height, so a position that included the offset
    // would miss the expected centre by far.
    machine->liveReels_[2].scrollOffset = 0.2f;
    draw.BeginFrame();
    machine->DrawReelSymbols();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Anim1.01.png");
    const QuadScreenRect r = ScreenRectOf(draw.GetQuads()[0]);
    EXPECT_NEAR(r.CentreX(), machine->GetLayout().cellCentres[2][2].x, 1e-5f);
    EXPECT_NEAR(r.CentreY(), machine->GetLayout().cellCentres[2][2].y, 1e-5f) << "without the scroll offset";
    draw.BeginFrame();
    // A reel of 9 lies outside the five reels and 80 is not a known symbol. Both calls must return
    // without drawing.
    machine->DrawSymbolAnimation(Seven, 9, 2);
    machine->DrawSymbolAnimation(80, 1, 1);
    EXPECT_TRUE(draw.GetQuads().empty());
}

TEST_F(VideoSlotDrawingTest, SavedReelsShowTheirVisibleCellsOnly) {
    auto machine = DrawableMachine();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            // All six cells of each reel are marked as shown, so the limit to three rows must come
            // from the drawing and not from the cell states.
            machine->savedReels_[r].cells[c].state = CellShown;
            machine->savedReels_[r].cells[c].symbol = Bell;
        }
    draw.BeginFrame();
    machine->DrawSavedReels();
    // Five reels times three visible rows make 15. The cells above and below the window would
    // raise the count to 30.
    EXPECT_EQ(draw.CountQuads("Sym3.png"), 15) << "rows 1..3 of five reels";
}

TEST_F(VideoSlotDrawingTest, TheFreeSpinPlateFadesInOverTheReelPlate) {
    class PlateMachine : public CaseScreenProbe {
    public:
        using CaseScreenProbe::CaseScreenProbe;
        // Empty until a test sets it, and an empty name means that the machine has no free-spin
        // plate.
        std::string plate;
        std::string GetFreeSpinReelPlateName() override { return plate; }
    };
    PlateMachine machine(&host, 3);
    machine.ForceLoaded();
    machine.reelPlate_ = "Plate.png";
    draw.AddTexture("Plate.png", 1024, 768);
    draw.AddTexture("FreePlate.png", 1024, 768);
    // Entering the phase starts the time from which the fade is measured, so the clock is moved
    // after this call and not before.
    machine.SetPhase(PhaseFreeSpinsTriggered);
    Platform::AdvanceTestClock(1000);
    draw.BeginFrame();
    machine.DrawReelPlate();
    // The plate name is still empty here, so even half way into the phase nothing is laid over the
    // reel plate.
    ASSERT_EQ(draw.GetQuads().size(), 1u) << "without a free-spin plate only the reel plate";
    machine.plate = "FreePlate.png";
    draw.BeginFrame();
    machine.DrawReelPlate();
    ASSERT_EQ(draw.GetQuads().size(), 2u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Plate.png");
    EXPECT_EQ(draw.GetQuads()[1].textureName, "FreePlate.png");
    // 1000 of 2000 ms gives an alpha of 0.5. The reel plate stays underneath, or the background
    // would shine through.
    EXPECT_NEAR(draw.GetQuads()[1].alpha, 0.5f, 1e-4f) << "half way through its 2000 ms";
    machine.SetPhase(PhaseFreeSpinsEnded);
    Platform::AdvanceTestClock(1500);
    draw.BeginFrame();
    machine.DrawReelPlate();
    ASSERT_EQ(draw.GetQuads().size(), 2u);
    // The fade runs backwards in this phase: 1 - 1500 / 2000 = 0.25.
    EXPECT_NEAR(draw.GetQuads()[1].alpha, 0.25f, 1e-4f) << "and out again when they end";
    // During the free spins themselves the fade is over, so the free-spin plate replaces the reel
    // plate and a single quad is enough.
    machine.inFreeSpins_ = 1;
    machine.SetPhaseForTest(PhaseShowingWin);
    draw.BeginFrame();
    machine.DrawReelPlate();
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "FreePlate.png");
}

TEST_F(VideoSlotDrawingTest, OverlaysAndExtraAnimationsDrawOnlyWhatTheyHave) {
    auto machine = DrawableMachine();
    // The second overlay gets a name while the first keeps none, so an empty entry must be skipped
    // and must not end the drawing of the later ones.
    machine->textureNames_[VideoSlotMachine::TexOverlayFirst + 1] = "Over2.png";
    draw.AddTexture("Over2.png", 50, 50);
    machine->animations_[41].LoadFrames("Extra.", 1, 2, ".png", 2, 10.0f, 1, 0, 0, 0, 0);
    draw.AddTexture("Extra.01.png", 40, 40);
    draw.AddTexture("Extra.02.png", 40, 40);
    draw.BeginFrame();
    machine->DrawOverlayImages();
    machine->DrawExtraAnimations();
    ASSERT_EQ(draw.GetQuads().size(), 2u) << "an empty overlay name and animations without frames draw nothing";
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Over2.png");
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[0]).CentreX(), 919.0f / 1024.0f, 1e-5f);
    EXPECT_EQ(draw.GetQuads()[1].textureName, "Extra.01.png");
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[1]).CentreX(), 145.0f / 1024.0f, 1e-5f);
    EXPECT_NEAR(ScreenRectOf(draw.GetQuads()[1]).CentreY(), 26.0f / 768.0f, 1e-5f);
    // Drawing advances the extra animations (and only drawing does).
    Platform::AdvanceTestClock(150);
    draw.BeginFrame();
    machine->DrawExtraAnimations();
    // The frame was started anew and the overlays were not drawn again, so the extra animation
    // stands alone.
    ASSERT_EQ(draw.GetQuads().size(), 1u);
    EXPECT_EQ(draw.GetQuads()[0].textureName, "Extra.02.png");
}

// --- meters and texts -------------------------------------------------------------------------------------

TEST_F(VideoSlotDrawingTest, MetersGroupTheirDigitsAndThePayChartMetersDoNot) {
    auto machine = DrawableMachine();
    Insert(*machine, "100");
    // Set directly, so that the number has seven digits and needs two separators. The bet of 3 on
    // 25 lines makes the total of 75.
    machine->SetCredits(1234567);
    machine->SetBet(3, 25);
    machine->paidMeter_ = 12345;
    draw.BeginFrame();
    machine->DrawMeters();
    EXPECT_EQ(machine->creditMeterText_->GetText(), "1,234,567");
    EXPECT_EQ(machine->paidMeterText_->GetText(), "12,345");
    EXPECT_EQ(machine->linesText_->GetText(), "25");
    EXPECT_EQ(machine->betPerLineText_->GetText(), "3");
    EXPECT_EQ(machine->totalBetText_->GetText(), "75");
    draw.BeginFrame();
    // The same values go through a second set of text areas. Seeing "1234567" here and "1,234,567"
    // above shows that the grouping belongs to the reel screen's meters.
    machine->DrawPayChartScreen();
    EXPECT_EQ(machine->payChartCreditsText_->GetText(), "1234567");
    EXPECT_EQ(machine->payChartBetText_->GetText(), "3");
    EXPECT_EQ(machine->payChartTotalBetText_->GetText(), "75");
    EXPECT_EQ(machine->payChartPaidText_->GetText(), "12345");
}

TEST_F(VideoSlotDrawingTest, MetersTakeTheColourOfTheMoneyWorld) {
    // Chosen before the machine is built, so that the machine starts out in this world.
    GetSettings()->moneyWorld = DreamWorld;
    auto machine = DrawableMachine();
    const VarnixColour blue(0.0f, 120.0f / 255.0f, 232.0f / 255.0f, 1.0f);
    const VarnixColour red(247.0f / 255.0f, 0.0f, 0.0f, 1.0f);
    Frame(*machine);
    for (VarnixTextArea* meter :
         {machine->creditMeterText_.get(), machine->paidMeterText_.get(), machine->linesText_.get(),
          machine->betPerLineText_.get(), machine->totalBetText_.get(), machine->balanceText_.get()})
        EXPECT_EQ(meter->GetTextColour(), blue);
    EXPECT_EQ(machine->amountBox_->GetTextColour(), blue);
    // Changing the world on the machine is not enough by itself. The colours follow when the next
    // frame is drawn, so a frame comes before the second check.
    machine->moneyWorld_ = RealWorld;
    Frame(*machine);
    for (VarnixTextArea* meter :
         {machine->creditMeterText_.get(), machine->paidMeterText_.get(), machine->linesText_.get(),
          machine->betPerLineText_.get(), machine->totalBetText_.get(), machine->balanceText_.get()})
        EXPECT_EQ(meter->GetTextColour(), red);
}

TEST_F(VideoSlotDrawingTest, TheStatusLineFollowsThePhase) {
    const VarnixColour feature(253.0f / 255.0f, 140.0f / 255.0f, 0.0f, 1.0f);
    auto machine = DrawableMachine();
    Insert(*machine, "1"); // 100 credits
    // One credit on 25 lines makes a total bet of 25, the limit that the next two checks lie
    // around.
    machine->SetBet(1, 25);

    // Ready with too few credits for the bet asks for money; with enough the line is empty.
    machine->SetCredits(20);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Insert Money");
    EXPECT_EQ(machine->statusText_->GetTextColour(), VarnixColour::Red());
    // Exactly the total bet is enough, since 25 credits pay for a bet of 25. A comparison that
    // asked for more would still show "Insert Money".
    machine->SetCredits(25);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "");

    // Spinning shows the spin message, or the developer's repeating modes.
    machine->SetPhaseForTest(PhaseSpinning);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Good Luck");

    // A trigger shows its feature's text in the feature colour.
    machine->SetPhaseForTest(PhaseBonusGameTriggered);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Bonus Game Activated");
    EXPECT_EQ(machine->statusText_->GetTextColour(), feature);

    // A settled win: the total in green, the displayed win's text in its line's colour.
    machine->ShowWins({PaylineWin(2, 3, Seven, 100), AnywhereWin(Scatter, 50)});
    // A new frame is needed because the number of win-text quads is counted below.
    draw.BeginFrame();
    machine->DrawStatusTexts();
    // The total adds up both wins, 100 + 50, while the text beside it names only the win on
    // display.
    EXPECT_EQ(machine->statusText_->GetText(), "Total Paid:150");
    EXPECT_EQ(machine->statusText_->GetTextColour(), VarnixColour::Green());
    EXPECT_EQ(machine->winText_->GetText(), "Line 3 Paid:100");
    // This is the colour that the pay box of the same line gets, 255, 3, 138, so text and box
    // belong together on the screen.
    EXPECT_EQ(machine->winText_->GetTextColour(), VarnixColour(1.0f, 3.0f / 255.0f, 138.0f / 255.0f, 1.0f));
    EXPECT_EQ(draw.CountQuads(machine->winText_->GetTextureName()), 1);
    // Moving the index changes the win text and its colour at the next drawing. The total does not
    // depend on it.
    machine->displayedWin_ = 1;
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->winText_->GetText(), "Scatter Paid:50");
    EXPECT_EQ(machine->winText_->GetTextColour(), VarnixColour(250.0f / 255.0f, 0.0f, 123.0f / 255.0f, 1.0f));

    // Free spins: the spins left while no win is shown, and the free-spin win so far.
    machine->ClearWins();
    // The wins were cleared first, because a win on display would take the status line away from
    // the count of spins left.
    machine->inFreeSpins_ = 1;
    machine->freeSpinsLeft_ = 7;
    machine->freeSpinTotal_ = 0;
    machine->SetPhaseForTest(PhaseSpinning);
    draw.BeginFrame();
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Free Spins Remaining: 7");
    EXPECT_EQ(machine->statusText_->GetTextColour(), feature);
    // A total of zero is shown as well, so the line stands there from the first free spin on.
    EXPECT_EQ(machine->freeSpinWinText_->GetText(), "Free Spins Win:0");
    EXPECT_EQ(machine->freeSpinWinText_->GetTextColour(), feature);
    machine->freeSpinTotal_ = 12500;
    machine->DrawStatusTexts();
    // Grouped like the meters of the reel screen.
    EXPECT_EQ(machine->freeSpinWinText_->GetText(), "Free Spins Win:12,500");
}

TEST_F(VideoSlotDrawingTest, DeveloperRepeatModesNameThemselvesWhileSpinning) {
    // Created before the machine, so the marker is already there when the machine starts.
    CreateDeveloperMarker();
    auto machine = DrawableMachine();
    machine->SetPhaseForTest(PhaseSpinning);
    machine->SetAutoPlay(true);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Dev Mode: Auto Spin Enabled");
    // Auto play is still on at this point, so the changed text shows that insta-spin takes
    // precedence when both modes are set.
    machine->SetInstaSpin(true);
    machine->DrawStatusTexts();
    EXPECT_EQ(machine->statusText_->GetText(), "Dev Mode: Insta-Spin Enabled");
}

TEST_F(VideoSlotDrawingTest, ThePanelShowsTheSeatBalanceAsMoney) {
    // 5 cents needs a zero after the point, -150 puts the minus before the dollar sign, and 123456
    // needs a separator. These are the places where a plain division by 100 would go wrong.
    const struct {
        int64_t cents;
        const char* text;
    } cases[] = {// (money texts have no zero before the point under a dollar)
                 {5, "$.05"},
                 {123456, "$1,234.56"},
                 {-150, "-$1.50"},
                 {0, "$.00"}};
    auto machine = DrawableMachine();
    for (const auto& c : cases) {
        machine->SetSeatBalance(c.cents);
        draw.BeginFrame();
        machine->DrawInsertMoneyPanel();
        EXPECT_EQ(machine->balanceText_->GetText(), c.text);
    }
    // The Real World's check in the Real World.
    EXPECT_EQ(draw.CountQuads("InsertMoneyPopUp/RWCheck.png"), 1);
    EXPECT_EQ(draw.CountQuads("InsertMoneyPopUp/DWCheck.png"), 0);
    // Paying in ends the insert-money phase, so the pop-up must be gone from the next frame while
    // the bill animation plays.
    Insert(*machine, "1");
    draw.BeginFrame();
    machine->DrawInsertMoneyPanel();
    EXPECT_EQ(draw.CountQuads("InsertMoneyPopUp/InsertMoneyPopUp.jpg"), 0) << "only in the insert-money phase";
    EXPECT_EQ(draw.CountQuads("BillInsert/BIllInsert.01.jpg"), 1) << "the bill goes in";
}

TEST_F(VideoSlotDrawingTest, HoveringOverADenominationLightsItUntilTheMouseLeaves) {
    // The second pass starts with the quarter already chosen. Its button is then lit for its own
    // sake and must stay lit when the mouse leaves.
    for (int current : {0, 4}) {
        SCOPED_TRACE(current);
        auto machine = std::make_unique<CaseScreenProbe>(&host, 3);
        machine->SetDenominationForTest(current);
        machine->ForceLoaded();
        AddCaseTextures(*machine);
        draw.AddTexture("InsertMoneyPopUp/Denom.000025R.png", 15, 52);
        const VarnixRect quarter = machine->GetLayout().denominationButtons[4];
        std::string& entry = machine->textureNames_[VideoSlotMachine::TexDenominationButtonFirst + 4];
        // Aims at the middle of the button, since the layout stores its corner and size as
        // fractions of the screen.
        SetMousePosition(quarter.x + quarter.width / 2.0f, quarter.y + quarter.height / 2.0f);
        // The update notices the mouse and changes the image name, and the frame then draws that
        // name. Drawing without the update would show the old image.
        machine->UpdateFrame(0.016f);
        Frame(*machine);
        EXPECT_EQ(entry, "InsertMoneyPopUp/Denom.000025R.png");
        EXPECT_EQ(draw.CountQuads("InsertMoneyPopUp/Denom.000025R.png"), 1);
        // This point lies away from the buttons, so the next update has to take the highlight
        // back.
        SetMousePosition(0.9f, 0.1f);
        machine->UpdateFrame(0.016f);
        Frame(*machine);
        EXPECT_EQ(entry, current == 4 ? "InsertMoneyPopUp/Denom.000025R.png" : "InsertMoneyPopUp/Denom.000025.png");
        // The twelve images lie in the buttons' rectangles.
        const auto quads = QuadsOf(draw, machine->textureNames_[VideoSlotMachine::TexDenominationButtonFirst + 11]);
        // Button 11 is the last of the twelve and was not touched by the hovering, so it is
        // checked as a plain one.
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_NEAR(ScreenRectOf(*quads[0]).x, machine->GetLayout().denominationButtons[11].x, 1e-5f);
        EXPECT_NEAR(ScreenRectOf(*quads[0]).w, machine->GetLayout().denominationButtons[11].width, 1e-5f);
    }
    // The mouse position is held outside the machine and outlives each one built in the loop, so
    // it is put back at the end.
    SetMousePosition(0.0f, 0.0f);
}

TEST_F(VideoSlotDrawingTest, TheHandPayChequeShowsOnTheReelScreen) {
    auto machine = DrawableMachine();
    Insert(*machine, "100");
    // Index 4 is the 25-cent denomination, so the 50000 credits set next are worth 50000 * 0.25 =
    // 12,500.00.
    machine->SetDenominationForTest(4);
    machine->SetCredits(50000);
    // The phase is entered directly, without playing a win that would lead to it.
    machine->SetPhaseForTest(PhaseHandPay);
    Frame(*machine);
    EXPECT_EQ(draw.CountQuads("HandPayCheck.png"), 1);
    // The cheque shows money and not credits, and it writes the amount twice, the second time
    // between dashes.
    EXPECT_EQ(machine->handPayAmountText_->GetText(), "12,500.00");
    EXPECT_EQ(machine->handPayAmountLine_->GetText(), "----12,500.00----");
    EXPECT_EQ(machine->handPayNameText_->GetText(), "Ann");
}

} // namespace
