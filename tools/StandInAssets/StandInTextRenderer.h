#pragma once
// Text drawn with FreeType from a TrueType font (DejaVu Sans by default), for the labels of
// stand-in images, the frame numbers of stand-in movies and the glyphs of stand-in font sheets.
// Text is UTF-8; characters the font lacks draw as its missing-glyph box.
#include "tools/StandInAssets/StandInCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

class StandInTextRenderer {
public:
    static constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit StandInTextRenderer(const std::string& fontFile = DefaultFontFile);
    ~StandInTextRenderer();
    StandInTextRenderer(const StandInTextRenderer&) = delete;
    StandInTextRenderer& operator=(const StandInTextRenderer&) = delete;

    bool IsOpen() const { return face_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Glyphs drawn and measured from now on are narrowed to this share of their width, in percent
    // (100: as the font draws them), for words stacked down a strip too narrow for the font's own
    // letters to stand tall in.
    void SetWidthPercent(int percent);
    int WidthPercent() const { return widthPercent_; }

    // One rendered glyph: 8-bit coverage, `rows` x `width`, placed `left` right of the pen and
    // `top` above the baseline; the pen then moves `advance` pixels.
    struct Glyph {
        int advance = 0;
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        std::vector<uint8_t> coverage;
    };
    bool RenderGlyph(uint32_t codepoint, int pixelSize, Glyph& glyph);

    // The font's line box at a pixel size: pixels above and below the baseline.
    int Ascender(int pixelSize);
    int Descender(int pixelSize);

    // Size of a line of text: its advance width and the ink above and below the baseline.
    struct Extent {
        int width = 0;
        int above = 0;
        int below = 0;
        int Height() const { return above + below; }
    };
    Extent Measure(const std::string& text, int pixelSize);
    // The largest pixel size up to `largest` whose ink fits in maxWidth x maxHeight; at least 1.
    int FitSize(const std::string& text, int maxWidth, int maxHeight, int largest);

    // Draws the text with its baseline at `baseline`, the pen starting at `penX`.
    void Draw(StandInCanvas& canvas, const std::string& text, int penX, int baseline, int pixelSize,
              StandInRgba colour);
    // Draws the text with its ink centred on (centreX, centreY).
    void DrawCentred(StandInCanvas& canvas, const std::string& text, int centreX, int centreY, int pixelSize,
                     StandInRgba colour);
    // The same turned a quarter to the left, so that it reads upwards: for a tall narrow picture.
    // Its ink takes Measure's height across and its width along.
    void DrawCentredTurned(StandInCanvas& canvas, const std::string& text, int centreX, int centreY, int pixelSize,
                           StandInRgba colour);

private:
    bool SetSize(int pixelSize);
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int currentSize_ = 0;
    int widthPercent_ = 100;
    int currentWidthPercent_ = 100;
    std::string error_;
};
