/*
 * Turns canvases into PNG, DDS or BMP bytes in memory and puts bytes on disk. The encoders touch
 * no files; they return a vector that can be handed to WriteNewFile. Both file writers take the
 * same steps: make the folders, fill a temporary file next to the target, close it, then rename it
 * into place, so a half-written file does not appear under the final name. Failures come back as
 * false with a message in the caller's error string.
 */
#include "tools/StandInAssets/StandInFiles.h"

#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

// PNG stores its numbers highest byte first, so the bytes are shifted out by hand and the result
// does not depend on the machine's byte order.
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// DDS and BMP want the lowest byte first: 124 becomes 7C 00 00 00.
void PutLittle32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 24));
}

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, but the
// checksum covers type and data, which is why typeAt is remembered after the length has gone out.
// An empty chunk such as IEND still gets a checksum over its four type bytes.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBig32(out, static_cast<uint32_t>(crc));
}

} // namespace

namespace StandInFiles {

// Expects height rows of width * channels bytes without padding between them. An empty result
// means bad arguments or failed compression, so callers can tell it from a picture, which has at
// least the signature.
std::vector<uint8_t> EncodePngPixels(int width, int height, const uint8_t* pixels, int channels) {
    if (width < 0 || height < 0 || (channels != 3 && channels != 4)) return {};
    const size_t w = static_cast<size_t>(width);
    const size_t h = static_cast<size_t>(height);
    const size_t row = w * static_cast<size_t>(channels);
    std::vector<uint8_t> raw;
    // Each row carries one filter byte before its pixels: a 2 x 1 picture with three channels
    // takes 1 + 6 = 7 bytes.
    raw.reserve(h * (1 + row));
    for (size_t y = 0; y < h; ++y) {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), pixels + y * row, pixels + (y + 1) * row);
    }
    // compress2 needs room for the worst case up front and then overwrites packedSize with the
    // length it really used, to which the buffer is cut afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(w));
    PutBig32(header, static_cast<uint32_t>(h));
    // 8 bits, truecolour (with alpha for four channels), deflate, adaptive filters, no interlace
    header.insert(header.end(), {8, static_cast<uint8_t>(channels == 4 ? 6 : 2), 0, 0, 0});
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> EncodePng(const StandInCanvas& canvas) {
    return EncodePngPixels(canvas.Width(), canvas.Height(), canvas.Pixels().data(), 4);
}

// The bytes are PNG for every extension; the extension only decides whether alpha may be dropped.
// A ".jpg" or ".jpeg" path, in any letter case, gets three channels, as a JPEG would have.
std::vector<uint8_t> EncodePngFor(const std::string& path, const StandInCanvas& canvas) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::vector<uint8_t>& rgba = canvas.Pixels();
    if (extension != ".jpg" && extension != ".jpeg") return EncodePng(canvas);
    // One pixel that is not fully opaque keeps the whole picture at four channels, since dropping
    // alpha would lose its transparency.
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return EncodePng(canvas);
    std::vector<uint8_t> rgb;
    rgb.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return EncodePngPixels(canvas.Width(), canvas.Height(), rgb.data(), 3);
}

// The fields after the four magic bytes must add up to the 124 the header states: 7 numbers, 11
// reserved, 8 for the pixel format and 5 for the caps, 31 in all at 4 bytes each.
std::vector<uint8_t> EncodeDds(const StandInCanvas& canvas) {
    const uint32_t w = static_cast<uint32_t>(canvas.Width());
    const uint32_t h = static_cast<uint32_t>(canvas.Height());
    std::vector<uint8_t> dds = {'D', 'D', 'S', ' '};
    PutLittle32(dds, 124);                            // header size
    PutLittle32(dds, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000); // caps, height, width, pitch, pixel format
    PutLittle32(dds, h);
    PutLittle32(dds, w);
    PutLittle32(dds, w * 4); // pitch
    PutLittle32(dds, 0);     // depth
    PutLittle32(dds, 0);     // mipmaps
    for (int i = 0; i < 11; ++i)
        PutLittle32(dds, 0);
    PutLittle32(dds, 32);         // pixel format size
    PutLittle32(dds, 0x40 | 0x1); // RGB with alpha
    PutLittle32(dds, 0);          // no FourCC
    PutLittle32(dds, 32);         // bits a pixel
    // Masks for red, green, blue and alpha within a little-endian 32-bit pixel. Red in bits 16 to
    // 23 is the third byte, so the masks and the byte order of the pixel loop must change
    // together.
    PutLittle32(dds, 0x00FF0000);
    PutLittle32(dds, 0x0000FF00);
    PutLittle32(dds, 0x000000FF);
    PutLittle32(dds, 0xFF000000);
    PutLittle32(dds, 0x1000); // texture
    for (int i = 0; i < 4; ++i)
        PutLittle32(dds, 0);
    const std::vector<uint8_t>& pixels = canvas.Pixels();
    dds.reserve(dds.size() + pixels.size());
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        dds.push_back(pixels[i + 2]); // stored B, G, R, A
        dds.push_back(pixels[i + 1]);
        dds.push_back(pixels[i]);
        dds.push_back(pixels[i + 3]);
    }
    return dds;
}

// Alpha is not stored: a see-through pixel comes out in its plain colour.
std::vector<uint8_t> EncodeBmp(const StandInCanvas& canvas) {
    const uint32_t w = static_cast<uint32_t>(canvas.Width());
    const uint32_t h = static_cast<uint32_t>(canvas.Height());
    // BMP rows are padded to a multiple of four bytes. A width of 5 needs 15 bytes and takes 16,
    // so two rows make 32 pixel bytes and a file of 86 with the 54 header bytes.
    const uint32_t rowBytes = (w * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * h;
    const uint32_t headerBytes = 14 + 40;
    std::vector<uint8_t> bmp = {'B', 'M'};
    bmp.reserve(headerBytes + pixelBytes);
    PutLittle32(bmp, headerBytes + pixelBytes); // file size
    PutLittle32(bmp, 0);                        // reserved
    PutLittle32(bmp, headerBytes);              // where the pixels start
    PutLittle32(bmp, 40);                       // info header size
    PutLittle32(bmp, w);
    PutLittle32(bmp, h);                  // positive: the bottom row first
    bmp.insert(bmp.end(), {1, 0, 24, 0}); // one plane, 24 bits a pixel
    PutLittle32(bmp, 0);                  // BI_RGB: not compressed
    PutLittle32(bmp, pixelBytes);
    PutLittle32(bmp, 2835); // 72 dots an inch, as pixels a metre
    PutLittle32(bmp, 2835);
    PutLittle32(bmp, 0); // no palette
    PutLittle32(bmp, 0);
    // Rows go out from the last to the first because the height in the header is positive.
    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const StandInRgba c = canvas.Get(x, y);
            bmp.insert(bmp.end(), {c.b, c.g, c.r}); // stored B, G, R
        }
        for (uint32_t pad = w * 3; pad < rowBytes; ++pad)
            bmp.push_back(0);
    }
    return bmp;
}

// The temporary file sits in the target's own folder, so the rename stays on one file system. The
// name depends on the path alone: a path may have only one writer at a time.
std::string TempPathFor(const std::string& path) {
    return path + ".standin-part";
}

bool MakeParentFolders(const std::string& path, std::string& error) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    // Workers make folders side by side: one that another made meanwhile is as good.
    std::error_code ec;
    // The error code is not looked at; whether the folder is there afterwards decides.
    std::filesystem::create_directories(parent, ec);
    if (!std::filesystem::is_directory(parent, ec)) {
        error = "cannot make the folder '" + parent.string() + "'";
        return false;
    }
    return true;
}

// The temporary file must be fully written and closed before this is called. On POSIX systems the
// rename replaces a file already at the path in one step.
bool CommitTempFile(const std::string& path, std::string& error) {
    const std::string temp = TempPathFor(path);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // The message is put together before the removal, which could change errno.
        error = "cannot rename '" + temp + "' to '" + path + "': " + std::strerror(errno);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    if (!MakeParentFolders(path, error)) return false;
    const std::string temp = TempPathFor(path);
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write '" + temp + "': " + std::strerror(errno);
        return false;
    }
    // An empty vector may have no data pointer, so fwrite is skipped and an empty file is made.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here first.
    // The file is closed even after a failed write, before it is removed.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        error = "cannot write '" + temp + "' (disk full?)";
        std::remove(temp.c_str());
        return false;
    }
    return CommitTempFile(path, error);
}

// Writes in blocks from one shared buffer, so a large size needs no memory of its own; size 0
// gives an empty file.
bool WriteZeroFile(const std::string& path, uint64_t size, std::string& error) {
    if (!MakeParentFolders(path, error)) return false;
    const std::string temp = TempPathFor(path);
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        error = "cannot write '" + temp + "': " + std::strerror(errno);
        return false;
    }
    static const uint8_t zeros[65536] = {};
    bool written = true;
    // With 150000 bytes the blocks are 65536, 65536 and 18928. A short write ends the loop at
    // once.
    for (uint64_t left = size; left > 0 && written;) {
        const size_t n = static_cast<size_t>(left < sizeof zeros ? left : sizeof zeros);
        written = std::fwrite(zeros, 1, n, f) == n;
        left -= n;
    }
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        error = "cannot write '" + temp + "' (disk full?)";
        std::remove(temp.c_str());
        return false;
    }
    return CommitTempFile(path, error);
}

} // namespace StandInFiles
