/*
 * Renders text areas into textures held by a recording draw manager and reads the pixels and quads
 * back. The fixture loads a glyph sheet with known cell sizes, so expected positions can be worked
 * out by adding glyph widths. A typical test makes an area of a given pixel size, sets alignment
 * and text, calls Draw and then looks for a glyph's ink. A new text leaves the texture blank and
 * dirty until Draw runs, so pixels are checked after it. Recorded quads pile up until BeginFrame,
 * which separates draws that are counted.
 */
#include "engine/VarnixTextArea.h"

#include "engine/RecordingDrawManager.h"
#include "support/TestGlyphSheets.h"
#include "support/TextureProbe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Cuts the known prefix off and reads the rest as a number. A wrong prefix is reported but does
// not stop the test, and std::stoi throws if no digits follow.
int TextureNumber(const std::string& name) {
    const std::string prefix = VarnixTextArea::TextureNamePrefix;
    EXPECT_EQ(name.compare(0, prefix.size(), prefix), 0) << name;
    return std::stoi(name.substr(prefix.size()));
}

class TextAreaTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a font that
    // did not load.
    void SetUp() override { ASSERT_TRUE(sheet.LoadInto(font)); }

    // A text area of the given pixel size at (0.1, 0.2) with the test font.
    void Make(VarnixTextArea& area, int width, int height) {
        area.SetFont(&font);
        area.Create(0.1f, 0.2f, PixelsX(width), PixelsY(height));
    }
    // Where the glyph of code c was drawn: the top-left of its cell.
    PixelBounds Glyph(const VarnixTextArea& area, char c) {
        PixelBounds ink = FindInk(manager, area.GetTextureName(), c);
        // An empty box is handed back unchanged so that callers can still ask Empty(). Otherwise
        // the ink, which starts one row down in its cell, is moved up to the cell's own top; left
        // and right stay those of the ink.
        if (!ink.Empty()) {
            ink.top -= sheet.inkTop;
            ink.bottom -= sheet.inkTop;
        }
        return ink;
    }

    // Declared first, so it is built before the sheet and the font and destroyed after them. Areas
    // are local to the tests and are gone before it too.
    RecordingDrawManager manager;
    TestGlyphSheet sheet; // 8 x 10 cells, ink rows 1 .. 8, most glyphs 6 wide, space 4
    VarnixBitmapFont font;
};

} // namespace

TEST_F(TextAreaTest, TexturesAreNumberedSizedAndReplaced) {
    VarnixTextArea first;
    VarnixTextArea second;
    EXPECT_EQ(first.GetControlType(), GUIControlTextArea);
    EXPECT_FALSE(first.HasTexture());
    first.Create(0.0f, 0.0f, 0.25f, 0.05f);
    second.Create(0.5f, 0.5f, 0.25f, 0.05f);
    // The first number is read rather than assumed, and only the distance from it is checked.
    const int n = TextureNumber(first.GetTextureName());
    EXPECT_EQ(TextureNumber(second.GetTextureName()), n + 1);

    // A 0.25 x 0.05 area: 256 x 38 pixels (38.4 truncated).
    const std::string name = first.GetTextureName();
    EXPECT_EQ(manager.GetTextureWidth(name), 256.0f);
    EXPECT_EQ(manager.GetTextureHeight(name), 38.0f);
    EXPECT_EQ(manager.GetBackingWidth(name), 256);
    EXPECT_EQ(manager.GetBackingHeight(name), 38);
    EXPECT_EQ(manager.GetTextureGroup(name), "General");
    EXPECT_EQ(manager.GetTextureFormat(name), VarnixPixelFormat::RGBA8);
    EXPECT_EQ(manager.GetTextureUsage(name), VarnixTextureUsageDefault);

    // Making it again gives the next number and removes the old texture.
    first.Create(0.0f, 0.0f, 0.5f, 0.1f);
    // The second area took n + 1, so the remade first one gets n + 2. The old name was kept as a
    // copy and still names the removed texture.
    EXPECT_EQ(TextureNumber(first.GetTextureName()), n + 2);
    EXPECT_FALSE(manager.TextureExists(name));
    EXPECT_FALSE(manager.HasTextureSize(name));
    EXPECT_TRUE(first.IsDirty());

    std::string gone;
    {
        // The inner scope ends the area's life, which must take its texture along. The name is
        // copied out because the area is gone when it is checked.
        VarnixTextArea temporary;
        temporary.Create(0.0f, 0.0f, 0.1f, 0.1f);
        gone = temporary.GetTextureName();
        EXPECT_TRUE(manager.TextureExists(gone));
    }
    EXPECT_FALSE(manager.TextureExists(gone));

    // An area without pixels gets no texture and draws nothing.
    VarnixTextArea empty;
    // Zero width leaves no pixels whatever the height is. Draw still clears the dirty flag but
    // records no quad.
    empty.Create(0.0f, 0.0f, 0.0f, 0.1f);
    EXPECT_FALSE(empty.HasTexture());
    empty.Draw(nullptr);
    EXPECT_FALSE(empty.IsDirty());
    EXPECT_TRUE(manager.GetQuads().empty());
}

TEST_F(TextAreaTest, PowerOfTwoTexturesDrawOnlyTheirRecordedRegion) {
    // With this on, 38 rows are stored in a backing of 64, while a width of 256 is a power of two
    // already.
    manager.SetForcePowerOfTwo(true);
    VarnixTextArea area;
    Make(area, 256, 38);
    EXPECT_EQ(manager.GetBackingWidth(area.GetTextureName()), 256);
    EXPECT_EQ(manager.GetBackingHeight(area.GetTextureName()), 64);
    area.SetText("Hi");
    area.Draw(nullptr);
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    const Varnix2DQuad& quad = manager.GetQuads()[0];
    EXPECT_EQ(quad.textureName, area.GetTextureName());
    EXPECT_FLOAT_EQ(quad.uvs[Varnix2DCornerBottomRight][0], 1.0f);
    // The region stops at 38 / 64 = 0.59375, which keeps the 26 spare rows below the text out of
    // the quad.
    EXPECT_FLOAT_EQ(quad.uvs[Varnix2DCornerBottomRight][1], 38.0f / 64.0f);
    EXPECT_FLOAT_EQ(quad.uvs[Varnix2DCornerTopLeft][0], 0.0f);
    EXPECT_FLOAT_EQ(quad.uvs[Varnix2DCornerTopLeft][1], 0.0f);
    // The rectangle: top-left (0.1, 0.2) in device space.
    EXPECT_NEAR(quad.positions[Varnix2DCornerTopLeft][0], 2 * 0.1f - 1, 1e-5);
    // Device space runs from -1 to 1 with y pointing up, so 0.2 down the screen becomes 0.6, and
    // 0.1 across becomes -0.8.
    EXPECT_NEAR(quad.positions[Varnix2DCornerTopLeft][1], 1 - 2 * 0.2f, 1e-5);
    ExpectNothingWrittenOutsidePixels(manager, area.GetTextureName());
}

TEST_F(TextAreaTest, ChangesRenderOnceAndANewTextBlanksAtOnce) {
    VarnixTextArea area;
    Make(area, 100, 40);
    area.SetText("AB");
    area.Draw(nullptr);
    EXPECT_FALSE(area.IsDirty());
    EXPECT_FALSE(Glyph(area, 'A').Empty());

    // Setting the text it already has is no change, so it costs no new render.
    area.SetText("AB");
    EXPECT_FALSE(area.IsDirty());
    area.SetText("CD");
    EXPECT_TRUE(area.IsDirty());
    EXPECT_TRUE(FindInk(manager, area.GetTextureName()).Empty()); // blank until the next draw
    area.Draw(nullptr);
    EXPECT_FALSE(Glyph(area, 'C').Empty());
    EXPECT_TRUE(Glyph(area, 'A').Empty());

    // Without a font the texture keeps what it held; the flag is still cleared.
    area.SetFont(nullptr);
    area.Draw(nullptr);
    EXPECT_FALSE(area.IsDirty());
    EXPECT_FALSE(Glyph(area, 'C').Empty());
    // With no font Draw renders nothing, but the new text has already blanked the texture, so the
    // old C is gone.
    area.SetText("EF");
    area.Draw(nullptr);
    EXPECT_TRUE(FindInk(manager, area.GetTextureName()).Empty());
}

TEST_F(TextAreaTest, AlignmentPlacesTheFirstLine) {
    // AB is 12 pixels wide and one line is 10 high in an area of 100 x 40. Right therefore gives
    // 100 - 12 = 88 and bottom 40 - 10 = 30. A direction without a flag falls back to the left or
    // top edge, as the last two rows show.
    struct Case {
        int alignment;
        const char* text;
        int x; // cell origin of the first glyph ('A')
        int y;
    } cases[] = {
        {TextAlignLeft | TextAlignMiddle, "AB", 0, 15},
        {TextAlignCentre | TextAlignMiddle, "AB", 44, 15}, // (100 - 12) / 2, (40 - 10) / 2
        {TextAlignRight | TextAlignMiddle, "AB", 88, 15},
        {TextAlignCentre | TextAlignTop, "ABC", 41, 0}, // 82 / 2
        {TextAlignLeft | TextAlignBottom, "AB", 0, 30},
        {TextAlignLeft | TextAlignBandMiddle, "AB\nCD", 0, 5}, // (40 / 2) / 2 - 10 / 2
        {0, "AB", 0, 0},
        {TextAlignRight, "AB", 88, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        VarnixTextArea area;
        // A new area for each case keeps one alignment from leaving anything behind for the next.
        Make(area, 100, 40);
        area.SetAlignment(c.alignment);
        area.SetText(c.text);
        area.Draw(nullptr);
        const PixelBounds a = Glyph(area, 'A');
        EXPECT_EQ(a.left, c.x);
        EXPECT_EQ(a.top, c.y);
    }
}

TEST_F(TextAreaTest, FollowingLinesAlignOnTheirOwnWidths) {
    VarnixTextArea centred;
    Make(centred, 100, 40);
    centred.SetAlignment(TextAlignCentre | TextAlignTop);
    centred.SetText("AB\nCDEF");
    centred.Draw(nullptr);
    // The second line is measured by itself: its four glyphs take 24 pixels, so it starts further
    // left than the 44 that a line of two would get.
    EXPECT_EQ(Glyph(centred, 'C').left, 38); // (100 - 24) / 2
    EXPECT_EQ(Glyph(centred, 'C').top, 10);

    // Middle alone: no horizontal flag, so the next line goes on where the last one ended.
    VarnixTextArea middle;
    Make(middle, 100, 40);
    middle.SetAlignment(TextAlignMiddle);
    middle.SetText("AB\nCD");
    middle.Draw(nullptr);
    EXPECT_EQ(Glyph(middle, 'A').left, 0);
    // The middle is worked out from the first line alone: (40 - 10) / 2 = 15, where centring both
    // lines would give 10. The second line then follows 10 pixels lower.
    EXPECT_EQ(Glyph(middle, 'A').top, 15);
    EXPECT_EQ(Glyph(middle, 'C').left, 12);
    EXPECT_EQ(Glyph(middle, 'C').top, 25);
}

TEST_F(TextAreaTest, ColourCodesChangeTheAreasTextColour) {
    const VarnixColour blue(0.0f, 0.0f, 1.0f, 1.0f);
    VarnixTextArea area;
    Make(area, 100, 20);
    area.SetAlignment(TextAlignLeft | TextAlignTop);
    // The result tells whether the colour changed, so setting the same blue again returns false.
    EXPECT_TRUE(area.SetTextColour(blue));
    EXPECT_FALSE(area.SetTextColour(blue));
    EXPECT_TRUE(area.IsTextColourSet());
    // The g code turns the text green from b onwards, and the "!" code goes back to the colour set
    // before it, so c is blue again.
    area.SetText("a~gb~!c");
    area.Draw(nullptr);
    const std::string& name = area.GetTextureName();
    // Codes take no room: a at 0, b at 6, c at 12, one ink row down.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 2), 0, 0, 255, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 8, 2), 0, 255, 0, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 14, 2), 0, 0, 255, 255));
    // Three glyphs of 6 pixels end at 18, so this pixel lies past the text and must be clear.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 19, 2), 0, 0, 0, 0));
    EXPECT_EQ(area.GetTextColour(), blue);

    // An unclosed code leaves the colour green for every later render.
    area.SetText("a~gb");
    area.Draw(nullptr);
    EXPECT_EQ(area.GetTextColour(), VarnixColour::Green());
    // This text holds no code, yet it is drawn green, because the colour left by the earlier
    // render is stored in the area.
    area.SetText("x");
    area.Draw(nullptr);
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(name, 2, 2), 0, 255, 0, 255));
}

TEST_F(TextAreaTest, WithoutATextColourCodesVanishAndGlyphsKeepTheirColours) {
    VarnixTextArea area;
    Make(area, 100, 20);
    area.SetAlignment(TextAlignLeft | TextAlignTop);
    area.SetText("a~gb~");
    area.Draw(nullptr);
    EXPECT_EQ(Glyph(area, 'a').left, 0);
    EXPECT_EQ(Glyph(area, 'b').left, 6);
    EXPECT_TRUE(Glyph(area, '~').Empty()); // a trailing '~' draws nothing
    EXPECT_TRUE(Glyph(area, 'g').Empty());
    // Two glyphs of 6 pixels end at 12. The right bound is exclusive, so neither the codes nor the
    // trailing '~' added any ink.
    EXPECT_EQ(FindInk(manager, area.GetTextureName()).right, 12);
    // The pixel keeps the sheet's own colour, whose red byte here is the character's code, so no
    // tint was applied.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(area.GetTextureName(), 7, 2), 'b', 0x40, 0x80, 255));
    // The code still changed the stored colour.
    EXPECT_EQ(area.GetTextColour(), VarnixColour::Green());
    // A code changes the stored colour but does not count as setting one, so glyphs go on being
    // drawn untinted.
    EXPECT_FALSE(area.IsTextColourSet());
}

TEST_F(TextAreaTest, ShowTailKeepsTheEndOfAWideText) {
    VarnixTextArea area;
    Make(area, 24, 20); // four glyphs wide
    area.SetAlignment(TextAlignLeft | TextAlignTop);
    area.SetShowTail(true);
    area.SetText("ABCDEFG");
    area.Draw(nullptr);
    // Seven glyphs need 42 pixels where 24 are there. The last four fit exactly, so C is dropped
    // and D moves to the left edge.
    EXPECT_TRUE(Glyph(area, 'C').Empty());
    EXPECT_EQ(Glyph(area, 'D').left, 0);
    EXPECT_EQ(Glyph(area, 'G').left, 18);

    area.SetShowTail(false);
    // The text itself has not changed, so the mark makes sure that the next Draw renders it again.
    area.MarkDirty();
    area.Draw(nullptr);
    EXPECT_EQ(Glyph(area, 'A').left, 0);
    EXPECT_EQ(Glyph(area, 'D').left, 18);
    EXPECT_TRUE(Glyph(area, 'E').Empty()); // cut at the right edge
}

TEST_F(TextAreaTest, WordWrapMovesWordsDownAndIgnoresVerticalFlags) {
    VarnixTextArea area;
    // Each word takes 18 pixels and the space 4, so the line is 4 pixels too wide and the second
    // word has to move down.
    Make(area, 36, 40); // "one two" needs 40
    area.SetAlignment(TextAlignLeft | TextAlignMiddle);
    area.SetWordWrap(true);
    area.SetText("one two");
    area.Draw(nullptr);
    EXPECT_EQ(Glyph(area, 'o').left, 0);
    // The middle flag would put a line at 15. With wrapping on, the text starts at the top
    // instead.
    EXPECT_EQ(Glyph(area, 'o').top, 0);
    EXPECT_EQ(Glyph(area, 't').left, 0);
    EXPECT_EQ(Glyph(area, 't').top, 10);

    area.SetWordWrap(false);
    // No MarkDirty is needed here: switching wrapping off is itself enough to make this Draw
    // render again.
    area.Draw(nullptr);
    EXPECT_EQ(Glyph(area, 'o').top, 15);
    // On a single line the second word starts after three glyphs and a space: 18 + 4 = 22.
    EXPECT_EQ(Glyph(area, 't').left, 22);
}

TEST_F(TextAreaTest, TabsAndSpacesAdvanceWithoutDrawing) {
    VarnixTextArea area;
    Make(area, 100, 20);
    area.SetAlignment(TextAlignLeft | TextAlignTop);
    area.SetText("A\tB C");
    area.Draw(nullptr);
    // A takes 6 pixels and the tab 8. After B another 6 and a space of 4 bring C to 24.
    EXPECT_EQ(Glyph(area, 'B').left, 6 + 8);
    EXPECT_EQ(Glyph(area, 'C').left, 6 + 8 + 6 + 4);
}

TEST_F(TextAreaTest, BackgroundsAreTiledAndCutToTheArea) {
    // A background much larger than the area, and one smaller that is tiled.
    VarnixImage large(64, 64, VarnixPixelFormat::BGRA8);
    VarnixImage small(4, 3, VarnixPixelFormat::RGBA8);
    // Each pixel stores its own coordinates in red and green, so a pixel read back tells which
    // source pixel it came from. The two images differ in pixel format, so the channel order has
    // to be converted as well.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            large.SetPixel(x, y, VarnixColour8{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            small.SetPixel(x, y, VarnixColour8{static_cast<uint8_t>(100 + x), static_cast<uint8_t>(y), 9, 255});
    manager.AddImageFile("Large.png", large);
    manager.AddImageFile("Small.png", small);
    // Padding makes a texture row longer in memory than its pixels. Code that took rows to be
    // packed tightly would write into the padding and be noticed.
    manager.SetRowPaddingBytes(32);

    VarnixTextArea big;
    Make(big, 16, 8);
    big.SetBackgroundImage("Large.png");
    // The image is loaded as a texture when it is set, before the area is drawn.
    EXPECT_TRUE(manager.TextureExists("Large.png"));
    // A space renders without ink, which leaves just the background to look at.
    big.SetText(" ");
    big.Draw(nullptr);
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(big.GetTextureName(), 0, 0), 0, 0, 7, 255));
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(big.GetTextureName(), 15, 7), 15, 7, 7, 255));
    ExpectNothingWrittenOutsidePixels(manager, big.GetTextureName());

    VarnixTextArea tiled;
    Make(tiled, 10, 7);
    tiled.SetBackgroundImage("Small.png");
    tiled.SetText(" ");
    tiled.Draw(nullptr);
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(tiled.GetTextureName(), 9, 6), 101, 0, 9, 255)); // (9 % 4, 6 % 3)
    // Column 4 is the first of the second tile, so it repeats source column 0, while row 2 is
    // still inside the first tile.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(tiled.GetTextureName(), 4, 2), 100, 2, 9, 255));
    ExpectNothingWrittenOutsidePixels(manager, tiled.GetTextureName());

    // A texture made in memory serves as a background as well; a missing one leaves it clear.
    manager.AddTexture("Memory.png", 2, 2);
    VarnixPixelBox box;
    // The box may be written between lock and unlock. If the lock fails, the test ends here,
    // before the box is used.
    ASSERT_TRUE(manager.LockTexture("Memory.png", box));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            VarnixPackColour(VarnixColour(1.0f, 0.0f, 1.0f, 1.0f), box.Row(y) + x * box.bytesPerPixel, box.format);
    manager.UnlockTexture("Memory.png");
    VarnixTextArea fromTexture;
    Make(fromTexture, 5, 5);
    fromTexture.SetBackgroundImage("Memory.png");
    fromTexture.SetText(" ");
    fromTexture.Draw(nullptr);
    // The 2 x 2 texture has to repeat to reach the last pixel of a 5 x 5 area.
    EXPECT_TRUE(SamePixel(manager.GetTexturePixel(fromTexture.GetTextureName(), 4, 4), 255, 0, 255, 255));

    VarnixTextArea missing;
    Make(missing, 5, 5);
    missing.SetBackgroundImage("Missing.png");
    missing.SetText(" ");
    missing.Draw(nullptr);
    EXPECT_TRUE(FindInk(manager, missing.GetTextureName()).Empty());
}

TEST_F(TextAreaTest, GlyphsCutAtEveryEdgeNeverWritePastTheRows) {
    manager.SetRowPaddingBytes(64);
    // Negative and positive offsets push the text over the sides, and two lines of 10 pixels
    // cannot both fit into 12 rows, so glyphs are cut in both directions.
    for (int offset : {-13, -3, 0, 5, 17}) {
        SCOPED_TRACE(offset);
        VarnixTextArea area;
        Make(area, 20, 12);
        area.SetAlignment(TextAlignRight | TextAlignBottom);
        area.SetTextOffsetX(offset);
        area.SetText("WWWWW\nW W\tW");
        area.Draw(nullptr);
        // Ink is demanded only for the unshifted text. The other offsets just have to stay inside
        // the pixel rows.
        if (offset == 0) {
            EXPECT_FALSE(FindInk(manager, area.GetTextureName()).Empty());
        }
        ExpectNothingWrittenOutsidePixels(manager, area.GetTextureName());
    }
}

TEST_F(TextAreaTest, DrawsCarryAlphaOptionsAndPlacement) {
    VarnixTextArea area;
    Make(area, 64, 32);
    area.SetText("A");
    area.SetAlpha(0.5f);
    area.Draw(nullptr, 70);
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    EXPECT_FLOAT_EQ(manager.GetQuads()[0].alpha, 0.5f);
    EXPECT_EQ(manager.GetQuads()[0].renderQueueGroup, 70);

    Varnix2DDrawOptions options;
    options.alpha = 0.25f;
    manager.BeginFrame();
    // Options replace the area's own alpha rather than multiply it: the quad carries 0.25, not 0.5
    // x 0.25 = 0.125.
    area.Draw(&options);
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    EXPECT_FLOAT_EQ(manager.GetQuads()[0].alpha, 0.25f);

    // At pixel size: the top-left corner lands on the area's position.
    manager.BeginFrame();
    area.SetAlpha(1.0f);
    area.DrawAtPixelSize(nullptr);
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    EXPECT_NEAR(manager.GetQuads()[0].positions[Varnix2DCornerTopLeft][0], 2 * 0.1f - 1, 1e-5);
    EXPECT_NEAR(manager.GetQuads()[0].positions[Varnix2DCornerTopLeft][1], 1 - 2 * 0.2f, 1e-5);

    // Clipped: cutting 10 pixels off the left starts the region at u = 10 / 64.
    manager.BeginFrame();
    // The screen is 1024 pixels wide, so the clip's left edge lies 10 pixels inside the area. The
    // other three bounds are the screen's edges and cut nothing.
    area.DrawClipped(nullptr, 0.1f + 10.0f / 1024.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(manager.GetQuads().size(), 1u);
    EXPECT_NEAR(manager.GetQuads()[0].uvs[Varnix2DCornerTopLeft][0], 10.0f / 64.0f, 1e-5);
}

TEST_F(TextAreaTest, SetCentreMovesThroughTheVirtualPosition) {
    struct Tracking : VarnixTextArea {
        int moves = 0;
        // Counts each call and passes it on, so the area really moves while the test learns
        // whether the virtual method was used.
        void SetPosition(float x, float y) override {
            ++moves;
            VarnixTextArea::SetPosition(x, y);
        }
    } area;
    area.Create(0.0f, 0.0f, 0.5f, 0.25f);
    // An area of 0.5 x 0.25 at the origin has its centre here already, so SetPosition must not be
    // called.
    area.SetCentre(0.25f, 0.125f); // already there
    EXPECT_EQ(area.moves, 0);
    area.SetCentre(0.5f, 0.5f);
    EXPECT_EQ(area.moves, 1);
    // The corner is the centre less half the size: 0.5 - 0.25 = 0.25 across and 0.5 - 0.125 =
    // 0.375 down.
    EXPECT_FLOAT_EQ(area.GetRect().x, 0.25f);
    EXPECT_FLOAT_EQ(area.GetRect().y, 0.375f);
    EXPECT_FALSE(area.MousePressed(OIS::MouseEvent(nullptr, OIS::MouseState()), OIS::MB_Left));
}
