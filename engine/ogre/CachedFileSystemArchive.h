#pragma once
// The game root as one resource location: its searches are answered from a listing read once
// (see FolderListing), while its files are read and checked on disk through OGRE's own
// file-system location.
//
// Besides a path from the root ("SinglePlayerUlmarch/QuessalySplashScreens/Splash1.jpg"), a name
// may be written from the folder that holds the file ("Splash1.jpg"): `open` takes it to the
// file below the first folder, in sorted order, that holds one of that name (see
// FolderListing::Resolve), and OGRE's index learns the bare names with the paths (see `find`).
// So one location serves every asset folder of the root, and the start does not grow with the
// number of folders: the root is read and indexed once.
//
// Like OGRE's own locations, it offers only what was there when it was added: OGRE looks names
// up in its index alone, so a file written since is read from its path directly.
#include "engine/FolderListing.h"

#include <OgreArchive.h>

#include <memory>

class CachedFileSystemArchive : public Ogre::Archive {
public:
    // `disk` is the folder's own file-system location (owned; destroyed with this through the
    // factory that made it).
    CachedFileSystemArchive(const Ogre::String& name, const Ogre::String& type, FolderListing listing,
                            Ogre::Archive* disk, Ogre::ArchiveFactory* diskFactory);
    ~CachedFileSystemArchive() override;
    CachedFileSystemArchive(const CachedFileSystemArchive&) = delete;
    CachedFileSystemArchive& operator=(const CachedFileSystemArchive&) = delete;

    const FolderListing& Listing() const { return listing_; }

    bool isCaseSensitive() const override;
    void load() override;
    void unload() override;
    bool isReadOnly() const override;
    Ogre::DataStreamPtr open(const Ogre::String& filename, bool readOnly = true) const override;
    Ogre::DataStreamPtr create(const Ogre::String& filename) override;
    void remove(const Ogre::String& filename) override;
    Ogre::StringVectorPtr list(bool recursive = true, bool dirs = false) const override;
    Ogre::FileInfoListPtr listFileInfo(bool recursive = true, bool dirs = false) const override;
    Ogre::StringVectorPtr find(const Ogre::String& pattern, bool recursive = true, bool dirs = false) const override;
    bool exists(const Ogre::String& filename) const override;
    time_t getModifiedTime(const Ogre::String& filename) const override;
    Ogre::FileInfoListPtr findFileInfo(const Ogre::String& pattern, bool recursive = true,
                                       bool dirs = false) const override;

private:
    // The path from the root of the file a name means; the name itself when the listing holds none.
    std::string PathOf(const Ogre::String& filename) const;
    Ogre::FileInfoListPtr Describe(const std::vector<std::string>& names) const;

    FolderListing listing_;
    Ogre::Archive* disk_;
    Ogre::ArchiveFactory* diskFactory_;
};
