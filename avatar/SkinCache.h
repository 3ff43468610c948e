#pragma once
// The avatar texture cache: one DDS file a character and skin version, holding the composed skin
// scaled to 512 x 512 and DXT1-compressed, in the folder "..\..\Cache\Ulmarch\" under the name
// <character id>Cached.<skin version>.dds (the id as an unsigned decimal number, the version
// signed). A file that exists is used as it is: the id and the version are its whole key.
//
// The worker writes the files; the render thread looks them up and removes older versions.
// Files are written under a temporary name and renamed, so a lookup never finds half a file. A
// file that is there but is not such a texture (cut short, overwritten, of another size or
// format) is not handed to the renderer: the lookup logs it and reports no file, so the skin is
// composed again and its new file replaces the damaged one.
#include <cstddef>
#include <cstdint>
#include <string>

class SkinCache {
public:
    static constexpr int32_t SkinCacheSide = 512;
    static constexpr const char* Folder = "..\\..\\Cache\\Ulmarch\\";
    // A 128-byte DDS header and 512 x 512 pixels of DXT1 (half a byte a pixel), no mipmaps.
    static constexpr size_t DDSHeaderBytes = 128;
    static constexpr size_t FileBytes = DDSHeaderBytes + static_cast<size_t>(SkinCacheSide) * SkinCacheSide / 2;

    // "1000Cached.3.dds" for id 1000, version 3.
    static std::string GetFileName(int32_t characterId, int32_t skinVersion);
    // The folder followed by the file name.
    static std::string GetPath(int32_t characterId, int32_t skinVersion);
    // The path when such a file exists and is a whole cache texture, otherwise empty (a damaged
    // file is logged and left where it is).
    static std::string FindFile(int32_t characterId, int32_t skinVersion);
    // True when the file is a whole cache texture: FileBytes long, "DDS " header of 124 bytes,
    // 512 x 512, DXT1. Otherwise false with the reason.
    static bool CheckFile(const std::string& path, std::string* reason = nullptr);

    // Removes the character's files of versions 0 .. skinVersion - 1 from the cache folder. The
    // folder is listed once, so a huge version costs no more than a small one. Returns how many
    // files were removed.
    static int DeleteOldVersions(int32_t characterId, int32_t skinVersion);

    // Halves a 1024 x 1024 canvas (4 bytes a pixel) to 512 x 512 with a bilinear filter sampled
    // at the pixel centres: each target pixel is the rounded mean of the 2 x 2 pixels under it.
    static void ScaleToCacheSide(const uint8_t* canvas, uint8_t* scaled);
    // Scales the composed canvas and writes it as the cache file of that id and version (the
    // folder is made when missing). False when it could not be written; an older file stays.
    static bool Write(const uint8_t* canvas, int32_t characterId, int32_t skinVersion);
};
