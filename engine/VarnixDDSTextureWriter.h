#pragma once
// Compresses one 32-bit image in memory into a DXT1 DDS file (a single 2D surface, no
// mipmaps). Used by the avatar texture worker to cache baked skin textures; runs on that
// worker's thread and shares nothing but the log.
#include <string>

class VarnixDDSTextureWriter {
public:
    VarnixDDSTextureWriter();
    virtual ~VarnixDDSTextureWriter();

    // pixels: width x height pixels of four bytes in memory order blue, green, red, alpha, rows
    // from the top, packed. The file is written under a temporary name and renamed over `path`,
    // so a crash never leaves half a file. False when the input is unusable, the compression
    // fails or the file cannot be written (an old file at the path then stays as it was).
    bool WriteDDS(const void* pixels, int width, int height, const std::string& path);
};
