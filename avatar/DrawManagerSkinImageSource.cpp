/*
 * Fetches the 2D draw manager on each load and leaves the output image untouched when there is
 * none.
 */
#include "avatar/DrawManagerSkinImageSource.h"

#include "engine/Varnix2DDrawManager.h"
#include "engine/VarnixImage.h"

bool DrawManagerSkinImageSource::LoadSkinImage(const std::string& name, VarnixImage& out) {
    Varnix2DDrawManager* manager = GetVarnix2DDrawManager();
    if (!manager) return false;
    return manager->LoadImagePixels(name, "General", out);
}
