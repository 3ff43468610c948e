#pragma once
// Where two pictures of the same size differ: the pixels whose red, green or blue differ (alpha is
// left out: a window keeps none) and the box around them. Used to compare what the window shows
// with the same frame drawn whole.
#include <cstdint>
#include <vector>

class FrameDifference {
public:
    uint64_t pixels = 0; // pixels that differ
    // The box around them, window pixels [left, right) x [top, bottom) from the top left; all 0
    // when none differ.
    int left = 0, top = 0, right = 0, bottom = 0;

    // Compares two pictures of width x height pixels, red, green, blue, alpha bytes a pixel, rows
    // from the top. Pictures too short for the size count every pixel as differing.
    static FrameDifference Between(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height);
};
