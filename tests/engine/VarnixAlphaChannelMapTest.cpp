/*
 * Checks a map that keeps just the alpha bytes of an image and answers lookups by column and row.
 * The images are generated so that an alpha value reveals which pixel it came from, which exposes
 * a wrong row width or a swapped axis. A load replaces what the map held before, and a lookup
 * outside the current size gives 0. The last test hands a loaded map to the draw manager, which
 * takes a texture's alpha from it during a colour fill.
 */
#include "engine/VarnixAlphaChannelMap.h"

#include "engine/RecordingDrawManager.h"
#include "engine/VarnixImage.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Each pixel's alpha is 10 * row + column, so every lookup tells where it read.
VarnixImage Graded(int w, int h, VarnixPixelFormat format) {
    // The values stay distinct while the width is at most 10, and fit a byte for the sizes used
    // here: the largest, 8 x 8, ends at 77.
    VarnixImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, VarnixColour8{200, 100, 50, static_cast<uint8_t>(10 * y + x)});
    return image;
}

class VarnixAlphaChannelMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Boxes left over from earlier tests are thrown away, so the counts below start from none.
        Platform::TakeShownMessageBoxes();
        oldSink = Platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The installed sink captures this fixture, so it must be taken out before the fixture is
        // destroyed.
        Platform::SetLogSink(oldSink);
        Platform::TakeShownMessageBoxes();
    }

    RecordingDrawManager draw;
    std::vector<std::string> log;
    Platform::LogSink oldSink;
};

} // namespace

TEST_F(VarnixAlphaChannelMapTest, KeepsEveryAlphaByteInRowOrder) {
    // Both formats must give the same map, for example 10 * 2 + 3 = 23 at column 3, row 2.
    for (VarnixPixelFormat format : {VarnixPixelFormat::BGRA8, VarnixPixelFormat::RGBA8}) {
        SCOPED_TRACE(static_cast<int>(format));
        draw.AddImageFile("Mask.png", Graded(4, 3, format));
        VarnixAlphaChannelMap map;
        map.LoadAlphaChannelData("Mask.png");
        EXPECT_EQ(map.GetWidth(), 4);
        EXPECT_EQ(map.GetHeight(), 3);
        EXPECT_EQ(map.GetAlpha(0, 0), 0); // the top-left pixel's alpha
        EXPECT_EQ(map.GetAlpha(3, 0), 3);
        EXPECT_EQ(map.GetAlpha(0, 2), 20);
        EXPECT_EQ(map.GetAlpha(3, 2), 23);
        EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    }
}

TEST_F(VarnixAlphaChannelMapTest, LookupsOutsideTheMapAreZero) {
    draw.AddImageFile("Mask.png", Graded(4, 3, VarnixPixelFormat::BGRA8));
    VarnixAlphaChannelMap map;
    map.LoadAlphaChannelData("Mask.png");
    // Each coordinate needs its own check. In a 4-wide map (4, 0) has flat index 4, which is
    // really pixel (0, 1) with alpha 10. The INT_MAX rows would overflow if the row were
    // multiplied by the width before being checked.
    const struct {
        int x, y;
    } outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& p : outside)
        EXPECT_EQ(map.GetAlpha(p.x, p.y), 0) << p.x << ", " << p.y;

    VarnixAlphaChannelMap empty;
    EXPECT_EQ(empty.GetAlpha(0, 0), 0);
}

TEST_F(VarnixAlphaChannelMapTest, ImageWithoutAlphaGivesTheBoxAndAnAllZeroMap) {
    // Graded asks for non-zero alphas here as well, so the zeros below come from the format having
    // no place to keep them.
    draw.AddImageFile("Opaque.png", Graded(5, 2, VarnixPixelFormat::BGR8));
    VarnixAlphaChannelMap map;
    map.LoadAlphaChannelData("Opaque.png");
    const auto boxes = Platform::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Unsupported PixelFormat for VarnixAlphaChannelMap::LoadAlphaChannelData");
    EXPECT_EQ(map.GetWidth(), 5);
    EXPECT_EQ(map.GetHeight(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(map.GetAlpha(x, y), 0);
}

TEST_F(VarnixAlphaChannelMapTest, MissingImageLeavesAnEmptyMapAndIsLogged) {
    draw.AddImageFile("Mask.png", Graded(4, 3, VarnixPixelFormat::BGRA8));
    VarnixAlphaChannelMap map;
    map.LoadAlphaChannelData("Mask.png");
    // Confirms there is old data to lose; without it the zero after the failed load would prove
    // nothing.
    ASSERT_EQ(map.GetAlpha(3, 2), 23);

    map.LoadAlphaChannelData("Gone.png");
    EXPECT_EQ(map.GetWidth(), 0);
    EXPECT_EQ(map.GetAlpha(3, 2), 0);
    EXPECT_TRUE(Platform::TakeShownMessageBoxes().empty());
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("Gone.png"), std::string::npos);
}

TEST_F(VarnixAlphaChannelMapTest, ReloadingASmallerImageForgetsTheOldPixels) {
    draw.AddImageFile("Big.png", Graded(8, 8, VarnixPixelFormat::BGRA8));
    draw.AddImageFile("Small.png", Graded(2, 2, VarnixPixelFormat::BGRA8));
    VarnixAlphaChannelMap map;
    map.LoadAlphaChannelData("Big.png");
    EXPECT_EQ(map.GetAlpha(7, 7), 77);
    map.LoadAlphaChannelData("Small.png");
    // Index 1 * 2 + 1 = 3 is right for the new width; the old width of 8 would give 9, past the
    // four bytes of this image.
    EXPECT_EQ(map.GetAlpha(1, 1), 11);
    EXPECT_EQ(map.GetAlpha(7, 7), 0);
}

TEST_F(VarnixAlphaChannelMapTest, FillTextureColourTakesTheAlphaFromASmallerMap) {
    // The texture is larger than the map: pixels beyond the map get alpha 0, and nothing is read
    // or written outside either buffer (the recording manager's guard bytes stay intact).
    draw.SetRowPaddingBytes(8);
    // The texture is made after the row padding is set, so its rows are longer than their pixels
    // and a fill has to step by the row pitch.
    draw.AddTexture("Glow", 6, 4);
    draw.AddImageFile("Mask.png", Graded(4, 3, VarnixPixelFormat::BGRA8));
    VarnixAlphaChannelMap map;
    map.LoadAlphaChannelData("Mask.png");
    draw.FillTextureColour("Glow", 255, 128, 0, &map);

    EXPECT_EQ(draw.GetTexturePixel("Glow", 2, 1).a, 12);
    EXPECT_EQ(draw.GetTexturePixel("Glow", 2, 1).r, 255);
    EXPECT_EQ(draw.GetTexturePixel("Glow", 2, 1).g, 128);
    // Column 5 lies outside the 4-wide map. Without a check on the column, index 1 * 4 + 5 = 9
    // would fetch the 21 of the next row.
    EXPECT_EQ(draw.GetTexturePixel("Glow", 5, 1).a, 0);
    EXPECT_EQ(draw.GetTexturePixel("Glow", 0, 3).a, 0);
    EXPECT_EQ(draw.GetTexturePixel("Glow", 5, 3).r, 255);

    const std::vector<uint8_t>* storage = draw.GetTextureStorage("Glow");
    ASSERT_NE(storage, nullptr);
    // The guard bytes sit at the end of the storage, so a fill that runs past the last row would
    // change them.
    for (size_t i = storage->size() - RecordingDrawManager::GuardBytes; i < storage->size(); ++i)
        EXPECT_EQ((*storage)[i], RecordingDrawManager::GuardByte);
}
