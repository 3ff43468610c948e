#pragma once
// The game's own mouse pointer: one process-wide object drawn by the frame loop at the mouse
// position. Screens change its image, size, hot spot and visibility.
#include "engine/VarnixUtilities.h"

#include <string>

class MouseCursor {
public:
    static constexpr const char* DefaultTextureName = "Cursor.png";

    // Becomes the current cursor.
    MouseCursor();
    // Stops being the current cursor.
    ~MouseCursor();

    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;

    // Back to the default image, visible, hot spot (0, 0), 24 x 24 pixels on the basis.
    void Reset();
    void SetTexture(const std::string& name) { textureName_ = name; }
    void SetVisible(bool visible) { visible_ = visible ? 1 : 0; }
    // Screen units, subtracted from the mouse position.
    void SetHotspot(float x, float y) { hotspot_ = VarnixPoint{x, y}; }
    // Screen units.
    void SetSize(float w, float h) { size_ = VarnixPoint{w, h}; }

    const std::string& GetTextureName() const { return textureName_; }
    bool IsVisible() const { return visible_ != 0; }
    VarnixPoint GetHotspot() const { return hotspot_; }
    VarnixPoint GetSize() const { return size_; }

    // When visible: the image stretched over its size with its hot spot on the mouse position.
    void Draw();

private:
    std::string textureName_;
    VarnixPoint hotspot_;
    unsigned char visible_;
    VarnixPoint size_;
};

// The current cursor (null when none exists).
MouseCursor* GetMouseCursor();
