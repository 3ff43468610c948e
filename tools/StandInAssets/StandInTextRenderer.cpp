/*
 * Turns UTF-8 text into pixels through one FreeType face, opened in the constructor and kept until
 * destruction. Measuring and drawing both walk the same decoded code points and fetch each bitmap
 * through RenderGlyph, so a measured extent agrees with what Draw puts down. The face's pixel size
 * is shared state that SetSize brings up to date before each use. When the font did not open, text
 * measures as zero and drawing leaves the canvas as it was.
 */
#include "tools/StandInAssets/StandInTextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

// Either failure leaves face_ null, which is what IsOpen and SetSize test. The handles are reset
// to null so that the destructor releases just what was really opened.
StandInTextRenderer::StandInTextRenderer(const std::string& fontFile) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        error_ = "FreeType does not start";
        return;
    }
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        error_ = "cannot open the font '" + fontFile + "' (package fonts-dejavu-core)";
    }
}

StandInTextRenderer::~StandInTextRenderer() {
    // The face goes first: closing the library also destroys the faces opened from it, which would
    // leave face_ dangling.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

void StandInTextRenderer::SetWidthPercent(int percent) {
    // Only noted here; the face itself changes at the next SetSize, which sees that the percentage
    // differs from the applied one.
    widthPercent_ = std::clamp(percent, 1, 100);
}

bool StandInTextRenderer::SetSize(int pixelSize) {
    if (face_ == nullptr || pixelSize < 1) return false;
    // Skips FreeType when nothing changed, since this runs once for every glyph. At 50 percent a
    // size of 40 asks for a width of 20. The floor of 1 matters at tiny sizes: a width rounded
    // down to 0 would mean full width, not the narrowest.
    if (pixelSize != currentSize_ || widthPercent_ != currentWidthPercent_) {
        // A width of 0 is the height: the font's own shapes.
        const FT_UInt width =
            widthPercent_ == 100 ? 0 : static_cast<FT_UInt>(std::max(1, pixelSize * widthPercent_ / 100));
        if (FT_Set_Pixel_Sizes(face_, width, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        currentSize_ = pixelSize;
        currentWidthPercent_ = widthPercent_;
    }
    return true;
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. For
// 0xC3 0xA9, `extra` is 1, the lead leaves 3, and 3 * 64 + 0x29 gives 0xE9.
std::vector<uint32_t> StandInTextRenderer::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> codes;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The second test catches a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            codes.push_back(0xFFFD); // a stray byte shows as the replacement character
            ++i;
            continue;
        }
        uint32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(ok ? code : 0xFFFD);
        // A broken sequence gives up only its lead byte, and the bytes after it are decoded
        // afresh: 0xC3 followed by 'A' yields the replacement character and then 'A'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return codes;
}

bool StandInTextRenderer::RenderGlyph(uint32_t codepoint, int pixelSize, Glyph& glyph) {
    glyph = Glyph();
    if (!SetSize(pixelSize)) return false;
    if (FT_Load_Char(face_, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face_->glyph;
    // FreeType counts advances in 1/64 pixel; adding 32 rounds to the nearest whole one, so 620
    // (about 9.7) becomes 10.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    // A bitmap that is not 8-bit grey cannot be copied as coverage: the glyph stays blank but
    // still moves the pen.
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        glyph.width = glyph.rows = 0;
        return true;
    }
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows));
    for (int y = 0; y < glyph.rows; ++y) {
        // FreeType's rows lie `pitch` bytes apart, which can exceed the width, so they are copied
        // one by one into a tightly packed array.
        const unsigned char* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width);
    }
    return true;
}

int StandInTextRenderer::Ascender(int pixelSize) {
    if (!SetSize(pixelSize)) return 0;
    // Adding 63 before the shift rounds up, so a line box never cuts off a partly covered pixel
    // row.
    return static_cast<int>((face_->size->metrics.ascender + 63) >> 6);
}

int StandInTextRenderer::Descender(int pixelSize) {
    if (!SetSize(pixelSize)) return 0;
    // FreeType gives the descender as negative below the baseline; the sign is turned to return a
    // pixel count.
    return static_cast<int>((-face_->size->metrics.descender + 63) >> 6);
}

StandInTextRenderer::Extent StandInTextRenderer::Measure(const std::string& text, int pixelSize) {
    Extent extent;
    int pen = 0;
    int inkRight = 0;
    Glyph glyph;
    for (uint32_t code : DecodeUtf8(text)) {
        if (!RenderGlyph(code, pixelSize, glyph)) continue;
        if (glyph.rows > 0) {
            extent.above = std::max(extent.above, glyph.top);
            // A glyph of 10 rows with its top at 8 reaches 2 below the baseline. Both extents
            // start at 0, so they never go negative for ink wholly on one side.
            extent.below = std::max(extent.below, glyph.rows - glyph.top);
            inkRight = std::max(inkRight, pen + glyph.left + glyph.width);
        }
        pen += glyph.advance;
    }
    // The last glyph's ink may overhang its advance, so the further of pen and ink counts.
    extent.width = std::max(pen, inkRight);
    return extent;
}

int StandInTextRenderer::FitSize(const std::string& text, int maxWidth, int maxHeight, int largest) {
    int size = std::max(largest, 1);
    const Extent first = Measure(text, size);
    // Text scales about linearly with the size: jump close, then step down to the first fit.
    if (first.width > maxWidth && first.width > 0) size = std::max(1, size * maxWidth / first.width + 1);
    if (first.Height() > maxHeight && first.Height() > 0)
        size = std::min(size, std::max(1, size * maxHeight / first.Height() + 1));
    // Each size is measured before it is accepted, except 1, which is returned even when the text
    // does not fit.
    while (size > 1) {
        const Extent e = Measure(text, size);
        if (e.width <= maxWidth && e.Height() <= maxHeight) break;
        --size;
    }
    return size;
}

void StandInTextRenderer::Draw(StandInCanvas& canvas, const std::string& text, int penX, int baseline, int pixelSize,
                               StandInRgba colour) {
    Glyph glyph;
    int pen = penX;
    for (uint32_t code : DecodeUtf8(text)) {
        if (!RenderGlyph(code, pixelSize, glyph)) continue;
        // Rows run downwards from `top` above the baseline: with the baseline at 50 and a top of
        // 12, the first row lands on 38.
        for (int y = 0; y < glyph.rows; ++y)
            for (int x = 0; x < glyph.width; ++x)
                canvas.Blend(
                    pen + glyph.left + x, baseline - glyph.top + y, colour,
                    glyph.coverage[static_cast<size_t>(y) * static_cast<size_t>(glyph.width) + static_cast<size_t>(x)]);
        pen += glyph.advance;
    }
}

void StandInTextRenderer::DrawCentred(StandInCanvas& canvas, const std::string& text, int centreX, int centreY,
                                      int pixelSize, StandInRgba colour) {
    const Extent e = Measure(text, pixelSize);
    const int penX = centreX - e.width / 2;
    // With 12 pixels above, 4 below and a centre of 50, the baseline falls on 54 and the text
    // covers rows 42 to 57.
    const int baseline = centreY - e.Height() / 2 + e.above;
    Draw(canvas, text, penX, baseline, pixelSize, colour);
}

void StandInTextRenderer::DrawCentredTurned(StandInCanvas& canvas, const std::string& text, int centreX, int centreY,
                                            int pixelSize, StandInRgba colour) {
    const Extent e = Measure(text, pixelSize);
    if (e.width < 1 || e.Height() < 1) return;
    // Drawn upright on its own clear canvas, then laid over the picture turned: the text's x runs
    // up from the bottom, its y from left to right.
    StandInCanvas upright(e.width, e.Height(), {colour.r, colour.g, colour.b, 0});
    // Placing the baseline at e.above puts the tallest ink on row 0. Only the alpha of this canvas
    // is read afterwards, as coverage for the turned blend.
    Draw(upright, text, 0, e.above, pixelSize, {colour.r, colour.g, colour.b, 255});
    const int left = centreX - e.Height() / 2;
    // A text 5 wide centred on 50 starts at row 52 and ends at row 48.
    const int bottom = centreY + (e.width - 1) / 2;
    for (int y = 0; y < e.Height(); ++y)
        for (int x = 0; x < e.width; ++x)
            canvas.Blend(left + y, bottom - x, colour, upright.Get(x, y).a);
}
