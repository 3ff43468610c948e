#pragma once
// The alpha channel of a 32-bit image, kept so that a texture can be repainted in one colour
// while taking its transparency from another picture (Varnix2DDrawManager::FillTextureColour).
#include <cstdint>
#include <string>
#include <vector>

class VarnixImage;

class VarnixAlphaChannelMap {
public:
    VarnixAlphaChannelMap() = default;
    ~VarnixAlphaChannelMap() = default;

    // Reads the image (resource group "General") through the 2D draw manager and keeps its alpha
    // bytes, row by row from the top. An image without an alpha channel leaves an all-zero map of
    // its size and shows an error box; an image that cannot be read leaves an empty map (logged).
    void LoadAlphaChannelData(const std::string& imageName);
    // The same from an image already in memory.
    void SetFromImage(const VarnixImage& image);

    // The stored alpha at (x, y); 0 outside the map.
    uint8_t GetAlpha(int x, int y) const;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsLoaded() const { return !alpha_.empty(); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> alpha_; // width x height, row by row from the top
};
