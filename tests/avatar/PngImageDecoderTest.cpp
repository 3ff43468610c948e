/*
 * Compares the PNG decoder with answers worked out separately from the samples. RandomImage makes
 * an image from a seed, TestPng::Encode turns it into a file, and DecodesAsExpected decodes that
 * and checks size, pixel format and each pixel against Expected. Refusals are tested mostly by
 * altering a good file and looking for words of the reason given. Inflate is also run alone on
 * streams from zlib's compressor. The seeds are fixed, so a failing image comes out the same on
 * the next run.
 */
#include "avatar/PngImageDecoder.h"

#include "TestPngFiles.h"
#include "engine/VarnixImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// A small fixed sequence of numbers for sample values.
class Numbers {
public:
    explicit Numbers(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1103515245u + 12345u;
        // Drops the low 8 bits, which repeat with short periods in this kind of generator; callers
        // take the result modulo small numbers, where that would show.
        return state_ >> 8;
    }

private:
    uint32_t state_;
};

struct Format {
    uint8_t colourType;
    uint8_t depth;
};

// What the decoder should make of a sample: 16 bits keep their high byte, fewer than 8 are
// stretched to 0..255 (grey) or are indexes (palette).
uint8_t Widened(uint16_t value, uint8_t depth) {
    // Worked values: 0xABCD at 16 bits gives 0xAB, 2 at 2 bits gives 2 * 255 / 3 = 170, and 7 at 4
    // bits gives 7 * 255 / 15 = 119.
    if (depth == 16) return static_cast<uint8_t>(value >> 8);
    if (depth == 8) return static_cast<uint8_t>(value);
    return static_cast<uint8_t>(value * 255 / ((1 << depth) - 1));
}

TestPng::Image RandomImage(Format format, uint32_t width, uint32_t height, bool interlaced, uint32_t seed) {
    TestPng::Image image;
    image.width = width;
    image.height = height;
    image.colourType = format.colourType;
    image.depth = format.depth;
    image.interlaced = interlaced;
    // Stays below 5 here; from 5 up the value means one filter for every row, as the filter test
    // uses it.
    image.filterStart = static_cast<int>(seed % 5);
    Numbers numbers(seed);
    // At most 11 entries, so depths 4 and 8 get a palette smaller than their index range. The
    // limit below keeps indexes inside it; a test that wants one outside sets it by hand.
    const uint32_t paletteSize = format.colourType == 3 ? std::min<uint32_t>(1u << format.depth, 11u) : 0;
    for (uint32_t i = 0; i < paletteSize * 3; ++i)
        image.palette.push_back(static_cast<uint8_t>(numbers.Next()));
    const uint32_t limit = format.colourType == 3 ? paletteSize : 1u << format.depth;
    for (size_t i = 0; i < static_cast<size_t>(width) * height * image.Channels(); ++i)
        image.samples.push_back(static_cast<uint16_t>(numbers.Next() % limit));
    return image;
}

// The colour (r, g, b, a) the decoder should give for pixel (x, y).
VarnixColour8 Expected(const TestPng::Image& image, uint32_t x, uint32_t y) {
    VarnixColour8 c;
    c.a = 255;
    const auto s = [&](int channel) { return image.Sample(x, y, channel); };
    const auto w = [&](int channel) { return Widened(s(channel), image.depth); };
    // Transparency keys are two bytes, high byte first, even for 8-bit samples: {0, 77} is key 77.
    // For RGB the three keys start at 0, 2 and 4.
    const auto key = [&](size_t at) {
        return static_cast<uint16_t>(image.transparency[at] << 8 | image.transparency[at + 1]);
    };
    switch (image.colourType) {
    case 0:
        c.r = c.g = c.b = w(0);
        // Compares the full sample, not the widened one: at 16 bits 0x1234 and 0x1256 share a high
        // byte, but they are different keys.
        if (!image.transparency.empty() && s(0) == key(0)) c.a = 0;
        break;
    case 2:
        c.r = w(0);
        c.g = w(1);
        c.b = w(2);
        if (!image.transparency.empty() && s(0) == key(0) && s(1) == key(2) && s(2) == key(4)) c.a = 0;
        break;
    case 3: {
        const size_t index = s(0);
        // Asks for the whole three-byte entry. With 11 entries, 33 bytes, index 10 ends at byte 32
        // and passes, while index 11 would need byte 35 and turns black.
        if (3 * index + 2 < image.palette.size()) {
            c.r = image.palette[3 * index];
            c.g = image.palette[3 * index + 1];
            c.b = image.palette[3 * index + 2];
            if (index < image.transparency.size()) c.a = image.transparency[index];
        } else {
            c.r = c.g = c.b = 0;
        }
        break;
    }
    case 4:
        c.r = c.g = c.b = w(0);
        c.a = w(1);
        break;
    default:
        c.r = w(0);
        c.g = w(1);
        c.b = w(2);
        c.a = w(3);
        break;
    }
    return c;
}

// A transparency chunk, a palette's included, makes BGRA8 the expected format even if no pixel
// matches a key.
bool HasAlpha(const TestPng::Image& image) {
    return image.colourType == 4 || image.colourType == 6 || !image.transparency.empty();
}

::testing::AssertionResult DecodesAsExpected(const TestPng::Image& image, int idatParts = 1) {
    const std::vector<uint8_t> file = TestPng::Encode(image, idatParts);
    VarnixImage decoded;
    std::string reason;
    if (!PngImageDecoder::Decode(file.data(), file.size(), decoded, &reason))
        return ::testing::AssertionFailure() << "refused: " << reason;
    if (decoded.GetWidth() != static_cast<int>(image.width) || decoded.GetHeight() != static_cast<int>(image.height))
        return ::testing::AssertionFailure() << "size " << decoded.GetWidth() << " x " << decoded.GetHeight();
    const VarnixPixelFormat format = HasAlpha(image) ? VarnixPixelFormat::BGRA8 : VarnixPixelFormat::BGR8;
    if (decoded.GetFormat() != format) return ::testing::AssertionFailure() << "wrong pixel format";
    for (uint32_t y = 0; y < image.height; ++y)
        for (uint32_t x = 0; x < image.width; ++x) {
            const VarnixColour8 want = Expected(image, x, y);
            const VarnixColour8 got = decoded.GetPixel(static_cast<int>(x), static_cast<int>(y));
            if (want.r != got.r || want.g != got.g || want.b != got.b || want.a != got.a)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                       << " " << int(got.a) << " instead of " << int(want.r) << " " << int(want.g) << " " << int(want.b)
                       << " " << int(want.a);
        }
    return ::testing::AssertionSuccess();
}

const Format kFormats[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                           {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};

} // namespace

TEST(PngImageDecoderTest, EveryColourTypeAndDepthPlainOrInterlacedGivesTheSamePixels) {
    uint32_t seed = 1;
    for (const Format& format : kFormats)
        for (bool interlaced : {false, true})
            // 13 x 11 fills every Adam7 pass; 3 x 2 leaves some passes empty; 1 x 1 is one pixel.
            for (const auto& size : {std::pair<uint32_t, uint32_t>{13, 11}, {3, 2}, {1, 1}, {40, 3}}) {
                const TestPng::Image image = RandomImage(format, size.first, size.second, interlaced, seed++);
                EXPECT_TRUE(DecodesAsExpected(image))
                    << "type " << int(format.colourType) << " depth " << int(format.depth)
                    << (interlaced ? " interlaced " : " ") << size.first << "x" << size.second;
            }
}

TEST(PngImageDecoderTest, EachRowFilterOnItsOwnAndDataSplitOverManyChunks) {
    // The formats differ in how far back a filter finds its left neighbour: 4 bytes, 6 bytes, and
    // 1 byte where two 4-bit pixels share it. At 17 pixels a 4-bit row ends in a half-used byte.
    for (int filter = 0; filter < 5; ++filter)
        for (const Format& format : {Format{6, 8}, Format{2, 16}, Format{0, 4}}) {
            TestPng::Image image = RandomImage(format, 17, 9, false, 100 + static_cast<uint32_t>(filter));
            image.filterStart = 5 + filter; // every row with this filter
            // Four IDAT parts make the compressed stream run on across chunk borders.
            EXPECT_TRUE(DecodesAsExpected(image, 4)) << "filter " << filter << " type " << int(format.colourType);
        }
}

TEST(PngImageDecoderTest, TransparencyChunksGiveAlpha) {
    TestPng::Image grey = RandomImage({0, 8}, 9, 7, false, 7);
    grey.samples[5] = 77;
    grey.transparency = {0, 77};
    EXPECT_TRUE(DecodesAsExpected(grey));

    TestPng::Image rgb = RandomImage({2, 16}, 6, 5, true, 8);
    rgb.samples[0] = 0x1234;
    rgb.samples[1] = 0x00FF;
    rgb.samples[2] = 0xABCD;
    rgb.transparency = {0x12, 0x34, 0x00, 0xFF, 0xAB, 0xCD};
    EXPECT_TRUE(DecodesAsExpected(rgb));
    VarnixImage decoded;
    const std::vector<uint8_t> file = TestPng::Encode(rgb);
    ASSERT_TRUE(PngImageDecoder::Decode(file.data(), file.size(), decoded));
    EXPECT_EQ(decoded.GetPixel(0, 0).a, 0); // the keyed colour is see-through

    // Palette alphas for the first entries only; the rest stay opaque.
    TestPng::Image palette = RandomImage({3, 4}, 11, 6, false, 9);
    palette.transparency = {0, 128, 255, 9};
    EXPECT_TRUE(DecodesAsExpected(palette));

    // An index past the palette reads as opaque black.
    TestPng::Image outside = RandomImage({3, 8}, 4, 4, false, 10);
    // Fits in 8 bits but lies past the 11 entries, so it takes the black branch of Expected.
    outside.samples[3] = 200;
    EXPECT_TRUE(DecodesAsExpected(outside));
}

TEST(PngImageDecoderTest, DamagedFilesAreRefusedWithTheirReason) {
    const TestPng::Image image = RandomImage({6, 8}, 32, 32, false, 11);
    const std::vector<uint8_t> good = TestPng::Encode(image);
    // Where IDAT's data starts: after the signature, IHDR (25 bytes) and tEXt (21 bytes).
    const size_t idat = 8 + 25 + 21;
    // A chunk opens with a 4-byte length and then its type, so its data begins at idat + 8. This
    // check guards the offsets used below against a change in the encoder's layout.
    ASSERT_EQ(std::memcmp(good.data() + idat + 4, "IDAT", 4), 0);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "no PNG signature"});
    cases.push_back({"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}, "no PNG signature"});
    // Cuts inside IHDR, inside the image data, and one byte short of the end, where the pixels are
    // all present but IEND is incomplete.
    for (size_t keep : {size_t{20}, good.size() / 2, good.size() - 1})
        cases.push_back(
            {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(keep)), "ends"});
    std::vector<uint8_t> wide = good;
    // Byte 16 follows the 8-byte signature and IHDR's length and type, so it is the high byte of
    // the width, 32 before the change. Byte 24, altered next, is the depth, after 4 bytes each of
    // width and height.
    wide[16] = 0x7F; // width 0x7F000020
    cases.push_back({"too wide", wide, "not a size"});
    std::vector<uint8_t> depth = good;
    depth[24] = 4; // RGBA with 4 bits
    cases.push_back({"no such depth", depth, "not a PNG format"});
    std::vector<uint8_t> critical = good;
    std::memcpy(critical.data() + 8 + 25 + 4, "TEXT", 4); // an upper-case (critical) unknown chunk
    cases.push_back({"unknown critical chunk", critical, "unknown critical chunk"});
    std::vector<uint8_t> header = good;
    // zlib wants the two header bytes, read as one big-endian number, to be a multiple of 31.
    // 0x7800 leaves 30, while 0x78BB below is 31 * 997 and so gets as far as the dictionary check.
    header[idat + 8] = 0x78;
    header[idat + 9] = 0x00; // check bits wrong
    cases.push_back({"bad zlib header", header, "no zlib header"});
    std::vector<uint8_t> dictionary = good;
    dictionary[idat + 8] = 0x78;
    dictionary[idat + 9] = 0xBB; // preset dictionary flag, check bits right
    cases.push_back({"preset dictionary", dictionary, "preset dictionary"});

    // Rows with filter 7, and too few rows, encoded correctly otherwise.
    TestPng::Image filtered = image;
    filtered.filterStart = 5;
    {
        // Re-encode the raw data with the first row's filter byte set to 7.
        std::vector<uint8_t> raw;
        // One pass over the whole image: 32 rows of one filter byte and 128 sample bytes, 4128 in
        // all.
        TestPng::AddPass(filtered, 0, 0, 1, 1, raw);
        raw[0] = 7;
        std::vector<uint8_t> file(good.begin(), good.begin() + static_cast<long>(idat));
        TestPng::PutChunk(file, "IDAT", TestPng::Compress(raw, 6));
        TestPng::PutChunk(file, "IEND", {});
        cases.push_back({"unknown filter", file, "unknown filter 7"});
        // Puts the filter right again so that the length is the one fault left. Half of 4128 is
        // 2064, exactly 16 rows; tripled, that is 6192, more than 32 rows need, with zeros as the
        // added bytes.
        raw[0] = 0;
        raw.resize(raw.size() / 2);
        std::vector<uint8_t> shortFile(good.begin(), good.begin() + static_cast<long>(idat));
        TestPng::PutChunk(shortFile, "IDAT", TestPng::Compress(raw, 6));
        TestPng::PutChunk(shortFile, "IEND", {});
        cases.push_back({"too few rows", shortFile, "ends too soon"});
        raw.resize(raw.size() * 3);
        std::vector<uint8_t> longFile(good.begin(), good.begin() + static_cast<long>(idat));
        TestPng::PutChunk(longFile, "IDAT", TestPng::Compress(raw, 6));
        TestPng::PutChunk(longFile, "IEND", {});
        cases.push_back({"too many rows", longFile, "more than expected"});
    }
    TestPng::Image noPalette = RandomImage({3, 8}, 4, 4, false, 12);
    noPalette.palette.clear();
    cases.push_back({"palette image without PLTE", TestPng::Encode(noPalette), "without a palette"});

    for (const Case& c : cases) {
        // Starts out non-empty, so the IsEmpty check shows that a refused decode clears the image
        // it was given.
        VarnixImage out(2, 2, VarnixPixelFormat::BGRA8);
        std::string reason;
        EXPECT_FALSE(PngImageDecoder::Decode(c.bytes.data(), c.bytes.size(), out, &reason)) << c.what;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_TRUE(out.IsEmpty()) << c.what;
    }
    // The untouched file still decodes.
    VarnixImage out;
    EXPECT_TRUE(PngImageDecoder::Decode(good.data(), good.size(), out));
}

// zlib's own compressor at every level and strategy (stored, fixed and dynamic blocks, long and
// far matches): the inflater gives back exactly what went in.
TEST(PngImageDecoderTest, InflateUndoesZlibAtEveryLevelAndStrategy) {
    Numbers numbers(5);
    std::vector<std::vector<uint8_t>> inputs(5);
    inputs[1] = {42};
    for (int i = 0; i < 1000; ++i)
        inputs[2].push_back(static_cast<uint8_t>(numbers.Next()));
    // Text-like: few symbols, many repeats near and far (matches up to 32 KB back).
    const std::string words[] = {"skin ", "layer ", "avatar ", "canvas ", "\n", "worker "};
    while (inputs[3].size() < 200000) {
        const std::string& w = words[numbers.Next() % 6];
        inputs[3].insert(inputs[3].end(), w.begin(), w.end());
        if (numbers.Next() % 50 == 0) inputs[3].push_back(static_cast<uint8_t>(numbers.Next()));
    }
    inputs[4].assign(300000, 0); // long runs
    // The ones break the runs at distances of 40000, farther than deflate's 32 KB window reaches
    // back.
    for (size_t i = 0; i < inputs[4].size(); i += 40000)
        inputs[4][i] = 1;

    for (size_t n = 0; n < inputs.size(); ++n)
        for (int level : {0, 1, 6, 9})
            for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE, Z_FILTERED}) {
                z_stream z{};
                ASSERT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
                // deflateBound gives room for the worst case, so a single call with Z_FINISH must
                // end the stream.
                std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>(inputs[n].size())));
                z.next_in = const_cast<Bytef*>(inputs[n].data());
                z.avail_in = static_cast<uInt>(inputs[n].size());
                z.next_out = packed.data();
                z.avail_out = static_cast<uInt>(packed.size());
                ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
                packed.resize(z.total_out);
                deflateEnd(&z);

                std::vector<uint8_t> out = {9}; // appended to
                std::string reason;
                // The limit equals the true size, which has to be accepted; one byte less, tried
                // below, has to be refused.
                ASSERT_TRUE(PngImageDecoder::Inflate(packed.data(), packed.size(), out, inputs[n].size(), &reason))
                    << n << " " << level << " " << strategy << ": " << reason;
                ASSERT_EQ(out.size(), inputs[n].size() + 1);
                EXPECT_TRUE(std::equal(inputs[n].begin(), inputs[n].end(), out.begin() + 1))
                    << n << " " << level << " " << strategy;

                // An empty input has no smaller limit to try: 0 - 1 would wrap round to the
                // largest size_t.
                if (inputs[n].empty()) continue;
                std::vector<uint8_t> limited;
                EXPECT_FALSE(
                    PngImageDecoder::Inflate(packed.data(), packed.size(), limited, inputs[n].size() - 1, &reason));
                EXPECT_NE(reason.find("more than expected"), std::string::npos) << reason;
                // The limit lies well above the real size, 12 for the one-byte input, so that the
                // missing end and not the limit has to cause the refusal. Six bytes take the
                // checksum and the last two of the compressed data.
                std::vector<uint8_t> cut;
                // Without the checksum (4 bytes) and a little more, the data ends too soon.
                EXPECT_FALSE(
                    PngImageDecoder::Inflate(packed.data(), packed.size() - 6, cut, inputs[n].size() * 2 + 10, &reason))
                    << n << " " << level << " " << strategy;
            }
}
