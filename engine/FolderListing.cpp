/*
 * Reads a folder tree once into two sorted lists of relative paths and answers later lookups from
 * memory. Scan fills a Shared block through Walk, and Below makes narrower listings that hold the
 * same block with their own prefix and index ranges. Those ranges and the binary searches rely on
 * the sort order, so the lists must not change after Scan. The Resolve methods try the exact path
 * first and then search by file name, using lower-case maps that MakeNames builds when first
 * needed.
 */
#include "engine/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <utility>

namespace {

std::string LowerCase(std::string text) {
    // The cast matters because tolower is undefined for negative values, which plain char may give
    // for bytes above 127.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

// Walks one folder: its files and folders go to the lists under `relative` ("" or "A/B/"), and
// each folder below is walked in turn, unless it is one of the folders on the way down to it (a
// link back up the tree would be walked for ever).
void Walk(const std::string& folder, const std::string& relative, std::vector<std::pair<dev_t, ino_t>>& way,
          std::vector<std::string>& files, std::vector<std::string>& folders) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> below;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue; // ".", ".." and hidden names
        const std::string path = folder + "/" + name;
        bool isFolder = false, isFile = false;
        if (entry->d_type == DT_DIR) {
            isFolder = true;
        } else if (entry->d_type == DT_REG) {
            isFile = true;
        } else if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // The entry type is not enough for a link, and some file systems report none, so stat
            // is asked; it follows links and so tells what the target is.
            struct stat info {};
            if (stat(path.c_str(), &info) != 0) continue; // a dangling link
            isFolder = S_ISDIR(info.st_mode);
            isFile = S_ISREG(info.st_mode);
        }
        if (isFile) {
            files.push_back(relative + name);
        } else if (isFolder) {
            folders.push_back(relative + name);
            below.push_back(name);
        }
    }
    // Closed before going down, so only one directory handle is open at a time however deep the
    // tree is.
    closedir(dir);
    for (const std::string& name : below) {
        const std::string path = folder + "/" + name;
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) continue;
        // Device and inode name a folder whatever path leads to it. Only folders on the way down
        // are compared: a link "A/up" back to the root is listed but not entered, while a link to
        // a folder beside it is walked again under its second name.
        const std::pair<dev_t, ino_t> id{info.st_dev, info.st_ino};
        if (std::find(way.begin(), way.end(), id) != way.end()) continue;
        way.push_back(id);
        Walk(path, relative + name + "/", way, files, folders);
        way.pop_back();
    }
}

// [begin, end) of the sorted names that start with `prefix`.
std::pair<size_t, size_t> RangeOf(const std::vector<std::string>& names, size_t from, size_t to,
                                  const std::string& prefix) {
    // Sorting puts names with a common prefix side by side, so the range starts at the first name
    // not less than the prefix. In "A/x", "B/a", "B/b", "C" the prefix "B/" gives [1, 3); an empty
    // prefix gives the whole range.
    const auto first = std::lower_bound(names.begin() + static_cast<std::ptrdiff_t>(from),
                                        names.begin() + static_cast<std::ptrdiff_t>(to), prefix);
    auto last = first;
    while (last != names.begin() + static_cast<std::ptrdiff_t>(to) && StartsWith(*last, prefix))
        ++last;
    return {static_cast<size_t>(first - names.begin()), static_cast<size_t>(last - names.begin())};
}

} // namespace

// Even an empty listing owns a Shared block, so the lookups read shared_ without a null test.
FolderListing::FolderListing() : shared_(std::make_shared<Shared>()) {}

void FolderListing::Shared::MakeNames() const {
    // Listings made by Below share this block, so call_once makes sure the maps are built a single
    // time, even with several threads asking. They store indexes into files, which must be sorted
    // by then. "Art/Lamp.PNG" is filed under "art/lamp.png" in one map and "lamp.png" in the
    // other.
    std::call_once(namesMade, [this] {
        filesByLowerCase.reserve(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string lower = LowerCase(files[i]);
            filesByLowerCase.emplace(lower, i); // keeps the first
            const size_t slash = lower.find_last_of('/');
            filesByLowerCaseName[slash == std::string::npos ? lower : lower.substr(slash + 1)].push_back(i);
        }
    });
}

FolderListing FolderListing::Scan(const std::string& folder) {
    auto shared = std::make_shared<Shared>();
    std::vector<std::pair<dev_t, ino_t>> way;
    std::string root = folder;
    // Walk adds its own "/", so trailing ones are dropped, but a lone "/" stays.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    struct stat info {};
    if (stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        // The root starts the way, so a link back to it is caught as well. A missing root skips
        // all this and yields an empty listing.
        way.push_back({info.st_dev, info.st_ino});
        Walk(root, "", way, shared->files, shared->folders);
    }
    std::sort(shared->files.begin(), shared->files.end());
    std::sort(shared->folders.begin(), shared->folders.end());
    FolderListing listing;
    listing.shared_ = std::move(shared);
    listing.fileEnd_ = listing.shared_->files.size();
    listing.dirEnd_ = listing.shared_->folders.size();
    return listing;
}

bool FolderListing::HasFolder(const std::string& relativeFolder) const {
    if (relativeFolder.empty()) return true;
    const auto& folders = shared_->folders;
    return std::binary_search(folders.begin() + static_cast<std::ptrdiff_t>(dirBegin_),
                              folders.begin() + static_cast<std::ptrdiff_t>(dirEnd_), prefix_ + relativeFolder);
}

FolderListing FolderListing::Below(const std::string& relativeFolder) const {
    if (relativeFolder.empty()) return *this;
    FolderListing listing;
    // An unknown folder gives an empty listing rather than an error.
    if (!HasFolder(relativeFolder)) return listing;
    listing.shared_ = shared_;
    // The closing slash keeps neighbours apart: below "A" the prefix "A/" leaves out "AB/x".
    // Nested calls add up, so Below("A").Below("B") has the prefix "A/B/".
    listing.prefix_ = prefix_ + relativeFolder + "/";
    std::tie(listing.fileBegin_, listing.fileEnd_) = RangeOf(shared_->files, fileBegin_, fileEnd_, listing.prefix_);
    std::tie(listing.dirBegin_, listing.dirEnd_) = RangeOf(shared_->folders, dirBegin_, dirEnd_, listing.prefix_);
    return listing;
}

std::vector<std::string> FolderListing::Files() const { return Find("*", true, false); }

std::vector<std::string> FolderListing::Folders() const { return Find("*", true, true); }

bool FolderListing::HasFile(const std::string& relativePath) const {
    const auto& files = shared_->files;
    return std::binary_search(files.begin() + static_cast<std::ptrdiff_t>(fileBegin_),
                              files.begin() + static_cast<std::ptrdiff_t>(fileEnd_), prefix_ + relativePath);
}

std::vector<std::string> FolderListing::Find(const std::string& pattern, bool recursive, bool folders) const {
    return folders ? Collect(shared_->folders, dirBegin_, dirEnd_, pattern, recursive)
                   : Collect(shared_->files, fileBegin_, fileEnd_, pattern, recursive);
}

std::vector<std::string> FolderListing::Collect(const std::vector<std::string>& names, size_t begin, size_t end,
                                                const std::string& pattern, bool recursive) const {
    const size_t slash = pattern.find_last_of("/\\");
    const std::string searched = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    const std::string mask = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    const std::string start = prefix_ + searched;
    const auto range = RangeOf(names, begin, end, start);
    std::vector<std::string> found;
    for (size_t i = range.first; i < range.second; ++i) {
        const std::string& name = names[i];
        const size_t lastSlash = name.find_last_of('/');
        const size_t nameStart = lastSlash == std::string::npos ? 0 : lastSlash + 1;
        // For the start "Data/Art/" of length 9, "Data/Art/lamp.png" has its name at 9 and passes,
        // while "Data/Art/old/lamp.png" has it at 13 and needs a recursive search.
        if (!recursive && nameStart != start.size()) continue; // in a folder below the searched one
        if (fnmatch(mask.c_str(), name.c_str() + nameStart, 0) != 0) continue;
        found.push_back(name.substr(prefix_.size()));
    }
    return found;
}

std::string FolderListing::FileIgnoringCase(const std::string& relativePath) const {
    if (relativePath.empty()) return std::string();
    if (HasFile(relativePath)) return relativePath;
    // The prefix is lowered too because the map is keyed by the full path. A hit can therefore lie
    // in "Data/" when this listing is "data/", which is why the index is checked against the range
    // below.
    const std::string wanted = LowerCase(prefix_ + relativePath);
    shared_->MakeNames();
    const auto it = shared_->filesByLowerCase.find(wanted);
    if (it == shared_->filesByLowerCase.end()) return std::string();
    if (it->second >= fileBegin_ && it->second < fileEnd_) return shared_->files[it->second].substr(prefix_.size());
    // The first file of that name lies outside this folder (its folder differs only in case);
    // look for one inside it.
    for (size_t i = fileBegin_; i < fileEnd_; ++i) {
        if (LowerCase(shared_->files[i]) == wanted) return shared_->files[i].substr(prefix_.size());
    }
    return std::string();
}

size_t FolderListing::FirstHolding(const std::string& name, bool ignoreCase) const {
    const std::string lowerName = LowerCase(name);
    const size_t slash = lowerName.find_last_of('/');
    shared_->MakeNames();
    const auto it = shared_->filesByLowerCaseName.find(slash == std::string::npos ? lowerName
                                                                                  : lowerName.substr(slash + 1));
    if (it == shared_->filesByLowerCaseName.end()) return std::string::npos;
    // The map is always searched in lower case, so in the exact search it only narrows the
    // candidates and the spelling is compared below.
    const std::string& wanted = ignoreCase ? lowerName : name;
    size_t best = std::string::npos;
    std::string bestFolder;
    for (const size_t index : it->second) {
        if (index < fileBegin_ || index >= fileEnd_) continue;
        const std::string& path = shared_->files[index];
        // The file must lie below this listing's folder and its path end with "/" + the name.
        if (path.size() < prefix_.size() + wanted.size() + 1) continue;
        // The length test above keeps at - 1 from falling before the prefix's end, so the
        // subtraction for folder cannot wrap. It also passes over files directly in this folder,
        // which the callers look up first. For "Data/Art/lamp.png" with prefix "Data/", at is 9
        // and the folder is "Art".
        const size_t at = path.size() - wanted.size();
        // Matters for names with folders in them: "Art/lamp.png" must not match the end of
        // "SmArt/lamp.png".
        if (path[at - 1] != '/') continue;
        const bool same = ignoreCase ? LowerCase(path.substr(at)) == wanted : path.compare(at, std::string::npos, wanted) == 0;
        if (!same) continue;
        const std::string folder = path.substr(prefix_.size(), at - 1 - prefix_.size());
        // Compares folders, not list positions, because the two orders differ: "A-b/x" sorts
        // before "A/x" as a path, yet folder "A" comes before "A-b". On a tie the earlier index
        // stays.
        if (best == std::string::npos || folder < bestFolder) {
            best = index;
            bestFolder = folder;
        }
    }
    return best;
}

std::string FolderListing::Resolve(const std::string& name) const {
    if (name.empty()) return std::string();
    if (HasFile(name)) return name;
    const size_t index = FirstHolding(name, false);
    return index == std::string::npos ? std::string() : shared_->files[index].substr(prefix_.size());
}

std::string FolderListing::ResolveIgnoringCase(const std::string& name) const {
    // An exact spelling anywhere below wins over a different case in the folder itself: for
    // "lamp.png", "Old/lamp.png" is chosen before "Lamp.png".
    std::string found = Resolve(name);
    if (!found.empty()) return found;
    found = FileIgnoringCase(name);
    if (!found.empty()) return found;
    const size_t index = FirstHolding(name, true);
    return index == std::string::npos ? std::string() : shared_->files[index].substr(prefix_.size());
}

std::vector<std::string> FolderListing::NamesBelow() const {
    std::vector<std::string> names;
    for (size_t i = fileBegin_; i < fileEnd_; ++i) {
        const std::string& path = shared_->files[i];
        const size_t slash = path.find_last_of('/');
        // For a file directly in "Data/" the last slash is at 4, less than the prefix length of 5.
        if (slash == std::string::npos || slash < prefix_.size()) continue; // directly in this folder
        names.push_back(path.substr(slash + 1));
    }
    // Sorted first because unique removes only neighbouring repeats.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Names that also exist directly in this folder are dropped, since Resolve would return that
    // file and not the one below.
    names.erase(std::remove_if(names.begin(), names.end(), [this](const std::string& name) { return HasFile(name); }),
                names.end());
    return names;
}
