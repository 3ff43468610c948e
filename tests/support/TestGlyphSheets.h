#pragma once
// Glyph sheets made in memory for the text widget tests. Every glyph is a block of ink rows in
// its cell whose red channel is the glyph's character code, so a test can tell from a rendered
// pixel which character landed there.
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixImage.h"

#include <vector>

struct TestGlyphSheet {
    int cellWidth = 8;
    int cellHeight = 10;
    int columns = 16;
    int glyphCount = 96; // codes 32 .. 127
    char firstCharacter = 32;
    int inkTop = 1;    // first row of a cell with ink
    int inkBottom = 9; // first row below the ink
    VarnixPixelFormat format = VarnixPixelFormat::BGRA8;
    std::vector<int> widths; // one per glyph

    // Widths: 6 for most glyphs, 4 for the space, 2 for '|', 5 for '$', 3 for 'i', 8 for 'W'.
    TestGlyphSheet() {
        widths.assign(static_cast<size_t>(glyphCount), 6);
        SetWidth(' ', 4);
        SetWidth('|', 2);
        SetWidth('$', 5);
        SetWidth('i', 3);
        SetWidth('W', 8);
    }

    void SetWidth(char c, int width) {
        const int index = c - firstCharacter;
        if (index >= 0 && index < static_cast<int>(widths.size())) widths[static_cast<size_t>(index)] = width;
    }
    int Width(char c) const {
        const int index = c - firstCharacter;
        return index >= 0 && index < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(index)] : 0;
    }
    int LineHeight() const { return cellHeight; }

    // The sheet: ink (red = code, green 0x40, blue 0x80, alpha 255) over the glyph's width and
    // the ink rows; the space has no ink; everything else is transparent.
    VarnixImage Build() const {
        const int rows = (glyphCount + columns - 1) / columns;
        VarnixImage image(cellWidth * columns, cellHeight * rows, format);
        for (int i = 0; i < glyphCount; ++i) {
            const int code = firstCharacter + i;
            if (code == ' ') continue;
            const int left = (i % columns) * cellWidth;
            const int top = (i / columns) * cellHeight;
            for (int y = inkTop; y < inkBottom; ++y) {
                for (int x = 0; x < widths[static_cast<size_t>(i)] && x < cellWidth; ++x) {
                    VarnixColour8 ink;
                    ink.r = static_cast<uint8_t>(code);
                    ink.g = 0x40;
                    ink.b = 0x80;
                    ink.a = 255;
                    image.SetPixel(left + x, top + y, ink);
                }
            }
        }
        return image;
    }

    bool LoadInto(VarnixBitmapFont& font) const {
        return font.LoadFromSheet(Build(), glyphCount, columns, firstCharacter, widths.data());
    }
};
