#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The parent folder of a normalised path ("" when it has none).
std::string ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool StatIs(const std::string& path, mode_t type) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IFMT) == type;
}

} // namespace

std::string NormalisePath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\')
            c = '/';
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out += c;
    }
    return out;
}

namespace {

std::string JoinPath(const std::string& base, const std::string& part) {
    if (base.empty())
        return part;
    if (base == "/")
        return base + part;
    return base + "/" + part;
}

// The entries of `folder` whose names equal `part` ignoring case (but not exactly), in name
// order.
std::vector<std::string> CaseTwins(const std::string& folder, const std::string& part) {
    std::vector<std::string> matches;
    if (DIR* dir = opendir(folder.empty() ? "." : folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            if (part != e->d_name && EqualsIgnoreCase(e->d_name, part))
                matches.emplace_back(e->d_name);
        }
        closedir(dir);
    }
    std::sort(matches.begin(), matches.end());
    return matches;
}

// Resolves parts[index..] below `base`. Returns true with `out` set when the whole path exists.
// Two folders may differ only in case on this disk (a tree copied from a case-insensitive one),
// so every candidate is tried before giving up. `best` keeps the first candidate path found,
// for when nothing matches completely.
bool ResolveFrom(const std::string& base, const std::vector<std::string>& parts, size_t index, std::string& out,
                 std::string& best, int depth) {
    if (index == parts.size()) {
        out = base;
        return true;
    }
    const std::string& part = parts[index];
    if (part.empty() || part == "." || part == "..") {
        return ResolveFrom(JoinPath(base, part), parts, index + 1, out, best, depth);
    }
    // The exact name first: the common case costs one stat, not a folder scan.
    struct stat st {};
    const std::string exact = JoinPath(base, part);
    const bool exactExists = lstat(exact.c_str(), &st) == 0;
    if (exactExists && ResolveFrom(exact, parts, index + 1, out, best, depth + 1))
        return true;
    const std::vector<std::string> twins = CaseTwins(base, part);
    if (twins.empty() && !exactExists) {
        if (best.empty()) {
            std::string rest = exact;
            for (size_t i = index + 1; i < parts.size(); ++i)
                rest = JoinPath(rest, parts[i]);
            best = rest;
        }
        return false;
    }
    // Bound the search: a pathological tree of many case twins must not make every lookup slow.
    const size_t tries = depth > 8 ? std::min<size_t>(1, twins.size()) : twins.size();
    for (size_t i = 0; i < tries; ++i) {
        if (ResolveFrom(JoinPath(base, twins[i]), parts, index + 1, out, best, depth + 1))
            return true;
    }
    return false;
}

} // namespace

std::string ResolvePath(const std::string& path) {
    const std::string norm = NormalisePath(path);
    if (norm.empty())
        return norm;
    std::vector<std::string> parts = SplitPath(norm);
    const bool trailingSlash = norm.size() > 1 && norm.back() == '/';
    if (trailingSlash)
        parts.pop_back();
    std::string base;
    size_t first = 0;
    if (norm[0] == '/') {
        base = "/";
        first = 1;
    }
    std::string out, best;
    if (!ResolveFrom(base, parts, first, out, best, 0))
        out = best;
    if (trailingSlash && !out.empty() && out.back() != '/')
        out += '/';
    return out;
}

bool FileExists(const std::string& path) { return StatIs(ResolvePath(path), S_IFREG); }

bool FolderExists(const std::string& path) { return StatIs(ResolvePath(path), S_IFDIR); }

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    FILE* f = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!f)
        return false;
    uint8_t buffer[65536];
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof(buffer), f);
        out.insert(out.end(), buffer, buffer + n);
        if (n < sizeof(buffer)) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok)
        out.clear();
    return ok;
}

bool CreateFolders(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return true;
    if (StatIs(resolved, S_IFDIR))
        return true;
    const std::string parent = ParentOf(resolved);
    if (!parent.empty() && parent != resolved && !CreateFolders(parent))
        return false;
    if (mkdir(resolved.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    return StatIs(resolved, S_IFDIR);
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    const std::string target = ResolvePath(path);
    if (target.empty() || target.back() == '/')
        return false;
    const std::string parent = ParentOf(target);
    if (!parent.empty() && !CreateFolders(parent))
        return false;
    // A stale target that is a folder cannot be replaced by a file.
    if (StatIs(target, S_IFDIR))
        return false;

    std::string tmp = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0)
        ok = false;
    if (close(fd) != 0)
        ok = false;
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

bool DeleteFile(const std::string& path) { return unlink(ResolvePath(path).c_str()) == 0; }

FILE* OpenFile(const std::string& path, const char* mode) {
    const std::string resolved = ResolvePath(path);
    if (mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'))) {
        const std::string parent = ParentOf(resolved);
        if (!parent.empty())
            CreateFolders(parent);
    }
    return std::fopen(resolved.c_str(), mode);
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    // Iterative matcher with one backtrack point for the last "*".
    size_t p = 0, n = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                      std::tolower(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<FolderEntry> ListFolder(const std::string& pattern) {
    std::vector<FolderEntry> entries;
    const std::string norm = NormalisePath(pattern);
    const size_t slash = norm.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : norm.substr(0, slash == 0 ? 1 : slash);
    const std::string wildcard = slash == std::string::npos ? norm : norm.substr(slash + 1);
    const std::string resolvedFolder = ResolvePath(folder);
    DIR* dir = opendir(resolvedFolder.c_str());
    if (!dir)
        return entries;
    while (dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        if (!WildcardMatch(wildcard, name))
            continue;
        FolderEntry entry;
        entry.name = name;
        struct stat st {};
        if (stat((resolvedFolder + "/" + name).c_str(), &st) == 0) {
            entry.isFolder = S_ISDIR(st.st_mode);
            entry.size = static_cast<uint64_t>(st.st_size);
        }
        entries.push_back(entry);
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

} // namespace Platform
