#pragma once
// Which folder on disk a path names, whatever way it was reached. Two paths that lead to the same
// folder (through a symbolic link, "..", or letter case) give the same identity, so a walk over a
// folder tree can tell when a link has brought it back to a folder it has already visited.
#include <cstdint>
#include <string>

namespace Platform {

struct FolderIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;

    bool operator==(const FolderIdentity& o) const { return device == o.device && inode == o.inode; }
    bool operator<(const FolderIdentity& o) const { return device != o.device ? device < o.device : inode < o.inode; }
};

// Follows links, through the game's path rules. False when the path is not a folder.
bool GetFolderIdentity(const std::string& path, FolderIdentity& out);

} // namespace Platform
