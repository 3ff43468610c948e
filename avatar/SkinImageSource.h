#pragma once
// Where the skin composition gets its images: the decoded pixels of an image file found by name
// in the resource group "General". The avatar texture worker asks from its own thread while the
// game runs, so a source handed to the worker must be safe to call from there (it must not touch
// anything the render thread changes without a lock).
#include <string>

class VarnixImage;

class SkinImageSource {
public:
    SkinImageSource() = default;
    virtual ~SkinImageSource() = default;
    SkinImageSource(const SkinImageSource&) = delete;
    SkinImageSource& operator=(const SkinImageSource&) = delete;

    // A fresh load of the image each call. False when there is no such image or it cannot be
    // decoded.
    virtual bool LoadSkinImage(const std::string& name, VarnixImage& out) = 0;
};
