/*
 * Loads bitmap fonts, each a sheet image cut into a grid of cells plus a table of glyph widths,
 * and answers where a character lies on the sheet and how much room it takes. The four loaders
 * fill the same members: two get the table from their caller and go through CutSheet, two read it
 * token by token from a text file. Each starts from Reset, and a failed load leaves an empty font
 * whose measures are 0. TrimEmptyRows comes after loading, since it works on the sheet and changes
 * line height and glyph rectangles.
 */
#include "engine/VarnixBitmapFont.h"

#include "engine/BitmapFontLoadLog.h"
#include "engine/Varnix2DDrawManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Font files are read line by line into a 100-byte buffer, so a longer line arrives in pieces of
// at most 99 characters, each taken as a line of its own.
constexpr size_t MaxLineCharacters = 99;

// A line of 150 characters comes back as pieces of 99 and 51. A number or name across the cut
// becomes two tokens, and the rest of a long comment line is read as data, so comments in font
// files must stay short.
std::vector<std::string> ReadLines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t byte : bytes) {
        line.push_back(static_cast<char>(byte));
        if (byte == '\n' || line.size() == MaxLineCharacters) {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Tokens of one line. A carriage return separates tokens too, so files saved with Windows line
// ends read the same as files with plain line feeds.
std::vector<std::string> Tokenise(const std::string& line, const char* separators) {
    std::vector<std::string> tokens;
    std::string token;
    for (char c : line) {
        // strchr also finds the terminating zero of the separator list, so a zero byte in the file
        // separates tokens as well. Runs of separators give no empty token.
        if (c == '\r' || std::strchr(separators, c) != nullptr) {
            if (!token.empty()) tokens.push_back(token);
            token.clear();
        } else {
            token.push_back(c);
        }
    }
    if (!token.empty()) tokens.push_back(token);
    return tokens;
}

// A decimal integer as atoi reads it (leading sign, digits up to the first other character, 0
// for text that is not a number), held within the int range instead of overflowing.
long long ParseDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at INT_MAX + 1 after every digit, so long digit strings cannot overflow, and the
        // extra one leaves room for INT_MIN: 99999999999 ends as 2147483647 and -99999999999 as
        // -2147483648.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

void ShowDescriptionError(const std::string& text) {
    Platform::ShowMessageBox("Font Load Error", text, Platform::MessageBoxIcon::Error);
}

void ShowIniError(const std::string& path) {
    char text[512];
    std::snprintf(text, sizeof text, "Load of font: '%s' failed!", path.c_str());
    Platform::ShowMessageBox("Uh-oh!", text, Platform::MessageBoxIcon::None);
}

void RecordLoad(BitmapFontLoadLog::Source source, const std::string& name, const char* callerFile, int callerLine,
                int glyphCount = 0, int columns = 0, char firstCharacter = 0, const int* widths = nullptr) {
    if (!BitmapFontLoadLog::IsCollecting()) return;
    BitmapFontLoadLog::Entry entry;
    entry.callerFile = callerFile != nullptr ? callerFile : "";
    entry.callerLine = callerLine;
    entry.source = source;
    entry.name = name;
    entry.glyphCount = glyphCount;
    entry.columns = columns;
    entry.firstCharacter = firstCharacter;
    // The table holds glyphCount widths, as far as a font can have glyphs.
    if (widths != nullptr && glyphCount > 0 && glyphCount <= VarnixBitmapFont::MaxGlyphCount)
        entry.widths.assign(widths, widths + glyphCount);
    BitmapFontLoadLog::Add(std::move(entry));
}

} // namespace

void VarnixBitmapFont::Reset() {
    cellWidth_ = 0;
    cellHeight_ = 0;
    glyphCount_ = 0;
    columns_ = 0;
    firstCharacter_ = 0;
    topTrim_ = 0;
    bottomTrim_ = 0;
    rim_ = false;
    glyphWidths_.clear();
    sheet_.Clear();
}

int VarnixBitmapFont::ClampWidth(long long width) {
    return static_cast<int>(std::clamp<long long>(width, 0, MaxCellSize));
}

// Touches the sheet alone, because LoadDescriptionFile has already read the cell size and glyph
// count when it gets to the image name. A failure leaves no sheet.
bool VarnixBitmapFont::LoadSheet(const std::string& imageName) {
    sheet_.Clear();
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    VarnixImage image;
    if (manager == nullptr || !manager->LoadImagePixels(imageName, ResourceGroup, image) || image.IsEmpty() ||
        image.GetBytesPerPixel() == 0)
        return false;
    sheet_ = std::move(image);
    return true;
}

bool VarnixBitmapFont::SetGlyphTable(int glyphCount, int columns, char firstCharacter, const int* widths) {
    // Columns may not exceed the glyph count, because CutSheet divides the count by the columns
    // and then divides by the result, which would be 0. Nothing is stored unless all checks pass.
    if (widths == nullptr || glyphCount < 1 || glyphCount > MaxGlyphCount || columns < 1 || columns > glyphCount)
        return false;
    glyphCount_ = glyphCount;
    columns_ = columns;
    firstCharacter_ = firstCharacter;
    glyphWidths_.assign(static_cast<size_t>(glyphCount), 0);
    for (int i = 0; i < glyphCount; ++i)
        glyphWidths_[static_cast<size_t>(i)] = ClampWidth(widths[i]);
    return true;
}

bool VarnixBitmapFont::LoadFromImage(std::string imageName, int glyphCount, int columns, char firstCharacter,
                                     const int* widths, const char* callerFile, int callerLine) {
    RecordLoad(BitmapFontLoadLog::Source::Image, imageName, callerFile, callerLine, glyphCount, columns, firstCharacter,
               widths);
    Reset();
    if (!LoadSheet(imageName)) {
        Platform::LogLine("VarnixBitmapFont: cannot read the font image '" + imageName + "'");
        return false;
    }
    // CutSheet starts with Reset, which clears sheet_, so the image is moved into a local first;
    // passing sheet_ itself would hand over an image that is emptied before it is read.
    VarnixImage sheet = std::move(sheet_);
    if (!CutSheet(sheet, glyphCount, columns, firstCharacter, widths)) return false;
    // A glyph wider than its cell takes in the next cell's glyph: the sheet does not fit the table.
    const auto widest = std::max_element(glyphWidths_.begin(), glyphWidths_.end());
    if (widest != glyphWidths_.end() && *widest > cellWidth_)
        Platform::LogLine("VarnixBitmapFont: the cells of '" + imageName + "' are " + std::to_string(cellWidth_) +
                          " pixels wide, narrower than its widest glyph (" + std::to_string(*widest) + ")");
    return true;
}

bool VarnixBitmapFont::LoadFromSheet(const VarnixImage& sheet, int glyphCount, int columns, char firstCharacter,
                                     const int* widths, const char* callerFile, int callerLine) {
    RecordLoad(BitmapFontLoadLog::Source::Sheet, std::string(), callerFile, callerLine, glyphCount, columns,
               firstCharacter, widths);
    return CutSheet(sheet, glyphCount, columns, firstCharacter, widths);
}

bool VarnixBitmapFont::CutSheet(const VarnixImage& sheet, int glyphCount, int columns, char firstCharacter,
                                const int* widths) {
    Reset();
    if (sheet.IsEmpty() || sheet.GetBytesPerPixel() == 0 ||
        !SetGlyphTable(glyphCount, columns, firstCharacter, widths)) {
        Reset();
        Platform::LogLine("VarnixBitmapFont: a font needs a readable sheet, 1 to 256 glyphs, 1 to glyph-count "
                          "columns and a width table");
        return false;
    }
    // In whole pixels, 256 glyphs in 16 columns on a 512 x 384 sheet make 16 rows and cells of 32
    // x 24. A sheet with fewer pixels than columns or rows gives 0, refused below.
    cellWidth_ = std::min(sheet.GetWidth() / columns, MaxCellSize);
    cellHeight_ = std::min(sheet.GetHeight() / (glyphCount / columns), MaxCellSize);
    if (cellWidth_ <= 0 || cellHeight_ <= 0) {
        Reset();
        Platform::LogLine("VarnixBitmapFont: the font sheet is smaller than its glyph grid");
        return false;
    }
    sheet_ = sheet;
    return true;
}

// Tokens are numbered through the whole file, wherever its lines break: cell width, cell height,
// glyph count, columns, first character code, image name, then the widths. So 16 24 96 16 32
// describes 96 glyphs in 16 x 24 cells, 16 to a row, starting at the space. The image name cannot
// contain a space or comma.
bool VarnixBitmapFont::LoadDescriptionFile(const std::string& path, const char* callerFile, int callerLine) {
    RecordLoad(BitmapFontLoadLog::Source::DescriptionFile, path, callerFile, callerLine);
    Reset();
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(path, bytes)) {
        ShowDescriptionError("Cannot locate Font Description File: " + path);
        return false;
    }
    int token = 0;
    int widthsRead = 0;
    bool sheetLoaded = false;
    bool finished = false;
    for (const std::string& line : ReadLines(bytes)) {
        if (finished) break;
        // Only the first character of a line marks a comment; a # further on is part of a token.
        if (line.empty() || line[0] == '#' || line[0] == '\r') continue;
        for (const std::string& text : Tokenise(line, " ,\t\n")) {
            ++token;
            const long long value = ParseDecimal(text);
            switch (token) {
            case 1:
                cellWidth_ = static_cast<int>(value);
                break;
            case 2:
                cellHeight_ = static_cast<int>(value);
                if (cellWidth_ < 1 || cellWidth_ > MaxCellSize || cellHeight_ < 1 || cellHeight_ > MaxCellSize) {
                    Reset();
                    ShowDescriptionError("Invalid cell size in Font Description File: " + path);
                    return false;
                }
                break;
            case 3:
                if (value < 1 || value > MaxGlyphCount) {
                    Reset();
                    ShowDescriptionError("Invalid glyph count in Font Description File: " + path);
                    return false;
                }
                glyphCount_ = static_cast<int>(value);
                glyphWidths_.assign(static_cast<size_t>(glyphCount_), 0);
                break;
            case 4:
                if (value < 1 || value > MaxGlyphCount) {
                    Reset();
                    ShowDescriptionError("Invalid column count in Font Description File: " + path);
                    return false;
                }
                columns_ = static_cast<int>(value);
                break;
            case 5:
                // Keeps the low byte: 321 becomes 65 and -1 becomes 255.
                firstCharacter_ = static_cast<char>(static_cast<unsigned char>(value & 0xFF));
                break;
            case 6:
                if (!LoadSheet(text)) {
                    Reset();
                    ShowDescriptionError("Cannot load Font Image " + text + " of Font Description File: " + path);
                    return false;
                }
                sheetLoaded = true;
                break;
            default:
                // widthsRead is below glyphCount_ here: the count is at least 1, and reading stops
                // below as soon as it is reached. Widths the file leaves out stay 0.
                glyphWidths_[static_cast<size_t>(widthsRead)] = ClampWidth(value);
                ++widthsRead;
                break;
            }
            if (token >= 6 && widthsRead >= glyphCount_) {
                finished = true; // extra widths are ignored
                break;
            }
        }
    }
    if (!sheetLoaded) {
        Reset();
        ShowDescriptionError("Incomplete Font Description File: " + path);
        return false;
    }
    return true;
}

bool VarnixBitmapFont::LoadIniFile(std::string path, const char* callerFile, int callerLine) {
    RecordLoad(BitmapFontLoadLog::Source::IniFile, path, callerFile, callerLine);
    Reset();
    std::vector<uint8_t> bytes;
    if (!Platform::ReadFile(path, bytes)) {
        ShowIniError(path);
        return false;
    }
    // An ini font has a fixed grid of 16 x 16 cells, one for each code from 0 to 255, so the file
    // gives only the image name and the widths.
    glyphCount_ = 256;
    columns_ = 16;
    firstCharacter_ = 0;
    glyphWidths_.assign(256, 0);
    int token = 0;
    long long code = 0;
    bool rim = false;
    for (const std::string& line : ReadLines(bytes)) {
        // Has to come before the next test, which skips every line that begins with a bracket.
        if (line.rfind(RimSection, 0) == 0) rim = true;
        if (line.empty() || line[0] == '#' || line[0] == '\r' || line[0] == '[') continue;
        for (const std::string& text : Tokenise(line, " ,\t\n=")) {
            ++token;
            if (token == 1) {
                if (!LoadSheet(text) || sheet_.GetWidth() / 16 < 1 || sheet_.GetHeight() / 16 < 1) {
                    Reset();
                    ShowIniError(path);
                    return false;
                }
                cellWidth_ = std::min(sheet_.GetWidth() / 16, MaxCellSize);
                cellHeight_ = std::min(sheet_.GetHeight() / 16, MaxCellSize);
            } else if (token % 2 == 0) {
                // After the image name, even tokens are codes and odd ones widths: 65=12 as tokens
                // 2 and 3 sets width 12 for code 65. Pairs are counted across lines, so one stray
                // token swaps the roles of all that follow. A code outside 0 to 255 is dropped
                // with its width.
                code = ParseDecimal(text);
            } else if (code >= 0 && code <= 255) {
                glyphWidths_[static_cast<size_t>(code)] = ClampWidth(ParseDecimal(text));
            }
        }
    }
    if (token == 0) {
        Reset();
        ShowIniError(path);
        return false;
    }
    rim_ = rim;
    return true;
}

int VarnixBitmapFont::GetGlyphWidth(char c) const {
    const int index = static_cast<int>(c) - static_cast<int>(firstCharacter_);
    if (index < 0 || index >= glyphCount_ || static_cast<size_t>(index) >= glyphWidths_.size()) return 0;
    return glyphWidths_[static_cast<size_t>(index)];
}

VarnixGlyphRect VarnixBitmapFont::GetGlyphRect(char c) const {
    VarnixGlyphRect rect;
    const int index = static_cast<int>(c) - static_cast<int>(firstCharacter_);
    if (index < 0 || index >= glyphCount_ || columns_ <= 0) return rect;
    // With a first character of 32, 'A' (65) has index 33, which in 16 columns is column 1, row 2.
    // In 16 x 24 cells its rectangle starts at (16, 48) and ends at 72; trims of 3 and 4 make that
    // 51 to 68. The right edge follows the glyph's width, not the cell's.
    const int column = index % columns_;
    const int row = index / columns_;
    rect.left = column * cellWidth_;
    rect.right = rect.left + GetGlyphWidth(c);
    rect.top = row * cellHeight_ + topTrim_;
    rect.bottom = rect.top + cellHeight_ - topTrim_ - bottomTrim_;
    return rect;
}

// Equals the height of the rectangles from GetGlyphRect, so trimming moves lines closer together
// as well.
int VarnixBitmapFont::GetLineHeight() const {
    return cellHeight_ - topTrim_ - bottomTrim_;
}

// Widths are added without extra spacing. A line feed is no break here but counts with its own
// width in the table, and a sum too large for int stops at INT_MAX.
int VarnixBitmapFont::GetTextWidth(const std::string& text) const {
    long long width = 0;
    for (char c : text)
        width += GetGlyphWidth(c);
    return static_cast<int>(std::min<long long>(width, INT_MAX));
}

void VarnixBitmapFont::TrimEmptyRows(uint8_t alphaThreshold, uint8_t margin) {
    // Alpha is the fourth byte of every 32-bit pixel; a sheet without alpha has no empty rows.
    if (sheet_.IsEmpty() || !sheet_.HasAlpha() || sheet_.GetBytesPerPixel() != 4) return;
    const uint8_t* pixels = sheet_.GetData();
    const size_t pitch = sheet_.GetRowPitchBytes();
    // Any visible pixel replaces these start values. Rows count from the rectangle's top, which is
    // the cell's top while no trim is set, as after a load.
    int first = cellHeight_;
    int last = 0;
    bool found = false;
    for (int code = 0; code < glyphCount_; ++code) {
        const VarnixGlyphRect rect = GetGlyphRect(static_cast<char>(code));
        if (rect.IsEmpty()) continue;
        // Cells sized by a description file can reach past the image, and so can a glyph wider
        // than its cell; the limits keep the scan inside the sheet.
        const int rowEnd = std::min(rect.bottom, sheet_.GetHeight());
        const int columnEnd = std::min(rect.right, sheet_.GetWidth());
        for (int y = std::max(rect.top, 0); y < rowEnd; ++y) {
            const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
            for (int x = std::max(rect.left, 0); x < columnEnd; ++x) {
                if (row[static_cast<size_t>(x) * 4 + 3] > alphaThreshold) {
                    first = std::min(first, y - rect.top);
                    last = std::max(last, y - rect.top);
                    found = true;
                }
            }
        }
    }
    // A sheet without a single visible pixel keeps its cells whole (trimming would leave a
    // negative line height).
    if (!found) return;
    // In a 32-pixel cell with visible rows 6 to 25 and a margin of 2, the top trim is 4 and the
    // bottom trim (32 - 25 - 1) - 2 = 4, which leaves lines of 24. A side with fewer empty rows
    // than the margin is not trimmed.
    topTrim_ = first < margin ? 0 : first - margin;
    int bottom = std::max(cellHeight_ - last - 1, 0);
    bottomTrim_ = bottom < margin ? 0 : bottom - margin;
}
