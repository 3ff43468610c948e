#pragma once
// An RGBA picture in memory (8 bits a channel, rows top to bottom) that the stand-in images,
// movie frames and font sheets are drawn into.
#include <cstdint>
#include <vector>

struct StandInRgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

class StandInCanvas {
public:
    StandInCanvas() = default;
    StandInCanvas(int width, int height, StandInRgba fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    StandInRgba Get(int x, int y) const;
    void Set(int x, int y, StandInRgba colour); // outside the canvas nothing happens
    void FillRect(int left, int top, int width, int height, StandInRgba colour);
    // A frame `thickness` pixels wide along the edges.
    void Border(int thickness, StandInRgba colour);
    // Lays `colour` over the pixel with the given coverage (0..255); alpha grows towards opaque.
    void Blend(int x, int y, StandInRgba colour, uint8_t coverage);
    // Lays `colour` over the pixel as a painter would, its alpha times the coverage (0..255): over
    // a clear pixel the colour stays itself, only its alpha is partial.
    void Over(int x, int y, StandInRgba colour, uint8_t coverage);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};
