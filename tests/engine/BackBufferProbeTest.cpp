/*
 * Tests a probe that paints known pictures as coloured cells and then judges from a read-back
 * which picture a buffer holds. The first test checks the pictures themselves: they tile the
 * window and differ enough in colour to be told apart. The second relies on that. It builds
 * read-backs in memory from the same cell lists, alters some of them, and compares the verdicts,
 * so no window or graphics device is needed here.
 */
#include "engine/BackBufferProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// A read-back of the window holding picture `index`, rows from the top.
std::vector<uint8_t> Painted(int index, int width, int height) {
    // Cells write only red, green and blue, so alpha stays 255 everywhere, and a pixel no cell
    // covered would stay white.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    for (const BackBufferProbe::Cell& cell : BackBufferProbe::Picture(index, width, height))
        for (int y = cell.top; y < cell.top + cell.height; ++y)
            for (int x = cell.left; x < cell.left + cell.width; ++x) {
                uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                p[0] = cell.r;
                p[1] = cell.g;
                p[2] = cell.b;
            }
    return rgba;
}

// The pointer aims into the caller's vector, so it holds only until that vector is resized.
// Nothing checks x and y against the picture's bounds.
uint8_t* At(std::vector<uint8_t>& rgba, int width, int x, int y) {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
}

} // namespace

TEST(BackBufferProbeTest, EachPictureCoversTheWindowOnceAndNoCellKeepsItsColourInTheOther) {
    for (const auto& size : {std::pair<int, int>{1024, 768}, {1023, 767}, {5, 3}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        for (int index = 0; index < BackBufferProbe::Pictures; ++index) {
            std::vector<int> covered(static_cast<size_t>(size.first) * static_cast<size_t>(size.second), 0);
            for (const BackBufferProbe::Cell& cell : BackBufferProbe::Picture(index, size.first, size.second))
                for (int y = cell.top; y < cell.top + cell.height; ++y)
                    for (int x = cell.left; x < cell.left + cell.width; ++x) {
                        // This must stop the test before the count below, since a cell outside the
                        // window would index past the vector.
                        ASSERT_TRUE(x >= 0 && x < size.first && y >= 0 && y < size.second);
                        ++covered[static_cast<size_t>(y) * static_cast<size_t>(size.first) + static_cast<size_t>(x)];
                    }
            // A count of 0 would be a gap between cells and 2 an overlap.
            for (int count : covered)
                ASSERT_EQ(count, 1);
        }
        const auto first = BackBufferProbe::Picture(0, size.first, size.second);
        const auto second = BackBufferProbe::Picture(1, size.first, size.second);
        // The loop below indexes both lists with one i, so unequal lengths have to end the test
        // here.
        ASSERT_EQ(first.size(), second.size());
        for (size_t i = 0; i < first.size(); ++i) {
            const int apart = std::max({std::abs(first[i].r - second[i].r), std::abs(first[i].g - second[i].g),
                                        std::abs(first[i].b - second[i].b)});
            // The channel that differs most must differ by more than twice the tolerance, so no
            // colour can match both pictures. With a tolerance of 10, say, reds of 100 and 121
            // leave 110 within reach of the first only.
            EXPECT_GT(apart, 2 * BackBufferProbe::Tolerance) << i;
        }
    }
    EXPECT_TRUE(BackBufferProbe::Picture(2, 1024, 768).empty());
    EXPECT_TRUE(BackBufferProbe::Picture(0, 0, 768).empty());
}

TEST(BackBufferProbeTest, OnlyABackBufferHoldingTheLastPictureKeepsTheLastFrame) {
    using Holds = BackBufferProbe::Holds;
    const int w = 64, h = 48;
    EXPECT_EQ(BackBufferProbe::Judge(Painted(1, w, h), w, h, 1), Holds::LastPicture);
    EXPECT_EQ(BackBufferProbe::Judge(Painted(0, w, h), w, h, 0), Holds::LastPicture);
    // Flipped buffers: the back buffer is the one shown before.
    EXPECT_EQ(BackBufferProbe::Judge(Painted(0, w, h), w, h, 1), Holds::EarlierPicture);
    // Contents of neither: cleared, or never drawn.
    EXPECT_EQ(BackBufferProbe::Judge(std::vector<uint8_t>(w * h * 4, 0), w, h, 1), Holds::Other);

    // A display of fewer bits a channel rounds each colour a little: still the last frame.
    std::vector<uint8_t> rounded = Painted(1, w, h);
    // Only red is shifted, by exactly 8: 200 becomes 192, while 3 becomes 11 because subtracting
    // would wrap round to a high value.
    for (size_t i = 0; i < rounded.size(); i += 4)
        rounded[i] = static_cast<uint8_t>(rounded[i] >= 8 ? rounded[i] - 8 : rounded[i] + 8);
    EXPECT_EQ(BackBufferProbe::Judge(rounded, w, h, 1), Holds::LastPicture);

    // One pixel of the last picture missing (the part of a frame drawn before it): not kept.
    std::vector<uint8_t> onePixel = Painted(1, w, h);
    // At 64 x 48 this is pixel 3071, the final four bytes of the buffer, so a check that stops
    // early or samples only some pixels would miss it.
    uint8_t* corner = At(onePixel, w, w - 1, h - 1);
    const std::vector<uint8_t> earlier = Painted(0, w, h);
    std::copy_n(&earlier[((h - 1) * w + (w - 1)) * 4], 4, corner);
    EXPECT_EQ(BackBufferProbe::Judge(onePixel, w, h, 1), Holds::Other);

    // The picture read upside down is not the picture.
    std::vector<uint8_t> upsideDown(Painted(1, w, h).size());
    const std::vector<uint8_t> upright = Painted(1, w, h);
    for (int y = 0; y < h; ++y)
        std::copy_n(&upright[static_cast<size_t>(h - 1 - y) * w * 4], w * 4,
                    &upsideDown[static_cast<size_t>(y) * w * 4]);
    EXPECT_EQ(BackBufferProbe::Judge(upsideDown, w, h, 1), Holds::Other);

    // A read shorter than the window.
    EXPECT_EQ(BackBufferProbe::Judge(std::vector<uint8_t>(16, 0), w, h, 1), Holds::Other);
}
