// The Vandrix machine against its stand-in assets: the board's hit map made from the machine's own
// manifest by the stand-in tool and read by the machine's loading, and the teaser frames.
#include "machines/edition/Vandrix/VideoSlotVandrix.h"

#include "engine/VarnixImage.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TempGameRoot.h"
#include "machines/edition/Vandrix/VandrixProbe.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* HitMapGamePath = "Slots/Quessaly/Vandrix/Gfx/Bonus/VandrixColorMap.bmp";

uint32_t Little32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

// Reads an uncompressed 24-bit BMP (BITMAPINFOHEADER, rows bottom up, padded to 4 bytes) into
// opaque RGBA pixels; anything else fails.
::testing::AssertionResult DecodeBmp(const std::vector<uint8_t>& bmp, VarnixImage& image) {
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return ::testing::AssertionFailure() << "not a BMP";
    const uint32_t offset = Little32(bmp, 10);
    const int32_t width = static_cast<int32_t>(Little32(bmp, 18));
    const int32_t height = static_cast<int32_t>(Little32(bmp, 22));
    if (Little32(bmp, 14) != 40 || bmp[28] != 24 || bmp[29] != 0 || Little32(bmp, 30) != 0 || width <= 0 || height <= 0)
        return ::testing::AssertionFailure() << "not an uncompressed bottom-up 24-bit BMP";
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    if (offset + rowBytes * static_cast<size_t>(height) > bmp.size())
        return ::testing::AssertionFailure() << "the pixels run past the end";
    image.Reset(width, height, VarnixPixelFormat::RGBA8);
    for (int y = 0; y < height; ++y) {
        const size_t row = offset + rowBytes * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const size_t at = row + static_cast<size_t>(x) * 3;
            image.SetPixel(x, y, {bmp[at + 2], bmp[at + 1], bmp[at], 255});
        }
    }
    return ::testing::AssertionSuccess();
}

// The hit map as the stand-in tool makes it from the machine's manifest, in a temporary root.
::testing::AssertionResult MakeStandInHitMap(VarnixImage& image) {
    StandInManifest manifest;
    const std::string name = "machines/edition/Vandrix/VideoSlotVandrix.assets";
    if (!manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name))
        return ::testing::AssertionFailure() << "cannot read " << name;
    if (!manifest.Errors().empty()) return ::testing::AssertionFailure() << manifest.Errors()[0].Text();
    std::vector<StandInAssetEntry> hitMap;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == HitMapGamePath) hitMap.push_back(entry);
    if (hitMap.size() != 1 || hitMap[0].kind != StandInAssetKind::Keymap)
        return ::testing::AssertionFailure()
               << "the manifest lists the hit map " << hitMap.size() << " times, or not as a keymap";
    TempGameRoot temp;
    StandInAssetGenerator generator;
    StandInRunReport report;
    generator.Generate(hitMap, temp.Root(), report);
    if (!report.Ok()) return ::testing::AssertionFailure() << report.errors[0];
    return DecodeBmp(ReadFileBytes(temp.Path(HitMapGamePath)), image);
}

} // namespace

TEST(VideoSlotVandrixAssetsTest, TheStandInHitMapFindsEverySquareWhereItIsDrawnAndNothingOffTheBoard) {
    VarnixImage image;
    ASSERT_TRUE(MakeStandInHitMap(image));
    EXPECT_EQ(image.GetWidth(), 1024);
    EXPECT_EQ(image.GetHeight(), 768);

    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    // The machine loads the map itself, by the name it asks for.
    driver.Draw().AddImageFile(VideoSlotVandrix::ColourMapName, image);
    ASSERT_TRUE(driver.Load());

    std::map<std::pair<int, int>, const VideoSlotVandrix::BoardSquare*> byPlace;
    for (const VideoSlotVandrix::BoardSquare& s : m->GetSquares())
        byPlace[{s.a, s.b}] = &s;
    ASSERT_EQ(byPlace.size(), 64u);
    auto centre = [&](int a, int b) {
        const VideoSlotVandrix::BoardSquare* s = byPlace.at({a, b});
        return std::make_pair(s->screenX, s->screenY);
    };
    // Where square (a, b) would be on the board's lattice, for any a and b.
    const auto c00 = centre(0, 0), c10 = centre(1, 0), c01 = centre(0, 1);
    auto at = [&](float a, float b) {
        return std::make_pair(c00.first + a * (c10.first - c00.first) + b * (c01.first - c00.first),
                              c00.second + a * (c10.second - c00.second) + b * (c01.second - c00.second));
    };

    for (const VideoSlotVandrix::BoardSquare& s : m->GetSquares()) {
        const auto c = centre(s.a, s.b);
        EXPECT_EQ(m->FindSquareUnderPoint(c.first, c.second), s.index) << "centre of " << s.a << "," << s.b;
        // Most of the way to each neighbour is still this square.
        for (const auto& d :
             {std::make_pair(0.4f, 0.0f), std::make_pair(-0.4f, 0.0f), std::make_pair(0.0f, 0.4f),
              std::make_pair(0.0f, -0.4f), std::make_pair(0.35f, 0.35f), std::make_pair(-0.35f, 0.35f)}) {
            const auto p = at(static_cast<float>(s.a) + d.first, static_cast<float>(s.b) + d.second);
            EXPECT_EQ(m->FindSquareUnderPoint(p.first, p.second), s.index)
                << s.a << "," << s.b << " + " << d.first << "," << d.second;
        }
    }
    // Off the diamond: the lattice's places beyond each edge and the screen's corners.
    for (const auto& p :
         {at(-1, 3), at(3, -1), at(8, 4), at(4, 8), at(-0.6f, -0.6f), at(7.6f, 7.6f), std::make_pair(0.01f, 0.01f),
          std::make_pair(0.99f, 0.01f), std::make_pair(0.01f, 0.99f), std::make_pair(0.99f, 0.99f)})
        EXPECT_EQ(m->FindSquareUnderPoint(p.first, p.second), -1) << p.first << "," << p.second;
}

TEST(VideoSlotVandrixAssetsTest, LoadingGivesTheTwoTeasersTheirFramesAndRate) {
    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<VandrixProbe>();
    ASSERT_TRUE(driver.Load());
    // The second extra animation: frames 1 and 2 taking turns, four seconds each.
    const SpriteAnimation& pair = m->Animation(41);
    ASSERT_EQ(pair.GetFrameCount(), 2);
    EXPECT_FALSE(pair.IsVideo());
    EXPECT_EQ(pair.GetFrameName(0), "Vandrix/Gfx/Teaser1.png");
    EXPECT_EQ(pair.GetFrameName(1), "Vandrix/Gfx/Teaser2.png");
    EXPECT_EQ(pair.GetFrameDelayMs(), 4000u);
    EXPECT_EQ(pair.GetPlayMode(), SpriteAnimationLoop);
    // The third: frame 3 alone.
    const SpriteAnimation& single = m->Animation(42);
    ASSERT_EQ(single.GetFrameCount(), 1);
    EXPECT_EQ(single.GetFrameName(0), "Vandrix/Gfx/Teaser3.png");
    // The first is still the logo movie.
    EXPECT_TRUE(m->Animation(40).IsVideo());
}
