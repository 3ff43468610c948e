#pragma once
// The widget that shows text everywhere in the game: meters, status lines, button labels, menus,
// pop-ups, and the text of the edit box, which derives from it.
//
// It owns one texture of its own pixel size (its normalised size on the 1024 x 768 basis),
// renders the whole text into it on the CPU with a bitmap font, and draws it as one image. It
// renders only when something that changes the pixels has changed (the dirty flag), on the next
// draw; between changes a text area costs one quad per draw, so owners may set the same text
// every frame.
//
// The text may hold '\n', '\t' and colour codes: '~' followed by 'g', 'r', 'y' or 'w' switches
// the text colour to green, red, yellow or white (saving the colour in force), "~!" restores the
// saved colour. The codes change the area's own text colour and it stays changed after the
// render. They only show while a text colour has been set; otherwise glyphs keep the sheet's
// colours.
//
// In the text colour, every glyph pixel takes the text colour; in a font whose sheet rings its
// letters with a black rim (VarnixBitmapFont::HasRim, the stand-in fonts that say so) a pixel black
// in the sheet (red, green and blue 0) takes the rim colour (RimColour) instead, so every text
// written in it has a rim that stands out from the letters, whatever their colour, on whatever lies
// under them.
//
// The area ignores input; it is a GUI control only so that it can be named and typed.
#include "engine/Varnix2DDrawOptions.h"
#include "engine/VarnixBitmapFont.h"
#include "engine/VarnixColour.h"
#include "engine/VarnixGUIControl.h"
#include "engine/VarnixPixelBox.h"
#include "engine/VarnixUtilities.h"

#include <string>
#include <vector>

// One horizontal and one vertical flag are meant to be combined; the first flag found wins
// (left, centre, right; top, middle, bottom, band-middle).
enum TextAlignment : int {
    TextAlignLeft = 1,
    TextAlignCentre = 2,
    TextAlignRight = 4,
    TextAlignTop = 8,
    TextAlignMiddle = 16,
    TextAlignBottom = 32,
    TextAlignBandMiddle = 64,
};

class VarnixTextArea : public VarnixGUIControl {
public:
    static constexpr const char* TextureNamePrefix = "VarnixTextAreaTexture";
    static constexpr const char* ResourceGroup = "General";

    VarnixTextArea();
    // Removes the texture from the renderer.
    ~VarnixTextArea() override;

    void Update() override {}
    bool MouseMoved(const OIS::MouseEvent&) override { return false; }
    bool MousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return false; }
    bool MouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return false; }
    bool KeyPressed(const OIS::KeyEvent&) override { return false; }
    bool KeyReleased(const OIS::KeyEvent&) override { return false; }

    // A new text blanks the texture at once and marks the area dirty; the same text does nothing.
    virtual void SetText(std::string text);
    // Moves the top-left corner (the pixels stay as they are).
    virtual void SetPosition(float x, float y);
    // Renders the text into the texture; the draws call it when the area is dirty.
    virtual void Render();

    // Stores the rectangle and makes a new texture "VarnixTextAreaTexture<n>" of w x 1024 by
    // h x 768 pixels (truncated), removing the one made before.
    void Create(float x, float y, float w, float h);
    // Not owned; nothing is rendered without a font.
    void SetFont(VarnixBitmapFont* font);
    VarnixBitmapFont* GetFont() const { return font_; }
    void SetAlignment(int alignment);
    int GetAlignment() const { return alignment_; }
    void SetWordWrap(bool wrap);
    bool GetWordWrap() const { return wordWrap_; }
    // True when the colour changed; from then on glyphs are drawn in the text colour.
    bool SetTextColour(const VarnixColour& colour);
    // The rim round letters of this colour: white or black, whichever stands out more from it (by
    // luminance as the eye weighs light); opaque.
    static VarnixColour RimColour(const VarnixColour& text);
    // A glyph pixel of the sheet written in the text colour: `rim` where the sheet is black, else
    // the text colour (alpha the text colour's).
    static VarnixColour GlyphInk(const VarnixColour& text, const VarnixColour& rim, const VarnixColour& sheet);
    VarnixColour GetTextColour() const { return textColour_; }
    bool IsTextColourSet() const { return textColourSet_; }
    // Opacity used when a draw gets no options.
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float GetAlpha() const { return alpha_; }
    // Renders only the end of a text wider than the texture (from the next render on).
    void SetShowTail(bool showTail) { showTail_ = showTail; }
    bool GetShowTail() const { return showTail_; }
    // Pixels added to the start of the first line.
    void SetTextOffsetX(int pixels);
    int GetTextOffsetX() const { return textOffsetX_; }
    // An image tiled under the text at every render (loaded now; not owned).
    void SetBackgroundImage(std::string imageName);
    const std::string& GetBackgroundImage() const { return backgroundImage_; }
    std::string GetText() const { return text_; }
    VarnixRect GetRect() const { return rect_; }
    VarnixPoint GetCentre() const;
    void SetCentre(float x, float y);

    // The base control's draw (draws nothing) stays reachable.
    using VarnixGUIControl::Draw;
    // Renders when dirty, then draws the texture's recorded region into the rectangle. Without
    // options, default options carrying the area's alpha.
    virtual void Draw(const Varnix2DDrawOptions* options, int renderQueue = -1);
    // The same, cut to a clip rectangle.
    void DrawClipped(const Varnix2DDrawOptions* options, float clipX, float clipY, float clipW, float clipH,
                     int renderQueue = -1);
    // The whole texture at its pixel size with its top-left corner at the area's position.
    void DrawAtPixelSize(const Varnix2DDrawOptions* options, int renderQueue = -1);

    const std::string& GetTextureName() const { return textureName_; }
    bool HasTexture() const { return textureCreated_; }
    bool IsDirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }

protected:
    // What every render shares: the locked texture, the string to draw and the font's measures.
    struct RenderPass {
        VarnixPixelBox target; // the recorded region, locked
        std::string text;      // the string to draw (the tail when show tail is on)
        int width = 0;         // recorded pixel width W
        int height = 0;        // recorded pixel height H
        int lineHeight = 0;    // L: tallest glyph rectangle of the string
        int spaceWidth = 0;    // S
    };
    // How a glyph's pixels land on the target.
    enum class GlyphBlend {
        SheetColour,      // the sheet's own colours, blended by the glyph's alpha
        TextColour,       // the colour (the rim colour where the sheet is black), blended by glyph alpha x colour alpha
        TextColourOnBlue, // the colour over blue (a selected character)
        CopySheet,        // the sheet pixels copied as they are
    };

    // The first steps of a render: no font or texture -> false; otherwise the texture is
    // cleared, the string chosen, the texture locked, the background tiled and the measures
    // taken. A true result must be followed by EndRender.
    bool BeginRender(RenderPass& pass);
    void EndRender();
    // Draws c's glyph with its top-left at (x, y); pixels outside the target are skipped.
    void DrawGlyph(const VarnixPixelBox& target, int x, int y, char c, GlyphBlend blend,
                   const VarnixColour& colour) const;
    // Applies a colour code ('~' + code); false when `code` is not one.
    bool ApplyColourCode(char code);
    // Horizontal start of a line of the given width (0 without a horizontal flag).
    int AlignedLineX(int lineWidth, int textureWidth) const;
    // Vertical start of the first line; lineCount is used by the band-middle flag.
    int AlignedFirstLineY(int lineHeight, int textureHeight, int lineCount) const;
    // Backing texture width (larger than the recorded width in power-of-two mode).
    int GetTextureWidthPixels() const { return textureWidth_; }
    int GetTextureHeightPixels() const { return textureHeight_; }
    // Makes a texture of w x 1024 by h x 768 pixels (truncated) through the draw manager and
    // reports the size it was made with. False when it could not be made.
    static bool MakeTexture(const std::string& name, float w, float h, int& textureWidth, int& textureHeight);
    static void RemoveTexture(const std::string& name);
    // Draws a texture's recorded region stretched over the rectangle.
    static void DrawTextureRegion(const std::string& name, const VarnixRect& rect, int textureWidth, int textureHeight,
                                  const Varnix2DDrawOptions* options, int renderQueue);
    const Varnix2DDrawOptions* OptionsOrAlpha(const Varnix2DDrawOptions* options, Varnix2DDrawOptions& scratch,
                                              bool nullWhenOpaque) const;

    VarnixRect rect_{0.0f, 0.0f, 0.0f, 0.0f};
    std::string text_;
    VarnixColour textColour_{0.0f, 0.0f, 0.0f, 0.0f};
    bool dirty_ = false;
    bool wordWrap_ = false;
    int textOffsetX_ = 0;

private:
    // Composites a rows x cols block of the source over the target at (destRow, destCol).
    static void BlendImage(int destRow, int destCol, const VarnixPixelBox& dest, const VarnixPixelBox& source, int rows,
                           int cols);
    // Reads the background's pixels when they are not held yet; false without a usable image.
    bool PrepareBackground();
    void TileBackground(const VarnixPixelBox& target);
    void RenderText(RenderPass& pass);

    VarnixBitmapFont* font_ = nullptr;
    std::string textureName_;
    std::string backgroundImage_;
    int alignment_ = TextAlignLeft | TextAlignMiddle;
    bool textureCreated_ = false;
    int textureWidth_ = 0; // backing size, as made
    int textureHeight_ = 0;
    float alpha_ = 1.0f;
    bool textColourSet_ = false;
    bool showTail_ = false;
    VarnixColour savedColour_ = VarnixColour::White();
    VarnixImage backgroundPixels_; // the background image's pixels, read when it is set
};
