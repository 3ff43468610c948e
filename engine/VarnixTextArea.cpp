/*
 * Writes a string with a bitmap font into a texture that the object owns, then draws that texture
 * as one image. Create must have made the texture and SetFont must have given a font before
 * anything is rendered. Setters that change the pixels raise a dirty flag, and the next draw call
 * runs Render before it draws. Render goes through BeginRender, which picks the string, locks and
 * clears the texture and tiles the background, then RenderText, which measures the lines before
 * placing glyphs, then EndRender, which unlocks. Textures are reached by name through the global
 * draw manager, and the draws also report the visible text to TextAreaRegistry.
 */
#include "engine/VarnixTextArea.h"

#include "engine/TextAreaRegistry.h"
#include "engine/Varnix2DDrawManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Whether a draw with these options (null: opaque) shows anything: a text drawn fully see-through
// is no text a player sees, and the developers' text check leaves it out.
bool Shows(const Varnix2DDrawOptions* drawn) {
    return drawn == nullptr || drawn->alpha > 0.0f;
}
float AlphaOf(const Varnix2DDrawOptions* drawn) {
    return drawn == nullptr ? 1.0f : drawn->alpha;
}
float ScaleOf(const Varnix2DDrawOptions* drawn) {
    // The larger of the two axis scales counts, so a scale of 1 with scaleX 1 and scaleY 2 is
    // reported as 2.
    return drawn == nullptr ? 1.0f : drawn->scale * std::max(drawn->scaleX, drawn->scaleY);
}

// The one colour the letters are written in, for the developers' text check (0 .. 255 each into
// `out`): null for a text in its font sheet's own colours or one whose colour codes change it.
const uint8_t* LetterColour(bool set, const VarnixColour& colour, const std::string& text, uint8_t out[3]) {
    // A '~' anywhere in the text gives null, even one that is not followed by a known colour code.
    if (!set || text.find('~') != std::string::npos) return nullptr;
    // Channels are clamped before scaling, so a value above 1 ends at 255 instead of wrapping in
    // the byte; 0.5 gives 127.5, which rounds to 128.
    const float channels[3] = {colour.r, colour.g, colour.b};
    for (int i = 0; i < 3; ++i)
        out[i] = static_cast<uint8_t>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
    // The result points into the caller's own array, so that array must outlive the use of the
    // pointer.
    return out;
}

// Numbers the textures of all text areas (edit boxes included).
int g_textureCounter = 0;

// Texture usage of the widget textures: the renderer's default (static, write-only).
constexpr int WidgetTextureUsage = VarnixTextureUsageDefault;

// Pen positions grow with every glyph; a very long text must not overflow them.
constexpr long long PenLimit = 1LL << 30;
// Callers add in long long and narrow here, so a sum of 2^31 comes out as 2^30 instead of turning
// negative.
int Saturate(long long value) {
    return static_cast<int>(std::clamp(value, -PenLimit, PenLimit));
}

// Nothing is checked here: x and y must already lie inside the box. A negative x would become a
// huge offset in the cast to size_t.
uint8_t* PixelAt(const VarnixPixelBox& box, int x, int y) {
    return box.Row(y) + static_cast<size_t>(x) * static_cast<size_t>(box.bytesPerPixel);
}

// Relative luminance of a colour's red, green and blue (0 black .. 1 white).
double LuminanceOf(const VarnixColour& c) {
    // Undoes the sRGB curve, because the luminance weights hold for linear light; a channel of 0.5
    // becomes about 0.214.
    auto linear = [](float channel) {
        const double v = std::clamp(static_cast<double>(channel), 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1; pure green alone gives 0.7152 and pure blue
    // 0.0722.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

} // namespace

// Letters in black or white take no rim of a font that has one: they read on whatever the
// stand-ins put them on, and are the rim's own tones. Every other colour does.
bool VarnixTakesRim(const VarnixColour& text) {
    // The comparisons take in values outside 0 .. 1, so a colour with channels below 0 still
    // counts as black and one with channels above 1 as white. Alpha plays no part.
    const bool black = text.r <= 0.0f && text.g <= 0.0f && text.b <= 0.0f;
    const bool white = text.r >= 1.0f && text.g >= 1.0f && text.b >= 1.0f;
    return !black && !white;
}

VarnixTextArea::VarnixTextArea() {
    controlType_ = GUIControlTextArea;
}

VarnixColour VarnixTextArea::RimColour(const VarnixColour& text) {
    // (1 + 0.05) / (L + 0.05) against white, (L + 0.05) / 0.05 against black.
    const double l = LuminanceOf(text) + 0.05;
    // Compares the two contrast ratios; a tie goes to white. Pure red has l = 0.2626, giving 4.0
    // against white and 5.25 against black, so its rim is black. Pure blue has l = 0.1222, giving
    // 8.6 against 2.4, so its rim is white.
    return 1.05 / l >= l / 0.05 ? VarnixColour::White() : VarnixColour::Black();
}

VarnixColour VarnixTextArea::GlyphInk(const VarnixColour& text, const VarnixColour& rim, const VarnixColour& sheet) {
    // The test is for exact zero: a sheet pixel that is merely very dark is written in the text
    // colour. The rim gets the text's alpha, so letters and rim fade together.
    if (sheet.r == 0.0f && sheet.g == 0.0f && sheet.b == 0.0f) return VarnixColour(rim.r, rim.g, rim.b, text.a);
    return text;
}

VarnixTextArea::~VarnixTextArea() {
    if (textureCreated_) RemoveTexture(textureName_);
}

// --- textures --------------------------------------------------------------------------------------

bool VarnixTextArea::MakeTexture(const std::string& name, float w, float h, int& textureWidth, int& textureHeight) {
    // Zeroed first, so that a failure leaves 0 x 0 behind, a size DrawTextureRegion refuses to
    // draw.
    textureWidth = 0;
    textureHeight = 0;
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    // The cast drops the fraction: a height of 0.1 is 76.8 pixels on the 768 basis and becomes 76.
    const int width = static_cast<int>(w * PixelBasisWidth);
    const int height = static_cast<int>(h * PixelBasisHeight);
    // A texture without pixels cannot hold text; renderers differ on what a zero side means.
    if (manager == nullptr || width <= 0 || height <= 0) return false;
    if (!manager->CreateTexture(name, ResourceGroup, width, height, WidgetTextureUsage, true)) return false;
    // In power-of-two mode the size reported here is the raised one, while the manager still
    // answers GetTextureWidth and GetTextureHeight with the recorded size. DrawTextureRegion needs
    // both.
    const bool raised = manager->GetForcePowerOfTwo();
    textureWidth = raised ? Varnix2DDrawManager::RaiseToPowerOfTwo(width) : width;
    textureHeight = raised ? Varnix2DDrawManager::RaiseToPowerOfTwo(height) : height;
    return true;
}

void VarnixTextArea::RemoveTexture(const std::string& name) {
    if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) manager->UnloadTexture(name);
}

void VarnixTextArea::DrawTextureRegion(const std::string& name, const VarnixRect& rect, int textureWidth,
                                       int textureHeight, const Varnix2DDrawOptions* options, int renderQueue) {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    // The sizes are divisors below, so a zero has to stop here.
    if (manager == nullptr || textureWidth <= 0 || textureHeight <= 0) return;
    const int recordedWidth = static_cast<int>(manager->GetTextureWidth(name));
    const int recordedHeight = static_cast<int>(manager->GetTextureHeight(name));
    // The image coordinates run from 0 to recorded size over backing size, which leaves the
    // padding out: 300 recorded pixels in a backing width of 512 end at 0.586. Without
    // power-of-two mode both ratios are normally 1.
    manager->DrawImageRegion(name, rect.x, rect.y, rect.width, rect.height, 0.0f, 0.0f,
                             static_cast<float>(recordedWidth) / static_cast<float>(textureWidth),
                             static_cast<float>(recordedHeight) / static_cast<float>(textureHeight), options,
                             renderQueue);
}

// The result may point at `scratch`, so the caller must keep it alive until the draw call is done.
// Options given by the caller win as a whole: the area's own alpha is not multiplied in.
const Varnix2DDrawOptions* VarnixTextArea::OptionsOrAlpha(const Varnix2DDrawOptions* options,
                                                          Varnix2DDrawOptions& scratch, bool nullWhenOpaque) const {
    if (options != nullptr) return options;
    if (nullWhenOpaque && alpha_ == 1.0f) return nullptr;
    scratch = Varnix2DDrawOptions();
    scratch.alpha = alpha_;
    return &scratch;
}

void VarnixTextArea::Create(float x, float y, float w, float h) {
    rect_ = {x, y, w, h};
    // The old texture goes before its name is overwritten, since the name is the handle needed to
    // unload it.
    if (textureCreated_) {
        RemoveTexture(textureName_);
        textureCreated_ = false;
    }
    // The counter moves on even when making the texture fails, so each Create call gets a name of
    // its own.
    textureName_ = TextureNamePrefix + std::to_string(g_textureCounter++);
    textureCreated_ = MakeTexture(textureName_, w, h, textureWidth_, textureHeight_);
    // The new texture holds no text yet, so the next draw has to render even when text and font
    // are unchanged.
    dirty_ = true;
}

// --- setters ---------------------------------------------------------------------------------------

void VarnixTextArea::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    if (textureCreated_) {
        if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) manager->ClearTexture(textureName_);
    }
    dirty_ = true;
}

void VarnixTextArea::SetPosition(float x, float y) {
    rect_.x = x;
    rect_.y = y;
}

void VarnixTextArea::SetFont(VarnixBitmapFont* font) {
    // Pointers are compared, not contents: after a change inside the same font object the owner
    // has to call MarkDirty.
    if (font == font_) return;
    font_ = font;
    dirty_ = true;
}

// There is no test for an equal value here, nor in SetWordWrap and SetTextOffsetX, so calling one
// of them every frame renders the text every frame.
void VarnixTextArea::SetAlignment(int alignment) {
    alignment_ = alignment;
    dirty_ = true;
}

void VarnixTextArea::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    dirty_ = true;
}

bool VarnixTextArea::SetTextColour(const VarnixColour& colour) {
    // Compared with the colour in force now, which colour codes may have switched during the last
    // render. Setting white again after a text with "~g" therefore counts as a change and renders
    // anew.
    if (colour == textColour_) return false;
    textColour_ = colour;
    textColourSet_ = true;
    dirty_ = true;
    return true;
}

void VarnixTextArea::SetTextOffsetX(int pixels) {
    textOffsetX_ = pixels;
    dirty_ = true;
}

void VarnixTextArea::SetBackgroundImage(std::string imageName) {
    backgroundImage_ = std::move(imageName);
    // The old pixels must go first, because PrepareBackground takes held pixels to be those of the
    // current image. The dirty flag stays as it is, so the image appears at the next render.
    backgroundPixels_.Clear();
    if (backgroundImage_.empty()) return;
    if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) {
        manager->LoadTexture(backgroundImage_, ResourceGroup);
        manager->LoadImagePixels(backgroundImage_, ResourceGroup, backgroundPixels_);
    }
}

VarnixPoint VarnixTextArea::GetCentre() const {
    return {rect_.x + rect_.width / 2.0f, rect_.y + rect_.height / 2.0f};
}

void VarnixTextArea::SetCentre(float x, float y) {
    const VarnixPoint centre = GetCentre();
    // An unchanged centre returns early, so repeated calls do not let rounding creep into the
    // position. A real move goes through the virtual SetPosition, so an override sees it too.
    if (centre.x == x && centre.y == y) return;
    SetPosition(x - rect_.width / 2.0f, y - rect_.height / 2.0f);
}

// --- drawing ---------------------------------------------------------------------------------------

void VarnixTextArea::Draw(const Varnix2DDrawOptions* options, int renderQueue) {
    // The flag is cleared even if Render gave up for want of a font or texture, so there is no new
    // attempt at every draw. SetFont with another font, or Create, raises it again.
    if (dirty_) {
        Render();
        dirty_ = false;
    }
    if (!textureCreated_) return;
    Varnix2DDrawOptions scratch;
    const Varnix2DDrawOptions* drawn = OptionsOrAlpha(options, scratch, false);
    DrawTextureRegion(textureName_, rect_, textureWidth_, textureHeight_, drawn, renderQueue);
    uint8_t colour[3];
    // A text with no visible alpha is still drawn above but not reported here.
    if (Shows(drawn))
        TextAreaRegistry::Add(textureName_, text_, rect_, AlphaOf(drawn), ScaleOf(drawn),
                              LetterColour(textColourSet_, textColour_, text_, colour));
}

void VarnixTextArea::DrawClipped(const Varnix2DDrawOptions* options, float clipX, float clipY, float clipW, float clipH,
                                 int renderQueue) {
    if (dirty_) {
        Render();
        dirty_ = false;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!textureCreated_ || manager == nullptr) return;
    Varnix2DDrawOptions scratch;
    const Varnix2DDrawOptions* drawn = OptionsOrAlpha(options, scratch, false);
    manager->DrawImageClipped(textureName_, rect_.x, rect_.y, rect_.width, rect_.height, clipX, clipY, clipW, clipH,
                              drawn, renderQueue);
    // The visible rectangle is worked out just while the registry is collecting, since nothing
    // else uses it.
    if (TextAreaRegistry::IsCollecting() && Shows(drawn)) {
        // Cuts the area's rectangle with the clip: an area from y 0.50 to 0.54 under a clip that
        // starts at 0.52 keeps 0.52 to 0.54, half its height, and is reported with that smaller
        // rectangle.
        const float left = std::max(rect_.x, clipX), top = std::max(rect_.y, clipY);
        const float right = std::min(rect_.x + rect_.width, clipX + clipW);
        const float bottom = std::min(rect_.y + rect_.height, clipY + clipH);
        uint8_t colour[3];
        // A text its clip cuts to a sliver, less than a quarter of its height or width (a list's row
        // nearly scrolled out of its box), holds no line of letters to read: the player scrolls to
        // read it, so it is not one of the frame's texts.
        constexpr float LeastClippedShare = 0.25f;
        const bool sliver =
            bottom - top < rect_.height * LeastClippedShare || right - left < rect_.width * LeastClippedShare;
        // The first two tests matter for an area of zero width or height: a quarter of zero is
        // zero, so the sliver test alone would let it through.
        if (right > left && bottom > top && !sliver)
            TextAreaRegistry::Add(textureName_, text_, {left, top, right - left, bottom - top}, AlphaOf(drawn),
                                  ScaleOf(drawn), LetterColour(textColourSet_, textColour_, text_, colour));
    }
}

void VarnixTextArea::DrawAtPixelSize(const Varnix2DDrawOptions* options, int renderQueue) {
    if (dirty_) {
        Render();
        dirty_ = false;
    }
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!textureCreated_ || manager == nullptr) return;
    // Half sizes in whole pixels, so the top-left corner lands on the area's position.
    const int halfWidth = static_cast<int>(manager->GetTextureWidth(textureName_)) / 2;
    // An odd size loses a pixel in the halving: 101 gives 50, and the rectangle reported below is
    // then 100 high.
    const int halfHeight = static_cast<int>(manager->GetTextureHeight(textureName_)) / 2;
    Varnix2DDrawOptions scratch;
    // With nullWhenOpaque set, a fully opaque area draws with null options; Shows, AlphaOf and
    // ScaleOf read that as visible, 1 and 1.
    const Varnix2DDrawOptions* drawn = OptionsOrAlpha(options, scratch, true);
    // The image is placed by its centre: a texture 200 pixels wide at x 0.25 is drawn at 0.25 +
    // 100 / 1024, about 0.348.
    manager->DrawImage(textureName_, rect_.x + static_cast<float>(halfWidth) / PixelBasisWidth,
                       rect_.y + static_cast<float>(halfHeight) / PixelBasisHeight, drawn, renderQueue);
    uint8_t colour[3];
    if (Shows(drawn))
        TextAreaRegistry::Add(textureName_, text_,
                              {rect_.x, rect_.y, static_cast<float>(2 * halfWidth) / PixelBasisWidth,
                               static_cast<float>(2 * halfHeight) / PixelBasisHeight},
                              AlphaOf(drawn), ScaleOf(drawn), LetterColour(textColourSet_, textColour_, text_, colour));
}

// --- rendering -------------------------------------------------------------------------------------

bool VarnixTextArea::ApplyColourCode(char code) {
    VarnixColour colour;
    switch (code) {
    case 'g':
        colour = VarnixColour::Green();
        break;
    case 'r':
        colour = VarnixColour::Red();
        break;
    case 'y':
        colour = VarnixColour::Yellow();
        break;
    case 'w':
        colour = VarnixColour::White();
        break;
    case '!':
        // The saved colour stays as it is, so a second "~!" gives the same colour again.
        textColour_ = savedColour_;
        return true;
    default:
        return false;
    }
    // One colour is remembered, not a stack: after "~g" and then "~r", "~!" goes back to green and
    // not to the colour before it. The save must come before the assignment, or the old colour
    // would be lost.
    savedColour_ = textColour_;
    textColour_ = colour;
    return true;
}

// A line wider than the texture gets a negative start when centred or right-aligned: 300 pixels
// centred in 256 start at -22. DrawGlyph then skips the pixels that fall outside, so both ends are
// cut evenly.
int VarnixTextArea::AlignedLineX(int lineWidth, int textureWidth) const {
    if (alignment_ & TextAlignLeft) return 0;
    if (alignment_ & TextAlignCentre) return (textureWidth - lineWidth) / 2;
    if (alignment_ & TextAlignRight) return textureWidth - lineWidth;
    return 0;
}

int VarnixTextArea::AlignedFirstLineY(int lineHeight, int textureHeight, int lineCount) const {
    if (alignment_ & TextAlignTop) return 0;
    // This centres the first line, not the block: with a height of 100 and a line height of 20 it
    // starts at 40 and a second line follows at 60.
    if (alignment_ & TextAlignMiddle) return (textureHeight - lineHeight) / 2;
    if (alignment_ & TextAlignBottom) return textureHeight - lineHeight;
    // Splits the height into one band per line and centres the first line in the first band: 100
    // pixels, two lines and a line height of 20 give 50 / 2 - 10 = 15. The max keeps a count of 0
    // from dividing by zero.
    if (alignment_ & TextAlignBandMiddle) return (textureHeight / std::max(lineCount, 1)) / 2 - lineHeight / 2;
    return 0;
}

bool VarnixTextArea::PrepareBackground() {
    if (backgroundImage_.empty()) return false;
    // Pixels already held are used again, so later renders neither read the file nor lock the
    // image's texture.
    if (!backgroundPixels_.IsEmpty()) return true;
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (manager == nullptr) return false;
    if (manager->LoadImagePixels(backgroundImage_, ResourceGroup, backgroundPixels_) && !backgroundPixels_.IsEmpty())
        return true;
    // A texture made in memory has no file: copy its pixels instead, sized by the texture
    // itself (never by this area, which may be smaller).
    backgroundPixels_.Clear();
    VarnixPixelBox box;
    if (!manager->LockTexture(backgroundImage_, box)) return false;
    if (box.bytesPerPixel > 0 && box.width > 0 && box.height > 0) {
        backgroundPixels_.Reset(box.width, box.height, box.format);
        // Rows are copied one at a time because a locked texture may pad its rows, while the copy
        // is addressed as tightly packed.
        const size_t rowBytes = static_cast<size_t>(box.width) * static_cast<size_t>(box.bytesPerPixel);
        for (int y = 0; y < box.height; ++y)
            std::memcpy(backgroundPixels_.GetData() + static_cast<size_t>(y) * rowBytes, box.Row(y), rowBytes);
    }
    // Reached with an unusable box too, since a successful lock has to be released either way.
    manager->UnlockTexture(backgroundImage_);
    return !backgroundPixels_.IsEmpty();
}

// Positions come as row then column, the reverse of the x, y order of PixelAt and DrawGlyph.
void VarnixTextArea::BlendImage(int destRow, int destCol, const VarnixPixelBox& dest, const VarnixPixelBox& source,
                                int rows, int cols) {
    if (dest.bytesPerPixel <= 0 || source.bytesPerPixel <= 0) return;
    // Limits the block to the source, so the source reads below need no check of their own; the
    // target is checked pixel by pixel.
    rows = std::min(rows, source.height);
    cols = std::min(cols, source.width);
    for (int r = 0; r < rows; ++r) {
        const int y = destRow + r;
        if (y < 0 || y >= dest.height) continue;
        for (int c = 0; c < cols; ++c) {
            const int x = destCol + c;
            if (x < 0 || x >= dest.width) continue;
            const VarnixColour over = VarnixUnpackColour(PixelAt(source, c, r), source.format);
            uint8_t* target = PixelAt(dest, x, y);
            const VarnixColour below = VarnixUnpackColour(target, dest.format);
            VarnixPackColour(VarnixBlendColour(over, below, over.a), target, dest.format);
        }
    }
}

void VarnixTextArea::TileBackground(const VarnixPixelBox& target) {
    VarnixPixelBox source = backgroundPixels_.GetPixelBox();
    const int tileWidth = source.width;
    const int tileHeight = source.height;
    // A tile size of zero would keep the loops below from advancing.
    if (tileWidth <= 0 || tileHeight <= 0 || source.bytesPerPixel <= 0) return;
    for (int y = 0; y < target.height; y += tileHeight) {
        for (int x = 0; x < target.width; x += tileWidth) {
            // The last tile in each direction is cut to what is left: tiles 100 wide on a target
            // of 256 start at 0, 100 and 200, and the third gives 56 columns.
            BlendImage(y, x, target, source, std::min(tileHeight, target.height - y),
                       std::min(tileWidth, target.width - x));
        }
    }
}

bool VarnixTextArea::BeginRender(RenderPass& pass) {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (font_ == nullptr || !textureCreated_ || manager == nullptr) return false;
    manager->ClearTexture(textureName_);

    pass.text = text_;
    if (showTail_ && !text_.empty()) {
        // Keep as many characters from the end as fit the texture's width.
        long long sum = 0;
        size_t start = text_.size();
        while (start > 0) {
            const int width = font_->GetGlyphWidth(text_[start - 1]);
            // A character that fills the width exactly is kept. With glyphs 10 wide and a texture
            // width of 45, four characters stay, as a fifth would make 50.
            if (sum + width > textureWidth_) break;
            sum += width;
            --start;
        }
        pass.text = text_.substr(start);
    }

    pass.width = static_cast<int>(manager->GetTextureWidth(textureName_));
    pass.height = static_cast<int>(manager->GetTextureHeight(textureName_));
    if (pass.width <= 0 || pass.height <= 0) return false;
    // Must come before the lock on the next line, because it may lock and unlock the background's
    // own texture.
    const bool hasBackground = PrepareBackground();
    if (!manager->LockTexture(textureName_, 0, 0, pass.width, pass.height, pass.target)) return false;
    // The caller skips EndRender when the result is false, so this exit has to release the lock
    // itself.
    if (pass.target.bytesPerPixel <= 0) {
        manager->UnlockTexture(textureName_);
        return false;
    }
    // Tiles and glyphs are blended over what the target holds, so the rows must start from known
    // zeros.
    const size_t rowBytes = static_cast<size_t>(pass.target.width) * static_cast<size_t>(pass.target.bytesPerPixel);
    for (int y = 0; y < pass.target.height; ++y)
        std::memset(pass.target.Row(y), 0, rowBytes);
    if (hasBackground) TileBackground(pass.target);

    // Taken from the characters of this string, not from the whole font, so the line height can
    // change with the text. Characters of colour codes count too, and an empty string gives 0.
    pass.lineHeight = 0;
    for (char c : pass.text) {
        if (c != '\n') pass.lineHeight = std::max(pass.lineHeight, font_->GetGlyphRect(c).Height());
    }
    pass.spaceWidth = font_->GetGlyphWidth(' ');
    return true;
}

void VarnixTextArea::EndRender() {
    if (Varnix2DDrawManager* manager = GetVarnix2DDrawManager()) manager->UnlockTexture(textureName_);
}

void VarnixTextArea::DrawGlyph(const VarnixPixelBox& target, int x, int y, char c, GlyphBlend blend,
                               const VarnixColour& colour) const {
    if (font_ == nullptr || target.bytesPerPixel <= 0) return;
    const VarnixGlyphRect rect = font_->GetGlyphRect(c);
    const VarnixImage& sheet = font_->GetGlyphSheet();
    if (rect.IsEmpty() || sheet.IsEmpty() || sheet.GetBytesPerPixel() <= 0) return;
    const uint8_t* sheetPixels = sheet.GetData();
    const size_t sheetPitch = sheet.GetRowPitchBytes();
    const size_t sheetPixelBytes = static_cast<size_t>(sheet.GetBytesPerPixel());
    const VarnixPixelFormat sheetFormat = sheet.GetFormat();
    // Decided once per glyph, since the colour is the same for all its pixels. The other blend
    // modes take no rim.
    const bool rimmed = blend == GlyphBlend::TextColour && font_->HasRim() && VarnixTakesRim(colour);
    const VarnixColour rim = rimmed ? RimColour(colour) : VarnixColour::Black();
    for (int r = 0; r < rect.Height(); ++r) {
        const int sourceY = rect.top + r;
        const int destY = y + r;
        // Sheet and target are both checked, so a glyph that hangs over an edge is cut there and
        // the pen may stand at a negative position.
        if (sourceY < 0 || sourceY >= sheet.GetHeight() || destY < 0 || destY >= target.height) continue;
        const uint8_t* sourceRow = sheetPixels + static_cast<size_t>(sourceY) * sheetPitch;
        for (int col = 0; col < rect.Width(); ++col) {
            const int sourceX = rect.left + col;
            const int destX = x + col;
            if (sourceX < 0 || sourceX >= sheet.GetWidth() || destX < 0 || destX >= target.width) continue;
            const VarnixColour glyph =
                VarnixUnpackColour(sourceRow + static_cast<size_t>(sourceX) * sheetPixelBytes, sheetFormat);
            uint8_t* pixel = PixelAt(target, destX, destY);
            VarnixColour result;
            switch (blend) {
            case GlyphBlend::SheetColour:
                result = VarnixBlendColour(glyph, VarnixUnpackColour(pixel, target.format), glyph.a);
                break;
            case GlyphBlend::TextColour:
                // The two alphas multiply: a glyph pixel at 0.5 in a colour at 0.5 covers a
                // quarter. A text colour with alpha 0 leaves the target as it was.
                result = VarnixBlendColour(rimmed ? GlyphInk(colour, rim, glyph) : colour,
                                           VarnixUnpackColour(pixel, target.format), glyph.a * colour.a);
                break;
            case GlyphBlend::TextColourOnBlue:
                // Blends over plain blue instead of the target pixel, so the glyph's whole
                // rectangle turns blue where the letter is transparent, and the background under
                // it is lost.
                result = VarnixBlendColour(colour, VarnixColour::Blue(), glyph.a * colour.a);
                break;
            case GlyphBlend::CopySheet:
                // Overwrites alpha as well: transparent sheet pixels punch through whatever was
                // drawn below.
                result = glyph;
                break;
            }
            VarnixPackColour(result, pixel, target.format);
        }
    }
}

void VarnixTextArea::Render() {
    RenderPass pass;
    if (!BeginRender(pass)) return;
    RenderText(pass);
    EndRender();
}

// Works in two passes over the same string: the first finds the line widths, which the second
// needs before it can place the first glyph of a centred or right-aligned line. A change to how
// one pass treats a character usually needs the same change in the other.
void VarnixTextArea::RenderText(RenderPass& pass) {
    const std::string& s = pass.text;
    const size_t n = s.size();
    const int W = pass.width;
    const int H = pass.height;
    const int L = pass.lineHeight;
    const int S = pass.spaceWidth;

    std::vector<int> glyphWidths(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (s[i] != '\n') glyphWidths[i] = font_->GetGlyphRect(s[i]).Width();
    }
    // Width of the word starting at i: up to the next blank, tab or line break, colour codes
    // included.
    auto wordWidth = [&](size_t i) {
        long long width = 0;
        for (; i < n && s[i] != ' ' && s[i] != '\t' && s[i] != '\n'; ++i)
            width += glyphWidths[i];
        return Saturate(width);
    };

    // Measuring pass: the width of every line, for the horizontal alignment.
    std::vector<int> lineWidths{0};
    bool wordStart = true;
    for (size_t i = 0; i < n;) {
        const char c = s[i];
        if (c == '\t') {
            lineWidths.back() = Saturate(lineWidths.back() + 2LL * S);
            wordStart = true;
            ++i;
        } else if (c == '\n') {
            lineWidths.push_back(0);
            wordStart = true;
            ++i;
        } else if (c == ' ') {
            if (lineWidths.back() + S > W && lineWidths.back() != 0) lineWidths.push_back(0);
            lineWidths.back() = Saturate(lineWidths.back() + static_cast<long long>(S));
            wordStart = true;
            ++i;
        } else if (c == '~') {
            // A code adds no width and leaves wordStart alone, so the word after it is still
            // tested for wrapping. The min stops a '~' at the very end from stepping past n.
            i = std::min(i + 2, n);
        } else {
            size_t end = i;
            long long sum = 0;
            for (; end < n && s[end] != ' ' && s[end] != '\t' && s[end] != '\n'; ++end)
                sum += glyphWidths[end];
            const int width = Saturate(sum);
            if (wordWrap_ && wordStart) {
                // With W 100, a line at 70 and a word of 40, 110 is too wide and the word opens a
                // new line of width 40. The test against 0 keeps a word wider than the texture on
                // a line that is still empty, so no blank line is counted.
                if (lineWidths.back() + width > W && lineWidths.back() != 0) lineWidths.push_back(0);
                wordStart = false;
            }
            lineWidths.back() = Saturate(static_cast<long long>(lineWidths.back()) + width);
            i = end;
        }
    }
    const int lineCount = static_cast<int>(lineWidths.size());
    const bool hasHorizontalFlag = (alignment_ & (TextAlignLeft | TextAlignCentre | TextAlignRight)) != 0;
    // Start of a following line; lines the measuring pass never saw (a word wider than the
    // texture, moved down by the drawing pass) start at the left edge.
    auto nextLineX = [&](int lineIndex, int currentX) {
        if (!hasHorizontalFlag) return currentX;
        if (lineIndex >= lineCount) return 0;
        return AlignedLineX(lineWidths[static_cast<size_t>(lineIndex)], W);
    };

    // lineWidths starts with one entry, so index 0 exists even for an empty text.
    int x = Saturate(static_cast<long long>(AlignedLineX(lineWidths[0], W)) + textOffsetX_);
    // Word wrap ignores the vertical flags and starts at the top.
    int y = wordWrap_ ? 0 : AlignedFirstLineY(L, H, lineCount);
    int lineIndex = 0;
    wordStart = true;
    for (size_t i = 0; i < n;) {
        const char c = s[i];
        if (c == '~') {
            // The result is not used: an unknown code such as "~x" is skipped with both its
            // characters and changes no colour.
            if (i + 1 < n) ApplyColourCode(s[i + 1]);
            i = std::min(i + 2, n);
            continue;
        }
        if (c == ' ') {
            x = Saturate(static_cast<long long>(x) + S);
            wordStart = true;
            ++i;
            continue;
        }
        if (c == '\t') {
            x = Saturate(static_cast<long long>(x) + 2LL * S);
            wordStart = true;
            ++i;
            continue;
        }
        if (c == '\n') {
            y = Saturate(static_cast<long long>(y) + L);
            ++lineIndex;
            x = nextLineX(lineIndex, x);
            wordStart = true;
            ++i;
            continue;
        }
        if (wordWrap_ && wordStart) {
            if (static_cast<long long>(x) + wordWidth(i) > W) {
                y = Saturate(static_cast<long long>(y) + L);
                ++lineIndex;
                x = nextLineX(lineIndex, x);
            }
            // The rest of the word is not tested again, so a word too long for the line runs past
            // the edge and is cut by DrawGlyph instead of being split.
            wordStart = false;
        }
        // The colour is read anew for each glyph, which is how a code met earlier in the loop
        // reaches the letters after it.
        DrawGlyph(pass.target, x, y, c, textColourSet_ ? GlyphBlend::TextColour : GlyphBlend::SheetColour, textColour_);
        x = Saturate(static_cast<long long>(x) + glyphWidths[i]);
        ++i;
    }
}
