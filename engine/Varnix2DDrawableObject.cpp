/*
 * Wraps one named texture of the 2D draw manager and draws it at integer pixel positions. Loading
 * stores the name that the fill, size and draw calls then pass to the manager; while the name is
 * empty or there is no manager, drawing does nothing and sizes read 0. Positions and sizes are
 * divided by SpaceWidth and SpaceHeight to get the manager's screen units.
 */
#include "engine/Varnix2DDrawableObject.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/Varnix2DDrawOptions.h"

Varnix2DDrawableObject::Varnix2DDrawableObject()
    : drawManager_(GetVarnix2DDrawManager()), width_(0), height_(0), fillRed_(0), fillGreen_(0), fillBlue_(0),
      filled_(0) {}

Varnix2DDrawableObject::~Varnix2DDrawableObject() {
    // Release empties the name, so an earlier explicit Release does not lead to a second unload
    // here.
    Release();
}

void Varnix2DDrawableObject::LoadTexture(const std::string& name) {
    textureName_ = name;
    if (drawManager_ && !name.empty()) drawManager_->LoadTexture(name, ResourceGroup);
    // Zero marks the cached size as unknown, so DrawRegion asks the manager again for the new
    // texture.
    width_ = 0;
    height_ = 0;
}

void Varnix2DDrawableObject::Release() {
    if (drawManager_ && !textureName_.empty()) drawManager_->UnloadTexture(textureName_);
    textureName_.clear();
    width_ = 0;
    height_ = 0;
}

void Varnix2DDrawableObject::FillColour(int r, int g, int b) {
    const uint8_t red = static_cast<uint8_t>(r);
    const uint8_t green = static_cast<uint8_t>(g);
    const uint8_t blue = static_cast<uint8_t>(b);
    if (filled_ && red == fillRed_ && green == fillGreen_ && blue == fillBlue_) return;
    // The null alpha map leaves the texture's alpha bytes as they are; only the colour changes.
    if (drawManager_) drawManager_->FillTextureColour(textureName_, r, g, b, nullptr);
    fillRed_ = red;
    fillGreen_ = green;
    fillBlue_ = blue;
    filled_ = 1;
}

int Varnix2DDrawableObject::GetWidth() const {
    if (!drawManager_ || textureName_.empty()) return 0;
    return static_cast<int>(drawManager_->GetTextureWidth(textureName_));
}

int Varnix2DDrawableObject::GetHeight() const {
    if (!drawManager_ || textureName_.empty()) return 0;
    return static_cast<int>(drawManager_->GetTextureHeight(textureName_));
}

void Varnix2DDrawableObject::Draw(int x, int y) {
    if (!drawManager_ || textureName_.empty()) return;
    drawManager_->DrawImageRectBlended(textureName_, x / SpaceWidth, y / SpaceHeight, GetWidth() / SpaceWidth,
                                       GetHeight() / SpaceHeight, nullptr, -1);
}

void Varnix2DDrawableObject::DrawScaled(int x, int y, float scale) {
    if (!drawManager_ || textureName_.empty()) return;
    Varnix2DDrawOptions options;
    options.scale = scale;
    // x and y give the top-left corner of the unscaled rectangle; the scale travels separately in
    // the options.
    drawManager_->DrawImageRectBlended(textureName_, x / SpaceWidth, y / SpaceHeight, GetWidth() / SpaceWidth,
                                       GetHeight() / SpaceHeight, scale != 1.0f ? &options : nullptr, -1);
}

void Varnix2DDrawableObject::DrawFaded(int x, int y, int alpha) {
    if (!drawManager_ || textureName_.empty()) return;
    Varnix2DDrawOptions options;
    // Alpha runs from 0 to 255: 51 gives 0.2, negatives become 0, and results above 1 count as 1
    // in the manager.
    options.alpha = (alpha < 0 ? 0 : alpha) / 255.0f;
    drawManager_->DrawImageRectBlended(textureName_, x / SpaceWidth, y / SpaceHeight, GetWidth() / SpaceWidth,
                                       GetHeight() / SpaceHeight, &options, -1);
}

void Varnix2DDrawableObject::DrawRegion(int x, int y, float left, float top, float right, float bottom) {
    if (!drawManager_ || textureName_.empty()) return;
    // A size of 0 is not kept as an answer: the next call asks again, so a texture that gets its
    // size later can still be drawn.
    if (width_ == 0) width_ = GetWidth();
    if (height_ == 0) height_ = GetHeight();
    // A region of a texture whose size is unknown would divide by zero.
    if (width_ <= 0 || height_ <= 0) return;
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    // The region's edges are texture pixels. On a 256-pixel-wide texture, left 64 and right 192
    // give u = 0.25 and a u width of 0.75 - 0.25 = 0.5, drawn 128 pixels wide.
    drawManager_->DrawImageRegion(textureName_, x / SpaceWidth, y / SpaceHeight, (right - left) / SpaceWidth,
                                  (bottom - top) / SpaceHeight, left / w, top / h, right / w - left / w,
                                  bottom / h - top / h, nullptr, -1);
}
