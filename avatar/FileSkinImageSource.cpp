/*
 * Finds a skin image by name under a root folder, reads it and decodes it as PNG. The first lookup
 * lists the folder tree into two name indexes, exact and lower case, and a list of folders.
 * Lookups try the indexes first and then ask the disk folder by folder. A failed load is logged
 * with its reason and returns false.
 */
#include "avatar/FileSkinImageSource.h"

#include "avatar/PngImageDecoder.h"
#include "engine/VarnixImage.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <cctype>
#include <utility>

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void LogFailure(const std::string& line) {
    Platform::LogLine("Avatar skin: " + line);
}

} // namespace

FileSkinImageSource::FileSkinImageSource(std::string root) : root_(std::move(root)) {}

std::string FileSkinImageSource::PathOf(const std::string& relative) const {
    return relative.empty() ? root_ : root_ + "/" + relative;
}

void FileSkinImageSource::CollectFolder(const std::string& relative, int depth,
                                        std::map<std::string, std::vector<std::string>>& files) const {
    // Creates the entry even for a folder without files, so FindImageFile can ask there later. The
    // reference survives the recursion because std::map does not move its elements.
    std::vector<std::string>& names = files[relative];
    for (const Platform::FolderEntry& entry : Platform::ListFolder(PathOf(relative) + "/*")) {
        if (entry.name.empty() || entry.name[0] == '.') continue;
        if (!entry.isFolder) {
            names.push_back(entry.name);
            continue;
        }
        // Only a bin folder directly under the root is skipped; one deeper down is listed.
        if (relative.empty() && Lower(entry.name) == "bin") continue;
        if (depth < MaxFolderDepth)
            CollectFolder(relative.empty() ? entry.name : relative + "/" + entry.name, depth + 1, files);
    }
}

void FileSkinImageSource::ListRoot() {
    // Ordered by path: the root ("") first, then every folder in byte order.
    std::map<std::string, std::vector<std::string>> files;
    CollectFolder(std::string(), 0, files);
    for (const auto& folder : files) {
        folders_.push_back(folder.first);
        for (const std::string& name : folder.second) {
            const std::string path = PathOf(folder.first.empty() ? name : folder.first + "/" + name);
            exact_.emplace(name, path); // the first folder holding a name keeps it
            // Names differing only in case, such as "Hat.png" and "hat.png", share one entry, kept
            // by the first.
            folded_.emplace(Lower(name), path);
        }
    }
}

std::string FileSkinImageSource::FindImageFile(const std::string& name) {
    // Concurrent first callers wait here until the listing is complete; afterwards the indexes are
    // only read.
    std::call_once(listed_, [this] { ListRoot(); });
    const std::string wanted = Platform::NormalisePath(name);
    if (wanted.empty()) return std::string();
    // The indexes hold bare file names, so a name with a folder in it goes straight to the search
    // below.
    if (wanted.find('/') == std::string::npos) {
        const auto exact = exact_.find(wanted);
        if (exact != exact_.end() && Platform::FileExists(exact->second)) return exact->second;
        const auto folded = folded_.find(Lower(wanted));
        if (folded != folded_.end() && Platform::FileExists(folded->second)) return folded->second;
        // A hidden name is never handed out; any other name that is not in the list made at the
        // first load (or is gone since) is asked for again below.
        if (wanted[0] == '.') return std::string();
    }
    // The root and then each folder, asked in turn.
    for (const std::string& folder : folders_) {
        const std::string path = PathOf(folder.empty() ? wanted : folder + "/" + wanted);
        if (Platform::FileExists(path)) return path;
    }
    return std::string();
}

bool FileSkinImageSource::LoadSkinImage(const std::string& name, VarnixImage& out) {
    // Cleared first, so a failed lookup or read leaves no earlier picture behind.
    out.Clear();
    const std::string path = FindImageFile(name);
    if (path.empty()) {
        LogFailure("no image file '" + name + "' in the game root");
        return false;
    }
    std::vector<uint8_t> bytes;
    std::string why;
    if (Platform::ReadFileOutcome(path, bytes, &why) != Platform::ReadOutcome::Read) {
        LogFailure("cannot read '" + Platform::NormalisePath(path) + "' (" + why + ")");
        return false;
    }
    if (!PngImageDecoder::IsPng(bytes.data(), bytes.size())) {
        LogFailure("'" + Platform::NormalisePath(path) + "' is not a PNG image");
        return false;
    }
    if (!PngImageDecoder::Decode(bytes.data(), bytes.size(), out, &why)) {
        LogFailure("cannot decode '" + Platform::NormalisePath(path) + "': " + why);
        return false;
    }
    return true;
}
