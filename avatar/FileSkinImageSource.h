#pragma once
// Skin images read straight from the game root's files and decoded here, for the avatar texture
// worker: nothing of OGRE is touched (its resource and texture managers belong to the render
// thread), so a load is safe from any thread while the game runs.
//
// A name is looked up the way the game's resource group "General" finds it (every folder of the
// root is one of its locations, searched with its sub-folders): the name is a path below the
// root or below any folder under it ("M_SkinColor01.png", "Skin/M_SkinColor01.png" or
// "Avatar/Skin/M_SkinColor01.png"), the root first and then the folders in order of their paths
// (byte order), the first that holds it winning. Letter case is matched exactly where a
// file of that exact name exists, otherwise ignoring case. The working folders ("Bin", in any
// letter case) and hidden files and folders are left out, as the game's resource list leaves
// them out.
//
// The root's files are listed once, at the first load. A name that list does not hold is looked
// for again in each listed folder, so an image put in place later is found by the next load.
// Files are decoded by content: PNG (PngImageDecoder); anything else is refused.
#include "avatar/SkinImageSource.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class FileSkinImageSource : public SkinImageSource {
public:
    // The game root as seen from the working folder.
    static constexpr const char* GameRoot = "../..";
    // How deep below the root folders are listed.
    static constexpr int MaxFolderDepth = 16;

    explicit FileSkinImageSource(std::string root = GameRoot);
    ~FileSkinImageSource() override = default;

    // Reads and decodes the file; false (the reason logged) when there is no such file or it is
    // not an image this source decodes.
    bool LoadSkinImage(const std::string& name, VarnixImage& out) override;

    // The path of the file the name stands for, empty when there is none.
    std::string FindImageFile(const std::string& name);

private:
    void ListRoot();
    // Adds the folder's file names under its relative path, then does the same for its folders.
    void CollectFolder(const std::string& relative, int depth,
                       std::map<std::string, std::vector<std::string>>& files) const;
    std::string PathOf(const std::string& relative) const;

    std::string root_;
    std::once_flag listed_;
    // Filled once (under listed_) and only read afterwards.
    std::vector<std::string> folders_; // relative to the root, "" for the root itself, in look-up order
    std::unordered_map<std::string, std::string> exact_;  // file name -> path
    std::unordered_map<std::string, std::string> folded_; // lower-case file name -> path
};
