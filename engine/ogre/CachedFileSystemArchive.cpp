#include "engine/ogre/CachedFileSystemArchive.h"

#include <OgreArchiveFactory.h>

#include <sys/stat.h>

CachedFileSystemArchive::CachedFileSystemArchive(const Ogre::String& name, const Ogre::String& type,
                                                 FolderListing listing, Ogre::Archive* disk,
                                                 Ogre::ArchiveFactory* diskFactory)
    : Ogre::Archive(name, type), listing_(std::move(listing)), disk_(disk), diskFactory_(diskFactory) {
    mReadOnly = disk_->isReadOnly();
}

CachedFileSystemArchive::~CachedFileSystemArchive() { diskFactory_->destroyInstance(disk_); }

bool CachedFileSystemArchive::isCaseSensitive() const { return disk_->isCaseSensitive(); }

void CachedFileSystemArchive::load() { disk_->load(); }

void CachedFileSystemArchive::unload() { disk_->unload(); }

bool CachedFileSystemArchive::isReadOnly() const { return disk_->isReadOnly(); }

std::string CachedFileSystemArchive::PathOf(const Ogre::String& filename) const {
    const std::string path = listing_.Resolve(filename);
    return path.empty() ? filename : path;
}

Ogre::DataStreamPtr CachedFileSystemArchive::open(const Ogre::String& filename, bool readOnly) const {
    return disk_->open(PathOf(filename), readOnly);
}

Ogre::DataStreamPtr CachedFileSystemArchive::create(const Ogre::String& filename) { return disk_->create(filename); }

void CachedFileSystemArchive::remove(const Ogre::String& filename) { disk_->remove(filename); }

Ogre::StringVectorPtr CachedFileSystemArchive::list(bool recursive, bool dirs) const {
    return find("*", recursive, dirs);
}

Ogre::FileInfoListPtr CachedFileSystemArchive::listFileInfo(bool recursive, bool dirs) const {
    return findFileInfo("*", recursive, dirs);
}

Ogre::StringVectorPtr CachedFileSystemArchive::find(const Ogre::String& pattern, bool recursive, bool dirs) const {
    auto names = std::make_shared<Ogre::StringVector>(listing_.Find(pattern, recursive, dirs));
    // OGRE indexes a location with the names this gives for "*": the bare names of the files in
    // the folders go in beside their paths, so that a name alone is found too (OGRE looks names
    // up in its index only). Script searches go through findFileInfo, which lists each file once.
    if (pattern == "*" && recursive && !dirs) {
        const std::vector<std::string> bare = listing_.NamesBelow();
        names->insert(names->end(), bare.begin(), bare.end());
    }
    return names;
}

bool CachedFileSystemArchive::exists(const Ogre::String& filename) const {
    return !listing_.Resolve(filename).empty() || disk_->exists(filename);
}

time_t CachedFileSystemArchive::getModifiedTime(const Ogre::String& filename) const {
    return disk_->getModifiedTime(PathOf(filename));
}

Ogre::FileInfoListPtr CachedFileSystemArchive::findFileInfo(const Ogre::String& pattern, bool recursive,
                                                            bool dirs) const {
    return Describe(listing_.Find(pattern, recursive, dirs));
}

// The file-system location's details: the name with its folder part, the bare name, the folder
// part ("" or "Gfx/Reels/") and the size on disk (0 for folders and for files gone since).
Ogre::FileInfoListPtr CachedFileSystemArchive::Describe(const std::vector<std::string>& names) const {
    auto infos = std::make_shared<Ogre::FileInfoList>();
    infos->reserve(names.size());
    for (const std::string& name : names) {
        Ogre::FileInfo info;
        info.archive = this;
        info.filename = name;
        const size_t slash = name.find_last_of('/');
        info.basename = slash == std::string::npos ? name : name.substr(slash + 1);
        info.path = slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
        struct stat status {};
        const std::string full = mName + "/" + name;
        const bool regular = stat(full.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        info.compressedSize = regular ? static_cast<size_t>(status.st_size) : 0;
        info.uncompressedSize = info.compressedSize;
        infos->push_back(info);
    }
    return infos;
}
