#pragma once
// A small image for screens whose art is placed in an 800 x 600 pixel space (video poker, the
// card games and several bonus screens). Positions and sizes in pixels are divided by 800 and 600,
// so its images show 1.28 times larger than on the 1024 x 768 basis of the draw manager.
// Its texture loads into the game's image group, like every other texture of the game.
#include <cstdint>
#include <string>

class Varnix2DDrawManager;

class Varnix2DDrawableObject {
public:
    static constexpr float SpaceWidth = 800.0f;
    static constexpr float SpaceHeight = 600.0f;
    static constexpr const char* ResourceGroup = "General";

    Varnix2DDrawableObject();
    virtual ~Varnix2DDrawableObject();

    Varnix2DDrawableObject(const Varnix2DDrawableObject&) = delete;
    Varnix2DDrawableObject& operator=(const Varnix2DDrawableObject&) = delete;

    void LoadTexture(const std::string& name);
    void SetTexture(const std::string& name) { LoadTexture(name); }
    // Unloads the texture. The colour of the last fill is kept.
    void Release();
    // Paints the whole texture in one colour; skipped when the last fill had the same colour.
    void FillColour(int r, int g, int b);

    // The texture's pixel size as the draw manager recorded it.
    int GetWidth() const;
    int GetHeight() const;
    const std::string& GetTextureName() const { return textureName_; }

    // (x, y) is the top-left corner in the 800 x 600 space.
    void Draw(int x, int y);
    // Scaled about the rectangle's centre.
    void DrawScaled(int x, int y, float scale);
    // alpha 0..255.
    void DrawFaded(int x, int y, int alpha);
    // The texture's pixel rectangle (left, top) - (right, bottom), drawn at its own size at (x, y).
    void DrawRegion(int x, int y, float left, float top, float right, float bottom);

private:
    std::string textureName_;
    Varnix2DDrawManager* drawManager_;
    int width_;  // cached for DrawRegion; 0 = not yet known
    int height_; // cached for DrawRegion; 0 = not yet known
    uint8_t fillRed_;
    uint8_t fillGreen_;
    uint8_t fillBlue_;
    uint8_t filled_;
};
