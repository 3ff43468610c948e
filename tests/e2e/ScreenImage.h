#pragma once
// An image file read back as 8-bit red, green and blue pixels (PNG files in this process, other
// images through the ffmpeg program), for end-to-end tests that look at what the game put on the
// screen: screenshots and the images the game root holds.
#include <cstdint>
#include <filesystem>
#include <vector>

class ScreenImage {
public:
    struct Rgb {
        int r, g, b;
    };
    // Pixels from (x, y) right and down; parts outside the image are left out.
    struct Area {
        int x, y, width, height;
    };

    // False when the file cannot be read as an image.
    bool Load(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb Pixel(int x, int y) const;

    // The colour most pixels of the area have (black for an area wholly outside the image).
    Rgb MostCommonColour(const Area& area) const;
    // How many pixels of the area are within `tolerance` of `colour` in every channel.
    int CountNear(const Area& area, Rgb colour, int tolerance) const;
    static bool Near(Rgb a, Rgb b, int tolerance);

private:
    template <typename Visit> void ForEachPixel(const Area& area, Visit visit) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgb_;
};
