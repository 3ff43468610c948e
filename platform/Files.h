#pragma once
// File and folder access for the game.
//
// The game names its files relative to the working folder, with "\" and "/" mixed, and was
// written for a file system that ignores letter case. Every access goes through these helpers:
// separators become "/", runs of "/" collapse, and each part of the path is matched against
// what is on disk regardless of case. Writes go to a temporary file that is renamed over the
// target, so a crash never leaves a torn record; missing folders are created on write.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Platform {

// "\" -> "/", and "//" (or longer runs) -> "/".
std::string NormalisePath(const std::string& path);

// NormalisePath, then each existing part of the path replaced by the entry on disk whose name
// matches it ignoring case (an exact match wins). Parts that do not exist are kept as given.
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);   // a regular file (or a link to one)
bool FolderExists(const std::string& path); // a folder

// Reads a whole file. False when it cannot be opened or read; `out` is then empty.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out);

// Writes the bytes to a temporary name beside the target and renames it over the target.
// Creates missing folders first. False (and the old file untouched) on any failure.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
inline bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size());
}

// Creates the folder and every missing parent. True when it exists afterwards.
bool CreateFolders(const std::string& path);

// Deletes a file. True when it was removed.
bool DeleteFile(const std::string& path);

// fopen through ResolvePath. Modes that write ("w", "a", "r+") create the missing folders first.
FILE* OpenFile(const std::string& path, const char* mode);

struct FolderEntry {
    std::string name; // file name only
    bool isFolder = false;
    uint64_t size = 0;
};

// Lists the entries of a folder whose names match a wildcard ("*" any run, "?" one character,
// letter case ignored), e.g. "../../SavedData/Ulmarch/00000001*.dat". "." and ".." are never
// listed. The result is sorted by name, so every machine sees the same order.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// True when the name matches the wildcard pattern, ignoring case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

} // namespace Platform
