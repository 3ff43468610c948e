/*
 * Hands out archives that pair OGRE's own file-system location with a folder listing. Creating one
 * first makes the disk location, then turns the name into an absolute path and looks for a listing
 * that already covers it, scanning the disk when none does. Each archive receives the factory's
 * disk location maker too, since it gives its disk part back through it on destruction.
 */
#include "engine/ogre/CachedFileSystemArchiveFactory.h"

#include "engine/ogre/CachedFileSystemArchive.h"

#include <filesystem>

namespace {

// The folder as an absolute path without "." or ".." parts or a trailing slash.
std::string AbsoluteFolder(const std::string& name) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(name, error).lexically_normal();
    std::string text = path.generic_string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

const Ogre::String& CachedFileSystemArchiveFactory::getType() const {
    static const Ogre::String type = TypeName;
    return type;
}

FolderListing CachedFileSystemArchiveFactory::ListingOf(const std::string& absoluteFolder) {
    for (const auto& known : listings_) {
        const std::string& folder = known.first;
        if (absoluteFolder == folder) return known.second;
        // The slash at the end stops a mere shared prefix from matching: with "/game" known,
        // "/gamedata" is no child, while "/game/Gfx" leaves "Gfx" to look up.
        const std::string start = folder == "/" ? folder : folder + "/";
        if (absoluteFolder.compare(0, start.size(), start) == 0) {
            const std::string below = absoluteFolder.substr(start.size());
            if (known.second.HasFolder(below)) return known.second.Below(below);
        }
    }
    ++scans_;
    listings_.emplace_back(absoluteFolder, FolderListing::Scan(absoluteFolder));
    return listings_.back().second;
}

Ogre::Archive* CachedFileSystemArchiveFactory::createInstance(const Ogre::String& name, bool readOnly) {
    Ogre::Archive* disk = disk_.createInstance(name, readOnly);
    return OGRE_NEW CachedFileSystemArchive(name, getType(), ListingOf(AbsoluteFolder(name)), disk, &disk_);
}

void CachedFileSystemArchiveFactory::destroyInstance(Ogre::Archive* archive) { OGRE_DELETE archive; }
