#pragma once
// Encoding stand-in pictures and writing stand-in files. Files are written under the exact
// name given (letter case kept: OGRE looks names up as they are spelled) through a temporary
// name beside it, so an interrupted run never leaves a half-written asset under the real name.
#include "tools/StandInAssets/StandInCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace StandInFiles {

// An 8-bit PNG of `width` x `height` pixels of `channels` bytes each, rows from the top: RGB
// (colour type 2) for 3, RGBA (colour type 6) for 4; deflated with zlib, one filter byte 0 per
// row. Empty for another channel count.
std::vector<uint8_t> EncodePngPixels(int width, int height, const uint8_t* pixels, int channels);
// An 8-bit RGBA PNG (colour type 6), deflated with zlib, one filter byte 0 per row.
std::vector<uint8_t> EncodePng(const StandInCanvas& canvas);
// The PNG a picture named `path` is written as: a photograph's name (.jpg, .jpeg) whose picture
// is opaque everywhere is written without an alpha channel (RGB), as a JPEG holds none and the
// game loads the real one into a texture without alpha (drawn over what lies below without
// blending); any other picture as EncodePng writes it.
std::vector<uint8_t> EncodePngFor(const std::string& path, const StandInCanvas& canvas);
// An uncompressed 32-bit DDS (A8R8G8B8, no mipmaps).
std::vector<uint8_t> EncodeDds(const StandInCanvas& canvas);
// An uncompressed 24-bit BMP (BITMAPINFOHEADER, BI_RGB, rows bottom up, each padded to 4 bytes);
// alpha is dropped.
std::vector<uint8_t> EncodeBmp(const StandInCanvas& canvas);

// The temporary name a file is written under before it takes its real name.
std::string TempPathFor(const std::string& path);
// Creates the folders on the way to `path`. False (with a reason) when they cannot be made.
bool MakeParentFolders(const std::string& path, std::string& error);
// Renames the temporary file to `path`; removes it and fails when that does not work.
bool CommitTempFile(const std::string& path, std::string& error);
// Writes the bytes to a temporary file and renames it to `path`.
bool WriteNewFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
// A file of `size` zero bytes, written the same way.
bool WriteZeroFile(const std::string& path, uint64_t size, std::string& error);

} // namespace StandInFiles
