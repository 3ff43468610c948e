/*
 * Names, checks, writes and prunes the skin textures cached on disk. Write halves a finished
 * canvas, hands it to the DDS writer and stores it under the name that FindFile later looks up;
 * both get that name from GetPath, so they cannot drift apart. FindFile passes a path on only
 * after CheckFile has accepted the length and header. Nothing is kept in memory between calls: the
 * folder is all that the functions share.
 */
#include "avatar/SkinCache.h"

#include "avatar/AvatarTextureJob.h"
#include "engine/VarnixDDSTextureWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kCanvasSide = AvatarTextureJob::CanvasSide;
constexpr const char* kMiddle = "Cached.";
constexpr const char* kExtension = ".dds";

// The version in a cache file name of this id, or false when the name is not one: the id, then
// "Cached.", then a signed decimal number without anything else, then ".dds".
bool ParseVersion(const std::string& name, const std::string& start, int64_t& version) {
    const std::string end = kExtension;
    // At least one character must be left between the two ends, which also makes digits[0] below
    // valid.
    if (name.size() <= start.size() + end.size()) return false;
    if (name.compare(0, start.size(), start) != 0) return false;
    if (name.compare(name.size() - end.size(), end.size(), end) != 0) return false;
    const std::string digits = name.substr(start.size(), name.size() - start.size() - end.size());
    size_t first = digits[0] == '-' ? 1 : 0;
    // Ten digits are enough for every int32_t and keep strtoll far from overflow. The result can
    // still be larger than an int32_t, so it is returned in 64 bits and the caller checks its
    // range.
    if (first == digits.size() || digits.size() - first > 10) return false;
    for (size_t i = first; i < digits.size(); ++i)
        if (digits[i] < '0' || digits[i] > '9') return false;
    version = std::strtoll(digits.c_str(), nullptr, 10);
    return true;
}

} // namespace

std::string SkinCache::GetFileName(int32_t characterId, int32_t skinVersion) {
    // The cast decides the name of a negative id: -1 with version 3 gives
    // "4294967295Cached.3.dds".
    return std::to_string(static_cast<uint32_t>(characterId)) + kMiddle + std::to_string(skinVersion) + kExtension;
}

std::string SkinCache::GetPath(int32_t characterId, int32_t skinVersion) {
    return std::string(Folder) + GetFileName(characterId, skinVersion);
}

std::string SkinCache::FindFile(int32_t characterId, int32_t skinVersion) {
    const std::string path = GetPath(characterId, skinVersion);
    // A missing file is an ordinary miss and is not logged; only a file that fails the check is.
    if (!Platform::FileExists(path)) return std::string();
    std::string reason;
    if (CheckFile(path, &reason)) return path;
    Platform::LogLine("Avatar skin: the cache file '" + path + "' is damaged (" + reason +
                      "); the skin is composed again");
    return std::string();
}

bool SkinCache::CheckFile(const std::string& path, std::string* reason) {
    const auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    FILE* file = Platform::OpenFile(path, "rb");
    if (!file) return fail("it cannot be opened");
    uint8_t header[DDSHeaderBytes] = {};
    const size_t got = std::fread(header, 1, sizeof(header), file);
    // Stays -1 when the seek fails, and ftell returns -1 as well when it fails, so one test after
    // the close covers both.
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::fclose(file);
    if (size < 0) return fail("its size cannot be read");
    // The length must match exactly: 128 + 512 x 512 / 2 = 131200 bytes.
    if (static_cast<size_t>(size) != FileBytes)
        return fail(std::to_string(size) + " bytes instead of " + std::to_string(FileBytes));
    if (got != sizeof(header)) return fail("its header cannot be read");
    // Puts a little-endian word together byte by byte, so neither alignment nor the machine's byte
    // order matters. Offsets count from the start of the file, including the 4-byte "DDS ": the
    // height is at 12 and the width at 16.
    const auto word = [&header](size_t at) {
        return static_cast<uint32_t>(header[at]) | static_cast<uint32_t>(header[at + 1]) << 8 |
               static_cast<uint32_t>(header[at + 2]) << 16 | static_cast<uint32_t>(header[at + 3]) << 24;
    };
    if (std::memcmp(header, "DDS ", 4) != 0 || word(4) != 124) return fail("no DDS header");
    if (word(12) != static_cast<uint32_t>(SkinCacheSide) || word(16) != static_cast<uint32_t>(SkinCacheSide))
        return fail(std::to_string(word(16)) + " x " + std::to_string(word(12)) + " pixels instead of 512 x 512");
    if (std::memcmp(header + 84, "DXT1", 4) != 0) return fail("not DXT1");
    return true;
}

int SkinCache::DeleteOldVersions(int32_t characterId, int32_t skinVersion) {
    if (skinVersion <= 0) return 0;
    const std::string start = std::to_string(static_cast<uint32_t>(characterId)) + kMiddle;
    int removed = 0;
    // The pattern only narrows the listing; ParseVersion then tests each name strictly.
    for (const Platform::FolderEntry& entry : Platform::ListFolder(std::string(Folder) + start + "*" + kExtension)) {
        int64_t version = 0;
        if (entry.isFolder || !ParseVersion(entry.name, start, version)) continue;
        // From here on the version lies in 0 .. skinVersion - 1, so the cast to int32_t below
        // loses nothing.
        if (version < 0 || version >= skinVersion) continue;
        // Only names the cache writes itself ("1000Cached.07.dds" is not one).
        if (entry.name != GetFileName(characterId, static_cast<int32_t>(version))) continue;
        if (Platform::DeleteFile(std::string(Folder) + entry.name)) ++removed;
    }
    return removed;
}

void SkinCache::ScaleToCacheSide(const uint8_t* canvas, uint8_t* scaled) {
    const size_t sourcePitch = static_cast<size_t>(kCanvasSide) * 4;
    for (int32_t y = 0; y < SkinCacheSide; ++y) {
        // Target row y reads canvas rows 2y and 2y + 1, which works only while the canvas side is
        // exactly twice SkinCacheSide.
        const uint8_t* upper = canvas + static_cast<size_t>(2 * y) * sourcePitch;
        const uint8_t* lower = upper + sourcePitch;
        uint8_t* target = scaled + static_cast<size_t>(y) * SkinCacheSide * 4;
        for (int32_t x = 0; x < SkinCacheSide; ++x, upper += 8, lower += 8, target += 4) {
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = upper[c] + upper[c + 4] + lower[c] + lower[c + 4];
                // Adding 2 before the division rounds halves up: a sum of 6 (mean 1.5) gives 2.
                // The largest sum, 1020, gives 255 and still fits the byte.
                target[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
}

bool SkinCache::Write(const uint8_t* canvas, int32_t characterId, int32_t skinVersion) {
    if (!canvas) return false;
    std::vector<uint8_t> scaled(static_cast<size_t>(SkinCacheSide) * SkinCacheSide * 4);
    ScaleToCacheSide(canvas, scaled.data());
    VarnixDDSTextureWriter writer;
    const std::string path = GetPath(characterId, skinVersion);
    if (writer.WriteDDS(scaled.data(), SkinCacheSide, SkinCacheSide, path)) return true;
    Platform::LogLine("Avatar skin: the cache file '" + path + "' could not be written");
    return false;
}
