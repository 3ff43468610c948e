// The stand-in hit maps: "keymap" lines with their "quad" lines, the quads painted in exact key
// colours on black, and the uncompressed 24-bit BMP they are written as.
#include "tools/StandInAssets/StandInAssetGenerator.h"
#include "tools/StandInAssets/StandInFiles.h"
#include "tools/StandInAssets/StandInManifest.h"

#include "support/TempGameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

uint16_t Little16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t Little32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) | (uint32_t(b[at + 3]) << 24);
}

StandInAssetEntry ParseOne(const std::string& text) {
    StandInManifest manifest;
    manifest.Parse(text, "Thing.assets");
    EXPECT_TRUE(manifest.Errors().empty()) << (manifest.Errors().empty() ? "" : manifest.Errors()[0].Text());
    EXPECT_EQ(manifest.Entries().size(), 1u);
    return manifest.Entries().empty() ? StandInAssetEntry{} : manifest.Entries()[0];
}

std::string Pixel(const StandInCanvas& canvas, int x, int y) {
    const StandInRgba c = canvas.Get(x, y);
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

} // namespace

TEST(StandInKeymapTest, AKeymapTakesTheQuadLinesBelowIt) {
    const StandInAssetEntry map = ParseOne("keymap Gfx/Bonus/Map.bmp 64 48\n"
                                           "  # the two halves\n"
                                           "  quad 0,0 32,0 32,48 0,48 255,0,0\n"
                                           "\tquad 64,0 64,48 32,48 32,0 0,7,255\n");
    EXPECT_EQ(map.kind, StandInAssetKind::Keymap);
    EXPECT_EQ(map.path, "Gfx/Bonus/Map.bmp");
    EXPECT_EQ(map.width, 64);
    EXPECT_EQ(map.height, 48);
    ASSERT_EQ(map.quads.size(), 2u);
    const StandInKeyQuad& second = map.quads[1];
    EXPECT_EQ(second.corners[0], (StandInPoint{64, 0}));
    EXPECT_EQ(second.corners[1], (StandInPoint{64, 48}));
    EXPECT_EQ(second.corners[2], (StandInPoint{32, 48}));
    EXPECT_EQ(second.corners[3], (StandInPoint{32, 0}));
    EXPECT_EQ(second.red, 0);
    EXPECT_EQ(second.green, 7);
    EXPECT_EQ(second.blue, 255);
    // A map without quads is all black; a quad's colour belongs to what it is compared by.
    EXPECT_TRUE(ParseOne("keymap Map.png 4 4\n").quads.empty());
    StandInAssetEntry other = map;
    other.quads[1].green = 8;
    EXPECT_FALSE(map.SameAs(other));
}

TEST(StandInKeymapTest, BadKeymapAndQuadLinesAreReportedAndTheRestStillRead) {
    struct Case {
        std::string line;
        const char* messagePart;
    } cases[] = {
        {"keymap Map.bmp 64", "expected: keymap <path> <width> <height>"},
        {"keymap Map.bmp 64 48 Label", "expected: keymap <path> <width> <height>"},
        {"keymap Map.bmp 0 48", "width must be a whole number"},
        {"keymap ../Map.bmp 64 48", "leaves the game root"},
        {"quad 0,0 10,0 10,10 0,10 1,2,3", "belongs to line 5, which is bad"},
        {"keymap Map.bmp 64 48", ""}, // good: the owner of the quads below
        {"quad 0,0 10,0 10,10 1,2,3", "expected: quad"},
        {"quad 0,0 10,0 10,10 0,10 1,2,3 4", "expected: quad"},
        {"quad 0,0 10,0 65,10 0,10 1,2,3", "corner 3 (65,10) is outside the 64 x 48 picture"},
        {"quad 0,-1 10,0 10,10 0,10 1,2,3", "corner 1 (0,-1) is outside"},
        {"quad 0,0 10;0 10,10 0,10 1,2,3", "corner 2 must be <x>,<y>"},
        {"quad 0,0 10,0 0,10 10,10 1,2,3", "convex quad"}, // a bow tie
        {"quad 0,0 10,0 20,0 30,0 1,2,3", "convex quad"},  // no area
        {"quad 0,0 10,0 2,2 0,10 1,2,3", "convex quad"},   // a dent
        {"quad 0,0 10,0 10,10 0,10 256,0,0", "key colour must be <r>,<g>,<b>"},
        {"quad 0,0 10,0 10,10 0,10 1,2", "key colour must be <r>,<g>,<b>"},
        {"quad 0,0 10,0 10,10 0,10 1,2,3,4", "key colour must be <r>,<g>,<b>"},
        {"quad 0,0 10,0 10,10 0,10 -1,2,3", "key colour must be <r>,<g>,<b>"},
        {"image Gfx/a.png 64 48", ""}, // good, but no keymap
        {"quad 0,0 10,0 10,10 0,10 1,2,3", "'quad' lines belong to keymaps, not to the image at line 20"},
        {"keymap Gfx/b.bmp 8 8", ""},
        {"text 0,0,4,4 Words", "belong to images and movies, not to the keymap at line 22"},
    };
    std::string text = "image good/first.png 4 4\n";
    for (const Case& c : cases)
        text += c.line + "\n";
    text += "quad 0,0 10,0 10,10 0,10 9,9,9\n";
    StandInManifest manifest;
    manifest.Parse(text, "Thing.assets");
    std::vector<const Case*> bad;
    for (const Case& c : cases)
        if (*c.messagePart) bad.push_back(&c);
    ASSERT_EQ(manifest.Errors().size(), bad.size() + 1);
    size_t e = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (!*cases[i].messagePart) continue;
        const StandInManifestError& error = manifest.Errors()[e++];
        EXPECT_EQ(error.line, static_cast<int>(i) + 2) << cases[i].line;
        EXPECT_NE(error.message.find(cases[i].messagePart), std::string::npos)
            << cases[i].line << " -> " << error.message;
    }
    // The last quad follows the bad text line's keymap, so it is that keymap's (a text line's error
    // does not unseat its owner); it is 8 x 8, and the quad is too large for it.
    EXPECT_NE(manifest.Errors().back().message.find("outside the 8 x 8 picture"), std::string::npos)
        << manifest.Errors().back().message;
    ASSERT_EQ(manifest.Entries().size(), 4u);
    EXPECT_EQ(manifest.Entries()[1].kind, StandInAssetKind::Keymap);
    EXPECT_TRUE(manifest.Entries()[1].quads.empty()) << "no bad quad line is kept";
    EXPECT_EQ(manifest.Entries()[3].path, "Gfx/b.bmp");
}

TEST(StandInKeymapTest, QuadsFillThePixelsWhoseMiddlesTheyHoldInTheirExactColours) {
    // A diamond with corners on pixel edges, and a square half over it drawn later.
    const StandInAssetEntry map = ParseOne("keymap Map.bmp 12 10\n"
                                           "  quad 4,0 8,4 4,8 0,4 200,1,2\n"
                                           "  quad 8,6 12,6 12,10 8,10 3,4,5\n");
    const StandInCanvas canvas = StandInAssetGenerator::DrawKeymap(map);
    ASSERT_EQ(canvas.Width(), 12);
    ASSERT_EQ(canvas.Height(), 10);
    // Row by row: 'D' the diamond, 'S' the square, '.' black.
    const char* expected[] = {
        "...DD.......", //
        "..DDDD......", //
        ".DDDDDD.....", //
        "DDDDDDDD....", //
        "DDDDDDDD....", //
        ".DDDDDD.....", //
        "..DDDD..SSSS", //
        "...DD...SSSS", //
        "........SSSS", //
        "........SSSS", //
    };
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            const char want = expected[y][x];
            EXPECT_EQ(Pixel(canvas, x, y), want == 'D'   ? "200,1,2,255"
                                           : want == 'S' ? "3,4,5,255"
                                                         : "0,0,0,255")
                << x << "," << y;
        }
    // Later quads go over earlier ones, and either way round is the same quad.
    const StandInCanvas over = StandInAssetGenerator::DrawKeymap(ParseOne("keymap Map.bmp 4 4\n"
                                                                          "  quad 0,0 4,0 4,4 0,4 9,9,9\n"
                                                                          "  quad 1,1 1,3 3,3 3,1 7,7,7\n"));
    EXPECT_EQ(Pixel(over, 0, 0), "9,9,9,255");
    EXPECT_EQ(Pixel(over, 1, 1), "7,7,7,255");
    EXPECT_EQ(Pixel(over, 2, 2), "7,7,7,255");
    EXPECT_EQ(Pixel(over, 3, 2), "9,9,9,255");
}

TEST(StandInKeymapTest, ABmpKeymapIsAnUncompressed24BitBmpBottomRowFirst) {
    TempGameRoot temp;
    // Width 5: each row of 15 bytes is padded to 16.
    StandInManifest manifest;
    manifest.Parse("keymap Gfx/Hit/Map.bmp 5 3\n"
                   "  quad 0,0 1,0 1,1 0,1 10,20,30\n"
                   "  quad 4,2 5,2 5,3 4,3 255,128,1\n",
                   "Thing.assets");
    ASSERT_TRUE(manifest.Errors().empty());
    StandInAssetGenerator generator;
    StandInRunReport report;
    generator.Generate(manifest.Entries(), temp.Root(), report);
    ASSERT_TRUE(report.Ok()) << report.errors[0];
    ASSERT_EQ(report.written, std::vector<std::string>{"Gfx/Hit/Map.bmp"});
    const std::vector<uint8_t> bmp = ReadFileBytes(temp.Path("Gfx/Hit/Map.bmp"));
    ASSERT_EQ(bmp.size(), 54u + 3u * 16u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Little32(bmp, 2), 102u); // file size
    EXPECT_EQ(Little32(bmp, 6), 0u);   // reserved
    EXPECT_EQ(Little32(bmp, 10), 54u); // pixels start
    EXPECT_EQ(Little32(bmp, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(Little32(bmp, 18), 5u);  // width
    EXPECT_EQ(Little32(bmp, 22), 3u);  // height, positive: bottom row first
    EXPECT_EQ(Little16(bmp, 26), 1u);  // planes
    EXPECT_EQ(Little16(bmp, 28), 24u); // bits a pixel
    EXPECT_EQ(Little32(bmp, 30), 0u);  // BI_RGB
    EXPECT_EQ(Little32(bmp, 34), 48u); // pixel bytes
    EXPECT_EQ(Little32(bmp, 38), 2835u);
    EXPECT_EQ(Little32(bmp, 42), 2835u);
    EXPECT_EQ(Little32(bmp, 46), 0u); // colours used
    EXPECT_EQ(Little32(bmp, 50), 0u); // colours important
    const std::vector<uint8_t> pixels(bmp.begin() + 54, bmp.end());
    const std::vector<uint8_t> want = {
        // bottom row (y = 2): the last pixel is the second quad, stored B, G, R; one pad byte
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 128, 255, 0,
        // y = 1
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // top row (y = 0): the first pixel is the first quad
        30, 20, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(pixels, want);

    // Other extensions are encoded as images are (a PNG here), and a file already there from the
    // same line is kept.
    StandInManifest png;
    png.Parse("keymap Gfx/Hit/Map.png 2 2\n"
              "keymap Gfx/Hit/Map.bmp 5 3\n"
              "  quad 0,0 1,0 1,1 0,1 10,20,30\n"
              "  quad 4,2 5,2 5,3 4,3 255,128,1\n",
              "Thing.assets");
    StandInRunReport second;
    generator.Generate(png.Entries(), temp.Root(), second);
    ASSERT_TRUE(second.Ok());
    EXPECT_EQ(second.written, std::vector<std::string>{"Gfx/Hit/Map.png"});
    EXPECT_EQ(second.kept, std::vector<std::string>{"Gfx/Hit/Map.bmp"});
    const std::vector<uint8_t> pngBytes = ReadFileBytes(temp.Path("Gfx/Hit/Map.png"));
    ASSERT_GE(pngBytes.size(), 8u);
    EXPECT_EQ(pngBytes[1], 'P');
    EXPECT_EQ(ReadFileBytes(temp.Path("Gfx/Hit/Map.bmp")), bmp);
}
