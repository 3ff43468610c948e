#pragma once
// Skin images read through the 2D draw manager (group "General"). The draw manager belongs to
// the render thread, so this source is for compositions made there; the avatar texture worker
// reads the files itself (FileSkinImageSource).
#include "avatar/SkinImageSource.h"

class DrawManagerSkinImageSource : public SkinImageSource {
public:
    DrawManagerSkinImageSource() = default;
    ~DrawManagerSkinImageSource() override = default;

    // False without a draw manager.
    bool LoadSkinImage(const std::string& name, VarnixImage& out) override;
};
