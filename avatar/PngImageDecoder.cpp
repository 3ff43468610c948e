/*
 * Turns a PNG held in memory into an image with blue, green, red and, where needed, alpha bytes.
 * Decode walks the chunks, collecting the header, the palette, the transparency and the joined
 * image data; Inflate then unpacks that data to exactly the size the passes call for. Each pass
 * has its row filters undone in place before its pixels are spread over the image. Failures go
 * through Fail, which leaves a sentence for the caller, and the caller's image is filled only
 * after every pass has succeeded.
 */
#include "avatar/PngImageDecoder.h"

#include "engine/VarnixImage.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <zlib.h>

namespace {

// Returns false so that a caller can report and leave in one statement; a null reason is accepted
// and the text dropped.
bool Fail(std::string* reason, const std::string& why) {
    if (reason) *reason = why;
    return false;
}

// PNG stores its numbers with the highest byte first. Each byte is widened before the shift,
// because a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t Big32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           static_cast<uint32_t>(p[3]);
}

uint32_t Big16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]);
}

// --- PNG -----------------------------------------------------------------------------------------

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The values are those of the header's colour type byte, so that byte is compared with them
// directly.
enum ColourType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// The 0 for an unknown type does not reach the size calculations, because Decode has refused such
// a type through IsAllowedDepth by then.
int ChannelsOf(uint8_t colourType) {
    switch (colourType) {
    case Grey:
    case Palette:
        return 1;
    case GreyAlpha:
        return 2;
    case Rgb:
        return 3;
    case Rgba:
        return 4;
    default:
        return 0;
    }
}

// Depths below 8 are allowed only with a single channel, so a packed byte never mixes channels.
bool IsAllowedDepth(uint8_t colourType, uint8_t depth) {
    switch (colourType) {
    case Grey:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Palette:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Rgb:
    case GreyAlpha:
    case Rgba:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// One pass of the image: the whole image, or one of Adam7's seven.
struct Pass {
    // Pixel (x, y) of the pass belongs at (firstX + x * stepX, firstY + y * stepY) of the image.
    uint32_t firstX, firstY, stepX, stepY;
    uint32_t width, height;
    size_t rowBytes; // without the filter byte
};

std::vector<Pass> PassesOf(uint32_t width, uint32_t height, bool interlaced, int bitsPerPixel) {
    // Each row holds firstX, firstY, stepX and stepY, in the order in which the passes follow each
    // other in the data.
    static const uint32_t kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<Pass> passes;
    const int count = interlaced ? 7 : 1;
    for (int p = 0; p < count; ++p) {
        Pass pass{0, 0, 1, 1, width, height, 0};
        if (interlaced) {
            pass.firstX = kAdam7[p][0];
            pass.firstY = kAdam7[p][1];
            pass.stepX = kAdam7[p][2];
            pass.stepY = kAdam7[p][3];
            // Rounds up, so a partly filled last step still counts. In the second pass (first
            // column 4, step 8) a width of 10 gives (10 - 4 + 7) / 8 = 1 column. A width of 3 has
            // no such column, and the test keeps the unsigned subtraction from wrapping.
            pass.width = width > pass.firstX ? (width - pass.firstX + pass.stepX - 1) / pass.stepX : 0;
            pass.height = height > pass.firstY ? (height - pass.firstY + pass.stepY - 1) / pass.stepY : 0;
        }
        // Rows end on a whole byte: 5 pixels of 1 bit take (5 + 7) / 8 = 1 byte.
        pass.rowBytes = (static_cast<size_t>(pass.width) * static_cast<size_t>(bitsPerPixel) + 7) / 8;
        passes.push_back(pass);
    }
    return passes;
}

// Picks the neighbour nearest to a + b - c, where a is left, b above and c above left. For 10, 20
// and 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20. Ties go to a,
// then b; another order would decode wrong bytes. The estimate can leave 0..255, hence the ints.
uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = p > a ? p - a : a - p;
    const int pb = p > b ? p - b : b - p;
    const int pc = p > c ? p - c : c - p;
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes the row filters of one pass in place; `rows` holds each row's filter byte and its bytes.
bool Unfilter(uint8_t* rows, const Pass& pass, size_t filterBytes, std::string* reason) {
    // Null stands for a row of zeros above the first row. It starts anew with each pass, since the
    // filters do not reach across passes.
    const uint8_t* previous = nullptr;
    for (uint32_t y = 0; y < pass.height; ++y) {
        uint8_t* row = rows + static_cast<size_t>(y) * (pass.rowBytes + 1);
        const uint8_t filter = row[0];
        uint8_t* cur = row + 1;
        const size_t n = pass.rowBytes;
        switch (filter) {
        case 0:
            break;
        case 1:
            // The first pixel has no left neighbour and stays as it is. The loop must run from
            // left to right, because each step adds a byte already restored; sums wrap at 256, so
            // 200 + 100 becomes 44.
            for (size_t i = filterBytes; i < n; ++i)
                cur[i] = static_cast<uint8_t>(cur[i] + cur[i - filterBytes]);
            break;
        case 2:
            // Above the first row everything counts as zero, so its bytes are already final.
            if (previous)
                for (size_t i = 0; i < n; ++i)
                    cur[i] = static_cast<uint8_t>(cur[i] + previous[i]);
            break;
        case 3:
            for (size_t i = 0; i < n; ++i) {
                const int left = i >= filterBytes ? cur[i - filterBytes] : 0;
                const int up = previous ? previous[i] : 0;
                // The sum is formed as an int to keep its carry: 255 and 254 average to 254. Only
                // the final addition wraps at 256.
                cur[i] = static_cast<uint8_t>(cur[i] + (left + up) / 2);
            }
            break;
        case 4:
            for (size_t i = 0; i < n; ++i) {
                const int left = i >= filterBytes ? cur[i - filterBytes] : 0;
                const int up = previous ? previous[i] : 0;
                const int upLeft = previous && i >= filterBytes ? previous[i - filterBytes] : 0;
                cur[i] = static_cast<uint8_t>(cur[i] + Paeth(left, up, upLeft));
            }
            break;
        default:
            return Fail(reason, "row " + std::to_string(y) + " has an unknown filter " + std::to_string(filter));
        }
        // Set for unfiltered rows as well, since the next row may still refer to this one.
        previous = cur;
    }
    return true;
}

// Palette and transparency point into the caller's file data and own nothing, so they hold only
// while that data does. The two counts are the limits for reading through them.
struct PngInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t depth = 0;
    uint8_t colourType = 0;
    bool interlaced = false;
    const uint8_t* palette = nullptr;
    size_t paletteEntries = 0;
    const uint8_t* transparency = nullptr;
    size_t transparencyBytes = 0;
};

// The samples of one row: `index` counts samples (channels of pixels) from the row's start.
class RowSamples {
public:
    RowSamples(const uint8_t* row, uint8_t depth) : row_(row), depth_(depth) {}
    // Gives the stored value unscaled, as palette indices and transparent colours need it.
    uint32_t Raw(size_t index) const {
        switch (depth_) {
        case 8:
            return row_[index];
        case 16:
            return Big16(row_ + 2 * index);
        default: {
            const size_t bit = index * depth_;
            // Packed samples start at the high bits of a byte. At depth 2, sample 5 begins at bit
            // 10, which is bit 2 of byte 1, so the shift is 8 - 2 - 2 = 4 and the mask is 3.
            const unsigned shift = 8u - depth_ - static_cast<unsigned>(bit % 8);
            return (row_[bit / 8] >> shift) & ((1u << depth_) - 1);
        }
        }
    }
    // Brings a sample to 0..255. Of 16 bits the high byte is kept; smaller depths are stretched so
    // that their largest value becomes 255, as a 4-bit 9 becomes 9 * 255 / 15 = 153.
    uint8_t Byte(size_t index) const {
        const uint32_t raw = Raw(index);
        if (depth_ == 16) return static_cast<uint8_t>(raw >> 8);
        if (depth_ == 8) return static_cast<uint8_t>(raw);
        return static_cast<uint8_t>(raw * 255u / ((1u << depth_) - 1));
    }

private:
    const uint8_t* row_;
    uint8_t depth_;
};

// Writes one pass's pixels into the image (blue, green, red and, with alpha, alpha).
void Expand(const uint8_t* rows, const Pass& pass, const PngInfo& info, bool withAlpha, VarnixImage& out) {
    // Must agree with the pixel format Decode chose from the same flag, or the writes miss their
    // pixels.
    const size_t pixelBytes = withAlpha ? 4 : 3;
    const int channels = ChannelsOf(info.colourType);
    const bool keyed = info.transparency != nullptr;
    for (uint32_t y = 0; y < pass.height; ++y) {
        // The extra 1 steps over the row's filter byte.
        const RowSamples samples(rows + static_cast<size_t>(y) * (pass.rowBytes + 1) + 1, info.depth);
        const size_t imageY = pass.firstY + static_cast<size_t>(y) * pass.stepY;
        for (uint32_t x = 0; x < pass.width; ++x) {
            const size_t imageX = pass.firstX + static_cast<size_t>(x) * pass.stepX;
            // Counts on image rows that follow each other without padding.
            uint8_t* target = out.GetData() + (imageY * info.width + imageX) * pixelBytes;
            const size_t s = static_cast<size_t>(x) * channels;
            uint8_t r = 0, g = 0, b = 0, a = 255;
            switch (info.colourType) {
            case Grey:
                r = g = b = samples.Byte(s);
                // Compared at full depth: in a 16-bit image 0x1234 and 0x12FF both shrink to 0x12,
                // yet only the one equal to the key becomes transparent. A chunk too short to hold
                // the key is ignored.
                if (keyed && info.transparencyBytes >= 2 && samples.Raw(s) == Big16(info.transparency)) a = 0;
                break;
            case Rgb:
                r = samples.Byte(s);
                g = samples.Byte(s + 1);
                b = samples.Byte(s + 2);
                if (keyed && info.transparencyBytes >= 6 && samples.Raw(s) == Big16(info.transparency) &&
                    samples.Raw(s + 1) == Big16(info.transparency + 2) &&
                    samples.Raw(s + 2) == Big16(info.transparency + 4))
                    a = 0;
                break;
            case Palette: {
                const uint32_t index = samples.Raw(s);
                // An index past the palette reads as opaque black.
                if (index < info.paletteEntries) {
                    r = info.palette[3 * index];
                    g = info.palette[3 * index + 1];
                    b = info.palette[3 * index + 2];
                    // The transparency list may be shorter than the palette; with 4 colours and 2
                    // alpha values, colours 2 and 3 stay opaque.
                    if (index < info.transparencyBytes) a = info.transparency[index];
                }
                break;
            }
            case GreyAlpha:
                r = g = b = samples.Byte(s);
                a = samples.Byte(s + 1);
                break;
            default: // Rgba
                r = samples.Byte(s);
                g = samples.Byte(s + 1);
                b = samples.Byte(s + 2);
                a = samples.Byte(s + 3);
                break;
            }
            target[0] = b;
            target[1] = g;
            target[2] = r;
            if (withAlpha) target[3] = a;
        }
    }
}

} // namespace

// The size is tested before the comparison, so shorter data is not read past its end.
bool PngImageDecoder::IsPng(const uint8_t* data, size_t size) {
    return data && size >= sizeof(kSignature) && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

// Appends to what the vector already holds, and the limit counts only the bytes added by this
// call. True means that the stream reached its proper end; after a failure the bytes unpacked so
// far stay in the vector.
bool PngImageDecoder::Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxBytes,
                              std::string* reason) {
    if (!data || size < 2) return Fail(reason, "the compressed data is missing");
    const unsigned method = data[0];
    const unsigned flags = data[1];
    // The low four bits name the deflate method, the high four the window size, and both bytes
    // read as one number must divide by 31. For 0x78 0x9C that is 30876 = 31 * 996.
    if ((method & 15) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0)
        return Fail(reason, "the compressed data has no zlib header");
    // Caught here to give its own reason; from the loop below it would be reported as damaged
    // data.
    if (flags & 0x20) return Fail(reason, "the compressed data needs a preset dictionary");
    // zlib keeps all its state in the stream: any thread may inflate at any time.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return Fail(reason, "the inflater could not start");
    const size_t start = out.size();
    size_t fed = 0;
    int status = Z_OK;
    uint8_t chunk[16384];
    while (status == Z_OK) {
        if (stream.avail_in == 0 && fed < size) {
            // zlib counts its input in a uInt, which can be narrower than size_t, so very large
            // data is fed in several pieces.
            const size_t take = std::min<size_t>(size - fed, std::numeric_limits<uInt>::max());
            stream.next_in = const_cast<Bytef*>(data + fed);
            stream.avail_in = static_cast<uInt>(take);
            fed += take;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = sizeof(chunk) - stream.avail_out;
        // Tested before the bytes are appended, so a small input that unpacks to a huge output
        // cannot grow the vector past the limit. This exit leaves the loop early and must free
        // zlib's state itself.
        if (out.size() - start + produced > maxBytes) {
            inflateEnd(&stream);
            return Fail(reason, "the compressed data holds more than expected");
        }
        out.insert(out.end(), chunk, chunk + produced);
        // This status means that no progress was possible. With all input fed and used up, the
        // stream is cut short and another round would change nothing.
        if (status == Z_BUF_ERROR && stream.avail_in == 0 && fed == size) break;
        if (status == Z_BUF_ERROR) status = Z_OK; // room for more output was all it needed
    }
    inflateEnd(&stream);
    if (status == Z_STREAM_END) return true;
    if (status == Z_OK || status == Z_BUF_ERROR) return Fail(reason, "the compressed data ends too soon");
    return Fail(reason, "the compressed data is damaged");
}

// The image is emptied first, so each failure leaves it empty and not with an earlier picture.
bool PngImageDecoder::Decode(const uint8_t* data, size_t size, VarnixImage& out, std::string* reason) {
    out.Clear();
    if (!IsPng(data, size)) return Fail(reason, "no PNG signature");

    PngInfo info;
    bool haveHeader = false;
    bool ended = false;
    std::vector<uint8_t> compressed;
    size_t at = sizeof(kSignature);
    while (!ended) {
        // A chunk has 12 bytes besides its body: length, type and checksum. The position never
        // passes the size, so the subtraction cannot wrap.
        if (size - at < 12) return Fail(reason, "the file ends inside a chunk");
        const uint32_t length = Big32(data + at);
        // Compared by subtraction, because adding a length near 4 GB to the position could
        // overflow a 32-bit size_t.
        if (length > size - at - 12) return Fail(reason, "the file ends inside a chunk");
        const uint8_t* type = data + at + 4;
        const uint8_t* body = data + at + 8;
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (!haveHeader && !is("IHDR")) return Fail(reason, "the first chunk is not IHDR");
        if (is("IHDR")) {
            if (haveHeader) return Fail(reason, "a second IHDR chunk");
            // Two sides of 4 bytes and five single bytes; the check makes the reads up to body[12]
            // valid.
            if (length != 13) return Fail(reason, "the IHDR chunk has the wrong length");
            info.width = Big32(body);
            info.height = Big32(body + 4);
            info.depth = body[8];
            info.colourType = body[9];
            // Bounds both sides before any row or image size is multiplied out of them.
            if (info.width == 0 || info.height == 0 || info.width > MaxSide || info.height > MaxSide)
                return Fail(reason, std::to_string(info.width) + " x " + std::to_string(info.height) +
                                        " pixels is not a size this decoder takes");
            if (!IsAllowedDepth(info.colourType, info.depth))
                return Fail(reason, "colour type " + std::to_string(info.colourType) + " with " +
                                        std::to_string(info.depth) + " bits is not a PNG format");
            if (body[10] != 0 || body[11] != 0 || body[12] > 1)
                return Fail(reason, "unknown compression, filter or interlace method");
            info.interlaced = body[12] == 1;
            haveHeader = true;
        } else if (is("PLTE")) {
            // At most 256 colours of 3 bytes. The division by 3 below relies on the length being a
            // multiple of it.
            if (length == 0 || length % 3 != 0 || length > 768) return Fail(reason, "the palette is damaged");
            info.palette = body;
            info.paletteEntries = length / 3;
        } else if (is("tRNS")) {
            // Taken at any length and before it is known to apply; Expand checks the length
            // against what each colour type needs.
            info.transparency = body;
            info.transparencyBytes = length;
        } else if (is("IDAT")) {
            // The compressed stream may be split between chunks at any byte, so the parts are
            // joined before unpacking.
            compressed.insert(compressed.end(), body, body + length);
        } else if (is("IEND")) {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // A capital first letter, with bit 0x20 clear, marks a chunk the picture cannot be
            // read without. Others, such as "tEXt", are skipped.
            return Fail(reason,
                        "an unknown critical chunk '" + std::string(reinterpret_cast<const char*>(type), 4) + "'");
        }
        at += 12 + static_cast<size_t>(length);
    }
    if (info.colourType == Palette && !info.palette) return Fail(reason, "a palette image without a palette");
    // A tRNS chunk only means something for images without an alpha channel.
    if (info.colourType == GreyAlpha || info.colourType == Rgba) info.transparency = nullptr;
    // Keeps the pair in step, so a dropped transparency list also has no length.
    if (!info.transparency) info.transparencyBytes = 0;

    const int bitsPerPixel = ChannelsOf(info.colourType) * info.depth;
    const std::vector<Pass> passes = PassesOf(info.width, info.height, info.interlaced, bitsPerPixel);
    // A pass without columns stores nothing, not even filter bytes, so its rows must not be
    // counted. An interlaced 1 x 1 image with 8-bit RGB has pixels only in the first pass and
    // needs 1 * (3 + 1) = 4 bytes.
    size_t expected = 0;
    for (const Pass& pass : passes)
        if (pass.width != 0) expected += static_cast<size_t>(pass.height) * (pass.rowBytes + 1);

    std::vector<uint8_t> raw;
    raw.reserve(expected);
    std::string why;
    // The expected size is also the limit: surplus data fails inside Inflate, and a stream that
    // ends properly but too small fails the comparison after it.
    if (!Inflate(compressed.data(), compressed.size(), raw, expected, &why)) return Fail(reason, why);
    if (raw.size() != expected) return Fail(reason, "the image data ends too soon");

    // The distance to the left neighbour in the filters is one whole pixel, but at least one byte:
    // 1 for 1-bit grey, 8 for 16-bit RGBA.
    const size_t filterBytes = static_cast<size_t>(std::max(1, bitsPerPixel / 8));
    const bool withAlpha = info.colourType == GreyAlpha || info.colourType == Rgba || info.transparency != nullptr;
    VarnixImage image(static_cast<int>(info.width), static_cast<int>(info.height),
                      withAlpha ? VarnixPixelFormat::BGRA8 : VarnixPixelFormat::BGR8);
    size_t offset = 0;
    for (const Pass& pass : passes) {
        // Skips the passes that added nothing to the expected size, so the offset stays on the
        // start of the next stored pass.
        if (pass.width == 0 || pass.height == 0) continue;
        // Must come before Expand, which reads the restored bytes from the same place.
        if (!Unfilter(raw.data() + offset, pass, filterBytes, reason)) return false;
        Expand(raw.data() + offset, pass, info, withAlpha, image);
        offset += static_cast<size_t>(pass.height) * (pass.rowBytes + 1);
    }
    out = std::move(image);
    return true;
}
