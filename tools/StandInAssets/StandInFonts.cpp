#include "tools/StandInAssets/StandInFonts.h"

#include "tools/StandInAssets/StandInTextRenderer.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int FirstPrintable = 32;
constexpr int LastPrintable = 126;
constexpr int Columns = 16;
// Windows-1252 0x92 and the Unicode character it stands for.
constexpr int RightQuoteCode = 0x92;
constexpr uint32_t RightQuoteCodePoint = 0x2019;
// The font readers take at most 99 characters a line.
constexpr size_t MaxLineLength = 98;
// The width of a font's rim, in sheet pixels.
constexpr int RimPixels = 1;

struct Fit {
    int above = 0;
    int below = 0;
    int widest = 0;
};

Fit MeasureGlyphs(StandInTextRenderer& text, int size) {
    Fit fit;
    StandInTextRenderer::Glyph glyph;
    for (int code = FirstPrintable; code <= LastPrintable; ++code) {
        if (!text.RenderGlyph(static_cast<uint32_t>(code), size, glyph)) continue;
        const int shift = std::max(0, -glyph.left);
        fit.widest = std::max({fit.widest, glyph.advance + shift, shift + glyph.left + glyph.width});
        if (glyph.rows > 0) {
            fit.above = std::max(fit.above, glyph.top);
            fit.below = std::max(fit.below, glyph.rows - glyph.top);
        }
    }
    return fit;
}

} // namespace

namespace StandInFonts {

std::string SheetPathFor(const std::string& fontPath) {
    const size_t slash = fontPath.rfind('/');
    const size_t dot = fontPath.rfind('.');
    const std::string stem =
        (dot == std::string::npos || (slash != std::string::npos && dot < slash)) ? fontPath : fontPath.substr(0, dot);
    return stem + "_Sheet.png";
}

bool MakeFont(const std::string& fontPath, int cellWidth, int cellHeight, int size, StandInTextRenderer& text,
              FontFiles& font, std::string& error, bool rim) {
    font = FontFiles();
    const size_t dot = fontPath.rfind('.');
    std::string ext = dot == std::string::npos ? "" : fontPath.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool ini = ext == "ini";
    if (!ini && ext != "fnt") {
        error = "a font must be a .fnt or .ini file";
        return false;
    }
    // The game takes a sheet's black for a rim only from an ini font that says so.
    if (rim && !ini) {
        error = "a rim is for .ini fonts only";
        return false;
    }
    font.sheetPath = SheetPathFor(fontPath);
    const size_t slash = font.sheetPath.rfind('/');
    font.sheetName = slash == std::string::npos ? font.sheetPath : font.sheetPath.substr(slash + 1);
    if (font.sheetName.size() > MaxLineLength) {
        error = "the font's file name is too long for the font readers";
        return false;
    }

    // The largest size up to the one asked for whose glyphs (and their rims) all fit their cells.
    const int ring = rim ? RimPixels : 0;
    int pixelSize = size;
    Fit fit = MeasureGlyphs(text, pixelSize);
    while (pixelSize > 1 && (fit.above + fit.below + 2 * ring > cellHeight || fit.widest + 2 * ring > cellWidth))
        fit = MeasureGlyphs(text, --pixelSize);
    font.pixelSize = pixelSize;

    const int glyphCount = ini ? 256 : LastPrintable - FirstPrintable + 2; // .fnt: 32..127
    font.firstCharacter = ini ? 0 : FirstPrintable;
    const int rows = (glyphCount + Columns - 1) / Columns;
    font.sheet = StandInCanvas(Columns * cellWidth, rows * cellHeight, StandInRgba{255, 255, 255, 0});
    font.widths.assign(static_cast<size_t>(glyphCount), 0);
    const int baseline = std::max(0, (cellHeight - fit.above - fit.below - 2 * ring) / 2) + fit.above + ring;
    // One cell's coverage, for the rim grown round it.
    std::vector<uint8_t> cover(static_cast<size_t>(cellWidth) * static_cast<size_t>(cellHeight));

    StandInTextRenderer::Glyph glyph;
    // The glyph of Unicode `codePoint` into the cell of character `code`.
    auto drawGlyph = [&](int code, uint32_t codePoint) {
        if (!text.RenderGlyph(codePoint, pixelSize, glyph)) return;
        const int index = code - font.firstCharacter;
        const int cellLeft = (index % Columns) * cellWidth;
        const int cellTop = (index / Columns) * cellHeight;
        const int shift = std::max(0, -glyph.left);
        const int x0 = shift + glyph.left;
        std::fill(cover.begin(), cover.end(), uint8_t{0});
        auto coverAt = [&](int x, int y) -> uint8_t& {
            return cover[static_cast<size_t>(y) * static_cast<size_t>(cellWidth) + static_cast<size_t>(x)];
        };
        for (int y = 0; y < glyph.rows; ++y) {
            const int sy = baseline - glyph.top + y;
            if (sy < 0 || sy >= cellHeight) continue;
            for (int x = 0; x < glyph.width; ++x) {
                const int sx = ring + x0 + x;
                if (sx >= cellWidth) continue;
                coverAt(sx, sy) =
                    glyph.coverage[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + static_cast<size_t>(x)];
            }
        }
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                const uint8_t body = coverAt(x, y);
                if (ring == 0) {
                    if (body > 0) font.sheet.Set(cellLeft + x, cellTop + y, StandInRgba{255, 255, 255, body});
                    continue;
                }
                // The rim covers what the letter covers within `ring` pixels (across, down and
                // corner to corner): a pixel the letter covers at least half of that is the
                // letter's (white), any other the rim's (black).
                uint8_t reach = 0;
                for (int dy = -ring; dy <= ring; ++dy)
                    for (int dx = -ring; dx <= ring; ++dx)
                        if (x + dx >= 0 && x + dx < cellWidth && y + dy >= 0 && y + dy < cellHeight)
                            reach = std::max(reach, coverAt(x + dx, y + dy));
                if (reach == 0) continue;
                const uint8_t tone = body * 2 >= reach ? 255 : 0;
                font.sheet.Set(cellLeft + x, cellTop + y, StandInRgba{tone, tone, tone, reach});
            }
        font.widths[static_cast<size_t>(index)] =
            std::min(cellWidth, std::max(glyph.advance + shift + ring, x0 + glyph.width + 2 * ring));
    };
    for (int code = FirstPrintable; code <= LastPrintable; ++code)
        drawGlyph(code, static_cast<uint32_t>(code));
    // The 256-glyph fonts also carry the Windows-1252 right single quotation mark (0x92), which
    // the game's texts use as an apostrophe.
    if (ini) drawGlyph(RightQuoteCode, RightQuoteCodePoint);

    std::string out =
        "# Stand-in font: DejaVu Sans at " + std::to_string(pixelSize) + " pixels" + (rim ? ", with a rim" : "") + "\n";
    if (ini) {
        out += "[Font]\n" + font.sheetName + "\n";
        // The game draws the sheet's black as a rim only where the font says so
        // (VarnixBitmapFont::RimSection).
        if (rim) out += "[Rim]\n";
        out += "[Widths]\n";
        for (int code = FirstPrintable; code <= LastPrintable; ++code)
            out += std::to_string(code) + "=" + std::to_string(font.widths[static_cast<size_t>(code)]) + "\n";
        const int quoteWidth = font.widths[static_cast<size_t>(RightQuoteCode)];
        out += std::to_string(RightQuoteCode) + "=" + std::to_string(quoteWidth) + "\n";
    } else {
        out += "# cell width, cell height\n" + std::to_string(cellWidth) + "," + std::to_string(cellHeight) + "\n";
        out += "# glyph count, columns, first character\n" + std::to_string(glyphCount) + "," +
               std::to_string(Columns) + "," + std::to_string(FirstPrintable) + "\n";
        out += "# sheet image\n" + font.sheetName + "\n";
        out += "# glyph widths from the space on\n";
        for (int i = 0; i < glyphCount; ++i)
            out += std::to_string(font.widths[static_cast<size_t>(i)]) + ((i % Columns == Columns - 1) ? "\n" : " ");
        if (glyphCount % Columns != 0) out += "\n";
    }
    font.fontText = out;
    return true;
}

} // namespace StandInFonts
