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
// matches it ignoring case (an exact match wins). Parts that do not exist are kept as given. A
// path as long as the system's limit or longer is only normalised: no file can have it.
// A path that is there as given costs one lstat; any other costs a number of look-ups on disk
// that grows with the number of its parts, never with the ways through folders that differ only
// in case. A search that would need more than a fixed number of look-ups per part (only a tree of
// thousands of case twins could) gives up: the path is then resolved as far as the first way
// down found it, the rest kept as given.
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);   // a regular file (or a link to one)
bool FolderExists(const std::string& path); // a folder

// Reads a whole file. False when it cannot be opened or read; `out` is then empty.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out);

// Reads a whole file and tells a file that is not there from one that is there but cannot be
// read (no permission, an I/O error, a folder of that name, a path longer than the system
// allows); `reason` then says why. `out` is empty unless the file was read.
enum class ReadOutcome { Read, Missing, Unreadable };
ReadOutcome ReadFileOutcome(const std::string& path, std::vector<uint8_t>& out, std::string* reason = nullptr);

// Writes the bytes to a temporary name beside the target and renames it over the target.
// Creates missing folders first. False (and the old file untouched) on any failure; `reason`
// then says why.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* reason = nullptr);
inline bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason = nullptr) {
    return WriteFileAtomic(path, bytes.data(), bytes.size(), reason);
}

// Whether WriteFileAtomic and PrepareFileAtomic flush each file to the disk before it replaces
// the target (the default): a save survives a power cut. The unit tests, which write thousands of
// records into scratch folders they throw away, turn it off; a process killed mid-save loses
// nothing either way (what was written is the system's to keep).
void SetWritesSynced(bool synced);

// The two halves of WriteFileAtomic, for records that must land together (SavedRecordBatch): the
// bytes written and synced to a temporary file beside the target (`temporary` and the resolved
// `target` are set), and that file renamed over the target. A failed rename removes the temporary
// file; DiscardPreparedFile removes one that is not wanted after all.
bool PrepareFileAtomic(const std::string& path, const void* data, size_t size, std::string& temporary,
                       std::string& target, std::string* reason = nullptr);
bool CommitPreparedFile(const std::string& temporary, const std::string& target, std::string* reason = nullptr);
void DiscardPreparedFile(const std::string& temporary);

// The player's saved records (player files, settings, statistics, achievements) go through
// these. A record that is there but cannot be read is kept as it is for the rest of the session:
// what the game holds for it is not what is on disk, so it is never written over (nor deleted by
// the statistics). Every record that cannot be read and every save that fails is logged with
// the file's name and the reason, `who` (the reader or writer) leading the line, and the player
// is told once a session of each kind of trouble, in a message box captioned with one of these.
// Inside a SavedRecordBatch a save is only prepared (true when its temporary file is written),
// and the batch's end renames it over the record with the others.
extern const char* const SaveFailedCaption;
extern const char* const SavedRecordUnreadableCaption;
ReadOutcome ReadSavedRecord(const std::string& who, const std::string& path, std::vector<uint8_t>& out);
bool WriteSavedRecord(const std::string& who, const std::string& path, const void* data, size_t size);
inline bool WriteSavedRecord(const std::string& who, const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteSavedRecord(who, path, bytes.data(), bytes.size());
}
// The record at `path` could not be read this session (whatever letter case names it). A later
// read that succeeds, or finds the file gone, releases it.
bool IsSavedRecordKept(const std::string& path);
// Forgets the kept records and what the player was told (a session is a run of the game).
void StartSavedRecordSession();

// Creates the folder and every missing parent. True when it exists afterwards (never for a path
// longer than the system allows).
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
// letter case ignored; a "*" or "?" in a name is an ordinary character), e.g. "../../SavedData/Ulmarch/00000001*.dat".
// "." and ".." are never listed. The result is sorted by name, so every machine sees the same order.
std::vector<FolderEntry> ListFolder(const std::string& pattern);

// True when the name matches the wildcard pattern, ignoring case.
bool WildcardMatch(const std::string& pattern, const std::string& name);

} // namespace Platform
