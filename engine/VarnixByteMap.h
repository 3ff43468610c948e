#pragma once
// The colours of a full-screen picture kept as a lookup map. Bonus screens paint each clickable
// region of a picture in its own key colour and ask the map which colour lies under the mouse.
// Positions in screen units are turned into the map's pixels on the 1024 x 768 basis.
#include <cstdint>
#include <string>
#include <vector>

namespace Ogre {
class ColourValue;
}

class VarnixImage;

class VarnixByteMap {
public:
    VarnixByteMap() = default;
    virtual ~VarnixByteMap() = default;

    // Reads the image (resource group "General") and keeps, per pixel, its red, green and blue
    // (colour mode) or its red byte alone. Fully transparent pixels are kept as zeros. An empty
    // name does nothing; an image that cannot be read leaves an empty map (logged).
    void Load(const std::string& imageName, bool colour);
    // The same from an image already in memory.
    void SetFromImage(const VarnixImage& image, bool colour);

    // The colour at a point in screen units, each channel 0..255 (not 0..1) and alpha 0. All four
    // are 0 outside the map and in one-byte mode.
    Ogre::ColourValue GetColourAt(float x, float y) const;
    // The same for one pixel of the map.
    Ogre::ColourValue GetColourAtPixel(int x, int y) const;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsColourMode() const { return colourMode_ != 0; }
    bool IsLoaded() const { return !data_.empty(); }

private:
    std::vector<uint8_t> data_; // width x height x 3 (colour mode) or width x height bytes
    uint8_t colourMode_ = 0;    // 1: red, green, blue per pixel; 0: one byte per pixel
    int width_ = 0;
    int height_ = 0;
};
