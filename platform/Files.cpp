#include "platform/Files.h"

#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <climits>
#include <dirent.h>
#include <mutex>
#include <set>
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

// The system refuses a path of PATH_MAX bytes or more (with its terminating zero byte).
bool IsPathTooLong(const std::string& path) {
    return path.size() >= static_cast<size_t>(PATH_MAX);
}

// Why a file operation failed, as the log and the player read it.
std::string ReasonOf(int error, const std::string& path) {
    switch (error) {
    case ENOTDIR:
        return "a part of " + path + " is not a folder";
    case EISDIR:
        return path + " is a folder";
    case ENAMETOOLONG:
        return "the path is too long";
    default:
        return std::strerror(error);
    }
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

// Resolves parts[first..] below `base`. Returns true with `out` set when the whole path exists.
// Two folders may differ only in case on this disk (a tree copied from a case-insensitive one),
// so every candidate is tried before giving up. `best` keeps the first candidate path found,
// for when nothing matches completely. The search keeps its choice points in a list rather than
// on the call stack: a path of thousands of parts must not exhaust the stack.
bool ResolveFrom(const std::string& start, const std::vector<std::string>& parts, size_t first, std::string& out,
                 std::string& best) {
    // A part whose exact name exists on disk, or that has folder entries differing only in case.
    struct Choice {
        std::string base; // the folder the part is looked up in
        size_t index = 0; // the part
        int depth = 0;    // real parts matched above it
        bool twinsListed = false;
        std::vector<std::string> twins;
        size_t nextTwin = 0;
    };
    std::vector<Choice> choices;
    std::string base = start;
    size_t index = first;
    int depth = 0;
    for (;;) {
        // Walk down as far as the names on disk allow.
        bool stuck = false;
        while (index < parts.size() && !stuck) {
            const std::string& part = parts[index];
            if (part.empty() || part == "." || part == "..") {
                base = JoinPath(base, part);
                ++index;
                continue;
            }
            Choice choice;
            choice.base = base;
            choice.index = index;
            choice.depth = depth;
            // The exact name first: the common case costs one stat, not a folder scan.
            struct stat st {};
            const std::string exact = JoinPath(base, part);
            if (lstat(exact.c_str(), &st) == 0) {
                choices.push_back(std::move(choice));
                base = exact;
                ++index;
                ++depth;
                continue;
            }
            choice.twins = CaseTwins(base, part);
            choice.twinsListed = true;
            if (choice.twins.empty()) {
                if (best.empty()) {
                    std::string rest = exact;
                    for (size_t i = index + 1; i < parts.size(); ++i)
                        rest = JoinPath(rest, parts[i]);
                    best = rest;
                }
                stuck = true;
                break;
            }
            choices.push_back(std::move(choice));
            stuck = true; // taken up below as the next candidate
        }
        if (!stuck) {
            out = base;
            return true;
        }
        // Back to the last part that has a candidate left.
        bool resumed = false;
        while (!choices.empty() && !resumed) {
            Choice& choice = choices.back();
            if (!choice.twinsListed) {
                choice.twins = CaseTwins(choice.base, parts[choice.index]);
                choice.twinsListed = true;
            }
            // Bound the search: a pathological tree of many case twins must not make every lookup slow.
            const size_t tries = choice.depth > 8 ? std::min<size_t>(1, choice.twins.size()) : choice.twins.size();
            if (choice.nextTwin < tries) {
                base = JoinPath(choice.base, choice.twins[choice.nextTwin++]);
                index = choice.index + 1;
                depth = choice.depth + 1;
                resumed = true;
            } else {
                choices.pop_back();
            }
        }
        if (!resumed) return false;
    }
}

} // namespace

std::string ResolvePath(const std::string& path) {
    const std::string norm = NormalisePath(path);
    // A path the system would refuse anyway is not searched for.
    if (norm.empty() || IsPathTooLong(norm)) return norm;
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
    if (!ResolveFrom(base, parts, first, out, best)) out = best;
    if (trailingSlash && !out.empty() && out.back() != '/')
        out += '/';
    return out;
}

bool FileExists(const std::string& path) { return StatIs(ResolvePath(path), S_IFREG); }

bool FolderExists(const std::string& path) { return StatIs(ResolvePath(path), S_IFDIR); }

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    return ReadFileOutcome(path, out) == ReadOutcome::Read;
}

ReadOutcome ReadFileOutcome(const std::string& path, std::vector<uint8_t>& out, std::string* reason) {
    out.clear();
    auto fail = [&](ReadOutcome outcome, const std::string& why) {
        out.clear();
        if (reason) *reason = why;
        return outcome;
    };
    const std::string resolved = ResolvePath(path);
    if (IsPathTooLong(resolved)) return fail(ReadOutcome::Unreadable, "the path is too long");
    const int fd = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return fail(ReadOutcome::Missing, std::string());
        return fail(ReadOutcome::Unreadable, ReasonOf(error, resolved));
    }
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        return fail(ReadOutcome::Unreadable, resolved + " is a folder");
    }
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            close(fd);
            return fail(ReadOutcome::Unreadable, ReasonOf(error, resolved));
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    close(fd);
    if (reason) reason->clear();
    return ReadOutcome::Read;
}

namespace {

// Creates `resolved` and its missing parents, nearest to the root first. False with `reason` set
// when the folder is not there afterwards.
bool CreateResolvedFolders(const std::string& resolved, std::string* reason) {
    if (IsPathTooLong(resolved)) {
        if (reason) *reason = "the path is too long";
        return false;
    }
    std::vector<std::string> missing;
    for (std::string folder = resolved; !folder.empty() && !StatIs(folder, S_IFDIR);) {
        missing.push_back(folder);
        const std::string parent = ParentOf(folder);
        if (parent == folder) break;
        folder = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) {
            if (reason)
                *reason = errno == ENOTDIR ? ParentOf(*it) + " is not a folder"
                                           : "cannot make the folder " + *it + ": " + ReasonOf(errno, *it);
            return false;
        }
        if (!StatIs(*it, S_IFDIR)) {
            if (reason) *reason = *it + " is not a folder";
            return false;
        }
    }
    return true;
}

} // namespace

bool CreateFolders(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    if (resolved.empty())
        return true;
    return CreateResolvedFolders(resolved, nullptr);
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* reason) {
    auto fail = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    const std::string target = ResolvePath(path);
    if (target.empty() || target.back() == '/') return fail("no file name is given");
    if (IsPathTooLong(target)) return fail("the path is too long");
    const std::string parent = ParentOf(target);
    std::string why;
    if (!parent.empty() && !CreateResolvedFolders(parent, &why)) return fail(why);
    // A stale target that is a folder cannot be replaced by a file.
    if (StatIs(target, S_IFDIR)) return fail(target + " is a folder");

    std::string tmp = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fail(ReasonOf(errno, tmp));
    const uint8_t* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    int error = 0;
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (!error && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(tmp.c_str(), target.c_str()) != 0) error = errno;
    if (error) {
        unlink(tmp.c_str());
        return fail(ReasonOf(error, target));
    }
    if (reason) reason->clear();
    return true;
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
    // A "*" in the pattern is always a wildcard, even where the name holds a "*" itself.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                                                   std::tolower(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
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

// --- saved records ---------------------------------------------------------------------------

const char* const SaveFailedCaption = "Cannot save progress";
const char* const SavedRecordUnreadableCaption = "Cannot read saved progress";

namespace {

struct SavedRecordSession {
    std::mutex mutex;
    std::set<std::string> kept; // resolved paths of records that are there but could not be read
    bool toldSaveFailed = false;
    bool toldUnreadable = false;
};

SavedRecordSession& Session() {
    static SavedRecordSession session;
    return session;
}

// The last part of a normalised path (the log has the whole path; the player reads the name).
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// True the first time in the session (`told` is then set).
bool FirstTime(bool SavedRecordSession::*told) {
    SavedRecordSession& session = Session();
    std::lock_guard<std::mutex> lock(session.mutex);
    const bool first = !(session.*told);
    session.*told = true;
    return first;
}

} // namespace

ReadOutcome ReadSavedRecord(const std::string& who, const std::string& path, std::vector<uint8_t>& out) {
    std::string reason;
    const ReadOutcome outcome = ReadFileOutcome(path, out, &reason);
    const std::string resolved = ResolvePath(path);
    {
        SavedRecordSession& session = Session();
        std::lock_guard<std::mutex> lock(session.mutex);
        if (outcome == ReadOutcome::Unreadable)
            session.kept.insert(resolved);
        else
            session.kept.erase(resolved);
    }
    if (outcome != ReadOutcome::Unreadable) return outcome;
    const std::string name = NormalisePath(path);
    LogLine(who + ": " + name + " cannot be read (" + reason + "); it is kept as it is and not saved this session");
    if (FirstTime(&SavedRecordSession::toldUnreadable))
        ShowMessageBox(SavedRecordUnreadableCaption,
                       "Your saved progress in " + FileNameOf(name) + " cannot be read: " + reason +
                           ".\nThe file is left as it is, and what you play now is not saved in it.",
                       MessageBoxIcon::Warning);
    return outcome;
}

bool WriteSavedRecord(const std::string& who, const std::string& path, const void* data, size_t size) {
    const std::string name = NormalisePath(path);
    if (IsSavedRecordKept(path)) {
        LogLine(who + ": " + name + " not saved: the file there could not be read this session and is kept");
        return false;
    }
    std::string reason;
    if (WriteFileAtomic(path, data, size, &reason)) return true;
    LogLine(who + ": cannot save " + name + ": " + reason);
    if (FirstTime(&SavedRecordSession::toldSaveFailed))
        ShowMessageBox(SaveFailedCaption,
                       "Your progress cannot be saved in " + FileNameOf(name) + ": " + reason +
                           ".\nThe game goes on, but what you play now may be lost when it ends.",
                       MessageBoxIcon::Warning);
    return false;
}

bool IsSavedRecordKept(const std::string& path) {
    const std::string resolved = ResolvePath(path);
    SavedRecordSession& session = Session();
    std::lock_guard<std::mutex> lock(session.mutex);
    return session.kept.count(resolved) != 0;
}

void StartSavedRecordSession() {
    SavedRecordSession& session = Session();
    std::lock_guard<std::mutex> lock(session.mutex);
    session.kept.clear();
    session.toldSaveFailed = false;
    session.toldUnreadable = false;
}

} // namespace Platform
