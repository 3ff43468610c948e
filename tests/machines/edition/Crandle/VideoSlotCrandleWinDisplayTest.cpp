// The Crandle machine's drawing of a payline win paid from the right: the line image cut the
// other way round and the boxes on the reels counted from reel 5, read back from the recording
// draw manager.
#include "machines/edition/Crandle/VideoSlotCrandle.h"

#include "support/HeadlessMachineDriver.h"
#include "support/QuadGeometry.h"
#include "machines/edition/Crandle/CrandleProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Replays hand-made win records through the machine's payline drawing and measures the recorded
// quads. Screen positions come back as fractions of the screen, so the tests scale x by 1024 and y
// by 768 to get pixels, and texture positions by the image size. Each test loads the machine,
// registers the texture sizes, shows a win, then begins a frame and draws the paylines before it
// reads any quad. The expected numbers rest on boxes 130 px wide set 150 px apart: reel 1 covers x
// 147 to 277 and reel 5 covers 747 to 877.
constexpr float Tolerance = 0.05f; // pixels
constexpr float ImageWidth = 752.0f;
constexpr float ImageHeight = 274.0f;

struct Piece {
    float x, width, u; // screen x and width in px, texture x in px
};

WinRecord FlaggedWin(int line, int count, bool flagged = true) {
    WinRecord win;
    win.kind = WinKindPayline;
    win.line = line;
    win.count = count;
    win.symbols = {3};
    win.amount = 20;
    win.flag = flagged ? 1 : 0;
    win.text = "Line " + std::to_string(line + 1) + " Paid:20";
    return win;
}

} // namespace

TEST(VideoSlotCrandleWinDisplayTest, AWinFromTheRightShowsTheLineLeftOfItsReelsAndTheGapsBetweenThem) {
    struct Case {
        const char* name;
        int line, count;
        std::vector<Piece> pieces; // line image pieces, in draw order
        std::vector<int> boxReels; // reels of the pay boxes, in draw order
    };
    // A piece's u is its screen x less the image's left edge. The marked line's image starts at
    // 125, so the gap at 727 gives u 602; the unmarked one starts at 147, giving 580. With three
    // reels the left piece runs up to reel 3's box at 447: 125 + 322 or 147 + 300. The marked
    // image ends at 125 + 752 = 877, reel 5's right edge, so only the unmarked line has a piece to
    // the right of the boxes.
    const std::vector<Case> cases = {
        {"marked line, three reels", 0, 3, {{727, 20, 602}, {577, 20, 452}, {125, 322, 0}}, {4, 3, 2}},
        {"unmarked line, three reels",
         9,
         3,
         {{877, 22, 730}, {727, 20, 580}, {577, 20, 430}, {147, 300, 0}},
         {4, 3, 2}},
        {"marked line, five reels: no left end piece",
         0,
         5,
         {{727, 20, 602}, {577, 20, 452}, {427, 20, 302}, {277, 20, 152}},
         {4, 3, 2, 1, 0}},
    };
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    draw.AddTexture(m->GetTextureName(VideoSlotMachine::TexPayBox), 130, 130);
    draw.AddTexture(m->GetTextureName(VideoSlotMachine::TexPayBoxOverlay), 130, 130);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = m->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst + c.line);
        draw.AddTexture(image, static_cast<int>(ImageWidth), static_cast<int>(ImageHeight));
        m->ShowWinGrown(FlaggedWin(c.line, c.count));
        draw.BeginFrame();
        m->DrawPaylines();
        // These are pointers to the recorded quads, not copies, so nothing more may be drawn until
        // the checks of this case are done.
        std::vector<const Varnix2DQuad*> pieces;
        std::vector<const Varnix2DQuad*> boxes;
        for (const Varnix2DQuad& quad : draw.GetQuads()) {
            if (quad.textureName == image) pieces.push_back(&quad);
            if (quad.textureName == m->GetTextureName(VideoSlotMachine::TexPayBox)) boxes.push_back(&quad);
        }
        // Stops the test on a wrong count, because the loop indexes the expected pieces by the
        // drawn ones.
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            const QuadScreenRect r = ScreenRectOf(*pieces[i]);
            const QuadUv uv = UvOf(*pieces[i]);
            EXPECT_NEAR(r.x * 1024.0f, c.pieces[i].x, Tolerance) << i;
            EXPECT_NEAR(r.w * 1024.0f, c.pieces[i].width, Tolerance) << i;
            EXPECT_NEAR(uv.uLeft * ImageWidth, c.pieces[i].u, 1e-2f) << i;
        }
        ASSERT_EQ(boxes.size(), c.boxReels.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QuadScreenRect r = ScreenRectOf(*boxes[i]);
            // Boxes are matched by their centre, not their left edge, so the check holds whatever
            // width they are drawn at.
            const VarnixPoint centre = m->GetLayout().cellCentres[c.boxReels[i]][2];
            EXPECT_NEAR((r.x + r.w / 2.0f) * 1024.0f, centre.x * 1024.0f, Tolerance) << "box " << i;
        }
    }
}

TEST(VideoSlotCrandleWinDisplayTest, AFlaggedWinOnLine22NeverCoversReelThreesMiddleCell) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const int line = 21;
    const std::string image = m->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst + line);
    draw.AddTexture(image, static_cast<int>(ImageWidth), static_cast<int>(ImageHeight));
    struct Case {
        int count;
        std::vector<int> squareReels;
    };
    // The count runs from reel 5, so three reels reach reel 3 and still give only two squares.
    // With four and five the squares go on at reels 2 and 1, past the cell left out.
    for (const Case& c : std::vector<Case>{{2, {4, 3}}, {3, {4, 3}}, {4, {4, 3, 1}}, {5, {4, 3, 1, 0}}}) {
        SCOPED_TRACE(c.count);
        m->ShowWinGrown(FlaggedWin(line, c.count));
        draw.BeginFrame();
        m->DrawPaylines();
        std::vector<int> reels;
        for (const Varnix2DQuad& quad : draw.GetQuads()) {
            if (quad.textureName != image) continue;
            const QuadScreenRect r = ScreenRectOf(quad);
            // The gaps and ends of the line use the same image as the squares, so only the 130 px
            // width tells them apart.
            if (std::abs(r.w * 1024.0f - 130.0f) > Tolerance) continue; // the squares only
            // Reel centres lie 150 px apart, so a square within one pixel of a centre can match
            // one reel at most. The reels are collected in draw order, from the right.
            for (int reel = 0; reel < 5; ++reel)
                if (std::abs((r.x + r.w / 2.0f) - m->GetLayout().cellCentres[reel][2].x) * 1024.0f < 1.0f)
                    reels.push_back(reel);
        }
        EXPECT_EQ(reels, c.squareReels);
    }
}

TEST(VideoSlotCrandleWinDisplayTest, AWinFromTheLeftIsDrawnAsTheEngineDrawsIt) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string image = m->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst);
    draw.AddTexture(image, static_cast<int>(ImageWidth), static_cast<int>(ImageHeight));
    m->ShowWinGrown(FlaggedWin(0, 2, false));
    draw.BeginFrame();
    m->DrawPaylines();
    std::vector<float> xs;
    for (const Varnix2DQuad& quad : draw.GetQuads())
        if (quad.textureName == image) xs.push_back(ScreenRectOf(quad).x * 1024.0f);
    // From the left the order turns round: the end piece at 125, the gap after reel 1's box at
    // 277, and from 427 the rest of the line after reel 2's box.
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], 125.0f, Tolerance);
    EXPECT_NEAR(xs[1], 277.0f, Tolerance);
    EXPECT_NEAR(xs[2], 427.0f, Tolerance);
}

// A win paid from the right is framed in its line's colour (line 2: yellow) and its boxes grow from
// nothing to full size in 200 ms (65 px half way), the line image left out until they have grown.
TEST(VideoSlotCrandleWinDisplayTest, AWinFromTheRightIsFramedInItsLineColourAndItsBoxesGrowFirst) {
    HeadlessMachineDriver driver;
    auto* m = driver.Start<CrandleProbe>();
    ASSERT_TRUE(driver.Load());
    RecordingDrawManager& draw = driver.Draw();
    const std::string box = m->GetTextureName(VideoSlotMachine::TexPayBox);
    draw.AddTexture(box, 130, 130);
    draw.AddTexture(m->GetTextureName(VideoSlotMachine::TexPayBoxOverlay), 130, 130);
    const int line = 1;
    const std::string image = m->GetTextureName(VideoSlotMachine::TexPaylineThreeRowFirst + line);
    draw.AddTexture(image, static_cast<int>(ImageWidth), static_cast<int>(ImageHeight));
    m->ShowWinGrown(FlaggedWin(line, 3));
    // Comes after the win is shown fully grown and puts it back to 100 of the 200 ms, so a box is
    // 130 x 100 / 200 = 65 px wide.
    m->ShowWinGrowingFor(100);
    draw.BeginFrame();
    m->DrawPaylines();
    // The colour is read from the box texture's corner pixel after drawing, so it is the texture
    // itself that must hold the line's yellow.
    const VarnixColour8 frame = draw.GetTexturePixel(box, 0, 0);
    EXPECT_EQ(frame.r, 255);
    EXPECT_EQ(frame.g, 255);
    EXPECT_EQ(frame.b, 0);
    EXPECT_EQ(draw.CountQuads(image), 0) << "no line while the boxes grow";
    std::vector<int> reels;
    for (const Varnix2DQuad& quad : draw.GetQuads()) {
        if (quad.textureName != box) continue;
        const QuadScreenRect r = ScreenRectOf(quad);
        EXPECT_NEAR(r.w * 1024.0f, 65.0f, Tolerance);
        for (int reel = 0; reel < 5; ++reel)
            if (std::abs(r.CentreX() - m->GetLayout().cellCentres[reel][1].x) * 1024.0f < 0.5f &&
                std::abs(r.CentreY() - m->GetLayout().cellCentres[reel][1].y) * 768.0f < 0.5f)
                reels.push_back(reel);
    }
    EXPECT_EQ(reels, (std::vector<int>{4, 3, 2}));
}
