#pragma once
// Makes the game's folder resource locations ("CachedFileSystem" in resources.cfg): the first
// folder asked for is read from disk once; a folder below one already read takes its part of that
// listing, so a game root listed with each of its asset folders is walked once in all.
//
// Register it with Ogre::ArchiveManager after the root is made; it must outlive the root (the
// archive manager destroys the locations through it when the root goes).
#include "engine/FolderListing.h"

#include <OgreArchiveFactory.h>
#include <OgreFileSystem.h>

#include <string>
#include <utility>
#include <vector>

class CachedFileSystemArchiveFactory : public Ogre::ArchiveFactory {
public:
    static constexpr const char* TypeName = "CachedFileSystem";

    const Ogre::String& getType() const override;
    using Ogre::ArchiveFactory::createInstance;
    Ogre::Archive* createInstance(const Ogre::String& name, bool readOnly) override;
    void destroyInstance(Ogre::Archive* archive) override;

    // How many times a folder was read from disk (a folder inside one read before is not).
    size_t Scans() const { return scans_; }

private:
    FolderListing ListingOf(const std::string& absoluteFolder);

    Ogre::FileSystemArchiveFactory disk_;
    std::vector<std::pair<std::string, FolderListing>> listings_; // absolute folder, its listing
    size_t scans_ = 0;
};
