// A text written in a colour, in a font whose ini file says its sheet's black is a rim ("[Rim]",
// the stand-in fonts that carry one), takes the rim colour (white or black, whichever stands out
// more from the text colour; none for letters in black or white) where the sheet is black, and the text colour everywhere else
// (whatever colour the sheet has there). A font that does not say so (every font of the original
// art) draws every pixel of its glyphs in the text colour.
#include "engine/RecordingDrawManager.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixTextArea.h"
#include "engine/VarnixUtilities.h"
#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

struct RimCase {
    uint8_t text[3];
    uint8_t rim; // 255 white, 0 black
};

// Line colours from the darkest to the lightest, and the greys on either side of the turn (white
// stands out more from a colour of luminance up to about 0.18, black from a lighter one).
const RimCase Cases[] = {
    {{0, 5, 135}, 255},   {{0, 0, 254}, 255},     {{174, 0, 0}, 255},   {{1, 102, 34}, 255}, {{107, 52, 32}, 255},
    {{98, 60, 109}, 255}, {{117, 117, 117}, 255}, {{119, 119, 119}, 0}, {{255, 0, 0}, 0},    {{136, 136, 136}, 0},
    {{255, 255, 0}, 0},   {{255, 255, 255}, 0},   {{0, 0, 0}, 255},
};

VarnixColour ColourOf(const uint8_t c[3]) {
    return VarnixColour(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f);
}

class TextAreaRimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ini font's 256 cells of 4 x 1 pixels in 16 columns; 'A' (65: row 4, column 1) four
        // pixels across: white, black, a colour and clear.
        VarnixImage sheet(64, 16, VarnixPixelFormat::RGBA8);
        sheet.SetPixel(4, 4, {255, 255, 255, 255});
        sheet.SetPixel(5, 4, {0, 0, 0, 255});
        sheet.SetPixel(6, 4, {1, 64, 128, 255});
        sheet.SetPixel(7, 4, {255, 255, 255, 0});
        manager.AddImageFile("Rim.png", sheet);
        ASSERT_TRUE(Load(font, true));
        ASSERT_TRUE(font.HasRim());
    }
    static bool Load(VarnixBitmapFont& into, bool rim) {
        {
            std::ofstream out("Rim.ini", std::ios::binary);
            out << "[Font]\nRim.png\n" << (rim ? "[Rim]\n" : "") << "[Widths]\n65=4\n";
        }
        return into.LoadIniFile("Rim.ini");
    }
    // The area's texture after writing "A" at its top left, in `colour` when given.
    void Write(VarnixTextArea& area, const uint8_t* colour) {
        area.SetFont(&font);
        area.Create(0.0f, 0.0f, 8.0f / PixelBasisWidth, 8.0f / PixelBasisHeight);
        area.SetAlignment(TextAlignLeft | TextAlignTop);
        if (colour) area.SetTextColour(ColourOf(colour));
        area.SetText("A");
        area.Draw(nullptr);
    }

    TempGameRoot root;
    RecordingDrawManager manager;
    VarnixBitmapFont font;
};

} // namespace

TEST_F(TextAreaRimTest, TheRimIsWhiteOrBlackWhicheverStandsOutMoreFromTheTextColour) {
    for (const RimCase& c : Cases) {
        SCOPED_TRACE(std::to_string(c.text[0]) + "," + std::to_string(c.text[1]) + "," + std::to_string(c.text[2]));
        const VarnixColour rim = VarnixTextArea::RimColour(ColourOf(c.text));
        const float expected = c.rim / 255.0f;
        EXPECT_EQ(rim, VarnixColour(expected, expected, expected, 1.0f));
    }
}

TEST_F(TextAreaRimTest, TheSheetsBlackTakesTheRimAndEveryOtherColourTheTextColour) {
    for (const RimCase& c : Cases) {
        SCOPED_TRACE(std::to_string(c.text[0]) + "," + std::to_string(c.text[1]) + "," + std::to_string(c.text[2]));
        VarnixTextArea area;
        Write(area, c.text);
        const std::string& name = area.GetTextureName();
        const VarnixColour8 white = manager.GetTexturePixel(name, 0, 0), black = manager.GetTexturePixel(name, 1, 0),
                            coloured = manager.GetTexturePixel(name, 2, 0), clear = manager.GetTexturePixel(name, 3, 0);
        // White in the sheet: the text colour, to the byte.
        EXPECT_EQ(white.r, c.text[0]);
        EXPECT_EQ(white.g, c.text[1]);
        EXPECT_EQ(white.b, c.text[2]);
        EXPECT_EQ(white.a, 255);
        // Black: the rim, but for letters in black or white, the rim's own tones, which take none.
        const bool takesRim = !(c.text[0] == c.text[1] && c.text[1] == c.text[2] && (c.text[0] == 0 || c.text[0] == 255));
        const uint8_t blackDrawn[3] = {takesRim ? c.rim : c.text[0], takesRim ? c.rim : c.text[1],
                                       takesRim ? c.rim : c.text[2]};
        EXPECT_EQ(black.r, blackDrawn[0]);
        EXPECT_EQ(black.g, blackDrawn[1]);
        EXPECT_EQ(black.b, blackDrawn[2]);
        EXPECT_EQ(black.a, 255);
        // Any other colour: the text colour.
        EXPECT_EQ(coloured.r, c.text[0]);
        EXPECT_EQ(coloured.g, c.text[1]);
        EXPECT_EQ(coloured.b, c.text[2]);
        EXPECT_EQ(clear.a, 0);
    }
}

TEST_F(TextAreaRimTest, WithoutATextColourTheGlyphsKeepTheSheetsColours) {
    VarnixTextArea area;
    Write(area, nullptr);
    const std::string& name = area.GetTextureName();
    const VarnixColour8 white = manager.GetTexturePixel(name, 0, 0), black = manager.GetTexturePixel(name, 1, 0);
    EXPECT_EQ(white.r, 255);
    EXPECT_EQ(white.b, 255);
    EXPECT_EQ(black.r, 0);
    EXPECT_EQ(black.g, 0);
    EXPECT_EQ(black.a, 255);
}

// Without the rim section the same sheet draws its black in the text colour, as every other pixel.
TEST_F(TextAreaRimTest, AFontThatDoesNotSayItHasARimDrawsItsBlackInTheTextColour) {
    VarnixBitmapFont plain;
    ASSERT_TRUE(Load(plain, false));
    EXPECT_FALSE(plain.HasRim());
    for (const RimCase& c : Cases) {
        SCOPED_TRACE(std::to_string(c.text[0]) + "," + std::to_string(c.text[1]) + "," + std::to_string(c.text[2]));
        VarnixTextArea area;
        area.SetFont(&plain);
        area.Create(0.0f, 0.0f, 8.0f / PixelBasisWidth, 8.0f / PixelBasisHeight);
        area.SetAlignment(TextAlignLeft | TextAlignTop);
        area.SetTextColour(ColourOf(c.text));
        area.SetText("A");
        area.Draw(nullptr);
        const VarnixColour8 black = manager.GetTexturePixel(area.GetTextureName(), 1, 0);
        EXPECT_EQ(black.r, c.text[0]);
        EXPECT_EQ(black.g, c.text[1]);
        EXPECT_EQ(black.b, c.text[2]);
        EXPECT_EQ(black.a, 255);
    }
    // Loading another font file forgets the rim the last one had.
    ASSERT_TRUE(Load(font, false));
    EXPECT_FALSE(font.HasRim());
}
