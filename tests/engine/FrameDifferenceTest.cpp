/*
 * Compares two RGBA pictures held as byte vectors and checks the number of differing pixels and
 * the box around them. The cases start from equal grey pictures and alter single bytes through At,
 * so the expected count and box follow from the coordinates used. The box is half open: right and
 * bottom lie one past the last differing pixel.
 */
#include "engine/FrameDifference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int W = 8, H = 6;

std::vector<uint8_t> Grey() {
    return std::vector<uint8_t>(W * H * 4, 100);
}

uint8_t* At(std::vector<uint8_t>& rgba, int x, int y) {
    return &rgba[(static_cast<size_t>(y) * W + static_cast<size_t>(x)) * 4];
}

} // namespace

TEST(FrameDifferenceTest, CountsThePixelsWhoseColourDiffersAndBoxesThem) {
    const std::vector<uint8_t> a = Grey();
    std::vector<uint8_t> b = Grey();
    FrameDifference same = FrameDifference::Between(a, b, W, H);
    EXPECT_EQ(same.pixels, 0u);
    EXPECT_EQ(same.right - same.left, 0);

    // Alpha alone is no difference: a window keeps none.
    At(b, 3, 3)[3] = 0;
    EXPECT_EQ(FrameDifference::Between(a, b, W, H).pixels, 0u);

    // One channel of three pixels, each in another corner of the box.
    At(b, 6, 1)[0] = 101; // red
    At(b, 2, 4)[1] = 99;  // green
    At(b, 4, 2)[2] = 0;   // blue
    // The changed x values are 6, 2 and 4 and the y values 1, 4 and 2, so the box runs from (2, 1)
    // to one past (6, 4). The pixel at (3, 3) still has its alpha at 0 and stays uncounted.
    const FrameDifference three = FrameDifference::Between(a, b, W, H);
    EXPECT_EQ(three.pixels, 3u);
    EXPECT_EQ(three.left, 2);
    EXPECT_EQ(three.top, 1);
    EXPECT_EQ(three.right, 7);
    EXPECT_EQ(three.bottom, 5);

    // The last pixel of all.
    std::vector<uint8_t> c = Grey();
    At(c, W - 1, H - 1)[0] = 0;
    const FrameDifference last = FrameDifference::Between(a, c, W, H);
    EXPECT_EQ(last.pixels, 1u);
    EXPECT_EQ(last.left, W - 1);
    EXPECT_EQ(last.top, H - 1);
    EXPECT_EQ(last.right, W);
    EXPECT_EQ(last.bottom, H);
}

TEST(FrameDifferenceTest, APictureTooShortForTheSizeDiffersEverywhere) {
    // One byte short of 8 * 6 * 4 = 192, yet all 48 pixels count as different, not just the
    // incomplete last one.
    const FrameDifference d = FrameDifference::Between(Grey(), std::vector<uint8_t>(W * H * 4 - 1, 100), W, H);
    EXPECT_EQ(d.pixels, static_cast<uint64_t>(W * H));
    EXPECT_EQ(d.right, W);
    EXPECT_EQ(d.bottom, H);
}
