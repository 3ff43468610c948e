#pragma once
// The game's only text font: a sheet image of equal-sized glyph cells in rows and columns, and a
// width per glyph. The sheet is kept in memory (the text widgets copy its pixels into their own
// textures); the font answers how wide a character is, where its glyph lies in the sheet and how
// tall a line is.
//
// Characters are signed bytes: a glyph exists for code c when 0 <= c - first character < glyph
// count, so codes above 127 only reach a glyph in fonts whose first character is negative.
//
// Fonts come from a description file (".fnt"), an ini font file (".ini") or an image plus a width
// table compiled into the caller (the meters' digit fonts). A file that cannot be read, or that
// describes an impossible font, shows a message box and leaves the font empty; an empty font
// answers width 0, empty rectangles and line height 0.
//
// Each load takes its caller's file and line (filled in by the compiler where the call is written)
// for the record of fonts loaded that the font checks collect (engine/BitmapFontLoadLog.h).
#include "engine/VarnixImage.h"

#include <cstdint>
#include <string>
#include <vector>

// A glyph's place in the sheet, in sheet pixels; right and bottom are exclusive.
struct VarnixGlyphRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
};

class VarnixBitmapFont {
public:
    // A signed byte reaches at most 256 codes, so no font needs more glyphs.
    static constexpr int MaxGlyphCount = 256;
    // Larger cells (or glyph widths) than this are not a font but a broken file.
    static constexpr int MaxCellSize = 4096;
    static constexpr const char* ResourceGroup = "General";
    // The ini font file's section that says its sheet's black is a rim.
    static constexpr const char* RimSection = "[Rim]";

    VarnixBitmapFont() = default;
    virtual ~VarnixBitmapFont() = default;
    VarnixBitmapFont(const VarnixBitmapFont&) = delete;
    VarnixBitmapFont& operator=(const VarnixBitmapFont&) = delete;

    // Sheet image (group "General") of glyphCount glyphs in `columns` columns, first glyph for
    // firstCharacter, widths copied from the caller's table of glyphCount entries. Cells are the
    // image's width / columns by height / (glyphCount / columns). Loading again replaces
    // everything. False (logged, font empty) when the image cannot be read or the numbers make
    // no font.
    bool LoadFromImage(std::string imageName, int glyphCount, int columns, char firstCharacter, const int* widths,
                       const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());
    // The same with a sheet already in memory (compiled-in fonts, tests).
    bool LoadFromSheet(const VarnixImage& sheet, int glyphCount, int columns, char firstCharacter, const int* widths,
                       const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());
    // Description file: cell width, cell height, glyph count, columns, first character code, sheet
    // image name, then one width per glyph, separated by blanks, commas, tabs or line breaks;
    // lines starting with '#' are comments.
    bool LoadDescriptionFile(const std::string& path, const char* callerFile = __builtin_FILE(),
                             int callerLine = __builtin_LINE());
    // Ini font file: 256 glyphs in 16 columns from code 0; the sheet image name first, then pairs
    // of character code and width ("65=12"); lines starting with '[' are skipped, but for a "[Rim]"
    // section, which says the sheet rings its white letters with black (HasRim).
    bool LoadIniFile(std::string path, const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE());

    int GetGlyphWidth(char c) const;
    // Rectangle of c's glyph in the sheet (all 0 without a glyph), trimmed by the row trims.
    VarnixGlyphRect GetGlyphRect(char c) const;
    int GetLineHeight() const;
    // Sum of the glyph widths of every byte of the text.
    int GetTextWidth(const std::string& text) const;
    bool GetStyleFlag() const { return styleFlag_ != 0; }
    // The sheet's black pixels are a rim round its letters, to be drawn in a tone that stands out
    // from a text's colour (the stand-in fonts' "[Rim]"; no font of the original art says so).
    bool HasRim() const { return rim_; }
    // Measures the rows that hold glyph pixels (alpha above the threshold) over all glyphs and
    // cuts the empty rows above and below from every cell, keeping `margin` rows on each side.
    // Sheets without an alpha channel are left as they are.
    void TrimEmptyRows(uint8_t alphaThreshold, uint8_t margin);

    int GetCellWidth() const { return cellWidth_; }
    int GetCellHeight() const { return cellHeight_; }
    int GetGlyphCount() const { return glyphCount_; }
    int GetColumns() const { return columns_; }
    char GetFirstCharacter() const { return firstCharacter_; }
    int GetTopTrim() const { return topTrim_; }
    int GetBottomTrim() const { return bottomTrim_; }
    const VarnixImage& GetGlyphSheet() const { return sheet_; }
    bool HasGlyphSheet() const { return !sheet_.IsEmpty(); }
    bool IsEmpty() const { return glyphCount_ == 0; }

private:
    void Reset();
    bool CutSheet(const VarnixImage& sheet, int glyphCount, int columns, char firstCharacter, const int* widths);
    bool SetGlyphTable(int glyphCount, int columns, char firstCharacter, const int* widths);
    bool LoadSheet(const std::string& imageName);
    static int ClampWidth(long long width);

    uint8_t styleFlag_ = 0;
    bool rim_ = false;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int glyphCount_ = 0;
    int columns_ = 0;
    char firstCharacter_ = 0;
    int topTrim_ = 0;
    int bottomTrim_ = 0;
    std::vector<int> glyphWidths_; // glyphCount_ entries
    VarnixImage sheet_;
};
