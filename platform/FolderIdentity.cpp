/*
 * Resolves the path, lets stat follow links, and fills `out` with device and inode numbers only
 * when a folder is there.
 */
#include "platform/FolderIdentity.h"

#include "platform/Files.h"

#include <sys/stat.h>

namespace Platform {

bool GetFolderIdentity(const std::string& path, FolderIdentity& out) {
    struct stat st {};
    if (stat(ResolvePath(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    out.device = static_cast<uint64_t>(st.st_dev);
    out.inode = static_cast<uint64_t>(st.st_ino);
    return true;
}

} // namespace Platform
