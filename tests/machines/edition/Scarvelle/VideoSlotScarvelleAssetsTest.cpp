// The Scarvelle machine against its stand-in assets: the placement map made from the machine's
// own manifest by the stand-in tool and read by the machine's loading.
#include "machines/edition/Scarvelle/VideoSlotScarvelle.h"

#include "engine/VarnixImage.h"
#include "support/HeadlessMachineDriver.h"
#include "support/HeadlessOptions.h"
#include "support/TempGameRoot.h"
#include "machines/edition/Scarvelle/ScarvelleProbe.h"
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInManifest.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// PNG stores its integers with the high byte first. The caller must make sure that four bytes are
// there from the given position.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

// Reads the stand-in tool's PNGs: 8-bit RGBA, unfiltered rows (filter byte 0); anything else fails.
::testing::AssertionResult DecodeStandInPng(const std::vector<uint8_t>& png, VarnixImage& image) {
    static const uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8 of the signature and the 25 of a full IHDR chunk: length, type, 13 data
    // bytes and checksum.
    if (png.size() < 33 || !std::equal(Signature, Signature + 8, png.begin()))
        return ::testing::AssertionFailure() << "not a PNG";
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> deflated;
    // Each chunk wraps its data in 12 bytes: 4 of length, 4 of type and 4 of checksum. The
    // checksum is stepped over without being verified.
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Big32(png, at);
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (at + 12 + length > png.size()) return ::testing::AssertionFailure() << "a chunk runs past the end";
        const size_t data = at + 8;
        if (type == "IHDR") {
            width = Big32(png, data);
            height = Big32(png, data + 4);
            // Bytes 8 and 9 of IHDR are the bit depth and the colour type; type 6 is RGBA.
            if (png[data + 8] != 8 || png[data + 9] != 6) return ::testing::AssertionFailure() << "not 8-bit RGBA";
        } else if (type == "IDAT") {
            // The IDAT chunks of a PNG form one zlib stream, so they are joined before anything is
            // inflated.
            deflated.insert(deflated.end(), png.begin() + static_cast<std::ptrdiff_t>(data),
                            png.begin() + static_cast<std::ptrdiff_t>(data + length));
        }
        at += 12 + length;
    }
    // The sizes are still 0 when no IHDR was found, so that case ends here too. The upper limit
    // bounds the buffer allocated next.
    if (width == 0 || height == 0 || width > 4096 || height > 4096) return ::testing::AssertionFailure() << "no size";
    // Each row is one filter byte and four bytes a pixel, so a 1024 by 768 map needs 768 * 4097 =
    // 3146496 bytes.
    std::vector<uint8_t> raw(static_cast<size_t>(height) * (static_cast<size_t>(width) * 4 + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // uncompress takes the buffer's size in rawSize and returns the bytes written there. The
    // comparison is needed because a stream that is too short still inflates without an error.
    if (uncompress(raw.data(), &rawSize, deflated.data(), static_cast<uLong>(deflated.size())) != Z_OK ||
        rawSize != raw.size())
        return ::testing::AssertionFailure() << "the pixels do not inflate";
    image.Reset(static_cast<int>(width), static_cast<int>(height), VarnixPixelFormat::RGBA8);
    for (uint32_t y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(y) * (static_cast<size_t>(width) * 4 + 1);
        // Any other filter stores differences from neighbouring bytes, so the row could not be
        // read as plain pixels.
        if (raw[row] != 0) return ::testing::AssertionFailure() << "a filtered row";
        for (uint32_t x = 0; x < width; ++x) {
            const size_t p = row + 1 + static_cast<size_t>(x) * 4;
            image.SetPixel(static_cast<int>(x), static_cast<int>(y), {raw[p], raw[p + 1], raw[p + 2], raw[p + 3]});
        }
    }
    return ::testing::AssertionSuccess();
}

// The placement map as the stand-in tool makes it from the machine's manifest, in a temporary root.
::testing::AssertionResult MakeStandInPlacementMap(VarnixImage& image) {
    StandInManifest manifest;
    const std::string name = "machines/edition/Scarvelle/VideoSlotScarvelle.assets";
    if (!manifest.ParseFile(std::string(VARNIX_SOURCE_DIR) + "/" + name, name))
        return ::testing::AssertionFailure() << "cannot read " << name;
    if (!manifest.Errors().empty()) return ::testing::AssertionFailure() << manifest.Errors()[0].Text();
    // Only the map's entry is passed on, so the generator makes this one file and not the
    // machine's other assets.
    std::vector<StandInAssetEntry> map;
    for (const StandInAssetEntry& entry : manifest.Entries())
        if (entry.path == VideoSlotScarvelle::PlacementMapName) map.push_back(entry);
    // Exactly one entry must match; none or a duplicate fails, with the number found in the
    // message.
    if (map.size() != 1 || map[0].kind != StandInAssetKind::Keymap)
        return ::testing::AssertionFailure()
               << "the manifest lists the placement map " << map.size() << " times, or not as a keymap";
    // The folder has to last until the file has been read; the pixels are decoded into the
    // caller's image before this goes out of scope.
    TempGameRoot temp;
    StandInAssetGenerator generator;
    StandInRunReport report;
    generator.Generate(map, temp.Root(), report);
    if (!report.Ok()) return ::testing::AssertionFailure() << report.errors[0];
    return DecodeStandInPng(ReadFileBytes(temp.Path(VideoSlotScarvelle::PlacementMapName)), image);
}

} // namespace

TEST(VideoSlotScarvelleAssetsTest, TheStandInPlacementMapIsRed255OnTheLawnBandOnly) {
    VarnixImage image;
    ASSERT_TRUE(MakeStandInPlacementMap(image));
    ASSERT_EQ(image.GetWidth(), 1024);
    ASSERT_EQ(image.GetHeight(), 768);

    HeadlessMachineDriver driver(HeadlessOptions::Undrawn().Developer());
    auto* m = driver.Start<ScarvelleProbe>();
    // The machine loads the map itself, by the name it asks for.
    driver.Draw().AddImageFile(VideoSlotScarvelle::PlacementMapName, image);
    ASSERT_TRUE(driver.Load());
    const float top = VideoSlotScarvelle::LawnTop;
    const float bottom = VideoSlotScarvelle::LawnBottom;
    // The x values reach almost from edge to edge, so the band must span the full width.
    for (float x : {0.01f, 0.25f, 0.5f, 0.99f}) {
        // The samples stay 0.005 inside the band and, below, at least 0.01 outside it, so the
        // rounding of its edges to whole pixels does not decide the result.
        for (float y : {top + 0.005f, (top + bottom) / 2, bottom - 0.005f})
            EXPECT_TRUE(m->IsPlaceable(x, y)) << x << "," << y;
        for (float y : {0.01f, 0.3f, top - 0.01f, bottom + 0.01f, 0.99f})
            EXPECT_FALSE(m->IsPlaceable(x, y)) << x << "," << y;
    }
}
