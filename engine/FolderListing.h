#pragma once
// What a folder holds, read from disk once: every file and folder below it, by its path relative
// to the folder ("Gfx/Reels/Symbol01.png"), sorted. The game root's resource location answers
// OGRE's searches (its index, each kind of script) and the game's lookups by name or in another
// letter case from it, instead of walking the disk for each.
//
// Names follow the file-system locations' rules: "." and ".." are never listed, nor is anything
// whose name starts with "." (and nothing below such a folder); links are followed, except a
// link to a folder on the way down to it (which would be walked for ever). A listing of a folder
// below the one scanned shares the scanned paths rather than copying them.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class FolderListing {
public:
    // Reads the folder and everything below it. A folder that cannot be read gives an empty
    // listing.
    static FolderListing Scan(const std::string& folder);

    FolderListing();

    // The listing of a folder below this one ("Slots/Shared", no slashes at either end; "" is
    // this one). Empty when there is no such folder in the listing.
    FolderListing Below(const std::string& relativeFolder) const;
    // True when the listing holds that folder ("" always).
    bool HasFolder(const std::string& relativeFolder) const;

    size_t FileCount() const { return fileEnd_ - fileBegin_; }
    size_t FolderCount() const { return dirEnd_ - dirBegin_; }
    // Every file (or every folder), relative to this listing's folder, sorted.
    std::vector<std::string> Files() const;
    std::vector<std::string> Folders() const;
    bool HasFile(const std::string& relativePath) const;

    // The names a file-system search gives for a pattern: the pattern's folder part ("Gfx/" in
    // "Gfx/*.png", if any) names the folder searched, its last part is a shell wildcard matched
    // letter for letter against each name ("*", "?", "[...]"). Without `recursive` only the
    // searched folder's own entries match; with it, those of every folder below it as well.
    // Files, or folders with `folders`. Names are relative to this listing's folder.
    std::vector<std::string> Find(const std::string& pattern, bool recursive, bool folders) const;

    // The file's path as it is on disk, for a path that matches one ignoring letter case (an
    // exact match wins; among several that differ only in case, the first in sorted order).
    // Empty when the listing holds none.
    std::string FileIgnoringCase(const std::string& relativePath) const;

    // The file a name means when it may be written from any folder of the listing: the name as a
    // path from this folder ("Gfx/Logo.png") when there is such a file, else the name below the
    // first folder, in sorted order, that holds it ("Splash1.jpg" in "Quessaly/Splashes",
    // "Reels/Symbol.png" in "Slots/Gfx"). The path from this folder; empty when no folder holds it.
    std::string Resolve(const std::string& name) const;
    // The same ignoring letter case: the exact name anywhere first, then the first folder (this
    // one first) that holds a file of that name in another case.
    std::string ResolveIgnoringCase(const std::string& name) const;

    // The bare names of the files in the folders below this one that no file directly in this
    // folder has, once each, sorted: with the paths, what a name alone can be looked up by.
    std::vector<std::string> NamesBelow() const;

private:
    struct Shared {
        std::vector<std::string> files;   // sorted, relative to the scanned folder
        std::vector<std::string> folders; // sorted
        // Made on the first lookup by name (not at start-up):
        // lower-case path -> index into files of the first file with that path ignoring case
        mutable std::unordered_map<std::string, size_t> filesByLowerCase;
        // lower-case bare name -> indexes into files, in sorted order
        mutable std::unordered_map<std::string, std::vector<size_t>> filesByLowerCaseName;
        mutable std::once_flag namesMade;
        void MakeNames() const;
    };

    // Among the files of that bare name, the one below the first folder whose path ends with
    // `name` (compared as lower case when `ignoreCase`); an index into files, or npos.
    size_t FirstHolding(const std::string& name, bool ignoreCase) const;
    std::vector<std::string> Collect(const std::vector<std::string>& names, size_t begin, size_t end,
                                     const std::string& pattern, bool recursive) const;

    std::shared_ptr<const Shared> shared_;
    std::string prefix_; // "" or "Folder/Below/" : what the shared paths start with here
    size_t fileBegin_ = 0, fileEnd_ = 0;
    size_t dirBegin_ = 0, dirEnd_ = 0;
};
