#pragma once
// Decodes PNG files held in memory into plain pixels (zlib inflates them), with nothing shared
// between calls, so any thread may decode at any time (the avatar texture worker decodes its skin
// layers with it while the render thread loads textures through OGRE).
//
// Every standard PNG is read: grey, grey with alpha, RGB, RGBA and palette images of every bit
// depth the format allows, plain or interlaced, with transparency from a tRNS chunk. Images with
// alpha (an alpha channel or a tRNS chunk) come out as BGRA8, the others as BGR8; 16-bit samples
// keep their high byte and grey levels below 8 bits are stretched to 0..255. Chunk checksums are
// not verified (OGRE's own PNG codec does not either); damage that breaks the structure or the
// compressed data (its checksum included) is reported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VarnixImage;

class PngImageDecoder {
public:
    // Wider or taller images are refused rather than allocated (8192 x 8192 is 256 MB of pixels).
    static constexpr uint32_t MaxSide = 8192;

    // True when the data starts with the PNG signature.
    static bool IsPng(const uint8_t* data, size_t size);

    // The image, or false with the reason (and `out` cleared).
    static bool Decode(const uint8_t* data, size_t size, VarnixImage& out, std::string* reason = nullptr);

    // Inflates one zlib stream (a 2-byte header, deflate blocks, its checksum) and appends the
    // bytes to `out`. False with the reason when the stream is damaged, ends too
    // soon, needs a preset dictionary or would produce more than maxBytes.
    static bool Inflate(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxBytes,
                        std::string* reason = nullptr);
};
