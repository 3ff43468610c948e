#include "platform/InterruptedSaves.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

// The record a save's temporary file belongs to ("ServerVars.dat" of "ServerVars.dat.tmp4242"),
// or "" when the name is not one: a record's name, ".tmp" and nothing but digits.
std::string RecordOf(const std::string& name) {
    const size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0 || at + 4 == name.size()) return std::string();
    const bool digits = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(at + 4), name.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    return digits ? name.substr(0, at) : std::string();
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The temporary files of the game's saves in `folder` (resolved) and, when asked, below it.
void Collect(const std::string& folder, const SaveFolder& where, const std::string& own,
             std::vector<std::string>& found, int depth) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> below;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = Join(folder, name);
        struct stat st {};
        // Links are not followed: a link out of the game root leads to nobody's saves.
        if (lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            if (where.subFolders) below.push_back(path);
            continue;
        }
        if (!S_ISREG(st.st_mode)) continue;
        const std::string record = RecordOf(name);
        if (record.empty() || name.compare(record.size() + 4, std::string::npos, own) == 0) continue;
        const bool ours = std::any_of(where.records.begin(), where.records.end(),
                                      [&](const std::string& pattern) { return WildcardMatch(pattern, record); });
        if (ours) found.push_back(path);
    }
    closedir(dir);
    // Deep enough for any folder the game makes; a loop of folders cannot hold the walk.
    constexpr int kDeepest = 16;
    if (depth >= kDeepest) return;
    std::sort(below.begin(), below.end());
    for (const std::string& sub : below)
        Collect(sub, where, own, found, depth + 1);
}

} // namespace

int RemoveInterruptedSaves(const SaveFolder& where) {
    const std::string resolved = ResolvePath(where.folder);
    const std::string own = std::to_string(static_cast<long>(getpid()));
    std::vector<std::string> leftovers;
    Collect(resolved, where, own, leftovers, 0);
    std::sort(leftovers.begin(), leftovers.end());
    int removed = 0;
    for (const std::string& path : leftovers) {
        if (unlink(path.c_str()) == 0) {
            ++removed;
            LogLine("Saved records: removed " + path + ", left by a save that was stopped before it ended");
        } else {
            LogLine("Saved records: cannot remove " + path +
                    " (left by a save that was stopped): " + std::strerror(errno));
        }
    }
    return removed;
}

} // namespace Platform
