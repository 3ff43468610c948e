/*
 * Checks how a byte map built from a picture answers colour lookups, either by a point given as
 * fractions of a 1024 x 768 screen or by a pixel position. Pictures are registered by name on the
 * fixture's draw manager and then loaded by that name; one test hands the image over directly.
 * Channels come back as 0 to 255 values with alpha 0, and a lookup that finds no colour gives four
 * zeros, the same answer as opaque black. The fixture also collects log lines, so failed loads can
 * be checked.
 */
#include "engine/VarnixByteMap.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"

#include <OgreColourValue.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace {

const Ogre::ColourValue Zero(0.0f, 0.0f, 0.0f, 0.0f);

// Alpha is expected to be 0 even where the source pixel is opaque. Comparison is exact because the
// channels are whole byte values.
void ExpectColour(const Ogre::ColourValue& c, float r, float g, float b) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, 0.0f);
}

// A full-screen key picture: a pure red region (100..199, 50..149), a green pixel at (1023, 767),
// a transparent pixel painted blue at (0, 0), everything else opaque black.
VarnixImage KeyPicture(VarnixPixelFormat format) {
    VarnixImage image(1024, 768, format);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            image.SetPixel(x, y, VarnixColour8{0, 0, 0, 255});
    for (int y = 50; y < 150; ++y)
        for (int x = 100; x < 200; ++x)
            image.SetPixel(x, y, VarnixColour8{255, 0, 0, 255});
    // The single pixels must come after the black fill, which would overwrite them.
    image.SetPixel(1023, 767, VarnixColour8{0, 255, 0, 255});
    image.SetPixel(0, 0, VarnixColour8{0, 0, 255, 0});
    return image;
}

class VarnixByteMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Setting a sink returns the previous one, kept for TearDown. The lambda holds this
        // fixture's address, so it must not stay installed once the test object is gone.
        oldSink = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override { Platform::SetLogSink(oldSink); }

    RecordingDrawManager draw;
    std::vector<std::string> log;
    Platform::LogSink oldSink;
};

} // namespace

TEST_F(VarnixByteMapTest, KeyColourUnderAPointAndTransparentPixelsAsZeros) {
    draw.AddImageFile("Keys.png", KeyPicture(VarnixPixelFormat::BGRA8));
    VarnixByteMap map;
    map.Load("Keys.png", true);
    EXPECT_EQ(map.GetWidth(), 1024);
    EXPECT_EQ(map.GetHeight(), 768);
    ExpectColour(map.GetColourAt(150.0f / 1024.0f, 100.0f / 768.0f), 255, 0, 0);
    ExpectColour(map.GetColourAtPixel(199, 149), 255, 0, 0);
    // Column 200 is the first one right of the red region, whose last column is 199.
    ExpectColour(map.GetColourAtPixel(200, 149), 0, 0, 0);
    ExpectColour(map.GetColourAtPixel(0, 0), 0, 0, 0); // painted blue but transparent
    ExpectColour(map.GetColourAtPixel(1023, 767), 0, 255, 0);
    // Half-pixel offsets keep rounding harmless: 1023.5 and 767.5 both drop to the last column and
    // row.
    ExpectColour(map.GetColourAt(1023.5f / 1024.0f, 767.5f / 768.0f), 0, 255, 0);
}

TEST_F(VarnixByteMapTest, PointsOutsideTheMapGiveZeros) {
    draw.AddImageFile("Keys.png", KeyPicture(VarnixPixelFormat::BGRA8));
    VarnixByteMap map;
    map.Load("Keys.png", true);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        // The upper edge is exclusive: 1.0 * 1024 = 1024, one past the last column. NaN fails
        // every ordered comparison, and converting NaN, infinity or 1e30 to int is undefined, so
        // such values have to be turned away before any conversion.
        float x, y;
    } outside[] = {{1.0f, 0.5f}, {0.5f, 1.0f}, {-0.0001f, 0.5f}, {0.5f, -0.5f}, {nan, 0.5f},
                   {0.5f, nan},  {inf, 0.5f},  {-inf, 0.5f},     {1e30f, 1e30f}};
    for (const auto& p : outside) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        EXPECT_EQ(map.GetColourAt(p.x, p.y), Zero);
    }
    const struct {
        int x, y;
    } outsidePixels[] = {{-1, 0}, {0, -1}, {1024, 0}, {0, 768}, {INT_MIN, INT_MIN}, {INT_MAX, 5}};
    for (const auto& p : outsidePixels)
        EXPECT_EQ(map.GetColourAtPixel(p.x, p.y), Zero) << p.x << ", " << p.y;
}

TEST_F(VarnixByteMapTest, SmallerPictureIsLookedUpOnTheScreenBasis) {
    VarnixImage image(10, 10, VarnixPixelFormat::BGRA8);
    image.SetPixel(9, 9, VarnixColour8{1, 2, 3, 255});
    draw.AddImageFile("Small.png", image);
    VarnixByteMap map;
    map.Load("Small.png", true);
    // Points scale by the screen and not by the picture: 9 / 1024 * 1024 gives column 9, while
    // scaling by the width of 10 would give column 0. Both fractions are exact in binary, so no
    // rounding can shift the pixel.
    ExpectColour(map.GetColourAt(9.0f / 1024.0f, 9.0f / 768.0f), 1, 2, 3);
    EXPECT_EQ(map.GetColourAt(10.0f / 1024.0f, 9.0f / 768.0f), Zero); // beyond the picture
    EXPECT_EQ(map.GetColourAt(0.5f, 0.5f), Zero);
}

TEST_F(VarnixByteMapTest, OneByteModeAnswersZeros) {
    draw.AddImageFile("Keys.png", KeyPicture(VarnixPixelFormat::BGRA8));
    VarnixByteMap map;
    map.Load("Keys.png", false);
    EXPECT_FALSE(map.IsColourMode());
    // Shows that the zeros below come from the mode and not from a failed load, since this pixel
    // is red in the picture.
    EXPECT_TRUE(map.IsLoaded());
    EXPECT_EQ(map.GetColourAt(150.0f / 1024.0f, 100.0f / 768.0f), Zero);
    EXPECT_EQ(map.GetColourAtPixel(150, 100), Zero);
}

TEST_F(VarnixByteMapTest, PicturesWithoutAlphaAndInOtherByteOrdersReadCorrectly) {
    for (VarnixPixelFormat format : {VarnixPixelFormat::RGBA8, VarnixPixelFormat::BGR8, VarnixPixelFormat::RGB8}) {
        SCOPED_TRACE(static_cast<int>(format));
        VarnixImage image(4, 4, format);
        // Three different values expose swapped channels. The three-byte formats store no alpha,
        // so their pixels must count as opaque.
        image.SetPixel(2, 3, VarnixColour8{10, 20, 30, 255});
        draw.AddImageFile("Pic.png", image);
        VarnixByteMap map;
        map.Load("Pic.png", true);
        ExpectColour(map.GetColourAtPixel(2, 3), 10, 20, 30);
        ExpectColour(map.GetColourAtPixel(0, 0), 0, 0, 0);
    }
}

TEST_F(VarnixByteMapTest, RowsPaddedPastTheirPixelsReadFromEachRowsStart) {
    // 3 x 2 pixels of blue, green, red, each row padded to 16 bytes with bytes that are no pixel.
    std::vector<uint8_t> bytes(32, 0xEE);
    const uint8_t rows[2][9] = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 12, 13, 14, 15, 16, 17, 18, 19}};
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 9; ++i)
            bytes[static_cast<size_t>(y) * 16 + static_cast<size_t>(i)] = rows[y][i];
    VarnixImage image;
    // Pixels fill 9 of each 16 bytes, so row 1 starts at byte 16. Pixel (2, 1) is at 16 + 2 * 3 =
    // 22, holding 17, 18, 19, which reads as red 19, green 18, blue 17.
    image.Assign(3, 2, VarnixPixelFormat::BGR8, bytes, 16);
    VarnixByteMap map;
    map.SetFromImage(image, true);
    ExpectColour(map.GetColourAtPixel(0, 0), 3, 2, 1);
    ExpectColour(map.GetColourAtPixel(2, 0), 9, 8, 7);
    ExpectColour(map.GetColourAtPixel(0, 1), 13, 12, 11);
    ExpectColour(map.GetColourAtPixel(2, 1), 19, 18, 17);
}

TEST_F(VarnixByteMapTest, CompressedPictureGivesAnAllZeroMap) {
    VarnixImage image;
    // DXT5 packs each 4 x 4 block into 16 bytes, so 8 x 8 pixels take 64. The 0xFF fill would show
    // up as non-zero colours if the blocks were read as plain pixels.
    image.Assign(8, 8, VarnixPixelFormat::DXT5, std::vector<uint8_t>(64, 0xFF), 0);
    draw.AddImageFile("Packed.dds", image);
    VarnixByteMap map;
    map.Load("Packed.dds", true);
    EXPECT_EQ(map.GetWidth(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(map.GetColourAtPixel(x, y), Zero);
    EXPECT_FALSE(log.empty());
}

TEST_F(VarnixByteMapTest, EmptyNameKeepsTheMapAndAMissingPictureEmptiesIt) {
    draw.AddImageFile("Keys.png", KeyPicture(VarnixPixelFormat::BGRA8));
    VarnixByteMap map;
    EXPECT_EQ(map.GetColourAtPixel(0, 0), Zero); // nothing loaded yet
    map.Load("Keys.png", true);
    map.Load("", true);
    ExpectColour(map.GetColourAtPixel(150, 100), 255, 0, 0);

    // A failed load drops the earlier picture, so the pixel that was red now gives zeros.
    map.Load("Gone.png", true);
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_EQ(map.GetColourAtPixel(150, 100), Zero);
    // ASSERT ends the test here on an empty log, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("Gone.png"), std::string::npos);
}
