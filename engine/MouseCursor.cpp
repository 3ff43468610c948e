/*
 * Keeps the current cursor reachable through a global pointer and queues its image with the 2D
 * draw manager at the mouse position.
 */
#include "engine/MouseCursor.h"

#include "engine/Varnix2DDrawManager.h"

namespace {
MouseCursor* g_mouseCursor = nullptr;
constexpr float DefaultSizePixels = 24.0f;
} // namespace

MouseCursor* GetMouseCursor() {
    return g_mouseCursor;
}

MouseCursor::MouseCursor() : hotspot_{0.0f, 0.0f}, visible_(1), size_{0.0f, 0.0f} {
    g_mouseCursor = this;
    Reset();
}

MouseCursor::~MouseCursor() {
    // A newer cursor may have taken over the pointer, and destroying an older one must not
    // unregister it.
    if (g_mouseCursor == this) g_mouseCursor = nullptr;
}

void MouseCursor::Reset() {
    textureName_ = DefaultTextureName;
    visible_ = 1;
    hotspot_ = VarnixPoint{0.0f, 0.0f};
    // Divided by the pixel basis because size_ is held in screen units.
    size_ = VarnixPoint{DefaultSizePixels / PixelBasisWidth, DefaultSizePixels / PixelBasisHeight};
}

void MouseCursor::Draw() {
    if (!visible_ || textureName_.empty()) return;
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager) return;
    const VarnixPoint mouse = GetMousePosition();
    manager->DrawImageRectBlended(textureName_, mouse.x - hotspot_.x, mouse.y - hotspot_.y, size_.x, size_.y, nullptr,
                                  -1);
}
