/*
 * Turns a buffer of 8-bit RGB pixels into a PNG on disk and back. Write checks the size against
 * the buffer, has the shared encoder make the bytes and moves them into place with a rename. Read
 * loads the whole file, walks its chunks checking each CRC, inflates the joined pixel data in one
 * call, undoes the row filters and drops alpha. No state is kept between calls, and Read assigns
 * its outputs only once nothing more can be refused.
 */
#include "e2e/PngFile.h"

#include "tools/StandInAssets/StandInFiles.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::array<uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// With both sides held to this, the inflated size of an RGBA picture, (4 * 16384 + 1) * 16384
// bytes, stays below 2^31, so it fits a 32-bit uLongf.
constexpr uint32_t LargestSide = 16384;

// The caller makes sure that at + 3 is inside `in`. Each char goes through uint8_t first, or a
// byte such as 0x89 would sign-extend where char is signed.
uint32_t Big32(const std::string& in, size_t at) {
    return (uint32_t(uint8_t(in[at])) << 24) | (uint32_t(uint8_t(in[at + 1])) << 16) |
           (uint32_t(uint8_t(in[at + 2])) << 8) | uint32_t(uint8_t(in[at + 3]));
}

// Picks the neighbour nearest to a + b - c: for a = 10, b = 20, c = 12 the estimate is 18, the
// distances are 8, 2 and 6, and b is returned. Ties must go to a, then b, then c, as the PNG
// standard orders them.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

bool PngFile::Write(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || static_cast<uint32_t>(width) > LargestSide ||
        static_cast<uint32_t>(height) > LargestSide ||
        rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3u)
        return false;
    // The stand-in pictures' encoder: each row unfiltered (a screen's flat areas deflate well as
    // they are), at the fastest level.
    const std::vector<uint8_t> png = StandInFiles::EncodePngPixels(width, height, rgb.data(), 3);
    if (png.empty()) return false;

    // Written beside the target and renamed, so that nobody opens a half-written picture under the
    // final name. The inner block closes the stream before the rename.
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        if (!stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size())) ||
            !stream.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return !error;
}

bool PngFile::Read(const std::filesystem::path& file, int& width, int& height, std::vector<uint8_t>& rgb) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    const std::string in((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (in.size() < Signature.size() || !std::equal(Signature.begin(), Signature.end(), in.begin(),
                                                    [](uint8_t a, char b) { return a == uint8_t(b); }))
        return false;

    uint32_t w = 0, h = 0;
    int channels = 0;
    std::string packed;
    bool ended = false;
    // Twelve bytes are the smallest chunk: length, type and CRC with no data.
    for (size_t at = Signature.size(); at + 12 <= in.size() && !ended;) {
        const uint32_t length = Big32(in, at);
        // The loop condition keeps this subtraction from wrapping, and a huge length cannot
        // overflow it as at + length might.
        if (length > in.size() - at - 12) return false;
        const std::string type = in.substr(at + 4, 4);
        const size_t data = at + 8;
        // The CRC covers the type and the data but not the length field.
        const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(in.data() + at + 4), length + 4);
        if (crc != Big32(in, data + length)) return false;
        if (type == "IHDR") {
            if (length != 13) return false;
            w = Big32(in, data);
            h = Big32(in, data + 4);
            const uint8_t depth = uint8_t(in[data + 8]), colour = uint8_t(in[data + 9]);
            const uint8_t method = uint8_t(in[data + 10]), filter = uint8_t(in[data + 11]);
            const uint8_t interlace = uint8_t(in[data + 12]);
            if (depth != 8 || (colour != 2 && colour != 6) || method != 0 || filter != 0 || interlace != 0) return false;
            channels = colour == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at any byte, so the parts are
            // joined before inflating.
            packed.append(in, data, length);
        } else if (type == "IEND") {
            ended = true;
        }
        at = data + length + 4;
    }
    if (!ended || channels == 0 || w == 0 || h == 0 || w > LargestSide || h > LargestSide) return false;

    const size_t stride = static_cast<size_t>(w) * static_cast<size_t>(channels);
    // Each row carries a filter byte in front: an RGB row three pixels wide takes 1 + 9 bytes.
    std::vector<uint8_t> raw((stride + 1) * h);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        return false;

    // Undo each row's filter in place; the bytes of the pixel to the left and of the row above are
    // already plain.
    const size_t bpp = static_cast<size_t>(channels);
    for (size_t y = 0; y < h; ++y) {
        uint8_t* line = raw.data() + y * (stride + 1);
        const uint8_t filter = line[0];
        uint8_t* cur = line + 1;
        const uint8_t* up = y > 0 ? raw.data() + (y - 1) * (stride + 1) + 1 : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = (up && i >= bpp) ? up[i - bpp] : 0;
            int add = 0;
            switch (filter) {
            case 0: add = 0; break;
            case 1: add = a; break;
            case 2: add = b; break;
            case 3: add = (a + b) / 2; break;
            case 4: add = Paeth(a, b, c); break;
            default: return false;
            }
            // Filters work modulo 256: 250 + 10 is stored as 4.
            cur[i] = static_cast<uint8_t>(cur[i] + add);
        }
    }

    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 3u);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* cur = raw.data() + y * (stride + 1) + 1;
        for (size_t x = 0; x < w; ++x)
            for (size_t k = 0; k < 3; ++k)
                pixels[(y * w + x) * 3 + k] = cur[x * bpp + k];
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    rgb.swap(pixels);
    return true;
}
