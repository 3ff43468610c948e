#include "platform/Files.h"

#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/SavedRecordBatch.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <map>
#include <mutex>
#include <set>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

// Adds a part to a path the way the game's names join: "" and "p" make "p", "/" and "p" make
// "/p", any other folder "f" makes "f/p".
void AppendPart(std::string& path, const std::string& part) {
    if (path.empty()) {
        path = part;
        return;
    }
    if (path != "/")
        path += '/';
    path += part;
}

bool IsPassedThrough(const std::string& part) { return part.empty() || part == "." || part == ".."; }

// The names in folders a search has listed, kept for the searches after it. A name the game asks
// for that is not on disk as given (a picture, sound or movie the game root lacks, most often) has
// its folder listed for the name in other letter cases, and the same few folders are listed again
// and again. A kept listing serves while the folder on disk is the same one (device and inode) with
// the same change times. It is kept only once those times lie before the clock's present tick, so
// that any change made after the listing was read gives the folder other times: file systems
// stamp a change with the kernel's coarse clock. Where a file system's stamps may be coarser than
// that (whole seconds, or one not known here), the folder must have stood still for two seconds.
class FolderEntriesMemo {
public:
    // The folder's names ("." and ".." left out) into `names`; false when it cannot be listed.
    bool List(int at, const char* name, std::vector<std::string>& names) {
        names.clear();
        timespec now {};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        struct stat st {};
        if (fstatat(at, name, &st, 0) == 0 && S_ISDIR(st.st_mode)) {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = kept_.find({st.st_dev, st.st_ino});
            if (it != kept_.end() && Same(it->second.changed, st.st_mtim) && Same(it->second.statusChanged, st.st_ctim)) {
                names = it->second.names;
                return true;
            }
        }
        DIR* dir = nullptr;
        if (at == AT_FDCWD) {
            dir = opendir(name); // fewer calls than fdopendir, which checks what it is given
        } else {
            const int fd = openat(at, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd >= 0 && !(dir = fdopendir(fd)))
                close(fd);
        }
        if (!dir)
            return false;
        // The listing is kept under what was opened, whatever the name leads to by now.
        struct stat listed {};
        const bool identified = fstat(dirfd(dir), &listed) == 0;
        while (dirent* e = readdir(dir)) {
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        }
        const bool settled = identified && Settled(listed, now, dirfd(dir));
        closedir(dir);
        if (settled) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (kept_.size() >= MaxFolders)
                kept_.clear();
            kept_[{listed.st_dev, listed.st_ino}] = Listing{listed.st_mtim, listed.st_ctim, names};
        }
        return true;
    }

private:
    struct Listing {
        timespec changed;
        timespec statusChanged;
        std::vector<std::string> names;
    };
    static constexpr size_t MaxFolders = 4096;

    static bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
    static bool Before(const timespec& a, const timespec& b) {
        return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
    }
    // True when no change to the folder can still come with the times it has now.
    bool Settled(const struct stat& st, timespec now, int fd) {
        const bool fine = (st.st_mtim.tv_nsec != 0 || st.st_ctim.tv_nsec != 0) && FineStamps(st.st_dev, fd);
        if (!fine)
            now.tv_sec -= 2;
        return Before(st.st_mtim, now) && Before(st.st_ctim, now);
    }
    // The file systems known to stamp changes with the coarse clock to the nanosecond.
    bool FineStamps(dev_t device, int fd) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = fineStamps_.find(device);
        if (it != fineStamps_.end())
            return it->second;
        struct statfs fs {};
        bool fine = false;
        if (fstatfs(fd, &fs) == 0) {
            const unsigned long type = static_cast<unsigned long>(fs.f_type);
            fine = type == 0xEF53ul      // ext2, ext3, ext4
                   || type == 0x01021994ul // tmpfs
                   || type == 0x58465342ul // xfs
                   || type == 0x9123683Eul; // btrfs
        }
        fineStamps_[device] = fine;
        return fine;
    }

    std::mutex mutex_;
    std::map<std::pair<dev_t, ino_t>, Listing> kept_;
    std::map<dev_t, bool> fineStamps_;
};

FolderEntriesMemo& Folders() {
    static FolderEntriesMemo memo;
    return memo;
}

// The path a search has walked so far, and folders along it held open, so that looking a name up
// costs the same however long the path has grown: each call names a folder by the last held one
// and the few parts after it, never by the whole path from the working folder. What a call finds
// is what it would find given the whole path.
struct WalkedPath {
    // A folder held open: the one path[0, length) names.
    struct Held {
        size_t length;
        int fd;
    };
    // Past this many bytes since the last folder held, the next is held.
    static constexpr size_t Spacing = 128;

    std::string path;
    std::vector<Held> held{{0, AT_FDCWD}};
    size_t unholdable = std::string::npos; // path[0, unholdable) is no folder: hold nothing past it
    std::string relative;                  // scratch for Name
    std::vector<std::string> entries;      // scratch for CaseTwins

    WalkedPath() = default;
    WalkedPath(const WalkedPath&) = delete;
    WalkedPath& operator=(const WalkedPath&) = delete;
    ~WalkedPath() {
        for (const Held& h : held)
            if (h.fd != AT_FDCWD)
                close(h.fd);
    }

    // path[0, length) as a folder and a name relative to it.
    int Name(size_t length, const char*& name) {
        size_t i = held.size() - 1;
        while (held[i].length > length)
            --i;
        size_t start = held[i].length;
        if (start > 0)
            while (start < length && path[start] == '/')
                ++start;
        relative.assign(path, start, length - start);
        name = relative.empty() ? "." : relative.c_str();
        return held[i].fd;
    }

    void Append(const std::string& part) {
        AppendPart(path, part);
        if (path.size() - held.back().length < Spacing || path.size() >= unholdable)
            return;
        const char* name = nullptr;
        const int at = Name(path.size(), name);
        const int fd = openat(at, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0)
            held.push_back({path.size(), fd});
        else
            unholdable = path.size(); // not a folder (nothing below it is found) or no handle to spare
    }

    void Truncate(size_t length) {
        path.resize(length);
        while (held.back().length > length) {
            close(held.back().fd);
            held.pop_back();
        }
        if (unholdable > length)
            unholdable = std::string::npos;
    }

    // lstat of the whole path.
    bool Exists() {
        const char* name = nullptr;
        const int at = Name(path.size(), name);
        struct stat st {};
        return fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) == 0;
    }

    // stat of the folder path[0, length).
    bool StatFolder(size_t length, struct stat& st) {
        const char* name = nullptr;
        const int at = Name(length, name);
        return fstatat(at, name, &st, 0) == 0;
    }

    // The entries of the folder path[0, length) whose names equal `part` ignoring case (but not
    // exactly), in name order.
    std::vector<std::string> CaseTwins(size_t length, const std::string& part) {
        std::vector<std::string> matches;
        const char* name = nullptr;
        const int at = Name(length, name);
        if (!Folders().List(at, name, entries))
            return matches;
        for (const std::string& entry : entries) {
            if (part != entry && EqualsIgnoreCase(entry, part))
                matches.push_back(entry);
        }
        std::sort(matches.begin(), matches.end());
        return matches;
    }
};

// A part of the path looked up in a folder, the folder known by what it is on disk rather than by
// the path that led to it: "A/.." and "a/.." are the same folder.
struct FolderLookup {
    dev_t device = 0;
    ino_t inode = 0;
    size_t index = 0; // the part
    bool operator<(const FolderLookup& other) const {
        if (device != other.device)
            return device < other.device;
        if (inode != other.inode)
            return inode < other.inode;
        return index < other.index;
    }
};

// False when the folder path[0, length) cannot be reached (then nothing below it can be either).
bool LookupIn(WalkedPath& walked, size_t length, size_t index, FolderLookup& lookup) {
    struct stat st {};
    if (!walked.StatFolder(length, st))
        return false;
    lookup.device = st.st_dev;
    lookup.inode = st.st_ino;
    lookup.index = index;
    return true;
}

// Resolves parts[first..] below the folder `walked.path` names, extending it. True when the whole
// path exists; `walked.path` is then the result. Two folders may differ only in case on this disk
// (a tree copied from a case-insensitive one), so every candidate is tried, depth first (the exact
// name, then its case twins in name order), before giving up. `best` is then the path along the
// first candidates, with the parts from the first one that matched nothing kept as given.
//
// What the search costs is bounded by the length of the path, not by the number of ways through
// it. Where the rest of the path cannot be found below a folder, that is remembered by the folder's
// identity on disk, so "d/../d/../d/.." over folders "d" and "D" tries each part's twin once, not
// every combination of them. And at most a fixed number of look-ups per part is made: past that
// the path counts as not found. Only a tree of thousands of case twins could need more.
// The choice points are kept in a list rather than on the call stack: a path of thousands of parts
// must not exhaust the stack.
bool ResolveFrom(WalkedPath& walked, const std::vector<std::string>& parts, size_t first, std::string& best) {
    // A part whose exact name exists on disk, or that has folder entries differing only in case.
    struct Choice {
        size_t baseLength = 0; // path[0, baseLength) is the folder the part is looked up in
        size_t index = 0;      // the part
        bool twinsListed = false;
        std::vector<std::string> twins;
        size_t nextTwin = 0;
    };
    std::vector<Choice> choices;
    // Folders and parts below which the rest of the path is known not to be found.
    std::set<FolderLookup> failed;
    // Failures not yet in `failed`, as (folder path length, part): they are only worth the stat
    // that identifies the folder once the search goes on after them.
    std::vector<std::pair<size_t, size_t>> unrecorded;
    size_t lookupsLeft = 1024 + 16 * parts.size();
    size_t index = first;
    for (;;) {
        // Walk down as far as the names on disk allow.
        bool stuck = false;
        while (index < parts.size()) {
            const std::string& part = parts[index];
            if (IsPassedThrough(part)) {
                walked.Append(part);
                ++index;
                continue;
            }
            if (lookupsLeft == 0)
                return false;
            --lookupsLeft;
            const size_t baseLength = walked.path.size();
            // Nothing is known to fail until the first way down has: that walk costs no extra stat.
            FolderLookup lookup;
            if (!failed.empty() && LookupIn(walked, baseLength, index, lookup) && failed.count(lookup) != 0) {
                stuck = true;
                break;
            }
            // The exact name first: the common case costs one lstat, not a folder scan.
            walked.Append(part);
            if (walked.Exists()) {
                Choice choice;
                choice.baseLength = baseLength;
                choice.index = index;
                choices.push_back(std::move(choice));
                ++index;
                continue;
            }
            walked.Truncate(baseLength);
            Choice choice;
            choice.baseLength = baseLength;
            choice.index = index;
            choice.twins = walked.CaseTwins(baseLength, part);
            choice.twinsListed = true;
            if (choice.twins.empty()) {
                if (best.empty()) {
                    best = walked.path;
                    for (size_t i = index; i < parts.size(); ++i)
                        AppendPart(best, parts[i]);
                }
                unrecorded.emplace_back(baseLength, index);
            } else {
                choices.push_back(std::move(choice)); // taken up below as the next candidate
            }
            stuck = true;
            break;
        }
        if (!stuck)
            return true;
        // Back to the last part that has a candidate left. The path still names every folder the
        // search gave up in, for the failures to be recorded before it goes on.
        bool resumed = false;
        while (!choices.empty() && !resumed) {
            Choice& choice = choices.back();
            if (!choice.twinsListed) {
                choice.twins = walked.CaseTwins(choice.baseLength, parts[choice.index]);
                choice.twinsListed = true;
            }
            if (choice.nextTwin < choice.twins.size()) {
                for (const auto& failure : unrecorded) {
                    FolderLookup lookup;
                    if (LookupIn(walked, failure.first, failure.second, lookup))
                        failed.insert(lookup);
                }
                unrecorded.clear();
                walked.Truncate(choice.baseLength);
                walked.Append(choice.twins[choice.nextTwin++]);
                index = choice.index + 1;
                resumed = true;
            } else {
                unrecorded.emplace_back(choice.baseLength, choice.index);
                choices.pop_back();
            }
        }
        if (!resumed)
            return false;
    }
}

} // namespace

std::string ResolvePath(const std::string& path) {
    const std::string norm = NormalisePath(path);
    // A path the system would refuse anyway is not searched for.
    if (norm.empty() || IsPathTooLong(norm)) return norm;
    const bool trailingSlash = norm.size() > 1 && norm.back() == '/';
    // A path that is there as given is the answer the search below would find first.
    struct stat st {};
    if (lstat((trailingSlash ? norm.substr(0, norm.size() - 1) : norm).c_str(), &st) == 0)
        return norm;
    std::vector<std::string> parts = SplitPath(norm);
    if (trailingSlash)
        parts.pop_back();
    WalkedPath walked;
    size_t first = 0;
    if (norm[0] == '/') {
        walked.path = "/";
        first = 1;
    }
    std::string best;
    std::string out = ResolveFrom(walked, parts, first, best) ? walked.path : best;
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

namespace {
std::atomic<bool> writesSynced{true};
} // namespace

void SetWritesSynced(bool synced) {
    writesSynced = synced;
}

bool PrepareFileAtomic(const std::string& path, const void* data, size_t size, std::string& temporary,
                       std::string& target, std::string* reason) {
    auto fail = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    temporary.clear();
    target = ResolvePath(path);
    if (target.empty() || target.back() == '/') return fail("no file name is given");
    if (IsPathTooLong(target)) return fail("the path is too long");
    const std::string parent = ParentOf(target);
    std::string why;
    if (!parent.empty() && !CreateResolvedFolders(parent, &why)) return fail(why);
    // A stale target that is a folder cannot be replaced by a file.
    if (StatIs(target, S_IFDIR)) return fail(target + " is a folder");

    const std::string tmp = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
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
    if (!error && writesSynced && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && !error) error = errno;
    if (error) {
        unlink(tmp.c_str());
        return fail(ReasonOf(error, target));
    }
    temporary = tmp;
    if (reason) reason->clear();
    return true;
}

bool CommitPreparedFile(const std::string& temporary, const std::string& target, std::string* reason) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        if (reason) *reason = ReasonOf(error, target);
        return false;
    }
    if (reason) reason->clear();
    return true;
}

void DiscardPreparedFile(const std::string& temporary) {
    if (!temporary.empty()) unlink(temporary.c_str());
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size, std::string* reason) {
    std::string temporary, target;
    return PrepareFileAtomic(path, data, size, temporary, target, reason) &&
           CommitPreparedFile(temporary, target, reason);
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
    if (SavedRecordBatch* batch = SavedRecordBatch::Current()) {
        // Renamed over the record when the batch ends, with the others of the batch.
        std::string temporary, target;
        if (PrepareFileAtomic(path, data, size, temporary, target, &reason)) {
            batch->AddPrepared(temporary, target);
            return true;
        }
        batch->AddFailed(name);
    } else if (WriteFileAtomic(path, data, size, &reason)) {
        return true;
    }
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
