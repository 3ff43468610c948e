/*
 * Loads bitmap fonts through the four loaders (a description file, an ini file, a sheet in memory,
 * an image file) and checks the cell size, widths, rectangles and line height that come out. The
 * fixture lends the loaders a recording draw manager that knows images by name, collects log lines
 * and drops message boxes left from before. A load that succeeds is checked through the getters,
 * and a load that fails must return false and leave an empty font. The two file loaders also have
 * to show exactly one message box per failure, and taking the boxes empties the list, so the next
 * case counts from zero.
 */
#include "engine/VarnixBitmapFont.h"

#include "engine/RecordingDrawManager.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/TempGameRoot.h"
#include "support/TestGlyphSheets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The log sink captures this fixture, so it must be taken out again before the fixture dies.
// TearDown does that by putting the earlier sink back.
class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops boxes that an earlier test left behind. The tests count boxes exactly, so a
        // leftover would fail them.
        Platform::TakeShownMessageBoxes();
        oldSink = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
        // 8 x 10 cells, 16 columns, 6 rows: a 128 x 60 sheet.
        manager.AddImageFile("Sheet.png", sheet.Build());
    }
    void TearDown() override {
        Platform::SetLogSink(oldSink);
        Platform::TakeShownMessageBoxes();
    }
    // Binary mode keeps "\r\n" and "\n" byte for byte on all platforms, which the line-end case
    // needs. The stream closes on return, so a loader can read the whole text at once, and a
    // second call replaces the old text.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream out(name, std::ios::binary);
        out << text;
    }
    // The state a failed load has to leave behind: zero sizes, an empty rectangle and no sheet, so
    // no value of a half-read font shows through.
    static void ExpectEmpty(const VarnixBitmapFont& font) {
        EXPECT_TRUE(font.IsEmpty());
        EXPECT_EQ(font.GetLineHeight(), 0);
        EXPECT_EQ(font.GetGlyphWidth('A'), 0);
        EXPECT_TRUE(font.GetGlyphRect('A').IsEmpty());
        EXPECT_FALSE(font.HasGlyphSheet());
    }

    TempGameRoot root;
    RecordingDrawManager manager;
    TestGlyphSheet sheet;
    std::vector<std::string> log;
    Platform::LogSink oldSink;
};

// The values of a font of 4 glyphs from 'A' in 2 columns, widths 5 6 7 8.
void ExpectFourGlyphFont(const VarnixBitmapFont& font) {
    // Sheet.png is 128 x 60 and the font has 2 columns, so a width derived from the sheet would be
    // 64. Getting 8 shows that the cell size is taken from the description.
    EXPECT_EQ(font.GetCellWidth(), 8);
    EXPECT_EQ(font.GetCellHeight(), 10);
    EXPECT_EQ(font.GetGlyphCount(), 4);
    EXPECT_EQ(font.GetColumns(), 2);
    EXPECT_EQ(font.GetFirstCharacter(), 'A');
    EXPECT_TRUE(font.HasGlyphSheet());
    EXPECT_EQ(font.GetGlyphWidth('A'), 5);
    EXPECT_EQ(font.GetGlyphWidth('B'), 6);
    EXPECT_EQ(font.GetGlyphWidth('C'), 7);
    EXPECT_EQ(font.GetGlyphWidth('D'), 8);
    // Without a trim the line height is the full cell height.
    EXPECT_EQ(font.GetLineHeight(), 10);
}

} // namespace

// The values come in a fixed order: cell width, cell height, glyph count, columns, first
// character, sheet name, then one width per glyph. Spaces, tabs, commas and line ends all separate
// them, and a line that starts with # is skipped, so all four texts must give the same font.
TEST_F(BitmapFontTest, DescriptionFileLayoutDoesNotMatter) {
    const std::string files[] = {
        "8\n10\n4\n2\n65\nSheet.png\n5\n6\n7\n8\n", "# a comment line\n8 10,4\t2\n\n#another\n65 Sheet.png 5\n6,7\n8\n",
        "8 10 4 2 65 Sheet.png 5 6 7 8 99 99 99\n",                     // extra widths are ignored
        "8\r\n10\r\n4\r\n2\r\n65\r\nSheet.png\r\n5\r\n6\r\n7\r\n8\r\n", // Windows line ends
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        Write("Font.fnt", text);
        // A new font for each text, so that values from the round before cannot hide a failed
        // read.
        VarnixBitmapFont font;
        EXPECT_TRUE(font.LoadDescriptionFile("Font.fnt"));
        ExpectFourGlyphFont(font);
    }
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
}

// The default sheet holds 96 glyphs from code 32 in 16 columns, so codes 32 to 127 have a glyph
// and the index is the code minus 32.
TEST_F(BitmapFontTest, GlyphLookupAndRectangles) {
    VarnixBitmapFont font;
    ASSERT_TRUE(sheet.LoadInto(font));
    // Below the first character and at first + count there is no glyph.
    EXPECT_EQ(font.GetGlyphWidth(31), 0);
    // 32 + 96 is 128, which becomes -128 where char is signed. Read as signed or unsigned, it has
    // to fall outside the font.
    EXPECT_EQ(font.GetGlyphWidth(static_cast<char>(32 + 96)), 0);
    EXPECT_EQ(font.GetGlyphWidth(static_cast<char>(-56)), 0); // a code above 127 as a signed byte
    // Code 127 has index 95, the last glyph, so the upper bound is checked from both sides.
    EXPECT_EQ(font.GetGlyphWidth(32 + 95), 6);
    // Glyph 17 of a 16-column font: second row, second column.
    const VarnixGlyphRect rect = font.GetGlyphRect(static_cast<char>(32 + 17));
    // 17 is 1 * 16 + 1, so the cell starts at 1 * 8 across and 1 * 10 down. The right edge is 8 +
    // 6 = 14 and not 16, because the rectangle is as wide as the glyph, not the cell.
    EXPECT_EQ(rect.left, 8);
    EXPECT_EQ(rect.top, 10);
    EXPECT_EQ(rect.right, 14);
    EXPECT_EQ(rect.bottom, 20);
    EXPECT_TRUE(font.GetGlyphRect(31).IsEmpty());
    // The text width is the plain sum of the glyph widths, 20 here, with nothing added between
    // glyphs.
    EXPECT_EQ(font.GetTextWidth("iW $"), 3 + 8 + 4 + 5);
    EXPECT_EQ(font.GetLineHeight(), 10);
    EXPECT_FALSE(font.GetStyleFlag());
}

TEST_F(BitmapFontTest, IniFileSkipsSectionsAndReadsCodeWidthPairs) {
    // 256 glyphs in 16 columns: a 128 x 160 sheet gives 8 x 10 cells.
    manager.AddImageFile("Ini.png", 128, 160);
    // The first line that is not a section header names the sheet, and the rest are code=width
    // pairs. Codes 300 and -1 lie outside 0 to 255 and are passed over without failing the load,
    // and blanks around the equals sign are allowed.
    Write("Font.ini", "[Font]\nIni.png\n[Widths]\n65=12\n32=5\n300=9\n-1=9\n66 = 7\n");
    VarnixBitmapFont font;
    EXPECT_TRUE(font.LoadIniFile("Font.ini"));
    EXPECT_EQ(font.GetGlyphCount(), 256);
    EXPECT_EQ(font.GetColumns(), 16);
    EXPECT_EQ(font.GetFirstCharacter(), 0);
    EXPECT_EQ(font.GetCellWidth(), 8);
    EXPECT_EQ(font.GetCellHeight(), 10);
    // A width of 12 is kept although the cell is only 8 pixels wide.
    EXPECT_EQ(font.GetGlyphWidth('A'), 12);
    EXPECT_EQ(font.GetGlyphWidth(' '), 5);
    EXPECT_EQ(font.GetGlyphWidth('B'), 7);
    // A code without a pair in the file has width 0.
    EXPECT_EQ(font.GetGlyphWidth('C'), 0);
    // 'A' is glyph 65: row 4, column 1.
    const VarnixGlyphRect rect = font.GetGlyphRect('A');
    // 65 is 4 * 16 + 1, so left is 1 * 8 and top is 4 * 10.
    EXPECT_EQ(rect.left, 8);
    EXPECT_EQ(rect.top, 40);
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
}

// Trimming cuts the rows above and below the ink from all cells alike. With ink in rows 3 to 20 of
// a 24-row cell, the top loses 3 rows, the bottom 24 - 21 = 3, and the line height becomes 18.
TEST_F(BitmapFontTest, TrimEmptyRowsMeasuresInkOverAllGlyphs) {
    TestGlyphSheet tall;
    tall.cellHeight = 24;
    tall.inkTop = 3;
    tall.inkBottom = 21; // rows 3 .. 20
    VarnixBitmapFont font;
    ASSERT_TRUE(tall.LoadInto(font));
    font.TrimEmptyRows(1, 0);
    EXPECT_EQ(font.GetTopTrim(), 3);
    EXPECT_EQ(font.GetBottomTrim(), 3);
    EXPECT_EQ(font.GetLineHeight(), 18);
    // '!' is in the first row of the sheet, so its top is 0 plus the top trim. The trim moves the
    // rectangles as well as the line height.
    EXPECT_EQ(font.GetGlyphRect('!').top, 3);
    EXPECT_EQ(font.GetGlyphRect('!').Height(), 18);

    VarnixBitmapFont margined;
    ASSERT_TRUE(tall.LoadInto(margined));
    // The second argument is a margin of empty rows to keep: 3 empty rows less 2 leaves a trim of
    // 1 at each end.
    margined.TrimEmptyRows(1, 2);
    EXPECT_EQ(margined.GetTopTrim(), 1);
    EXPECT_EQ(margined.GetBottomTrim(), 1);
    margined.TrimEmptyRows(1, 5); // rows below the margin: no trim
    // 3 - 5 would be negative and is held at 0. The trim of 1 set before is replaced, not added
    // to.
    EXPECT_EQ(margined.GetTopTrim(), 0);
    EXPECT_EQ(margined.GetBottomTrim(), 0);

    // A sheet without one visible pixel keeps its cells (never a negative line height).
    TestGlyphSheet blank = tall;
    // The ink range excludes its bottom row, so 0 to 0 means no ink at all.
    blank.inkTop = blank.inkBottom = 0;
    VarnixBitmapFont empty;
    ASSERT_TRUE(blank.LoadInto(empty));
    empty.TrimEmptyRows(1, 0);
    EXPECT_EQ(empty.GetLineHeight(), 24);

    // Sheets without alpha are left alone; empty fonts too.
    TestGlyphSheet rgb = tall;
    rgb.format = VarnixPixelFormat::RGB8;
    VarnixBitmapFont opaque;
    ASSERT_TRUE(rgb.LoadInto(opaque));
    opaque.TrimEmptyRows(1, 0);
    EXPECT_EQ(opaque.GetLineHeight(), 24);
    VarnixBitmapFont none;
    none.TrimEmptyRows(1, 0);
    EXPECT_EQ(none.GetLineHeight(), 0);
}

// These loaders get no cell size and derive it from the sheet: 100 / 10 columns is 10 wide, and 10
// glyphs in 10 columns make one row, so the cell is the full 12 high.
TEST_F(BitmapFontTest, CompiledInDigitFontsAndTheirLimits) {
    VarnixImage digits(100, 12, VarnixPixelFormat::BGRA8);
    const int widths[10] = {9, 5, 9, 9, 9, 9, 9, 9, 9, 9};
    VarnixBitmapFont font;
    ASSERT_TRUE(font.LoadFromSheet(digits, 10, 10, '0', widths));
    EXPECT_EQ(font.GetCellWidth(), 10);
    EXPECT_EQ(font.GetCellHeight(), 12);
    EXPECT_EQ(font.GetGlyphWidth('1'), 5);
    EXPECT_EQ(font.GetGlyphRect('3').left, 30);

    // From an image file, and loading again replaces everything.
    manager.AddImageFile("Digits.png", digits);
    ASSERT_TRUE(font.LoadFromImage("Digits.png", 5, 5, '0', widths));
    EXPECT_EQ(font.GetGlyphCount(), 5);
    // The same 100 pixels over 5 columns give cells of 20. '7' had a glyph in the first font, but
    // its index 7 now lies past the 5 glyphs, so its width is 0.
    EXPECT_EQ(font.GetCellWidth(), 20);
    EXPECT_EQ(font.GetGlyphWidth('7'), 0);

    struct Bad {
        const char* what;
        int glyphCount;
        int columns;
        const int* widths;
    } bad[] = {
        {"fewer glyphs than columns (no cell height)", 5, 10, widths},
        {"no glyphs", 0, 1, widths},
        {"no columns", 10, 0, widths},
        {"negative columns", 10, -2, widths},
        {"no width table", 10, 10, nullptr},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        VarnixBitmapFont broken;
        EXPECT_FALSE(broken.LoadFromSheet(digits, b.glyphCount, b.columns, '0', b.widths));
        ExpectEmpty(broken);
    }
    VarnixBitmapFont missing;
    EXPECT_FALSE(missing.LoadFromImage("NoSuchDigits.png", 10, 10, '0', widths));
    ExpectEmpty(missing);
    // The log is shared by the whole test, so this asks for some line from the failures above, not
    // for one from each.
    EXPECT_FALSE(log.empty());
}

// Cells too narrow for the width table are reported in the log but do not fail the load. 178 / 10
// gives 17 with 8 pixels over, and digit 9 then starts at 9 * 17 = 153.
TEST_F(BitmapFontTest, ADigitSheetWhoseCellsAreNarrowerThanAGlyphIsToldButLoads) {
    // Ten cells of 17 pixels; the width table's widest glyph is 21.
    manager.AddImageFile("Ladder.png", VarnixImage(178, 29, VarnixPixelFormat::BGRA8));
    const int wide[10] = {20, 9, 16, 15, 20, 18, 21, 18, 20, 21};
    VarnixBitmapFont font;
    ASSERT_TRUE(font.LoadFromImage("Ladder.png", 10, 10, '0', wide));
    EXPECT_EQ(font.GetGlyphRect('9').left, 153);
    // Stops the test when the count is wrong, since the next line reads log[0].
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "VarnixBitmapFont: the cells of 'Ladder.png' are 17 pixels wide, narrower than its widest glyph (21)");

    // Cells as wide as the widest glyph say nothing.
    log.clear();
    manager.AddImageFile("Ladder.png", VarnixImage(210, 29, VarnixPixelFormat::BGRA8));
    // 210 / 10 is 21, equal to the widest glyph, so the limit itself gives no message. The image
    // was added again under the same name, and this load has to see the new one.
    ASSERT_TRUE(font.LoadFromImage("Ladder.png", 10, 10, '0', wide));
    // The streamed log[0] is evaluated only when the check fails, that is when the log has a line.
    EXPECT_TRUE(log.empty()) << log[0];
}

// Each broken file must give its own message. The counts of 10^9 and beyond int have to be refused
// as glyph counts, although their files hold few widths or none, so the count is judged before the
// widths are missed.
TEST_F(BitmapFontTest, BadDescriptionFilesShowTheFontLoadErrorBox) {
    struct Case {
        const char* what;
        const char* text; // nullptr: the file does not exist
        const char* message;
    } cases[] = {
        {"missing file", nullptr, "Cannot locate Font Description File: Font.fnt"},
        {"glyph count 0", "8 10 0 2 65 Sheet.png\n", "Invalid glyph count in Font Description File: Font.fnt"},
        {"glyph count -5", "8 10 -5 2 65 Sheet.png\n", "Invalid glyph count in Font Description File: Font.fnt"},
        {"glyph count 10^9", "8 10 1000000000 2 65 Sheet.png 1 2 3\n",
         "Invalid glyph count in Font Description File: Font.fnt"},
        {"glyph count beyond int", "8 10 99999999999999999999 2 65 Sheet.png\n",
         "Invalid glyph count in Font Description File: Font.fnt"},
        {"0 columns", "8 10 4 0 65 Sheet.png 5 6 7 8\n", "Invalid column count in Font Description File: Font.fnt"},
        {"0 cell width", "0 10 4 2 65 Sheet.png 5 6 7 8\n", "Invalid cell size in Font Description File: Font.fnt"},
        {"huge cell height", "8 100000 4 2 65 Sheet.png 5 6 7 8\n",
         "Invalid cell size in Font Description File: Font.fnt"},
        {"missing sheet", "8 10 4 2 65 NoSuch.png 5 6 7 8\n",
         "Cannot load Font Image NoSuch.png of Font Description File: Font.fnt"},
        {"ends before the sheet", "8 10 4 2\n", "Incomplete Font Description File: Font.fnt"},
        {"empty file", "", "Incomplete Font Description File: Font.fnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the file of the case before, so that a case without text really has no file.
        // When there is nothing to remove, the failed call does no harm.
        std::remove("Font.fnt");
        if (c.text != nullptr) Write("Font.fnt", c.text);
        VarnixBitmapFont font;
        EXPECT_FALSE(font.LoadDescriptionFile("Font.fnt"));
        ExpectEmpty(font);
        const auto boxes = Platform::TakeShownMessageBoxes();
        // A wrong count ends the whole test here, because the checks below read boxes[0].
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Font Load Error");
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].icon, Platform::MessageBoxIcon::Error);
    }
}

// Widths outside the range do not refuse the file as a bad cell size does. They are pulled to the
// nearest limit: 1000000000 becomes MaxCellSize and -7 becomes 0.
TEST_F(BitmapFontTest, OutOfRangeWidthsAreHeldToACellSize) {
    Write("Font.fnt", "8 10 4 2 65 Sheet.png 1000000000 -7 6 7\n");
    VarnixBitmapFont font;
    ASSERT_TRUE(font.LoadDescriptionFile("Font.fnt"));
    EXPECT_EQ(font.GetGlyphWidth('A'), VarnixBitmapFont::MaxCellSize);
    // A million glyphs at the largest width: a sum that wrapped round could come out negative.
    EXPECT_EQ(font.GetGlyphWidth('B'), 0);
    // A long text of wide glyphs does not overflow its width.
    EXPECT_GT(font.GetTextWidth(std::string(1000000, 'A')), 0);
}

TEST_F(BitmapFontTest, BadIniFilesShowTheUhOhBox) {
    // 15 / 16 is 0 in whole numbers, so this sheet cannot give a cell width.
    manager.AddImageFile("Tiny.png", 15, 160); // narrower than 16 columns
    struct Case {
        const char* what;
        const char* text;
    } cases[] = {
        {"missing file", nullptr},
        {"missing sheet", "NoSuch.png\n65=12\n"},
        {"sheet too small", "Tiny.png\n65=12\n"},
        {"no sheet named", "[Font]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("Font.ini");
        if (c.text != nullptr) Write("Font.ini", c.text);
        VarnixBitmapFont font;
        EXPECT_FALSE(font.LoadIniFile("Font.ini"));
        ExpectEmpty(font);
        const auto boxes = Platform::TakeShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        // The ini loader shows the same text for all these causes and no icon, unlike the
        // description loader with its separate messages and error icon.
        EXPECT_EQ(boxes[0].caption, "Uh-oh!");
        EXPECT_EQ(boxes[0].text, "Load of font: 'Font.ini' failed!");
        EXPECT_EQ(boxes[0].icon, Platform::MessageBoxIcon::None);
    }
}
