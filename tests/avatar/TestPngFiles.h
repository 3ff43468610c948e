#pragma once
// PNG files for the skin tests, written here with zlib and nothing of the game's decoder: any
// colour type, bit depth and interlacing, with the row filters chosen per row. Also a reader of
// the skin cache's DXT1 files, to see what colour a cached skin has at a point.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestPng {

struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t colourType = 6; // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    uint8_t depth = 8;
    bool interlaced = false;
    // Sample values, row by row, pixel by pixel, channel by channel (palette images: indexes).
    std::vector<uint16_t> samples;
    std::vector<uint8_t> palette;      // PLTE bytes (palette images)
    std::vector<uint8_t> transparency; // tRNS bytes, none when empty
    // Row r of a pass is filtered with filter (r + filterStart) % 5, or with filterStart - 5 for
    // every row when it is 5 or more.
    int filterStart = 0;
    int zlibLevel = 6;

    int Channels() const {
        switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
        }
    }
    uint16_t Sample(uint32_t x, uint32_t y, int channel) const {
        return samples[(static_cast<size_t>(y) * width + x) * Channels() + channel];
    }
};

inline void PutBig32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    PutBig32(out, static_cast<uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

inline std::vector<uint8_t> Compress(const std::vector<uint8_t>& data, int level) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

inline int PaethPredictor(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The filtered scanlines of one pass (pixels x0, x0 + dx, ... of rows y0, y0 + dy, ...).
inline void AddPass(const Image& image, uint32_t x0, uint32_t y0, uint32_t dx, uint32_t dy, std::vector<uint8_t>& raw) {
    if (x0 >= image.width || y0 >= image.height) return;
    const uint32_t w = (image.width - x0 + dx - 1) / dx;
    const uint32_t h = (image.height - y0 + dy - 1) / dy;
    const int bitsPerPixel = image.Channels() * image.depth;
    const size_t rowBytes = (static_cast<size_t>(w) * bitsPerPixel + 7) / 8;
    const size_t step = static_cast<size_t>(bitsPerPixel < 8 ? 1 : bitsPerPixel / 8);
    std::vector<uint8_t> previous(rowBytes, 0), row(rowBytes);
    for (uint32_t r = 0; r < h; ++r) {
        std::fill(row.begin(), row.end(), uint8_t{0});
        size_t bit = 0;
        for (uint32_t c = 0; c < w; ++c) {
            for (int ch = 0; ch < image.Channels(); ++ch, bit += image.depth) {
                const uint16_t v = image.Sample(x0 + c * dx, y0 + r * dy, ch);
                if (image.depth == 16) {
                    row[bit / 8] = static_cast<uint8_t>(v >> 8);
                    row[bit / 8 + 1] = static_cast<uint8_t>(v);
                } else if (image.depth == 8) {
                    row[bit / 8] = static_cast<uint8_t>(v);
                } else {
                    row[bit / 8] |= static_cast<uint8_t>(v << (8 - image.depth - bit % 8));
                }
            }
        }
        const int filter =
            image.filterStart >= 5 ? image.filterStart - 5 : static_cast<int>((r + image.filterStart) % 5);
        raw.push_back(static_cast<uint8_t>(filter));
        for (size_t i = 0; i < rowBytes; ++i) {
            const int a = i >= step ? row[i - step] : 0;
            const int b = r > 0 ? previous[i] : 0;
            const int c = r > 0 && i >= step ? previous[i - step] : 0;
            int predicted = 0;
            if (filter == 1) predicted = a;
            if (filter == 2) predicted = b;
            if (filter == 3) predicted = (a + b) / 2;
            if (filter == 4) predicted = PaethPredictor(a, b, c);
            raw.push_back(static_cast<uint8_t>(row[i] - predicted));
        }
        previous = row;
    }
}

// The whole file. `idatParts` splits the compressed data over that many IDAT chunks.
inline std::vector<uint8_t> Encode(const Image& image, int idatParts = 1) {
    std::vector<uint8_t> raw;
    if (image.interlaced) {
        static const uint32_t adam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        for (const auto& p : adam7)
            AddPass(image, p[0], p[1], p[2], p[3], raw);
    } else {
        AddPass(image, 0, 0, 1, 1, raw);
    }
    const std::vector<uint8_t> compressed = Compress(raw, image.zlibLevel);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, image.width);
    PutBig32(header, image.height);
    header.insert(header.end(), {image.depth, image.colourType, 0, 0, static_cast<uint8_t>(image.interlaced ? 1 : 0)});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "tEXt", std::vector<uint8_t>{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'x'});
    if (!image.palette.empty()) PutChunk(out, "PLTE", image.palette);
    if (!image.transparency.empty()) PutChunk(out, "tRNS", image.transparency);
    const size_t part = compressed.size() / static_cast<size_t>(idatParts) + 1;
    for (size_t at = 0; at < compressed.size(); at += part)
        PutChunk(out, "IDAT",
                 std::vector<uint8_t>(compressed.begin() + static_cast<long>(at),
                                      compressed.begin() + static_cast<long>(std::min(compressed.size(), at + part))));
    PutChunk(out, "IEND", {});
    return out;
}

// An 8-bit RGBA image whose pixel (x, y) is colour(x, y) as {r, g, b, a}.
template <typename Colour> std::vector<uint8_t> Rgba(uint32_t width, uint32_t height, Colour colour) {
    Image image;
    image.width = width;
    image.height = height;
    image.samples.reserve(static_cast<size_t>(width) * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const std::vector<uint8_t> c = colour(x, y);
            image.samples.insert(image.samples.end(), c.begin(), c.end());
        }
    return Encode(image);
}

inline std::vector<uint8_t> SolidRgba(uint32_t width, uint32_t height, uint8_t r, uint8_t g, uint8_t b,
                                      uint8_t a = 255) {
    return Rgba(width, height, [=](uint32_t, uint32_t) { return std::vector<uint8_t>{r, g, b, a}; });
}

// The colour {r, g, b} a skin cache file (a 512 x 512 DXT1 DDS behind a 128-byte header) holds at
// (x, y), each channel widened from its 5 or 6 bits.
inline std::vector<int> CachedPixel(const std::vector<uint8_t>& dds, int x, int y) {
    const size_t block = 128 + 8 * (static_cast<size_t>(y / 4) * (512 / 4) + static_cast<size_t>(x / 4));
    if (dds.size() < block + 8) return {};
    const auto colour = [](uint32_t c) {
        const int r = static_cast<int>(c >> 11 & 31), g = static_cast<int>(c >> 5 & 63), b = static_cast<int>(c & 31);
        return std::vector<int>{r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
    };
    const uint32_t c0 = dds[block] | dds[block + 1] << 8;
    const uint32_t c1 = dds[block + 2] | dds[block + 3] << 8;
    const std::vector<int> a = colour(c0), b = colour(c1);
    const uint32_t indexes =
        dds[block + 4] | dds[block + 5] << 8 | dds[block + 6] << 16 | static_cast<uint32_t>(dds[block + 7]) << 24;
    const uint32_t index = indexes >> (2 * ((y % 4) * 4 + x % 4)) & 3;
    std::vector<int> out(3);
    for (int i = 0; i < 3; ++i) {
        if (index == 0)
            out[i] = a[i];
        else if (index == 1)
            out[i] = b[i];
        else if (c0 > c1)
            out[i] = index == 2 ? (2 * a[i] + b[i]) / 3 : (a[i] + 2 * b[i]) / 3;
        else
            out[i] = index == 2 ? (a[i] + b[i]) / 2 : 0;
    }
    return out;
}

} // namespace TestPng
